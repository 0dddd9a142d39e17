/*
 * Wraps the four libHRX calls behind IHrx and turns every positive transfer result into a ZepError
 * through Check. End switches and applicator buttons are read as bits of one status word. The
 * motor direction and post-trigger are only stored locally, and RunMotor and ReadAScan apply them
 * on their next call. HardwareStartUp prepares the scanner: it initialises the board, checks the
 * type from the top identification byte, turns acquisition off and acknowledges the buttons.
 */
#include "scan/TZEP.h"

#include "common/Dialogs.h"
#include "usbdev/HRX.h"

namespace zep {

using namespace hrx::protocol;

namespace {

// Each method forwards to the global library function of the same name, and HrxLibrary hands out
// one static instance.
class HrxExports final : public IHrx {
 public:
  std::int16_t Init(char* buffer, std::int16_t length) override { return ::Init(buffer, length); }
  std::int16_t WriteSimple(std::int32_t command, std::uint32_t value) override { return ::WriteSimple(command, value); }
  std::int16_t ReadSimple(std::int32_t command, std::uint32_t* value) override { return ::ReadSimple(command, value); }
  std::int16_t GetAScan(std::uint16_t parameter, std::uint8_t* buffer) override {
    return ::GetAScan(parameter, buffer);
  }
};

// Only positive results count as failures; zero and negative results pass.
void Check(std::int16_t result) {
  if (result > 0) throw ZepError();
}

}  // namespace

const char* const kHardwareNotInitializedMessage =
    "The hardware could not be initialized.\rIt is not possible to perform a scan. The program will be closed.\r"
    "Please contact your service partner.\r\rDas A/D-Board konnte nicht initialisiert werden.\r"
    "Die Aufnahme kann nicht durchgefuehrt werden. Das Programm wird beendet.\r"
    "Bitte wenden Sie sich an Ihren Distributor.";

const char* const kHardwareIncompatibleMessage =
    "This scanning module is not compatible with your hardware.\rIt is not possible to perform a scan. "
    "The program will be closed.\rPlease contact your service partner.\r\r"
    "Das Scan-Modul ist nicht mit dem ausgew\u00e4hlten A/D-Board kompatibel.\r"
    "Die Aufnahme kann nicht durchgefuehrt werden. Das Programm wird beendet.\r"
    "Bitte wenden Sie sich an Ihren Distributor.";

IHrx& HrxLibrary() {
  static HrxExports exports;
  return exports;
}

TZEP::TZEP() : TZEP(HrxLibrary()) {}

TZEP::TZEP(IHrx& hrx) : hrx_(hrx) {}

void TZEP::Send(std::uint16_t command) { Check(hrx_.WriteSimple(command, 0)); }

std::int16_t TZEP::InitHardware() {
  char manufacturer[1024] = {};
  // The raw result is returned without Check, and HardwareStartUp treats a positive value as a
  // failed initialisation.
  return hrx_.Init(manufacturer, static_cast<std::int16_t>(sizeof manufacturer));
}

void TZEP::ReadIdentification(std::uint32_t& out) {
  std::uint32_t value = 0;
  Check(hrx_.ReadSimple(kReadIdentification, &value));
  out = value;
}

std::uint32_t TZEP::ReadStatus() {
  std::uint32_t value = 0;
  Check(hrx_.ReadSimple(kReadStatus, &value));
  return value;
}

// A clear switch bit means the switch is closed, so the end has been reached.
bool TZEP::LeftEndReached() { return (ReadStatus() & kLeftSwitchOpen) == 0; }

bool TZEP::RightEndReached() { return (ReadStatus() & kRightSwitchOpen) == 0; }

bool TZEP::PollButtons() {
  const std::uint32_t status = ReadStatus();
  if (status & kButtonRange1) SelectRange1();
  if (status & kButtonRange2) SelectRange2();
  // With both bits set, range 1 is selected first and then range 2, so range 2 remains. If the
  // first selection throws, the second is never sent.
  return (status & (kButtonRange1 | kButtonRange2)) != 0;
}

void TZEP::SelectRange(std::uint16_t command, int range) {
  const std::int16_t result = hrx_.WriteSimple(command, 0);
  // The range counts as selected even when the scanner did not hear it; the error comes after.
  selectedRange_ = range;
  if (rangeObserver_) rangeObserver_(range);
  Check(result);
}

void TZEP::SelectRange1() { SelectRange(kSelectRange1, 1); }

void TZEP::SelectRange2() { SelectRange(kSelectRange2, 2); }

void TZEP::AcknowledgeButton() {
  Send(kAcknowledgeFirst);
  Send(kAcknowledgeSecond);
}

void TZEP::SetAcquisition(bool on) {
  // The flag is set before sending, so it keeps the new value even when Send throws.
  acquiring_ = on;
  Send(on ? kAcquisitionOn : kAcquisitionOff);
}

void TZEP::RunMotor(bool run) {
  if (run) Send(direction_ ? kMotorLeft : kMotorRight);
}

void TZEP::StopMotor() { Send(kMotorStop); }

void TZEP::ReadAScan(bool& endReached, std::uint8_t* buffer) {
  endReached = false;
  Check(hrx_.GetAScan(static_cast<std::uint16_t>(postTrigger_), buffer));
  // The last byte of each echo line carries the switch bits, and the bit that is checked follows
  // the motor direction: the left switch when running left.
  const std::uint8_t last = buffer[kAScanBytes - 1];
  endReached = direction_ ? (last & kLeftSwitchOpenInBlock) == 0
                          : (last & kRightSwitchOpenInBlock) == 0;
}

std::int16_t TZEP::SetStep(int kind, int step) {
  std::uint16_t command;
  // The step is added to its base command and masked to the low byte, so a sum of 0x105 would be
  // sent as 0x05.
  if (kind == kStepSampleRate)
    command = static_cast<std::uint16_t>((kSampleRateStep0 + step) & 0xFF);
  else if (kind == kStepGain)
    command = static_cast<std::uint16_t>((kGainStep0 + step) & 0xFF);
  else
    return 1;
  Send(command);
  return 0;
}

TZEP::StartUp TZEP::HardwareStartUp() { return HardwareStartUp(Dialogs()); }

TZEP::StartUp TZEP::HardwareStartUp(IDialogs& dialogs) {
  if (InitHardware() > 0) {
    dialogs.Error(QString::fromUtf8(kHardwareNotInitializedMessage));
    return StartUp::NotInitialized;
  }
  std::uint32_t identification = 0;
  // A failed read here throws ZepError out of HardwareStartUp instead of returning a StartUp
  // value.
  ReadIdentification(identification);
  // Keeps bits 31..24: an identification of 0x12345678 gives type 0x12.
  hardwareType_ = identification >> 24;
  if (hardwareType_ != kHardwareType) {
    dialogs.Error(QString::fromUtf8(kHardwareIncompatibleMessage));
    return StartUp::Incompatible;
  }
  SetAcquisition(false);
  AcknowledgeButton();
  return StartUp::Ready;
}

}  // namespace zep
