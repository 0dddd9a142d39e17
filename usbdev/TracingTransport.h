#pragma once
// The protocol trace: wraps a transport and appends one line per transfer to a file, written
// at once so that the trace is complete even when the program is killed:
//   OUT c2 01 02 03 04        the bytes sent
//   IN 1024                   the number of bytes asked for
// and " FAIL" at the end of the line of a transfer that failed.
#include "usbdev/Transport.h"

#include <memory>
#include <string>

namespace zep::hrx {

class TracingTransport final : public Transport {
 public:
  TracingTransport(std::unique_ptr<Transport> inner, const std::string& path);
  ~TracingTransport() override;
  TracingTransport(const TracingTransport&) = delete;
  TracingTransport& operator=(const TracingTransport&) = delete;

  bool OpenFailed() const override { return inner_->OpenFailed(); }
  std::u16string Manufacturer() override { return inner_->Manufacturer(); }
  std::u16string Product() override { return inner_->Product(); }
  bool BulkOut(const std::uint8_t* data, std::size_t length, std::chrono::milliseconds timeout) override;
  bool BulkIn(std::uint8_t* data, std::size_t length, std::chrono::milliseconds timeout) override;

  Transport& inner() const { return *inner_; }

 private:
  void Append(std::string line, bool ok);

  std::unique_ptr<Transport> inner_;
  int fd_ = -1;
};

}  // namespace zep::hrx
