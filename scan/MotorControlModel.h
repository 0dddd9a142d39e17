#pragma once
// The motor control dialog without its window ("Motor Steuerung", a service tool): the end
// switches and the applicator button every 50 ms, the carriage run to either end by hand, and
// centring it between the ends.
#include "common/Dialogs.h"
#include "scan/ScanClock.h"
#include "scan/TZEP.h"

#include <chrono>
#include <cstdint>

namespace zep::scan {

struct MotorSwitches {
  bool left = false;    // "Endschalter Links"
  bool right = false;   // "Endschalter Rechts"
  bool button = false;  // "Taster"
  bool operator==(const MotorSwitches&) const = default;
};

class TMotorControlModel {
 public:
  TMotorControlModel(TZEP& zep, IScanClock& clock, IDialogs& dialogs) : zep_(zep), clock_(clock), dialogs_(dialogs) {}

  // One tick of the 50 ms timer: both end switches, a button press (acknowledged).
  MotorSwitches Tick();
  // "Motor links", "Motor rechts": run towards that end unless it is reached; no stop is sent,
  // the end switch stops the motor.
  void MotorLeft();
  void MotorRight();
  // "Motor Mitte": to the left end, a timed pass to the right end, and back for half of it.
  // Every wait is bounded; a carriage that does not arrive stops the motor and is reported.
  // false on such a time-out.
  bool MotorMiddle();
  // The pass of the last "Motor Mitte", in ticks of 100 ns.
  std::int64_t Travel() const { return travel_; }

  static constexpr std::chrono::milliseconds kMoveLimit{2000};
  static constexpr std::chrono::milliseconds kLeaveLimit{200};

 private:
  void RunTowards(bool left);
  bool Failed();

  TZEP& zep_;
  IScanClock& clock_;
  IDialogs& dialogs_;
  std::int64_t travel_ = 0;
};

QString MotorMiddleTimeOutText();

}  // namespace zep::scan
