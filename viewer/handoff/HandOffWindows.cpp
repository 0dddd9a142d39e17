/*
 * Builds a modal dialog that lists the applicators from ScanParamsModel, with a start button and
 * an abort button. Every user action goes to the model, and the Result it returns decides whether
 * the dialog closes as accepted, closes as rejected or stays open. Choose runs the dialog and
 * turns any result other than Ok into Abort.
 */
#include "viewer/handoff/HandOffWindows.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace zep::handoff {

TfrmScanParams::TfrmScanParams(ScanParamsModel& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("frmScanParams"));
  setWindowTitle(tr(" Scan Paramater"));
  QFont font = this->font();
  font.setPixelSize(15);
  setFont(font);
  auto* label = new QLabel(tr("Aktueller Applikator:"), this);
  label->setObjectName(QStringLiteral("lblApplicator"));
  lbApplicators_ = new QListWidget(this);
  lbApplicators_->setObjectName(QStringLiteral("lbApplicators"));
  lbApplicators_->addItems(model_.Items());
  lbApplicators_->setCurrentRow(model_.Selected());
  auto* start = new QPushButton(tr(" Aufnahme &starten"), this);
  start->setObjectName(QStringLiteral("btnStart"));
  // Start is the default button, so Enter starts; abort is not auto-default, so it never takes
  // Enter from start.
  start->setDefault(true);
  auto* abort = new QPushButton(tr(" &Abbruch"), this);
  abort->setObjectName(QStringLiteral("btnAbort"));
  abort->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(start);
  buttons->addWidget(abort);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(lbApplicators_, 1);
  layout->addLayout(buttons);
  resize(480, 260);
  // Row changes go straight to the model, so its selection always follows the list.
  connect(lbApplicators_, &QListWidget::currentRowChanged, this, [this](int row) { model_.Select(row); });
  connect(lbApplicators_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { End(model_.DoubleClick(lbApplicators_->row(item))); });
  connect(start, &QPushButton::clicked, this, [this] { End(model_.Start()); });
  connect(abort, &QPushButton::clicked, this, &TfrmScanParams::reject);
}

// Ok accepts and Abort rejects; any other result is only stored and the dialog stays open.
// QDialog::reject is called directly because calling reject() here would reenter the override and
// ask the model again.
void TfrmScanParams::End(ScanParamsModel::Result result) {
  result_ = result;
  if (result == ScanParamsModel::Result::Ok) accept();
  if (result == ScanParamsModel::Result::Abort) QDialog::reject();
}

// Esc, closing the window and the Abbruch button all reach this override, so the model's Abbruch
// decides whether the dialog really closes.
void TfrmScanParams::reject() { End(model_.Abbruch()); }

ScanParamsModel::Result TfrmScanParams::Choose(ScanParamsModel& model, QWidget* parent) {
  TfrmScanParams dialog(model, parent);
  dialog.exec();
  // Any result other than Ok, including one still left as Show, is returned as Abort.
  return dialog.GetResult() == ScanParamsModel::Result::Ok ? ScanParamsModel::Result::Ok : ScanParamsModel::Result::Abort;
}

}  // namespace zep::handoff
