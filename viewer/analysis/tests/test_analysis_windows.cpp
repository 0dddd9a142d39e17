// The windows of the skin evaluations, opened offscreen on phantom skin: their controls carry
// the documented names and show the computation's texts; the dialogs follow their models.
// Each window is also written to build/snapshots/<window>.png.
#include "viewer/analysis/AnalysisWindows.h"
#include "viewer/analysis/ContourTool.h"
#include "viewer/analysis/SkinThickness.h"
#include "viewer/analysis/tests/Fixtures.h"

#include "testing/FakeDialogs.h"
#include "viewer/imaging/Render.h"
#include "viewer/main/UnitGlobal.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace zep::analysis {
namespace {

// argc and argv are static because QApplication keeps referring to them for its whole life; the
// one instance is made on the first call and reused by every test.
QApplication& App() {
  static int argc = 1;
  static char name[] = "test_analysis_windows";
  static char* argv[] = {name, nullptr};
  // Left to the end of the process: destroyed among the statics it would outlive its fonts.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

QString Snapshots() {
  const QString folder = qEnvironmentVariable("ZEP_BIN_DIR") + QStringLiteral("/../snapshots");
  // mkpath also succeeds when the folder exists already.
  QDir().mkpath(folder);
  return folder;
}

void Snapshot(QWidget& w, const QString& name) {
  // Sized and shown, then events processed, so layout and painting are done before grab() takes
  // the picture.
  w.adjustSize();
  w.show();
  QApplication::processEvents();
  // EXPECT rather than ASSERT: a failed save is reported and the test goes on.
  EXPECT_TRUE(w.grab().save(Snapshots() + "/" + name + ".png"));
}

void SnapshotImage(const QImage& image, const QString& name) {
  EXPECT_TRUE(image.save(Snapshots() + "/" + name + ".png"));
}

QString Text(QWidget& w, const char* name) {
  auto* label = w.findChild<QLabel*>(QString::fromLatin1(name));
  // A missing label yields "<missing name>", so the comparison fails with the name shown instead
  // of dereferencing null.
  return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// A scan of 1.1 mm of dermis at 8 mm as the viewer holds it; the program's colour tables.
struct Skin {
  Skin() {
    // The application is made before any widget the tests build.
    App();
    const QString bin = qEnvironmentVariable("ZEP_BIN_DIR");
    imaging::LoadColourTables(tables, bin + "/zepini.ovl", bin + "/zepini12.ovl", bin + "/zepini16.ovl");
    phantom::SkinParams params;
    // The phantom's dermis runs 1000 to 1200 µm; the current record differs from the own copy only
    // in the settings set below, which the panel checks later read back (sensitivity 3, density
    // from 10).
    params.dermisMinUm = 1000;
    params.dermisMaxUm = 1200;
    own = testing::PhantomScan(phantom::SkinModel(params), 8);
    own.PatNr = QStringLiteral("P-1");
    current = own;
    current.PhaseSensitivity = 30;
    current.ContourSensLeft = current.ContourSensRight = 3;
    current.DensityFrom = 10;
    current.DensityTo = 50;
  }
  TPicInfo own, current;
  imaging::ColourTables tables;
};

TEST(AnalysisWindows, HautanalyseShowsTheResults) {
  Skin skin;
  // Default AnalysisInput; each label must show the text the computation put in the result.
  const AnalysisResult result = SkinAnalysis(skin.own, skin.current, AnalysisInput{});
  TfrmHautanalyse dialog(result);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Hautanalyse"));
  EXPECT_EQ(Text(dialog, "lblHaut1Wert"), result.lblHaut1Wert);
  EXPECT_EQ(Text(dialog, "lblHaut1Max"), result.lblHaut1Max);
  EXPECT_EQ(Text(dialog, "lblHaut1Min"), result.lblHaut1Min);
  EXPECT_EQ(Text(dialog, "lblHaut2Wert"), result.lblHaut2Wert);
  EXPECT_EQ(Text(dialog, "lblHaut3aWert"), result.lblHaut3aWert);
  EXPECT_EQ(Text(dialog, "lblHaut4Wert"), result.lblHaut4Wert);
  Snapshot(dialog, QStringLiteral("TfrmHautanalyse"));
  // Clicking pnlOK must close the dialog as accepted.
  QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("pnlOK")), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(AnalysisWindows, ThicknessDiagramAndAutomaticMeasurement) {
  Skin skin;
  FakeDialogs dialogs;
  const auto measured = AutoThickness(skin.own, skin.current, TProgramSettings{}, ALines{}, PhaseSetup{}, dialogs);
  // Without a measurement nothing below can be checked, so the test stops here.
  ASSERT_TRUE(measured.measured);
  // The "A-Bild" picture after the measurement: mode 4 with the four lines.
  QImage scan, page;
  imaging::RenderOptions options;
  options.switches.imageDouble = true;
  imaging::RenderScan(skin.current, 4, 4, scan, options, skin.tables);
  const ALines& l = measured.lines;
  ASSERT_TRUE(imaging::DrawLinePairs(scan, 4, true, 1, l.ARow1, l.ARow2, l.ACol1, l.ACol2, page));
  SnapshotImage(page, QStringLiteral("A-Bild_AutoHautdicke"));

  const QString folder = qEnvironmentVariable("ZEP_BIN_DIR");
  // "m" has neither f nor w, so both names are the HDGM pictures in the ZEP_BIN_DIR folder; the
  // icon must be 125 × 80.
  QImage chart(folder + "/" + ChartFileName(QStringLiteral("m"), false));
  QImage icon(folder + "/" + ChartFileName(QStringLiteral("m"), true));
  ASSERT_FALSE(chart.isNull());
  ASSERT_EQ(icon.size(), QSize(125, 80));
  // "12.08.1964" holds "96" inside "1964", giving 1996 at first, but the four-digit scan finds
  // 1964: age 60, inside 10 … 90, so no message.
  const auto opening = OpenDiagram(measured.depthDistance, QStringLiteral("12.08.1964"), 2024, 0);
  ASSERT_FALSE(opening.message);
  DrawMarks(chart, opening.marks.chart);
  DrawMarks(icon, opening.marks.icon);
  TfrmHautdicke dialog(chart);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Hautdicken Diagramm"));
  ASSERT_TRUE(dialog.findChild<QLabel*>(QStringLiteral("ImageHDD")));
  Snapshot(dialog, QStringLiteral("TfrmHautdicke"));
  HautdickenDiagramm small;
  small.SetPicture(icon);
  QSignalSpy left(&small, &HautdickenDiagramm::leftClicked), right(&small, &HautdickenDiagramm::rightPressed);
  // A left click must emit leftClicked once, and a right press alone rightPressed once.
  QTest::mouseClick(&small, Qt::LeftButton);
  QTest::mousePress(&small, Qt::RightButton);
  EXPECT_EQ(left.size(), 1);
  EXPECT_EQ(right.size(), 1);
  Snapshot(small, QStringLiteral("HautdickenDiagramm"));
}

TEST(AnalysisWindows, ContourPanelAndMessenPictures) {
  Skin skin;
  FakeDialogs dialogs;
  // Widths 2 and 4 each get their own picture; the panel is checked only after width 4.
  for (int width : {2, 4}) {
    QImage scan;
    imaging::RenderScan(skin.own, 0, 4, scan, imaging::RenderOptions{}, skin.tables);
    // The tool draws on a transparent ARGB32 layer of the scan's size, composed over the scan for
    // the picture.
    QImage layer(scan.size(), QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    ContourTool tool;
    tool.lineWidth = width;
    tool.SelectTool(ContourRunContext{skin.own, skin.current, &layer, 36, {}}, dialogs);
    QImage page = scan.convertToFormat(QImage::Format_ARGB32);
    QPainter(&page).drawImage(0, 0, layer);
    SnapshotImage(page, QStringLiteral("Messen_Kontur_%1").arg(width));
    if (width == 4) {
      PnlMagnetic panel;
      panel.ShowTexts(tool.texts);
      panel.SetProgress(0);
      EXPECT_EQ(Text(panel, "LblHautdickeWert"), tool.texts.LblHautdickeWert);
      EXPECT_EQ(Text(panel, "LblKonturL"), tool.texts.LblKonturL);
      EXPECT_EQ(Text(panel, "LblDermisDichteWert"), tool.texts.LblDermisDichteWert);
      // These two texts match the current record's left sensitivity 3 and density start 10.
      EXPECT_EQ(Text(panel, "lblLinks"), QStringLiteral("3"));
      EXPECT_EQ(Text(panel, "LabelVonWert"), QStringLiteral("10"));
      EXPECT_TRUE(panel.findChild<QWidget*>(QStringLiteral("ProgressMagnetic")));
      EXPECT_TRUE(panel.findChild<QWidget*>(QStringLiteral("rgMagneticLeft")));
      Snapshot(panel, QStringLiteral("PnlMagnetic"));
      QSignalSpy sensitivity(&panel, &PnlMagnetic::sensitivityPanelPressed);
      QSignalSpy density(&panel, &PnlMagnetic::densityPanelPressed);
      // A right press on lblLinks must raise the sensitivity signal with its button; a left press
      // on LabelBisWert raises the density signal.
      QTest::mousePress(panel.findChild<QLabel*>(QStringLiteral("lblLinks")), Qt::RightButton);
      QTest::mousePress(panel.findChild<QLabel*>(QStringLiteral("LabelBisWert")), Qt::LeftButton);
      ASSERT_EQ(sensitivity.size(), 1);
      EXPECT_EQ(sensitivity[0][0].value<Qt::MouseButton>(), Qt::RightButton);
      EXPECT_EQ(density.size(), 1);
    }
  }
  // Neither contour run may have asked for a dialog.
  EXPECT_TRUE(dialogs.calls.empty());
}

TEST(AnalysisWindows, SensitivityDialog) {
  App();
  TfrmMagneticEmpfindlichkeit dialog(3, 2);
  // The starting values are greyed: left 3 (true) and right 2 (false).
  EXPECT_TRUE(dialog.Choice().IsGreyed(true, 3));
  EXPECT_TRUE(dialog.Choice().IsGreyed(false, 2));
  Snapshot(dialog, QStringLiteral("TfrmMagneticEmpfindlichkeit"));
  // Clicking pnlR5 sets the right side to 5, keeps the left at 3 and closes the dialog accepted.
  QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("pnlR5")), Qt::LeftButton);
  EXPECT_TRUE(dialog.Choice().Closed());
  EXPECT_EQ(dialog.Choice().Right(), 5);
  EXPECT_EQ(dialog.Choice().Left(), 3);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(AnalysisWindows, DensityFactorDialog) {
  App();
  TfrmDichtefaktorVB dialog(10, 50);
  auto* von = dialog.findChild<QSlider*>(QStringLiteral("GaugeBarVon"));
  auto* bis = dialog.findChild<QSlider*>(QStringLiteral("GaugeBarBis"));
  ASSERT_TRUE(von && bis);
  EXPECT_EQ(von->pageStep(), 8);
  von->setValue(50);  // onto "bis": "bis" one step on
  EXPECT_EQ(dialog.Range().From(), 50);
  EXPECT_EQ(dialog.Range().To(), 51);
  EXPECT_EQ(bis->value(), 51);
  // Pulling "bis" to 20, below "von" at 50, drags "von" to 19, one step under.
  bis->setValue(20);
  EXPECT_EQ(dialog.Range().From(), 19);
  Snapshot(dialog, QStringLiteral("TfrmDichtefaktorVB"));
  QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
  // Cancel restores the starting range 10 … 50.
  EXPECT_EQ(dialog.Range().From(), 10);
  EXPECT_EQ(dialog.Range().To(), 50);
}

TEST(DialogModels, RangeEnds) {
  DensityRangeModel range(0, 255);
  // The range keeps From below To inside 0 … 255: To at 0 becomes 1, and From at 255 becomes 254
  // with To moved to 255.
  range.SetTo(0);
  EXPECT_EQ(range.To(), 1);
  EXPECT_EQ(range.From(), 0);
  range.SetFrom(255);
  EXPECT_EQ(range.From(), 254);
  EXPECT_EQ(range.To(), 255);
}

}  // namespace
}  // namespace zep::analysis
