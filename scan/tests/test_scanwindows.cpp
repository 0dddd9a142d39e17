// The windows of the acquisition program on the scanner simulator, driven like a user: the main
// window's controls by their names, a scan from "START" to "Speichern", the gain choice, the
// slow-PC question, the debug window, the live A-scan dialog and the motor control. Each
// window is also saved as a picture in build/snapshots.
#include "scan/AcquisitionHost.h"
#include "scan/HandOff.h"
#include "scan/LiveAModel.h"
#include "scan/testing/PreparedScan.h"
#include "scan/testing/ScanDoubles.h"
#include "scan/windows/ScanDialogs.h"
#include "scan/windows/TfrmDebugWindow.h"
#include "scan/windows/TfrmLiveA.h"
#include "scan/windows/TfrmMotorControl.h"
#include "scan/windows/TouchPanel.h"
#include "scan/windows/UnitMain.h"
#include "scan/testing/TestFiles.h"
#include "testing/FakeDialogs.h"
#include "usbdev/Simulator.h"
#include "viewer/data/PicInfo.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <qcustomplot.h>

using namespace zep;
using namespace zep::scan;
using scan::testing::WriteFile;
using namespace std::chrono_literals;

namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "test_scanwindows";
  static char* argv[] = {name, nullptr};
  // One QApplication serves the whole test process; it is made on the first call and never
  // deleted. argc and argv are static because Qt needs them valid for the application's whole
  // life.
  static auto* app = new QApplication(argc, argv);
  return *app;
}


// Saves the window's grab as a PNG under ZEP_BIN_DIR/../snapshots. Without ZEP_BIN_DIR, or when
// the folder cannot be made, it saves nothing and the test goes on.
void Snapshot(QWidget& window, const QString& name) {
  const QString folder = qEnvironmentVariable("ZEP_BIN_DIR") + QStringLiteral("/../snapshots");
  if (qEnvironmentVariableIsEmpty("ZEP_BIN_DIR") || !QDir().mkpath(folder)) return;
  window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

class ScanWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    folder = dir.path();
    // The prepared scan's path is what Settings writes as PicFileName.
    scanPath = zep::scan::testing::PreparedScan(folder + "/Data", 1);
    // Serial A-17 matches ApplSN in Settings, which is where post-trigger 11 in the later tests
    // comes from.
    WriteFile(folder + "/config/appl_cal.cfg", "[A-17]\r\nPostTrigger=11\r\n");
    // The colour tables of the build, so that the pictures show the scan.
    for (const char* table : {"zepini.ovl", "zepini12.ovl"})
      QFile::copy(qEnvironmentVariable("ZEP_BIN_DIR") + "/" + table, folder + "/" + table);
  }

  // extra is appended after [ScanIn], so a test can add whole sections such as [Service] or a
  // [Misc] with a language.
  void Settings(const QByteArray& extra = {}) {
    WriteFile(folder + "/config/zep4100_cfg.ini", "[Misc]\r\nADBoardType=115\r\n[ScanIn]\r\nPicFileName=" +
                                                      scanPath.toUtf8() + "\r\nApplSN=A-17\r\n" + extra);
  }

  // The window over the simulator, started and idle.
  void Open(const QByteArray& extra = {}) {
    // The settings are written first, since the host and window are built on this folder.
    Settings(extra);
    hrx::SimulatorOptions o;
    o.travelTime = 80ms;
    auto s = std::make_unique<hrx::Simulator>(o);
    // The raw pointer is taken before the move hands the simulator to DeviceHrx. It stays valid as
    // long as device lives.
    sim = s.get();
    device = std::make_unique<zep::scan::testing::DeviceHrx>(std::move(s));
    host = std::make_unique<AcquisitionHost>(*device, dialogs, folder);
    window = std::make_unique<TfrmMain>(*host, dialogs, folder);
    // Both connections are made before Start, so no image or close is missed.
    QObject::connect(window.get(), &TfrmMain::closed, [this] { closed = true; });
    QObject::connect(host.get(), &AcquisitionHost::imageShown, [this] { ++images; });
    window->ShowFirst(false);
    host->Start();
    // On failure, this prints every dialog text the start raised.
    ASSERT_TRUE(WaitFor(AcquisitionState::Idle)) << dialogs.Texts().join(" / ").toStdString();
  }

  void TearDown() override {
    // The window is destroyed before the host it was built on.
    window.reset();
    host.reset();
  }

  bool WaitFor(AcquisitionState state, int ms = 10000) {
    // qWaitFor keeps processing events while it polls the host's panel state, so queued updates
    // can arrive.
    return QTest::qWaitFor([&] { return host->Panels().state == state; }, ms);
  }

  template <typename T = TouchPanel>
  T* Find(QWidget* in, const char* name) {
    // A missing child records a failure but still returns null, so callers can skip it and go on.
    T* w = in->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  static void Click(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
    // An ASSERT in a helper leaves only Click, not the calling test.
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w, button, {}, w->rect().center());
  }

  QTemporaryDir dir;
  QString folder;
  QString scanPath;
  // Host and window report to the same dialogs, so a test reads all their messages in one place.
  FakeDialogs dialogs;
  hrx::Simulator* sim = nullptr;
  std::unique_ptr<zep::scan::testing::DeviceHrx> device;
  std::unique_ptr<AcquisitionHost> host;
  std::unique_ptr<TfrmMain> window;
  bool closed = false;
  int images = 0;
};

}  // namespace

TEST_F(ScanWindows, TheMainWindowCarriesItsControlsByName) {
  Open();
  struct Control {
    const char* name;
    const char* caption;
    bool enabled;
  };
  // While idle, the post-trigger buttons, STOPP and Speichern are disabled.
  const Control controls[] = {
      {"pnlTiefe3_2", "3.2 mm", true}, {"pnlTiefe4", "4 mm", true},     {"pnlTiefe5", "5 mm", true},
      {"pnlTiefe6_4", "6.4 mm", true}, {"pnlTiefe8", "8 mm", true},     {"pnlTiefe10", "10 mm", true},
      {"pnlTiefe16", "16 mm", true},   {"pnlTiefe20", "20 mm", true},   {"pnlTiefe32", "32 mm", true},
      {"pnlWeaker", "weaker", true},   {"pnlGain", "60 %", true},       {"pnlStronger", "stronger", true},
      {"pnlTGCUp", "up", true},        {"pnlTGCDown", "down", true},    {"pnlBBild", "B-Bild", true},
      {"pnlHFBild", "HF-Bild", true},  {"pnlHilbert", "Hilbert", true}, {"pnlPTLinks", "<<<", false},
      {"pnlPTNull", "0", false},       {"pnlPTRechts", ">>>", false},   {"pnlStandard", "als Standard speichern", true},
      {"pnlLiveA", "Live A", true},    {"pnlStart", "START", true},     {"pnlStopp", "STOPP", false},
      {"pnlSpeichern", "Speichern", false}, {"pnlVerwerfen", "Verwerfen", true},
  };
  for (const Control& c : controls) {
    TouchPanel* p = Find(window.get(), c.name);
    // Find has already reported it, and the rest of the table is still checked.
    if (!p) continue;
    EXPECT_EQ(p->Caption(), QString::fromUtf8(c.caption)) << c.name;
    EXPECT_EQ(p->isEnabled(), c.enabled) << c.name;
  }
  EXPECT_TRUE(Find(window.get(), "pnlTiefe8")->Selected());
  EXPECT_FALSE(Find(window.get(), "pnlTiefe4")->Selected());
  EXPECT_TRUE(Find(window.get(), "pnlBBild")->Selected());
  EXPECT_EQ(Find<QLabel>(window.get(), "lblRange1")->text(), "18 - 75 MHz");
  EXPECT_EQ(Find<QLabel>(window.get(), "lblRange2")->text(), "50 -75 MHz");
  EXPECT_EQ(Find<QLabel>(window.get(), "lblTGC")->text(), "TGC: 3");
  EXPECT_EQ(Find<QLabel>(window.get(), "lblTGCDepth")->text(), "8");
  EXPECT_EQ(window->windowTitle(), " ZEP Kutoscanning75.2S 2.06");
  EXPECT_NE(window->findChild<QWidget*>("img2"), nullptr);
  // Depth along the bottom (8 mm: 7900 µm per 1000 samples), the 12.8 mm across on the left.
  EXPECT_EQ(Find<RulerView>(window.get(), "imgRulerBottom")->Bitmap().width(), 7900);
  EXPECT_EQ(Find<RulerView>(window.get(), "imgRulerLeft")->Bitmap().width(), 12800);
  Snapshot(*window, "frmScanMain");

  // A depth, the gain and the TGC from the panels.
  Click(Find(window.get(), "pnlTiefe4"));
  Click(Find(window.get(), "pnlStronger"));
  Click(Find(window.get(), "pnlTGCUp"));
  // The clicks do not show at once. The test waits for the last one, TGC 3 to 4, before it checks
  // the others.
  ASSERT_TRUE(QTest::qWaitFor([&] { return host->Panels().tgcLevel == 4; }, 5000));
  EXPECT_TRUE(Find(window.get(), "pnlTiefe4")->Selected());
  EXPECT_EQ(Find(window.get(), "pnlGain")->Caption(), "80 %");
  EXPECT_EQ(Find<QLabel>(window.get(), "lblTGC")->text(), "TGC: 4");
  // Depth 4 and the stronger gain have reached the simulator.
  EXPECT_EQ(sim->SampleRateStep(), 7);
  EXPECT_EQ(sim->GainStep(), 6);
}

TEST_F(ScanWindows, AScanFromStartToSpeichern) {
  Open();
  Click(Find(window.get(), "pnlStart"));
  ASSERT_TRUE(WaitFor(AcquisitionState::Scanning));
  EXPECT_TRUE(Find(window.get(), "pnlStopp")->isEnabled());
  EXPECT_FALSE(Find(window.get(), "pnlStart")->isEnabled());
  EXPECT_TRUE(Find(window.get(), "pnlPTLinks")->isEnabled());
  ASSERT_TRUE(QTest::qWaitFor([&] { return images >= 2; }, 10000));
  const QImage shown = Find<LiveImageView>(window.get(), "img2")->Image();
  EXPECT_EQ(shown.size(), QSize(1024, 384));
  // The colour check only means something when SetUp copied the colour tables.
  if (QFileInfo::exists(folder + "/zepini.ovl")) {
    EXPECT_NE(shown.pixel(100, 200), shown.pixel(900, 200));
  }
  Snapshot(*window, "frmScanMain_scanning");
  // The arrow keys move the post-trigger while scanning.
  QTest::keyClick(window->findChild<QLineEdit*>("edtFocus"), Qt::Key_Left);
  ASSERT_TRUE(QTest::qWaitFor([&] { return host->Panels().postTrigger == 12; }, 5000));
  Click(Find(window.get(), "pnlStopp"));
  ASSERT_TRUE(WaitFor(AcquisitionState::Idle));
  EXPECT_TRUE(Find(window.get(), "pnlSpeichern")->isEnabled());
  // After a scan the depth panels are locked and Speichern is offered.
  EXPECT_FALSE(Find(window.get(), "pnlTiefe8")->isEnabled());
  Click(Find(window.get(), "pnlSpeichern"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }, 10000));
  // Speichern closed the window, set SaveScan, and left a file named after the scan path plus SL1.
  const auto out = handoff::ReadScanOut(IniFile(folder + "/config/zep4100_cfg.ini"), "");
  EXPECT_TRUE(out.SaveScan);
  EXPECT_TRUE(QFileInfo::exists(scanPath + "SL1"));
  EXPECT_TRUE(dialogs.calls.empty()) << dialogs.Texts().join(" / ").toStdString();
}

TEST_F(ScanWindows, ClosingTheWindowIsVerwerfenAndStopsAScanFirst) {
  Open();
  Click(Find(window.get(), "pnlStart"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return images >= 1; }, 10000));
  // close() does not end the window at once. The scan is stopped first, and closed follows later
  // with SaveScan 0.
  window->close();
  EXPECT_FALSE(closed);
  ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }, 10000));
  EXPECT_EQ(IniFile(folder + "/config/zep4100_cfg.ini").ReadString("ScanOut", "SaveScan", ""), "0");
}

TEST_F(ScanWindows, TheRangeMenuTurnsTheImage) {
  Open();
  auto* horizontal = window->findChild<QAction*>("actViewHorizontal");
  ASSERT_NE(horizontal, nullptr);
  EXPECT_EQ(horizontal->text(), "view scan horizontal");
  EXPECT_EQ(window->findChild<QAction*>("actImageDouble")->text(), "image quality double");
  window->findChild<QAction*>("actRevision")->trigger();
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Information), QStringList{"Build 2.06 / Quen: 2019-06-21"});
  // The horizontal view turns the image to 384 × 1024, and the two rulers trade their widths, 7900
  // and 12800.
  horizontal->trigger();
  Click(Find(window.get(), "pnlStart"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return images >= 1; }, 10000));
  EXPECT_EQ(Find<LiveImageView>(window.get(), "img2")->Image().size(), QSize(384, 1024));
  EXPECT_EQ(Find<RulerView>(window.get(), "imgRulerLeft")->Bitmap().width(), 7900);
  EXPECT_EQ(Find<RulerView>(window.get(), "imgRulerBottom")->Bitmap().width(), 12800);
  Click(Find(window.get(), "pnlStopp"));
  ASSERT_TRUE(WaitFor(AcquisitionState::Idle));
}

TEST_F(ScanWindows, TheGainChoiceAndTheSlowPcQuestion) {
  // These two dialogs run without a host and need only the application.
  App();
  TFormGainSelection gain;
  gain.show();
  const char* names[] = {"pnlGain60", "pnlGain80", "pnlGain100", "pnlGain120",
                         "pnlGain140", "pnlGain160", "pnlGain180", "pnlGain200"};
  for (int g = 0; g < 8; ++g) {
    auto* panel = Find(&gain, names[g]);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->size(), QSize(120, 70));
  }
  // The eight panels of 120 × 70 sit in two columns in a 252 × 293 form, with 60 % at the top
  // left.
  EXPECT_EQ(gain.size(), QSize(252, 293));
  // Left column 60, 100, 140, 180 %.
  EXPECT_LT(Find(&gain, "pnlGain100")->x(), Find(&gain, "pnlGain80")->x());
  EXPECT_LT(Find(&gain, "pnlGain60")->y(), Find(&gain, "pnlGain100")->y());
  Snapshot(gain, "FormGainSelection");
  Click(Find(&gain, "pnlGain140"));
  // Chosen is the panel's index in names: 60 % is 0, so 140 % is 4.
  EXPECT_EQ(gain.Chosen(), 4);

  struct Case {
    const char* button;
    SlowPcAnswer answer;
  };
  for (const Case c : {Case{"btnArtefakte", SlowPcAnswer::ContinueWithArtefacts}, Case{"btnNochmal", SlowPcAnswer::TryAgain},
                       Case{"btnBeenden", SlowPcAnswer::StopRecording}}) {
    SlowPcDialog slow;
    EXPECT_EQ(slow.windowTitle(), "Langsamer PC");
    EXPECT_EQ(slow.findChild<QPlainTextEdit*>("memSlowPC")->toPlainText(),
              QString::fromUtf8("Der PC ist für die Anwendung zu langsam.\n\nBitte beenden Sie alle nicht benötigten\n"
                                "Anwendungen und versuchen es erneut."));
    // Ask returns only after a button press, so the click is queued to run from inside its event
    // loop.
    QTimer::singleShot(0, &slow, [&] { Click(slow.findChild<QPushButton*>(c.button)); });
    EXPECT_EQ(slow.Ask(), c.answer) << c.button;
    if (c.answer == SlowPcAnswer::TryAgain) Snapshot(slow, "frmSlowPC");
  }
}

TEST_F(ScanWindows, ServiceModeOpensTheDebugWindowWhichSavesAndClears) {
  // With this [Service] entry, the window opens its debug window by itself.
  Open("[Service]\r\nSVC1=28317\r\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->DebugWindow() != nullptr; }, 5000));
  TfrmDebugWindow* debug = window->DebugWindow();
  EXPECT_EQ(debug->windowTitle(), " Debug Window");
  // Six lines make two entries. The first is SetPicType with ptB; the second holds post-trigger 11
  // in its text.
  ASSERT_TRUE(QTest::qWaitFor([&] { return debug->Log().Lines().size() >= 6; }, 5000));
  EXPECT_TRUE(debug->Log().Lines()[0].endsWith("] TfrmMain.SetPicType")) << debug->Log().Lines()[0].toStdString();
  EXPECT_EQ(debug->Log().Lines()[1], "ptB");
  EXPECT_EQ(debug->Log().Lines()[2], " ");
  EXPECT_EQ(debug->Log().Lines()[4], "CL: 0 CR: 0 PT: 11  R");
  Snapshot(*debug, "frmDebugWindow");
  dialogs.promptAnswers = {std::nullopt};  // cancelled: the proposal stays
  Click(debug->findChild<QPushButton*>("btnSpeichern"));
  EXPECT_TRUE(QFile(folder + "/config/DebugValues.txt").size() > 0);
  // The ../.. part is dropped, and the file still lands in config.
  dialogs.promptAnswers = {QStringLiteral("../../elsewhere.txt")};
  Click(debug->findChild<QPushButton*>("btnSpeichern"));
  EXPECT_TRUE(QFileInfo::exists(folder + "/config/elsewhere.txt"));
  dialogs.confirmAnswers = {true};
  Click(debug->findChild<QPushButton*>("btnLoeschen"));
  EXPECT_TRUE(debug->Log().Lines().isEmpty());
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Confirm), QStringList{"Wirklich loeschen?"});
  // Closed, it opens again with Ctrl+Shift+D while idle; a second press finds it open.
  debug->close();
  // The main window lets go of its debug window only after the close is processed, hence the wait.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->DebugWindow() == nullptr; }, 5000));
  // Reopening happens at once, with no wait. A second press returns the same window.
  QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_NE(window->DebugWindow(), nullptr);
  TfrmDebugWindow* again = window->DebugWindow();
  QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(window->DebugWindow(), again);
}

TEST_F(ScanWindows, TheLiveADialogSweepsAndHandsThePostTriggerBack) {
  Open("[Service]\r\nSVC1=28317\r\n");
  struct Case {
    bool ok;
    int dragTo;
    int postTrigger;
  };
  // The cases share one host. Dragging to 20000 gives position 13312 and post-trigger 32 on OK,
  // and the cancelled case keeps that 32. 4488 + 512 gives position 4488, which is 11 × 408, so
  // 11.
  for (const Case c : {Case{true, 20000, 32}, Case{false, 0, 32}, Case{true, 4488 + 512, 11}}) {
    // A new dialog is made each pass and destroyed at its end, after it has brought the host back
    // to Idle.
    TfrmLiveA dialog(*host, host->Panels(), window.get());
    dialog.show();
    ASSERT_TRUE(WaitFor(AcquisitionState::LiveA));
    // Waits until the sweep runs and a full trace of 16384 points has arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.Last().running && dialog.Last().trace.size() == 16384; }, 5000));
    // The stitched trace holds the skin's echoes, not only the noise around 128.
    ASSERT_TRUE(QTest::qWaitFor([&] {
      const auto& t = dialog.Last().trace;
      const auto [low, high] = std::minmax_element(t.begin(), t.end());
      return *high - *low > 60;
    }, 5000));
    EXPECT_FALSE(dialog.Last().spectrum.empty());
    // The window position changes at once, while the label waits for the sweep's thread.
    dialog.DragTo(c.dragTo);
    const int position = std::clamp(c.dragTo - 512, 0, 13312);
    EXPECT_EQ(dialog.Last().windowPosition, position);
    // The service label follows once the sweep's thread has taken the new place.
    ASSERT_TRUE(QTest::qWaitFor([&] {
      return dialog.findChild<QLabel*>("lblPostTrigger")->text() == QStringLiteral("PostTrigger: %1").arg(position);
    }, 5000));
    if (c.dragTo == 20000) {
      // The plots are redrawn so that the grab shows their data.
      for (QCustomPlot* plot : {dialog.FullView(), dialog.ZoomView(), dialog.SpectrumView()}) plot->replot();
      Snapshot(dialog, "frmLiveA");
    }
    if (c.ok)
      dialog.accept();
    else
      dialog.reject();
    ASSERT_TRUE(WaitFor(AcquisitionState::Idle));
    EXPECT_EQ(host->Panels().postTrigger, c.postTrigger);
  }
}

TEST_F(ScanWindows, TheMotorControlMovesTheCarriageAndShowsTheSwitches) {
  Open();
  // The engine is put into LiveA through the host before the dialog opens. At the end it leaves
  // LiveA with no post-trigger.
  host->Post([](TAcquisition& e) { e.BeginLiveA(); });
  ASSERT_TRUE(WaitFor(AcquisitionState::LiveA));
  TfrmMotorControl dialog(*host, window.get());
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Motor Steuerung");
  Click(dialog.findChild<QPushButton*>("btnMotorLinks"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.findChild<QCheckBox*>("chkEndschalterLinks")->isChecked(); }, 5000));
  Click(dialog.findChild<QPushButton*>("btnMotorRechts"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.findChild<QCheckBox*>("chkEndschalterRechts")->isChecked(); }, 5000));
  // Reaching the right end releases the left switch.
  EXPECT_FALSE(dialog.findChild<QCheckBox*>("chkEndschalterLinks")->isChecked());
  // The press shows for one look at the switches only; a loaded machine may take the look that
  // clears it within the same turn of the event loop, so the test listens instead of polling.
  auto* taster = dialog.findChild<QCheckBox*>("chkTaster");
  bool pressShown = false;
  QObject::connect(taster, &QCheckBox::toggled, &dialog, [&](bool on) { pressShown = pressShown || on; });
  sim->Command("button 1");
  ASSERT_TRUE(QTest::qWaitFor([&] { return pressShown; }, 5000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !taster->isChecked(); }, 5000));
  Click(dialog.findChild<QPushButton*>("btnMotorMitte"));
  // MotorMitte leaves the carriage stopped within 1 mm of 6.4.
  ASSERT_TRUE(QTest::qWaitFor([&] { return sim->MotorState() == hrx::Simulator::Motor::Stopped &&
                                             std::abs(sim->PositionMm() - 6.4) < 1.0; }, 5000));
  Snapshot(dialog, "frmMotorControl");
  dialog.accept();
  host->Post([](TAcquisition& e) { e.EndLiveA(std::nullopt); });
  ASSERT_TRUE(WaitFor(AcquisitionState::Idle));
}

TEST_F(ScanWindows, TheLanguageSettingPicksTheDictionary) {
  struct Case {
    const char* language;
    const char* save;
    const char* standard;
  };
  // English and Spanish have no dictionary of the acquisition program: they see the German texts.
  for (const Case c : {Case{"3", "Salva", "salva come standard"}, Case{"7", "Enregistrer", "enregistrer par défaut"},
                       Case{"1", "Speichern", "als Standard speichern"}, Case{"5", "Speichern", "als Standard speichern"}}) {
    // Each pass opens anew and adds a second [Misc] section that holds only the language.
    Open(QByteArray("[Misc]\r\nLanguage=") + c.language + "\r\n");
    // The captions can change after Open returns, so the test waits for the translated Speichern.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Find(window.get(), "pnlSpeichern")->Caption() == QString::fromUtf8(c.save); },
                                3000))
        << c.language << ": " << Find(window.get(), "pnlSpeichern")->Caption().toStdString();
    EXPECT_EQ(Find(window.get(), "pnlStandard")->Caption(), QString::fromUtf8(c.standard)) << c.language;
    // START is the same in every language.
    EXPECT_EQ(Find(window.get(), "pnlStart")->Caption(), "START");
    // Both are destroyed before the next Open replaces device, host and window.
    window.reset();
    host.reset();
  }
}
