#pragma once
// The main window of ZEP4100: the title panel across the top, the client area for the viewer
// windows and the right panel for the scan browser. It works on the program-wide state of its
// context: the settings loaded just before it is created are saved when it closes. Its rules
// are MainWindowModel's; the window builds the controls and applies the model's answers.
#include "viewer/child/ChildModel.h"
#include "viewer/main/MainWindowModel.h"
#include "viewer/main/ViewerContext.h"
#include "viewer/main/ViewerWindows.h"

#include <QFrame>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <memory>

class QAction;
class QLabel;
class QMdiSubWindow;
class QMenu;
class QPushButton;
class QTimer;

namespace zep {

namespace browser {
class TScanBrowser;
}
namespace handoff {
class ScanStart;
}
class TfrmHelp;
namespace child {
class TfrmChild;
}
namespace series {
class SeriesPreviewHost;
}

// A panel of the title panel that works as a button: a picture, an optional caption, a hint.
class TIconPanel : public QFrame {
  Q_OBJECT
 public:
  TIconPanel(const QString& name, QWidget* parent);
  void SetPicture(const QPixmap& picture);
  void SetCaption(const QString& caption, int fontPixels);
  QLabel* Caption() const { return caption_; }

 signals:
  void clicked();
  void doubleClicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ShowPicture();

  QPixmap picture_;
  QLabel* image_;
  QLabel* caption_;
};

// The MDI client area with its background picture.
class TMdiClient : public QMdiArea {
  Q_OBJECT
 public:
  explicit TMdiClient(QWidget* parent);
  void SetBackgroundPicture(const QImage& picture);
  const QImage& BackgroundPicture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

// The viewers ask the main window through ViewerHost (scan list, colour bar, new scan).
class TfrmMain : public QMainWindow, public child::ViewerHost {
  Q_OBJECT
 public:
  // Main window creation, on the settings and colour tables the context's program state has
  // loaded: builds the colour bar, the window title and checks the help file. commandLineScan
  // is the scan file named on the command line, opened once the scan browser lists its folder.
  explicit TfrmMain(const ViewerContext& context, const QString& commandLineScan = {}, QWidget* parent = nullptr);
  ~TfrmMain() override;

  // First show: stored placement and border, language, revision label, temporary data folder
  // and standard data folder checks (with their questions), clock.
  void ShowFirst();

  // Switches the dictionary and everything that depends on the language (Spanish keeps the
  // dictionary). Windows of later modules follow through languageApplied.
  void ApplyLanguage(int code);
  // "Fullscreen view": toggles between no border and a sizeable border; refused while a
  // viewer is open.
  void ToggleFullscreenView();
  // "Hilfe": the help file of the Language setting in the help window.
  void ShowHelp();
  void ShowCustomerName(const QString& text);
  void ShowColourBar(int scale);
  // A second start of the program asks for the window.
  void BringToFront();

  // " Start Scan" (the start button, the start panel, F4 and F5 in the scan list, a
  // double-click on the client area), and the start menu's other ways.
  void StartScan();
  void StartScanWithRowPatient(int row, bool inSelectedFolder);
  void StartCameraOnly();
  handoff::ScanStart& ScanStarter() { return *scanStart_; }
  // The configuration panel and "Einstellungen".
  void OpenConfiguration();
  // The logo panel and "Info".
  void ShowAbout();

  const QString& CommandLineScan() const { return commandLineScan_; }
  TMdiClient* ClientArea() const { return mdiClient_; }
  // The right panel; the scan browser fills pnlRightInner above the start button.
  QWidget* RightPanel() const { return pnlRight_; }
  browser::TScanBrowser* ScanBrowser() const { return browser_; }
  int AppliedLanguage() const { return model_.LayoutLanguage(); }

  // ---- viewer windows ----
  // OpenListRow: the row's scan in a viewer (or its viewer to the front), by its scan type code.
  void OpenListRow(int row);
  // OpenViewer: a viewer for the current scan record, unless 50 are open.
  child::TfrmChild* OpenViewer(const QString& title, int seriesIndex);
  std::vector<child::TfrmChild*> Viewers() const;
  child::TfrmChild* ActiveViewer() const;
  const ViewerWindowsModel& ViewerWindows() const { return viewers_; }
  // "Alle schliessen", "Alle Fenster auf Standardgroesse bringen", "Horizontal/Vertikal anordnen".
  void CloseAllViewers();
  void StandardSizeViewers();
  void TileViewers(Qt::Orientation orientation);
  // The right panel's toggle ("Scanauswahl anzeigen").
  void ToggleRightPanel();
  // The scan list's row operations: delete with companions, save as, the X-scan pair.
  void DeleteScan(int row);
  void SaveScanAs(int row);
  void OpenXPair(int row);

  // ---- what the viewers ask ----
  void SelectScanInList(const QString& path) override;
  bool SelectedEntryIsSeries() const override;
  void SetColourRange(const child::ColourRange& range) override;
  void StartNewScan() override;
  bool OpeningSeriesPreview() const override;
  // The 3D preview of series rows: the one preview, its button and the slices it opens.
  series::SeriesPreviewHost* SeriesPreviews() const { return previews_; }

 signals:
  void languageApplied(int code);
  // The window closed and its settings are saved: the program ends.
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildTitlePanel();
  void BuildStandardSizePanel();
  void BuildTileConfigAndStartPanels();
  void BuildColourScalePanel();
  void BuildExitAndInfoPanels();
  void BuildLogoPanel();
  void BuildRightPanel();
  void RetranslateUi();
  void LayoutTitle();
  void ApplyBorder();
  void ShowTime();
  void OpenStartFolder();
  void SelectCommandLineScan();
  void ConnectViewers();
  void CloseSeriesPreview();
  void ViewerClosing(child::TfrmChild* viewer);
  void ViewerActivated(QMdiSubWindow* window);
  void ColourBarClicked(bool rightButton);
  void ShowViewerActions(int openViewers);
  // The scan just read into the current record: its viewer to the front, or a new viewer;
  // with nothing read, the active viewer takes the current record back.
  void ShowCurrentRecord(bool loaded);
  void BringViewerToFront(const QString& path);
  QString SaveAsPath(const QString& scan);
  void BuildStartMenu();
  void ConnectScanStart();
  bool EnterScanData(bool cameraOnly);
  void ListAndOpenNewScan(const QString& path);

  ViewerContext context_;
  MainWindowModel model_;
  QString commandLineScan_;

  QFrame* pnlTitle_ = nullptr;
  TIconPanel* pnlStandardSize_ = nullptr;
  QLabel* lblRevision_ = nullptr;
  TIconPanel* pnlTileHorizontal_ = nullptr;
  TIconPanel* pnlTileVertical_ = nullptr;
  TIconPanel* pnlConfig_ = nullptr;
  TIconPanel* pnlStart_ = nullptr;
  QFrame* pnlColourScale_ = nullptr;
  QLabel* imgColourBar_ = nullptr;
  QLabel* lblColourBar0_ = nullptr;
  QLabel* lblColourBar255_ = nullptr;
  QLabel* lblClock_ = nullptr;
  TIconPanel* pnlExit_ = nullptr;
  TIconPanel* pnlInfo_ = nullptr;
  TIconPanel* pnlLogo_ = nullptr;
  QMenu* mnuLogo_ = nullptr;
  QAction* actFullscreen_ = nullptr;
  QAction* actHelp_ = nullptr;
  QAction* actInfo_ = nullptr;
  QMenu* mnuStandardSize_ = nullptr;
  QAction* actCloseAll_ = nullptr;
  QAction* actShowScanSelection_ = nullptr;
  TMdiClient* mdiClient_ = nullptr;
  QFrame* pnlRight_ = nullptr;
  QFrame* pnlRightInner_ = nullptr;
  browser::TScanBrowser* browser_ = nullptr;
  QPushButton* btnScan_ = nullptr;
  QMenu* mnuStart_ = nullptr;
  QAction* actStartInFolder_ = nullptr;
  QAction* actStartWithPatient_ = nullptr;
  QAction* actStartWithPatientHere_ = nullptr;
  QAction* actCameraOnly_ = nullptr;
  std::unique_ptr<handoff::ScanStart> scanStart_;
  QTimer* tmrClock_ = nullptr;
  TfrmHelp* frmHelp_ = nullptr;
  ViewerWindowsModel viewers_;
  series::SeriesPreviewHost* previews_ = nullptr;
};

}  // namespace zep
