// The viewer window and its dialogs, driven offscreen with real mouse and key events.
#include "viewer/child/AdjustmentWindows.h"
#include "viewer/child/ChildWidgets.h"
#include "viewer/child/ScanLoopWindow.h"
#include "viewer/child/UnitChild.h"
#include "viewer/child/tests/ChildFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <qcustomplot.h>

using namespace zep;
using namespace zep::child;
using namespace zep::child::test;

namespace {

// Drives the viewer window, its zoom window, its picture adjustment dialog and its scan loop
// dialog offscreen with QTest mouse and key events, then checks object names, texts, toolbar
// state, model values and the shared state the fixture exposes. Each viewer test writes a scan
// file through the fixture, may patch bytes into it, and loads it into state.current before the
// window is built. Modal windows block the call that opens them, so a zero-delay timer is queued
// first. It then runs inside the modal loop, inspects QApplication::activeModalWidget() and closes
// or accepts it, and control returns to the test.
class FrmChildTest : public ChildFixture {
 protected:
  // Loads state.current before the window is constructed, so the window and later checks against
  // state.current see the same scan. The fixed 1100x700 size keeps the image controls, and so
  // every screen-to-image mapping, the same on each run; processEvents lets show and layout finish
  // before sizes are measured.
  std::unique_ptr<TfrmChild> OpenWindow(const QString& path) {
    state.current.LoadFromFile(FileInfoFor(path));
    auto window = std::make_unique<TfrmChild>(Context(), QStringLiteral("Titel"), -1, path, &host);
    window->resize(1100, 700);
    window->show();
    QApplication::processEvents();
    return window;
  }
  // Overwrites the sample block with PatternPicture, so every sample is known and can be
  // recomputed with PatternSample when the A-plot is checked.
  std::unique_ptr<TfrmChild> OpenPatternWindow() {
    const QString path = WriteScan(QStringLiteral("pattern.d4w"));
    Patch(path, layout::kSamples, PatternPicture());
    return OpenWindow(path);
  }
  // A missing child is recorded, with its name, as a non-fatal failure, and the null pointer is
  // still returned to the caller.
  template <typename T>
  static T* Find(const QWidget& window, const QString& name) {
    T* child = window.findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name.toStdString();
    return child;
  }
  // Whether a toolbar control is shown (toolbar widgets are shown through their actions).
  static bool ToolbarShows(const QWidget& window, const QString& name) {
    // Scans the toolbar's actions for the one whose widget has this object name and returns that
    // action's visibility. An unknown name adds a failure, so a misspelt name cannot silently pass
    // an EXPECT_FALSE.
    auto* toolbar = window.findChild<QToolBar*>(QStringLiteral("tbMain"));
    for (QAction* action : toolbar->actions())
      if (toolbar->widgetForAction(action) && toolbar->widgetForAction(action)->objectName() == name)
        return action->isVisible();
    ADD_FAILURE() << "no toolbar control " << name.toStdString();
    return false;
  }
  // A click on a check box's box, wherever its layout puts the rest of it.
  static void ClickBox(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, {6, box->height() / 2}); }
};

TEST_F(FrmChildTest, ControlsCarryTheirNamesAndHints) {
  const auto window = OpenPatternWindow();
  struct Hint {
    const char* name;
    const char* hint;
  };
  // Object names paired with their expected tooltips; fromUtf8 is needed because some texts
  // contain non-ASCII letters such as ß.
  const Hint hints[] = {{"btnShow", "Patientendaten & Scan-Einstellungen"},
                        {"btnXView", "X-Scan"},
                        {"btnB", "B-Bild"},
                        {"btnHF", "HF-Bild"},
                        {"btnHilbert", "volle Hilbert-Transformation"},
                        {"btnSkinAnalyse", "Hautanalyse"},
                        {"btnSmooth", "Phasenkorrektur ein/aus"},
                        {"btnSumA", "Summen A-Bild"},
                        {"btnClose", "Diesen Scan schließen"}};
  for (const Hint& h : hints) EXPECT_EQ(Find<QToolButton>(*window, h.name)->toolTip(), QString::fromUtf8(h.hint)) << h.name;
  EXPECT_EQ(Find<QCheckBox>(*window, "cbSmoothLine")->toolTip(), "Positionslinie für Phasenkorrektur ein/aus");
  // The toolbar in its documented order.
  QStringList order;
  auto* toolbar = Find<QToolBar>(*window, "tbMain");
  // Reads each action's widget name in toolbar order, so both a missing control and a reordered
  // one change the list.
  for (QAction* action : toolbar->actions()) order << toolbar->widgetForAction(action)->objectName();
  EXPECT_EQ(order, (QStringList{"btnShow", "btnPrint", "btnPreview", "btnExport", "btnXView", "btnScanLoop", "btnKamera",
                                "btnB", "btnHF", "btnHilbert", "btnKontur", "btnSkinAnalyse", "btnSmooth", "cbSmoothLine",
                                "btnSumA", "btnSkinThickness", "btnClose"}));
  // Controls of other modules are there but disabled.
  for (const char* later : {"btnShow", "btnPrint", "btnPreview", "btnExport", "btnKontur", "btnSkinAnalyse"})
    EXPECT_FALSE(Find<QToolButton>(*window, later)->isEnabled()) << later;
  // The measuring buttons and the two speed buttons exist but must not react.
  for (const char* later : {"btnMeas_Rect", "btnMeas_Poly", "btnMeas_Magnetic", "SpeedButton1", "SpeedButton6"})
    EXPECT_FALSE(Find<QToolButton>(*window, later)->isEnabled()) << later;
  // Companions decide what the toolbar shows: no X file, no loop, no camera picture.
  EXPECT_FALSE(ToolbarShows(*window, "btnXView"));
  EXPECT_FALSE(ToolbarShows(*window, "btnScanLoop"));
  EXPECT_FALSE(ToolbarShows(*window, "btnSkinThickness"));
  // With the default device code the HF button stays on the toolbar; the reduced viewer test below
  // hides it.
  EXPECT_TRUE(ToolbarShows(*window, "btnHF"));
  auto* pages = Find<QTabWidget>(*window, "pctrlMain");
  EXPECT_EQ(pages->tabText(0), "B-/HF-Bild");
  EXPECT_EQ(pages->tabText(1), "A-Bild");
  EXPECT_EQ(pages->tabText(2), "Messen");
  // Only existence is checked here; most of these widgets have no visible content before a scan
  // page is used.
  for (const char* name : {"tabPic_BHF", "tabPic_A", "tabMessen", "img0", "img1", "img2", "img0Width", "img0Depth",
                           "img1Width", "img1Depth", "img2Width", "img2Depth", "img1ColPal", "Splitter1", "pnlRight_1",
                           "pnlRight_2", "PanelALines", "PanelLines", "HautdickenDiagramm", "Img32Werteverteilung",
                           "PnlMagnetic", "pnlScanLoop", "pnlTGC", "lblTGCvalue", "upTGC", "lblScanLoopPanel", "UpDown1"})
    EXPECT_NE(window->findChild<QWidget*>(name), nullptr) << name;
  EXPECT_EQ(Find<QWidget>(*window, "img0Width")->toolTip(), "1 ganzer Balken (schwarz od. weiss) = 1 mm");
  // The gain and depth label starts at 100 % and the scan depth, with a line break between them.
  EXPECT_EQ(Find<QLabel>(*window, "lblGainTiefe")->text(), "100 %\n8 mm");
  EXPECT_EQ(Find<QLabel>(*window, "lblTGCvalue")->text(), "0,0 dB / mm");
  EXPECT_FALSE(Find<QWidget>(*window, "pnlTGC")->isVisible()) << "sTGC only with TGCvisible";
  EXPECT_NE(Find<QCustomPlot>(*window, "Plot_A"), nullptr);
}

TEST_F(FrmChildTest, KeysSwitchModesDragMovesTheLineAndF12Closes) {
  const auto window = OpenPatternWindow();
  ChildModel& model = window->Model();
  auto* hf = Find<QToolButton>(*window, "btnHF");
  auto* b = Find<QToolButton>(*window, "btnB");
  // H selects display mode 1, moves the check from B to HF and sends the host the signed colour
  // range -128 to 127.
  QTest::keyClick(window.get(), Qt::Key_H);
  EXPECT_EQ(model.DisplayMode(), 1);
  EXPECT_TRUE(hf->isChecked());
  EXPECT_FALSE(b->isChecked());
  EXPECT_EQ(host.ranges.back(), (ColourRange{"-128", "127"}));
  QTest::keyClick(window.get(), Qt::Key_B);
  EXPECT_EQ(model.DisplayMode(), 0);
  EXPECT_TRUE(b->isChecked());

  // "A-Bild": drag the red row from its place to a quarter of the height.
  Find<QTabWidget>(*window, "pctrlMain")->setCurrentIndex(1);
  // Lets the tab change reach the model before the page is asserted.
  QApplication::processEvents();
  ASSERT_EQ(model.CurrentPage(), Page::A);
  auto* img1 = Find<ScanImage>(*window, "img1");
  auto* plot = Find<QCustomPlot>(*window, "Plot_A");
  const QSize control = img1->size();
  // The drag starts on the red row at image column 100, mapped into the control's coordinates.
  const QPoint start = ImageToScreen({100, model.ALines().row1}, control);
  QSignalSpy pictures(&model, &ChildModel::pictureChanged);
  QTest::mousePress(img1, Qt::LeftButton, Qt::NoModifier, start);
  const QPoint target(start.x(), control.height() / 4);
  // Built by hand so the move reports the left button as held (button NoButton, buttons
  // LeftButton), as during a real drag.
  QMouseEvent move(QEvent::MouseMove, QPointF(target), img1->mapToGlobal(QPointF(target)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(img1, &move);
  QTest::mouseRelease(img1, Qt::LeftButton, Qt::NoModifier, target);
  // The row lands where the target maps back into the image, after ScreenToImage's rounding.
  EXPECT_EQ(model.ALines().row1, ScreenToImage(target, control).y());
  EXPECT_EQ(pictures.count(), 0) << "dragging a line draws no new picture";
  // The plot follows: the line under the row, value for value.
  const int line = 383 - model.ALines().row1;
  auto data = plot->graph(0)->data();
  ASSERT_EQ(data->size(), 1024);
  // Each plotted value is the sample's distance from 128; a sample of 200 plots as 72. Only three
  // of the 1024 columns are checked.
  for (int x : {0, 333, 1023}) EXPECT_EQ(data->at(x)->value, std::abs(int(PatternSample(line, x)) - 128)) << x;
  // The overlay draws the red row where the model has it.
  const QImage shown = img1->Shown();
  // Column 5 of the red row, mapped to the screen, must hold pure red.
  EXPECT_EQ(shown.pixelColor(5, ImageToScreen({0, model.ALines().row1}, control).y()), QColor(255, 0, 0));

  // Arrow keys move the active pair on this page.
  const LineSet before = model.ALines();
  // On the A page the arrow key moves the line pair, so the whole set differs afterwards.
  QTest::keyClick(window.get(), Qt::Key_Down);
  EXPECT_NE(model.ALines(), before);

  QSignalSpy closing(window.get(), &TfrmChild::closing);
  // F12 must emit closing exactly once and hide the window.
  QTest::keyClick(window.get(), Qt::Key_F12);
  EXPECT_EQ(closing.count(), 1);
  EXPECT_FALSE(window->isVisible());
}

// The first press and release only arm the zoom; the second press opens the modal zoom window.
TEST_F(FrmChildTest, TwoPressesOpenTheZoomWindowAndItsCloseRestoresTheViewer) {
  const auto window = OpenPatternWindow();
  auto* img0 = Find<QWidget>(*window, "img0");
  const QPoint at(img0->width() / 2, img0->height() / 2);
  QTest::mousePress(img0, Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseRelease(img0, Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_TRUE(window->Model().ZoomArmed());
  bool zoomShown = false;
  // Queued before the second press because the zoom window blocks that call; it runs inside its
  // loop and closes it.
  QTimer::singleShot(0, [&] {
    auto* zoom = qobject_cast<TfrmZoom*>(QApplication::activeModalWidget());
    zoomShown = zoom != nullptr;
    if (zoom) {
      // The zoom view starts at 1280x480.
      EXPECT_EQ(zoom->Model().Pictures().view.size(), QSize(1280, 480));
      zoom->close();
    }
  });
  QTest::mousePress(img0, Qt::LeftButton, Qt::NoModifier, at);
  EXPECT_TRUE(zoomShown);
  EXPECT_FALSE(window->Model().ZoomArmed());
  // After the zoom closes, the quad flag is cleared and the full 2048x768 scan bitmap is back.
  EXPECT_FALSE(state.viewer.imageQuad);
  EXPECT_EQ(window->Model().ScanBitmap().size(), QSize(2048, 768));
}

// A right press on the close button saves a JPEG of the whole window before closing it.
TEST_F(FrmChildTest, RightPressOnCloseWritesTheScreenshot) {
  const auto window = OpenPatternWindow();
  QSignalSpy closing(window.get(), &TfrmChild::closing);
  QTest::mousePress(Find<QToolButton>(*window, "btnClose"), Qt::RightButton);
  const QString shot = home.filePath("Ultrasound_2024-03-05_13-47-05.jpg");
  ASSERT_TRUE(QFileInfo::exists(shot));
  const QImage picture(shot);
  // The saved picture has the window's size, so it is a capture of the entire window.
  EXPECT_EQ(picture.size(), window->size());
  EXPECT_EQ(closing.count(), 1);
}

// Embeds the viewer in an MDI frame to check that closing the viewer emits closing with its scan
// path and takes the frame with it.
TEST_F(FrmChildTest, ClosingTheMdiWindowReportsTheViewer) {
  QMdiArea area;
  area.resize(1200, 800);
  area.show();
  const QString path = WriteScan(QStringLiteral("mdi.d4w"));
  state.current.LoadFromFile(FileInfoFor(path));
  auto* viewer = new TfrmChild(Context(), QStringLiteral("Titel"), -1, path, &host);
  QMdiSubWindow* frame = area.addSubWindow(viewer);
  // With WA_DeleteOnClose the frame is deleted when it closes, which empties subWindowList.
  frame->setAttribute(Qt::WA_DeleteOnClose);
  frame->show();
  QApplication::processEvents();
  QStringList closed;
  QObject::connect(viewer, &TfrmChild::closing, [&](TfrmChild* v) { closed << v->ScanPath(); });
  viewer->CloseViewer();
  // Lets the close and deferred deletion run before the list is checked.
  QApplication::processEvents();
  EXPECT_EQ(closed, QStringList{path});
  EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(FrmChildTest, ReducedViewerHidesItsControls) {
  const QString path = WriteScan(QStringLiteral("cosmetic.d4w"));
  // Device code 204, written into its short slot, selects the reduced viewer.
  Patch(path, layout::kDeviceCode, MakeSlot("204", layout::kShortWidth));
  // With AutoHautdicke set, the skin thickness button is shown and starts checked.
  state.settings.AutoHautdicke = true;
  const auto window = OpenWindow(path);
  EXPECT_EQ(window->Model().Own().DeviceCode, 204);
  EXPECT_EQ(Find<QTabWidget>(*window, "pctrlMain")->tabText(0), "B-Scan");
  EXPECT_FALSE(ToolbarShows(*window, "btnHF"));
  EXPECT_FALSE(ToolbarShows(*window, "btnHilbert"));
  EXPECT_TRUE(ToolbarShows(*window, "btnSkinThickness"));
  EXPECT_TRUE(Find<QToolButton>(*window, "btnSkinThickness")->isChecked());
  EXPECT_TRUE(Find<QToolButton>(*window, "btnMeas_Rect")->isHidden());
  // Without the HF button, H has no effect and mode 0 stays.
  QTest::keyClick(window.get(), Qt::Key_H);
  EXPECT_EQ(window->Model().DisplayMode(), 0) << "no HF button, no HF key";
}

TEST_F(FrmChildTest, AdjustmentDialogControlsChangeTheSettings) {
  // Set before construction, so the slider and label start from gain 3.
  state.adjustment.gain = 3;
  TfrmBildbearbeitung dialog(state.adjustment, 0);
  dialog.show();
  EXPECT_EQ(dialog.size(), QSize(349, 575));
  EXPECT_EQ(Find<QSlider>(dialog, "tbGain")->value(), 3);
  EXPECT_EQ(Find<QLabel>(dialog, "lblGain")->text(), "Gain: 3 dB");
  EXPECT_EQ(Find<QLabel>(dialog, "lblDynamic")->text(), "Dynamische Verstärkung");
  // A TGC slider step is half a dB per mm: 7 gives 3.5.
  Find<QSlider>(dialog, "tbTGC")->setValue(7);
  EXPECT_EQ(state.adjustment.dialogTGC, 3.5);
  EXPECT_EQ(Find<QLabel>(dialog, "lblTGC")->text(), "TGC: 3.5 dB / mm");
  ClickBox(Find<QCheckBox>(dialog, "cbPositiveWerte"));
  EXPECT_EQ(state.adjustment.hideMode, 1);
  // The two hide boxes exclude each other: checking negative values gives mode 2 and unchecks
  // positive values.
  ClickBox(Find<QCheckBox>(dialog, "cbNegativeWerte"));
  EXPECT_EQ(state.adjustment.hideMode, 2);
  EXPECT_FALSE(Find<QCheckBox>(dialog, "cbPositiveWerte")->isChecked());
  ClickBox(Find<QCheckBox>(dialog, "cbGleichanteil"));
  EXPECT_TRUE(state.adjustment.dcRemoval);
  // Reset zeroes gain, TGC, hide mode and DC removal and brings the controls back to match.
  QTest::mouseClick(Find<QPushButton>(dialog, "btnReset"), Qt::LeftButton);
  EXPECT_EQ(state.adjustment.gain, 0);
  EXPECT_EQ(state.adjustment.dialogTGC, 0);
  EXPECT_FALSE(state.adjustment.dcRemoval);
  EXPECT_EQ(state.adjustment.hideMode, 0);
  EXPECT_FALSE(Find<QCheckBox>(dialog, "cbNegativeWerte")->isChecked());
  EXPECT_EQ(Find<QSlider>(dialog, "tbTGC")->value(), 0);
  EXPECT_FALSE(Find<QWidget>(dialog, "TntCbScanVerschieben")->isEnabled());
}

TEST_F(FrmChildTest, TheAdjustmentDialogOfAViewerChangesItsPicture) {
  const auto window = OpenPatternWindow();
  ChildModel& model = window->Model();
  // Copies the samples so the change made by the dialog can be detected.
  const std::vector<std::uint8_t> stored = model.Own().Samples;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<TfrmBildbearbeitung*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    Find<QSlider>(*dialog, "tbGain")->setValue(9);
    dialog->accept();
  });
  // The first action of the picture popup menu opens the adjustment dialog modally.
  QAction* item = window->findChild<QMenu*>(QStringLiteral("PopupBild"))->actions().first();
  ASSERT_EQ(item->objectName(), "Bildbearbeitung");
  item->trigger();
  EXPECT_EQ(state.adjustment.gain, 9);
  // Accepting keeps the adjusted samples, writes them to state.current and recolours the gain
  // label.
  EXPECT_NE(model.Own().Samples, stored) << "closing the dialog keeps the adjustment";
  EXPECT_EQ(model.Own().Samples, state.current.Samples);
  EXPECT_EQ(Find<QLabel>(*window, "lblGainTiefe")->palette().color(QPalette::WindowText), QColor(0x34, 0x74, 0xB4));
}

TEST_F(FrmChildTest, ZoomWindowFollowsThePreviewMouse) {
  QImage picture(4096, 1536, QImage::Format_ARGB32);
  picture.fill(qRgb(20, 40, 60));
  // The zoom is opened on a 4096x1536 picture centred at (100, 100).
  TfrmZoom zoom(picture, {100, 100}, 0);
  zoom.show();
  auto* preview = Find<QWidget>(zoom, "Img32zoomPrev");
  EXPECT_EQ(preview->size(), QSize(242, 192));
  EXPECT_EQ(Find<QPushButton>(zoom, "pnlClose")->text(), "Schließen");
  QTest::mousePress(preview, Qt::LeftButton, Qt::NoModifier, {50, 60});
  QTest::mouseRelease(preview, Qt::LeftButton, Qt::NoModifier, {50, 60});
  // A click in the preview stores its position, in preview coordinates, as the new centre.
  EXPECT_EQ(zoom.Model().StoredCentre(), QPoint(50, 60));
  QTest::mouseDClick(preview, Qt::LeftButton, Qt::NoModifier, {50, 60});
  // A double-click sets magnification 11, and the scroll bar follows.
  EXPECT_EQ(zoom.Model().Magnification(), 11);
  EXPECT_EQ(Find<QScrollBar>(zoom, "sbMagnification")->value(), 11);
  // At magnification 7 the view becomes 2048x768.
  Find<QScrollBar>(zoom, "sbMagnification")->setValue(7);
  EXPECT_EQ(zoom.Model().Pictures().view.size(), QSize(2048, 768));
  QTest::mouseClick(Find<QPushButton>(zoom, "pnlClose"), Qt::LeftButton);
  EXPECT_FALSE(zoom.isVisible());
}

TEST_F(FrmChildTest, ScanLoopDialogStepsThroughTheFrames) {
  const QString path = WriteScan(QStringLiteral("loop.d4w"));
  // Three loop frames, each a pattern picture followed by a gain text such as "61 %" and a depth
  // text, each in its own fixed-width slot.
  for (int n = 1; n <= 3; ++n) {
    QByteArray frame = PatternPicture(n);
    frame += MakeSlot(QStringLiteral("%1 %").arg(60 + n).toLatin1(), kLoopTextWidth);
    frame += MakeSlot("100", kLoopTextWidth);
    WriteAll(LoopFramePath(path, n), frame);
  }
  const auto window = OpenWindow(path);
  // The loop button and panel only appear because loop frame files exist next to the scan.
  EXPECT_TRUE(ToolbarShows(*window, "btnScanLoop"));
  EXPECT_TRUE(Find<QWidget>(*window, "pnlScanLoop")->isVisible());
  // Frame 0 stands for the scan itself.
  EXPECT_EQ(Find<QLabel>(*window, "lblScanLoopPanel")->text(), "Loop: 0");
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<TfrmScanLoop*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Find<QLabel>(*dialog, "lblNr")->text(), "1 / 3");
    EXPECT_EQ(Find<QLabel>(*dialog, "lblSpeed")->text(), "300 ms");
    // Moving the scroll bar to 3 shows the last of the three frames.
    Find<QScrollBar>(*dialog, "sbScanLoop")->setValue(3);
    EXPECT_EQ(Find<QLabel>(*dialog, "lblNr")->text(), "3 / 3");
    dialog->accept();
  });
  QTest::mouseClick(Find<QToolButton>(*window, "btnScanLoop"), Qt::LeftButton);
  // Accepting the dialog selects frame 3 in the viewer, and its stored gain text, 63 %, replaces
  // the scan's 100 %.
  EXPECT_EQ(window->Model().LoopFrame(), 3);
  EXPECT_EQ(Find<QLabel>(*window, "lblScanLoopPanel")->text(), "Loop: 3");
  EXPECT_EQ(Find<QLabel>(*window, "lblGainTiefe")->text(), "63 %\n8 mm");
  // The panel steps back to the scan itself.
  Find<QSpinBox>(*window, "UpDown1")->setValue(4);
  EXPECT_EQ(window->Model().LoopFrame(), 0);
  EXPECT_EQ(Find<QLabel>(*window, "lblScanLoopPanel")->text(), "Loop: 0");
}

}  // namespace
