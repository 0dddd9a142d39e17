// hrx-demo: talks to the scanner through libHRX.so exactly as the acquisition program does
// (the library is linked at load time). It identifies the scanner, runs the motor to both
// ends, records the 384 A-scans of one pass from left to right and writes them to a file,
// line after line, 1024 bytes each. With HRX_DEVICE=simulator it needs no scanner.
#include "usbdev/HRX.h"
#include "usbdev/ScannerProtocol.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using namespace zep::hrx::protocol;

constexpr int kLines = 384;
constexpr int kSamples = 1024;
constexpr auto kMoveLimit = 2000ms;

struct Options {
  std::string out;
  int rateStep = 4;
  int gainStep = 5;
  int postTrigger = 11;
  int range = 1;
};

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "hrx-demo: %s\n", what);
  std::exit(1);
}

void Send(int command) {
  if (WriteSimple(command, 0) != 0) Fail("a command could not be sent");
}

std::uint32_t Status() {
  std::uint32_t value = 0;
  if (ReadSimple(kReadStatus, &value) != 0) Fail("the status could not be read");
  return value;
}

// Runs the motor towards one end and waits for its switch; returns the time it took.
Clock::duration MoveToEnd(bool left) {
  const std::uint32_t open = left ? kLeftSwitchOpen : kRightSwitchOpen;
  const auto start = Clock::now();
  if ((Status() & open) == 0) return Clock::duration::zero();
  Send(left ? kMotorLeft : kMotorRight);
  while (Status() & open) {
    // A millisecond between polls keeps the protocol trace readable.
    std::this_thread::sleep_for(1ms);
    if (Clock::now() - start > kMoveLimit) {
      Send(kMotorStop);
      Fail(left ? "the left end switch did not close" : "the right end switch did not close");
    }
  }
  return Clock::now() - start;
}

long Ms(Clock::duration d) { return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(d).count()); }

bool ParseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (a == "--help" || a == "-h") return false;
    if (a == "--out" && (v = next())) o.out = v;
    else if (a == "--rate-step" && (v = next())) o.rateStep = std::atoi(v);
    else if (a == "--gain-step" && (v = next())) o.gainStep = std::atoi(v);
    else if (a == "--post-trigger" && (v = next())) o.postTrigger = std::atoi(v);
    else if (a == "--range" && (v = next())) o.range = std::atoi(v);
    else return false;
  }
  return o.rateStep >= 0 && o.rateStep <= 10 && o.rateStep != 8 && o.gainStep >= 0 && o.gainStep <= 7 &&
         o.postTrigger >= 0 && o.postTrigger <= 32 && (o.range == 1 || o.range == 2);
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, o)) {
    std::fprintf(stderr,
                 "usage: hrx-demo [--out FILE] [--rate-step 0..10] [--gain-step 0..7] [--post-trigger 0..32]"
                 " [--range 1|2]\n"
                 "Records one pass of 384 A-scans through libHRX.so; FILE receives 384 x 1024 bytes.\n"
                 "Without a scanner: HRX_DEVICE=simulator hrx-demo --out pass.raw\n");
    return 2;
  }

  char manufacturer[1024] = {};
  const int init = Init(manufacturer, sizeof manufacturer);
  std::printf("Init: %d\n", init);
  if (init != 0) Fail("no scanner identified");
  std::uint32_t id = 0;
  if (ReadSimple(kReadIdentification, &id) != 0) Fail("the identification could not be read");
  std::printf("manufacturer: %s\nhardware type: %u\n", manufacturer, id >> 24);
  if (id >> 24 != kHardwareType) Fail("this is not a scanner of type 115");

  Send(kAcquisitionOff);
  Send(kAcknowledgeFirst);
  Send(kAcknowledgeSecond);
  std::printf("to the left end: %ld ms\n", Ms(MoveToEnd(true)));
  const auto travel = MoveToEnd(false);
  std::printf("to the right end: %ld ms\n", Ms(travel));
  std::printf("back to the left end: %ld ms\n", Ms(MoveToEnd(true)));

  Send(o.range == 2 ? kSelectRange2 : kSelectRange1);
  Send(kSampleRateStep0 + o.rateStep);
  Send(kGainStep0 + o.gainStep);
  Send(kAcquisitionOn);

  // One pass, the lines spaced evenly over the measured travel time.
  std::vector<std::uint8_t> samples(std::size_t(kLines) * kSamples);
  Send(kMotorRight);
  const auto leaving = Clock::now();
  while ((Status() & kLeftSwitchOpen) == 0) {
    std::this_thread::sleep_for(100us);
    if (Clock::now() - leaving > kMoveLimit) Fail("the transducer did not leave the left end");
  }
  const auto passStart = Clock::now();
  int endLine = -1;
  for (int n = 0; n < kLines; ++n) {
    // Waiting actively, as the acquisition does: a sleeping thread may wake late on a busy machine.
    while (Clock::now() < passStart + travel * n / (kLines - 1)) {}
    std::uint8_t* line = samples.data() + std::size_t(n) * kSamples;
    if (GetAScan(static_cast<std::uint16_t>(o.postTrigger), line) != 0) Fail("an A-scan could not be read");
    if (endLine < 0 && (line[kSamples - 1] & kRightSwitchOpenInBlock) == 0) endLine = n;
  }
  MoveToEnd(false);
  Send(kAcquisitionOff);
  Send(kMotorStop);
  std::printf("pass: %d lines, right end seen at line %d\n", kLines, endLine);

  // Where the entrance echo rises above the noise, averaged over the lines that show it.
  double onsetSum = 0, energy = 0;
  int withEcho = 0;
  for (int n = 0; n < kLines; ++n) {
    const std::uint8_t* line = samples.data() + std::size_t(n) * kSamples;
    int onset = -1;
    for (int j = 0; j < kSamples - 1; ++j) {
      energy += std::abs(line[j] - 128);
      if (onset < 0 && std::abs(line[j] - 128) > 40) onset = j;
    }
    if (onset >= 0) {
      onsetSum += onset;
      ++withEcho;
    }
  }
  std::printf("lines with echoes: %d; entrance echo rises at sample %.1f on average; mean |sample - 128| = %.2f\n",
              withEcho, withEcho ? onsetSum / withEcho : 0.0, energy / (double(kLines) * (kSamples - 1)));

  if (!o.out.empty()) {
    std::ofstream f(o.out, std::ios::binary);
    f.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size()));
    if (!f) Fail("the output file could not be written");
    std::printf("written: %s\n", o.out.c_str());
  }
  return 0;
}
