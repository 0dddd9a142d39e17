#pragma once
// The windows of a 3D series: the preview Tfrm3DPreview, the C-view TfrmCView and the
// automatic skin volume TfrmHautvolume; SeriesPreviewHost, through which the main window keeps
// its one preview, opens slices as viewers and gives those viewers their volume tools.
#include "viewer/main/ViewerContext.h"
#include "viewer/series/PreviewModel.h"
#include "viewer/series/Volume.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QTimer;

namespace zep::child {
class TfrmChild;
}

namespace zep::series {

// A picture stretched over the control (smoothly or not), with an optional label at (2, 2) in
// "Arial" 12 point bold, drawn at the control's size.
class SeriesImage : public QWidget {
  Q_OBJECT
 public:
  SeriesImage(const QString& name, QWidget* parent);
  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }
  void SetSmooth(bool smooth);
  void SetLabel(const QString& text, QRgb colour);

 signals:
  void doubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
  bool smooth_ = false;
  QString label_;
  QRgb labelColour_ = 0xFF000000;
};

// " Vorschau 3D-Scan": the slice pictures, stepping and choosing slices, opening them.
class Tfrm3DPreview : public QWidget {
  Q_OBJECT
 public:
  Tfrm3DPreview(std::unique_ptr<PreviewModel> model, IDialogs& dialogs, QWidget* parent = nullptr);
  ~Tfrm3DPreview() override;
  PreviewModel& Model() { return *model_; }
  // The C-view window on this series (modal; its model is handed out for tests).
  void OpenCView();

 signals:
  // Slice a (0-based) is to be opened as a viewer.
  void openSliceRequested(int slice);
  void bringMainToFront();
  void closed();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ShowSlice();
  void ShowBoxes();
  void OpenChosen();
  void DoubleClicked();

  std::unique_ptr<PreviewModel> model_;
  IDialogs& dialogs_;
  SeriesImage* img3D_ = nullptr;
  QScrollBar* gb1_ = nullptr;
  QProgressBar* pb1_ = nullptr;
  std::map<int, QCheckBox*> boxes_;
  QCheckBox* cbAll_ = nullptr;
  QCheckBox* cbTimer_ = nullptr;
  QTimer* tmr1_ = nullptr;
  QPushButton* btnOpenChosen_ = nullptr;
  QPushButton* btnCView_ = nullptr;
  QPushButton* btnClose_ = nullptr;
};

// "C-View": the series cut at the chosen depth, the middle slice with the depth marker.
class TfrmCView : public QDialog {
  Q_OBJECT
 public:
  TfrmCView(const PreviewModel& preview, QWidget* parent = nullptr);
  CViewModel& Model() { return model_; }
  void SetDepth(int depth);

 private:
  void ShowPicture();

  CViewModel model_;
  SeriesImage* imgCView_ = nullptr;
  SeriesImage* imgCTiefe_ = nullptr;
  QScrollBar* sbDepth_ = nullptr;
  QCheckBox* cbSmoothCView_ = nullptr;
};

// "Automatische Hautvolumenberechnung": non-modal, on top; one slice per turn of the event
// loop so that the numbers change as the run goes; "Schliessen" shows at the end.
class TfrmHautvolume : public QDialog {
  Q_OBJECT
 public:
  TfrmHautvolume(std::unique_ptr<T3DPicInfo> series, double spacingMm, int hautdickeStart, QWidget* parent = nullptr);
  ~TfrmHautvolume() override;
  void Start();
  // The run to its end at once (snapshots, tests).
  void RunToEnd();
  const AutoVolume& Sums() const { return run_->Sums(); }
  bool Done() const { return run_->Done(); }

 signals:
  void finished();

 private:
  void StepOnce();
  void ShowSums();

  std::unique_ptr<T3DPicInfo> series_;
  std::unique_ptr<AutoVolumeRun> run_;
  QLabel* scanValue_ = nullptr;
  QLabel* volumeValue_ = nullptr;
  QLabel* densityValue_ = nullptr;
  QPushButton* btnClose_ = nullptr;
  QTimer* step_ = nullptr;
};

// The main window's side of the 3D series: the one preview, the 3D preview button, slices
// opened as viewers and their volume tools.
class SeriesPreviewHost : public QObject {
  Q_OBJECT
 public:
  // openViewer: the main window's OpenViewer for the current record (null when none opened).
  using OpenViewer = std::function<child::TfrmChild*(const QString& title, int seriesIndex)>;
  SeriesPreviewHost(const ViewerContext& context, QWidget* mainWindow, OpenViewer openViewer);
  ~SeriesPreviewHost() override;

  // A series row of the scan list (codes 2 and 3), by the rule of one preview.
  void OpenRow(const TFileInfo& info);
  void Close();
  Tfrm3DPreview* Preview() const { return preview_; }
  bool PreviewOpen() const { return preview_ != nullptr; }
  // While a preview opens, activated viewers leave the current record alone.
  bool Opening() const { return opening_; }
  // The 3D preview button: brings the preview to the front, enabled while one exists.
  QPushButton* Button() const { return button_; }
  // Opens slice a of the shown series as a viewer.
  void OpenSlice(int slice);

 signals:
  void previewChanged(bool open);

 private:
  void ConnectViewer(child::TfrmChild* viewer);
  void PreviewClosed();

  ViewerContext context_;
  QWidget* main_;
  OpenViewer openViewer_;
  QPointer<Tfrm3DPreview> preview_;
  QPushButton* button_ = nullptr;
  bool opening_ = false;
};

// The volume tools of a viewer opened from a series (SeriesIndex > 0): tool 5 (sbVolume),
// "Volumenmessung ab diesem Scan", "Volumenmessung beenden" and "Hautvolumen (automatisch)".
// preview: the preview the slice came from (the tools read its spacing and slices while it
// is open).
void ConnectVolumeTools(child::TfrmChild& viewer, const ViewerContext& context, const QPointer<Tfrm3DPreview>& preview);

}  // namespace zep::series
