/*
 * Polls one end switch every 250 µs of the given clock until it matches or the limit is exceeded;
 * the switch is read before the time, so a match on the last read still counts.
 */
#include "scan/MotorMoves.h"

namespace zep::scan {

bool WaitForSwitch(TZEP& zep, IScanClock& clock, bool left, bool closed, IScanClock::time_point from,
                   std::chrono::milliseconds limit, const std::function<void()>& betweenPolls) {
  for (;;) {
    const bool isClosed = left ? zep.LeftEndReached() : zep.RightEndReached();
    if (isClosed == closed) return true;
    if (clock.Now() - from > limit) return false;
    if (betweenPolls) betweenPolls();
    clock.SleepFor(kSwitchPoll);
  }
}

}  // namespace zep::scan
