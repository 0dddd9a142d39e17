// The manual measurements: four-line read-outs on both pages, density display modes, the
// rectangle with its distribution and export, the free-form area with its classes, the X-scan
// volume, distances and angles.
#include "viewer/analysis/Measurement.h"

#include "common/Numbers.h"
#include "testing/FakeDialogs.h"
#include "viewer/analysis/tests/Fixtures.h"
#include "viewer/data/PicInfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <climits>
#include <gtest/gtest.h>

namespace zep::analysis {
namespace {

using testing::Run;
using testing::UniformScan;

// Every point in the expected text becomes the system decimal separator, so literals written with
// points match the locale-dependent formatting of the read-outs.
QString Dec(const char* text) { return QString::fromUtf8(text).replace(u'.', SystemDecimalSeparator()); }

// Depth 8000 µm; samples 100 … 199 of every line hold 128 + 20 (|v − 128| = 20, density 40),
// samples 300 … 309 hold 0 (|v − 128| = 128, density 256).
TPicInfo Scan() { return UniformScan(100, {{100, 199, 148}, {300, 309, 0}}); }

// Depth 8000 µm over 1024 samples gives 7.8125 µm per sample, and each line step counts 100/3 µm.
// In the second case, 99 samples give 773 µm and 60 line steps give 2000 µm. The 100 × 61 cells
// inside give 6100 pixels, and density 40 of 255 is 15.69 %.
TEST(FourLines, ReadoutsOfBothPages) {
  struct Case {
    const char* what;
    ALines lines;
    LinePage page;
    bool sumA;
    const char* depth;
    const char* width;
    const char* diagonal;
    const char* area;
    const char* density;
    const char* pixels;
  } cases[] = {
      {"A without the sum: no width, no density", {50, 100, 228, 110}, LinePage::A, false, "1000 µm", "0 µm", "1000 µm",
       "0.000 mm²", "n.a.", "0 pixels"},
      {"A with the sum", {50, 100, 199, 110}, LinePage::A, true, "773 µm", "2000 µm", "2144 µm", "1.547 mm²",
       "15.69 %  /  40.00", "6100 pixels"},
      {"Messen always takes the rows", {110, 199, 100, 50}, LinePage::Messen, false, "773 µm", "2000 µm", "2144 µm",
       "1.547 mm²", "15.69 %  /  40.00", "6100 pixels"},
      {"one column: depth 0, density of that column", {0, 150, 150, 383}, LinePage::Messen, false, "0 µm", "12767 µm",
       "12767 µm", "0.000 mm²", "15.69 %  /  40.00", "384 pixels"},
      {"A limits the density to 255", {0, 300, 309, 10}, LinePage::A, true, "70 µm", "333 µm", "341 µm", "0.023 mm²",
       "100.00 %  /  255.00", "110 pixels"},
      {"Messen does not", {0, 300, 309, 10}, LinePage::Messen, false, "70 µm", "333 µm", "341 µm", "0.023 mm²",
       "100.39 %  /  256.00", "110 pixels"},
  };
  const TPicInfo pic = Scan();
  // The Messen case lists the second case's positions reversed and with the sum off, yet expects
  // the same texts. The last two cases differ only in the cap: A shows 256 as 255.
  for (const Case& c : cases) {
    const FourLineReadouts r = EvaluateFourLines(pic, {c.lines, c.page, c.sumA, 0, 36});
    EXPECT_EQ(r.depth, Dec(c.depth)) << c.what;
    EXPECT_EQ(r.width, Dec(c.width)) << c.what;
    EXPECT_EQ(r.diagonal, Dec(c.diagonal)) << c.what;
    EXPECT_EQ(r.area, Dec(c.area)) << c.what;
    EXPECT_EQ(r.density, Dec(c.density)) << c.what;
    EXPECT_EQ(r.pixelCount, QString::fromUtf8(c.pixels)) << c.what;
  }
  // depthDistance keeps the unrounded value: 128 samples × 7.8125 µm is exactly 1000.
  EXPECT_DOUBLE_EQ(EvaluateFourLines(pic, {{50, 100, 228, 110}, LinePage::A, false, 0, 36}).depthDistance, 1000.0);
}

TEST(FourLines, MModeShowsSecondsAndKeepsDiagonalAndArea) {
  TPicInfo pic = Scan();
  pic.FileVersion = QStringLiteral("M-Mode");
  pic.ScanDuration = 10;
  const FourLineReadouts messen = EvaluateFourLines(pic, {{0, 100, 228, 383}, LinePage::Messen, false, 0, 36});
  EXPECT_EQ(messen.width, Dec("10.000 s"));
  EXPECT_FALSE(messen.diagonal);
  EXPECT_FALSE(messen.area);
  // The "A-Bild" page keeps micrometres.
  const FourLineReadouts a = EvaluateFourLines(pic, {{0, 100, 228, 383}, LinePage::A, true, 0, 36});
  EXPECT_EQ(a.width, Dec("12767 µm"));
}

TEST(FourLines, SixteenBitModeReadsRawSamplesWithTheCeiling) {
  TPicInfo pic = Scan();
  pic.TypeCode = ScanType::Raw16;
  // Line 383 − 0 = 383: columns 0 … 1 hold 2048 + 100 and 9000 (counted as 4095).
  const std::size_t base = std::size_t(383) * layout::kRawSamplesPerLine;
  // 2048 is the rest value of the raw samples, so every other cell adds nothing to the density.
  for (std::size_t i = 0; i < std::size_t(layout::kRawSamplesPerLine) * 384; ++i) pic.RawSamples[i] = 2048;
  pic.RawSamples[base] = 2148;
  pic.RawSamples[base + 1] = 9000;
  const FourLineReadouts r = EvaluateFourLines(pic, {{0, 0, 1, 0}, LinePage::Messen, false, 10, 33});
  EXPECT_EQ(r.density, Dec("2147.00"));  // 2 · (100 + 2047) / 2
  EXPECT_EQ(r.pixelCount, QStringLiteral("2 pixels"));
  // Other modes read the 8-bit samples.
  EXPECT_EQ(EvaluateFourLines(pic, {{0, 0, 1, 0}, LinePage::Messen, false, 0, 33}).density, Dec("0.00"));
}

// Each check set holds one item of the first group (1, 2, 4) and one of the second (8, 16, 32),
// and the mode is their sum, so {4, 32} gives 36. A missing item is filled with 2 or 16 first,
// which turns {0, 0} into 18.
TEST(DensityModes, ChecksAndAutomaticDefaults) {
  struct Case {
    DensityChecks chosen;
    int mode;
    DensityChecks after;
  } cases[] = {
      {{1, 8}, 9, {1, 8}},   {{2, 32}, 34, {2, 32}}, {{4, 32}, 36, {4, 32}},
      {{0, 8}, 10, {2, 8}},  // no item of the first group: "Prozentual"
      {{4, 0}, 20, {4, 16}},  // none of the second: "1 Kommastelle"
      {{0, 0}, 18, {2, 16}},
  };
  for (const Case& c : cases) {
    DensityChecks checks = c.chosen;
    // ModeFromChecks writes the filled-in defaults back into its argument, and ChecksForMode must
    // give that same pair back from the mode.
    EXPECT_EQ(ModeFromChecks(checks), c.mode);
    EXPECT_EQ(checks, c.after);
    EXPECT_EQ(ChecksForMode(c.mode), c.after);
  }
  // No density value gives n.a. whatever the mode.
  EXPECT_EQ(DensityLabel(36, std::nullopt), QStringLiteral("n.a."));
  // A mode without a text of its own (a settings file may hold one) shows mode 36's.
  EXPECT_EQ(DensityLabel(3, 51.0), DensityLabel(36, 51.0));
}

// Values above 128 map to 2 × (v − 128) and values below to 2 × (128 − v) − 1. So 148 lands in bin
// 40 and 0 in bin 255, and the two sides never share a bin, one being even and the other odd.
TEST(Rectangle, BinsCellsAndDistribution) {
  for (const auto& [value, bin] : std::vector<std::pair<int, int>>{{128, 0}, {129, 2}, {127, 1}, {0, 255}, {255, 254}, {148, 40}})
    EXPECT_EQ(DistributionBin(value), bin) << value;

  // Centre and half sizes scale by image over screen size: on a 512 × 192 screen, 256 becomes 512
  // and a half height of 3 becomes 6. A zero screen size gives all zeros.
  EXPECT_EQ(CellsFromScreen({512, 192}, {10, 5}, {1024, 384}, 1024, 384), (RectangleCells{512, 192, 10, 5}));
  EXPECT_EQ(CellsFromScreen({256, 96}, {5, 3}, {512, 192}, 1024, 384), (RectangleCells{512, 192, 10, 6}));
  EXPECT_EQ(CellsFromScreen({0, 0}, {0, 0}, {512, 192}, 1024, 384), (RectangleCells{0, 0, 0, 0}));

  const TPicInfo pic = Scan();
  // Columns 190 … 210 (10 at 148, 11 at 128), rows 10 … 14.
  const RectangleResult r = EvaluateRectangle(pic, {200, 12, 10, 2});
  // The region holds 21 × 5 = 105 cells, and the counters add up to the same number, so each cell
  // lands in exactly one bin.
  EXPECT_EQ(r.sums.n, 21 * 5);
  EXPECT_EQ(r.counts[40], 10 * 5);
  EXPECT_EQ(r.counts[0], 11 * 5);
  long long total = 0;
  for (long long c : r.counts) total += c;
  EXPECT_EQ(total, r.sums.n);
  // Density is twice the deviation weighted by cell count: 2 × 20 × 50 / 105 ≈ 19.05.
  EXPECT_DOUBLE_EQ(*r.sums.Density(), 2.0 * 20 * 50 / 105);
  // At the image edge the rectangle is clipped, never read outside.
  EXPECT_EQ(EvaluateRectangle(pic, {1023, 383, 2, 2}).sums.n, 9);
  // Huge centre and half sizes clamp to the whole image, 1024 × 384 cells, without overflowing.
  EXPECT_EQ(EvaluateRectangle(pic, {INT_MAX, INT_MAX, INT_MAX, INT_MAX}).sums.n, 1024 * 384);
}

TEST(Rectangle, DistributionHeightsOfTheThreeKinds) {
  Distribution counts{};
  counts[0] = 1000;  // largest: scale round(1000 / 100) = 10
  counts[1] = 55;
  counts[2] = 0;     // counts as 1
  counts[256] = 5;   // the 257th counter takes part in the largest only
  // Logarithmic heights are 20 log10 of the count with 0 read as 1. Relative heights are count
  // over scale, limited to 99. Absolute heights are the count itself, showing 0 as 1.
  const auto log = DistributionHeights(counts, DistributionKind::Logarithmisch);
  const auto rel = DistributionHeights(counts, DistributionKind::Relativ);
  const auto abs = DistributionHeights(counts, DistributionKind::Absolut);
  ASSERT_TRUE(log && rel && abs);
  EXPECT_EQ((*log)[0], 60);
  EXPECT_EQ((*log)[1], 35);  // 20 log10 55 = 34.8
  EXPECT_EQ((*log)[2], 0);
  EXPECT_EQ((*rel)[0], 99);  // 100, limited
  EXPECT_EQ((*rel)[1], 6);   // 5.5 → 6 (even)
  EXPECT_EQ((*rel)[2], 0);
  EXPECT_EQ((*abs)[1], 55);
  EXPECT_EQ((*abs)[2], 1);

  Distribution small{};
  small[3] = 49;  // scale round(0.49) = 0
  // With a scale of zero there are no relative heights, while absolute heights do without the
  // scale.
  EXPECT_FALSE(DistributionHeights(small, DistributionKind::Relativ));
  EXPECT_TRUE(DistributionHeights(small, DistributionKind::Absolut));
}

TEST(Rectangle, ExportWritesTheCountersAsCounted) {
  QTemporaryDir dir;
  TPicInfo pic = Scan();
  pic.FileName = dir.filePath(QStringLiteral("a.d4w"));
  pic.PatNr = QStringLiteral("17");
  pic.Vorname = QStringLiteral("Jörg");
  pic.Name = QStringLiteral("Maier");
  Distribution counts{};
  counts[0] = 3;
  counts[255] = 7;
  FakeDialogs dialogs;
  ASSERT_TRUE(ExportDistribution(pic, counts, dialogs));
  // The export file sits beside the scan, named after it with " exported-values.txt" appended.
  QFile file(pic.FileName + QStringLiteral(" exported-values.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  // The name is written in the local 8-bit code page, as the byte for ö shows, and every line ends
  // with CR LF.
  const QByteArray head = "ZEP for Windows\t- Measurements -\tVeltaro\r\nPatient-#.: 17\tName: J\xF6rg Maier\r\n" +
                          pic.FileName.toLocal8Bit() + "\r\n\r\nValue:\tAmount:\r\n0\t3\r\n1\t0\r\n";
  EXPECT_TRUE(text.startsWith(head)) << text.left(200).toStdString();
  EXPECT_TRUE(text.endsWith("254\t0\r\n255\t7\r\n"));
  // Five header lines plus one line for each value 0 … 255; the 257th counter is not written.
  EXPECT_EQ(text.count('\n'), 5 + 256);
  EXPECT_TRUE(dialogs.calls.empty());

  pic.FileName = dir.filePath(QStringLiteral("missing/a.d4w"));
  // A missing folder makes the export fail with exactly one error dialog.
  EXPECT_FALSE(ExportDistribution(pic, counts, dialogs));
  EXPECT_EQ(dialogs.Texts(), QStringList{QStringLiteral("Error exporting")});
}

TEST(Rectangle, SizeHalfSizesAndReadouts) {
  // Sizes in µm become half sizes in screen pixels. 1000 µm over 7.8125 µm is 128 cells, half 64;
  // 1000 µm over 33.33 µm is 30 lines, half 15. A 512 × 192 screen doubles both steps, and depth 0
  // gives no size.
  EXPECT_EQ(RectangleHalfSize({1000, 1000}, 8000, {1024, 384}), QSize(64, 15));
  EXPECT_EQ(RectangleHalfSize({500, 2000}, 8000, {512, 192}), QSize(16, 15));
  EXPECT_FALSE(RectangleHalfSize({1000, 1000}, 0, {1024, 384}));
  // For 1429 × 1400 µm, the diagonal √(1429² + 1400²) ≈ 2000.5 rounds to 2001, and the area 2.0006
  // mm² shows as 2.00.
  const SizeReadouts r = RectangleSizeReadouts({1429, 1400});
  EXPECT_EQ(r.depth, QStringLiteral("1429 µm"));
  EXPECT_EQ(r.width, QStringLiteral("1400 µm"));
  EXPECT_EQ(r.diagonal, QStringLiteral("2001 µm"));
  EXPECT_EQ(r.area, Dec("2.00 mm²"));
  // SizeOfCells goes the other way: 2 × 64 × 7.8125 = 1000 µm and 2 × 15 × 33.33 = 1000 µm.
  EXPECT_EQ(SizeOfCells({512, 192, 64, 15}, 8000), (RectangleSize{1000, 1000}));
}

// The 10 × 10 square gives 100 cells and the triangle 10 + 9 + … + 1 = 55. Parts outside the image
// are dropped, so the square around 0, 0 keeps only its 5 × 5 quarter inside.
TEST(FreeForm, FillOfCellCentresInside) {
  const QSize image(1024, 384);
  struct Case {
    const char* what;
    QPolygon polygon;
    long long cells;
  } cases[] = {
      {"square", QPolygon({QPoint(10, 10), QPoint(20, 10), QPoint(20, 20), QPoint(10, 20)}), 100},
      {"triangle", QPolygon({QPoint(0, 0), QPoint(10, 0), QPoint(0, 10)}), 55},
      {"reaching outside the image", QPolygon({QPoint(-5, -5), QPoint(5, -5), QPoint(5, 5), QPoint(-5, 5)}), 25},
      {"a line fills nothing", QPolygon({QPoint(0, 0), QPoint(10, 10)}), 0},
      {"extreme corners fill the whole image",
       QPolygon({QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MIN), QPoint(INT_MAX, INT_MAX), QPoint(INT_MIN, INT_MAX)}),
       1024 * 384},
      {"empty", QPolygon(), 0},
  };
  for (const Case& c : cases) {
    long long cells = 0;
    // Runs are inclusive, so each adds to − from + 1 cells.
    for (const CellRun& run : FillPolygon(c.polygon, image)) cells += run.to - run.from + 1;
    EXPECT_EQ(cells, c.cells) << c.what;
  }
}

TEST(FreeForm, ClassesOverlapAndRatios) {
  // e = 2 |v − 128|: columns 0 … 9 e = 0, 10 … 19 e = 16, 20 … 29 e = 30, 30 … 39 e = 50, 40 … 49 e = 200.
  TPicInfo pic = UniformScan(100, {{10, 19, 136}, {20, 29, 143}, {30, 39, 153}, {40, 49, 228}});
  const QPolygon rows0to9({QPoint(0, 0), QPoint(50, 0), QPoint(50, 10), QPoint(0, 10)});
  const FreeFormResult r = EvaluateFreeForm(pic, rows0to9);
  EXPECT_EQ(r.sums.n, 500);
  // The classes overlap: Low (0-30) holds e = 0, 16 and 30 and so includes Very Low. e = 50 counts
  // in Medium only, so High takes just the 200 cells of e = 200.
  EXPECT_EQ(r.classes, (std::array<long long, 4>{100, 300, 100, 200}));
  const FreeFormTexts t = FreeFormReadouts(r, CellArea(pic));
  EXPECT_EQ(t.pixelCount, QStringLiteral("500 [Pixels]"));
  EXPECT_EQ(t.density, QStringLiteral("59"));  // 2 · (0 + 8 + 15 + 25 + 100) · 100 / 500 = 59.2
  EXPECT_EQ(t.area, Dec("0.13 mm²"));          // 500 · 7.8125 · 33.33 µm²
  EXPECT_EQ(t.classItems[0], Dec("Very Low (0-15): 100 ( 20.00 % )"));
  EXPECT_EQ(t.classItems[1], Dec("Low    (0-30): 300 ( 60.00 % )"));
  EXPECT_EQ(t.classItems[3], Dec("High (50-255): 200 ( 40.00 % )"));
  EXPECT_EQ(t.classLines[2], Dec("Medium\t31-50\t100\t20.00 %"));
  // Ratios divide class counts: 200 / 100 = 2.00 and 100 / 300 = 0.33.
  EXPECT_EQ(t.ratioItems[0], Dec("High/VeryLow: 2.00"));
  EXPECT_EQ(t.ratioItems[3], Dec("Medium/Low: 0.33"));

  // Only e = 200: empty denominators give "n.a.".
  const FreeFormTexts high = FreeFormReadouts(
      EvaluateFreeForm(pic, QPolygon({QPoint(40, 0), QPoint(50, 0), QPoint(50, 1), QPoint(40, 1)})), 1.0);
  EXPECT_EQ(high.ratioItems[0], QStringLiteral("High/VeryLow: n.a."));
  EXPECT_EQ(high.ratioItems[1], QStringLiteral("High/Low: n.a."));
  // An empty polygon: no density, no shares.
  const FreeFormTexts none = FreeFormReadouts(EvaluateFreeForm(pic, QPolygon()), 1.0);
  EXPECT_EQ(none.density, QStringLiteral("n.a."));
  EXPECT_EQ(none.pixelCount, QStringLiteral("0 [Pixels]"));
  EXPECT_EQ(none.classLines[0], QStringLiteral("Very Low\t0-15\t0\tn.a. %"));
}

// Cell area is depth per sample times 100/3 µm per line. The old format spreads the same 8000 µm
// over 1008 samples instead of 1024.
TEST(FreeForm, CellAreaFromTheGeometryWhereTheRecordHasNone) {
  for (const auto& [type, area] : std::vector<std::pair<std::uint8_t, double>>{
           {ScanType::Scan, 8000.0 / 1024 * 100 / 3}, {ScanType::Raw16, 8000.0 / 1024 * 100 / 3},
           {ScanType::XPair, 8000.0 / 1024 * 100 / 3}, {ScanType::OldFormat, 8000.0 / 1008 * 100 / 3}}) {
    TPicInfo pic;
    pic.TypeCode = type;
    pic.SetSampleRate(100);
    EXPECT_DOUBLE_EQ(CellArea(pic), area) << int(type);
  }
}

TEST(XScan, VolumeOutwardFromEachMiddle) {
  RowWidths scan{}, x{};
  // Scan rows 10 … 12 (middle 11), X rows 200 … 201 (middle 200): pairs (11, 200), (10, 201).
  scan[10] = 2;
  scan[11] = 4;
  scan[12] = 6;
  x[200] = 3;
  x[201] = 5;
  const auto term = [](int a, int b) { return double(RoundHalfEven(8.0 * a * 3.14 * 8.0 * b / 4.0 * 33.0)); };
  // Each pair adds the round-half-even of 8a · 3.14 · 8b / 4 · 33. Scan row 12 has no X partner
  // and adds nothing, and an empty X scan gives 0.
  EXPECT_DOUBLE_EQ(XScanVolume(scan, x), term(4, 3) + term(2, 5));
  EXPECT_DOUBLE_EQ(XScanVolume(scan, RowWidths{}), 0.0);
  // Volumes are in µm³, 1e9 to the mm³.
  EXPECT_EQ(VolumeText(2.5e9), Dec("2.500 mm³"));

  // The rectangle from y 5 to 8 fills rows 5 … 7 with 10 cells each and leaves row 8 empty.
  const RowWidths counted = CountRowWidths(QPolygon({QPoint(10, 5), QPoint(20, 5), QPoint(20, 8), QPoint(10, 8)}));
  EXPECT_EQ(counted[4], 0);
  EXPECT_EQ(counted[5], 10);
  EXPECT_EQ(counted[7], 10);
  EXPECT_EQ(counted[8], 0);
}

TEST(Lines, DistancesAndAngles) {
  const LayerScale s = ScaleOf(8000, {512, 192});  // 15.625 µm and 66.67 µm per pixel
  EXPECT_DOUBLE_EQ(s.x, 15.625);
  EXPECT_DOUBLE_EQ(Distance({0, 0}, {64, 0}, s), 1000.0);
  EXPECT_NEAR(Distance({10, 10}, {10, 40}, s), 2000.0, 1e-9);
  // Angles are measured against the vertical in µm, not pixels: 64 px across is 90°, 30 px down is
  // 0°, and 128 × 15.625 = 2000 µm against 30 × 66.67 = 2000 µm gives 45°.
  EXPECT_DOUBLE_EQ(LineAngle({0, 0}, {64, 0}, s), 90.0);
  EXPECT_DOUBLE_EQ(LineAngle({0, 0}, {0, 30}, s), 0.0);
  EXPECT_NEAR(LineAngle({0, 0}, {128, 30}, s), 45.0, 1e-9);
  // The sign follows the two offsets: opposite signs give −45°, equal signs +45°.
  EXPECT_NEAR(SignedLineAngle({0, 0}, {-128, 30}, s), -45.0, 1e-9);
  EXPECT_NEAR(SignedLineAngle({0, 0}, {-128, -30}, s), 45.0, 1e-9);
  EXPECT_NEAR(SignedLineAngle({0, 0}, {128, -30}, s), -45.0, 1e-9);
  // Micrometres become millimetres with the given number of digits: 1234.4 µm gives 1.234 mm and
  // 1235 µm gives 1.24 mm.
  EXPECT_EQ(MillimetreText(1234.4, 3), Dec("1.234 mm"));
  EXPECT_EQ(MillimetreText(1235, 2), Dec("1.24 mm"));

  // AngleBetween returns a2 − a1 when that is positive and 180 + (a2 − a1) otherwise. So −30 to 20
  // gives 50, 30 to −20 gives 130, and equal angles give 180.
  struct Case {
    double a1, a2, angle;
  } cases[] = {{-30, 20, 50}, {30, -20, 130}, {20, 50, 30}, {50, 20, 150}, {-50, -20, 30}, {-20, -50, 150},
               {0, 0, 180}, {0, 40, 40}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(AngleBetween(c.a1, c.a2), c.angle) << c.a1 << " " << c.a2;
}

}  // namespace
}  // namespace zep::analysis
