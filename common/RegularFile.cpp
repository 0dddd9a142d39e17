/*
 * Opens a named file for reading only after two checks that it is a regular file. The first is
 * stat on the name before the open; the second is fstat on the descriptor after a non-blocking
 * open, which nothing swapped in between can stall. The descriptor then goes back to blocking mode
 * and is handed to the QFile to close. Each failure after the open closes the descriptor here and
 * fills why.
 */
#include "common/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zep {
namespace {

QString NotRegular() { return QStringLiteral("not a regular file"); }
QString CannotOpen(int error) { return QStringLiteral("cannot be opened: ") + qt_error_string(error); }

}  // namespace

bool IsRegularFile(const QString& path) {
  struct stat st {};
  return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool OpenRegularFile(QFile& file, QString* why) {
  QString reason;
  if (!why) why = &reason;
  const QByteArray name = QFile::encodeName(file.fileName());
  struct stat st {};
  if (name.isEmpty() || ::stat(name.constData(), &st) != 0) {
    *why = CannotOpen(name.isEmpty() ? ENOENT : errno);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    *why = NotRegular();
    return false;
  }
  // Non-blocking, so that a FIFO swapped in after the look above cannot hold the open.
  int fd = -1;
  do {
    fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    *why = CannotOpen(errno);
    return false;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  // This second check is made on the descriptor itself, so it sees what was actually opened and
  // not what the name pointed to earlier.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    *why = NotRegular();
  } else if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
             !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    *why = CannotOpen(errno);
  } else {
    return true;
  }
  ::close(fd);
  return false;
}

}  // namespace zep
