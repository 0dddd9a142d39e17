// The acquisition engine against the scanner simulator (on a hand-driven clock, so a pass of
// the simulated motor takes no real time) and against a scripted scanner: start-up, states,
// images and frames, short images, time-outs, buttons, controls, storing, and every fault the
// simulator can make.
#include "scan/TAcquisition.h"

#include "scan/HandOff.h"
#include "scan/testing/PreparedScan.h"
#include "scan/testing/ScanDoubles.h"
#include "scan/testing/TestFiles.h"
#include "testing/FakeDialogs.h"
#include "usbdev/Simulator.h"
#include "usbdev/testing/RecordingTransport.h"
#include "viewer/data/FileInfo.h"
#include "viewer/data/PicInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <regex>

using namespace zep;
using namespace zep::scan;
using scan::testing::ReadAll;
using scan::testing::Slot;
using scan::testing::WriteFile;
using namespace std::chrono_literals;
using scan::testing::DeviceHrx;
using scan::testing::RecordingView;
using scan::testing::ScriptedScanner;

namespace {




// Commands as text, runs of one command as one: "A1 E4 D8 C8 C1 …".
std::string Trace(const std::vector<std::uint8_t>& commands, std::size_t from = 0) {
  std::string out;
  int last = -1;
  for (std::size_t i = from; i < commands.size(); ++i) {
    if (commands[i] == last) continue;
    last = commands[i];
    char hex[4];
    std::snprintf(hex, sizeof hex, "%02X ", commands[i]);
    out += hex;
  }
  return out;
}

class Acquisition : public ::testing::Test {
 protected:
  Acquisition() {
    folder = dir.path();
    scanPath = scan::testing::PreparedScan(folder + "/Data");
  }

  QString SettingsPath() const { return folder + "/config/zep4100_cfg.ini"; }
  QString CalibrationPath() const { return folder + "/config/appl_cal.cfg"; }

  // The hand-off file as the main program leaves it, with extra lines. Without a serial in
  // `rest` the applicator is A-17, whose calibration puts the skin into the record (post-trigger
  // 11); at the default post-trigger 0 the simulator's record lies in the gel above the skin.
  void Settings(const QByteArray& misc = {}, const QByteArray& rest = {}) {
    QByteArray scanIn = "PicFileName=" + scanPath.toUtf8() + "\r\nApplName=Sonde 22 MHz\r\n";
    if (!rest.contains("ApplSN")) {
      scanIn += "ApplSN=A-17\r\n";
      if (!QFileInfo::exists(CalibrationPath())) WriteFile(CalibrationPath(), "[A-17]\r\nPostTrigger=11\r\n");
    }
    scanIn += rest;
    WriteFile(SettingsPath(), "[Misc]\r\nADBoardType=115\r\n" + misc + "[ScanIn]\r\n" + scanIn);
  }

  void UseSimulator(std::chrono::milliseconds travel = 400ms) {
    hrx::SimulatorOptions o;
    o.travelTime = travel;
    o.clock = [this] { return clock.Now(); };
    auto s = std::make_unique<hrx::Simulator>(o);
    sim = s.get();
    auto device = std::make_unique<DeviceHrx>(std::move(s));
    commands = &device->commands;
    hrx = std::move(device);
    zep = std::make_unique<TZEP>(*hrx);
  }

  void UseScripted() {
    auto s = std::make_unique<ScriptedScanner>();
    scripted = s.get();
    commands = &s->commands;
    hrx = std::move(s);
    zep = std::make_unique<TZEP>(*hrx);
  }

  TAcquisition& Make() {
    if (!zep) UseSimulator();
    engine = std::make_unique<TAcquisition>(AcquisitionContext{
        *zep, clock,
        [this] {
          ++events;
          if (onEvents) onEvents();
        },
        dialogs, [this] { return wallNow; }, folder, &view});
    return *engine;
  }

  // Started and idle.
  TAcquisition& Ready() {
    TAcquisition& e = Make();
    EXPECT_TRUE(e.Create()) << dialogs.Texts().join(" / ").toStdString();
    EXPECT_EQ(e.State(), AcquisitionState::Idle);
    return e;
  }

  // "START", then "STOPP" once the view has shown `images` images.
  void Record(int images) {
    view.onImage = [this, images](int shown) {
      if (shown >= images) engine->Stop();
    };
    engine->Start();
  }

  int FramesInTemp() const { return int(QDir(folder + "/Temp").entryList({"ZEP-ScanLoopTemp*.hrx"}).size()); }
  QStringList Backups() const { return QDir(folder + "/Backup").entryList({"AutoStore_*.d4w"}); }

  QTemporaryDir dir;
  QString folder;
  QString scanPath;
  FakeDialogs dialogs;
  ManualScanClock clock;
  hrx::Simulator* sim = nullptr;
  ScriptedScanner* scripted = nullptr;
  std::unique_ptr<IHrx> hrx;
  std::vector<std::uint8_t>* commands = nullptr;
  std::unique_ptr<TZEP> zep;
  RecordingView view;
  std::function<void()> onEvents;
  int events = 0;
  QDateTime wallNow{QDate(2024, 3, 14), QTime(9, 12, 40)};
  std::unique_ptr<TAcquisition> engine;
};

}  // namespace

// ---- start-up ---------------------------------------------------------------------------------

TEST_F(Acquisition, StartsIdleWithTheDefaultsOfNoApplicator) {
  Settings({}, "ApplSN=NO APPL.\r\n");
  TAcquisition& e = Ready();
  const TPanelState& p = e.Panels();
  EXPECT_EQ(p.depthIndex, 6);
  EXPECT_EQ(p.gainIndex, 0);
  EXPECT_EQ(p.tgcLevel, 3);
  EXPECT_EQ(p.picType, ptB);
  EXPECT_EQ(p.postTrigger, 0);
  EXPECT_EQ(p.caption, " ZEP Kutoscanning75.2S 2.06");
  EXPECT_DOUBLE_EQ(p.depthScale, 7900);
  EXPECT_TRUE(p.startEnabled && p.liveAEnabled && p.discardEnabled && p.standardEnabled);
  EXPECT_TRUE(p.depthEnabled && p.gainEnabled && p.picTypeEnabled);
  EXPECT_FALSE(p.saveEnabled || p.stopEnabled || p.postTriggerEnabled);
  EXPECT_TRUE(e.StartTimerOn());
  EXPECT_EQ(e.Zep().PostTrigger(), 0);
  EXPECT_EQ(e.StdRateCode(), 34);
  EXPECT_EQ(e.StdGainCode(), 33);
  EXPECT_EQ(e.Board().Get("StdSamplerate"), "34");
  EXPECT_EQ(e.Board().Get("StdGain"), "33");
  EXPECT_TRUE(dialogs.calls.empty());
  EXPECT_EQ(view.language, 1);
  EXPECT_EQ(view.debugWindowOpened, 0);
  // (Init's own gain command goes past the recorder.) Identification, acquisition off and
  // acknowledge; then 8 mm and 60 %, 8 mm once more after
  // the colour tables, and both again on entering idle.
  EXPECT_EQ(Trace(*commands), "A0 C9 C5 C4 E4 D8 E4 D8 ");
  EXPECT_EQ(sim->SampleRateStep(), 4);
  EXPECT_EQ(sim->GainStep(), 7);
  EXPECT_TRUE(QFileInfo(folder + "/Temp").isDir());
  EXPECT_TRUE(QFileInfo(folder + "/Backup").isDir());
}

TEST_F(Acquisition, TheCalibrationSetsStandardsPausesAndPostTrigger) {
  Settings("StdPauseLeft=120\r\nLanguage=5\r\n", "ApplSN=A-17\r\n");
  WriteFile(CalibrationPath(),
            "[A-17]\r\nCalibrated=1\r\nCalLeft=9\r\nCalRight=4000000\r\nPostTrigger=13\r\nPauseLeft=0\r\n"
            "StdSamplerate=51\r\nStdGain=45\r\nStdTGC=5\r\nDCOffset=2\r\n");
  TAcquisition& e = Ready();
  EXPECT_EQ(e.Panels().depthIndex, 4);  // 13 mm, reached only through a stored standard
  EXPECT_EQ(e.Panels().gainIndex, 4);   // 140 %
  EXPECT_EQ(e.Panels().tgcLevel, 3);    // every start shows level 3
  EXPECT_EQ(e.Panels().postTrigger, 13);
  EXPECT_EQ(e.Panels().pauseLeft, 120);
  EXPECT_EQ(e.Panels().calLeft, 9);
  EXPECT_EQ(e.Panels().calRight, 4000000);
  EXPECT_EQ(e.Zep().PostTrigger(), 13);
  EXPECT_EQ(e.Calibration().dcOffset, 2);
  EXPECT_EQ(view.language, 1);
  EXPECT_EQ(sim->SampleRateStep(), 2);
  EXPECT_EQ(sim->GainStep(), 3);

  e.Discard();
  EXPECT_EQ(view.terminated, 1);
  const IniFile cal(CalibrationPath());
  EXPECT_EQ(cal.ReadInteger("A-17", "PauseLeft", -1), 120);
  EXPECT_EQ(cal.ReadInteger("A-17", "StdTGC", -1), 5);  // unchanged without "als Standard speichern"
  EXPECT_EQ(cal.ReadInteger("A-17", "StdSamplerate", -1), 51);
  EXPECT_EQ(cal.ReadInteger("A-17", "StdGain", -1), 45);
  EXPECT_EQ(cal.ReadInteger("A-17", "DCOffset", -1), 2);
  const IniFile settings(SettingsPath());
  EXPECT_EQ(settings.ReadString("ScanOut", "PicFileName", ""), scanPath);
  EXPECT_EQ(settings.ReadString("ScanOut", "SaveScan", ""), "0");
  EXPECT_EQ(settings.ReadString("Misc", "Voltage12V", ""), "1");
}

TEST_F(Acquisition, AStandardOf32MmStartsAt8Mm) {
  Settings({}, "ApplSN=A-17\r\n");
  WriteFile(CalibrationPath(), "[A-17]\r\nStdSamplerate=25\r\n");
  EXPECT_EQ(Ready().Panels().depthIndex, 6);
}

TEST_F(Acquisition, ServiceModeOpensTheDebugWindowAndWritesItsLines) {
  Settings({}, "[Service]\r\nSVC1=28317\r\n");
  TAcquisition& e = Ready();
  EXPECT_TRUE(e.ServiceMode());
  EXPECT_EQ(view.debugWindowOpened, 1);
  EXPECT_EQ(view.debug.mid(0, 2), QStringList({"TfrmMain.SetPicType|ptB", "TfrmMain.StartScan|CL: 0 CR: 0 PT: 11  R"}));
  e.SelectPicType(ptBHil);
  EXPECT_EQ(view.debug.back(), "TfrmMain.SetPicType|ptB");
  e.SelectPicType(ptHF);
  EXPECT_EQ(view.debug.back(), "TfrmMain.SetPicType|ptBHil");
  Record(1);
  EXPECT_EQ(view.debug.filter("TfrmMain.CalcCorrValues|C400: ").size(), 1);
}

TEST_F(Acquisition, RefusedStartsShowTheirMessageAndEndWithoutWriting) {
  const QString incompatible = QString::fromUtf8(kHardwareIncompatibleMessage);
  struct Case {
    const char* name;
    QByteArray settings;  // empty: no settings file
    bool noScanner;
    QString message;
  };
  const Case cases[] = {
      {"no settings file", {}, false, incompatible},
      {"board 114", "[Misc]\r\nADBoardType=114\r\n", false, incompatible},
      {"no scanner", "[Misc]\r\nADBoardType=115\r\n", true, QString::fromUtf8(kHardwareNotInitializedMessage)},
  };
  for (const Case& c : cases) {
    QFile::remove(SettingsPath());
    if (!c.settings.isEmpty()) WriteFile(SettingsPath(), c.settings);
    dialogs.calls.clear();
    view = {};
    if (c.noScanner) {
      auto t = std::make_unique<hrx::testing::RecordingTransport>();
      hrx = std::make_unique<DeviceHrx>(std::move(t));
      zep = std::make_unique<TZEP>(*hrx);
    } else {
      UseSimulator();
    }
    TAcquisition& e = Make();
    EXPECT_FALSE(e.Create()) << c.name;
    EXPECT_EQ(e.State(), AcquisitionState::Ended) << c.name;
    EXPECT_EQ(view.terminated, 1) << c.name;
    EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error), QStringList{c.message}) << c.name;
    EXPECT_FALSE(IniFile(SettingsPath()).SectionExists("ScanOut")) << c.name;
    EXPECT_FALSE(QFileInfo::exists(CalibrationPath())) << c.name;
  }
}

TEST_F(Acquisition, AnUnreadableSettingsFileEndsWithItsMessage) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  Settings();
  QFile::setPermissions(SettingsPath(), QFileDevice::WriteOwner);
  EXPECT_FALSE(Make().Create());
  EXPECT_EQ(dialogs.Texts(), QStringList{SettingsLoadErrorText()});
}

// ---- one image, frames, storing -----------------------------------------------------------------

TEST_F(Acquisition, OneImageIsShownKeptAsAFrameAndStored) {
  Settings();
  TAcquisition& e = Ready();
  Record(1);
  const RunReport& run = e.LastRun();
  EXPECT_EQ(run.shownImages, 1);
  EXPECT_EQ(run.passes, 1);
  EXPECT_EQ(run.shortImages, 0);
  EXPECT_EQ(run.framesWritten, 1);
  EXPECT_FALSE(run.timedOut || run.communicationError);
  EXPECT_EQ(run.linesRead, 384);
  EXPECT_GE(run.lastLinePerPass.at(0), 375);
  EXPECT_EQ(view.images, 1);
  EXPECT_EQ(view.lastImage.size(), QSize(1024, 384));
  EXPECT_EQ(e.State(), AcquisitionState::Idle);
  EXPECT_TRUE(e.ImageRecorded());
  EXPECT_TRUE(e.Panels().saveEnabled);
  EXPECT_FALSE(e.Panels().depthEnabled || e.Panels().gainEnabled || e.Panels().picTypeEnabled);
  EXPECT_EQ(e.HighestFrame(), 1);
  EXPECT_EQ(FramesInTemp(), 1);
  EXPECT_TRUE(dialogs.calls.empty()) << dialogs.Texts().join(" / ").toStdString();
  // The transducer rests in the middle, the scanner is idle again.
  EXPECT_NEAR(sim->PositionMm(), 6.4, 0.3);
  EXPECT_EQ(sim->MotorState(), hrx::Simulator::Motor::Stopped);
  EXPECT_FALSE(sim->Acquiring());
  EXPECT_EQ(e.Board().GetInt("CalRight"), e.LastRun().travelTicks);
  EXPECT_NEAR(double(e.LastRun().travelTicks), 4.0e6, 0.02e6);  // 400 ms in ticks of 100 ns

  // The backup holds the displayed image with the system's date and time.
  ASSERT_EQ(Backups(), QStringList{"AutoStore_2024-03-14_09-12-40.d4w"});
  const QByteArray backup = ReadAll(folder + "/Backup/" + Backups().front());
  EXPECT_EQ(backup.mid(4359, 393216), QByteArray(reinterpret_cast<const char*>(e.DisplayCopy().data()), 393216));

  // The skin is in the image: echoes above the noise band.
  const auto& s = e.DisplayCopy();
  EXPECT_GT(std::count_if(s.begin(), s.end(), [](std::uint8_t v) { return v > 138 || v < 118; }), 5000);

  e.Save();
  EXPECT_EQ(view.terminated, 1);
  EXPECT_TRUE(e.SaveScan());
  const auto out = handoff::ReadScanOut(IniFile(SettingsPath()), "");
  EXPECT_TRUE(out.SaveScan);
  EXPECT_EQ(out.PicFileName, scanPath);
  const QByteArray file = ReadAll(scanPath);
  EXPECT_EQ(Slot(file, 8, 8), "75S_2.06");
  EXPECT_EQ(Slot(file, 2064, 255), "2024-03-14");
  EXPECT_EQ(Slot(file, 2319, 255), "09:12");
  EXPECT_EQ(Slot(file, 2574, 255), "100");
  EXPECT_EQ(Slot(file, 3084, 255), "60 %");
  EXPECT_EQ(Slot(file, 2829, 255), "Sonde 22 MHz");
  EXPECT_EQ(Slot(file, 4104, 255), "1580");
  EXPECT_EQ(Slot(file, 399592, 20), "A-17");
  EXPECT_EQ(file.mid(4359, 393216), QByteArray(reinterpret_cast<const char*>(e.DisplayCopy().data()), 393216));
  EXPECT_EQ(ReadAll(scanPath + "SL1").size(), 393726);
  EXPECT_EQ(IniFile(CalibrationPath()).ReadInteger("A-17", "CalRight", -1), e.Board().GetInt("CalRight"));
}

TEST_F(Acquisition, TheTraceOfAScanRunFollowsTheCommandOrder) {
  Settings();
  TAcquisition& e = Ready();
  const std::size_t from = commands->size();
  Record(1);
  ASSERT_EQ(e.LastRun().shownImages, 1);
  const std::string trace = Trace(*commands, from);
  // "START" selects range 1; the scanning state sends depth and gain; acquisition on; the ten
  // timing reads of each step; to the left end; to the right end, timed; back to the left;
  // the pass (lines while moving right, then the right end); the return started; the first
  // image acknowledges the buttons; the return polls the buttons and re-sends the motor;
  // stop; to the middle and stop; idle sends depth and gain; acquisition off; acknowledge.
  const std::regex order(
      "^A1 E4 D8 C8 C1 "
      "C6 (C2 C6 )?C3 C6 C2 C6 "
      "C3 C6 C1 (C6 )?C2 C5 C4 (C6 C2 )+C6 CA "
      "C6 C3 CA E4 D8 C9 C5 C4 $");
  EXPECT_TRUE(std::regex_match(trace, order)) << trace;
}

TEST_F(Acquisition, ThreeHundredImagesOnSkinFillTheRingOfFramesTwice) {
  Settings();
  UseScripted();
  TAcquisition& e = Ready();
  // From image 291 on the blocks change, so frames 35 … 44 hold the second round.
  view.onImage = [&](int shown) {
    if (shown == 290) scripted->sample = 60;
    if (shown >= 300) e.Stop();
  };
  e.Start();
  EXPECT_EQ(e.LastRun().shownImages, 300);
  EXPECT_EQ(e.LastRun().framesWritten, 300);
  EXPECT_EQ(e.HighestFrame(), 256);
  EXPECT_EQ(FramesInTemp(), 256);
  EXPECT_EQ(ReadAll(folder + "/Temp/ZEP-ScanLoopTemp34.hrx").at(0), char(200));
  EXPECT_EQ(ReadAll(folder + "/Temp/ZEP-ScanLoopTemp35.hrx").at(0), char(60));
  EXPECT_EQ(ReadAll(folder + "/Temp/ZEP-ScanLoopTemp44.hrx").at(0), char(60));
  EXPECT_EQ(ReadAll(folder + "/Temp/ZEP-ScanLoopTemp45.hrx").at(0), char(200));

  // A second, shorter scan run restarts at frame 1; "Speichern" takes every frame up to the
  // highest of the program run.
  view.images = 0;
  view.onImage = [&](int shown) {
    if (shown >= 2) e.Stop();
  };
  // Only a change of the image resets the panels; start again from idle.
  e.Start();
  EXPECT_EQ(e.HighestFrame(), 256);
  e.Save();
  ASSERT_TRUE(e.SaveScan());
  EXPECT_EQ(QDir(QFileInfo(scanPath).absolutePath()).entryList({"Probe 7.d4wSL*"}).size(), 256);
}

TEST_F(Acquisition, AnImageInAirIsShownButNoFrameIsWritten) {
  Settings();
  TAcquisition& e = Ready();
  sim->Command("air");
  Record(3);
  EXPECT_EQ(e.LastRun().shownImages, 3);
  EXPECT_EQ(e.LastRun().framesWritten, 0);
  EXPECT_EQ(e.HighestFrame(), 0);
  EXPECT_EQ(FramesInTemp(), 0);
  EXPECT_TRUE(e.Panels().saveEnabled);
  e.Save();
  EXPECT_TRUE(e.SaveScan());
  EXPECT_FALSE(QFileInfo::exists(scanPath + "SL1"));
}

// ---- short images and the slow PC ---------------------------------------------------------------

TEST_F(Acquisition, ARightEndAtLine300MakesAShortImage) {
  Settings();
  UseScripted();
  TAcquisition& e = Ready();
  scripted->endAtRead = {300, -1};
  scripted->sampleOf = [](int read) { return static_cast<std::uint8_t>(read < 0 ? 128 : 20 + read % 200); };
  view.onImage = [&](int) { e.Stop(); };
  e.Start();
  const RunReport& run = e.LastRun();
  ASSERT_EQ(run.passes, 2);
  EXPECT_EQ(run.shortImages, 1);
  EXPECT_EQ(run.shownImages, 1);
  EXPECT_EQ(run.lastLinePerPass.at(0), 299);
  EXPECT_EQ(run.rightEndWaits, 1);  // the second pass ran to its last line
  // The second pass is in reduced mode with the divisor 20: 18 line positions are copied.
  EXPECT_EQ(run.linesRead, 301 + 384 - 18);
}

TEST_F(Acquisition, TheShortImageKeepsTheEndLineAndRepeatsTheLineBefore) {
  Settings("ScanFilter=0\r\n");
  UseScripted();
  TAcquisition& e = Ready();
  scripted->endAtRead = {300};
  scripted->sampleOf = [](int read) { return static_cast<std::uint8_t>(read < 0 ? 128 : 20 + read % 200); };
  onEvents = [&] {
    if (scripted->passes >= 1) e.Stop();
  };
  e.Start();
  ASSERT_EQ(e.LastRun().shortImages, 1);
  const auto& d = e.DisplayCopy();
  const auto line = [&](int l) { return d[std::size_t(l) * 1024]; };
  EXPECT_EQ(line(299), 20 + 299 % 200);
  EXPECT_EQ(line(300), 20 + 300 % 200);  // the line that met the end keeps its A-scan
  EXPECT_EQ(line(301), line(299));
  EXPECT_EQ(line(383), line(299));
  EXPECT_EQ(view.images, 0);
  // "Speichern" stores the short image: the display copy receives every pass.
  EXPECT_TRUE(e.Panels().saveEnabled);
}

TEST_F(Acquisition, ConsecutiveShortImagesLowerTheSkipDivisorAndAskAtTheTwelfth) {
  struct Case {
    SlowPcAnswer answer;
    int passesAfter;  // passes the script allows after the twelfth
    int expectedShown;
    int expectedPasses;
  };
  for (const Case c : {Case{SlowPcAnswer::StopRecording, 3, 0, 12}, Case{SlowPcAnswer::TryAgain, 3, 0, 15},
                       Case{SlowPcAnswer::ContinueWithArtefacts, 3, 3, 15}}) {
    view = {};
    dialogs.calls.clear();
    Settings();
    UseScripted();
    TAcquisition& e = Ready();
    for (int i = 0; i < 12 + c.passesAfter; ++i) scripted->endAtRead.push_back(200);
    view.slowPcAnswers = {c.answer};
    onEvents = [&] {
      if (scripted->passes >= 12 + c.passesAfter) e.Stop();
    };
    e.Start();
    onEvents = nullptr;
    EXPECT_EQ(view.slowPcQuestions, 1);
    EXPECT_EQ(e.LastRun().passes, c.expectedPasses);
    EXPECT_EQ(e.LastRun().shownImages, c.expectedShown);
    QStringList hints;
    for (const auto& p : view.panels)
      if (!p.zeroHint.isEmpty() && (hints.isEmpty() || hints.back() != p.zeroHint)) hints << p.zeroHint;
    const QStringList sequence = {"200", "20", "18", "16", "14", "12", "10", "8", "7", "6", "5"};
    EXPECT_EQ(hints.mid(0, 11), sequence);
  }
}

TEST_F(Acquisition, TravelTimeAdaptsToTheEndSwitchByThreeTenthsOfAPercent) {
  Settings();
  UseScripted();
  TAcquisition& e = Ready();
  scripted->rightAfterPolls = 3;  // the timed move to the right takes one wait of 250 µs: 2500 ticks
  struct Case {
    int endAt;
    std::int64_t travel;
    int rightEndWaits;
  };
  // 2500 × 1.003 is a little below 2507.5 in binary floating point, as on the original system.
  for (const Case c : {Case{383, 2492, 0}, Case{-1, 2507, 1}}) {
    scripted->endAtRead = {c.endAt};
    view.onImage = [&](int) { e.Stop(); };
    e.Start();
    EXPECT_EQ(e.LastRun().shownImages, 1) << c.endAt;
    EXPECT_EQ(e.LastRun().travelTicks, c.travel) << c.endAt;
    EXPECT_EQ(e.LastRun().rightEndWaits, c.rightEndWaits) << c.endAt;
    EXPECT_EQ(e.Board().GetInt("CalRight"), c.travel) << c.endAt;
  }
}

// ---- time-outs ------------------------------------------------------------------------------------

TEST_F(Acquisition, AStuckMotorOrSwitchEndsTheRunWithAMessageAndNoImage) {
  for (const char* fault : {"motor stuck", "switch left stuck", "switch right stuck"}) {
    dialogs.calls.clear();
    view = {};
    Settings();
    UseSimulator();
    TAcquisition& e = Ready();
    ASSERT_TRUE(sim->Command(fault));
    const auto before = clock.Now();
    Record(1);
    EXPECT_TRUE(e.LastRun().timedOut) << fault;
    EXPECT_EQ(e.LastRun().passes, 0) << fault;
    EXPECT_EQ(view.images, 0) << fault;
    EXPECT_LE(clock.Now() - before, 5s) << fault;  // bounded waits, in the simulator's time
    EXPECT_EQ(e.State(), AcquisitionState::Idle) << fault;
    EXPECT_FALSE(e.Panels().saveEnabled) << fault;
    EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error), QStringList{MotorTimeOutText()}) << fault;
    EXPECT_EQ(sim->MotorState(), hrx::Simulator::Motor::Stopped) << fault;
  }
}

TEST_F(Acquisition, AMotorThatStopsAfterAnImageIsReportedInsteadOfWaitedForAlways) {
  // Stuck while returning (the simulator, the return's 1000 waits), and stuck at the left end
  // (the start of the next pass, where the carriage must leave the left end switch).
  for (const bool atLeft : {false, true}) {
    dialogs.calls.clear();
    view = {};
    Settings();
    if (atLeft) {
      UseScripted();
      scripted->stickAtLeftAfterPasses = 1;
    } else {
      UseSimulator();
    }
    TAcquisition& e = Ready();
    if (!atLeft) view.onImage = [&](int) { sim->Command("motor stuck"); };
    const auto before = clock.Now();
    e.Start();
    EXPECT_TRUE(e.LastRun().timedOut) << atLeft;
    EXPECT_EQ(e.LastRun().shownImages, 1) << atLeft;
    EXPECT_EQ(e.LastRun().passes, 1) << atLeft;
    EXPECT_LE(clock.Now() - before, 5s) << atLeft;
    EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error), QStringList{MotorTimeOutText()}) << atLeft;
    EXPECT_TRUE(e.Panels().saveEnabled) << atLeft;
  }
}

TEST_F(Acquisition, ARightEndThatNeverComesTimesOutAfter2000Waits) {
  Settings();
  UseScripted();
  TAcquisition& e = Ready();
  scripted->endAtRead = {-1};
  scripted->rightAfterPolls = 1000000;
  e.Start();
  // The initial move to the right already waits for it.
  EXPECT_TRUE(e.LastRun().timedOut);
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error), QStringList{MotorTimeOutText()});
}

TEST_F(Acquisition, AScanRunStopsAfterTenMinutes) {
  Settings();
  TAcquisition& e = Ready();
  view.onImage = [&](int shown) {
    if (shown == 2) clock.Advance(600001ms);
  };
  e.Start();
  EXPECT_EQ(e.LastRun().shownImages, 2);
  EXPECT_FALSE(e.LastRun().timedOut);
}

// ---- buttons --------------------------------------------------------------------------------------

TEST_F(Acquisition, AnApplicatorButtonStartsAndStopsAScan) {
  Settings();
  TAcquisition& e = Ready();
  e.StartTimerTick();
  EXPECT_EQ(e.LastRun().passes, 0);  // nothing pressed
  sim->Command("button 2");
  view.onImage = [&](int shown) {
    if (shown == 2) sim->Command("button 1");
  };
  e.StartTimerTick();
  EXPECT_EQ(e.LastRun().shownImages, 2);
  EXPECT_EQ(e.Zep().SelectedRange(), 1);  // the stopping button selected its range
  EXPECT_EQ(e.Panels().selectedRange, 1);
  EXPECT_EQ(e.State(), AcquisitionState::Idle);
  EXPECT_EQ(sim->Status() & 0x03000000u, 0u);  // acknowledged
}

// ---- faults of the scanner ------------------------------------------------------------------------

TEST_F(Acquisition, AnUnpluggedScannerEndsTheRunAndKeepsWhatWasRecorded) {
  // Transfers that still succeed after the second image was shown: inside the return, in the
  // next pass, at its end.
  for (long after : {0L, 3L, 40L, 2300L}) {
    dialogs.calls.clear();
    view = {};
    Settings();
    UseSimulator();
    TAcquisition& e = Ready();
    view.onImage = [&](int shown) {
      if (shown == 2) sim->FailAfter(after);
    };
    e.Start();
    const int frames = e.LastRun().framesWritten;
    EXPECT_TRUE(e.LastRun().communicationError) << after;
    EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error), QStringList{"ZEP Kommunikationsfehler"}) << after;
    EXPECT_EQ(e.State(), AcquisitionState::Idle) << after;
    EXPECT_TRUE(e.Panels().saveEnabled) << after;
    EXPECT_TRUE(e.ScannerLost()) << after;
    EXPECT_FALSE(e.StartTimerOn()) << after;
    EXPECT_GE(frames, 1) << after;
    EXPECT_EQ(FramesInTemp(), frames) << after;
    EXPECT_EQ(Backups().size(), 1) << after;
    QDir(folder + "/Backup").removeRecursively();
    // The idle timer does not ask a dead scanner again and again.
    const std::size_t sent = commands->size();
    e.StartTimerTick();
    EXPECT_EQ(commands->size(), sent) << after;
    e.Save();
    EXPECT_TRUE(e.SaveScan()) << after;
    EXPECT_TRUE(QFileInfo::exists(scanPath + "SL" + QString::number(frames))) << after;
    EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error).size(), 1) << after;
    for (int n = 1; n <= frames; ++n) QFile::remove(scanPath + "SL" + QString::number(n));
    QDir(folder + "/Temp").removeRecursively();
    QDir().mkpath(folder + "/Temp");
  }
}

TEST_F(Acquisition, AScannerLostBeforeAnyImageCanStillBeDiscarded) {
  Settings();
  TAcquisition& e = Ready();
  sim->FailAfter(0);
  e.Start();
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error), QStringList{"ZEP Kommunikationsfehler"});
  EXPECT_FALSE(e.Panels().saveEnabled);
  EXPECT_TRUE(e.Panels().discardEnabled);
  // The scanner back: "START" tries again and records.
  sim->FailAfter(std::nullopt);
  dialogs.calls.clear();
  Record(1);
  EXPECT_EQ(e.LastRun().shownImages, 1);
  EXPECT_TRUE(dialogs.calls.empty());
  EXPECT_TRUE(e.StartTimerOn());
  e.Discard();
  EXPECT_EQ(IniFile(SettingsPath()).ReadString("ScanOut", "SaveScan", ""), "0");
}

TEST_F(Acquisition, AnEarlierImageStaysStorableWhenTheNextRunRecordsNothing) {
  Settings();
  TAcquisition& e = Ready();
  Record(1);
  const auto image = e.DisplayCopy();
  sim->Command("motor stuck");
  e.Start();
  EXPECT_TRUE(e.LastRun().timedOut);
  EXPECT_TRUE(e.Panels().saveEnabled);
  EXPECT_EQ(e.DisplayCopy(), image);
}

// ---- files that cannot be written ---------------------------------------------------------------

TEST_F(Acquisition, AScanFileThatCannotBeWrittenIsNotReportedAsStored) {
  for (const bool missing : {true, false}) {
    dialogs.calls.clear();
    view = {};
    Settings();
    UseSimulator();
    TAcquisition& e = Ready();
    Record(1);
    if (missing)
      QFile::remove(scanPath);
    else
      QFile::setPermissions(scanPath, QFileDevice::ReadOwner);
    if (!missing && ::geteuid() == 0) continue;
    const QByteArray before = ReadAll(scanPath);
    e.Save();
    EXPECT_FALSE(e.SaveScan()) << missing;
    EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error), QStringList{SaveErrorText()}) << missing;
    EXPECT_EQ(IniFile(SettingsPath()).ReadString("ScanOut", "SaveScan", ""), "0") << missing;
    EXPECT_EQ(ReadAll(scanPath), before) << missing;
    EXPECT_FALSE(QFileInfo::exists(scanPath + "SL1")) << missing;
    EXPECT_EQ(view.terminated, 1) << missing;
    QFile::setPermissions(scanPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }
}

TEST_F(Acquisition, FoldersThatCannotHoldFramesOrBackupsAreReported) {
  Settings();
  // Files where the folders should be.
  WriteFile(folder + "/Temp", "x");
  WriteFile(folder + "/Backup", "x");
  TAcquisition& e = Ready();
  Record(2);
  EXPECT_EQ(e.LastRun().framesFailed, 2);
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error), QStringList{SaveErrorText()});  // the backup
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Warning), QStringList{FramesNotWrittenText(2)});
  EXPECT_TRUE(e.Panels().saveEnabled);
}

// ---- controls --------------------------------------------------------------------------------------

TEST_F(Acquisition, DepthGainAndTgcWhileIdle) {
  Settings();
  TAcquisition& e = Ready();
  const std::size_t from = commands->size();
  e.SelectDepth(9);
  EXPECT_EQ(e.StdRateCode(), 35);
  EXPECT_DOUBLE_EQ(e.Panels().depthScale, 3950);
  e.SelectDepth(1);  // no such depth
  e.GainStronger();
  e.GainStronger();
  EXPECT_EQ(e.StdGainCode(), 39);
  e.ChooseGain(7);
  e.GainStronger();  // at 200 % the same step again
  e.GainWeaker();
  EXPECT_EQ(std::vector<std::uint8_t>(commands->begin() + std::ptrdiff_t(from), commands->end()),
            (std::vector<std::uint8_t>{0xE7, 0xD7, 0xD6, 0xD1, 0xD1, 0xD2}));
  EXPECT_EQ(e.Panels().gainIndex, 6);
  for (int i = 0; i < 5; ++i) e.TgcUp();
  EXPECT_EQ(e.Panels().tgcLevel, 6);
  for (int i = 0; i < 8; ++i) e.TgcDown();
  EXPECT_EQ(e.Panels().tgcLevel, 0);
  // Before the first scan the post-trigger panels are off.
  e.PostTriggerUp();
  EXPECT_EQ(e.Panels().postTrigger, 11);
  EXPECT_FALSE(e.ArrowKey(true));
}

TEST_F(Acquisition, StoringTheStandardAsksFirst) {
  Settings();
  TAcquisition& e = Ready();
  e.SelectDepth(3);
  e.GainStronger();
  e.TgcUp();
  dialogs.confirmAnswers = {false, true};
  e.StoreStandard();
  EXPECT_EQ(e.Board().Get("StdSamplerate"), "34");
  e.StoreStandard();
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Confirm), QStringList({StandardQuestionText(), StandardQuestionText()}));
  EXPECT_EQ(e.Board().Get("StdSamplerate"), "33");
  EXPECT_EQ(e.Board().Get("StdGain"), "36");
  EXPECT_EQ(e.Board().Get("StdTGC"), "4");
  e.Discard();
  EXPECT_EQ(IniFile(CalibrationPath()).ReadInteger("A-17", "StdTGC", -1), 4);
}

TEST_F(Acquisition, PostTriggerPanelsAndArrowKeysWhileScanning) {
  Settings();
  UseScripted();
  TAcquisition& e = Ready();
  std::vector<int> seen;
  int step = 0;
  // While the lines of the first pass are waited for.
  onEvents = [&] {
    if (scripted->passes < 1 || step > 6) return;
    switch (step++) {
      case 0: for (int i = 0; i < 40; ++i) e.PostTriggerUp(); break;   // stops at 32
      case 1: e.PostTriggerZero(); break;                              // 6
      case 2: for (int i = 0; i < 10; ++i) e.PostTriggerDown(); break; // stops at 0
      case 3: EXPECT_TRUE(e.ArrowKey(true)); break;                    // "<<<": 1
      case 4: EXPECT_TRUE(e.ArrowKey(true)); break;                    // 2
      case 5: EXPECT_TRUE(e.ArrowKey(false)); break;                   // ">>>": 1
      default: e.Stop(); break;
    }
    seen.push_back(e.Panels().postTrigger);
  };
  e.Start();
  EXPECT_EQ(seen, (std::vector<int>{32, 6, 0, 1, 2, 1, 1}));
  EXPECT_EQ(e.Board().GetInt("PostTrigger"), 1);
  EXPECT_EQ(e.Zep().PostTrigger(), 1);
  EXPECT_EQ(scripted->postTriggers.back(), 1);
}

TEST_F(Acquisition, DepthAndGainChosenDuringAScanApplyToTheNextImage) {
  Settings();
  UseScripted();
  TAcquisition& e = Ready();
  std::size_t mark = 0;
  view.onImage = [&](int shown) {
    if (shown == 1) {
      e.SelectDepth(9);
      e.GainStronger();
      mark = commands->size();
    }
    if (shown == 2) e.Stop();
  };
  e.Start();
  ASSERT_EQ(e.LastRun().shownImages, 2);
  // Nothing is sent during the image; the next one starts with the new steps and the extra
  // A-scan of a gain change, then its pass.
  const std::string trace = Trace(*commands, mark);
  EXPECT_TRUE(std::regex_search(trace, std::regex("^[^E]*CA E7 D7 C1 C3 "))) << trace;
  EXPECT_EQ(Slot(ReadAll(folder + "/Temp/ZEP-ScanLoopTemp1.hrx"), 393471, 255), "100");
  EXPECT_EQ(Slot(ReadAll(folder + "/Temp/ZEP-ScanLoopTemp2.hrx"), 393471, 255), "200");
  EXPECT_EQ(Slot(ReadAll(folder + "/Temp/ZEP-ScanLoopTemp2.hrx"), 393216, 255), "80 %");
  e.Save();
  EXPECT_EQ(Slot(ReadAll(scanPath), 2574, 255), "200");
  EXPECT_EQ(Slot(ReadAll(scanPath), 3084, 255), "80 %");
}

TEST_F(Acquisition, PanelsOfAnExistingImageStayLockedInIdle) {
  Settings();
  TAcquisition& e = Ready();
  Record(1);
  const std::size_t from = commands->size();
  e.SelectDepth(9);
  e.GainStronger();
  e.SelectPicType(ptHF);
  EXPECT_EQ(commands->size(), from);
  EXPECT_EQ(e.Panels().depthIndex, 6);
  EXPECT_EQ(e.Panels().picType, ptB);
}

TEST_F(Acquisition, TheHilbertTypeDrawsTheEnvelopeAndUsesItsCalibrationPair) {
  Settings("ScanFilter=0\r\n", "ApplSN=A\r\n");
  WriteFile(CalibrationPath(), "[A]\r\nCalLeft=1\r\nCalRight=2\r\nCalLeft_Hil=3\r\nCalRight_Hil=4\r\n");
  TAcquisition& e = Ready();
  e.SelectPicType(ptBHil);
  EXPECT_EQ(e.Panels().calLeft, 3);
  EXPECT_EQ(e.Panels().calRight, 4);
  Record(1);
  EXPECT_EQ(e.Board().GetInt("CalRight_Hil"), e.LastRun().travelTicks);
  EXPECT_EQ(e.Board().GetInt("CalRight"), 2);
  // The frame holds the envelope the image was drawn from, not the display copy.
  const QByteArray frame = ReadAll(folder + "/Temp/ZEP-ScanLoopTemp1.hrx");
  ASSERT_EQ(frame.size(), 393726);
  EXPECT_EQ(QByteArray(frame.constData(), 393216),
            QByteArray(reinterpret_cast<const char*>(e.CurrentSamples().data()), 393216));
  EXPECT_NE(e.CurrentSamples(), e.DisplayCopy());
}

TEST_F(Acquisition, TheLiveADialogHandsThePostTriggerBack) {
  Settings();
  TAcquisition& e = Ready();
  EXPECT_TRUE(e.BeginLiveA());
  EXPECT_FALSE(e.StartTimerOn());
  EXPECT_EQ(e.State(), AcquisitionState::LiveA);
  EXPECT_FALSE(e.Panels().startEnabled);
  e.Zep().SetPostTrigger(20);  // what a sweep leaves behind
  e.EndLiveA(std::nullopt);
  EXPECT_EQ(e.Panels().postTrigger, 11);
  EXPECT_EQ(e.Zep().PostTrigger(), 11);
  EXPECT_TRUE(e.StartTimerOn());
  ASSERT_TRUE(e.BeginLiveA());
  e.EndLiveA(33);
  EXPECT_EQ(e.Panels().postTrigger, 32);
  EXPECT_EQ(e.Zep().PostTrigger(), 32);
  EXPECT_EQ(e.Board().GetInt("PostTrigger"), 32);
}

// ---- the road of a new scan ------------------------------------------------------------------------

TEST_F(Acquisition, TheMainProgramFindsTheNewScanWithItsFrames) {
  // The main program's side: applicator, prepared file, ScanIn; a stale answer of an earlier run.
  WriteFile(SettingsPath(), "[Misc]\r\nADBoardType=115\r\n[ScanOut]\r\nSaveScan=1\r\n");
  WriteFile(CalibrationPath(), "[A-17]\r\nPostTrigger=11\r\n");
  const IniFile handOff(SettingsPath());
  ASSERT_TRUE(handoff::WriteApplicator(handOff, "A-17", "Sonde 22 MHz", "B"));
  ASSERT_TRUE(handoff::WriteScanFile(handOff, scanPath, "Muster", "Erika"));
  ASSERT_TRUE(handoff::ClearSaveScan(handOff));

  TAcquisition& e = Ready();
  Record(3);
  e.Save();

  const auto out = handoff::ReadScanOut(handOff, scanPath);
  ASSERT_TRUE(out.SaveScan);
  TPicInfo pic;
  ASSERT_TRUE(pic.LoadFromFile(FileInfoFor(out.PicFileName)));
  EXPECT_EQ(pic.Name, "Muster");
  EXPECT_DOUBLE_EQ(pic.SampleRate, 100);
  EXPECT_EQ(pic.ApplSN, "A-17");
  EXPECT_EQ(pic.Samples, e.DisplayCopy());
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(ReadAll(scanPath + "SL" + QString::number(n)).size(), 393726) << n;
  EXPECT_FALSE(QFileInfo::exists(scanPath + "SL4"));
}
