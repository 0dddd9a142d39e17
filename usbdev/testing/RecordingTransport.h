#pragma once
// A transport for tests: records every transfer and answers IN transfers from a script.
#include "usbdev/Transport.h"

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

namespace zep::hrx::testing {

class RecordingTransport final : public Transport {
 public:
  struct Transfer {
    bool out = false;
    std::vector<std::uint8_t> bytes;  // OUT: the bytes sent
    std::size_t length = 0;           // bytes asked for (IN) or sent (OUT)
    std::chrono::milliseconds timeout{0};
    bool ok = false;
  };

  bool OpenFailed() const override { return openFailed; }
  std::u16string Manufacturer() override { return manufacturer; }
  std::u16string Product() override { return product; }

  bool BulkOut(const std::uint8_t* data, std::size_t length, std::chrono::milliseconds timeout) override {
    const bool ok = !failing.contains(transfers.size());
    transfers.push_back({true, std::vector<std::uint8_t>(data, data + length), length, timeout, ok});
    return ok;
  }

  // Answers with the next scripted reply; a reply shorter than asked for arrives in part and
  // counts as failed, as does a missing reply.
  bool BulkIn(std::uint8_t* data, std::size_t length, std::chrono::milliseconds timeout) override {
    bool ok = !failing.contains(transfers.size());
    if (ok) {
      if (replies.empty()) {
        ok = false;
      } else {
        const std::vector<std::uint8_t> reply = std::move(replies.front());
        replies.pop_front();
        std::copy_n(reply.begin(), std::min(length, reply.size()), data);
        ok = reply.size() == length;
      }
    }
    transfers.push_back({false, {}, length, timeout, ok});
    return ok;
  }

  // The OUT packets only, in order.
  std::vector<std::vector<std::uint8_t>> Sent() const {
    std::vector<std::vector<std::uint8_t>> out;
    for (const auto& t : transfers)
      if (t.out) out.push_back(t.bytes);
    return out;
  }

  // The command bytes of the OUT packets, in order.
  std::vector<std::uint8_t> Commands() const {
    std::vector<std::uint8_t> out;
    for (const auto& t : transfers)
      if (t.out && !t.bytes.empty()) out.push_back(t.bytes[0]);
    return out;
  }

  bool openFailed = false;
  std::u16string manufacturer = u"Maker";
  std::u16string product;
  std::deque<std::vector<std::uint8_t>> replies;
  std::set<std::size_t> failing;  // indices of transfers (counted from 0) that fail
  std::vector<Transfer> transfers;
};

}  // namespace zep::hrx::testing
