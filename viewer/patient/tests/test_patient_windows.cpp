// The patient windows driven through their controls, found by name: what a click or a key does
// reaches the model and comes back to the controls.
#include "testing/FakeDialogs.h"
#include "testing/WindowTest.h"
#include "testing/TestFiles.h"
#include "viewer/data/FileInfo.h"
#include "viewer/data/PicInfo.h"
#include "viewer/main/UnitGlobal.h"
#include "viewer/patient/PatientWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace zep;
using zep::testing::Find;
using namespace zep::patient;
using zep::testing::ReadTestFile;
using zep::testing::WriteTestFile;

namespace {

// Fills a 64 by 48 picture with one colour, so a test can tell pictures apart by any single pixel
// even after JPG compression. For example, the blue picture is checked as blue above 200 rather
// than as an exact value.
QImage Picture(QColor colour) {
  QImage picture(64, 48, QImage::Format_RGB32);
  picture.fill(colour);
  return picture;
}

// Each test gets its own fixture, so the temporary folder, the settings, the previous patient data
// and the save counter all start fresh. Tests set dialogs.confirmAnswers before any step that asks
// a question. They read back what was shown through dialogs.Texts().
class PatientWindowsTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  // This initialiser reads dir.path(). It only works because dir is declared above paths, and
  // members are constructed in declaration order.
  ProgramPaths paths = PathsFor(dir.path());
  FakeDialogs dialogs;
  TProgramSettings settings;
  TPatientData previous;
  // The save callbacks are written as `++saves > 0`. They therefore always report success and
  // count each call, so a test can check that exactly one save happened.
  int saves = 0;

  // The test application must exist before any widget is built. The folders are asserted to exist
  // so that a later failure can't come from a missing folder.
  void SetUp() override {
    zep::testing::TestApplication();
    ASSERT_TRUE(QDir().mkpath(paths.tempFolder));
    ASSERT_TRUE(QDir().mkpath(paths.defaultDataFolder));
    settings.DataPath = paths.defaultDataFolder;
  }
  // The capture start function does nothing and always reports success, so no dialog here depends
  // on a capture program.
  CaptureSetup Camera() {
    return {paths, [](const QString&, const QString&) { return true; }};
  }
  // This helper uses EXPECT rather than ASSERT because gtest's ASSERT macros only compile in
  // functions that return void.
  QString SavePicture(const QString& name, QColor colour) {
    const QString path = dir.filePath(name);
    EXPECT_TRUE(Picture(colour).save(path, "JPG"));
    return path;
  }
};

// AutoFileName is false, so the file-name panel must be visible. The tooltip shows the previous
// data one field per line, with the name "Vorher" on the second line.
TEST_F(PatientWindowsTest, ScanDataTypedThroughTheControls) {
  settings.AutoFileName = false;
  settings.PreviousData = false;
  previous.Name = "Vorher";
  TfrmScanData dialog({settings, previous, dialogs, [this] { return ++saves > 0; }, Camera()}, false);
  dialog.show();
  EXPECT_EQ(Find<QLabel>(dialog, "lblPatNr")->text(), "Pat.-Nr.:");
  EXPECT_FALSE(Find<QComboBox>(dialog, "cbSkinType")->isVisible());
  EXPECT_TRUE(Find<QWidget>(dialog, "pnlFileName")->isVisible());
  auto* previousButton = Find<QPushButton>(dialog, "btnPreviousData");
  EXPECT_EQ(previousButton->text(), "vorherige Daten");
  EXPECT_EQ(previousButton->toolTip(), "\nVorher\n\n\n\n\n\n");

  // Return moves the model's focus field by field: from edtPatNr to the name, and from edtDiag to
  // the file name. The focus is read from the model, not from the widget.
  QTest::keyClicks(Find<QLineEdit>(dialog, "edtPatNr"), "4711");
  QTest::keyClick(Find<QLineEdit>(dialog, "edtPatNr"), Qt::Key_Return);
  EXPECT_EQ(dialog.Model().Focus(), Name);
  QTest::keyClicks(Find<QLineEdit>(dialog, "edtDiag"), "Narbe");
  QTest::keyClick(Find<QLineEdit>(dialog, "edtDiag"), Qt::Key_Return);
  EXPECT_EQ(dialog.Model().Focus(), kFileNameFocus);
  auto* fileName = Find<QLineEdit>(dialog, "edtFileName");
  fileName->clear();
  QTest::keyClicks(fileName, "Pr");
  // The ü is sent as a key event carrying its text. The field drops both it and the slash, so
  // typing "Prüfung/7" leaves "Prfung7".
  QTest::sendKeyEvent(QTest::Click, fileName, Qt::Key_Udiaeresis, QStringLiteral("\u00fc"), Qt::NoModifier);
  QTest::keyClicks(fileName, "fung/7");
  EXPECT_EQ(fileName->text(), "Prfung7");
  QTest::keyClick(fileName, Qt::Key_Return);
  // Return in the file-name field accepts the dialog. The typed values are then written into
  // previous and settings. The name was never typed, so "Vorher" is replaced by "anonym", and the
  // save callback runs once.
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(previous.PatNr, "4711");
  EXPECT_EQ(previous.Diag, "Narbe");
  EXPECT_EQ(previous.Name, "anonym");
  EXPECT_EQ(settings.LastFilename, "Prfung7");
  EXPECT_EQ(saves, 1);
}

// With AutoFileName on, the file-name panel stays hidden. Replacing the picture picker makes the
// import return the red JPG without opening a file dialog.
TEST_F(PatientWindowsTest, ScanDataPicturesAndCancel) {
  settings.AutoFileName = true;
  TfrmScanData dialog({settings, previous, dialogs, {}, Camera()}, false);
  const QString red = SavePicture("rot.jpg", Qt::red);
  dialog.SetPickPicture([&](QWidget*) { return red; });
  dialog.show();
  EXPECT_FALSE(Find<QWidget>(dialog, "pnlFileName")->isVisible());
  EXPECT_FALSE(Find<QWidget>(dialog, "pnlPicture")->isVisible());
  // The picture panel widens the dialog from 594 to 760 pixels. Deleting the only picture hides
  // the panel again and restores 594.
  EXPECT_EQ(dialog.width(), 594);
  QTest::mouseClick(Find<QPushButton>(dialog, "btnImport"), Qt::LeftButton);
  EXPECT_TRUE(Find<QWidget>(dialog, "pnlPicture")->isVisible());
  EXPECT_EQ(dialog.width(), 760);
  EXPECT_EQ(Find<QLabel>(dialog, "lblPictureNumber")->text(), "1 / 1");
  EXPECT_FALSE(Find<TPictureBox>(dialog, "imgKamera")->Picture().isNull());
  QTest::mouseClick(Find<QPushButton>(dialog, "btnDeletePicture"), Qt::LeftButton);
  EXPECT_EQ(dialog.width(), 594);
  QTest::keyClicks(Find<QLineEdit>(dialog, "edtName"), "Muster");
  // Cancel rejects the dialog and leaves previous equal to a default TPatientData, even though a
  // name was typed.
  QTest::mouseClick(Find<QPushButton>(dialog, "btnCancel"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(previous, TPatientData{});
}

TEST_F(PatientWindowsTest, ActPicDataLabelsHiddenFieldsAndTheQuestion) {
  TPicInfo pic;
  pic.SetPatientData({"1", "Alt", "Anna", "", "", "", "Hals", "", "", "", "", ""});
  // The scan is created with count 3 and the name "Probe". That count is what lblScanCountWert
  // shows later.
  const QString path = pic.CreateScanFile(SystemClock(), paths.defaultDataFolder, 3, QStringLiteral("Probe"));
  ASSERT_TRUE(pic.SaveScanInfo());
  ASSERT_TRUE(pic.LoadFromFile(FileInfoFor(path)));
  // The picture is placed beside the scan under the scan's name plus "1.jpg", so the pictures tab
  // shows "1 / 1" and hides lblNoImages.
  SavePicture("Data/Probe 3.d4w1.jpg", Qt::green);
  // The changer question always answers "Dr. X". The save callback counts calls like the fixture's
  // other callbacks.
  PicDataContext c{settings, dialogs, SystemClock(), [this] { return ++saves > 0; },
                   [] { return std::optional<QString>(QStringLiteral("Dr. X")); }, {}, Camera()};
  TfrmActPicData dialog(pic, c);
  dialog.show();
  EXPECT_FALSE(Find<QComboBox>(dialog, "cbAuditTrail")->isVisible());
  EXPECT_EQ(Find<QLineEdit>(dialog, "edtName")->text(), "Alt");
  EXPECT_EQ(Find<QPushButton>(dialog, "btnClose")->text(), "Schlie\u00dfen");
  EXPECT_FALSE(Find<QPushButton>(dialog, "btnSaveLabels")->isVisible());

  auto* tabs = Find<QTabWidget>(dialog, "pcInfo");
  tabs->setCurrentIndex(1);
  EXPECT_FALSE(Find<QLabel>(dialog, "lblScanCount")->isVisible());
  // A right click on btnSave is what reveals the hidden scan count.
  QTest::mouseClick(Find<QPushButton>(dialog, "btnSave"), Qt::RightButton);
  EXPECT_TRUE(Find<QLabel>(dialog, "lblScanCount")->isVisible());
  EXPECT_EQ(Find<QLabel>(dialog, "lblScanCountWert")->text(), "3");
  tabs->setCurrentIndex(2);
  EXPECT_EQ(Find<QLabel>(dialog, "lblPictureNumber")->text(), "1 / 1");
  EXPECT_FALSE(Find<QLabel>(dialog, "lblNoImages")->isVisible());

  tabs->setCurrentIndex(0);
  // A double click on lblLocal switches to label editing. btnSaveLabels appears, btnSave is
  // hidden, and the label shows the patient field "Hals" with a colon.
  QTest::mouseDClick(Find<QLabel>(dialog, "lblLocal"), Qt::LeftButton);
  EXPECT_EQ(Find<QLabel>(dialog, "lblLocal")->text(), "Hals:");
  EXPECT_TRUE(Find<QPushButton>(dialog, "btnSaveLabels")->isVisible());
  EXPECT_FALSE(Find<QPushButton>(dialog, "btnSave")->isVisible());

  QTest::keyClicks(Find<QLineEdit>(dialog, "edtDiag"), "Neu");
  // The confirmation is answered no, so Close asks exactly one question, rejects the dialog and
  // writes no patient log.
  dialogs.confirmAnswers = {false};
  QTest::mouseClick(Find<QPushButton>(dialog, "btnClose"), Qt::LeftButton);
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Confirm), QStringList{"Wollen Sie die Aenderungen speichern?"});
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_FALSE(pic.HasPatientLog());
}

TEST_F(PatientWindowsTest, PasswordPromptClearsAWrongText) {
  // btnChangePassword is expected to stay hidden with these arguments.
  TfrmPassword prompt("kelpat", true, dialogs);
  prompt.show();
  EXPECT_FALSE(Find<QPushButton>(prompt, "btnChangePassword")->isVisible());
  auto* field = Find<QLineEdit>(prompt, "edtPassword");
  EXPECT_EQ(field->echoMode(), QLineEdit::Password);
  // A wrong password clears the field, keeps the prompt open and shows one message. The correct
  // one typed afterwards accepts the prompt.
  QTest::keyClicks(field, "kelpa");
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(prompt.isVisible());
  EXPECT_EQ(dialogs.Texts().size(), 1);
  QTest::keyClicks(field, "kelpat");
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(prompt.result(), QDialog::Accepted);

  TfrmPassword cancelled("kelpat", true, dialogs);
  cancelled.show();
  // Escape in the password field rejects the prompt.
  QTest::keyClick(Find<QLineEdit>(cancelled, "edtPassword"), Qt::Key_Escape);
  EXPECT_EQ(cancelled.result(), QDialog::Rejected);
}

TEST_F(PatientWindowsTest, ChangerPromptInBothLanguages) {
  // The argument picks the language: 0 gives German texts and 1 gives English. The texts are
  // already set before show().
  TfrmChanger german(0);
  EXPECT_EQ(Find<QLabel>(german, "lblChanger")->text(), "Bitte geben Sie Ihren Namen ein:");
  EXPECT_EQ(Find<QPushButton>(german, "btnCancel")->text(), "Abbruch");
  german.show();
  QTest::keyClicks(Find<QLineEdit>(german, "edtChanger"), "Dr. Weiss");
  QTest::keyClick(Find<QLineEdit>(german, "edtChanger"), Qt::Key_Return);
  EXPECT_EQ(german.result(), QDialog::Accepted);
  EXPECT_EQ(german.Changer(), "Dr. Weiss");
  TfrmChanger english(1);
  EXPECT_EQ(Find<QLabel>(english, "lblChanger")->text(), "Please enter your Name:");
  EXPECT_EQ(Find<QPushButton>(english, "btnCancel")->text(), "Cancel");
}

// The picture files are named after pic.FileName plus a 1-based number and ".jpg".
// CameraImageIndex 1 selects the red picture.
TEST_F(PatientWindowsTest, PictureWindowStepsAndKeepsItsShape) {
  TPicInfo pic;
  pic.FileName = dir.filePath("Probe.d4w");
  SavePicture("Probe.d4w1.jpg", Qt::red);
  SavePicture("Probe.d4w2.jpg", Qt::blue);
  pic.CameraImageCount = 2;
  pic.CameraImageIndex = 1;
  TfrmKamerabild window(pic, 0);
  window.show();
  auto* number = Find<QLabel>(window, "pnlNumber");
  EXPECT_EQ(number->text(), "1 / 2");
  // Previous at the first picture stays at "1 / 2". Next writes the new index back into pic, so
  // the caller sees 2.
  QTest::mouseClick(Find<QPushButton>(window, "btnPrevious"), Qt::LeftButton);
  EXPECT_EQ(number->text(), "1 / 2");
  QTest::mouseClick(Find<QPushButton>(window, "btnNext"), Qt::LeftButton);
  EXPECT_EQ(number->text(), "2 / 2");
  EXPECT_EQ(pic.CameraImageIndex, 2);
  const QColor shown = Find<TPictureBox>(window, "imgKamerabild")->Picture().pixelColor(10, 10);
  // The second picture is blue. JPG may shift the colour slightly, so only a blue component above
  // 200 is required.
  EXPECT_GT(shown.blue(), 200);
  // After a resize, the height follows the width through PictureWindowHeight, and the width never
  // drops below kPictureWindowMinWidth.
  window.resize(500, 100);
  EXPECT_EQ(window.height(), PictureWindowHeight(500));
  window.resize(200, 300);
  EXPECT_GE(window.width(), kPictureWindowMinWidth);
}

TEST_F(PatientWindowsTest, BodyMarkerWindowListsAndProbe) {
  const QString config = dir.filePath("config");
  // The list has three entries, but the entry "empty" is skipped, so the combo box holds "Nord"
  // and "Ost" only.
  WriteTestFile(config + "/ClinicNames.ini", "[Clinic]\r\n0=Nord\r\n1=empty\r\n2=Ost\r\n");
  TfrmNewPatientData window(config);
  window.show();
  auto* clinics = Find<QComboBox>(window, "cbClinic");
  ASSERT_EQ(clinics->count(), 2);
  EXPECT_EQ(clinics->itemText(1), "Ost");
  EXPECT_EQ(window.Model().Picture(), 4);
  Find<QCheckBox>(window, "cbProbe")->setChecked(true);
  ASSERT_TRUE(window.Model().Mark());
  window.ClickPicture({40, 50});
  EXPECT_EQ(window.Model().Mark()->at(0), QLineF(30, 50, 50, 50));

  TfrmEdit editor(config, "Examiner");
  EXPECT_EQ(editor.windowTitle(), "Examiner");
  editor.Memo()->setPlainText("Dr. A\n\nDr. B");
  // Storing the memo "Dr. A", blank line, "Dr. B" leaves two names, because the empty line is
  // dropped.
  ASSERT_TRUE(editor.Store());
  EXPECT_EQ(ReadNameList(config, "Examiner"), QStringList({"Dr. A", "Dr. B"}));
}

}  // namespace
