// libHRX.so as the acquisition program sees it: linked at load time, driven through its seven C
// exports, running on the scanner simulator with a short pass, with the protocol trace on.
#include "usbdev/HRX.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Must agree with HRX_SIM_TRAVEL_MS below, the travel time that the library's simulator uses.
constexpr auto kTravel = 60ms;
constexpr auto kMargin = 2s;  // generous: the machine may be busy with other builds
// Status bits that stay set while the matching end switch is open.
constexpr std::uint32_t kLeftOpen = 0x200, kRightOpen = 0x400;

// Function-local statics are ready on first use, even from kEnvironment's initializer, whatever
// order the static initializers run in; the pid keeps processes apart.
const std::filesystem::path& TracePath() {
  static const auto p = std::filesystem::temp_directory_path() / ("hrx_lib_" + std::to_string(::getpid()) + "_trace");
  return p;
}
const std::filesystem::path& ControlPath() {
  static const auto p = std::filesystem::temp_directory_path() / ("hrx_lib_" + std::to_string(::getpid()) + "_ctl");
  return p;
}

// The library makes its device at the first call; these are in place long before.
const bool kEnvironment = [] {
  ::setenv("HRX_DEVICE", "simulator", 1);
  ::setenv("HRX_SIM_TRAVEL_MS", "60", 1);
  ::setenv("HRX_TRACE", TracePath().c_str(), 1);
  ::setenv("HRX_SIM_CONTROL", ControlPath().c_str(), 1);
  ::unsetenv("HRX_SIM_COMMANDS");
  // The value exists only so that the lambda runs during static initialization, before main and
  // before any library call.
  return true;
}();

class Cleanup : public ::testing::Environment {
 public:
  // Runs once after all tests; the library's single device lives for the whole process, so its
  // files do too.
  void TearDown() override {
    std::filesystem::remove(TracePath());
    std::filesystem::remove(ControlPath());
  }
};
// Registering from an initializer puts the environment in place before RUN_ALL_TESTS; gtest takes
// ownership of it.
const auto* kCleanup = ::testing::AddGlobalTestEnvironment(new Cleanup);

// The trace grows across every test in the process, so tests compare only the lines added since
// they began.
std::vector<std::string> TraceLines() {
  std::ifstream in(TracePath());
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// The simulator picks up the appended line at its next transfer and then deletes the file.
void Control(const std::string& command) { std::ofstream(ControlPath(), std::ios::app) << command << "\n"; }

std::uint32_t Status() {
  std::uint32_t v = 0;
  EXPECT_EQ(ReadSimple(0xC6, &v), 0);
  return v;
}

// Polls the real clock until the switch closes (its bit clears) or one travel time plus the margin
// has passed.
bool WaitForSwitch(std::uint32_t openBit) {
  const auto deadline = Clock::now() + kTravel + kMargin;
  while (Clock::now() < deadline)
    if ((Status() & openBit) == 0) return true;
  return false;
}

void InitScanner() {
  char buffer[1024];
  ASSERT_EQ(Init(buffer, sizeof buffer), 0);
}

}  // namespace

TEST(HrxLibrary, IdentifiesTheSimulatedScannerAndTracesEveryPacket) {
  // Counted first because earlier tests in the same process have already written trace lines.
  const std::size_t before = TraceLines().size();
  char manufacturer[1024] = {};
  EXPECT_EQ(Init(manufacturer, sizeof manufacturer), 0);
  EXPECT_STREQ(manufacturer, "ZEP Scanner Simulator");
  char product[100] = {};
  EXPECT_EQ(GetStringDescriptor(2, product, sizeof product), 0);
  EXPECT_STREQ(product, "ZEP HRX USB Scanner");
  char untouched[4] = {'a', 'b', 'c', 'd'};
  EXPECT_EQ(GetStringDescriptor(3, untouched, sizeof untouched), 1);
  EXPECT_EQ(std::string(untouched, 4), "abcd");

  std::uint32_t id = 0;
  EXPECT_EQ(ReadSimple(0xA0, &id), 0);
  EXPECT_EQ(id >> 24, 115u);
  std::uint8_t packet[5] = {0xC9, 0, 0, 0, 0};
  // A raw C9 packet, the same bytes WriteSimple would build.
  EXPECT_EQ(EP2Out(packet, 5), 0);
  std::uint8_t block[1024];
  EXPECT_EQ(GetAScan(11, block), 0);
  EXPECT_EQ(EP2In(block, 4), 1);  // nothing was asked for

  const auto lines = TraceLines();
  EXPECT_EQ(std::vector<std::string>(lines.begin() + std::ptrdiff_t(before), lines.end()),
            (std::vector<std::string>{"OUT d1 00 00 00 00", "OUT a0 00 00 00 00", "IN 4",
                                                     "OUT c9 00 00 00 00", "OUT c1 00 0b 00 00", "IN 1024",
                                                     "IN 4 FAIL"}));
}

TEST(HrxLibrary, TheMotorRunsToBothEndsWithinTheTravelTime) {
  InitScanner();
  EXPECT_EQ(Status() & (kLeftOpen | kRightOpen), kLeftOpen | kRightOpen);
  ASSERT_EQ(WriteSimple(0xC3, 0), 0);
  EXPECT_TRUE(WaitForSwitch(kRightOpen));
  EXPECT_EQ(Status() & kLeftOpen, kLeftOpen);
  ASSERT_EQ(WriteSimple(0x1C2, 0), 0);  // only the low byte counts
  EXPECT_TRUE(WaitForSwitch(kLeftOpen));
  EXPECT_EQ(Status() & kRightOpen, kRightOpen);
}

TEST(HrxLibrary, OnePassOf384AScansShowsTheSkin) {
  InitScanner();
  ASSERT_EQ(WriteSimple(0xC8, 0), 0);
  ASSERT_EQ(WriteSimple(0xD6, 0), 0);  // 100 %
  ASSERT_EQ(WriteSimple(0xE4, 0), 0);  // 100 MHz, 8 mm
  ASSERT_EQ(WriteSimple(0xC2, 0), 0);
  // Starts the pass from the left end, so the whole track is crossed.
  ASSERT_TRUE(WaitForSwitch(kLeftOpen));
  ASSERT_EQ(WriteSimple(0xC3, 0), 0);
  const auto start = Clock::now();
  std::vector<std::uint8_t> pass(384 * 1024);
  for (int n = 0; n < 384; ++n) {
    // Line n is taken n/383 of the travel time after the start, spreading 384 lines evenly from
    // one end to the other.
    std::this_thread::sleep_until(start + std::chrono::nanoseconds(kTravel) * n / 383);
    ASSERT_EQ(GetAScan(11, pass.data() + n * 1024), 0);
  }
  // The entrance echo lies about 0.35 mm deep, 45 samples at 8 mm per 1024 samples; it rises
  // a few samples before that.
  int onSkin = 0;
  for (int n = 0; n < 384; ++n) {
    const std::uint8_t* line = pass.data() + n * 1024;
    int onset = 0;
    while (onset < 1023 && std::abs(line[onset] - 128) <= 40) ++onset;
    // A window of 35 to 46 around the expected rise, and 380 of 384 lines, tolerate a few lines
    // read late on a busy machine.
    if (onset >= 35 && onset <= 46) ++onSkin;
  }
  EXPECT_GE(onSkin, 380);
  // The first line leaves the left end behind; the pass ends at the right end.
  EXPECT_TRUE(WaitForSwitch(kRightOpen));
  std::uint8_t block[1024];
  ASSERT_EQ(GetAScan(11, block), 0);
  // Only the left-open bit is left, so the carriage stands at the right end.
  EXPECT_EQ(block[1023] & 0x06, 0x02);
}

TEST(HrxLibrary, ButtonsAndFaultsComeThroughTheControlFile) {
  InitScanner();
  EXPECT_EQ(Status() & 0x03000000u, 0u);
  Control("button 1");
  EXPECT_EQ(Status() & 0x03000000u, 0x01000000u);
  EXPECT_EQ(WriteSimple(0xC5, 0), 0);
  EXPECT_EQ(WriteSimple(0xC4, 0), 0);
  EXPECT_EQ(Status() & 0x03000000u, 0u);

  // fail-after 0 fails every transfer from the next one on, so the status request goes nowhere and
  // the value comes back 0.
  Control("fail-after 0");
  std::uint32_t v = 0;
  EXPECT_EQ(ReadSimple(0xC6, &v), 1);
  EXPECT_EQ(v, 0u);
  std::uint8_t block[1024];
  EXPECT_EQ(GetAScan(11, block), 1);
  // The A-scan request failed, so no IN line follows it.
  EXPECT_EQ(TraceLines().back(), "OUT c1 00 0b 00 00 FAIL");
  Control("fail-after off");
  EXPECT_EQ(GetAScan(11, block), 0);
}

TEST(HrxLibrary, OnlyTheSevenExportsLeaveTheLibrary) {
  // RTLD_NOLOAD only returns a handle if the library is already loaded, which shows it was linked
  // at load time.
  void* library = ::dlopen("libHRX.so", RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(library, nullptr) << "libHRX.so is not loaded with the program";
  for (const char* name : {"Init", "EP2In", "EP2Out", "ReadSimple", "WriteSimple", "GetAScan", "GetStringDescriptor"})
    EXPECT_NE(::dlsym(library, name), nullptr) << name;
  // These internal C++ functions must not be visible to dlsym.
  for (const char* inner : {"_ZN3zep3hrx18BuildCommandPacketEijPh", "_ZN3zep3hrx8ToCp1252ERKNSt7__cxx1112basic_stringIDsSt11char_traitsIDsESaIDsEEE",
                            "_ZNK3zep7phantom9SkinModel8EchoLineEddddPhi"})
    EXPECT_EQ(::dlsym(library, inner), nullptr) << inner;
  ::dlclose(library);
}
