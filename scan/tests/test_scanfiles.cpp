// The acquisition program's computations without a scanner: the hand-off keys, the board
// parameter list, the depth and gain tables, the calibration file, the depth gain, the filtered
// copy, the live image, and the files it writes (frames, scan file, companions, backup).
#include "scan/Calibration.h"
#include "scan/HandOff.h"
#include "scan/LiveImage.h"
#include "scan/ScanStore.h"
#include "scan/ScanTables.h"
#include "scan/THashSaver.h"

#include "scan/testing/PreparedScan.h"
#include "scan/testing/TestFiles.h"
#include "testing/FakeDialogs.h"
#include "viewer/data/FileInfo.h"
#include "viewer/data/PicInfo.h"
#include "viewer/data/ScanFileLayout.h"
#include "viewer/imaging/Render.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include <unistd.h>

using namespace zep;
using namespace zep::scan;
using scan::testing::ReadAll;
using scan::testing::Slot;
using scan::testing::WriteFile;

namespace {



// The lines of a text file without the blank ones.
QStringList Lines(const QString& path) {
  // Splitting on CRLF assumes the files use CRLF line endings; removing the empty strings drops
  // both blank lines and the empty piece left after the final CRLF.
  QStringList lines = QString::fromLatin1(ReadAll(path)).split(QStringLiteral("\r\n"));
  lines.removeAll(QString());
  return lines;
}


// Keeps a FakeDialogs object alive while the shared helper prepares a scan file in the folder,
// then returns the helper's path unchanged.
QString PreparedScan(const QString& folder) {
  FakeDialogs dialogs;
  return scan::testing::PreparedScan(folder);
}

// Fills kSampleCount bytes with (i × 7 + i / 1024) mod 256, so samples differ within a line and
// each 1024-sample line is offset by one more: i = 1 gives 7, and i = 1024 gives (7168 + 1) mod
// 256 = 1.
std::vector<std::uint8_t> Ramp() {
  std::vector<std::uint8_t> s(kSampleCount);
  for (int i = 0; i < kSampleCount; ++i) s[std::size_t(i)] = static_cast<std::uint8_t>((i * 7 + i / 1024) % 256);
  return s;
}

}  // namespace

// ---- hand-off ---------------------------------------------------------------------------------

TEST(HandOff, MissingKeysGiveTheDefaults) {
  // A file that does not exist reads as a default-constructed AcquisitionIn, and the checks that
  // follow pin down what those defaults are.
  QTemporaryDir dir;
  const auto in = handoff::ReadAcquisitionIn(IniFile(dir.filePath("none.ini")));
  EXPECT_EQ(in, handoff::AcquisitionIn{});
  EXPECT_EQ(in.ADBoardType, -1);
  EXPECT_EQ(in.ApplSN, "NO APPL.");
  EXPECT_EQ(in.StdColor, 4);
  EXPECT_DOUBLE_EQ(in.USSpeed, 1580);
  EXPECT_TRUE(in.Voltage12V);
  EXPECT_TRUE(in.ScanFilter);
  EXPECT_FALSE(in.ServiceMode());
}

// The file already holds the [Misc], [ScanIn] and [Service] keys before WriteApplicator and
// WriteScanFile add theirs, so ReadAcquisitionIn has to return both the existing values and the
// newly written ones.
TEST(HandOff, ReadsWhatTheMainProgramWrote) {
  QTemporaryDir dir;
  const QString path = dir.filePath("config/zep4100_cfg.ini");
  WriteFile(path,
            "[Misc]\r\nADBoardType=115\r\nLanguage=3\r\nVoltage12V=0\r\nStdPauseLeft=120\r\nStdPauseRight=80\r\n"
            "ScanFilter=0\r\nScanningModulFullscreen=1\r\n[ScanIn]\r\nStdColor=2\r\nUSSpeed=1540\r\n"
            "[Service]\r\nSVC1=28317\r\n");
  const IniFile file(path);
  ASSERT_TRUE(handoff::WriteApplicator(file, "A-17", "Sonde 22 MHz", "B"));
  ASSERT_TRUE(handoff::WriteScanFile(file, "/data/Probe 7.d4w", "Muster", "Erika"));
  const auto in = handoff::ReadAcquisitionIn(file);
  EXPECT_EQ(in.ADBoardType, 115);
  EXPECT_EQ(in.Language, 3);
  EXPECT_FALSE(in.Voltage12V);
  EXPECT_EQ(in.StdPauseLeft, 120);
  EXPECT_EQ(in.StdPauseRight, 80);
  EXPECT_FALSE(in.ScanFilter);
  EXPECT_TRUE(in.ScanningModulFullscreen);
  EXPECT_EQ(in.PicFileName, "/data/Probe 7.d4w");
  EXPECT_EQ(in.ApplSN, "A-17");
  EXPECT_EQ(in.ApplName, "Sonde 22 MHz");
  EXPECT_EQ(in.StdColor, 2);
  EXPECT_DOUBLE_EQ(in.USSpeed, 1540);
  // Service mode holds here because SVC1 matches the default service code, 28317, when no
  // ServiceCode key is present.
  EXPECT_TRUE(in.ServiceMode());
  // ApplType, Surname and Name are read back as raw [ScanIn] keys with ReadString, because the
  // reads above don't check them through AcquisitionIn.
  EXPECT_EQ(file.ReadString("ScanIn", "ApplType", ""), "B");
  EXPECT_EQ(file.ReadString("ScanIn", "Surname", ""), "Muster");
  EXPECT_EQ(file.ReadString("ScanIn", "Name", ""), "Erika");
}

TEST(HandOff, TheServiceCodeIsASettingWithTheOldDefault) {
  struct Case {
    const char* service;
    bool mode;
  };
  // Service mode holds only when SVC1 equals ServiceCode, and ServiceCode defaults to 28317. So
  // SVC1=4711 counts once ServiceCode is 4711, SVC1=28317 stops counting once ServiceCode differs,
  // and an empty [Service] section gives false.
  for (const Case c : {Case{"SVC1=28317", true}, Case{"SVC1=28318", false}, Case{"SVC1=4711\r\nServiceCode=4711", true},
                       Case{"SVC1=28317\r\nServiceCode=4711", false}, Case{"", false}}) {
    QTemporaryDir dir;
    WriteFile(dir.filePath("s.ini"), QByteArray("[Service]\r\n") + c.service + "\r\n");
    EXPECT_EQ(handoff::ReadAcquisitionIn(IniFile(dir.filePath("s.ini"))).ServiceMode(), c.mode) << c.service;
  }
}

TEST(HandOff, TheAnswerIsWrittenInItsOrderAndReadBack) {
  QTemporaryDir dir;
  const QString path = dir.filePath("cfg.ini");
  WriteFile(path, "[ScanIn]\r\nPicFileName=/d/a.d4w\r\n");
  const IniFile file(path);
  // The false and true arguments become Voltage12V=0 and SaveScan=1. The existing [ScanIn] lines
  // keep their place, and the new sections are appended after them.
  ASSERT_TRUE(handoff::WriteAcquisitionOut(file, false, "/d/a.d4w", true));
  EXPECT_EQ(Lines(path), QStringList({"[ScanIn]", "PicFileName=/d/a.d4w", "[Misc]", "Voltage12V=0", "[ScanOut]",
                                      "PicFileName=/d/a.d4w", "SaveScan=1"}));
  // The file's own PicFileName takes precedence over the fallback "/other".
  auto out = handoff::ReadScanOut(file, "/other");
  EXPECT_EQ(out.PicFileName, "/d/a.d4w");
  EXPECT_TRUE(out.SaveScan);
  EXPECT_FALSE(out.FullExit);
  ASSERT_TRUE(handoff::ClearSaveScan(file));
  // When the file is missing, ReadScanOut falls back to the path it was given and SaveScan is
  // false.
  out = handoff::ReadScanOut(IniFile(dir.filePath("missing.ini")), "/handed/over.d4w");
  EXPECT_EQ(out.PicFileName, "/handed/over.d4w");
  EXPECT_FALSE(out.SaveScan);
  // ClearSaveScan was called earlier, so the file now reads SaveScan as false.
  EXPECT_FALSE(handoff::ReadScanOut(file, "").SaveScan);
}

// ---- board parameter list ---------------------------------------------------------------------

TEST(THashSaver, StartsWithTheDefaultLinesInOrder) {
  // The default list has 30 key=value lines. Get returns the text after the first "=" on the line
  // whose key matches.
  const THashSaver b = THashSaver::Defaults();
  ASSERT_EQ(b.Lines().size(), 30);
  EXPECT_EQ(b.Lines().front(), "ADBoard=ZEP-USB75 (ADBoardID = 103)");
  EXPECT_EQ(b.Lines()[9], "StdGain=0");
  EXPECT_EQ(b.Lines().back(), "StdTGC=3");
  EXPECT_EQ(b.Get("sr62_5"), "51");
  EXPECT_EQ(b.Get("gv54"), "54");
  EXPECT_EQ(b.Get("ADBoard"), "ZEP-USB75 (ADBoardID = 103)");
}

// Set replaces a matching line in place, which is why CalLeft stays at index 1, and appends a line
// when no key matches. A value may itself contain "=".
TEST(THashSaver, GetSetAndDeleteWorkOnTheFirstMatchingLine) {
  THashSaver b = THashSaver::Defaults();
  EXPECT_EQ(b.Get("CalLeft"), "0");
  EXPECT_EQ(b.Get("calleft"), "");  // case-sensitive
  EXPECT_EQ(b.Get("Cal"), "");      // the whole key before "="
  b.Set("CalLeft", "17");
  EXPECT_EQ(b.Lines()[1], "CalLeft=17");
  EXPECT_EQ(b.Get("CalLeft_Hil"), "0");
  b.Set("New", "x=y");
  EXPECT_EQ(b.Lines().back(), "New=x=y");
  EXPECT_EQ(b.Get("New"), "x=y");
  // Setting an empty value deletes the line, so the count is back to 30 even though "New" was
  // appended; GetNumber then finds nothing and GetInt returns its fallback.
  b.Set("PostTrigger", "");
  EXPECT_EQ(b.Get("PostTrigger"), "");
  EXPECT_EQ(b.Lines().size(), 30);
  EXPECT_EQ(b.GetNumber("PostTrigger"), std::nullopt);
  EXPECT_EQ(b.GetInt("PostTrigger", 11), 11);
  b.SetInt("PostTrigger", -4);
  EXPECT_EQ(b.GetInt("PostTrigger"), -4);
}

// ---- tables -----------------------------------------------------------------------------------

TEST(ScanTables, StandardCodesSelectDepthAndGain) {
  // Each standard code selects its depth index. Unknown or negative codes such as 25, 40, 36, −102
  // and 0 fall back to index 6.
  const THashSaver b = THashSaver::Defaults();
  struct Case {
    int code, depth;
  };
  for (const Case c : {Case{33, 3}, Case{51, 4}, Case{52, 5}, Case{34, 6}, Case{53, 7}, Case{54, 8}, Case{35, 9},
                       Case{55, 11}, Case{25, 6}, Case{40, 6}, Case{36, 6}, Case{-102, 6}, Case{0, 6}})
    EXPECT_EQ(DepthIndexForCode(b, c.code), c.depth) << c.code;
  // Gain codes 33, 36, …, 54 select gain indices 0 to 7; code 34 and −101 fall outside this ladder
  // and give 0.
  for (int g = 0; g < 8; ++g) EXPECT_EQ(GainIndexForCode(b, 33 + 3 * g), g);
  EXPECT_EQ(GainIndexForCode(b, -101), 0);
  EXPECT_EQ(GainIndexForCode(b, 34), 0);
  // The lookup goes through the values stored in the list, not fixed numbers. After sr80 is
  // changed to 60, code 60 selects index 5 and code 52 no longer matches, so it falls back to 6.
  THashSaver changed = b;
  changed.Set("sr80", "60");
  EXPECT_EQ(DepthIndexForCode(changed, 60), 5);
  EXPECT_EQ(DepthIndexForCode(changed, 52), 6);
}

TEST(ScanTables, TextsOfDepthsAndGains) {
  // Indices 1 and 10 have no rate text and give "0"; DepthFor(12) is past the table and returns an
  // empty result.
  EXPECT_EQ(RateTextFor(4), "62,5");
  EXPECT_EQ(RateTextFor(8), "162,5");
  EXPECT_EQ(RateTextFor(0), "25");
  EXPECT_EQ(RateTextFor(1), "0");
  EXPECT_EQ(RateTextFor(10), "0");
  EXPECT_EQ(DepthFor(11)->rateStep, 9);
  EXPECT_EQ(DepthFor(0)->rateStep, 10);
  EXPECT_FALSE(DepthFor(12));
  EXPECT_EQ(GainText(0), "60 %");
  EXPECT_EQ(GainText(7), "200 %");
  // Gain step 7 belongs to gain index 0, so steps run in the opposite order to indices;
  // GainCodeKey(7) is "gv54", consistent with the defaults above.
  EXPECT_EQ(GainStepFor(0), 7);
  EXPECT_EQ(GainCodeKey(7), "gv54");
  EXPECT_EQ(PicTypeCode(0), "ptB");
  EXPECT_EQ(PicTypeCode(1), "ptHF");
  EXPECT_EQ(PicTypeCode(2), "ptBHil");
}

// ---- calibration ------------------------------------------------------------------------------

TEST(Calibration, LoadsTheApplicatorIntoTheListWithStandardPauses) {
  // LoadCalibration copies the applicator's section into the list. A stored PauseLeft of 0 is
  // replaced by the standard left pause argument (120), while a nonzero PauseRight (33) is kept
  // even though a standard pause of 90 is passed.
  QTemporaryDir dir;
  const QString path = dir.filePath("appl_cal.cfg");
  WriteFile(path,
            "[A-17]\r\nCalibrated=1\r\nCalLeft=5\r\nCalRight=4000000\r\nPostTrigger=13\r\nPauseLeft=0\r\n"
            "PauseRight=33\r\nStdSamplerate=25\r\nStdTGC=5\r\nDCOffset=-3\r\n");
  THashSaver b = THashSaver::Defaults();
  CalibrationValues v;
  ASSERT_TRUE(LoadCalibration(IniFile(path), "A-17", 120, 90, b, v));
  EXPECT_TRUE(v.calibrated);
  EXPECT_EQ(v.dcOffset, -3);
  EXPECT_EQ(b.Get("CalLeft"), "5");
  EXPECT_EQ(b.Get("CalRight"), "4000000");
  EXPECT_EQ(b.Get("CalLeft_Hil"), "0");
  EXPECT_EQ(b.Get("PostTrigger"), "13");
  EXPECT_EQ(b.Get("PauseLeft"), "120");   // 0 became the standard pause
  EXPECT_EQ(b.Get("PauseRight"), "33");
  EXPECT_EQ(b.Get("StdSamplerate"), "25");
  EXPECT_EQ(b.Get("StdGain"), "-101");    // none stored
  EXPECT_EQ(b.Get("StdTGC"), "5");
}

// The section is named after the applicator text even when it is "NO APPL.". Keys are written in a
// fixed order, with values taken from the list, while Calibrated and DCOffset come from the
// CalibrationValues argument {true, 4}.
TEST(Calibration, SavesTheSectionInItsOrderAlsoForNoApplicator) {
  QTemporaryDir dir;
  const QString path = dir.filePath("appl_cal.cfg");
  THashSaver b = THashSaver::Defaults();
  b.SetInt("PauseLeft", 120);
  b.SetInt("CalRight", 3999);
  ASSERT_TRUE(SaveCalibration(IniFile(path), "NO APPL.", b, {true, 4}));
  EXPECT_EQ(Lines(path), QStringList({"[NO APPL.]", "Calibrated=1", "CalLeft=0", "CalRight=3999", "CalLeft_Hil=0",
                                      "CalRight_Hil=0", "PostTrigger=0", "PauseLeft=120", "PauseRight=0",
                                      "StdSamplerate=0", "StdGain=0", "StdTGC=3", "DCOffset=4"}));
  // Saving into a folder that does not exist returns false rather than creating the folder.
  EXPECT_FALSE(SaveCalibration(IniFile(dir.filePath("no/such/folder/appl_cal.cfg")), "X", b, {}));
}

// The file is made write-only so that reading it fails; root can read it regardless, so the test
// skips under root. A failed load must leave every line of the list exactly as it was.
TEST(Calibration, AnUnreadableFileLeavesTheListAsItWas) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  QTemporaryDir dir;
  const QString path = dir.filePath("appl_cal.cfg");
  WriteFile(path, "[A]\r\nCalLeft=9\r\n");
  QFile::setPermissions(path, QFileDevice::WriteOwner);
  THashSaver b = THashSaver::Defaults();
  CalibrationValues v;
  EXPECT_FALSE(LoadCalibration(IniFile(path), "A", 0, 0, b, v));
  EXPECT_EQ(b.Lines(), THashSaver::Defaults().Lines());
}

// ---- depth gain, filtered copy, on-skin count ---------------------------------------------------

TEST(Tgc, GrowsWithDepthUpToTwiceTheLevelInDecibels) {
  // Results are clamped to 0–255, and a sample at 127 never moves. Tracing 160 at j = 1023, level
  // 6: 33 × about 3.98 gives about 131, and 127 + 131 = 258 is clamped to 255. At level 1, 128
  // gains only 1 × 1.26, which rounds to 1, so it stays 128.
  struct Case {
    int s, j, level, out;
  };
  // 100 at the last sample, level 3: 127 − round(27 × 10^(6 × 1023/1024 / 20)) = 127 − 54.
  for (const Case c : {Case{160, 1023, 6, 255}, Case{160, 0, 6, 160}, Case{127, 1023, 6, 127},
                       Case{100, 1023, 3, 73}, Case{150, 512, 3, 159}, Case{0, 1023, 6, 0},
                       Case{200, 700, 0, 200}, Case{128, 1023, 1, 128}})
    EXPECT_EQ(TgcTable::Gained(c.s, c.j, c.level), c.out) << c.s << " " << c.j << " " << c.level;
  // Halfway down at level 3 the factor is 10^(3/20).
  EXPECT_EQ(TgcTable::Gained(150, 512, 3), 127 + std::lround(23 * std::pow(10.0, 3.0 / 20)));
}

TEST(Tgc, AppliesTheTableToEveryLineAndLevelZeroChangesNothing) {
  auto samples = Ramp();
  const auto original = samples;
  TgcTable tgc;
  // With level 0 every sample is left unchanged.
  tgc.Apply(samples.data(), 0);
  EXPECT_EQ(samples, original);
  tgc.Apply(samples.data(), 4);
  // The depth index used for each sample is its position within its 1024-sample line, i % 1024.
  for (int i : {0, 1023, 1024 * 200 + 511, kSampleCount - 1})
    EXPECT_EQ(samples[std::size_t(i)], TgcTable::Gained(original[std::size_t(i)], i % 1024, 4)) << i;
  auto again = original;
  // The same TgcTable object, used on a fresh copy at a different level, gives Gained's values for
  // that level.
  tgc.Apply(again.data(), 2);
  EXPECT_EQ(again[1023], TgcTable::Gained(original[1023], 1023, 2));
}

TEST(FilteredCopy, CentresDeadZonesAndGainsOneDecibel) {
  // Mean 128: sample values map through the dead zone and the 1 dB gain.
  std::vector<std::uint8_t> s(kSampleCount, 128), f(kSampleCount);
  struct Case {
    std::uint8_t in, out;
  };
  // 140 → 137 by the dead zone → 127 + round(10 × 1.122018) = 138; 120 → 123 → 127 − round(4.49).
  const Case cases[] = {{128, 127}, {129, 127}, {130, 127}, {131, 128}, {140, 138}, {127, 127},
                        {126, 127}, {125, 127}, {124, 127}, {120, 123}, {0, 0},     {255, 255}};
  // Only the first twelve samples differ from 128, and their deviations sum to −1 over 393216
  // samples, so the mean still rounds to 128. The extremes show clamping: 0 → 3 → 127 − 139 gives
  // 0, and 255 → 252 → 127 + 140 gives 255.
  for (std::size_t i = 0; i < std::size(cases); ++i) s[i] = cases[i].in;
  FillFilteredCopy(s.data(), f.data());
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(f[i], cases[i].out) << int(cases[i].in);
}

TEST(FilteredCopy, ShiftsByTheRoundedMeanModulo256) {
  std::vector<std::uint8_t> s(kSampleCount, 100), f(kSampleCount);
  s[0] = 10;  // mean stays 100 after rounding
  FillFilteredCopy(s.data(), f.data());
  // 100 − 100 + 128 = 128 → 127; 10 − 100 + 128 = 38 → 41 → 127 − round(86 × 1.122018) = 31.
  EXPECT_EQ(f[1], 127);
  EXPECT_EQ(f[0], 31);
  std::fill(s.begin(), s.end(), 250);
  // The shift wraps modulo 256 rather than clamping, unlike the gain step.
  s[5] = 5;  // 5 − 250 + 128 = −117 → 139 modulo 256 → 136 → round(9 × 1.122018) + 127 = 137
  FillFilteredCopy(s.data(), f.data());
  EXPECT_EQ(f[5], 137);
}

TEST(EchoSamples, CountsOutsideTheNoiseBandWithoutTheLastLine) {
  std::vector<std::uint8_t> s(kSampleCount, 128);
  EXPECT_EQ(EchoSampleCount(s.data()), 0);
  s[0] = 139;
  s[1] = 117;
  s[2] = 138;  // inside
  s[3] = 118;  // inside
  s[std::size_t(383 * 1024)] = 255;  // the last line is not counted
  EXPECT_EQ(EchoSampleCount(s.data()), 2);
  // Samples 0 to 5000 become 200, which gives 5001 counted samples, so the check only requires
  // kOnSkinCount to be below 5001.
  std::fill(s.begin(), s.begin() + 5001, 200);
  EXPECT_GT(EchoSampleCount(s.data()), kOnSkinCount);
}

// ---- the live image ---------------------------------------------------------------------------

namespace {

// For each of the 8 scales and 256 entries, writes (e + scale) mod 256 at byte offsets 0, 2 and 4
// of the entry. A pixel's red channel then shows which entry and which scale the drawing code
// chose.
imaging::ColourTables GreyTables() {
  imaging::ColourTables t;
  for (int scale = 0; scale < 8; ++scale)
    for (int e = 0; e < 256; ++e)
      for (int c = 0; c < 3; ++c)
        t.table8[std::size_t(scale * imaging::kScaleBytes8 + e * imaging::kEntryBytes + 2 * c)] =
            static_cast<std::uint8_t>((e + scale) % 256);
  return t;
}

}  // namespace

TEST(LiveImage, EachPictureTypePlacesItsSamples) {
  const auto tables = GreyTables();
  auto samples = Ramp();
  const auto at = [&](int line, int j) { return samples[std::size_t(line * 1024 + j)]; };
  QImage image;
  DrawLiveImage(samples.data(), {ptB, 0, false, false}, tables, image);
  ASSERT_EQ(image.size(), QSize(1024, 384));
  EXPECT_EQ(qRed(image.pixel(5, 383 - 10)), imaging::MagnitudeEntry(at(10, 5)));
  EXPECT_EQ(qAlpha(image.pixel(5, 373)), 255);

  // When both flags are set the image is transposed to 384 × 1024 and the fourth flag has no
  // effect.
  DrawLiveImage(samples.data(), {ptB, 0, true, true}, tables, image);  // horizontal wins
  ASSERT_EQ(image.size(), QSize(384, 1024));
  EXPECT_EQ(qRed(image.pixel(383 - 10, 5)), imaging::MagnitudeEntry(at(10, 5)));

  DrawLiveImage(samples.data(), {ptB, 0, false, true}, tables, image);
  ASSERT_EQ(image.size(), QSize(2048, 768));
  EXPECT_EQ(qRed(image.pixel(10, 767 - 20)), imaging::MagnitudeEntry(at(10, 5)));
  EXPECT_EQ(qRed(image.pixel(11, 767 - 20)),
            2 * imaging::AverageHalfEven(imaging::Magnitude(at(10, 5)), imaging::Magnitude(at(10, 6))));

  DrawLiveImage(samples.data(), {ptHF, 3, false, true}, tables, image);  // HF: line 0 at the top
  ASSERT_EQ(image.size(), QSize(1024, 384));
  EXPECT_EQ(qRed(image.pixel(5, 10)), (at(10, 5) + 3) % 256);

  const auto before = samples;
  // The BHil picture rewrites the sample buffer in place, and the pixel is then read from the
  // rewritten value.
  DrawLiveImage(samples.data(), {ptBHil, 0, false, false}, tables, image);
  EXPECT_NE(samples, before);  // the envelope replaced the samples
  EXPECT_EQ(qRed(image.pixel(5, 10)), samples[std::size_t(10 * 1024 + 5)]);
}

TEST(LiveImage, TgcGraphRulersAndDepthScale) {
  // The 200 × 120 graph has a grey (216) background with axes at x = 30 and y = 105.
  const QImage graph = TgcGraph(200, 120, 6);
  EXPECT_EQ(graph.pixel(100, 5), qRgb(216, 216, 216));
  EXPECT_EQ(graph.pixel(30, 50), qRgb(0, 0, 0));    // vertical axis
  EXPECT_EQ(graph.pixel(100, 105), qRgb(0, 0, 0));  // horizontal axis
  // Level 6 rises from (30, 105) to (180, 15): halfway it passes (105, 60).
  const auto onLine = [](const QImage& g) {
    return g.pixel(105, 59) != qRgb(216, 216, 216) || g.pixel(105, 60) != qRgb(216, 216, 216) ||
           g.pixel(105, 61) != qRgb(216, 216, 216);
  };
  EXPECT_TRUE(onLine(graph));
  EXPECT_FALSE(onLine(TgcGraph(200, 120, 0)));
  EXPECT_FALSE(onLine(TgcGraph(200, 120, 3)));
  EXPECT_EQ(TgcCaption(0), "TGC: off");
  EXPECT_EQ(TgcCaption(3), "TGC: 3");

  // The scale is speed × 500 / rate, so 1580 × 500 / 100 = 7900 and 1540 × 500 / 62.5 = 12320.
  // Speed text that is not a number gives 0.
  EXPECT_DOUBLE_EQ(DepthScale("1580", 100), 7900);
  EXPECT_DOUBLE_EQ(DepthScale("1540", 62.5), 12320);
  EXPECT_DOUBLE_EQ(DepthScale("schnell", 100), 0);
  EXPECT_TRUE(RulerBitmap(0).isNull());

  // The ruler alternates 1000-pixel stretches, black first from x = 0. Pixel 7899 lies in the
  // eighth stretch (7000–7899), which is white.
  const QImage ruler = RulerBitmap(7900);
  ASSERT_EQ(ruler.size(), QSize(7900, 1));
  EXPECT_EQ(ruler.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(ruler.pixel(999, 0), qRgb(0, 0, 0));
  EXPECT_EQ(ruler.pixel(1000, 0), qRgb(255, 255, 255));
  EXPECT_EQ(ruler.pixel(7899, 0), qRgb(255, 255, 255));
  const QImage lateral = RulerBitmap(12800, true);
  // The lateral ruler counts its stretches from the far end: 12799 is in the first, black, stretch
  // and 11799 is in the second, white, one.
  EXPECT_EQ(lateral.pixel(12799, 0), qRgb(0, 0, 0));
  EXPECT_EQ(lateral.pixel(11799, 0), qRgb(255, 255, 255));
  EXPECT_EQ(lateral.pixel(0, 0), qRgb(0, 0, 0));  // 12799 from the far end: the 13th stretch
}

// ---- files ------------------------------------------------------------------------------------

TEST(ScanStore, AFrameFileHoldsSamplesGainAndRate) {
  QTemporaryDir dir;
  QDir().mkpath(dir.filePath("Temp"));
  const auto samples = Ramp();
  // Frame files go into the Temp subfolder, with the frame number in the name.
  const QString path = FramePath(dir.path(), 12);
  EXPECT_EQ(path, dir.path() + "/Temp/ZEP-ScanLoopTemp12.hrx");
  ASSERT_TRUE(WriteFrameFile(path, samples.data(), "140 %", "62,5"));
  const QByteArray bytes = ReadAll(path);
  // The file holds 393216 sample bytes followed by two 255-byte slots, gain then rate, for 393726
  // bytes in all.
  ASSERT_EQ(bytes.size(), 393726);
  EXPECT_EQ(QByteArray(bytes.constData(), 393216), QByteArray(reinterpret_cast<const char*>(samples.data()), 393216));
  EXPECT_EQ(Slot(bytes, 393216, 255), "140 %");
  EXPECT_EQ(Slot(bytes, 393471, 255), "62,5");
  // Both texts are padded with zero bytes: 250 remain after "140 %" and 251 after "62,5".
  EXPECT_EQ(bytes.mid(393216 + 5).count('\0'), 250 + 255 - 4);
  // Overwritten when it exists.
  std::vector<std::uint8_t> zero(kSampleCount, 0);
  ASSERT_TRUE(WriteFrameFile(path, zero.data(), "60 %", "100"));
  EXPECT_EQ(ReadAll(path).size(), 393726);
  EXPECT_EQ(Slot(ReadAll(path), 393216, 255), "60 %");
  // A missing folder makes the write fail instead of creating the folder.
  EXPECT_FALSE(WriteFrameFile(dir.filePath("no/such/folder/f.hrx"), zero.data(), "60 %", "100"));
}

TEST(ScanStore, WritesTheAcquisitionSlotsAndNothingElse) {
  QTemporaryDir dir;
  const QString scan = PreparedScan(dir.path());
  ASSERT_NE(scan, "NO_FILE");
  const QByteArray before = ReadAll(scan);
  AcquisitionRecord r;
  r.Date = "2024-03-14";
  r.Time = "09:12";
  r.SampleRateText = "62,5";
  r.Transducer = "Sonde 22 MHz";
  r.Gain = "140 %";
  r.SoundSpeed = "1580";
  r.ApplSN = "A-17";
  r.Samples = Ramp();
  ASSERT_TRUE(WriteAcquisition(scan, r));
  const QByteArray after = ReadAll(scan);
  // WriteAcquisition writes into the existing file and keeps its size at kScanFileSize. The counts
  // 256, 1024 and 384 are stored as text in their slots.
  ASSERT_EQ(after.size(), layout::kScanFileSize);
  EXPECT_EQ(Slot(after, 8, 8), "75S_2.06");
  EXPECT_EQ(Slot(after, 16, 8), "5.36");  // the main program's slot stays
  EXPECT_EQ(Slot(after, 279, 255), "Muster");
  EXPECT_EQ(Slot(after, 2064, 255), "2024-03-14");
  EXPECT_EQ(Slot(after, 2319, 255), "09:12");
  EXPECT_EQ(Slot(after, 2574, 255), "62,5");
  EXPECT_EQ(Slot(after, 2829, 255), "Sonde 22 MHz");
  EXPECT_EQ(Slot(after, 3084, 255), "140 %");
  EXPECT_EQ(Slot(after, 3339, 255), "256");
  EXPECT_EQ(Slot(after, 3594, 255), "1024");
  EXPECT_EQ(Slot(after, 3849, 128), "384");
  EXPECT_EQ(Slot(after, 4104, 255), "1580");
  EXPECT_EQ(after.mid(4359, 393216), QByteArray(reinterpret_cast<const char*>(r.Samples.data()), 393216));
  EXPECT_EQ(Slot(after, 399592, 20), "A-17");
  // Every byte outside the written slots is as the main program left it.
  const std::pair<int, int> written[] = {{8, 16}, {2064, 3977}, {4104, 397575}, {399592, 399612}};
  QByteArray a = after, b = before;
  for (auto [from, to] : written) {
    a.replace(from, to - from, QByteArray(to - from, 'x'));
    b.replace(from, to - from, QByteArray(to - from, 'x'));
  }
  EXPECT_EQ(a, b);

  // The viewer reads the scan back.
  FakeDialogs dialogs;
  TPicInfo pic;
  // The round trip through TPicInfo confirms that the viewer parses the rate text "62,5" as 62.5
  // and reads the samples back unchanged.
  ASSERT_TRUE(pic.LoadFromFile(FileInfoFor(scan)));
  EXPECT_DOUBLE_EQ(pic.SampleRate, 62.5);
  EXPECT_EQ(pic.Gain, "140 %");
  EXPECT_EQ(pic.Transducer, "Sonde 22 MHz");
  EXPECT_EQ(pic.Samples, r.Samples);
  EXPECT_EQ(pic.ApplSN, "A-17");
}

TEST(ScanStore, NeverCreatesTheScanFileAndRefusesUnencodableTexts) {
  QTemporaryDir dir;
  AcquisitionRecord r;
  r.Samples = Ramp();
  // A missing scan file makes the write fail, and no file is created.
  EXPECT_FALSE(WriteAcquisition(dir.filePath("missing.d4w"), r));
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing.d4w")));
  const QString scan = PreparedScan(dir.path());
  const QByteArray before = ReadAll(scan);
  // A transducer text that the file's encoding cannot represent fails before any byte is written.
  // A sample vector of the wrong size fails in the same way.
  r.Transducer = QStringLiteral("Sonde \u4e2d");
  EXPECT_FALSE(WriteAcquisition(scan, r));
  EXPECT_EQ(ReadAll(scan), before);
  r.Transducer.clear();
  r.Samples.resize(100);
  EXPECT_FALSE(WriteAcquisition(scan, r));
  EXPECT_EQ(ReadAll(scan), before);
}

TEST(ScanStore, FramesBecomeCompanionsWithoutOverwriting) {
  QTemporaryDir dir;
  QDir().mkpath(dir.filePath("Temp"));
  const auto samples = Ramp();
  for (int n : {1, 2, 4}) ASSERT_TRUE(WriteFrameFile(FramePath(dir.path(), n), samples.data(), "60 %", "100"));
  const QString scan = dir.filePath("Probe 7.d4w");
  WriteFile(FrameCompanionPath(scan, 2), "older");
  // Frames 1 to 3 are considered. Frame 1 is copied, frame 2 already has a companion that is kept,
  // and frame 3 does not exist, so the count of copies is 1.
  EXPECT_EQ(CopyFramesBeside(dir.path(), scan, 3), 1);
  EXPECT_EQ(ReadAll(scan + "SL1").size(), 393726);
  EXPECT_EQ(ReadAll(scan + "SL2"), "older");
  EXPECT_FALSE(QFileInfo::exists(scan + "SL3"));
  EXPECT_FALSE(QFileInfo::exists(scan + "SL4"));  // beyond the highest frame
  // Raising the highest frame to 4 copies only frame 4, because the companions for 1 and 2 already
  // exist.
  EXPECT_EQ(CopyFramesBeside(dir.path(), scan, 4), 1);
  EXPECT_TRUE(QFileInfo::exists(scan + "SL4"));
}

TEST(ScanStore, TheBackupIsACopyOfTheScanWithTheRecordAndNeverReplacesAnother) {
  QTemporaryDir dir;
  QDir().mkpath(dir.filePath("Backup"));
  const QString scan = PreparedScan(dir.path());
  const QDateTime when(QDate(2024, 3, 14), QTime(9, 12, 40));
  // The backup is placed in the Backup subfolder and named after the timestamp.
  const QString first = BackupPath(dir.path(), when);
  EXPECT_EQ(first, dir.path() + "/Backup/AutoStore_2024-03-14_09-12-40.d4w");
  AcquisitionRecord r;
  r.Gain = "80 %";
  r.Samples = Ramp();
  // WriteBackup copies the scan and writes the record into the copy only; the source scan keeps
  // its empty gain slot.
  ASSERT_TRUE(WriteBackup(scan, first, r));
  const QByteArray backup = ReadAll(first);
  EXPECT_EQ(backup.size(), layout::kScanFileSize);
  EXPECT_EQ(Slot(backup, 279, 255), "Muster");
  EXPECT_EQ(Slot(backup, 3084, 255), "80 %");
  EXPECT_EQ(Slot(ReadAll(scan), 3084, 255), "");  // the scan itself is untouched
  // Because the first backup now exists, the same timestamp gets an "_2" suffix instead of
  // replacing it.
  const QString second = BackupPath(dir.path(), when);
  EXPECT_EQ(second, dir.path() + "/Backup/AutoStore_2024-03-14_09-12-40_2.d4w");
  // A missing source fails without leaving a backup behind, and so does a missing Backup folder.
  EXPECT_FALSE(WriteBackup(dir.filePath("no-scan.d4w"), second, r));
  EXPECT_FALSE(QFileInfo::exists(second));
  EXPECT_FALSE(WriteBackup(scan, dir.filePath("NoBackupFolder/x.d4w"), r));
}
