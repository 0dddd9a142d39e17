/*
 * Opens the first USB device whose vendor and product match a UsbId, claims the first interface
 * with bulk endpoints in both directions, and reads its manufacturer and product strings once, at
 * open time. After construction, handle_ is either a claimed, ready device or null. openFailed_
 * tells a device that was found but could not be opened or claimed apart from one that was never
 * found. BulkOut and BulkIn then move whole blocks over the two remembered endpoints. The
 * destructor releases the interface, closes the handle and ends the libusb context, in that order.
 */
#include "usbdev/LibusbTransport.h"

#include <libusb.h>

#include <algorithm>

namespace zep::hrx {
namespace {

constexpr std::size_t kMaxStringChars = 255;

// Accepts one to four hex digits in either case, with no prefix or sign: "04b4" gives 0x04B4. Four
// digits cannot exceed 16 bits, so the cast loses nothing.
bool ParseHex16(const std::string& text, std::uint16_t& out) {
  if (text.empty() || text.size() > 4) return false;
  unsigned v = 0;
  for (char c : text) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return false;
    v = v * 16 + unsigned(d);
  }
  out = static_cast<std::uint16_t>(v);
  return true;
}

}  // namespace

// Expects "VVVV:PPPP". An empty side fails, and so does a second colon, because ':' is not a hex
// digit.
std::optional<UsbId> ParseUsbId(const std::string& text) {
  const auto colon = text.find(':');
  if (colon == std::string::npos) return std::nullopt;
  UsbId id;
  if (!ParseHex16(text.substr(0, colon), id.vendor) || !ParseHex16(text.substr(colon + 1), id.product))
    return std::nullopt;
  return id;
}

LibusbTransport::LibusbTransport(UsbId id) { Open(id); }

LibusbTransport::~LibusbTransport() {
  if (handle_) {
    // The interface is released only if it was claimed; interface_ stays below 0 otherwise.
    if (interface_ >= 0) libusb_release_interface(handle_, interface_);
    libusb_close(handle_);
  }
  if (context_) libusb_exit(context_);
}

void LibusbTransport::Open(UsbId id) {
  // A machine whose USB stack cannot be started has no scanner either; Init says so with 2.
  if (libusb_init(&context_) != 0) {
    context_ = nullptr;
    return;
  }
  libusb_device** list = nullptr;
  // A negative count, which is a libusb error, skips the loop and leaves the device unfound.
  const ssize_t count = libusb_get_device_list(context_, &list);
  libusb_device* found = nullptr;
  libusb_device_descriptor descriptor{};
  // The first device with both IDs is taken; any further matching device is ignored.
  for (ssize_t i = 0; i < count && !found; ++i) {
    libusb_device_descriptor d{};
    if (libusb_get_device_descriptor(list[i], &d) == 0 && d.idVendor == id.vendor && d.idProduct == id.product) {
      found = list[i];
      descriptor = d;
    }
  }
  // A device that is not found leaves openFailed_ false; only one that is found but cannot be
  // opened sets it.
  if (found && libusb_open(found, &handle_) != 0) {
    handle_ = nullptr;
    openFailed_ = true;
  }
  // Freeing the list with unref set is allowed here, because an open handle holds its own
  // reference to its device.
  if (list) libusb_free_device_list(list, 1);
  if (!handle_) return;

  if (!FindEndpoints()) {
    libusb_close(handle_);
    handle_ = nullptr;
    openFailed_ = true;
    return;
  }
  // The strings are read after the interface is ours, so that a scanner whose interface another
  // program holds is reported as not openable rather than identified.
  std::uint8_t languages[4] = {};
  std::uint16_t language = 0x0409;
  // String descriptor 0 lists language IDs, and the first ID is bytes 2 and 3, little-endian;
  // 0x0409 (US English) is used when the list is missing or short.
  if (libusb_get_string_descriptor(handle_, 0, 0, languages, sizeof languages) >= 4)
    language = static_cast<std::uint16_t>(languages[2] | languages[3] << 8);
  manufacturer_ = ReadString(descriptor.iManufacturer, language);
  product_ = ReadString(descriptor.iProduct, language);
}

bool LibusbTransport::FindEndpoints() {
  libusb_config_descriptor* config = nullptr;
  if (libusb_get_active_config_descriptor(libusb_get_device(handle_), &config) != 0) return false;
  // The first interface that carries a bulk OUT and a bulk IN endpoint; the first of each there.
  int interfaceNumber = -1;
  std::uint8_t out = 0, in = 0;
  // Only alternate setting 0 of each interface is examined, and the search stops at the first
  // interface that has both directions.
  for (int i = 0; i < config->bNumInterfaces && interfaceNumber < 0; ++i) {
    const libusb_interface& itf = config->interface[i];
    if (itf.num_altsetting < 1) continue;
    const libusb_interface_descriptor& alt = itf.altsetting[0];
    std::uint8_t firstOut = 0, firstIn = 0;
    for (int e = 0; e < alt.bNumEndpoints; ++e) {
      const libusb_endpoint_descriptor& ep = alt.endpoint[e];
      if ((ep.bmAttributes & LIBUSB_TRANSFER_TYPE_MASK) != LIBUSB_TRANSFER_TYPE_BULK) continue;
      const bool isIn = (ep.bEndpointAddress & LIBUSB_ENDPOINT_DIR_MASK) == LIBUSB_ENDPOINT_IN;
      // Address 0 means "none yet"; endpoint 0 is the control endpoint and is never bulk, so no
      // real bulk endpoint is mistaken for it.
      if (isIn && firstIn == 0) firstIn = ep.bEndpointAddress;
      if (!isIn && firstOut == 0) firstOut = ep.bEndpointAddress;
    }
    if (firstOut != 0 && firstIn != 0) {
      interfaceNumber = alt.bInterfaceNumber;
      out = firstOut;
      in = firstIn;
    }
  }
  libusb_free_config_descriptor(config);
  if (interfaceNumber < 0) return false;
  // Lets libusb detach a kernel driver bound to the interface, so that the claim can succeed; the
  // result is not checked.
  libusb_set_auto_detach_kernel_driver(handle_, 1);
  if (libusb_claim_interface(handle_, interfaceNumber) != 0) return false;
  // The endpoints are stored only after a successful claim, so a failed claim leaves interface_ at
  // -1 and the destructor does not release anything.
  interface_ = interfaceNumber;
  out_ = out;
  in_ = in;
  return true;
}

std::u16string LibusbTransport::ReadString(std::uint8_t index, std::uint16_t language) {
  // Index 0 means the device has no such string.
  if (index == 0) return {};
  std::uint8_t raw[2 + 2 * kMaxStringChars] = {};
  const int n = libusb_get_string_descriptor(handle_, index, language, raw, sizeof raw);
  if (n < 2 || raw[1] != LIBUSB_DT_STRING) return {};
  // The copy is limited by both the bytes received and the descriptor's own length byte. With n =
  // 10 and length 10, the UTF-16LE units at offsets 2, 4, 6 and 8 give four characters; an odd
  // trailing byte is dropped.
  const int bytes = std::min<int>(n, raw[0]);
  std::u16string text;
  for (int i = 2; i + 1 < bytes; i += 2) text.push_back(static_cast<char16_t>(raw[i] | raw[i + 1] << 8));
  return text;
}

bool LibusbTransport::BulkOut(const std::uint8_t* data, std::size_t length, std::chrono::milliseconds timeout) {
  if (!handle_) return false;
  int moved = 0;
  // libusb takes a non-const buffer for both directions; an OUT transfer only reads it.
  const int rc = libusb_bulk_transfer(handle_, out_, const_cast<std::uint8_t*>(data), static_cast<int>(length),
                                      &moved, static_cast<unsigned>(timeout.count()));
  // A partial transfer counts as a failure: all length bytes must have gone out within the
  // timeout.
  return rc == 0 && static_cast<std::size_t>(moved) == length;
}

bool LibusbTransport::BulkIn(std::uint8_t* data, std::size_t length, std::chrono::milliseconds timeout) {
  if (!handle_) return false;
  int moved = 0;
  // The block is read from the IN endpoint found when the interface was claimed; the timeout is in
  // milliseconds.
  const int rc = libusb_bulk_transfer(handle_, in_, data, static_cast<int>(length), &moved,
                                      static_cast<unsigned>(timeout.count()));
  // A short block is as useless to the caller as none.
  return rc == 0 && static_cast<std::size_t>(moved) == length;
}

}  // namespace zep::hrx
