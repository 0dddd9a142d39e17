#pragma once
// The real scanner over libusb-1.0: the first device with the scanner's vendor and product id,
// its first bulk OUT and first bulk IN endpoint, and its string descriptors.
#include "usbdev/Transport.h"

#include <cstdint>
#include <optional>
#include <string>

struct libusb_context;
struct libusb_device_handle;

namespace zep::hrx {

struct UsbId {
  std::uint16_t vendor = 0;
  std::uint16_t product = 0;
};

// The scanner's ids as delivered: the Cypress vendor id with the product id of the scanner's
// firmware. HRX_USB_ID=vvvv:pppp overrides them.
inline constexpr UsbId kDefaultUsbId{0x04B4, 0x1004};

// "vvvv:pppp" in hexadecimal; nullopt for anything else.
std::optional<UsbId> ParseUsbId(const std::string& text);

class LibusbTransport final : public Transport {
 public:
  explicit LibusbTransport(UsbId id);
  ~LibusbTransport() override;
  LibusbTransport(const LibusbTransport&) = delete;
  LibusbTransport& operator=(const LibusbTransport&) = delete;

  bool OpenFailed() const override { return openFailed_; }
  std::u16string Manufacturer() override { return manufacturer_; }
  std::u16string Product() override { return product_; }
  bool BulkOut(const std::uint8_t* data, std::size_t length, std::chrono::milliseconds timeout) override;
  bool BulkIn(std::uint8_t* data, std::size_t length, std::chrono::milliseconds timeout) override;

 private:
  void Open(UsbId id);
  bool FindEndpoints();
  std::u16string ReadString(std::uint8_t index, std::uint16_t language);

  libusb_context* context_ = nullptr;
  libusb_device_handle* handle_ = nullptr;
  int interface_ = -1;
  std::uint8_t out_ = 0;
  std::uint8_t in_ = 0;
  bool openFailed_ = false;
  std::u16string manufacturer_;
  std::u16string product_;
};

}  // namespace zep::hrx
