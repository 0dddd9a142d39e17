/*
 * Exercises the viewer's imaging code under GoogleTest: colour table loading, scan rendering in
 * plain, doubled, quadrupled and thumbnail forms, identification text, list previews of files,
 * signal processing, the adjustment chain, zoom geometry, series slices and line pairs. Most tests
 * build synthetic scans of kSampleCount samples, 1024 per line and 384 lines, and render them
 * through coded colour tables, so that each pixel can be decoded back into the table entry and
 * scale that produced it. ReferenceDouble and ReferenceQuad recompute the enlarged pictures pixel
 * by pixel, and each rendered picture must equal them exactly. The adjustment tests compare the
 * one-pass ApplyChain with ApplyChainStepByStep across reused workspaces, moved workspaces and
 * threads. A global environment creates an offscreen QGuiApplication before any test runs, because
 * drawing text needs fonts.
 */
#include "common/Dialogs.h"
#include "testing/FakeDialogs.h"
#include "testing/FifoWatch.h"
#include "viewer/data/PicInfo.h"
#include "viewer/data/PicInfo3D.h"
#include "viewer/imaging/Adjustment.h"
#include "viewer/imaging/ColourTables.h"
#include "viewer/imaging/FilePreview.h"
#include "viewer/imaging/Render.h"
#include "viewer/imaging/SeriesRender.h"
#include "viewer/imaging/SignalProcessing.h"
#include "viewer/imaging/Zoom.h"

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QtEndian>
#include <random>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <thread>

using namespace zep::imaging;

namespace {

// Text drawing needs fonts, and fonts need a GUI application (offscreen).
class GuiEnvironment : public ::testing::Environment {
 public:
  // Runs once before all tests. The offscreen platform is chosen only when QT_QPA_PLATFORM is
  // unset, so a platform set from outside is kept. argc and argv are static because
  // QGuiApplication keeps referring to them for as long as it exists.
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "test_imaging";
    static char* argv[] = {name, nullptr};
    app_ = new QGuiApplication(argc, argv);
  }
  // Runs once after all tests and ends the application that SetUp created.
  void TearDown() override { delete app_; }

 private:
  // Owned by the environment; null until SetUp runs.
  QGuiApplication* app_ = nullptr;
};
::testing::Environment* const guiEnvironment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);


// A table whose every byte tells where it lies, so that a misplaced read shows.
QByteArray PatternBytes(int size, int salt) {
  // Byte i holds (i · 7 + salt) & 0xff; with salt 1, byte 99 holds 694 & 255 = 182. Because 7 is
  // odd, any 256 consecutive bytes are all different, so a read from the wrong offset gives
  // different bytes.
  QByteArray bytes(size, '\0');
  for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + salt) & 0xff);
  return bytes;
}

// An ASSERT failure here returns only from this helper, but the fatal failure is still recorded on
// the running test.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// Checks the bytes from index `from` to the end, for example the part of a table past a short
// read.
bool AllZero(const std::vector<std::uint8_t>& v, size_t from = 0) {
  return std::all_of(v.begin() + static_cast<long>(from), v.end(), [](std::uint8_t b) { return b == 0; });
}

// Each test gets a fresh temporary directory holding the three table file names and a fresh
// ColourTables. Tables that are never loaded are expected to read as zero.
class ColourTableLoading : public ::testing::Test {
 protected:
  // The directory and everything written into it are removed when the fixture is destroyed.
  QTemporaryDir dir;
  QString f8() const { return dir.filePath("zepini.ovl"); }
  QString f12() const { return dir.filePath("zepini12.ovl"); }
  QString f16() const { return dir.filePath("zepini16.ovl"); }
  ColourTables tables;
};

// Each file gets a different salt, so a table filled from the wrong file, or at the wrong offset,
// fails the byte-for-byte comparison.
TEST_F(ColourTableLoading, AllThreeFilesLoad) {
  const QByteArray a = PatternBytes(kTableBytes8, 1), b = PatternBytes(kTableBytes12, 2),
                   c = PatternBytes(kTableBytes16, 3);
  WriteFile(f8(), a);
  WriteFile(f12(), b);
  WriteFile(f16(), c);
  ASSERT_TRUE(LoadColourTables(tables, f8(), f12(), f16()));
  EXPECT_EQ(0, std::memcmp(tables.table8.data(), a.constData(), a.size()));
  EXPECT_EQ(0, std::memcmp(tables.table12.data(), b.constData(), b.size()));
  EXPECT_EQ(0, std::memcmp(tables.table16.data(), c.constData(), c.size()));
}

// Only the first file exists. The load still succeeds, and the second and third tables stay zero.
TEST_F(ColourTableLoading, OptionalFilesMayBeMissing) {
  WriteFile(f8(), PatternBytes(kTableBytes8, 1));
  EXPECT_TRUE(LoadColourTables(tables, f8(), f12(), f16()));
  EXPECT_TRUE(AllZero(tables.table12));
  EXPECT_TRUE(AllZero(tables.table16));
}

// The second file exists but must stay unread. The byte set in table8 must be cleared by the
// failed load, which shows that loading empties the tables before reading.
TEST_F(ColourTableLoading, MissingFirstFileStopsBeforeTheOthers) {
  WriteFile(f12(), PatternBytes(kTableBytes12, 2));
  tables.table8[5] = 9;  // an earlier load is forgotten
  EXPECT_FALSE(LoadColourTables(tables, f8(), f12(), f16()));
  EXPECT_TRUE(AllZero(tables.table8));
  EXPECT_TRUE(AllZero(tables.table12));
}

// A 100-byte first file: the load fails, the 100 bytes read so far stay in table8 (byte 99 = 182),
// the rest of table8 is zero, and the second table is never read although its file exists.
TEST_F(ColourTableLoading, ShortFirstFileKeepsWhatWasRead) {
  WriteFile(f8(), PatternBytes(100, 1));
  WriteFile(f12(), PatternBytes(kTableBytes12, 2));
  EXPECT_FALSE(LoadColourTables(tables, f8(), f12(), f16()));
  EXPECT_EQ(tables.table8[99], static_cast<std::uint8_t>((99 * 7 + 1) & 0xff));
  EXPECT_TRUE(AllZero(tables.table8, 100));
  EXPECT_TRUE(AllZero(tables.table12));
}

// The second file is one byte short. Every byte up to index kTableBytes12 − 2 is kept, the last
// one stays zero, and the complete third file is not loaded.
TEST_F(ColourTableLoading, ShortSecondFileEndsLoadingBeforeTheThird) {
  WriteFile(f8(), PatternBytes(kTableBytes8, 1));
  WriteFile(f12(), PatternBytes(kTableBytes12 - 1, 2));
  WriteFile(f16(), PatternBytes(kTableBytes16, 3));
  EXPECT_FALSE(LoadColourTables(tables, f8(), f12(), f16()));
  EXPECT_EQ(tables.table12[kTableBytes12 - 2], static_cast<std::uint8_t>(((kTableBytes12 - 2) * 7 + 2) & 0xff));
  EXPECT_EQ(tables.table12[kTableBytes12 - 1], 0);
  EXPECT_TRUE(AllZero(tables.table16));
}

// A missing optional file counts as success (see OptionalFilesMayBeMissing), but an optional file
// that is present and too short makes the whole load fail.
TEST_F(ColourTableLoading, ShortThirdFileFails) {
  WriteFile(f8(), PatternBytes(kTableBytes8, 1));
  WriteFile(f16(), PatternBytes(10, 3));
  EXPECT_FALSE(LoadColourTables(tables, f8(), f12(), f16()));
}

// FifoWatch creates a FIFO at the path and reports whether anyone opened it. Opening a FIFO for
// reading blocks until a writer appears, so the loader must reject non-regular files without
// opening them.
TEST_F(ColourTableLoading, TablesThatAreNotRegularFilesAreNeverOpened) {
  // An optional table that is a FIFO counts as missing; the first table as a FIFO fails.
  WriteFile(f8(), PatternBytes(kTableBytes8, 1));
  zep::testing::FifoWatch fifo12(f12());
  ASSERT_TRUE(fifo12.Made());
  EXPECT_TRUE(LoadColourTables(tables, f8(), f12(), f16()));
  EXPECT_TRUE(AllZero(tables.table12));
  // The regular first table is swapped for a FIFO, while the FIFO as second table is still in
  // place.
  QFile::remove(f8());
  zep::testing::FifoWatch fifo8(f8());
  ASSERT_TRUE(fifo8.Made());
  EXPECT_FALSE(LoadColourTables(tables, f8(), f12(), f16()));
  EXPECT_FALSE(fifo8.Opened());
  EXPECT_FALSE(fifo12.Opened());
}

// A first file 50 bytes longer than its table still loads; only kTableBytes8 bytes are taken.
TEST_F(ColourTableLoading, LongerFilesReadOnlyTheirTable) {
  WriteFile(f8(), PatternBytes(kTableBytes8 + 50, 1));
  EXPECT_TRUE(LoadColourTables(tables, f8(), f12(), f16()));
}

// An entry spans kEntryBytes bytes, and its colour is built from bytes 0, 2 and 4 only. The entry
// lies at scale · kScaleBytes + entry · kEntryBytes. Colour12At takes the flat index scale · 4096
// + entry, so (2, 4000) and 12192 name the same entry. All colours are opaque.
TEST(ColourTableEntries, ColoursComeFromBytesZeroTwoFour) {
  ColourTables t;
  const long at = 3 * kScaleBytes8 + 200 * kEntryBytes;
  for (int i = 0; i < 6; ++i) t.table8[at + i] = static_cast<std::uint8_t>(10 + i);
  EXPECT_EQ(t.Colour8(3, 200), qRgb(10, 12, 14));
  EXPECT_EQ(qAlpha(t.Colour8(3, 200)), 255);
  const long at12 = 2 * kScaleBytes12 + 4000 * kEntryBytes;
  for (int i = 0; i < 6; ++i) t.table12[at12 + i] = static_cast<std::uint8_t>(50 + i);
  EXPECT_EQ(t.Colour12(2, 4000), qRgb(50, 52, 54));
  EXPECT_EQ(t.Colour12At(2 * 4096 + 4000), qRgb(50, 52, 54));
  // Past the last scale there is nothing: black.
  EXPECT_EQ(t.Colour8(8, 0), qRgb(0, 0, 0));
}

// Scale 4 is set up with red = entry and blue = 255 − entry. The horizontal bar is 256 × 1 with
// entry x at column x. The vertical bar is 1 × 256 with entry 255 at the top, so row y shows entry
// 255 − y: row 55 gives entry 200, which is (200, 0, 55).
TEST(ColourBar, HorizontalAndVertical) {
  ColourTables t;
  for (int e = 0; e < 256; ++e) {
    t.table8[4 * kScaleBytes8 + e * 6] = static_cast<std::uint8_t>(e);
    t.table8[4 * kScaleBytes8 + e * 6 + 4] = static_cast<std::uint8_t>(255 - e);
  }
  QImage bar;
  MakeColourBar(4, true, bar, t);
  ASSERT_EQ(bar.size(), QSize(256, 1));
  EXPECT_EQ(bar.format(), QImage::Format_ARGB32);
  EXPECT_EQ(bar.pixel(0, 0), qRgb(0, 0, 255));
  EXPECT_EQ(bar.pixel(200, 0), qRgb(200, 0, 55));
  MakeColourBar(4, false, bar, t);
  ASSERT_EQ(bar.size(), QSize(1, 256));
  EXPECT_EQ(bar.pixel(0, 255), qRgb(0, 0, 255));
  EXPECT_EQ(bar.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(bar.pixel(0, 55), qRgb(200, 0, 55));
}

}  // namespace

namespace {

// Colour tables that tell which entry of which scale a pixel shows: first table red = entry,
// green = 16 × scale, blue = 7; second table red = entry & 255, green = (entry >> 8) | 16 × scale.
ColourTables CodedTables() {
  // Every scale of both tables is coded. The low nibble of the 12-bit green holds entry >> 8,
  // which is below 16 for entries below 4096, and the high nibble holds the scale. Entry 4000 of
  // scale 2 gives red 160 and green 15 | 32 = 47. Blue 7 or 9 tells which table was read.
  ColourTables t;
  for (int k = 0; k < kColourScaleCount; ++k) {
    for (int e = 0; e < 256; ++e) {
      std::uint8_t* p = t.table8.data() + k * kScaleBytes8 + e * 6;
      p[0] = static_cast<std::uint8_t>(e);
      p[2] = static_cast<std::uint8_t>(16 * k);
      p[4] = 7;
    }
    for (int e = 0; e < 4096; ++e) {
      std::uint8_t* p = t.table12.data() + k * kScaleBytes12 + e * 6;
      p[0] = static_cast<std::uint8_t>(e & 0xff);
      p[2] = static_cast<std::uint8_t>((e >> 8) | (16 * k));
      p[4] = 9;
    }
  }
  return t;
}
// Built once, on first use, and then shared read-only by every test.
const ColourTables& Coded() {
  static const ColourTables t = CodedTables();
  return t;
}
// Inverts the red coding of the first table.
int Entry8(QRgb c) { return qRed(c); }
// Rejoins red with the low nibble of green: red 160 and green 47 give 160 | (15 << 8) = 4000. The
// scale in the high nibble is masked off.
int Entry12(QRgb c) { return qRed(c) | ((qGreen(c) & 15) << 8); }

// A whole scan of one value. 127 serves as the rest value throughout these tests.
std::vector<std::uint8_t> Constant(int v) { return std::vector<std::uint8_t>(kSampleCount, static_cast<std::uint8_t>(v)); }

// The same seed always gives the same scan, since mt19937 is fully determined by its seed; only
// the low byte of each draw is kept.
std::vector<std::uint8_t> Random(unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<std::uint8_t> s(kSampleCount);
  for (auto& v : s) v = static_cast<std::uint8_t>(rng() & 0xff);
  return s;
}

// ---------------------------------------------------------------- colour rules

struct RuleCase {
  // The sample value placed in the scan and the 8-bit entries it should select with magnitude
  // rendering and with direct rendering.
  int sample;
  int magnitudeEntry;
  int directEntry;
};

// The expected magnitude entries are twice the distance from the rest band 127/128: 100 → 2 · 27 =
// 54, 200 → 2 · 72 = 144, 0 and 255 → 254, while 127 and 128 give 0. Direct rendering uses the
// sample itself as the entry.
TEST(ColourRules, SingleSamplesThroughEachRule) {
  const RuleCase cases[] = {{127, 0, 127}, {128, 0, 128}, {0, 254, 0}, {255, 254, 255}, {100, 54, 100}, {200, 144, 200}};
  for (const auto& c : cases) {
    auto samples = Constant(127);
    samples[5 * 1024 + 7] = static_cast<std::uint8_t>(c.sample);  // line 5, sample 7
    QImage img;
    RenderSingle(samples.data(), true, 3, img, Coded());
    ASSERT_EQ(img.size(), QSize(1024, 384));
    EXPECT_EQ(Entry8(img.pixel(7, 383 - 5)), c.magnitudeEntry) << c.sample;
    EXPECT_EQ(qGreen(img.pixel(7, 383 - 5)), 48);
    EXPECT_EQ(qAlpha(img.pixel(7, 383 - 5)), 255);
    RenderSingle(samples.data(), false, 3, img, Coded());
    EXPECT_EQ(Entry8(img.pixel(7, 383 - 5)), c.directEntry) << c.sample;
  }
}

// For 16-bit raw values the rest band is 2047/2048. Magnitude is twice the distance, up to 4094: 0
// and 4095 give 4094, while 1 and 4094 give 4092. Direct rendering keeps the value up to 4094, so
// 4095 and 60000 both give 4094.
TEST(ColourRules, TwelveBitEnds) {
  struct Case {
    int value, magnitude, direct;
  };
  const Case cases[] = {{0, 4094, 0}, {4095, 4094, 4094}, {2048, 0, 2048}, {2047, 0, 2047}, {4094, 4092, 4094},
                        {1, 4092, 1}, {60000, 4094, 4094}};
  std::vector<std::uint16_t> raw(kRawCount, 2048);
  for (std::size_t i = 0; i < std::size(cases); ++i) raw[3 * 1024 + 10 + i] = static_cast<std::uint16_t>(cases[i].value);
  QImage mag, direct;
  RenderRaw16(raw.data(), true, 2, mag, Coded());
  RenderRaw16(raw.data(), false, 2, direct, Coded());
  ASSERT_EQ(mag.size(), QSize(1024, 768));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(Entry12(mag.pixel(10 + i, 767 - 3)), cases[i].magnitude) << cases[i].value;
    EXPECT_EQ(Entry12(direct.pixel(10 + i, 767 - 3)), cases[i].direct) << cases[i].value;
    // The high nibble of green holds the scale, and 2 was requested.
    EXPECT_EQ(qGreen(mag.pixel(10 + i, 767 - 3)) >> 4, 2);
  }
}

// Scale 7 is the last coded scale: direct 127 gives red 127, green 16 · 7 = 112 and blue 7. Scale
// 8 reads past the table and gives black.
TEST(ColourRules, ScaleSevenAndBeyondTheTable) {
  auto samples = Constant(127);
  QImage img;
  RenderSingle(samples.data(), false, 7, img, Coded());
  EXPECT_EQ(img.pixel(0, 0), qRgb(127, 112, 7));
  RenderSingle(samples.data(), false, 8, img, Coded());  // past the eighth scale: nothing there
  EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));
}

// The pattern shows scale 4 of the 12-bit table: column c holds entry 1024 + c, and every row
// equals row 0.
TEST(ColourRules, PatternShowsTheFifthScaleOfTheSecondTable) {
  QImage img;
  RenderColourPattern(img, Coded());
  ASSERT_EQ(img.size(), QSize(1024, 384));
  for (int c : {0, 1, 500, 1023}) {
    EXPECT_EQ(Entry12(img.pixel(c, 0)), 1024 + c);
    EXPECT_EQ(qGreen(img.pixel(c, 200)) >> 4, 4);
    EXPECT_EQ(img.pixel(c, 383), img.pixel(c, 0));
  }
}

// ---------------------------------------------------------------- enlarged pictures

int Round2(int a, int b) { return AverageHalfEven(a, b); }

TEST(AverageHalfEven, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(AverageHalfEven(3, 4), 4);  // 3.5
  EXPECT_EQ(AverageHalfEven(1, 2), 2);  // 1.5
  EXPECT_EQ(AverageHalfEven(2, 3), 2);  // 2.5
  EXPECT_EQ(AverageHalfEven(0, 1), 0);  // 0.5
  EXPECT_EQ(AverageHalfEven(10, 20), 15);
}

// The doubled picture pixel by pixel as its table reads.
QImage ReferenceDouble(const std::vector<std::uint8_t>& s, QRgb undrawn) {
  // Sample x of line L sets pixel (2x, 767 − 2L) to its own magnitude, its right neighbour to the
  // average with sample x + 1, the pixel above to the average with line L + 1, and the diagonal
  // pixel to the average with the diagonal sample. The last sample and the last line have no
  // neighbour, so column 2047 and row 0 keep `undrawn`.
  QImage img(2048, 768, QImage::Format_ARGB32);
  img.fill(undrawn);
  const auto m = [&](int line, int x) { return Magnitude(s[line * 1024 + x]); };
  // Scale 1 at entry 2 · magnitude, so magnitudes 0 to 127 land on the even entries 0 to 254.
  const auto colour = [&](int value) { return Coded().Colour8(1, 2 * value); };
  for (int L = 0; L < 384; ++L)
    for (int x = 0; x < 1024; ++x) {
      const int b = m(L, x);
      img.setPixel(2 * x, 767 - 2 * L, colour(b));
      if (x < 1023) img.setPixel(2 * x + 1, 767 - 2 * L, colour(Round2(b, m(L, x + 1))));
      if (L < 383) img.setPixel(2 * x, 766 - 2 * L, colour(Round2(b, m(L + 1, x))));
      if (x < 1023 && L < 383) img.setPixel(2 * x + 1, 766 - 2 * L, colour(Round2(b, m(L + 1, x + 1))));
    }
  return img;
}

TEST(DoubledPicture, MatchesItsTableAndKeepsUndrawnPixels) {
  const auto s = Random(11);
  const QRgb marker = qRgb(1, 2, 3);
  QImage img(2048, 768, QImage::Format_ARGB32);
  img.fill(marker);
  RenderDouble(s.data(), 1, img, Coded());
  EXPECT_EQ(img, ReferenceDouble(s, marker));
  // Column 2047 and row 0 are never drawn.
  for (int y : {0, 1, 400, 767}) EXPECT_EQ(img.pixel(2047, y), marker);
  for (int x : {0, 1, 1000, 2046}) EXPECT_EQ(img.pixel(x, 0), marker);
  EXPECT_NE(img.pixel(2046, 1), marker);
}

TEST(DoubledPicture, NeighbourAveragesAtTheEdges) {
  auto s = Constant(128);          // magnitude 0
  s[0 * 1024 + 1022] = 131;        // line 0, magnitude 3
  s[0 * 1024 + 1023] = 132;        // magnitude 4
  s[1 * 1024 + 1023] = 133;        // line 1, magnitude 5
  QImage img;
  RenderDouble(s.data(), 1, img, Coded());
  EXPECT_EQ(Entry8(img.pixel(2044, 767)), 6);      // b = 3
  EXPECT_EQ(Entry8(img.pixel(2045, 767)), 8);      // avg(3, 4) = 3.5 → 4
  EXPECT_EQ(Entry8(img.pixel(2046, 767)), 8);      // b = 4
  EXPECT_EQ(Entry8(img.pixel(2045, 766)), 8);      // avg(3, D = 5) = 4
  EXPECT_EQ(Entry8(img.pixel(2046, 766)), 8);      // avg(4, 5) = 4.5 → 4
  EXPECT_EQ(Entry8(img.pixel(2044, 766)), 4);      // avg(3, 0) = 1.5 → 2
}

int Mid(int p, int q) {
  const int h = AverageHalfEven(std::abs(q - p), 0);
  const int v = p + (q >= p ? 1 : -1) * h;
  return v < 0 || v > 255 ? 0 : v;
}
// Steps the same half distance past q, away from p: Beyond(100, 127) gives h = 14 (13.5 rounds to
// 14) and 141. Beyond(10, 0) gives −5, which becomes 0.
int Beyond(int p, int q) {
  const int h = AverageHalfEven(std::abs(q - p), 0);
  const int v = q + (q >= p ? 1 : -1) * h;
  return v < 0 || v > 255 ? 0 : v;
}

// The quadrupled picture pixel by pixel as its table reads.
QImage ReferenceQuad(const std::vector<std::uint8_t>& s, QRgb undrawn) {
  // Each sample owns a 4 × 4 block. Offsets 0 and 2 carry the sample and its averages with its
  // right, upper and diagonal neighbours (RA, UA, DA). Offset 1 takes Mid of the two values around
  // it, offset 3 takes Beyond, and (3, 1) and (1, 3) average two extrapolations. A pixel is drawn
  // only where its bound holds, so blocks near the right and top edges leave pixels undrawn.
  QImage img(4096, 1536, QImage::Format_ARGB32);
  img.fill(undrawn);
  const auto scale = Coded().Scale8(2);
  const auto m = [&](int line, int x) { return Magnitude(s[line * 1024 + x]); };
  for (int L = 0; L < 384; ++L)
    for (int x = 0; x < 1024; ++x) {
      const int b = m(L, x);
      // RA, UA and DA fall back to 0 at the last sample or line. Those zeros only reach pixels
      // whose bounds already exclude that sample or line.
      const int RA = x < 1023 ? Round2(b, m(L, x + 1)) : 0;
      const int UA = L < 383 ? Round2(b, m(L + 1, x)) : 0;
      const int DA = x < 1023 && L < 383 ? Round2(b, m(L + 1, x + 1)) : 0;
      const auto put = [&](int i, int j, bool drawn, int value) {
        // Offset j runs upward: line L starts at row 1535 − 4L.
        if (drawn) img.setPixel(4 * x + i, 1535 - 4 * L - j, QuadValueColour(scale, value));
      };
      put(0, 0, true, b);
      put(2, 0, x < 1022, RA);
      put(0, 2, L < 382, UA);
      put(2, 2, x < 1022 && L < 382, DA);
      put(1, 0, x < 1023, Mid(b, RA));
      put(3, 0, x < 1021, Beyond(b, RA));
      put(0, 1, L < 382, Mid(b, UA));
      put(0, 3, L < 381, Beyond(b, UA));
      put(1, 1, x < 1023 && L < 382, Mid(b, DA));
      put(3, 3, x < 1021 && L < 381, Beyond(b, DA));
      put(2, 1, x < 1023 && L < 382, Mid(RA, DA));
      put(2, 3, x < 1021 && L < 381, Beyond(RA, DA));
      put(1, 2, x < 1023 && L < 382, Mid(UA, DA));
      put(3, 2, x < 1021 && L < 381, Beyond(UA, DA));
      put(3, 1, x < 1021 && L < 382, Round2(Beyond(b, RA), Beyond(UA, DA)));
      put(1, 3, x < 1023 && L < 381, Round2(Beyond(b, UA), Beyond(RA, DA)));
    }
  return img;
}

// Every third sample is replaced by 128 + (line mod 100), a value constant along each line, so
// that differences between neighbours include both small steps and noise.
TEST(QuadrupledPicture, MatchesItsTableAndKeepsUndrawnPixels) {
  // Smooth structure and noise, so that interpolation and extrapolation both go both ways.
  auto s = Random(5);
  for (int i = 0; i < kSampleCount; i += 3) s[i] = static_cast<std::uint8_t>(128 + (i / 1024) % 100);
  const QRgb marker = qRgb(1, 2, 3);
  QImage img(4096, 1536, QImage::Format_ARGB32);
  img.fill(marker);
  RenderQuad(s.data(), 2, img, Coded());
  const QImage reference = ReferenceQuad(s, marker);
  ASSERT_EQ(img.size(), reference.size());
  EXPECT_TRUE(img == reference);
  EXPECT_EQ(img.pixel(4095, 1535), marker);  // (3, 0) of sample 1023
  // The (3, 0) pixel of sample 1021, column 4087, needs x < 1021 and stays unset; that of sample
  // 1020, column 4083, is drawn.
  EXPECT_EQ(img.pixel(4 * 1021 + 3, 1535), marker);
  EXPECT_NE(img.pixel(4 * 1020 + 3, 1535), marker);
  EXPECT_EQ(img.pixel(0, 0), marker);  // (0, 3) of line 383
}

// A value v selects entry 2v as long as it fits: 127 selects 254, while 128 and above, which only
// extrapolation can reach, select the last entry 255.
TEST(QuadrupledPicture, ValuesPastTheScaleTakeItsLastEntry) {
  const auto scale = Coded().Scale8(0);
  EXPECT_EQ(QuadValueColour(scale, 127), scale[254]);
  EXPECT_EQ(QuadValueColour(scale, 128), scale[255]);
  EXPECT_EQ(QuadValueColour(scale, 190), scale[255]);
  EXPECT_EQ(Beyond(100, 127), 141);  // extrapolation past the largest magnitude
  EXPECT_EQ(Beyond(10, 0), 0);       // -5 becomes 0
}

TEST(Thumbnail, EveryFourthSampleOfEveryFourthLine) {
  std::vector<std::uint8_t> s(kSampleCount);
  for (int i = 0; i < kSampleCount; ++i) s[i] = static_cast<std::uint8_t>(128 + ((i / 1024) + (i % 1024)) % 100);
  QImage img;
  RenderThumbnail(s.data(), 0, img, Coded());
  ASSERT_EQ(img.size(), QSize(256, 96));
  for (int k : {0, 1, 50, 95})
    for (int c : {0, 3, 128, 255})
      EXPECT_EQ(Entry8(img.pixel(c, 95 - k)), 2 * ((4 * k + 4 * c) % 100)) << k << "," << c;
}

// ---------------------------------------------------------------- scan records

zep::TPicInfo RecordWith(const std::vector<std::uint8_t>& samples) {
  // The record is sized through AllocSamples first, and then its samples are replaced by the given
  // scan.
  zep::TPicInfo pic;
  pic.AllocSamples(2);
  pic.Samples = samples;
  return pic;
}

// Pixels of the bottom-right corner that are exactly this colour.
int CountColour(const QImage& img, QRgb colour, QRect area) {
  // Counts pixels of exactly that colour within the rectangle; QRect's right() and bottom() are
  // inclusive, so both loops include the last row and column.
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += img.pixel(x, y) == colour;
  return n;
}

// Scales 2, 4, 6 and 7 get white text, the others black. With every table byte at 120, the picture
// is grey (120, 120, 120), so a black or white pixel can only come from the text. The text must
// lie in the bottom band from column 700 on, never in rows 0 to 339, and must leave the last four
// columns grey.
TEST(IdentificationText, ColourPerScale) {
  const struct {
    int scale;
    QRgb colour;
  } cases[] = {{0, qRgb(0, 0, 0)},       {1, qRgb(0, 0, 0)},       {2, qRgb(255, 255, 255)},
               {3, qRgb(0, 0, 0)},       {4, qRgb(255, 255, 255)}, {5, qRgb(0, 0, 0)},
               {6, qRgb(255, 255, 255)}, {7, qRgb(255, 255, 255)}};
  // Every entry a middle grey: only the text can be black or white.
  ColourTables grey;
  // Sets all six bytes of every entry, including the unused ones.
  for (std::size_t i = 0; i < grey.table8.size(); ++i) grey.table8[i] = 120;
  const auto pic = RecordWith(Constant(127));
  for (const auto& c : cases) {
    EXPECT_EQ(IdentificationTextColour(c.scale), c.colour);
    QImage img;
    RenderScan(pic, 0, c.scale, img, {}, grey);
    const QRect corner(700, 360, 1024 - 700, 24);
    EXPECT_GT(CountColour(img, c.colour, corner), 20) << c.scale;
    // Right end 5 pixels from the edge: the last columns keep the picture.
    EXPECT_EQ(CountColour(img, qRgb(120, 120, 120), QRect(1020, 360, 4, 24)), 4 * 24);
    EXPECT_EQ(CountColour(img, c.colour, QRect(0, 0, 1024, 340)), 0);
  }
}

// With true the text joins name, first name, birth date, location, diagnosis, transducer and
// recording date in a fixed layout, followed by the program mark in brackets and a trailing space;
// with false only the mark is left.
TEST(IdentificationText, TextOfTheRecord) {
  zep::TPicInfo pic;
  pic.Name = "Muster";
  pic.Vorname = "Erika";
  pic.Birthday = "01.02.1960";
  pic.Local = "Unterarm";
  pic.Diag = "Psoriasis";
  pic.Transducer = "20 MHz";
  pic.Date = "03.04.2020";
  EXPECT_EQ(IdentificationText(pic, true),
            "Muster, Erika: 01.02.1960;  Unterarm  Psoriasis  20 MHz  Recording-Date: 03.04.2020  (ZEP by hrx) ");
  EXPECT_EQ(IdentificationText(pic, false), "ZEP by hrx");
}

// After InstallArialSubstitute, the family Arial resolves either to Arial itself or to Liberation
// Sans.
TEST(IdentificationText, ArialResolvesToAnInstalledSansFont) {
  InstallArialSubstitute();
  QFont font(QStringLiteral("Arial"));
  const QString family = QFontInfo(font).family();
  EXPECT_TRUE(family == "Arial" || family == "Liberation Sans") << family.toStdString();
}

// Mode 0 follows the switches, and quadrupling wins over doubling. Mode 4 is quadrupled here.
// Modes 1, 2 and 12 stay 1024 × 384 whatever the switches, mode 8 gives the 256 × 96 thumbnail,
// and modes 10 and 11 give 1024 × 768.
TEST(RenderScanRecord, SizesPerModeAndSwitches) {
  const auto pic = RecordWith(Random(3));
  const struct {
    int mode;
    bool dbl, quad;
    QSize size;
  } cases[] = {{0, false, false, {1024, 384}}, {0, true, false, {2048, 768}}, {4, true, true, {4096, 1536}},
               {0, false, true, {4096, 1536}}, {1, true, true, {1024, 384}},  {2, true, false, {1024, 384}},
               {8, true, true, {256, 96}},     {10, true, true, {1024, 768}}, {11, false, false, {1024, 768}},
               {12, true, false, {1024, 384}}};
  for (const auto& c : cases) {
    QImage img;
    RenderOptions options;
    options.switches.imageDouble = c.dbl;
    options.switches.imageQuad = c.quad;
    RenderScan(pic, c.mode, 4, img, options, Coded());
    EXPECT_EQ(img.size(), c.size) << c.mode;
  }
}

// These modes draw nothing: the bitmap keeps its size and every pixel.
TEST(RenderScanRecord, ModesWithoutPictureLeaveTheBitmap) {
  const auto pic = RecordWith(Random(3));
  for (int mode : {9, 13, 200, 255}) {
    QImage img(10, 10, QImage::Format_ARGB32);
    img.fill(qRgb(5, 6, 7));
    const QImage before = img.copy();
    RenderScan(pic, mode, 4, img, {}, Coded());
    EXPECT_EQ(img, before) << mode;
  }
}

TEST(RenderScanRecord, HilbertModesFollowTheSwitch) {
  auto s = Constant(127);
  s[0] = 20;
  const auto pic = RecordWith(s);
  QImage img;
  RenderOptions options;
  options.drawText = false;
  RenderScan(pic, 6, 0, img, options, Coded());
  EXPECT_EQ(Entry8(img.pixel(0, 383)), 2 * 107);
  options.switches.hilbertMagnitude = false;
  RenderScan(pic, 6, 0, img, options, Coded());
  EXPECT_EQ(Entry8(img.pixel(0, 383)), 20);
  RenderScan(pic, 1, 0, img, {}, Coded());
  EXPECT_EQ(Entry8(img.pixel(0, 383)), 20);
}

// The record preview must equal the plain thumbnail, so it carries no text. In mode 10 the raw
// values of a record made only from 8-bit samples read as 127, which selects
// Magnitude12Entry(127).
TEST(RenderScanRecord, SixteenBitModesAndThePreviewHaveNoTextWhereTheyShouldNot) {
  zep::TPicInfo pic = RecordWith(Constant(127));
  QImage img, noText;
  RenderRecordPreview(pic, 4, img, Coded());
  RenderThumbnail(pic.Samples.data(), 4, noText, Coded());
  EXPECT_EQ(img, noText);
  // 16-bit values not made yet read as 127 each.
  RenderOptions options;
  options.drawText = false;
  RenderScan(pic, 10, 1, img, options, Coded());
  EXPECT_EQ(Entry12(img.pixel(0, 0)), Magnitude12Entry(127));
}

// ---------------------------------------------------------------- list preview

class FilePreviewTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  zep::FakeDialogs dialogs;
  // Writes the bytes under the given name and returns a list entry carrying that path, the file
  // size and the list type.
  zep::TFileInfo Write(const QString& name, const QByteArray& bytes, std::uint8_t type) {
    WriteFile(dir.filePath(name), bytes);
    zep::TFileInfo info;
    info.FileName = dir.filePath(name);
    info.FileSize = static_cast<std::uint32_t>(bytes.size());
    info.Type = type;
    return info;
  }
};

// The 393216 samples of the scan start at byte 4359. Normalising moves the constant 140 to the
// rest value 127, so magnitude entries equal MagnitudeEntry(127); without normalising, the entry
// for 140 shows. No dialog appears.
TEST_F(FilePreviewTest, ConstantScanIsNormalisedToTheRestValue) {
  QByteArray file(402767, '\0');
  file.replace(4359, kSampleCount, QByteArray(kSampleCount, char(140)));
  const auto info = Write("a.d4w", file, 0);
  QImage img;
  ASSERT_TRUE(RenderFilePreview(info, 4, img, true, Coded()));
  EXPECT_EQ(img.size(), QSize(256, 96));
  EXPECT_EQ(Entry8(img.pixel(0, 0)), MagnitudeEntry(127));
  EXPECT_EQ(Entry8(img.pixel(255, 95)), MagnitudeEntry(127));
  ASSERT_TRUE(RenderFilePreview(info, 4, img, false, Coded()));
  EXPECT_EQ(Entry8(img.pixel(10, 10)), MagnitudeEntry(140));
  EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(FilePreviewTest, NormalisationSteps) {
  // Any constant scan ends up at the rest value, since it has no deviation from its own mean to
  // amplify.
  auto s = Constant(140);
  NormaliseSamples(s.data());
  EXPECT_EQ(s[0], 127);
  // Mean 128: 200 → 200 − 128 + 128 = 200 → 197 → 127 + round(70 × 1.122018) = 206.
  s = Constant(128);
  s[0] = 200;
  s[1] = 56;  // keeps the mean at 128
  NormaliseSamples(s.data());
  EXPECT_EQ(s[0], 206);
  EXPECT_EQ(s[1], 51);  // 56 → 59 → 127 − round(68 × 1.122018) = 127 − 76
}

TEST_F(FilePreviewTest, OldFormatLinesAreTripled) {
  QByteArray file(131306, char(127));
  for (int j = 0; j < 127; ++j) file[242 + j * 1024 + 4] = static_cast<char>(130 + j % 50);
  file[242 + 127 * 1024 + 4] = static_cast<char>(200);
  const auto info = Write("old.d4w", file, 1);
  std::vector<std::uint8_t> samples;
  ASSERT_EQ(ReadPreviewSamples(info, samples), PreviewRead::Ok);
  EXPECT_EQ(samples[0 * 1024 + 4], 130);
  EXPECT_EQ(samples[2 * 1024 + 4], 130);
  EXPECT_EQ(samples[3 * 1024 + 4], 131);
  EXPECT_EQ(samples[383 * 1024 + 4], 200);
  EXPECT_EQ(samples[381 * 1024 + 1010], 127);  // the last three lines hold 1008 samples
}

TEST_F(FilePreviewTest, FrameOfAnOldSeriesIsReadAsAnOldFormatBySize) {
  // List type 4 reads its samples by file size like the old single scans.
  QByteArray file(131307, char(127));
  file[243 + 5 * 1024 + 9] = static_cast<char>(190);
  const auto info = Write("frame.d4w", file, zep::ScanType::OldSeriesFrame);
  std::vector<std::uint8_t> samples;
  ASSERT_EQ(ReadPreviewSamples(info, samples), PreviewRead::Ok);
  for (int line : {15, 16, 17}) EXPECT_EQ(samples[line * 1024 + 9], 190) << line;
  QImage img;
  ASSERT_TRUE(RenderFilePreview(info, 4, img, false, Coded()));
  EXPECT_EQ(img.size(), QSize(256, 96));
  EXPECT_TRUE(dialogs.calls.empty());
}

// Raw values are 16-bit little-endian from byte 4359. The preview takes raw index 5 · 2048 + 3 as
// sample 5 · 1024 + 3. The reduction maps 2048 to 128, 4095 to 255 and 24 to 2, that is 24 / 16 =
// 1.5 rounded to the even 2.
TEST_F(FilePreviewTest, SixteenBitScanIsReducedToEightBits) {
  QByteArray file(1579259, '\0');
  for (int i = 0; i < kRawCount; ++i) qToLittleEndian<std::uint16_t>(2048, file.data() + 4359 + 2 * i);
  std::memcpy(file.data() + 4359 + 2 * (5 * 2048 + 3), "\xff\x0f", 2);  // 4095 → 255
  std::memcpy(file.data() + 4359 + 2 * (5 * 2048 + 4), "\x18\x00", 2);  // 24 → 1.5 → 2
  const auto info = Write("raw.d4w", file, 7);
  std::vector<std::uint8_t> samples;
  ASSERT_EQ(ReadPreviewSamples(info, samples), PreviewRead::Ok);
  EXPECT_EQ(samples[0], 128);
  EXPECT_EQ(samples[5 * 1024 + 3], 255);
  EXPECT_EQ(samples[5 * 1024 + 4], 2);
}

// A missing file and a 5000-byte file each show one error dialog, in that order, and leave the 3 ×
// 3 image untouched. A list entry of type 2 fails without adding a third dialog.
TEST_F(FilePreviewTest, MissingAndShortFilesShowTheirMessages) {
  zep::TFileInfo missing;
  missing.FileName = dir.filePath("none.d4w");
  missing.Type = 0;
  QImage img(3, 3, QImage::Format_ARGB32);
  EXPECT_FALSE(RenderFilePreview(missing, 4, img, true, Coded()));
  const auto shortInfo = Write("short.d4w", QByteArray(5000, '\0'), 0);
  EXPECT_FALSE(RenderFilePreview(shortInfo, 4, img, true, Coded()));
  EXPECT_EQ(img.size(), QSize(3, 3));
  EXPECT_EQ(dialogs.Texts(zep::FakeDialogs::Kind::Error),
            QStringList({"Fehler beim Dateizugriff!\rFalls der Fehler erneut auftritt,\rwenden Sie sich bitte an den Hersteller.",
                         "Fehler beim Laden des Bildes.\rFalls der Fehler erneut auftritt,\rwenden Sie sich bitte an den Hersteller."}));
  const auto series = Write("s.3d4", QByteArray(100, '\0'), 2);
  EXPECT_FALSE(RenderFilePreview(series, 4, img, true, Coded()));
  EXPECT_EQ(dialogs.calls.size(), 2u);
}

}  // namespace

namespace {

// ---------------------------------------------------------------- signal processing

// Every line: rest value, a burst of 200 at echo … echo + 30.
std::vector<std::uint8_t> EchoScan(int echo) {
  // The burst spans 31 samples, from echo to echo + 30, on every line.
  auto s = Constant(127);
  for (int l = 0; l < 384; ++l)
    for (int x = echo; x <= echo + 30; ++x) s[l * 1024 + x] = 200;
  return s;
}

// With every echo at sample 300, each found position is 300 and the correction moves nothing.
TEST(PhaseCorrection, AlignedEchoesLeaveTheDataUnchanged) {
  auto s = EchoScan(300);
  const auto before = s;
  const auto pos = PhaseEchoPositions(s.data(), 0, 30);
  for (int p : pos) EXPECT_EQ(p, 300);
  PhaseCorrect(s.data(), 0, 30);
  EXPECT_EQ(s, before);
}

TEST(PhaseCorrection, LinesAreShiftedToTheShallowestEcho) {
  auto s = EchoScan(300);
  // Line 200's echo 20 samples deeper.
  std::fill_n(s.begin() + 200 * 1024, 1024, 127);
  std::fill_n(s.begin() + 200 * 1024 + 320, 31, 200);
  const auto pos = PhaseEchoPositions(s.data(), 0, 30);
  EXPECT_EQ(pos[200], 320);  // within 50 of its neighbours: kept
  PhaseCorrect(s.data(), 0, 30);
  EXPECT_EQ(s[200 * 1024 + 300], 200);
  EXPECT_EQ(s[200 * 1024 + 299], 127);
  EXPECT_EQ(s[200 * 1024 + 331], 127);
}

TEST(PhaseCorrection, MissingEchoes) {
  auto s = EchoScan(300);
  // Lines 2 and 10 without an echo: a ramp that never reaches the sensitivity.
  for (int l : {2, 10})
    for (int x = 0; x < 1024; ++x) s[l * 1024 + x] = static_cast<std::uint8_t>(127 + x % 20);
  auto pos = PhaseEchoPositions(s.data(), 0, 30);
  EXPECT_EQ(pos[2], kPhaseNotFound);  // lines 0 … 3 are never corrected
  EXPECT_EQ(pos[10], 300);            // the mean of its six found neighbours
  const auto line2 = std::vector<std::uint8_t>(s.begin() + 2 * 1024, s.begin() + 3 * 1024);
  PhaseCorrect(s.data(), 0, 30);
  // Without an echo the line moves by the reference itself.
  for (int x : {0, 299}) EXPECT_EQ(s[2 * 1024 + x], line2[x]);
  for (int x : {300, 500, 721}) EXPECT_EQ(s[2 * 1024 + x], line2[x + 300]);
  for (int x : {722, 1023}) EXPECT_EQ(s[2 * 1024 + x], 127);

  // No echo anywhere: the smoothed lines fall back to 0.
  auto flat = Constant(127);
  pos = PhaseEchoPositions(flat.data(), 0, 30);
  EXPECT_EQ(pos[3], kPhaseNotFound);
  EXPECT_EQ(pos[4], 0);
  EXPECT_EQ(pos[380], 0);
  EXPECT_EQ(pos[381], kPhaseNotFound);
}

// A start of 250 becomes the reference, so each burst moves from 300 to 250 and now ends at 280;
// sample 249 was rest and stays so.
TEST(PhaseCorrection, StartSetsTheReference) {
  auto s = EchoScan(300);
  PhaseCorrect(s.data(), 250, 30);
  // Every echo moves from 300 to 250; the samples before the start stay.
  EXPECT_EQ(s[7 * 1024 + 250], 200);
  EXPECT_EQ(s[7 * 1024 + 280], 200);
  EXPECT_EQ(s[7 * 1024 + 281], 127);
  EXPECT_EQ(s[7 * 1024 + 249], 127);
}

// Only the 2 dB gain of about 1.2589 acts on a constant scan: 127 stays, 200 becomes 219 and 60
// becomes 43.
TEST(NewEnvelope, ConstantLines) {
  auto s = Constant(127);
  EnvelopeNew(s.data());
  EXPECT_EQ(s, Constant(127));
  // 200: 2 dB give 127 + round(73 × 1.2589) = 219; the smoothing of equal magnitudes keeps it.
  s = Constant(200);
  EnvelopeNew(s.data());
  EXPECT_EQ(s, Constant(219));
  s = Constant(60);  // 127 − round(67 × 1.2589) = 43
  EnvelopeNew(s.data());
  EXPECT_EQ(s, Constant(43));
}

// Random samples, with every fifth one set close to the rest value, must give the same result from
// EnvelopeNewTwice as from two separate EnvelopeNew runs.
TEST(NewEnvelope, TwiceInOneGoEqualsTwoRuns) {
  for (unsigned seed : {1u, 2u}) {
    auto once = Random(seed);
    for (int i = 0; i < kSampleCount; i += 5) once[i] = static_cast<std::uint8_t>(127 + (i % 7) - 3);
    auto twice = once;
    EnvelopeNew(once.data());
    EnvelopeNew(once.data());
    EnvelopeNewTwice(twice.data());
    EXPECT_EQ(once, twice);
  }
}

TEST(NewEnvelope, SmoothingUsesTheAlreadySmoothedNeighbour) {
  auto s = Constant(127);
  s[100 * 1024 + 500] = 187;  // +60 → +76 after the gain (75.53)
  EnvelopeNew(s.data());
  // Down the lines: line 99 (rest, negative side) 127 − 76 / 3 → 102; line 100 sees
  // 25 + 76 + 0 → 161. Along line 100: sample 499 sees 0 + 0 + 34 → 116, sample 500 then
  // sees that smoothed 11, its own 34 and 0: 127 + 15 = 142.
  EXPECT_EQ(s[100 * 1024 + 499], 116);
  EXPECT_EQ(s[100 * 1024 + 500], 142);
  EXPECT_EQ(s[100 * 1024 + 501], 127 - 5);  // 15 / 3
}

TEST(OldEnvelope, PeaksJoinedLinearly) {
  // Mean 127: +1 on 1 … 511 with a peak of +40 at 200, −1 on 512 … 1023 with −30 at 700.
  std::array<std::uint8_t, 1024> line;
  line[0] = 127;
  for (int x = 1; x < 512; ++x) line[x] = 128;
  for (int x = 512; x < 1024; ++x) line[x] = 126;
  line[200] = 167;
  line[700] = 97;
  EnvelopeOldLine(line.data());
  EXPECT_EQ(line[0], 0);
  // 0 → 80 over 200 samples: slope round(16 × 80 / 200) = 6; value round(6 i / 16).
  EXPECT_EQ(line[1], 0);
  EXPECT_EQ(line[4], 2);      // 1.5
  EXPECT_EQ(line[100], 38);   // 37.5
  EXPECT_EQ(line[199], 75);   // 74.6
  EXPECT_EQ(line[200], 80);
  // The loop ends after the second half-wave; the last stretch falls from (200, 80) to
  // (1023, 0) with slope round(16 × −80 / 823) = −2.
  EXPECT_EQ(line[204], 80);   // −0.5 → 0
  EXPECT_EQ(line[212], 78);   // −1.5 → −2
  EXPECT_EQ(line[700], 18);   // −62.5 → −62
  EXPECT_EQ(line[840], 0);
  EXPECT_EQ(line[900], 0);    // would be −8: the sample range ends at 0
  EXPECT_EQ(line[1023], 126); // keeps its value
}

TEST(SummedAScan, OneRowEqualsItsLine) {
  const auto s = Random(9);
  for (int mode : {0, 1, 2, 6}) {
    const auto sum = SumAScan(s.data(), 50, 50, mode, true);
    EXPECT_EQ(sum.lineCount, 1);
    for (int x : {0, 10, 1023}) {
      const int v = s[(383 - 50) * 1024 + x];
      EXPECT_EQ(sum.points[x], mode == 1 ? v : std::abs(v - 128)) << mode;
    }
  }
}

TEST(SummedAScan, BandAverageAndSummandChoice) {
  auto s = Constant(128);
  s[383 * 1024 + 5] = 131;  // row 0
  s[382 * 1024 + 5] = 132;  // row 1
  const auto sum = SumAScan(s.data(), 0, 1, 0, true);
  EXPECT_EQ(sum.sums[5], 7);
  EXPECT_EQ(sum.points[5], 4);  // 3.5 → 4
  EXPECT_EQ(SummandFor(2, true), Summand::Rectified);
  EXPECT_EQ(SummandFor(2, false), Summand::Raw);
  EXPECT_EQ(SummandFor(4, false), Summand::Rectified);
  EXPECT_EQ(SummandFor(7, true), Summand::Raw);
  EXPECT_EQ(SummandFor(8, true), Summand::None);
  EXPECT_EQ(SumAScan(s.data(), 0, 1, 10, true).points[5], 0);
  zep::TPicInfo pic = RecordWith(s);
  pic.Depth = 0.05;
  SumAScan(pic, 0, 0, 0, true);
  EXPECT_EQ(pic.Depth, 4.0);
}

// With default options mode 2 equals two EnvelopeNew runs, and mode 6 equals them too, since the
// phase correction moves aligned echoes nowhere. The other listed modes leave the samples as they
// are. Options {0, 30, false} make mode 2 apply EnvelopeOld instead.
TEST(DisplayModes, ProcessingPerMode) {
  const auto echo = EchoScan(300);
  auto expected = echo;
  EnvelopeNew(expected.data());
  EnvelopeNew(expected.data());
  auto s = echo;
  ProcessDisplayMode(s.data(), 2, {});
  EXPECT_EQ(s, expected);
  s = echo;
  ProcessDisplayMode(s.data(), 6, {});  // aligned echoes: the phase correction changes nothing
  EXPECT_EQ(s, expected);
  for (int mode : {0, 1, 3, 8, 10, 11, 12}) {
    s = echo;
    ProcessDisplayMode(s.data(), mode, {});
    EXPECT_EQ(s, echo) << mode;
  }
  expected = echo;
  EnvelopeOld(expected.data());
  s = echo;
  ProcessDisplayMode(s.data(), 2, {0, 30, false});
  EXPECT_EQ(s, expected);
}

// ---------------------------------------------------------------- adjustment chain

TEST(Adjustment, InitialSettingsChangeNothing) {
  // Default settings and a TGC of 0 must leave every sample as it was.
  AdjustmentWorkspace workspace;
  auto s = Random(1);
  const auto before = s;
  ApplyChain(s.data(), nullptr, 8000, 0, AdjustmentSettings{}, workspace);
  EXPECT_EQ(s, before);
}

TEST(Adjustment, TGC) {
  AdjustmentWorkspace workspace;
  // The total T is depth / 1000 · TGC = 8 · 0.5 = 4 dB. Sample i is scaled by 10^(i · T / 1024 /
  // 20), so sample 0 keeps factor 1 and sample 1023 gets about 1.584.
  const double f = TGCFactor(1023, 8000, 0.5);  // T = 4 dB
  EXPECT_NEAR(f, std::pow(10.0, 1023 * 4.0 / 1024 / 20), 1e-12);
  EXPECT_NEAR(f, 1.584, 0.001);
  EXPECT_EQ(TGCFactor(0, 8000, 0.5), 1.0);
  auto s = Constant(167);
  s[5] = 87;
  ApplyChain(s.data(), nullptr, 8000, 0.5, AdjustmentSettings{}, workspace);
  // Scaling works around the rest value, so 167 becomes 127 + round(40 · 1.584) = 190 at sample
  // 1023 of every line, the last line included.
  EXPECT_EQ(s[0], 167);                  // sample 0 unchanged
  EXPECT_EQ(s[1023], 127 + 63);          // 40 × 1.584 = 63.4
  EXPECT_EQ(s[383 * 1024 + 1023], 190);
  // T = round(3200 / 1000 × 0.1) = 0: no TGC at all.
  s = Constant(167);
  ApplyChain(s.data(), nullptr, 3200, 0.1, AdjustmentSettings{}, workspace);
  EXPECT_EQ(s, Constant(167));
}

// DC removal moves a constant 140 to 128, the image filter moves it to 127. RemoveDC subtracts the
// mean and adds 128 modulo 256: with mean 10, sample 0 becomes 118 and 10 becomes 128.
TEST(Adjustment, DCRemovalAndFilterOfAConstantScan) {
  AdjustmentWorkspace workspace;
  auto s = Constant(140);
  AdjustmentSettings dc;
  dc.dcRemoval = true;
  ApplyChain(s.data(), nullptr, 8000, 0, dc, workspace);
  EXPECT_EQ(s, Constant(128));
  s = Constant(140);
  AdjustmentSettings filter;
  filter.imageFilter = true;
  ApplyChain(s.data(), nullptr, 8000, 0, filter, workspace);
  EXPECT_EQ(s, Constant(127));
  // Modulo 256: a mean of 10 moves 0 to 118 and 255 to 117.
  s = Constant(10);
  s[0] = 0;
  s[1] = 20;
  RemoveDC(s.data());
  EXPECT_EQ(s[0], 118);
  EXPECT_EQ(s[2], 128);
}

// With 30, values from 130 up become 255, values up to 123 become 0, and 124 to 129 keep their
// value.
TEST(Adjustment, DynamicStretch) {
  const auto t = DynamicStretchTable(30);
  EXPECT_EQ(t[130], 255);
  EXPECT_EQ(t[123], 0);
  for (int v = 124; v <= 129; ++v) EXPECT_EQ(t[v], v);
  const auto t1 = DynamicStretchTable(1);  // q = 30
  EXPECT_EQ(t1[135], 135 + 4);            // 120 / 30
  EXPECT_EQ(t1[45], 45 - 2);              // 1.5 → 2
}

TEST(Adjustment, GainAndAmplification) {
  AdjustmentWorkspace workspace;
  EXPECT_EQ(Amplify(127, 5.0), 127);
  EXPECT_EQ(Amplify(200, 10.0), 255);
  EXPECT_EQ(Amplify(0, 10.0), 0);
  EXPECT_EQ(Amplify(137, 0.25), 129);  // 2.5 → 2
  EXPECT_EQ(Amplify(117, 0.25), 125);
  EXPECT_EQ(Amplify16(2047, 3.0), 2047);
  EXPECT_EQ(Amplify16(4000, 3.0), 4095);
  EXPECT_EQ(Amplify16(100, 3.0), 0);
  AdjustmentSettings gain;
  gain.gain = 6;  // about 1.995
  auto s = Constant(137);
  ApplyChain(s.data(), nullptr, 8000, 0, gain, workspace);
  EXPECT_EQ(s[77], 147);
}

// Mode 1 hides values above 127 by setting them to rest, mode 2 hides values below 128, and mode 0
// changes nothing. In mode 3 with 50 and 200, distances from 127 up to 24 become rest, 25 to 100
// are kept, and larger distances flip to the opposite end: 228 becomes 0 and 26 becomes 255.
TEST(Adjustment, HideModes) {
  struct Case {
    int mode, low, high, v, expected;
  };
  const Case cases[] = {
      {1, 0, 0, 200, 127}, {1, 0, 0, 127, 127}, {1, 0, 0, 126, 126},  {2, 0, 0, 10, 127},   {2, 0, 0, 128, 128},
      {3, 50, 200, 151, 127}, {3, 50, 200, 152, 152}, {3, 50, 200, 227, 227}, {3, 50, 200, 228, 0},
      {3, 50, 200, 103, 127}, {3, 50, 200, 102, 102}, {3, 50, 200, 27, 27},   {3, 50, 200, 26, 255},
      {0, 50, 200, 26, 26}};
  for (const auto& c : cases)
    EXPECT_EQ(HideTable(c.mode, c.low, c.high)[c.v], c.expected) << c.mode << " " << c.v;
}

// A foil depth of 100 sets samples 0 to 99 of every line to 127 and keeps sample 100; a depth of 0
// changes nothing.
TEST(Adjustment, Foil) {
  AdjustmentWorkspace workspace;
  auto s = Constant(200);
  AdjustmentSettings foil;
  foil.foilDepth = 100;
  ApplyChain(s.data(), nullptr, 8000, 0, foil, workspace);
  for (int l : {0, 383}) {
    EXPECT_EQ(s[l * 1024 + 99], 127);
    EXPECT_EQ(s[l * 1024 + 100], 200);
  }
  foil.foilDepth = 0;
  s = Constant(200);
  ApplyChain(s.data(), nullptr, 8000, 0, foil, workspace);
  EXPECT_EQ(s, Constant(200));
}

// Each case also passes raw 16-bit values, which include values above 4095, so both the 8-bit and
// the 16-bit results must match the step-by-step chain.
TEST(Adjustment, OnePassEqualsTheStepsOneAfterTheOther) {
  AdjustmentWorkspace workspace;
  const struct {
    AdjustmentSettings settings;
    double depth, tgc;
  } cases[] = {
      {{true, true, 0, 3, 10, 3, 50, 200, 40}, 8000, 1.5},
      {{true, false, 0, -12, 0, 1, 0, 0, 0}, 3200, 8},
      {{false, true, 0, 12, 30, 2, 0, 0, 1000}, 16000, 0.5},
      {{true, true, 0, 100, 5, 0, 0, 0, 0}, 128000, 8},
      {{false, false, 0, 0, 0, 3, 127, 255, 3}, 4000, 0},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    auto fast = Random(100 + static_cast<unsigned>(i));
    for (int k = 0; k < kSampleCount; k += 7) fast[k] = static_cast<std::uint8_t>(100 + k % 60);
    auto steps = fast;
    std::vector<std::uint16_t> rawFast(kRawCount), rawSteps;
    for (int k = 0; k < kRawCount; ++k) rawFast[k] = static_cast<std::uint16_t>((k * 37) % 4500);
    rawSteps = rawFast;
    ApplyChain(fast.data(), rawFast.data(), cases[i].depth, cases[i].tgc, cases[i].settings, workspace);
    ApplyChainStepByStep(steps.data(), rawSteps.data(), cases[i].depth, cases[i].tgc, cases[i].settings);
    EXPECT_EQ(fast, steps) << i;
    EXPECT_EQ(rawFast, rawSteps) << i;
  }
}

// Every value at every sample index: lines 0 … 255 hold (line + index) modulo 256. The TGC that
// one apply leaves in the workspace serves the next with the same total gain (8000 µm at
// 1.5 dB/mm and 4000 µm at 3 dB/mm both give 12 dB), also when the other steps change.
TEST(Adjustment, OnePassEqualsTheStepsForEveryValueAtEverySampleIndex) {
  // One workspace serves all cases in turn, so any state left by one apply must give correct
  // results for the next, whatever its settings.
  AdjustmentWorkspace workspace;
  const struct {
    AdjustmentSettings settings;
    double depth, tgc;
  } cases[] = {
      {{true, true, 0, 3, 10, 3, 50, 200, 40}, 8000, 1.5},
      {{false, false, 0, -6, 0, 1, 0, 0, 64}, 4000, 3},     // the same total, other steps
      {{false, false, 0, 0, 0, 0, 0, 0, 0}, 4000, 3},       // and once more without them
      {{true, false, 0, 6, 0, 0, 0, 0, 65}, 8000, -2},      // factors below 1
      {{false, true, 0, 0, 20, 3, 127, 128, 1023}, 16000, 1},
      {{false, false, 0, 0, 0, 0, 0, 0, 5000}, 16000, 1},   // foil beyond the line
      {{false, false, 0, 2, 0, 2, 0, 0, 0}, 1000, 1},       // 1 dB: few values change
      {{false, false, 0, 12, 0, 0, 0, 0, 0}, 800000, 20},   // factors beyond any value
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    auto fast = Random(200 + static_cast<unsigned>(i));
    for (int line = 0; line < 256; ++line)
      for (int x = 0; x < 1024; ++x) fast[line * 1024 + x] = static_cast<std::uint8_t>((line + x) & 0xff);
    auto steps = fast;
    ApplyChain(fast.data(), nullptr, cases[i].depth, cases[i].tgc, cases[i].settings, workspace);
    ApplyChainStepByStep(steps.data(), nullptr, cases[i].depth, cases[i].tgc, cases[i].settings);
    EXPECT_EQ(fast, steps) << i;
  }
}

// Two viewers, each with its workspace, applying with different total gains in turn: each
// gets the samples of the steps, and a workspace handed on by moving keeps working.
TEST(Adjustment, TwoWorkspacesGiveTheSamplesOfTheStepsAndDoNotInterfere) {
  // The expected scans are computed once with the step-by-step chain. Three rounds alternate the
  // two workspaces, then a workspace moved out of the first must still give the same result.
  const struct {
    AdjustmentSettings settings;
    double depth, tgc;
  } viewers[] = {
      {{true, true, 0, 3, 10, 3, 50, 200, 40}, 8000, 1.5},  // 12 dB
      {{false, false, 0, -6, 0, 1, 0, 0, 64}, 4000, 1},     // 4 dB
  };
  std::vector<std::uint8_t> expected[2];
  for (int v = 0; v < 2; ++v) {
    expected[v] = Random(300 + static_cast<unsigned>(v));
    ApplyChainStepByStep(expected[v].data(), nullptr, viewers[v].depth, viewers[v].tgc, viewers[v].settings);
  }
  AdjustmentWorkspace first, second;
  AdjustmentWorkspace* workspaces[2] = {&first, &second};
  for (int round = 0; round < 3; ++round)
    for (int v = 0; v < 2; ++v) {
      auto s = Random(300 + static_cast<unsigned>(v));
      ApplyChain(s.data(), nullptr, viewers[v].depth, viewers[v].tgc, viewers[v].settings, *workspaces[v]);
      EXPECT_EQ(s, expected[v]) << "round " << round << ", viewer " << v;
    }
  AdjustmentWorkspace moved = std::move(first);
  auto s = Random(300);
  ApplyChain(s.data(), nullptr, viewers[0].depth, viewers[0].tgc, viewers[0].settings, moved);
  EXPECT_EQ(s, expected[0]);
}

// Two threads with a workspace each, changing their total gain at every apply (so each rebuilds
// its TGC tables every time): a chain that shared scratch memory would mix their tables.
TEST(Adjustment, TwoThreadsWithTheirOwnWorkspacesGiveTheSamplesOfTheSteps) {
  // Each thread owns its workspace and alternates two total gains, 12 and 32 dB for the first
  // thread, 4 and −16 dB for the second, over 24 applies. Failures are counted per thread and
  // checked after the join, not asserted inside the threads.
  struct Run {
    double depth, tgc;
  };
  const Run runs[2][2] = {{{8000, 1.5}, {16000, 2}}, {{4000, 1}, {8000, -2}}};
  AdjustmentSettings settings;
  settings.gain = 2;
  settings.hideMode = 3;
  settings.hideLow = 40;
  settings.hideHigh = 220;
  const auto source = Random(400);
  std::vector<std::uint8_t> expected[2][2];
  for (int t = 0; t < 2; ++t)
    for (int k = 0; k < 2; ++k) {
      expected[t][k] = source;
      ApplyChainStepByStep(expected[t][k].data(), nullptr, runs[t][k].depth, runs[t][k].tgc, settings);
    }
  int wrong[2] = {0, 0};
  const auto work = [&](int t) {
    AdjustmentWorkspace workspace;
    for (int i = 0; i < 24; ++i) {
      const Run& run = runs[t][i % 2];
      auto s = source;
      ApplyChain(s.data(), nullptr, run.depth, run.tgc, settings, workspace);
      if (s != expected[t][i % 2]) ++wrong[t];
    }
  };
  std::thread one(work, 0), other(work, 1);
  one.join();
  other.join();
  EXPECT_EQ(wrong[0], 0);
  EXPECT_EQ(wrong[1], 0);
}

// Values are filtered around 2047 with the same 1 dB gain as the 8-bit filter: 4095 stays, 9000
// becomes 4095, 0 stays 0, and 2080 and 2010 both end at 2047.
TEST(Adjustment, RawFilter) {
  std::vector<std::uint16_t> raw = {2047, 2100, 2000, 4095, 9000, 0, 2080, 2010};
  FilterRaw16(raw.data(), static_cast<int>(raw.size()));
  // 2100 → 2060 → 2047 + round(13 × 1.122018) = 2062; 2000 → 2040 → 2047 − round(7.85) = 2039.
  EXPECT_EQ(raw, (std::vector<std::uint16_t>{2047, 2062, 2039, 4095, 4095, 0, 2047, 2047}));
}

// ApplyAdjustment writes the adjusted samples into the current record and leaves its own record as
// it was; ReApplyAdjustment writes them back into its own record. The current record's SoftTGC of
// 0.5 with a sample rate of 100 gives 190 at sample 1023, as the TGC test does with 8000 and 0.5.
// For Raw16 records RawSamples are filtered too.
TEST(Adjustment, ApplyKeepAndReApplyOnRecords) {
  AdjustmentWorkspace workspace;
  zep::TPicInfo own = RecordWith(Constant(140));
  own.SetSampleRate(100);
  zep::TPicInfo current;
  AdjustmentSettings filter;
  filter.imageFilter = true;
  ApplyAdjustment(own, current, filter, workspace);
  EXPECT_EQ(current.Samples, Constant(127));
  EXPECT_EQ(own.Samples, Constant(140));  // apply alone keeps nothing
  ReApplyAdjustment(own, current, filter, workspace);
  EXPECT_EQ(own.Samples, Constant(127));
  // The software TGC value of the current record is the TGC applied.
  own.Samples = Constant(167);
  current.SoftTGC = 0.5;
  ApplyAdjustment(own, current, AdjustmentSettings{}, workspace);
  EXPECT_EQ(current.Samples[1023], 190);
  // 16-bit scans keep their RawSamples too.
  own.TypeCode = zep::ScanType::Raw16;
  own.RawSamples[0] = 2100;
  ReApplyAdjustment(own, current, filter, workspace);
  EXPECT_EQ(own.RawSamples[0], 2062);
}

TEST(Adjustment, DepthSmoothingGainIsTheTwoDecibelAmplification) {
  // Columns of one value each: the smoothing of three equal distances keeps the gained value.
  std::vector<std::uint8_t> s(kSampleCount);
  // Sample i holds i & 0xff, and 1024 is a multiple of 256, so each column holds one value on
  // every line.
  for (int i = 0; i < kSampleCount; ++i) s[i] = static_cast<std::uint8_t>(i & 0xff);
  DepthSmoothing(s.data());
  // The factor is 10^(2/20), about 1.2589.
  const ValueTable gain = AmplificationTable(std::pow(10.0, 2.0 / 20.0));
  for (int v = 0; v < 256; ++v) {
    EXPECT_EQ(s[v], gain[v]) << v;
    EXPECT_EQ(s[200 * 1024 + 512 + v], gain[v]) << v;
  }
}

// A constant 200 becomes 219, the 2 dB gain alone.
TEST(Adjustment, DepthSmoothing) {
  auto s = Constant(200);
  DepthSmoothing(s.data());
  EXPECT_EQ(s, Constant(219));
  s = Constant(127);
  s[10 * 1024 + 3] = 187;  // 203 after the gain (magnitude 76)
  DepthSmoothing(s.data());
  // Line 9, a rest sample, goes to the negative side: 127 − 76 / 3 → 102; line 10 then sees
  // 25 + 76 + 0: 127 + 33.7 → 161; line 11 sees 34: 127 − 11.3 → 116.
  EXPECT_EQ(s[9 * 1024 + 3], 102);
  EXPECT_EQ(s[10 * 1024 + 3], 161);
  EXPECT_EQ(s[11 * 1024 + 3], 116);
  EXPECT_EQ(s[10 * 1024 + 4], 127 - 0);  // no horizontal pass
}

// ---------------------------------------------------------------- zoom

TEST(Zoom, CentreLimitsAndViewOrigins) {
  // Centres are limited so that the frame stays inside the 242 × 192 overview: (0, 0) at
  // magnification 10 becomes (37, 30), y 191 at 11 becomes 167, and x 241 at 7 becomes 181. The
  // origins are the expected values for the given centres. Magnification steps 7 to 13 and then
  // back to 7.
  EXPECT_EQ(ZoomLimitCentre({0, 0}, 10), QPoint(37, 30));
  EXPECT_EQ(ZoomLimitCentre({100, 168}, 11), QPoint(100, 168));
  EXPECT_EQ(ZoomViewOrigin({100, 168}, 11).y(), 1151);
  EXPECT_EQ(ZoomLimitCentre({100, 191}, 11), QPoint(100, 167));
  EXPECT_EQ(ZoomViewOrigin({100, 167}, 11).y(), 1144);
  EXPECT_EQ(ZoomLimitCentre({241, 100}, 7), QPoint(181, 100));
  EXPECT_EQ(ZoomViewOrigin({181, 100}, 7).x(), 2040);  // round(3063.5 − 1024), halves to even
  EXPECT_EQ(ZoomViewOrigin({240, 100}, 12).x(), 3583);  // round(4062.1 − 384) capped
  EXPECT_EQ(ZoomViewOrigin({15, 12}, 13), QPoint(2, 15));
  EXPECT_EQ(ZoomViewOrigin({226, 179}, 13), QPoint(3569, 1336));
  EXPECT_EQ(ZoomViewOrigin({241, 191}, 13), QPoint(3578, 1343));
  EXPECT_EQ(ZoomViewOrigin({60, 48}, 7), QPoint(0, 0));
  EXPECT_EQ(ZoomViewOrigin({121, 96}, 10), QPoint(1408, 528));  // round(2048 − 640), 768 − 240
  EXPECT_EQ(ZoomViewOrigin({200, 180}, 12).y(), 1279);
  EXPECT_EQ(ZoomNextMagnification(13), 7);
  EXPECT_EQ(ZoomNextMagnification(7), 8);
  EXPECT_EQ(ZoomViewSize(12), QSize(768, 256));
  EXPECT_EQ(ZoomHalfSize(9), QSize(45, 36));
}

TEST(Zoom, PreviewSamplingAndView) {
  QImage picture(4096, 1536, QImage::Format_ARGB32);
  for (int y = 0; y < 1536; ++y)
    for (int x = 0; x < 4096; ++x) picture.setPixel(x, y, qRgb(x & 0xff, y & 0xff, (x >> 8) | ((y >> 8) << 4)));
  // The overview steps are 4096 / 242 ≈ 16.9, rounded to 17, and 1536 / 192 = 8.
  EXPECT_EQ(ZoomPreviewStep(picture.size()), QSize(17, 8));
  const QRgb outer = qRgb(9, 9, 9);
  const QImage preview = ZoomPreview(picture, outer);
  ASSERT_EQ(preview.size(), QSize(242, 192));
  // Overview pixel (x, y) shows picture pixel (17x, 8y): (10, 20) shows (170, 160) and (240, 191)
  // shows (4080, 1528).
  EXPECT_EQ(preview.pixel(10, 20), picture.pixel(170, 160));
  EXPECT_EQ(preview.pixel(240, 191), picture.pixel(4080, 1528));
  EXPECT_EQ(preview.pixel(241, 0), outer);  // 241 × 17 = 4097 lies outside
  // At (0, 0) with magnification 10 the centre is limited to (37, 30), and the view is a 1280 ×
  // 480 one-to-one copy of the picture starting at the origin.
  const ZoomPictures z = DrawZoom(picture, {0, 0}, 10, outer);
  EXPECT_EQ(z.centre, QPoint(37, 30));
  EXPECT_EQ(z.view.size(), QSize(1280, 480));
  EXPECT_EQ(z.view.pixel(0, 0), picture.pixel(z.origin.x(), z.origin.y()));
  EXPECT_EQ(z.view.pixel(5, 7), picture.pixel(z.origin.x() + 5, z.origin.y() + 7));
  const QRgb red = qRgb(255, 0, 0);
  // The outer frame runs from (0, 0) to (74, 60), twice the centre, and the inner frame lies one
  // pixel inside it; pixels just inside the inner frame or outside the outer frame are not red.
  EXPECT_EQ(z.preview.pixel(0, 0), red);    // outer frame from (0, 0) to (74, 60)
  EXPECT_EQ(z.preview.pixel(74, 60), red);
  EXPECT_EQ(z.preview.pixel(1, 30), red);   // inner frame
  EXPECT_EQ(z.preview.pixel(73, 59), red);
  EXPECT_NE(z.preview.pixel(2, 30), red);
  EXPECT_NE(z.preview.pixel(75, 30), red);
}

// ---------------------------------------------------------------- series

zep::T3DPicInfo SeriesOf(int slices) {
  // Every slice is at rest except sample 600 of each line, which holds 128 + slice + line mod 50.
  zep::T3DPicInfo series;
  series.Slices.assign(static_cast<std::size_t>(slices) * kSampleCount, 127);
  series.SliceCount = slices;
  for (int k = 0; k < slices; ++k)
    for (int l = 0; l < 384; ++l) series.Slices[static_cast<std::size_t>(k) * kSampleCount + l * 1024 + 600] =
        static_cast<std::uint8_t>(128 + k + l % 50);
  return series;
}

TEST(Series, SliceAndCView) {
  const auto series = SeriesOf(10);
  QImage img;
  ASSERT_TRUE(RenderSlice(series, 3, 0, 1, img, Coded()));
  EXPECT_EQ(img.size(), QSize(1024, 384));
  EXPECT_EQ(Entry8(img.pixel(600, 383 - 7)), 2 * (3 + 7));
  ASSERT_TRUE(RenderSlice(series, 3, 1, 1, img, Coded()));
  EXPECT_EQ(Entry8(img.pixel(600, 383 - 7)), 128 + 3 + 7);
  ASSERT_TRUE(RenderSlice(series, 3, 8, 1, img, Coded()));  // mode 8 always shows slice 0
  EXPECT_EQ(img.size(), QSize(256, 96));
  EXPECT_EQ(Entry8(img.pixel(150, 95 - 2)), 2 * (0 + 8));
  EXPECT_FALSE(RenderSlice(series, 10, 0, 1, img, Coded()));

  RenderCView(series, 600, 10, img, 1, Coded());
  ASSERT_EQ(img.size(), QSize(10, 384));
  EXPECT_EQ(Entry8(img.pixel(4, 383 - 20)), 2 * (4 + 20));
  // Sample 0 is at rest in every slice, so column 9 shows entry 0. Columns 10 and 11 have no slice
  // and stay black.
  RenderCView(series, 0, 12, img, 1, Coded());  // two columns more than slices: left black
  EXPECT_EQ(Entry8(img.pixel(9, 0)), 0);
  EXPECT_EQ(img.pixel(11, 0), qRgb(0, 0, 0));
}

// Scale 4 gives white text, which must appear only in the bottom-right block from column 900 and
// row 360 on.
TEST(Series, SliceTextIsTheShortMark) {
  ColourTables grey;
  for (auto& b : grey.table8) b = 120;
  const auto series = SeriesOf(1);
  QImage img;
  RenderSlice(series, 0, 0, 4, img, grey);
  EXPECT_GT(CountColour(img, qRgb(255, 255, 255), QRect(900, 360, 124, 24)), 10);
  EXPECT_EQ(CountColour(img, qRgb(255, 255, 255), QRect(0, 0, 900, 384)), 0);
}

// ---------------------------------------------------------------- line pairs

TEST(LinePairs, BandsAndColours) {
  // The picture is filled with (1, 1, 1), so every band pixel can be told from the background.
  QImage image(1024, 384, QImage::Format_ARGB32);
  image.fill(qRgb(1, 1, 1));
  QImage out;
  // A first count of 0 draws nothing and reports false.
  EXPECT_FALSE(DrawLinePairs(image, 0, false, 2, 10, 20, 100, 200, out));
  // With 3, the pair 10 and 100 is drawn in red: rows 9 and 10 across, and columns 98 to 101 down.
  // The pair 20 and 200 is drawn in yellow.
  ASSERT_TRUE(DrawLinePairs(image, 3, false, 2, 10, 20, 100, 200, out));
  const QRgb red = qRgb(255, 0, 0), yellow = qRgb(255, 255, 0), bg = qRgb(1, 1, 1);
  EXPECT_EQ(out.pixel(500, 9), red);
  EXPECT_EQ(out.pixel(500, 10), red);
  EXPECT_EQ(out.pixel(500, 11), bg);
  EXPECT_EQ(out.pixel(500, 8), bg);
  EXPECT_EQ(out.pixel(98, 300), red);
  EXPECT_EQ(out.pixel(101, 300), red);
  EXPECT_EQ(out.pixel(102, 300), bg);
  EXPECT_EQ(out.pixel(199, 300), yellow);
  EXPECT_EQ(out.pixel(500, 19), yellow);
  // A-scan page: the second row only with four layers.
  ASSERT_TRUE(DrawLinePairs(image, 3, false, 1, 10, 20, 100, 200, out));
  EXPECT_EQ(out.pixel(500, 19), bg);
  ASSERT_TRUE(DrawLinePairs(image, 4, false, 1, 10, 20, 100, 200, out));
  EXPECT_EQ(out.pixel(500, 19), yellow);
  // Doubled: coordinates doubled, wider bands.
  QImage big(2048, 768, QImage::Format_ARGB32);
  big.fill(bg);
  // With the doubled flag the positions are doubled: rows 18 to 21 around 20, and columns 197 to
  // 202 around 200.
  ASSERT_TRUE(DrawLinePairs(big, 1, true, 2, 10, 20, 100, 200, out));
  EXPECT_EQ(out.pixel(1000, 18), red);
  EXPECT_EQ(out.pixel(1000, 21), red);
  EXPECT_EQ(out.pixel(1000, 22), bg);
  EXPECT_EQ(out.pixel(197, 700), red);
  EXPECT_EQ(out.pixel(202, 700), red);
  EXPECT_EQ(out.pixel(203, 700), bg);
  // The result goes to `out`; the source image keeps its pixels.
  EXPECT_EQ(image.pixel(500, 10), bg);  // the viewer's picture itself stays
}

}  // namespace
