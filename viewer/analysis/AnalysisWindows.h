#pragma once
// The windows of the skin evaluations: the analysis result dialog, the skin thickness diagram,
// the contour panel of the "Messen" page and its two small dialogs. Thin: the numbers come
// from the computation, the rules from the models.
#include "viewer/analysis/ContourFiles.h"
#include "viewer/analysis/DialogModels.h"
#include "viewer/analysis/SkinAnalysis.h"
#include "viewer/analysis/ThicknessDiagram.h"

#include <QDialog>
#include <QFrame>
#include <QImage>

class QLabel;
class QProgressBar;
class QRadioButton;
class QSlider;
class QButtonGroup;

namespace zep::analysis {

// "Hautanalyse": the results of one run, closed by its bottom panel "OK".
class TfrmHautanalyse : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmHautanalyse(const AnalysisResult& result, QWidget* parent = nullptr);
};

// "Hautdicken Diagramm": the chart with the marks of one thickness and age, its axis
// captions, the legend of the score bands, and "Schliessen".
class TfrmHautdicke : public QDialog {
  Q_OBJECT
 public:
  // chart: the loaded chart of the patient's sex (481 × 320 used) with the marks drawn.
  explicit TfrmHautdicke(const QImage& chart, QWidget* parent = nullptr);
};

// The small chart HautdickenDiagramm of the "A-Bild" page: its picture keeps the marks; left
// and right presses go to the viewer.
class HautdickenDiagramm : public QFrame {
  Q_OBJECT
 public:
  explicit HautdickenDiagramm(QWidget* parent = nullptr);
  void SetPicture(const QImage& icon);
  const QImage& Picture() const { return picture_; }
 signals:
  void leftClicked();
  void rightPressed();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage picture_;
};

// The contour panel PnlMagnetic: progress bar, read-outs, the panel "Empfindlichkeit" with
// the two sensitivities and the hidden radio groups, and the density factor panel.
class PnlMagnetic : public QFrame {
  Q_OBJECT
 public:
  explicit PnlMagnetic(QWidget* parent = nullptr);
  void ShowTexts(const ContourPanelTexts& texts);
  void SetProgress(int value);
  // The radio groups' item indexes (sensitivity − 1), set without their click handler.
  void SetSensitivityIndexes(int left, int right);
 signals:
  void sensitivityPanelPressed(Qt::MouseButton button, QPoint globalPosition);
  void densityPanelPressed(QPoint globalPosition);
  // A click on a radio item: the viewer runs the detection when the index changed.
  void leftIndexClicked(int index);
  void rightIndexClicked(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QProgressBar* progress_;
  QLabel* values_[11];
  QFrame* sensitivityPanel_;
  QFrame* densityPanel_;
  QButtonGroup* left_;
  QButtonGroup* right_;
};

// "Empfindlichkeit": ten panels; a click sets one side and closes.
class TfrmMagneticEmpfindlichkeit : public QDialog {
  Q_OBJECT
 public:
  TfrmMagneticEmpfindlichkeit(int left, int right, QWidget* parent = nullptr);
  const SensitivityChoice& Choice() const { return choice_; }
  // A click on panel "L n" (leftSide) or "R n", as the mouse gives it.
  void ClickPanel(bool leftSide, int value);

 private:
  SensitivityChoice choice_;
};

// The density factor range: gauges "von" and "bis" with their value fields, "Cancel", "OK".
class TfrmDichtefaktorVB : public QDialog {
  Q_OBJECT
 public:
  TfrmDichtefaktorVB(int from, int to, QWidget* parent = nullptr);
  const DensityRangeModel& Range() const { return range_; }

 protected:
  void reject() override;

 private:
  void ShowRange();
  DensityRangeModel range_;
  QSlider* von_;
  QSlider* bis_;
  QLabel* vonValue_;
  QLabel* bisValue_;
};

}  // namespace zep::analysis
