#pragma once
// TfrmChild, the viewer window of one scan: the toolbar, the header panels (scan loop, sTGC,
// gain and depth), the three pages "B-/HF-Bild", "A-Bild" and "Messen" with their images,
// rulers, A-scan plot and arrow pads, and the popup menus. Its rules are ChildModel's: the
// window forwards mouse, keys and buttons to the model and shows what the model holds.
//
// Features of other modules (measurement tools and slots, skin thickness, skin analysis,
// contours, camera pictures, patient data, reports and exports) have their controls here,
// disabled, and a signal each that their module connects before enabling the control.
#include "viewer/child/AdjustmentModels.h"
#include "viewer/child/ChildModel.h"
#include "viewer/child/ScanLoop.h"
#include "viewer/main/ViewerContext.h"

#include <QWidget>
#include <map>
#include <memory>

class QAction;
class QCheckBox;
class QCustomPlot;
class QCPGraph;
class QCPItemStraightLine;
class QFrame;
class QLabel;
class QMenu;
class QScrollBar;
class QSpinBox;
class QSplitter;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;

namespace zep::child {

class ArrowPad;
class ScanImage;
class StretchedImage;

class TfrmChild : public QWidget {
  Q_OBJECT
 public:
  // Created by the main window for the scan the current record holds: caption, SeriesIndex
  // (-1 for scans of the browser) and ScanPath as the open-scans list holds it.
  TfrmChild(const ViewerContext& context, const QString& caption, int seriesIndex, const QString& scanPath,
            ViewerHost* host = nullptr, QWidget* parent = nullptr);
  ~TfrmChild() override;

  ChildModel& Model() { return *model_; }
  const QString& ScanPath() const { return model_->ScanPath(); }
  int SeriesIndex() const { return model_->SeriesIndex(); }

  // The main window's calls: activation, the colour bar, closing.
  void Activated();
  void SetColourScale(int scale);
  // Closes the viewer (its MDI window when it has one).
  void CloseViewer();
  // The scan-loop dialog's model while the dialog is open (for the window tests).
  ScanLoopModel& ScanLoop() { return *loop_; }

  // The scan data dialog's OK (the patient data module): saves and sets the caption.
  bool ApplyEditedPatientData(const TPatientData& data);

 signals:
  // The viewer is closing: the main window removes its ScanPath from the open-scans list.
  void closing(TfrmChild* viewer);
  // ---- hooks: their controls are disabled until a module connects and enables them ----
  void patientDataRequested();         // btnShow
  void printRequested();               // btnPrint
  void previewRequested();             // btnPreview
  void exportRequested();              // btnExport
  void cameraRequested();              // btnKamera
  void contourRequested();             // btnKontur
  void skinAnalysisRequested();        // btnSkinAnalyse, F6
  void skinThicknessRequested(bool pressed);  // btnSkinThickness
  void measurementToolRequested(int tool);    // the tool buttons of "Messen"
  void slotRequested(int slot, Qt::MouseButton button);  // SpeedButton1 … SpeedButton6
  void menuItemRequested(const QString& caption);  // the evaluation items of the popup menus

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildToolbar();
  void BuildHeaderPanels();
  void BuildPages();
  // A page's image with its two rulers.
  QWidget* BuildImagePanel(int index, ScanImage*& image, QWidget* parent);
  QWidget* BuildBPage();
  QWidget* BuildAPage();
  QWidget* BuildMessenPage();
  QWidget* BuildReadouts(const QString& name);
  void BuildMenus();
  QAction* AddLaterItem(QMenu* menu, const QString& caption);
  QToolButton* AddButton(const char* name, const QString& hint, const QString& glyph, const QColor& tile,
                         bool checkable = false);
  // Toolbar controls are shown and hidden through their actions.
  void SetControlVisible(const QString& name, bool visible);
  void ApplyLanguage();
  void ApplyReducedViewer();

  // model → controls
  void ShowPicture();
  void ShowRulers();
  void ShowLines();
  void ShowPlot();
  void ShowButtons();
  void ShowLabels();
  void ShowReadouts();
  void ShowPage(int page);
  ScanImage* PageImage() const;

  // controls → model
  void ImagePressed(ScanImage* image, QPoint position, Qt::MouseButton button);
  void ImageMoved(ScanImage* image, QPoint position, Qt::MouseButtons buttons);
  void ImageReleased(ScanImage* image, QPoint position, Qt::MouseButton button);
  bool HandleKey(QKeyEvent* event);
  void OpenZoom(QPoint position);
  void OpenAdjustmentDialog();
  void ShowTumorPanel();
  void OpenScanLoopDialog();
  void StepScanLoopPanel(int position);
  void WriteScreenshot();

  ViewerContext context_;
  std::unique_ptr<ChildModel> model_;
  std::unique_ptr<ScanLoopModel> loop_;
  TumorPanelModel tumor_;
  bool closing_ = false;

  // toolbar and header
  QToolBar* tbMain_ = nullptr;
  std::map<QString, QToolButton*> buttons_;
  std::map<QString, QAction*> toolbarActions_;
  QCheckBox* cbSmoothLine_ = nullptr;
  QFrame* pnlScanLoop_ = nullptr;
  QLabel* lblScanLoopPanel_ = nullptr;
  QSpinBox* upDown1_ = nullptr;
  QFrame* pnlTGC_ = nullptr;
  QLabel* lblTGCvalue_ = nullptr;
  QSpinBox* upTGC_ = nullptr;
  QLabel* lblGainTiefe_ = nullptr;

  // pages
  QTabWidget* pctrlMain_ = nullptr;
  ScanImage* img0_ = nullptr;
  ScanImage* img1_ = nullptr;
  ScanImage* img2_ = nullptr;
  std::map<QString, StretchedImage*> rulers_;
  StretchedImage* img1ColPal_ = nullptr;
  QSplitter* splitter1_ = nullptr;
  QCustomPlot* plotA_ = nullptr;
  QCPGraph* lineA_ = nullptr;
  QCPItemStraightLine* markerLeft_ = nullptr;
  QCPItemStraightLine* markerRight_ = nullptr;
  ArrowPad* panelALines_ = nullptr;
  ArrowPad* panelLines_ = nullptr;
  std::map<QString, QLabel*> readoutValues_;
  QFrame* panel2_ = nullptr;
  std::map<int, QScrollBar*> tumorBars_;
  std::map<int, QLabel*> tumorLabels_;

  // menus and timers
  QMenu* popupBild_ = nullptr;
  QMenu* popupMessen_ = nullptr;
  QMenu* popupHilbert_ = nullptr;
  QMenu* popupSmoothSense_ = nullptr;
  QAction* cbNewHilbert_ = nullptr;
  QAction* imageDouble_ = nullptr;
  QAction* imageQuad_ = nullptr;
  QAction* rotate_ = nullptr;
  QAction* quensSpecial_ = nullptr;
  QAction* newPatientData_ = nullptr;
  std::vector<QAction*> adjustmentItems_;
  QTimer* zoomTimer_ = nullptr;
};

}  // namespace zep::child
