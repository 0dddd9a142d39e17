/*
 * Measures skin volume over a 3D series in two ways: by hand, where HandVolume adds each drawn
 * free-form area (FilledCells, FreeFormArea) times the spacing as the viewer moves from slice to
 * slice, and automatically, where AutoVolumeRun measures one slice per Step with
 * MeasureSliceVolume and adds it to an AutoVolume. Each automatic slice starts from the band
 * columns the slice before it found, so slices must be measured in order.
 */
#include "viewer/series/Volume.h"

#include "common/Numbers.h"
#include "viewer/analysis/Density.h"
#include "viewer/analysis/SkinThickness.h"
#include "viewer/data/PicInfo3D.h"
#include "viewer/series/SeriesPictures.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace zep::series {
namespace {

// Width of one row in micrometres (12.8 mm over 384 lines).
constexpr double kRowWidthUm = 100.0 / 3.0;

}  // namespace

int FilledCells(const QPolygon& polygon) {
  // Fewer than three points enclose nothing, so 0; painting clips to the raster, so cells outside
  // it never count.
  if (polygon.size() < 3) return 0;
  QImage raster(layout::kSamplesPerLine, layout::kLines, QImage::Format_Grayscale8);
  raster.fill(0);
  {
    QPainter painter(&raster);
    // No pen, so only the fill is counted: a 10 × 10 square from (10,10) to (20,20) fills 100
    // cells.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(polygon);
  }
  int filled = 0;
  for (int y = 0; y < raster.height(); ++y) {
    const uchar* row = raster.constScanLine(y);
    for (int x = 0; x < raster.width(); ++x) filled += row[x] != 0;
  }
  return filled;
}

// pixelArea is in µm², so dividing by 1e6 gives mm²: 100 cells × 260.4 µm² ≈ 0.026 mm².
double FreeFormArea(const QPolygon& polygon, double pixelArea) { return FilledCells(polygon) * pixelArea / 1.0e6; }

bool HandVolume::Start(int start, int last, double spacingMm, bool previewOpen) {
  // Cleared before the checks, so a refused start leaves the tool inactive with volume 0.
  active_ = false;
  started_ = false;
  volume_ = 0;
  if (!previewOpen || start < 0 || start > last) return false;
  active_ = true;
  slice_ = start;
  last_ = last;
  spacing_ = spacingMm;
  return true;
}

void HandVolume::Stop() { active_ = false; }

HandVolume::Step HandVolume::AddArea(double areaMm2) {
  if (!active_) return Step::Finished;
  volume_ += areaMm2 * spacing_;
  started_ = true;
  // With start 0 and last 2, the third area moves slice_ to 3, past last_, and ends the run.
  ++slice_;
  if (slice_ > last_) {
    active_ = false;
    return Step::Finished;
  }
  return Step::NextSlice;
}

QString HandVolume::WidthCaption() const {
  if (active_) return QStringLiteral("ScanNo.:");
  return language_ == 1 ? QStringLiteral("Width:") : QStringLiteral("Breite:");
}

QString HandVolume::VolumeText() const {
  if (!started_) return QStringLiteral("0,00 m³");
  return FormatFixed(volume_, 2) + QStringLiteral(" mm³");
}

QString HandVolume::WidthText() const {
  if (!active_) return {};
  return started_ ? QString::number(slice_ + 1) : QStringLiteral("1");
}

SliceVolume MeasureSliceVolume(const TPicInfo& slice, double spacingMm, int hautdickeStart,
                               const analysis::PhaseSetup& phase, const analysis::ALines& before) {
  SliceVolume result;
  TPicInfo current;
  // The previous slice's columns seed the detection, but the band rows are reset to 10 and 373 on
  // every slice.
  analysis::PrepareMode4(slice, current, phase);
  result.lines = before;
  result.lines.ARow1 = kAutoBandTop;
  result.lines.ARow2 = kAutoBandBottom;
  analysis::DetectBand(current, result.lines, hautdickeStart, phase.newEnvelope);
  result.thicknessUm = analysis::DepthDistance(current, result.lines);
  // With the rows kept at 10 and 373 the width is 363 × 100/3 = 12100 µm, so 1000 µm of thickness
  // gives 12.1 mm².
  const double widthUm = std::abs(result.lines.ARow2 - result.lines.ARow1) * kRowWidthUm;
  result.areaMm2 = result.thicknessUm * widthUm / 1.0e6;
  result.volumeMm3 = result.areaMm2 * spacingMm;
  // A slice without a density adds 0 to the sum but still counts toward the mean.
  result.density = analysis::FourLineDensity(current, result.lines).value_or(0.0);
  return result;
}

void AutoVolume::Add(const SliceVolume& slice) {
  slices_.push_back(slice);
  volume_ += slice.volumeMm3;
  density_ += slice.density;
}

QString AutoVolume::ScanText() const { return QString::number(std::max(Count(), 1)); }

QString AutoVolume::VolumeText() const {
  if (slices_.empty()) return QStringLiteral("0,00 mm³");
  return FormatFixed(volume_, 3) + QStringLiteral(" mm³");
}

QString AutoVolume::DensityText() const {
  if (slices_.empty()) return QStringLiteral("n.a.");
  return FormatFixed(density_ / Count(), 0);
}

// The series is held by reference and must outlive the run; a negative SliceCount becomes 0, so
// Done() holds at once.
AutoVolumeRun::AutoVolumeRun(const T3DPicInfo& series, double spacingMm, int hautdickeStart,
                             const analysis::PhaseSetup& phase)
    : series_(series),
      sliceCount_(std::max(series.SliceCount, 0)),
      spacing_(spacingMm),
      hautdickeStart_(hautdickeStart),
      phase_(phase) {}

bool AutoVolumeRun::Step() {
  if (Done()) return false;
  const SliceVolume slice =
      MeasureSliceVolume(SliceRecord(series_, sums_.Count()), spacing_, hautdickeStart_, phase_, lines_);
  // The slice index is the count already done, so slices run 0, 1, 2 …; these columns seed the
  // next one.
  lines_ = slice.lines;
  sums_.Add(slice);
  return true;
}

AutoVolume MeasureSeriesVolume(const T3DPicInfo& series, double spacingMm, int hautdickeStart,
                               const analysis::PhaseSetup& phase) {
  AutoVolumeRun run(series, spacingMm, hautdickeStart, phase);
  while (run.Step()) {
  }
  return run.Sums();
}

}  // namespace zep::series
