/*
 * Asks for the round-robin real-time class at its lowest priority, and if that is refused, lowers
 * the calling thread's nice value by 5; the result reports which of the two was granted.
 */
#include "scan/ThreadPriority.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace zep::scan {

TimingPriority RaiseTimingPriority() {
  sched_param param{};
  param.sched_priority = sched_get_priority_min(SCHED_RR);
  if (pthread_setschedparam(pthread_self(), SCHED_RR, &param) == 0) return TimingPriority::RealTime;
  // Linux keeps a nice value per thread.
  const auto self = static_cast<id_t>(::gettid());
  const int current = getpriority(PRIO_PROCESS, self);
  // A lower nice value means higher precedence: a thread at nice 0 goes to -5.
  if (setpriority(PRIO_PROCESS, self, current - 5) == 0) return TimingPriority::Raised;
  return TimingPriority::Normal;
}

const char* TimingPriorityName(TimingPriority priority) {
  switch (priority) {
    case TimingPriority::RealTime: return "real-time";
    case TimingPriority::Raised: return "raised";
    default: return "normal";
  }
}

}  // namespace zep::scan
