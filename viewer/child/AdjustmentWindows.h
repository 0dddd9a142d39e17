#pragma once
// The image adjustment dialog "Bildbearbeitung" and the zoom window "Zoom" of a viewer, thin
// over AdjustmentDialogModel and ZoomWindowModel.
#include "viewer/child/AdjustmentModels.h"

#include <QDialog>
#include <QImage>

class QCheckBox;
class QLabel;
class QScrollBar;
class QSlider;

namespace zep::child {

class StretchedImage;

// TfrmBildbearbeitung: its controls change the program-wide adjustment settings at once; the
// viewer applies them on its timer while the dialog is open.
class TfrmBildbearbeitung : public QDialog {
  Q_OBJECT
 public:
  TfrmBildbearbeitung(imaging::AdjustmentSettings& settings, int language, QWidget* parent = nullptr);
  AdjustmentDialogModel& Model() { return model_; }

 private:
  void ShowModel();

  AdjustmentDialogModel model_;
  QSlider* tbTGC_ = nullptr;
  QSlider* tbGain_ = nullptr;
  QSlider* tbDynamic_ = nullptr;
  QLabel* lblTGC_ = nullptr;
  QLabel* lblGain_ = nullptr;
  QCheckBox* cbPositiveWerte_ = nullptr;
  QCheckBox* cbNegativeWerte_ = nullptr;
  QCheckBox* cbHideIndividuell_ = nullptr;
  QSlider* gbHide_ = nullptr;
  QSlider* gbHide2_ = nullptr;
  QLabel* lblHide_ = nullptr;
  QLabel* lblHide2_ = nullptr;
  QCheckBox* cbFoil_ = nullptr;
  QScrollBar* sbFolieLoeschen_ = nullptr;
  QCheckBox* cbGleichanteil_ = nullptr;
  QCheckBox* cbFilter_ = nullptr;
};

// The overview of TfrmZoom: 242 × 192 pixels, one pixel per overview pixel.
class ZoomPreview : public QWidget {
  Q_OBJECT
 public:
  explicit ZoomPreview(QWidget* parent);
  void SetPicture(const QImage& picture);

 signals:
  void pressed(QPoint at);
  void moved(QPoint at);
  void released(QPoint at);
  void doubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
};

// TfrmZoom: the overview with its red frame on the left, the magnified view on the right.
class TfrmZoom : public QDialog {
  Q_OBJECT
 public:
  // picture: the viewer's four-times picture; centre: the start centre in overview pixels.
  TfrmZoom(const QImage& picture, QPoint centre, int language, QWidget* parent = nullptr);
  ZoomWindowModel& Model() { return model_; }

 private:
  void ShowModel();

  ZoomWindowModel model_;
  ZoomPreview* preview_ = nullptr;
  StretchedImage* view_ = nullptr;
  QScrollBar* sbMagnification_ = nullptr;
};

}  // namespace zep::child
