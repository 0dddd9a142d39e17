// The models of the service windows without their windows: the live A-scan sweep and its
// spectrum, the motor control, the debug window's lines.
#include "scan/AcquisitionHost.h"
#include "scan/DebugLog.h"
#include "scan/LiveAModel.h"
#include "scan/MotorControlModel.h"
#include "scan/TAcquisition.h"
#include "scan/testing/ScanDoubles.h"
#include "testing/FakeDialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <thread>

#include <QCoreApplication>

using namespace zep;
using namespace zep::scan;
using namespace std::chrono_literals;

namespace {

// A scanner whose A-scans are one given block, whatever the post-trigger; remembers the
// post-trigger of every request and every command.
class BlockHrx final : public IHrx {
 public:
  // Init ignores its arguments and reports 0, so the engine under test sees a scanner that
  // started.
  std::int16_t Init(char*, std::int16_t) override { return 0; }
  // Only the low byte of each command code is kept; this is the form the tests compare against,
  // such as 0xE4 or 0xC9. The written value is dropped.
  std::int16_t WriteSimple(std::int32_t c, std::uint32_t) override {
    commands.push_back(static_cast<std::uint8_t>(c));
    return 0;
  }
  // Reads go into the same list as writes, so the list keeps the order of both, and every read
  // answers one fixed value.
  std::int16_t ReadSimple(std::int32_t c, std::uint32_t* v) override {
    commands.push_back(static_cast<std::uint8_t>(c));
    *v = 0x600;
    return 0;
  }
  // Each request copies the whole block, so the buffer handed in must hold at least block.size()
  // bytes. The post-trigger is only logged.
  std::int16_t GetAScan(std::uint16_t p, std::uint8_t* b) override {
    postTriggers.push_back(p);
    std::copy(block.begin(), block.end(), b);
    return 0;
  }
  // 1024 samples at 128. Tests overwrite single samples before a sweep to see where they land in
  // the trace.
  std::vector<std::uint8_t> block = std::vector<std::uint8_t>(1024, 128);
  std::vector<std::uint16_t> postTriggers;
  std::vector<std::uint8_t> commands;
};

}  // namespace

// ---- live A-scan ------------------------------------------------------------------------------

TEST(LiveA, OpensAtThePostTriggerAndHandsItBack) {
  FakeDialogs dialogs;
  BlockHrx hrx;
  TZEP zep(hrx);
  TLiveAModel m(zep, dialogs, false);
  m.Open(11, 6, 0);
  // The window opens at the post-trigger times 408: 11 × 408 = 4488.
  EXPECT_EQ(m.WindowPosition(), 4488);
  EXPECT_EQ(m.PostTriggerForOk(), 11);
  // Opening leaves the engine's own post-trigger at 0. The chosen value comes back only through
  // PostTriggerForOk.
  EXPECT_EQ(zep.PostTrigger(), 0);
  // Opening at depth 6 sends exactly one command, the rate command the next test ties to that
  // depth.
  EXPECT_EQ(hrx.commands, (std::vector<std::uint8_t>{0xE4}));
  struct Case {
    int point, position, postTrigger;
  };
  // The drag point less 512, clamped to 0..13312, is the window position. The post-trigger is that
  // position over 408 with halves going to the even neighbour. So 204/408 = 0.5 gives 0 and
  // 4284/408 = 10.5 gives 10. The far point, 100000, stops at 13312, which gives 32.
  for (const Case c : {Case{100000, 13312, 32}, Case{0, 0, 0}, Case{512 + 204, 204, 0}, Case{512 + 612, 612, 2},
                       Case{512 + 1020, 1020, 2}, Case{512 + 4284, 4284, 10}}) {
    m.DragTo(c.point);
    EXPECT_EQ(m.WindowPosition(), c.position) << c.point;
    EXPECT_EQ(m.PostTriggerForOk(), c.postTrigger) << c.point;  // 612/408 = 1.5 → 2, 1020/408 = 2.5 → 2
    // The label shows the window position, not the post-trigger it maps to.
    EXPECT_EQ(m.PostTriggerText(), QStringLiteral("PostTrigger: %1").arg(c.position));
  }
}

TEST(LiveA, EachDepthSendsItsRateAndSweepsItsSteps) {
  FakeDialogs dialogs;
  struct Case {
    int depth, ascans, rateCommand;
    double mhzPerBin;
  };
  // Each case pairs a depth with three things: the A-scans of one sweep, the rate command that
  // Open sends last, and the bin width, some MHz over 1024 bins.
  for (const Case c : {Case{6, 33, 0xE4, 100.0 / 1024}, Case{3, 67, 0xE1, 50.0 / 1024}, Case{11, 14, 0xE9, 250.0 / 1024},
                       Case{0, 33, 0xEA, 25.0 / 1024}, Case{7, 28, 0xE5, 125.0 / 1024}}) {
    BlockHrx hrx;
    TZEP zep(hrx);
    TLiveAModel m(zep, dialogs, false);
    m.Open(0, c.depth, 0);
    EXPECT_EQ(hrx.commands.back(), c.rateCommand) << c.depth;
    EXPECT_DOUBLE_EQ(m.MhzPerBin(), c.mhzPerBin);
    m.Start();
    m.Sweep();
    EXPECT_EQ(m.AScansPerSweep(), c.ascans) << c.depth;
    // A sweep asks for post-triggers 0, 1, 2 and on in order, one A-scan each, so the requests
    // number AScansPerSweep.
    ASSERT_EQ(int(hrx.postTriggers.size()), c.ascans) << c.depth;
    for (int i = 0; i < c.ascans; ++i) EXPECT_EQ(hrx.postTriggers[std::size_t(i)], i);
    // The trace keeps 16384 points at every depth, whatever the count of A-scans.
    EXPECT_EQ(m.Trace().size(), 16384u);
    m.Stop();
    EXPECT_EQ(hrx.commands.back(), 0xC9);
    EXPECT_FALSE(m.Running());
  }
  BlockHrx hrx;
  TZEP zep(hrx);
  TLiveAModel m(zep, dialogs, false);
  // On a fresh model SetGain(2) sends 0xD6 as its only command, which is why the count after the
  // refused depth is still 1.
  m.SetGain(2);
  EXPECT_EQ(hrx.commands.back(), 0xD6);
  m.SetDepth(1);  // no such depth: nothing sent
  EXPECT_EQ(hrx.commands.size(), 1u);
  EXPECT_DOUBLE_EQ(LiveASweepFor(6)->fullDivisor, 4.26656);
  EXPECT_DOUBLE_EQ(LiveASweepFor(9)->zoomDivisor, 4);
}

TEST(LiveA, TheTraceIsStitchedThreePointsASample) {
  FakeDialogs dialogs;
  BlockHrx hrx;
  // Even samples are 110 and odd ones 100, so the points between samples show steps of −3 or +3.
  for (int k = 0; k < 1024; ++k) hrx.block[std::size_t(k)] = static_cast<std::uint8_t>(k % 2 ? 100 : 110);
  // Sample 1021 gets a value of its own to mark where the trace's tail comes from.
  hrx.block[1021] = 77;
  TZEP zep(hrx);
  TLiveAModel m(zep, dialogs, false);
  m.Open(0, 6, 0);  // 8 mm: 32 steps of 136 samples
  // Each step advances the trace by 3 × 136 = 408 points, the same 408 that turns a window
  // position into a post-trigger above.
  m.Sweep();
  const auto& t = m.Trace();
  // Sample 0 (110) towards sample 1 (100): (100 − 110) / 3 = −3, truncated towards zero.
  EXPECT_EQ(t[0], 110);
  EXPECT_EQ(t[1], 107);
  EXPECT_EQ(t[2], 104);
  // Sample 1 (100) towards 110: +3, +6.
  EXPECT_EQ(t[3], 100);
  EXPECT_EQ(t[4], 103);
  EXPECT_EQ(t[5], 106);
  // Step 1 starts at 3 × 136 and overwrites the last sample of step 0.
  EXPECT_EQ(t[3 * 136], 110);
  // The last step takes 1023 samples, then the tail is sample 1021.
  const int tail = 3 * 136 * 32 + 3063;
  // 3 × 136 × 32 = 13056 and 3 × 1021 = 3063, so sample 1021 of the last step sits at index 16119.
  EXPECT_EQ(t[std::size_t(tail - 3)], 110);  // sample 1020 of the last step
  EXPECT_EQ(t[std::size_t(tail)], 77);
  EXPECT_EQ(t[16383], 77);
  // A depth whose steps reach past the trace drops what does not fit.
  m.SetDepth(3);
  m.Sweep();
  EXPECT_EQ(m.Trace().size(), 16384u);
}

TEST(LiveA, TheSpectrumIsThePowerOfTheBinsOfOneAScan) {
  FakeDialogs dialogs;
  BlockHrx hrx;
  for (int k = 0; k < 1024; ++k)
    hrx.block[std::size_t(k)] = static_cast<std::uint8_t>(std::lround(128 + 100 * std::cos(2 * std::numbers::pi * 64 * k / 1024)));
  TZEP zep(hrx);
  TLiveAModel m(zep, dialogs, true);
  m.Open(11, 6, 0);
  // The point less 512 is 5488, the window position that the sweep turns into post-trigger 13.
  m.DragTo(4488 + 512 + 1000);
  m.Sweep();
  EXPECT_EQ(hrx.postTriggers.back(), 13);  // round(5488 / 408)
  const auto& s = m.Spectrum();
  // For 1024 samples the spectrum holds bins 1 to 511, which is N/2 − 1, so index 63 is bin 64.
  // Eight samples give 3 the same way below.
  ASSERT_EQ(s.size(), 511u);
  const auto peak = std::max_element(s.begin(), s.end()) - s.begin();
  EXPECT_EQ(peak, 63);  // bin 64
  // A cosine of amplitude A over N samples gives A × N / 2 = 100 × 512 at its bin, and power is
  // that squared. The tolerance covers rounding the samples to bytes.
  EXPECT_NEAR(s[63], std::pow(100.0 * 512, 2), 0.05e9);
  EXPECT_LT(s[10], 1e5);
  // With the flag set, Scale takes the spectrum's maximum and ignores the text. Without the flag
  // it takes the text's number, and an empty text falls back to the maximum.
  EXPECT_DOUBLE_EQ(TLiveAModel::Scale(s, true, "5"), s[63]);
  EXPECT_DOUBLE_EQ(TLiveAModel::Scale(s, false, "5"), 5);
  EXPECT_DOUBLE_EQ(TLiveAModel::Scale(s, false, ""), s[63]);
  EXPECT_EQ(TLiveAModel::ScaleText(12345.5), "Y_max: 12345.50");
  // 64 bins × 100/1024 MHz = 6.25 MHz.
  EXPECT_EQ(TLiveAModel::FrequencyText(64, 100.0 / 1024), "FFT-Frequenz: 6.25 MHz");
  EXPECT_TRUE(dialogs.calls.empty());
}

TEST(LiveA, TheTransformRefusesASizeThatIsNoPowerOfTwo) {
  FakeDialogs dialogs;
  // 1000 is no power of two, so there is no result and exactly one error text.
  EXPECT_FALSE(PowerSpectrum(std::vector<double>(1000, 1.0), dialogs));
  EXPECT_EQ(dialogs.Texts(), QStringList{"Anzahl der Daten ist keine Potenz von 2! FFT wird abgebrochen!"});
  const auto power = PowerSpectrum(std::vector<double>(8, 1.0), dialogs);
  ASSERT_TRUE(power);
  EXPECT_EQ(power->size(), 3u);
  EXPECT_NEAR((*power)[0], 0, 1e-9);  // a constant has no power beyond bin 0
}

// ---- motor control ----------------------------------------------------------------------------

TEST(MotorControl, ManualMovesSendNothingAtTheirEnd) {
  FakeDialogs dialogs;
  scan::testing::ScriptedScanner hrx;
  TZEP zep(hrx);
  ManualScanClock clock;
  TMotorControlModel m(zep, clock, dialogs);
  // MotorLeft looks at the switches with 0xC6 before it sends the move, 0xC2. At the left end
  // below, only the look remains.
  m.MotorLeft();
  EXPECT_EQ(hrx.commands, (std::vector<std::uint8_t>{0xC6, 0xC2}));
  hrx.commands.clear();
  MotorSwitches s = m.Tick();  // the scripted carriage arrives at the left at once
  EXPECT_TRUE(s.left);
  EXPECT_FALSE(s.right);
  EXPECT_FALSE(s.button);
  hrx.commands.clear();
  m.MotorLeft();  // at the left end: nothing but the look
  EXPECT_EQ(hrx.commands, (std::vector<std::uint8_t>{0xC6}));
  // With the button bit set, one Tick reports the press and acknowledges it, so the next Tick sees
  // none.
  hrx.buttons = 0x01000000;
  EXPECT_TRUE(m.Tick().button);
  EXPECT_FALSE(m.Tick().button);  // acknowledged
}

TEST(MotorControl, TheMiddleIsHalfAPassFromTheLeftEnd) {
  FakeDialogs dialogs;
  hrx::SimulatorOptions o;
  ManualScanClock clock;
  // The simulator reads the model's manual clock, so simulated travel advances only as that clock
  // does.
  o.clock = [&] { return clock.Now(); };
  scan::testing::DeviceHrx hrx(std::make_unique<hrx::Simulator>(o));
  auto* sim = static_cast<hrx::Simulator*>(hrx.device.transport());
  TZEP zep(hrx);
  TMotorControlModel m(zep, clock, dialogs);
  // From the simulator's start, MotorMiddle ends stopped near 6.4 mm, with Travel near 4.0e6.
  ASSERT_TRUE(m.MotorMiddle());
  EXPECT_NEAR(double(m.Travel()), 4.0e6, 0.01e6);
  EXPECT_NEAR(sim->PositionMm(), 6.4, 0.05);
  EXPECT_EQ(sim->MotorState(), hrx::Simulator::Motor::Stopped);
  // Already at the left end it starts with the pass.
  ASSERT_TRUE(sim->Command("motor ok"));
  zep.SetDirection(true);
  zep.RunMotor(true);
  clock.Advance(500ms);
  ASSERT_TRUE(zep.LeftEndReached());
  hrx.commands.clear();
  ASSERT_TRUE(m.MotorMiddle());
  // At the left end: a look, the wait that ends at once, a look at the right end, and the pass.
  ASSERT_GE(hrx.commands.size(), 4u);
  EXPECT_EQ(std::vector<std::uint8_t>(hrx.commands.begin(), hrx.commands.begin() + 4),
            (std::vector<std::uint8_t>{0xC6, 0xC6, 0xC6, 0xC3}));
  EXPECT_TRUE(dialogs.calls.empty());

  // With the motor stuck, MotorMiddle returns false, shows the timeout text once and sends 0xCA
  // last.
  ASSERT_TRUE(sim->Command("motor stuck"));
  const auto before = clock.Now();
  EXPECT_FALSE(m.MotorMiddle());
  // The waits run on the manual clock, so this bounds simulated time, not wall time.
  EXPECT_LE(clock.Now() - before, 3s);
  EXPECT_EQ(dialogs.Texts(), QStringList{MotorMiddleTimeOutText()});
  EXPECT_EQ(hrx.commands.back(), 0xCA);
}

// ---- debug window -----------------------------------------------------------------------------

TEST(DebugLog, WritesThreeLinesAndSavesIntoTheConfigFolder) {
  QTemporaryDir dir;
  QDir().mkpath(dir.filePath("config"));
  DebugLog log;
  const QDateTime when(QDate(2024, 3, 14), QTime(9, 12, 40));
  // Write adds three lines per entry: the bracketed time with the caller, the text, and a line
  // holding one space.
  log.Write("TfrmMain.StartScan", "CL: 0 CR: 0 PT: 11  R", when);
  ASSERT_EQ(log.Lines().size(), 3);
  EXPECT_TRUE(log.Lines()[0].startsWith("["));
  EXPECT_TRUE(log.Lines()[0].endsWith("] TfrmMain.StartScan"));
  EXPECT_EQ(log.Lines()[1], "CL: 0 CR: 0 PT: 11  R");
  EXPECT_EQ(log.Lines()[2], " ");

  FakeDialogs dialogs;
  // There is one answer per Save. A cancelled prompt keeps the proposed DebugValues.txt, and a
  // plain name is used as given. A path is cut down to its file name inside config, and an empty
  // name saves nothing.
  dialogs.promptAnswers = {std::nullopt, QStringLiteral("werte.log"), QStringLiteral("/etc/../../x.txt"), QString()};
  EXPECT_EQ(log.Save(dialogs, dir.path()), dir.filePath("config/DebugValues.txt"));
  EXPECT_EQ(dialogs.calls.back().text, "Bitte Dateinamen mit Endung eingeben:");
  EXPECT_EQ(log.Save(dialogs, dir.path()), dir.filePath("config/werte.log"));
  EXPECT_EQ(log.Save(dialogs, dir.path()), dir.filePath("config/x.txt"));
  EXPECT_EQ(log.Save(dialogs, dir.path()), "");  // an empty name writes nothing
  QFile saved(dir.filePath("config/DebugValues.txt"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll().split('\n').size(), 4);

  // Clear asks each time. The first answer, false, keeps the lines, and the second clears them.
  dialogs.confirmAnswers = {false, true};
  log.Clear(dialogs);
  EXPECT_EQ(log.Lines().size(), 3);
  log.Clear(dialogs);
  EXPECT_TRUE(log.Lines().isEmpty());
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Confirm), QStringList({"Wirklich loeschen?", "Wirklich loeschen?"}));
}

// ---- the engine's thread ------------------------------------------------------------------------

TEST(ThreadDialogs, AsksOnTheThreadOfItsContext) {
  int argc = 1;
  char name[] = "t";
  char* argv[] = {name, nullptr};
  // The other thread's calls are carried out on the context's thread, here the test's own, which
  // needs an application to pump events.
  QCoreApplication app(argc, argv);
  FakeDialogs target;
  QObject context;
  ThreadDialogs dialogs(target, &context);
  target.confirmAnswers = {true};
  bool answer = false;
  std::thread asker([&] {
    dialogs.Error("aus dem Thread");
    answer = dialogs.Confirm("Frage?");
  });
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (target.calls.size() < 2 && std::chrono::steady_clock::now() < deadline) QCoreApplication::processEvents();
  asker.join();
  EXPECT_TRUE(answer);
  EXPECT_EQ(target.Texts(), QStringList({"aus dem Thread", "Frage?"}));
}
