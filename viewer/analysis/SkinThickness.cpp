/*
 * Finds the entrance echo and the lower dermis boundary on a summed A-scan and turns their columns
 * into thickness and depth read-outs. DetectOnSums follows one chain of indices: the surface s,
 * the entrance peak p and its end r, then, past a gap g of 500 µm, the lower peak q and the
 * boundary b where the sums fall off. Scans shallower than 4000 µm get wider windows and a lower
 * fall-off level. AutoThickness checks the depth, PrepareMode4 rebuilds the current record in
 * display mode 4, and DetectBand sums the band's rows and moves ACol1 and ACol2.
 */
#include "viewer/analysis/SkinThickness.h"

#include "common/Dialogs.h"
#include "common/Numbers.h"
#include "viewer/data/PicInfo.h"
#include "viewer/main/UnitGlobal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zep::analysis {
namespace {

// The last index of the sums and point counts; at() returns 0 beyond it.
constexpr long kLast = 1023;

int Round(double x) { return static_cast<int>(RoundHalfEven(x)); }

// Sample counts that come from the record's DPL and Depth: a garbled header must not overflow
// the index arithmetic, and no search reaches further than a few thousand samples anyway.
long Bounded(double value) { return static_cast<long>(RoundHalfEven(std::clamp(value, -1.0e6, 1.0e6))); }

}  // namespace

SumsDetection DetectOnSums(const imaging::SummedAScan& sum, double depth, int dpl, int hautdickeStart,
                           int acol1Before) {
  const auto& S = sum.sums;
  const auto inside = [](long x) { return x >= 0 && x <= kLast; };
  // Searches that run past the last sample find nothing there.
  const auto at = [&](long x) { return inside(x) ? S[static_cast<std::size_t>(x)] : 0; };
  SumsDetection d;
  // M adds 50 samples to the search windows for scans shallower than 4000 µm.
  const long M = depth < 4000 ? 50 : 0;

  // When no point count is above 30, the search starts from the previous ACol1, clamped into 0 …
  // 1023.
  long s = std::clamp<long>(acol1Before, 0, kLast);
  for (long x = 0; x <= kLast; ++x)
    if (sum.points[static_cast<std::size_t>(x)] > 30) {
      s = x;
      d.surfaceFound = true;
      break;
    }

  long p = s;
  // Because of >=, a later equal sum wins, so p is the last maximum in the window s … s+99+M.
  std::int32_t peak = at(s);
  for (long x = s; x <= s + 99 + M && x <= kLast; ++x)
    if (S[static_cast<std::size_t>(x)] >= peak) {
      peak = S[static_cast<std::size_t>(x)];
      p = x;
    }

  long r = p;
  // r is the first sample from p on that falls below half the peak (peak 800: below 400). If none
  // does within the window, r stays at p.
  const int halfPeak = Round(0.5 * peak);
  for (long x = p; x < s + 150 + M && x <= kLast; ++x)
    if (S[static_cast<std::size_t>(x)] < halfPeak) {
      r = x;
      break;
    }

  long acol1 = acol1Before;
  if (hautdickeStart == 0) acol1 = s;
  // With s 100 and r 131, Round(15.5) rounds half-even to 16, giving 116.
  if (hautdickeStart == 1) acol1 = s + Round((r - s) / 2.0);
  if (hautdickeStart == 2) acol1 = r;

  // Samples in 500 µm: DPL 1024 at Depth 8000 gives 64.
  const long g = Bounded(dpl / depth * 500);
  // When the window from r+g is empty or lies past 1023, nothing is compared and q stays 1.
  long q = 1;
  const long first = r + g, end = r + 300 + 2 * M;
  std::int32_t lowerPeak = at(first);
  for (long x = std::max(first, 0L); x < end && x <= kLast; ++x)
    if (S[static_cast<std::size_t>(x)] >= lowerPeak) {
      lowerPeak = S[static_cast<std::size_t>(x)];
      q = x;
    }

  // A later echo nearly as strong as the peak belongs to the same boundary: each one found
  // moves q and lets the search go on for another 500 µm.
  const int nearPeak = Round(0.9 * lowerPeak);
  for (long x = q + 5; x < q + g && x <= kLast; ++x)
    if (x >= 0 && S[static_cast<std::size_t>(x)] >= nearPeak) q = x;

  long b = q;
  // A lowerPeak of 600 gives a fall-off level of 180 with M and 300 without. b stays q when
  // nothing falls below that level in the window.
  const int fallen = Round((M > 0 ? 0.3 : 0.5) * lowerPeak);
  for (long x = std::max(q, 0L); x < q + 150 + M && x <= kLast; ++x)
    if (S[static_cast<std::size_t>(x)] < fallen) {
      b = x;
      break;
    }

  d.surface = static_cast<int>(s);
  d.entrancePeak = static_cast<int>(p);
  d.entranceEnd = static_cast<int>(r);
  d.gap = static_cast<int>(g);
  d.lowerPeak = static_cast<int>(q);
  d.lowerBoundary = static_cast<int>(b);
  d.ACol1 = static_cast<int>(acol1);
  d.ACol2 = static_cast<int>(b);
  return d;
}

void PrepareMode4(const TPicInfo& own, TPicInfo& current, const PhaseSetup& phase) {
  // The copy comes first, so the mode-4 processing starts from own's data on every call rather
  // than from an earlier result.
  current.Assign(own);
  imaging::ProcessDisplayMode(current, 4, phase.phaseStart, phase.newEnvelope);
}

SumsDetection DetectBand(TPicInfo& current, ALines& lines, int hautdickeStart, bool newEnvelope) {
  // The rows are passed as min, max, so a band given bottom-up is summed the same way.
  const auto summed = imaging::SumAScan(current, std::min(lines.ARow1, lines.ARow2),
                                        std::max(lines.ARow1, lines.ARow2), 4, newEnvelope);
  const SumsDetection d = DetectOnSums(summed, current.Depth, current.DPL, hautdickeStart, lines.ACol1);
  lines.ACol1 = d.ACol1;
  lines.ACol2 = d.ACol2;
  return d;
}

double DepthDistance(const TPicInfo& pic, const ALines& lines) {
  // Divides by 1024 whatever the DPL: columns 100 and 300 at Depth 8000 give 1562.5 µm.
  return std::abs(lines.ACol2 - lines.ACol1) * pic.Depth / 1024.0;
}

QString DepthText(double micrometres) { return FormatFixed(micrometres, 0) + QStringLiteral(" µm"); }

int BandThickness(TPicInfo& pic, const ALines& lines) {
  // The correction is written into the record, so later users of pic see DPL 1024.
  if (pic.DPL <= 0) pic.DPL = 1024;
  // Columns 100 and 300 at Depth 8000 and DPL 512 give 3125.
  return static_cast<int>(Bounded(std::abs(lines.ACol2 - lines.ACol1) * pic.Depth / pic.DPL));
}

QString TooLittleDepthText(int language) {
  return language == 1
             ? QStringLiteral("The automatic skin thickness measurement needs a minimum scan depth of 4 mm.")
             : QStringLiteral("Die automatische Hautdickenmessung benoetigt mindestens eine Gesamt-Scantiefe von 4 mm.");
}

ThicknessResult AutoThickness(const TPicInfo& own, TPicInfo& current, const TProgramSettings& settings,
                              const ALines& lines, const PhaseSetup& phase, IDialogs& dialogs) {
  ThicknessResult result;
  result.lines = lines;
  // The message speaks of 4 mm, the test lets 3200 µm through: scans of 3.2 mm are measured.
  if (!(own.Depth > 3199)) {
    // Returning before PrepareMode4 leaves current and the lines unchanged.
    dialogs.Information(TooLittleDepthText(settings.Language));
    return result;
  }
  PrepareMode4(own, current, phase);
  // The band rows come from the settings; of the caller's lines only ACol1 goes on, as the
  // fallback start.
  result.lines.ARow1 = settings.AutoThicknessLine1;
  result.lines.ARow2 = settings.AutoThicknessLine2;
  result.detection = DetectBand(current, result.lines, settings.HautdickeStart, phase.newEnvelope);
  result.measured = true;
  result.depthDistance = DepthDistance(current, result.lines);
  result.readout = DepthText(result.depthDistance);
  return result;
}

}  // namespace zep::analysis
