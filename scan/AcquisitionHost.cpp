/*
 * Runs the acquisition engine on its own QThread. Controls from the windows are queued to a worker
 * object living there, and everything the engine reports comes back as queued calls on the host,
 * where it becomes a signal. Questions such as dialogs and the slow-PC answer block the engine's
 * thread until the GUI thread answers. Start follows construction, Drain waits until both queues
 * are through, and Shutdown ends the thread.
 */
#include "scan/AcquisitionHost.h"

#include "scan/ThreadPriority.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace zep::scan {

// ---- ThreadDialogs --------------------------------------------------------------------------

void ThreadDialogs::Call(const std::function<void()>& f) {
  // On the context's own thread the call runs directly, because a blocking queued call to one's
  // own thread would never return; the blocking call also keeps the referenced arguments alive
  // until the answer is in.
  if (QThread::currentThread() == context_->thread())
    f();
  else
    QMetaObject::invokeMethod(context_, f, Qt::BlockingQueuedConnection);
}

void ThreadDialogs::Error(const QString& text) {
  Call([&] { target_.Error(text); });
}

void ThreadDialogs::Warning(const QString& text) {
  Call([&] { target_.Warning(text); });
}

void ThreadDialogs::Information(const QString& text) {
  Call([&] { target_.Information(text); });
}

bool ThreadDialogs::Confirm(const QString& text) {
  bool answer = false;
  Call([&] { answer = target_.Confirm(text); });
  return answer;
}

std::optional<QString> ThreadDialogs::Prompt(const QString& caption, const QString& text, const QString& initial) {
  std::optional<QString> answer;
  Call([&] { answer = target_.Prompt(caption, text, initial); });
  return answer;
}

// ---- AcquisitionHost ------------------------------------------------------------------------

AcquisitionHost::AcquisitionHost(IHrx& hrx, IDialogs& dialogs, QString programFolder, QObject* parent)
    : QObject(parent), zep_(hrx), dialogs_(dialogs, this) {
  thread_.setObjectName(QStringLiteral("acquisition"));
  worker_ = new QObject;
  worker_->moveToThread(&thread_);
  // worker_ has no parent, so it is deleted on its own thread once the thread's loop ends.
  connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
  // The processEvents callback runs on the engine's thread, so it also runs the controls queued to
  // worker_ meanwhile.
  engine_ = std::make_unique<TAcquisition>(AcquisitionContext{
      zep_, clock_, [] { QCoreApplication::processEvents(); }, dialogs_, SystemClock(), std::move(programFolder),
      this});
  thread_.start();
  // The scan loop's timing matters more than the windows' paint.
  QMetaObject::invokeMethod(worker_, [] { RaiseTimingPriority(); }, Qt::QueuedConnection);
}

AcquisitionHost::~AcquisitionHost() { Shutdown(); }

void AcquisitionHost::Start() {
  Post([this](TAcquisition& engine) {
    if (!engine.Create()) return;
    // Created inside the control on the engine's thread and parented to worker_, so the timer
    // fires there and is deleted with the worker; when Create fails, no timer runs.
    startTimer_ = new QTimer(worker_);
    startTimer_->setInterval(100);
    connect(startTimer_, &QTimer::timeout, worker_, [this] { engine_->StartTimerTick(); });
    startTimer_->start();
  });
}

void AcquisitionHost::Post(std::function<void(TAcquisition&)> control) {
  // After Shutdown, controls are dropped; all others go through the one queue to worker_, so they
  // run in the order posted.
  if (shutDown_) return;
  QMetaObject::invokeMethod(worker_, [this, control = std::move(control)] { control(*engine_); },
                            Qt::QueuedConnection);
}

void AcquisitionHost::Drain() {
  if (shutDown_) return;
  QEventLoop loop;
  bool done = false;
  // The marker queues behind every earlier control, and its reply queues behind every earlier
  // hand-over to the GUI thread, so done means both are through.
  Post([this, &done, &loop](TAcquisition&) {
    ToGui([&done, &loop] {
      done = true;
      loop.quit();
    });
  });
  if (!done) loop.exec();
}

void AcquisitionHost::Shutdown() {
  if (shutDown_) return;
  // Close is posted before shutDown_ is set, since Post drops everything afterwards.
  Post([](TAcquisition& engine) { engine.Close(); });
  shutDown_ = true;
  // While the thread winds down, GUI events keep running, so a blocking question from the engine's
  // thread can still be answered.
  thread_.quit();
  while (!thread_.wait(10)) QCoreApplication::processEvents();
}

void AcquisitionHost::ToGui(std::function<void()> f) { QMetaObject::invokeMethod(this, std::move(f), Qt::QueuedConnection); }

void AcquisitionHost::PanelsChanged(const TPanelState& state) {
  ToGui([this, state] {
    // The comparison runs on the GUI thread, so panels_ is touched on one thread only and only
    // real changes emit panelsChanged.
    if (state == panels_) return;
    panels_ = state;
    emit panelsChanged(panels_);
  });
}

void AcquisitionHost::ImageShown(const QImage& image) {
  ToGui([this, image] { emit imageShown(image); });
}

SlowPcAnswer AcquisitionHost::AskSlowPc() {
  // Without a handler the answer is StopRecording; the engine's thread waits until the GUI thread
  // has answered.
  SlowPcAnswer answer = SlowPcAnswer::StopRecording;
  QMetaObject::invokeMethod(
      this, [&] { answer = askSlowPc ? askSlowPc() : SlowPcAnswer::StopRecording; }, Qt::BlockingQueuedConnection);
  return answer;
}

void AcquisitionHost::DebugLine(const QString& source, const QString& text) {
  ToGui([this, source, text] { emit debugLine(source, text); });
}

void AcquisitionHost::OpenDebugWindow() {
  ToGui([this] { emit debugWindowRequested(); });
}

void AcquisitionHost::ApplyLanguage(int language) {
  ToGui([this, language] { emit languageRequested(language); });
}

void AcquisitionHost::Terminate() {
  ToGui([this] { emit terminated(); });
}

}  // namespace zep::scan
