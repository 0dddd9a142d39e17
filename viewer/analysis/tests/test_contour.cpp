// The contour detection: its sweeps against the literal rules on random grids, the seeds and
// the wall following on small hand-made regions, the evaluation with its divisor, the drawing,
// the files byte for byte, and the tool's raises and messages.
#include "viewer/analysis/Contour.h"
#include "viewer/analysis/ContourFiles.h"
#include "viewer/analysis/ContourTool.h"
#include "viewer/analysis/tests/Fixtures.h"

#include "common/Numbers.h"
#include "testing/FakeDialogs.h"
#include "viewer/data/PicInfo.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>
#include <random>

namespace zep::analysis {
namespace {

constexpr int N = 1024;
using Grid = std::vector<std::uint8_t>;

QString Dec(const char* text) { return QString::fromUtf8(text).replace(u'.', SystemDecimalSeparator()); }

Grid Random(unsigned seed, int low = 0, int high = 255) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> d(low, high);
  Grid g(384 * N);
  for (auto& v : g) v = static_cast<std::uint8_t>(d(rng));
  return g;
}

// ---- the literal rules, written as stated, to hold the fast ones to ----

int RoundHalf(double x) { return static_cast<int>(RoundHalfEven(x)); }
int A(int v) { return v > 127 ? v - 127 : 127 - v; }
int SmoothRule(int v, int sum) { return std::clamp(v > 127 ? RoundHalf(sum / 3.0 + 127) : RoundHalf(127 - sum / 3.0), 0, 255); }

void LiteralPass(Grid& g) {
  const double f = std::pow(10.0, 2.0 / 20.0);
  for (auto& v : g) {
    if (v > 127) v = static_cast<std::uint8_t>(std::clamp(RoundHalf((v - 127) * f) + 127, 127, 255));
    else if (v < 127) v = static_cast<std::uint8_t>(std::clamp(127 - RoundHalf((127 - v) * f), 0, 127));
  }
  for (int m = 1; m <= 382; ++m)
    for (int s = 0; s < N; ++s) {
      const int sum = A(g[m * N + s]) + A(g[(m + 1) * N + s]) + A(g[(m - 1) * N + s]);
      g[m * N + s] = static_cast<std::uint8_t>(SmoothRule(g[m * N + s], sum));
    }
  for (int m = 0; m < 384; ++m)
    for (int s = 1; s <= 1018; ++s) {
      const int sum = A(g[m * N + s]) + A(g[m * N + s + 1]) + A(g[m * N + s - 1]);
      g[m * N + s] = static_cast<std::uint8_t>(SmoothRule(g[m * N + s], sum));
    }
}

// Sweeps until nothing changes, each neighbour checked in the stated order.
void LiteralGrowing(Grid& g) {
  for (bool changed = true; changed;) {
    changed = false;
    for (int m = 1; m <= 382; ++m)
      for (int s = 1; s <= 1022; ++s) {
        if (g[m * N + s] != 80) continue;
        const int up = (m - 1) * N + s, down = (m + 1) * N + s, right = m * N + s + 1, left = m * N + s - 1;
        const std::pair<int, bool> checks[] = {{up, true},     {down, true},  {up, false},   {down, false},
                                               {right, true},  {left, true},  {right, false}, {left, false}};
        for (const auto& [cell, low] : checks) {
          const int v = g[cell];
          if (low ? v < 20 : v > 230) {
            g[cell] = 80;
            changed = true;
          }
        }
      }
  }
}

TEST(ContourSteps, PassesAreTheLiteralSweeps) {
  for (const auto& [seed, passes] : {std::pair{1u, 6}, {2u, 13}, {3u, 1}}) {
    Grid samples = Random(seed);
    samples[5 * N + 500] = 80;  // an 80 left by the sweeps becomes 81
    ContourRegion region{10, 0, 900, 383};
    Grid fast(384 * N);
    PrepareWorkGrid(samples.data(), region, passes, fast.data());
    Grid slow = samples;
    for (int m = 0; m < 384; ++m) {
      for (int s = 0; s <= 10; ++s) slow[m * N + s] = 128;
      for (int s = 900; s < N; ++s) slow[m * N + s] = 128;
    }
    for (int p = 0; p < passes; ++p) LiteralPass(slow);
    for (auto& v : slow)
      if (v == 80) v = 81;
    EXPECT_EQ(fast, slow) << passes;
  }
  EXPECT_EQ(ContourPasses(1), 6);
  EXPECT_EQ(ContourPasses(3), 10);
  EXPECT_EQ(ContourPasses(5), 16);
}

TEST(ContourSteps, GrowingByQueueEqualsTheSweeps) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    // Strong cells in about half the grid, in clumps and single cells, and a few seeds.
    Grid g = Random(seed, 0, 255);
    for (auto& v : g)
      if (v == 80) v = 81;
    std::mt19937 rng(seed * 7);
    for (int k = 0; k < 5; ++k) g[(1 + rng() % 382) * N + 1 + rng() % 1022] = 80;
    g[0 * N + 7] = 5;  // a strong cell on the edge line is reached but does not spread
    g[1 * N + 7] = 80;
    Grid fast = g, slow = g;
    std::vector<int> queue;
    GrowRegion(fast.data(), queue);
    LiteralGrowing(slow);
    EXPECT_EQ(fast, slow) << seed;
    EXPECT_EQ(fast[7], 80);
  }
}

TEST(ContourSteps, SeedsCountOnAcrossLineEnds) {
  Grid g(384 * N, 128);
  // Line 1: 69 strong cells (1 … 69): no seed. Line 2: a run of 70 from 100 ends at 170.
  for (int s = 1; s <= 69; ++s) g[1 * N + s] = 10;
  for (int s = 100; s <= 169; ++s) g[2 * N + s] = 240;
  for (int s = 300; s <= 400; ++s) g[2 * N + s] = 240;  // the rest of line 2 is skipped
  // Line 3 ends with 40 strong cells, line 4 begins with 30: the counter goes on across the
  // line end (70 counted), the marks go back 70 cells in grid order: two cells further than
  // the run began, since samples 1023 and 0 are not counted.
  for (int s = 983; s <= 1022; ++s) g[3 * N + s] = 10;
  for (int s = 1; s <= 30; ++s) g[4 * N + s] = 10;
  MarkSeeds(g.data());
  for (int s = 1; s <= 69; ++s) EXPECT_EQ(g[1 * N + s], 10) << s;
  for (int s = 100; s <= 170; ++s) EXPECT_EQ(g[2 * N + s], 80) << s;
  EXPECT_EQ(g[2 * N + 99], 128);
  EXPECT_EQ(g[2 * N + 300], 240);
  const int end = 4 * N + 31;
  for (int i = end - 70; i <= end; ++i) EXPECT_EQ(g[i], 80) << i;
  EXPECT_EQ(g[end - 71], 10);  // sample 984 of line 3: before the marked span
}

TEST(ContourSteps, DensityBehindTheEntranceEcho) {
  Grid g(384 * N, 128), samples(384 * N, 127);
  // Line 10: region from 100 to 200; depth 8000: skip round(140 / 7.8125) + 3 = 21 samples, so
  // samples 122 … 200 count (79 cells). Their samples: 137 (+10) and, at 150, 117 (−10).
  for (int s = 100; s <= 200; ++s) g[10 * N + s] = 80;
  for (int s = 100; s <= 200; ++s) samples[10 * N + s] = 137;
  samples[10 * N + 150] = 117;
  DensityTotals totals;
  AddDensity(g.data(), samples.data(), 8000, totals);
  EXPECT_EQ(totals.count, 79);
  EXPECT_EQ(totals.sum, 79 * 20.0);
  EXPECT_EQ(totals.histogram[20], 78);
  EXPECT_EQ(totals.histogram[19], 1);  // below the rest value: one bin lower
  // Depth 4000: skip round(35.84) + 3 = 39: samples 140 … 200.
  DensityTotals shallow;
  AddDensity(g.data(), samples.data(), 4000, shallow);
  EXPECT_EQ(shallow.count, 61);
}

// A region of 80 over lines 0 … 383 and samples 100 … 300, as growing leaves it when the
// edge lines join in.
Grid Block(int from = 100, int to = 300) {
  Grid g(384 * N, 128);
  for (int m = 0; m < 384; ++m)
    for (int s = from; s <= to; ++s) g[m * N + s] = 80;
  return g;
}

TEST(ContourTraces, FullRegionFollowsBothWalls) {
  Grid g = Block();
  const ContourRegion full;
  const ContourTrace surface = TraceSurface(g.data(), full);
  ASSERT_FALSE(surface.failed);
  ASSERT_EQ(surface.points.size(), 382u);
  EXPECT_EQ(surface.points.front(), (ContourPoint{1, 100}));
  EXPECT_EQ(surface.points.back(), (ContourPoint{382, 100}));
  EXPECT_EQ(g[100], 40);  // the start cell on line 0
  const ContourTrace boundary = TraceBoundary(g.data(), full);
  ASSERT_FALSE(boundary.failed);
  EXPECT_EQ(boundary.points.front(), (ContourPoint{382, 300}));
  EXPECT_EQ(boundary.points.back(), (ContourPoint{1, 300}));
  EXPECT_EQ(boundary.Count(), 382);
}

TEST(ContourTraces, PartialRegionStartsAndEndsOnItsEdges) {
  Grid g = Block();
  const ContourRegion region{0, 50, 1023, 300};
  const ContourTrace surface = TraceSurface(g.data(), region);
  EXPECT_EQ(surface.points.front(), (ContourPoint{84, 100}));  // line 384 − RegionBottom
  EXPECT_EQ(surface.points.back(), (ContourPoint{332, 100}));  // line 382 − RegionTop
  const ContourTrace boundary = TraceBoundary(g.data(), region);
  EXPECT_EQ(boundary.points.front(), (ContourPoint{332, 300}));
  EXPECT_EQ(boundary.points.back(), (ContourPoint{84, 300}));
}

TEST(ContourTraces, Failures) {
  // Backwards: the start cell's line has a mark, the region above it none: the trace turns
  // straight back over its first line.
  Grid g(384 * N, 128);
  g[100] = 80;
  const ContourTrace back = TraceSurface(g.data(), ContourRegion{});
  EXPECT_TRUE(back.failed);
  EXPECT_EQ(back.Count(), 9999);
  // A line without a mark starts at sample 1.
  Grid empty(384 * N, 128);
  EXPECT_EQ(TraceSurface(empty.data(), ContourRegion{}).points.front(), (ContourPoint{1, 1}));
  EXPECT_EQ(TraceBoundary(empty.data(), ContourRegion{}).points.front(), (ContourPoint{382, 1}));
  // Circling: a small block that never reaches the far edge; its start cell is marked 40 so
  // the trace cannot leave it downwards.
  Grid blob(384 * N, 128);
  blob[100] = 80;
  for (int m = 1; m <= 10; ++m)
    for (int s = 100; s <= 110; ++s) blob[m * N + s] = 80;
  const ContourTrace circling = TraceSurface(blob.data(), ContourRegion{});
  EXPECT_TRUE(circling.failed);
  EXPECT_EQ(circling.points.size(), 9999u);
}

ContourDetection BlockDetection() {
  Grid g = Block();
  ContourDetection d;
  d.surface = TraceSurface(g.data(), ContourRegion{});
  d.boundary = TraceBoundary(g.data(), ContourRegion{});
  d.totals.count = 4;
  d.totals.sum = 4 * 51.0;  // D = 51: 20 %
  d.totals.histogram[10] = 1;
  d.totals.histogram[50] = 2;
  d.totals.histogram[51] = 1;
  return d;
}

TEST(ContourEvaluation, ReadoutsWithTheirDivisor) {
  const ContourDetection d = BlockDetection();
  // Lines 2 … 381 (380 lines) of width 200, summed as 196 each and divided by 379:
  // 380 × 196 / 379 × 7.8125 = 1535.3.
  const auto r = EvaluateContours(d, ContourRegion{}, 8000, 20, 10, 50);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->LblHautdickeWert, QStringLiteral("1535 µm"));
  EXPECT_EQ(r->LblHautdickeMaxWert, QStringLiteral("1547 µm"));  // 7.8125 × 198 = 1546.875
  EXPECT_EQ(r->LblHautdickeMinWert, QStringLiteral("1547 µm"));
  EXPECT_EQ(r->LblKonturLaengeWert, Dec("12.70 mm"));  // 381 steps of 33.3 µm
  EXPECT_EQ(r->LblKonturL, Dec("12.70 mm"));
  EXPECT_NEAR(r->surfaceLength, 381 * 100.0 / 3.0, 1e-6);
  EXPECT_EQ(r->LblDermisDichteWert, Dec("20.0 %  /  51.0"));
  EXPECT_EQ(r->LabelDichtefaktor, Dec("75.0 %"));  // bins 10 … 50: 3 of 4
  EXPECT_EQ(r->LabelVonWert, QStringLiteral("10"));
  EXPECT_EQ(r->LabelBisWert, QStringLiteral("50"));
  // A range with to below from: density factor 0; a mode without text leaves the label.
  const auto reversed = EvaluateContours(d, ContourRegion{}, 8000, 5, 50, 10);
  EXPECT_EQ(reversed->LabelDichtefaktor, Dec("0.0 %"));
  EXPECT_FALSE(reversed->LblDermisDichteWert);
  // A failed trace: no read-outs.
  ContourDetection failed = d;
  failed.boundary.failed = true;
  EXPECT_FALSE(EvaluateContours(failed, ContourRegion{}, 8000, 20, 10, 50));
}

TEST(ContourEvaluation, FlagsAtSensitivityFive) {
  ContourDetection d = BlockDetection();
  d.surface.failed = true;
  MissingFlags flags;
  UpdateMissingFlags(flags, d, 5, 3);
  EXPECT_EQ(flags, (MissingFlags{false, false}));  // at 5 the failed surface leaves the flag
  UpdateMissingFlags(flags, d, 4, 3);
  EXPECT_EQ(flags, (MissingFlags{true, false}));
  UpdateMissingFlags(flags, d, 5, 3);
  EXPECT_EQ(flags, (MissingFlags{true, false}));
  d.surface.failed = false;
  UpdateMissingFlags(flags, d, 5, 3);
  EXPECT_EQ(flags, (MissingFlags{false, false}));
}

bool Red(const QImage& image, int x, int y) { return image.pixel(x, y) == 0xFFFF0000u; }

TEST(ContourDrawing, JoinsAndStrokes) {
  Grid g = Block();
  ContourDetection d;
  const ContourRegion partial{0, 50, 1023, 300};
  d.surface = TraceSurface(g.data(), partial);
  d.boundary = TraceBoundary(g.data(), partial);
  QImage layer(1024, 384, QImage::Format_ARGB32);
  layer.fill(0);
  DrawContours(layer, d, partial, 2, 1024, 384);
  // The joins: line 84 (row 299) and its row above, line 332 (row 51) and its row above.
  for (int x = 110; x < 300; x += 37) {
    EXPECT_TRUE(Red(layer, x, 299) && Red(layer, x, 298)) << x;
    EXPECT_TRUE(Red(layer, x, 51) && Red(layer, x, 50)) << x;
    EXPECT_FALSE(Red(layer, x, 300)) << x;  // width 2: no row below
  }
  // The surface at column 100 with its strokes one to the right; nothing to its left.
  EXPECT_TRUE(Red(layer, 100, 200) && Red(layer, 101, 200));
  EXPECT_FALSE(Red(layer, 99, 200));

  QImage wide(1024, 384, QImage::Format_ARGB32);
  wide.fill(0);
  DrawContours(wide, d, partial, 4, 1024, 384);
  EXPECT_TRUE(Red(wide, 98, 200) && Red(wide, 102, 200));
  EXPECT_TRUE(Red(wide, 150, 300));  // width 3 and 4: the row below the lower join too

  // The whole region: no joins at all.
  Grid full = Block();
  ContourDetection whole;
  whole.surface = TraceSurface(full.data(), ContourRegion{});
  whole.boundary = TraceBoundary(full.data(), ContourRegion{});
  QImage plain(1024, 384, QImage::Format_ARGB32);
  plain.fill(0);
  DrawContours(plain, whole, ContourRegion{}, 3, 0, 0);  // DPL and Lines 0 count as 1024 and 384
  for (int y : {1, 2, 381, 382}) EXPECT_FALSE(Red(plain, 200, y)) << y;
  EXPECT_TRUE(Red(plain, 100, 200));
  EXPECT_TRUE(Red(plain, 300, 200));
}

// ---- the files ----

TPicInfo Record(const QString& fileName) {
  TPicInfo r;
  r.PatNr = QStringLiteral("P-7");
  r.Vorname = QStringLiteral("Jörg");
  r.Name = QStringLiteral("Müller");
  r.Date = QStringLiteral("03.04.2021");
  r.Time = QStringLiteral("10:11:12");
  r.FileName = fileName;
  return r;
}

ContourPanelTexts Texts() {
  ContourPanelTexts t;
  t.LblHautdickeWert = QStringLiteral("1535 µm");
  t.LblHautdickeMaxWert = QStringLiteral("1600 µm");
  t.LblHautdickeMinWert = QStringLiteral("1400 µm");
  t.LblKonturLaengeWert = QStringLiteral("12.70 mm");
  t.LblKonturL = QStringLiteral("12.80 mm");
  t.LblDermisDichteWert = QStringLiteral("20.0 %");
  t.LabelDichtefaktor = QStringLiteral("75.0 %");
  t.LabelVonWert = QStringLiteral("10");
  t.LabelBisWert = QStringLiteral("50");
  t.lblLinks = QStringLiteral("3");
  t.LblRechts = QStringLiteral("4");
  return t;
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QByteArray kHeader =
    "ZEP Kutoscan\t- Contour-Measurements -\thrx Veltaro GmbH\r\n"
    "Patient-Nr.\tName\tDate\tTime\tSkin thickness\tMax. skin thickness\tMin. skin thickness\tContour length\t"
    "Dermis density\tDensity factor (Dermis)\tDensity factor from\tDensity factor to\tSensitivity left\t"
    "Sensitivity right\tScan file\r\n";

TEST(ContourFiles, BytesOfAllThreeFiles) {
  QTemporaryDir dir;
  FakeDialogs dialogs;
  const QString scan = dir.filePath("a.d4w");
  const QByteArray record = "\r\nP-7\tJ\xF6rg M\xFCller\t03.04.2021\t10:11:12\t1535 \xB5m\t1600 \xB5m\t1400 \xB5m\t"
                            "12.70 mm\t20.0 %\t75.0 %\t10\t50\t3\t4\t" +
                            dir.filePath("a.d4w").toLatin1() + "\t";
  ASSERT_TRUE(ContourSaveAll(dir.path(), Record(scan), Texts(), dialogs));
  ASSERT_TRUE(ContourSaveAll(dir.path(), Record(scan), Texts(), dialogs));
  EXPECT_EQ(ReadAll(dir.filePath("Contour_Measurements_All.txt")), kHeader + record + record);
  ASSERT_TRUE(ContourSaveSelected(dir.path(), Record(scan), Texts(), dialogs));
  EXPECT_EQ(ReadAll(dir.filePath("Contour_Measurements_Selected.txt")), kHeader + record);
  ASSERT_TRUE(ContourSaveSingle(Record(scan), Texts(), dialogs));
  ASSERT_TRUE(ContourSaveSingle(Record(scan), Texts(), dialogs));  // replaced, not grown
  EXPECT_EQ(ReadAll(scan + "Contour.txt"), kHeader + record);
  EXPECT_TRUE(dialogs.calls.empty());
}

TEST(ContourFiles, OldHeaderIsWrittenOverAndUnwritableGivesItsMessage) {
  QTemporaryDir dir;
  FakeDialogs dialogs;
  QFile old(dir.filePath("Contour_Measurements_All.txt"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write(QByteArray(kHeader).replace("Veltaro", "VELTARO") + "\r\nold record\t");
  old.close();
  ASSERT_TRUE(ContourSaveAll(dir.path(), Record("x"), Texts(), dialogs));
  EXPECT_TRUE(ReadAll(old.fileName()).startsWith(kHeader + "\r\nold record\t\r\nP-7\t"));

  const QString gone = dir.filePath("gone");
  EXPECT_FALSE(ContourSaveAll(gone, Record("x"), Texts(), dialogs));
  EXPECT_FALSE(ContourSaveSelected(gone, Record("x"), Texts(), dialogs));
  EXPECT_FALSE(ContourSaveSingle(Record(gone + "/a.d4w"), Texts(), dialogs));
  EXPECT_EQ(dialogs.Texts(), (QStringList{"Error All Contour", "Error Selected Contour", "Error Single Contour"}));
  // A name the ANSI code page cannot hold: named, then the file's error; nothing written.
  FakeDialogs more;
  TPicInfo greek = Record(dir.filePath("b.d4w"));
  greek.Name = QStringLiteral("Παπας");
  EXPECT_FALSE(ContourSaveSingle(greek, Texts(), more));
  EXPECT_EQ(more.Texts().size(), 2);
  EXPECT_EQ(more.Texts().back(), QStringLiteral("Error Single Contour"));
  EXPECT_FALSE(QFile::exists(greek.FileName + "Contour.txt"));
}

// ---- the tool on whole scans ----

TEST(ContourTool, AirRaisesBothSensitivitiesAndSaysSo) {
  FakeDialogs dialogs;
  TPicInfo own = testing::UniformScan(100, {});
  TPicInfo current = own;
  current.ContourSensLeft = 3;
  current.ContourSensRight = 3;
  int runs = 0;
  ContourRunContext context{own, current, nullptr, 36, [&] { ++runs; }};
  ContourTool tool;
  ASSERT_TRUE(tool.SelectTool(context, dialogs));
  EXPECT_EQ(runs, 5);  // the first run, 3 → 4 → 5 on the right, the same on the left
  EXPECT_EQ(current.ContourSensLeft, 5);
  EXPECT_EQ(current.ContourSensRight, 5);
  EXPECT_EQ(tool.missing, (MissingFlags{true, true}));
  EXPECT_EQ(dialogs.Texts(), QStringList{ContourTool::NeitherFoundText()});
  EXPECT_EQ(tool.texts.lblLinks, QStringLiteral("5"));
  EXPECT_EQ(tool.texts.LblRechts, QStringLiteral("5"));
  EXPECT_TRUE(tool.texts.LblHautdickeWert.isEmpty());
  EXPECT_EQ(tool.progress, 0);
  // Setting a sensitivity to the value it has runs nothing.
  EXPECT_FALSE(tool.SetLeftSensitivity(context, 5));
  EXPECT_EQ(runs, 5);
  // From 1 the three raises reach 4 and the further one 5.
  current.ContourSensRight = 1;
  current.ContourSensLeft = 5;
  runs = 0;
  tool.SelectTool(context, dialogs);
  EXPECT_EQ(current.ContourSensRight, 5);
  EXPECT_EQ(runs, 5);
}

TEST(ContourTool, SixteenBitScansAreRefused) {
  FakeDialogs dialogs;
  TPicInfo own = testing::UniformScan(100, {}), current = own;
  current.TypeCode = ScanType::Raw16;
  ContourTool tool;
  EXPECT_FALSE(tool.SelectTool(ContourRunContext{own, current, nullptr, 36, {}}, dialogs));
  EXPECT_EQ(dialogs.Texts(), QStringList{ContourTool::Not16BitText()});
}

TEST(ContourTool, RegionFromTheDrag) {
  EXPECT_EQ(RegionFromDrag({300, 200}, {100, 40}), (ContourRegion{100, 40, 300, 200}));
  EXPECT_EQ(RegionFromDrag({300, 200}, {300, 40}), (ContourRegion{1, 40, 1022, 200}));
  EXPECT_EQ(RegionFromDrag({300, 200}, {100, 200}), (ContourRegion{100, 1, 300, 382}));
  EXPECT_EQ(RegionFromDrag({300, 200}, {251, 151}), (ContourRegion{1, 1, 1022, 382}));  // under 50 × 50
  EXPECT_EQ(RegionFromDrag({300, 200}, {250, 150}), (ContourRegion{250, 150, 300, 200}));
  TPicInfo own, current;
  current.ContourSensLeft = 5;
  ContourTool tool;
  tool.Press({10, 10});
  tool.Move({400, 300});
  EXPECT_EQ(tool.DragOutline(), QRect(QPoint(10, 10), QPoint(400, 300)));
  EXPECT_TRUE(tool.Release(ContourRunContext{own, current, nullptr, 36, {}}, {500, 350}));
  EXPECT_EQ(tool.region, (ContourRegion{10, 10, 500, 350}));
  EXPECT_EQ(current.ContourSensLeft, 3);
  EXPECT_TRUE(tool.DragOutline().isNull());
}

TEST(ContourTool, PhantomSkinBetweenItsContours) {
  FakeDialogs dialogs;
  phantom::SkinParams params;
  params.dermisMinUm = params.dermisMaxUm = 1200;
  const phantom::SkinModel model(params);
  TPicInfo own = testing::PhantomScan(model, 8), current = own;
  current.ContourSensLeft = current.ContourSensRight = 3;
  current.DensityFrom = 10;
  current.DensityTo = 50;
  QImage layer(1024, 384, QImage::Format_ARGB32);
  layer.fill(0);
  ContourTool tool;
  std::vector<int> progress;
  tool.onProgress = [&](int p) { progress.push_back(p); };
  ContourRunContext context{own, current, &layer, 36, {}};
  tool.SelectTool(context, dialogs);
  EXPECT_EQ(tool.missing, (MissingFlags{false, false}));
  EXPECT_TRUE(dialogs.calls.empty());
  ASSERT_FALSE(tool.texts.LblHautdickeWert.isEmpty());
  // The surface contour lies on the entrance echo (within its pulse); the region of strong
  // echoes reaches at least to the lower dermis boundary, and where the phantom's subcutis has
  // bright septa it reaches on into them.
  const double um = own.Depth / 1024;
  double surface = 0, truthSurface = 0;
  for (const ContourPoint& p : tool.last.surface.points) {
    surface += p.sample * um;
    truthSurface += model.SurfaceDepthUm(p.line * phantom::SkinModel::kScanWidthMm / 384);
  }
  const double n = double(tool.last.surface.points.size());
  const int thickness = tool.texts.LblHautdickeWert.chopped(3).toInt();
  const int smallest = tool.texts.LblHautdickeMinWert.chopped(3).toInt();
  std::printf("phantom 1300 um of skin: surface %+.0f um; thickness %s, max %s, min %s, density %s, factor %s\n",
              surface / n - truthSurface / n, qPrintable(tool.texts.LblHautdickeWert),
              qPrintable(tool.texts.LblHautdickeMaxWert), qPrintable(tool.texts.LblHautdickeMinWert),
              qPrintable(tool.texts.LblDermisDichteWert), qPrintable(tool.texts.LabelDichtefaktor));
  EXPECT_NEAR(surface / n, truthSurface / n, 95);
  EXPECT_GT(smallest, 1300 - 150);
  EXPECT_GE(thickness, smallest);
  const std::vector<int> steps = {1, 2, 4, 25, 30, 35, 40, 45, 62, 66, 70, 75, 80, 85, 90, 95, 100, 0};
  EXPECT_EQ(progress, steps);
  int red = 0;
  for (int y = 0; y < 384; ++y)
    for (int x = 0; x < 1024; ++x) red += Red(layer, x, y);
  EXPECT_GT(red, 2 * 380 * 3);
}

}  // namespace
}  // namespace zep::analysis
