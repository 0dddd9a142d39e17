#include "common/Dialogs.h"
#include "testing/FakeDialogs.h"
#include "common/FixedSlot.h"
#include "common/IniFile.h"
#include "common/LegacyText.h"
#include "common/Numbers.h"
#include "common/ProgramFolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zep;

namespace {

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  return f.readAll();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

class IniTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString path() const { return dir.filePath("test.ini"); }
};

TEST_F(IniTest, MissingFileAndKeysGiveDefaults) {
  IniFile ini(path());
  EXPECT_EQ(ini.ReadString("Misc", "LastPath", "x"), "x");
  EXPECT_EQ(ini.ReadInteger("Misc", "ADBoardType", -1), -1);
  EXPECT_TRUE(ini.ReadBool("Misc", "MessExport", true));
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Misc", "F", 2.5), 2.5);
  EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(IniTest, ValuesThatAreNotNumbersGiveDefaults) {
  WriteAll(path(), "[Misc]\r\nA=abc\r\nB=12x\r\nC=\r\nD=true\r\nE= 7\r\nF=-3\r\nG=0\r\nH=2\r\n");
  IniFile ini(path());
  EXPECT_EQ(ini.ReadInteger("Misc", "A", 5), 5);
  EXPECT_EQ(ini.ReadInteger("Misc", "B", 5), 5);
  EXPECT_EQ(ini.ReadInteger("Misc", "C", 5), 5);
  EXPECT_TRUE(ini.ReadBool("Misc", "D", true));
  EXPECT_FALSE(ini.ReadBool("Misc", "D", false));
  EXPECT_EQ(ini.ReadInteger("Misc", "E", 5), 7);
  EXPECT_EQ(ini.ReadInteger("Misc", "F", 5), -3);
  EXPECT_FALSE(ini.ReadBool("Misc", "G", true));
  EXPECT_TRUE(ini.ReadBool("Misc", "H", false));
  EXPECT_EQ(ini.ReadString("Misc", "C", "d"), "");
}

TEST_F(IniTest, QuotesAroundAValueAreDroppedOnReading) {
  WriteAll(path(), "[Misc]\r\nA=\"D:\\Scans\"\r\nB='x y'\r\nC=\"7\"\r\nD=\"half\r\nE=\"mixed'\r\nF=\"\r\nG=\"\"\r\n"
                   "H=a\"b\"\r\n");
  IniFile ini(path());
  const std::pair<const char*, const char*> cases[] = {
      {"A", "D:\\Scans"}, {"B", "x y"}, {"C", "7"}, {"D", "\"half"},
      {"E", "\"mixed'"},   {"F", "\""},   {"G", ""},  {"H", "a\"b\""},
  };
  for (const auto& [key, value] : cases) EXPECT_EQ(ini.ReadString("Misc", key, "-"), value) << key;
  EXPECT_EQ(ini.ReadInteger("Misc", "C", 0), 7);
}

TEST_F(IniTest, OfAKeyThatStandsTwiceTheFirstCounts) {
  WriteAll(path(), "[Misc]\r\nA=1\r\nB=x\r\na=2\r\n");
  IniFile ini(path());
  EXPECT_EQ(ini.ReadInteger("Misc", "A", 0), 1);
  // Writing another key leaves both as they were.
  ASSERT_TRUE(ini.WriteString("Misc", "B", "y"));
  EXPECT_EQ(ini.ReadInteger("Misc", "A", 0), 1);
  EXPECT_EQ(ini.ReadSection("Misc"), QStringList({"A", "B"}));
  // Writing the key itself gives the written value, under the spelling of the file.
  ASSERT_TRUE(ini.WriteInteger("Misc", "a", 5));
  EXPECT_EQ(ini.ReadInteger("Misc", "A", 0), 5);
  EXPECT_TRUE(ReadAll(path()).startsWith("[Misc]\r\nA=5\r\nB=y\r\n"));
}

TEST_F(IniTest, SectionsAndKeysAreCaseInsensitiveAndKeepTheirSpelling) {
  WriteAll(path(), "[MISC]\r\nLanguage=3\r\n");
  IniFile ini(path());
  EXPECT_EQ(ini.ReadInteger("misc", "LANGUAGE", 0), 3);
  ASSERT_TRUE(ini.WriteInteger("Misc", "language", 4));
  EXPECT_EQ(ReadAll(path()), QByteArray("[MISC]\r\nLanguage=4\r\n"));
}

TEST_F(IniTest, WritesKeepUnnamedKeysSectionsAndCommentsInOrder) {
  WriteAll(path(), "; settings\r\n[ScanOut]\r\nSaveScan=1\r\n\r\n[Misc]\r\n; the board\r\nADBoardType=115\r\nOther=x\r\n");
  IniFile ini(path());
  ASSERT_TRUE(ini.WriteString("Misc", "ADBoardType", "101"));
  ASSERT_TRUE(ini.WriteBool("Misc", "NewKey", true));
  ASSERT_TRUE(ini.WriteBool("New", "Flag", false));
  // The library lays out blank lines its own way; every line of content stays, in order.
  QByteArrayList lines = ReadAll(path()).split('\n');
  lines.removeIf([](const QByteArray& l) { return l.trimmed().isEmpty(); });
  EXPECT_EQ(lines.join('\n'), QByteArray("; settings\r\n[ScanOut]\r\nSaveScan=1\r\n[Misc]\r\n; the board\r\n"
                                         "ADBoardType=101\r\nOther=x\r\nNewKey=1\r\n[New]\r\nFlag=0\r"));
  EXPECT_EQ(ini.ReadSections(), QStringList({"ScanOut", "Misc", "New"}));
  EXPECT_EQ(ini.ReadSection("misc"), QStringList({"ADBoardType", "Other", "NewKey"}));
}

TEST_F(IniTest, CommentsAtTheEndOfTheFileStayThroughWrites) {
  struct Case {
    QByteArray before;
    QByteArray after;  // without the blank lines, which the library lays out its own way
  };
  const Case cases[] = {
      {"[Misc]\r\nA=1\r\n; kept by the service\r\n", "[Misc]\r\nA=2\r\n; kept by the service\r\n"},
      {"[Misc]\r\nA=1\r\n\r\n; one\r\n# two\r\n", "[Misc]\r\nA=2\r\n; one\r\n# two\r\n"},
      {"[Misc]\r\nA=1\r\n[Other]\r\nB=x\r\n;last", "[Misc]\r\nA=2\r\n[Other]\r\nB=x\r\n;last\r\n"},
      {"[Misc]\nA=1\n[Other]\n;last\n", "[Misc]\r\nA=2\r\n[Other]\r\n;last\r\n"},
      {"[Misc]\r\nA=1\r\n", "[Misc]\r\nA=2\r\n"},
  };
  for (const Case& c : cases) {
    WriteAll(path(), c.before);
    IniFile ini(path());
    ASSERT_TRUE(ini.WriteInteger("Misc", "A", 3));
    ASSERT_TRUE(ini.WriteInteger("Misc", "A", 2));  // a second write keeps them once
    QByteArrayList lines = ReadAll(path()).split('\n');
    lines.removeIf([](const QByteArray& l) { return l.trimmed().isEmpty(); });
    EXPECT_EQ(lines.join('\n') + '\n', c.after) << c.before.constData();
  }
}

TEST_F(IniTest, ErasingTheLastSectionTakesTheCommentsAtItsEnd) {
  WriteAll(path(), "[A]\r\nx=1\r\n[B]\r\ny=2\r\n; about y\r\n");
  IniFile ini(path());
  ASSERT_TRUE(ini.EraseSection("b"));
  EXPECT_FALSE(ReadAll(path()).contains("about y"));
  WriteAll(path(), "[A]\r\nx=1\r\n[B]\r\ny=2\r\n; about y\r\n");
  ASSERT_TRUE(ini.EraseSection("A"));
  ASSERT_TRUE(ini.DeleteKey("B", "y"));
  EXPECT_TRUE(ReadAll(path()).endsWith("[B]\r\n; about y\r\n"));
}

TEST_F(IniTest, LineBreaksInAValueCannotCreateKeysOrSections) {
  IniFile ini(path());
  ASSERT_TRUE(ini.WriteString("ScanIn", "Name", "Mustermann\r\n[ScanOut]\r\nSaveScan=1\nX=2\rY=3"));
  EXPECT_EQ(ini.ReadSections(), QStringList({"ScanIn"}));
  EXPECT_EQ(ini.ReadSection("ScanIn"), QStringList({"Name"}));
  EXPECT_EQ(ini.ReadString("ScanIn", "Name", ""), "Mustermann [ScanOut] SaveScan=1 X=2 Y=3");
  EXPECT_FALSE(ini.ValueExists("ScanOut", "SaveScan"));
}

TEST_F(IniTest, ManyValuesAreWrittenInOnePassAsSingleWritesWould) {
  WriteAll(path(), "[Misc]\r\nlanguage=3\r\nOther=x\r\n");
  IniFile ini(path());
  const bool ok = ini.WriteStrings({{"Misc", "Language", "1"},
                                    {"Misc", "Name", "Zeile\r\n[ScanOut]"},
                                    {"Misc", "Bad", QString::fromUtf8("Ωmega")},
                                    {"System", "NoBorder", IniFile::BoolText(true)}});
  EXPECT_FALSE(ok);  // one value could not be held by the code page
  EXPECT_EQ(ini.ReadSections(), QStringList({"Misc", "System"}));
  EXPECT_EQ(ini.ReadSection("Misc"), QStringList({"language", "Other", "Name"}));
  EXPECT_EQ(ini.ReadInteger("Misc", "Language", 0), 1);
  EXPECT_EQ(ini.ReadString("Misc", "Name", ""), "Zeile [ScanOut]");
  EXPECT_FALSE(ini.ValueExists("Misc", "Bad"));
  EXPECT_TRUE(ini.ReadBool("System", "NoBorder", false));
  EXPECT_TRUE(ini.WriteStrings({{"Misc", "Other", "y"}}));
  EXPECT_EQ(ini.ReadString("Misc", "Other", ""), "y");
}

TEST_F(IniTest, TextIsStoredInTheAnsiCodePage) {
  IniFile ini(path());
  ASSERT_TRUE(ini.WriteString("Labels", "Name", QString::fromUtf8("Müller ß €")));
  EXPECT_EQ(ReadAll(path()), QByteArray("[Labels]\r\nName=M\xFCller \xDF \x80\r\n"));
  EXPECT_EQ(ini.ReadString("Labels", "Name", ""), QString::fromUtf8("Müller ß €"));
  // A text the code page cannot hold is refused, the file unchanged.
  EXPECT_FALSE(ini.WriteString("Labels", "Name", QString::fromUtf8("Ωmega")));
  EXPECT_EQ(ini.ReadString("Labels", "Name", ""), QString::fromUtf8("Müller ß €"));
}

TEST_F(IniTest, BooleansAndFloatsAreWrittenAsTheSystemWrites) {
  IniFile ini(path());
  ASSERT_TRUE(ini.WriteBool("Misc", "A", true));
  ASSERT_TRUE(ini.WriteFloat("Misc", "B", 62.5));
  ASSERT_TRUE(ini.WriteFloat("Misc", "C", 1000000));
  EXPECT_EQ(ini.ReadString("Misc", "A", ""), "1");
  EXPECT_EQ(ini.ReadString("Misc", "C", ""), "1000000");
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Misc", "B", 0), 62.5);
}

TEST_F(IniTest, EraseSectionAndForeignBytesNeverCrash) {
  WriteAll(path(), QByteArray("[A]\r\nx=1\r\n[B]\r\ny=\xC3\xA4\x00zz\r\n\xFF\xFE[[[\r\n=\r\n", 34));
  IniFile ini(path());
  EXPECT_EQ(ini.ReadInteger("A", "x", 0), 1);
  ini.ReadString("B", "y", "");
  ASSERT_TRUE(ini.EraseSection("a"));
  EXPECT_FALSE(ini.SectionExists("A"));
  EXPECT_TRUE(ini.SectionExists("B"));
}

TEST(LegacyText, CodePagesRoundTripUmlauts) {
  const QString text = QString::fromUtf8("ÄÖÜäöüß µ²");
  const auto ansi = ToAnsi(text);
  ASSERT_TRUE(ansi);
  EXPECT_EQ(*ansi, QByteArray("\xC4\xD6\xDC\xE4\xF6\xFC\xDF \xB5\xB2"));
  EXPECT_EQ(FromAnsi(*ansi), text);
  const auto oem = ToOem(text);
  ASSERT_TRUE(oem);
  EXPECT_EQ(*oem, QByteArray("\x8E\x99\x9A\x84\x94\x81\xE1 \xE6\xFD"));
  EXPECT_EQ(FromOem(*oem), text);
}

TEST(LegacyText, TextTheCodePageCannotHoldIsReported) {
  const QString text = QString::fromUtf8("Иван 李");
  EXPECT_FALSE(ToAnsi(text));
  EXPECT_FALSE(ToOem(QString::fromUtf8("€")));  // 850 has no euro sign
  EXPECT_EQ(Unencodable(CodePage::Ansi, text), QString::fromUtf8("Иван李"));
  // Every byte decodes, the holes of 1252 included, and comes back as itself.
  QByteArray all(256, '\0');
  for (int i = 0; i < 256; ++i) all[i] = static_cast<char>(i);
  EXPECT_EQ(ToAnsi(FromAnsi(all)).value(), all);
  EXPECT_EQ(ToOem(FromOem(all)).value(), all);
}

TEST(Numbers, WholeNumbers) {
  struct Case { const char* text; std::optional<int> value; };
  for (const Case& c : std::initializer_list<Case>{{"0", 0}, {"-17", -17}, {"+5", 5}, {"  42", 42},
                                                   {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
                                                   {"2147483648", std::nullopt}, {"", std::nullopt},
                                                   {"-", std::nullopt}, {"1.5", std::nullopt},
                                                   {"12a", std::nullopt}, {"99999999999999999999", std::nullopt}})
    EXPECT_EQ(ParseInt(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(Numbers, FloatWithSystemSeparatorAndCommaRetry) {
  struct Case { const char* text; QChar sep; std::optional<double> value; };
  for (const Case& c : std::initializer_list<Case>{
           {"62.5", u'.', 62.5}, {"62,5", u'.', 62.5}, {"62,5", u',', 62.5},
           {"62.5", u',', std::nullopt},  // no second try when the system uses the comma
           {"1580", u'.', 1580.0}, {"-0.25", u'.', -0.25}, {"1e3", u'.', 1000.0},
           {"abc", u'.', std::nullopt}, {"", u'.', std::nullopt}, {"1.2.3", u'.', std::nullopt},
           {"1,000.5", u'.', std::nullopt}, {"inf", u'.', std::nullopt}, {" 3.5 ", u'.', 3.5}})
    EXPECT_EQ(ParseFloatFile(QString::fromLatin1(c.text), c.sep), c.value) << c.text << " sep " << c.sep.toLatin1();
}

TEST(Numbers, RoundingHalfToEvenAndTruncation) {
  struct Case { double x; std::int64_t round, trunc; };
  for (const Case& c : std::initializer_list<Case>{{0.5, 0, 0}, {1.5, 2, 1}, {2.5, 2, 2}, {-0.5, 0, 0},
                                                   {-1.5, -2, -1}, {-2.5, -2, -2}, {2.4999, 2, 2},
                                                   {2.5001, 3, 2}, {-2.7, -3, -2}, {1023.5, 1024, 1023}}) {
    EXPECT_EQ(RoundHalfEven(c.x), c.round) << c.x;
    EXPECT_EQ(Trunc(c.x), c.trunc) << c.x;
  }
}

TEST(Numbers, FormatFloatUsesTheGivenSeparator) {
  EXPECT_EQ(FormatFloat(62.5, u','), "62,5");
  EXPECT_EQ(FormatFloat(1580, u'.'), "1580");
  EXPECT_EQ(FormatFloat(0.1, u'.'), "0.1");
}

TEST(FixedSlot, ReadStopsAtZeroAndWritePadsAndTruncates) {
  EXPECT_EQ(ReadSlotBytes(QByteArrayView("abc\0def", 7)), QByteArray("abc"));
  EXPECT_EQ(ReadSlotBytes(QByteArrayView("abcd", 4)), QByteArray("abcd"));
  EXPECT_EQ(MakeSlot("abc", 6), QByteArray("abc\0\0\0", 6));
  EXPECT_EQ(MakeSlot("abcdef", 4), QByteArray("abc\0", 4));
  EXPECT_EQ(MakeSlot("", 2), QByteArray("\0\0", 2));
  char slot[5];
  std::memset(slot, 'x', sizeof slot);
  EXPECT_TRUE(WriteAnsiSlot(slot, 5, QString::fromUtf8("Jörg!")));
  EXPECT_EQ(QByteArray(slot, 5), QByteArray("J\xF6rg\0", 5));
  EXPECT_EQ(ReadAnsiSlot(QByteArrayView(slot, 5)), QString::fromUtf8("Jörg"));
  EXPECT_FALSE(WriteAnsiSlot(slot, 5, QString::fromUtf8("李")));
  EXPECT_EQ(QByteArray(slot, 5), QByteArray("J\xF6rg\0", 5));
}

TEST(ProgramFolder, FixedPathsAreBuiltWithSlashes) {
  const ProgramPaths p = PathsFor("/opt/zep");
  EXPECT_EQ(p.settingsFile, "/opt/zep/config/zep4100_cfg.ini");
  EXPECT_EQ(p.applicatorCalibration, "/opt/zep/config/appl_cal.cfg");
  EXPECT_EQ(p.tempDataFolder, "/opt/zep/Temp/Storage");
  EXPECT_EQ(p.tempFolder + "Kamera_temp.jpg", "/opt/zep/Temp/Kamera_temp.jpg");
  EXPECT_EQ(p.reportTemplates.value(3), "/opt/zep/LL_Forms/ZEP_Report5_deu.lst");
  EXPECT_EQ(p.colourTable, "/opt/zep/zepini.ovl");
}

TEST(ProgramFolder, ZepHomeReplacesTheBinaryFolder) {
  qputenv("ZEP_HOME", "/tmp/zep-home-test/");
  EXPECT_EQ(ProgramFolder(), "/tmp/zep-home-test");
  qunsetenv("ZEP_HOME");
  EXPECT_FALSE(ProgramFolder().isEmpty());
  EXPECT_NE(ProgramFolder(), "/tmp/zep-home-test");
}

TEST(Dialogs, FakeRecordsTextsAndAnswersFromItsScript) {
  {
    FakeDialogs fake;
    fake.confirmAnswers = {true};
    fake.promptAnswers = {QString("abc")};
    Dialogs().Error("Fehler");
    EXPECT_TRUE(Dialogs().Confirm("Frage?"));
    EXPECT_FALSE(Dialogs().Confirm("Noch eine?"));
    EXPECT_EQ(Dialogs().Prompt("T", "Name", ""), QString("abc"));
    EXPECT_EQ(Dialogs().Prompt("T", "Name", ""), std::nullopt);
    EXPECT_EQ(fake.Texts(FakeDialogs::Kind::Confirm), QStringList({"Frage?", "Noch eine?"}));
    EXPECT_EQ(fake.Texts().front(), "Fehler");
  }
  EXPECT_NE(dynamic_cast<StderrDialogs*>(&Dialogs()), nullptr);
}

}  // namespace
