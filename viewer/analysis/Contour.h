#pragma once
// The automatic contour detection: the skin surface and the lower dermis boundary of a scan,
// found as the two walls of the region of strong echoes that survives an amplification and
// smoothing of the picture. It yields both contours, the skin thickness between them, their
// lengths and the echo density of the dermis inside the region.
//
// Geometry: line m = 0 … 383 (row 383 − m of the picture), sample s = 0 … 1023; the region of
// the tool is in image coordinates (columns, rows).
#include <QImage>
#include <QPoint>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace zep {
class TPicInfo;
}

namespace zep::analysis {

constexpr int kContourMaxPoints = 9999;  // a trace that reaches it has failed

// RegionLeft, RegionTop, RegionRight, RegionBottom; a new viewer starts with the whole image.
struct ContourRegion {
  int left = 0;
  int top = 0;
  int right = 1023;
  int bottom = 383;
  bool operator==(const ContourRegion&) const = default;
};
// The region of the contour tool's drag from press to release (image coordinates): equal
// columns give 1 … 1022, equal rows 1 … 382; the pair is ordered; fewer than 50 columns or
// rows also give 1 … 1022 or 1 … 382.
ContourRegion RegionFromDrag(QPoint press, QPoint release);

// Passes of the amplification and smoothing for a sensitivity 1 … 5: 6, 8, 10, 13, 16.
int ContourPasses(int sensitivity);

struct ContourPoint {
  int line = 1;
  int sample = 1;
  bool operator==(const ContourPoint&) const = default;
};

struct ContourTrace {
  std::vector<ContourPoint> points;  // P1 … Pn
  bool failed = false;
  // The point count the tool reports: 9999 for a failed trace.
  int Count() const { return failed ? kContourMaxPoints : static_cast<int>(points.size()); }
};

// The dermis samples inside the region, both phases added: count, sum of twice the distance
// from the rest value, and their histogram (bins 0 … 256).
struct DensityTotals {
  long long count = 0;
  double sum = 0;
  std::array<long long, 257> histogram{};
};

// The work grid and the queue of the growing: scratch memory of the tool, kept between runs.
struct ContourWorkspace {
  std::vector<std::uint8_t> grid = std::vector<std::uint8_t>(384 * 1024);
  std::vector<int> queue;
};

// Progress of a run, 0 … 100, as the tool's progress bar shows it.
using ContourProgress = std::function<void(int)>;

struct ContourDetection {
  ContourTrace surface;
  ContourTrace boundary;
  DensityTotals totals;
};

// ---- the steps, each on the 384 × 1024 work grid ----
// The samples into the grid, the columns outside the region at 128, then the passes (each the
// 2 dB amplification, the smoothing across the lines and the smoothing along them), and every
// 80 made 81 so that 80 marks only the region.
void PrepareWorkGrid(const std::uint8_t* samples, const ContourRegion& region, int passes, std::uint8_t* grid);
// The seeds: runs of at least 70 strong cells (below 20 or above 230) in grid order, counted
// across line ends, marked 80 together with the cell that ends them; one per line.
void MarkSeeds(std::uint8_t* grid);
// The region: every strong cell joined to a seed through strong neighbours (across and along
// the lines), reached from cells of lines 1 … 382 and samples 1 … 1022, becomes 80. One pass of a
// queue; the same marks as repeating sweeps until nothing changes.
void GrowRegion(std::uint8_t* grid, std::vector<int>& queue);
// Adds the region's dermis samples of each line (more than 140 µm plus 3 samples behind the
// line's first region cell) to the totals, reading the scan's samples. depth in µm.
void AddDensity(const std::uint8_t* grid, const std::uint8_t* samples, double depth, DensityTotals& totals);
// The two traces along the region's walls: the surface from its lower edge upwards (its start
// cell marked 40), the boundary from its upper edge downwards.
ContourTrace TraceSurface(std::uint8_t* grid, const ContourRegion& region, const ContourProgress& progress = {});
ContourTrace TraceBoundary(const std::uint8_t* grid, const ContourRegion& region,
                           const ContourProgress& progress = {});

// The whole detection on the viewer's own copy (after its reload): the surface phase with the
// left sensitivity, the boundary phase with the right one. A Depth of 0 becomes 8000 in own.
ContourDetection DetectContours(TPicInfo& own, int leftSensitivity, int rightSensitivity,
                                const ContourRegion& region, ContourWorkspace& workspace,
                                const ContourProgress& progress = {});

// The flags the tools read after a run: a completed trace clears its flag, a failed one sets
// it below sensitivity 5 and leaves it at 5.
struct MissingFlags {
  bool surface = false;
  bool boundary = false;
  bool operator==(const MissingFlags&) const = default;
};
void UpdateMissingFlags(MissingFlags& flags, const ContourDetection& detection, int leftSensitivity,
                        int rightSensitivity);

// Draws both contours in opaque red on the drawing layer (not cleared): the joins at the
// region's lower and upper edges (only with both traces complete), then each complete trace
// with the strokes of the line width 2, 3 or 4. dpl and lines of the current record, 0 taken
// as 1024 and 384.
void DrawContours(QImage& layer, const ContourDetection& detection, const ContourRegion& region, int lineWidth,
                  int dpl, int lines);
// A line of one pixel from one point to another, the end point left out, as the pen draws.
void DrawPenLine(QImage& image, QPoint from, QPoint to, QRgb colour);

// The read-outs of the panel PnlMagnetic after a run with both traces complete.
struct ContourReadouts {
  QString LblHautdickeWert, LblHautdickeMaxWert, LblHautdickeMinWert;
  QString LblKonturLaengeWert;  // the boundary contour
  QString LblKonturL;           // the surface contour
  std::optional<QString> LblDermisDichteWert;  // nullopt: a density display mode without a text
  QString LabelDichtefaktor, LabelVonWert, LabelBisWert;
  double surfaceLength = 0;  // µm: the viewer's accumulated length afterwards
  double boundaryLength = 0;
};
// nullopt when a trace failed (every read-out keeps its text). depth: Depth of the current
// record (µm); from, to: the density factor range.
std::optional<ContourReadouts> EvaluateContours(const ContourDetection& detection, const ContourRegion& region,
                                                double depth, int densityMode, int from, int to);
// Σ √((|Δs| × depth / 1024)² + (|Δm| × 100/3)²) over the points, in µm.
double ContourLength(const ContourTrace& trace, double depth);

}  // namespace zep::analysis
