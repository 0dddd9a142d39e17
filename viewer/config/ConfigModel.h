#pragma once
// The configuration dialog TfrmConfig (" Konfiguration") without widgets: the applicator list
// with its view, new and edit modes, the A/D boards, the controls of the tabs "Diverse
// Einstellungen" and "Darstellung", the changes that act at once, and the two ways out
// ("&Speichern" stays open, "Back" asks). Also the information window's internal-mode gesture.
#include "viewer/config/ApplicatorList.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace zep {
class IDialogs;
struct ProgramPaths;
struct TProgramSettings;
}  // namespace zep

namespace zep::config {

// What the dialog changes in the rest of the program at once.
struct ConfigHooks {
  std::function<void(int code)> applyLanguage;                // the whole program's language
  std::function<void(const QString& text)> showCustomerName;  // the title panel's info panel
  std::function<bool()> saveSettings;                         // the settings file
};

// The controls of the two settings tabs, and the hidden ones that carry their settings.
struct ConfigControls {
  // "Diverse Einstellungen"
  bool autoFileName = false;
  bool startLastPath = false;
  bool messExport = false;
  bool previousData = false;
  bool kamerabildShow = false;
  QString printerTemplateHint;  // the chosen template, or "n.a."
  QString dataFolder;
  int board = -1;               // index of the chosen board entry, -1 none
  bool boardEnabled = false;    // after a double-click on "Digitizer-Board:"
  QString scanFileName;         // the B-scan acquisition program (read-only)
  int maxScanLoop = 256;
  int hautdickeStart = 0;
  bool autoHautdicke = false;
  // "Darstellung"
  bool showGainTiefe = false;
  bool eigeneLabels = false;
  bool scanningModulFullscreen = false;
  bool tgcVisible = false;
  bool scanIdent = false;
  bool showTime = false;
  QString exportFolder;
  QString customerName;
  int language = 0;  // the checked language button's code
  // hidden
  bool biDiMode = false;
  bool scanFilter = false;
  bool newStyle = false;
  int aufnahmeModul = 0;  // 0 "cutis", 1 "cosmetic"
  int userInterfaceSize = 0;
};

enum class ApplicatorMode { View, New, Edit };

class ConfigModel {
 public:
  static constexpr int kMaxScanLoopMin = 10;
  static constexpr int kMaxScanLoopMax = 2000;
  static constexpr int kMaxScanLoopLargeStep = 25;

  // Creation: the applicator rows (the first selected), the board entries (the one of
  // ADBoardType selected), view mode. Created while ADBoardType is 113, it switches the
  // program-wide connector choice on for the rest of the run.
  ConfigModel(TProgramSettings& settings, const ProgramPaths& paths, IDialogs& dialogs, bool& connectorChoice,
              ConfigHooks hooks);

  // Showing: every control from its setting; the stored language is applied again.
  void Show();

  // ---- tab "Verfuegbare Applikatoren" ----
  const std::vector<ApplicatorRow>& Rows() const { return rows_; }
  int SelectedRow() const { return selected_; }
  // A click into the list on a row (or beside every row: -1); any click sets the changed flag.
  void ClickList(int row);
  // A click on a row's check box.
  void ClickAvailable(int row, bool available);
  ApplicatorMode Mode() const { return mode_; }
  // The applicator fields: in view mode the selected row, in the other modes what is typed.
  const ApplicatorRow& Fields() const { return fields_; }
  void SetSerial(const QString& serial);
  void SetName(const QString& name);
  void SetType(const QString& type);        // "B", "3D", "M"
  void SetConnector(const QString& connector);  // "low", "high"
  bool FieldsEnabled() const { return mode_ != ApplicatorMode::View; }
  bool ConnectorEnabled() const { return FieldsEnabled() && connectorChoice_; }
  bool ListButtonsEnabled() const { return mode_ == ApplicatorMode::View; }  // "Neu", "Bearb.", " Loeschen"
  bool SerialFocused() const { return serialFocus_; }
  void New();     // "Neu"
  void Edit();    // "Bearb."
  void Ok();      // "&OK"
  void Abort();   // " &Abbr."
  void Delete();  // " Loeschen"
  const QStringList& DeletedSerials() const { return deleted_; }

  // ---- tabs "Diverse Einstellungen" and "Darstellung" ----
  const ConfigControls& Controls() const { return controls_; }
  // Every change of a control sets the changed flag.
  template <typename T>
  void Set(T ConfigControls::*control, T value) {
    controls_.*control = std::move(value);
    changed_ = true;
  }
  const std::vector<BoardEntry>& Boards() const { return boards_; }
  void DoubleClickBoardLabel() { controls_.boardEnabled = true; }
  // A board entry chosen: the acquisition program names follow at once (not for -1).
  void ChooseBoard(int index);
  void PickDataFolder(const QString& folder);
  void PickExportFolder(const QString& folder);
  void PickPrinterTemplate(const QString& file);
  // Where the template's file dialog starts.
  QString PrinterTemplateFolder() const;
  // The colour scale picture: 0 → 1 → … → 6 → 0, at once.
  void ClickColourScale();
  int ColourScale() const;
  void TypeCustomerName(const QString& text);
  void ClickLanguage(int code);

  // ---- leaving ----
  bool Changed() const { return changed_; }
  bool SaveEnabled() const { return changed_; }
  // "&Speichern": the dialog values into the settings, the settings file, the first
  // calibration sections, the applicator list. The dialog stays open.
  void Save();
  // "Back": asks when something changed and saves on Yes (without calibration sections).
  // The dialog closes afterwards.
  void Back();

  static QString DuplicateSerialText(const QString& serial);
  static QString DeleteQuestionText(const QString& serial);
  static QString SaveQuestionText();
  static QString SettingsWriteErrorText(const QString& path);
  static QString CalibrationWriteErrorText(const QString& path);

 private:
  void ShowSelectedRow();
  void ToView();
  bool SerialTaken(const QString& serial, int exceptRow) const;
  void TakeOverValues();
  void WriteList();
  void SaveSettingsFile();

  TProgramSettings& settings_;
  const ProgramPaths& paths_;
  IDialogs& dialogs_;
  bool& connectorChoice_;
  ConfigHooks hooks_;
  std::vector<ApplicatorRow> rows_;
  std::vector<BoardEntry> boards_;
  QStringList deleted_;
  int selected_ = -1;
  ApplicatorMode mode_ = ApplicatorMode::View;
  ApplicatorRow fields_;
  bool serialFocus_ = false;
  ConfigControls controls_;
  bool changed_ = false;
  bool dataFolderChanged_ = false;
  bool exportFolderChanged_ = false;
};

// The information window TfrmAbout: Ctrl+Alt and a right-button release over the program
// picture show the internal build text and switch internal mode on for the rest of the run.
class AboutModel {
 public:
  explicit AboutModel(bool& internalMode) : internalMode_(internalMode) {}
  void RightReleaseOnPicture(bool ctrl, bool alt);
  bool BuildTextVisible() const { return buildVisible_; }

 private:
  bool& internalMode_;
  bool buildVisible_ = false;
};

}  // namespace zep::config
