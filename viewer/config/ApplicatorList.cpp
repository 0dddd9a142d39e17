/*
 * Reads and writes the applicator list and the A/D board list through IniFile, seeds calibration
 * sections for new applicators, and checks typed applicator entries. LoadApplicatorList and
 * WriteApplicatorList are a pair over the same four keys per serial section (Available, Name,
 * Type, Connector). The model loads the rows once, edits them in memory, then hands back the whole
 * row list together with the serials whose sections must go. WriteFirstCalibrationSections writes
 * to a separate file and only adds sections for serials that have none yet. EntryProblem is the
 * check the model runs before a typed serial may become a section name.
 */
#include "viewer/config/ApplicatorList.h"

#include "common/IniFile.h"
#include "common/LegacyText.h"
#include "common/Numbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace zep::config {

namespace {
// Latin-1 conversion for the plain ASCII key names of the ini files.
QString S(const char* text) { return QString::fromLatin1(text); }
// Messages use the TfrmConfig translation context, so they are translated together with the
// dialog's captions.
QString Tr(const char* text) { return QCoreApplication::translate("TfrmConfig", text); }
}  // namespace

std::vector<ApplicatorRow> LoadApplicatorList(const QString& path) {
  const IniFile ini(path);
  std::vector<ApplicatorRow> rows;
  // Each section name becomes a serial, in the order ReadSections gives. A section missing a key
  // gets an unavailable row with empty texts.
  for (const QString& serial : ini.ReadSections()) {
    ApplicatorRow row;
    row.serial = serial;
    row.available = ini.ReadBool(serial, S("Available"), false);
    row.name = ini.ReadString(serial, S("Name"), QString());
    row.type = ini.ReadString(serial, S("Type"), QString());
    row.connector = ini.ReadString(serial, S("Connector"), QString());
    rows.push_back(row);
  }
  return rows;
}

bool WriteApplicatorList(const QString& path, const QStringList& deletedSerials, const std::vector<ApplicatorRow>& rows) {
  // The file's folder is created first, because a first save may find no config folder yet.
  QDir().mkpath(QFileInfo(path).absolutePath());
  const IniFile ini(path);
  // Only sections that exist are erased. A serial that was listed twice, or that was never
  // written, is therefore no failure.
  for (const QString& serial : deletedSerials)
    if (ini.SectionExists(serial) && !ini.EraseSection(serial)) return false;
  for (const ApplicatorRow& row : rows) {
    // The four keys of a row go out in one WriteStrings call. The first row that fails stops the
    // loop, so the rows after it keep what the file already had.
    if (!ini.WriteStrings({{row.serial, S("Available"), IniFile::BoolText(row.available)},
                           {row.serial, S("Name"), row.name},
                           {row.serial, S("Type"), row.type},
                           {row.serial, S("Connector"), row.connector}}))
      return false;
  }
  return true;
}

bool WriteFirstCalibrationSections(const QString& calibrationPath, const std::vector<ApplicatorRow>& rows) {
  QDir().mkpath(QFileInfo(calibrationPath).absolutePath());
  const IniFile ini(calibrationPath);
  // Formatted once and shared by the two float keys.
  const QString zeroFloat = FormatFloat(0.0);
  // The keys are written into each new section in the order of this table.
  const struct {
    const char* key;
    QString value;
  } standard[] = {{"Calibrated", IniFile::BoolText(false)},
                  {"CalLeft", S("0")},
                  {"CalRight", S("0")},
                  {"CalLeft_Hil", S("0")},
                  {"CalRight_Hil", S("0")},
                  {"PostTrigger", S("9")},
                  {"PauseLeft", S("75000")},
                  {"PauseRight", S("75000")},
                  {"StdGain", S("42")},
                  {"StdSamplerate", S("0")},
                  {"3DScanCount", S("10")},
                  {"3DForward", zeroFloat},
                  {"3DStepWidth", zeroFloat},
                  {"3DMaxLength", S("13")},
                  {"DCOffset", S("0")}};
  bool ok = true;
  for (const ApplicatorRow& row : rows) {
    // Unavailable rows get no section. A section that already exists is never rewritten, even for
    // a row that was just checked again.
    if (!row.available || ini.SectionExists(row.serial)) continue;
    std::vector<IniFile::Value> values;
    for (const auto& v : standard) values.push_back({row.serial, S(v.key), v.value});
    // The write comes before ok in the expression, so one failure does not skip the remaining
    // rows. The result is false if any row failed.
    ok = ini.WriteStrings(values) && ok;
  }
  return ok;
}

std::vector<BoardEntry> LoadBoardList(const QString& path) {
  const IniFile ini(path);
  std::vector<BoardEntry> entries;
  for (const QString& name : ini.ReadSections()) {
    // -1 when the section has no ADType key.
    const int type = ini.ReadInteger(name, S("ADType"), -1);
    // The type is right-aligned in two places, followed by two blanks: type 5 in section "X" gives
    // " 5  X", and a missing type gives "-1  X".
    entries.push_back({QStringLiteral("%1  %2").arg(type, 2).arg(name), type});
  }
  // stable_sort keeps the file order among texts that compare equal without regard to case.
  std::stable_sort(entries.begin(), entries.end(), [](const BoardEntry& a, const BoardEntry& b) {
    return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0;
  });
  return entries;
}

QString EntryProblem(const QString& serial, const QString& name) {
  // A serial made only of blanks counts as empty.
  if (serial.trimmed().isEmpty()) return Tr("Bitte geben Sie die Seriennummer des Applikators ein.");
  if (serial != serial.trimmed() || serial.contains(u'[') || serial.contains(u']') || serial.contains(u'\r') ||
      serial.contains(u'\n'))
    return Tr("Die Seriennummer [%1] darf keine eckigen Klammern, keinen Zeilenumbruch und keine Leerzeichen am "
              "Anfang oder Ende enthalten.")
        .arg(serial);
  if (name.contains(u'\r') || name.contains(u'\n'))
    return Tr("Die Bezeichnung darf keinen Zeilenumbruch enthalten.");
  // Serial and name are checked together against the ANSI code page. A non-empty result holds the
  // characters that code page cannot encode, and these are shown to the user.
  const QString missing = Unencodable(CodePage::Ansi, serial + name);
  if (!missing.isEmpty())
    return Tr("Diese Zeichen k\u00f6nnen in der Applikatorliste nicht gespeichert werden: %1").arg(missing);
  return {};
}

QString ApplicatorListWriteErrorText(const QString& path) {
  // The \r puts the path on a line of its own in the message.
  return Tr("Die Applikatorliste konnte nicht vollst\u00e4ndig gespeichert werden:\r%1").arg(path);
}

}  // namespace zep::config
