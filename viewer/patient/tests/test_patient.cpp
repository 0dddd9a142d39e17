// Patient data and camera pictures: the fields and their checks, picture numbering, taking
// pictures through a stand-in capture program, the password prompt, the scan data dialog and
// the image information dialog driven as the user drives them, the body-marker window.
#include "common/IniFile.h"
#include "common/Numbers.h"
#include "common/StartProcess.h"
#include "testing/CoreApplicationTest.h"
#include "testing/FakeDialogs.h"
#include "testing/TestFiles.h"
#include "viewer/data/FileInfo.h"
#include "viewer/data/PatientLog.h"
#include "viewer/data/PicInfo.h"
#include "viewer/data/ScanFileLayout.h"
#include "viewer/main/UnitGlobal.h"
#include "viewer/patient/ActPicDataModel.h"
#include "viewer/patient/BodyMarker.h"
#include "viewer/patient/CameraOverlay.h"
#include "viewer/patient/CameraPictures.h"
#include "viewer/patient/PasswordModel.h"
#include "viewer/patient/PatientFields.h"
#include "viewer/patient/ScanDataModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zep;
using zep::testing::ReadTestFile;
using zep::testing::WriteTestFile;
using namespace zep::patient;

namespace {

// Every clock lambda in the image information tests returns this fixed instant, so the scan file
// made in SetUp and the log entries written by Save come out the same on every run.
const QDateTime kNow(QDate(2024, 3, 5), QTime(13, 47, 5));

// A program folder with Temp/ and config/, the camera program started by a scripted stand-in.
class ProgramFolderTest : public ::testing::Test {
 protected:
  // Holds the whole program folder of one test; it is removed with the fixture, so no picture, log
  // or settings file carries over into the next test.
  QTemporaryDir dir;
  // All paths the code under test uses (Temp/, config/, the settings file, the default data
  // folder, the capture program) are derived from the temporary folder and so lie inside it.
  ProgramPaths paths = PathsFor(dir.path());
  // Collects every message and question the models raise; tests read them back through Texts() and
  // script the answers to questions through confirmAnswers.
  FakeDialogs dialogs;
  TProgramSettings settings;
  // Passed by reference into ScanDataModel: its Ok writes the entered fields here, and the
  // previous-data button and hint read it as it is at that moment.
  TPatientData previous;
  // What the stand-in capture program does at each start: nullopt = cannot be started,
  // empty = ends without a picture, else the picture it leaves.
  std::vector<std::optional<QByteArray>> captures;
  // Counts calls of the start function that Camera() returns and doubles as the index into
  // captures: the first start plays captures[0], and any start beyond the end of the list acts as
  // one that cannot be started.
  int starts = 0;
  // Raised by every save callback; those callbacks return ++saves > 0, which is true each time, so
  // a save never fails here and tests compare the count to see whether a save happened.
  int saves = 0;

  // Temp/ and config/ must exist before any model runs. A file at CaptureProgramPath makes the
  // models find the capture program, while starting it is left to the function Camera() returns.
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(paths.tempFolder));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("config")));
    WriteTestFile(CaptureProgramPath(paths), "#!/bin/sh\n");
    // DataPath then names a folder inside the temporary folder rather than one outside the test.
    settings.DataPath = paths.defaultDataFolder;
  }

  // The start function checks that it gets the program folder and the name USB_Kamera, then plays
  // the next entry of captures: nullopt returns false, an empty array returns true without
  // writing, and any other array is written to the transfer file before returning true.
  CaptureSetup Camera() {
    return {paths, [this](const QString& folder, const QString& program) {
              EXPECT_EQ(folder, paths.programFolder);
              EXPECT_EQ(program, QStringLiteral("USB_Kamera"));
              // Post-increment: the n-th start, counted from zero, reads captures[n]. The cast
              // lets n be compared with captures.size().
              const std::size_t n = static_cast<std::size_t>(starts++);
              const std::optional<QByteArray> what = n < captures.size() ? captures[n] : std::optional<QByteArray>();
              if (!what) return false;
              if (!what->isEmpty()) WriteTestFile(TransferFile(paths), *what);
              return true;
            }};
  }
};

// ---------------------------------------------------------------------------------------------
// Fields

TEST(PatientFields, LabelsAreTheDialogsOwnOrTheUsersForElevenFields) {
  // Default settings give the dialog's fixed labels, e.g. "Pat.-Nr.:" and "Bemerkungen:".
  TProgramSettings s;
  const auto fixed = FieldLabels(s);
  EXPECT_EQ(fixed[PatNr], "Pat.-Nr.:");
  EXPECT_EQ(fixed[SkinType], "Skin Group:");
  EXPECT_EQ(fixed[Misc1], "Infofeld1:");
  EXPECT_EQ(fixed[Comment], "Bemerkungen:");
  // With own labels on, the fields set below use the given texts and the rest take the settings'
  // default labels, which is why Misc1 then reads "Infofeld 1:" with a space while SkinType keeps
  // "Skin Group:".
  s.EigeneLabels = true;
  s.LabelPatNr = "Akte:";
  s.LabelComment = "Notiz:";
  const auto own = FieldLabels(s);
  EXPECT_EQ(own[PatNr], "Akte:");
  EXPECT_EQ(own[Misc1], "Infofeld 1:");  // the settings' default differs from the dialog's text
  EXPECT_EQ(own[SkinType], "Skin Group:");
  EXPECT_EQ(own[Comment], "Notiz:");
}

TEST(PatientFields, ValuesAndRecordFieldsMapOneToOne) {
  // Twelve values in record order. ValuesOf followed by DataOf must give the record back
  // unchanged, which checks that each record member has its own slot; Examiner is the sixth value
  // and SkinType the ninth.
  TPatientData d{"1", "Muster", "Eva", "1.1.70", "w", "Dr. A", "Arm", "Narbe", "B", "m1", "m2", "c"};
  const FieldValues v = ValuesOf(d);
  EXPECT_EQ(v[Examiner], "Dr. A");
  EXPECT_EQ(v[SkinType], "B");
  EXPECT_EQ(DataOf(v), d);
}

// The labels carry a trailing colon ("Bemerkungen:") but the messages below name the field without
// it ("Bemerkungen").
TEST(PatientFields, StorageProblemsNameTheFieldByItsLabel) {
  const auto labels = FieldLabels(TProgramSettings{});
  struct Case {
    int field;
    QString text;
    QString message;  // empty: no problem
  } cases[] = {
      {Name, "Müller-Lüdenscheidt ß", ""},
      {Name, "Zeile\neins", "Das Feld \"Name\" enthält einen Zeilenumbruch. Bitte geben Sie den Text in einer Zeile ein."},
      {Comment, "a\rb", "Das Feld \"Bemerkungen\" enthält einen Zeilenumbruch. Bitte geben Sie den Text in einer Zeile ein."},
      {Diag, "Ödem \u0141\u20ac\u4e2d",
       "Das Feld \"Diagnose\" enthält Zeichen, die nicht gespeichert werden können: \u0141\u4e2d"},
  };
  for (const Case& c : cases) {
    FieldValues v;
    v[c.field] = c.text;
    const auto problem = StorageProblem(v, labels);
    EXPECT_EQ(problem.value_or(QString()), c.message) << c.text.toStdString();
  }
}

// SkinGroups gives the six list items in order. MatchSkinGroup is exact: lower-case "mb" and
// "n.a." give an empty string. FillAnonymous writes "anonym" only when both name fields are empty;
// with a first name present the surname stays empty.
TEST(PatientFields, SkinGroupsAndAnonymous) {
  EXPECT_EQ(SkinGroups(), QStringList({"A", "B", "C", "MA", "MB", "MC"}));
  EXPECT_EQ(MatchSkinGroup("MB"), "MB");
  EXPECT_EQ(MatchSkinGroup("mb"), "");
  EXPECT_EQ(MatchSkinGroup("n.a."), "");
  FieldValues both;
  FillAnonymous(both);
  EXPECT_EQ(both[Name], "anonym");
  EXPECT_EQ(both[Vorname], "anonym");
  FieldValues one;
  one[Vorname] = "Eva";
  FillAnonymous(one);
  EXPECT_EQ(one[Name], "");
}

// ---------------------------------------------------------------------------------------------
// Picture numbering

class PictureSeriesTest : public ProgramFolderTest {
 protected:
  // Pictures of a scan are named by appending their number and ".jpg" to the full scan path,
  // extension included, so picture 1 of Probe.d4w is Probe.d4w1.jpg.
  QString scan() const { return dir.filePath("Probe.d4w"); }
  PictureSeries Series() const {
    // The series only gets a naming function, so the same numbering logic is tested here beside a
    // scan and below in Temp/.
    return PictureSeries([s = scan()](int n) { return ScanPictureName(s, n); });
  }
  // Each file's content names its number, so after renumbering a test can tell which original
  // picture now sits under which number.
  void Pictures(std::initializer_list<int> numbers) {
    for (int n : numbers) WriteTestFile(ScanPictureName(scan(), n), "picture " + QByteArray::number(n));
  }
};

TEST_F(PictureSeriesTest, NamesFollowTheScanPathWithItsExtension) {
  EXPECT_EQ(ScanPictureName("/d/Probe.d4w", 1), "/d/Probe.d4w1.jpg");
  // Temporary pictures add their number to "Kamera_temp"; the transfer file has the same stem with
  // no number, so it never shares a name with a numbered picture.
  EXPECT_EQ(TempPictureName(paths, 7), paths.tempFolder + "Kamera_temp7.jpg");
  EXPECT_EQ(TransferFile(paths), paths.tempFolder + "Kamera_temp.jpg");
  EXPECT_EQ(CaptureProgramPath(paths), dir.path() + "/USB_Kamera");
}

// Recount counts upward from picture 1 and stops at the first missing number: with files 1, 2 and
// 4 the count is 2, the series starts on 1, and file 4 stays outside it.
TEST_F(PictureSeriesTest, AGapEndsTheCount) {
  Pictures({1, 2, 4});
  PictureSeries s = Series();
  s.Recount();
  EXPECT_EQ(s.Count(), 2);
  EXPECT_EQ(s.Current(), 1);
  EXPECT_EQ(s.Label(), "1 / 2");
  EXPECT_TRUE(s.Next());
  EXPECT_FALSE(s.Next());  // picture 4 is never shown
  EXPECT_EQ(s.CurrentFile(), ScanPictureName(scan(), 2));
}

// Fifty-two numbered files exist, but Recount stops at 50. ImportPicture then returns false
// because the series is full, and the count stays at 50.
TEST_F(PictureSeriesTest, TheCountStopsAtFifty) {
  for (int n = 1; n <= 52; ++n) Pictures({n});
  PictureSeries s = Series();
  s.Recount();
  EXPECT_EQ(s.Count(), 50);
  EXPECT_FALSE(ImportPicture(s, ScanPictureName(scan(), 51)));
  EXPECT_EQ(s.Count(), 50);
}

// Previous on the first picture and Next on the last return false and leave the position as it is,
// so Current stays within 1 and Count.
TEST_F(PictureSeriesTest, BrowsingNeverWraps) {
  Pictures({1, 2, 3});
  PictureSeries s = Series();
  s.Recount();
  EXPECT_FALSE(s.Previous());
  EXPECT_TRUE(s.Next());
  EXPECT_TRUE(s.Next());
  EXPECT_FALSE(s.Next());
  EXPECT_EQ(s.Label(), "3 / 3");
  EXPECT_TRUE(s.Previous());
  EXPECT_EQ(s.Current(), 2);
}

// Each case traces DeleteCurrent: deleting 2 of 4 moves 3 and 4 down to 2 and 3 and keeps showing
// position 2; deleting 4 of 4 shows the new last, 3; deleting 1 of 4 shifts all down and shows 1;
// deleting the only picture leaves Current and Count at 0. The file with the old highest number is
// gone in every case.
TEST_F(PictureSeriesTest, DeletingRenumbersTheFollowingPictures) {
  struct Case {
    int count;
    int current;
    int shownAfter;
    std::vector<QByteArray> contentsAfter;
  } cases[] = {
      {4, 2, 2, {"picture 1", "picture 3", "picture 4"}},
      {4, 4, 3, {"picture 1", "picture 2", "picture 3"}},
      {4, 1, 1, {"picture 2", "picture 3", "picture 4"}},
      {1, 1, 0, {}},
  };
  for (const Case& c : cases) {
    // Every case reuses the same scan path, so the files the previous case left behind are removed
    // first.
    for (int n = 1; n <= 5; ++n) QFile::remove(ScanPictureName(scan(), n));
    for (int n = 1; n <= c.count; ++n) Pictures({n});
    PictureSeries s = Series();
    s.Recount();
    // SetState sets count and position without looking at the files; here it matches what Recount
    // found, and picks the picture to delete.
    s.SetState(c.count, c.current);
    ASSERT_TRUE(s.DeleteCurrent());
    EXPECT_EQ(s.Current(), c.shownAfter) << c.count << "/" << c.current;
    ASSERT_EQ(s.Count(), static_cast<int>(c.contentsAfter.size()));
    for (int n = 1; n <= s.Count(); ++n) EXPECT_EQ(ReadTestFile(ScanPictureName(scan(), n)), c.contentsAfter[n - 1]);
    EXPECT_FALSE(QFileInfo::exists(ScanPictureName(scan(), c.count)));
  }
}

// Add copies the source to the number after the count, 2 here, and shows the new picture; the
// source file itself stays.
TEST_F(PictureSeriesTest, AddingNeverOverwritesAndTheCountFollowsTheFiles) {
  Pictures({1});
  WriteTestFile(dir.filePath("neu.jpg"), "neu");
  PictureSeries s = Series();
  s.Recount();
  ASSERT_TRUE(ImportPicture(s, dir.filePath("neu.jpg")));
  EXPECT_EQ(s.Count(), 2);
  EXPECT_EQ(s.Current(), 2);
  EXPECT_EQ(ReadTestFile(ScanPictureName(scan(), 2)), "neu");

  // A file that stands in the way of picture 3 is not overwritten; it is a picture that
  // exists, so it counts, and the next picture goes behind it.
  PictureSeries stale = Series();
  // The state claims two pictures while three exist on disk after the next line, so the next Add
  // aims at number 3.
  stale.SetState(2, 1);
  Pictures({3});
  // Add refuses to write over an existing picture 3, counts it instead (3) and keeps the shown
  // picture at 1; only the second Add writes number 4 and shows it.
  EXPECT_FALSE(stale.Add(dir.filePath("neu.jpg")));
  EXPECT_EQ(ReadTestFile(ScanPictureName(scan(), 3)), "picture 3");
  EXPECT_EQ(stale.Count(), 3);
  EXPECT_EQ(stale.Current(), 1);
  EXPECT_TRUE(stale.Add(dir.filePath("neu.jpg")));
  EXPECT_EQ(stale.Count(), 4);
  EXPECT_EQ(stale.Current(), 4);

  // A source that cannot be read adds nothing.
  EXPECT_FALSE(stale.Add(dir.filePath("fehlt.jpg")));
  // A missing source adds nothing and leaves the count at 4.
  EXPECT_EQ(stale.Count(), 4);
}

// ---------------------------------------------------------------------------------------------
// Taking pictures

TEST_F(ProgramFolderTest, TakingAPictureCopiesTheTransferFileAndKeepsIt) {
  // Pictures taken in the scan data dialog are numbered in Temp/, since no scan file exists yet to
  // name them after.
  PictureSeries s([this](int n) { return TempPictureName(paths, n); });
  // A transfer file from an earlier run is present before the first start; the first capture
  // overwrites it with "first".
  WriteTestFile(TransferFile(paths), "old transfer");
  captures = {QByteArray("first"), QByteArray(), QByteArray("third")};
  EXPECT_EQ(TakePicture(Camera(), s, dialogs, "x"), CaptureResult::Taken);
  EXPECT_EQ(ReadTestFile(TempPictureName(paths, 1)), "first");
  // The transfer file is copied, not moved: after TakePicture it still holds the picture just
  // taken.
  EXPECT_EQ(ReadTestFile(TransferFile(paths)), "first");
  // The second time the program ends without a picture: the old transfer file is gone and
  // nothing is added.
  EXPECT_EQ(TakePicture(Camera(), s, dialogs, "x"), CaptureResult::NoPicture);
  EXPECT_FALSE(QFileInfo::exists(TransferFile(paths)));
  EXPECT_EQ(s.Count(), 1);
  EXPECT_EQ(TakePicture(Camera(), s, dialogs, "x"), CaptureResult::Taken);
  EXPECT_EQ(s.Label(), "2 / 2");
  // None of the three runs raises a message, not even the one that yields no picture.
  EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(ProgramFolderTest, CaptureFailures) {
  PictureSeries s([this](int n) { return TempPictureName(paths, n); });
  // The start fails three times: the user is told, the program is not started a fourth time.
  captures = {std::nullopt, std::nullopt, std::nullopt, QByteArray("late")};
  // The last argument is the message for a missing capture program; it is not used while the
  // program file exists.
  EXPECT_EQ(TakePicture(Camera(), s, dialogs, "Cam File Not Found"), CaptureResult::StartFailed);
  // The start is tried kCaptureAttempts times, three per the test's comment, and the fourth entry
  // "late" is never played, so the series stays empty.
  EXPECT_EQ(starts, kCaptureAttempts);
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error),
            QStringList{"Das Kamera-Programm USB_Kamera konnte nicht gestartet werden.\rBitte versuchen Sie es erneut."});

  // A start that fails once and then works takes the picture.
  starts = 0;
  // A failed start is followed by another try within the same TakePicture call: two starts in all,
  // and the second one's picture is taken.
  captures = {std::nullopt, QByteArray("second try")};
  EXPECT_EQ(TakePicture(Camera(), s, dialogs, "Cam File Not Found"), CaptureResult::Taken);
  EXPECT_EQ(starts, 2);

  // No capture program: the place's message, nothing started.
  dialogs.calls.clear();
  starts = 0;
  QFile::remove(CaptureProgramPath(paths));
  // With the program file gone, no start is tried and the message passed in is shown as it stands.
  EXPECT_EQ(TakePicture(Camera(), s, dialogs, "Cam File Not Found"), CaptureResult::ProgramMissing);
  EXPECT_EQ(starts, 0);
  EXPECT_EQ(dialogs.Texts(), QStringList{"Cam File Not Found"});

  // 50 pictures: "TooManyImages" before anything else.
  dialogs.calls.clear();
  // Fifty pictures are checked first: TooMany and its message come even though the capture program
  // was removed just above.
  s.SetState(50, 50);
  EXPECT_EQ(TakePicture(Camera(), s, dialogs, "Cam File Not Found"), CaptureResult::TooMany);
  EXPECT_EQ(dialogs.Texts(), QStringList{"TooManyImages"});
}

class CaptureProgramScript : public CoreApplicationTest {};

// The main program's side against a capture program that is a script, started for real.
TEST_F(CaptureProgramScript, TheStandInScriptLeavesThePictureInTheTransferFile) {
  QTemporaryDir dir;
  // Paths for a second temporary folder owned by this test alone, with a real capture program to
  // be started.
  const ProgramPaths paths = PathsFor(dir.path());
  ASSERT_TRUE(QDir().mkpath(paths.tempFolder));
  WriteTestFile(dir.filePath("picture.jpg"), "\xff\xd8 camera \xff\xd9");
  // The script copies with relative paths, so it succeeds only if the process runs in the program
  // folder, which TakePicture passes as the folder argument.
  WriteTestFile(CaptureProgramPath(paths), "#!/bin/sh\ncp picture.jpg Temp/Kamera_temp.jpg\n");
  // Owner read, write and execute let the shell script run; the same call without execute further
  // down makes every start fail.
  QFile(CaptureProgramPath(paths)).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  FakeDialogs dialogs;
  const CaptureSetup setup{paths, [](const QString& folder, const QString& program) {
                             return StartProcessAndWait(folder, program, ProcessPriority::High);
                           }};
  PictureSeries s([&](int n) { return TempPictureName(paths, n); });
  // StartProcessAndWait waits for the script to end, so the transfer file exists when TakePicture
  // looks for it.
  EXPECT_EQ(TakePicture(setup, s, dialogs, ScanDataNotFoundText()), CaptureResult::Taken);
  EXPECT_EQ(ReadTestFile(TempPictureName(paths, 1)), "\xff\xd8 camera \xff\xd9");
  EXPECT_TRUE(dialogs.calls.empty()) << dialogs.Texts().join('|').toStdString();

  // A capture program that is there but cannot run: tried three times, then the message.
  QFile(CaptureProgramPath(paths)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  // The program file exists but cannot be executed: every attempt fails, StartFailed is returned
  // and the series keeps its one picture.
  EXPECT_EQ(TakePicture(setup, s, dialogs, ScanDataNotFoundText()), CaptureResult::StartFailed);
  EXPECT_EQ(s.Count(), 1);
}

TEST_F(ProgramFolderTest, TemporaryPicturesAreDeletedAndMovedBesideTheScan) {
  // Temporary pictures numbered 0 through 50 and the transfer file are all in Temp/; keep.jpg lies
  // in the program folder and is outside what DeleteTemporaryPictures is checked for.
  for (int n = 0; n <= 50; ++n) WriteTestFile(TempPictureName(paths, n), "t" + QByteArray::number(n));
  WriteTestFile(TransferFile(paths), "transfer");
  WriteTestFile(dir.filePath("keep.jpg"), "other");
  DeleteTemporaryPictures(paths);
  EXPECT_EQ(QDir(paths.tempFolder).entryList(QDir::Files), QStringList());

  // The space in the scan name checks that the picture names are built from the path as it stands.
  const QString scan = dir.filePath("Probe 7.d4w");
  WriteTestFile(TransferFile(paths), "transfer");
  WriteTestFile(TempPictureName(paths, 1), "t1");
  WriteTestFile(TempPictureName(paths, 2), "t2");
  WriteTestFile(ScanPictureName(scan, 2), "already there");
  // The transfer file becomes scan path plus ".jpg" and each numbered temporary picture takes the
  // matching number beside the scan, but an existing picture 2 is not overwritten; Temp/ ends up
  // empty either way.
  MoveTransferFiles(paths, scan);
  EXPECT_EQ(ReadTestFile(scan + ".jpg"), "transfer");
  EXPECT_EQ(ReadTestFile(ScanPictureName(scan, 1)), "t1");
  EXPECT_EQ(ReadTestFile(ScanPictureName(scan, 2)), "already there");
  EXPECT_EQ(QDir(paths.tempFolder).entryList(QDir::Files), QStringList());
}

TEST(PictureWindow, HeightFollowsWidth) {
  EXPECT_EQ(PictureWindowHeight(375), 373);  // (375 - 8) / 1.3333 + 98 = 373.26
  EXPECT_EQ(PictureWindowHeight(808), 698);  // 800 / 1.3333 + 98 = 698.01
}

// ---------------------------------------------------------------------------------------------
// Password

TEST(Password, SecretsCompareWhole) {
  // SameSecret compares whole strings: case, length and an embedded NUL all make them differ, and
  // two empty strings are equal.
  struct Case {
    QString a, b;
    bool same;
  } cases[] = {{"kelpat", "kelpat", true}, {"kelpaT", "kelpat", false}, {"kelpa", "kelpat", false},
               {"kelpatx", "kelpat", false}, {"", "", true},             {"", "kelpat", false},
               {QString::fromLatin1("kel\0at", 6), "kelpat", false}};
  for (const Case& c : cases) EXPECT_EQ(SameSecret(c.a, c.b), c.same) << c.a.toStdString();
}

TEST(Password, AWrongTextIsClearedAndTheUserToldToRepeat) {
  FakeDialogs dialogs;
  // The second argument decides the change button: true hides it here, false shows it below.
  PasswordModel p("kelpat", true, dialogs);
  EXPECT_FALSE(p.ChangeButtonVisible());
  p.SetText("kelpa");
  // A wrong entry keeps the dialog open (Result::Open), clears the text and shows the information
  // message; the right one ends with Ok and also clears the text.
  p.Ok();
  EXPECT_EQ(p.GetResult(), PasswordModel::Result::Open);
  EXPECT_EQ(p.Text(), "");
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Information),
            QStringList{"Das eingegebene Passwort ist nicht korrekt. Bitte Eingabe wiederholen!"});
  p.SetText("kelpat");
  p.Ok();
  EXPECT_EQ(p.GetResult(), PasswordModel::Result::Ok);
  EXPECT_EQ(p.Text(), "");
  PasswordModel cancelled("x", false, dialogs);
  EXPECT_TRUE(cancelled.ChangeButtonVisible());
  cancelled.Cancel();
  EXPECT_EQ(cancelled.GetResult(), PasswordModel::Result::Cancel);
}

TEST(Password, TheServiceCodeIsASettingWithTheBuiltInDefault) {
  QTemporaryDir dir;
  const ProgramPaths paths = PathsFor(dir.path());
  // With no settings file the built-in service code is loaded; a [Service] AccessCode key in the
  // file replaces it.
  EXPECT_EQ(LoadSettings(IniFile(paths.settingsFile), paths).ServiceAccessCode, "kelpat");
  WriteTestFile(paths.settingsFile, "[Service]\r\nAccessCode=anders\r\n");
  TProgramSettings s = LoadSettings(IniFile(paths.settingsFile), paths);
  EXPECT_EQ(s.ServiceAccessCode, "anders");
  // A save writes no code into the file: an installation's own code stays, the built-in one
  // never appears there.
  ASSERT_TRUE(SaveSettings(s, IniFile(paths.settingsFile)));
  // Exactly one "AccessCode" after saving: the key already in the file is kept and SaveSettings
  // adds none of its own.
  EXPECT_EQ(ReadTestFile(paths.settingsFile).count("AccessCode"), 1);
  QFile::remove(paths.settingsFile);
  // Default settings saved to a fresh file: the built-in code does not appear in it.
  ASSERT_TRUE(SaveSettings(TProgramSettings{}, IniFile(paths.settingsFile)));
  EXPECT_FALSE(ReadTestFile(paths.settingsFile).contains("kelpat"));
}

// ---------------------------------------------------------------------------------------------
// Scan data dialog

class ScanDataTest : public ProgramFolderTest {
 protected:
  // The dialog gets the fixture's settings, previous record, dialogs, counting save callback and
  // capture setup; cameraOnly makes Ok take a picture right away.
  ScanDataModel Dialog(bool cameraOnly = false) {
    return ScanDataModel({settings, previous, dialogs, [this] { return ++saves > 0; }, Camera()}, cameraOnly);
  }
  // Show then Activate, in the order a window opens; the tests look at values and focus only after
  // both.
  static ScanDataModel& Open(ScanDataModel& m) {
    m.Show();
    m.Activate();
    return m;
  }
  // Sets each field through SetValue, as typing would, leaving the others as they are.
  void Type(ScanDataModel& m, std::initializer_list<std::pair<int, QString>> values) {
    for (const auto& [field, text] : values) m.SetValue(field, text);
  }
};

// Creating the model is enough to empty Temp/, numbers 0 and 50 and the transfer file included;
// 594 is the width without pictures.
TEST_F(ScanDataTest, CreationDeletesTheTemporaryPictures) {
  WriteTestFile(TransferFile(paths), "t");
  WriteTestFile(TempPictureName(paths, 0), "0");
  WriteTestFile(TempPictureName(paths, 50), "50");
  ScanDataModel m = Dialog();
  EXPECT_EQ(QDir(paths.tempFolder).entryList(QDir::Files), QStringList());
  EXPECT_EQ(m.Pictures().Count(), 0);
  EXPECT_EQ(m.Width(), 594);
}

TEST_F(ScanDataTest, EmptyNamesBecomeAnonymAndEveryFieldBecomesThePreviousData) {
  // AutoFileName on: Ok neither shows a file name nor saves the settings, so saves stays 0.
  settings.AutoFileName = true;
  ScanDataModel m = Dialog();
  Open(m);
  Type(m, {{PatNr, "17"}, {Diag, "Narbe"}, {SkinType, "MB"}, {Comment, "c"}});
  ASSERT_TRUE(m.Ok());
  EXPECT_EQ(m.GetResult(), ScanDataModel::Result::Ok);
  // Empty surname and first name become "anonym"; typed fields are kept and untouched ones stay
  // empty in the record written to previous.
  const TPatientData expected{"17", "anonym", "anonym", "", "", "", "", "Narbe", "MB", "", "", "c"};
  EXPECT_EQ(previous, expected);
  EXPECT_EQ(saves, 0);  // AutoFileName: the settings are not saved
}

TEST_F(ScanDataTest, PreviousDataOffTheButtonFillsTheFieldsAndItsHintListsEightFields) {
  // PreviousData off: the dialog opens empty and the button offers to fill the fields from the
  // previous record.
  settings.PreviousData = false;
  previous = {"5", "Muster", "Eva", "1.2.80", "w", "Dr. B", "Arm", "Naevus", "C", "i1", "i2", "k"};
  ScanDataModel m = Dialog();
  Open(m);
  EXPECT_EQ(m.Values(), FieldValues{});
  EXPECT_EQ(m.PreviousButtonText(), "vorherige Daten");
  // The hint joins the first eight fields, PatNr through Diag, with line breaks; pressing the
  // button copies all twelve.
  EXPECT_EQ(m.PreviousButtonHint(), "5\nMuster\nEva\n1.2.80\nw\nDr. B\nArm\nNaevus");
  m.PressPreviousButton();
  EXPECT_EQ(DataOf(m.Values()), previous);

  // No hint while the first eight fields are empty.
  previous = {"", "", "", "", "", "", "", "", "C", "i1", "", ""};
  EXPECT_EQ(m.PreviousButtonHint(), "");
}

TEST_F(ScanDataTest, PreviousDataOnTheDialogOpensFilledAndTheButtonClears) {
  settings.PreviousData = true;
  // PreviousData on: the dialog opens filled, and a skin type that is no list item, "n.a." here,
  // is left empty.
  previous = {"5", "Muster", "Eva", "", "", "", "", "", "n.a.", "i1", "i2", "k"};
  ScanDataModel m = Dialog();
  Open(m);
  EXPECT_EQ(m.Values()[Name], "Muster");
  EXPECT_EQ(m.Values()[SkinType], "");  // "n.a." is no item of the list
  EXPECT_EQ(m.PreviousButtonText(), "Felder l\u00f6schen");
  EXPECT_EQ(m.PreviousButtonHint(), "");
  m.PressPreviousButton();
  EXPECT_EQ(m.Values(), FieldValues{});
  // The button text is looked up when asked, so changing Language afterwards changes it; Language
  // 1 gives the dictionary's source text.
  settings.Language = 1;
  EXPECT_EQ(m.PreviousButtonText(), "Felder loeschen");  // the dictionary's source text
}

TEST_F(ScanDataTest, TheFileNameFieldKeepsOnlyPlainCharacters) {
  struct Case {
    QString typed, kept;
  } cases[] = {{"Probe 1-a.b_C", "Probe 1-a.b_C"}, {"Müller", "Mller"}, {"a/b\\c:d", "abcd"}, {"x\ty\u00e9", "xy"}};
  // FilterFileName keeps ASCII letters, digits, space, '-', '.' and '_' and drops the rest, so
  // "Müller" becomes "Mller" and separators, tab and é vanish.
  for (const Case& c : cases) EXPECT_EQ(ScanDataModel::FilterFileName(c.typed), c.kept);
  // FileNameAccepts lets the backspace and delete character codes through, while ü is refused.
  EXPECT_TRUE(ScanDataModel::FileNameAccepts(QChar(0x08)));
  EXPECT_TRUE(ScanDataModel::FileNameAccepts(QChar(0x7F)));
  EXPECT_FALSE(ScanDataModel::FileNameAccepts(QChar(u'\u00fc')));
}

TEST_F(ScanDataTest, TheFileNameIsStoredInLastFilenameAndSavedAtOnce) {
  settings.AutoFileName = false;
  settings.LastFilename = "Probe";
  ScanDataModel m = Dialog();
  Open(m);
  EXPECT_TRUE(m.FileNamePanelVisible());
  EXPECT_EQ(m.FileName(), "Probe");
  m.SetFileName("Studie_7");
  // Ok copies the file name into LastFilename and calls the save callback at once, one save.
  ASSERT_TRUE(m.Ok());
  EXPECT_EQ(settings.LastFilename, "Studie_7");
  EXPECT_EQ(saves, 1);
}

TEST_F(ScanDataTest, ANameThatWouldLeaveTheDataFolderIsRefused) {
  settings.AutoFileName = false;
  // Each name would point outside the data folder or contain a backslash: Ok is refused, the
  // dialog stays open, focus goes to the file name field, one error names the refused name,
  // nothing is saved and previous stays empty.
  for (const QString& name : {QString(".."), QString("."), QString("../../etc/x"), QString("a\\b")}) {
    settings.LastFilename = name;  // as a hand-edited settings file may hold it
    dialogs.calls.clear();
    // A fresh dialog per name, so each one starts from that LastFilename and only its own error is
    // checked.
    ScanDataModel m = Dialog();
    Open(m);
    EXPECT_FALSE(m.Ok()) << name.toStdString();
    EXPECT_EQ(m.GetResult(), ScanDataModel::Result::Open);
    EXPECT_EQ(m.Focus(), kFileNameFocus);
    EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error), QStringList{ScanDataModel::FileNameRefusedText(name)});
  }
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(previous, TPatientData{});
}

TEST_F(ScanDataTest, AFieldThatCannotBeStoredKeepsTheDialogOpen) {
  settings.AutoFileName = true;
  ScanDataModel m = Dialog();
  Open(m);
  Type(m, {{Name, "Ko\u015bciuszko"}});
  EXPECT_FALSE(m.Ok());
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error),
            QStringList{"Das Feld \"Name\" enthält Zeichen, die nicht gespeichert werden können: \u015b"});
  EXPECT_EQ(previous, TPatientData{});
  Type(m, {{Name, "Kosciuszko"}});
  EXPECT_TRUE(m.Ok());
}

TEST_F(ScanDataTest, EnterMovesOnAndConfirmsWhereTheChainEnds) {
  settings.AutoFileName = false;
  ScanDataModel m = Dialog();
  Open(m);
  // Enter moves focus one field on, from PatNr up to Diag.
  for (int f = PatNr; f < Diag; ++f) {
    m.Enter(f);
    EXPECT_EQ(m.Focus(), f + 1);
  }
  // From Diag Enter goes to the visible file name field, and Enter there confirms the dialog; with
  // AutoFileName the panel is hidden and Enter on Diag confirms at once.
  m.Enter(Diag);
  EXPECT_EQ(m.Focus(), kFileNameFocus);
  EXPECT_EQ(m.GetResult(), ScanDataModel::Result::Open);
  m.Enter(kFileNameFocus);
  EXPECT_EQ(m.GetResult(), ScanDataModel::Result::Ok);

  settings.AutoFileName = true;
  ScanDataModel hidden = Dialog();
  Open(hidden);
  EXPECT_FALSE(hidden.FileNamePanelVisible());
  hidden.Enter(Diag);
  EXPECT_EQ(hidden.GetResult(), ScanDataModel::Result::Ok);
}

TEST_F(ScanDataTest, F4AndTheDiagnosisShortcut) {
  settings.AutoFileName = true;
  ScanDataModel m = Dialog();
  Open(m);
  Type(m, {{Name, "Muster"}, {Diag, "x"}});
  // A Ctrl+Shift click on Name leaves Diag as it is; on Diag it copies the name into the
  // diagnosis. F4 released on Name keeps the dialog open, on PatNr it confirms.
  m.CtrlShiftClick(Name);
  EXPECT_EQ(m.Values()[Diag], "x");
  m.CtrlShiftClick(Diag);
  EXPECT_EQ(m.Values()[Diag], "Muster");
  m.F4Released(Name);
  EXPECT_EQ(m.GetResult(), ScanDataModel::Result::Open);
  m.F4Released(PatNr);
  EXPECT_EQ(m.GetResult(), ScanDataModel::Result::Ok);
}

TEST_F(ScanDataTest, PicturesWidenTheDialogAndDeletingTheLastNarrowsIt) {
  ScanDataModel m = Dialog();
  Open(m);
  // The first start leaves a picture, the second ends without one.
  captures = {QByteArray("one"), QByteArray()};
  m.TakePicture();
  // The first picture widens the dialog to 760; right after taking it the transfer file is what is
  // shown.
  EXPECT_EQ(m.Width(), 760);
  EXPECT_TRUE(m.PictureVisible());
  EXPECT_EQ(m.ShownPicture(), TransferFile(paths));
  EXPECT_EQ(m.Pictures().Label(), "1 / 1");
  m.TakePicture();  // closed without a picture: one picture stays
  EXPECT_EQ(m.Pictures().Count(), 1);

  WriteTestFile(dir.filePath("import.jpg"), "imported");
  // An imported picture is shown from its source file and copied to temporary picture 2; browsing
  // back shows the numbered temporary file.
  m.ImportPicture(dir.filePath("import.jpg"));
  EXPECT_EQ(m.ShownPicture(), dir.filePath("import.jpg"));
  EXPECT_EQ(m.Pictures().Label(), "2 / 2");
  EXPECT_EQ(ReadTestFile(TempPictureName(paths, 2)), "imported");
  m.PreviousPicture();
  EXPECT_EQ(m.ShownPicture(), TempPictureName(paths, 1));
  // Deleting picture 1 of 2 renumbers the imported one to 1; deleting the last picture narrows the
  // dialog back to 594 and hides the picture.
  m.DeletePicture();
  EXPECT_EQ(m.Pictures().Label(), "1 / 1");
  EXPECT_EQ(ReadTestFile(TempPictureName(paths, 1)), "imported");
  m.DeletePicture();
  EXPECT_EQ(m.Width(), 594);
  EXPECT_FALSE(m.PictureVisible());
}

TEST_F(ScanDataTest, CameraOnlyTakesAPictureRightAfterOk) {
  settings.AutoFileName = true;
  captures = {QByteArray("skin")};
  ScanDataModel m = Dialog(true);
  Open(m);
  // In camera-only mode Ok starts the capture program once and the picture lands as temporary
  // picture 1.
  ASSERT_TRUE(m.Ok());
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(ReadTestFile(TempPictureName(paths, 1)), "skin");
}

// ---------------------------------------------------------------------------------------------
// Image information dialog

class ActPicDataTest : public ProgramFolderTest {
 protected:
  // A record loaded back from a real scan file that SetUp writes into the default data folder.
  TPicInfo pic;
  // Answers to the changer prompt, taken from the front; an empty queue answers nullopt, the same
  // as cancelling.
  std::deque<std::optional<QString>> changers;
  // Answers to the password prompt, taken from the front; an empty queue answers false.
  std::deque<bool> passwords;
  // The code each password prompt was asked with, to check that it is the settings' code at the
  // time of asking.
  QStringList passwordCodes;

  void SetUp() override {
    ProgramFolderTest::SetUp();
    ASSERT_TRUE(QDir().mkpath(paths.defaultDataFolder));
    pic.SetPatientData({"1", "Alt", "Anna", "3.3.33", "w", "Dr. C", "Hals", "Naevus", "A", "", "", ""});
    // CreateScanFile returns "NO_FILE" when it fails; the 3 passed here is what
    // Recording().scanCount shows later.
    const QString path = pic.CreateScanFile([] { return kNow; }, paths.defaultDataFolder, 3, QStringLiteral("Probe"));
    ASSERT_NE(path, "NO_FILE");
    ASSERT_TRUE(pic.SaveScanInfo());
    // Reloading through FileInfoFor makes pic hold what was read back from the file, not what was
    // set in memory.
    ASSERT_TRUE(pic.LoadFromFile(FileInfoFor(path)));
  }

  // Context order: settings, dialogs, clock, save callback, changer prompt, password prompt,
  // capture setup.
  ActPicDataModel Dialog() {
    PicDataContext c{settings, dialogs, [] { return kNow; }, [this] { return ++saves > 0; },
                     [this] {
                       std::optional<QString> name = changers.empty() ? std::nullopt : changers.front();
                       if (!changers.empty()) changers.pop_front();
                       return name;
                     },
                     [this](const QString& code) {
                       passwordCodes << code;
                       const bool ok = !passwords.empty() && passwords.front();
                       if (!passwords.empty()) passwords.pop_front();
                       return ok;
                     },
                     Camera()};
    return ActPicDataModel(pic, c);
  }
  static ActPicDataModel& Open(ActPicDataModel& m) {
    m.Show();
    m.Activate();
    return m;
  }
};

TEST_F(ActPicDataTest, SavingWritesTheOriginalAndTheNewEntryWithTheChanger) {
  ActPicDataModel m = Dialog();
  Open(m);
  // No log exists yet, so no audit trail is shown.
  EXPECT_FALSE(m.AuditTrailVisible());
  EXPECT_EQ(m.Values()[Name], "Alt");
  m.EditValue(Name, "Neu");
  EXPECT_TRUE(m.Changed());
  changers = {QString("Dr. Weiß")};
  // A change asks for the changer; entry 0 of the log keeps the original data, entry 1 the new
  // data with the changer's name, and unchanged fields such as SkinType are written into entry 1
  // too.
  m.Save();
  EXPECT_EQ(m.GetResult(), ActPicDataModel::Result::Ok);
  const QString log = pic.LogFileName();
  EXPECT_EQ(ReadLogEntry(log, 0).Name, "Alt");
  EXPECT_EQ(ReadLogEntry(log, 1).Name, "Neu");
  EXPECT_EQ(IniFile(log).ReadString("1", "Changer", ""), "Dr. Weiß");
  EXPECT_EQ(IniFile(log).ReadString("1", "SkinType", "x"), "A");

  // The next dialog shows the audit trail with the newest entry, and an empty changer name
  // is recorded as "unbekannt".
  TPicInfo reloaded;
  ASSERT_TRUE(reloaded.LoadFromFile(FileInfoFor(pic.FileName)));
  // Empty save and password functions, and a changer prompt answering an empty string.
  ActPicDataModel again(reloaded, {settings, dialogs, [] { return kNow; }, {}, [] { return QString(); }, {}, Camera()});
  Open(again);
  ASSERT_TRUE(again.AuditTrailVisible());
  ASSERT_EQ(again.AuditItems().size(), 2);
  EXPECT_EQ(again.AuditItems()[0], "Original Information");
  // The dialog opens on the newest entry and its hint is that entry's item text; selecting entry 0
  // shows the original without counting as a change.
  EXPECT_EQ(again.AuditIndex(), 1);
  EXPECT_EQ(again.Values()[Name], "Neu");
  EXPECT_EQ(again.AuditHint(), again.AuditItems()[1]);
  again.SelectAuditEntry(0);
  EXPECT_EQ(again.Values()[Name], "Alt");
  EXPECT_FALSE(again.Changed());
  again.EditValue(Comment, "x");
  again.Save();
  // The empty changer answer is logged as "unbekannt"; UnknownChangerName follows Language when
  // asked, "unknown" for 1.
  EXPECT_EQ(IniFile(log).ReadString("2", "Changer", ""), "unbekannt");
  settings.Language = 1;
  EXPECT_EQ(again.UnknownChangerName(), "unknown");
}

TEST_F(ActPicDataTest, CancellingTheChangerPromptChangesNothing) {
  ActPicDataModel m = Dialog();
  Open(m);
  m.EditValue(Diag, "Neu");
  // Cancelling the changer prompt keeps the dialog open and writes no log.
  changers = {std::nullopt};
  m.Save();
  EXPECT_EQ(m.GetResult(), ActPicDataModel::Result::Open);
  EXPECT_FALSE(pic.HasPatientLog());
}

TEST_F(ActPicDataTest, AFieldThatCannotBeStoredIsReportedBeforeTheChangerIsAsked) {
  ActPicDataModel m = Dialog();
  Open(m);
  m.EditValue(Local, "Unterarm \u2192 links");
  changers = {QString("X")};
  m.Save();
  EXPECT_EQ(m.GetResult(), ActPicDataModel::Result::Open);
  // The unstorable arrow is reported before the prompt: the queued changer answer is never taken.
  EXPECT_EQ(changers.size(), 1u);
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error),
            QStringList{"Das Feld \"Lokalisation\" enthält Zeichen, die nicht gespeichert werden können: \u2192"});
  EXPECT_FALSE(pic.HasPatientLog());
}

TEST_F(ActPicDataTest, ClosingAsksOnlyAfterAChange) {
  struct Case {
    bool edit;
    bool answer;
    ActPicDataModel::Result result;
    int questions;
    bool logWritten;
  } cases[] = {{false, true, ActPicDataModel::Result::Cancel, 0, false},
               {true, false, ActPicDataModel::Result::Cancel, 1, false},
               {true, true, ActPicDataModel::Result::Ok, 1, true}};
  for (const Case& c : cases) {
    // The log is removed for each case, so HasPatientLog shows only what that case wrote.
    QFile::remove(pic.LogFileName());
    dialogs.calls.clear();
    // Without an edit Close ends with Cancel and asks nothing; with an edit it asks once, and only
    // a yes saves, ends with Ok and writes the log.
    dialogs.confirmAnswers = {c.answer};
    // A queued changer lets the saving case pass the prompt.
    changers = {QString("Y")};
    ActPicDataModel m = Dialog();
    Open(m);
    if (c.edit) m.EditReport("Befund");
    m.Close();
    EXPECT_EQ(m.GetResult(), c.result);
    EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Confirm).size(), c.questions);
    if (c.questions) {
      EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Confirm)[0], "Wollen Sie die Aenderungen speichern?");
    }
    EXPECT_EQ(pic.HasPatientLog(), c.logWritten);
  }
  // Only the last case saved, so its report is the one found beside the scan.
  EXPECT_EQ(LoadReport(pic.FileName), "Befund");
}

TEST_F(ActPicDataTest, TheReportMemoIsKeptBesideTheScan) {
  WriteTestFile(ReportFile(pic.FileName), "Zeile 1\r\nZeile \xe4");
  ActPicDataModel m = Dialog();
  Open(m);
  // CR LF line ends in the report file become \n in the memo and are written back as CR LF on
  // saving.
  EXPECT_EQ(m.Report(), "Zeile 1\nZeile \u00e4");
  m.EditReport("Neu\nzwei");
  changers = {QString("Z")};
  m.Save();
  EXPECT_EQ(ReadTestFile(ReportFile(pic.FileName)), "Neu\r\nzwei");
  EXPECT_EQ(m.GetResult(), ActPicDataModel::Result::Ok);
}

TEST_F(ActPicDataTest, LabelEditingSavesTheLabelsButNotTheData) {
  ActPicDataModel m = Dialog();
  Open(m);
  m.EditValue(Local, "Region");
  // A double click on a label starts label editing: that label turns red and takes the field's
  // text plus a colon; Save is hidden and SaveLabels shown.
  m.DoubleClickLabel(Local);
  EXPECT_TRUE(m.LabelEditing());
  EXPECT_TRUE(m.LabelRed(Local));
  EXPECT_FALSE(m.LabelRed(Diag));
  EXPECT_EQ(m.Labels()[Local], "Region:");
  EXPECT_FALSE(m.SaveVisible());
  EXPECT_TRUE(m.SaveLabelsVisible());
  // SaveLabels copies every label into the settings and saves them once, ends with Cancel and
  // writes no patient log, although a field was edited.
  m.SaveLabels();
  EXPECT_EQ(m.GetResult(), ActPicDataModel::Result::Cancel);
  EXPECT_EQ(settings.LabelLocal, "Region:");
  EXPECT_EQ(settings.LabelPatNr, "Pat.-Nr.:");  // every label is copied
  EXPECT_EQ(saves, 1);
  EXPECT_FALSE(pic.HasPatientLog());
}

TEST_F(ActPicDataTest, HiddenFieldsAndTheServiceRepair) {
  ActPicDataModel m = Dialog();
  Open(m);
  // A right release on Save shows the hidden fields only on the Aufnahmedaten page; switching to
  // that page puts focus on the button panel.
  m.RightReleaseOnSave();
  EXPECT_FALSE(m.HiddenFieldsShown());
  m.SetPage(ActPicDataModel::Page::Aufnahmedaten);
  EXPECT_EQ(m.Focus(), ActPicDataModel::kButtonPanelFocus);
  m.RightReleaseOnSave();
  EXPECT_TRUE(m.HiddenFieldsShown());
  EXPECT_EQ(m.Recording().scanCount, "3");

  // Spoil the sample rate; a wrong code repairs nothing, the right one repairs.
  {
    // ReadWrite opens the scan file without truncating it, so the write changes bytes in place.
    QFile f(pic.FileName);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(2574);
    f.write("7\0", 2);
  }
  settings.ServiceAccessCode = "geheim";
  passwords = {false, true};
  // Each right release on the label asks for the code: the false answer leaves the bytes as
  // written, the true one writes 100 back.
  m.RightReleaseOnDplLabel();
  EXPECT_EQ(ReadTestFile(pic.FileName).mid(2574, 4), QByteArray("7\0\0\0", 4));
  m.RightReleaseOnDplLabel();
  EXPECT_EQ(ReadTestFile(pic.FileName).mid(2574, 4), QByteArray("100\0", 4));
  // The settings' code, set after the dialog was made, is what both prompts got, so it is read
  // when asked.
  EXPECT_EQ(passwordCodes, QStringList({"geheim", "geheim"}));
}

TEST_F(ActPicDataTest, EnterCyclesAndOldFormatsKeepTheirPatientFields) {
  ActPicDataModel m = Dialog();
  Open(m);
  // Enter from Diag wraps to PatNr; from Sex it moves to Examiner, the next field.
  m.Enter(Diag);
  EXPECT_EQ(m.Focus(), PatNr);
  m.Enter(Sex);
  EXPECT_EQ(m.Focus(), Examiner);
  // With the patient fields read-only, editing Name and the Ctrl+Shift copy into Diag are ignored
  // and nothing counts as changed; Misc1 stays editable.
  m.SetPatientReadOnly(true);
  m.EditValue(Name, "x");
  m.CtrlShiftClick(Diag);
  EXPECT_EQ(m.Values()[Name], "Alt");
  EXPECT_EQ(m.Values()[Diag], "Naevus");
  EXPECT_FALSE(m.Changed());
  m.EditValue(Misc1, "frei");
  EXPECT_TRUE(m.Changed());
}

TEST_F(ActPicDataTest, PicturesOfTheScanAndTheRecordsCount) {
  WriteTestFile(ScanPictureName(pic.FileName, 1), "p1");
  WriteTestFile(ScanPictureName(pic.FileName, 2), "p2");
  ActPicDataModel m = Dialog();
  Open(m);
  EXPECT_EQ(m.Pictures().Label(), "1 / 2");
  EXPECT_FALSE(m.NoImagesVisible());
  captures = {QByteArray("p3")};
  // The new picture is saved beside the scan as number 3 and the record's CameraImageCount
  // follows.
  m.TakePicture();
  EXPECT_EQ(m.Pictures().Label(), "3 / 3");
  EXPECT_EQ(pic.CameraImageCount, 3);
  EXPECT_EQ(ReadTestFile(ScanPictureName(pic.FileName, 3)), "p3");
  QFile::remove(CaptureProgramPath(paths));
  m.TakePicture();
  // This dialog's own missing-program text is "Cam file not found".
  EXPECT_EQ(dialogs.Texts(), QStringList{"Cam file not found"});
  // Deleting all three shows the no-images state, label "0 / 0", count 0 in the record; a delete
  // with nothing left does nothing.
  for (int i = 0; i < 3; ++i) m.DeletePicture();
  EXPECT_TRUE(m.NoImagesVisible());
  EXPECT_EQ(m.Pictures().Label(), "0 / 0");
  EXPECT_EQ(pic.CameraImageCount, 0);
  m.DeletePicture();  // nothing to delete
  EXPECT_EQ(m.Pictures().Count(), 0);
}

TEST(RecordingTexts, DepthDateAndTheOldFormatsSampleRate) {
  TPicInfo p;
  p.Date = "05.03.2024";
  p.Time = "13:47:05";
  p.Depth = 7900;
  p.SampleRate = 100;
  p.ColorDepth = 256;
  p.DPL = 1024;
  p.Lines = 384;
  p.TypeCode = ScanType::Scan;
  // Depth 7900 is shown as 7.9 with two decimals and " mm"; date and time are joined by " / ".
  const RecordingTexts t = RecordingTextsOf(p);
  EXPECT_EQ(t.dateTime, "05.03.2024 / 13:47:05");
  EXPECT_EQ(t.depth, FormatFixed(7.9, 2) + " mm");
  EXPECT_EQ(t.dpl, "1024");
  p.TypeCode = ScanType::OldFormat;
  // The old format appends the sample rate in MHz to the depth.
  EXPECT_EQ(RecordingTextsOf(p).depth, FormatFixed(7.9, 2) + " mm (100 MHz)");
}

// ---------------------------------------------------------------------------------------------
// The viewer's camera picture

class CameraOverlayTest : public ProgramFolderTest {
 protected:
  TPicInfo pic;
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // Only the file name is set; Create looks for the numbered pictures beside it.
    pic.FileName = dir.filePath("Probe.d4w");
  }
  // The overlay saves through the counting callback.
  CameraOverlayModel Overlay() { return CameraOverlayModel(settings, dialogs, [this] { return ++saves > 0; }); }
};

TEST_F(CameraOverlayTest, TheButtonNeedsPictureOneAndTheOverlayKamerabildShow) {
  CameraOverlayModel none = Overlay();
  none.Create(pic);
  EXPECT_FALSE(none.ButtonVisible());
  // Without picture 1 there is no button and LayOut returns an empty rectangle.
  EXPECT_EQ(none.LayOut({768, 384}, {640, 480}), QRect());

  WriteTestFile(ScanPictureName(pic.FileName, 1), "1");
  WriteTestFile(ScanPictureName(pic.FileName, 2), "2");
  WriteTestFile(ScanPictureName(pic.FileName, 4), "4");
  settings.KamerabildShow = false;
  settings.KamerabildPosition = "lu";
  settings.KamerabildSize = 4;
  CameraOverlayModel m = Overlay();
  // Pictures 1, 2 and 4 exist: the gap stops the count at 2, and the first picture becomes the
  // record's current one.
  m.Create(pic);
  m.FirstShow(pic);
  EXPECT_TRUE(m.ButtonVisible());
  // KamerabildShow off keeps the overlays hidden after FirstShow, but LayOut still makes them
  // visible.
  EXPECT_FALSE(m.OverlaysVisible());
  EXPECT_EQ(m.Position(), "lu");
  EXPECT_EQ(m.Divisor(), 4);
  EXPECT_EQ(pic.CameraImageIndex, 1);
  EXPECT_EQ(pic.CameraImageCount, 2);
  m.LayOut({768, 384}, {640, 480});
  EXPECT_TRUE(m.OverlaysVisible());
}

TEST_F(CameraOverlayTest, CornersOfTheOverlay) {
  WriteTestFile(ScanPictureName(pic.FileName, 1), "1");
  settings.KamerabildSize = 6;
  settings.KamerabildPosition = "ru";
  CameraOverlayModel m = Overlay();
  m.Create(pic);
  // 1000 / 6 = 166.67 → 167 wide; 167 / 640 × 480 = 125.25 → 125 high.
  struct Case {
    const char* position;
    QRect laidOut;
  } cases[] = {{"lo", QRect(0, 0, 167, 125)},
               {"ro", QRect(1000 - 167 - 4, 0, 167, 125)},
               {"ru", QRect(1000 - 167 - 4, 500 - 125 - 26, 167, 125)},  // 500 / 384 × 20 = 26.04
               {"lu", QRect(0, 500 - 125 - 4, 167, 125)}};
  // Width is 1000 / 6 rounded to 167, height 167 × 480 / 640 rounded to 125; the right corners
  // keep 4 pixels from the right edge, and "ru" sits 26 above the bottom, 20 scaled by 500 / 384.
  for (const Case& c : cases) {
    m.SetPosition(c.position);
    EXPECT_EQ(m.LayOut({1000, 500}, {640, 480}), c.laidOut) << c.position;
  }
  // A resize places it by the stored corner, the lower corners 4 pixels above the bottom.
  m.SetPosition("lo");
  // Although "lo" was just set, the rectangle lands at the right lower corner the settings hold, 4
  // pixels from bottom and right instead of the 26 LayOut used.
  EXPECT_EQ(m.Resized({1000, 500}, {640, 480}), QRect(1000 - 167 - 4, 500 - 125 - 4, 167, 125));
}

TEST_F(CameraOverlayTest, ClicksSwitchTheSizeAndDoubleClicksThePicture) {
  for (int n : {1, 2, 3}) WriteTestFile(ScanPictureName(pic.FileName, n), "p");
  settings.KamerabildSize = 8;
  CameraOverlayModel m = Overlay();
  m.Create(pic);
  // A click switches between the settings' divisor 8 and 2.
  m.Click();
  EXPECT_EQ(m.Divisor(), 2);
  m.Click();
  EXPECT_EQ(m.Divisor(), 8);
  // The double-click's first click has switched the size already: the same size again.
  m.Click();
  // After the double-click's first click, DoubleClick returns the size to 8 and moves the record
  // from picture 1 to 2.
  m.DoubleClick(pic);
  EXPECT_EQ(m.Divisor(), 8);
  EXPECT_EQ(pic.CameraImageIndex, 2);
  m.NextPicture(pic);
  EXPECT_EQ(pic.CameraImageIndex, 3);
  m.NextPicture(pic);
  // NextPicture wraps from the last picture, 3, back to 1.
  EXPECT_EQ(pic.CameraImageIndex, 1);
  EXPECT_EQ(CameraOverlayModel::PictureFile(pic), ScanPictureName(pic.FileName, 1));
  // Twelve menu items, "naechstes Bild" first.
  EXPECT_EQ(CameraOverlayModel::MenuItems().size(), 12);
  EXPECT_EQ(CameraOverlayModel::MenuItems().first(), "naechstes Bild");
}

TEST_F(CameraOverlayTest, SavingAsStandardAsksAboutTheAutomaticDisplay) {
  WriteTestFile(ScanPictureName(pic.FileName, 1), "1");
  struct Case {
    bool show;
    bool visible;
    bool answer;
    QString question;
    bool showAfter;
  } cases[] = {{true, false, true, "Automatische Darstellung des Kamerabildes DEAKTIVIEREN?", false},
               {true, false, false, "Automatische Darstellung des Kamerabildes DEAKTIVIEREN?", true},
               {false, true, true, "Automatische Darstellung des Kamerabildes AKTIVIEREN?", true},
               {true, true, true, "", true}};
  for (const Case& c : cases) {
    settings.KamerabildShow = c.show;
    settings.KamerabildPosition = "ro";
    settings.KamerabildSize = 6;
    dialogs.calls.clear();
    dialogs.confirmAnswers = {c.answer};
    CameraOverlayModel m = Overlay();
    m.Create(pic);
    if (c.visible) m.LayOut({768, 384}, {640, 480});
    else m.Hide();
    m.SetPosition("lo");
    m.SetDivisor(4);
    // saves grows over all cases, so each case compares with its own start.
    const int before = saves;
    // Position and divisor are copied into the settings and saved once, whatever the answer.
    m.SaveAsStandard();
    EXPECT_EQ(settings.KamerabildPosition, "lo");
    EXPECT_EQ(settings.KamerabildSize, 4);
    EXPECT_EQ(settings.KamerabildShow, c.showAfter);
    EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Confirm), c.question.isEmpty() ? QStringList() : QStringList{c.question});
    EXPECT_EQ(saves, before + 1);
  }
}

TEST_F(CameraOverlayTest, NewAndImportedPicturesGrowTheRecordsCountOnly) {
  WriteTestFile(ScanPictureName(pic.FileName, 1), "1");
  CameraOverlayModel m = Overlay();
  m.Create(pic);
  m.FirstShow(pic);
  captures = {QByteArray("new")};
  // Taking and importing grow CameraImageCount but leave the shown picture at 1.
  m.TakePicture(pic, Camera());
  EXPECT_EQ(pic.CameraImageCount, 2);
  EXPECT_EQ(pic.CameraImageIndex, 1);
  EXPECT_EQ(ReadTestFile(ScanPictureName(pic.FileName, 2)), "new");
  WriteTestFile(dir.filePath("x.jpg"), "x");
  m.ImportPicture(pic, dir.filePath("x.jpg"));
  EXPECT_EQ(pic.CameraImageCount, 3);
  QFile::remove(CaptureProgramPath(paths));
  m.TakePicture(pic, Camera());
  // The overlay's missing-program text is "Cam file not found".
  EXPECT_EQ(dialogs.Texts(), QStringList{"Cam file not found"});
}

// ---------------------------------------------------------------------------------------------
// Body-marker window

TEST(BodyMarker, PicturesOfBodyAndView) {
  struct Case {
    Body body;
    View view;
    int picture;
    const char* file;
  } cases[] = {{Body::Female, View::Front, 0, "FemaleFullBodyFront.jpg"},
               {Body::Male, View::Rear, 3, "MaleFullBodyRear.jpg"},
               {Body::Undefined, View::FaceLeft, 26, "UndefinedFaceLeft.jpg"},
               {Body::Male, View::FaceRight, 21, "MaleFaceRight.jpg"},
               {Body::Female, View::HeadTop, 18, "HeadTop.jpg"},
               {Body::Male, View::FeetBottom, 19, "FeetBottom.jpg"},
               {Body::Undefined, View::FeetTop, 20, "FeetTop.jpg"}};
  for (const Case& c : cases) {
    // Each body and view pair gives a picture index into BodyPictureFiles; head-top and feet views
    // give the same picture for any body.
    EXPECT_EQ(BodyPicture(c.body, c.view), c.picture);
    EXPECT_STREQ(BodyPictureFiles()[c.picture], c.file);
  }
  BodyMarkerModel m;
  // A new model shows picture 4; Male gives 2 and Male rear 3.
  EXPECT_EQ(m.Picture(), 4);
  m.SetBody(Body::Male);
  EXPECT_EQ(m.Picture(), 2);
  m.SetView(View::Rear);
  EXPECT_EQ(m.Picture(), 3);
}

TEST(BodyMarker, CloseUpRegionsScaledToAPicture470High) {
  struct Case {
    QPointF at;
    int height;
    Body body;
    View view;
    std::optional<int> closeUp;
  } cases[] = {
      {{30, 230}, 470, Body::Female, View::Front, 9},
      {{30, 230}, 470, Body::Female, View::Rear, 6},
      {{15, 115}, 235, Body::Female, View::Front, 9},  // half size: (30, 230)
      {{290, 250}, 470, Body::Male, View::Front, 7},
      {{290, 250}, 470, Body::Male, View::Rear, 8},
      {{50, 150}, 470, Body::Male, View::Front, 13},
      {{240, 200}, 470, Body::Male, View::Rear, 12},
      {{100, 300}, 470, Body::Female, View::Rear, 16},
      {{100, 300}, 470, Body::Male, View::Rear, 14},
      {{100, 300}, 470, Body::Undefined, View::Front, 27},
      {{260, 430}, 470, Body::Male, View::Rear, 15},
      {{200, 300}, 470, Body::Female, View::Front, 28},
      {{200, 470}, 470, Body::Female, View::Rear, std::nullopt},
      {{170, 50}, 470, Body::Female, View::Front, std::nullopt},
  };
  // Points are scaled by 470 / height, so (15, 115) at height 235 hits the same region as (30,
  // 230) at 470; points outside every region give nullopt.
  for (const Case& c : cases)
    EXPECT_EQ(CloseUpAt(c.at, c.height, c.body, c.view), c.closeUp) << c.at.x() << "," << c.at.y();
}

TEST(BodyMarker, TheProbeMarkFollowsTheGauge) {
  struct Case {
    int rotation;
    QLineF line;
  } cases[] = {{0, QLineF(90, 50, 110, 50)},  {180, QLineF(90, 50, 110, 50)}, {360, QLineF(90, 50, 110, 50)},
               {90, QLineF(100, 40, 100, 60)}, {270, QLineF(100, 40, 100, 60)}, {45, QLineF(92, 58, 108, 42)},
               {225, QLineF(92, 58, 108, 42)}, {135, QLineF(92, 42, 108, 58)}, {315, QLineF(92, 42, 108, 58)}};
  for (const Case& c : cases) {
    // The first line is 20 long, centred on the point, horizontal at 0, 180 and 360 and vertical
    // at 90 and 270, so only the rotation modulo 180 counts; the second line differs but has the
    // same length.
    const auto mark = ProbeMark({100, 50}, c.rotation);
    EXPECT_EQ(mark[0], c.line) << c.rotation;
    EXPECT_NE(mark[1], mark[0]);
    EXPECT_EQ(mark[1].length(), mark[0].length());
  }
  BodyMarkerModel m;
  EXPECT_EQ(m.Click({30, 230}, 470), 9);
  m.SetProbe(true, {150, 235});
  EXPECT_EQ(m.Mark()->at(0), QLineF(140, 235, 160, 235));
  // With the probe on, a click moves the probe to the point instead of opening a close-up, and the
  // mark follows the rotation there.
  EXPECT_EQ(m.Click({30, 230}, 470), std::nullopt);
  m.SetRotation(90);
  EXPECT_EQ(m.Mark()->at(0), QLineF(30, 220, 30, 240));
}

TEST(NameLists, ReadSkipsEmptyAndStoreRewritesTheList) {
  QTemporaryDir dir;
  WriteTestFile(NameListFile(dir.path(), "Clinic"), "[Clinic]\r\n0=Nord\r\n1=empty\r\n3=S\xfc" "d\r\n");
  // Keys are numbered within a section named like the list; "empty" entries and number gaps are
  // skipped, and a missing file gives an empty list.
  EXPECT_EQ(ReadNameList(dir.path(), "Clinic"), QStringList({"Nord", "Süd"}));
  EXPECT_EQ(ReadNameList(dir.path(), "Examiner"), QStringList());
  // Storing drops empty entries and renumbers from 0, so "Ost" is written under key 1.
  ASSERT_TRUE(StoreNameList(dir.path(), "Clinic", {"West", "", "Ost"}));
  EXPECT_EQ(ReadNameList(dir.path(), "Clinic"), QStringList({"West", "Ost"}));
  EXPECT_EQ(IniFile(NameListFile(dir.path(), "Clinic")).ReadString("Clinic", "1", ""), "Ost");
  // The file is the folder plus the list name plus "Names.ini".
  EXPECT_EQ(NameListFile("/p/config", "Preliminary_Diagnosis"), "/p/config/Preliminary_DiagnosisNames.ini");
}

}  // namespace
