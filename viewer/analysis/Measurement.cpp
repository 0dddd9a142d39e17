#include "viewer/analysis/Measurement.h"

#include "common/Dialogs.h"
#include "common/LegacyText.h"
#include "common/Numbers.h"
#include "viewer/analysis/Density.h"
#include "viewer/analysis/SkinThickness.h"
#include "viewer/data/PicInfo.h"

#include <QPainter>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace zep::analysis {
namespace {

constexpr int kImageColumns = 1024;
constexpr int kImageRows = 384;
// 12800 µm over 384 lines gives 33.33 µm for each line.
constexpr double kLineWidth = 100.0 / 3.0;  // µm per line: 12.8 mm over 384 lines
// The scan length in µm along the lines, used to scale the layer's height.
constexpr double kScanLength = 12800.0;

const QString kMicrometres = QStringLiteral(" µm");
const QString kSquareMillimetres = QStringLiteral(" mm²");
const QString kNotAvailable = QStringLiteral("n.a.");

// The 8-bit evaluations need the whole 1024 × 384 = 393216 samples and return empty sums
// otherwise.
bool HasSamples(const TPicInfo& pic) { return pic.Samples.size() >= std::size_t(kImageColumns) * kImageRows; }

struct Span {
  int from, to;
};
// Positions may come from a command line: worked out in 64 bits, then clipped to the image.
Span Clip(long long a, long long b, int limit) {
  // Orders the two ends and clamps both into 0 … limit − 1: Clip(900, -5, 384) gives 0 … 383.
  return {int(std::clamp<long long>(std::min(a, b), 0, limit - 1)), int(std::clamp<long long>(std::max(a, b), 0, limit - 1))};
}

int Round(double value) { return static_cast<int>(RoundHalfEven(value)); }

// How often each sample value occurs among the cells of a measurement. Four interleaved tables
// keep runs of equal values (the rest value 128 above all) from waiting on each other's
// increments; sums, bins and classes are taken from the 256 counts afterwards.
class ValueCounts {
 public:
  // With n = 6 the first four samples go one to each table and the last two into table 0; any n ≥
  // 0 is counted once per sample.
  void AddRun(const std::uint8_t* p, int n) {
    int i = 0;
    for (; i + 4 <= n; i += 4) {
      ++tables_[0][p[i]];
      ++tables_[1][p[i + 1]];
      ++tables_[2][p[i + 2]];
      ++tables_[3][p[i + 3]];
    }
    for (; i < n; ++i) ++tables_[0][p[i]];
  }
  // The count of a value is the sum of its four table entries, taken in 64 bits.
  long long Of(int v) const {
    const auto u = std::size_t(v);
    return (long long)tables_[0][u] + tables_[1][u] + tables_[2][u] + tables_[3][u];
  }

 private:
  std::array<std::array<std::uint32_t, 256>, 4> tables_{};
};

QString Whole(double value) { return FormatFixed(value, 0); }

QString Percentage(long long count, long long n) {
  // An empty set shows "n.a." instead of dividing by zero; 25 of 200 gives 12.50.
  if (n == 0) return kNotAvailable;
  return FormatFixed(double(count) / double(n) * 100.0, 2);
}

QString Ratio(long long numerator, long long denominator) {
  if (denominator == 0) return kNotAvailable;
  return FormatFixed(double(numerator) / double(denominator), 2);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Sums

std::optional<double> CellSums::Density() const {
  // Density is twice the mean distance from 128: cells of 118 or 138 give 20. No cells give no
  // density.
  if (n == 0) return std::nullopt;
  return 2.0 * double(sum) / double(n);
}

CellSums SumRectangle(const TPicInfo& pic, int c1, int c2, int r1, int r2) {
  CellSums sums;
  if (!HasSamples(pic)) return sums;
  const Span columns = Clip(c1, c2, kImageColumns);
  const Span rows = Clip(r1, r2, kImageRows);
  for (int row = rows.from; row <= rows.to; ++row) {
    const std::uint8_t* line = pic.Line(kImageRows - 1 - row);
    // Each cell adds its distance from the rest value 128, whatever its sign.
    for (int c = columns.from; c <= columns.to; ++c) sums.sum += std::abs(int(line[c]) - 128);
  }
  // The count is the cells of the clipped rectangle, so its ends are inclusive: columns 10 … 19
  // and rows 0 … 4 give 50.
  sums.n = (long long)(rows.to - rows.from + 1) * (columns.to - columns.from + 1);
  return sums;
}

CellSums SumRectangle16(const TPicInfo& pic, int c1, int c2, int r1, int r2) {
  CellSums sums;
  const Span columns = Clip(c1, c2, kImageColumns);
  const Span rows = Clip(r1, r2, kImageRows);
  for (int row = rows.from; row <= rows.to; ++row) {
    // Raw samples are read line by line with the raw line length, flipped like the 8-bit rows, and
    // measured from 2048.
    const std::size_t base = std::size_t(kImageRows - 1 - row) * layout::kRawSamplesPerLine;
    for (int c = columns.from; c <= columns.to; ++c) {
      int w = pic.RawSamples[base + std::size_t(c)];
      if (w > 4096) w = 4095;
      sums.sum += std::abs(w - 2048);
    }
  }
  sums.n = (long long)(rows.to - rows.from + 1) * (columns.to - columns.from + 1);
  return sums;
}

// ---------------------------------------------------------------------------------------------
// Four lines

QString DensityLabel(int densityMode, const std::optional<double>& density) {
  // A mode that gives no text falls back to the label of mode 36.
  if (auto text = DensityText(densityMode, density)) return *text;
  return *DensityText(36, density);
}

FourLineReadouts EvaluateFourLines(const TPicInfo& pic, const FourLineInput& in) {
  const ALines& l = in.lines;
  const bool messen = in.page == LinePage::Messen;
  const bool mMode = pic.FileVersion.startsWith(u'M');
  // The line span is taken in either order, so crossed rows give the same width.
  const int rowSpan = std::abs(l.ARow2 - l.ARow1);
  const double d = DepthDistance(pic, l);
  // The width exists only on Messen or with sumA: 30 rows give 1000 µm, and with a 1000 µm depth
  // the diagonal reads 1414 µm and the area 1.000 mm².
  const double w = (messen || in.sumA) ? rowSpan * kLineWidth : 0.0;
  const double g = std::sqrt(d * d + w * w);

  FourLineReadouts out;
  out.depthDistance = d;
  out.depth = DepthText(d);
  // An M file on Messen gives the width as time: the span's share of 383 line steps of the scan
  // duration.
  if (messen && mMode) {
    out.width = FormatFixed(rowSpan * double(pic.ScanDuration) / 383.0, 3) + QStringLiteral(" s");
  } else {
    out.width = Whole(w) + kMicrometres;
    out.diagonal = Whole(g) + kMicrometres;
    out.area = FormatFixed(d * w / 1e6, 3) + kSquareMillimetres;
  }

  CellSums sums;
  std::optional<double> density;
  // Display mode 10 on Messen sums raw samples; other Messen displays and sumA sum 8-bit samples,
  // capped at 255 outside Messen.
  if (messen && in.displayMode == 10) {
    sums = SumRectangle16(pic, l.ACol1, l.ACol2, l.ARow1, l.ARow2);
    density = sums.Density();
  } else if (messen || in.sumA) {
    sums = SumRectangle(pic, l.ACol1, l.ACol2, l.ARow1, l.ARow2);
    density = sums.Density();
    if (!messen && density) density = std::min(*density, 255.0);
  }
  out.density = DensityLabel(in.densityMode, density);
  // Without either case the sums stay zero, so the density is unset and the count reads 0 pixels.
  out.pixelCount = QString::number(sums.n) + QStringLiteral(" pixels");
  return out;
}

// ---------------------------------------------------------------------------------------------
// Density display mode

DensityChecks ChecksForMode(int mode) {
  // Takes the first tag set in the mode from each group: mode 18 gives 2 and 16, mode 0 gives 0
  // and 0.
  const auto first = [mode](std::initializer_list<int> tags) {
    for (int tag : tags)
      if (mode & tag) return tag;
    return 0;
  };
  return {first({1, 2, 4}), first({8, 16, 32})};
}

int ModeFromChecks(DensityChecks& checks) {
  // An empty group gets its default, written back into checks: 0 and 32 become 2 and 32, so the
  // mode is 34.
  if (checks.group1 == 0) checks.group1 = 2;
  if (checks.group2 == 0) checks.group2 = 16;
  return checks.group1 + checks.group2;
}

// ---------------------------------------------------------------------------------------------
// Rectangle of defined size

int DistributionBin(int v) {
  // Bins interleave both sides of 128: 129 goes to 2, 127 to 1, 128 to 0, 255 to 254 and 0 to 255.
  if (v > 128) return 2 * (v - 128);
  if (v < 128) return 2 * (128 - v) - 1;
  return 0;
}

RectangleCells CellsFromScreen(QPoint centre, QSize half, QSize layer, int dpl, int lines) {
  const auto toCells = [](int pixels, int extent, int cells) {
    if (pixels < 1 || extent < 1) return 0;
    // Scales pixels on the layer to cells: x 256 on a 512-wide layer with 1024 cells gives 512;
    // values or extents below 1 give 0.
    return Round(cells / (double(extent) / pixels));
  };
  return {toCells(centre.x(), layer.width(), dpl), toCells(centre.y(), layer.height(), lines),
          toCells(half.width(), layer.width(), dpl), toCells(half.height(), layer.height(), lines)};
}

RectangleResult EvaluateRectangle(const TPicInfo& pic, const RectangleCells& cells) {
  RectangleResult result;
  if (!HasSamples(pic)) return result;
  // Centre ± half size, worked out in 64 bits and clipped, so a rectangle reaching past the
  // picture keeps only its part inside.
  const Span columns = Clip((long long)cells.column - cells.halfColumns, (long long)cells.column + cells.halfColumns,
                            kImageColumns);
  const Span rows = Clip((long long)cells.row - cells.halfRows, (long long)cells.row + cells.halfRows, kImageRows);
  ValueCounts values;
  for (int row = rows.from; row <= rows.to; ++row)
    values.AddRun(pic.Line(kImageRows - 1 - row) + columns.from, columns.to - columns.from + 1);
  // The sum and the distribution are both taken from the 256 value counts in one pass.
  for (int v = 0; v < 256; ++v) {
    const long long count = values.Of(v);
    result.sums.sum += count * std::abs(v - 128);
    result.counts[std::size_t(DistributionBin(v))] += count;
  }
  result.sums.n = (long long)(rows.to - rows.from + 1) * (columns.to - columns.from + 1);
  return result;
}

std::optional<std::array<int, 256>> DistributionHeights(const Distribution& counts, DistributionKind kind) {
  const long long largest = *std::max_element(counts.begin(), counts.end());
  // The relative scale is the largest count over 100, rounded: a largest bin of 5000 gives 50, so
  // a bin of 2500 stands 50 high. Too few counts give scale 0 and no heights.
  const long long scale = RoundHalfEven(double(largest) / 100.0);
  if (kind == DistributionKind::Relativ && scale == 0) return std::nullopt;
  std::array<int, 256> heights{};
  for (std::size_t k = 0; k < heights.size(); ++k) {
    // Empty bins count as 1, so the logarithm gives 0 and the absolute height 1.
    const double count = counts[k] == 0 ? 1.0 : double(counts[k]);
    double h = count;
    // Logarithmic heights are 20·log10 of the count: 1000 gives 60; every kind is capped at 99.
    if (kind == DistributionKind::Logarithmisch) h = double(RoundHalfEven(20.0 * std::log10(count)));
    if (kind == DistributionKind::Relativ) h = double(RoundHalfEven(count / double(scale)));
    heights[k] = int(std::min(h, 99.0));
  }
  return heights;
}

QImage DistributionPicture(const Distribution& counts, DistributionKind kind) {
  QImage picture(256, 100, QImage::Format_ARGB32);
  picture.fill(QColor(Qt::black));
  const auto heights = DistributionHeights(counts, kind);
  // Without heights the picture shows "n.a." centred on black.
  if (!heights) {
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, kNotAvailable);
    return picture;
  }
  const QRgb green = 0xFF00FF00;
  for (int k = 0; k < 256; ++k)
    for (int y = 99; y >= 99 - (*heights)[std::size_t(k)]; --y) picture.setPixel(k, y, green);
  return picture;
}

QString DistributionExportPath(const TPicInfo& pic) { return pic.FileName + QStringLiteral(" exported-values.txt"); }

bool ExportDistribution(const TPicInfo& pic, const Distribution& counts, IDialogs& dialogs) {
  const QString crlf = QStringLiteral("\r\n");
  // The export is CRLF text: a header with patient number, name and file name, then one line of
  // value and count for each of the 256 bins.
  QString text = QStringLiteral("ZEP for Windows\t- Measurements -\tVeltaro") + crlf + QStringLiteral("Patient-#.: ") +
                 pic.PatNr + QStringLiteral("\tName: ") + pic.Vorname + u' ' + pic.Name + crlf + pic.FileName + crlf +
                 crlf + QStringLiteral("Value:\tAmount:") + crlf;
  for (std::size_t k = 0; k < 256; ++k) text += QString::number(k) + u'\t' + QString::number(counts[k]) + crlf;
  const auto bytes = ToAnsi(text);
  QSaveFile file(DistributionExportPath(pic));
  // A text that cannot be encoded or a failed write gives the error message; QSaveFile replaces
  // the file only on a successful commit.
  if (!bytes || !file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size() || !file.commit()) {
    dialogs.Error(QStringLiteral("Error exporting"));
    return false;
  }
  return true;
}

RectangleSize RectangleFromArea(int area, int lateral) {
  // A lateral side of 0 or less becomes 100; the other side is the area over it, rounded: 5000
  // with 100 gives 50.
  if (lateral <= 0) lateral = 100;
  return {Round(double(area) / lateral), lateral};
}

std::optional<QSize> RectangleHalfSize(const RectangleSize& size, double depth, QSize layer) {
  // A depth of 0 gives no size; otherwise µm turn into layer pixels: a 2000 µm depth over 500
  // pixels is 4 µm each, so a 400 µm side gives 100 pixels and a half of 50.
  if (depth == 0) return std::nullopt;
  return QSize(Round(size.depthSide / (depth / layer.width()) / 2.0),
               Round(size.lateralSide / (kScanLength / layer.height()) / 2.0));
}

SizeReadouts RectangleSizeReadouts(const RectangleSize& s) {
  const double a = s.depthSide, b = s.lateralSide;
  // The two sides, the diagonal rounded to whole µm and the area in mm² with two decimals.
  return {QString::number(s.depthSide) + kMicrometres, QString::number(s.lateralSide) + kMicrometres,
          Whole(std::sqrt(a * a + b * b)) + kMicrometres, FormatFixed(a * b / 1e6, 2) + kSquareMillimetres};
}

RectangleSize SizeOfCells(const RectangleCells& cells, double depth) {
  // Converts cells back to µm: 64 half columns at a depth of 2048 give 256 µm, 15 half rows give
  // 30 lines of 33.33, so 1000 µm.
  return {Round(2.0 * cells.halfColumns * depth / 1024.0), Round(2.0 * cells.halfRows * kLineWidth)};
}

// ---------------------------------------------------------------------------------------------
// Free-form area

std::vector<CellRun> FillPolygon(const QPolygon& polygon, QSize image) {
  std::vector<CellRun> runs;
  const int count = int(polygon.size());
  // Fewer than three points or an empty image give no runs.
  if (count < 3 || image.isEmpty()) return runs;
  int top = polygon[0].y(), bottom = top;
  for (const QPoint& p : polygon) {
    top = std::min(top, p.y());
    bottom = std::max(bottom, p.y());
  }
  // The rows the polygon spans within the image (QRect's width would overflow on extreme ones).
  const QRect box(QPoint(0, std::max(top, 0)), QPoint(image.width() - 1, std::min(bottom, image.height() - 1)));
  if (box.isEmpty()) return runs;
  // Each edge adds its crossings to the rows it spans, so the fill costs the edges plus the box.
  std::vector<std::vector<double>> crossings(std::size_t(box.height()));
  for (int i = 0; i < count; ++i) {
    const QPoint a = polygon[i];
    const QPoint b = polygon[(i + 1) % count];
    // Horizontal edges add no crossings; the others cover their lower y up to one row short of the
    // upper y, so a shared vertex is counted once.
    if (a.y() == b.y()) continue;
    const int low = std::max(std::min(a.y(), b.y()), box.top());
    const int high = int(std::min<long long>((long long)std::max(a.y(), b.y()) - 1, box.bottom()));
    for (int y = low; y <= high; ++y) {
      const double x = a.x() + (double(y) - a.y()) * (double(b.x()) - a.x()) / (double(b.y()) - a.y());
      // Kept within a column of the image on either side, so that the fill never leaves it.
      crossings[std::size_t(y - box.top())].push_back(std::clamp(x, -1.0, image.width() + 1.0));
    }
  }
  // Sorted crossings are taken in pairs: 2.3 and 7.0 fill columns 3 … 6, the cells from the first
  // crossing up to but excluding the second.
  for (int y = box.top(); y <= box.bottom(); ++y) {
    std::vector<double>& xs = crossings[std::size_t(y - box.top())];
    std::sort(xs.begin(), xs.end());
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
      // Ends are clamped to the image columns, and a pair with no whole cell between gives no run.
      const int from = std::max(int(std::ceil(xs[k])), 0);
      const int to = std::min(int(std::ceil(xs[k + 1])) - 1, image.width() - 1);
      if (from <= to) runs.push_back({y, from, to});
    }
  }
  return runs;
}

FreeFormResult EvaluateFreeForm(const TPicInfo& pic, const QPolygon& imagePolygon) {
  FreeFormResult result;
  if (!HasSamples(pic)) return result;
  ValueCounts values;
  // Each run's samples are counted and its cells added to n, so the density covers only the filled
  // polygon.
  for (const CellRun& run : FillPolygon(imagePolygon, QSize(kImageColumns, kImageRows))) {
    values.AddRun(pic.Line(kImageRows - 1 - run.row) + run.from, run.to - run.from + 1);
    result.sums.n += run.to - run.from + 1;
  }
  for (int v = 0; v < 256; ++v) {
    const long long count = values.Of(v);
    const int deviation = std::abs(v - 128);
    // Classes go by twice the distance from 128 and overlap: every cell in Very Low also counts as
    // Low, and a value of 50 counts as both Medium and High.
    const int e = 2 * deviation;
    result.sums.sum += count * deviation;
    if (e <= 15) result.classes[0] += count;
    if (e <= 30) result.classes[1] += count;
    if (e >= 31 && e <= 50) result.classes[2] += count;
    if (e >= 50) result.classes[3] += count;
  }
  return result;
}

double CellArea(const TPicInfo& pic) {
  // A stored pixel area wins; otherwise a cell is depth / 1024 by 33.33 µm: a 3072 µm depth gives
  // 100 µm².
  if (pic.PixelArea != 0) return pic.PixelArea;
  return pic.Depth / 1024.0 * kLineWidth;
}

FreeFormTexts FreeFormReadouts(const FreeFormResult& r, double cellArea) {
  struct Class {
    const char* item;
    const char* line;
    const char* bounds;
  };
  static const Class kClasses[] = {{"Very Low (", "Very Low\t", "0-15"},
                                   {"Low    (", "Low\t", "0-30"},
                                   {"Medium (", "Medium\t", "31-50"},
                                   {"High (", "High\t", "50-255"}};
  FreeFormTexts t;
  const long long n = r.sums.n;
  t.pixelCount = QString::number(n) + QStringLiteral(" [Pixels]");
  // The density is twice the mean distance, rounded; an empty polygon shows "n.a.".
  t.density = n == 0 ? kNotAvailable : QString::number(RoundHalfEven(2.0 * double(r.sums.sum) / double(n)));
  // The area is the cell count times the cell area, turned from µm² into mm².
  t.area = FormatFixed(double(n) * cellArea / 1e6, 2) + kSquareMillimetres;
  for (std::size_t i = 0; i < 4; ++i) {
    const Class& c = kClasses[i];
    const QString count = QString::number(r.classes[i]);
    // Each class share is its count over all cells of the polygon, so the overlapping classes can
    // add up to more than 100 %.
    const QString share = Percentage(r.classes[i], n);
    t.classItems[i] = QString::fromLatin1(c.item) + QString::fromLatin1(c.bounds) + QStringLiteral("): ") + count +
                      QStringLiteral(" ( ") + share + QStringLiteral(" % )");
    t.classLines[i] = QString::fromLatin1(c.line) + QString::fromLatin1(c.bounds) + u'\t' + count + u'\t' + share +
                      QStringLiteral(" %");
  }
  const auto& k = r.classes;
  // A class with no cells as denominator gives "n.a." for its ratios.
  t.ratioItems = {QStringLiteral("High/VeryLow: ") + Ratio(k[3], k[0]), QStringLiteral("High/Low: ") + Ratio(k[3], k[1]),
                  QStringLiteral("Medium/VeryLow: ") + Ratio(k[2], k[0]),
                  QStringLiteral("Medium/Low: ") + Ratio(k[2], k[1])};
  return t;
}

// ---------------------------------------------------------------------------------------------
// X-scan volume

RowWidths CountRowWidths(const QPolygon& imagePolygon) {
  RowWidths widths{};
  // Each entry is the number of polygon cells on that row, summed over all its runs.
  for (const CellRun& run : FillPolygon(imagePolygon, QSize(kImageColumns, kImageRows)))
    widths[std::size_t(run.row)] += run.to - run.from + 1;
  return widths;
}

namespace {

// The covered rows of an array, from the middle of their span outward: middle, −1, +1, −2, ….
std::vector<int> OutwardWidths(const RowWidths& widths) {
  int first = -1, last = -1;
  for (int row = 0; row < int(widths.size()); ++row)
    if (widths[std::size_t(row)] > 0) {
      if (first < 0) first = row;
      last = row;
    }
  std::vector<int> out;
  if (first < 0) return out;
  // A span from row 10 to 14 gives rows 12, 11, 13, 10, 14; empty rows inside the span are kept as
  // 0.
  const int middle = (first + last) / 2;
  out.push_back(widths[std::size_t(middle)]);
  for (int p = 1; middle - p >= first || middle + p <= last; ++p) {
    if (middle - p >= first) out.push_back(widths[std::size_t(middle - p)]);
    if (middle + p <= last) out.push_back(widths[std::size_t(middle + p)]);
  }
  return out;
}

}  // namespace

double XScanVolume(const RowWidths& scan, const RowWidths& x) {
  const std::vector<int> s = OutwardWidths(scan);
  const std::vector<int> t = OutwardWidths(x);
  double volume = 0;
  // Pairs the two orderings entry by entry and stops at the shorter one.
  for (std::size_t k = 0; k < std::min(s.size(), t.size()); ++k) {
    const double w1 = 8.0 * s[k];
    const double w2 = 8.0 * t[k];
    // Each pair adds a rounded slice: widths 10 and 5 give 80 and 40, so 80 · 3.14 · 40 / 4 · 33 =
    // 82896.
    volume += double(RoundHalfEven(w1 * 3.14 * w2 / 4.0 * 33.0));
  }
  return volume;
}

// Cubic micrometres over 1e9 give mm³ with three decimals.
QString VolumeText(double cubicMicrometres) { return FormatFixed(cubicMicrometres / 1e9, 3) + QStringLiteral(" mm³"); }

// ---------------------------------------------------------------------------------------------
// Distances and angles

LayerScale ScaleOf(double depth, QSize layer) {
  // An empty layer gives the default scale.
  if (layer.isEmpty()) return {};
  return {depth / layer.width(), kScanLength / layer.height()};
}

namespace {
// Differences of points read from files are taken in floating point: they may not fit an int.
double Dx(QPoint a, QPoint b) { return double(b.x()) - a.x(); }
double Dy(QPoint a, QPoint b) { return double(b.y()) - a.y(); }
}  // namespace

// Each axis is scaled before the Pythagorean sum, so the result is in µm.
double Distance(QPoint a, QPoint b, LayerScale s) {
  const double dx = std::abs(Dx(a, b)) * s.x;
  const double dy = std::abs(Dy(a, b)) * s.y;
  return std::sqrt(dx * dx + dy * dy);
}

double LineAngle(QPoint a, QPoint b, LayerScale s) {
  const double dy = Dy(a, b);
  if (dy == 0) return 90.0;
  // The angle is measured from the vertical: a vertical line gives 0, a horizontal one 90, and
  // equal scaled sides 45.
  return std::atan((std::abs(Dx(a, b)) * s.x) / (std::abs(dy) * s.y)) * 180.0 / std::numbers::pi;
}

double SignedLineAngle(QPoint a, QPoint b, LayerScale s) {
  double angle = LineAngle(a, b, s);
  // Each negative component flips the sign, so the angle is negative when exactly one of them is
  // negative.
  if (Dx(a, b) < 0) angle = -angle;
  if (Dy(a, b) < 0) angle = -angle;
  return angle;
}

double AngleBetween(double a1, double a2) {
  double angle = 2000;
  const auto sameSide = [](double p, double q) { return p < q ? std::abs(q - p) : 180.0 - std::abs(p - q); };
  // Opposite signs add: -30 and 20 give 50; 30 and -20 give 130. Same signs give the difference,
  // or 180 minus it when the first is larger: 20 and 50 give 30, 50 and 20 give 150. With a 0
  // several cases match and the last one decides.
  if (a1 <= 0 && a2 >= 0) angle = a2 + std::abs(a1);
  if (a1 >= 0 && a2 <= 0) angle = 90.0 - std::abs(a2) + 90.0 - a1;
  if (a1 >= 0 && a2 >= 0) angle = sameSide(a1, a2);
  if (a1 <= 0 && a2 <= 0) angle = sameSide(a1, a2);
  return angle;
}

QString MillimetreText(double micrometres, int decimals) {
  // Micrometres over 1000 with the given number of decimals.
  return FormatFixed(micrometres / 1000.0, decimals) + QStringLiteral(" mm");
}

}  // namespace zep::analysis
