// The patient log beside a scan: newest entry, appending changes, the audit trail list.
#include "viewer/data/PatientLog.h"
#include "viewer/data/SystemDateTime.h"
#include "viewer/data/tests/Fixtures.h"

#include "common/Dialogs.h"
#include "testing/FakeDialogs.h"
#include "testing/FifoWatch.h"
#include "common/IniFile.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zep;
using namespace zep::test;

namespace {

// Every field carries the tag, so values from different writes can be told apart. The skin type
// alone is the fixed "B".
TPatientData Patient(const QString& tag) {
  return {tag + "nr", tag + "name", tag + "vor", tag + "geb", tag + "sex", tag + "ex",
          tag + "loc", tag + "diag", "B", tag + "m1", tag + "m2", tag + "com"};
}

class PatientLogTest : public ::testing::Test {
 protected:
  // This writes a full-size scan whose patient number, name and skin type sit at fixed offsets. A
  // loaded record therefore starts as alt-nr, Altname and A, the values the first log entry is
  // expected to keep in section "0". The log's name is the scan's name plus ".log".
  void SetUp() override {
    FileImage f(layout::kScanFileSize);
    f.Text(0, 8, QStringLiteral("9"));
    f.Text(24, 255, QStringLiteral("alt-nr")).Text(279, 255, QStringLiteral("Altname"));
    f.Text(399732, 255, QStringLiteral("A"));
    info = f.Save(dir.filePath("scan.d4w"));
    log = info.FileName + ".log";
  }
  QTemporaryDir dir;
  FakeDialogs dialogs;
  TFileInfo info;
  QString log;
};

}  // namespace

TEST_F(PatientLogTest, FirstChangeWritesTheOriginalAndTheNewValues) {
  TPicInfo p;
  ASSERT_TRUE(p.LoadFromFile(info));
  EXPECT_FALSE(p.HasPatientLog());
  EXPECT_TRUE(p.ListLogEntries().isEmpty());
  EXPECT_EQ(p.LogCount, 0);
  ASSERT_TRUE(p.WriteLogEntry(FixedClock(), QStringLiteral("Dr. Ärztin"), Patient("n")));
  EXPECT_TRUE(p.HasPatientLog());
  EXPECT_EQ(p.LogCount, 0);  // counted again when the dialog is activated

  // Section "0" keeps the values from before the change, while each later section adds Date, Time
  // and Changer. The same ini object later sees section "2", so each read reflects the file as it
  // is then.
  const IniFile ini(log);
  EXPECT_EQ(ini.ReadSections(), (QStringList{"0", "1"}));
  EXPECT_EQ(ini.ReadSection("0"), (QStringList{"Pat-Nr.", "Name", "Vorname", "Birthday", "Sex", "Examiner", "Local",
                                               "Diag", "SkinType", "Misc1", "Misc2", "Comment"}));
  EXPECT_EQ(ini.ReadSection("1"), (QStringList{"Date", "Time", "Changer", "Pat-Nr.", "Name", "Vorname", "Birthday",
                                               "Sex", "Examiner", "Local", "Diag", "SkinType", "Misc1", "Misc2",
                                               "Comment"}));
  EXPECT_EQ(ini.ReadString("0", "Pat-Nr.", "?"), QStringLiteral("alt-nr"));
  EXPECT_EQ(ini.ReadString("0", "Name", "?"), QStringLiteral("Altname"));
  EXPECT_EQ(ini.ReadString("0", "SkinType", "?"), QStringLiteral("A"));
  EXPECT_EQ(ini.ReadString("1", "Changer", "?"), QStringLiteral("Dr. Ärztin"));
  EXPECT_FALSE(ini.ReadString("1", "Date", "").isEmpty());
  EXPECT_FALSE(ini.ReadString("1", "Time", "").isEmpty());
  EXPECT_EQ(ini.ReadString("1", "Date", ""), SystemShortDate(kNow.date()));
  EXPECT_EQ(ini.ReadString("1", "Time", ""), SystemLongTime(kNow.time()));
  // The log file is ANSI text.
  EXPECT_TRUE(ReadFile(log).contains(QByteArray("Changer=Dr. \xC4rztin")));

  TPicInfo q;
  // A fresh load takes the patient data from the newest section and counts one change.
  ASSERT_TRUE(q.LoadFromFile(info));
  EXPECT_EQ(q.PatientData(), Patient("n"));
  EXPECT_EQ(q.ListLogEntries().size(), 1);
  EXPECT_EQ(q.LogCount, 1);
  EXPECT_EQ(q.ShowLogEntry(0).Name, QStringLiteral("Altname"));
  EXPECT_EQ(q.ShowLogEntry(1), Patient("n"));

  // The second change appends entry 2 and leaves "0" alone.
  ASSERT_TRUE(q.WriteLogEntry(FixedClock(kNow.addDays(1)), QStringLiteral("B"), Patient("z")));
  EXPECT_EQ(ini.ReadSections(), (QStringList{"0", "1", "2"}));
  EXPECT_EQ(ini.ReadString("0", "Name", "?"), QStringLiteral("Altname"));
  EXPECT_EQ(ini.ReadString("1", "Date", ""), SystemShortDate(kNow.date()));
  EXPECT_EQ(ini.ReadString("2", "Date", ""), SystemShortDate(kNow.date().addDays(1)));
  EXPECT_EQ(NewestLogEntry(log), 2);
  // Reloading after the second change takes its values from section "2".
  ASSERT_TRUE(q.LoadFromFile(info));
  EXPECT_EQ(q.Name, QStringLiteral("zname"));
}

TEST_F(PatientLogTest, OnlyTheOriginalSection) {
  // With only section "0", the record takes its name from there. Fields the section lacks read as
  // empty rather than falling back to the scan's own values.
  IniFile(log).WriteString("0", "Name", "Nur Null");
  EXPECT_EQ(NewestLogEntry(log), 0);
  TPicInfo p;
  ASSERT_TRUE(p.LoadFromFile(info));
  EXPECT_EQ(p.Name, QStringLiteral("Nur Null"));
  EXPECT_EQ(p.PatNr, QString());
  EXPECT_EQ(p.SkinType, QString());
}

TEST_F(PatientLogTest, AGapEndsTheLog) {
  const IniFile ini(log);
  // Counting stops at the first missing section, so "4" is unseen and "2" is the newest. Each list
  // item joins Date, Time and Changer with " - ". Only the first five characters of the time are
  // kept ("9:05:33" gives "9:05:"), and a missing key shows its own name. The next write fills the
  // gap at "3" with the changer "unbekannt", after which "4" becomes the newest.
  for (const char* s : {"0", "1", "2", "4"}) ini.WriteString(s, "Name", QStringLiteral("Eintrag %1").arg(s));
  ini.WriteString("2", "Date", "01.02.2003");
  ini.WriteString("2", "Time", "9:05:33");
  ini.WriteString("1", "Time", "10:11:12");
  ini.WriteString("1", "Changer", "Anna");
  EXPECT_EQ(NewestLogEntry(log), 2);
  TPicInfo p;
  ASSERT_TRUE(p.LoadFromFile(info));
  EXPECT_EQ(p.Name, QStringLiteral("Eintrag 2"));
  const QStringList items = p.ListLogEntries();
  EXPECT_EQ(p.LogCount, 2);
  EXPECT_EQ(items, (QStringList{"Date - 10:11 - Anna", "01.02.2003 - 9:05: - Changer"}));
  ASSERT_TRUE(p.WriteLogEntry(FixedClock(), QString(), Patient("x")));
  EXPECT_TRUE(ini.SectionExists("3"));
  EXPECT_EQ(ini.ReadString("3", "Changer", "?"), QStringLiteral("unbekannt"));
  EXPECT_EQ(ini.ReadString("4", "Name", "?"), QStringLiteral("Eintrag 4"));
  EXPECT_EQ(NewestLogEntry(log), 4);
}

TEST_F(PatientLogTest, AFullLogGivesNoEntry) {
  QByteArray text;
  // Sections 0 through 999 all exist, and then no newest entry is found: the result is -1, the
  // scan's own values stay, and the list is empty.
  for (int n = 0; n <= 999; ++n) text += "[" + QByteArray::number(n) + "]\r\nName=N" + QByteArray::number(n) + "\r\n";
  FileImage f(0);
  f.bytes = text;
  f.Save(log);
  EXPECT_EQ(NewestLogEntry(log), -1);
  TPicInfo p;
  ASSERT_TRUE(p.LoadFromFile(info));
  EXPECT_EQ(p.Name, QStringLiteral("Altname"));
  EXPECT_TRUE(p.ListLogEntries().isEmpty());
  EXPECT_EQ(p.LogCount, 0);
}

TEST_F(PatientLogTest, AValueTheCodePageCannotHoldWritesNothing) {
  TPicInfo p;
  ASSERT_TRUE(p.LoadFromFile(info));
  TPatientData d = Patient("n");
  // Ω has no ANSI byte, so nothing is written, no log file appears, and the single error dialog
  // names the character.
  d.Name = QStringLiteral("Ωmega");
  EXPECT_FALSE(p.WriteLogEntry(FixedClock(), QStringLiteral("A"), d));
  EXPECT_FALSE(QFileInfo::exists(log));
  ASSERT_EQ(dialogs.Texts(FakeDialogs::Kind::Error).size(), 1);
  EXPECT_TRUE(dialogs.Texts().front().contains(u'Ω'));
}

TEST_F(PatientLogTest, ReadNewestLogEntry) {
  IniFile(log).WriteString("0", "Misc1", "aus Log");
  // Section "0" alone is the newest entry here. A log that does not exist gives no value.
  auto entry = ReadNewestLogEntry(log);
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(entry->Misc1, QStringLiteral("aus Log"));
  EXPECT_FALSE(ReadNewestLogEntry(dir.filePath("none.log")).has_value());
}

TEST_F(PatientLogTest, ALogThatIsNotARegularFileReadsAsMissingAndIsNeverOpened) {
  // A FIFO under the log's name would hold every reader in open() for ever.
  EXPECT_TRUE(zep::testing::WithNonRegularFileAt(log, [&](const char* kind) {
    SCOPED_TRACE(kind);
    dialogs.calls.clear();
    TPicInfo p;
    ASSERT_TRUE(p.LoadFromFile(info));
    EXPECT_EQ(p.Name, QStringLiteral("Altname"));
    EXPECT_FALSE(p.HasPatientLog());
    EXPECT_TRUE(p.ListLogEntries().isEmpty());
    EXPECT_EQ(p.LogCount, 0);
    EXPECT_EQ(p.ShowLogEntry(0), TPatientData());
    EXPECT_EQ(NewestLogEntry(log), 0);
    EXPECT_FALSE(ReadNewestLogEntry(log).has_value());
    int count = -1;
    EXPECT_TRUE(LogEntryItems(log, &count).isEmpty());
    EXPECT_EQ(count, 0);
    // Not replaced by a log file either: the change is refused as a failed save.
    EXPECT_FALSE(p.WriteLogEntry(FixedClock(), QStringLiteral("A"), Patient("n")));
    EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error),
              QStringList{QStringLiteral("Fehler beim Speichern.\rBitte versuchen Sie es erneut.")});
    EXPECT_FALSE(QFileInfo(log).isFile());
  }));
}

TEST(SystemDateTime, ShortDatesKeepTheCentury) {
  // In each locale the short date keeps all four digits of the year.
  const QDate date(2026, 12, 3);
  struct Case { const char* locale; const char* text; };
  for (const Case& c : std::initializer_list<Case>{{"de_DE", "03.12.2026"}, {"en_US", "12/3/2026"},
                                                   {"en_GB", "03/12/2026"}, {"fr_FR", "03/12/2026"}})
    EXPECT_EQ(zep::ShortDate(QLocale(QString::fromLatin1(c.locale)), date), QString::fromLatin1(c.text)) << c.locale;
}

TEST(SystemDateTime, LongTimesLeaveOutTheTimeZone) {
  const QTime time(9, 26, 53);
  struct Case { const char* locale; const char* text; };
  // The en_US time keeps its AM marker but no zone. The last two checks show the combined texts
  // match the separate system functions for the same instant.
  for (const Case& c : std::initializer_list<Case>{{"de_DE", "09:26:53"}, {"en_US", "9:26:53 AM"},
                                                   {"fr_FR", "09:26:53"}})
    EXPECT_EQ(zep::LongTime(QLocale(QString::fromLatin1(c.locale)), time), QString::fromUtf8(c.text)) << c.locale;
  EXPECT_EQ(zep::SystemDateTimeTexts(kNow).date, zep::SystemShortDate(kNow.date()));
  EXPECT_EQ(zep::SystemDateTimeTexts(kNow).time, zep::SystemLongTime(kNow.time()));
}
