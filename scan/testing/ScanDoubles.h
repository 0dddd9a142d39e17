#pragma once
// Test doubles of the acquisition program: the library's device object behind the scanner
// object (over the simulator or any transport), a scripted scanner that reports the end of a
// pass where a test wants it, and a view that records what the engine shows.
#include "scan/TAcquisition.h"
#include "scan/TZEP.h"
#include "usbdev/Device.h"
#include "usbdev/Simulator.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zep::scan::testing {

// libHRX.so's device object behind the four functions the scanner object imports; remembers
// the command byte of every packet sent.
class DeviceHrx final : public IHrx {
 public:
  explicit DeviceHrx(std::unique_ptr<hrx::Transport> t) : device(std::move(t)) {}
  std::int16_t Init(char* buffer, std::int16_t length) override {
    initLengths.push_back(length);
    return device.Init(buffer, length);
  }
  std::int16_t WriteSimple(std::int32_t c, std::uint32_t v) override {
    commands.push_back(static_cast<std::uint8_t>(c));
    return device.WriteSimple(c, v);
  }
  std::int16_t ReadSimple(std::int32_t c, std::uint32_t* v) override {
    commands.push_back(static_cast<std::uint8_t>(c));
    return device.ReadSimple(c, v);
  }
  std::int16_t GetAScan(std::uint16_t p, std::uint8_t* b) override {
    commands.push_back(hrx::protocol::kAScan);
    return device.GetAScan(p, b);
  }

  hrx::Device device;
  std::vector<std::int16_t> initLengths;
  std::vector<std::uint8_t> commands;
};

// A scanner whose carriage moves at once and whose right end comes where the script says: at
// A-scan number endAtRead of a pass (counted from 0 since the motor started to the right; a
// move to the right that reads no line, such as the first one of a scan run, takes no entry),
// else at the rightAfterPolls-th status read since that start. Blocks carry a fixed sample value.
class ScriptedScanner final : public IHrx {
 public:
  std::int16_t Init(char* buffer, std::int16_t) override;
  std::int16_t WriteSimple(std::int32_t command, std::uint32_t value) override;
  std::int16_t ReadSimple(std::int32_t command, std::uint32_t* value) override;
  std::int16_t GetAScan(std::uint16_t parameter, std::uint8_t* buffer) override;

  // Script.
  std::deque<int> endAtRead;   // per pass, taken at each start towards the right; -1 none
  int rightAfterPolls = 2;     // status reads after the start towards the right
  std::uint8_t sample = 200;   // every sample of a block (128 ± more than 10 is echo)
  // When set, the samples of the read-th block of a pass (reads outside passes: -1).
  std::function<std::uint8_t(int read)> sampleOf;
  bool motorStuck = false;
  // The motor gets stuck once the carriage is back at the left end after this many passes.
  int stickAtLeftAfterPasses = -1;
  std::optional<long> failAfter;  // transfers that still succeed
  std::uint32_t buttons = 0;

  // What happened.
  std::vector<std::uint8_t> commands;
  std::vector<std::uint16_t> postTriggers;  // of every A-scan request
  int passes = 0;

 private:
  bool Fail();
  enum class Place { Left, Between, Right };
  Place place_ = Place::Between;
  int motor_ = 0;  // -1 left, +1 right, 0 stopped
  int readsInPass_ = 0;
  int pollsInPass_ = 0;
  int endAt_ = -1;
  bool scriptTaken_ = false;
  bool armed_ = false;
};

// Records what the engine shows; answers the slow-PC dialog from a script.
class RecordingView final : public IAcquisitionView {
 public:
  void PanelsChanged(const TPanelState& state) override { panels.push_back(state); }
  void ImageShown(const QImage& image) override {
    ++images;
    lastImage = image;
    if (onImage) onImage(images);
  }
  SlowPcAnswer AskSlowPc() override {
    ++slowPcQuestions;
    if (slowPcAnswers.empty()) return SlowPcAnswer::StopRecording;
    const SlowPcAnswer a = slowPcAnswers.front();
    slowPcAnswers.pop_front();
    return a;
  }
  void DebugLine(const QString& source, const QString& text) override { debug.push_back(source + "|" + text); }
  void OpenDebugWindow() override { ++debugWindowOpened; }
  void ApplyLanguage(int l) override { language = l; }
  void Terminate() override { ++terminated; }

  std::vector<TPanelState> panels;
  int images = 0;
  QImage lastImage;
  std::function<void(int images)> onImage;
  std::deque<SlowPcAnswer> slowPcAnswers;
  int slowPcQuestions = 0;
  QStringList debug;
  int debugWindowOpened = 0;
  int language = 0;
  int terminated = 0;
};

}  // namespace zep::scan::testing
