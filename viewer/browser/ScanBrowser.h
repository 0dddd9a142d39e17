#pragma once
// The scan browser in the main window's right panel: folder tree, progress bar, filter panel,
// scan list and preview, with the legend, large preview and sub-folder counter windows. The
// rules live in BrowserModel; this is the widgets over it.
#include "viewer/browser/BrowserModel.h"

#include <QDialog>
#include <QImage>
#include <QWidget>
#include <functional>

class QAction;
class QCheckBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;
class QTreeView;

namespace zep {
class IDialogs;
struct TProgramSettings;
namespace imaging {
struct ColourTables;
}
}  // namespace zep

namespace zep::browser {

// "Farben der Scanauflistung": what the row colours mean.
class TfrmVSTFarben : public QDialog {
  Q_OBJECT
 public:
  // german: the close button reads "Schließen" (the dictionary's source text is "Schliessen").
  TfrmVSTFarben(QWidget* parent, bool german);
};

// The sub-folder counter: green, borderless, on top, with "Abbrechen".
class TfrmUnterverzeichnisseInfo : public QWidget {
  Q_OBJECT
 public:
  explicit TfrmUnterverzeichnisseInfo(QWidget* parent);
  void SetNumber(int number);
 signals:
  void cancelled();

 private:
  QLabel* lblNumber_;
};

// The large preview: borderless, on top, 504 × 357, one stretched picture.
class TfrmPreview : public QWidget {
  Q_OBJECT
 public:
  explicit TfrmPreview(QWidget* parent);
  void SetPicture(const QImage& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

class TScanBrowser : public QWidget {
  Q_OBJECT
 public:
  TScanBrowser(TProgramSettings& settings, const imaging::ColourTables& tables, IDialogs& dialogs,
               std::function<void()> saveSettings, QWidget* parent = nullptr);
  ~TScanBrowser() override;

  BrowserModel& Model() { return model_; }
  // Opens the tree at folder and lists it.
  void OpenFolder(const QString& folder);
  QString SelectedFolder() const;
  // The language was applied: titles and texts anew, the counter window released, the folder
  // listed again; Chinese takes the small list font.
  void ApplyLanguage(int code);
  // Internal mode shows the contact export.
  void SetInternalMode(bool on);
  // What the main window does with rows: open viewers, delete, save as, the X pair. Until the
  // viewer window exists these items stay disabled.
  void SetRowActionsAvailable(bool available);
  // Starting scans from the list and the tree ("Starte neuen Scan …"): the main window enables
  // them once it can start scans.
  void SetNewScanActionsAvailable(bool available);

 signals:
  void openRowRequested(int row);
  void deleteScanRequested(int row);
  void saveAsRequested(int row);
  void openXPairRequested(int row);
  // F4 or F5 in the scan list.
  void startScanRequested();
  void newScanInFolderRequested(const QString& folder);
  // With the patient data of a row; inItsFolder: "… in diesem Ordner".
  void newScanWithPatientRequested(int row, bool inItsFolder);

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildTree();
  void BuildFilterPanel();
  void BuildList();
  void BuildPreview();
  void BuildListMenu();
  void BuildTreeMenu();
  void RetranslateUi();
  void ShowPreview(int row);
  void ClearPreview();
  void UpdateProgress();
  void UpdateCounter();
  void ApplyDateColumn(bool first);
  void ToggleLargePreview(bool on);
  void PlaceLargePreview();
  void ShowLegend();
  void ExportContacts();
  void CreateFolder();
  void RenameFolder();
  void DeleteFolder();
  void RefreshTree();
  void SetAsStandardFolder();

  TProgramSettings& settings_;
  const imaging::ColourTables& tables_;
  IDialogs& dialogs_;
  std::function<void()> saveSettings_;
  BrowserModel model_;
  bool rowActions_ = false;

  QFileSystemModel* folders_ = nullptr;
  QTreeView* vetFolders_ = nullptr;
  QTimer* scrollToCurrent_ = nullptr;
  QProgressBar* pbListing_ = nullptr;
  QCheckBox* cbFilter_ = nullptr;
  QLineEdit* edFilter_ = nullptr;
  QCheckBox* cbSubfolders_ = nullptr;
  QTableView* vstScans_ = nullptr;
  QLabel* lblPreviewCaption_ = nullptr;
  QLabel* imgPreview_ = nullptr;
  QLabel* imgCamera_ = nullptr;
  QLabel* lblTissue_ = nullptr;
  QPlainTextEdit* memDiag_ = nullptr;
  QMenu* mnuFilter_ = nullptr;
  QAction* actFilterPatNr_ = nullptr;
  QAction* actFilterName_ = nullptr;
  QAction* actFilterVorname_ = nullptr;
  QAction* actFilterDiag_ = nullptr;
  QAction* actFilterLocal_ = nullptr;
  QAction* actFilterExaminer_ = nullptr;
  QMenu* mnuList_ = nullptr;
  QAction* actDeleteScan_ = nullptr;
  QAction* actSaveAs_ = nullptr;
  QAction* actXPair_ = nullptr;
  QAction* actLargePreview_ = nullptr;
  QAction* actNewScanSamePatient_ = nullptr;
  QAction* actNewScanSamePatientHere_ = nullptr;
  QAction* actLegend_ = nullptr;
  QAction* actExportContacts_ = nullptr;
  QMenu* mnuTree_ = nullptr;
  QAction* actCreateFolder_ = nullptr;
  QAction* actRenameFolder_ = nullptr;
  QAction* actDeleteFolder_ = nullptr;
  QAction* actNewScanHere_ = nullptr;
  QAction* actToStandardFolder_ = nullptr;
  QAction* actSetStandardFolder_ = nullptr;
  QAction* actRefresh_ = nullptr;
  TfrmUnterverzeichnisseInfo* frmCounter_ = nullptr;
  TfrmPreview* frmPreview_ = nullptr;
  QImage largePicture_;
};

}  // namespace zep::browser
