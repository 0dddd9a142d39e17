// The automatic skin thickness: the detection steps on small hand-built sums, the measurement
// on records whose echoes lie where the test put them, and on phantom skin of known thickness.
#include "viewer/analysis/SkinThickness.h"
#include "viewer/analysis/tests/Fixtures.h"

#include "testing/FakeDialogs.h"
#include "viewer/main/UnitGlobal.h"

#include <gtest/gtest.h>
#include <cmath>
#include <vector>

namespace zep::analysis {
namespace {

using testing::Run;
using testing::UniformScan;

// Sums of one line (so the averaged points equal the sums), 0 except the runs.
imaging::SummedAScan Sums(std::initializer_list<Run> runs) {
  imaging::SummedAScan s;
  s.summand = imaging::Summand::Rectified;
  s.lineCount = 1;
  for (const Run& r : runs)
    for (int x = r.from; x <= r.to; ++x) s.sums[std::size_t(x)] = r.value;
  s.points = s.sums;
  return s;
}

// An entrance echo rising at 100 to its peak at 110 and falling under half at 131, a quiet
// dermis, and a lower echo at 400 with two later echoes within 500 µm, each at least 90 % of
// the peak: the lower peak moves to 420, then to 470; the boundary is the first sample after
// it under half the peak.
imaging::SummedAScan BaseSums() {
  return Sums({{100, 109, 120}, {110, 110, 200}, {111, 130, 150}, {131, 390, 20}, {395, 399, 100},
               {400, 400, 300}, {401, 419, 160}, {420, 420, 280}, {421, 469, 160}, {470, 470, 270}});
}

struct SumsCase {
  const char* what;
  imaging::SummedAScan sums;
  double depth;
  int dpl;
  int start;
  int acol1Before;
  SumsDetection expected;  // surface, found, p, r, g, q, b, ACol1, ACol2
};

class DetectOnSumsTest : public ::testing::TestWithParam<SumsCase> {};

TEST_P(DetectOnSumsTest, FindsEveryStep) {
  const SumsCase& c = GetParam();
  const SumsDetection d = DetectOnSums(c.sums, c.depth, c.dpl, c.start, c.acol1Before);
  EXPECT_EQ(d.surface, c.expected.surface);
  EXPECT_EQ(d.surfaceFound, c.expected.surfaceFound);
  EXPECT_EQ(d.entrancePeak, c.expected.entrancePeak);
  EXPECT_EQ(d.entranceEnd, c.expected.entranceEnd);
  EXPECT_EQ(d.gap, c.expected.gap);
  EXPECT_EQ(d.lowerPeak, c.expected.lowerPeak);
  EXPECT_EQ(d.lowerBoundary, c.expected.lowerBoundary);
  EXPECT_EQ(d.ACol1, c.expected.ACol1);
  EXPECT_EQ(d.ACol2, c.expected.ACol2);
}

SumsDetection Expect(int s, bool found, int p, int r, int g, int q, int b, int acol1) {
  SumsDetection d;
  d.surface = s;
  d.surfaceFound = found;
  d.entrancePeak = p;
  d.entranceEnd = r;
  d.gap = g;
  d.lowerPeak = q;
  d.lowerBoundary = b;
  d.ACol1 = acol1;
  d.ACol2 = b;
  return d;
}

imaging::SummedAScan TiedPeaks() {
  auto s = BaseSums();
  s.sums[112] = s.points[112] = 200;  // the last of two equal peaks counts
  return s;
}

// Depth 3500: M = 50 and g = round(1024 / 3500 × 500) = 146. The lower echo at 350 falls to
// 40 % of its peak, which is not below 30 %: the boundary waits for 381.
imaging::SummedAScan ShallowSums() {
  return Sums({{100, 109, 120}, {110, 110, 200}, {111, 130, 150}, {131, 349, 20}, {350, 350, 300},
               {351, 380, 120}, {381, 400, 50}});
}

INSTANTIATE_TEST_SUITE_P(
    Steps, DetectOnSumsTest,
    ::testing::Values(
        // g = round(1024 / 8000 × 500) = 64.
        SumsCase{"start of the entrance echo", BaseSums(), 8000, 1024, 0, 683, Expect(100, true, 110, 131, 64, 470, 471, 100)},
        // 100 + round(15.5) = 116.
        SumsCase{"middle of the entrance echo", BaseSums(), 8000, 1024, 1, 683, Expect(100, true, 110, 131, 64, 470, 471, 116)},
        SumsCase{"end of the entrance echo", BaseSums(), 8000, 1024, 2, 683, Expect(100, true, 110, 131, 64, 470, 471, 131)},
        SumsCase{"unknown start keeps ACol1", BaseSums(), 8000, 1024, 3, 683, Expect(100, true, 110, 131, 64, 470, 471, 683)},
        SumsCase{"ties go to the later sample", TiedPeaks(), 8000, 1024, 0, 683, Expect(100, true, 112, 131, 64, 470, 471, 100)},
        // Depth 3999 is below 4000: windows 50 wider, g = round(128.03) = 128; the lower
        // echoes at 400, 420 and 470 as before, the boundary at 30 % of 300 = 90 still at 471.
        SumsCase{"shallow scan, same echoes", BaseSums(), 3999, 1024, 0, 683, Expect(100, true, 110, 131, 128, 470, 471, 100)},
        SumsCase{"shallow scan, 30 percent", ShallowSums(), 3500, 1024, 0, 683, Expect(100, true, 110, 131, 146, 350, 381, 100)},
        SumsCase{"deep scan, 50 percent", ShallowSums(), 8000, 1024, 0, 683, Expect(100, true, 110, 131, 64, 350, 351, 100)},
        // Nothing above 30: the search starts at ACol1 (500) on a flat 30; the peaks are the
        // last samples of their windows, and the extension walks to the end of the line.
        SumsCase{"no surface", Sums({{0, 1023, 30}}), 8000, 1024, 0, 500, Expect(500, false, 599, 599, 64, 1023, 1023, 500)},
        // Depth 0 becomes 4 in the summed A-scan: g = 128000 leaves the lower search empty
        // (q = 1, peak 0); every sample then reaches 0.9 × 0 and the boundary ends at 1023.
        SumsCase{"depth 4", BaseSums(), 4, 1024, 0, 683, Expect(100, true, 110, 131, 128000, 1023, 1023, 100)}),
    [](const ::testing::TestParamInfo<SumsCase>& info) {
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(DetectOnSums, HalfOfAnOddPeakRoundsToEven) {
  // Peak 201: the entrance echo ends below round(100.5) = 100, so a sample of 100 is not yet
  // the end; 99 is.
  const auto s = Sums({{100, 100, 201}, {101, 110, 100}, {111, 111, 99}});
  EXPECT_EQ(DetectOnSums(s, 8000, 1024, 2, 0).ACol1, 111);
  // Peak 203: round(101.5) = 102, so 101 ends it at once.
  const auto t = Sums({{100, 100, 203}, {101, 110, 101}});
  EXPECT_EQ(DetectOnSums(t, 8000, 1024, 2, 0).ACol1, 101);
}

TEST(DetectOnSums, SurfaceThresholdIsOnTheAveragedPoints) {
  // 31 lines: a sum of 961 averages to 31 (> 30), 930 to 30 (not).
  imaging::SummedAScan s;
  s.lineCount = 31;
  s.sums[200] = 930;
  s.sums[300] = 961;
  for (int x = 0; x < 1024; ++x) s.points[std::size_t(x)] = static_cast<int>(std::lround(s.sums[std::size_t(x)] / 31.0));
  EXPECT_EQ(DetectOnSums(s, 8000, 1024, 0, 0).surface, 300);
}

// ---- the automatic measurement on records ----

TProgramSettings Settings(int start = 0) {
  TProgramSettings s;
  s.HautdickeStart = start;
  return s;
}

// The base echoes as samples 128 + value / 2 of every line: 364 lines of the band sum to 364
// times the magnitude, and the averaged points are the magnitudes.
TPicInfo BaseScan(double sampleRate) {
  return UniformScan(sampleRate, {{100, 109, 188}, {110, 110, 228}, {111, 130, 203}, {131, 390, 138},
                                  {395, 399, 178}, {400, 400, 255}, {401, 419, 208}, {420, 420, 248},
                                  {421, 469, 208}, {470, 470, 243}});
}

TEST(AutoThickness, PlacesTheLinesOnTheBand) {
  FakeDialogs dialogs;
  const TPicInfo own = BaseScan(100);
  TPicInfo current;
  const int expectedACol1[] = {100, 116, 131};
  for (int start : {0, 1, 2}) {
    const auto result = AutoThickness(own, current, Settings(start), ALines{}, PhaseSetup{}, dialogs);
    ASSERT_TRUE(result.measured);
    EXPECT_EQ(result.lines.ARow1, 10);
    EXPECT_EQ(result.lines.ARow2, 373);
    EXPECT_EQ(result.lines.ACol1, expectedACol1[start]);
    EXPECT_EQ(result.lines.ACol2, 471);
    EXPECT_DOUBLE_EQ(result.depthDistance, (471 - result.lines.ACol1) * 7.8125);
  }
  // (471 − 100) × 7.8125 = 2898.4375.
  const auto result = AutoThickness(own, current, Settings(0), ALines{}, PhaseSetup{}, dialogs);
  EXPECT_EQ(result.readout, QStringLiteral("2898 µm"));
  EXPECT_TRUE(dialogs.calls.empty());
}

TEST(AutoThickness, DepthGate) {
  struct Case {
    double depth;
    int language;
    bool measured;
    const char* message;
  } cases[] = {
      {3200, 0, true, nullptr},
      {3199, 0, false, "Die automatische Hautdickenmessung benoetigt mindestens eine Gesamt-Scantiefe von 4 mm."},
      {0, 1, false, "The automatic skin thickness measurement needs a minimum scan depth of 4 mm."},
      {1000, 2, false, "Die automatische Hautdickenmessung benoetigt mindestens eine Gesamt-Scantiefe von 4 mm."},
  };
  for (const Case& c : cases) {
    FakeDialogs dialogs;
    TPicInfo own = BaseScan(250);
    own.Depth = c.depth;
    TPicInfo current;
    current.FileName = QStringLiteral("untouched");
    TProgramSettings settings = Settings();
    settings.Language = c.language;
    const ALines before{5, 6, 7, 8};
    const auto result = AutoThickness(own, current, settings, before, PhaseSetup{}, dialogs);
    EXPECT_EQ(result.measured, c.measured) << c.depth;
    if (c.message) {
      EXPECT_EQ(dialogs.Texts(), QStringList{QString::fromUtf8(c.message)});
      EXPECT_EQ(result.lines, before);
      EXPECT_EQ(current.FileName, QStringLiteral("untouched"));
    } else {
      EXPECT_TRUE(dialogs.calls.empty());
    }
  }
}

TEST(AutoThickness, BadScansGiveNumbersNotCrashes) {
  FakeDialogs dialogs;
  TPicInfo current;
  // All zero: every magnitude 128, the surface at sample 0.
  TPicInfo zero = UniformScan(100, {{0, 1023, 0}});
  auto result = AutoThickness(zero, current, Settings(), ALines{}, PhaseSetup{}, dialogs);
  EXPECT_TRUE(result.measured);
  EXPECT_EQ(result.lines.ACol1, 0);
  // Air: nothing above the threshold, ACol1 stays where it was.
  TPicInfo air = UniformScan(100, {});
  result = AutoThickness(air, current, Settings(), ALines{192, 300, 341, 96}, PhaseSetup{}, dialogs);
  EXPECT_EQ(result.lines.ACol1, 300);
  EXPECT_EQ(result.detection.surfaceFound, false);
  // No samples at all (a record that failed to load).
  TPicInfo empty;
  empty.SetSampleRate(100);
  result = AutoThickness(empty, current, Settings(), ALines{}, PhaseSetup{}, dialogs);
  EXPECT_TRUE(result.measured);
  // DPL 0: the thickness of the skin evaluations takes 1024 and corrects the record.
  TPicInfo dpl0 = BaseScan(100);
  dpl0.DPL = 0;
  EXPECT_EQ(BandThickness(dpl0, ALines{10, 100, 471, 373}), 2898);  // 2898.4375
  EXPECT_EQ(dpl0.DPL, 1024);
  EXPECT_TRUE(dialogs.calls.empty());
}

// ---- phantom skin ----

struct PhantomCase {
  double thicknessUm;
  double depthMm;
  std::uint32_t seed;
};

// The phantom's surface and lower dermis boundary averaged over the lines of the band 10 … 373
// (rows; line = 383 − row), in micrometres below the start of the record.
struct Truth {
  double surface = 0;
  double lower = 0;
};
Truth PhantomTruth(const phantom::SkinModel& model) {
  Truth t;
  int n = 0;
  for (int row = 10; row <= 373; ++row, ++n) {
    const double lateral = (383 - row) * phantom::SkinModel::kScanWidthMm / 384;
    t.surface += model.SurfaceDepthUm(lateral);
    t.lower += model.LowerBoundaryDepthUm(lateral);
  }
  t.surface /= n;
  t.lower /= n;
  return t;
}

// The phantom's entrance echo is a pulse reaching about 95 µm to either side of the surface
// (three widths of its envelope at 20 MHz): the start of the echo, above the threshold of 30,
// lies some 60 µm before the surface. Up to 1.5 mm of dermis the lower boundary echo is the
// strongest echo of the dermis and the boundary lands on it; in thicker phantom skin the
// bright upper dermis outshines the smeared boundary echo and the boundary stops inside the
// dermis, where its echoes have fallen to half.
TEST(AutoThickness, LandsOnThePhantomsSkin) {
  FakeDialogs dialogs;
  const PhantomCase cases[] = {{800, 4, 1},  {1000, 5, 2}, {1200, 6.4, 3}, {1500, 8, 4},
                               {2000, 8, 5}, {1800, 10, 6}, {2500, 16, 7}};
  for (const PhantomCase& c : cases) {
    phantom::SkinParams params;
    params.seed = c.seed;
    // The band sums over lines of different thickness: a narrow spread keeps the truth sharp.
    params.dermisMinUm = 0.95 * c.thicknessUm;
    params.dermisMaxUm = 1.05 * c.thicknessUm;
    const phantom::SkinModel model(params);
    const TPicInfo own = testing::PhantomScan(model, c.depthMm);
    TPicInfo current;
    const auto result = AutoThickness(own, current, Settings(0), ALines{}, PhaseSetup{}, dialogs);
    ASSERT_TRUE(result.measured);
    const double um = own.Depth / 1024;
    const Truth truth = PhantomTruth(model);
    const double surfaceError = result.lines.ACol1 * um - truth.surface;
    const double lowerError = result.lines.ACol2 * um - truth.lower;
    const double thicknessError = result.depthDistance - (truth.lower - truth.surface);
    std::printf("phantom %5.0f um at %4.1f mm: surface %+6.1f um, boundary %+6.1f um, thickness %+6.1f um\n",
                c.thicknessUm, c.depthMm, surfaceError, lowerError, thicknessError);
    EXPECT_LT(std::abs(surfaceError), 95) << c.thicknessUm << " " << c.depthMm;
    if (c.thicknessUm <= 1500) {
      EXPECT_LT(std::abs(lowerError), 100) << c.thicknessUm << " " << c.depthMm;
    } else {
      EXPECT_LT(lowerError, 100) << c.thicknessUm << " " << c.depthMm;
      EXPECT_GT(result.lines.ACol2 * um, truth.surface + 0.3 * c.thicknessUm) << c.thicknessUm << " " << c.depthMm;
    }
  }
}

}  // namespace
}  // namespace zep::analysis
