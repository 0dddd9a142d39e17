#pragma once
// What the bytes on the wire mean to the scanner: command codes (the first byte of a command
// packet), the bits of the status word and of the last byte of an A-scan block. The simulator
// answers them and the scanner object sends them.
#include <cstddef>
#include <cstdint>

namespace zep::hrx::protocol {

// Sizes on the wire: a command packet, a reply word, an A-scan block (one echo line).
inline constexpr std::size_t kCommandBytes = 5;
inline constexpr std::size_t kReplyBytes = 4;
inline constexpr std::size_t kAScanBytes = 1024;

inline constexpr std::uint8_t kReadIdentification = 0xA0;  // reply: bits 31..24 the hardware type
inline constexpr std::uint8_t kSelectRange1 = 0xA1;        // "18 - 75 MHz"
inline constexpr std::uint8_t kSelectRange2 = 0xA2;        // "50 -75 MHz"
inline constexpr std::uint8_t kAScan = 0xC1;               // value bits 31..16: post-trigger; reply: 1024 bytes
inline constexpr std::uint8_t kMotorLeft = 0xC2;
inline constexpr std::uint8_t kMotorRight = 0xC3;
inline constexpr std::uint8_t kAcknowledgeSecond = 0xC4;
inline constexpr std::uint8_t kAcknowledgeFirst = 0xC5;
inline constexpr std::uint8_t kReadStatus = 0xC6;  // reply: the status word
inline constexpr std::uint8_t kAcquisitionOn = 0xC8;
inline constexpr std::uint8_t kAcquisitionOff = 0xC9;
inline constexpr std::uint8_t kMotorStop = 0xCA;
inline constexpr std::uint8_t kGainStep0 = 0xD1;        // + gain step 0 … 7 (200 % … 60 %)
inline constexpr std::uint8_t kSampleRateStep0 = 0xE0;  // + sample-rate step 0 … 10, 8 not used

inline constexpr std::uint32_t kHardwareType = 115;

// The post-trigger (value bits 31..16 of kAScan) the acquisition starts with.
inline constexpr std::int16_t kInitialPostTrigger = 11;

// Status word; a switch bit is clear while the transducer is at that end.
inline constexpr std::uint32_t kButtonRange1 = 0x01000000;
inline constexpr std::uint32_t kButtonRange2 = 0x02000000;
inline constexpr std::uint32_t kLeftSwitchOpen = 0x00000200;
inline constexpr std::uint32_t kRightSwitchOpen = 0x00000400;
// Byte 1023 of an A-scan block repeats the end switches.
inline constexpr std::uint8_t kLeftSwitchOpenInBlock = 0x02;
inline constexpr std::uint8_t kRightSwitchOpenInBlock = 0x04;

}  // namespace zep::hrx::protocol
