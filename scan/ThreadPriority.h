#pragma once
// The thread that times the lines of a pass asks the system for precedence over ordinary work,
// as the acquisition program always did (it ran with a raised priority class), so that a busy
// computer wakes it on time for each line.
namespace zep::scan {

enum class TimingPriority {
  RealTime,  // round-robin real-time class at its lowest priority (RLIMIT_RTPRIO or the right to)
  Raised,    // a nice value 5 below the process's
  Normal,    // neither was granted
};

// For the calling thread. The acquisition's loops sleep between their lines and every wait is
// bounded, so the real-time class cannot hold a core.
TimingPriority RaiseTimingPriority();
const char* TimingPriorityName(TimingPriority priority);

}  // namespace zep::scan
