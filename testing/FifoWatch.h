#pragma once
// A FIFO for tests of code that must never open one. A reader that opens it all the same is
// noted and let go at once (it reads an end of file), so such a test fails on its assertion
// instead of hanging; readers in other processes (zeptool) are caught as well.
#include <QString>
#include <atomic>
#include <functional>
#include <thread>

namespace zep::testing {

class FifoWatch {
 public:
  // Makes the FIFO at path (which must not exist) and watches it until destroyed.
  explicit FifoWatch(QString path);
  ~FifoWatch();
  FifoWatch(const FifoWatch&) = delete;
  FifoWatch& operator=(const FifoWatch&) = delete;

  bool Made() const { return made_; }
  // Whether a reader has opened the FIFO so far.
  bool Opened() const { return opened_; }

 private:
  void Watch();

  QString path_;
  bool made_ = false;
  std::atomic<bool> opened_{false};
  std::atomic<bool> stop_{false};
  std::thread watcher_;
};

// Puts what is not a regular file at path (which must not exist), first a watched FIFO, then a
// folder, runs check with each (check gets "FIFO" or "folder" for its messages) and removes it
// again. False when the FIFO could not be made or a reader opened it.
bool WithNonRegularFileAt(const QString& path, const std::function<void(const char* kind)>& check);

}  // namespace zep::testing
