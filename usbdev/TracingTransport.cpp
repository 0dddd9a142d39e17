#include "usbdev/TracingTransport.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace zep::hrx {

TracingTransport::TracingTransport(std::unique_ptr<Transport> inner, const std::string& path)
    : inner_(std::move(inner)) {
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  // The library has no window to complain in; whoever asked for a trace reads the terminal.
  if (fd_ < 0) std::fprintf(stderr, "HRX: cannot write the trace file %s: %s\n", path.c_str(), std::strerror(errno));
}

TracingTransport::~TracingTransport() {
  if (fd_ >= 0) ::close(fd_);
}

bool TracingTransport::BulkOut(const std::uint8_t* data, std::size_t length, std::chrono::milliseconds timeout) {
  const bool ok = inner_->BulkOut(data, length, timeout);
  std::string line = "OUT";
  char hex[4];
  for (std::size_t i = 0; i < length; ++i) {
    std::snprintf(hex, sizeof hex, " %02x", data[i]);
    line += hex;
  }
  Append(std::move(line), ok);
  return ok;
}

bool TracingTransport::BulkIn(std::uint8_t* data, std::size_t length, std::chrono::milliseconds timeout) {
  const bool ok = inner_->BulkIn(data, length, timeout);
  Append("IN " + std::to_string(length), ok);
  return ok;
}

void TracingTransport::Append(std::string line, bool ok) {
  if (fd_ < 0) return;
  if (!ok) line += " FAIL";
  line += '\n';
  // One write per line on an O_APPEND file: the line lands whole even if another process
  // traces into the same file.
  const char* p = line.data();
  std::size_t left = line.size();
  while (left > 0) {
    const ssize_t n = ::write(fd_, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

}  // namespace zep::hrx
