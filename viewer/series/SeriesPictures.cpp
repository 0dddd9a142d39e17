/*
 * Turns a loaded 3D series into the pictures and texts that the preview and C-view windows show.
 * RenderSlices hands slice indices to worker threads, and each worker draws its slice through
 * RenderPreviewSlice. DepthPlanes is built once from the series. CViewPicture then wraps one of
 * its planes without copying, so the planes must outlive every picture made from them.
 * OpeningNotes combines the three note texts, using SlicesInFile to learn how many slices the file
 * really holds.
 */
#include "viewer/series/SeriesPictures.h"

#include "common/Numbers.h"
#include "viewer/imaging/Render.h"
#include "viewer/imaging/RowPreview.h"
#include "viewer/imaging/SeriesRender.h"

#include <QStringList>
#include <algorithm>
#include <climits>
#include <thread>

namespace zep::series {
namespace {

constexpr int kLines = layout::kLines;
constexpr int kDepths = layout::kSamplesPerLine;
constexpr QRgb kMarkerRed = 0xFFFF0000;

// Integer division drops a trailing partial slice: a buffer of two and a half slice sizes counts
// as 2.
int SlicesHeld(const T3DPicInfo& series) {
  return static_cast<int>(series.Slices.size() / T3DPicInfo::kSliceBytes);
}

}  // namespace

bool RenderPreviewSlice(const T3DPicInfo& series, int slice, int displayMode, int colourScale,
                        const imaging::ColourTables& tables, QImage& target) {
  // Only old series take the scan-record path; other types go to RenderSlice, and its result is
  // passed on unchanged.
  if (series.TypeCode != ScanType::OldSeries)
    return imaging::RenderSlice(series, slice, displayMode, colourScale, target, tables);
  // Checked against the slices the buffer holds, not against SliceCount.
  if (slice < 0 || slice >= SlicesHeld(series)) return false;
  const TPicInfo frame = imaging::SliceAsScan(series, slice);
  imaging::RenderScan(frame, displayMode, colourScale, target, imaging::RenderOptions{}, tables);
  return true;
}

void RenderSlices(const T3DPicInfo& series, int count, int displayMode, int colourScale,
                  const imaging::ColourTables& tables, std::vector<QImage>& pictures, int threads,
                  const std::function<void(int)>& done, const std::atomic<bool>* cancel) {
  // A negative count renders nothing, and a count beyond the buffer stops at the last whole slice.
  // pictures only ever grows, and entries past count are left as they were.
  count = std::clamp(count, 0, SlicesHeld(series));
  if (static_cast<int>(pictures.size()) < count) pictures.resize(static_cast<std::size_t>(count));
  // hardware_concurrency may report 0, so at least one thread is used. The clamp below then caps
  // the threads at the slice count: 8 cores and 3 slices give 3 threads, including the caller.
  if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  threads = std::clamp(threads, 1, std::max(count, 1));
  // The first slice alone, before the workers start: the preview shows it at once while the
  // others are drawn.
  if (count > 0 && !(cancel && cancel->load())) {
    RenderPreviewSlice(series, 0, displayMode, colourScale, tables, pictures.front());
    if (done) done(0);
  }
  // Starts at 1 because slice 0 was drawn above; if cancel was already set, slice 0 stays undrawn
  // as well.
  std::atomic<int> next{1};
  // Each fetch_add hands out one index, so only one thread ever writes pictures[k]. pictures is
  // not resized while the workers run, so the elements they write stay in place.
  auto work = [&] {
    for (;;) {
      if (cancel && cancel->load()) return;
      const int k = next.fetch_add(1);
      if (k >= count) return;
      RenderPreviewSlice(series, k, displayMode, colourScale, tables, pictures[static_cast<std::size_t>(k)]);
      if (done) done(k);
    }
  };
  std::vector<std::thread> workers;
  // The calling thread is one of the workers, so only threads − 1 extra threads are started. All
  // are joined before return, because work captures locals by reference.
  for (int t = 1; t < threads; ++t) workers.emplace_back(work);
  work();
  for (std::thread& worker : workers) worker.join();
}

// Width is the smaller of the slices held and SliceCount, with a negative SliceCount counting as
// 0.
DepthPlanes::DepthPlanes(const T3DPicInfo& series) : width_(SlicesHeld(series)) {
  // Only the slices the series counts; an old series read in part keeps room for more.
  width_ = std::min(width_, std::max(series.SliceCount, 0));
  entries_.resize(static_cast<std::size_t>(width_) * kLines * kDepths);
  const std::size_t plane = static_cast<std::size_t>(width_) * kLines;
  // In blocks of 64 depths (one cache line of a source line): the block's planes are each
  // written in order, so neither side of the copy jumps about byte by byte.
  constexpr int kBlock = 64;
  // Each pass reads kBlock samples from d0, so kDepths must be a multiple of kBlock.
  for (int d0 = 0; d0 < kDepths; d0 += kBlock) {
    for (int line = 0; line < kLines; ++line) {
      const std::size_t row = static_cast<std::size_t>(kLines - 1 - line) * width_;
      for (int j = 0; j < width_; ++j) {
        const std::uint8_t* samples = series.Slice(j) + static_cast<std::size_t>(line) * kDepths + d0;
        std::uint8_t* at = entries_.data() + static_cast<std::size_t>(d0) * plane + row + j;
        for (int dd = 0; dd < kBlock; ++dd)
          at[dd * plane] = static_cast<std::uint8_t>(imaging::MagnitudeEntry(samples[dd]));
      }
    }
  }
}

// The pointer stays valid only as long as this object keeps its entries. It is null for empty
// planes and for any depth outside 0 … kDepths − 1.
const std::uint8_t* DepthPlanes::Plane(int depth) const {
  if (Empty() || depth < 0 || depth >= kDepths) return nullptr;
  return entries_.data() + static_cast<std::size_t>(depth) * width_ * kLines;
}

QList<QRgb> ScaleColours(const imaging::ColourTables& tables, int colourScale) {
  const auto scale = tables.Scale8(colourScale);
  return QList<QRgb>(scale.begin(), scale.end());
}

QImage CViewPicture(const DepthPlanes& planes, int depth, const QList<QRgb>& colours) {
  const std::uint8_t* plane = planes.Plane(depth);
  if (!plane) return {};
  QImage picture(plane, planes.Width(), kLines, planes.Width(), QImage::Format_Indexed8);
  picture.setColorTable(colours);
  return picture;
}

// Converting to ARGB32 makes the direct 32-bit writes into scanLine valid whatever the source
// format is. Columns are clipped, so depth 0 paints only columns 0 … 2.
QImage MarkDepth(const QImage& slice, int depth) {
  QImage marked = slice.convertToFormat(QImage::Format_ARGB32);
  for (int column = depth - 2; column <= depth + 2; ++column) {
    if (column < 0 || column >= marked.width()) continue;
    for (int y = 0; y < marked.height(); ++y) reinterpret_cast<QRgb*>(marked.scanLine(y))[column] = kMarkerRed;
  }
  return marked;
}

// The ruler is kLength pixels long and is drawn scaled into its widget. Pixel i is black when i /
// kBand is even: i = 2500 gives 2, so black. The vertical ruler puts i = 0 at the bottom row.
QImage MillimetreRuler(bool vertical) {
  constexpr int kLength = 12800;
  constexpr int kBand = 1000;
  QImage ruler(vertical ? 1 : kLength, vertical ? kLength : 1, QImage::Format_ARGB32);
  for (int i = 0; i < kLength; ++i) {
    const QRgb colour = (i / kBand) % 2 == 0 ? 0xFF000000 : 0xFFFFFFFF;
    if (vertical)
      ruler.setPixel(0, kLength - 1 - i, colour);
    else
      ruler.setPixel(i, 0, colour);
  }
  return ruler;
}

// Clamped before rounding so that negative or huge products cannot overflow int. For example, 100
// slices × 0.3 mm × 30 gives 900 px.
int CViewWidth(int sliceCount, double spacingMm) {
  return static_cast<int>(RoundHalfEven(std::clamp(sliceCount * spacingMm * 30.0, 0.0, 1.0e6)));
}

TPicInfo SliceRecord(const T3DPicInfo& series, int slice) {
  TPicInfo pic = imaging::SliceAsScan(series, slice);
  pic.FileName = series.FileName;
  // Every type other than OldSeries becomes SeriesFrame.
  pic.TypeCode = series.TypeCode == ScanType::OldSeries ? ScanType::OldSeriesFrame : ScanType::SeriesFrame;
  pic.PatNr = series.PatNr;
  pic.Name = series.Name;
  pic.Vorname = series.Vorname;
  pic.Birthday = series.Birthday;
  pic.Local = series.Local;
  pic.Diag = series.Diag;
  pic.Examiner = series.Examiner;
  pic.Sex = series.Sex;
  pic.Date = series.Date;
  pic.Time = series.Time;
  // The rate goes through the record's setter, not through a plain field copy.
  pic.SetSampleRate(series.SampleRate);
  pic.ColorDepth = series.ColorDepth;
  pic.Transducer = series.Transducer;
  pic.Gain = series.Gain;
  pic.DPL = series.DPL;
  pic.Lines = series.Lines;
  pic.SoundSpeed = series.SoundSpeed;
  return pic;
}

int SlicesInFile(const T3DPicInfo& series, qint64 fileSize) {
  // Only Series files are measured against their size; for every other type SliceCount is returned
  // unchanged. For example, 7 whole slices in the file against a SliceCount of 10 gives 7.
  if (series.TypeCode != ScanType::Series) return series.SliceCount;
  return static_cast<int>(std::min<qint64>(T3DPicInfo::WholeSlicesIn(fileSize), series.SliceCount));
}

QString MissingSlicesText(int held, int sliceCount) {
  if (held >= sliceCount) return {};
  return QStringLiteral("Die Datei enthaelt nur %1 von %2 Schichten des 3D-Scans.\r"
                        "Die fehlenden Schichten werden leer angezeigt.")
      .arg(held)
      .arg(sliceCount);
}

QString TooManySlicesText(int shown, int sliceCount) {
  if (shown >= sliceCount) return {};
  return QStringLiteral("Es werden nur die ersten %1 von %2 Schichten des 3D-Scans angezeigt.\r"
                        "Die Vorschau zeigt hoechstens %1 Schichten.")
      .arg(shown)
      .arg(sliceCount);
}

QString NoSliceCountText(int shown) {
  return QStringLiteral("Die Datei gibt die Anzahl der Schichten des 3D-Scans nicht an.\r"
                        "Angezeigt werden die vollstaendigen Schichten, die sie enthaelt: %1.")
      .arg(shown);
}

// Worked case: 200 slices stated, 100 shown, 60 in the file. This gives "60 of 200" missing and
// "100 of 200" shown. When the file holds all 100 shown slices, only the second note remains.
QString OpeningNotes(const T3DPicInfo& series, qint64 fileSize) {
  if (series.TypeCode != ScanType::Series) return {};
  QStringList notes;
  if (series.StatedSliceCount < 1) {
    // Loaded with the whole slices of the file: nothing of them is missing, but there may be
    // more than the preview shows.
    notes << NoSliceCountText(series.SliceCount);
    const qint64 whole = T3DPicInfo::WholeSlicesIn(fileSize);
    // Whole slices are capped at INT_MAX before narrowing, because a large file size could exceed
    // int.
    notes << TooManySlicesText(series.SliceCount, static_cast<int>(std::min<qint64>(whole, INT_MAX)));
  } else {
    // Against what the header states: a file short of the shown slices lacks the rest as well.
    const int held = SlicesInFile(series, fileSize);
    if (held < series.SliceCount) notes << MissingSlicesText(held, series.StatedSliceCount);
    notes << TooManySlicesText(series.SliceCount, series.StatedSliceCount);
  }
  // The note functions return an empty string when they do not apply; removing those keeps blank
  // lines out of the join. If no note applies, the result is empty.
  notes.removeAll(QString());
  return notes.join(QLatin1Char('\r'));
}

}  // namespace zep::series
