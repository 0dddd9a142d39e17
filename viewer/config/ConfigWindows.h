#pragma once
// The configuration dialog TfrmConfig and the information window TfrmAbout: thin, over
// ConfigModel and AboutModel. File and folder dialogs can be replaced for tests.
#include "viewer/config/ConfigModel.h"

#include <QDialog>
#include <QPixmap>
#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QTreeWidget;

namespace zep::imaging {
struct ColourTables;
}

namespace zep::config {

// The dialogs the configuration opens: a folder (empty when cancelled) and a template file.
struct ConfigChoosers {
  std::function<QString(QWidget* parent, const QString& start)> folder;
  std::function<QString(QWidget* parent, const QString& start)> printerTemplate;
};
ConfigChoosers FileDialogChoosers();

class TfrmConfig : public QDialog {
  Q_OBJECT
 public:
  TfrmConfig(TProgramSettings& settings, const ProgramPaths& paths, const imaging::ColourTables& tables,
             IDialogs& dialogs, bool& connectorChoice, ConfigHooks hooks, QWidget* parent = nullptr);
  ConfigModel& Model() { return model_; }
  void SetChoosers(ConfigChoosers choosers) { choosers_ = std::move(choosers); }
  // The tabs in their order, for the snapshots.
  QTabWidget* Tabs() const { return pcConfig_; }

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QWidget* BuildApplicatorTab();
  QWidget* BuildMiscTab();
  QWidget* BuildDisplayTab();
  QCheckBox* Check(const char* name, const QString& text, bool ConfigControls::*control, QWidget* parent);
  void ShowRows();
  void Sync();
  void ShowColourScale();
  void RetranslateUi();

  ConfigModel model_;
  const imaging::ColourTables& tables_;
  ConfigChoosers choosers_;
  bool shown_ = false;
  bool syncing_ = false;
  int language_;

  QTabWidget* pcConfig_ = nullptr;
  // "Verfuegbare Applikatoren"
  QTreeWidget* lvApplicators_ = nullptr;
  QLineEdit* edtSerial_ = nullptr;
  QLineEdit* edtApplName_ = nullptr;
  std::array<QRadioButton*, 3> rbType_{};
  QGroupBox* gbConnector_ = nullptr;
  QRadioButton* rbConnectorLow_ = nullptr;
  QRadioButton* rbConnectorHigh_ = nullptr;
  QPushButton* btnNew_ = nullptr;
  QPushButton* btnEdit_ = nullptr;
  QPushButton* btnDelete_ = nullptr;
  QPushButton* btnOK_ = nullptr;
  QPushButton* btnAbort_ = nullptr;
  // "Diverse Einstellungen" and "Darstellung"
  std::vector<std::pair<QCheckBox*, bool ConfigControls::*>> checks_;
  QLabel* pnlPrinterTemplate_ = nullptr;
  QLineEdit* edtDataPath_ = nullptr;
  QLabel* lblBoard_ = nullptr;
  QComboBox* cbBoard_ = nullptr;
  QLineEdit* edtScanFileName_ = nullptr;
  QScrollBar* sbMaxScanLoop_ = nullptr;
  QLabel* lblMaxScanLoop_ = nullptr;
  QButtonGroup* rgHautdickeStart_ = nullptr;
  QButtonGroup* rgAufnahmeModul_ = nullptr;
  QButtonGroup* rgUserInterfaceSize_ = nullptr;
  QLineEdit* edtAutoExportPath_ = nullptr;
  QLabel* imgFarbskala_ = nullptr;
  QLineEdit* edtCustomerName_ = nullptr;
  QButtonGroup* rgLanguage_ = nullptr;
  QPushButton* btnSave_ = nullptr;
  QPushButton* btnBack_ = nullptr;
};

// "Info": the product title, the maker, the program picture and " &Schliessen"; Ctrl+Alt and a
// right-button release on the picture show the internal build text and switch internal mode
// on.
class TfrmAbout : public QDialog {
  Q_OBJECT
 public:
  TfrmAbout(bool& internalMode, int language, const QPixmap& picture, QWidget* parent = nullptr);
  AboutModel& Model() { return model_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  AboutModel model_;
  QLabel* imgProgram_ = nullptr;
  QLabel* lblBuild_ = nullptr;
};

}  // namespace zep::config
