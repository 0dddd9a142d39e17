#pragma once
// What the library needs from the USB layer: the scanner's two string descriptors and one
// synchronous bulk transfer on its first bulk OUT and first bulk IN endpoint. The real scanner
// (libusb), the scanner simulator and the protocol trace all sit behind this.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

namespace zep::hrx {

class Transport {
 public:
  virtual ~Transport() = default;

  // True when a scanner was found but could not be opened (no access rights, claimed by
  // another program). Init reports this as its result 1.
  virtual bool OpenFailed() const = 0;

  // The device's manufacturer and product strings; empty when no device is open.
  virtual std::u16string Manufacturer() = 0;
  virtual std::u16string Product() = 0;

  // One synchronous transfer of exactly length bytes. A transfer that fails, times out or
  // moves fewer bytes returns false; an IN transfer may then have written a part of data.
  virtual bool BulkOut(const std::uint8_t* data, std::size_t length, std::chrono::milliseconds timeout) = 0;
  virtual bool BulkIn(std::uint8_t* data, std::size_t length, std::chrono::milliseconds timeout) = 0;
};

}  // namespace zep::hrx
