#pragma once
// The applicator choice TfrmScanParams (" Scan Paramater") before a new scan: the available
// applicators of the applicator list, taken at once when the choice is obvious.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zep {
class IDialogs;
}

namespace zep::handoff {

// An applicator as the hand-off knows it.
struct TApplSN {
  QString serial;
  QString name;
  QString type;
  bool operator==(const TApplSN&) const = default;
};

// The applicators whose Available is set, in the order of the file's sections.
std::vector<TApplSN> AvailableApplicators(const QString& applicatorList);

class ScanParamsModel {
 public:
  enum class Result { Show, Ok, Cancel, Abort };

  ScanParamsModel(std::vector<TApplSN> applicators, int adBoardType, IDialogs& dialogs);

  // Whether the dialog has to be shown: no applicator gives the error and Cancel; exactly one
  // (two on board 113, whose applicators come in pairs) is taken at once (Ok).
  Result Decide();

  // "%s (S/N: %s  Type: %s)" with name, serial and type.
  QStringList Items() const;
  int Selected() const { return selected_; }
  void Select(int row);
  Result Start();                 // " Aufnahme &starten"
  Result DoubleClick(int row);    // on an entry
  Result Abbruch() { return Result::Abort; }  // " &Abbruch"
  const std::optional<TApplSN>& Taken() const { return taken_; }

  static QString NoApplicatorText();

 private:
  Result Take(int row);

  std::vector<TApplSN> applicators_;
  int adBoardType_;
  IDialogs& dialogs_;
  int selected_ = -1;
  std::optional<TApplSN> taken_;
};

}  // namespace zep::handoff
