// zeptool classify, info and phantom as a user runs them: phantom files of every format, read
// back through the loader, with the JSON keys of the records.
#include "viewer/data/tests/Fixtures.h"

#include "testing/ZeptoolRun.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zep::test;
using zep::testing::ToolRun;
using zep::testing::Zeptool;

namespace {

// Runs "zeptool info" under the given locale and parses stdout as JSON; a nonzero status or bad
// JSON is recorded as a failure, and the returned object is then empty.
QJsonObject Info(const QStringList& args, const QByteArray& locale = "C") {
  const ToolRun run = Zeptool(QStringList{QStringLiteral("info")} + args, locale);
  EXPECT_EQ(run.status, 0) << run.err.toStdString();
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(run.out, &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
  return doc.object();
}

// The exact key set of a single-scan record; the tests check both the count and each key, so an
// extra or a missing key fails.
const QStringList kScanKeys = {
    "TypeCode", "FormatVersion", "FileName", "PatNr", "Name", "Vorname", "Birthday", "Local", "Diag", "Examiner",
    "Sex", "Date", "Time", "SampleRate", "Depth", "PixelArea", "ColorDepth", "Transducer", "Gain", "DPL", "Lines",
    "SampleBlock", "SoundSpeed", "SlotX1", "SlotY1", "SlotX2", "SlotY2", "SlotName", "PictureType", "SlotSpare",
    "SlotDensity", "SlotPicture", "LogCount", "SkinType", "FileVersion", "ScanCount", "SystemSN", "ApplSN",
    "ScanDuration", "StoredSampleRate", "NominalDepth", "Misc1", "Misc2", "Comment", "LoopGain", "SlotPhaseLine",
    "SlotLoopFrame", "SlotKind", "DeviceCode", "SamplesSha256"};
// The key set of a series record, used for type codes 2 and 3.
const QStringList kSeriesKeys = {"TypeCode", "FileName", "PatNr", "Name", "Vorname", "Birthday", "Local", "Diag",
                                 "Examiner", "Sex", "Date", "Time", "SampleRate", "Depth", "PixelArea",
                                 "ColorDepth", "Transducer", "Gain", "DPL", "Lines", "SoundSpeed", "SliceCount",
                                 "SliceSpacing", "SlicesSize", "SlicesSha256"};

// Hex digest of the bytes, compared with the digest the tool reports for the samples it dumped.
QString Sha256(const QByteArray& bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// One test per format, so that CTest runs them side by side and a failure names its format.
struct PhantomCase {
  const char* format;
  const char* file;
  int code;
  int formatVersion;
  qint64 size;
};

// code is the classify type, formatVersion is checked only for the single scans, and size is the
// exact file length; e.g. "3d4" is 4869 + 10 × 393216 = 3937029, and each old series is ten
// blocks, e.g. 10 × 131307 = 1313070.
const PhantomCase kPhantomCases[] = {
    {"d4w", "a.d4w", 0, 9, 402767},          {"d4w-v1", "v1.d4w", 0, 1, 397575}, {"d4w-v2", "v2.d4w", 0, 2, 399612},
    {"d4w-v3", "v3.d4w", 0, 3, 399732},      {"d4w-v4", "v4.d4w", 0, 4, 399987}, {"d4w-v5", "v5.d4w", 0, 5, 400242},
    {"d4w-v6", "v6.d4w", 0, 6, 400242},      {"d4w-v7", "v7.d4w", 0, 7, 401007}, {"d4w-v8", "v8.d4w", 0, 8, 402767},
    {"old131306", "o1.dat", 1, 0, 131306},   {"old131307", "o2.dat", 1, 0, 131307},
    {"old131607", "o3.dat", 1, 0, 131607},   {"old393719", "o4.dat", 1, 0, 393719},
    {"raw16", "r.d4w", 7, 9, 1579259},       {"xpair", "x.d4w", 8, 9, 795982},
    {"3d4", "s.3d4", 2, -1, 3937029},        {"3d-old131307", "so1.dat", 3, -1, 1313070},
    {"3d-old393419", "so2.dat", 3, -1, 3934190}, {"3d-old393679", "so3.dat", 3, -1, 3936790},
};

// The test list shows the format instead of the bytes of the case.
void PrintTo(const PhantomCase& c, std::ostream* out) { *out << c.format; }

class PhantomOfEveryFormatReadsBack : public ::testing::TestWithParam<PhantomCase> {};

// The format name as a test name: GoogleTest takes letters, digits and underscores only.
std::string FormatName(const ::testing::TestParamInfo<PhantomCase>& info) {
  std::string name = info.param.format;
  for (char& ch : name)
    if (ch == '-') ch = '_';
  return name;
}

}  // namespace

// Makes a phantom with seed 7 and checks its size and the classify line "code\tpath\n", then reads
// it back with info and compares the hash of the dumped samples.
TEST_P(PhantomOfEveryFormatReadsBack, ThroughClassifyAndInfo) {
  const PhantomCase& c = GetParam();
  QTemporaryDir dir;
  const QString path = dir.filePath(QString::fromLatin1(c.file));
  const ToolRun made = Zeptool({"phantom", path, "--format", c.format, "--seed", "7", "--name", "Groß", "--diag", "Test"});
  ASSERT_EQ(made.status, 0) << made.err.toStdString();
  EXPECT_EQ(QFileInfo(path).size(), c.size);
  const ToolRun classified = Zeptool({"classify", path});
  EXPECT_EQ(classified.out, QByteArray::number(c.code) + "\t" + path.toUtf8() + "\n");

  const QString samples = path + ".samples";
  const QJsonObject info = Info({path, "--samples", samples});
  EXPECT_EQ(info.value("TypeCode").toInt(), c.code);
  EXPECT_EQ(info.value("FileName").toString(), path);
  // The 131306 old format reports "ZEP20" as its name instead of the given "Groß".
  EXPECT_EQ(info.value("Name").toString(), c.code == 1 && c.size == 131306 ? QStringLiteral("ZEP20") : QStringLiteral("Groß"));
  const QByteArray sampleBytes = ReadFile(samples);
  // Series records end here; their dump holds 10 slices of 393216 bytes.
  if (c.code == 2 || c.code == 3) {
    EXPECT_EQ(info.keys().size(), kSeriesKeys.size());
    for (const QString& key : kSeriesKeys) EXPECT_TRUE(info.contains(key)) << key.toStdString();
    EXPECT_EQ(info.value("SliceCount").toInt(), 10);
    EXPECT_EQ(info.value("SlicesSize").toInteger(), 10 * 393216);
    EXPECT_EQ(info.value("SlicesSha256").toString(), Sha256(sampleBytes));
    return;
  }
  QStringList keys = kScanKeys;
  // The raw16 format, code 7, adds one key for its raw samples.
  if (c.code == 7) keys << "RawSamplesSha256";
  EXPECT_EQ(info.keys().size(), keys.size());
  for (const QString& key : keys) EXPECT_TRUE(info.contains(key)) << key.toStdString();
  // Slot fields come as arrays of six entries.
  for (const char* key : {"SlotX1", "SlotName", "SlotPicture", "SlotKind", "SlotDensity"})
    EXPECT_EQ(info.value(key).toArray().size(), 6) << key;
  EXPECT_EQ(info.value("FormatVersion").toInt(), c.formatVersion);
  // A single scan dumps one picture of 1024 × 384 = 393216 bytes.
  EXPECT_EQ(sampleBytes.size(), 393216);
  EXPECT_EQ(info.value("SamplesSha256").toString(), Sha256(sampleBytes));
  EXPECT_EQ(info.value("SampleRate").toDouble(), 100);
  // The phantom's skin gives echoes around the zero level, not a blank picture.
  int strong = 0;
  // Counts samples more than 40 away from the middle level 127.5; a blank picture would give
  // almost none.
  for (char b : sampleBytes) strong += std::abs(static_cast<unsigned char>(b) - 127.5) > 40;
  EXPECT_GT(strong, 1000);
}

INSTANTIATE_TEST_SUITE_P(ZeptoolDataTest, PhantomOfEveryFormatReadsBack, ::testing::ValuesIn(kPhantomCases),
                         FormatName);

// Writes the same file with "62.5" and with "62,5" in the rate slot; the expected depth is 800.0 /
// 62 × 1000 ≈ 12903.2.
TEST(ZeptoolDataTest, NumbersAtFullPrecisionAndTheSystemsDecimalSeparator) {
  QTemporaryDir dir;
  FileImage f(zep::layout::kScanFileSize);
  f.Text(0, 8, QStringLiteral("4")).Text(2574, 255, QStringLiteral("62.5")).Text(4104, 255, QStringLiteral("1580"));
  const QString point = dir.filePath("point.d4w");
  f.Save(point);
  f.Text(2574, 255, QStringLiteral("62,5"));
  const QString comma = dir.filePath("comma.d4w");
  f.Save(comma);

  // Under the C locale both spellings give 62.5, the comma form only through the second try.
  const QJsonObject onPoint = Info({point});
  EXPECT_EQ(onPoint.value("SampleRate").toDouble(), 62.5);
  EXPECT_EQ(onPoint.value("Depth").toDouble(), 800.0 / 62 * 1000);
  EXPECT_EQ(onPoint.value("PixelArea").toDouble(), 800.0 / 62 * 1000 / 1024 * 100 / 3);
  EXPECT_EQ(Info({comma}).value("SampleRate").toDouble(), 62.5);
  // On a comma system "62.5" is not read: the second try is made only on point systems.
  EXPECT_EQ(Info({point}, "de_DE.UTF-8").value("SampleRate").toDouble(), 0);
  EXPECT_EQ(Info({comma}, "de_DE.UTF-8").value("SampleRate").toDouble(), 62.5);
}

// Load failures and an unknown format exit with 1, while a phantom call without --format exits
// with 2.
TEST(ZeptoolDataTest, FailuresExitWithStatusOne) {
  QTemporaryDir dir;
  const QString scan = dir.filePath("s.d4w");
  ASSERT_EQ(Zeptool({"phantom", scan, "--format", "d4w-v3"}).status, 0);
  // No X companion: the loader's own message.
  ToolRun run = Zeptool({"info", scan, "--x"});
  EXPECT_EQ(run.status, 1);
  // The loader's message arrives on stderr with "\n" where the dialog text has "\r", and stdout
  // stays empty.
  EXPECT_TRUE(run.err.contains("Fehler beim Laden der ausgewaehlten Bilddatei.\nBitte versuchen Sie es erneut."))
      << run.err.toStdString();
  EXPECT_TRUE(run.out.isEmpty());
  run = Zeptool({"info", dir.filePath("none.d4w")});
  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(run.err.isEmpty());
  // A 1000-byte file is too short to load.
  FileImage(1000).Save(dir.filePath("small.d4w"));
  EXPECT_EQ(Zeptool({"info", dir.filePath("small.d4w")}).status, 1);
  EXPECT_EQ(Zeptool({"phantom", scan, "--format", "d5w"}).status, 1);
  EXPECT_EQ(Zeptool({"phantom", scan}).status, 2);

  // With the companion the X scan loads under its own name.
  ASSERT_EQ(Zeptool({"phantom", scan, "--format", "d4w", "--x"}).status, 0);
  // With --x the record's file name is the scan path with "X" appended.
  EXPECT_EQ(Info({scan, "--x"}).value("FileName").toString(), scan + "X");
}

// The first-slice flag reaches the old-series loader: SliceCount is 1 while the dump still covers
// 10 slices.
TEST(ZeptoolDataTest, OldSeriesFirstSliceOnly) {
  QTemporaryDir dir;
  const QString path = dir.filePath("alt.dat");
  ASSERT_EQ(Zeptool({"phantom", path, "--format", "3d-old131307"}).status, 0);
  const QJsonObject info = Info({path, "--first-slice-only"});
  EXPECT_EQ(info.value("SliceCount").toInt(), 1);
  EXPECT_EQ(info.value("SlicesSize").toInteger(), 10 * 393216);
}
