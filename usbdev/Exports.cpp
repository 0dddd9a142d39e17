// The seven exports over one process-wide device object. It is made on the first call rather
// than when the library is mapped, so that a program can still set the HRX_* variables first.
#include "usbdev/HRX.h"

#include "usbdev/Device.h"
#include "usbdev/OpenTransport.h"

namespace {

zep::hrx::Device& TheDevice() {
  static zep::hrx::Device device(zep::hrx::OpenTransport());
  return device;
}

}  // namespace

extern "C" {

std::int16_t Init(char* buffer, std::int16_t length) { return TheDevice().Init(buffer, length); }

std::int16_t EP2In(std::uint8_t* data, std::uint16_t length) { return TheDevice().EP2In(data, length); }

std::int16_t EP2Out(std::uint8_t* data, std::uint16_t length) { return TheDevice().EP2Out(data, length); }

std::int16_t ReadSimple(std::int32_t command, std::uint32_t* value) { return TheDevice().ReadSimple(command, value); }

std::int16_t WriteSimple(std::int32_t command, std::uint32_t value) { return TheDevice().WriteSimple(command, value); }

std::int16_t GetAScan(std::uint16_t parameter, std::uint8_t* buffer) { return TheDevice().GetAScan(parameter, buffer); }

std::int16_t GetStringDescriptor(std::int16_t kind, char* buffer, std::int16_t size) {
  return TheDevice().GetStringDescriptor(kind, buffer, size);
}

}
