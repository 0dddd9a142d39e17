// Starting a scan: the applicator choice, the file naming, the hand-off keys both ways, the
// ScanOut answer and its stale-value mend, camera pictures beside the new scan, camera-only
// mode; at the end the whole road with a stand-in acquisition program that runs zeptool
// acquire on the scanner simulator.
#include "common/IniFile.h"
#include "common/StartProcess.h"
#include "scan/HandOff.h"
#include "testing/CoreApplicationTest.h"
#include "testing/FakeDialogs.h"
#include "testing/TestFiles.h"
#include "viewer/data/FileInfo.h"
#include "viewer/data/PicInfo.h"
#include "viewer/handoff/ScanParams.h"
#include "viewer/handoff/ScanStart.h"
#include "viewer/main/UnitGlobal.h"
#include "viewer/patient/CameraPictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zep;
using zep::testing::ReadTestFile;
using zep::testing::WriteTestFile;
using namespace zep::handoff;

namespace {

// The fixed time the fixture clock returns, so names built from the clock are predictable.
const QDateTime kNow(QDate(2024, 3, 5), QTime(13, 47, 5));

// ---------------------------------------------------------------------------------------------
// Applicator choice

TEST(ScanParams, TheChoiceIsTakenAtOnceWhenItIsObvious) {
  // Types "B" and "3D" have acquisition programs; "M" is a type that has none.
  const TApplSN a{"A-17", "Sonde 22 MHz", "B"}, b{"S-3D", "Serie", "3D"}, c{"M-1", "Motor", "M"};
  struct Case {
    std::vector<TApplSN> list;
    int board;
    ScanParamsModel::Result result;
  } cases[] = {{{}, 115, ScanParamsModel::Result::Cancel},    {{a}, 115, ScanParamsModel::Result::Ok},
               {{a, b}, 115, ScanParamsModel::Result::Show},  {{a, b}, 113, ScanParamsModel::Result::Ok},
               {{a}, 113, ScanParamsModel::Result::Show},     {{a, b, c}, 113, ScanParamsModel::Result::Show}};
  for (const Case& k : cases) {
    FakeDialogs dialogs;
    ScanParamsModel m(k.list, k.board, dialogs);
    EXPECT_EQ(m.Decide(), k.result) << k.list.size() << " on " << k.board;
    if (k.result == ScanParamsModel::Result::Ok) {
      // Every automatic Ok takes row 0, which is a in each list here.
      EXPECT_EQ(m.Taken(), a);
    }
    // Only the Cancel case may show a dialog, and it shows exactly this error; every other case
    // leaves FakeDialogs empty.
    const QStringList errors = k.result == ScanParamsModel::Result::Cancel
                                   ? QStringList{"Es wurde kein Applikator gefunden.\rUeberpruefen Sie die Einstellungen "
                                                 "im Hauptmenue\rund fuegen Sie gegebenenfalls einen Applikator hinzu."}
                                   : QStringList{};
    EXPECT_EQ(dialogs.Texts(), errors);
  }
}

TEST(ScanParams, EntriesAndButtons) {
  FakeDialogs dialogs;
  ScanParamsModel m({{"A-17", "Sonde 22 MHz", "B"}, {"S-3D", "Serie", "3D"}}, 115, dialogs);
  EXPECT_EQ(m.Items(), QStringList({"Sonde 22 MHz (S/N: A-17  Type: B)", "Serie (S/N: S-3D  Type: 3D)"}));
  // The constructor preselected row 0 of the non-empty list.
  EXPECT_EQ(m.Selected(), 0);
  EXPECT_EQ(m.Abbruch(), ScanParamsModel::Result::Abort);
  // Abbruch only returns Abort; it takes nothing, so Taken stays empty.
  EXPECT_FALSE(m.Taken());
  m.Select(1);
  // Start takes the selected row 1.
  EXPECT_EQ(m.Start(), ScanParamsModel::Result::Ok);
  EXPECT_EQ(m.Taken()->serial, "S-3D");
  // A double click both selects and takes the row, replacing the earlier taken applicator.
  EXPECT_EQ(m.DoubleClick(0), ScanParamsModel::Result::Ok);
  EXPECT_EQ(m.Taken()->serial, "A-17");
}

TEST(ScanParams, OnlyAvailableApplicatorsInFileOrder) {
  QTemporaryDir dir;
  // Z-1 comes first in the file although B-3 would sort before it, and A-2 has Available=0.
  WriteTestFile(dir.filePath("appl_list.cfg"),
        "[Z-1]\r\nAvailable=1\r\nName=Zuerst\r\nType=3D\r\n[A-2]\r\nAvailable=0\r\nName=Nein\r\nType=B\r\n"
        "[B-3]\r\nAvailable=1\r\nName=Dann\r\nType=B\r\n");
  // The result follows the section order and drops the unavailable A-2.
  EXPECT_EQ(AvailableApplicators(dir.filePath("appl_list.cfg")),
            (std::vector<TApplSN>{{"Z-1", "Zuerst", "3D"}, {"B-3", "Dann", "B"}}));
}

// ---------------------------------------------------------------------------------------------
// The hand-off with stand-ins for the windows and the acquisition program

class HandOffTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  // All paths lie under the temporary folder; the tests expect the program folder to be that
  // folder, since the acquisition programs are written there.
  ProgramPaths paths = PathsFor(dir.path());
  FakeDialogs dialogs;
  TProgramSettings settings;
  TPatientData previous;
  QDateTime now = kNow;

  // What the stand-ins saw and do.
  QStringList events;
  // The default is Abort, but with the single applicator of SetUp on board 115 Decide takes it
  // without calling the chooser at all.
  ScanParamsModel::Result userChoice = ScanParamsModel::Result::Abort;
  int userRow = 0;
  bool scanDataOk = true;
  TPatientData typed{"17", "Muster", "Erika", "1.2.1960", "w", "Dr. A", "Arm", "Kontrolle", "B", "i1", "i2", "k"};
  // The stand-in acquisition program: how often its start fails, and what it answers
  // (nullopt: it ends without writing ScanOut, as after a crash).
  int failingStarts = 0;
  // true saves, false discards, nullopt writes no ScanOut at all.
  std::optional<bool> answer = true;
  QString answeredPath;  // empty: the path it was handed
  AcquisitionIn seenByAcquisition;
  QString listed;

  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(paths.defaultDataFolder));
    ASSERT_TRUE(QDir().mkpath(paths.tempFolder));
    // One available "B" applicator on board 115, so every start in this fixture skips the choice.
    WriteTestFile(paths.applicatorList, "[A-17]\r\nAvailable=1\r\nName=Sonde 22 MHz\r\nType=B\r\n");
    WriteTestFile(paths.settingsFile, "[Misc]\r\nADBoardType=115\r\n");
    settings = LoadSettings(IniFile(paths.settingsFile), paths);
    settings.AutoFileName = false;
    // A fixed stem and counter 7 make the first B-scan file "Probe 7.d4w" in the default data
    // folder.
    settings.LastFilename = "Probe";
    settings.ScanAnzahl = 7;
    WriteTestFile(dir.filePath("zep4100scan_115"), "#!/bin/sh\n");
    WriteTestFile(dir.filePath("zep4100scan_115_3D"), "#!/bin/sh\n");
  }

  ScanStartHooks Hooks() {
    ScanStartHooks h;
    h.chooseApplicator = [this](ScanParamsModel& m) {
      events << "choice";
      // An Ok from the user is a double click on userRow, so the row is really taken; any other
      // choice comes back without taking anything.
      if (userChoice == ScanParamsModel::Result::Ok) return m.DoubleClick(userRow);
      return userChoice;
    };
    h.enterScanData = [this](bool cameraOnly) {
      events << (cameraOnly ? "scan data (camera only)" : "scan data");
      // A cancelled dialog leaves previous untouched.
      if (scanDataOk) previous = typed;
      // A confirmed camera-only dialog leaves picture 1 in the temp folder, which TakeAnswer later
      // moves beside the scan.
      if (scanDataOk && cameraOnly) WriteTestFile(patient::TempPictureName(paths, 1), "camera");
      return scanDataOk;
    };
    h.openConfiguration = [this] { events << "configuration"; };
    h.close3DPreview = [this] { events << "close 3D preview"; };
    h.setStartEnabled = [this](bool on) { events << (on ? "buttons on" : "buttons off"); };
    h.switchOffFilter = [this] { events << "filter off"; };
    h.startAndWait = [this](const QString& folder, const QString& program) {
      events << "start " + program;
      EXPECT_EQ(folder, paths.programFolder);
      // The first failingStarts calls fail without touching the settings file, as a program that
      // could not be started.
      if (failingStarts > 0) {
        --failingStarts;
        return false;
      }
      const IniFile handOff(paths.settingsFile);
      seenByAcquisition = ReadAcquisitionIn(handOff);
      if (answer)
        WriteAcquisitionOut(handOff, true, answeredPath.isEmpty() ? seenByAcquisition.PicFileName : answeredPath,
                            *answer);
      return true;
    };
    h.listAndOpen = [this](const QString& path) {
      events << "list and open";
      listed = path;
    };
    h.reactivateViewer = [this] { events << "reactivate viewer"; };
    h.endProgram = [this] { events << "end program"; };
    return h;
  }

  // The clock reads the member now at each call, so a test could change it between starts.
  ScanStart Start() { return ScanStart(settings, paths, previous, dialogs, [this] { return now; }, Hooks()); }
  QString DataFile(const QString& name) const { return paths.defaultDataFolder + "/" + name; }
};

TEST_F(HandOffTest, AStoredScanIsListedAndOpened) {
  ScanStart s = Start();
  s.StartScan();
  EXPECT_EQ(s.LastEnd(), ScanStart::End::Stored);
  // There is no "choice" event because the single applicator is taken at once, and the preview
  // closes before the start.
  EXPECT_EQ(events, QStringList({"buttons off", "filter off", "scan data", "close 3D preview", "start zep4100scan_115",
                                 "list and open", "buttons on"}));
  const QString scan = DataFile("Probe 7.d4w");
  EXPECT_EQ(listed, scan);
  EXPECT_EQ(s.CurrentScanFile(), scan);
  // The file carries 7 while the counter moves to 8 after the hand-off.
  EXPECT_EQ(settings.ScanAnzahl, 8);
  EXPECT_TRUE(dialogs.calls.empty()) << dialogs.Texts().join('|').toStdString();

  // What the acquisition program read: the applicator and the prepared file.
  EXPECT_EQ(seenByAcquisition.ApplSN, "A-17");
  EXPECT_EQ(seenByAcquisition.ApplName, "Sonde 22 MHz");
  EXPECT_EQ(seenByAcquisition.PicFileName, scan);
  EXPECT_EQ(seenByAcquisition.ADBoardType, 115);
  const IniFile handOff(paths.settingsFile);
  // The ScanIn keys are written from the choice and from previous: type "B", Name as Surname and
  // Vorname as Name.
  EXPECT_EQ(handOff.ReadString("ScanIn", "ApplType", ""), "B");
  EXPECT_EQ(handOff.ReadString("ScanIn", "Surname", ""), "Muster");
  EXPECT_EQ(handOff.ReadString("ScanIn", "Name", ""), "Erika");

  // The prepared file carries the patient data, the counter and the time.
  FakeDialogs quiet;
  TPicInfo pic;
  ASSERT_TRUE(pic.LoadFromFile(FileInfoFor(scan)));
  EXPECT_EQ(pic.PatientData(), typed);
  // The count in the file is the value before the increment.
  EXPECT_EQ(pic.ScanCount, "7");
}

TEST_F(HandOffTest, FileNamesFromLastFilenameAndCounter) {
  ScanStart s = Start();
  s.StartScan();
  EXPECT_EQ(s.CurrentScanFile(), DataFile("Probe 7.d4w"));

  // The second start picks the 3D applicator from the rewritten list.
  WriteTestFile(paths.applicatorList, "[S-3D]\r\nAvailable=1\r\nName=Serie\r\nType=3D\r\n");
  s.StartScan();
  // A 3D series file takes the stem without the counter.
  EXPECT_EQ(s.CurrentScanFile(), DataFile("Probe.3d4"));
  EXPECT_TRUE(events.contains("start zep4100scan_115_3D"));
  EXPECT_TRUE(QFileInfo(DataFile("Probe.3d4")).size() > 0);
  // Two starts move the counter from 7 to 9.
  EXPECT_EQ(settings.ScanAnzahl, 9);
}

TEST_F(HandOffTest, AutoFileNamesNeverMeetInTheSameSecond) {
  settings.AutoFileName = true;
  int calls = 0;
  // The clock gives the same second for its first three calls and one second later after that.
  ScanStart s(settings, paths, previous, dialogs,
              [&] { return kNow.addSecs(++calls > 3 ? 1 : 0); }, Hooks());
  s.StartScan();
  const QString first = s.CurrentScanFile();
  EXPECT_EQ(first, DataFile("2024-03-05_13-47-05.d4w"));
  s.StartScan();
  // The second start does not reuse the first file's name; the test expects the next second.
  EXPECT_EQ(s.CurrentScanFile(), DataFile("2024-03-05_13-47-06.d4w"));
  EXPECT_TRUE(QFileInfo::exists(first));
}

// The file for the next name already exists, and the user declines the overwrite question.
TEST_F(HandOffTest, DecliningTheOverwriteLeavesTheFileAndStartsNothing) {
  WriteTestFile(DataFile("Probe 7.d4w"), "earlier scan");
  dialogs.confirmAnswers = {false};
  ScanStart s = Start();
  s.StartScan();
  EXPECT_EQ(s.LastEnd(), ScanStart::End::NotCreated);
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Confirm),
            QStringList{"Die Datei <" + DataFile("Probe 7.d4w") + "> existiert bereits.\rSoll die Datei ueberschrieben werden?"});
  // The earlier scan is untouched, nothing is started, and ScanIn gets no PicFileName because
  // PrepareScanFile failed before WriteScanFile.
  EXPECT_EQ(ReadTestFile(DataFile("Probe 7.d4w")), "earlier scan");
  EXPECT_FALSE(events.contains("start zep4100scan_115"));
  EXPECT_FALSE(IniFile(paths.settingsFile).ValueExists("ScanIn", "PicFileName"));
  EXPECT_EQ(settings.ScanAnzahl, 8);  // the counter advances whatever the outcome
}

TEST_F(HandOffTest, ADiscardedScanRemovesThePreparedFileAndKeepsThePictures) {
  answer = false;
  WriteTestFile(patient::TempPictureName(paths, 1), "camera");
  ScanStart s = Start();
  s.StartScan();
  EXPECT_EQ(s.LastEnd(), ScanStart::End::Discarded);
  EXPECT_FALSE(QFileInfo::exists(DataFile("Probe 7.d4w")));
  EXPECT_TRUE(events.contains("reactivate viewer"));
  EXPECT_FALSE(events.contains("list and open"));
  EXPECT_FALSE(events.contains("end program"));
  // The picture stays in the temp folder because only a stored scan moves the transfer files.
  EXPECT_EQ(ReadTestFile(patient::TempPictureName(paths, 1)), "camera");
}

TEST_F(HandOffTest, FullExitAfterADiscardedScanEndsTheProgram) {
  answer = false;
  ASSERT_TRUE(IniFile(paths.settingsFile).WriteBool("ScanOut", "FullExit", true));
  ScanStart s = Start();
  s.StartScan();
  EXPECT_TRUE(events.contains("end program"));
}

// The acquisition program crashed: it wrote no answer. SaveScan=1 of the run before must not
// make the main program open the header-only file as a new scan.
TEST_F(HandOffTest, AStaleSaveScanIsClearedBeforeTheStart) {
  // This is the answer of an earlier run. Without ClearSaveScan it would be read as this run's and
  // the header-only file would be opened.
  ASSERT_TRUE(IniFile(paths.settingsFile).WriteBool("ScanOut", "SaveScan", true));
  ASSERT_TRUE(IniFile(paths.settingsFile).WriteString("ScanOut", "PicFileName", DataFile("alt.d4w")));
  answer = std::nullopt;
  ScanStart s = Start();
  s.StartScan();
  EXPECT_EQ(s.LastEnd(), ScanStart::End::Discarded);
  EXPECT_FALSE(QFileInfo::exists(DataFile("Probe 7.d4w")));
  // SaveScan was reset to 0 before the start, so the missing answer reads as a discard and the
  // prepared file is removed.
  EXPECT_EQ(IniFile(paths.settingsFile).ReadString("ScanOut", "SaveScan", ""), "0");
}

TEST_F(HandOffTest, CameraPicturesMoveBesideTheStoredScan) {
  // The transfer file becomes the scan path plus ".jpg", and temp picture n becomes the scan path
  // plus n and ".jpg".
  WriteTestFile(patient::TransferFile(paths), "transfer");
  WriteTestFile(patient::TempPictureName(paths, 1), "one");
  WriteTestFile(patient::TempPictureName(paths, 2), "two");
  ScanStart s = Start();
  s.StartScan();
  const QString scan = DataFile("Probe 7.d4w");
  EXPECT_EQ(ReadTestFile(scan + ".jpg"), "transfer");
  EXPECT_EQ(ReadTestFile(scan + "1.jpg"), "one");
  EXPECT_EQ(ReadTestFile(scan + "2.jpg"), "two");
  // Every picture was moved, so the temp folder is empty.
  EXPECT_EQ(QDir(paths.tempFolder).entryList(QDir::Files), QStringList());
}

TEST_F(HandOffTest, TheAnswersPathIsTakenWhenItNamesAFile) {
  WriteTestFile(DataFile("Kopie.d4w"), "x");
  // The answered path names an existing file, so it replaces the prepared one in the listing.
  answeredPath = DataFile("Kopie.d4w");
  ScanStart s = Start();
  s.StartScan();
  EXPECT_EQ(listed, DataFile("Kopie.d4w"));
  answeredPath = DataFile("gibt es nicht.d4w");
  s.StartScan();
  // A path that names no file falls back to the prepared file, numbered 8 because the first start
  // advanced the counter.
  EXPECT_EQ(listed, DataFile("Probe 8.d4w"));
}

TEST_F(HandOffTest, MissingOrUnstartableProgram) {
  // Without the program file the start stops after preparing the file and writing ScanIn.
  QFile::remove(dir.filePath("zep4100scan_115"));
  ScanStart s = Start();
  s.StartScan();
  EXPECT_EQ(s.LastEnd(), ScanStart::End::ProgramMissing);
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error),
            QStringList{"Die Aufnahmedatei kann nicht gefunden werden, bitte Ueberpruefen Sie\rdie A/D-Board-Einstellungen "
                        "in der Konfiguration."});
  EXPECT_TRUE(QFileInfo::exists(DataFile("Probe 7.d4w")));  // the prepared file stays and is listed

  WriteTestFile(dir.filePath("zep4100scan_115"), "#!/bin/sh\n");
  dialogs.calls.clear();
  events.clear();
  // As many failures as kStartAttempts, so every try fails and the user sees the error once.
  failingStarts = 3;
  s.StartScan();
  EXPECT_EQ(s.LastEnd(), ScanStart::End::StartFailed);
  EXPECT_EQ(events.filter("start ").size(), ScanStart::kStartAttempts);
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error),
            QStringList{"Das Aufnahmeprogramm konnte nicht gestartet werden.\rBitte versuchen Sie es erneut."});

  events.clear();
  // Two failures leave the third try, which succeeds.
  failingStarts = 2;
  s.StartScan();
  EXPECT_EQ(s.LastEnd(), ScanStart::End::Stored);
}

TEST_F(HandOffTest, TheApplicatorChoiceDecidesWhatFollows) {
  // Two available applicators on board 115, so the chooser is asked; M-1 has type "M", which has
  // no program.
  WriteTestFile(paths.applicatorList,
        "[A-17]\r\nAvailable=1\r\nName=Sonde\r\nType=B\r\n[M-1]\r\nAvailable=1\r\nName=Motor\r\nType=M\r\n");
  struct Case {
    ScanParamsModel::Result user;
    int row;
    ScanStart::End end;
    bool configuration;
    int counter;
  } cases[] = {{ScanParamsModel::Result::Abort, 0, ScanStart::End::Aborted, false, 7},
               {ScanParamsModel::Result::Ok, 1, ScanStart::End::NoProgramType, false, 8},
               {ScanParamsModel::Result::Ok, 0, ScanStart::End::Stored, false, 8}};
  for (const Case& c : cases) {
    settings.ScanAnzahl = 7;
    events.clear();
    userChoice = c.user;
    userRow = c.row;
    ScanStart s = Start();
    s.StartScan();
    EXPECT_EQ(s.LastEnd(), c.end);
    EXPECT_EQ(events.contains("configuration"), c.configuration);
    EXPECT_EQ(settings.ScanAnzahl, c.counter);
    // Whatever the outcome, the last event is the buttons coming back on.
    EXPECT_EQ(events.last(), "buttons on");
  }
  // No applicator at all: the error, then the configuration dialog.
  WriteTestFile(paths.applicatorList, "[A-17]\r\nAvailable=0\r\n");
  events.clear();
  ScanStart s = Start();
  s.StartScan();
  EXPECT_TRUE(events.contains("configuration"));
  EXPECT_FALSE(events.contains("choice"));
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error).size(), 1);
}

TEST_F(HandOffTest, CancelledScanDataEndsTheHandOffBeforeAnyFile) {
  // The scan data dialog is cancelled, so HandOff stops before PrepareScanFile, yet the counter
  // still advances.
  scanDataOk = false;
  ScanStart s = Start();
  s.StartScan();
  EXPECT_EQ(s.LastEnd(), ScanStart::End::Cancelled);
  EXPECT_EQ(QDir(paths.defaultDataFolder).entryList(QDir::Files), QStringList());
  EXPECT_EQ(settings.ScanAnzahl, 8);
}

TEST_F(HandOffTest, APatientNameThePatientFileCannotHoldStopsBeforeTheStart) {
  // The test expects this name to stop the start before the program runs, with no file left in the
  // data folder.
  typed.Name = "Ko\u015bciuszko";
  ScanStart s = Start();
  s.StartScan();
  EXPECT_EQ(s.LastEnd(), ScanStart::End::NotCreated);
  EXPECT_FALSE(events.contains("start zep4100scan_115"));
  EXPECT_EQ(QDir(paths.defaultDataFolder).entryList(QDir::Files), QStringList());
}

TEST_F(HandOffTest, StartInAFolderUsesItForThisStartOnly) {
  const QString folder = dir.filePath("Studie");
  ASSERT_TRUE(QDir().mkpath(folder));
  ScanStart s = Start();
  s.StartScanInFolder(folder);
  EXPECT_EQ(listed, folder + "/Probe 7.d4w");
  EXPECT_EQ(settings.DataPath, paths.defaultDataFolder);
}

TEST_F(HandOffTest, StartWithTheRowsPatientData) {
  // The patient data of a saved scan is the source, while previous holds Misc1 and a skin type of
  // its own.
  settings.PreviousData = false;
  previous.Misc1 = "bleibt";
  previous.SkinType = "C";
  FakeDialogs quiet;
  TPicInfo row;
  row.SetPatientData({"99", "Zeile", "Zora", "9.9.99", "w", "Dr. Z", "Bein", "Z", "MA", "m1", "m2", "c"});
  // A real scan file saved with the row's data, so the row is loaded as a scan record.
  const QString path = row.CreateScanFile([this] { return now; }, paths.defaultDataFolder, 1, QStringLiteral("Zeile"));
  ASSERT_NE(path, "NO_FILE");
  ASSERT_TRUE(row.SaveScanInfo());
  TPatientData seen;
  bool previousDataSeen = false;
  ScanStartHooks hooks = Hooks();
  hooks.enterScanData = [&](bool) {
    seen = previous;
    previousDataSeen = settings.PreviousData;
    return true;
  };
  ScanStart s(settings, paths, previous, dialogs, [this] { return now; }, hooks);
  s.StartScanWithPatientOf(FileInfoFor(path));
  // The first nine fields come from the row, including skin type "MA" because no folder is given;
  // Misc1 keeps "bleibt" from previous.
  EXPECT_EQ(seen, (TPatientData{"99", "Zeile", "Zora", "9.9.99", "w", "Dr. Z", "Bein", "Z", "MA", "bleibt", "", ""}));
  EXPECT_TRUE(previousDataSeen);
  // PreviousData was on only for the start and is restored afterwards.
  EXPECT_FALSE(settings.PreviousData);

  // In the row's folder: the skin group of the last confirmed dialog stays.
  previous.SkinType = "C";
  const QString folder = dir.filePath("Studie");
  ASSERT_TRUE(QDir().mkpath(folder));
  // The same row in a folder: the skin type is not copied and DataPath is restored afterwards.
  s.StartScanWithPatientOf(FileInfoFor(path), folder);
  EXPECT_EQ(seen.SkinType, "C");
  EXPECT_EQ(seen.Name, "Zeile");
  EXPECT_EQ(settings.DataPath, paths.defaultDataFolder);
}

TEST_F(HandOffTest, CameraOnlyStoresAScanFileWithItsPicturesAndStartsNothing) {
  settings.KamerabildShow = false;
  ScanStart s = Start();
  s.StartCameraOnly();
  EXPECT_EQ(s.LastEnd(), ScanStart::End::Stored);
  // Camera-only mode has no filter hook, no choice and no program start, but it still closes the
  // preview and lists the file.
  EXPECT_EQ(events, QStringList({"buttons off", "scan data (camera only)", "close 3D preview", "list and open",
                                 "buttons on"}));
  EXPECT_TRUE(settings.KamerabildShow);
  EXPECT_EQ(settings.KamerabildSize, 4);
  const QString scan = DataFile("Probe 7.d4w");
  EXPECT_EQ(listed, scan);
  EXPECT_EQ(ReadTestFile(scan + "1.jpg"), "camera");
  // ScanIn still gets the path, although no acquisition program reads it in this mode.
  EXPECT_EQ(IniFile(paths.settingsFile).ReadString("ScanIn", "PicFileName", ""), scan);

  // A cancelled camera dialog ends as Cancelled before any file is prepared.
  scanDataOk = false;
  events.clear();
  s.StartCameraOnly();
  EXPECT_EQ(s.LastEnd(), ScanStart::End::Cancelled);
}

TEST_F(HandOffTest, NoSecondStartWhileOneRuns) {
  ScanStart* running = nullptr;
  ScanStartHooks hooks = Hooks();
  int nested = 0;
  // Both nested requests arrive while running_ is set and return at once.
  hooks.startAndWait = [&](const QString&, const QString&) {
    // The user presses F4 while the acquisition program runs.
    running->StartScan();
    running->StartCameraOnly();
    ++nested;
    return true;
  };
  ScanStart s(settings, paths, previous, dialogs, [this] { return now; }, hooks);
  running = &s;
  s.StartScan();
  EXPECT_FALSE(s.Running());
  EXPECT_EQ(nested, 1);
  // A single scan data dialog proves the nested starts did nothing.
  EXPECT_EQ(events.filter("scan data").size(), 1);
}

// ---------------------------------------------------------------------------------------------
// The whole road, with a stand-in acquisition program: a script in the program folder that runs
// the acquisition engine (zeptool acquire) on the scanner simulator.

class StandInAcquisition : public CoreApplicationTest {
 protected:
  QTemporaryDir dir;
  ProgramPaths paths = PathsFor(dir.path());
  FakeDialogs dialogs;
  TProgramSettings settings;
  TPatientData previous;

  void Prepare(const char* zeptoolArguments) {
    ASSERT_TRUE(QDir().mkpath(paths.defaultDataFolder));
    ASSERT_TRUE(QDir().mkpath(paths.tempFolder));
    WriteTestFile(paths.applicatorList, "[A-17]\r\nAvailable=1\r\nName=Sonde 22 MHz\r\nType=B\r\n");
    WriteTestFile(paths.applicatorCalibration, "[A-17]\r\nPostTrigger=11\r\n");
    // SaveScan=1 is left over before the start, so a stored result proves the real program wrote
    // its own answer.
    WriteTestFile(paths.settingsFile, "[Misc]\r\nADBoardType=115\r\n[ScanOut]\r\nSaveScan=1\r\n");
    const QString program = dir.filePath("zep4100scan_115");
    // The script runs zeptool from the folder named by ZEP_BIN_DIR, with the working folder as
    // ZEP_HOME and the simulator as device.
    WriteTestFile(program, "#!/bin/sh\nZEP_HOME=\"$(pwd)\" HRX_DEVICE=simulator HRX_SIM_TRAVEL_MS=200 LC_ALL=C exec \"" +
                       qEnvironmentVariable("ZEP_BIN_DIR").toUtf8() + "/zeptool\" acquire " + zeptoolArguments +
                       " >/dev/null\n");
    // The script must be executable for StartProcessAndWait to run it.
    QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    settings = LoadSettings(IniFile(paths.settingsFile), paths);
    settings.AutoFileName = true;
  }

  // One start with the stand-in; listed: the scan the browser was asked to list and open.
  ScanStart::End Run(const char* zeptoolArguments, QString& listed) {
    Prepare(zeptoolArguments);
    ScanStartHooks h;
    h.enterScanData = [this](bool) {
      previous = {"4711", "Muster", "Erika", "", "w", "", "Unterarm", "", "", "", "", ""};
      return true;
    };
    h.startAndWait = [](const QString& folder, const QString& program) {
      // A real process in the program folder; StartScan blocks until it ends.
      return StartProcessAndWait(folder, program, ProcessPriority::High);
    };
    h.listAndOpen = [&listed](const QString& path) { listed = path; };
    // The system clock together with AutoFileName gives a time-based file name.
    ScanStart s(settings, paths, previous, dialogs, SystemClock(), h);
    s.StartScan();
    return s.LastEnd();
  }
};

TEST_F(StandInAcquisition, SpeichernGivesAScanTheViewerOpens) {
  QString listed;
  ASSERT_EQ(Run("--save", listed), ScanStart::End::Stored) << dialogs.Texts().join('|').toStdString();
  ASSERT_FALSE(listed.isEmpty());
  TPicInfo pic;
  ASSERT_TRUE(pic.LoadFromFile(FileInfoFor(listed)));
  EXPECT_EQ(pic.Name, "Muster");
  EXPECT_EQ(pic.Local, "Unterarm");
  EXPECT_EQ(pic.ApplSN, "A-17");
  EXPECT_EQ(pic.Transducer, "Sonde 22 MHz");
  // Samples outside the band from 118 to 138 count as echoes; more than 5000 are expected from the
  // simulator.
  const auto echoes = std::count_if(pic.Samples.begin(), pic.Samples.end(), [](auto v) { return v > 138 || v < 118; });
  EXPECT_GT(echoes, 5000);
}

TEST_F(StandInAcquisition, VerwerfenRemovesThePreparedFile) {
  QString listed;
  // A discard answer from the real program removes the prepared file.
  EXPECT_EQ(Run("--discard", listed), ScanStart::End::Discarded) << dialogs.Texts().join('|').toStdString();
  EXPECT_TRUE(listed.isEmpty());
  // No scan was listed, and the data folder holds no file at all.
  EXPECT_EQ(QDir(paths.defaultDataFolder).entryList(QDir::Files), QStringList());
}

}  // namespace
