/*
 * Finds the front and back skin contours in one image of 384 lines × 1024 samples and turns them
 * into drawn lines and read-outs. DetectContours runs two phases on one shared work grid. Each
 * phase copies the samples, blanks the columns outside the region, smooths with a
 * sensitivity-dependent number of envelope passes, seeds one run per line and floods strong cells
 * into a region marked 80. The first phase's grid yields the surface trace and the second's the
 * boundary trace, and both phases add to one density total. DrawContours and EvaluateContours only
 * read the resulting ContourDetection: one paints the traces onto a 32-bit layer, the other
 * derives thickness, lengths and density texts.
 */
#include "viewer/analysis/Contour.h"

#include "common/Numbers.h"
#include "viewer/analysis/Density.h"
#include "viewer/data/PicInfo.h"
#include "viewer/imaging/SignalProcessing.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zep::analysis {
namespace {

// Grid geometry: every line has N samples, and a cell is addressed as line * N + sample.
constexpr int N = 1024;
constexpr int kLines = 384;
constexpr int kCells = kLines * N;
// kRegion marks region cells; sample values equal to it are moved to 81 beforehand, so no sample
// is mistaken for region. kStart marks the surface's start cell, so the trace no longer counts
// that cell as region.
constexpr std::uint8_t kRegion = 80;
constexpr std::uint8_t kStart = 40;

// Cells far from the 128 midpoint (below 20 or above 230) are the ones seeds start from and the
// region grows into. The 128 fill and both markers are never strong.
inline bool Strong(std::uint8_t v) { return v < 20 || v > 230; }

// Rounds half to even, so 17.5 gives 18 and 18.5 also gives 18.
int Round(double x) { return static_cast<int>(RoundHalfEven(x)); }

// Directions of the wall following: 0 +sample, 1 +line, 2 −sample, 3 −line.
constexpr int kStepLine[4] = {0, 1, 0, -1};
// Index (d + 2) mod 4 is the reverse of d; d + 1 and d + 3 are its two side turns.
constexpr int kStepSample[4] = {1, 0, -1, 0};

// The grid is one block of cells: a step past the end of a line lands on the next line's
// first cell, as in the grid order of the seeds; only steps off the block find nothing.
bool IsRegion(const std::uint8_t* grid, int line, int sample) {
  // A negative line gives a negative index and fails the range test.
  const long index = static_cast<long>(line) * N + sample;
  return index >= 0 && index < kCells && grid[index] == kRegion;
}

// Wall following from (line, sample) after a move in direction d: each step appends the
// position, then turns to the first of d + 1, d, d − 1 that leads into the region, or back.
// Ends on endLine; fails on a move in backDirection from backLine, or at 9999 points.
ContourTrace Follow(const std::uint8_t* grid, int line, int sample, int d, int endLine, int backDirection,
                    int backLine, int progressValue, const ContourProgress& progress) {
  ContourTrace trace;
  trace.points.reserve(1024);
  bool reported = false;
  // Each iteration records the current cell first, so the starting cell is the trace's first point
  // even when it is not region. A cell on endLine is never recorded.
  while (line != endLine) {
    trace.points.push_back({line, sample});
    if (static_cast<int>(trace.points.size()) >= kContourMaxPoints) {
      trace.failed = true;
      break;
    }
    if (!reported && progress && (line == 192 || trace.points.size() == 5000)) {
      progress(progressValue);
      reported = true;
    }
    // Reversing is the fallback; the candidates are tried as d + 1, straight on, then d − 1. For
    // example, moving +line (d = 1) it tries −sample, +line, +sample, and only then −line.
    int next = (d + 2) % 4;
    for (int turn : {1, 0, 3}) {
      const int candidate = (d + turn) % 4;
      if (IsRegion(grid, line + kStepLine[candidate], sample + kStepSample[candidate])) {
        next = candidate;
        break;
      }
    }
    // A step back across the start in the forbidden direction would leave through the trace's own
    // entry, and the trace is marked as failed.
    if (next == backDirection && line == backLine) {
      trace.failed = true;
      break;
    }
    line += kStepLine[next];
    sample += kStepSample[next];
    d = next;
  }
  return trace;
}

void Report(const ContourProgress& progress, int value) {
  if (progress) progress(value);
}

// Steps 4 to 9 of one phase.
void RegionPhase(const std::uint8_t* samples, double depth, const ContourRegion& region, int sensitivity,
                 ContourWorkspace& work, DensityTotals& totals, bool boundaryPhase, const ContourProgress& progress) {
  // Each phase rebuilds the grid from the unsmoothed samples, so nothing of the surface phase
  // carries over into the boundary phase except the density totals.
  PrepareWorkGrid(samples, region, ContourPasses(sensitivity), work.grid.data());
  // Progress runs 25, 30, 35 in the surface phase and 62, 66, 70, 75 in the boundary phase; the
  // traces add 40/45 and 80/85.
  if (boundaryPhase) Report(progress, 62);
  Report(progress, boundaryPhase ? 66 : 25);
  MarkSeeds(work.grid.data());
  Report(progress, boundaryPhase ? 70 : 30);
  GrowRegion(work.grid.data(), work.queue);
  Report(progress, boundaryPhase ? 75 : 35);
  // Density is added in both phases into the same totals, so cells are counted once per phase.
  AddDensity(work.grid.data(), samples, depth, totals);
}

}  // namespace

// A press and release on the same x or y, or a span under 50 pixels, selects the full inner range
// on that axis. For example, press (100, 50) and release (130, 300): the width of 30 is under 50,
// giving left 1 and right 1022, while top 50 and bottom 300 stay.
ContourRegion RegionFromDrag(QPoint press, QPoint release) {
  ContourRegion r;
  if (press.x() == release.x()) {
    r.left = 1;
    r.right = 1022;
  } else {
    r.left = std::min(press.x(), release.x());
    r.right = std::max(press.x(), release.x());
  }
  if (press.y() == release.y()) {
    r.top = 1;
    r.bottom = 382;
  } else {
    r.top = std::min(press.y(), release.y());
    r.bottom = std::max(press.y(), release.y());
  }
  if (r.right - r.left < 50) {
    r.left = 1;
    r.right = 1022;
  }
  if (r.bottom - r.top < 50) {
    r.top = 1;
    r.bottom = 382;
  }
  return r;
}

// The sensitivity is clamped to 1 … 5, so 3 gives 10 passes, 0 gives 6 and 9 gives 16.
int ContourPasses(int sensitivity) {
  static constexpr int kPasses[5] = {6, 8, 10, 13, 16};
  return kPasses[std::clamp(sensitivity, 1, 5) - 1];
}

void PrepareWorkGrid(const std::uint8_t* samples, const ContourRegion& region, int passes, std::uint8_t* grid) {
  // samples must hold at least kCells bytes; the grid receives a full copy.
  std::memcpy(grid, samples, kCells);
  // Columns 0 … left and right … 1023 of every line are set to 128, which is not strong. With left
  // 1 and right 1022, only columns 2 … 1021 keep their samples; lines are not restricted here.
  const int left = std::clamp(region.left, -1, N - 1);
  const int right = std::clamp(region.right, 0, N);
  for (int m = 0; m < kLines; ++m) {
    std::uint8_t* line = grid + m * N;
    std::fill(line, line + left + 1, std::uint8_t(128));
    std::fill(line + right, line + N, std::uint8_t(128));
  }
  // One pass (amplification by 2 dB, smoothing across the lines, smoothing along them) is the
  // new envelope of the display modes; two in a row share their gain step.
  for (int p = 0; p + 1 < passes; p += 2) imaging::EnvelopeNewTwice(grid);
  // An odd count adds one single pass; for example, 13 passes are six double passes plus one
  // single.
  if (passes % 2) imaging::EnvelopeNew(grid);
  // This runs after smoothing, so no smoothed value can equal the region marker.
  std::replace(grid, grid + kCells, kRegion, std::uint8_t(kRegion + 1));
}

void MarkSeeds(std::uint8_t* grid) {
  // The run counter goes on from one line to the next, and the marked cells are counted back
  // in grid order: a run across a line end lands two cells off. Stored results rely on it.
  long run = 0;
  for (int m = 1; m <= 382; ++m)
    for (int s = 1; s <= 1022; ++s) {
      const long index = static_cast<long>(m) * N + s;
      if (Strong(grid[index])) {
        ++run;
        continue;
      }
      // A run of at least 70 strong cells ended by a weak cell seeds the region: the run and the
      // weak cell itself are marked. For example, strong cells at 10 … 89 and a weak one at 90
      // mark 10 … 90.
      const bool seed = run >= 70;
      if (seed) std::fill(grid + index - run, grid + index + 1, kRegion);
      run = 0;
      // Only the first seed of a line is taken; the rest of the line is skipped, and the next line
      // starts with run 0.
      if (seed) break;
    }
}

void GrowRegion(std::uint8_t* grid, std::vector<int>& queue) {
  // The caller's queue is reused to keep its storage and is cleared first.
  queue.clear();
  const auto inner = [](int index) {
    const int m = index / N, s = index % N;
    return m >= 1 && m <= 382 && s >= 1 && s <= 1022;
  };
  // This is a breadth-first fill: every region cell of the inner area enters the queue in grid
  // order, and each strong 4-neighbour is marked and queued. Marked cells are no longer strong, so
  // no cell is queued twice.
  for (int m = 1; m <= 382; ++m)
    for (int s = 1; s <= 1022; ++s)
      if (grid[m * N + s] == kRegion) queue.push_back(m * N + s);
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const int index = queue[head];
    for (const int neighbour : {index - N, index + N, index + 1, index - 1}) {
      if (!Strong(grid[neighbour])) continue;
      grid[neighbour] = kRegion;
      // Border cells can be marked but are never expanded.
      if (inner(neighbour)) queue.push_back(neighbour);
    }
  }
}

void AddDensity(const std::uint8_t* grid, const std::uint8_t* samples, double depth, DensityTotals& totals) {
  // This is the number of samples in 140 µm, plus 3, since depth / 1024 is µm per sample. For
  // example, depth 8000 gives 7.8125, 140 / 7.8125 = 17.92 rounds to 18, so skip is 21.
  const int skip = Round(140.0 / (depth / 1024.0)) + 3;
  for (int m = 1; m <= 382; ++m) {
    const std::uint8_t* line = grid + m * N;
    int s0 = 1;
    while (s0 <= 1022 && line[s0] != kRegion) ++s0;
    if (s0 > 1022) continue;
    // Counts region cells from skip + 1 samples past that first cell up to sample 1022.
    for (long s = std::max<long>(s0 + 1L + skip, 1); s <= 1022; ++s) {
      if (line[s] != kRegion) continue;
      const int v = samples[m * N + s];
      ++totals.count;
      // twice is 2·|v − 127|, in 0 … 256, and values below 127 go to bin twice − 1. For example, v
      // = 200 gives 146 into bin 146, and v = 50 gives 154 into bin 153; v = 255 needs bin 256.
      const int twice = v > 126 ? 2 * (v - 127) : 2 * (127 - v);
      totals.sum += twice;
      ++totals.histogram[static_cast<std::size_t>(v > 126 ? twice : twice - 1)];
    }
  }
}

ContourTrace TraceSurface(std::uint8_t* grid, const ContourRegion& region, const ContourProgress& progress) {
  const int start = 383 - region.bottom;
  int sample = 1;
  // The leftmost region cell of that line is the start; if there is none, sample 1 is used.
  for (int s = 1; s <= 1022; ++s)
    if (grid[start * N + s] == kRegion) {
      sample = s;
      break;
    }
  // Marking the start with kStart takes it out of the region before following.
  grid[start * N + sample] = kStart;
  // The trace starts one line above, moving +line until region.top's line; a −line step back onto
  // the start line fails it. Progress reports 40 on the way and 45 afterwards.
  ContourTrace trace = Follow(grid, start + 1, sample, 1, 383 - region.top, 3, 384 - region.bottom, 40, progress);
  Report(progress, 45);
  return trace;
}

ContourTrace TraceBoundary(const std::uint8_t* grid, const ContourRegion& region, const ContourProgress& progress) {
  const int start = 383 - region.top;
  int sample = 1;
  // The boundary starts at the rightmost region cell of region.top's line and walks −line down to
  // region.bottom's line; a +line step back onto the start line fails it. Its start cell is not
  // marked.
  for (int s = 1022; s >= 1; --s)
    if (grid[start * N + s] == kRegion) {
      sample = s;
      break;
    }
  ContourTrace trace = Follow(grid, start - 1, sample, 3, 383 - region.bottom, 1, 382 - region.top, 80, progress);
  Report(progress, 85);
  return trace;
}

ContourDetection DetectContours(TPicInfo& own, int leftSensitivity, int rightSensitivity,
                                const ContourRegion& region, ContourWorkspace& work,
                                const ContourProgress& progress) {
  ContourDetection detection;
  // Samples smaller than the grid are reallocated before use, and a zero depth falls back to 8000.
  if (own.Samples.size() < static_cast<std::size_t>(kCells)) own.AllocSamples(2);
  if (own.Depth == 0) own.Depth = 8000;
  work.grid.resize(kCells);
  // The surface uses the left sensitivity's grid and the boundary the right one's. TraceSurface
  // must run before the second phase overwrites work.grid.
  RegionPhase(own.Samples.data(), own.Depth, region, leftSensitivity, work, detection.totals, false, progress);
  detection.surface = TraceSurface(work.grid.data(), region, progress);
  RegionPhase(own.Samples.data(), own.Depth, region, rightSensitivity, work, detection.totals, true, progress);
  detection.boundary = TraceBoundary(work.grid.data(), region, progress);
  return detection;
}

void UpdateMissingFlags(MissingFlags& flags, const ContourDetection& detection, int leftSensitivity,
                        int rightSensitivity) {
  // At sensitivity 5 a failed trace leaves its flag: stored results rely on it.
  if (!detection.surface.failed) flags.surface = false;
  else if (leftSensitivity < 5) flags.surface = true;
  if (!detection.boundary.failed) flags.boundary = false;
  else if (rightSensitivity < 5) flags.boundary = true;
}

// Bresenham line straight into 32-bit pixels: the end point itself is not set, so from == to draws
// nothing. Pixels outside the image are skipped.
void DrawPenLine(QImage& image, QPoint from, QPoint to, QRgb colour) {
  int x = from.x(), y = from.y();
  const int dx = std::abs(to.x() - x), dy = -std::abs(to.y() - y);
  const int sx = x < to.x() ? 1 : -1, sy = y < to.y() ? 1 : -1;
  int error = dx + dy;
  while (x != to.x() || y != to.y()) {
    if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
      reinterpret_cast<QRgb*>(image.scanLine(y))[x] = colour;
    const int e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y += sy;
    }
  }
}

namespace {

// The bitmap's pen: moving it, and lines to a point from where it stands.
class Pen {
 public:
  // Maps grid points onto the layer: dpl samples span its width and lines lines span its height.
  Pen(QImage& image, int dpl, int lines) : image_(image), dpl_(dpl), lines_(lines) {}
  QPoint At(const ContourPoint& p, int dx = 0, int dy = 0) const {
    return {Round(double(p.sample) * image_.width() / dpl_ + dx),
            Round(double(383 - p.line) * image_.height() / lines_ + dy)};
  }
  void MoveTo(QPoint p) { pos_ = p; }
  void LineTo(QPoint p) {
    // Opaque red, written directly into the pixels.
    DrawPenLine(image_, pos_, p, 0xFFFF0000u);
    pos_ = p;
  }

 private:
  QImage& image_;
  int dpl_, lines_;
  QPoint pos_;
};

std::vector<QPoint> StrokeOffsets(int lineWidth) {
  // Extra one-pixel strokes around each segment: three for widths below 3, all eight neighbours
  // from width 3, and four more at distance 2 from width 4.
  std::vector<QPoint> offsets = {{1, 0}, {0, 1}, {1, 1}};
  if (lineWidth >= 3) offsets.insert(offsets.end(), {{-1, -1}, {1, -1}, {0, -1}, {-1, 1}, {-1, 0}});
  if (lineWidth >= 4) offsets.insert(offsets.end(), {{0, 2}, {0, -2}, {2, 0}, {-2, 0}});
  return offsets;
}

// Draws two lines from a to b, the second one pixel higher; widths of 3 and above add a third line
// one pixel lower.
void Join(Pen& pen, const ContourPoint& a, const ContourPoint& b, int lineWidth) {
  pen.MoveTo(pen.At(a));
  pen.LineTo(pen.At(b));
  pen.MoveTo(pen.At(a, 0, -1));
  pen.LineTo(pen.At(b, 0, -1));
  if (lineWidth >= 3) {
    pen.MoveTo(pen.At(a, 0, 1));
    pen.LineTo(pen.At(b, 0, 1));
  }
}

// The polyline P1 … P(n − 1) (the last point is not drawn), each segment with its strokes.
void Polyline(Pen& pen, const ContourTrace& trace, const std::vector<QPoint>& offsets) {
  const auto& p = trace.points;
  // The pen must already stand at P0. Each step draws the main segment from the pen's position,
  // then the offset copies, so the next main segment starts from the last offset copy of P(i).
  for (std::size_t i = 1; i + 1 < p.size(); ++i) {
    pen.LineTo(pen.At(p[i]));
    for (const QPoint& o : offsets) {
      pen.MoveTo(pen.At(p[i - 1], o.x(), o.y()));
      pen.LineTo(pen.At(p[i], o.x(), o.y()));
    }
  }
}

}  // namespace

void DrawContours(QImage& layer, const ContourDetection& d, const ContourRegion& region, int lineWidth, int dpl,
                  int lines) {
  // A null layer is left alone; other formats are converted so DrawPenLine can write QRgb pixels.
  if (layer.isNull()) return;
  if (layer.format() != QImage::Format_ARGB32 && layer.format() != QImage::Format_ARGB32_Premultiplied)
    layer = layer.convertToFormat(QImage::Format_ARGB32);
  // A zero sample count or line count falls back to 1024 × 384.
  Pen pen(layer, dpl == 0 ? 1024 : dpl, lines == 0 ? 384 : lines);
  // Joins are drawn only when both traces exist and neither failed.
  const bool complete = !d.surface.failed && !d.boundary.failed && !d.surface.points.empty() &&
                        !d.boundary.points.empty();
  const ContourPoint s1 = d.surface.points.empty() ? ContourPoint{} : d.surface.points.front();
  pen.MoveTo(pen.At(s1));
  // The joins close the contours at the region's edges; which edge depends on the other
  // bound (the lower edge on RegionTop, the upper on RegionBottom), as the tool always did.
  if (region.top > 1 && complete) Join(pen, s1, d.boundary.points.back(), lineWidth);
  if (region.bottom < 382 && complete) Join(pen, d.surface.points.back(), d.boundary.points.front(), lineWidth);
  const auto offsets = StrokeOffsets(lineWidth);
  // The joins moved the pen, so it is put back on the surface start before the polyline.
  pen.MoveTo(pen.At(s1));
  if (!d.surface.failed) Polyline(pen, d.surface, offsets);
  // The boundary polyline starts from its own first point; when the boundary is empty, the pen
  // stays where the surface ended.
  if (!d.boundary.points.empty()) pen.MoveTo(pen.At(d.boundary.points.front()));
  if (!d.boundary.failed) Polyline(pen, d.boundary, offsets);
}

// Sums the straight steps between consecutive points: a sample step counts depth / 1024 and a line
// step 100 / 3, in the same unit. At depth 8000 a sample step is 7.8125 and a line step 33.33;
// EvaluateContours divides by 1000 to show mm.
double ContourLength(const ContourTrace& trace, double depth) {
  double length = 0;
  const double u = depth / 1024.0;
  for (std::size_t i = 0; i + 1 < trace.points.size(); ++i) {
    const double ds = std::abs(trace.points[i].sample - trace.points[i + 1].sample) * u;
    const double dm = std::abs(trace.points[i].line - trace.points[i + 1].line) * 100.0 / 3.0;
    length += std::sqrt(ds * ds + dm * dm);
  }
  return length;
}

std::optional<ContourReadouts> EvaluateContours(const ContourDetection& d, const ContourRegion& region,
                                                double depth, int densityMode, int from, int to) {
  // If either trace failed, there are no read-outs at all.
  if (d.surface.failed || d.boundary.failed) return std::nullopt;
  const double u = depth / 1024.0;
  std::array<int, kLines> left, right;
  // Per line, the surface's smallest sample and the boundary's largest; lines without points keep
  // 1023 and 0.
  left.fill(1023);
  right.fill(0);
  for (const ContourPoint& p : d.surface.points)
    if (p.line >= 1 && p.line <= 382) left[std::size_t(p.line)] = std::min(left[std::size_t(p.line)], p.sample);
  for (const ContourPoint& p : d.boundary.points)
    if (p.line >= 1 && p.line <= 382) right[std::size_t(p.line)] = std::max(right[std::size_t(p.line)], p.sample);
  int largest = 0, smallest = 1023;
  double sum = 0;
  for (int m = 385 - region.bottom; m <= 381 - region.top; ++m) {
    const int l = m >= 0 && m < kLines ? left[std::size_t(m)] : 1023;
    const int r = m >= 0 && m < kLines ? right[std::size_t(m)] : 0;
    const int width = r - l;
    largest = std::max(largest, width);
    smallest = std::min(smallest, width);
    // Each width is taken 4 samples short for the mean, while the maximum and minimum subtract 2.
    sum += width - 4;
  }
  const QString um = QStringLiteral(" µm");
  ContourReadouts out;
  // The lines summed are one more than the divisor: the mean has always been taken so.
  out.LblHautdickeWert = QString::number(Round(sum / (region.bottom - region.top - 4) * u)) + um;
  // With u = 7.8125, a largest width of 130 shows 128 · 7.8125 = 1000 µm.
  out.LblHautdickeMaxWert = QString::number(Round(u * (largest - 2))) + um;
  out.LblHautdickeMinWert = QString::number(Round(u * (smallest - 2))) + um;
  out.surfaceLength = ContourLength(d.surface, depth);
  out.boundaryLength = ContourLength(d.boundary, depth);
  // The boundary length goes to the contour length label and the surface length to LblKonturL,
  // both in mm with two decimals.
  out.LblKonturLaengeWert = FormatFixed(out.boundaryLength / 1000.0, 2) + QStringLiteral(" mm");
  out.LblKonturL = FormatFixed(out.surfaceLength / 1000.0, 2) + QStringLiteral(" mm");
  const auto& t = d.totals;
  if (t.count > 0) {
    // The mean of twice over all cells counted in both phases, formatted by DensityText for the
    // mode.
    out.LblDermisDichteWert = DensityText(densityMode, t.sum / double(t.count));
    long long inRange = 0;
    // Bins from … to, clamped to 0 … 256, as a share of all counted cells; for example, 500 of
    // 2000 gives 25.0 %.
    for (int bin = std::max(from, 0); bin <= std::min(to, 256); ++bin) inRange += t.histogram[std::size_t(bin)];
    out.LabelDichtefaktor = FormatFixed(100.0 / double(t.count) * double(inRange), 1) + QStringLiteral(" %");
  } else {
    // No dermis sample inside the region: nothing to divide by.
    out.LblDermisDichteWert = DensityText(densityMode, std::optional<double>{});
    out.LabelDichtefaktor = QStringLiteral("n.a.");
  }
  // The range bounds are shown as given, not clamped.
  out.LabelVonWert = QString::number(from);
  out.LabelBisWert = QString::number(to);
  return out;
}

}  // namespace zep::analysis
