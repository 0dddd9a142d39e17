// The main window's side of starting scans, the configuration and the information window: the
// start button runs the whole hand-off with a stand-in acquisition program and the new scan is
// listed and handed to the opening of rows; the title panel opens the configuration and the
// information window, which switches internal mode on.
#include "common/Dialogs.h"
#include "testing/FakeDialogs.h"
#include "testing/TestFiles.h"
#include "testing/WindowTest.h"
#include "viewer/browser/ScanBrowser.h"
#include "viewer/config/ConfigWindows.h"
#include "viewer/data/FileInfo.h"
#include "viewer/data/PicInfo.h"
#include "viewer/handoff/ScanStart.h"
#include "viewer/main/ProgramState.h"
#include "viewer/main/UnitMain.h"
#include "viewer/patient/PatientWindows.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

using namespace zep;
using zep::testing::Find;
using zep::testing::WriteTestFile;

namespace {

// Acts on the next modal dialog of that type as soon as it is shown.
template <typename Dialog>
void WhenShown(std::function<void(Dialog&)> act) {
  // The dialog's exec runs its own event loop and blocks the call that opened it, so a heap timer
  // polling every 20 ms still fires inside that loop. It stops and is deleted before act runs, so
  // act acts on the first matching dialog only. If none turns up within 20 seconds, it records a
  // failure and gives up.
  auto* poll = new QTimer;
  poll->setInterval(20);
  // Shared so the start time outlives this function inside the copied lambda.
  auto started = std::make_shared<QElapsedTimer>();
  started->start();
  QObject::connect(poll, &QTimer::timeout, [poll, act, started] {
    if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
      poll->stop();
      poll->deleteLater();
      act(*dialog);
    } else if (started->elapsed() > 20000) {
      poll->stop();
      poll->deleteLater();
      ADD_FAILURE() << "no dialog came up";
    }
  });
  poll->start();
}

class FrmMainScanStart : public ::testing::Test {
 protected:
  QTemporaryDir home;
  ProgramPaths paths = PathsFor(home.path());
  FakeDialogs dialogs;
  ProgramState state;

  void SetUp() override {
    zep::testing::TestApplication();
    ASSERT_TRUE(QDir().mkpath(paths.defaultDataFolder));
    for (const QString& help : {paths.helpGerman, paths.helpEnglish}) WriteTestFile(help, "<html></html>");
    // One available probe for the applicator list. The settings pick board type 115 and name the
    // next scan from LastFilename and ScanAnzahl: "Probe" and 7 give "Probe 7.d4w", after which
    // the count is expected to be 8.
    WriteTestFile(paths.applicatorList, "[A-17]\r\nAvailable=1\r\nName=Sonde 22 MHz\r\nType=B\r\n");
    WriteTestFile(paths.settingsFile,
                  "[Misc]\r\nADBoardType=115\r\nLastFilename=Probe\r\nScanAnzahl=7\r\nPreviousData=0\r\n");
  }

  // The stand-in acquisition program: answers Speichern (or nothing) in the hand-off file.
  void AcquisitionProgram(bool save) {
    // A shell script named with the board type's suffix in the program folder. With save, it turns
    // SaveScan=0 into SaveScan=1 in config/zep4100_cfg.ini under its working directory, and the
    // start reads that line as stored or discarded. Without save, it changes nothing.
    const QString program = home.filePath("zep4100scan_115");
    WriteTestFile(program, save ? "#!/bin/sh\nsed -i 's/^SaveScan=0/SaveScan=1/' config/zep4100_cfg.ini\n" : "#!/bin/sh\n");
    // Owner execute permission is needed for the script to be run.
    QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  // Starts as the program does, then leaves the maximised state so the size applies, and waits up
  // to 5 seconds for the listing to end so the new scan's row can be found.
  std::unique_ptr<TfrmMain> Window() {
    state.Load(paths);
    auto window = std::make_unique<TfrmMain>(state.Context(paths, dialogs, SystemClock()));
    window->ShowFirst();
    window->setWindowState(Qt::WindowNoState);
    window->resize(1200, 800);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window->ScanBrowser()->Model().Listing(); }, 5000));
    return window;
  }

  // The scan data dialog as the user fills it in.
  static void TypePatient(patient::TfrmScanData& dialog) {
    // Surname and first name are typed into the scan data dialog, and OK ends its loop.
    QTest::keyClicks(Find<QLineEdit>(dialog, "edtName"), "Muster");
    QTest::keyClicks(Find<QLineEdit>(dialog, "edtVorname"), "Erika");
    QTest::mouseClick(Find<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
  }
};

// The click blocks through the scan data dialog and the script, so LastEnd is final when it
// returns. The new row is then listed, focused and passed to openRowRequested with the focused
// row's index.
TEST_F(FrmMainScanStart, StartScanListsTheStoredScanAndHandsItToTheOpening) {
  AcquisitionProgram(true);
  auto window = Window();
  QSignalSpy opened(window->ScanBrowser(), &browser::TScanBrowser::openRowRequested);
  auto* start = Find<QPushButton>(*window, "btnScan");
  ASSERT_TRUE(start->isEnabled());
  WhenShown<patient::TfrmScanData>(TypePatient);
  QTest::mouseClick(start, Qt::LeftButton);

  const QString scan = paths.defaultDataFolder + "/Probe 7.d4w";
  // On failure, the recorded dialog texts explain why the start did not end as stored.
  EXPECT_EQ(window->ScanStarter().LastEnd(), handoff::ScanStart::End::Stored) << dialogs.Texts().join('|').toStdString();
  ASSERT_TRUE(QTest::qWaitFor([&] { return opened.count() == 1; }, 5000));
  const browser::BrowserModel& list = window->ScanBrowser()->Model();
  ASSERT_NE(list.FocusedScan(), nullptr);
  EXPECT_EQ(list.FocusedScan()->info.FileName, scan);
  EXPECT_EQ(opened.front().front().toInt(), list.FocusedRow());
  EXPECT_EQ(list.FocusedScan()->info.Name, "Muster");
  EXPECT_TRUE(start->isEnabled());
  // The entered patient is kept as the previous patient, and the scan count moves from 7 to 8.
  EXPECT_EQ(state.session.previousPatient.Vorname, "Erika");
  EXPECT_EQ(state.settings.ScanAnzahl, 8);
  EXPECT_EQ(state.settings.LastFilename, "Probe");
}

// The whole way as the user takes it, with the real acquisition program on the simulator
// recording one image unattended and storing it.
TEST_F(FrmMainScanStart, TheRealAcquisitionProgramRecordsAndTheScanIsListed) {
  const QString program = home.filePath("zep4100scan_115");
  // Needs ZEP_BIN_DIR. ZEP_HOME and XDG_RUNTIME_DIR are set to the temporary home, so the recorder
  // works in this test's program folder; it is started with --scan --store.
  WriteTestFile(program, ("#!/bin/sh\nexport ZEP_HOME='" + home.path() +
                          "' HRX_DEVICE=simulator HRX_SIM_TRAVEL_MS=80 XDG_RUNTIME_DIR='" + home.path() +
                          "'\nunset HRX_SIM_CONTROL HRX_SIM_COMMANDS\nexec '" + qEnvironmentVariable("ZEP_BIN_DIR") +
                          "/zep4100scan_115' --scan --store\n")
                             .toUtf8());
  QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  auto window = Window();
  QSignalSpy opened(window->ScanBrowser(), &browser::TScanBrowser::openRowRequested);
  WhenShown<patient::TfrmScanData>(TypePatient);
  window->StartScan();
  EXPECT_EQ(window->ScanStarter().LastEnd(), handoff::ScanStart::End::Stored) << dialogs.Texts().join('|').toStdString();
  ASSERT_TRUE(QTest::qWaitFor([&] { return opened.count() == 1; }, 10000));
  const browser::BrowserModel& list = window->ScanBrowser()->Model();
  ASSERT_NE(list.FocusedScan(), nullptr);
  EXPECT_EQ(list.FocusedScan()->info.FileName, paths.defaultDataFolder + "/Probe 7.d4w");
  EXPECT_EQ(list.FocusedScan()->info.Name, "Muster");
  TPicInfo stored;
  // The stored file is read back on its own, apart from the browser, to check the entered name and
  // the probe name from the applicator list.
  ASSERT_TRUE(stored.LoadFromFile(FileInfoFor(paths.defaultDataFolder + "/Probe 7.d4w")));
  EXPECT_EQ(stored.Name, "Muster");
  EXPECT_EQ(stored.Transducer, "Sonde 22 MHz");
  // At least one sample above 100 shows that the recording wrote real data.
  EXPECT_GT(*std::max_element(stored.Samples.begin(), stored.Samples.end()), 100);
}

TEST_F(FrmMainScanStart, ADiscardedScanLeavesNoFile) {
  // A script that leaves SaveScan at 0 means the scan was not kept.
  AcquisitionProgram(false);
  auto window = Window();
  WhenShown<patient::TfrmScanData>(TypePatient);
  window->StartScan();
  EXPECT_EQ(window->ScanStarter().LastEnd(), handoff::ScanStart::End::Discarded);
  // A discarded scan writes nothing into the data folder.
  EXPECT_EQ(QDir(paths.defaultDataFolder).entryList(QDir::Files), QStringList());
}

TEST_F(FrmMainScanStart, TheListsAndTheStartMenuOfferTheOtherStarts) {
  auto window = Window();
  auto* menu = Find<QMenu>(*window, "mnuStart");
  // aboutToShow is emitted by hand, and the start menu fills its action texts in response.
  emit menu->aboutToShow();
  EXPECT_EQ(Find<QAction>(*window, "actStartInFolder")->text(), "im angew\u00e4hlten Ordner");
  EXPECT_EQ(Find<QAction>(*window, "actStartWithPatientHere")->text(),
            "mit Patientendaten des angew\u00e4hlten Scans im selben Verzeichnis");
  EXPECT_EQ(Find<QAction>(*window, "actCameraOnly")->text(), "nur Auflichtmikroskopie");
  for (const char* name : {"actNewScanSamePatient", "actNewScanSamePatientHere", "actNewScanInFolder"})
    EXPECT_TRUE(Find<QAction>(*window->ScanBrowser(), name)->isEnabled()) << name;
  // With "0 Scans" in the list, a start with a row's patient data does nothing.
  window->StartScanWithRowPatient(0, false);
  EXPECT_EQ(window->ScanStarter().LastEnd(), handoff::ScanStart::End::None);
}

TEST_F(FrmMainScanStart, TitlePanelOpensConfigurationAndInformation) {
  auto window = Window();
  bool configured = false;
  WhenShown<config::TfrmConfig>([&](config::TfrmConfig& dialog) {
    configured = true;
    // btnBack ends the configuration dialog so the click on pnlConfig returns.
    QTest::mouseClick(Find<QPushButton>(dialog, "btnBack"), Qt::LeftButton);
  });
  QTest::mouseClick(Find<QWidget>(*window, "pnlConfig"), Qt::LeftButton);
  EXPECT_TRUE(configured);

  auto* exportContacts = Find<QAction>(*window->ScanBrowser(), "actExportContacts");
  EXPECT_FALSE(exportContacts->isVisible());
  WhenShown<config::TfrmAbout>([](config::TfrmAbout& about) {
    // A right click with Ctrl and Alt on the program picture of the about window switches internal
    // mode on. That makes the hidden contact export visible in the browser.
    QTest::mouseClick(Find<QLabel>(about, "imgProgram"), Qt::RightButton, Qt::ControlModifier | Qt::AltModifier);
    about.accept();
  });
  QTest::mouseClick(Find<QWidget>(*window, "pnlLogo"), Qt::LeftButton);
  EXPECT_TRUE(state.viewer.internalMode);
  EXPECT_TRUE(exportContacts->isVisible());
}

}  // namespace
