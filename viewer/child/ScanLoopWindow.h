#pragma once
// TfrmScanLoop: stepping through a scan's loop frames, playing them as a film, deleting
// frames and making the shown one the scan's main picture, over ScanLoopModel.
#include "viewer/child/ScanLoop.h"

#include <QDialog>

class QLabel;
class QMenu;
class QScrollBar;
class QSpinBox;
class QTimer;
class QToolButton;

namespace zep::child {

class TfrmScanLoop : public QDialog {
  Q_OBJECT
 public:
  TfrmScanLoop(ScanLoopModel& model, int language, QWidget* parent = nullptr);

 private:
  void ShowModel();

  ScanLoopModel& model_;
  QToolButton* btnScanLoopRun_ = nullptr;
  QSpinBox* upDown1_ = nullptr;
  QLabel* lblSpeed_ = nullptr;
  QScrollBar* sbScanLoop_ = nullptr;
  QLabel* lblNr_ = nullptr;
  QLabel* lblProblem_ = nullptr;
  QMenu* popupScanLoop_ = nullptr;
  QTimer* tiScanLoop_ = nullptr;
};

}  // namespace zep::child
