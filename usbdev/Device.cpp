/*
 * Implements the device object and two encoding helpers. Commands go out as five-byte packets
 * built by BuildCommandPacket, replies come back as four big-endian bytes, and A-scan blocks are
 * read whole from the bulk IN side. Every transfer passes through EP2Out and EP2In, which turn the
 * transport's true or false into 0 or 1. Init checks the product string against kIdentification
 * before it hands out the manufacturer string and sends a starting gain command. Strings leave the
 * library in Windows-1252 through ToCp1252.
 */
#include "usbdev/Device.h"

#include <algorithm>
#include <cstring>

namespace zep::hrx {
namespace {

using protocol::kAScanBytes;
using protocol::kCommandBytes;
using protocol::kReplyBytes;

constexpr std::int16_t kOk = 0;
constexpr std::int16_t kFailed = 1;
constexpr std::int16_t kNotOurScanner = 2;
constexpr std::size_t kProductBufferBytes = 100;

// The characters of 0x80..0x9F in Windows-1252; 0 where the code page has no character.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Below 0x80 and from 0xA0 to 0xFF, UTF-16 and Windows-1252 agree, so the character is its own
// byte. A character at index i of the table becomes 0x80 + i. Anything else, for example U+0085,
// finds no entry and becomes '?'.
char Cp1252Byte(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] != 0 && kCp1252High[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

// Only the command's low byte is sent. For command 0x1AB and value 0x12345678 the packet is AB 12
// 34 56 78.
void BuildCommandPacket(std::int32_t command, std::uint32_t value, std::uint8_t* packet) {
  packet[0] = static_cast<std::uint8_t>(command & 0xFF);
  packet[1] = static_cast<std::uint8_t>(value >> 24);
  packet[2] = static_cast<std::uint8_t>(value >> 16);
  packet[3] = static_cast<std::uint8_t>(value >> 8);
  packet[4] = static_cast<std::uint8_t>(value);
}

std::string ToCp1252(const std::u16string& text) {
  std::string out;
  // Each UTF-16 unit gives exactly one byte, so the output is as long as the input.
  out.reserve(text.size());
  for (char16_t c : text) out.push_back(Cp1252Byte(c));
  return out;
}

Device::Device(std::unique_ptr<Transport> transport) : transport_(std::move(transport)) {}

std::int16_t Device::Init(char* buffer, std::int16_t length) {
  // A transport that exists but failed to open is reported as 1, the same as having no transport.
  if (!transport_ || transport_->OpenFailed()) return kFailed;
  char product[kProductBufferBytes] = {};
  // product starts zeroed and is at most 99 characters plus the terminator, so a missing or empty
  // product string fails the comparison and Init returns 2.
  GetStringDescriptor(2, product, static_cast<std::int16_t>(sizeof product));
  if (std::strcmp(product, kIdentification) != 0) return kNotOurScanner;
  // The caller's buffer gets the manufacturer string, and this call's result is what Init returns,
  // for example 1 for a null buffer.
  const std::int16_t result = GetStringDescriptor(1, buffer, length);
  // The scanner starts from a known gain; whether it took the command does not change the result.
  WriteSimple(protocol::kGainStep0, 0);
  return result;
}

std::int16_t Device::WriteSimple(std::int32_t command, std::uint32_t value) {
  std::uint8_t packet[kCommandBytes];
  BuildCommandPacket(command, value, packet);
  return EP2Out(packet, kCommandBytes);
}

// *value is both input and output: it is sent as the command's value, then replaced by the reply.
std::int16_t Device::ReadSimple(std::int32_t command, std::uint32_t* value) {
  if (value == nullptr) return kFailed;
  std::uint8_t packet[kCommandBytes];
  BuildCommandPacket(command, *value, packet);
  std::int16_t result = EP2Out(packet, kCommandBytes);
  // The packet is cleared before the reply is read into it, so no byte of the command can show up
  // in *value.
  std::memset(packet, 0, sizeof packet);
  if (result == kOk) result = EP2In(packet, kReplyBytes);
  // Also after a failure: the caller then sees zero or the part of the reply that arrived.
  *value = std::uint32_t(packet[0]) << 24 | std::uint32_t(packet[1]) << 16 | std::uint32_t(packet[2]) << 8 |
           std::uint32_t(packet[3]);
  return result;
}

// The parameter fills the upper 16 bits, so parameter 5 sends value 0x00050000. The A-scan is read
// only when the command went out.
std::int16_t Device::GetAScan(std::uint16_t parameter, std::uint8_t* buffer) {
  if (buffer == nullptr) return kFailed;
  const std::int16_t result = WriteSimple(protocol::kAScan, std::uint32_t(parameter) << 16);
  if (result != kOk) return result;
  return EP2In(buffer, kAScanBytes);
}

std::int16_t Device::EP2Out(const std::uint8_t* data, std::uint16_t length) {
  // A missing transport, null data or zero length fails without touching the USB layer.
  if (!transport_ || data == nullptr || length == 0) return kFailed;
  return transport_->BulkOut(data, length, kOutTimeout) ? kOk : kFailed;
}

std::int16_t Device::EP2In(std::uint8_t* data, std::uint16_t length) {
  if (!transport_ || data == nullptr || length == 0) return kFailed;
  return transport_->BulkIn(data, length, kInTimeout) ? kOk : kFailed;
}

std::int16_t Device::GetStringDescriptor(std::int16_t kind, char* buffer, std::int16_t size) {
  // The kind is checked first: 1 is the manufacturer, 2 the product, and any other kind fails.
  if (kind != 1 && kind != 2) return kFailed;
  // A buffer too small for the string receives its beginning, always zero-terminated.
  if (buffer == nullptr || size <= 0) return kFailed;
  std::string text;
  // Without a transport the string is empty, and the call still succeeds with just a terminator.
  if (transport_) text = ToCp1252(kind == 1 ? transport_->Manufacturer() : transport_->Product());
  // Room is kept for the terminator: with size 4, "ZEP HRX" yields "ZEP".
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(size) - 1);
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return kOk;
}

}  // namespace zep::hrx
