/*
 * Keeps the configuration dialog's state apart from its widgets: rows_ and fields_ for the
 * applicator tab, controls_ for the two settings tabs, and flags that record what changed. The
 * constructor loads both lists and picks the selections. Show copies the settings into controls_,
 * and TakeOverValues copies them back only when Save or a confirmed Back runs. ChooseBoard and
 * ClickColourScale are the exception: they write to settings_ at once. Applicator editing goes
 * from view mode into New or Edit and back through Ok or Abort. Deleted and renamed serials
 * collect in deleted_ until WriteList succeeds.
 */
#include "viewer/config/ConfigModel.h"

#include "common/Dialogs.h"
#include "common/ProgramFolder.h"
#include "viewer/main/UnitGlobal.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

namespace zep::config {

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("TfrmConfig", text); }
// Marks "no printer template". It serves both as the shown text and as "nothing chosen" when the
// values are taken over.
const QString kNotAvailable = QStringLiteral("n.a.");
}  // namespace

QString ConfigModel::DuplicateSerialText(const QString& serial) {
  return Tr("Die Applikator Seriennummer [%1] ist bereits vergeben.").arg(serial);
}
QString ConfigModel::DeleteQuestionText(const QString& serial) {
  return Tr("Soll der Applikator [%1] wirklich geloescht werden?").arg(serial);
}
QString ConfigModel::SaveQuestionText() { return Tr("Wollen Sie die Aenderungen speichern?"); }
QString ConfigModel::SettingsWriteErrorText(const QString& path) {
  return Tr("Die Einstellungen konnten nicht vollst\u00e4ndig gespeichert werden:\r%1").arg(path);
}
QString ConfigModel::CalibrationWriteErrorText(const QString& path) {
  return Tr("Die Kalibrierdatei konnte nicht vollst\u00e4ndig geschrieben werden:\r%1").arg(path);
}

ConfigModel::ConfigModel(TProgramSettings& settings, const ProgramPaths& paths, IDialogs& dialogs,
                         bool& connectorChoice, ConfigHooks hooks)
    : settings_(settings),
      paths_(paths),
      dialogs_(dialogs),
      connectorChoice_(connectorChoice),
      hooks_(std::move(hooks)),
      rows_(LoadApplicatorList(paths.applicatorList)),
      boards_(LoadBoardList(paths.adBoardList)) {
  // The first row is selected when there is one. -1 means no selection and empty fields.
  selected_ = rows_.empty() ? -1 : 0;
  // Takes the first entry whose type equals the stored board type. Without a match,
  // controls_.board stays -1.
  for (int i = 0; i < static_cast<int>(boards_.size()); ++i)
    if (boards_[i].type == settings_.ADBoardType) {
      controls_.board = i;
      break;
    }
  if (settings_.ADBoardType == 113) connectorChoice_ = true;
  // Starts in view mode with the selected row shown in the fields.
  ToView();
}

void ConfigModel::Show() {
  const TProgramSettings& s = settings_;
  ConfigControls& c = controls_;
  c.autoFileName = s.AutoFileName;
  c.startLastPath = s.StartLastPath;
  c.messExport = s.MessExport;
  c.previousData = s.PreviousData;
  c.kamerabildShow = s.KamerabildShow;
  // An empty template is shown as n.a. as well, so TakeOverValues later leaves PrinterTemplate as
  // it is.
  c.printerTemplateHint = s.PrinterTemplate.isEmpty() || s.PrinterTemplate == kNotAvailable ? kNotAvailable : s.PrinterTemplate;
  c.dataFolder = s.DataPath;
  c.scanFileName = s.BScanFileName;
  // Stored values outside 10..2000 are pulled into range: 5 shows as 10 and 5000 as 2000. The
  // clamped value is written back on the next take-over.
  c.maxScanLoop = std::clamp(s.MaxScanLoop, kMaxScanLoopMin, kMaxScanLoopMax);
  c.hautdickeStart = s.HautdickeStart;
  c.autoHautdicke = s.AutoHautdicke;
  c.showGainTiefe = s.ShowGainTiefe;
  c.eigeneLabels = s.EigeneLabels;
  c.scanningModulFullscreen = s.ScanningModulFullscreen;
  c.tgcVisible = s.TGCvisible;
  c.scanIdent = s.ScanIdent;
  c.showTime = s.ShowTime;
  c.exportFolder = s.AutoExportPath;
  c.customerName = s.CustomerName;
  c.language = s.Language;
  c.biDiMode = s.BiDiMode;
  c.scanFilter = s.ScanFilter;
  c.newStyle = s.NewStyle;
  // CosmeLine maps to the second radio button, id 1 ("cosmetic").
  c.aufnahmeModul = s.CosmeLine ? 1 : 0;
  c.userInterfaceSize = s.UserInterfaceSize;
  if (hooks_.applyLanguage) hooks_.applyLanguage(s.Language);
  // The flags are reset after copying, so filling the controls from the settings does not count as
  // a change.
  changed_ = false;
  dataFolderChanged_ = false;
}

// ---------------------------------------------------------------------------------------------
// Applicators

void ConfigModel::ShowSelectedRow() {
  // fields_ is a copy. Typing changes only fields_, and rows_ changes only in Ok.
  fields_ = selected_ >= 0 ? rows_[selected_] : ApplicatorRow{};
  // A type other than the three known ones shows as no type. On Ok, an empty type keeps the row's
  // own type.
  if (fields_.type != QLatin1String("B") && fields_.type != QLatin1String("3D") && fields_.type != QLatin1String("M"))
    fields_.type.clear();
}

void ConfigModel::ToView() {
  mode_ = ApplicatorMode::View;
  serialFocus_ = false;
  ShowSelectedRow();
}

void ConfigModel::ClickList(int row) {
  // The flag is set before the mode check, so even a click during New or Edit marks the dialog
  // changed.
  changed_ = true;
  // Outside view mode the selection and the typed fields stay as they are.
  if (mode_ != ApplicatorMode::View) return;
  // An index outside the list, such as -1 from a click beside the rows, keeps the current
  // selection.
  if (row >= 0 && row < static_cast<int>(rows_.size())) selected_ = row;
  ShowSelectedRow();
}

void ConfigModel::ClickAvailable(int row, bool available) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  // The check box writes straight into the row, in any mode. After that it acts as a click on that
  // row.
  rows_[row].available = available;
  ClickList(row);
}

void ConfigModel::SetSerial(const QString& serial) {
  // Input is ignored in view mode, so there fields_ always mirrors the selected row.
  if (FieldsEnabled()) fields_.serial = serial;
}
void ConfigModel::SetName(const QString& name) {
  if (FieldsEnabled()) fields_.name = name;
}
void ConfigModel::SetType(const QString& type) {
  if (FieldsEnabled()) fields_.type = type;
}
void ConfigModel::SetConnector(const QString& connector) {
  // Needs both an editing mode and the program-wide connector choice.
  if (ConnectorEnabled()) fields_.connector = connector;
}

void ConfigModel::New() {
  if (mode_ != ApplicatorMode::View) return;
  mode_ = ApplicatorMode::New;
  fields_ = ApplicatorRow{};
  // A new applicator starts as type B, with an empty serial and no connector.
  fields_.type = QStringLiteral("B");
  serialFocus_ = true;
}

void ConfigModel::Edit() {
  if (mode_ != ApplicatorMode::View || selected_ < 0) return;
  mode_ = ApplicatorMode::Edit;
  ShowSelectedRow();
  // The connector buttons start unchecked: the row keeps its connector unless one is chosen.
  fields_.connector.clear();
}

// The files name their sections without regard to case: two serials that differ only in case
// would be one applicator there.
bool ConfigModel::SerialTaken(const QString& serial, int exceptRow) const {
  for (int i = 0; i < static_cast<int>(rows_.size()); ++i)
    if (i != exceptRow && rows_[i].serial.compare(serial, Qt::CaseInsensitive) == 0) return true;
  return false;
}

void ConfigModel::Ok() {
  if (mode_ == ApplicatorMode::View) return;
  // Entry rules are checked first, then duplicates. Each failure returns with focus on the serial
  // and the mode unchanged, so the user can correct the entry.
  if (const QString problem = EntryProblem(fields_.serial, fields_.name); !problem.isEmpty()) {
    dialogs_.Error(problem);
    serialFocus_ = true;
    return;
  }
  // In edit mode the edited row itself is excluded, so keeping its own serial, or changing only
  // its case, is no duplicate.
  const int exceptRow = mode_ == ApplicatorMode::Edit ? selected_ : -1;
  if (SerialTaken(fields_.serial, exceptRow)) {
    dialogs_.Error(DuplicateSerialText(fields_.serial));
    serialFocus_ = true;
    return;
  }
  if (mode_ == ApplicatorMode::New) {
    ApplicatorRow row = fields_;
    // New rows always start available.
    row.available = true;
    rows_.push_back(row);
    selected_ = static_cast<int>(rows_.size()) - 1;
  } else {
    ApplicatorRow& row = rows_[selected_];
    // A serial changed here leaves no section of the old serial behind.
    if (row.serial.compare(fields_.serial, Qt::CaseInsensitive) != 0) deleted_ << row.serial;
    row.serial = fields_.serial;
    row.name = fields_.name;
    // An empty type or connector means nothing was chosen, so the row keeps its value.
    if (!fields_.type.isEmpty()) row.type = fields_.type;
    if (!fields_.connector.isEmpty()) row.connector = fields_.connector;
  }
  // A serial that was deleted earlier and is now entered again leaves deleted_, so its section is
  // rewritten instead of erased. Example: delete A1, then add a1, and deleted_ ends empty.
  deleted_.removeIf([this](const QString& serial) { return SerialTaken(serial, -1); });
  changed_ = true;
  ToView();
}

void ConfigModel::Abort() {
  // Drops what was typed and selects the first row again, not the row that was selected before.
  selected_ = rows_.empty() ? -1 : 0;
  ToView();
}

void ConfigModel::Delete() {
  if (mode_ != ApplicatorMode::View || selected_ < 0) return;
  const QString serial = rows_[selected_].serial;
  if (!dialogs_.Confirm(DeleteQuestionText(serial))) return;
  // The serial goes into deleted_ at once, but the file changes only when WriteList runs.
  deleted_ << serial;
  rows_.erase(rows_.begin() + selected_);
  // After a deletion no row is selected, so Edit and Delete do nothing until a row is clicked.
  selected_ = -1;
  changed_ = true;
  ShowSelectedRow();
}

// ---------------------------------------------------------------------------------------------
// Settings tabs

void ConfigModel::ChooseBoard(int index) {
  if (index < 0 || index >= static_cast<int>(boards_.size())) return;
  controls_.board = index;
  changed_ = true;
  const int type = boards_[index].type;
  // An entry without ADType still changes the chosen index, but not the program names.
  if (type == -1) return;
  settings_.BScanFileName = BScanProgramName(type);
  settings_.ScanFileName3D = ScanProgram3DName(type);
  // Only the B-scan name has a control. The 3D name is kept in the settings alone.
  controls_.scanFileName = settings_.BScanFileName;
}

void ConfigModel::PickDataFolder(const QString& folder) {
  controls_.dataFolder = folder;
  // With this flag set, TakeOverValues writes the folder. Without a pick it leaves the stored
  // paths alone.
  dataFolderChanged_ = true;
  changed_ = true;
}

void ConfigModel::PickExportFolder(const QString& folder) {
  controls_.exportFolder = folder;
  exportFolderChanged_ = true;
  changed_ = true;
}

void ConfigModel::PickPrinterTemplate(const QString& file) {
  controls_.printerTemplateHint = file;
  changed_ = true;
}

QString ConfigModel::PrinterTemplateFolder() const {
  // Starts in the chosen template's folder, and otherwise in the report template folder.
  if (controls_.printerTemplateHint != kNotAvailable) return QFileInfo(controls_.printerTemplateHint).absolutePath();
  return paths_.reportTemplateFolder;
}

void ConfigModel::ClickColourScale() {
  // Values above 5 wrap to 0: 5 becomes 6 and 6 becomes 0. A stored 9 would also become 0.
  settings_.StandardFarbscala = settings_.StandardFarbscala > 5 ? 0 : settings_.StandardFarbscala + 1;
  changed_ = true;
}

int ConfigModel::ColourScale() const { return settings_.StandardFarbscala; }

void ConfigModel::TypeCustomerName(const QString& text) {
  controls_.customerName = text;
  changed_ = true;
  // The trailing blank goes only to the hook. controls_ keeps the text exactly as typed.
  if (hooks_.showCustomerName) hooks_.showCustomerName(text + u' ');
}

void ConfigModel::ClickLanguage(int code) {
  controls_.language = code;
  changed_ = true;
  // The language takes effect before any save. Show applies the stored language again.
  if (hooks_.applyLanguage) hooks_.applyLanguage(code);
}

// ---------------------------------------------------------------------------------------------
// Leaving

void ConfigModel::TakeOverValues() {
  TProgramSettings& s = settings_;
  const ConfigControls& c = controls_;
  s.AutoFileName = c.autoFileName;
  s.StartLastPath = c.startLastPath;
  s.MessExport = c.messExport;
  s.PreviousData = c.previousData;
  s.KamerabildShow = c.kamerabildShow;
  s.MaxScanLoop = c.maxScanLoop;
  s.HautdickeStart = c.hautdickeStart;
  s.AutoHautdicke = c.autoHautdicke;
  s.ShowGainTiefe = c.showGainTiefe;
  s.EigeneLabels = c.eigeneLabels;
  s.ScanningModulFullscreen = c.scanningModulFullscreen;
  s.TGCvisible = c.tgcVisible;
  s.ScanIdent = c.scanIdent;
  s.ShowTime = c.showTime;
  s.BiDiMode = c.biDiMode;
  s.ScanFilter = c.scanFilter;
  s.NewStyle = c.newStyle;
  s.UserInterfaceSize = c.userInterfaceSize;
  // DataPath and NetworkPath both get the picked folder. Without a pick, both keep their own
  // values.
  if (dataFolderChanged_) s.DataPath = s.NetworkPath = c.dataFolder;
  if (exportFolderChanged_) s.AutoExportPath = c.exportFolder;
  s.CustomerName = c.customerName;
  s.CosmeLine = c.aufnahmeModul == 1;
  if (c.printerTemplateHint != kNotAvailable) s.PrinterTemplate = c.printerTemplateHint;
  // Without a chosen board the board number stays as it was.
  if (c.board >= 0) {
    // The window title follows the new board type in the same step.
    s.ADBoardType = boards_[c.board].type;
    s.WindowTitle = WindowTitleFor(s.ADBoardType);
  }
  s.Language = c.language;
}

void ConfigModel::WriteList() {
  // On failure deleted_ is kept, so the next save tries those erasures again.
  if (!WriteApplicatorList(paths_.applicatorList, deleted_, rows_)) {
    dialogs_.Error(ApplicatorListWriteErrorText(paths_.applicatorList));
    return;
  }
  deleted_.clear();
}

void ConfigModel::SaveSettingsFile() {
  // Without a hook nothing is written and no error is shown.
  if (hooks_.saveSettings && !hooks_.saveSettings()) dialogs_.Error(SettingsWriteErrorText(paths_.settingsFile));
}

void ConfigModel::Save() {
  TakeOverValues();
  SaveSettingsFile();
  // The calibration sections are written before the list. A failure there is reported but does not
  // stop the list from being written.
  if (!WriteFirstCalibrationSections(paths_.applicatorCalibration, rows_))
    dialogs_.Error(CalibrationWriteErrorText(paths_.applicatorCalibration));
  WriteList();
  // Cleared even when a write failed, so Save stays disabled until the next change.
  changed_ = false;
}

void ConfigModel::Back() {
  // Without a change, Back asks nothing. On No nothing is taken over, yet the changes ChooseBoard
  // and ClickColourScale already made to settings_ remain.
  if (changed_ && dialogs_.Confirm(SaveQuestionText())) {
    TakeOverValues();
    WriteList();
    SaveSettingsFile();
  }
}

// ---------------------------------------------------------------------------------------------

void AboutModel::RightReleaseOnPicture(bool ctrl, bool alt) {
  // Both modifiers are needed. Once set, neither flag is cleared here.
  if (!ctrl || !alt) return;
  buildVisible_ = true;
  internalMode_ = true;
}

}  // namespace zep::config
