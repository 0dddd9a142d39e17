/*
 * Runs the applicator motor through TZEP for the motor control dialog, and centres the carriage by
 * timing one pass between the end switches.
 */
#include "scan/MotorControlModel.h"

#include "scan/MotorMoves.h"

namespace zep::scan {

QString MotorMiddleTimeOutText() {
  return QStringLiteral(
      "Der Schlitten hat den Endschalter nicht rechtzeitig erreicht. Der Motor wurde angehalten.\r"
      "Bitte pruefen Sie den Applikator.");
}

MotorSwitches TMotorControlModel::Tick() {
  MotorSwitches s;
  s.right = zep_.RightEndReached();
  s.left = zep_.LeftEndReached();
  s.button = zep_.PollButtons();
  // The button is acknowledged on every tick, pressed or not.
  zep_.AcknowledgeButton();
  return s;
}

void TMotorControlModel::RunTowards(bool left) {
  if (left ? zep_.LeftEndReached() : zep_.RightEndReached()) return;
  zep_.SetDirection(left);
  zep_.RunMotor(true);
}

void TMotorControlModel::MotorLeft() { RunTowards(true); }

void TMotorControlModel::MotorRight() { RunTowards(false); }

bool TMotorControlModel::Failed() {
  zep_.StopMotor();
  dialogs_.Error(MotorMiddleTimeOutText());
  return false;
}

bool TMotorControlModel::MotorMiddle() {
  auto from = clock_.Now();
  RunTowards(true);
  if (!WaitForSwitch(zep_, clock_, true, true, from, kMoveLimit)) return Failed();
  from = clock_.Now();
  RunTowards(false);
  if (!WaitForSwitch(zep_, clock_, true, false, from, kLeaveLimit)) return Failed();
  const auto passStart = clock_.Now();
  // The right end is waited for from the start of the run, so both waits share its 2000 ms; the
  // pass itself is timed from the moment the left switch opens.
  if (!WaitForSwitch(zep_, clock_, false, true, from, kMoveLimit)) return Failed();
  travel_ = std::chrono::duration_cast<PerfTicks>(clock_.Now() - passStart).count();
  RunTowards(true);
  // Runs back left for half the pass: 12,000,000 ticks, which is 1.2 s, give 0.6 s.
  clock_.SleepUntil(clock_.Now() + std::chrono::duration_cast<IScanClock::duration>(PerfTicks(travel_ / 2)));
  zep_.StopMotor();
  return true;
}

}  // namespace zep::scan
