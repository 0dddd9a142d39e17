// A real viewer on a phantom scan with its reports and exports connected: its buttons and menus
// open the windows of the reports and write the files a user asks for, from what the viewer shows.
#include "viewer/child/UnitChild.h"
#include "viewer/child/tests/ChildFixture.h"
#include "viewer/report/ViewerReports.h"

#include "viewer/report/PictureExport.h"

#include <QCheckBox>
#include <QClipboard>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace zep;
using namespace zep::child;
using namespace zep::child::test;
using namespace zep::report;

namespace {

// Each test gets a viewer on a freshly written scan with its reports connected. Every question a
// user would answer is a lambda that records what was asked and returns a preset answer.
class ViewerReportsTest : public ChildFixture {
 protected:
  void SetUp() override {
    ChildFixture::SetUp();
    // The report templates are copied from the build's LL_Forms folder into the template folder,
    // so the reports find them there; a missing source file fails the setup.
    ASSERT_TRUE(QDir().mkpath(paths.reportTemplateFolder));
    for (const char* name : {"ZEP_Report2012_deu.lst", "ZEP_Report5_deu.lst"})
      ASSERT_TRUE(QFile::copy(qEnvironmentVariable("ZEP_BIN_DIR") + "/LL_Forms/" + name,
                              paths.reportTemplateFolder + QLatin1String(name)));
    scan = WriteScan(QStringLiteral("Probe 1.d4w"));
    // state.current is loaded from the same scan, so tests can compare the viewer's output with
    // its record, such as the proposed export name and the patient name.
    state.current.LoadFromFile(FileInfoFor(scan));
    viewer = std::make_unique<TfrmChild>(Context(), QStringLiteral("Titel"), -1, scan, &host);
    actions = ConnectReports(*viewer, Context());
    ReportActions::Questions questions;
    // Opening a file is always answered with an empty path; saving returns saveAnswer, which stays
    // empty unless a test sets it.
    questions.openFile = [](const QString&, const QString&, const QString&) { return QString(); };
    questions.saveFile = [this](const QString&, const QString&, const QString&) { return saveAnswer; };
    // The export request is stored so a test can check the proposed file name; the answer is
    // nullopt unless a test sets exportAnswer.
    questions.exportPath = [this](const SaveRequest& request) -> std::optional<SaveAnswer> {
      requested = request;
      return exportAnswer;
    };
    // Each window the reports would show is recorded by object name, in order, and handed to
    // onShow, which plays the user's part on it.
    questions.show = [this](QDialog& shown) {
      shownWindows << shown.objectName();
      if (onShow) onShow(shown);
    };
    // The questions are set before any button is pressed, since the reports' windows and file
    // choices go through them.
    actions->SetQuestions(questions);
    // A fixed size and processed events give the layout its geometry before clicks at button
    // positions and before screen copies are compared with viewer->size().
    viewer->resize(1100, 700);
    viewer->show();
    QApplication::processEvents();
  }
  // The viewer is destroyed here, before the fixture's own members, since it was given &host.
  void TearDown() override { viewer.reset(); }

  QToolButton* Button(const char* name) { return viewer->findChild<QToolButton*>(QLatin1String(name)); }
  // A left click on the face of a button whose menu opens from its arrow.
  static void ClickFace(QToolButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(4, button->height() / 2));
  }

  QString scan;
  std::unique_ptr<TfrmChild> viewer;
  ReportActions* actions = nullptr;
  QStringList shownWindows;
  std::function<void(QDialog&)> onShow;
  QString saveAnswer;
  std::optional<SaveAnswer> exportAnswer;
  std::optional<SaveRequest> requested;
};

TEST_F(ViewerReportsTest, TheReportButtonsAreEnabledWithTheirMenus) {
  for (const char* name : {"btnPrint", "btnPreview", "btnExport"}) EXPECT_TRUE(Button(name)->isEnabled()) << name;
  // Collects the item texts in menu order, so the comparisons below also check the order.
  const auto texts = [](QMenu* menu) {
    QStringList list;
    for (QAction* item : menu->actions()) list << item->text();
    return list;
  };
  ASSERT_NE(Button("btnPrint")->menu(), nullptr);
  EXPECT_EQ(texts(Button("btnPrint")->menu()),
            (QStringList{"Drucken (auf Standard-Drucker)", "Als PDF neben dem Scan speichern", "Als PDF speichern..."}));
  ASSERT_NE(Button("btnExport")->menu(), nullptr);
  EXPECT_EQ(texts(Button("btnExport")->menu()),
            (QStringList{"Bild exportieren...", "In die Zwischenablage kopieren", "DICOM exportieren..."}));
  EXPECT_EQ(Button("btnExport")->toolTip(), "Exportieren, rechte Maustaste kopiert in Zwischenablage");
}

TEST_F(ViewerReportsTest, PreviewShowsTheChoiceThenTheReportOfThisScan) {
  QImage page;
  onShow = [&](QDialog& shown) {
    // The choice is answered with the standard template. The print preview is then really shown,
    // given time to paint and grabbed, so a preview that never painted leaves page null and fails
    // the test.
    if (shown.objectName() == "frmPrintChoice") shown.findChild<QPushButton*>("btnStandardVorlage")->click();
    if (auto* preview = qobject_cast<QPrintPreviewDialog*>(&shown)) {
      preview->show();
      QTest::qWait(100);
      page = preview->grab().toImage();
      preview->close();
    }
  };
  QTest::mouseClick(Button("btnPreview"), Qt::LeftButton);
  // Exactly these two windows in this order, and nothing went through dialogs.
  EXPECT_EQ(shownWindows, (QStringList{"frmPrintChoice", "frmPrintPreview"}));
  EXPECT_TRUE(dialogs.calls.empty());
  EXPECT_FALSE(page.isNull());
}

TEST_F(ViewerReportsTest, ThePrintMenuSavesTheReportAsPdfBesideTheScan) {
  // Item 1 is the second print entry checked in the first test, saving as PDF beside the scan; it
  // writes scan + ".pdf" without asking for a path.
  QAction* item = Button("btnPrint")->menu()->actions().at(1);
  item->trigger();
  QFile pdf(scan + ".pdf");
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
  EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(ViewerReportsTest, ExportWritesTheShownPictureAndThePatientDetails) {
  // Expected sizes: formats 0, 1 and 2 give 1, 2 and 3 times 768 lines. Rotation swaps width and
  // height, and with bars the rotated case adds 19 to each side.
  const struct {
    int format;
    bool bars;
    bool rotate;
    QSize size;  // in the two-times display, 2048 × 768
  } cases[] = {
      {1, false, false, {2048, 1536}},
      {0, true, true, {768 + 19, 2048 + 19}},
      {2, false, false, {2048, 3 * 768}},
  };
  for (const auto& c : cases) {
    onShow = [&](QDialog& shown) {
      ASSERT_EQ(shown.objectName(), "frmExport");
      shown.findChild<QRadioButton*>(QStringLiteral("rgBildFormat%1").arg(c.format))->click();
      shown.findChild<QRadioButton*>("rgDateiFormat0")->click();
      // As a user ticks them: a click where the box shows the other state.
      const auto tick = [&shown](const char* name, bool on) {
        auto* box = shown.findChild<QCheckBox*>(QLatin1String(name));
        if (box->isChecked() != on) box->click();
      };
      // The screen copy stays off in every case; the other two boxes follow the case.
      tick("cbBildschirmkopie", false);
      tick("cbMmBalken", c.bars);
      tick("cb90Grad", c.rotate);
      shown.findChild<QPushButton*>("btnWeiter")->click();
    };
    const QString path = PathOf(QStringLiteral("export%1.bmp").arg(c.format));
    exportAnswer = SaveAnswer{path, 1};
    ClickFace(Button("btnExport"));
    ASSERT_TRUE(requested.has_value());
    // Whatever path is answered, the name proposed to the user must be ProposedExportFileName for
    // bmp.
    EXPECT_EQ(requested->fileName, ProposedExportFileName(state.current, "bmp"));
    const QImage written(path);
    EXPECT_EQ(written.size(), c.size) << c.format;
    // The window writes the chosen format and bars back into the settings.
    EXPECT_EQ(state.settings.ExportFormat, c.format);
    EXPECT_EQ(state.settings.mmBalken, c.bars);
    // The details file sits beside the picture as path + ".txt", names the picture path and holds
    // the patient name on a CRLF-ended line.
    const QByteArray details = ReadAll(path + ".txt");
    EXPECT_TRUE(details.contains(("Patient Details for Exportfile: " + path).toUtf8()));
    EXPECT_TRUE(details.contains(state.current.Name.toLatin1() + "\r\n"));
  }
  // Without bars or rotation the picture is the viewer's bitmap, each scan line doubled.
  const QImage standard(PathOf("export1.bmp"));
  const QImage shown = viewer->Model().ScanBitmap().convertToFormat(QImage::Format_RGB32);
  // With each shown line written twice, shown row y lands at rows 2y and 2y+1. For example, (1500,
  // 700) is compared with row 1401, inside the 1536 written lines.
  for (const QPoint at : {QPoint(10, 20), QPoint(1500, 700)})
    EXPECT_EQ(standard.pixel(at.x(), 2 * at.y() + 1), shown.pixel(at));
}

TEST_F(ViewerReportsTest, ARightPressOnExportCopiesTheViewerToTheClipboard) {
  // Only a press, no release. The copy is the whole viewer, a message is shown, and no window goes
  // through the show question.
  QTest::mousePress(Button("btnExport"), Qt::RightButton);
  const QImage copied = QGuiApplication::clipboard()->image();
  EXPECT_EQ(copied.size(), viewer->size());
  auto* message = viewer->findChild<TfrmMessage*>();
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->isVisible());
  EXPECT_TRUE(shownWindows.isEmpty());
}

TEST_F(ViewerReportsTest, TheReadoutsFollowThePageOnShow) {
  // The first tab is the BHF page: it carries the scan bitmap and depth ruler, no A-scan plot and
  // no camera picture, and its screen copy is the whole viewer.
  const ViewerReadouts bhf = ReadoutsOf(*viewer);
  EXPECT_EQ(bhf.page, kPageBHF);
  EXPECT_EQ(bhf.scanBitmap, viewer->Model().ScanBitmap());
  EXPECT_EQ(bhf.depthRuler, viewer->Model().DepthRuler());
  EXPECT_TRUE(bhf.aScanPlot.isNull());
  EXPECT_EQ(bhf.screenCopy.size(), viewer->size());
  EXPECT_TRUE(bhf.cameraPicture.isNull());

  // Tab 1 is the A page; events are processed so the switch reaches the viewer before the readouts
  // are taken.
  viewer->findChild<QTabWidget*>("pctrlMain")->setCurrentIndex(1);
  QApplication::processEvents();
  const ViewerReadouts a = ReadoutsOf(*viewer);
  EXPECT_EQ(a.page, kPageA);
  EXPECT_EQ(a.cursorLayers, 3);
  EXPECT_EQ(a.aLines.ARow1, viewer->Model().ALines().row1);
  ASSERT_FALSE(a.aScanPlot.isNull());
  // Paper gets a white field and a black curve.
  int black = 0, white = 0;
  for (int y = 0; y < a.aScanPlot.height(); ++y)
    for (int x = 0; x < a.aScanPlot.width(); ++x) {
      black += a.aScanPlot.pixel(x, y) == qRgb(0, 0, 0);
      white += a.aScanPlot.pixel(x, y) == qRgb(255, 255, 255);
    }
  EXPECT_GT(black, 100);
  EXPECT_GT(white, a.aScanPlot.width() * a.aScanPlot.height() / 2);

  // Tab 2 is the measure page, with four cursor layers and a picture the size of img2.
  viewer->findChild<QTabWidget*>("pctrlMain")->setCurrentIndex(2);
  QApplication::processEvents();
  const ViewerReadouts messen = ReadoutsOf(*viewer);
  EXPECT_EQ(messen.page, kPageMessen);
  EXPECT_EQ(messen.cursorLayers, 4);
  EXPECT_EQ(messen.measurePage.size(), viewer->findChild<QWidget*>("img2")->size());
}

TEST_F(ViewerReportsTest, TheCameraPictureOnShowGoesIntoTheReport) {
  QImage picture(64, 48, QImage::Format_RGB32);
  picture.fill(Qt::red);
  // The picture is saved as scan + "2.jpg", and CameraImageIndex 2 makes the readouts pick up this
  // file.
  ASSERT_TRUE(picture.save(scan + "2.jpg", "JPG"));
  viewer->Model().Own().CameraImageIndex = 2;
  const QImage shown = ReadoutsOf(*viewer).cameraPicture;
  ASSERT_EQ(shown.size(), picture.size());
  // JPEG is lossy, so red is only required to stay above 200.
  EXPECT_GT(qRed(shown.pixel(30, 20)), 200);
}

}  // namespace
