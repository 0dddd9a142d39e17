#include "viewer/child/ScanLoopWindow.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

namespace zep::child {

namespace {
// Uses the same "TfrmScanLoop" context as ScanLoop.cpp, so the menu items and the model's texts
// come from one set of translations.
QString Tr(const char* text) { return QCoreApplication::translate("TfrmScanLoop", text); }
}  // namespace

// Builds the scan-loop dialog and connects its controls to ScanLoopModel in one direction only:
// the play button, the speed box, the scroll bar, the timer and the context menu each call a model
// method, and everything the controls show comes back through ShowModel, which runs on every
// changed signal and once at the end of construction. The dialog holds only a reference to the
// model, so the model has to outlive it. The timer is the film's clock, started and stopped by
// ShowModel according to the model's playing flag.
TfrmScanLoop::TfrmScanLoop(ScanLoopModel& model, int language, QWidget* parent)
    : QDialog(parent), model_(model) {
  setObjectName(QStringLiteral("frmScanLoop"));
  setWindowTitle(QStringLiteral("ScanLoop"));
  auto* grid = new QGridLayout(this);

  btnScanLoopRun_ = new QToolButton(this);
  btnScanLoopRun_->setObjectName(QStringLiteral("btnScanLoopRun"));
  btnScanLoopRun_->setCheckable(true);
  btnScanLoopRun_->setFixedSize(44, 44);
  btnScanLoopRun_->setText(QStringLiteral("▶"));
  btnScanLoopRun_->setToolTip(Tr("Abspielen"));
  grid->addWidget(btnScanLoopRun_, 0, 0, 2, 1);

  upDown1_ = new QSpinBox(this);
  upDown1_->setObjectName(QStringLiteral("UpDown1"));
  // The range and step match SetSpeed's clamp and rounding, so every value the arrows give is one
  // the model keeps unchanged.
  upDown1_->setRange(100, 1000);
  upDown1_->setSingleStep(100);
  // Set before the connections below, so the initial value does not call SetSpeed.
  upDown1_->setValue(model_.Speed());
  lblSpeed_ = new QLabel(this);
  lblSpeed_->setObjectName(QStringLiteral("lblSpeed"));
  grid->addWidget(upDown1_, 0, 1);
  grid->addWidget(lblSpeed_, 0, 2);

  sbScanLoop_ = new QScrollBar(Qt::Horizontal, this);
  sbScanLoop_->setObjectName(QStringLiteral("sbScanLoop"));
  // A click in the bar's track moves 5 frames at a time.
  sbScanLoop_->setPageStep(5);
  sbScanLoop_->setMinimumWidth(240);
  lblNr_ = new QLabel(this);
  lblNr_->setObjectName(QStringLiteral("lblNr"));
  grid->addWidget(sbScanLoop_, 1, 1);
  grid->addWidget(lblNr_, 1, 2);
  lblProblem_ = new QLabel(this);
  lblProblem_->setObjectName(QStringLiteral("lblProblem"));
  grid->addWidget(lblProblem_, 2, 0, 1, 3);

  // Language 0 gets the German text directly; any other language passes the English text through
  // the translation.
  auto* close = new QPushButton(language == 0 ? QStringLiteral("Schließen") : Tr("Close"), this);
  close->setObjectName(QStringLiteral("btnClose"));
  grid->addWidget(close, 3, 2);

  popupScanLoop_ = new QMenu(this);
  popupScanLoop_->setObjectName(QStringLiteral("PopupScanLoop"));
  QAction* main = popupScanLoop_->addAction(Tr("aktuellen Scan als Haupteintrag"));
  QAction* current = popupScanLoop_->addAction(Tr("aktuellen Scan loeschen"));
  QAction* before = popupScanLoop_->addAction(Tr("alle Scans vor aktuellem Scan loeschen"));
  QAction* after = popupScanLoop_->addAction(Tr("alle Scans nach aktuellem Scan loeschen"));
  // Right-clicking the play button opens the popup at the click point, mapped from button to
  // screen coordinates.
  btnScanLoopRun_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(btnScanLoopRun_, &QToolButton::customContextMenuRequested, this,
          [this](QPoint at) { popupScanLoop_->popup(btnScanLoopRun_->mapToGlobal(at)); });
  // Opening the menu stops playing, so the timer no longer steps frames while an item may delete
  // or rename them.
  connect(popupScanLoop_, &QMenu::aboutToShow, this, [this] { model_.SetPlaying(false); });
  connect(main, &QAction::triggered, this, [this] { model_.SaveAsMainEntry(); });
  connect(current, &QAction::triggered, this, [this] { model_.DeleteCurrent(); });
  connect(before, &QAction::triggered, this, [this] { model_.DeleteBefore(); });
  connect(after, &QAction::triggered, this, [this] { model_.DeleteAfter(); });

  tiScanLoop_ = new QTimer(this);
  tiScanLoop_->setObjectName(QStringLiteral("tiScanLoop"));
  connect(tiScanLoop_, &QTimer::timeout, this, [this] { model_.PlayStep(); });
  // clicked carries the button's new checked state, which becomes the playing flag.
  connect(btnScanLoopRun_, &QToolButton::clicked, this, [this](bool on) { model_.SetPlaying(on); });
  connect(upDown1_, &QSpinBox::valueChanged, this, [this](int ms) { model_.SetSpeed(ms); });
  // Only changes made by the user reach the model; ShowModel blocks this signal while it writes
  // the bar.
  connect(sbScanLoop_, &QScrollBar::valueChanged, this, [this](int position) { model_.SetPosition(position); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(&model_, &ScanLoopModel::changed, this, &TfrmScanLoop::ShowModel);
  ShowModel();
}

void TfrmScanLoop::ShowModel() {
  {
    const QSignalBlocker blocker(sbScanLoop_);
    // An empty loop still gets the valid range 1 … 1.
    sbScanLoop_->setRange(1, std::max(model_.Last(), 1));
    sbScanLoop_->setValue(model_.Position());
  }
  lblNr_->setText(model_.NumberLabel());
  lblSpeed_->setText(model_.SpeedLabel());
  lblProblem_->setText(model_.Problem());
  btnScanLoopRun_->setChecked(model_.Playing());
  // The film runs at the dialog's speed exactly while the play button is down.
  tiScanLoop_->setInterval(model_.Speed());
  // Started only when not yet running, so each changed signal during playing leaves the running
  // timer alone.
  if (model_.Playing() && !tiScanLoop_->isActive()) tiScanLoop_->start();
  if (!model_.Playing()) tiScanLoop_->stop();
}

}  // namespace zep::child
