// The device object of libHRX.so (packets, replies, results), the protocol trace, the choice of
// transport, and the scanner simulator on a hand-driven clock.
#include "usbdev/Device.h"
#include "usbdev/LibusbTransport.h"
#include "usbdev/OpenTransport.h"
#include "usbdev/Simulator.h"
#include "usbdev/TracingTransport.h"
#include "usbdev/testing/RecordingTransport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace zep::hrx;
using zep::hrx::testing::RecordingTransport;
using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

namespace {

// Reads the whole file into a string; a file that cannot be opened gives an empty string, which
// the trace tests read as nothing having been traced.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Adds the process id and the running test's name so that parallel runs and different tests never
// share a file; it must be called inside a running test, because current_test_info() has no test
// to report outside one.
std::filesystem::path TempPath(const std::string& name) {
  return std::filesystem::temp_directory_path() /
         ("hrx_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
          "_" + name);
}

// A device over a recording transport that the test keeps a hand on.
struct Recorded {
  // Raw pointer into the transport that the Device owns; it stays valid as long as device lives,
  // so tests read the recorded transfers through it after every call.
  RecordingTransport* transport;
  Device device;
  Recorded() : Recorded(std::make_unique<RecordingTransport>()) {}
  // transport is declared before device, so t.get() is taken before std::move(t) hands the
  // transport to the Device.
  explicit Recorded(std::unique_ptr<RecordingTransport> t) : transport(t.get()), device(std::move(t)) {}
};

}  // namespace

// ---- packets -----------------------------------------------------------------------------------

TEST(HrxPackets, CommandPacketTakesTheLowByteAndTheValueMostSignificantFirst) {
  // command is signed and wider than a byte because only its low byte reaches the packet; value
  // goes out big-endian in bytes 1 to 4.
  struct Case {
    std::int32_t command;
    std::uint32_t value;
    Bytes bytes;
  };
  // Traced: 0x1C2 keeps C2, -1 keeps FF, and 0x7FFFFF00 keeps 00 while value 0x80000001 becomes 80
  // 00 00 01.
  const Case cases[] = {
      {0x1C2, 0x01020304, {0xC2, 0x01, 0x02, 0x03, 0x04}},
      {0xC6, 0, {0xC6, 0, 0, 0, 0}},
      {0xE0 + 10, 0, {0xEA, 0, 0, 0, 0}},
      {-1, 0xFFFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {0x7FFFFF00, 0x80000001, {0x00, 0x80, 0x00, 0x00, 0x01}},
  };
  for (const auto& c : cases) {
    Recorded r;
    // A write is exactly one OUT transfer of five bytes with a one-second timeout, and 0 means
    // success.
    EXPECT_EQ(r.device.WriteSimple(c.command, c.value), 0);
    ASSERT_EQ(r.transport->transfers.size(), 1u);
    EXPECT_EQ(r.transport->transfers[0].bytes, c.bytes) << c.command;
    EXPECT_EQ(r.transport->transfers[0].timeout, 1000ms);
  }
}

// ReadSimple sends the caller's current value as the parameter (10 becomes 00 00 00 0A), then
// reads four bytes with a ten-second timeout and joins them most significant first: 73 00 12 34
// gives 0x73001234.
TEST(HrxPackets, ReadSimpleSendsTheValueAndRebuildsTheReplyWord) {
  Recorded r;
  r.transport->replies.push_back({0x73, 0x00, 0x12, 0x34});
  std::uint32_t value = 10;
  EXPECT_EQ(r.device.ReadSimple(0xA0, &value), 0);
  EXPECT_EQ(value, 0x73001234u);
  ASSERT_EQ(r.transport->transfers.size(), 2u);
  EXPECT_EQ(r.transport->transfers[0].bytes, (Bytes{0xA0, 0x00, 0x00, 0x00, 0x0A}));
  EXPECT_FALSE(r.transport->transfers[1].out);
  EXPECT_EQ(r.transport->transfers[1].length, 4u);
  EXPECT_EQ(r.transport->transfers[1].timeout, 10000ms);
}

TEST(HrxPackets, ReadSimpleRebuildsTheValueAlsoAfterAFailure) {
  {  // The command did not go out: nothing is read, the value is rebuilt from the cleared buffer.
    Recorded r;
    // Index 0 is the OUT packet, so the command fails, the IN is never tried and the scripted
    // reply stays unused.
    r.transport->failing = {0};
    r.transport->replies.push_back({1, 2, 3, 4});
    std::uint32_t value = 0xDEADBEEF;
    EXPECT_EQ(r.device.ReadSimple(0xC6, &value), 1);
    EXPECT_EQ(value, 0u);
    EXPECT_EQ(r.transport->transfers.size(), 1u);
  }
  {  // A short reply counts as failed; the part that arrived is in the value.
    Recorded r;
    // RecordingTransport copies the two bytes it has into the first two places of the cleared
    // four-byte buffer, so the word becomes 0x12340000 and the call still returns 1.
    r.transport->replies.push_back({0x12, 0x34});
    std::uint32_t value = 7;
    EXPECT_EQ(r.device.ReadSimple(0xC6, &value), 1);
    EXPECT_EQ(value, 0x12340000u);
  }
  {  // No reply at all.
    Recorded r;
    std::uint32_t value = 7;
    EXPECT_EQ(r.device.ReadSimple(0xC6, &value), 1);
    EXPECT_EQ(value, 0u);
    // The IN is still attempted without a reply: two transfers, the second one failed.
    EXPECT_EQ(r.transport->transfers.size(), 2u);
  }
}

TEST(HrxPackets, GetAScanSendsTheParameterInTheUpperWordAndFillsExactly1024Bytes) {
  Recorded r;
  Bytes block(1024);
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<std::uint8_t>(i * 7);
  // i * 7 gives every position a distinct-looking pattern, so a shifted or partial copy would not
  // match.
  r.transport->replies.push_back(block);
  // Six extra 0xEE bytes past the 1024 show that GetAScan writes exactly one block and nothing
  // after it.
  Bytes buffer(1030, 0xEE);
  EXPECT_EQ(r.device.GetAScan(11, buffer.data()), 0);
  // The post-trigger goes into bytes 1 and 2 (the upper half of the value word): 11 becomes 00 0B
  // 00 00.
  EXPECT_EQ(r.transport->Sent(), (std::vector<Bytes>{{0xC1, 0x00, 0x0B, 0x00, 0x00}}));
  EXPECT_EQ(r.transport->transfers.at(1).length, 1024u);
  EXPECT_TRUE(std::equal(block.begin(), block.end(), buffer.begin()));
  for (std::size_t i = 1024; i < buffer.size(); ++i) EXPECT_EQ(buffer[i], 0xEE);

  Recorded big;
  big.transport->replies.push_back(Bytes(1024));
  EXPECT_EQ(big.device.GetAScan(0xFFFF, buffer.data()), 0);
  EXPECT_EQ(big.transport->Sent().at(0), (Bytes{0xC1, 0xFF, 0xFF, 0x00, 0x00}));
}

TEST(HrxPackets, GetAScanReadsNothingWhenTheRequestFailed) {
  Recorded r;
  // With the request failed, no IN is attempted and the buffer keeps its 0xEE filling.
  r.transport->failing = {0};
  r.transport->replies.push_back(Bytes(1024, 1));
  Bytes buffer(1024, 0xEE);
  EXPECT_EQ(r.device.GetAScan(11, buffer.data()), 1);
  EXPECT_EQ(r.transport->transfers.size(), 1u);
  EXPECT_EQ(buffer, Bytes(1024, 0xEE));

  Recorded shortBlock;
  // A 1000-byte reply is shorter than the 1024 asked for, so the read counts as failed and
  // GetAScan returns 1.
  shortBlock.transport->replies.push_back(Bytes(1000, 1));
  EXPECT_EQ(shortBlock.device.GetAScan(11, buffer.data()), 1);
}

TEST(HrxPackets, RawTransfersMoveTheirLengthAndRefuseNothingToMove) {
  Recorded r;
  const Bytes data{1, 2, 3};
  EXPECT_EQ(r.device.EP2Out(data.data(), 3), 0);
  r.transport->replies.push_back({9, 8});
  Bytes in(2);
  EXPECT_EQ(r.device.EP2In(in.data(), 2), 0);
  EXPECT_EQ(in, (Bytes{9, 8}));
  // A zero length or a null pointer returns 1 before anything is sent, which is why only the first
  // two calls appear as transfers.
  EXPECT_EQ(r.device.EP2Out(data.data(), 0), 1);
  EXPECT_EQ(r.device.EP2In(in.data(), 0), 1);
  EXPECT_EQ(r.device.EP2Out(nullptr, 3), 1);
  EXPECT_EQ(r.transport->transfers.size(), 2u);
}

// ---- strings and Init ----------------------------------------------------------------------

TEST(HrxStrings, GetStringDescriptorCopiesTheChosenStringIn8BitCharacters) {
  auto t = std::make_unique<RecordingTransport>();
  // Kind 1 takes the manufacturer: a-umlaut becomes E4, the euro sign 80, and a Cyrillic letter
  // the 8-bit set lacks becomes '?'.
  t->manufacturer = u"Ger\u00e4te \u20ac \u0416";
  t->product = u"Scanner";
  Device device(std::move(t));
  char buffer[64];
  EXPECT_EQ(device.GetStringDescriptor(1, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "Ger\xe4te \x80 ?");
  EXPECT_EQ(device.GetStringDescriptor(2, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "Scanner");
  // A buffer too small gets the beginning, zero-terminated.
  char small[4] = {'x', 'x', 'x', 'x'};
  // With four bytes the copy stops after three characters, leaving room for the terminating zero.
  EXPECT_EQ(device.GetStringDescriptor(2, small, sizeof small), 0);
  EXPECT_STREQ(small, "Sca");
}

TEST(HrxStrings, OtherKindsReturn1AndLeaveTheBufferAsItWas) {
  Recorded r;
  // Only kinds 1 and 2 are recognised; 0, 3, negative and 255 return 1 before the buffer is
  // touched.
  for (std::int16_t kind : {0, 3, -1, 255}) {
    char buffer[8] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
    EXPECT_EQ(r.device.GetStringDescriptor(kind, buffer, sizeof buffer), 1) << kind;
    EXPECT_EQ(std::string(buffer, 8), "abcdefgh");
  }
}

// Init succeeds only for the exact product string; it copies the manufacturer into the buffer and
// sends D1 with value 0.
TEST(HrxInit, IdentifiedScannerGivesTheManufacturerAndGetsCommandD1) {
  auto t = std::make_unique<RecordingTransport>();
  t->product = u"ZEP HRX USB Scanner";
  t->manufacturer = u"ZEP";
  Recorded r(std::move(t));
  char buffer[1024];
  EXPECT_EQ(r.device.Init(buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "ZEP");
  EXPECT_EQ(r.transport->Sent(), (std::vector<Bytes>{{0xD1, 0, 0, 0, 0}}));
}

TEST(HrxInit, AFailedD1DoesNotChangeTheResult) {
  auto t = std::make_unique<RecordingTransport>();
  t->product = u"ZEP HRX USB Scanner";
  // The D1 packet fails, yet Init still returns 0 and makes no second attempt.
  t->failing = {0};
  Recorded r(std::move(t));
  char buffer[1024];
  EXPECT_EQ(r.device.Init(buffer, sizeof buffer), 0);
  EXPECT_EQ(r.transport->transfers.size(), 1u);
}

TEST(HrxInit, AnythingButOurScannerGives2AndSendsNothing) {
  // The comparison is exact: an empty name, a trailing space or lower case are each refused with
  // result 2, the buffer unchanged and nothing sent.
  for (const std::u16string product : {u"", u"ZEP HRX USB Scanner ", u"zep hrx usb scanner", u"FX2 Bulkloop"}) {
    auto t = std::make_unique<RecordingTransport>();
    t->product = product;
    Recorded r(std::move(t));
    char buffer[16] = "unchanged";
    EXPECT_EQ(r.device.Init(buffer, sizeof buffer), 2);
    EXPECT_STREQ(buffer, "unchanged");
    EXPECT_TRUE(r.transport->transfers.empty());
  }
}

TEST(HrxInit, AScannerThatCannotBeOpenedGives1) {
  auto t = std::make_unique<RecordingTransport>();
  t->product = u"ZEP HRX USB Scanner";
  t->openFailed = true;
  Recorded r(std::move(t));
  char buffer[16];
  EXPECT_EQ(r.device.Init(buffer, sizeof buffer), 1);
  EXPECT_TRUE(r.transport->transfers.empty());
  // A Device without any transport answers 1 to every call tried here instead of dereferencing
  // nothing.
  Device none(nullptr);
  EXPECT_EQ(none.Init(buffer, sizeof buffer), 1);
  EXPECT_EQ(none.WriteSimple(0xC6, 0), 1);
}

// ---- trace ---------------------------------------------------------------------------------

TEST(HrxTrace, EveryTransferAppendsOneLineAtOnce) {
  const auto path = TempPath("trace.txt");
  // Removed first so that the file holds only the lines of this test.
  std::filesystem::remove(path);
  auto recording = std::make_unique<RecordingTransport>();
  RecordingTransport* rec = recording.get();
  rec->replies.push_back({0, 0, 0, 1});
  Device device(std::make_unique<TracingTransport>(std::move(recording), path.string()));

  EXPECT_EQ(device.WriteSimple(0x1C2, 0x01020304), 0);
  // The file is read back after a single call, which shows each line is on disk as soon as its
  // transfer ends.
  EXPECT_EQ(ReadText(path), "OUT c2 01 02 03 04\n");
  std::uint32_t value = 0;
  EXPECT_EQ(device.ReadSimple(0xC6, &value), 0);
  // The first read replaced value with 1 from the reply 00 00 00 01, so this request carries 00 00
  // 00 01; with no reply scripted its IN line ends in FAIL.
  EXPECT_EQ(device.ReadSimple(0xC6, &value), 1);  // carries the last reply; no reply scripted
  // The index of the next transfer, so the A-scan request itself fails and is traced with FAIL and
  // no IN line after it.
  rec->failing = {rec->transfers.size()};
  Bytes block(1024);
  EXPECT_EQ(device.GetAScan(11, block.data()), 1);
  EXPECT_EQ(ReadText(path),
            "OUT c2 01 02 03 04\n"
            "OUT c6 00 00 00 00\n"
            "IN 4\n"
            "OUT c6 00 00 00 01\n"
            "IN 4 FAIL\n"
            "OUT c1 00 0b 00 00 FAIL\n");
  std::filesystem::remove(path);
}

// ---- choosing the transport -----------------------------------------------------------------

TEST(HrxEnvironment, UsbIdsAreFourHexDigitsEach) {
  // Exactly four hex digits, a colon and four more, in either case; a prefix, a fifth digit, a
  // missing half or a non-hex letter each give an empty result.
  const auto id = ParseUsbId("04b4:1004");
  ASSERT_TRUE(id);
  EXPECT_EQ(id->vendor, 0x04B4);
  EXPECT_EQ(id->product, 0x1004);
  EXPECT_EQ(ParseUsbId("ABCD:ef01")->product, 0xEF01);
  for (const char* bad : {"", "04b4", "04b4:", ":1004", "04b4-1004", "04b4:10045", "0x04:1004", "g4b4:1004"})
    EXPECT_FALSE(ParseUsbId(bad)) << bad;
}

TEST(HrxEnvironment, SimulatorAndTraceAreChosenByTheEnvironment) {
  const auto trace = TempPath("env-trace.txt");
  ::setenv("HRX_DEVICE", "simulator", 1);
  ::setenv("HRX_SIM_COMMANDS", "button 2; switch left stuck", 1);
  ::setenv("HRX_TRACE", trace.c_str(), 1);
  // The variables are unset right after the transport is made, yet the button and the trace still
  // work below, so OpenTransport reads them only while it builds the transport.
  Device device(OpenTransport());
  ::unsetenv("HRX_SIM_COMMANDS");
  ::unsetenv("HRX_TRACE");
  auto* tracing = dynamic_cast<TracingTransport*>(device.transport());
  ASSERT_NE(tracing, nullptr);
  // With HRX_TRACE set, the simulator sits inside the tracing wrapper rather than directly in the
  // Device.
  auto* simulator = dynamic_cast<Simulator*>(&tracing->inner());
  ASSERT_NE(simulator, nullptr);
  // button 2 from HRX_SIM_COMMANDS already shows as status bit 0x02000000 before any transfer.
  EXPECT_EQ(simulator->Status() & 0x02000000u, 0x02000000u);
  char buffer[64];
  EXPECT_EQ(device.Init(buffer, sizeof buffer), 0);
  EXPECT_EQ(ReadText(trace), "OUT d1 00 00 00 00\n");
  std::filesystem::remove(trace);

  ::setenv("HRX_DEVICE", "usb", 1);
  Device usb(OpenTransport());
  ::unsetenv("HRX_DEVICE");
  // HRX_TRACE is unset here, so the USB transport is the Device's transport itself, without a
  // wrapper.
  EXPECT_NE(dynamic_cast<LibusbTransport*>(usb.transport()), nullptr);
}

TEST(HrxEnvironment, WithoutAScannerInitGives2AndSendsNothing) {
  // Nobody plugs our scanner into a build machine; make sure by asking for ids nobody uses.
  ::unsetenv("HRX_DEVICE");
  ::setenv("HRX_USB_ID", "0000:0000", 1);
  const auto trace = TempPath("usb-trace.txt");
  ::setenv("HRX_TRACE", trace.c_str(), 1);
  // HRX_DEVICE is unset, so the default is chosen, and 0000:0000 makes sure that no attached
  // device matches.
  Device device(OpenTransport());
  ::unsetenv("HRX_USB_ID");
  ::unsetenv("HRX_TRACE");
  char buffer[64] = "unchanged";
  EXPECT_EQ(device.Init(buffer, sizeof buffer), 2);
  EXPECT_STREQ(buffer, "unchanged");
  // Init refuses before sending anything, so the trace stays empty.
  EXPECT_EQ(ReadText(trace), "");
  // A transfer without a device fails at once instead of waiting for the timeout.
  EXPECT_EQ(device.WriteSimple(0xC6, 0), 1);
  EXPECT_EQ(ReadText(trace), "OUT c6 00 00 00 00 FAIL\n");
  std::filesystem::remove(trace);
}

// ---- simulator ---------------------------------------------------------------------------------

namespace {

// Status bits that are set while the matching end switch is open; a cleared bit means the
// transducer rests at that end.
constexpr std::uint32_t kLeftOpen = 0x200, kRightOpen = 0x400;
// The time of one full run from end to end; the track is 12.8 mm, so the carriage covers 0.032 mm
// per millisecond.
constexpr auto kTravel = 400ms;

class SimulatorTest : public ::testing::Test {
 protected:
  SimulatorTest() {
    SimulatorOptions o;
    o.travelTime = kTravel;
    // The simulator reads time only through this clock, so the tests move it by changing now; the
    // lambda captures this, which holds because the fixture outlives the Device it owns.
    o.clock = [this] { return now; };
    auto s = std::make_unique<Simulator>(o);
    // Kept before ownership moves into the Device, so tests can inspect and command the simulator
    // directly.
    sim = s.get();
    device = std::make_unique<Device>(std::move(s));
  }

  std::uint32_t Status() {
    std::uint32_t v = 0;
    EXPECT_EQ(device->ReadSimple(0xC6, &v), 0);
    return v;
  }
  void Send(int command) { EXPECT_EQ(device->WriteSimple(command, 0), 0); }
  Bytes AScan(std::uint16_t postTrigger = 11) {
    Bytes b(1024);
    EXPECT_EQ(device->GetAScan(postTrigger, b.data()), 0);
    return b;
  }
  void RunToLeftEnd() {
    Send(0xC2);
    // One full travel time reaches the end from any position, the middle included.
    now += kTravel;
  }

  // Starts at the clock's epoch; only differences between readings matter to the simulator.
  std::chrono::steady_clock::time_point now{};
  Simulator* sim = nullptr;
  std::unique_ptr<Device> device;
};

// The first sample well above the noise; 1023 when there is none.
int EchoOnset(const Bytes& line) {
  // Stops at 1023 because the last byte of a block carries the switch bits (0x04 right open, 0x02
  // left open) rather than a sample.
  int j = 0;
  while (j < 1023 && std::abs(line[j] - 128) <= 40) ++j;
  return j;
}

// The default range [0, 1023) also leaves out the switch byte.
double MeanDeviation(const Bytes& line, int from = 0, int to = 1023) {
  double sum = 0;
  for (int j = from; j < to; ++j) sum += std::abs(line[j] - 128);
  return sum / (to - from);
}

}  // namespace

TEST_F(SimulatorTest, IdentifiesAsTheScannerOfType115) {
  char buffer[1024];
  EXPECT_EQ(device->Init(buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "ZEP Scanner Simulator");
  // Init's D1 is gain step 0, since commands D1 to D8 select steps 0 to 7.
  EXPECT_EQ(sim->GainStep(), 0);  // Init's command D1
  std::uint32_t id = 0;
  EXPECT_EQ(device->ReadSimple(0xA0, &id), 0);
  EXPECT_EQ(id >> 24, 115u);
}

TEST_F(SimulatorTest, StartsInTheMiddleWithBothSwitchesOpen) {
  EXPECT_DOUBLE_EQ(sim->PositionMm(), 6.4);
  EXPECT_EQ(Status(), kLeftOpen | kRightOpen);
  const Bytes b = AScan();
  // Both bits set in the block's last byte: both switches open.
  EXPECT_EQ(b[1023] & 0x06, 0x06);
}

TEST_F(SimulatorTest, ARunToTheRightEndClosesTheRightSwitchWithinTheTravelTime) {
  RunToLeftEnd();
  EXPECT_EQ(Status(), kRightOpen);
  EXPECT_EQ(AScan()[1023] & 0x06, 0x04);
  Send(0xC3);
  now += 1ms;
  EXPECT_EQ(Status(), kLeftOpen | kRightOpen);  // the left switch opens as soon as it moves
  now += kTravel / 2;
  EXPECT_EQ(Status(), kLeftOpen | kRightOpen);
  // 1 ms plus 200 ms at 0.032 mm/ms is 6.432 mm from the left end.
  EXPECT_NEAR(sim->PositionMm(), 6.4 + 0.032, 1e-6);
  now += kTravel / 2;
  EXPECT_EQ(Status(), kLeftOpen);
  EXPECT_EQ(AScan()[1023] & 0x06, 0x02);
  EXPECT_DOUBLE_EQ(sim->PositionMm(), 12.8);
  EXPECT_EQ(sim->MotorState(), Simulator::Motor::Stopped);
  // And back: the left switch closes after one travel time.
  Send(0xC2);
  // A full run back from the right end takes exactly one travel time: 2 ms short of it, the left
  // switch is still open.
  now += kTravel - 2ms;
  EXPECT_EQ(Status(), kLeftOpen | kRightOpen);
  now += 2ms;
  EXPECT_EQ(Status(), kRightOpen);
}

TEST_F(SimulatorTest, AStopHoldsThePosition) {
  RunToLeftEnd();
  Send(0xC3);
  now += kTravel / 4;
  Send(0xCA);
  const double held = sim->PositionMm();
  // A quarter of the travel, 100 ms at 0.032 mm/ms, gives 3.2 mm; the carriage then stays there
  // however much time passes.
  EXPECT_NEAR(held, 3.2, 1e-6);
  now += 10 * kTravel;
  EXPECT_DOUBLE_EQ(sim->PositionMm(), held);
  EXPECT_EQ(Status(), kLeftOpen | kRightOpen);
}

TEST_F(SimulatorTest, AStuckMotorTakesCommandsButDoesNotMove) {
  ASSERT_TRUE(sim->Command("motor stuck"));
  Send(0xC3);
  now += 3 * kTravel;
  // The C3 is accepted but the carriage stays at 6.4 mm; once the motor is freed, the run that was
  // already ordered still reaches the right end.
  EXPECT_DOUBLE_EQ(sim->PositionMm(), 6.4);
  EXPECT_EQ(Status(), kLeftOpen | kRightOpen);
  ASSERT_TRUE(sim->Command("motor ok"));
  now += kTravel;
  EXPECT_EQ(Status(), kLeftOpen);
}

TEST_F(SimulatorTest, AStuckSwitchNeverCloses) {
  ASSERT_TRUE(sim->Command("switch right stuck"));
  Send(0xC3);
  now += 3 * kTravel;
  // The carriage reaches 12.8 mm, but the stuck switch reports open both in the status word and in
  // the A-scan byte.
  EXPECT_DOUBLE_EQ(sim->PositionMm(), 12.8);
  EXPECT_EQ(Status(), kLeftOpen | kRightOpen);
  EXPECT_EQ(AScan()[1023] & 0x06, 0x06);
  ASSERT_TRUE(sim->Command("switch right ok"));
  // Freeing the switch closes it at once, without moving the clock.
  EXPECT_EQ(Status(), kLeftOpen);
}

TEST_F(SimulatorTest, ButtonsStayPressedUntilTheAcknowledgePair) {
  sim->PressButton(1);
  // The button bits are 0x01000000 and 0x02000000, and both can be set together.
  EXPECT_EQ(Status() & 0x03000000u, 0x01000000u);
  ASSERT_TRUE(sim->Command("button 2"));
  EXPECT_EQ(Status() & 0x03000000u, 0x03000000u);
  Send(0xC4);  // the second step alone does nothing
  EXPECT_EQ(Status() & 0x03000000u, 0x03000000u);
  Send(0xC5);
  // Only C5 followed directly by C4 clears the buttons; any packet in between, even a status
  // request, breaks the pair.
  Send(0xC6);  // something between the two steps breaks the pair
  Send(0xC4);
  EXPECT_EQ(Status() & 0x03000000u, 0x03000000u);
  Send(0xC5);
  Send(0xC4);
  EXPECT_EQ(Status() & 0x03000000u, 0u);
}

TEST_F(SimulatorTest, AnInjectedFailureHitsEveryTransferAfterTheGivenNumber) {
  ASSERT_TRUE(sim->Command("fail-after 3"));
  std::uint32_t v = 0;
  // Each ReadSimple costs two transfers, so with fail-after 3 only the write that follows still
  // succeeds.
  EXPECT_EQ(device->ReadSimple(0xC6, &v), 0);   // transfers 1 and 2
  EXPECT_EQ(device->WriteSimple(0xC8, 0), 0);   // 3
  EXPECT_EQ(device->WriteSimple(0xC9, 0), 1);
  EXPECT_EQ(device->ReadSimple(0xC6, &v), 1);
  // C8 arrived and switched acquisition on; the C9 that would switch it off failed.
  EXPECT_TRUE(sim->Acquiring());  // the failed command did not arrive
  ASSERT_TRUE(sim->Command("fail-after off"));
  EXPECT_EQ(device->WriteSimple(0xC9, 0), 0);
  EXPECT_FALSE(sim->Acquiring());
}

TEST_F(SimulatorTest, AnInTransferWithoutAMatchingReplyFails) {
  Bytes b(1024);
  EXPECT_EQ(device->EP2In(b.data(), 4), 1);  // nothing asked for
  Send(0xC6);
  // The pending reply is a four-byte status word, so a 1024-byte read does not match it, and the
  // failed read discards it.
  EXPECT_EQ(device->EP2In(b.data(), 1024), 1);  // a status word is no A-scan block
  EXPECT_EQ(device->EP2In(b.data(), 4), 1);     // and it is gone
  Send(0xC1);
  // After an A-scan request, only a 1024-byte read matches.
  EXPECT_EQ(device->EP2In(b.data(), 4), 1);
}

TEST_F(SimulatorTest, SettingsFollowTheirCommands) {
  Send(0xA2);
  EXPECT_EQ(sim->Range(), 2);
  Send(0xA1);
  EXPECT_EQ(sim->Range(), 1);
  Send(0xD8);
  EXPECT_EQ(sim->GainStep(), 7);
  Send(0xE9);
  EXPECT_EQ(sim->SampleRateStep(), 9);
  // E0 plus n selects sample rate step n; E8 and EB (step 11) do not select a step, so step 9
  // stays.
  Send(0xE8);  // step 8 does not exist
  Send(0xEB);
  EXPECT_EQ(sim->SampleRateStep(), 9);
  Send(0xC8);
  EXPECT_TRUE(sim->Acquiring());
  Send(0x55);  // unknown codes change nothing
  EXPECT_EQ(sim->GainStep(), 7);
}

TEST_F(SimulatorTest, TheCommandLanguageRefusesWhatItDoesNotKnow) {
  for (const char* good : {"button 1", " BUTTON 2 ", "fail-after 0", "fail-after off", "motor stuck", "motor ok",
                           "switch left stuck", "switch right ok", "air", "skin"})
    EXPECT_TRUE(sim->Command(good)) << good;
  for (const char* bad : {"", "button", "button 3", "fail-after", "fail-after -1", "fail-after x", "motor",
                          "switch up stuck", "switch left", "skin deep", "reset"})
    EXPECT_FALSE(sim->Command(bad)) << bad;
  EXPECT_FALSE(sim->Commands("button 1; nonsense"));
  // Commands splits at semicolons and line breaks and skips empty pieces; a single bad piece makes
  // the whole call return false.
  EXPECT_TRUE(sim->Commands("button 1;\nmotor ok; ;"));
}

TEST_F(SimulatorTest, LinesComeFromTheSkinModelAtTheTransducersPosition) {
  Send(0xC8);
  RunToLeftEnd();
  Send(0xC3);
  const zep::phantom::SkinModel model;
  for (int n = 0; n < 384; ++n) {
    // The first step already moves the clock, so 384 steps of travel/383 run slightly past the
    // right end.
    now += std::chrono::nanoseconds(kTravel) / 383;
    const Bytes b = AScan();
    // Maps the position to one of 384 lines; at the end, 12.8 mm gives 384, which the clamp below
    // brings back to 383.
    const int line = static_cast<int>(std::lround(sim->PositionMm() / 12.8 * 384));
    Bytes expected(1024);
    model.EchoLine(std::min(line, 383) * 12.8 / 384, 100, 0, 1.0, expected.data());
    ASSERT_TRUE(std::equal(b.begin(), b.begin() + 1023, expected.begin())) << "line " << n;
    // The last byte must match the model except for the switch bits, which come from the
    // simulator.
    EXPECT_EQ(b[1023] & ~0x06, expected[1023] & ~0x06);
  }
}

TEST_F(SimulatorTest, TheSampleRateStepSetsTheDepthAndThePostTriggerShiftsIt) {
  Send(0xC8);
  const zep::phantom::SkinModel model;
  // Surface depth at 6.4 mm, the starting position, since the motor never runs in this test.
  const double surfaceUm = model.SurfaceDepthUm(6.4);
  struct Case {
    int rateStep;
    int postTrigger;
    double rateMHz;
  };
  for (const Case c : {Case{4, 11, 100}, Case{7, 11, 200}, Case{10, 11, 25}, Case{1, 11, 50}, Case{4, 10, 100},
                       Case{9, 10, 250}, Case{1, 10, 50}}) {
    Send(0xE0 + c.rateStep);
    // The window is 8 mm at 100 MHz and shrinks as the rate grows: 800000 / 100 / 1024 is about
    // 7.8 µm per sample.
    const double umPerSample = 800000.0 / c.rateMHz / 1024;
    // Each post-trigger step below 11 starts the window 1062.5 µm higher: 10 gives -1062.5 µm.
    const double startUm = (c.postTrigger - 11) * 1062.5;
    // The entrance echo rises about one pulse width before its peak.
    const double onsetUm = startUm + EchoOnset(AScan(static_cast<std::uint16_t>(c.postTrigger))) * umPerSample;
    // The tolerance is 40 µm or one and a half samples, whichever is larger, so coarse rates such
    // as 25 MHz (about 31 µm per sample) still pass.
    EXPECT_NEAR(onsetUm, surfaceUm - 40, std::max(40.0, 1.5 * umPerSample))
        << "step " << c.rateStep << " post-trigger " << c.postTrigger;
  }
  // Nine millimetres further down, deep in the subcutis, no echo stands out of the noise.
  Send(0xE4);
  // Post-trigger 20 starts the window 9 × 1062.5 = 9562.5 µm below the usual start.
  EXPECT_EQ(EchoOnset(AScan(20)), 1023);
}

TEST_F(SimulatorTest, TheGainStepSetsTheAmplitude) {
  Send(0xC8);
  double previous = 1e9;
  for (int g = 0; g <= 7; ++g) {
    // Higher gain steps give a smaller mean deviation, so the amplitude falls from step 0 to step
    // 7.
    Send(0xD1 + g);
    const double deviation = MeanDeviation(AScan());
    EXPECT_LT(deviation, previous) << "gain step " << g;
    previous = deviation;
  }
  Send(0xD1);
  const double loud = MeanDeviation(AScan());
  Send(0xD8);
  EXPECT_GT(loud / MeanDeviation(AScan()), 2.5);  // 200 % against 60 %
}

TEST_F(SimulatorTest, WithoutAcquisitionOrSkinOnlyNoiseComes) {
  auto quiet = [](const Bytes& b) {
    for (int j = 0; j < 1023; ++j)
      if (std::abs(b[j] - 128) > 2) return false;
    return true;
  };
  EXPECT_TRUE(quiet(AScan()));
  Send(0xC8);
  EXPECT_FALSE(quiet(AScan()));
  // air removes the echoes even with acquisition on; skin brings them back.
  ASSERT_TRUE(sim->Command("air"));
  EXPECT_TRUE(quiet(AScan()));
  ASSERT_TRUE(sim->Command("skin"));
  EXPECT_FALSE(quiet(AScan()));
  Send(0xC9);
  EXPECT_TRUE(quiet(AScan()));
}

TEST_F(SimulatorTest, TheHigherRangeReachesLessDeep) {
  Send(0xC8);
  const int surface = EchoOnset(AScan());
  // 192 samples at about 7.8 µm each is 1.5 mm.
  const int deep = surface + 192;  // 1.5 mm below the surface at 100 MHz
  const double range1 = MeanDeviation(AScan(), deep, 1023);
  Send(0xA2);
  const double range2 = MeanDeviation(AScan(), deep, 1023);
  EXPECT_GT(range1, 1.5 * range2);
  // Range 2 weakens the deep signal without silencing it.
  EXPECT_GT(range2, 0.0);
}

TEST_F(SimulatorTest, CommandsAppendedToTheControlFileApplyAtTheNextTransfer) {
  const auto control = TempPath("control");
  SimulatorOptions o;
  o.clock = [this] { return now; };
  o.controlFile = control.string();
  Device controlled(std::make_unique<Simulator>(o));
  std::uint32_t v = 0;
  EXPECT_EQ(controlled.ReadSimple(0xC6, &v), 0);
  EXPECT_EQ(v & 0x03000000u, 0u);
  // The file is read at the next transfer, counting from which fail-after 2 lets the read's two
  // transfers through and fails the write after them.
  std::ofstream(control, std::ios::app) << "button 1\nfail-after 2\n";
  EXPECT_EQ(controlled.ReadSimple(0xC6, &v), 0);
  EXPECT_EQ(v & 0x03000000u, 0x01000000u);
  // Once applied, the file is deleted, so no command runs twice.
  EXPECT_FALSE(std::filesystem::exists(control));  // read and taken away
  EXPECT_EQ(controlled.WriteSimple(0xC8, 0), 1);
  // The file is read before the transfer's outcome is decided, so off already spares this write.
  std::ofstream(control, std::ios::app) << "fail-after off\n";
  EXPECT_EQ(controlled.WriteSimple(0xC8, 0), 0);
}
