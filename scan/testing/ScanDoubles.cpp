/*
 * Acts as a scanner that exists only in software. Each transfer is recorded and can be made to
 * fail through failAfter. WriteSimple sets the motor direction and, on a start to the right,
 * resets the pass counters. ReadSimple moves the carriage between Left, Between and Right and
 * builds the status word. GetAScan takes one script entry per pass and fills each block so that
 * its last byte carries the switch bits. All three share motor_, place_ and the per-pass counters.
 */
#include "scan/testing/ScanDoubles.h"

#include "usbdev/ScannerProtocol.h"

#include <cstring>
#include <utility>

namespace zep::scan::testing {

using namespace hrx::protocol;

bool ScriptedScanner::Fail() {
  // failAfter counts the transfers that still succeed: with 2, the first two calls pass and every
  // later call fails.
  if (!failAfter) return false;
  if (*failAfter == 0) return true;
  --*failAfter;
  return false;
}

std::int16_t ScriptedScanner::Init(char* buffer, std::int16_t) {
  std::strcpy(buffer, "scripted");
  return 0;
}

std::int16_t ScriptedScanner::WriteSimple(std::int32_t command, std::uint32_t) {
  const auto code = static_cast<std::uint8_t>(command);
  commands.push_back(code);
  if (Fail()) return 1;
  // Any command disarms, so the buttons clear only when kAcknowledgeSecond directly follows
  // kAcknowledgeFirst.
  const bool armed = std::exchange(armed_, false);
  switch (code) {
    case kMotorLeft:
      if (!motorStuck) motor_ = -1;
      break;
    case kMotorRight:
      // A start to the right at the right end, or while stuck, keeps the previous pass counters
      // and script state.
      if (motorStuck || place_ == Place::Right) break;
      motor_ = +1;
      readsInPass_ = 0;
      pollsInPass_ = 0;
      endAt_ = -1;
      scriptTaken_ = false;
      break;
    case kMotorStop: motor_ = 0; break;
    case kAcknowledgeFirst: armed_ = true; break;
    case kAcknowledgeSecond:
      if (armed) buttons = 0;
      break;
    default: break;
  }
  return 0;
}

std::int16_t ScriptedScanner::ReadSimple(std::int32_t command, std::uint32_t* value) {
  const auto code = static_cast<std::uint8_t>(command);
  commands.push_back(code);
  if (Fail()) return 1;
  armed_ = false;
  if (code == kReadIdentification) {
    *value = kHardwareType << 24;
    return 0;
  }
  // The carriage arrives at the left at once; towards the right it leaves the left end at
  // the first look and reaches the right end when the script says.
  if (motor_ < 0) {
    place_ = Place::Left;
    // Once stuck, later motor commands are ignored, so the carriage stays at the left.
    if (stickAtLeftAfterPasses >= 0 && passes >= stickAtLeftAfterPasses) motorStuck = true;
  }
  if (motor_ > 0) {
    ++pollsInPass_;
    if (place_ == Place::Left) place_ = Place::Between;
    // With a script entry set, only GetAScan reaches the right end; with rightAfterPolls 2, the
    // second status read after the start reports it.
    if (endAt_ < 0 && pollsInPass_ >= rightAfterPolls) place_ = Place::Right;
  }
  std::uint32_t status = buttons;
  if (place_ != Place::Left) status |= kLeftSwitchOpen;
  if (place_ != Place::Right) status |= kRightSwitchOpen;
  *value = status;
  return 0;
}

std::int16_t ScriptedScanner::GetAScan(std::uint16_t parameter, std::uint8_t* buffer) {
  commands.push_back(kAScan);
  postTriggers.push_back(parameter);
  if (Fail()) return 1;
  armed_ = false;
  const int read = motor_ > 0 ? readsInPass_ : -1;
  if (motor_ > 0) {
    // A move to the right that reads lines is a pass: it takes the next line of the script.
    if (!std::exchange(scriptTaken_, true)) {
      ++passes;
      if (!endAtRead.empty()) {
        endAt_ = endAtRead.front();
        endAtRead.pop_front();
      }
    }
    if (place_ == Place::Left) place_ = Place::Between;
    // With endAt_ 300, block index 300 already shows the right switch closed.
    if (endAt_ >= 0 && readsInPass_ >= endAt_) place_ = Place::Right;
    ++readsInPass_;
  }
  std::memset(buffer, sampleOf ? sampleOf(read) : sample, 1024);
  std::uint8_t& last = buffer[1023];
  // The sample value may carry switch bits; clear them before setting them from place_.
  last &= static_cast<std::uint8_t>(~(kLeftSwitchOpenInBlock | kRightSwitchOpenInBlock));
  if (place_ != Place::Left) last |= kLeftSwitchOpenInBlock;
  if (place_ != Place::Right) last |= kRightSwitchOpenInBlock;
  return 0;
}

}  // namespace zep::scan::testing
