/*
 * Unit tests for the common helpers: IniFile's reading and byte-preserving writing of settings
 * files, the code-page conversions, number parsing, formatting and rounding, the fixed byte slots,
 * the program paths and the dialog fake. Each IniTest writes its file bytes directly into a fresh
 * temporary folder and builds an IniFile on it. It then compares the file's bytes after each write
 * with the expected text, so any byte a write adds or drops fails the test. Table tests name the
 * failing case with SCOPED_TRACE or a streamed label.
 */
#include "common/Dialogs.h"
#include "testing/FakeDialogs.h"
#include "testing/FifoWatch.h"
#include "common/FixedSlot.h"
#include "common/IniFile.h"
#include "common/LegacyText.h"
#include "common/Numbers.h"
#include "common/ProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace zep;

namespace {

// EXPECT rather than ASSERT: a file that cannot be opened gives an empty array, and the comparison
// that follows reports the failure.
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

// A literal with its NUL bytes.
template <size_t N>
QByteArray Raw(const char (&text)[N]) {
  // N counts the terminating NUL of the literal, so N - 1 keeps every byte before it, inner NULs
  // included; QByteArray built from a plain char pointer would stop at the first NUL.
  return QByteArray(text, N - 1);
}

class IniTest : public ::testing::Test {
 protected:
  // A new temporary folder for each test, removed with the fixture, so no test sees another test's
  // file.
  QTemporaryDir dir;
  QString path() const { return dir.filePath("test.ini"); }
};

TEST_F(IniTest, MissingFileAndKeysGiveDefaults) {
  IniFile ini(path());
  EXPECT_EQ(ini.ReadString("Misc", "LastPath", "x"), "x");
  EXPECT_EQ(ini.ReadInteger("Misc", "ADBoardType", -1), -1);
  EXPECT_TRUE(ini.ReadBool("Misc", "MessExport", true));
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Misc", "F", 2.5), 2.5);
  // Reading alone must not create the file.
  EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(IniTest, WhatIsNotARegularFileIsNeitherReadNorReplaced) {
  // A FIFO in the settings file's place would otherwise hang the program's start.
  ASSERT_TRUE(zep::testing::WithNonRegularFileAt(path(), [&](const char* kind) {
    SCOPED_TRACE(kind);
    // With a non-regular file at the path, reads must give defaults and no sections, writes and
    // erases must fail, and the path must still not be a regular file afterwards.
    IniFile ini(path());
    EXPECT_EQ(ini.ReadString("Misc", "LastPath", "x"), "x");
    EXPECT_TRUE(ini.ReadSections().isEmpty());
    EXPECT_FALSE(ini.WriteString("Misc", "LastPath", "y"));
    EXPECT_FALSE(ini.EraseSection("Misc"));
    EXPECT_FALSE(QFileInfo(path()).isFile());
  }));
}

TEST_F(IniTest, ValuesThatAreNotNumbersGiveDefaults) {
  // ReadInteger takes only a whole value: "abc", "12x" and an empty value give the default, while
  // a leading blank is allowed (E gives 7). D shows that "true" is no number, so each ReadBool
  // returns its default; G and H show that 0 reads as false and another number as true.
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
  // An empty value is still a value, so the string default is not used.
  EXPECT_EQ(ini.ReadString("Misc", "C", "d"), "");
}

TEST_F(IniTest, QuotesAroundAValueAreDroppedOnReading) {
  // Only a pair of matching quotes, single or double, around the whole value is dropped. D and E
  // keep their quote, F is one quote alone, G gives the empty text, and H keeps quotes that do not
  // enclose the value.
  WriteAll(path(), "[Misc]\r\nA=\"D:\\Scans\"\r\nB='x y'\r\nC=\"7\"\r\nD=\"half\r\nE=\"mixed'\r\nF=\"\r\nG=\"\"\r\n"
                   "H=a\"b\"\r\n");
  IniFile ini(path());
  const std::pair<const char*, const char*> cases[] = {
      {"A", "D:\\Scans"}, {"B", "x y"}, {"C", "7"}, {"D", "\"half"},
      {"E", "\"mixed'"},   {"F", "\""},   {"G", ""},  {"H", "a\"b\""},
  };
  for (const auto& [key, value] : cases) EXPECT_EQ(ini.ReadString("Misc", key, "-"), value) << key;
  // The number inside the quotes is read once they are dropped.
  EXPECT_EQ(ini.ReadInteger("Misc", "C", 0), 7);
}

TEST_F(IniTest, OfAKeyThatStandsTwiceTheFirstCounts) {
  // Keys compare without case, so A and a are one key, and the earlier line wins on reading.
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
  // The whole file is compared: the header [MISC] and the key Language keep their spelling, and
  // only the value changes.
  EXPECT_EQ(ReadAll(path()), QByteArray("[MISC]\r\nLanguage=4\r\n"));
}

TEST_F(IniTest, WritesKeepUnnamedKeysSectionsAndCommentsInOrder) {
  WriteAll(path(), "; settings\r\n[ScanOut]\r\nSaveScan=1\r\n\r\n[Misc]\r\n; the board\r\nADBoardType=115\r\nOther=x\r\n");
  IniFile ini(path());
  ASSERT_TRUE(ini.WriteString("Misc", "ADBoardType", "101"));
  ASSERT_TRUE(ini.WriteBool("Misc", "NewKey", true));
  ASSERT_TRUE(ini.WriteBool("New", "Flag", false));
  // A new key goes after the last key of its section and a new section goes to the end. The
  // existing bytes stay in place, the leading comment, the blank line and the inner comment
  // included, and booleans are written as 1 and 0.
  EXPECT_EQ(ReadAll(path()), QByteArray("; settings\r\n[ScanOut]\r\nSaveScan=1\r\n\r\n[Misc]\r\n; the board\r\n"
                                        "ADBoardType=101\r\nOther=x\r\nNewKey=1\r\n[New]\r\nFlag=0\r\n"));
  EXPECT_EQ(ini.ReadSections(), QStringList({"ScanOut", "Misc", "New"}));
  EXPECT_EQ(ini.ReadSection("misc"), QStringList({"ADBoardType", "Other", "NewKey"}));
}

TEST_F(IniTest, CommentsAtTheEndOfTheFileStayThroughWrites) {
  struct Case {
    QByteArray before;
    QByteArray after;
  };
  // Each case writes 3 and then 2. The comments after the last key must stay where they are, also
  // when they follow a later section, when the lines end in LF only, or when the last comment has
  // no line end; the last case has no comment at all.
  const Case cases[] = {
      {"[Misc]\r\nA=1\r\n; kept by the service\r\n", "[Misc]\r\nA=2\r\n; kept by the service\r\n"},
      {"[Misc]\r\nA=1\r\n\r\n; one\r\n# two\r\n", "[Misc]\r\nA=2\r\n\r\n; one\r\n# two\r\n"},
      {"[Misc]\r\nA=1\r\n[Other]\r\nB=x\r\n;last", "[Misc]\r\nA=2\r\n[Other]\r\nB=x\r\n;last"},
      {"[Misc]\nA=1\n[Other]\n;last\n", "[Misc]\nA=2\n[Other]\n;last\n"},
      {"[Misc]\r\nA=1\r\n", "[Misc]\r\nA=2\r\n"},
  };
  for (const Case& c : cases) {
    WriteAll(path(), c.before);
    IniFile ini(path());
    ASSERT_TRUE(ini.WriteInteger("Misc", "A", 3));
    ASSERT_TRUE(ini.WriteInteger("Misc", "A", 2));  // a second write keeps them once
    EXPECT_EQ(ReadAll(path()), c.after) << c.before.constData();
  }
}

TEST_F(IniTest, ErasingTheLastSectionTakesTheCommentsAtItsEnd) {
  // Erasing B, the last section, removes the comment after its last key. Erasing A instead keeps
  // that comment with B, and deleting only the key y leaves the header, the comment and the end of
  // the file.
  WriteAll(path(), "[A]\r\nx=1\r\n[B]\r\ny=2\r\n; about y\r\n");
  IniFile ini(path());
  ASSERT_TRUE(ini.EraseSection("b"));
  EXPECT_FALSE(ReadAll(path()).contains("about y"));
  // The file is rewritten under the same IniFile, so the expected end holds only if the following
  // calls work on the rewritten bytes.
  WriteAll(path(), "[A]\r\nx=1\r\n[B]\r\ny=2\r\n; about y\r\n");
  ASSERT_TRUE(ini.EraseSection("A"));
  ASSERT_TRUE(ini.DeleteKey("B", "y"));
  EXPECT_TRUE(ReadAll(path()).endsWith("[B]\r\n; about y\r\n"));
}

// Files that other programs and hands have written: a write changes its own line, or adds one
// line to its section, or one section at the end, and no other byte; writing it again changes
// nothing more; and the next read sees what was written.
TEST_F(IniTest, AWriteChangesOnlyItsOwnLine) {
  struct Case {
    const char* what;
    QByteArray before;
    const char* section;
    const char* key;
    const char* value;
    QByteArray after;
  };
  // Notable cases: a header without ']' is not a header, so the write adds a proper [Misc] section
  // at the end. With mixed line ends a new line takes the most common one, here CRLF (three
  // against one LF). A changed key on a last line without a line end keeps it without one, while
  // an added key first ends that line. An all-blank value keeps its blanks after the new value
  // ("B=  " becomes "B=1  ").
  const Case cases[] = {
      {"a line without '=' stays, a new key follows it", "[Misc]\r\nA=1\r\njust text\r\n[Other]\r\nB=2\r\n",
       "Misc", "C", "3", "[Misc]\r\nA=1\r\njust text\r\nC=3\r\n[Other]\r\nB=2\r\n"},
      {"a line without '=' stays beside a changed key", "[Misc]\r\nA=1\r\njust text\r\n", "Misc", "A", "2",
       "[Misc]\r\nA=2\r\njust text\r\n"},
      {"the text after a NUL byte stays and is read", Raw("[A]\r\nx=a\0b\r\n[B]\r\ny=1\r\n"), "B", "y", "2",
       Raw("[A]\r\nx=a\0b\r\n[B]\r\ny=2\r\n")},
      {"a new key in the section of a NUL byte", Raw("[A]\r\nx=a\0b\r\n[B]\r\ny=1\r\n"), "A", "z", "3",
       Raw("[A]\r\nx=a\0b\r\nz=3\r\n[B]\r\ny=1\r\n")},
      {"a header without ']' is no header", "[Misc\r\nA=1\r\n", "Misc", "A", "2",
       "[Misc\r\nA=1\r\n[Misc]\r\nA=2\r\n"},
      {"a header damaged by extra CRs grows no further", "[Misc\r\r\r\nA=1\r\n", "Misc", "A", "2",
       "[Misc\r\r\r\nA=1\r\n[Misc]\r\nA=2\r\n"},
      {"a later duplicate key stays", "[Misc]\r\nA=1\r\nB=x\r\na=2\r\n", "Misc", "a", "5",
       "[Misc]\r\nA=5\r\nB=x\r\na=2\r\n"},
      {"a section that stands twice stays twice", "[Misc]\r\nA=1\r\n[Other]\r\nX=0\r\n[misc]\r\nB=2\r\n", "Misc",
       "B", "3", "[Misc]\r\nA=1\r\n[Other]\r\nX=0\r\n[misc]\r\nB=3\r\n"},
      {"a new key goes to the first of two sections", "[Misc]\r\nA=1\r\n[Other]\r\nX=0\r\n[misc]\r\nB=2\r\n",
       "MISC", "C", "4", "[Misc]\r\nA=1\r\nC=4\r\n[Other]\r\nX=0\r\n[misc]\r\nB=2\r\n"},
      {"bytes that are no text stay", "[Misc]\r\n\xFF\xFE\x01garbage\x7F\r\nA=1\r\n\x80\x81=\x90\r\n", "Misc", "A",
       "2", "[Misc]\r\n\xFF\xFE\x01garbage\x7F\r\nA=2\r\n\x80\x81=\x90\r\n"},
      {"CR-only lines: a new key", "[Misc]\rA=1\r[Other]\rB=2\r", "Misc", "C", "3",
       "[Misc]\rA=1\rC=3\r[Other]\rB=2\r"},
      {"CR-only lines: a new section", "[Misc]\rA=1\r[Other]\rB=2\r", "New", "K", "v",
       "[Misc]\rA=1\r[Other]\rB=2\r[New]\rK=v\r"},
      {"LF-only lines: a new key before the blank line", "[Misc]\nA=1\n\n[Other]\nB=2\n", "Misc", "C", "3",
       "[Misc]\nA=1\nC=3\n\n[Other]\nB=2\n"},
      {"LF-only lines without a final line end: a new section", "[Misc]\nA=1", "New", "K", "v",
       "[Misc]\nA=1\n[New]\nK=v\n"},
      {"mixed line ends: the most common one for new lines", "[Misc]\r\nA=1\nB=2\r\n[X]\r\n", "Misc", "C", "3",
       "[Misc]\r\nA=1\nB=2\r\nC=3\r\n[X]\r\n"},
      {"a UTF-8 byte order mark stays", "\xEF\xBB\xBF[Misc]\r\nA=1\r\n", "Misc", "A", "2",
       "\xEF\xBB\xBF[Misc]\r\nA=2\r\n"},
      {"a file of a byte order mark only", "\xEF\xBB\xBF", "Misc", "A", "1", "\xEF\xBB\xBF[Misc]\r\nA=1\r\n"},
      {"an empty file", "", "Misc", "A", "1", "[Misc]\r\nA=1\r\n"},
      {"no final line end: a new key", "[Misc]\r\nA=1", "Misc", "B", "2", "[Misc]\r\nA=1\r\nB=2\r\n"},
      {"no final line end: a changed key", "[Misc]\r\nA=1", "Misc", "A", "22", "[Misc]\r\nA=22"},
      {"a header that ends the file", "[Misc]", "Misc", "A", "1", "[Misc]\r\nA=1\r\n"},
      {"blanks around key and value stay", "[Misc]\r\n  Key = old  \r\n\r\n; about Other\r\n[Other]\r\n", "Misc",
       "key", "new", "[Misc]\r\n  Key = new  \r\n\r\n; about Other\r\n[Other]\r\n"},
      {"a new key goes before blank lines and comments", "[Misc]\r\nKey=old\r\n\r\n; about Other\r\n[Other]\r\n",
       "Misc", "B", "2", "[Misc]\r\nKey=old\r\nB=2\r\n\r\n; about Other\r\n[Other]\r\n"},
      {"a section of comments only", "[Misc]\r\n; nothing yet\r\n", "Misc", "A", "1",
       "[Misc]\r\nA=1\r\n; nothing yet\r\n"},
      {"an empty value", "[Misc]\r\nA=\r\nB=  \r\n", "Misc", "B", "1", "[Misc]\r\nA=\r\nB=1  \r\n"},
      {"a quoted value is replaced whole", "[Misc]\r\nPath=\"D:\\Scans\"\r\n", "Misc", "Path", "E:\\x",
       "[Misc]\r\nPath=E:\\x\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteAll(path(), c.before);
    IniFile ini(path());
    ASSERT_TRUE(ini.WriteString(c.section, c.key, c.value));
    EXPECT_EQ(ReadAll(path()).toStdString(), c.after.toStdString());
    EXPECT_EQ(ini.ReadString(c.section, c.key, "-"), c.value);
    // The same write a second time must leave the bytes as they are.
    ASSERT_TRUE(ini.WriteString(c.section, c.key, c.value));
    EXPECT_EQ(ReadAll(path()).toStdString(), c.after.toStdString());
  }
}

TEST_F(IniTest, ErasingRemovesExactlyItsLines) {
  struct Case {
    const char* what;
    QByteArray before;
    const char* section;
    const char* key;  // none: the whole section
    QByteArray after;
  };
  // Unlike a write, an erase covers every match: both lines of the duplicate key and both sections
  // of the name. An erased section takes its lines up to the next proper header, so a damaged
  // header inside it goes too. A missing key or section leaves the file as it was and still
  // returns true.
  const Case cases[] = {
      {"every line of a duplicate key", "[Misc]\r\nA=1\r\nB=x\r\na=2\r\n", "Misc", "A", "[Misc]\r\nB=x\r\n"},
      {"both sections of a name", "[Misc]\r\nA=1\r\n[Other]\r\nX=0\r\n[misc]\r\nB=2\r\n", "misc", nullptr,
       "[Other]\r\nX=0\r\n"},
      {"a NUL byte elsewhere stays", Raw("[A]\r\nx=a\0b\r\n[B]\r\ny=1\r\nz=2\r\n"), "B", "y",
       Raw("[A]\r\nx=a\0b\r\n[B]\r\nz=2\r\n")},
      {"the section of a NUL byte", Raw("[A]\r\nx=a\0b\r\n[B]\r\ny=1\r\n"), "A", nullptr, "[B]\r\ny=1\r\n"},
      {"a line without '=' goes with its section only", "[A]\r\nx=1\r\nnote\r\n[B]\r\nnote\r\n", "A", nullptr,
       "[B]\r\nnote\r\n"},
      {"a damaged header inside the section", "[A]\r\nx=1\r\n[Misc\r\r\ny=2\r\n[B]\r\nz=3\r\n", "A", nullptr,
       "[B]\r\nz=3\r\n"},
      {"CR-only lines: a key", "[Misc]\rA=1\rB=2\r", "Misc", "A", "[Misc]\rB=2\r"},
      {"LF-only lines: a section between others", "[A]\nx=1\n\n[B]\ny=2\n\n[C]\nz=3\n", "B", nullptr,
       "[A]\nx=1\n\n[C]\nz=3\n"},
      {"the last line without a line end", "[Misc]\r\nA=1\r\nB=2", "Misc", "B", "[Misc]\r\nA=1\r\n"},
      {"the first section after a byte order mark", "\xEF\xBB\xBF[A]\r\nx=1\r\n[B]\r\n", "A", nullptr,
       "\xEF\xBB\xBF[B]\r\n"},
      {"the last section with the comments at its end", "[A]\r\nx=1\r\n[B]\r\ny=2\r\n; about y", "B", nullptr,
       "[A]\r\nx=1\r\n"},
      {"bytes that are no text elsewhere stay", "\x01\x02\r\n[A]\r\n\xFF=\xFE\r\n[B]\r\n\x80\r\n", "A", nullptr,
       "\x01\x02\r\n[B]\r\n\x80\r\n"},
      {"a key that is not there", "[Misc]\r\nA=1\r\n", "Misc", "Z", "[Misc]\r\nA=1\r\n"},
      {"a section that is not there", "[Misc]\r\nA=1", "Other", nullptr, "[Misc]\r\nA=1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteAll(path(), c.before);
    IniFile ini(path());
    // A null key selects a section erase; the lambda runs twice, and the second erase must find
    // nothing left and change no byte.
    auto erase = [&] { return c.key ? ini.DeleteKey(c.section, c.key) : ini.EraseSection(c.section); };
    ASSERT_TRUE(erase());
    EXPECT_EQ(ReadAll(path()).toStdString(), c.after.toStdString());
    EXPECT_FALSE(c.key ? ini.ValueExists(c.section, c.key) : ini.SectionExists(c.section));
    ASSERT_TRUE(erase());
    EXPECT_EQ(ReadAll(path()).toStdString(), c.after.toStdString());
  }
}

TEST_F(IniTest, ErasingInAMissingFileCreatesNoFile) {
  IniFile ini(path());
  EXPECT_TRUE(ini.EraseSection("Misc"));
  EXPECT_TRUE(ini.DeleteKey("Misc", "A"));
  // Erasing from a missing file returns true without creating it.
  EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(IniTest, ReadingGoesOnPastNulBytesAndOddLines) {
  WriteAll(path(), Raw("\xEF\xBB\xBF[Misc]\r\nA=a\0b\r\nno equals\r\n=no key\r\n[Broken\r\nB=2\r\n"
                       "[misc]\r\na=9\r\nC=3\r\n[Other]\rD=4\rE=5\n"));
  IniFile ini(path());
  EXPECT_EQ(ini.ReadString("Misc", "A", "-"), "a");  // a value ends at its NUL byte
  // B stands under the damaged header [Broken yet is read as a key of Misc: a header without ']'
  // does not start a section.
  EXPECT_EQ(ini.ReadInteger("Misc", "B", 0), 2);
  // C under [misc] is found under Misc, and ReadSection lists the keys of both sections, with a=9
  // counted as the earlier A.
  EXPECT_EQ(ini.ReadInteger("Misc", "C", 0), 3);
  // E follows D=4 after a lone CR, so a CR alone ends a line.
  EXPECT_EQ(ini.ReadInteger("Other", "E", 0), 5);
  EXPECT_FALSE(ini.ValueExists("Misc", "no equals"));
  EXPECT_FALSE(ini.SectionExists("Broken"));
  EXPECT_EQ(ini.ReadSection("Misc"), QStringList({"A", "B", "C"}));
  EXPECT_EQ(ini.ReadSections(), QStringList({"Misc", "Other"}));
}

TEST_F(IniTest, LineBreaksInAValueCannotCreateKeysOrSections) {
  IniFile ini(path());
  // CR, LF and CRLF inside the value are each written as one blank, so the value stays on one line
  // and cannot start a section.
  ASSERT_TRUE(ini.WriteString("ScanIn", "Name", "Mustermann\r\n[ScanOut]\r\nSaveScan=1\nX=2\rY=3"));
  EXPECT_EQ(ini.ReadSections(), QStringList({"ScanIn"}));
  EXPECT_EQ(ini.ReadSection("ScanIn"), QStringList({"Name"}));
  EXPECT_EQ(ini.ReadString("ScanIn", "Name", ""), "Mustermann [ScanOut] SaveScan=1 X=2 Y=3");
  EXPECT_FALSE(ini.ValueExists("ScanOut", "SaveScan"));
}

TEST_F(IniTest, ManyValuesAreWrittenInOnePassAsSingleWritesWould) {
  WriteAll(path(), "[Misc]\r\nlanguage=3\r\nOther=x\r\n");
  IniFile ini(path());
  // WriteStrings applies the whole list in one pass. Language updates the existing lowercase key,
  // the line break in Name becomes a blank, and the value with the Greek capital omega, which the
  // ANSI code page cannot hold, is skipped while the others are still written.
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
  // A list with only holdable values returns true.
  EXPECT_TRUE(ini.WriteStrings({{"Misc", "Other", "y"}}));
  EXPECT_EQ(ini.ReadString("Misc", "Other", ""), "y");
}

TEST_F(IniTest, TextIsStoredInTheAnsiCodePage) {
  IniFile ini(path());
  // Each character is one ANSI byte: ü is 0xFC, ß is 0xDF and the euro sign is 0x80.
  ASSERT_TRUE(ini.WriteString("Labels", "Name", QString::fromUtf8("Müller ß €")));
  EXPECT_EQ(ReadAll(path()), QByteArray("[Labels]\r\nName=M\xFCller \xDF \x80\r\n"));
  EXPECT_EQ(ini.ReadString("Labels", "Name", ""), QString::fromUtf8("Müller ß €"));
  // A text the code page cannot hold is refused, the file unchanged.
  EXPECT_FALSE(ini.WriteString("Labels", "Name", QString::fromUtf8("Ωmega")));
  EXPECT_EQ(ini.ReadString("Labels", "Name", ""), QString::fromUtf8("Müller ß €"));
}

TEST_F(IniTest, BooleansAndFloatsAreWrittenAsTheSystemWrites) {
  IniFile ini(path());
  // 1000000 must be written as the text "1000000", without an exponent or decimals, and 62.5 must
  // read back unchanged.
  ASSERT_TRUE(ini.WriteBool("Misc", "A", true));
  ASSERT_TRUE(ini.WriteFloat("Misc", "B", 62.5));
  ASSERT_TRUE(ini.WriteFloat("Misc", "C", 1000000));
  EXPECT_EQ(ini.ReadString("Misc", "A", ""), "1");
  EXPECT_EQ(ini.ReadString("Misc", "C", ""), "1000000");
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Misc", "B", 0), 62.5);
}

TEST_F(IniTest, EraseSectionAndForeignBytesNeverCrash) {
  // The length of 34 is given explicitly so that the NUL and the bytes after it are part of the
  // file, together with bytes that are not ANSI text, a stray run of '[' and a line of '=' alone.
  WriteAll(path(), QByteArray("[A]\r\nx=1\r\n[B]\r\ny=\xC3\xA4\x00zz\r\n\xFF\xFE[[[\r\n=\r\n", 34));
  IniFile ini(path());
  EXPECT_EQ(ini.ReadInteger("A", "x", 0), 1);
  // Only reading B is exercised here; its value is not checked.
  ini.ReadString("B", "y", "");
  // Erasing by the lowercase name a removes [A] and leaves B in place.
  ASSERT_TRUE(ini.EraseSection("a"));
  EXPECT_FALSE(ini.SectionExists("A"));
  EXPECT_TRUE(ini.SectionExists("B"));
}

TEST(LegacyText, CodePagesRoundTripUmlauts) {
  // The same text converts both ways in each code page, and the expected bytes of 1252 and 850
  // differ for every character but the blank.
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
  // Unencodable leaves out the blank between the words, since the code page holds it, and lists
  // each unholdable character once.
  EXPECT_EQ(Unencodable(CodePage::Ansi, text), QString::fromUtf8("Иван李"));
  // Every byte decodes, the holes of 1252 included, and comes back as itself.
  QByteArray all(256, '\0');
  for (int i = 0; i < 256; ++i) all[i] = static_cast<char>(i);
  EXPECT_EQ(ToAnsi(FromAnsi(all)).value(), all);
  EXPECT_EQ(ToOem(FromOem(all)).value(), all);
}

TEST(Numbers, WholeNumbers) {
  struct Case { const char* text; std::optional<int> value; };
  // The edges of the int range: 2147483647 and -2147483648 parse, 2147483648 does not, and a
  // 20-digit text is refused rather than wrapped.
  for (const Case& c : std::initializer_list<Case>{{"0", 0}, {"-17", -17}, {"+5", 5}, {"  42", 42},
                                                   {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
                                                   {"2147483648", std::nullopt}, {"", std::nullopt},
                                                   {"-", std::nullopt}, {"1.5", std::nullopt},
                                                   {"12a", std::nullopt}, {"99999999999999999999", std::nullopt}})
    EXPECT_EQ(ParseInt(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(Numbers, FloatWithSystemSeparatorAndCommaRetry) {
  struct Case { const char* text; QChar sep; std::optional<double> value; };
  // Each case gives the text and the system separator. The first rows show the comma retry, which
  // only the point allows; the last row shows that outer blanks are trimmed.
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
  // Halves go to the even neighbour on both sides of zero (-0.5 to 0, -1.5 to -2), and all other
  // fractions to the nearer integer; truncation drops the fraction toward zero, so -2.7 gives -2.
  for (const Case& c : std::initializer_list<Case>{{0.5, 0, 0}, {1.5, 2, 1}, {2.5, 2, 2}, {-0.5, 0, 0},
                                                   {-1.5, -2, -1}, {-2.5, -2, -2}, {2.4999, 2, 2},
                                                   {2.5001, 3, 2}, {-2.7, -3, -2}, {1023.5, 1024, 1023}}) {
    EXPECT_EQ(RoundHalfEven(c.x), c.round) << c.x;
    EXPECT_EQ(Trunc(c.x), c.trunc) << c.x;
  }
}

TEST(Numbers, FormatFixedRoundsHalvesToEven) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  } cases[] = {{62.5, 0, "62"}, {63.5, 0, "64"}, {0.0625, 3, "0.062"}, {1399.5, 0, "1400"}, {-2.5, 0, "-2"},
               {12.25, 1, "12.2"}, {12.35, 1, "12.3" /* 12.3499999... in binary */}, {1e20, 0, "100000000000000000000"},
               {7, 2, "7.00"}};
  for (const Case& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals, u'.'), c.text) << c.value;
  EXPECT_EQ(FormatFixed(1.25, 1, u','), "1,2");
  EXPECT_EQ(FormatFixed(std::nan(""), 1, u'.'), "0");
}

TEST(Numbers, FormatFloatUsesTheGivenSeparator) {
  EXPECT_EQ(FormatFloat(62.5, u','), "62,5");
  EXPECT_EQ(FormatFloat(1580, u'.'), "1580");
  // 0.1 prints as "0.1", because 15 significant digits round off its binary expansion.
  EXPECT_EQ(FormatFloat(0.1, u'.'), "0.1");
}

TEST(FixedSlot, ReadStopsAtZeroAndWritePadsAndTruncates) {
  // ReadSlotBytes stops at the first NUL or at the end of the slot. MakeSlot pads with NULs and,
  // when it cuts the text, keeps a final NUL, so "abcdef" in 4 bytes gives "abc" and one NUL.
  EXPECT_EQ(ReadSlotBytes(QByteArrayView("abc\0def", 7)), QByteArray("abc"));
  EXPECT_EQ(ReadSlotBytes(QByteArrayView("abcd", 4)), QByteArray("abcd"));
  EXPECT_EQ(MakeSlot("abc", 6), QByteArray("abc\0\0\0", 6));
  EXPECT_EQ(MakeSlot("abcdef", 4), QByteArray("abc\0", 4));
  EXPECT_EQ(MakeSlot("", 2), QByteArray("\0\0", 2));
  char slot[5];
  std::memset(slot, 'x', sizeof slot);
  // WriteAnsiSlot cuts "Jörg!" to four ANSI bytes and a closing NUL. A character with no ANSI byte
  // returns false and leaves the slot as it was.
  EXPECT_TRUE(WriteAnsiSlot(slot, 5, QString::fromUtf8("Jörg!")));
  EXPECT_EQ(QByteArray(slot, 5), QByteArray("J\xF6rg\0", 5));
  EXPECT_EQ(ReadAnsiSlot(QByteArrayView(slot, 5)), QString::fromUtf8("Jörg"));
  EXPECT_FALSE(WriteAnsiSlot(slot, 5, QString::fromUtf8("李")));
  EXPECT_EQ(QByteArray(slot, 5), QByteArray("J\xF6rg\0", 5));
}

TEST(ProgramFolder, FixedPathsAreBuiltWithSlashes) {
  // PathsFor only joins strings, so a made-up folder serves; tempFolder ends in a slash, so a file
  // name can be appended directly.
  const ProgramPaths p = PathsFor("/opt/zep");
  EXPECT_EQ(p.settingsFile, "/opt/zep/config/zep4100_cfg.ini");
  EXPECT_EQ(p.applicatorCalibration, "/opt/zep/config/appl_cal.cfg");
  EXPECT_EQ(p.tempDataFolder, "/opt/zep/Temp/Storage");
  EXPECT_EQ(p.tempFolder + "Kamera_temp.jpg", "/opt/zep/Temp/Kamera_temp.jpg");
  EXPECT_EQ(p.reportTemplates.value(3), "/opt/zep/LL_Forms/ZEP_Report5_deu.lst");
  EXPECT_EQ(p.colourTable, "/opt/zep/zepini.ovl");
}

TEST(ProgramFolder, ZepHomeReplacesTheBinaryFolder) {
  // cleanPath removes the trailing slash of ZEP_HOME. Once it is unset, the folder comes from the
  // binary and must differ from the test value.
  qputenv("ZEP_HOME", "/tmp/zep-home-test/");
  EXPECT_EQ(ProgramFolder(), "/tmp/zep-home-test");
  qunsetenv("ZEP_HOME");
  EXPECT_FALSE(ProgramFolder().isEmpty());
  EXPECT_NE(ProgramFolder(), "/tmp/zep-home-test");
}

TEST(Dialogs, FakeRecordsTextsAndAnswersFromItsScript) {
  {
    // While the fake exists, Dialogs() is expected to return it. It takes the scripted answers in
    // order, answers Confirm with false and Prompt with nullopt once they run out, and records
    // every text by kind.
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
  // Once the fake's scope ends, Dialogs() must be a StderrDialogs again.
  EXPECT_NE(dynamic_cast<StderrDialogs*>(&Dialogs()), nullptr);
}

}  // namespace
