/*
 * Turns POSIX signals into a Qt signal. The handler writes a byte into one end of a nonblocking
 * socket pair. A notifier on the other end wakes the event loop, which drains the bytes and emits
 * terminationRequested. The destructor restores the default handlers before closing the pair.
 */
#include "TermSignal.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace zep {

namespace {
int pipeEnds[2] = {-1, -1};

void OnSignal(int) {
  const char byte = 1;
  // Nothing else is allowed in a signal handler; a full pipe already holds a request.
  [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &byte, 1);
}
}  // namespace

TTermSignal::TTermSignal(std::initializer_list<int> signalNumbers, QObject* parent) : QObject(parent), signalNumbers_(signalNumbers) {
  // Without the pair no handler is installed, so the signals keep their default action.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipeEnds) != 0) return;
  notifier_ = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    char buffer[16];
    // Draining everything turns several queued signals into one emit.
    while (::read(pipeEnds[1], buffer, sizeof buffer) > 0) {
    }
    emit terminationRequested();
  });
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : signalNumbers_) ::sigaction(signal, &action, nullptr);
}

TTermSignal::~TTermSignal() {
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (int signal : signalNumbers_) ::sigaction(signal, &action, nullptr);
  delete notifier_;
  notifier_ = nullptr;
  for (int& end : pipeEnds) {
    if (end >= 0) ::close(end);
    end = -1;
  }
}

}  // namespace zep
