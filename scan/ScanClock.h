#pragma once
// The acquisition's time: a monotonic clock to time passes and lines, and sleeping until a
// moment on it. The program sleeps on the steady clock; tests and benchmarks drive a manual
// clock that jumps to each deadline, and hand the same time to the scanner simulator, so that
// a pass of the simulated motor takes no real time at all.
#include <chrono>
#include <thread>

namespace zep::scan {

class IScanClock {
 public:
  using time_point = std::chrono::steady_clock::time_point;
  using duration = std::chrono::steady_clock::duration;

  virtual ~IScanClock() = default;
  virtual time_point Now() = 0;
  // Returns at the deadline or soon after it, at once when it has passed.
  virtual void SleepUntil(time_point deadline) = 0;
  void SleepFor(duration d) { SleepUntil(Now() + d); }
};

class SteadyScanClock final : public IScanClock {
 public:
  time_point Now() override { return std::chrono::steady_clock::now(); }
  void SleepUntil(time_point deadline) override { std::this_thread::sleep_until(deadline); }
};

// Time that passes only when someone sleeps: every sleep ends exactly at its deadline.
class ManualScanClock final : public IScanClock {
 public:
  time_point Now() override { return now_; }
  void SleepUntil(time_point deadline) override {
    if (deadline > now_) now_ = deadline;
  }
  void Advance(duration d) { now_ += d; }

 private:
  time_point now_{std::chrono::hours(1)};
};

// The performance counter of the calibration file's travel times: ticks of 100 ns.
using PerfTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

}  // namespace zep::scan
