#pragma once
// The scanner simulator: speaks the scanner's wire protocol so that the acquisition program,
// the tests and the demos run without an applicator attached.
//
// A motor carries the transducer across 12.8 mm in real time and stops at an end switch; the
// end switches report in the status word and in byte 1023 of each A-scan block. An A-scan
// request answers with an echo line of the skin model at the transducer's lateral position,
// with the depth window of the sample-rate step, delayed by the post-trigger, scaled by the
// gain step and shaped by the frequency range.
//
// Tests and demos steer it with a small command language (see Command()), given in code, in
// HRX_SIM_COMMANDS at start, or appended to the HRX_SIM_CONTROL file while it runs.
#include "phantom/SkinModel.h"
#include "usbdev/Transport.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace zep::hrx {

struct SimulatorOptions {
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // One pass from one end switch to the other.
  std::chrono::milliseconds travelTime{400};
  // steady_clock::now when empty; tests put a hand-driven clock here.
  Clock clock;
  // A file whose lines are taken as commands while the simulator runs; empty for none.
  std::string controlFile;
  // Compute the lines of the current settings on a second thread so that a pass keeps pace.
  bool prepareAhead = true;
};

// HRX_SIM_TRAVEL_MS and HRX_SIM_CONTROL; the defaults above for what is not set.
SimulatorOptions SimulatorOptionsFromEnvironment();

class Simulator final : public Transport {
 public:
  static constexpr double kWidthMm = phantom::SkinModel::kScanWidthMm;
  // One post-trigger unit delays the record by 1.36 µs of echo time, 1062.5 µm of depth; at
  // the post-trigger the acquisition starts with the record starts a little above the skin surface.
  static constexpr double kDepthPerPostTriggerUm = 1062.5;
  static constexpr char16_t kManufacturer[] = u"ZEP Scanner Simulator";

  enum class Motor { Stopped, Left, Right };

  explicit Simulator(SimulatorOptions options = {});
  ~Simulator() override;
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;

  bool OpenFailed() const override { return false; }
  std::u16string Manufacturer() override;
  std::u16string Product() override;
  bool BulkOut(const std::uint8_t* data, std::size_t length, std::chrono::milliseconds timeout) override;
  bool BulkIn(std::uint8_t* data, std::size_t length, std::chrono::milliseconds timeout) override;

  // The command language, one command per call (case and surrounding blanks do not matter):
  //   button 1 | button 2          press an applicator button (cleared by the acknowledge pair)
  //   fail-after N                 the next N transfers succeed, every later one fails
  //   fail-after off               transfers succeed again
  //   motor stuck | motor ok       the motor takes its commands but the transducer does not move
  //   switch left|right stuck      that end switch never closes
  //   switch left|right ok
  //   air | skin                   applicator lifted off the skin (only noise) or back on it
  // Returns false, changing nothing, for anything else.
  bool Command(std::string_view command);
  // Several commands separated by ';' or line breaks; false when any was not understood.
  bool Commands(std::string_view commands);

  void PressButton(int range);
  void FailAfter(std::optional<long> transfers);
  void SetMotorStuck(bool stuck);
  void SetSwitchStuck(bool left, bool stuck);
  void SetOnSkin(bool onSkin);

  // What the scanner is doing now.
  double PositionMm();
  Motor MotorState();
  bool LeftSwitchClosed();
  bool RightSwitchClosed();
  std::uint32_t Status();
  int Range() const { return range_; }
  int GainStep() const { return gainStep_; }
  int SampleRateStep() const { return rateStep_; }
  bool Acquiring() const { return acquiring_; }

  // Sample rate of a sample-rate step in MHz; 0 for a step the scanner does not know.
  static double SampleRateMHz(int step);

 private:
  struct LineSettings {
    int rateStep = 0;
    int postTrigger = 0;
    int range = 0;
    int gainStep = 0;  // -1: no echoes (acquisition off or applicator in air)
    bool operator==(const LineSettings&) const = default;
  };

  std::chrono::steady_clock::time_point Now() const;
  void MoveMotor();
  void PollControlFile();
  bool TakeTransfer();
  void Execute(std::uint8_t code, std::uint32_t value);
  void AScan(std::uint16_t postTrigger);
  LineSettings CurrentLineSettings(std::uint16_t postTrigger) const;
  void ComputeLine(const LineSettings& settings, int line, std::uint8_t* out) const;
  void Line(const LineSettings& settings, int line, std::uint8_t* out);
  void PrepareAhead(const LineSettings& settings, int fromLine, bool rightwards);
  void StopPreparing();

  SimulatorOptions options_;
  phantom::SkinModel model_;       // range 1, 18 - 75 MHz
  phantom::SkinModel fineModel_;   // range 2, 50 - 75 MHz: finer speckle, less depth

  // Motor and switches.
  Motor motor_ = Motor::Stopped;
  double positionMm_ = kWidthMm / 2;
  std::chrono::steady_clock::time_point lastMove_;
  bool motorStuck_ = false;
  bool leftSwitchStuck_ = false;
  bool rightSwitchStuck_ = false;

  // Scanner settings.
  int range_ = 1;
  int gainStep_ = 5;
  int rateStep_ = 4;
  bool acquiring_ = false;
  bool onSkin_ = true;

  std::uint32_t buttons_ = 0;
  bool acknowledgeArmed_ = false;
  std::optional<long> transfersBeforeFailure_;
  std::vector<std::uint8_t> reply_;

  // Lines of one setting, filled on demand and ahead by the worker.
  std::mutex linesMutex_;
  LineSettings framedSettings_{-1, -1, -1, -1};
  std::vector<std::uint8_t> frame_;
  std::vector<bool> frameReady_;
  std::optional<LineSettings> lastRequest_;
  std::atomic<bool> stopWorker_{false};
  std::thread worker_;
};

}  // namespace zep::hrx
