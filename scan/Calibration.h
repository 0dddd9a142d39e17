#pragma once
// The applicator calibration file (config/appl_cal.cfg): one section per applicator serial,
// read into the board parameter list at the start of a program run and written back from it
// at the end.
#include "common/IniFile.h"
#include "scan/THashSaver.h"

#include <QString>

namespace zep::scan {

struct CalibrationValues {
  bool calibrated = false;
  int dcOffset = 0;  // added to every sample byte, modulo 256, when it is stored
};

// Reads the applicator's section into board (pauses of 0 replaced by the standard pauses of
// the settings). false when the file is there but cannot be read; board then stays as it was.
bool LoadCalibration(const IniFile& file, const QString& serial, int stdPauseLeft, int stdPauseRight,
                     THashSaver& board, CalibrationValues& values);

// Writes the section from board, also for the serial "NO APPL."; false when a key could not be
// written.
bool SaveCalibration(const IniFile& file, const QString& serial, const THashSaver& board,
                     const CalibrationValues& values);

QString CalibrationLoadErrorText();
QString CalibrationSaveErrorText();

}  // namespace zep::scan
