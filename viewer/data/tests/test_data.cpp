// The scan record and the scan file of every format: type codes, loading, writing, failures.
#include "viewer/data/PicInfo.h"
#include "viewer/data/SystemDateTime.h"
#include "viewer/data/tests/Fixtures.h"

#include "common/Dialogs.h"
#include "testing/FakeDialogs.h"
#include "testing/FifoWatch.h"
#include "common/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <utility>

using namespace zep;
using namespace zep::test;
namespace L = zep::layout;

namespace {

// The header texts of FullScan, in slot order.
const char* const kFullScanTexts[] = {"4711",   "Müller",   "Jürgen", "01.02.1960", "Stirn",
                                      "Naevus", "Dr. Weiß", "m",      "03.04.2020", "10:11:12"};

// A version-9 scan file with every slot holding a value of its own.
FileImage FullScan(const QString& version = QStringLiteral("9")) {
  // The image has the full scan size and is zero wherever no slot is written, so every text below
  // ends with a zero byte within its width.
  FileImage f(L::kScanFileSize);
  // The first three 8-byte slots: the format version the loader gates on, the text it reads as
  // FileVersion, and offset 16, which a created file also fills with 5.36.
  f.Text(0, 8, version).Text(8, 8, QStringLiteral("75S_2.0")).Text(16, 8, QStringLiteral("5.36"));
  // Ten 255-byte texts from 24: the last, Time, starts at 24 + 9 × 255 = 2319 and ends at 2574,
  // where the numbers begin.
  for (int i = 0; i < 10; ++i) f.Text(24 + i * 255, 255, QString::fromUtf8(kFullScanTexts[i]));
  // 2574 is read as the sample rate, 2829 as Transducer, 3084 as Gain.
  f.Text(2574, 255, QStringLiteral("100")).Text(2829, 255, QStringLiteral("20 MHz")).Text(3084, 255, QStringLiteral("100 %"));
  // 3339 is ColorDepth and 3594 DPL; the lines slot at 3849 is only 128 wide, because 3977 up to
  // 4104 holds the M-mode duration that MModeScan reads.
  f.Text(3339, 255, QStringLiteral("256")).Text(3594, 255, QStringLiteral("1024")).Text(3849, 128, QStringLiteral("384"));
  // 4104 + 255 = 4359 ends the header.
  f.Text(4104, 255, QStringLiteral("1580"));
  // 384 lines × 1024 samples = 393216 bytes from 4359 end at 397575, the smallest size a code-0
  // file may have.
  FillPattern(f, 4359);
  // The picture type is the first slot behind the samples; six 32-byte coordinate records follow
  // at 397830.
  f.Text(397575, 255, QStringLiteral("HF-Bild"));
  // Six measurement slots in every per-slot table: names from 398022 up to 398022 + 6 × 255 =
  // 399552, spares to 399660, picture kinds of 12 bytes to 399732, then phase line, loop frame and
  // kind of 8 bytes each from 401007 to 401151, and densities of 30 bytes from 401767 to 401947.
  for (int i = 0; i < 6; ++i) {
    f.Text(397830 + i * 32, 8, QString::number(100 + i));       // X1
    f.Text(397830 + i * 32 + 8, 8, QString::number(200 + i));   // X2
    f.Text(397830 + i * 32 + 16, 8, QString::number(10 + i));   // Y1
    f.Text(397830 + i * 32 + 24, 8, QString::number(20 + i));   // Y2
    f.Text(398022 + i * 255, 255, QStringLiteral("Slot %1").arg(i + 1));
    f.Text(399612 + i * 8, 8, QString::number(i * 11));
    f.Text(399660 + i * 12, 12, QStringLiteral("ptHF%1").arg(i));
    f.Text(401007 + i * 8, 8, QString::number(300 + i));
    f.Text(401055 + i * 8, 8, QString::number(i + 1));
    f.Text(401103 + i * 8, 8, QString::number(i % 4));
    f.Text(401767 + i * 30, 30, QStringLiteral("%1,5 %").arg(i));
  }
  // Three 20-byte texts sit between the names and the spares: 4100001 is read as SystemSN, 77 as
  // ScanCount, A-99 as ApplSN.
  f.Text(399552, 20, QStringLiteral("4100001")).Text(399572, 20, QStringLiteral("77")).Text(399592, 20, QStringLiteral("A-99"));
  // 399732 holds SkinType and 399987 the nominal depth, whose 8000 matches a rate of 100 (800 /
  // 100 × 1000), so a load that corrects the rate keeps 100.
  f.Text(399732, 255, QStringLiteral("MB")).Text(399987, 255, QStringLiteral("8000"));
  f.Text(400242, 255, QStringLiteral("Info eins")).Text(400497, 255, QStringLiteral("Info zwei"));
  f.Text(400752, 255, QStringLiteral("Bemerkung"));
  // 401727 is the device code, read from version 8 on.
  f.Text(401727, 8, QStringLiteral("5"));
  return f;
}

// Each test runs in a fresh temporary folder; the messages the loaders and writers show are read
// back from dialogs.
class ScanFileTest : public ::testing::Test {
 protected:
  QString Path(const QString& name) const { return dir.filePath(name); }
  // The list record comes from FileInfoFor, so the type code follows from the written size and
  // name, as the viewer's list would give it.
  TFileInfo Save(const FileImage& f, const QString& name = QStringLiteral("scan.d4w")) const { return f.Save(Path(name)); }

  QTemporaryDir dir;
  FakeDialogs dialogs;
};

}  // namespace

// ---- type codes ------------------------------------------------------------------------------

TEST(ScanTypeCodeTest, ExactSizeAndExtension) {
  // Exact size and extension decide: code 0 needs one of the seven scan sizes and a lower-case
  // .d4w, so .D4W, .d4wX or 402766 bytes give 6; the four old sizes give 1 under any name; the
  // three .3d4 sizes give 2 only with .3d4, while the other series sizes give 3 under any name;
  // 1579259 gives 7, and 795982 gives 8 only as .d4w.
  struct Case {
    qint64 size;
    const char* name;
    int code;
  } cases[] = {
      {397575, "a.d4w", 0}, {399612, "a.d4w", 0}, {399732, "a.d4w", 0}, {399987, "a.d4w", 0},
      {400242, "a.d4w", 0}, {401007, "a.d4w", 0}, {402767, "a.d4w", 0}, {402767, "a.D4W", 6},
      {402767, "a.d4wX", 6}, {402766, "a.d4w", 6}, {131306, "x", 1}, {131307, "a.d4w", 1},
      {131607, "b.dat", 1}, {393719, "", 1}, {3937029, "s.3d4", 2}, {7869189, "s.3d4", 2},
      {11801349, "s.3d4", 2}, {3937029, "s.d4w", 6}, {3937029, "s.3D4", 6}, {1313070, "o", 3},
      {2626140, "o", 3}, {3934190, "o", 3}, {3936790, "o", 3}, {3939210, "o", 3}, {7868380, "o", 3},
      {7873580, "o", 3}, {11802570, "o", 3}, {11810370, "o.3d4", 3}, {1579259, "r.raw", 7},
      {795982, "x.d4w", 8}, {795982, "x.dat", 6}, {0, "a.d4w", 6}, {5000, "a.d4w", 6}};
  for (const Case& c : cases)
    EXPECT_EQ(ScanTypeCode(c.size, QString::fromLatin1(c.name)), c.code) << c.size << " " << c.name;
}

// A file that cannot be found keeps its name in the record but counts as no scan, with size 0.
TEST(ScanTypeCodeTest, FileInfoForMissingFileIsNotAScan) {
  const TFileInfo info = FileInfoFor(QStringLiteral("/nonexistent/x.d4w"));
  EXPECT_EQ(info.Type, ScanType::NotAScan);
  EXPECT_EQ(info.FileSize, 0u);
  EXPECT_EQ(info.FileName, QStringLiteral("/nonexistent/x.d4w"));
}

// ---- record basics ---------------------------------------------------------------------------

TEST(PicInfoTest, ClearSetsTheDefaultsAndKeepsThePatientFields) {
  // Every field is first given a value unlike its default, so each expectation below shows whether
  // Clear resets it or keeps it.
  TPicInfo p;
  p.PatNr = QStringLiteral("1");
  p.Name = QStringLiteral("N");
  p.SkinType = QStringLiteral("A");
  p.Misc1 = QStringLiteral("m1");
  p.Comment = QStringLiteral("c");
  p.LoopGain = QStringLiteral("80 %");
  p.StoredSampleRate = 77;
  p.SampleBlock = 2;
  p.Date = QStringLiteral("d");
  p.SlotX1[3] = 9;
  p.SlotDensity[0] = QStringLiteral("x");
  p.DeviceCode = 42;
  p.SoftTGC = 3;
  p.PointScaleX = 5;
  p.RawSamples[5] = 9;
  p.Samples.assign(10, 1);
  // Clear gives type code 6, empty samples and the defaults below, but RawSamples is refilled with
  // 127 rather than emptied.
  p.Clear();
  EXPECT_EQ(p.TypeCode, 6);
  EXPECT_EQ(p.FormatVersion, 0);
  EXPECT_TRUE(p.Date.isEmpty());
  EXPECT_EQ(p.SampleRate, 0);
  EXPECT_EQ(p.Depth, 0);
  EXPECT_EQ(p.PixelArea, 0);
  EXPECT_EQ(p.SoundSpeed, 1580);
  EXPECT_TRUE(p.Samples.empty());
  EXPECT_EQ(p.RawSamples[5], 127);
  EXPECT_EQ(p.SlotX1[3], 0);
  EXPECT_EQ(p.PictureType, QStringLiteral("B-Scan"));
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(p.SlotSpare[size_t(i)], -1);
    EXPECT_EQ(p.SlotDensity[size_t(i)], QStringLiteral("-1"));
    EXPECT_EQ(p.SlotPicture[size_t(i)], QStringLiteral("ptB"));
  }
  EXPECT_EQ(p.FileVersion, QStringLiteral("n.a."));
  EXPECT_EQ(p.ScanCount, QStringLiteral("n.a."));
  EXPECT_EQ(p.SystemSN, QStringLiteral("n.a."));
  EXPECT_EQ(p.ApplSN, QStringLiteral("n.a."));
  EXPECT_EQ(p.DeviceCode, 1);
  EXPECT_EQ(p.SoftTGC, 0);
  EXPECT_EQ(p.PointScaleX, 1000);
  EXPECT_EQ(p.PointScaleY, 1000);
  // Kept by Clear.
  EXPECT_EQ(p.PatNr, QStringLiteral("1"));
  EXPECT_EQ(p.Name, QStringLiteral("N"));
  EXPECT_EQ(p.SkinType, QStringLiteral("A"));
  EXPECT_EQ(p.Misc1, QStringLiteral("m1"));
  EXPECT_EQ(p.Comment, QStringLiteral("c"));
  EXPECT_EQ(p.LoopGain, QStringLiteral("80 %"));
  EXPECT_EQ(p.StoredSampleRate, 77);
  EXPECT_EQ(p.SampleBlock, 2);
}

// Depth is 800 / rate × 1000 with the rate cut to a whole number (62.5 counts as 62), and
// PixelArea is Depth / DPL × 100 / 3, with 1024 for codes 0 and 5, 1008 for codes 1 and 4, and no
// pixel area for 6, 7 and 8; rates below 1, negative or too large give neither value.
TEST(PicInfoTest, SetSampleRateDerivesDepthAndPixelAreaByTypeCode) {
  struct Case {
    int type;
    double rate;
    double depth;
    double pixelArea;
  } cases[] = {
      {0, 100, 8000, 8000.0 / 1024 * 100 / 3},
      {5, 100, 8000, 8000.0 / 1024 * 100 / 3},
      {1, 100, 8000, 8000.0 / 1008 * 100 / 3},
      {4, 100, 8000, 8000.0 / 1008 * 100 / 3},
      {0, 62.5, 800.0 / 62 * 1000, 800.0 / 62 * 1000 / 1024 * 100 / 3},
      {0, 19, 800.0 / 19 * 1000, 800.0 / 19 * 1000 / 1024 * 100 / 3},
      {0, 0.5, 0, 0},
      {0, -3, 0, 0},
      {0, 1e300, 0, 0},
      {7, 100, 8000, 0},
      {8, 100, 8000, 0},
      {6, 100, 8000, 0},
  };
  for (const Case& c : cases) {
    TPicInfo p;
    p.TypeCode = static_cast<std::uint8_t>(c.type);
    p.SetSampleRate(c.rate);
    // SampleRate itself keeps the value given, uncut.
    EXPECT_EQ(p.SampleRate, c.rate);
    EXPECT_DOUBLE_EQ(p.Depth, c.depth) << c.type << " " << c.rate;
    EXPECT_DOUBLE_EQ(p.PixelArea, c.pixelArea) << c.type << " " << c.rate;
  }
  TPicInfo p;
  p.TypeCode = 0;
  p.SetSampleRate(62.5);
  // 800 / 62 × 1000 = 12903.23, within 0.05 of 12903.2; with 62.5 itself it would be 12800.
  EXPECT_NEAR(p.Depth, 12903.2, 0.05);
}

TEST(PicInfoTest, AllocSamples) {
  TPicInfo p;
  // Block 2 holds 384 × 1024 = 393216 eight-bit samples, all 127.
  p.AllocSamples(2);
  ASSERT_EQ(p.Samples.size(), 393216u);
  EXPECT_EQ(p.SampleBlock, 2);
  EXPECT_TRUE(std::all_of(p.Samples.begin(), p.Samples.end(), [](std::uint8_t s) { return s == 127; }));
  p.RawSamples[0] = 5;
  // Block 1 switches to the 16-bit store: Samples is emptied and RawSamples refilled with 384 ×
  // 2048 = 786432 values of 127, overwriting the 5 set before.
  p.AllocSamples(1);
  EXPECT_TRUE(p.Samples.empty());
  EXPECT_EQ(p.RawSamples.size(), 786432u);
  EXPECT_EQ(p.RawSamples[0], 127);
  EXPECT_EQ(p.RawSamples[786431], 127);
}

// Every field of the source is set, so the second group of expectations shows which ones Assign
// leaves at the target's defaults.
TEST(PicInfoTest, AssignCopiesTheScanButNotItsSerialsNominalDepthOrWorkingValues) {
  TPicInfo s;
  s.TypeCode = 0;
  s.FormatVersion = 9;
  s.FileName = QStringLiteral("f");
  s.PatNr = QStringLiteral("p");
  s.Examiner = QStringLiteral("e");
  s.Time = QStringLiteral("t");
  s.SetSampleRate(50);
  s.ColorDepth = 256;
  s.Gain = QStringLiteral("g");
  s.Lines = 384;
  s.SoundSpeed = 1600;
  s.AllocSamples(2);
  s.Samples[7] = 9;
  s.RawSamples[3] = 4000;
  s.SlotX1[1] = 5;
  s.SlotName[2] = QStringLiteral("n");
  s.SlotSpare[0] = 3;
  s.SlotDensity[5] = QStringLiteral("d");
  s.SlotPicture[4] = QStringLiteral("ptHF");
  s.SlotKind[1] = 3;
  s.SlotLoopFrame[2] = 7;
  s.SlotPhaseLine[3] = 8;
  s.PictureType = QStringLiteral("Hilbert");
  s.LogCount = 4;
  s.SkinType = QStringLiteral("C");
  s.FileVersion = QStringLiteral("M1");
  s.Misc2 = QStringLiteral("m2");
  s.DeviceCode = 204;
  s.ScanCount = QStringLiteral("12");
  s.SystemSN = QStringLiteral("34");
  s.ApplSN = QStringLiteral("56");
  s.ScanDuration = 9;
  s.StoredSampleRate = 99;
  s.NominalDepth = 16000;
  s.LoopGain = QStringLiteral("lg");
  s.SoftTGC = 2.5;

  TPicInfo d;
  d.Assign(s);
  EXPECT_EQ(d.FormatVersion, 9);
  EXPECT_EQ(d.FileName, QStringLiteral("f"));
  EXPECT_EQ(d.PatNr, QStringLiteral("p"));
  EXPECT_EQ(d.Examiner, QStringLiteral("e"));
  EXPECT_EQ(d.Time, QStringLiteral("t"));
  EXPECT_EQ(d.SampleRate, 50);
  // 16000 = 800 / 50 × 1000, the depth SetSampleRate gave the source, and the pixel area uses the
  // 1024 of type code 0.
  EXPECT_EQ(d.Depth, 16000);
  EXPECT_DOUBLE_EQ(d.PixelArea, 16000.0 / 1024 * 100 / 3);
  EXPECT_EQ(d.SoundSpeed, 1600);
  EXPECT_EQ(d.Samples, s.Samples);
  EXPECT_EQ(d.RawSamples[3], 4000);
  EXPECT_EQ(d.SlotX1[1], 5);
  EXPECT_EQ(d.SlotName[2], QStringLiteral("n"));
  EXPECT_EQ(d.SlotSpare[0], 3);
  EXPECT_EQ(d.SlotDensity[5], QStringLiteral("d"));
  EXPECT_EQ(d.SlotPicture[4], QStringLiteral("ptHF"));
  EXPECT_EQ(d.SlotKind[1], 3);
  EXPECT_EQ(d.SlotLoopFrame[2], 7);
  EXPECT_EQ(d.SlotPhaseLine[3], 8);
  EXPECT_EQ(d.PictureType, QStringLiteral("Hilbert"));
  EXPECT_EQ(d.LogCount, 4);
  EXPECT_EQ(d.SkinType, QStringLiteral("C"));
  EXPECT_EQ(d.FileVersion, QStringLiteral("M1"));
  EXPECT_EQ(d.Misc2, QStringLiteral("m2"));
  EXPECT_EQ(d.DeviceCode, 204);
  // Not copied.
  EXPECT_EQ(d.ScanCount, QStringLiteral("n.a."));
  EXPECT_EQ(d.SystemSN, QStringLiteral("n.a."));
  EXPECT_EQ(d.ApplSN, QStringLiteral("n.a."));
  EXPECT_EQ(d.ScanDuration, 0);
  EXPECT_EQ(d.StoredSampleRate, 0);
  EXPECT_EQ(d.NominalDepth, 0);
  EXPECT_TRUE(d.LoopGain.isEmpty());
  EXPECT_EQ(d.SoftTGC, 0);
}

// ---- loading code 0 --------------------------------------------------------------------------

TEST_F(ScanFileTest, LoadsEveryFieldOfAVersion9File) {
  // FullScan's size is one of the code-0 sizes, so the list record must give 0 before the loader
  // is tried.
  const TFileInfo info = Save(FullScan());
  ASSERT_EQ(info.Type, 0);
  TPicInfo p;
  ASSERT_TRUE(p.LoadFromFile(info));
  EXPECT_TRUE(dialogs.calls.empty());
  EXPECT_EQ(p.TypeCode, 0);
  EXPECT_EQ(p.FormatVersion, 9);
  EXPECT_EQ(p.FileName, info.FileName);
  EXPECT_EQ(p.FileVersion, QStringLiteral("75S_2.0"));
  // The ten header texts come back in slot order with their umlauts, so they are decoded from the
  // ANSI code page.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(p.*kHeaderTextFields[i], QString::fromUtf8(kFullScanTexts[i])) << i;
  EXPECT_EQ(p.SampleRate, 100);
  EXPECT_EQ(p.StoredSampleRate, 100);
  EXPECT_EQ(p.Depth, 8000);
  EXPECT_EQ(p.Transducer, QStringLiteral("20 MHz"));
  EXPECT_EQ(p.Gain, QStringLiteral("100 %"));
  EXPECT_EQ(p.ColorDepth, 256);
  EXPECT_EQ(p.DPL, 1024);
  EXPECT_EQ(p.Lines, 384);
  EXPECT_EQ(p.SoundSpeed, 1580);
  // Eight-bit files load as block 2; the sample checks touch the first, second, a middle and the
  // last line and sample against the pattern.
  EXPECT_EQ(p.SampleBlock, 2);
  ASSERT_EQ(p.Samples.size(), 393216u);
  for (int l : {0, 1, 200, 383})
    for (int s : {0, 1, 511, 1023}) EXPECT_EQ(p.Sample(l, s), PatternSample(l, s));
  EXPECT_EQ(p.PictureType, QStringLiteral("HF-Bild"));
  for (int i = 0; i < 6; ++i) {
    const auto s = size_t(i);
    EXPECT_EQ(p.SlotX1[s], 100 + i);
    EXPECT_EQ(p.SlotX2[s], 200 + i);
    EXPECT_EQ(p.SlotY1[s], 10 + i);
    EXPECT_EQ(p.SlotY2[s], 20 + i);
    EXPECT_EQ(p.SlotName[s], QStringLiteral("Slot %1").arg(i + 1));
    EXPECT_EQ(p.SlotSpare[s], i * 11);
    EXPECT_EQ(p.SlotPicture[s], QStringLiteral("ptHF%1").arg(i));
    EXPECT_EQ(p.SlotPhaseLine[s], 300 + i);
    EXPECT_EQ(p.SlotLoopFrame[s], i + 1);
    EXPECT_EQ(p.SlotKind[s], i % 4);
    EXPECT_EQ(p.SlotDensity[s], QStringLiteral("%1,5 %").arg(i));
  }
  EXPECT_EQ(p.SystemSN, QStringLiteral("4100001"));
  EXPECT_EQ(p.ScanCount, QStringLiteral("77"));
  EXPECT_EQ(p.ApplSN, QStringLiteral("A-99"));
  EXPECT_EQ(p.SkinType, QStringLiteral("MB"));
  // The nominal depth 8000 matches the rate of 100 at a sound speed of 1580, so the correction
  // leaves both as stored.
  EXPECT_EQ(p.NominalDepth, 8000);
  EXPECT_EQ(p.Misc1, QStringLiteral("Info eins"));
  EXPECT_EQ(p.Misc2, QStringLiteral("Info zwei"));
  EXPECT_EQ(p.Comment, QStringLiteral("Bemerkung"));
  // The device code is read from its slot; ScanDuration is 0 because the file version 75S_2.0 does
  // not start with M.
  EXPECT_EQ(p.DeviceCode, 5);
  EXPECT_EQ(p.ScanDuration, 0);
  EXPECT_EQ(p.LogCount, 0);
}

// The gates by version: from 2 the picture type, coordinates and names; from 3 the serials, spares
// and slot picture kinds; from 4 the skin type; from 5 the nominal depth; from 7 the misc texts;
// from 8 the slot kinds, densities and device code. A version text that is no number counts as 0.
TEST_F(ScanFileTest, VersionGatesDecideWhichSlotsAreRead) {
  struct Case {
    const char* version;
    int formatVersion;
    bool coords, serials, skinType, nominal, misc, extras;
    int deviceCode;
  } cases[] = {
      {"x", 0, false, false, false, false, false, false, 42}, {"0", 0, false, false, false, false, false, false, 42},
      {"1", 1, false, false, false, false, false, false, 42}, {"2", 2, true, false, false, false, false, false, 42},
      {"3", 3, true, true, false, false, false, false, 42},   {"4", 4, true, true, true, false, false, false, 42},
      {"5", 5, true, true, true, true, false, false, 42},     {"6", 6, true, true, true, true, false, false, 202},
      {"7", 7, true, true, true, true, true, false, 42},      {"8", 8, true, true, true, true, true, true, 5},
      {"12", 12, true, true, true, true, true, true, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    FileImage f = FullScan(QString::fromLatin1(c.version));
    // A nominal depth of 1600 gives 800 × 1000 / 1600 = 500 as the rate wherever that slot is
    // read, so the expected rate also shows the gate at version 5.
    f.Text(399987, 255, QStringLiteral("1600"));  // would set 500 MHz
    TPicInfo p;
    ASSERT_TRUE(p.LoadFromFile(Save(f)));
    EXPECT_EQ(p.FormatVersion, c.formatVersion);
    EXPECT_EQ(p.PictureType, c.coords ? QStringLiteral("HF-Bild") : QStringLiteral("B-Scan"));
    EXPECT_EQ(p.SlotX1[0], c.coords ? 100 : 0);
    EXPECT_EQ(p.SlotName[0], c.coords ? QStringLiteral("Slot 1") : QString());
    EXPECT_EQ(p.SystemSN, c.serials ? QStringLiteral("4100001") : QStringLiteral("n.a."));
    EXPECT_EQ(p.SlotSpare[1], c.serials ? 11 : -1);
    EXPECT_EQ(p.SlotPicture[1], c.serials ? QStringLiteral("ptHF1") : QStringLiteral("ptB"));
    EXPECT_EQ(p.NominalDepth, c.nominal ? 1600 : 0);
    EXPECT_EQ(p.SampleRate, c.nominal ? 500 : 100);
    EXPECT_EQ(p.Misc1, c.misc ? QStringLiteral("Info eins") : QString());
    EXPECT_EQ(p.SlotKind[1], c.extras ? 1 : 0);
    EXPECT_EQ(p.SlotDensity[0], c.extras ? QStringLiteral("0,5 %") : QStringLiteral("-1"));
    // Below version 8 the device code is 42, except in version 6, where this file version gives
    // 202.
    EXPECT_EQ(p.DeviceCode, c.deviceCode);
    if (c.skinType) {
      EXPECT_EQ(p.SkinType, QStringLiteral("MB"));
    }
  }
}

// A version-3 file reads neither the skin type nor the misc texts, and Clear keeps those fields,
// so the values set beforehand survive the load.
TEST_F(ScanFileTest, SkinTypeAndMiscBelowTheirVersionKeepTheRecordsValues) {
  TPicInfo p;
  p.SkinType = QStringLiteral("A");
  p.Comment = QStringLiteral("old");
  ASSERT_TRUE(p.LoadFromFile(Save(FullScan(QStringLiteral("3")))));
  EXPECT_EQ(p.SkinType, QStringLiteral("A"));
  EXPECT_EQ(p.Comment, QStringLiteral("old"));
}

// Each text below fails to parse: the rate gives 0 and with it no depth or pixel area, ColorDepth
// and DPL fall back to 256 and 1024, the lines to 0, the sound speed to 1580, the slots to their
// cleared values, the device code to 1 and the nominal depth to 0, all without a message.
TEST_F(ScanFileTest, NumbersThatAreNotNumbersGiveTheirDefaults) {
  FileImage f = FullScan();
  f.Text(2574, 255, QStringLiteral("schnell")).Text(3339, 255, QStringLiteral("viel")).Text(3594, 255, QStringLiteral(""));
  f.Text(3849, 255, QStringLiteral("3x")).Text(4104, 255, QStringLiteral("?"));
  f.Text(397830, 8, QStringLiteral("abc")).Text(399612, 8, QStringLiteral("-")).Text(401103, 8, QStringLiteral("1.5"));
  f.Text(401727, 8, QStringLiteral("eins")).Text(399987, 255, QStringLiteral("tief"));
  TPicInfo p;
  ASSERT_TRUE(p.LoadFromFile(Save(f)));
  EXPECT_EQ(p.SampleRate, 0);
  EXPECT_EQ(p.Depth, 0);
  EXPECT_EQ(p.PixelArea, 0);
  EXPECT_EQ(p.ColorDepth, 256);
  EXPECT_EQ(p.DPL, 1024);
  EXPECT_EQ(p.Lines, 0);
  EXPECT_EQ(p.SoundSpeed, 1580);
  EXPECT_EQ(p.SlotX1[0], 0);
  EXPECT_EQ(p.SlotSpare[0], -1);
  EXPECT_EQ(p.SlotKind[0], 0);
  EXPECT_EQ(p.DeviceCode, 1);
  EXPECT_EQ(p.NominalDepth, 0);
  EXPECT_TRUE(dialogs.calls.empty());
}

// kPointLocale makes the point the system's separator, yet the comma texts still parse; version 4
// reads no nominal depth, so 62.5 stays and the depth uses 62.
TEST_F(ScanFileTest, CommaSampleRateOnAPointSystem) {
  FileImage f = FullScan(QStringLiteral("4"));
  f.Text(2574, 255, QStringLiteral("62,5")).Text(4104, 255, QStringLiteral("1580,0"));
  TPicInfo p;
  ASSERT_TRUE(p.LoadFromFile(Save(f)));
  EXPECT_EQ(p.SampleRate, 62.5);
  EXPECT_DOUBLE_EQ(p.Depth, 800.0 / 62 * 1000);
  EXPECT_DOUBLE_EQ(p.PixelArea, 800.0 / 62 * 1000 / 1024 * 100 / 3);
  EXPECT_EQ(p.SoundSpeed, 1580);
}

// In version 9 the nominal depth (or, when it is empty, the depth of the stored rate) is scaled by
// the sound speed over 1580 and rounded, and the rate is 800000 over it, rounded: 8000 at 2500
// gives 12658.2 → 12658 and 800000 / 12658 = 63.2 → 63; an empty slot at 1540 gives 7797.47 → 7797
// and 102.6 → 103; 42000 gives 19.05 → 19.
TEST_F(ScanFileTest, DepthCorrection) {
  struct Case {
    const char* version;
    const char* rate;
    const char* nominal;
    const char* soundSpeed;
    double sampleRate;
    double stored;
    int nominalDepth;
    double depth;
  } cases[] = {
      {"9", "100", "1600", "1580", 500, 100, 1600, 1600},
      {"9", "62,5", "800", "1580", 1000, 62.5, 800, 800},
      {"9", "100", "42000", "1580", 19, 100, 42000, 800.0 / 19 * 1000},
      {"5", "100", "1234", "1580", 100, 100, 8000, 8000},
      {"5", "50", "1234", "1580", 50, 50, 1234, 16000},
      {"5", "100", "", "1580", 100, 100, 8000, 8000},
      {"5", "125,4", "n.a.", "1580", 125.4, 125.4, 6400, 6400},
      {"5", "62,5", "", "1580", 62.5, 62.5, 0, 800.0 / 62 * 1000},
      {"9", "100", "8000", "2500", 63, 100, 12658, 800.0 / 63 * 1000},
      {"9", "100", "", "1540", 103, 100, 7797, 800.0 / 103 * 1000},
      {"4", "100", "1600", "2500", 100, 100, 0, 8000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.version) + " " + c.rate + " " + c.nominal + " " + c.soundSpeed);
    FileImage f = FullScan(QString::fromLatin1(c.version));
    f.Text(2574, 255, QString::fromLatin1(c.rate)).Text(399987, 255, QString::fromLatin1(c.nominal));
    f.Text(4104, 255, QString::fromLatin1(c.soundSpeed));
    TPicInfo p;
    ASSERT_TRUE(p.LoadFromFile(Save(f)));
    EXPECT_DOUBLE_EQ(p.SampleRate, c.sampleRate);
    // StoredSampleRate keeps the rate text of the file, whatever the correction made of
    // SampleRate.
    EXPECT_DOUBLE_EQ(p.StoredSampleRate, c.stored);
    EXPECT_EQ(p.NominalDepth, c.nominalDepth);
    EXPECT_DOUBLE_EQ(p.Depth, c.depth);
  }
}

// A sound speed of 0 scales the nominal depth to 0, and the rate then stays 0 rather than being
// divided by it.
TEST_F(ScanFileTest, ASoundSpeedOfZeroGivesNoDepthRatherThanAFault) {
  FileImage f = FullScan();
  f.Text(4104, 255, QStringLiteral("0"));
  TPicInfo p;
  ASSERT_TRUE(p.LoadFromFile(Save(f)));
  EXPECT_EQ(p.NominalDepth, 0);
  EXPECT_EQ(p.SampleRate, 0);
  EXPECT_EQ(p.Depth, 0);
}

// A file version that starts with M marks an M-mode scan from format version 4 on: the duration
// comes from the 127-byte slot at 3977, the first sample of every line reads 127, and the rest of
// the pattern stays.
TEST_F(ScanFileTest, MModeScan) {
  FileImage f = FullScan(QStringLiteral("4"));
  f.Text(8, 8, QStringLiteral("M75_2.0")).Text(3977, 127, QStringLiteral("17"));
  TPicInfo p;
  ASSERT_TRUE(p.LoadFromFile(Save(f)));
  EXPECT_EQ(p.ScanDuration, 17);
  EXPECT_EQ(p.Lines, 384);
  for (int l = 0; l < 384; ++l) EXPECT_EQ(p.Sample(l, 0), 127);
  EXPECT_EQ(p.Sample(5, 1), PatternSample(5, 1));

  // Below version 4 the M-mode data are not taken.
  f.Text(0, 8, QStringLiteral("3"));
  ASSERT_TRUE(p.LoadFromFile(Save(f)));
  EXPECT_EQ(p.ScanDuration, 0);
  EXPECT_EQ(p.Sample(5, 0), PatternSample(5, 0));
  // A FileVersion not beginning with M is no M-mode scan.
  f.Text(0, 8, QStringLiteral("9")).Text(8, 8, QStringLiteral("75M"));
  ASSERT_TRUE(p.LoadFromFile(Save(f)));
  EXPECT_EQ(p.ScanDuration, 0);
}

// Version 6 picks 202 or 204 by the file version, from version 8 the slot's 5 is read, and every
// other version gives 42.
TEST_F(ScanFileTest, DeviceCodeIs42ButStoredFromVersion8And202Or204InVersion6) {
  struct Case {
    const char* version;
    const char* fileVersion;
    int code;
  } cases[] = {{"6", "75cos2", 204}, {"6", "75S_2", 202}, {"7", "75cos2", 42}, {"8", "75cos2", 5},
               {"9", "75cos2", 5},   {"5", "75cos2", 42}, {"1", "x", 42}};
  for (const Case& c : cases) {
    FileImage f = FullScan(QString::fromLatin1(c.version));
    f.Text(8, 8, QString::fromLatin1(c.fileVersion));
    TPicInfo p;
    ASSERT_TRUE(p.LoadFromFile(Save(f)));
    EXPECT_EQ(p.DeviceCode, c.code) << c.version << " " << c.fileVersion;
  }
}

// The samples end at 397575 in every size, so the last sample always loads, while later slots may
// lie past the end.
TEST_F(ScanFileTest, EveryVersionSizeLoads) {
  for (int size : L::kScanFileSizeOfVersion) {
    FileImage f = FullScan(QStringLiteral("9"));
    f.bytes.truncate(size);
    TPicInfo p;
    ASSERT_TRUE(p.LoadFromFile(Save(f))) << size;
    EXPECT_EQ(p.Sample(383, 1023), PatternSample(383, 1023));
    // Slots beyond the end of the file read as empty.
    if (size < 401767) {
      EXPECT_TRUE(p.SlotDensity[0].isEmpty()) << size;
    }
    if (size < 400242) {
      EXPECT_TRUE(p.Misc1.isEmpty()) << size;
    }
    // At the smallest size the picture type is read as an empty slot, not replaced by the B-Scan
    // default.
    if (size == 397575) {
      EXPECT_EQ(p.PictureType, QString()) << size;
    }
  }
}

// ---- the patient log overrides ---------------------------------------------------------------

TEST_F(ScanFileTest, NewestLogEntryOverridesThePatientFields) {
  // The log is an INI file beside the scan; its sections are the entries, and the higher-numbered
  // section 1 wins over 0.
  const TFileInfo info = Save(FullScan());
  IniFile log(info.FileName + ".log");
  log.WriteString("0", "Name", "Alt");
  log.WriteString("1", "Name", "Neu");
  log.WriteString("1", "Pat-Nr.", "9");
  log.WriteString("1", "SkinType", "C");
  log.WriteString("1", "Comment", "Nachtrag");
  TPicInfo p;
  ASSERT_TRUE(p.LoadFromFile(info));
  EXPECT_EQ(p.Name, QStringLiteral("Neu"));
  EXPECT_EQ(p.PatNr, QStringLiteral("9"));
  EXPECT_EQ(p.SkinType, QStringLiteral("C"));
  EXPECT_EQ(p.Comment, QStringLiteral("Nachtrag"));
  // Keys missing from the entry give empty fields.
  EXPECT_EQ(p.Vorname, QString());
  EXPECT_EQ(p.Misc1, QString());
  // Fields outside the log stay as the file says.
  EXPECT_EQ(p.Date, QStringLiteral("03.04.2020"));
}

// ---- 16-bit scans ----------------------------------------------------------------------------

TEST_F(ScanFileTest, SixteenBitScan) {
  FileImage f(L::kRaw16FileSize);
  f.Text(0, 8, QStringLiteral("9")).Text(8, 8, QStringLiteral("M16"));
  f.Text(24, 255, QStringLiteral("16")).Text(279, 255, QStringLiteral("Roh"));
  f.Text(2574, 255, QStringLiteral("100")).Text(3849, 255, QStringLiteral("384")).Text(4104, 255, QStringLiteral("1580"));
  // Raw index i is line i / 2048, sample i % 2048; its eight-bit value is raw / 16, rounded with
  // halves to even and capped at 255: 24 / 16 = 1.5 → 2, 40 / 16 = 2.5 → 2, 8 / 16 = 0.5 → 0, 2047
  // / 16 = 127.9 → 128, 65535 → 255. Index 1024 lies past the 1024 samples an eight-bit line
  // keeps, so it is marked -1 and not checked.
  const struct {
    int index;
    int raw;
    int eight;
  } samples[] = {{0, 4095, 255}, {1, 2048, 128}, {2, 8, 0}, {3, 24, 2}, {4, 40, 2}, {5, 65535, 255}, {6, 2047, 128},
                 {1023, 16, 1}, {1024, 999, -1}, {2048 + 5, 1600, 100}, {383 * 2048 + 1023, 33, 2}};
  for (const auto& s : samples) f.Word(4359 + s.index * 2, s.raw);
  // 790791 = 4359 + 786432, halfway through the 2 × 786432 sample bytes.
  f.Text(790791, 255, QStringLiteral("HF-Bild"));  // inside the samples: not a trailer
  const TFileInfo info = Save(f);
  ASSERT_EQ(info.Type, 7);
  // The log gives Name but no Pat-Nr.; Comment is written too, but it does not replace the
  // record's text.
  IniFile(info.FileName + ".log").WriteString("0", "Name", "Log");
  IniFile(info.FileName + ".log").WriteString("0", "Comment", "Log");
  TPicInfo p;
  p.Comment = QStringLiteral("kept");
  ASSERT_TRUE(p.LoadFromFile(info));
  EXPECT_EQ(p.TypeCode, 7);
  EXPECT_EQ(p.FormatVersion, 9);
  EXPECT_EQ(p.FileVersion, QStringLiteral("n.a."));
  EXPECT_EQ(p.PatNr, QString());  // the log's entry has no Pat-Nr.
  EXPECT_EQ(p.Name, QStringLiteral("Log"));
  EXPECT_EQ(p.Comment, QStringLiteral("kept"));
  // Type 7 gets no pixel area, no M-mode duration and the default picture type, though its file
  // version starts with M.
  EXPECT_EQ(p.PixelArea, 0);
  EXPECT_EQ(p.PictureType, QStringLiteral("B-Scan"));
  EXPECT_EQ(p.ScanDuration, 0);
  for (const auto& s : samples) {
    EXPECT_EQ(p.RawSamples[size_t(s.index)], s.raw);
    if (s.eight >= 0) {
      EXPECT_EQ(p.Samples[size_t(s.index / 2048 * 1024 + s.index % 2048)], s.eight) << s.index;
    }
  }
  EXPECT_EQ(p.Sample(0, 1000), 0);
}

// ---- X-scan pairs and companions -------------------------------------------------------------

TEST_F(ScanFileTest, XScanPairReadsEverySlotWhateverTheVersion) {
  // The first scan-sized part is a version-3 scan; the rest of the pair is 0x55.
  FileImage f(L::kXPairFileSize, '\x55');
  f.bytes.replace(0, L::kScanFileSize, FullScan(QStringLiteral("3")).bytes);
  f.Text(8, 8, QStringLiteral("M2")).Text(3977, 127, QStringLiteral("8")).Text(399987, 255, QStringLiteral("1600"));
  const TFileInfo info = Save(f, QStringLiteral("pair.d4w"));
  ASSERT_EQ(info.Type, 8);
  TPicInfo p;
  ASSERT_TRUE(p.LoadFromFile(info));
  // At version 3 the pair still reads the skin type, nominal depth, misc, slot kinds and device
  // code; the file version M2 sets the duration and the first samples to 127, and the nominal
  // depth of 1600 gives the rate 500.
  EXPECT_EQ(p.FormatVersion, 3);
  EXPECT_EQ(p.ScanDuration, 8);
  EXPECT_EQ(p.Sample(9, 0), 127);
  EXPECT_EQ(p.SkinType, QStringLiteral("MB"));
  EXPECT_EQ(p.NominalDepth, 1600);
  EXPECT_EQ(p.SampleRate, 500);
  EXPECT_EQ(p.Misc2, QStringLiteral("Info zwei"));
  EXPECT_EQ(p.SlotKind[2], 2);
  EXPECT_EQ(p.DeviceCode, 5);
  EXPECT_EQ(p.SlotX2[0], 200);
  EXPECT_EQ(p.PixelArea, 0);

  // Versions 0 and 1 still clear the measurement slots; a DeviceCode not a number gives 1.
  f.Text(0, 8, QStringLiteral("1")).Text(401727, 8, QStringLiteral("?"));
  ASSERT_TRUE(p.LoadFromFile(Save(f, QStringLiteral("pair.d4w"))));
  EXPECT_EQ(p.SlotX2[0], 0);
  EXPECT_EQ(p.SlotName[0], QString());
  EXPECT_EQ(p.DeviceCode, 1);
  EXPECT_EQ(p.SystemSN, QStringLiteral("4100001"));
}

// The companion is the scan's path with X appended; it differs from the main file in name, file
// version, first line and rate, so each expectation shows which file a value came from.
TEST_F(ScanFileTest, LoadXScanReadsTheCompanion) {
  const TFileInfo info = Save(FullScan());
  FileImage x = FullScan(QStringLiteral("9"));
  x.Text(279, 255, QStringLiteral("Zweiter")).Text(8, 8, QStringLiteral("M1")).Fill(4359, 1024, 9);
  x.Text(399987, 255, QStringLiteral("1600")).Text(2574, 255, QStringLiteral("50"));
  x.Save(info.FileName + "X");
  // The log belongs to the main scan, not to the X file, and LoadXScan still reads it.
  IniFile(info.FileName + ".log").WriteString("0", "Diag", "aus dem Log");
  IniFile(info.FileName + ".log").WriteString("0", "Misc1", "nicht genommen");
  TPicInfo p;
  p.Misc1 = QStringLiteral("vorher");
  ASSERT_TRUE(p.LoadXScan(info));
  EXPECT_EQ(p.FileName, info.FileName + "X");
  EXPECT_EQ(p.TypeCode, 0);
  EXPECT_EQ(p.Name, QString());  // the log's entry overrides the eight fields, Name is missing there
  EXPECT_EQ(p.Diag, QStringLiteral("aus dem Log"));
  // Misc1 is taken neither from the log nor from the companion's own slot, so the earlier value
  // stays.
  EXPECT_EQ(p.Misc1, QStringLiteral("vorher"));
  EXPECT_EQ(p.FileVersion, QStringLiteral("n.a."));
  EXPECT_EQ(p.Sample(0, 0), 9);  // no M-mode handling
  // The nominal depth is read but does not change the rate: 50 stays, where LoadFromFile made 500
  // of 1600.
  EXPECT_EQ(p.NominalDepth, 1600);
  EXPECT_EQ(p.SampleRate, 50);  // no depth correction
  EXPECT_EQ(p.SystemSN, QStringLiteral("n.a."));
  EXPECT_EQ(p.DeviceCode, 1);
  EXPECT_EQ(p.SlotKind[1], 0);
  EXPECT_EQ(p.SlotSpare[1], 11);
  EXPECT_EQ(p.SlotName[1], QStringLiteral("Slot 2"));
  EXPECT_EQ(p.PictureType, QStringLiteral("B-Scan"));
  EXPECT_EQ(p.SkinType, QStringLiteral("MB"));
  EXPECT_TRUE(dialogs.calls.empty());
}

// Without the companion the load fails with the load error, and FileName already names the
// companion.
TEST_F(ScanFileTest, LoadXScanWithoutCompanionFails) {
  const TFileInfo info = Save(FullScan());
  TPicInfo p;
  EXPECT_FALSE(p.LoadXScan(info));
  EXPECT_EQ(p.FileName, info.FileName + "X");
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error),
            QStringList{QStringLiteral("Fehler beim Laden der ausgewaehlten Bilddatei.\rBitte versuchen Sie es erneut.")});
}

TEST_F(ScanFileTest, AnXCompanionThatIsNotARegularFileIsMissingAndNeverOpened) {
  const TFileInfo info = Save(FullScan());
  EXPECT_TRUE(zep::testing::WithNonRegularFileAt(info.FileName + "X", [&](const char* kind) {
    SCOPED_TRACE(kind);
    // Each pass clears the recorded messages, so the error list holds only that pass's message.
    dialogs.calls.clear();
    TPicInfo p;
    EXPECT_FALSE(p.LoadXScan(info));
    EXPECT_EQ(p.FileName, info.FileName + "X");
    EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error),
              QStringList{QStringLiteral("Fehler beim Laden der ausgewaehlten Bilddatei.\rBitte versuchen Sie es erneut.")});
  }));
}

// ---- old formats -----------------------------------------------------------------------------

namespace {

// Each stored line of an old file holds its number in every byte (plus a marker per position).
FileImage OldScan(int size) {
  // The samples start at 242, 243 or 543 depending on the size; the bytes before them are header,
  // 0x33 unless set below.
  FileImage f(size, '\x33');
  const int start = size == 131306 ? 242 : size == 131307 ? 243 : 543;
  if (size != 131306) {
    // "Müller" in code page 850 (ü = 0x81), Time and Date not converted.
    f.Bytes(2, 26, QByteArray("M\x81ller")).Bytes(28, 16, QByteArray("Anna")).Bytes(44, 16, QByteArray("1.1.1950"));
    f.Bytes(60, 81, QByteArray("R\x81""cken")).Bytes(141, 74, QByteArray("Narbe"));
    f.Bytes(215, 8, QByteArray("12:34:56")).Bytes(227, 16, QByteArray("24.12.1999"));
  }
  if (size == 131607 || size == 393719) {
    // The little-endian word at 285 gives the lines (128 or 384), 287 the gain code and 291 the
    // rate code, as the tests below show; the other words are set as well.
    f.Word(283, 1008).Word(285, size == 131607 ? 128 : 384).Word(287, 13).Word(289, 205).Word(291, 25).Word(297, 256);
  }
  for (int i = start; i < size; ++i) {
    const int k = i - start;
    // Size 393719 gets a value per position, (k % 1021) % 250, so a sample read from the wrong
    // place shows; the other sizes carry their stored line number k / 1024.
    f.bytes[i] = static_cast<char>(size == 393719 ? (k % 1021) % 250 : (k / 1024) % 250);
  }
  return f;
}

}  // namespace

TEST_F(ScanFileTest, OldFormat131306) {
  // Size 131306 has no patient texts: Name becomes ZEP20, and the other names stay as set before.
  TPicInfo p;
  p.Vorname = QStringLiteral("bleibt");
  ASSERT_TRUE(p.LoadFromFile(Save(OldScan(131306))));
  EXPECT_EQ(p.TypeCode, 1);
  EXPECT_EQ(p.Name, QStringLiteral("ZEP20"));
  EXPECT_EQ(p.Vorname, QStringLiteral("bleibt"));
  EXPECT_EQ(p.Transducer, QStringLiteral("20 MHz"));
  EXPECT_EQ(p.DPL, 1008);
  EXPECT_EQ(p.Lines, 128);
  EXPECT_EQ(p.ColorDepth, 256);
  EXPECT_EQ(p.SampleRate, 100);
  EXPECT_DOUBLE_EQ(p.PixelArea, 8000.0 / 1008 * 100 / 3);
  // Stored line j fills lines 3j … 3j + 2; the last stored line fills 381 … 383.
  for (int line : {0, 1, 2, 3, 200, 380}) EXPECT_EQ(p.Sample(line, 5), line / 3) << line;
  for (int line : {381, 382, 383}) {
    EXPECT_EQ(p.Sample(line, 0), 127);
    EXPECT_EQ(p.Sample(line, 1007), 127);
    EXPECT_EQ(p.Sample(line, 1008), 127);
  }
  for (int line = 0; line < 384; ++line)
    for (int s = 1016; s < 1024; ++s) ASSERT_EQ(p.Sample(line, s), 127);
  EXPECT_EQ(p.Sample(0, 1015), 0);
}

TEST_F(ScanFileTest, OldFormat131307And131607) {
  TPicInfo p;
  ASSERT_TRUE(p.LoadFromFile(Save(OldScan(131307))));
  EXPECT_EQ(p.Name, QStringLiteral("Müller"));
  EXPECT_EQ(p.Local, QStringLiteral("Rücken"));
  EXPECT_EQ(p.Time, QStringLiteral("12:34:56"));
  EXPECT_EQ(p.Date, QStringLiteral("24.12.1999"));
  EXPECT_EQ(p.DPL, 1008);
  EXPECT_EQ(p.SampleRate, 100);
  EXPECT_EQ(p.Sample(4, 0), 1);

  ASSERT_TRUE(p.LoadFromFile(Save(OldScan(131607))));
  // Gain code 13 gives 38 dB.
  EXPECT_EQ(p.Gain, QStringLiteral("38 dB"));
  EXPECT_EQ(p.Transducer, QStringLiteral("20 MHz"));
  EXPECT_EQ(p.SampleRate, 2.5);  // code 25 / 10
  EXPECT_EQ(p.Lines, 128);
  // Only 128 lines are stored, so the last display line stays 127.
  EXPECT_EQ(p.Sample(383, 3), 127);
}

// Gain codes map by a table, not by a formula (12 → 40 dB, 15 → 26 dB), and 16 or 65535 give n.a.
// dB; a rate code of 0 gives 100 for both sizes.
TEST_F(ScanFileTest, OldFormatRateAndGainCodes) {
  struct Case {
    int size;
    int rateCode;
    int gainCode;
    double rate;
    const char* gain;
  } cases[] = {{131607, 250, 0, 25, "22 dB"}, {393719, 25, 15, 25, "26 dB"}, {131607, 0, 16, 100, "n.a. dB"},
               {393719, 0, 4, 100, "26 dB"},  {131607, 6, 8, 6.25, "28 dB"}, {393719, 12, 12, 12.5, "40 dB"},
               {393719, 100, 65535, 100, "n.a. dB"}};
  for (const Case& c : cases) {
    FileImage f = OldScan(c.size);
    // These words replace OldScan's rate code 25 and gain code 13.
    f.Word(291, c.rateCode).Word(287, c.gainCode);
    TPicInfo p;
    ASSERT_TRUE(p.LoadFromFile(Save(f)));
    EXPECT_EQ(p.SampleRate, c.rate) << c.size << " " << c.rateCode;
    EXPECT_EQ(p.Gain, QString::fromLatin1(c.gain)) << c.gainCode;
  }
}

TEST_F(ScanFileTest, OldFormat393719ReadsInBlocks) {
  TPicInfo p;
  ASSERT_TRUE(p.LoadFromFile(Save(OldScan(393719))));
  EXPECT_EQ(p.Lines, 384);
  // OldScan's position pattern for the k-th sample byte after offset 543.
  auto fileSampleAt = [](qint64 k) { return int((k % 1021) % 250); };
  // The first 131056 bytes, then four blocks of 65528 at 131064, 196600, 262136 and 327672;
  // the 8 samples before each block and the last 8 of every line stay 127.
  auto expected = [&](qint64 t) {
    if (t % 1024 >= 1016) return 127;
    if (t < 131056) return fileSampleAt(t);
    for (int b = 0; b < 4; ++b) {
      const qint64 start = 131064 + 65536 * b;
      if (t >= start && t < start + 65528) return fileSampleAt(131056 + b * 65528 + (t - start));
    }
    return 127;
  };
  // Mismatches are counted, so a shifted block shows as one failed expectation rather than
  // hundreds of thousands.
  int wrong = 0;
  for (qint64 t = 0; t < 393216; ++t) wrong += p.Samples[size_t(t)] != expected(t);
  EXPECT_EQ(wrong, 0);
  // 131056 is the first of the eight samples left 127 before the first block at 131064, and 131055
  // is the last of the first read; 131056 + 4 × 65528 = 393168 samples are taken in all.
  EXPECT_EQ(p.Samples[131056], 127);
  EXPECT_NE(p.Samples[131055], 127);
}

TEST_F(ScanFileTest, LoadOldFormatOnAMissingFileFailsSilently) {
  // Missing, or there but not a file that can be opened.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ordner.d4w")));
  for (const char* name : {"nix.d4w", "ordner.d4w"}) {
    TFileInfo info;
    info.FileName = Path(QString::fromLatin1(name));
    info.FileSize = 131306;
    info.Type = 1;
    TPicInfo p;
    EXPECT_FALSE(p.LoadFromFile(info)) << name;
    // An old format fails without a message when its file cannot be opened.
    EXPECT_TRUE(dialogs.calls.empty()) << name;
    EXPECT_EQ(p.FileName, info.FileName);
  }
}

TEST_F(ScanFileTest, ATruncatedOldFileIsReported) {
  // The record lists 131607 bytes, but the file is rewritten with 5000, so the read comes up
  // short.
  TFileInfo info = Save(OldScan(131607));
  FileImage(5000).Save(info.FileName);
  TPicInfo p;
  EXPECT_FALSE(p.LoadFromFile(info));
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error).size(), 1);
}

// ---- failures --------------------------------------------------------------------------------

TEST_F(ScanFileTest, LoadFailures) {
  const QString message = QStringLiteral("Fehler beim Laden der ausgewaehlten Bilddatei.\rBitte versuchen Sie es erneut.");
  TPicInfo p;
  // Missing file of code 0.
  TFileInfo info;
  info.FileName = Path("weg.d4w");
  info.Type = 0;
  info.FileSize = 402767;
  // A first load fills the record, so what the failed load leaves behind can be seen.
  ASSERT_TRUE(p.LoadFromFile(Save(FullScan())));
  EXPECT_FALSE(p.LoadFromFile(info));
  EXPECT_EQ(p.FileName, info.FileName);
  EXPECT_TRUE(p.Samples.empty());
  EXPECT_EQ(p.Name, QStringLiteral("Müller"));  // Clear keeps the patient fields
  // A file that shrank after it was listed: the samples are not all there.
  FileImage(402767 - 397575 + 4359).Save(info.FileName);
  EXPECT_FALSE(p.LoadFromFile(info));
  // Garbage header: still a scan (texts that are not numbers never fail).
  FileImage garbage(402767, '\xFF');
  EXPECT_TRUE(p.LoadFromFile(Save(garbage)));
  // Two errors, for the missing file and the shrunken one; the 0xFF file loads without any.
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error), (QStringList{message, message}));
  // Not a scan: nothing read, no message.
  dialogs.calls.clear();
  info.Type = 6;
  EXPECT_FALSE(p.LoadFromFile(info));
  EXPECT_EQ(p.TypeCode, 6);
  EXPECT_TRUE(dialogs.calls.empty());
  // Codes 2 and 3 are series, not for the scan loader.
  info.Type = 2;
  EXPECT_FALSE(p.LoadFromFile(info));
  EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(ScanFileTest, ALoadLeavesNothingOfTheEarlierScan) {
  TPicInfo p;
  ASSERT_TRUE(p.LoadFromFile(Save(FullScan())));
  FileImage v1 = FullScan(QStringLiteral("1"));
  ASSERT_TRUE(p.LoadFromFile(Save(v1, QStringLiteral("v1.d4w"))));
  EXPECT_EQ(p.SlotX1[0], 0);
  EXPECT_EQ(p.PictureType, QStringLiteral("B-Scan"));
  EXPECT_EQ(p.SystemSN, QStringLiteral("n.a."));
  EXPECT_EQ(p.DeviceCode, 42);
  // The fields Clear keeps stay from the earlier scan when the file does not give them.
  EXPECT_EQ(p.SkinType, QStringLiteral("MB"));
  EXPECT_EQ(p.Misc1, QStringLiteral("Info eins"));
}

// ---- writing ---------------------------------------------------------------------------------

TEST_F(ScanFileTest, CreateScanFileWritesThePatientHeader) {
  // Each patient text of the record, its slot and its bytes there.
  struct Text {
    QString TPicInfo::*field;
    const char* value;
    qint64 offset;
    QByteArray bytes;
  };
  const Text texts[] = {{&TPicInfo::PatNr, "12", 24, "12"},          {&TPicInfo::Name, "Weiß", 279, "Wei\xDF"},
                        {&TPicInfo::Vorname, "Eva", 534, "Eva"},     {&TPicInfo::Birthday, "1.1.1970", 789, "1.1.1970"},
                        {&TPicInfo::Local, "Arm", 1044, "Arm"},      {&TPicInfo::Diag, "D", 1299, "D"},
                        {&TPicInfo::Examiner, "E", 1554, "E"},       {&TPicInfo::Sex, "w", 1809, "w"},
                        {&TPicInfo::SkinType, "MA", 399732, "MA"},   {&TPicInfo::Misc1, "M1", 400242, "M1"},
                        {&TPicInfo::Misc2, "M2", 400497, "M2"},      {&TPicInfo::Comment, "C", 400752, "C"}};
  TPicInfo p;
  for (const Text& t : texts) p.*t.field = QString::fromUtf8(t.value);
  p.SlotX1[0] = 5;
  // The folder's trailing slash is not doubled in the name, which is the stem, a space, the scan
  // count and .d4w; 4100001 is the serial written at 399552.
  const QString name = p.CreateScanFile(FixedClock(), dir.path() + "/", 17, QStringLiteral("Weiß Eva"), 4100001);
  EXPECT_EQ(name, dir.path() + QStringLiteral("/Weiß Eva 17.d4w"));
  EXPECT_TRUE(dialogs.calls.empty());
  EXPECT_EQ(p.FileName, name);
  EXPECT_EQ(p.TypeCode, 0);
  EXPECT_EQ(p.SampleBlock, 2);
  // Creating the file clears the measurement slots of the record.
  EXPECT_EQ(p.SlotX1[0], 0);
  EXPECT_EQ(p.Name, QStringLiteral("Weiß"));
  EXPECT_FALSE(p.Date.isEmpty());
  EXPECT_FALSE(p.Time.isEmpty());
  // The clock's moment in the system's short date and long time.
  EXPECT_EQ(p.Date, SystemShortDate(kNow.date()));
  EXPECT_EQ(p.Time, SystemLongTime(kNow.time()));

  const QByteArray f = ReadFile(name);
  ASSERT_EQ(f.size(), 402767);
  // Bytes 0 … 16 stay zero: the created file carries no format version until SaveScanInfo writes
  // 9.
  EXPECT_TRUE(AllZero(f, 0, 16));
  EXPECT_EQ(SlotAt(f, 16, 8), "5.36");
  // ß is 0xDF in the ANSI code page, one byte, so Weiß takes four bytes.
  for (const Text& t : texts) EXPECT_EQ(SlotAt(f, t.offset, 255), t.bytes) << t.offset;
  EXPECT_EQ(SlotAt(f, 2064, 255), ToAnsi(p.Date).value());
  EXPECT_EQ(SlotAt(f, 2319, 255), ToAnsi(p.Time).value());
  // From the rate slot through the samples to the serials all is zero: no numbers, no samples.
  EXPECT_TRUE(AllZero(f, 2574, 399552));
  EXPECT_EQ(SlotAt(f, 399552, 20), "4100001");
  EXPECT_EQ(SlotAt(f, 399572, 20), "17");
  EXPECT_TRUE(AllZero(f, 399592, 399732));
  EXPECT_TRUE(AllZero(f, 399987, 400242));
  // From the phase lines to the end nothing is written either.
  EXPECT_TRUE(AllZero(f, 401007, 402767));
  // Each slot ends with zero padding.
  EXPECT_TRUE(AllZero(f, 279 + 4, 534));
}

TEST_F(ScanFileTest, CreateScanFileAsksBeforeOverwriting) {
  const QString existing = Path("Neu 3.d4w");
  FileImage(10, 'x').Save(existing);
  TPicInfo p;
  // The first confirm is answered No, so the call gives NO_FILE and the file keeps its 10 bytes.
  EXPECT_EQ(p.CreateScanFile(FixedClock(), dir.path(), 3, QStringLiteral("Neu")), QStringLiteral("NO_FILE"));
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Confirm),
            QStringList{QStringLiteral("Die Datei <%1> existiert bereits.\rSoll die Datei ueberschrieben werden?").arg(existing)});
  EXPECT_EQ(QFileInfo(existing).size(), 10);
  dialogs.confirmAnswers.push_back(true);
  EXPECT_EQ(p.CreateScanFile(FixedClock(), dir.path(), 3, QStringLiteral("Neu")), existing);
  EXPECT_EQ(QFileInfo(existing).size(), 402767);
}

TEST_F(ScanFileTest, CreateScanFileWithoutStemUsesTheTimeAndNeverTheSameName) {
  TPicInfo p;
  // The first name comes from the clock's 09:26:53.
  const QString first = p.CreateScanFile(FixedClock(), dir.path(), 1, std::nullopt);
  // A second scan in the same second: the name is formed again until the clock has moved on.
  QDateTime now = kNow;
  // Each read returns the moment and moves it one second on, so the second call finds 09:26:53
  // taken and reads again, getting 09:26:54.
  const Clock ticking = [&now] { return std::exchange(now, now.addSecs(1)); };
  const QString second = p.CreateScanFile(ticking, dir.path(), 2, std::nullopt);
  ASSERT_NE(first, QStringLiteral("NO_FILE"));
  ASSERT_NE(second, QStringLiteral("NO_FILE"));
  EXPECT_NE(first, second);
  const QRegularExpression pattern(QStringLiteral("/\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.d4w$"));
  EXPECT_TRUE(pattern.match(first).hasMatch()) << first.toStdString();
  EXPECT_TRUE(pattern.match(second).hasMatch()) << second.toStdString();
  EXPECT_TRUE(QFileInfo::exists(first));
  EXPECT_TRUE(QFileInfo::exists(second));
  EXPECT_EQ(first, Path("2026-03-14_09-26-53.d4w"));
  EXPECT_EQ(second, Path("2026-03-14_09-26-54.d4w"));
}

TEST_F(ScanFileTest, CreateScanFileFailures) {
  const QString error = QStringLiteral("Fehler beim Erzeugen der Datendatei.\rBitte versuchen Sie es erneut.");
  TPicInfo p;
  // A data folder that does not exist, and a stem that climbs out of it, each show the creation
  // error.
  EXPECT_EQ(p.CreateScanFile(FixedClock(), Path("fehlt"), 1, QStringLiteral("x")), QStringLiteral("NO_FILE"));
  EXPECT_EQ(p.CreateScanFile(FixedClock(), dir.path(), 1, QStringLiteral("../x")), QStringLiteral("NO_FILE"));
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error), (QStringList{error, error}));
  dialogs.calls.clear();
  // A text the ANSI code page cannot hold is refused before any file is made.
  p.Name = QStringLiteral("Łukasz");
  EXPECT_EQ(p.CreateScanFile(FixedClock(), dir.path(), 1, QStringLiteral("y")), QStringLiteral("NO_FILE"));
  ASSERT_EQ(dialogs.Texts(FakeDialogs::Kind::Error).size(), 1);
  EXPECT_TRUE(dialogs.Texts().front().contains(u'Ł'));
  EXPECT_FALSE(QFileInfo::exists(Path("y 1.d4w")));

  // A failed creation leaves the record as it was: no new name, date or cleared slots.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("z 1.d4w")));
  for (const QString& name : {QStringLiteral("Łukasz"), QStringLiteral("Lukas")}) {
    SCOPED_TRACE(name.toStdString());
    dialogs.calls.clear();
    dialogs.confirmAnswers = {true};  // overwrite "z 1.d4w", which is a folder
    TPicInfo q;
    q.Name = name;
    q.TypeCode = 1;
    q.FileName = QStringLiteral("alt.d4w");
    q.Date = QStringLiteral("01.01.2020");
    q.SlotX1[0] = 7;
    q.ScanCount = QStringLiteral("n.a.");
    // Both runs fail, the first on the code page and the second because a folder stands where the
    // file is to be written, and the record keeps all of its earlier values.
    EXPECT_EQ(q.CreateScanFile(FixedClock(), dir.path(), 1, QStringLiteral("z")), QStringLiteral("NO_FILE"));
    EXPECT_FALSE(dialogs.Texts(FakeDialogs::Kind::Error).isEmpty());
    EXPECT_EQ(q.TypeCode, 1);
    EXPECT_EQ(q.FileName, QStringLiteral("alt.d4w"));
    EXPECT_EQ(q.Date, QStringLiteral("01.01.2020"));
    EXPECT_EQ(q.SlotX1[0], 7);
    EXPECT_EQ(q.ScanCount, QStringLiteral("n.a."));
  }
}

TEST_F(ScanFileTest, SaveScanInfoWritesItsSlotsAndGrowsAShortFile) {
  // A version-1 file that ends where the samples end: every slot behind them is missing.
  FileImage v1 = FullScan(QStringLiteral("1"));
  v1.bytes.truncate(397575);
  const TFileInfo info = Save(v1);
  TPicInfo p;
  ASSERT_TRUE(p.LoadFromFile(info));
  p.PictureType = QStringLiteral("Hilbert");
  for (int i = 0; i < 6; ++i) {
    const auto s = size_t(i);
    p.SlotX1[s] = 1 + i;
    p.SlotX2[s] = 1000 + i;
    p.SlotY1[s] = 20 + i;
    p.SlotY2[s] = 383 - i;
    p.SlotName[s] = QStringLiteral("Maß %1").arg(i);
    p.SlotSpare[s] = -1;
    p.SlotPicture[s] = QStringLiteral("ptBHilSm");
    p.SlotPhaseLine[s] = i * 2;
    p.SlotLoopFrame[s] = i * 3;
    p.SlotKind[s] = i;
    p.SlotDensity[s] = QStringLiteral("12,%1").arg(i);
  }
  // Set to 42; the save writes 1 and sets the record to it as well.
  p.DeviceCode = 42;
  ASSERT_TRUE(p.SaveScanInfo());
  EXPECT_EQ(p.FormatVersion, 9);
  // The save raises the record to format version 9 and writes 9 at offset 0.
  EXPECT_EQ(p.DeviceCode, 1);
  const QByteArray f = ReadFile(info.FileName);
  ASSERT_EQ(f.size(), 402767);
  EXPECT_EQ(SlotAt(f, 0, 8), "9");
  EXPECT_EQ(SlotAt(f, 397575, 255), "Hilbert");
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(SlotAt(f, 397830 + i * 32, 8), QByteArray::number(1 + i));
    EXPECT_EQ(SlotAt(f, 397830 + i * 32 + 8, 8), QByteArray::number(1000 + i));
    EXPECT_EQ(SlotAt(f, 397830 + i * 32 + 16, 8), QByteArray::number(20 + i));
    EXPECT_EQ(SlotAt(f, 397830 + i * 32 + 24, 8), QByteArray::number(383 - i));
    EXPECT_EQ(SlotAt(f, 398022 + i * 255, 255), QByteArray("Ma\xDF ") + QByteArray::number(i));
    EXPECT_EQ(SlotAt(f, 399612 + i * 8, 8), "-1");
    EXPECT_EQ(SlotAt(f, 399660 + i * 12, 12), "ptBHilSm");
    EXPECT_EQ(SlotAt(f, 401007 + i * 8, 8), QByteArray::number(i * 2));
    EXPECT_EQ(SlotAt(f, 401055 + i * 8, 8), QByteArray::number(i * 3));
    EXPECT_EQ(SlotAt(f, 401103 + i * 8, 8), QByteArray::number(i));
    EXPECT_EQ(SlotAt(f, 401767 + i * 30, 30), "12," + QByteArray::number(i));
  }
  EXPECT_EQ(SlotAt(f, 401727, 8), "1");
  // The new slots in between stay zero.
  EXPECT_TRUE(AllZero(f, 399552, 399612));
  EXPECT_TRUE(AllZero(f, 399732, 401007));
  EXPECT_TRUE(AllZero(f, 401151, 401727));
  EXPECT_TRUE(AllZero(f, 401735, 401767));
  EXPECT_TRUE(AllZero(f, 401947, 402767));
  // The rest of the file is as it was.
  EXPECT_EQ(f.left(397575).mid(8), v1.bytes.mid(8));

  // A fresh load sees the written slots, now read under version 9.
  TPicInfo q;
  ASSERT_TRUE(q.LoadFromFile(FileInfoFor(info.FileName)));
  EXPECT_EQ(q.SlotName[3], QStringLiteral("Maß 3"));
  EXPECT_EQ(q.SlotKind[5], 5);
  EXPECT_EQ(q.PictureType, QStringLiteral("Hilbert"));
}

TEST_F(ScanFileTest, SaveScanInfoLeavesSkinTypeAlone) {
  const TFileInfo info = Save(FullScan());
  TPicInfo p;
  ASSERT_TRUE(p.LoadFromFile(info));
  // These change the record only: SaveScanInfo writes neither the skin type nor the misc texts,
  // and it leaves the samples alone.
  p.SkinType = QStringLiteral("C");
  p.Misc1 = QStringLiteral("neu");
  ASSERT_TRUE(p.SaveScanInfo());
  const QByteArray f = ReadFile(info.FileName);
  EXPECT_EQ(SlotAt(f, 399732, 255), "MB");
  EXPECT_EQ(SlotAt(f, 400242, 255), "Info eins");
  EXPECT_EQ(f.mid(4359, 393216), FullScan().bytes.mid(4359, 393216));
}

TEST_F(ScanFileTest, SaveFailuresKeepTheRecordsNewValues) {
  const QString error = QStringLiteral("Fehler beim Speichern.\rBitte versuchen Sie es erneut.");
  TPicInfo p;
  // The file does not exist, so every save below fails.
  p.FileName = Path("fehlt.d4w");
  p.FormatVersion = 3;
  // Even a failed save raises the format version to 9, and it creates no file.
  EXPECT_FALSE(p.SaveScanInfo());
  EXPECT_EQ(p.FormatVersion, 9);
  EXPECT_FALSE(QFileInfo::exists(p.FileName));
  TPatientData patient;
  patient.Name = QStringLiteral("Neu");
  // The record takes the new patient data before the write fails.
  EXPECT_FALSE(p.SavePatientHeader(patient));
  EXPECT_EQ(p.Name, QStringLiteral("Neu"));
  EXPECT_FALSE(p.RepairHeader());
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error), (QStringList{error, error, error}));

  // A slot name the code page cannot hold: nothing is written.
  dialogs.calls.clear();
  const TFileInfo info = Save(FullScan());
  ASSERT_TRUE(p.LoadFromFile(info));
  p.SlotName[0] = QStringLiteral("→");
  EXPECT_FALSE(p.SaveScanInfo());
  // Two errors: one naming the character, then the save error.
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error).size(), 2);
  EXPECT_EQ(ReadFile(info.FileName), FullScan().bytes);
}

TEST_F(ScanFileTest, WritersLeaveFilesOfOtherLayoutsUntouched) {
  // Only a file in the scan layout has the slots at these offsets; in a 16-bit scan they lie
  // in its samples, in an old scan beyond its end, in a series in its first slice.
  const QString error = QStringLiteral("Fehler beim Speichern.\rBitte versuchen Sie es erneut.");
  struct Case {
    qint64 size;
    const char* name;
  } cases[] = {{L::kRaw16FileSize, "raw.d4w"}, {131306, "old.d4w"}, {393719, "old2.d4w"}, {3937029, "s.3d4"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FileImage f(c.size, '\x5A');
    const TFileInfo info = Save(f, QString::fromLatin1(c.name));
    for (int op = 0; op < 3; ++op) {
      dialogs.calls.clear();
      TPicInfo p;
      // The scan loader refuses series files, so for the series only the name is set.
      if (info.Type != ScanType::Series) {
        ASSERT_TRUE(p.LoadFromFile(info));
      }
      p.FileName = info.FileName;
      p.SlotX1[0] = 12;
      p.SlotName[0] = QStringLiteral("Dicke");
      // Each of the three writers refuses a file whose size is no scan layout, yet it still raises
      // the version to 9, shows one save error and leaves every byte as it was.
      const bool ok = op == 0 ? p.SaveScanInfo() : op == 1 ? p.SavePatientHeader(p.PatientData()) : p.RepairHeader();
      EXPECT_FALSE(ok) << op;
      EXPECT_EQ(p.FormatVersion, 9) << op;
      EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error), QStringList{error}) << op;
      EXPECT_EQ(ReadFile(info.FileName), f.bytes) << op;
    }
  }
  // An X-scan pair begins with a scan file: its slots are written, its second scan stays.
  FileImage pair(L::kXPairFileSize, '\x5A');
  pair.bytes.replace(0, L::kScanFileSize, FullScan().bytes);
  const TFileInfo info = Save(pair, QStringLiteral("pair.d4w"));
  TPicInfo p;
  ASSERT_TRUE(p.LoadFromFile(info));
  p.SlotName[0] = QStringLiteral("Paar");
  // The pair is written in its first scan's slots only.
  ASSERT_TRUE(p.SaveScanInfo());
  const QByteArray written = ReadFile(info.FileName);
  ASSERT_EQ(written.size(), L::kXPairFileSize);
  EXPECT_EQ(SlotAt(written, 398022, 255), "Paar");
  EXPECT_EQ(written.mid(L::kScanFileSize), pair.bytes.mid(L::kScanFileSize));
}

TEST_F(ScanFileTest, SavePatientHeader) {
  // A version-4 file cut at 399987, before the nominal depth slot.
  FileImage f = FullScan(QStringLiteral("4"));
  f.bytes.truncate(399987);
  const TFileInfo info = Save(f);
  TPicInfo p;
  ASSERT_TRUE(p.LoadFromFile(info));
  // In TPatientData order the fifth to eighth values are S1, E1, L1, D1; the header slots hold
  // them as L1, D1, E1, S1, so each value goes to the slot of its field, not of its position.
  TPatientData d{QStringLiteral("P1"), QStringLiteral("N1"), QStringLiteral("V1"), QStringLiteral("B1"),
                 QStringLiteral("S1"), QStringLiteral("E1"), QStringLiteral("L1"), QStringLiteral("D1"),
                 QStringLiteral("C"),  QStringLiteral("X1"), QStringLiteral("X2"), QStringLiteral("K")};
  // Set before the save to show that the density slots are written with the header.
  p.SlotDensity[2] = QStringLiteral("7");
  ASSERT_TRUE(p.SavePatientHeader(d));
  EXPECT_EQ(p.PatientData(), d);
  const QByteArray out = ReadFile(info.FileName);
  ASSERT_EQ(out.size(), 402767);
  EXPECT_EQ(SlotAt(out, 0, 8), "9");
  const char* expected[] = {"P1", "N1", "V1", "B1", "L1", "D1", "E1", "S1"};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(SlotAt(out, 24 + i * 255, 255), expected[i]);
  EXPECT_EQ(SlotAt(out, 2064, 255), "03.04.2020");
  // The skin type slot keeps MB although the data give C; the misc and comment slots, and
  // everything up to the densities, stay zero in the grown file.
  EXPECT_EQ(SlotAt(out, 399732, 255), "MB");
  EXPECT_TRUE(AllZero(out, 400242, 401767));
  EXPECT_EQ(SlotAt(out, 401767 + 60, 30), "7");
  EXPECT_EQ(SlotAt(out, 397575, 255), "HF-Bild");
}

TEST_F(ScanFileTest, RepairHeader) {
  // Version 4 with broken numbers: an unparsable rate, an empty colour depth and the lines text x;
  // the M-mode slot right after the 128-byte lines slot holds 42.
  FileImage f = FullScan(QStringLiteral("4"));
  f.Text(2574, 255, QStringLiteral("kaputt")).Text(3339, 255, QString()).Text(3849, 128, QStringLiteral("x"));
  f.Text(3977, 127, QStringLiteral("42"));
  f.bytes.truncate(397575);
  const TFileInfo info = Save(f);
  TPicInfo p;
  ASSERT_TRUE(p.LoadFromFile(info));
  ASSERT_TRUE(p.RepairHeader());
  EXPECT_EQ(p.FormatVersion, 9);
  const QByteArray out = ReadFile(info.FileName);
  ASSERT_EQ(out.size(), 402767);
  // The version slot on disk keeps 4, while the record reports 9.
  EXPECT_EQ(SlotAt(out, 0, 8), "4");
  // The broken slots get 100, 256 and 384, the intact DPL stays 1024, and writing 384 into the
  // lines slot leaves the 42 at 3977.
  EXPECT_EQ(SlotAt(out, 2574, 255), "100");
  EXPECT_EQ(SlotAt(out, 3339, 255), "256");
  EXPECT_EQ(SlotAt(out, 3594, 255), "1024");
  EXPECT_EQ(SlotAt(out, 3849, 255), "384");
  EXPECT_EQ(SlotAt(out, 3977, 127), "42");
}

TEST_F(ScanFileTest, CreatedScanRoundTrip) {
  TPicInfo p;
  p.Name = QStringLiteral("Rund");
  // Stem R and count 5 give R 5.d4w in the temporary folder.
  const QString name = p.CreateScanFile(FixedClock(), dir.path(), 5, QStringLiteral("R"));
  p.PictureType = QStringLiteral("B-Bild");
  // SaveScanInfo writes the version 9 and the picture type into the created file.
  ASSERT_TRUE(p.SaveScanInfo());
  TPicInfo q;
  ASSERT_TRUE(q.LoadFromFile(FileInfoFor(name)));
  EXPECT_EQ(q.FormatVersion, 9);
  EXPECT_EQ(q.Name, QStringLiteral("Rund"));
  EXPECT_EQ(q.PictureType, QStringLiteral("B-Bild"));
  EXPECT_EQ(q.ScanCount, QStringLiteral("5"));
  EXPECT_EQ(q.DeviceCode, 1);
  // The created file has no rate text, so the rate reads 0, while DPL and ColorDepth fall back to
  // 1024 and 256; the samples are zero bytes.
  EXPECT_EQ(q.SampleRate, 0);
  EXPECT_EQ(q.DPL, 1024);
  EXPECT_EQ(q.ColorDepth, 256);
  EXPECT_EQ(q.Sample(100, 100), 0);
}
