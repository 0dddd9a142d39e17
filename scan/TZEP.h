#pragma once
// The acquisition program's scanner object: every scanner operation (motor, end switches,
// applicator buttons, frequency range, sample rate, gain, post-trigger, one echo line) as a
// command of libHRX.so, and every failed transfer as a ZepError.
#include "usbdev/ScannerProtocol.h"

#include <cstdint>
#include <functional>
#include <stdexcept>

namespace zep {

class IDialogs;

// A transfer to or from the scanner failed. The text is the whole message the user sees.
class ZepError : public std::runtime_error {
 public:
  ZepError() : std::runtime_error("ZEP Kommunikationsfehler") {}
};

// The four library functions the scanner object uses, as libHRX.so exports them.
class IHrx {
 public:
  virtual ~IHrx() = default;
  virtual std::int16_t Init(char* buffer, std::int16_t length) = 0;
  virtual std::int16_t WriteSimple(std::int32_t command, std::uint32_t value) = 0;
  virtual std::int16_t ReadSimple(std::int32_t command, std::uint32_t* value) = 0;
  virtual std::int16_t GetAScan(std::uint16_t parameter, std::uint8_t* buffer) = 0;
};

// libHRX.so itself, linked at load time.
IHrx& HrxLibrary();

class TZEP {
 public:
  // The kinds of step SetStep takes.
  static constexpr int kStepSampleRate = 10;
  static constexpr int kStepGain = 20;

  // Over libHRX.so.
  TZEP();
  // Over another implementation of the library (tests).
  explicit TZEP(IHrx& hrx);

  // The result of Init; the manufacturer string it copies is not used.
  std::int16_t InitHardware();
  void ReadIdentification(std::uint32_t& out);
  std::uint32_t ReadStatus();
  bool LeftEndReached();
  bool RightEndReached();
  // Selects the range of a pressed applicator button (range 2 wins when both are pressed);
  // true when a button was pressed.
  bool PollButtons();
  void SelectRange1();
  void SelectRange2();
  void AcknowledgeButton();
  void SetAcquisition(bool on);
  bool Acquiring() const { return acquiring_; }
  // true: the next run goes towards the left end.
  void SetDirection(bool left) { direction_ = left; }
  bool Direction() const { return direction_; }
  // Runs the motor in the set direction; false sends nothing (stopping is StopMotor).
  void RunMotor(bool run);
  void StopMotor();
  void SetPostTrigger(std::int16_t value) { postTrigger_ = value; }
  std::int16_t PostTrigger() const { return postTrigger_; }
  // One echo line of hrx::protocol::kAScanBytes into buffer; endReached tells whether the end
  // the motor runs to has been reached.
  void ReadAScan(bool& endReached, std::uint8_t* buffer);
  // kind kStepSampleRate or kStepGain; 1 for any other kind, which sends nothing.
  std::int16_t SetStep(int kind, int step);

  // The selected frequency range, 1 or 2; the observer hears every selection, also one whose
  // command failed, before the error is raised.
  int SelectedRange() const { return selectedRange_; }
  void SetRangeObserver(std::function<void(int range)> observer) { rangeObserver_ = std::move(observer); }

  // Bits 31..24 of the identification, as read by the hardware start-up; 0 before.
  std::uint32_t HardwareType() const { return hardwareType_; }

  enum class StartUp { Ready, NotInitialized, Incompatible };
  // Identifies the scanner and prepares it: Init, identification and type check, acquisition
  // off, buttons acknowledged. NotInitialized and Incompatible have shown their message; the
  // program then ends.
  StartUp HardwareStartUp();
  StartUp HardwareStartUp(IDialogs& dialogs);

 private:
  void Send(std::uint16_t command);
  void SelectRange(std::uint16_t command, int range);

  IHrx& hrx_;
  bool direction_ = false;
  bool acquiring_ = false;
  std::int16_t postTrigger_ = hrx::protocol::kInitialPostTrigger;
  int selectedRange_ = 1;
  std::uint32_t hardwareType_ = 0;
  std::function<void(int)> rangeObserver_;
};

// The messages of the hardware start-up ("\r" is a line break in the message box).
extern const char* const kHardwareNotInitializedMessage;
extern const char* const kHardwareIncompatibleMessage;

}  // namespace zep
