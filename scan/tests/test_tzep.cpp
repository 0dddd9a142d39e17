// The scanner object: its commands and status bits on the wire (through the library's device
// object and a recording transport), against the simulator, and over libHRX.so itself.
#include "scan/TZEP.h"

#include "common/Dialogs.h"
#include "testing/FakeDialogs.h"
#include "usbdev/Device.h"
#include "usbdev/Simulator.h"
#include "usbdev/testing/RecordingTransport.h"
#include "scan/testing/ScanDoubles.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace zep;
using hrx::testing::RecordingTransport;
using scan::testing::DeviceHrx;
using Bytes = std::vector<std::uint8_t>;
using namespace std::chrono_literals;

namespace {

// Packs a 32-bit value most significant byte first, the form the tests queue as a status or
// identification reply; e.g. 0x03000600 becomes {0x03, 0x00, 0x06, 0x00}.
Bytes Word(std::uint32_t v) {
  return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
          static_cast<std::uint8_t>(v)};
}

// Each test gets a scanner object over a device built on a RecordingTransport. wire keeps a raw
// pointer to that transport after ownership moves into hrx, so it is valid only while hrx lives.
class TzepWire : public ::testing::Test {
 protected:
  TzepWire() { Fresh(); }
  // A new scanner object over a new wire.
  void Fresh() {
    // The old scanner object is dropped before the device it was built over is replaced.
    zep.reset();
    auto t = std::make_unique<RecordingTransport>();
    // A non-empty product name is what lets HardwareStartUp find a scanner; the no-scanner test
    // empties it and gets NotInitialized.
    t->product = u"ZEP HRX USB Scanner";
    wire = t.get();
    hrx = std::make_unique<DeviceHrx>(std::move(t));
    zep = std::make_unique<TZEP>(*hrx);
  }
  // The command bytes of the recorded packets, in order; each packet is the command followed by
  // four zero bytes, as the SetStep test shows.
  std::vector<std::uint8_t> Commands() const { return wire->Commands(); }

  RecordingTransport* wire;
  std::unique_ptr<DeviceHrx> hrx;
  std::unique_ptr<TZEP> zep;
};

}  // namespace

// The text is fixed; the simulator test matches it exactly after an injected fault.
TEST(ZepError, CarriesTheWholeMessage) {
  EXPECT_STREQ(ZepError().what(), "ZEP Kommunikationsfehler");
}

// Post-trigger 11 (0x0B) is what the first A-scan request carries, and construction alone sends
// nothing.
TEST_F(TzepWire, StartsWithItsInitialFields) {
  EXPECT_FALSE(zep->Direction());
  EXPECT_FALSE(zep->Acquiring());
  EXPECT_EQ(zep->PostTrigger(), 11);
  EXPECT_EQ(zep->SelectedRange(), 1);
  EXPECT_EQ(zep->HardwareType(), 0u);
  EXPECT_TRUE(wire->transfers.empty());
}

// Kind 20 sends 0xD1 plus step and kind 10 sends 0xE0 plus step, truncated to a byte, so 0xE0 +
// 0x20 = 0x100 wraps to 0x00. Kinds 30 and 0 send nothing and return 1.
TEST_F(TzepWire, SetStepSendsTheLowByteOfBaseAndStep) {
  struct Case {
    int kind, step;
    std::int16_t result;
    std::vector<std::uint8_t> sent;
  };
  const Case cases[] = {
      {20, 0, 0, {0xD1}}, {20, 7, 0, {0xD8}},    {10, 10, 0, {0xEA}}, {10, 0, 0, {0xE0}},
      {10, 9, 0, {0xE9}}, {10, 0x20, 0, {0x00}}, {30, 1, 1, {}},      {0, 0, 1, {}},
  };
  for (const auto& c : cases) {
    // A fresh wire per case, so each case's command list starts empty.
    Fresh();
    EXPECT_EQ(zep->SetStep(c.kind, c.step), c.result) << c.kind << "/" << c.step;
    EXPECT_EQ(Commands(), c.sent) << c.kind << "/" << c.step;
  }
  Fresh();
  zep->SetStep(10, 4);
  EXPECT_EQ(wire->Sent().at(0), (Bytes{0xE4, 0, 0, 0, 0}));
}

// Direction false runs the motor with 0xC3 and true with 0xC2, and StopMotor sends 0xCA.
// SetDirection and RunMotor(false) send nothing, which is why only three commands appear.
TEST_F(TzepWire, TheMotorRunsTheSetDirectionAndRunFalseSendsNothing) {
  zep->RunMotor(false);
  EXPECT_TRUE(wire->transfers.empty());
  zep->RunMotor(true);
  zep->SetDirection(true);
  EXPECT_TRUE(zep->Direction());
  zep->RunMotor(true);
  zep->RunMotor(false);
  zep->StopMotor();
  EXPECT_EQ(Commands(), (std::vector<std::uint8_t>{0xC3, 0xC2, 0xCA}));
}

// Acquisition on is 0xC8 and off is 0xC9. The acknowledge takes two commands, 0xC5 then 0xC4.
// Ranges 2 and 1 send 0xA2 and 0xA1, and the observer hears each new range.
TEST_F(TzepWire, AcquisitionAcknowledgeAndRangesSendTheirCommands) {
  zep->SetAcquisition(true);
  EXPECT_TRUE(zep->Acquiring());
  zep->SetAcquisition(false);
  EXPECT_FALSE(zep->Acquiring());
  zep->AcknowledgeButton();
  std::vector<int> heard;
  zep->SetRangeObserver([&](int r) { heard.push_back(r); });
  zep->SelectRange2();
  EXPECT_EQ(zep->SelectedRange(), 2);
  zep->SelectRange1();
  EXPECT_EQ(zep->SelectedRange(), 1);
  EXPECT_EQ(heard, (std::vector<int>{2, 1}));
  EXPECT_EQ(Commands(), (std::vector<std::uint8_t>{0xC8, 0xC9, 0xC5, 0xC4, 0xA2, 0xA1}));
}

// Left end is reached when bit 0x200 is clear and right end when bit 0x400 is clear; e.g. 0x200
// gives left false, right true. Other bits do not matter, as 0xFFFFF9FF shows.
TEST_F(TzepWire, EndSwitchesAreClearBitsOfTheStatus) {
  struct Case {
    std::uint32_t status;
    bool left, right;
  };
  for (const Case c : {Case{0x00000200, false, true}, Case{0x00000400, true, false}, Case{0x00000600, false, false},
                       Case{0x00000000, true, true}, Case{0xFFFFF9FF, true, true}}) {
    // Two replies per case because each end query makes its own status read with command 0xC6.
    wire->replies = {Word(c.status), Word(c.status)};
    EXPECT_EQ(zep->LeftEndReached(), c.left) << std::hex << c.status;
    EXPECT_EQ(zep->RightEndReached(), c.right) << std::hex << c.status;
  }
  EXPECT_EQ(wire->Sent().at(0), (Bytes{0xC6, 0, 0, 0, 0}));
}

// Bit 0x01000000 is button 1 and 0x02000000 button 2. When both are set, range 1 is selected first
// and then range 2, so range 2 stays selected.
TEST_F(TzepWire, BothButtonsSelectRange1ThenRange2) {
  std::vector<int> heard;
  zep->SetRangeObserver([&](int r) { heard.push_back(r); });
  wire->replies = {Word(0x03000600)};
  EXPECT_TRUE(zep->PollButtons());
  EXPECT_EQ(zep->SelectedRange(), 2);
  EXPECT_EQ(heard, (std::vector<int>{1, 2}));
  EXPECT_EQ(Commands(), (std::vector<std::uint8_t>{0xC6, 0xA1, 0xA2}));
}

// Other top-byte bits count as no button: 0x04FFFFFF returns false, keeps range 1 and sends only
// the status request.
TEST_F(TzepWire, EachButtonSelectsItsRangeAndNoButtonNothing) {
  struct Case {
    std::uint32_t status;
    bool pressed;
    int range;
    std::vector<std::uint8_t> sent;
  };
  for (const Case& c : {Case{0x01000600, true, 1, {0xC6, 0xA1}}, Case{0x02000600, true, 2, {0xC6, 0xA2}},
                        Case{0x00000600, false, 1, {0xC6}}, Case{0x04FFFFFF, false, 1, {0xC6}}}) {
    Fresh();
    wire->replies = {Word(c.status)};
    EXPECT_EQ(zep->PollButtons(), c.pressed) << std::hex << c.status;
    EXPECT_EQ(zep->SelectedRange(), c.range);
    EXPECT_EQ(Commands(), c.sent);
  }
}

// The end test uses the block's last byte. Direction false ends when bit 0x04 is clear (0xFB),
// direction true when bit 0x02 is clear (0xFD or 0x00). 0xFF ends neither. The block reaches the
// buffer unchanged.
TEST_F(TzepWire, ReadAScanCarriesThePostTriggerAndSeesTheEndOfItsDirection) {
  struct Case {
    bool left;
    std::uint8_t last;
    bool end;
  };
  for (const Case c : {Case{false, 0xFB, true}, Case{false, 0xFF, false}, Case{false, 0xFD, false},
                       Case{true, 0xFD, true}, Case{true, 0xFB, false}, Case{true, 0x00, true}}) {
    Bytes block(1024, 0x80);
    block[1023] = c.last;
    wire->replies = {block};
    zep->SetDirection(c.left);
    Bytes buffer(1024);
    // end starts opposite to the expected value, so the check proves ReadAScan wrote it.
    bool end = !c.end;
    zep->ReadAScan(end, buffer.data());
    EXPECT_EQ(end, c.end) << c.left << " " << int(c.last);
    EXPECT_EQ(buffer, block);
  }
  // The A-scan request 0xC1 carries the post-trigger in its third byte: 11 is 0x0B.
  EXPECT_EQ(wire->Sent().at(0), (Bytes{0xC1, 0x00, 0x0B, 0x00, 0x00}));
  zep->SetPostTrigger(20);
  EXPECT_EQ(zep->PostTrigger(), 20);
  // Six cases of two transfers each (request and block read) make 12; SetDirection adds none
  // either.
  EXPECT_EQ(wire->transfers.size(), 12u);  // setting the post-trigger sends nothing
  wire->replies = {Bytes(1024)};
  Bytes buffer(1024);
  bool end = false;
  zep->ReadAScan(end, buffer.data());
  EXPECT_EQ(wire->Sent().back(), (Bytes{0xC1, 0x00, 0x14, 0x00, 0x00}));
}

// failing holds transfer positions: 0 is the outgoing request, 1 the reply read. The throw leaves
// state untouched: range stays 1 and id stays 7.
TEST_F(TzepWire, AFailedTransferRaisesBeforeTheReplyIsUsed) {
  wire->failing = {1};  // the IN of the status read
  wire->replies = {Word(0x03000000)};
  EXPECT_THROW(zep->PollButtons(), ZepError);
  EXPECT_EQ(Commands(), (std::vector<std::uint8_t>{0xC6}));
  EXPECT_EQ(zep->SelectedRange(), 1);

  wire->transfers.clear();
  wire->failing = {1};
  EXPECT_THROW(zep->LeftEndReached(), ZepError);
  wire->transfers.clear();
  wire->failing = {1};
  std::uint32_t id = 7;
  EXPECT_THROW(zep->ReadIdentification(id), ZepError);
  EXPECT_EQ(id, 7u);

  // A failed A-scan request reads no block and reports no end.
  wire->transfers.clear();
  // With the request failing, end is forced false and the block read is never attempted.
  wire->failing = {0};
  Bytes buffer(1024, 0);
  bool end = true;
  EXPECT_THROW(zep->ReadAScan(end, buffer.data()), ZepError);
  EXPECT_FALSE(end);
  EXPECT_EQ(wire->transfers.size(), 1u);
}

// A failure at either of the two acknowledge commands throws at that command, so a failed 0xC5
// never sends 0xC4.
TEST_F(TzepWire, AFailedAcknowledgeStopsAfterItsFirstStep) {
  wire->failing = {0};
  EXPECT_THROW(zep->AcknowledgeButton(), ZepError);
  EXPECT_EQ(Commands(), (std::vector<std::uint8_t>{0xC5}));
  wire->transfers.clear();
  wire->failing = {1};
  EXPECT_THROW(zep->AcknowledgeButton(), ZepError);
  EXPECT_EQ(Commands(), (std::vector<std::uint8_t>{0xC5, 0xC4}));
}

// The selection and its observer call survive a failed 0xA2 send.
TEST_F(TzepWire, AFailedRangeSelectionStillSelectsThenRaises) {
  std::vector<int> heard;
  zep->SetRangeObserver([&](int r) { heard.push_back(r); });
  wire->failing = {0};
  EXPECT_THROW(zep->SelectRange2(), ZepError);
  EXPECT_EQ(zep->SelectedRange(), 2);
  EXPECT_EQ(heard, (std::vector<int>{2}));
}

// The first transfer fails for each operation, and every one of them throws rather than carrying
// on.
TEST_F(TzepWire, EveryCommandRaisesOnAFailedTransfer) {
  const std::vector<std::function<void(TZEP&)>> operations = {
      [](TZEP& z) { z.SetAcquisition(true); }, [](TZEP& z) { z.RunMotor(true); },
      [](TZEP& z) { z.StopMotor(); },          [](TZEP& z) { z.SetStep(20, 3); },
      [](TZEP& z) { z.ReadStatus(); },         [](TZEP& z) { z.SelectRange1(); },
  };
  for (const auto& op : operations) {
    wire->transfers.clear();
    wire->failing = {0};
    EXPECT_THROW(op(*zep), ZepError);
  }
}

// Startup sends step 0 of kind 20 (0xD1) and then the identification request 0xA0. The type is the
// reply's top byte (0x73 gives 115). It then initialises the device for 1024-byte transfers, sends
// acquisition off and the two-step acknowledge, and shows no dialog.
TEST_F(TzepWire, HardwareStartUpIdentifiesAndPreparesTheScanner) {
  FakeDialogs dialogs;
  wire->replies = {Word(0x73000000)};
  EXPECT_EQ(zep->HardwareStartUp(), TZEP::StartUp::Ready);
  EXPECT_EQ(zep->HardwareType(), 115u);
  EXPECT_EQ(hrx->initLengths, (std::vector<std::int16_t>{1024}));
  EXPECT_EQ(Commands(), (std::vector<std::uint8_t>{0xD1, 0xA0, 0xC9, 0xC5, 0xC4}));
  EXPECT_TRUE(dialogs.calls.empty());
}

// Only the top byte counts: 0x72FFFFFF gives 114, which stops after 0xA0 with a single error
// message.
TEST_F(TzepWire, HardwareType114EndsWithTheIncompatibilityMessage) {
  FakeDialogs dialogs;
  wire->replies = {Word(0x72FFFFFF)};
  EXPECT_EQ(zep->HardwareStartUp(), TZEP::StartUp::Incompatible);
  EXPECT_EQ(zep->HardwareType(), 114u);
  EXPECT_EQ(Commands(), (std::vector<std::uint8_t>{0xD1, 0xA0}));
  ASSERT_EQ(dialogs.Texts(FakeDialogs::Kind::Error).size(), 1);
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error)[0],
            QString::fromUtf8("This scanning module is not compatible with your hardware.\rIt is not possible to "
                              "perform a scan. The program will be closed.\rPlease contact your service partner.\r\r"
                              "Das Scan-Modul ist nicht mit dem ausgew\u00e4hlten A/D-Board kompatibel.\rDie "
                              "Aufnahme kann nicht durchgefuehrt werden. Das Programm wird beendet.\rBitte wenden "
                              "Sie sich an Ihren Distributor."));
}

// With no scanner found, not one transfer is made.
TEST_F(TzepWire, NoScannerEndsWithTheHardwareMessageAndSendsNothing) {
  FakeDialogs dialogs;
  wire->product = u"";
  EXPECT_EQ(zep->HardwareStartUp(), TZEP::StartUp::NotInitialized);
  EXPECT_TRUE(wire->transfers.empty());
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].kind, FakeDialogs::Kind::Error);
  EXPECT_EQ(dialogs.calls[0].text,
            "The hardware could not be initialized.\rIt is not possible to perform a scan. The program will be "
            "closed.\rPlease contact your service partner.\r\rDas A/D-Board konnte nicht initialisiert werden.\rDie "
            "Aufnahme kann nicht durchgefuehrt werden. Das Programm wird beendet.\rBitte wenden Sie sich an Ihren "
            "Distributor.");
}

// Transfer 2 is the identification reply read; a transfer error raises instead of showing a
// dialog.
TEST_F(TzepWire, AFailedIdentificationReadRaises) {
  FakeDialogs dialogs;
  wire->failing = {2};  // after D1 and the A0 request: the reply
  EXPECT_THROW(zep->HardwareStartUp(), ZepError);
  EXPECT_TRUE(dialogs.calls.empty());
}

// ---- against the simulator ---------------------------------------------------------------------

namespace {

class TzepSimulator : public ::testing::Test {
 protected:
  // A 400 ms pass on a clock that only moves when a test advances now, so timing does not depend
  // on the machine.
  TzepSimulator() {
    hrx::SimulatorOptions o;
    o.travelTime = 400ms;
    o.clock = [this] { return now; };
    auto s = std::make_unique<hrx::Simulator>(o);
    sim = s.get();
    link = std::make_unique<DeviceHrx>(std::move(s));
    zep = std::make_unique<TZEP>(*link);
  }

  // The move-to-an-end pattern, on the hand-driven clock in 1 ms steps.
  bool MoveToEnd(bool left, std::chrono::milliseconds limit) {
    auto reached = [&] { return left ? zep->LeftEndReached() : zep->RightEndReached(); };
    // The motor is started only when the switch is not already closed.
    if (!reached()) {
      zep->SetDirection(left);
      zep->RunMotor(true);
    }
    // The switch is polled before each 1 ms step; past the limit the motor is stopped and false
    // returned.
    for (auto waited = 0ms; !reached(); waited += 1ms) {
      if (waited > limit) {
        zep->StopMotor();
        return false;
      }
      now += 1ms;
    }
    return true;
  }

  std::chrono::steady_clock::time_point now{};
  hrx::Simulator* sim = nullptr;
  std::unique_ptr<DeviceHrx> link;
  std::unique_ptr<TZEP> zep;
};

}  // namespace

TEST_F(TzepSimulator, StartsUpAndRunsTheMotorToBothEnds) {
  FakeDialogs dialogs;
  ASSERT_EQ(zep->HardwareStartUp(), TZEP::StartUp::Ready);
  EXPECT_TRUE(MoveToEnd(true, 2000ms));
  EXPECT_DOUBLE_EQ(sim->PositionMm(), 0.0);
  const auto start = now;
  EXPECT_TRUE(MoveToEnd(false, 2000ms));
  // The pass takes 400 ms, and one extra step covers the poll that sees the switch close.
  EXPECT_LE(now - start, 401ms);
  EXPECT_TRUE(zep->RightEndReached());
  EXPECT_FALSE(zep->LeftEndReached());
}

TEST_F(TzepSimulator, APassEndsWithTheRightEndInTheLastBlock) {
  FakeDialogs dialogs;
  ASSERT_EQ(zep->HardwareStartUp(), TZEP::StartUp::Ready);
  ASSERT_TRUE(MoveToEnd(true, 2000ms));
  zep->SetAcquisition(true);
  zep->SetDirection(false);
  zep->RunMotor(true);
  Bytes line(1024);
  bool end = false;
  int lines = 0;
  // One A-scan per simulated millisecond gives 400 lines over the 400 ms pass; the 1000-line cap
  // only ends a loop that never sees the end.
  while (!end && lines < 1000) {
    now += 1ms;
    zep->ReadAScan(end, line.data());
    ++lines;
  }
  EXPECT_TRUE(end);
  EXPECT_EQ(lines, 400);
}

TEST_F(TzepSimulator, AStuckMotorRunsOutOfTimeAndIsStopped) {
  // With the motor stuck the switch never closes, so MoveToEnd runs out its limit and must stop
  // the motor itself.
  ASSERT_TRUE(sim->Command("motor stuck"));
  EXPECT_FALSE(MoveToEnd(false, 2000ms));
  EXPECT_EQ(sim->MotorState(), hrx::Simulator::Motor::Stopped);
}

TEST_F(TzepSimulator, AnInjectedFailureReachesZepError) {
  // Four transfers succeed, as counted below. ReadStatus's transfer is the fifth and fails, and
  // the A-scan after it fails too, with the same fixed message.
  ASSERT_TRUE(sim->Command("fail-after 4"));
  zep->SetAcquisition(true);  // 1
  zep->AcknowledgeButton();   // 2, 3
  zep->StopMotor();           // 4
  EXPECT_THROW(zep->ReadStatus(), ZepError);
  try {
    Bytes line(1024);
    bool end = false;
    zep->ReadAScan(end, line.data());
    FAIL() << "no error";
  } catch (const ZepError& e) {
    EXPECT_STREQ(e.what(), "ZEP Kommunikationsfehler");
  }
}

// ---- over libHRX.so --------------------------------------------------------------------------------

namespace {

// A per-process name in the temp folder, so parallel runs do not share a control file; it is
// static, so every call gives the same path.
const std::filesystem::path& ControlPath() {
  static const auto p = std::filesystem::temp_directory_path() / ("tzep_" + std::to_string(::getpid()) + "_ctl");
  return p;
}

// The library makes its device at its first call; the simulator is asked for long before.
const bool kEnvironment = [] {
  ::setenv("HRX_DEVICE", "simulator", 1);
  ::setenv("HRX_SIM_TRAVEL_MS", "60", 1);
  ::setenv("HRX_SIM_CONTROL", ControlPath().c_str(), 1);
  ::unsetenv("HRX_TRACE");
  ::unsetenv("HRX_SIM_COMMANDS");
  // Returning a value lets these settings run as a namespace-scope initializer, before main and so
  // before any test makes a TZEP. Trace and command variables are cleared so the caller's
  // environment cannot change the run.
  return true;
}();

// Generous: the machine may be busy with other builds.
bool WaitForEnd(TZEP& zep, bool left) {
  // The 60 ms simulated pass plus two seconds of slack, spent busy-polling the switch.
  const auto deadline = std::chrono::steady_clock::now() + 60ms + 2s;
  while (std::chrono::steady_clock::now() < deadline)
    if (left ? zep.LeftEndReached() : zep.RightEndReached()) return true;
  return false;
}

}  // namespace

TEST(TzepLibrary, StartsUpAndMovesThroughTheLinkedLibrary) {
  FakeDialogs dialogs;
  // Built with no device, so it goes through the linked library and its simulator, which reports
  // type 115.
  TZEP zep;
  ASSERT_EQ(zep.HardwareStartUp(), TZEP::StartUp::Ready);
  EXPECT_EQ(zep.HardwareType(), 115u);
  zep.SetDirection(false);
  zep.RunMotor(true);
  EXPECT_TRUE(WaitForEnd(zep, false));
  zep.SetDirection(true);
  zep.RunMotor(true);
  EXPECT_TRUE(WaitForEnd(zep, true));
  zep.SetAcquisition(true);
  Bytes line(1024);
  bool end = false;
  zep.ReadAScan(end, line.data());
  // The end bit follows the switches, not motion: at the left end with direction left the first
  // block already reports end.
  EXPECT_TRUE(end);  // still at the left end, which is where the motor went
  zep.StopMotor();
}

TEST(TzepLibrary, AButtonAndAFaultComeThroughTheControlFile) {
  FakeDialogs dialogs;
  TZEP zep;
  ASSERT_EQ(zep.HardwareStartUp(), TZEP::StartUp::Ready);
  // Lines are appended to the control file, which the simulator reads. button 2 presses button 2,
  // fail-after 0 fails the next transfer, and off ends the faults.
  std::ofstream(ControlPath(), std::ios::app) << "button 2\n";
  EXPECT_TRUE(zep.PollButtons());
  EXPECT_EQ(zep.SelectedRange(), 2);
  zep.AcknowledgeButton();
  // After the acknowledge, the next poll sees no button.
  EXPECT_FALSE(zep.PollButtons());
  std::ofstream(ControlPath(), std::ios::app) << "fail-after 0\n";
  EXPECT_THROW(zep.StopMotor(), ZepError);
  std::ofstream(ControlPath(), std::ios::app) << "fail-after off\n";
  EXPECT_NO_THROW(zep.StopMotor());
  std::filesystem::remove(ControlPath());
}
