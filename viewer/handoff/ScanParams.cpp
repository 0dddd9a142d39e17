/*
 * Finds the applicators a new scan can use and decides whether the user has to choose among them.
 * AvailableApplicators reads the applicator list file. ScanParamsModel holds that list and a
 * selected row. Decide either settles the choice itself or asks for the dialog, whose buttons then
 * call Select, Start, DoubleClick or Abbruch. Every successful path goes through Take, which
 * stores the applicator that Taken() reports to the caller.
 */
#include "viewer/handoff/ScanParams.h"

#include "common/Dialogs.h"
#include "viewer/config/ApplicatorList.h"

#include <QCoreApplication>

namespace zep::handoff {

// Rows whose available flag is clear are skipped; the rest keep the order LoadApplicatorList
// returns.
std::vector<TApplSN> AvailableApplicators(const QString& applicatorList) {
  std::vector<TApplSN> available;
  for (const config::ApplicatorRow& row : config::LoadApplicatorList(applicatorList))
    if (row.available) available.push_back({row.serial, row.name, row.type});
  return available;
}

ScanParamsModel::ScanParamsModel(std::vector<TApplSN> applicators, int adBoardType, IDialogs& dialogs)
    : applicators_(std::move(applicators)), adBoardType_(adBoardType), dialogs_(dialogs) {
  // A non-empty list starts with row 0 selected, so Start works even if the user never clicks; an
  // empty list leaves -1.
  if (!applicators_.empty()) selected_ = 0;
}

QString ScanParamsModel::NoApplicatorText() {
  return QCoreApplication::translate("TfrmScanParams",
                                     "Es wurde kein Applikator gefunden.\rUeberpruefen Sie die Einstellungen im "
                                     "Hauptmenue\rund fuegen Sie gegebenenfalls einen Applikator hinzu.");
}

ScanParamsModel::Result ScanParamsModel::Decide() {
  if (applicators_.empty()) {
    dialogs_.Error(NoApplicatorText());
    return Result::Cancel;
  }
  // The choice is automatic only when the count equals exactly this number. On board type 113, one
  // applicator or three still show the dialog, and two take row 0 only.
  const std::size_t takenAtOnce = adBoardType_ == 113 ? 2 : 1;
  if (applicators_.size() == takenAtOnce) return Take(0);
  return Result::Show;
}

QStringList ScanParamsModel::Items() const {
  QStringList items;
  for (const TApplSN& a : applicators_)
    items << QStringLiteral("%1 (S/N: %2  Type: %3)").arg(a.name, a.serial, a.type);
  return items;
}

void ScanParamsModel::Select(int row) {
  // Out-of-range rows are ignored and the previous selection stays.
  if (row >= 0 && row < static_cast<int>(applicators_.size())) selected_ = row;
}

// With nothing selected (an empty list) the dialog stays open instead of indexing an empty vector.
ScanParamsModel::Result ScanParamsModel::Start() { return selected_ >= 0 ? Take(selected_) : Result::Show; }

ScanParamsModel::Result ScanParamsModel::DoubleClick(int row) {
  // An invalid row neither changes the selection nor takes anything.
  if (row < 0 || row >= static_cast<int>(applicators_.size())) return Result::Show;
  selected_ = row;
  return Take(row);
}

// Callers check the row before calling: Decide and Start pass a valid selection, and DoubleClick
// checks its range first.
ScanParamsModel::Result ScanParamsModel::Take(int row) {
  taken_ = applicators_[row];
  return Result::Ok;
}

}  // namespace zep::handoff
