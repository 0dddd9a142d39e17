// The 3D series windows inside the main program: series rows open the one preview, slices
// open as viewers and come back when they close, the C-view follows its depth bar, the volume
// by hand over three slices and the automatic volume with its dialog.
#include "viewer/series/SeriesWindows.h"

#include "common/Numbers.h"
#include "phantom/PhantomFiles.h"
#include "testing/FakeDialogs.h"
#include "testing/WindowTest.h"
#include "viewer/browser/ScanBrowser.h"
#include "viewer/child/UnitChild.h"
#include "viewer/main/ProgramState.h"
#include "viewer/imaging/SeriesRender.h"
#include "viewer/main/UnitMain.h"
#include "viewer/main/tests/MainWindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace zep::series {
namespace {

using Kind = FakeDialogs::Kind;
using zep::testing::Find;

// The fixture adds helpers that write phantom series files, reach the single series preview of the
// main window and wait for its model to finish building.
class SeriesWindowsTest : public zep::testing::MainWindowFixture {
 protected:
  // Writes a phantom series in the given format into the default data folder and returns its path.
  // A failed write is only an EXPECT, so the test goes on with a path that may not exist and shows
  // the writer's error text.
  QString Series(const QString& name, const QString& format = QStringLiteral("3d4")) {
    const QString path = QDir(paths.defaultDataFolder).filePath(name);
    phantom::PhantomOptions options;
    QString error;
    EXPECT_TRUE(phantom::WritePhantom(path, format, options, &error)) << error.toStdString();
    return path;
  }

  // May be null while no series is open or after the preview closes, so callers check it before
  // use.
  Tfrm3DPreview* Preview() { return window->SeriesPreviews()->Preview(); }
  // Both checks are ASSERTs inside a void helper, so a failure returns from this helper only and
  // the test body still runs on. The poll allows up to 120000 ms for the model to report no
  // pending build.
  void WaitForBuild() {
    ASSERT_TRUE(Preview());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Preview()->Model().BuildPending(); }, 120000));
  }
  // Only viewers with a series index above zero are counted, so viewers opened from ordinary files
  // are left out.
  std::vector<child::TfrmChild*> SliceViewers() {
    std::vector<child::TfrmChild*> viewers;
    for (child::TfrmChild* viewer : window->Viewers())
      if (viewer->SeriesIndex() > 0) viewers.push_back(viewer);
    return viewers;
  }
};

TEST_F(SeriesWindowsTest, SeriesRowOpensThePreviewAndItsSlicesAsViewers) {
  const QString path = Series("serie.3d4");
  Start();
  auto* button = Find<QPushButton>(*window, "btn3DPreview");
  EXPECT_FALSE(button->isEnabled());
  Open(path);
  ASSERT_TRUE(Preview());
  EXPECT_TRUE(button->isEnabled());
  EXPECT_EQ(Preview()->windowTitle(), " Vorschau 3D-Scan");
  EXPECT_EQ(Preview()->size(), QSize(792, 633));
  // Tags 1 to 30 are checked, and only the first ten boxes are expected to be enabled for this
  // phantom.
  for (int tag = 1; tag <= 30; ++tag) EXPECT_EQ(Find<QCheckBox>(*Preview(), qPrintable(QString("cb%1").arg(tag)))->isEnabled(), tag <= 10) << tag;
  WaitForBuild();
  EXPECT_TRUE(Find<QPushButton>(*Preview(), "btnCView")->isEnabled());
  auto* img3D = Find<SeriesImage>(*Preview(), "img3D");
  // The image shows slice picture 0 before the bar moves. Bar value 6 is the zero-based position
  // that later opens the viewer numbered 7.
  EXPECT_EQ(img3D->Picture(), Preview()->Model().SlicePicture(0));
  Find<QScrollBar>(*Preview(), "gb1")->setValue(6);
  EXPECT_EQ(img3D->Picture(), Preview()->Model().SlicePicture(6));

  // A double click on slice 7, then slices 2 and 7 chosen: 7 is open already, 2 opens.
  QTest::mouseDClick(img3D, Qt::LeftButton);
  Find<QCheckBox>(*Preview(), "cb2")->click();
  Find<QPushButton>(*Preview(), "btnOpenChosen")->click();
  std::vector<child::TfrmChild*> viewers = SliceViewers();
  ASSERT_EQ(viewers.size(), 2u);
  std::vector<int> indices;
  for (child::TfrmChild* viewer : viewers) {
    indices.push_back(viewer->SeriesIndex());
    EXPECT_TRUE(viewer->parentWidget()->windowTitle().endsWith(
        QString(" / 3D-Scan: %1").arg(viewer->SeriesIndex())));
    EXPECT_EQ(viewer->Model().Own().TypeCode, ScanType::SeriesFrame);
    EXPECT_TRUE(Find<QToolButton>(*viewer, "sbVolume")->isEnabled());
    // Both the image popup and the measure popup may hold an action of this name, so every match
    // is checked, not only the first.
    for (QAction* item : viewer->findChildren<QAction*>("Hautvolumen (automatisch)")) EXPECT_TRUE(item->isEnabled());
  }
  std::sort(indices.begin(), indices.end());
  EXPECT_EQ(indices, (std::vector<int>{2, 7}));
  // Opened slices are listed as strings with a leading space, in ascending order, so the list is "
  // 2", " 7" whatever order they opened in.
  EXPECT_EQ(Preview()->Model().OpenedSlices(), (QStringList{" 2", " 7"}));

  // Closing the viewer of slice 7 lets a double click open it again.
  for (child::TfrmChild* viewer : viewers)
    if (viewer->SeriesIndex() == 7) viewer->CloseViewer();
  // The close only reaches the preview model through the event loop, so events are processed
  // before the list is read.
  QApplication::processEvents();
  EXPECT_EQ(Preview()->Model().OpenedSlices(), QStringList{" 2"});
  // Clicking cb2 left the gauge at zero-based position 1. It is moved back to 6 so that the double
  // click reopens slice 7.
  EXPECT_EQ(Preview()->Model().Position(), 1) << "choosing slice 2 moved the gauge";
  Find<QScrollBar>(*Preview(), "gb1")->setValue(6);
  QTest::mouseDClick(img3D, Qt::LeftButton);
  EXPECT_EQ(SliceViewers().size(), 2u);
  // The whole flow must pass without any message or confirm dialog.
  EXPECT_TRUE(dialogs.calls.empty()) << dialogs.Texts().join("|").toStdString();
}

TEST_F(SeriesWindowsTest, OnePreviewAtATime) {
  const QString first = Series("eins.3d4");
  const QString second = Series("zwei.3d4");
  Start();
  Open(first);
  Tfrm3DPreview* shown = Preview();
  ASSERT_TRUE(shown);
  // Opening the same file again reuses the preview without a confirm. Each attempt to open a
  // different series asks once, so two confirms are counted.
  Open(first);
  EXPECT_EQ(Preview(), shown) << "the same series comes to the front";
  dialogs.confirmAnswers = {false};
  Open(second);
  EXPECT_EQ(Preview(), shown);
  EXPECT_EQ(Preview()->Model().FileName(), first);
  dialogs.confirmAnswers = {true};
  Open(second);
  ASSERT_TRUE(Preview());
  EXPECT_EQ(Preview()->Model().FileName(), second);
  EXPECT_EQ(dialogs.Texts(Kind::Confirm).size(), 2);
  Preview()->close();
  QApplication::processEvents();
  EXPECT_FALSE(window->SeriesPreviews()->PreviewOpen());
  // With the preview closed, the main window's preview button goes back to disabled.
  EXPECT_FALSE(Find<QPushButton>(*window, "btn3DPreview")->isEnabled());
}

TEST_F(SeriesWindowsTest, CViewFollowsItsDepthBar) {
  // This series uses the older file format, so the C-view is also checked on data read through
  // that path.
  const QString path = Series("alt", QStringLiteral("3d-old393679"));
  Start();
  Open(path);
  WaitForBuild();
  TfrmCView cview(Preview()->Model());
  EXPECT_EQ(cview.windowTitle(), "C-View");
  EXPECT_EQ(Find<SeriesImage>(cview, "ImgCView")->width(), 90);
  EXPECT_EQ(Find<SeriesImage>(cview, "imgWidth")->toolTip(), "1 ganzer Balken (schwarz od. weiss) = 1 mm");
  // Slice picture 4 is the middle slice of the ten. Until the depth bar moves, it is shown without
  // a depth marker.
  EXPECT_EQ(Find<SeriesImage>(cview, "ImgCTiefe")->Picture(), Preview()->Model().SlicePicture(4))
      << "the middle slice without a marker until the bar moves";
  for (int depth : {240, 1023, 0}) {
    Find<QScrollBar>(cview, "sbDepth")->setValue(depth);
    QImage expected;
    // The expected image is rendered separately from the same series, colour scale and tables. The
    // shown picture is converted to ARGB32 because QImage equality also compares formats.
    imaging::RenderCView(Preview()->Model().Series(), depth, 10, expected, Preview()->Model().ColourScale(),
                         state.tables);
    EXPECT_EQ(Find<SeriesImage>(cview, "ImgCView")->Picture().convertToFormat(QImage::Format_ARGB32), expected)
        << depth;
    EXPECT_EQ(Find<SeriesImage>(cview, "ImgCTiefe")->Picture(),
              MarkDepth(Preview()->Model().SlicePicture(4), depth))
        << depth;
  }
}

TEST_F(SeriesWindowsTest, VolumeByHandOverThreeSlices) {
  const QString path = Series("hand.3d4");
  Start();
  Open(path);
  WaitForBuild();
  Preview()->Model().SetPosition(7);
  QTest::mouseDClick(Find<SeriesImage>(*Preview(), "img3D"), Qt::LeftButton);
  ASSERT_EQ(SliceViewers().size(), 1u);
  child::TfrmChild* viewer = SliceViewers().front();
  child::ChildModel& model = viewer->Model();
  // Keeps a copy of the viewer's first 393216 sample bytes, to prove that stepping through the
  // slices restores them afterwards.
  const QByteArray ownSlice(reinterpret_cast<const char*>(model.Own().Samples.data()), 393216);
  for (QAction* item : viewer->findChildren<QAction*>("Volumenmessung ab diesem Scan"))
    if (item->parent()->objectName() == "PopupMessen") item->trigger();
  // Tool 5 is the hand-volume tool. It starts at zero volume and at slice count "1".
  EXPECT_EQ(model.MeasurementTool(), 5);
  auto* value = Find<QLabel>(*viewer, "lblMeas_DiagonaleTNT");
  auto* width = Find<QLabel>(*viewer, "lblMeas_BreiteTNT");
  EXPECT_EQ(value->text(), "0,00 m³");
  EXPECT_EQ(width->text(), "1");

  const double spacing = Preview()->Model().Spacing();
  const double cell = model.Own().PixelArea;
  double expected = 0;
  for (int k = 7; k <= 9; ++k) {
    EXPECT_TRUE(std::equal(model.Own().Samples.begin(), model.Own().Samples.end(),
                           Preview()->Model().Series().Slice(k)))
        << "slice " << k << " is shown";
    // The sides are 180, 200 and 220 for k = 7, 8 and 9, giving 120800 cells in all.
    const int side = 40 + 20 * k;  // a square of side × side cells
    emit model.measurePress(QPoint(100, 100), Qt::LeftButton);
    emit model.measureMove(QPoint(100 + side, 100));
    emit model.measureMove(QPoint(100 + side, 100 + side));
    emit model.measureRelease(QPoint(100, 100 + side), Qt::LeftButton);
    // Each square's area, in cell units, is scaled by the cell area, divided by 1e6 and multiplied
    // by the slice spacing. The three slabs add up to the volume shown.
    expected += side * side * cell / 1e6 * spacing;
  }
  // After the third slice the unit becomes mm³, the width label is cleared and the tool is 12.
  EXPECT_EQ(value->text(), FormatFixed(expected, 2) + " mm³");
  EXPECT_EQ(width->text(), "");
  EXPECT_EQ(model.MeasurementTool(), 12);
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(model.Own().Samples.data()), 393216), ownSlice)
      << "the viewer's own slice is back";
}

TEST_F(SeriesWindowsTest, VolumeToolNeedsAnOpenPreview) {
  const QString path = Series("ohne.3d4");
  Start();
  Open(path);
  WaitForBuild();
  Preview()->Model().SetPosition(0);
  QTest::mouseDClick(Find<SeriesImage>(*Preview(), "img3D"), Qt::LeftButton);
  ASSERT_EQ(SliceViewers().size(), 1u);
  child::TfrmChild* viewer = SliceViewers().front();
  // The preview is closed before the volume button is clicked. The tool is expected at 12, the
  // same value the hand run ends on.
  window->SeriesPreviews()->Close();
  QApplication::processEvents();
  Find<QToolButton>(*viewer, "sbVolume")->click();
  EXPECT_EQ(viewer->Model().MeasurementTool(), 12);
}

TEST_F(SeriesWindowsTest, AutomaticVolumeRunsToItsEndInItsDialog) {
  const QString path = Series("auto.3d4");
  Start();
  Open(path);
  WaitForBuild();
  QTest::mouseDClick(Find<SeriesImage>(*Preview(), "img3D"), Qt::LeftButton);
  ASSERT_EQ(SliceViewers().size(), 1u);
  child::TfrmChild* viewer = SliceViewers().front();
  for (QAction* item : viewer->findChildren<QAction*>("Hautvolumen (automatisch)"))
    if (item->parent()->objectName() == "PopupBild") item->trigger();
  auto* dialog = viewer->findChild<TfrmHautvolume*>();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->windowTitle(), "Automatische Hautvolumenberechnung");
  EXPECT_FALSE(dialog->isModal());
  auto* close = Find<QPushButton>(*dialog, "btnClose");
  // The dialog is modeless and is a child of the viewer. The test waits up to two minutes for it
  // to report done, and then expects the close button to be visible.
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->Done(); }, 120000));
  EXPECT_TRUE(close->isVisible());
  // The expected result is computed directly from the series, its spacing, the start skin
  // thickness from the settings and a default phase setup. The labels must match its texts.
  const AutoVolume expected = MeasureSeriesVolume(Preview()->Model().Series(), Preview()->Model().Spacing(),
                                                  state.settings.HautdickeStart, analysis::PhaseSetup{});
  EXPECT_EQ(Find<QLabel>(*dialog, "lblScanNummer")->text(), "10");
  EXPECT_EQ(Find<QLabel>(*dialog, "lblVolumen")->text(), expected.VolumeText());
  EXPECT_EQ(Find<QLabel>(*dialog, "lblDichte")->text(), expected.DensityText());
  // After the run the viewer is expected in display mode 0 with the sumA button state set.
  EXPECT_EQ(viewer->Model().DisplayMode(), 0);
  EXPECT_TRUE(viewer->Model().ButtonState().sumA);
}

}  // namespace
}  // namespace zep::series
