/*
 * Loads and saves the program settings through a table that ties each INI section and key to a
 * member of TProgramSettings by pointer to member. LoadSettings walks the table in order and reads
 * each key with the member's current value as the default. It then forces the fixed interface
 * values, bounds the colour scale and derives the board-dependent names. A save builds section,
 * key and text triples in its own order: first the Misc keys named in kMiscSaveOrder, looked up in
 * the tables, then every Labels and System key in table order.
 */
#include "UnitGlobal.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <variant>
#include <vector>

namespace zep {

// Fixed texts; Revision is the one shown in the label of the standard-size panel of the title
// panel.
QString ApplicationTitle() { return QStringLiteral("ZEP Kutoscan"); }
QString ProductTitle() { return QStringLiteral("ZEP Kutoscan v5.36"); }
QString Revision() { return QStringLiteral("5.36"); }
QString InternalBuildText() { return QStringLiteral("v5.36 / Quen: 2020-09-01"); }

namespace {

using S = TProgramSettings;
using Field = std::variant<int S::*, bool S::*, QString S::*>;

// One settings key: its section, its key name and the member that holds its value. The member's
// type (int, bool or QString) decides how the key is read and how its value is turned into text
// for a save.
struct Key {
  const char* section;
  const char* name;
  Field field;
  // For keys whose default is another key's value just read.
  QString S::* defaultFrom = nullptr;
};

// Every key in the order in which it is read.
const std::vector<Key>& ReadOrder() {
  // Built once, on first use. The order matters because a defaultFrom entry copies a member that
  // an earlier entry has already read, so DataPath must stay ahead of AutoExportPath and
  // NetworkPath.
  static const std::vector<Key> keys = {
      {"Misc", "ADBoardType", &S::ADBoardType},
      {"Misc", "BiDiMode", &S::BiDiMode},
      {"Misc", "Language", &S::Language},
      {"Misc", "AutoFileName", &S::AutoFileName},
      {"Misc", "StartLastPath", &S::StartLastPath},
      {"Misc", "MessExport", &S::MessExport},
      {"Misc", "LastPath", &S::LastPath},
      {"Misc", "DataPath", &S::DataPath},
      {"Misc", "AutoExportPath", &S::AutoExportPath, &S::DataPath},
      {"Misc", "NetworkPath", &S::NetworkPath, &S::DataPath},
      {"Misc", "StdPauseLeft", &S::StdPauseLeft},
      {"Misc", "StdPauseRight", &S::StdPauseRight},
      {"Misc", "EigeneLabels", &S::EigeneLabels},
      {"Labels", "Pat-Nr.", &S::LabelPatNr},
      {"Labels", "Name", &S::LabelName},
      {"Labels", "Vorname", &S::LabelVorname},
      {"Labels", "Birthday", &S::LabelBirthday},
      {"Labels", "Sex", &S::LabelSex},
      {"Labels", "Examiner", &S::LabelExaminer},
      {"Labels", "Local", &S::LabelLocal},
      {"Labels", "Diag", &S::LabelDiag},
      {"Labels", "Misc1", &S::LabelMisc1},
      {"Labels", "Misc2", &S::LabelMisc2},
      {"Labels", "Comment", &S::LabelComment},
      {"Misc", "ScanAnzahl", &S::ScanAnzahl},
      {"Misc", "LastFilename", &S::LastFilename},
      {"Misc", "PreviousData", &S::PreviousData},
      {"Misc", "ScanFilter", &S::ScanFilter},
      {"Misc", "ExportFormat", &S::ExportFormat},
      {"Misc", "ExportDatei", &S::ExportDatei},
      {"Misc", "mmBalken", &S::mmBalken},
      {"Misc", "MaxScanLoop", &S::MaxScanLoop},
      {"Misc", "HautdickeStart", &S::HautdickeStart},
      {"Misc", "StandardFarbscala", &S::StandardFarbscala},
      {"Misc", "ShowGainTiefe", &S::ShowGainTiefe},
      {"Misc", "Export90Grad", &S::Export90Grad},
      {"Misc", "ExportScreenCopy", &S::ExportScreenCopy},
      {"Misc", "VST-Datumsanzeige", &S::VSTDatumsanzeige},
      {"Misc", "SaveToVerzeichnis", &S::SaveToVerzeichnis},
      {"Misc", "ExportVerzeichnis", &S::ExportVerzeichnis},
      {"Misc", "AutoThicknessLine1", &S::AutoThicknessLine1},
      {"Misc", "AutoThicknessLine2", &S::AutoThicknessLine2},
      {"Misc", "KamerabildPosition", &S::KamerabildPosition},
      {"Misc", "KamerabildSize", &S::KamerabildSize},
      {"Misc", "KamerabildShow", &S::KamerabildShow},
      {"Misc", "AutoHautdicke", &S::AutoHautdicke},
      {"Misc", "DichteView", &S::DichteView},
      {"Misc", "UserInterfaceAutosize", &S::UserInterfaceAutosize},
      {"Misc", "UserInterfaceSize", &S::UserInterfaceSize},
      {"Misc", "ScanningModulFullscreen", &S::ScanningModulFullscreen},
      {"Misc", "ADautodetect", &S::ADautodetect},
      {"Misc", "CustomerName", &S::CustomerName},
      {"Misc", "CosmeLine", &S::CosmeLine},
      {"Misc", "BWButtonShow", &S::BWButtonShow},
      {"Misc", "NewStyle", &S::NewStyle},
      {"Misc", "TGCvisible", &S::TGCvisible},
      {"Misc", "ShowTime", &S::ShowTime},
      {"Misc", "PrinterTemplate", &S::PrinterTemplate},
      {"Misc", "ScanIdent", &S::ScanIdent},
      {"Misc", "AutoJPGExport", &S::AutoJPGExport},
      {"System", "mFormPositionX", &S::mFormPositionX},
      {"System", "mFormPositionY", &S::mFormPositionY},
      {"System", "mFormSizeX", &S::mFormSizeX},
      {"System", "mFormSizeY", &S::mFormSizeY},
      {"System", "mFormPosition", &S::mFormPosition},
      {"System", "NoBorder", &S::NoBorder},
      {"Service", "AccessCode", &S::ServiceAccessCode},
  };
  return keys;
}

// The Misc keys in the order in which a save writes them; Labels and System follow in
// reading order. The two program names lead: the acquisition program reads them.
const char* const kMiscSaveOrder[] = {
    "BScanFileName", "3DScanFileName", "BiDiMode", "ADBoardType", "Language", "AutoFileName",
    "StartLastPath", "MessExport", "LastPath", "DataPath", "AutoExportPath", "NetworkPath",
    "StdPauseLeft", "StdPauseRight", "EigeneLabels", "ScanAnzahl", "LastFilename", "PreviousData",
    "ScanFilter", "ExportFormat", "ExportDatei", "mmBalken", "MaxScanLoop", "HautdickeStart",
    "StandardFarbscala", "ShowGainTiefe", "Export90Grad", "ExportScreenCopy", "VST-Datumsanzeige",
    "SaveToVerzeichnis", "ExportVerzeichnis", "AutoThicknessLine1", "AutoThicknessLine2",
    "KamerabildSize", "KamerabildPosition", "KamerabildShow", "AutoHautdicke", "DichteView",
    "UserInterfaceAutosize", "UserInterfaceSize", "ScanningModulFullscreen", "ADautodetect",
    "CustomerName", "CosmeLine", "BWButtonShow", "NewStyle", "TGCvisible", "ShowTime",
    "PrinterTemplate", "ScanIdent", "AutoJPGExport"};

// Looks a key up by section and name. It searches the two derived program names first, which are
// written but never read, then the reading table, and returns nullptr when neither has the key.
// Every name in kMiscSaveOrder is in one of the two lists.
const Key* FindKey(const char* section, const char* name) {
  static const std::vector<Key> written = {
      {"Misc", "BScanFileName", &S::BScanFileName},
      {"Misc", "3DScanFileName", &S::ScanFileName3D},
  };
  for (const auto* list : {&written, &ReadOrder()})
    for (const Key& key : *list)
      if (qstrcmp(key.section, section) == 0 && qstrcmp(key.name, name) == 0) return &key;
  return nullptr;
}

// Reads one key into s and passes the member's present value as the default, so a missing or
// unreadable key leaves either the struct default or the copied value in place.
void Read(const IniFile& file, const Key& key, S& s) {
  const QString section = QString::fromLatin1(key.section);
  const QString name = QString::fromLatin1(key.name);
  // defaultFrom is only set on QString keys, so the field is taken as a QString member. Example:
  // DataPath reads as D and AutoExportPath is absent from the file, so AutoExportPath stays D.
  if (key.defaultFrom) s.*std::get<QString S::*>(key.field) = s.*key.defaultFrom;
  std::visit(
      [&](auto member) {
        using T = std::remove_reference_t<decltype(s.*member)>;
        // The branch is chosen at compile time from the member's type; the last branch covers the
        // only remaining alternative of the variant, QString.
        if constexpr (std::is_same_v<T, int>)
          s.*member = file.ReadInteger(section, name, s.*member);
        else if constexpr (std::is_same_v<T, bool>)
          s.*member = file.ReadBool(section, name, s.*member);
        else
          s.*member = file.ReadString(section, name, s.*member);
      },
      key.field);
}

// Copies the member's current value into the variant alternative of the same type, with the
// table's section and name converted from Latin-1.
SettingValue ValueOf(const Key& key, const S& s) {
  SettingValue v{QString::fromLatin1(key.section), QString::fromLatin1(key.name), {}};
  std::visit([&](auto member) { v.value = s.*member; }, key.field);
  return v;
}

// Gives the text that is stored in the file: an int as decimal digits (373 becomes "373"), a bool
// through IniFile::BoolText, and a QString unchanged.
QString StoredText(const SettingValue& v) {
  if (const int* number = std::get_if<int>(&v.value)) return QString::number(*number);
  if (const bool* flag = std::get_if<bool>(&v.value)) return IniFile::BoolText(*flag);
  return std::get<QString>(v.value);
}

}  // namespace

// Board 101 gives "zep4100scan_101" here, and ScanProgram3DName gives "zep4100scan_101_3D".
QString BScanProgramName(int adBoardType) { return QStringLiteral("zep4100scan_%1").arg(adBoardType); }

QString ScanProgram3DName(int adBoardType) { return QStringLiteral("zep4100scan_%1_3D").arg(adBoardType); }

QString WindowTitleFor(int adBoardType) {
  QString title = QStringLiteral(" ") + ProductTitle();
  if (adBoardType == 101 || adBoardType == 102) title += QStringLiteral(" USB");
  return title;
}

// All three values depend only on ADBoardType, so this must run again whenever that value changes.
// LoadSettings calls it last, after every key has been read.
void DeriveValues(TProgramSettings& s) {
  s.BScanFileName = BScanProgramName(s.ADBoardType);
  s.ScanFileName3D = ScanProgram3DName(s.ADBoardType);
  s.WindowTitle = WindowTitleFor(s.ADBoardType);
}

TProgramSettings LoadSettings(const IniFile& file, const ProgramPaths& paths) {
  TProgramSettings s;
  // Set before the reads so that a file without DataPath yields the program's default folder, and
  // so that AutoExportPath and NetworkPath inherit that folder through defaultFrom.
  s.DataPath = paths.defaultDataFolder;
  for (const Key& key : ReadOrder()) Read(file, key, s);

  // The large interface and the title panel are the only layout this program has; the
  // cosmetics line is gone. The saved file carries these values from now on.
  s.UserInterfaceAutosize = true;
  s.UserInterfaceSize = 2;
  s.NewStyle = true;
  s.CosmeLine = false;

  // The colour tables hold 8 scales; any other number would address memory outside them.
  if (s.StandardFarbscala < 0 || s.StandardFarbscala > 7) s.StandardFarbscala = TProgramSettings{}.StandardFarbscala;

  // Derived last, from the ADBoardType that was just read from the file.
  DeriveValues(s);
  return s;
}

// There are two passes. The first takes each Misc name of kMiscSaveOrder in turn. The second takes
// the Labels keys and then the System keys, each group in table order.
std::vector<SettingValue> SettingsInSaveOrder(const TProgramSettings& s) {
  std::vector<SettingValue> values;
  for (const char* name : kMiscSaveOrder) values.push_back(ValueOf(*FindKey("Misc", name), s));
  for (const char* section : {"Labels", "System"})
    for (const Key& key : ReadOrder())
      if (qstrcmp(key.section, section) == 0) values.push_back(ValueOf(key, s));
  return values;
}

bool SaveSettings(const TProgramSettings& s, const IniFile& file) {
  // Creates the folder that holds the settings file before anything is written to it.
  QDir().mkpath(QFileInfo(file.Path()).absolutePath());
  std::vector<IniFile::Value> values;
  // Converts each value to its stored text and hands the whole list to a single WriteStrings call,
  // whose result becomes the return value.
  for (const SettingValue& value : SettingsInSaveOrder(s)) values.push_back({value.section, value.key, StoredText(value)});
  return file.WriteStrings(values);
}

bool SaveProgramSettings(const TProgramSettings& settings, const ProgramPaths& paths) {
  // Binds the settings file path from paths to an IniFile for this one save.
  return SaveSettings(settings, IniFile(paths.settingsFile));
}

}  // namespace zep
