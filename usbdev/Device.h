#pragma once
// The library's device object: command packets, reply words and A-scan blocks over one
// transport. The C exports of libHRX.so forward to one process-wide instance; tests drive an
// instance over a recording transport or the simulator.
#include "usbdev/ScannerProtocol.h"
#include "usbdev/Transport.h"

#include <chrono>
#include <cstdint>
#include <memory>

namespace zep::hrx {

// The product string a scanner must report; anything else is not our scanner.
inline constexpr char kIdentification[] = "ZEP HRX USB Scanner";

inline constexpr std::chrono::milliseconds kOutTimeout{1000};
inline constexpr std::chrono::milliseconds kInTimeout{10000};

// The five bytes of a command packet: the command's low byte, then value most significant first.
void BuildCommandPacket(std::int32_t command, std::uint32_t value, std::uint8_t* packet);

// UTF-16 to Windows-1252, the 8-bit code page the library hands strings out in; a character
// the code page cannot hold becomes '?'.
std::string ToCp1252(const std::u16string& text);

class Device {
 public:
  // transport may be null: no USB layer at all, which Init reports as 1.
  explicit Device(std::unique_ptr<Transport> transport);

  std::int16_t Init(char* buffer, std::int16_t length);
  std::int16_t WriteSimple(std::int32_t command, std::uint32_t value);
  std::int16_t ReadSimple(std::int32_t command, std::uint32_t* value);
  std::int16_t GetAScan(std::uint16_t parameter, std::uint8_t* buffer);
  std::int16_t EP2Out(const std::uint8_t* data, std::uint16_t length);
  std::int16_t EP2In(std::uint8_t* data, std::uint16_t length);
  std::int16_t GetStringDescriptor(std::int16_t kind, char* buffer, std::int16_t size);

  Transport* transport() const { return transport_.get(); }

 private:
  std::unique_ptr<Transport> transport_;
};

}  // namespace zep::hrx
