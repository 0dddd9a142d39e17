/*
 * Plays the scanner behind Transport. BulkOut decodes a five-byte command packet and Execute
 * changes the motor, settings, buttons or the one pending reply, which the next BulkIn hands out
 * and drops. No timer moves the carriage: MoveMotor advances it by the clock time elapsed since
 * its last call, and it runs from the status, position, motor and command paths. An A-scan request
 * computes an echo line from one of two skin models, and Line caches a whole frame of one
 * LineSettings, filled on demand and by a low-priority worker thread that PrepareAhead starts.
 * Each transfer first polls the control file for commands and then spends the fail-after count.
 */
#include "usbdev/Simulator.h"

#include "usbdev/Device.h"
#include "usbdev/ScannerProtocol.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <unistd.h>

namespace zep::hrx {
namespace {

using namespace protocol;

// The higher range loses its echoes with depth sooner.
constexpr double kFineRangeAttenuationUm = 2000;

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char keeps std::tolower away from negative char values, which it does not
  // accept.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Lowercases and splits on whitespace, so "Button  1" and "button 1" give the same words; a blank
// piece gives none, which Commands uses to skip it.
std::vector<std::string> Words(std::string_view text) {
  std::istringstream in{Lower(text)};
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Only 1 to 12 plain decimal digits: "0" gives 0, while "+5", "-1" and "5ms" give nullopt.
std::optional<long> ParseCount(const std::string& text) {
  if (text.empty() || text.size() > 12) return std::nullopt;
  long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

std::u16string Utf16(const char* ascii) {
  std::u16string out;
  // Widens each byte to one UTF-16 unit, which matches the text only for ASCII.
  for (const char* p = ascii; *p; ++p) out.push_back(static_cast<char16_t>(*p));
  return out;
}

phantom::SkinParams FineParams() {
  phantom::SkinParams p;
  // The range 2 model differs from the default parameters only in its centre frequency.
  p.centreFrequencyMHz = 35;
  return p;
}

}  // namespace

SimulatorOptions SimulatorOptionsFromEnvironment() {
  SimulatorOptions options;
  // "0" parses but fails the > 0 test, so it is reported like text and the 400 ms default stays.
  if (const char* travel = std::getenv("HRX_SIM_TRAVEL_MS"); travel && *travel) {
    const auto ms = ParseCount(travel);
    if (ms && *ms > 0)
      options.travelTime = std::chrono::milliseconds(*ms);
    else
      std::fprintf(stderr, "HRX simulator: HRX_SIM_TRAVEL_MS=%s is not a number of milliseconds; using %lld\n",
                   travel, static_cast<long long>(options.travelTime.count()));
  }
  // An empty HRX_SIM_CONTROL is copied too; an empty controlFile means no file is polled.
  if (const char* control = std::getenv("HRX_SIM_CONTROL")) options.controlFile = control;
  return options;
}

// options_ is declared before lastMove_, so Now() already sees the configured clock, and the first
// MoveMotor measures from construction.
Simulator::Simulator(SimulatorOptions options)
    : options_(std::move(options)), fineModel_(FineParams()), lastMove_(Now()) {
  // Options given in code bypass the environment check; a zero travel time would divide by zero in
  // MoveMotor.
  if (options_.travelTime.count() <= 0) options_.travelTime = SimulatorOptions{}.travelTime;
}

// The worker captures this and uses the frame and its mutex, so it must be joined before those
// members are destroyed.
Simulator::~Simulator() { StopPreparing(); }

std::u16string Simulator::Manufacturer() { return kManufacturer; }

std::u16string Simulator::Product() { return Utf16(kIdentification); }

std::chrono::steady_clock::time_point Simulator::Now() const {
  return options_.clock ? options_.clock() : std::chrono::steady_clock::now();
}

double Simulator::SampleRateMHz(int step) {
  // Step 8 holds 0, so it reads as unknown like an out-of-range step; the default rateStep_ 4 is
  // 100 MHz.
  static constexpr double kRates[] = {40, 50, 62.5, 80, 100, 125, 162.5, 200, 0, 250, 25};
  return step >= 0 && step <= 10 ? kRates[step] : 0.0;
}

// ---- commands of tests and demos ------------------------------------------------------------

bool Simulator::Command(std::string_view command) {
  const auto w = Words(command);
  if (w.size() == 2 && w[0] == "button" && (w[1] == "1" || w[1] == "2")) {
    PressButton(w[1] == "1" ? 1 : 2);
  } else if (w.size() == 2 && w[0] == "fail-after") {
    if (w[1] == "off") {
      FailAfter(std::nullopt);
    } else if (const auto n = ParseCount(w[1])) {
      FailAfter(*n);
    } else {
      return false;
    }
  } else if (w.size() == 2 && w[0] == "motor" && (w[1] == "stuck" || w[1] == "ok")) {
    SetMotorStuck(w[1] == "stuck");
  } else if (w.size() == 3 && w[0] == "switch" && (w[1] == "left" || w[1] == "right") &&
             (w[2] == "stuck" || w[2] == "ok")) {
    SetSwitchStuck(w[1] == "left", w[2] == "stuck");
  } else if (w.size() == 1 && (w[0] == "air" || w[0] == "skin")) {
    SetOnSkin(w[0] == "skin");
  } else {
    return false;
  }
  return true;
}

bool Simulator::Commands(std::string_view commands) {
  bool all = true;
  std::size_t start = 0;
  // The <= bound visits the piece after the last separator. For "air;;skin\n" the pieces are
  // "air", "", "skin" and "", and only the blank ones are skipped silently.
  while (start <= commands.size()) {
    const std::size_t end = std::min(commands.find_first_of(";\n", start), commands.size());
    const std::string_view one = commands.substr(start, end - start);
    if (!Words(one).empty() && !Command(one)) {
      std::fprintf(stderr, "HRX simulator: unknown command \"%.*s\"\n", static_cast<int>(one.size()), one.data());
      all = false;
    }
    start = end + 1;
  }
  return all;
}

// Any range other than 2 presses button 1; bits accumulate until the acknowledge pair clears them.
void Simulator::PressButton(int range) { buttons_ |= range == 2 ? kButtonRange2 : kButtonRange1; }

void Simulator::FailAfter(std::optional<long> transfers) { transfersBeforeFailure_ = transfers; }

void Simulator::SetMotorStuck(bool stuck) {
  // Movement up to now is credited under the old stuck state; time spent stuck is later discarded,
  // because lastMove_ still advances.
  MoveMotor();
  motorStuck_ = stuck;
}

void Simulator::SetSwitchStuck(bool left, bool stuck) { (left ? leftSwitchStuck_ : rightSwitchStuck_) = stuck; }

void Simulator::SetOnSkin(bool onSkin) { onSkin_ = onSkin; }

// ---- motor and switches ----------------------------------------------------------------------

void Simulator::MoveMotor() {
  const auto now = Now();
  const double seconds = std::chrono::duration<double>(now - lastMove_).count();
  // lastMove_ advances even while stopped or stuck, so idle time never turns into travel once the
  // motor runs.
  lastMove_ = now;
  if (motor_ == Motor::Stopped || motorStuck_ || seconds <= 0) return;
  const double travelSeconds = std::chrono::duration<double>(options_.travelTime).count();
  // With 400 ms travel over the full width, 100 ms of running moves a quarter of it.
  const double step = kWidthMm * seconds / travelSeconds;
  // Steps add up with rounding errors; a carriage within a nanometre of an end is at the end.
  constexpr double kSnapMm = 1e-6;
  if (motor_ == Motor::Right) {
    // Snapping to exactly kWidthMm is what lets RightSwitchClosed's >= test hold; with that switch
    // stuck the motor stays Right and the position stays clamped at the end.
    positionMm_ = positionMm_ + step >= kWidthMm - kSnapMm ? kWidthMm : positionMm_ + step;
    // The closing end switch cuts the motor; a switch that never closes lets it push against
    // the end stop.
    if (RightSwitchClosed()) motor_ = Motor::Stopped;
  } else {
    // The left end snaps to exactly 0.0 for LeftSwitchClosed in the same way.
    positionMm_ = positionMm_ - step <= kSnapMm ? 0.0 : positionMm_ - step;
    if (LeftSwitchClosed()) motor_ = Motor::Stopped;
  }
}

double Simulator::PositionMm() {
  MoveMotor();
  return positionMm_;
}

Simulator::Motor Simulator::MotorState() {
  MoveMotor();
  return motor_;
}

// A switch closes only at the exact end position, which the snapping in MoveMotor provides.
bool Simulator::LeftSwitchClosed() { return positionMm_ <= 0.0 && !leftSwitchStuck_; }

bool Simulator::RightSwitchClosed() { return positionMm_ >= kWidthMm && !rightSwitchStuck_; }

std::uint32_t Simulator::Status() {
  MoveMotor();
  // With the carriage between the ends and no button pressed, the word is 0x00000600.
  std::uint32_t status = buttons_;
  if (!LeftSwitchClosed()) status |= kLeftSwitchOpen;
  if (!RightSwitchClosed()) status |= kRightSwitchOpen;
  return status;
}

// ---- transfers -------------------------------------------------------------------------------

void Simulator::PollControlFile() {
  if (options_.controlFile.empty()) return;
  // Taking the file away by renaming it first means a line appended meanwhile goes into a
  // new file and is read next time; the file vanishing tells the writer it was read.
  const std::string taken = options_.controlFile + ".taken";
  // The rename fails when there is no file, the usual case, and then nothing is read.
  if (std::rename(options_.controlFile.c_str(), taken.c_str()) != 0) return;
  std::ifstream in(taken);
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  std::remove(taken.c_str());
  Commands(text.str());
}

bool Simulator::TakeTransfer() {
  PollControlFile();
  // nullopt means no limit. After "fail-after 2" the count goes 2, 1, 0 and the third transfer
  // fails, as does every later one. A count set from the control file already applies to the
  // transfer that polled it.
  if (!transfersBeforeFailure_) return true;
  if (*transfersBeforeFailure_ == 0) return false;
  --*transfersBeforeFailure_;
  return true;
}

bool Simulator::BulkOut(const std::uint8_t* data, std::size_t length, std::chrono::milliseconds) {
  if (!TakeTransfer()) return false;
  // The scanner's firmware takes only whole command packets; other bytes are accepted by the
  // endpoint and dropped.
  if (length != kCommandBytes) return true;
  // The value is big-endian in bytes 1 to 4: c1 00 0b 00 00 gives 0x000B0000, post-trigger 11 in
  // bits 31..16.
  const std::uint32_t value = std::uint32_t(data[1]) << 24 | std::uint32_t(data[2]) << 16 |
                              std::uint32_t(data[3]) << 8 | std::uint32_t(data[4]);
  Execute(data[0], value);
  return true;
}

bool Simulator::BulkIn(std::uint8_t* data, std::size_t length, std::chrono::milliseconds) {
  if (!TakeTransfer()) {
    // Dropping the reply on failure keeps a retry from receiving an answer meant for the failed
    // transfer.
    reply_.clear();
    return false;
  }
  // Without a reply a real scanner lets the transfer time out; the simulator says so at once.
  if (reply_.empty()) return false;
  const std::size_t n = std::min(length, reply_.size());
  std::copy_n(reply_.begin(), n, data);
  // Any size other than the reply's fails and drops the reply: asking 1024 bytes after a status
  // command writes the 4 bytes and returns false.
  const bool whole = length == reply_.size();
  reply_.clear();
  return whole;
}

void Simulator::Execute(std::uint8_t code, std::uint32_t value) {
  MoveMotor();
  // A reply left unread is dropped, so a reply only ever answers the command just before it.
  reply_.clear();
  // The arm lasts one command: buttons clear only when kAcknowledgeSecond directly follows
  // kAcknowledgeFirst.
  const bool armed = acknowledgeArmed_;
  acknowledgeArmed_ = false;
  auto replyWord = [this](std::uint32_t word) {
    reply_ = {static_cast<std::uint8_t>(word >> 24), static_cast<std::uint8_t>(word >> 16),
              static_cast<std::uint8_t>(word >> 8), static_cast<std::uint8_t>(word)};
  };
  switch (code) {
    case kReadIdentification: replyWord(kHardwareType << 24); break;
    case kSelectRange1: range_ = 1; break;
    case kSelectRange2: range_ = 2; break;
    case kAScan: AScan(static_cast<std::uint16_t>(value >> 16)); break;
    // A motor command toward an end whose switch is already closed leaves the motor stopped;
    // MoveMotor above has just updated the position for this test.
    case kMotorLeft: motor_ = LeftSwitchClosed() ? Motor::Stopped : Motor::Left; break;
    case kMotorRight: motor_ = RightSwitchClosed() ? Motor::Stopped : Motor::Right; break;
    case kAcknowledgeSecond:
      if (armed) buttons_ = 0;
      break;
    case kAcknowledgeFirst: acknowledgeArmed_ = true; break;
    case kReadStatus: replyWord(Status()); break;
    case kAcquisitionOn: acquiring_ = true; break;
    case kAcquisitionOff: acquiring_ = false; break;
    case kMotorStop: motor_ = Motor::Stopped; break;
    default:
      // Gain codes kGainStep0 to kGainStep0 + 7 apply directly; rate codes apply only with a
      // nonzero rate, so step 8 and codes past + 10 are ignored.
      if (code >= kGainStep0 && code <= kGainStep0 + 7) gainStep_ = code - kGainStep0;
      else if (code >= kSampleRateStep0 && code <= kSampleRateStep0 + 10 && SampleRateMHz(code - kSampleRateStep0) > 0)
        rateStep_ = code - kSampleRateStep0;
      // Other codes mean nothing to this scanner.
      break;
  }
}

// ---- A-scans ---------------------------------------------------------------------------------

Simulator::LineSettings Simulator::CurrentLineSettings(std::uint16_t postTrigger) const {
  // gainStep -1 without echoes also keys the frame cache, so a noise frame is never served for an
  // echo request.
  return {rateStep_, postTrigger, range_, acquiring_ && onSkin_ ? gainStep_ : -1};
}

void Simulator::ComputeLine(const LineSettings& s, int line, std::uint8_t* out) const {
  const double lateralMm = line * kWidthMm / phantom::SkinModel::kLines;
  const double rate = SampleRateMHz(s.rateStep);
  // Post-trigger 11 starts at depth 0 and each unit above it adds 1062.5 µm: post-trigger 13
  // starts at 2125 µm.
  const double startUm = (s.postTrigger - kInitialPostTrigger) * kDepthPerPostTriggerUm;
  // Gain steps 0 … 7 are 200 % … 60 %; without echoes only the receiver's noise remains.
  const double amplitude = s.gainStep < 0 ? 0.0 : (200 - 20 * s.gainStep) / 100.0;
  const phantom::SkinModel& model = s.range == 2 ? fineModel_ : model_;
  model.EchoLine(lateralMm, rate, startUm, amplitude, out, phantom::SkinModel::kSamples);
  // The extra depth loss applies only to range 2 with echoes; noise lines and range 1 keep the
  // model's output.
  if (s.range != 2 || amplitude == 0) return;
  const double surfaceUm = model.SurfaceDepthUm(lateralMm);
  const double umPerSample = phantom::SkinModel::DepthRangeUm(rate) / phantom::SkinModel::kSamples;
  for (int i = 0; i < phantom::SkinModel::kSamples; ++i) {
    const double below = startUm + i * umPerSample - surfaceUm;
    if (below <= 0) continue;
    const double f = std::exp(-below / kFineRangeAttenuationUm);
    // Deviation from the 127.5 midpoint shrinks by exp(-below/2000 µm): at 2000 µm below the
    // surface, sample 200 becomes about 154.
    out[i] = static_cast<std::uint8_t>(std::clamp(std::lround(127.5 + (out[i] - 127.5) * f), 0L, 255L));
  }
}

void Simulator::AScan(std::uint16_t postTrigger) {
  // At the right end the rounding gives kLines, which the clamp turns into the last line.
  const int line = std::clamp(static_cast<int>(std::lround(positionMm_ / kWidthMm * phantom::SkinModel::kLines)), 0,
                              phantom::SkinModel::kLines - 1);
  reply_.assign(kAScanBytes, 0);
  Line(CurrentLineSettings(postTrigger), line, reply_.data());
  // Byte 1023 is a sample and carries the end switches in bits 1 and 2 (set: open).
  std::uint8_t& last = reply_[kAScanBytes - 1];
  // Bits 1 and 2 of the final sample are overwritten by the switch states.
  last &= static_cast<std::uint8_t>(~(kLeftSwitchOpenInBlock | kRightSwitchOpenInBlock));
  if (!LeftSwitchClosed()) last |= kLeftSwitchOpenInBlock;
  if (!RightSwitchClosed()) last |= kRightSwitchOpenInBlock;
}

void Simulator::Line(const LineSettings& settings, int line, std::uint8_t* out) {
  constexpr std::size_t kSamples = phantom::SkinModel::kSamples;
  bool startWorker = false;
  {
    std::lock_guard lock(linesMutex_);
    // A cached line is served only when the frame belongs to these exact settings and that line
    // has been filled.
    if (framedSettings_ == settings && frameReady_[static_cast<std::size_t>(line)]) {
      std::copy_n(frame_.begin() + std::ptrdiff_t(line * kSamples), kSamples, out);
      return;
    }
    // A setting asked for twice in a row is what a pass uses: prepare its other lines. A sweep
    // over post-triggers changes the setting with every line and is served line by line.
    startWorker = options_.prepareAhead && lastRequest_ == settings && framedSettings_ != settings;
    lastRequest_ = settings;
  }
  // Only a leftward motor prepares leftwards; a stopped motor counts as rightwards.
  if (startWorker) PrepareAhead(settings, line, motor_ != Motor::Left);
  // Computed outside the lock so the worker is not blocked; stored only while the frame still
  // holds these settings.
  ComputeLine(settings, line, out);
  std::lock_guard lock(linesMutex_);
  if (framedSettings_ == settings) {
    std::copy_n(out, kSamples, frame_.begin() + std::ptrdiff_t(line * kSamples));
    frameReady_[static_cast<std::size_t>(line)] = true;
  }
}

void Simulator::PrepareAhead(const LineSettings& settings, int fromLine, bool rightwards) {
  // Joining the old worker before the frame is reset keeps it from writing old-setting lines into
  // the new frame.
  StopPreparing();
  {
    std::lock_guard lock(linesMutex_);
    framedSettings_ = settings;
    frame_.assign(std::size_t(phantom::SkinModel::kLines) * phantom::SkinModel::kSamples, 0);
    frameReady_.assign(phantom::SkinModel::kLines, false);
  }
  // Reset only after the join, since the old worker's loop reads this flag.
  stopWorker_ = false;
  worker_ = std::thread([this, settings, fromLine, rightwards] {
    // Work ahead only with time the caller does not need: it waits for line times on the same
    // cores and must not be kept from its next request.
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
    // The lines the transducer reaches next come first.
    std::vector<int> order;
    const int last = phantom::SkinModel::kLines - 1;
    if (rightwards) {
      for (int l = fromLine; l <= last; ++l) order.push_back(l);
      for (int l = fromLine - 1; l >= 0; --l) order.push_back(l);
    } else {
      for (int l = fromLine; l >= 0; --l) order.push_back(l);
      for (int l = fromLine + 1; l <= last; ++l) order.push_back(l);
    }
    std::vector<std::uint8_t> line(phantom::SkinModel::kSamples);
    for (int l : order) {
      if (stopWorker_) return;
      {
        std::lock_guard lock(linesMutex_);
        // Lines that Line has already filled are skipped, and the lock is not held while a line is
        // computed.
        if (frameReady_[static_cast<std::size_t>(l)]) continue;
      }
      ComputeLine(settings, l, line.data());
      std::lock_guard lock(linesMutex_);
      std::copy(line.begin(), line.end(), frame_.begin() + std::ptrdiff_t(l * phantom::SkinModel::kSamples));
      frameReady_[static_cast<std::size_t>(l)] = true;
    }
  });
}

void Simulator::StopPreparing() {
  // The worker checks the flag only between lines, so the join waits for at most the line in
  // progress; when no worker was started, joinable is false and nothing waits.
  stopWorker_ = true;
  if (worker_.joinable()) worker_.join();
}

}  // namespace zep::hrx
