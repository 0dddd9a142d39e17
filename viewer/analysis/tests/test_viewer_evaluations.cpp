// The skin evaluations in a real viewer window, driven offscreen: the thickness button, the
// skin analysis with its dialog, slots and files, the contour tool with its panel and files,
// the thickness diagram, and the viewer's overlay that carries their drawings.
#include "viewer/analysis/AnalysisWindows.h"
#include "viewer/analysis/SlotStore.h"
#include "viewer/analysis/ViewerEvaluations.h"
#include "common/Numbers.h"
#include "viewer/child/ChildWidgets.h"
#include "viewer/child/UnitChild.h"
#include "viewer/child/tests/ChildFixture.h"
#include "testing/ZeptoolRun.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace zep;
using namespace zep::analysis;
using namespace zep::child;
using namespace zep::child::test;

namespace {

constexpr double kPhantomThicknessUm = 1500;

// What a test saw of one modal dialog: its name and the texts of its named labels.
struct SeenDialog {
  QString name;
  std::map<QString, QString> labels;
  QImage chart;  // TfrmHautdicke's ImageHDD
};

class ViewerEvaluationsTest : public ChildFixture {
 protected:
  void SetUp() override {
    ChildFixture::SetUp();
    // The chart artwork the build stages beside the binaries.
    for (const char* name : {"HDGW.jpg", "HDGM.jpg", "HDGWicon.jpg", "HDGMicon.jpg"})
      ASSERT_TRUE(QFile::copy(qEnvironmentVariable("ZEP_BIN_DIR") + "/" + name, PathOf(QString::fromLatin1(name))))
          << name;
  }

  QString WritePhantom(const QString& name, double depthMm = 8, TPatientData patient = phantom::PhantomOptions::DefaultPatient()) {
    phantom::PhantomOptions options;
    options.thicknessUm = kPhantomThicknessUm;
    options.depthMm = depthMm;
    options.patient = patient;
    return WriteScan(name, QStringLiteral("d4w"), options);
  }

  // What the main window does: load, create, connect, show.
  std::unique_ptr<TfrmChild> OpenWindow(const QString& path) {
    state.current.LoadFromFile(FileInfoFor(path));
    auto window = std::make_unique<TfrmChild>(Context(), QStringLiteral("Titel"), -1, path, &host);
    evaluations = &ConnectSkinEvaluations(*window, Context());
    evaluations->SetDialogRunner([this](QDialog& dialog) {
      SeenDialog seen{dialog.objectName(), {}, {}};
      for (QLabel* label : dialog.findChildren<QLabel*>())
        if (!label->objectName().isEmpty()) seen.labels[label->objectName()] = label->text();
      if (auto* chart = dialog.findChild<QLabel*>(QStringLiteral("ImageHDD"))) seen.chart = chart->pixmap().toImage();
      seen_.push_back(seen);
      return int(QDialog::Accepted);
    });
    window->resize(1100, 700);
    window->show();
    QApplication::processEvents();
    return window;
  }

  static QToolButton* Button(const QWidget& window, const char* name) {
    auto* button = window.findChild<QToolButton*>(QString::fromLatin1(name));
    EXPECT_NE(button, nullptr) << name;
    return button;
  }
  static QString Text(const QWidget& window, const QString& name) {
    auto* label = window.findChild<QLabel*>(name);
    EXPECT_NE(label, nullptr) << name.toStdString();
    return label ? label->text() : QString();
  }
  // The scan as its file holds it now.
  static TPicInfo Stored(const QString& path) {
    TPicInfo pic;
    EXPECT_TRUE(pic.LoadFromFile(FileInfoFor(path)));
    return pic;
  }
  // Red pixels (FFFF0000) of a picture.
  static int RedPixels(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int red = 0;
    for (int y = 0; y < argb.height(); ++y)
      for (int x = 0; x < argb.width(); ++x) red += argb.pixel(x, y) == 0xFFFF0000u;
    return red;
  }
  // The records of a contour file: the lines after the header and the empty line.
  static QStringList ContourRecords(const QString& path) {
    const QString text = QString::fromLatin1(ReadAll(path));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    return lines.mid(3);
  }
  static QPoint OnImage(const QWidget& image, QPoint imagePoint) { return ImageToScreen(imagePoint, image.size()); }

  ViewerEvaluations* evaluations = nullptr;
  std::vector<SeenDialog> seen_;
};

// ---- the skin thickness button ----

TEST_F(ViewerEvaluationsTest, ThicknessButtonPlacesTheLinesOnTheSkinAndReadsOutTheThickness) {
  const QString path = WritePhantom(QStringLiteral("haut.d4w"));
  const auto window = OpenWindow(path);
  ChildModel& model = window->Model();
  QToolButton* button = Button(*window, "btnSkinThickness");
  ASSERT_TRUE(button->isEnabled());

  // What the measurement finds on the scan, computed apart from the viewer.
  TPicInfo own = Stored(path), current;
  current.PhaseSensitivity = 30;  // what a viewer sets at its first show
  const ThicknessResult expected =
      AutoThickness(own, current, state.settings, ALines{}, PhaseSetup{0, state.viewer.newHilbert}, dialogs);
  ASSERT_TRUE(expected.measured);

  button->click();
  EXPECT_TRUE(button->isChecked());
  EXPECT_EQ(model.CurrentPage(), Page::A);
  EXPECT_EQ(model.DisplayMode(), 4);
  const Buttons down = model.ButtonState();
  EXPECT_TRUE(down.b && down.smooth && down.sumA && down.skinThickness);
  EXPECT_FALSE(down.hilbert || down.hf);
  const LineSet lines = model.ALines();
  EXPECT_EQ(lines, (LineSet{10, expected.lines.ACol1, expected.lines.ACol2, 373}));
  // The skin of the phantom: the thickness lies near the model's, the surface near the top.
  const double um = own.Depth / 1024;
  EXPECT_NEAR(std::abs(lines.col2 - lines.col1) * um, kPhantomThicknessUm, 400);
  // Drawn: the red line at the surface, the yellow one at the lower boundary, both rows.
  auto* img1 = window->findChild<ScanImage*>(QStringLiteral("img1"));
  const std::vector<CursorLayer> shown = img1->Layers();
  EXPECT_EQ(shown, (std::vector<CursorLayer>{{kRedRow, 10}, {kRedColumn, lines.col1}, {kYellowColumn, lines.col2}, {kYellowRow, 373}}));
  EXPECT_TRUE(model.Plot().summed);
  EXPECT_EQ(model.Plot().markerLeft, lines.col1);
  EXPECT_EQ(model.Plot().markerRight, lines.col2);
  // Read out in "Tiefe:" on both pages.
  EXPECT_EQ(Text(*window, QStringLiteral("lblA_TiefeTNT")), expected.readout);
  EXPECT_TRUE(expected.readout.endsWith(QStringLiteral(" µm")));
  EXPECT_EQ(evaluations->Model().LastThickness().readout, expected.readout);

  // Released: the summed A-scan and the phase correction go, mode 0, the plot of ARow1.
  button->click();
  EXPECT_FALSE(button->isChecked());
  EXPECT_EQ(model.DisplayMode(), 0);
  EXPECT_FALSE(model.ButtonState().sumA || model.ButtonState().smooth || model.ButtonState().skinThickness);
  EXPECT_FALSE(model.Plot().summed);
  EXPECT_EQ(model.Plot().line, 383 - 10);
  EXPECT_EQ(img1->Layers().size(), 3u);
}

TEST_F(ViewerEvaluationsTest, ZeptoolGivesTheViewersThickness) {
  // Both with the image filter of the program's default settings.
  state.settings.ScanFilter = true;
  for (double depthMm : {4.0, 8.0}) {
    const QString path = WritePhantom(QStringLiteral("werkzeug%1.d4w").arg(depthMm), depthMm);
    const auto window = OpenWindow(path);
    Button(*window, "btnSkinThickness")->click();
    const zep::testing::ToolRun run = zep::testing::RunZeptool({QStringLiteral("thickness"), path}, home.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject row = QJsonDocument::fromJson(run.out.trimmed()).object();
    EXPECT_EQ(row.value("ACol1").toInt(), window->Model().ALines().col1) << depthMm;
    EXPECT_EQ(row.value("ACol2").toInt(), window->Model().ALines().col2) << depthMm;
    EXPECT_EQ(row.value("Readout").toString(), Text(*window, QStringLiteral("lblA_TiefeTNT"))) << depthMm;
  }
}

TEST_F(ViewerEvaluationsTest, ThicknessOfAShallowScanOnlyShowsItsMessage) {
  const auto window = OpenWindow(WritePhantom(QStringLiteral("flach.d4w"), 3));
  ChildModel& model = window->Model();
  const LineSet before = model.ALines();
  Button(*window, "btnSkinThickness")->click();
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Information),
            QStringList{"Die automatische Hautdickenmessung benoetigt mindestens eine Gesamt-Scantiefe von 4 mm."});
  EXPECT_EQ(model.CurrentPage(), Page::BHF);
  EXPECT_EQ(model.DisplayMode(), 0);
  EXPECT_EQ(model.ALines(), before);
  EXPECT_FALSE(model.ButtonState().sumA);
}

TEST_F(ViewerEvaluationsTest, AutoHautdickeMeasuresAtTheFirstShow) {
  state.settings.AutoHautdicke = true;
  const auto window = OpenWindow(WritePhantom(QStringLiteral("auto.d4w")));
  ChildModel& model = window->Model();
  EXPECT_EQ(model.CurrentPage(), Page::A);
  EXPECT_EQ(model.DisplayMode(), 4);
  EXPECT_EQ(model.ALines().row1, 10);
  EXPECT_EQ(model.ALines().row2, 373);
  EXPECT_NE(model.ALines().col1, kDefaultALines.col1);
  EXPECT_EQ(window->findChild<QTabWidget*>(QStringLiteral("pctrlMain"))->currentIndex(), 1);
}

// ---- the skin analysis ----

TEST_F(ViewerEvaluationsTest, F6RunsTheAnalysisIntoItsDialogSlotsAndFiles) {
  const QString path = WritePhantom(QStringLiteral("analyse.d4w"));
  // The phantom's scan comes with its first slot taken: the analysis fills the next three.
  const TPicInfo before = Stored(path);
  ASSERT_TRUE(SlotUsed(before, 0));
  ASSERT_FALSE(SlotUsed(before, 1) || SlotUsed(before, 2) || SlotUsed(before, 3) || SlotUsed(before, 4));
  const auto window = OpenWindow(path);
  ChildModel& model = window->Model();
  QTest::keyClick(window.get(), Qt::Key_F6);

  ASSERT_EQ(seen_.size(), 1u);
  const SeenDialog& dialog = seen_.front();
  EXPECT_EQ(dialog.name, "TfrmHautanalyse");
  for (const char* value : {"lblHaut1Wert", "lblHaut1Max", "lblHaut1Min", "lblHaut2Wert", "lblHaut3Wert", "lblHaut4Wert"})
    EXPECT_TRUE(dialog.labels.at(QString::fromLatin1(value)).endsWith(QStringLiteral(" µm"))) << value;
  const int whole = dialog.labels.at("lblHaut1Wert").section(u' ', 0, 0).toInt();
  const int largest = dialog.labels.at("lblHaut1Max").section(u' ', 0, 0).toInt();
  const int smallest = dialog.labels.at("lblHaut1Min").section(u' ', 0, 0).toInt();
  EXPECT_NEAR(whole, kPhantomThicknessUm, 400);
  EXPECT_LE(smallest, largest);

  // The three measurements in the free slots of the scan file, the first one kept.
  EXPECT_EQ(evaluations->Model().StoredSlots(), (std::array<int, 3>{1, 2, 3}));
  const TPicInfo stored = Stored(path);
  EXPECT_EQ(stored.SlotName[0], before.SlotName[0]);
  EXPECT_EQ(stored.SlotName[1], "Haut (komplett)");
  EXPECT_EQ(stored.SlotName[2], "Dermis");
  EXPECT_EQ(stored.SlotName[3], "Epidermis / Eintrittsecho");
  for (int slot : {1, 2, 3}) {
    EXPECT_EQ(stored.SlotY1[std::size_t(slot)], 373) << slot;
    EXPECT_EQ(stored.SlotY2[std::size_t(slot)], 10) << slot;
    EXPECT_EQ(stored.SlotPicture[std::size_t(slot)], "ptBSm") << slot;
  }
  // The whole skin from the entrance echo to the lower boundary, the dermis from the echo's
  // end, the epidermis between the two starts.
  EXPECT_EQ(stored.SlotX1[3], stored.SlotX1[1]);
  EXPECT_EQ(stored.SlotX2[3], stored.SlotX1[2]);
  EXPECT_EQ(stored.SlotX2[2], stored.SlotX2[1]);
  EXPECT_EQ(RoundHalfEven(std::abs(stored.SlotX2[1] - stored.SlotX1[1]) * stored.Depth / stored.DPL), whole);
  EXPECT_EQ(Button(*window, "SpeedButton3")->toolTip(), "Dermis");
  // The export and the picture beside the scan.
  const QString exported = QString::fromLatin1(ReadAll(path + "_ANALYZE.txt"));
  for (const char* value : {"lblHaut1Wert", "lblHaut1Max", "lblHaut1Min", "lblHaut3Wert"})
    EXPECT_TRUE(exported.contains(dialog.labels.at(QString::fromLatin1(value)))) << value;
  EXPECT_FALSE(QImage(path + ".jpg").isNull());

  // The viewer ends on "A-Bild" in mode 4 with the whole skin's lines, and Messen took them.
  EXPECT_EQ(model.CurrentPage(), Page::A);
  EXPECT_EQ(model.DisplayMode(), 4);
  EXPECT_EQ(model.ALines(), (LineSet{373, stored.SlotX1[1], stored.SlotX2[1], 10}));
  EXPECT_EQ(model.MLines(), model.ALines());

  // Again, from the toolbar: the slots of the same names are used again, none new.
  Button(*window, "btnSkinAnalyse")->click();
  ASSERT_EQ(seen_.size(), 2u);
  EXPECT_EQ(evaluations->Model().StoredSlots(), (std::array<int, 3>{1, 2, 3}));
  EXPECT_FALSE(SlotUsed(Stored(path), 4));
  EXPECT_TRUE(dialogs.Texts().isEmpty()) << dialogs.Texts().join(u'\n').toStdString();
}

TEST_F(ViewerEvaluationsTest, BandMenuSetsTheBandOnlyOnTheSummedAScan) {
  const auto window = OpenWindow(WritePhantom(QStringLiteral("band.d4w")));
  auto* menu = window->findChild<QMenu*>(QStringLiteral("PopupSkinAnalyse"));
  ASSERT_NE(menu, nullptr);
  const auto item = [menu](const char* name) { return menu->findChild<QAction*>(QString::fromLatin1(name)); };
  QAction* standard = item("Horizontale Linien auf Standard");
  QAction* save = item("Aktuelle horizontale Linien speichern");
  ASSERT_TRUE(standard && save);
  emit menu->aboutToShow();
  EXPECT_FALSE(standard->isEnabled());
  EXPECT_TRUE(standard->isChecked());

  Button(*window, "btnSkinThickness")->click();  // "A-Bild" with btnSumA down
  emit menu->aboutToShow();
  EXPECT_TRUE(save->isEnabled());
  // A band of 50 rows is too narrow to save: nothing runs.
  window->Model().SetLines(Page::A, {100, 300, 400, 150});
  save->trigger();
  EXPECT_TRUE(seen_.empty());
  EXPECT_EQ(state.settings.AutoThicknessLine1, 10);
  // 51 rows are saved and the analysis runs on them.
  window->Model().SetLines(Page::A, {100, 300, 400, 151});
  save->trigger();
  EXPECT_EQ(state.settings.AutoThicknessLine1, 100);
  EXPECT_EQ(state.settings.AutoThicknessLine2, 151);
  ASSERT_EQ(seen_.size(), 1u);
  emit menu->aboutToShow();
  EXPECT_TRUE(save->isChecked());
  standard->trigger();
  EXPECT_EQ(state.settings.AutoThicknessLine1, 10);
  EXPECT_EQ(state.settings.AutoThicknessLine2, 373);
  EXPECT_EQ(seen_.size(), 2u);
}

// ---- the contour tool ----

TEST_F(ViewerEvaluationsTest, KonturDrawsBothContoursFillsThePanelAndWritesTheFiles) {
  const QString path = WritePhantom(QStringLiteral("kontur.d4w"));
  const auto window = OpenWindow(path);
  ChildModel& model = window->Model();
  Button(*window, "btnKontur")->click();

  EXPECT_EQ(model.CurrentPage(), Page::Messen);
  EXPECT_EQ(model.MeasurementTool(), 10);
  EXPECT_TRUE(Button(*window, "btnMeas_Magnetic")->isChecked());
  auto* panel = window->findChild<PnlMagnetic*>(QStringLiteral("PnlMagnetic"));
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("PanelLines"))->isVisible());
  QApplication::processEvents();
  EXPECT_EQ(window->size(), QSize(1100, 700)) << "the panel fits the page";
  EXPECT_EQ(window->findChildren<QWidget*>(QStringLiteral("PnlMagnetic")).size(), 1);
  // The panel shows what the detection finds on the scan, computed apart from the viewer.
  TPicInfo own = Stored(path);
  ContourWorkspace work;
  const ContourDetection detection = DetectContours(own, 3, 3, ContourRegion{}, work);
  const auto expected = EvaluateContours(detection, ContourRegion{}, own.Depth, state.settings.DichteView, 10, 50);
  ASSERT_TRUE(expected.has_value());
  const QString thickness = Text(*window, QStringLiteral("LblHautdickeWert"));
  EXPECT_EQ(thickness, expected->LblHautdickeWert);
  EXPECT_EQ(Text(*window, QStringLiteral("LblDermisDichteWert")), expected->LblDermisDichteWert.value_or("?"));
  EXPECT_EQ(Text(*window, QStringLiteral("LabelDichtefaktor")), expected->LabelDichtefaktor);
  // The region of strong echoes reaches from the entrance echo into the lower dermis.
  EXPECT_GT(thickness.section(u' ', 0, 0).toDouble(), 0.8 * kPhantomThicknessUm);
  EXPECT_LT(thickness.section(u' ', 0, 0).toDouble(), 1.5 * kPhantomThicknessUm);
  EXPECT_TRUE(Text(*window, QStringLiteral("LblKonturLaengeWert")).endsWith(QStringLiteral(" mm")));
  // The German captions with their umlauts, as the viewer's own.
  QStringList captions;
  for (QLabel* label : panel->findChildren<QLabel*>()) captions << label->text();
  EXPECT_TRUE(captions.contains(QStringLiteral("Kontur Länge:"))) << captions.join(u'|').toStdString();
  EXPECT_EQ(Text(*window, QStringLiteral("lblLinks")), "3");
  EXPECT_EQ(Text(*window, QStringLiteral("LblRechts")), "3");
  EXPECT_EQ(Text(*window, QStringLiteral("LabelVonWert")), "10");
  EXPECT_EQ(Text(*window, QStringLiteral("LabelBisWert")), "50");
  EXPECT_TRUE(dialogs.Texts().isEmpty()) << dialogs.Texts().join(u'\n').toStdString();

  // The contours are drawn in red over img2, as the viewer shows it.
  auto* img2 = window->findChild<ScanImage*>(QStringLiteral("img2"));
  const std::vector<OverlayShape> drawn = model.Overlay(Page::Messen);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn.front().picture.size(), img2->size());
  EXPECT_GT(RedPixels(drawn.front().picture), 2 * img2->height());
  EXPECT_GT(RedPixels(img2->Shown()), 2 * img2->height());

  // The three files, each with the panel's texts.
  const QStringList all = ContourRecords(home.filePath("Contour_Measurements_All.txt"));
  ASSERT_EQ(all.size(), 1);
  EXPECT_TRUE(all.front().contains(thickness));
  EXPECT_TRUE(all.front().endsWith(path + "\t"));
  EXPECT_EQ(ContourRecords(path + "Contour.txt"), all);

  // A region drawn with the mouse runs the tool again on it: one more record.
  QTest::mousePress(img2, Qt::LeftButton, {}, OnImage(*img2, {100, 40}));
  QTest::mouseMove(img2, OnImage(*img2, {600, 300}));
  ASSERT_EQ(model.Overlay(Page::Messen).size(), 2u);  // the layer and the outline being dragged
  EXPECT_TRUE(model.Overlay(Page::Messen)[1].closed);
  QTest::mouseRelease(img2, Qt::LeftButton, {}, OnImage(*img2, {600, 300}));
  const ContourRegion region = evaluations->Model().Contour().region;
  EXPECT_NEAR(region.left, 100, 1);
  EXPECT_NEAR(region.right, 600, 1);
  EXPECT_NEAR(region.top, 40, 1);
  EXPECT_NEAR(region.bottom, 300, 1);
  EXPECT_EQ(model.Overlay(Page::Messen).size(), 1u);
  EXPECT_EQ(ContourRecords(home.filePath("Contour_Measurements_All.txt")).size(), 2);
  EXPECT_EQ(ContourRecords(path + "Contour.txt").size(), 1);

  // Another tool: the panel and the contours go.
  emit window->measurementToolRequested(0);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("PanelLines"))->isVisible());
  EXPECT_FALSE(Button(*window, "btnMeas_Magnetic")->isChecked());
  EXPECT_TRUE(model.Overlay(Page::Messen).empty());
}

TEST_F(ViewerEvaluationsTest, KonturOnA16BitScanSaysSoAndGoesBackToTheLines) {
  const QString path = WriteScan(QStringLiteral("roh.raw"), QStringLiteral("raw16"));
  const auto window = OpenWindow(path);
  Button(*window, "btnKontur")->click();
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Information),
            QStringList{"This function is not for 12 Bit scans available yet."});
  EXPECT_EQ(window->Model().MeasurementTool(), 0);
  EXPECT_FALSE(window->findChild<QWidget*>(QStringLiteral("PnlMagnetic"))->isVisible());
  EXPECT_FALSE(Button(*window, "btnMeas_Magnetic")->isChecked());
  EXPECT_TRUE(window->Model().Overlay(Page::Messen).empty());
  EXPECT_FALSE(QFile::exists(home.filePath("Contour_Measurements_All.txt")));
}

TEST_F(ViewerEvaluationsTest, LineWidthsAndSensitivitiesRunTheToolAgain) {
  const QString path = WritePhantom(QStringLiteral("breite.d4w"));
  const auto window = OpenWindow(path);
  Button(*window, "btnKontur")->click();
  const int redAt3 = RedPixels(window->Model().Overlay(Page::Messen).front().picture);
  auto* width4 = window->findChild<QAction*>(QStringLiteral("MagneticSize4"));
  auto* width2 = window->findChild<QAction*>(QStringLiteral("MagneticSize2"));
  ASSERT_TRUE(width4 && width2);
  width4->trigger();
  const int redAt4 = RedPixels(window->Model().Overlay(Page::Messen).front().picture);
  width2->trigger();
  const int redAt2 = RedPixels(window->Model().Overlay(Page::Messen).front().picture);
  EXPECT_LT(redAt2, redAt3);
  EXPECT_LT(redAt3, redAt4);
  EXPECT_EQ(evaluations->Model().Contour().lineWidth, 2);
  EXPECT_EQ(ContourRecords(home.filePath("Contour_Measurements_All.txt")).size(), 3);

  // The radio group of the right sensitivity runs the detection, writes no file.
  auto* right = window->findChild<QWidget*>(QStringLiteral("rgMagneticRight"));
  ASSERT_NE(right, nullptr);
  auto* item5 = right->findChildren<QRadioButton*>().at(4);
  item5->click();
  EXPECT_EQ(window->Model().Current().ContourSensRight, 5);
  EXPECT_EQ(ContourRecords(home.filePath("Contour_Measurements_All.txt")).size(), 3);

  // The density factor dialog: the range it leaves is taken, the tool runs and saves.
  auto* density = window->findChild<QWidget*>(QStringLiteral("PanelDichtefaktor"));
  evaluations->SetDialogRunner([](QDialog& dialog) {
    auto* range = qobject_cast<TfrmDichtefaktorVB*>(&dialog);
    EXPECT_NE(range, nullptr);
    if (range) {
      range->findChild<QSlider*>(QStringLiteral("GaugeBarBis"))->setValue(90);
      range->findChild<QSlider*>(QStringLiteral("GaugeBarVon"))->setValue(20);
    }
    return int(QDialog::Accepted);
  });
  QTest::mousePress(density, Qt::LeftButton);
  EXPECT_EQ(window->Model().Current().DensityFrom, 20);
  EXPECT_EQ(window->Model().Current().DensityTo, 90);
  EXPECT_EQ(Text(*window, QStringLiteral("LabelVonWert")), "20");
  EXPECT_EQ(Text(*window, QStringLiteral("LabelBisWert")), "90");
  EXPECT_EQ(ContourRecords(home.filePath("Contour_Measurements_All.txt")).size(), 4);

  // The sensitivity dialog: L 1 chosen, the tool runs, the panel shows it, the files grow.
  auto* sensitivity = window->findChild<QWidget*>(QStringLiteral("PnlEmpfindlichkeit"));
  evaluations->SetDialogRunner([](QDialog& dialog) {
    auto* choice = qobject_cast<TfrmMagneticEmpfindlichkeit*>(&dialog);
    EXPECT_NE(choice, nullptr);
    if (choice) choice->ClickPanel(true, 1);
    return int(QDialog::Accepted);
  });
  QTest::mousePress(sensitivity, Qt::LeftButton);
  EXPECT_EQ(window->Model().Current().ContourSensLeft, 1);
  EXPECT_EQ(Text(*window, QStringLiteral("lblLinks")), "1");
  EXPECT_EQ(ContourRecords(home.filePath("Contour_Measurements_All.txt")).size(), 5);
  // Its right press writes the selected file.
  QTest::mousePress(sensitivity, Qt::RightButton);
  EXPECT_EQ(ContourRecords(home.filePath("Contour_Measurements_Selected.txt")).size(), 1);
}

// ---- the skin thickness diagram ----

TEST_F(ViewerEvaluationsTest, DiagramOpensForTheAgeOrSaysWhyNot) {
  struct Case {
    const char* birthday;
    bool opens;
  };
  const Case cases[] = {{"12.03.1975", true}, {"12.03.75", true}, {"unbekannt", false}};
  int file = 0;
  for (const Case& c : cases) {
    TPatientData patient = phantom::PhantomOptions::DefaultPatient();
    patient.Birthday = QString::fromLatin1(c.birthday);
    patient.Sex = QStringLiteral("w");
    const auto window = OpenWindow(WritePhantom(QStringLiteral("diagramm%1.d4w").arg(++file), 8, patient));
    seen_.clear();
    dialogs.calls.clear();
    auto* diagram = window->findChild<HautdickenDiagramm*>(QStringLiteral("HautdickenDiagramm"));
    ASSERT_NE(diagram, nullptr);
    EXPECT_TRUE(diagram->isEnabled());
    ASSERT_FALSE(diagram->Picture().isNull());
    const QImage before = diagram->Picture();
    // The right press measures on the standard band and opens the diagram.
    QTest::mousePress(diagram, Qt::RightButton);
    EXPECT_EQ(window->Model().ALines().row1, 10);
    EXPECT_EQ(window->Model().DisplayMode(), 4);
    if (c.opens) {
      ASSERT_EQ(seen_.size(), 1u) << c.birthday;
      EXPECT_EQ(seen_.front().name, "TfrmHautdicke");
      EXPECT_EQ(seen_.front().chart.size(), QSize(481, 320));
      EXPECT_NE(diagram->Picture(), before) << "the small chart keeps the marks";
      EXPECT_TRUE(dialogs.Texts().isEmpty());
    } else {
      EXPECT_TRUE(seen_.empty());
      EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Information).value(0),
                "Das Alter liegt ausserhalb des Diagramms oder konnte nicht ermittelt werden.\r\rKontrollieren Sie "
                "die Eingabe im Feld \"Geburtsdatum\".");
    }
    // A left click opens it for the lines as they stand.
    seen_.clear();
    QTest::mouseClick(diagram, Qt::LeftButton);
    EXPECT_EQ(seen_.size(), c.opens ? 1u : 0u) << c.birthday;
  }
}

// ---- the viewer's overlay ----

TEST_F(ViewerEvaluationsTest, OverlayShapesAreDrawnInImageCoordinatesPerOwnerAndPage) {
  const auto window = OpenWindow(WritePhantom(QStringLiteral("overlay.d4w")));
  ChildModel& model = window->Model();
  model.SetPage(Page::Messen);
  QApplication::processEvents();
  auto* img2 = window->findChild<ScanImage*>(QStringLiteral("img2"));
  OverlayShape line;
  line.points = {QPointF(512, 0), QPointF(512, 383)};
  line.colour = QColor(0, 255, 0);
  line.width = 1;
  model.SetOverlay(QStringLiteral("a"), Page::Messen, {line});
  OverlayShape other = line;
  other.points = {QPointF(0, 192), QPointF(1023, 192)};
  other.colour = QColor(0, 0, 255);
  model.SetOverlay(QStringLiteral("b"), Page::Messen, {other});
  model.SetOverlay(QStringLiteral("b"), Page::A, {other});
  ASSERT_EQ(model.Overlay(Page::Messen).size(), 2u);
  EXPECT_EQ(model.Overlay(Page::Messen)[0].colour, QColor(0, 255, 0));
  EXPECT_EQ(model.Overlay(Page::A).size(), 1u);

  const QImage shown = img2->Shown();
  const int x = img2->width() / 2, y = img2->height() / 2;
  EXPECT_EQ(QColor(shown.pixel(x, img2->height() / 4)), QColor(0, 255, 0));
  EXPECT_EQ(QColor(shown.pixel(img2->width() / 4, y)), QColor(0, 0, 255));
  // An owner's empty list takes its drawings away, the others stay.
  model.SetOverlay(QStringLiteral("a"), Page::Messen, {});
  ASSERT_EQ(model.Overlay(Page::Messen).size(), 1u);
  EXPECT_NE(QColor(img2->Shown().pixel(x, img2->height() / 4)), QColor(0, 255, 0));
}

}  // namespace
