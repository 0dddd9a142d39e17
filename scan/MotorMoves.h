#pragma once
// Waiting for an end switch of the applicator, bounded in time: the acquisition, the motor
// control and the live A-scan all move the carriage from end to end this way.
#include "scan/ScanClock.h"
#include "scan/TZEP.h"

#include <chrono>
#include <functional>

namespace zep::scan {

// How often an end switch is asked while the carriage is waited for.
inline constexpr std::chrono::microseconds kSwitchPoll{250};

// Asks the end switch of one side until it reports `closed` (true: the carriage is at that
// end); false when more than `limit` has passed since `from`. betweenPolls runs between two
// questions (the pending events, where the caller lets them run).
bool WaitForSwitch(TZEP& zep, IScanClock& clock, bool left, bool closed, IScanClock::time_point from,
                   std::chrono::milliseconds limit, const std::function<void()>& betweenPolls = {});

}  // namespace zep::scan
