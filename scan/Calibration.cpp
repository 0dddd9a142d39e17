/*
 * Maps one applicator's section of the calibration INI file to the board parameter list and back.
 * A single table of integer keys drives both directions, so load and save handle the same keys in
 * the same order. The Calibrated flag and the DC offset go to CalibrationValues instead of the
 * board.
 */
#include "scan/Calibration.h"

#include <QFileInfo>

namespace zep::scan {
namespace {

// A key name and the value it takes when the section lacks it.
struct IntKey {
  const char* name;
  int fallback;
};

// The integer keys in the order in which they are read and written.
constexpr IntKey kKeys[] = {
    {"CalLeft", 0},    {"CalRight", 0},   {"CalLeft_Hil", 0},       {"CalRight_Hil", 0},
    {"PostTrigger", 0}, {"PauseLeft", 0},  {"PauseRight", 0},        {"StdSamplerate", -102},
    {"StdGain", -101},  {"StdTGC", 3},
};

QString S(const char* text) { return QString::fromLatin1(text); }

}  // namespace

bool LoadCalibration(const IniFile& file, const QString& serial, int stdPauseLeft, int stdPauseRight,
                     THashSaver& board, CalibrationValues& values) {
  const QFileInfo info(file.Path());
  // A missing file is not an error: every key then takes its fallback.
  if (info.exists() && !info.isReadable()) return false;
  values.calibrated = file.ReadBool(serial, QStringLiteral("Calibrated"), false);
  for (const IntKey& k : kKeys) board.SetInt(S(k.name), file.ReadInteger(serial, S(k.name), k.fallback));
  values.dcOffset = file.ReadInteger(serial, QStringLiteral("DCOffset"), 0);
  // Runs after the loop, so a stored 0 and a missing key both become the standard pause.
  if (board.GetInt(QStringLiteral("PauseLeft")) == 0) board.SetInt(QStringLiteral("PauseLeft"), stdPauseLeft);
  if (board.GetInt(QStringLiteral("PauseRight")) == 0) board.SetInt(QStringLiteral("PauseRight"), stdPauseRight);
  return true;
}

bool SaveCalibration(const IniFile& file, const QString& serial, const THashSaver& board,
                     const CalibrationValues& values) {
  // All keys go to WriteStrings in one call: the ten integer keys from the board between
  // Calibrated and DCOffset from values.
  std::vector<IniFile::Value> keys;
  keys.push_back({serial, QStringLiteral("Calibrated"), IniFile::BoolText(values.calibrated)});
  for (const IntKey& k : kKeys) keys.push_back({serial, S(k.name), QString::number(board.GetInt(S(k.name)))});
  keys.push_back({serial, QStringLiteral("DCOffset"), QString::number(values.dcOffset)});
  return file.WriteStrings(keys);
}

QString CalibrationLoadErrorText() {
  return QStringLiteral(
      "Die Kalibrierwerte konnten nicht geladen werden, da kein Applikator ausgewaehlt ist.\r"
      "Bitte waehlen Sie einen Applikator aus und versuchen Sie es erneut.\r"
      "Falls dieser Fehler erneut auftritt, setzen Sie sich mit Ihrem Distributor in Verbindung.");
}

QString CalibrationSaveErrorText() {
  return QStringLiteral(
      "Fehler beim Speichern der Kalibrierwerte.\rBitte setzen Sie sich mit Ihrem Distributor in Verbindung.");
}

}  // namespace zep::scan
