#pragma once
// The small dialogs of the acquisition program's main window: the touch-sized gain choice and
// the slow-PC question.
#include "scan/TAcquisition.h"

#include <QDialog>

namespace zep::scan {

// Eight gain panels in two columns; a click chooses and closes.
class TFormGainSelection : public QDialog {
  Q_OBJECT
 public:
  explicit TFormGainSelection(QWidget* parent = nullptr);
  // Shown modally 260 pixels left of and 10 pixels below the pointer; the chosen gain index
  // (0 = 60 % … 7 = 200 %), or -1 when closed without a choice.
  int Choose(const QPoint& pointer);
  int Chosen() const { return chosen_; }

 private:
  int chosen_ = -1;
};

// "Langsamer PC": the computer cannot keep pace with the carriage.
class SlowPcDialog : public QDialog {
  Q_OBJECT
 public:
  explicit SlowPcDialog(QWidget* parent = nullptr);
  SlowPcAnswer Ask();

 private:
  SlowPcAnswer answer_ = SlowPcAnswer::StopRecording;
};

}  // namespace zep::scan
