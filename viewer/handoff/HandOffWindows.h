#pragma once
// The applicator choice window TfrmScanParams over ScanParamsModel.
#include "viewer/handoff/ScanParams.h"

#include <QDialog>

class QListWidget;

namespace zep::handoff {

// " Scan Paramater": "Aktueller Applikator:", the list, " Aufnahme &starten" and " &Abbruch".
class TfrmScanParams : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmScanParams(ScanParamsModel& model, QWidget* parent = nullptr);
  ScanParamsModel::Result GetResult() const { return result_; }
  // Shows the choice and returns how it ended (Ok or Abort).
  static ScanParamsModel::Result Choose(ScanParamsModel& model, QWidget* parent);

 protected:
  void reject() override;

 private:
  void End(ScanParamsModel::Result result);
  ScanParamsModel& model_;
  QListWidget* lbApplicators_ = nullptr;
  ScanParamsModel::Result result_ = ScanParamsModel::Result::Show;
};

}  // namespace zep::handoff
