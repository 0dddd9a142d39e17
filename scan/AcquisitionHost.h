#pragma once
// Runs the acquisition engine on a thread of its own and hands what it shows to the windows on
// the GUI thread.
//
// Why a thread: the scan loop times its lines to a fraction of a millisecond and waits for the
// scanner in synchronous USB transfers. On its own thread it sleeps until each line is due
// while the windows repaint, open menus and modal dialogs (the gain choice during a scan, a
// message box) without holding the carriage up; a transfer that hangs until its time-out stops
// the scan, never the window. The engine keeps its single-thread design: the windows' requests
// are posted to its thread and run where its loop lets pending events run, exactly at the
// points where the loop used to process window messages.
#include "common/Dialogs.h"
#include "scan/ScanClock.h"
#include "scan/TAcquisition.h"
#include "scan/TZEP.h"

#include <QImage>
#include <QObject>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

class QTimer;

namespace zep::scan {

// Messages and questions asked on any thread, shown on the thread of `context` (the GUI
// thread); the asking thread waits for the answer.
class ThreadDialogs final : public IDialogs {
 public:
  ThreadDialogs(IDialogs& target, QObject* context) : target_(target), context_(context) {}
  void Error(const QString& text) override;
  void Warning(const QString& text) override;
  void Information(const QString& text) override;
  bool Confirm(const QString& text) override;
  std::optional<QString> Prompt(const QString& caption, const QString& text, const QString& initial) override;

 private:
  void Call(const std::function<void()>& f);
  IDialogs& target_;
  QObject* context_;
};

class AcquisitionHost final : public QObject, private IAcquisitionView {
  Q_OBJECT
 public:
  // hrx: the scanner library (libHRX.so in the program); dialogs: the message boxes of the GUI
  // thread. Nothing runs before Start.
  AcquisitionHost(IHrx& hrx, IDialogs& dialogs, QString programFolder, QObject* parent = nullptr);
  ~AcquisitionHost() override;

  // Creates the engine's window state on its thread (hardware start-up, files) and starts the
  // 100 ms start timer.
  void Start();
  // Runs a control on the engine's thread, in order with every other one.
  void Post(std::function<void(TAcquisition&)> control);
  // Returns once everything posted so far has run on the engine's thread and what it handed
  // to the GUI thread has arrived; GUI events keep running meanwhile. A window that posts
  // work calls it before it goes, so nothing the engine's thread sends can find it gone.
  void Drain();
  // The window closes: the motor stops and the thread ends. Events of the GUI thread keep
  // running meanwhile, so that a question the engine asks can still be answered.
  void Shutdown();

  // For the models of the service windows, which run their scanner work on the engine's thread.
  TZEP& Zep() { return zep_; }
  IDialogs& EngineDialogs() { return dialogs_; }

  // The last panel state the engine published (GUI thread).
  const TPanelState& Panels() const { return panels_; }
  // The answer to the slow-PC dialog, asked on the GUI thread.
  std::function<SlowPcAnswer()> askSlowPc;

 signals:
  void panelsChanged(const zep::scan::TPanelState& state);
  void imageShown(const QImage& image);
  void debugLine(const QString& source, const QString& text);
  void debugWindowRequested();
  void languageRequested(int language);
  void terminated();

 private:
  // IAcquisitionView, called on the engine's thread.
  void PanelsChanged(const TPanelState& state) override;
  void ImageShown(const QImage& image) override;
  SlowPcAnswer AskSlowPc() override;
  void DebugLine(const QString& source, const QString& text) override;
  void OpenDebugWindow() override;
  void ApplyLanguage(int language) override;
  void Terminate() override;

  void ToGui(std::function<void()> f);

  QThread thread_;
  QObject* worker_ = nullptr;  // lives on thread_
  QTimer* startTimer_ = nullptr;
  TZEP zep_;
  SteadyScanClock clock_;
  ThreadDialogs dialogs_;
  std::unique_ptr<TAcquisition> engine_;
  TPanelState panels_;
  // Read by Post, which the live A-scan dialog also calls from the engine's thread.
  std::atomic<bool> shutDown_{false};
};

}  // namespace zep::scan
