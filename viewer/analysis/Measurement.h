#pragma once
// The manual measurements of a viewer as plain computations: the read-outs of the four cursor
// lines, the rectangle of defined size with its value distribution, the free-form area with
// its density classes, the X-scan volume, distances and angles of the drawing tools. Positions
// are image cells (column 0 … 1023, row 0 … 383, row y shows line 383 − y) unless a function
// says screen pixels of the drawing layer.
#include "viewer/analysis/ALines.h"

#include <QImage>
#include <QPoint>
#include <QPolygon>
#include <QSize>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace zep {
class TPicInfo;
class IDialogs;
}  // namespace zep

namespace zep::analysis {

// ---- sums over cells ----
// n cells and Σ|v − rest| over them (rest 128 for 8-bit samples, 2048 for raw 16-bit ones).
struct CellSums {
  long long n = 0;
  long long sum = 0;
  // 2 · Σ / n, nullopt without cells.
  std::optional<double> Density() const;
};
// The cells of columns c1 … c2 and rows r1 … r2 (inclusive, any order, clipped to the image).
CellSums SumRectangle(const TPicInfo& pic, int c1, int c2, int r1, int r2);
// The same over the raw 16-bit samples of a 16-bit scan; a raw value above 4096 counts as 4095.
CellSums SumRectangle16(const TPicInfo& pic, int c1, int c2, int r1, int r2);

// ---- the four lines ----
enum class LinePage { A, Messen };
struct FourLineInput {
  ALines lines;          // ARow1, ACol1, ACol2, ARow2 or MRow1, MCol1, MCol2, MRow2
  LinePage page = LinePage::A;
  bool sumA = false;     // btnSumA down ("A-Bild" takes width, density and pixels only then)
  int displayMode = 0;   // mode 10 reads the raw samples on "Messen"
  int densityMode = 36;  // DichteView
};
// The six read-outs as the labels show them (units included). diagonal and area are nullopt
// where the labels keep their text (M-mode scans on "Messen"); depthDistance is d in µm, the
// last measured depth distance the skin thickness reads.
struct FourLineReadouts {
  QString depth, width;
  std::optional<QString> diagonal, area;
  QString density, pixelCount;
  double depthDistance = 0;
};
FourLineReadouts EvaluateFourLines(const TPicInfo& pic, const FourLineInput& input);

// The density text of a density display mode; "n.a." without a density, and for a mode that
// has no text (the label would keep its old text) the text of mode 36.
QString DensityLabel(int densityMode, const std::optional<double>& density);

// ---- density display mode (TntPopupDichte) ----
// The sum of the checked tags after an item was chosen: a group without a checked item gets
// "Prozentual" (2) or "1 Kommastelle" (16). The check marks the popup shows for a mode.
struct DensityChecks {
  int group1 = 2;   // 1 "Absolut", 2 "Prozentual", 4 "Absolut && Prozentual"; 0 none
  int group2 = 16;  // 8 "Ganzzahlig", 16 "1 Kommastelle", 32 "2 Kommastellen"; 0 none
  bool operator==(const DensityChecks&) const = default;
};
DensityChecks ChecksForMode(int densityMode);
int ModeFromChecks(DensityChecks& checks);

// ---- rectangle of defined size ----
inline constexpr int kDistributionBins = 257;
using Distribution = std::array<long long, kDistributionBins>;
// The bin of a sample: 2 (v − 128) above the rest value, 2 (128 − v) − 1 below it, 0 at it.
int DistributionBin(int value);
struct RectangleCells {
  int column = 0, row = 0, halfColumns = 0, halfRows = 0;
  bool operator==(const RectangleCells&) const = default;
};
// Screen centre and half sizes on a layer of that size into image cells (DPL columns and
// Lines rows of the record).
RectangleCells CellsFromScreen(QPoint centre, QSize halfSize, QSize layer, int dpl, int lines);
struct RectangleResult {
  CellSums sums;
  Distribution counts{};
};
// One pass over the cells column − half … column + half, row − half … row + half (clipped).
RectangleResult EvaluateRectangle(const TPicInfo& pic, const RectangleCells& cells);

// The value distribution picture, 256 × 100: green bars from the bottom row. nullopt heights
// when the kind cannot be drawn ("Relativ" with a largest counter below 50: scale 0); the
// picture then says "n.a.".
enum class DistributionKind { Logarithmisch = 0, Relativ = 1, Absolut = 2 };
std::optional<std::array<int, 256>> DistributionHeights(const Distribution& counts, DistributionKind kind);
QImage DistributionPicture(const Distribution& counts, DistributionKind kind);
// FileName + " exported-values.txt", replaced as a whole; "Error exporting" on any failure.
QString DistributionExportPath(const TPicInfo& pic);
bool ExportDistribution(const TPicInfo& pic, const Distribution& counts, IDialogs& dialogs);

// The rectangle tool's size: depth side a and lateral side b in µm.
struct RectangleSize {
  int depthSide = 1000;
  int lateralSide = 1000;
  bool operator==(const RectangleSize&) const = default;
};
// The size from an area and a lateral side (µm², µm): depth side round(area / lateral).
RectangleSize RectangleFromArea(int area, int lateral);
// Half sizes in screen pixels of a layer; nullopt when the scan has no depth ("PicDepth = 0").
std::optional<QSize> RectangleHalfSize(const RectangleSize& size, double depth, QSize layer);
struct SizeReadouts {
  QString depth, width, diagonal, area;
};
SizeReadouts RectangleSizeReadouts(const RectangleSize& size);
// The rectangle that a stored slot gives: 2 · half columns by 2 · half rows.
RectangleSize SizeOfCells(const RectangleCells& cells, double depth);

// ---- free-form area ----
// The cells whose centres lie inside the polygon (even-odd rule), row by row: for each row of
// the polygon's bounding box the filled column runs [from, to]. Image of width × height.
struct CellRun {
  int row, from, to;
};
std::vector<CellRun> FillPolygon(const QPolygon& polygon, QSize image);
struct FreeFormResult {
  CellSums sums;
  // "Very Low" 0 … 15, "Low" 0 … 30, "Medium" 31 … 50, "High" 50 … 255 of e = 2 |v − 128|.
  std::array<long long, 4> classes{};
};
FreeFormResult EvaluateFreeForm(const TPicInfo& pic, const QPolygon& imagePolygon);
// Square micrometres of one cell: PixelArea, or where the record leaves it 0 (16-bit scans
// and X-scan pairs) the cell of the known geometry, Depth / 1024 by 100/3 µm.
double CellArea(const TPicInfo& pic);
struct FreeFormTexts {
  QString pixelCount, density, area;
  std::array<QString, 4> classItems;  // the items of PopupPolygon
  std::array<QString, 4> ratioItems;
  std::array<QString, 4> classLines;  // for the area export
};
FreeFormTexts FreeFormReadouts(const FreeFormResult& result, double cellArea);

// ---- X-scan volume ----
using RowWidths = std::array<int, 384>;
// The filled cells of each row of the polygon; rows it does not cover are 0.
RowWidths CountRowWidths(const QPolygon& imagePolygon);
// Σ round(8 w1 · 3.14 · 8 w2 / 4 · 33) in µm³ over the covered rows of both arrays, each taken
// once, outward from the middle of its covered rows (middle, −1, +1, −2, …), the k-th row of the
// scan paired with the k-th row of the X companion.
double XScanVolume(const RowWidths& scan, const RowWidths& x);
QString VolumeText(double cubicMicrometres);  // "%.3f mm³"

// ---- distances and angles (screen pixels, scales in µm per pixel) ----
struct LayerScale {
  double x = 1, y = 1;
};
// x: Depth / layer width, y: 12800 / layer height.
LayerScale ScaleOf(double depth, QSize layer);
double Distance(QPoint a, QPoint b, LayerScale scale);
// The angle whose tangent is |dx|/|dy| in µm, 90 when dy is 0 (degrees).
double LineAngle(QPoint a, QPoint b, LayerScale scale);
// The same, negated for a negative dx and again for a negative dy.
double SignedLineAngle(QPoint a, QPoint b, LayerScale scale);
// The angle between lines 1 and 2 of the three-distance tool from their signed angles.
double AngleBetween(double a1, double a2);
QString MillimetreText(double micrometres, int decimals);  // "%.nf mm" of µm / 1000

}  // namespace zep::analysis
