#pragma once
// "Motor Steuerung": moves the carriage by hand and shows the end switches and the applicator
// button, every 50 ms. Its scanner work runs on the engine's thread.
#include "scan/AcquisitionHost.h"
#include "scan/MotorControlModel.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QPushButton;
class QTimer;

namespace zep::scan {

class TfrmMotorControl : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmMotorControl(AcquisitionHost& host, QWidget* parent = nullptr);
  ~TfrmMotorControl() override;

  const MotorSwitches& Switches() const { return switches_; }

 protected:
  void done(int result) override;

 private:
  void Tick();
  void Show(const MotorSwitches& s);
  void Run(std::function<void(TMotorControlModel&)> move);

  AcquisitionHost& host_;
  std::shared_ptr<TMotorControlModel> model_;
  MotorSwitches switches_;
  bool tickPending_ = false;
  bool finished_ = false;
  QTimer* timer_;
  QCheckBox* chkLeft_;
  QCheckBox* chkRight_;
  QCheckBox* chkButton_;
};

}  // namespace zep::scan
