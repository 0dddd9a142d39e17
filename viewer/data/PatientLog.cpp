/*
 * Keeps the patient log beside a scan file: finds its newest numbered INI section, reads sections
 * as patient data or as list items, and appends a change entry. The twelve-entry kKeys table pairs
 * each INI key with a member of TPatientData, so every read and write walks the same keys in the
 * same order. TPicInfo::ListLogEntries stores the entry count in LogCount, and WriteLogEntry
 * appends at LogCount + 1, writing section "0" from the record's current data only while LogCount
 * is 0. Every text is checked against the ANSI code page before anything is written.
 */
#include "viewer/data/PatientLog.h"

#include "viewer/data/SystemDateTime.h"

#include "viewer/data/SlotIO.h"

#include "common/Dialogs.h"
#include "common/IniFile.h"
#include "common/LegacyText.h"
#include "common/RegularFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>

namespace zep {
namespace {

// Binds an INI key name to the TPatientData member it is read into and written from, through a
// pointer to member.
struct Key {
  const char* name;
  QString TPatientData::*field;
};

// The twelve patient keys, in the order they are written.
const Key kKeys[] = {{"Pat-Nr.", &TPatientData::PatNr},   {"Name", &TPatientData::Name},
                     {"Vorname", &TPatientData::Vorname}, {"Birthday", &TPatientData::Birthday},
                     {"Sex", &TPatientData::Sex},         {"Examiner", &TPatientData::Examiner},
                     {"Local", &TPatientData::Local},     {"Diag", &TPatientData::Diag},
                     {"SkinType", &TPatientData::SkinType}, {"Misc1", &TPatientData::Misc1},
                     {"Misc2", &TPatientData::Misc2},     {"Comment", &TPatientData::Comment}};

// Section names, lower-cased as the INI file compares them.
QSet<QString> Sections(const IniFile& ini) {
  QSet<QString> sections;
  // Trimmed so that a section name with blanks around it still matches the plain number NewestIn
  // probes for.
  for (const QString& s : ini.ReadSections()) sections.insert(s.trimmed().toLower());
  return sections;
}

// Probes "1", "2", … in order and stops at the first gap: with sections 0, 1, 2 and 4 the result
// is 2, so entry 4 is never seen.
int NewestIn(const QSet<QString>& sections) {
  for (int n = 1; n <= kMaxLogEntries; ++n)
    if (!sections.contains(QString::number(n))) return n - 1;
  return -1;
}

}  // namespace

QString UnknownChanger() { return QCoreApplication::translate("TfrmChanger", "unbekannt"); }

// A log that is not a regular file reads as missing (see common/RegularFile.h).
int NewestLogEntry(const QString& logPath) {
  // A missing or non-regular log gives 0, the same as a log without section "1", not the -1 of a
  // full log.
  return IsRegularFile(logPath) ? NewestIn(Sections(IniFile(logPath))) : 0;
}

TPatientData ReadLogEntry(const QString& logPath, int entry) {
  if (!IsRegularFile(logPath)) return {};
  const IniFile ini(logPath);
  const QString section = QString::number(entry);
  TPatientData data;
  for (const Key& key : kKeys) data.*key.field = ini.ReadString(section, QString::fromLatin1(key.name), QString());
  return data;
}

std::optional<TPatientData> ReadNewestLogEntry(const QString& logPath) {
  if (!IsRegularFile(logPath)) return std::nullopt;
  const int newest = NewestLogEntry(logPath);
  // A newest value of 0 is not refused: it reads section "0", the data before the first change, or
  // all empty texts when that section is absent too.
  if (newest < 0) return std::nullopt;
  return ReadLogEntry(logPath, newest);
}

QStringList LogEntryItems(const QString& logPath, int* count) {
  if (count) *count = 0;
  if (!IsRegularFile(logPath)) return {};
  const IniFile ini(logPath);
  const int newest = NewestIn(Sections(ini));
  // With every section up to 999 present no gap ends the count, and none is counted.
  if (count) *count = std::max(newest, 0);
  QStringList items;
  for (int n = 1; n <= newest; ++n) {
    const QString section = QString::number(n);
    const QString date = ini.ReadString(section, QStringLiteral("Date"), QStringLiteral("Date"));
    const QString time = ini.ReadString(section, QStringLiteral("Time"), QStringLiteral("Time"));
    const QString changer = ini.ReadString(section, QStringLiteral("Changer"), QStringLiteral("Changer"));
    // Only the first five characters of the time are kept: a stored "14:32:07" shows as "14:32".
    items << date + QStringLiteral(" - ") + time.left(5) + QStringLiteral(" - ") + changer;
  }
  return items;
}

bool AppendLogEntry(const Clock& clock, const QString& logPath, int logCount, const TPatientData& before,
                    const QString& changer, const TPatientData& values) {
  // Whatever stands under the log's name and is not a file is not ours to replace.
  if (QFileInfo(logPath).exists() && !IsRegularFile(logPath)) return false;
  const IniFile ini(logPath);
  bool ok = true;
  // Each write runs only while every earlier one succeeded, so after the first failure nothing
  // more is written and false is returned; section "0" keeps the values the record had before the
  // first logged edit.
  if (logCount == 0)
    for (const Key& key : kKeys) ok = ok && ini.WriteString(QStringLiteral("0"), QString::fromLatin1(key.name), before.*key.field);
  const QString section = QString::number(logCount + 1);
  const DateTimeTexts now = SystemDateTimeTexts(clock());
  ok = ok && ini.WriteString(section, QStringLiteral("Date"), now.date);
  ok = ok && ini.WriteString(section, QStringLiteral("Time"), now.time);
  ok = ok && ini.WriteString(section, QStringLiteral("Changer"), changer.isEmpty() ? UnknownChanger() : changer);
  for (const Key& key : kKeys) ok = ok && ini.WriteString(section, QString::fromLatin1(key.name), values.*key.field);
  return ok;
}

// ---- the record's operations ----

bool TPicInfo::HasPatientLog() const { return IsRegularFile(LogFileName()); }

QStringList TPicInfo::ListLogEntries() {
  int count = 0;
  const QStringList items = LogEntryItems(LogFileName(), &count);
  // WriteLogEntry appends after LogCount, so this refresh decides the next entry's section: with
  // entries 1 to 3 in the log it becomes 3 and the next entry goes to "4".
  LogCount = count;
  return items;
}

TPatientData TPicInfo::ShowLogEntry(int entry) const { return ReadLogEntry(LogFileName(), entry); }

bool TPicInfo::WriteLogEntry(const Clock& clock, const QString& changer, const TPatientData& newValues) {
  // A value the code page cannot hold would be lost in the log: nothing is written then.
  QString missing;
  auto check = [&](const QString& text) {
    for (QChar c : Unencodable(CodePage::Ansi, text))
      if (!missing.contains(c)) missing.append(c);
  };
  check(changer);
  for (const Key& key : kKeys) {
    check(newValues.*key.field);
    // The current values are checked only while LogCount is 0, the one case in which
    // AppendLogEntry writes them to section "0".
    if (LogCount == 0) check(PatientData().*key.field);
  }
  if (!missing.isEmpty()) {
    Dialogs().Error(data::UnencodableText(missing));
    return false;
  }
  if (!AppendLogEntry(clock, LogFileName(), LogCount, PatientData(), changer, newValues)) {
    Dialogs().Error(SaveErrorText());
    return false;
  }
  return true;
}

}  // namespace zep
