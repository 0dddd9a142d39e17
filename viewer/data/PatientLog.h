#pragma once
// The patient log beside a scan file (scan path + ".log"): an INI file whose section "0"
// holds the patient data before the first change and "1", "2", … each later change.
#include "viewer/data/PicInfo.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace zep {

inline constexpr int kMaxLogEntries = 999;

// The number before the first missing section "1", "2", … (0 when "1" is missing), or -1
// when all of "1" … "999" exist (then no entry is taken).
int NewestLogEntry(const QString& logPath);

// The values of one section; a key missing from it reads as empty.
TPatientData ReadLogEntry(const QString& logPath, int entry);

// The newest entry's values, nullopt when the log does not exist or has no usable entry.
// Every reader here takes a log that is not a regular file (a FIFO, a folder) as missing.
std::optional<TPatientData> ReadNewestLogEntry(const QString& logPath);

// The audit trail: entries 1 … count as list items "Date - hh:mm - Changer"; a missing key
// reads as its own name.
QStringList LogEntryItems(const QString& logPath, int* count);

// Appends entry logCount + 1 with the clock's date and time and the changer, writing entry 0
// from `before` first when logCount is 0. False when the file cannot be written.
bool AppendLogEntry(const Clock& clock, const QString& logPath, int logCount, const TPatientData& before,
                    const QString& changer, const TPatientData& values);

// The name recorded for an empty changer name.
QString UnknownChanger();  // "unbekannt"

}  // namespace zep
