#pragma once
// Program-wide settings of the main program and the values derived from them. The settings
// file is also the hand-off file of the acquisition program, so a save writes exactly the keys
// this record names and leaves every other key and section of the file as it was.
#include "common/IniFile.h"
#include "common/ProgramFolder.h"

#include <QString>
#include <variant>
#include <vector>

namespace zep {

// Version texts of the program.
QString ApplicationTitle();   // "ZEP Kutoscan" (task bar, message boxes, single-instance name)
QString ProductTitle();       // "ZEP Kutoscan v5.36"
QString Revision();           // "5.36"
QString InternalBuildText();  // "v5.36 / Quen: 2020-09-01", shown only in internal mode

struct TProgramSettings {
  // Section Misc
  int ADBoardType = -1;
  bool BiDiMode = false;
  int Language = 0;
  bool AutoFileName = false;
  bool StartLastPath = false;
  bool MessExport = true;
  QString LastPath;
  QString DataPath;        // default: program folder + "/Data"
  QString AutoExportPath;  // default: DataPath
  QString NetworkPath;     // default: DataPath; copied to DataPath at every start
  int StdPauseLeft = 0;
  int StdPauseRight = 0;
  bool EigeneLabels = false;
  // Section Labels
  QString LabelPatNr = QStringLiteral("Pat-Nr.:");
  QString LabelName = QStringLiteral("Name:");
  QString LabelVorname = QStringLiteral("Vorname:");
  QString LabelBirthday = QStringLiteral("Geburtstag:");
  QString LabelSex = QStringLiteral("Geschlecht:");
  QString LabelExaminer = QStringLiteral("Untersucher:");
  QString LabelLocal = QStringLiteral("Lokalisation:");
  QString LabelDiag = QStringLiteral("Diagnose:");
  QString LabelMisc1 = QStringLiteral("Infofeld 1:");
  QString LabelMisc2 = QStringLiteral("Infofeld 2:");
  QString LabelComment = QStringLiteral("Bemerkung:");
  // Section Misc
  int ScanAnzahl = 0;
  QString LastFilename;
  bool PreviousData = true;
  bool ScanFilter = true;
  int ExportFormat = 1;
  int ExportDatei = 0;
  bool mmBalken = true;
  int MaxScanLoop = 256;
  int HautdickeStart = 0;
  int StandardFarbscala = 4;
  bool ShowGainTiefe = true;
  bool Export90Grad = false;
  bool ExportScreenCopy = false;
  bool VSTDatumsanzeige = false;  // key "VST-Datumsanzeige"
  QString SaveToVerzeichnis;
  QString ExportVerzeichnis;
  int AutoThicknessLine1 = 10;
  int AutoThicknessLine2 = 373;
  QString KamerabildPosition = QStringLiteral("ro");
  int KamerabildSize = 6;
  bool KamerabildShow = false;
  bool AutoHautdicke = false;
  int DichteView = 36;
  bool UserInterfaceAutosize = true;
  int UserInterfaceSize = 0;
  bool ScanningModulFullscreen = false;
  bool ADautodetect = false;
  QString CustomerName = QStringLiteral("Kutoscan - ZEP");
  bool CosmeLine = false;
  bool BWButtonShow = false;
  bool NewStyle = false;
  bool TGCvisible = false;
  bool ShowTime = true;
  QString PrinterTemplate;
  bool ScanIdent = true;
  bool AutoJPGExport = true;
  // Section System: the main window in normal state
  int mFormPositionX = 0;
  int mFormPositionY = 0;
  int mFormSizeX = 1024;
  int mFormSizeY = 768;
  bool mFormPosition = false;
  bool NoBorder = true;
  // Section Service, key AccessCode: the code of the service repair of a scan's geometry
  // fields. Read like every key but never written by a save and never shown: an installation
  // that wants another code than the built-in one puts it into the file itself.
  QString ServiceAccessCode = QStringLiteral("kelpat");

  // Derived right after loading; written as Misc BScanFileName and 3DScanFileName, never read.
  // The configuration changes them when a board is chosen, before ADBoardType is saved.
  QString BScanFileName;   // "zep4100scan_%d"
  QString ScanFileName3D;  // "zep4100scan_%d_3D"
  QString WindowTitle;

  bool operator==(const TProgramSettings&) const = default;
};

// The acquisition programs of an A/D board (no ".exe" on this platform).
QString BScanProgramName(int adBoardType);
QString ScanProgram3DName(int adBoardType);
// " " + product title, + " USB" for the boards 101 and 102.
QString WindowTitleFor(int adBoardType);

// Reads every key in the order of the settings table (a key whose default is another key
// takes that key's value just read), applies the four overrides and derives the program
// names and the window title. A missing file or missing or garbled keys give the defaults.
TProgramSettings LoadSettings(const IniFile& file, const ProgramPaths& paths);

// Sets the program names and the window title from ADBoardType.
void DeriveValues(TProgramSettings& settings);

// One key of the settings file with its value.
struct SettingValue {
  QString section;
  QString key;
  std::variant<int, bool, QString> value;
};
// Every key that a save writes, in the order in which it writes them.
std::vector<SettingValue> SettingsInSaveOrder(const TProgramSettings& settings);

// Writes every key in the fixed save order (Misc, then Labels, then System); keys and
// sections that the record does not name stay untouched. The config folder is created when
// it is missing. false when a key could not be written (the others are written all the same).
bool SaveSettings(const TProgramSettings& settings, const IniFile& file);

// Saves the settings of the running program to the settings file of the program folder, as
// closing the main window and the actions that save at once do (new scan name, labels,
// standard data folder, configuration, ...).
bool SaveProgramSettings(const TProgramSettings& settings, const ProgramPaths& paths);

}  // namespace zep
