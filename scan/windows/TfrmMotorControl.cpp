/*
 * Builds the dialog for moving the carriage by hand. Three buttons post carriage moves to the
 * engine thread, and a 50 ms timer posts a look at the end switches and the applicator button; the
 * answer comes back by a queued call and sets three read-only check boxes. The TMotorControlModel
 * is shared with the posted tasks, so a task still queued when the dialog closes keeps its model.
 * done stops the timer before draining the host, and the destructor calls done when the dialog is
 * destroyed without it.
 */
#include "scan/windows/TfrmMotorControl.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QTimer>

namespace zep::scan {
namespace {

// The motor control waits on the steady clock; one serves every dialog.
SteadyScanClock& Clock() {
  static SteadyScanClock clock;
  return clock;
}

}  // namespace

TfrmMotorControl::TfrmMotorControl(AcquisitionHost& host, QWidget* parent)
    : QDialog(parent), host_(host), timer_(new QTimer(this)) {
  setObjectName(QStringLiteral("frmMotorControl"));
  setWindowTitle(QStringLiteral("Motor Steuerung"));
  model_ = std::make_shared<TMotorControlModel>(host.Zep(), Clock(), host.EngineDialogs());
  auto* grid = new QGridLayout(this);
  const auto button = [&](const char* name, const QString& text, int row, int column) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumHeight(36);
    grid->addWidget(b, row, column);
    return b;
  };
  QPushButton* left = button("btnMotorLinks", QStringLiteral("Motor links"), 0, 0);
  QPushButton* middle = button("btnMotorMitte", QStringLiteral("Motor Mitte"), 0, 1);
  QPushButton* right = button("btnMotorRechts", QStringLiteral("Motor rechts"), 0, 2);
  const auto check = [&](const char* name, const QString& text, int column) {
    auto* c = new QCheckBox(text, this);
    c->setObjectName(QString::fromLatin1(name));
    // Read-only: the scanner sets them.
    c->setAttribute(Qt::WA_TransparentForMouseEvents);
    c->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(c, 1, column);
    return c;
  };
  chkLeft_ = check("chkEndschalterLinks", QStringLiteral("Endschalter Links"), 0);
  chkButton_ = check("chkTaster", QStringLiteral("Taster"), 1);
  chkRight_ = check("chkEndschalterRechts", QStringLiteral("Endschalter Rechts"), 2);
  QPushButton* close = button("btnSchliessen", QStringLiteral("Schließen"), 2, 2);
  connect(left, &QPushButton::clicked, this, [this] { Run([](TMotorControlModel& m) { m.MotorLeft(); }); });
  connect(right, &QPushButton::clicked, this, [this] { Run([](TMotorControlModel& m) { m.MotorRight(); }); });
  connect(middle, &QPushButton::clicked, this, [this] { Run([](TMotorControlModel& m) { m.MotorMiddle(); }); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  timer_->setInterval(50);
  connect(timer_, &QTimer::timeout, this, &TfrmMotorControl::Tick);
  timer_->start();
}

TfrmMotorControl::~TfrmMotorControl() {
  // A dialog destroyed without being closed still stops its timer and drains the host through
  // done.
  if (!finished_) done(QDialog::Rejected);
}

void TfrmMotorControl::Run(std::function<void(TMotorControlModel&)> move) {
  host_.Post([model = model_, move = std::move(move)](TAcquisition& e) {
    try {
      // A failed move is shown through the engine's dialogs and does not block later moves or
      // looks.
      move(*model);
    } catch (const ZepError& error) {
      e.Dialogs().Error(QString::fromUtf8(error.what()));
    }
  });
}

// A new look at the switches only once the last one has come back, so that looks never pile
// up behind a long move.
void TfrmMotorControl::Tick() {
  if (tickPending_ || finished_) return;
  tickPending_ = true;
  host_.Post([this, model = model_](TAcquisition&) {
    MotorSwitches s;
    bool ok = true;
    try {
      s = model->Tick();
    } catch (const ZepError&) {
      ok = false;
    }
    // tickPending_ is cleared only here, on the GUI thread, once the answer arrives; a failed look
    // leaves the check boxes as they were.
    QMetaObject::invokeMethod(this, [this, s, ok] {
      tickPending_ = false;
      if (ok) Show(s);
    }, Qt::QueuedConnection);
  });
}

void TfrmMotorControl::Show(const MotorSwitches& s) {
  // The last switches are kept for Switches().
  switches_ = s;
  chkLeft_->setChecked(s.left);
  chkRight_->setChecked(s.right);
  chkButton_->setChecked(s.button);
}

void TfrmMotorControl::done(int result) {
  if (!finished_) {
    // finished_ also stops Tick from posting after the timer has stopped, and it makes a second
    // done skip the drain.
    finished_ = true;
    timer_->stop();
    host_.Drain();
  }
  QDialog::done(result);
}

}  // namespace zep::scan
