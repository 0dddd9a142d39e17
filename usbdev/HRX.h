#pragma once
// The exports of libHRX.so, the USB device library: command packets, reply words and A-scan
// blocks between the acquisition program and the scanner. Results: 0 success, 1 failure;
// Init also 2 when no scanner of ours is attached. Calls must not overlap.
#include <cstdint>

extern "C" {

std::int16_t Init(char* buffer, std::int16_t length);
std::int16_t EP2In(std::uint8_t* data, std::uint16_t length);
std::int16_t EP2Out(std::uint8_t* data, std::uint16_t length);
std::int16_t ReadSimple(std::int32_t command, std::uint32_t* value);
std::int16_t WriteSimple(std::int32_t command, std::uint32_t value);
std::int16_t GetAScan(std::uint16_t parameter, std::uint8_t* buffer);
std::int16_t GetStringDescriptor(std::int16_t kind, char* buffer, std::int16_t size);

}
