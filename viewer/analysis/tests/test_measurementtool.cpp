// The measurement tools of "Messen" driven like a mouse: selection and captions, the rectangle
// dragged to the edges, free-form areas with the X-scan volume, paths, distances with their
// angles, the three distances, clearing with its question, recalls and the density popup.
#include "viewer/analysis/MeasurementTool.h"

#include "common/Numbers.h"
#include "testing/FakeDialogs.h"
#include "viewer/analysis/tests/Fixtures.h"
#include "viewer/data/PicInfo.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zep::analysis {
namespace {

// Replaces every '.' with the system decimal separator so expected texts match the
// locale-formatted read-outs.
QString Dec(const char* text) { return QString::fromUtf8(text).replace(u'.', SystemDecimalSeparator()); }

// The model holds references to densityMode and activeDistance. Tests read both variables to see
// what the model wrote back.
class ToolTest : public ::testing::Test {
 protected:
  // Depth 8000 µm; samples 100 … 199 hold 148 (density 40).
  TPicInfo pic = testing::UniformScan(100, {{100, 199, 148}});
  int densityMode = 36;
  int activeDistance = 1;
  FakeDialogs dialogs;
  MeasurementToolModel model{pic, densityMode, activeDistance, 0, dialogs};

  void Drag(std::initializer_list<QPoint> path) {
    auto p = path.begin();
    model.Press(*p, Qt::LeftButton);
    for (++p; p != path.end(); ++p) model.Move(*p);
    model.Release(*(path.end() - 1), Qt::LeftButton);
  }
};

// SelectTool returns the selected kind. The volume tool returns kToolNone unless its third
// argument is true. Only the line tool shows the arrow pad, and no selection shows the
// distribution.
TEST_F(ToolTest, SelectionSetsCaptionsAndPanels) {
  struct Case {
    int tool;
    std::array<const char*, 6> captions;
    bool slotPanel;
    int selected;
  } cases[] = {
      {kToolLines, {"Tiefe:", "Breite:", "Diagonale:", "Fläche:", "Dichte:", "Pixelanzahl:"}, true, 0},
      {kToolRectangle, {"Tiefe:", "Breite:", "Diagonale:", "Fläche:", "Dichte:", "Pixelanzahl:"}, true, 1},
      {kToolFreeForm, {"", "", "", "Fläche:", "Dichte:", "Pixelanzahl:"}, true, 3},
      {kToolLength, {"", "", "Länge:", "", "", ""}, true, 4},
      {kToolVolume, {"Tiefe:", "Breite:", "Diagonale:", "Fläche:", "Dichte:", "Pixelanzahl:"}, false, kToolNone},
      {kToolDistance, {"", "", "Distanz:", "Winkelgrad:", "", ""}, true, 6},
      {kToolThree, {"Distanz 1:", "Distanz 2:", "Distanz 3:", "Winkelgrad 1-2:", "Mittelwert:", ""}, false, 9},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(model.SelectTool(c.tool, {1000, 1000}), c.selected) << c.tool;
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(model.Texts().captions[i], QString::fromUtf8(c.captions[i])) << c.tool << i;
    EXPECT_EQ(model.ShowsSlots(), c.slotPanel) << c.tool;
    EXPECT_EQ(model.ShowsArrowPad(), c.tool == kToolLines);
    EXPECT_FALSE(model.DistributionVisible());
  }
  // The red caption index is activeDistance − 1.
  EXPECT_EQ(model.Texts().redCaption, 0);  // tool 9: the active distance in red
  EXPECT_EQ(model.SelectTool(kToolVolume, {}, true), kToolVolume);
  model.SelectTool(kToolLength);
  // The length tool shows 0.00 mm before anything is drawn.
  EXPECT_EQ(model.Texts().values[kRowDiagonal], Dec("0.00 mm"));
}

TEST_F(ToolTest, RectangleFollowsTheMouseInsideTheLayer) {
  model.SetLayer({1024, 384});
  // A 1 mm² rectangle with a 1000 µm side gives half sizes of 64 columns by 15 rows on a 1024 ×
  // 384 layer.
  model.SelectTool(kToolRectangle, RectangleFromArea(1000000, 1000));
  EXPECT_EQ(model.RectangleHalf(), QSize(64, 15));
  EXPECT_EQ(model.Texts().values[kRowDepth], QStringLiteral("1000 µm"));
  EXPECT_EQ(model.Texts().values[kRowArea], Dec("1.00 mm²"));
  EXPECT_TRUE(model.Texts().values[kRowDensity].isEmpty());

  struct Case {
    QPoint mouse;
    QPoint centre;
  } cases[] = {{{500, 200}, {500, 200}}, {{0, 0}, {65, 16}}, {{5000, 5000}, {958, 368}}, {{-20, 300}, {65, 300}}};
  for (const Case& c : cases) {
    model.Press(QPoint(500, 200), Qt::LeftButton);
    model.Move(c.mouse);
    model.Release(c.mouse, Qt::LeftButton);
    EXPECT_EQ(model.RectangleCentre(), c.centre) << c.mouse.x() << "," << c.mouse.y();
    ASSERT_TRUE(model.Drawing().rectangle);
    EXPECT_TRUE(QRect(0, 0, 1024, 384).contains(*model.Drawing().rectangle));
  }
  // Centred on columns 100 … 228 → 129 columns × 31 rows, of which 100 columns at density 40.
  model.EvaluateRectangleAt({164, 100});
  EXPECT_EQ(model.RectangleInCells(), (RectangleCells{164, 100, 64, 15}));
  // 129 columns × 31 rows = 3999 pixels, of which 100 × 31 = 3100 lie in the density 40 columns.
  EXPECT_EQ(model.Texts().values[kRowPixels], QStringLiteral("3999"));
  EXPECT_EQ(model.DistributionCounts()[40], 100 * 31);
  EXPECT_EQ(model.Texts().values[kRowDensity], DensityLabel(36, 2.0 * 20 * 3100 / 3999));
  EXPECT_TRUE(model.DistributionVisible());

  // Without a sample rate the depth is 0, so resizing fails and the message is shown.
  pic.SetSampleRate(0);
  EXPECT_FALSE(model.SetRectangleSize({1000, 1000}));
  EXPECT_EQ(dialogs.Texts(), QStringList{QStringLiteral("PicDepth = 0")});
}

TEST_F(ToolTest, DistributionKindAndExport) {
  QTemporaryDir dir;
  pic.FileName = dir.filePath(QStringLiteral("s.d4w"));
  model.SetLayer({1024, 384});
  model.SelectTool(kToolRectangle, {1000, 1000});
  Drag({{150, 100}});
  model.SetDistributionKind(DistributionKind::Absolut);
  EXPECT_EQ(model.Kind(), DistributionKind::Absolut);
  EXPECT_EQ(model.RectangleCentre(), QPoint(150, 100));
  EXPECT_TRUE(model.ExportDistribution());
  // The export name is the scan file name followed by " exported-values.txt".
  EXPECT_TRUE(QFile::exists(pic.FileName + QStringLiteral(" exported-values.txt")));
}

TEST_F(ToolTest, FreeFormEvaluatesOnReleaseAndKeepsThePoints) {
  model.SetLayer({1024, 384});
  model.SelectTool(kToolFreeForm);
  // The four moves outline a 100 × 10 pixel box in columns 100 … 199. That gives 1000 pixels, all
  // at density 40, and none in the "High 50-255" class.
  Drag({{0, 0}, {100, 10}, {200, 10}, {200, 20}, {100, 20}});
  EXPECT_TRUE(model.Drawing().filled);
  EXPECT_EQ(model.PointList().size(), 4u);  // the moves, not the press
  EXPECT_EQ(model.Texts().values[kRowPixels], QStringLiteral("1000 [Pixels]"));
  EXPECT_EQ(model.Texts().values[kRowDensity], QStringLiteral("40"));  // columns 100 … 199
  EXPECT_EQ(model.Texts().values[kRowArea], Dec("0.26 mm²"));
  EXPECT_EQ(model.FreeForm().classLines[3], Dec("High\t50-255\t0\t0.00 %"));
  // There is no volume without an X-scan.
  EXPECT_FALSE(model.Volume());
  // A new press starts a new outline.
  model.Press({5, 5}, Qt::LeftButton);
  EXPECT_TRUE(model.PointList().empty());
  EXPECT_FALSE(model.Drawing().filled);
}

TEST_F(ToolTest, XScanVolumeFromBothSides) {
  model.SetLayer({1024, 384});
  model.SelectTool(kToolFreeForm);
  const QPolygon square({QPoint(100, 10), QPoint(110, 10), QPoint(110, 14), QPoint(100, 14)});
  model.SetXScan(true, false);
  Drag({{0, 0}, {100, 10}, {110, 10}, {110, 14}, {100, 14}});
  ASSERT_TRUE(model.Volume());
  EXPECT_EQ(*model.Volume(), 0.0);  // nothing on the X side yet
  EXPECT_EQ(model.Texts().captions[kRowDiagonal], QStringLiteral("Volumen:"));
  model.SetXScan(true, true);
  Drag({{0, 0}, {100, 10}, {110, 10}, {110, 14}, {100, 14}});
  EXPECT_EQ(*model.Volume(), XScanVolume(CountRowWidths(square), CountRowWidths(square)));
  EXPECT_EQ(model.Texts().values[kRowDiagonal], VolumeText(*model.Volume()));
}

// On this layer 64 columns are 1.00 mm and 30 rows are 2.00 mm, so the path totals 3.00 mm. Unlike
// the free form, the path keeps its start point.
TEST_F(ToolTest, PathLengthAddsTheSegments) {
  model.SetLayer({512, 192});  // 15.625 µm by 66.67 µm per pixel
  model.SelectTool(kToolLength);
  model.Press({0, 0}, Qt::LeftButton);
  model.Move({64, 0});
  EXPECT_EQ(model.Texts().values[kRowDiagonal], Dec("1.00 mm"));
  model.Move({64, 30});
  model.Release({64, 30}, Qt::LeftButton);
  EXPECT_EQ(model.Texts().values[kRowDiagonal], Dec("3.00 mm"));
  EXPECT_EQ(model.PointList().size(), 3u);
  EXPECT_EQ(model.Drawing().lines.size(), 3u);  // the start point and two segments
}

TEST_F(ToolTest, DistanceWithAngleAndCrossesInside) {
  model.SetLayer({512, 192});
  model.SelectTool(kToolDistance);
  // The offset of 64 columns by 30 rows is 1 mm by 2 mm, giving √5 = 2.236 mm. The angle is
  // atan(1/2) = 26.6° from the vertical, so a horizontal line reads 90°.
  Drag({{100, 100}, {164, 130}});
  EXPECT_EQ(model.Texts().values[kRowDiagonal], Dec("2.236 mm"));
  EXPECT_EQ(model.Texts().values[kRowArea], Dec("26.6 °"));
  EXPECT_EQ(model.Drawing().crosses.size(), 2u);
  EXPECT_EQ(model.LineStart(), QPoint(100, 100));
  EXPECT_EQ(model.LineEnd(), QPoint(164, 130));
  // Ends within 5 pixels of the border get no cross; a horizontal line is 90°.
  Drag({{3, 50}, {200, 50}});
  EXPECT_EQ(model.Drawing().crosses.size(), 1u);
  EXPECT_EQ(model.Texts().values[kRowArea], Dec("90.0 °"));
}

// Each drawn distance advances activeDistance, and the third wraps it back to 1.
TEST_F(ToolTest, ThreeDistancesMeanAngleAndActiveIndex) {
  model.SetLayer({512, 192});
  model.SelectTool(kToolThree);
  // Distance 1 drawn right to left: stored left to right; signed angle −45°.
  Drag({{228, 100}, {100, 130}});
  EXPECT_EQ(activeDistance, 2);
  EXPECT_EQ(model.Texts().redCaption, 1);
  EXPECT_EQ(model.Texts().values[0], Dec("2.828 mm"));
  // Distance 2 at +45°: the angle between them is 90°.
  Drag({{100, 100}, {228, 130}});
  EXPECT_EQ(model.Texts().values[kRowArea], Dec("(90.0 deg.)      90.0 deg."));
  EXPECT_EQ(model.Texts().values[kRowDensity], Dec("2.828 mm"));  // the mean
  Drag({{0, 50}, {64, 50}});
  EXPECT_EQ(model.Texts().values[2], Dec("1.000 mm"));
  EXPECT_EQ(model.Texts().values[kRowDensity], Dec("2.219 mm"));  // (2.828 · 2 + 1) / 3
  EXPECT_EQ(activeDistance, 1);
  EXPECT_EQ(model.Drawing().digits.size(), 3u);
  EXPECT_EQ(model.Drawing().lines.front(), QLine(QPoint(100, 130), QPoint(228, 100)));
  // A caption click chooses the distance to draw next.
  model.CaptionClicked(2);
  EXPECT_EQ(activeDistance, 3);
  EXPECT_EQ(model.Texts().redCaption, 2);
}

// The first confirm is answered no and leaves everything drawn. The second is answered yes and
// resets the distances, the active distance and the free-form density, then ends on the length
// tool.
TEST_F(ToolTest, ClearAsksAndEndsWithTheLengthTool) {
  model.SetLayer({512, 192});
  model.SelectTool(kToolThree);
  Drag({{100, 100}, {164, 130}});
  dialogs.confirmAnswers = {false, true};
  EXPECT_FALSE(model.Clear());
  EXPECT_FALSE(model.Drawing().Empty());
  EXPECT_TRUE(model.Clear());
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Confirm),
            QStringList(2, QStringLiteral("Wollen Sie die Markierung loeschen?")));
  EXPECT_TRUE(model.Drawing().Empty());
  EXPECT_EQ(model.Tool(), kToolLength);
  EXPECT_EQ(activeDistance, 1);
  EXPECT_EQ(model.Distances(), (std::array<double, 3>{}));
  EXPECT_EQ(model.FreeForm().density, QStringLiteral("n.a."));
}

TEST_F(ToolTest, RecallsPlaceStoredMeasurementsOnTheLayer) {
  model.SetLayer({512, 192});
  // Cells stored for a 1024 × 384 grid are halved onto the 512 × 192 layer: (164, 100) becomes
  // (82, 50).
  model.RecallRectangle({164, 100, 64, 15});
  EXPECT_EQ(model.Tool(), kToolRectangle);
  EXPECT_EQ(model.RectangleCentre(), QPoint(82, 50));
  EXPECT_EQ(model.RectangleHalf(), QSize(32, 8));  // 7.5 → 8 (even)
  EXPECT_EQ(model.RectangleSizeUm(), (RectangleSize{1000, 1000}));
  EXPECT_EQ(model.Texts().values[kRowDepth], QStringLiteral("1000 µm"));

  // Points stored on a 1024 × 384 layer (factors 1000) come back halved.
  model.RecallFreeForm({{200, 20}, {400, 20}, {400, 40}, {200, 40}}, 1000, 1000);
  EXPECT_EQ(model.PointList().front(), QPoint(100, 10));
  EXPECT_EQ(model.Texts().values[kRowPixels], QStringLiteral("4000 [Pixels]"));
  // Old point files have no factors: the points as they are.
  model.RecallPath({{0, 0}, {64, 0}}, -1, -1);
  EXPECT_EQ(model.Texts().values[kRowDiagonal], Dec("1.00 mm"));
  // The halved ends (100, 50) and (164, 80) give the same 2.236 mm as the distance test.
  model.RecallDistance({200, 100}, {328, 160});
  EXPECT_EQ(model.LineStart(), QPoint(100, 50));
  EXPECT_EQ(model.Texts().values[kRowDiagonal], Dec("2.236 mm"));
  EXPECT_EQ(model.Drawing().crosses.size(), 2u);
}

TEST_F(ToolTest, DensityItemsCheckTheDefaultsAndRedrawTheRectangle) {
  model.SetLayer({1024, 384});
  model.SelectTool(kToolRectangle, {1000, 1000});
  Drag({{164, 100}});
  // An empty second group is filled with 16. The sum, 17, is returned, written to densityMode and
  // used to recompute the rectangle's label.
  DensityChecks checks{1, 0};
  EXPECT_EQ(model.ChooseDensityItems(checks), 17);
  EXPECT_EQ(checks, (DensityChecks{1, 16}));
  EXPECT_EQ(densityMode, 17);
  EXPECT_EQ(model.Texts().values[kRowDensity], DensityLabel(17, 2.0 * 20 * 3100 / 3999));
}

}  // namespace
}  // namespace zep::analysis
