#pragma once
// Log-out and shutdown end a program with SIGTERM (a terminal with SIGHUP or SIGINT). The
// main window must then close the normal way, so that its settings are saved: the signal
// handler only writes a byte into a pipe, and the event loop turns that byte into a signal.
#include <QObject>
#include <initializer_list>
#include <vector>

class QSocketNotifier;

namespace zep {

class TTermSignal : public QObject {
  Q_OBJECT
 public:
  // Installs the handlers for the given signals; one instance per program.
  explicit TTermSignal(std::initializer_list<int> signalNumbers, QObject* parent = nullptr);
  ~TTermSignal() override;

 signals:
  void terminationRequested();

 private:
  std::vector<int> signalNumbers_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace zep
