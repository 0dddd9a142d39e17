// A real viewer on a phantom scan with its patient data and camera controls connected: btnShow
// edits and saves the scan's patient data, btnKamera shows its pictures, the overlays lie where
// the settings and the camera menu put them, "New Patient Data" opens the body markers.
#include "viewer/child/UnitChild.h"
#include "viewer/child/tests/ChildFixture.h"
#include "viewer/patient/ViewerPatient.h"

#include "common/IniFile.h"
#include "common/Numbers.h"
#include "viewer/main/UnitGlobal.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace zep;
using namespace zep::child;
using namespace zep::child::test;
using namespace zep::patient;

namespace {

// Converts RoundHalfEven's result to int, for computing the expected pixel sizes of the overlays.
int Round(double value) { return static_cast<int>(RoundHalfEven(value)); }

// Each test writes its own scan "Probe 1.d4w" through the ChildFixture and opens a viewer on it
// only when it calls Open().
class ViewerPatientTest : public ChildFixture {
 protected:
  void SetUp() override {
    ChildFixture::SetUp();
    scan = WriteScan(QStringLiteral("Probe 1.d4w"));
  }
  // Destroys the viewer in TearDown, before the fixture object itself is destroyed.
  void TearDown() override { viewer.reset(); }

  void WritePictures(int count) {
    QString error;
    // An ASSERT inside this void helper only leaves the helper. The writer's error text is
    // attached to the failure.
    ASSERT_TRUE(phantom::WriteCameraPictures(scan, count, {}, &error)) << error.toStdString();
  }
  // The scan is loaded into state.current before the viewer is built. The patient part is
  // connected before its questions are replaced.
  void Open() {
    state.current.LoadFromFile(FileInfoFor(scan));
    viewer = std::make_unique<TfrmChild>(Context(), QStringLiteral("Titel"), -1, scan, &host);
    patient = ConnectPatient(*viewer, Context());
    ViewerPatient::Questions questions;
    // Windows are never run modally. Each one's objectName is recorded, and onShow lets a test
    // drive the window's controls while it is "open".
    questions.show = [this](QDialog& shown) {
      shownWindows << shown.objectName();
      if (onShow) onShow(shown);
    };
    questions.pickPicture = [this](QWidget*) { return picked; };
    questions.askChanger = [this] { return changer; };
    // The password question always fails. The camera question stands in for the capture program by
    // writing a green 40 by 30 JPG to the transfer file; it reports whether that save succeeded.
    questions.askPassword = [](const QString&) { return false; };
    questions.startCamera = [this](const QString&, const QString&) {
      QImage taken(40, 30, QImage::Format_RGB32);
      taken.fill(Qt::green);
      return taken.save(TransferFile(paths), "JPG");
    };
    patient->SetQuestions(questions);
    // The fixed size and the processEvents() call let the layout settle before any geometry is
    // compared.
    viewer->resize(1100, 700);
    viewer->show();
    QApplication::processEvents();
  }
  QWidget* Widget(const char* name) { return viewer->findChild<QWidget*>(QLatin1String(name)); }
  // Looks up a camera-menu action by objectName. If none matches, the test is marked failed and
  // nullptr is returned.
  QAction* MenuItem(const char* caption) {
    for (QAction* item : patient->CameraMenu()->actions())
      if (item->objectName() == QLatin1String(caption)) return item;
    ADD_FAILURE() << caption;
    return nullptr;
  }
  // Reloads the scan from disk, so a test checks what was actually written rather than the
  // viewer's copy.
  TPicInfo Stored() const {
    TPicInfo stored;
    EXPECT_TRUE(stored.LoadFromFile(FileInfoFor(scan)));
    return stored;
  }

  QString scan;
  std::unique_ptr<TfrmChild> viewer;
  ViewerPatient* patient = nullptr;
  QStringList shownWindows;
  std::function<void(QDialog&)> onShow;
  QString picked;
  std::optional<QString> changer = QStringLiteral("Dr. Weiss");
};

TEST_F(ViewerPatientTest, ShowEditsThePatientDataAndTheViewerSavesIt) {
  Open();
  auto* show = viewer->findChild<QToolButton*>("btnShow");
  ASSERT_TRUE(show->isEnabled());
  // The window isn't shown by the question, so the callback checks isVisibleTo first and then
  // calls show() before typing into it.
  onShow = [](QDialog& shown) {
    ASSERT_EQ(shown.objectName(), "frmActPicData");
    EXPECT_TRUE(shown.findChild<QPushButton*>("btnSave")->isVisibleTo(&shown));
    EXPECT_FALSE(shown.findChild<QLineEdit*>("edtName")->isReadOnly());
    shown.show();
    auto* name = shown.findChild<QLineEdit*>("edtName");
    name->clear();
    QTest::keyClicks(name, "Neumann");
    auto* diagnosis = shown.findChild<QLineEdit*>("edtDiag");
    diagnosis->clear();
    QTest::keyClicks(diagnosis, "Narbe am Knie");
    QTest::mouseClick(shown.findChild<QPushButton*>("btnSave"), Qt::LeftButton);
  };
  QTest::mouseClick(show, Qt::LeftButton);
  EXPECT_EQ(shownWindows, QStringList{"frmActPicData"});
  const TPicInfo stored = Stored();
  EXPECT_EQ(stored.Name, "Neumann");
  EXPECT_EQ(stored.Diag, "Narbe am Knie");
  EXPECT_TRUE(stored.HasPatientLog());
  EXPECT_EQ(viewer->Model().Own().Name, "Neumann");
  // The caption is built from the date, the first five characters of the time and the new
  // diagnosis. For example, "14:03:27" contributes "14:03".
  EXPECT_EQ(viewer->windowTitle(), stored.Date + " / " + stored.Time.left(5) + " / Narbe am Knie");
}

TEST_F(ViewerPatientTest, CloseWithoutSavingLeavesScanAndCaption) {
  Open();
  const QString before = Stored().Name;
  // Answering no to the save question leaves the name on disk, the missing patient log and the
  // caption "Titel" unchanged.
  dialogs.confirmAnswers = {false};
  onShow = [](QDialog& shown) {
    shown.show();
    QTest::keyClicks(shown.findChild<QLineEdit*>("edtName"), "X");
    QTest::mouseClick(shown.findChild<QPushButton*>("btnClose"), Qt::LeftButton);
  };
  QTest::mouseClick(viewer->findChild<QToolButton*>("btnShow"), Qt::LeftButton);
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Confirm), QStringList{"Wollen Sie die Aenderungen speichern?"});
  EXPECT_EQ(Stored().Name, before);
  EXPECT_FALSE(Stored().HasPatientLog());
  EXPECT_EQ(viewer->windowTitle(), "Titel");
}

// Each row gives a scan kind and a file. Old-format scans and old series frames lock the fields
// and can't be saved. Series frames and 16-bit scans keep the fields editable but can't be saved.
// A folder with the scan's name, or a missing file, is not saveable either.
TEST_F(ViewerPatientTest, WhatTheDialogMayChangeFollowsTheScanKind) {
  const QString folder = PathOf("Ordner.d4w");
  ASSERT_TRUE(QDir().mkpath(folder));
  const struct {
    const char* name;
    std::uint8_t type;
    QString file;
    bool readOnlyFields;
    bool saveable;
  } cases[] = {
      {"scan", ScanType::Scan, scan, false, true},
      {"X pair", ScanType::XPair, scan, false, true},
      {"old format", ScanType::OldFormat, scan, true, false},
      {"old series frame", ScanType::OldSeriesFrame, scan, true, false},
      {"series frame", ScanType::SeriesFrame, scan, false, false},
      {"16-bit scan", ScanType::Raw16, scan, false, false},
      {"a folder of the scan's name", ScanType::Scan, folder, false, false},
      {"missing file", ScanType::Scan, PathOf("weg.d4w"), false, false},
  };
  for (const auto& c : cases) {
    TPicInfo pic;
    pic.TypeCode = c.type;
    pic.FileName = c.file;
    EXPECT_EQ(PatientFieldsReadOnly(pic), c.readOnlyFields) << c.name;
    EXPECT_EQ(PatientDataSaveable(pic), c.saveable) << c.name;
  }
}

// After Open the scan has two pictures and index 1. Stepping Next in the picture window changes
// the viewer model's index to 2.
TEST_F(ViewerPatientTest, TheCameraButtonShowsThePicturesOfTheScan) {
  WritePictures(2);
  Open();
  auto* camera = viewer->findChild<QToolButton*>("btnKamera");
  ASSERT_TRUE(camera->isEnabled());
  EXPECT_TRUE(camera->isVisible());
  EXPECT_EQ(viewer->Model().Own().CameraImageIndex, 1);
  EXPECT_EQ(viewer->Model().Own().CameraImageCount, 2);
  onShow = [](QDialog& shown) {
    ASSERT_EQ(shown.objectName(), "frmKamerabild");
    EXPECT_EQ(shown.findChild<QLabel*>("pnlNumber")->text(), "1 / 2");
    shown.findChild<QPushButton*>("btnNext")->click();
    EXPECT_EQ(shown.findChild<QLabel*>("pnlNumber")->text(), "2 / 2");
  };
  QTest::mouseClick(camera, Qt::LeftButton);
  EXPECT_EQ(shownWindows, QStringList{"frmKamerabild"});
  EXPECT_EQ(viewer->Model().Own().CameraImageIndex, 2);
}

// Without pictures, neither the button nor the overlay appears, even with automatic display on.
// Laying out the overlays again doesn't show it either.
TEST_F(ViewerPatientTest, WithoutPicturesThereIsNoCameraButtonNorOverlay) {
  state.settings.KamerabildShow = true;
  Open();
  EXPECT_FALSE(viewer->findChild<QToolButton*>("btnKamera")->isVisible());
  EXPECT_FALSE(Widget("imgKameraBHF")->isVisible());
  patient->LayOutOverlays();
  EXPECT_FALSE(Widget("imgKameraBHF")->isVisible());
}

TEST_F(ViewerPatientTest, TheOverlaysLieInTheStandardCornerAndFollowTheViewer) {
  WritePictures(2);
  state.settings.KamerabildShow = true;
  state.settings.KamerabildPosition = "ro";
  state.settings.KamerabildSize = 6;
  Open();
  QWidget* image = Widget("img0");
  QWidget* overlay = Widget("imgKameraBHF");
  ASSERT_TRUE(overlay->isVisible());
  // Worked example for a 3:2 picture: an img0 900 pixels wide and divisor 6 give width 150 and
  // height 100. That puts the overlay at x = 900 - 150 - 4 = 746, y = 0.
  const auto expected = [&](int divisor) {
    const int width = Round(image->width() / double(divisor));
    const QImage picture(scan + "1.jpg");
    const int height = Round(double(width) / picture.width() * picture.height());
    return QRect(image->width() - width - 4, 0, width, height);
  };
  EXPECT_EQ(overlay->geometry(), expected(6));
  viewer->resize(900, 600);
  QApplication::processEvents();
  EXPECT_EQ(overlay->geometry(), expected(6));

  // A click switches to half the width, laid out once the release has settled.
  QTest::mouseClick(overlay, Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return overlay->geometry() == expected(2); }));
  EXPECT_EQ(patient->Overlay().Divisor(), 2);

  // The menu's corner holds until the viewer is resized: then the standard corner again.
  MenuItem("Links oben")->trigger();
  // The chosen corner, top left, puts the overlay at (0, 0). The resize then restores the standard
  // corner and keeps the half width chosen by the click.
  EXPECT_EQ(overlay->pos(), QPoint(0, 0));
  viewer->resize(1000, 650);
  QApplication::processEvents();
  EXPECT_EQ(overlay->geometry(), expected(2));

  // Hiding the picture from the menu hides the overlays on both pages.
  MenuItem("Kamerabild ausblenden")->trigger();
  EXPECT_FALSE(overlay->isVisible());
  EXPECT_FALSE(Widget("imgKameraMessen")->isVisible());
}

// With automatic display off, the button is visible but the overlay isn't until a size is chosen.
// "Groesse 1/4" then gives a quarter of img0's width.
TEST_F(ViewerPatientTest, WithoutAutomaticDisplayTheMenuShowsTheOverlay) {
  WritePictures(2);
  state.settings.KamerabildShow = false;
  Open();
  EXPECT_TRUE(viewer->findChild<QToolButton*>("btnKamera")->isVisible());
  QWidget* overlay = Widget("imgKameraBHF");
  EXPECT_FALSE(overlay->isVisible());
  MenuItem("Groesse 1/4")->trigger();
  ASSERT_TRUE(overlay->isVisible());
  EXPECT_EQ(overlay->width(), Round(Widget("img0")->width() / 4.0));
  // The page "Messen", laid out only when it is shown, gets its overlay in the same corner.
  viewer->findChild<QTabWidget*>("pctrlMain")->setCurrentIndex(2);
  QApplication::processEvents();
  QWidget* messen = Widget("imgKameraMessen");
  const int width = Widget("img2")->width();
  EXPECT_TRUE(messen->isVisible());
  EXPECT_EQ(messen->geometry().width(), Round(width / 4.0));
  EXPECT_EQ(messen->x(), width - messen->width() - 4);
  // With two pictures, "naechstes Bild" goes from 2 back to 1.
  MenuItem("naechstes Bild")->trigger();
  EXPECT_EQ(viewer->Model().Own().CameraImageIndex, 2);
  MenuItem("naechstes Bild")->trigger();
  EXPECT_EQ(viewer->Model().Own().CameraImageIndex, 1);

  // Shown while the automatic display is off: saving as standard asks to switch it on.
  dialogs.confirmAnswers = {true};
  MenuItem("als Standard speichern")->trigger();
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Confirm),
            QStringList{"Automatische Darstellung des Kamerabildes AKTIVIEREN?"});
  EXPECT_TRUE(state.settings.KamerabildShow);
  EXPECT_EQ(state.settings.KamerabildSize, 4);
  EXPECT_EQ(LoadSettings(IniFile(paths.settingsFile), paths).KamerabildSize, 4);
}

TEST_F(ViewerPatientTest, TheCameraMenuTakesAndImportsPicturesBesideTheScan) {
  WritePictures(1);
  Open();
  ASSERT_TRUE(QDir().mkpath(paths.tempFolder));
  // Without the capture program only the message.
  MenuItem("neues Kamerabild")->trigger();
  EXPECT_EQ(dialogs.Texts(), QStringList{"Cam file not found"});
  EXPECT_FALSE(QFile::exists(scan + "2.jpg"));

  // An empty file at the capture program's path is enough. The camera question then supplies the
  // transfer picture, which becomes scan + "2.jpg".
  QFile program(CaptureProgramPath(paths));
  ASSERT_TRUE(program.open(QIODevice::WriteOnly));
  program.close();
  MenuItem("neues Kamerabild")->trigger();
  EXPECT_TRUE(QFile::exists(scan + "2.jpg"));
  EXPECT_EQ(viewer->Model().Own().CameraImageCount, 2);

  picked = PathOf("import.png");
  QImage imported(10, 10, QImage::Format_RGB32);
  imported.fill(Qt::blue);
  ASSERT_TRUE(imported.save(picked));
  // The import copies the chosen PNG byte for byte as scan + "3.jpg". The count rises to 3 while
  // the shown index stays 1.
  MenuItem("Bild importieren")->trigger();
  EXPECT_EQ(ReadAll(scan + "3.jpg"), ReadAll(picked));
  EXPECT_EQ(viewer->Model().Own().CameraImageCount, 3);
  EXPECT_EQ(viewer->Model().Own().CameraImageIndex, 1);
}

TEST_F(ViewerPatientTest, NewPatientDataOpensTheBodyMarkersInInternalMode) {
  // Internal mode is set before Open. The action "New Patient Data" is expected to be present,
  // enabled and visible, and triggering it shows the body-marker window.
  state.viewer.internalMode = true;
  Open();
  QAction* item = viewer->findChild<QAction*>("New Patient Data");
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->isEnabled());
  EXPECT_TRUE(item->isVisible());
  item->trigger();
  EXPECT_EQ(shownWindows, QStringList{"frmNewPatientData"});
}

}  // namespace
