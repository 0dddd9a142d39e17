#include "testing/FifoWatch.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zep::testing {

FifoWatch::FifoWatch(QString path) : path_(std::move(path)) {
  made_ = ::mkfifo(QFile::encodeName(path_).constData(), 0600) == 0;
  if (made_) watcher_ = std::thread([this] { Watch(); });
}

FifoWatch::~FifoWatch() {
  stop_ = true;
  if (watcher_.joinable()) watcher_.join();
  if (made_) QFile::remove(path_);
}

void FifoWatch::Watch() {
  const QByteArray name = QFile::encodeName(path_);
  while (!stop_) {
    // A non-blocking open for writing succeeds only while a reader has the FIFO open; closing
    // it again hands that reader an end of file.
    const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
      opened_ = true;
      ::close(fd);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

bool WithNonRegularFileAt(const QString& path, const std::function<void(const char* kind)>& check) {
  bool untouched = false;
  {
    FifoWatch fifo(path);
    if (fifo.Made()) check("FIFO");
    untouched = fifo.Made() && !fifo.Opened();
  }
  if (QDir().mkdir(path)) {
    check("folder");
    QDir().rmdir(path);
  }
  return untouched;
}

}  // namespace zep::testing
