// The measuring controls of a viewer, driven as a user drives them: tool buttons and read-outs
// on "Messen" and "A-Bild", the rectangle with its distribution and export, slots stored,
// recalled after the scan was opened again and deleted, clearing, the density popup and the
// rectangle dialog with its presets.
#include "viewer/analysis/MeasurementWindows.h"

#include "common/IniFile.h"
#include "viewer/analysis/SlotStore.h"
#include "viewer/child/UnitChild.h"
#include "viewer/child/tests/ChildFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace zep;
using namespace zep::child;
using namespace zep::child::test;
using namespace zep::analysis;

namespace {

class MeasurementWindowTest : public ChildFixture {
 protected:
  struct Viewer {
    // The window is owned here; the connection pointer stays null until OpenViewer sets it from
    // ConnectMeasurements.
    std::unique_ptr<TfrmChild> window;
    MeasurementConnection* connection = nullptr;
    ChildModel& Model() { return window->Model(); }
    // The size of the widget "img2". Every press, move and release is passed this size along with
    // the point.
    QSize Layer() { return window->findChild<QWidget*>(QStringLiteral("img2"))->size(); }
    QString Text(const char* label) { return window->findChild<QLabel*>(QString::fromLatin1(label))->text(); }
    // Returns null when no tool button has that name. The first test asserts non-null before it
    // uses a button.
    QToolButton* Button(const char* name) { return window->findChild<QToolButton*>(QString::fromLatin1(name)); }
    // Presses at the first point, moves through each later point and releases at the last one. A
    // one-point list therefore presses and releases at the same place with no move. The list must
    // not be empty.
    void Drag(std::initializer_list<QPoint> path) {
      auto p = path.begin();
      Model().Press(*p, Layer(), Qt::LeftButton);
      for (++p; p != path.end(); ++p) Model().Move(*p, Layer());
      Model().Release(*(path.end() - 1), Layer(), Qt::LeftButton);
    }
  };

  // state.current is loaded from the same file first. This lets the tests compute expected
  // read-outs with the library functions from the same data the window shows.
  Viewer OpenViewer(const QString& path) {
    state.current.LoadFromFile(FileInfoFor(path));
    Viewer v;
    v.window = std::make_unique<TfrmChild>(Context(), QStringLiteral("Titel"), -1, path, &host);
    v.connection = ConnectMeasurements(*v.window, Context());
    // A fixed window size keeps the layout the same on each run.
    v.window->resize(1100, 700);
    v.window->show();
    // Events are processed after showing so the window is laid out before the tab switch.
    QApplication::processEvents();
    // Selects the tab at index 2 of pctrlMain. The events that follow are processed before any
    // label is read.
    v.window->findChild<QTabWidget*>(QStringLiteral("pctrlMain"))->setCurrentIndex(2);
    QApplication::processEvents();
    return v;
  }
};

// Each tool button is checked for its tooltip and enabled state. The volume and magnetic tools
// start disabled, and the line tool starts checked.
TEST_F(MeasurementWindowTest, ToolButtonsHintsAndFourLineReadouts) {
  Viewer v = OpenViewer(WriteScan(QStringLiteral("a.d4w")));
  struct Tool {
    const char* name;
    const char* hint;
    bool enabled;
  } tools[] = {{"btnMeas_Line", "Rechteckmessung (4-Linien-Messung)", true},
               {"btnMeas_Rect", "Arealmessung mit definiertem Rechteck", true},
               {"btnMeas_Poly", "Freihandform", true},
               {"btnSelect", "Längenmessung (Freihandlinie)", true},
               {"btnLine", "Einfache Distanzmessung (Geradenmessung)", true},
               {"btnMeas_skinthickness1", "Drei-Punkt Distanzmessung", true},
               {"btnM_Clear", "Aktuelle Messung löschen", true},
               {"sbVolume", "Volumen", false},
               {"btnMeas_Magnetic", "Automatische Konturmessung", false}};
  for (const Tool& t : tools) {
    ASSERT_NE(v.Button(t.name), nullptr) << t.name;
    EXPECT_EQ(v.Button(t.name)->toolTip(), QString::fromUtf8(t.hint)) << t.name;
    EXPECT_EQ(v.Button(t.name)->isEnabled(), t.enabled) << t.name;
  }
  EXPECT_TRUE(v.Button("btnMeas_Line")->isChecked());
  // The Messen lines' read-outs are the library's, in both label twins.
  const FourLineReadouts r = EvaluateFourLines(state.current, {{256, 683, 341, 128}, LinePage::Messen, false, 0, 36});
  EXPECT_EQ(v.Text("lblMeas_TiefeTNT"), r.depth);
  EXPECT_EQ(v.Text("lblMeas_Tiefe"), r.depth);
  EXPECT_EQ(v.Text("lblMeas_Dichte"), r.density);
  EXPECT_EQ(v.Text("lblMeas_Pixels"), r.pixelCount);
  EXPECT_EQ(v.Model().CurrentReadouts().density, r.density);
  // "A-Bild": no density without btnSumA.
  v.Model().SetPage(Page::A);
  EXPECT_EQ(v.Text("lblA_Dichte"), QStringLiteral("n.a."));
  EXPECT_EQ(v.Text("lblA_TiefeTNT"), EvaluateFourLines(state.current, {{192, 683, 341, 96}, LinePage::A, false, 0, 36}).depth);
}

// With an M-mode phantom every tool except the line tool is disabled, and the width read-out ends
// in seconds.
TEST_F(MeasurementWindowTest, MModeScansMeasureWithTheLinesOnly) {
  phantom::PhantomOptions options;
  options.mmode = true;
  Viewer v = OpenViewer(WriteScan(QStringLiteral("m.d4w"), QStringLiteral("d4w"), options));
  for (const char* name : {"btnMeas_Rect", "btnMeas_Poly", "btnSelect", "btnLine", "btnM_Clear"})
    EXPECT_FALSE(v.Button(name)->isEnabled()) << name;
  EXPECT_TRUE(v.Button("btnMeas_Line")->isEnabled());
  EXPECT_TRUE(v.Text("lblMeas_BreiteTNT").endsWith(QStringLiteral(" s")));
}

// Selecting the rectangle unchecks the line tool. Before any drag the read-outs already show the
// default 1000 µm by 1.00 mm² rectangle, and the lines panel is hidden.
TEST_F(MeasurementWindowTest, RectangleWithDistributionAndExport) {
  Viewer v = OpenViewer(WriteScan(QStringLiteral("r.d4w")));
  v.Button("btnMeas_Rect")->click();
  EXPECT_EQ(v.Model().MeasurementTool(), kToolRectangle);
  EXPECT_TRUE(v.Button("btnMeas_Rect")->isChecked());
  EXPECT_FALSE(v.Button("btnMeas_Line")->isChecked());
  EXPECT_EQ(v.Text("lblMeas_TiefeTNT"), QStringLiteral("1000 µm"));
  EXPECT_EQ(v.Text("lblMeas_AreaTNT"), QStringLiteral("1.00 mm²"));
  EXPECT_FALSE(v.window->findChild<QWidget*>(QStringLiteral("PanelLines"))->isVisible());
  // The drag moves the rectangle, and the value distribution panel appears.
  v.Drag({{300, 100}, {320, 120}});
  auto* distribution = v.window->findChild<QWidget*>(QStringLiteral("Img32Werteverteilung"));
  EXPECT_TRUE(distribution->isVisible());
  // The expected pixel count and density are computed from the rectangle's position in image
  // cells, not layer pixels.
  const RectangleResult r = EvaluateRectangle(state.current, v.connection->Tools().RectangleInCells());
  EXPECT_EQ(v.Text("lblMeas_Pixels"), QString::number(r.sums.n));
  EXPECT_EQ(v.Text("lblMeas_Dichte"), DensityLabel(36, r.sums.Density()));
  // A click on the distribution image writes the exported values next to the scan, as "<scan file
  // name> exported-values.txt".
  QTest::mouseClick(v.window->findChild<QLabel*>(QStringLiteral("Img32WerteverteilungBild")), Qt::LeftButton);
  EXPECT_TRUE(QFile::exists(PathOf(QStringLiteral("r.d4w exported-values.txt"))));
}

// Values captured in the inner scope are compared after the scan is opened again in a new viewer.
// Destroying the first viewer at the end of the scope ensures the second one reads only what
// reached the file.
TEST_F(MeasurementWindowTest, SlotsStoredRecalledAfterReopeningAndDeleted) {
  const QString path = WriteScan(QStringLiteral("s.d4w"));
  std::vector<QPoint> outline;
  QString areaPixels;
  QPoint rectangle;
  {
    Viewer v = OpenViewer(path);
    QStringList names{QStringLiteral("Linien"), QStringLiteral("Rechteck"), QStringLiteral("Fläche")};
    // Each click on an empty slot button takes the next name from this list: slot 2 gets "Linien",
    // slot 3 "Rechteck" and slot 4 "Fläche".
    v.connection->askName = [&names]() -> std::optional<QString> { return names.takeFirst(); };
    // The phantom's skin thickness is in slot 1.
    EXPECT_TRUE(v.Button("SpeedButton1")->autoRaise());
    EXPECT_EQ(v.Button("SpeedButton1")->toolTip(), QStringLiteral("Hautdicke"));
    v.Model().SetLines(zep::child::Page::Messen, {100, 200, 300, 50});
    v.Button("SpeedButton2")->click();
    v.Button("btnMeas_Rect")->click();
    // A one-point drag places the rectangle centre at (400, 150) without moving it.
    v.Drag({{400, 150}});
    rectangle = v.connection->Tools().RectangleCentre();
    v.Button("SpeedButton3")->click();
    v.Button("btnMeas_Poly")->click();
    // The outline keeps the four moves but not the press at (0, 0), as the tool tests show.
    v.Drag({{0, 0}, {100, 50}, {300, 60}, {250, 200}, {90, 180}});
    outline = v.connection->Tools().PointList();
    areaPixels = v.Text("lblMeas_Pixels");
    v.Button("SpeedButton4")->click();
    // "Abbruch" stores nothing.
    v.connection->askName = [] { return std::optional<QString>(); };
    v.Button("SpeedButton5")->click();
    EXPECT_TRUE(v.Button("SpeedButton2")->autoRaise());
    EXPECT_EQ(v.Button("SpeedButton4")->toolTip(), QStringLiteral("Fläche"));
    EXPECT_FALSE(v.Button("SpeedButton5")->autoRaise());
  }
  Viewer v = OpenViewer(path);
  EXPECT_EQ(v.Button("SpeedButton3")->toolTip(), QStringLiteral("Rechteck"));
  v.Button("SpeedButton2")->click();
  // Recalling slot 2 switches the tool back to lines and restores the stored line positions.
  EXPECT_EQ(v.Model().MeasurementTool(), kToolLines);
  EXPECT_EQ(v.Model().MLines(), (LineSet{100, 200, 300, 50}));
  v.Button("SpeedButton4")->click();
  EXPECT_EQ(v.Model().MeasurementTool(), kToolFreeForm);
  EXPECT_EQ(v.connection->Tools().PointList(), outline);
  EXPECT_EQ(v.Text("lblMeas_Pixels"), areaPixels);
  v.Button("SpeedButton3")->click();
  // Stored in image cells: back on the same layer within a pixel.
  EXPECT_NEAR(v.connection->Tools().RectangleCentre().x(), rectangle.x(), 1);
  EXPECT_NEAR(v.connection->Tools().RectangleCentre().y(), rectangle.y(), 1);
  EXPECT_TRUE(v.window->findChild<QWidget*>(QStringLiteral("Img32Werteverteilung"))->isVisible());

  // A right release deletes after the question; the file loses the slot at once.
  dialogs.confirmAnswers = {true};
  QTest::mouseClick(v.Button("SpeedButton2"), Qt::RightButton);
  // The question joins the slot number and its name with "\r".
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Confirm), QStringList{QStringLiteral("Loesche Messung 2: \rLinien")});
  TPicInfo saved;
  ASSERT_TRUE(saved.LoadFromFile(FileInfoFor(path)));
  // SlotUsed counts from zero, so slot 2 is index 1. Index 0 holds the phantom's skin thickness
  // and index 2 holds "Rechteck", and both remain.
  EXPECT_FALSE(SlotUsed(saved, 1));
  EXPECT_TRUE(SlotUsed(saved, 0));
  EXPECT_TRUE(SlotUsed(saved, 2));
  EXPECT_FALSE(v.Button("SpeedButton2")->autoRaise());
}

// btnLine draws a simple distance. Clearing it after a confirmed question switches to the length
// tool (btnSelect) and empties the drawing.
TEST_F(MeasurementWindowTest, ClearAsksAndSelectsTheLengthTool) {
  Viewer v = OpenViewer(WriteScan(QStringLiteral("c.d4w")));
  v.Button("btnLine")->click();
  v.Drag({{100, 100}, {200, 150}});
  EXPECT_FALSE(v.Text("lblMeas_DiagonaleTNT").isEmpty());
  dialogs.confirmAnswers = {true};
  v.Button("btnM_Clear")->click();
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Confirm), QStringList{QStringLiteral("Wollen Sie die Markierung loeschen?")});
  EXPECT_EQ(v.Model().MeasurementTool(), kToolLength);
  EXPECT_TRUE(v.Button("btnSelect")->isChecked());
  EXPECT_TRUE(v.connection->Tools().Drawing().Empty());
  EXPECT_EQ(v.window->findChild<QLabel*>(QStringLiteral("pnlReadouts_2Caption2"))->text(), QStringLiteral("Länge:"));
}

TEST_F(MeasurementWindowTest, DensityPopupChecksAndRecomputes) {
  Viewer v = OpenViewer(WriteScan(QStringLiteral("d.d4w")));
  auto* popup = v.window->findChild<QMenu*>(QStringLiteral("TntPopupDichte"));
  ASSERT_NE(popup, nullptr);
  // aboutToShow is emitted by hand so the popup sets its checks from the current mode before they
  // are inspected.
  emit popup->aboutToShow();
  QAction* absolute = popup->actions()[0];
  QAction* twoDecimals = popup->actions().back();
  EXPECT_TRUE(popup->actions()[2]->isChecked());  // 36: "Absolut && Prozentual", "2 Kommastellen"
  EXPECT_TRUE(twoDecimals->isChecked());
  // Choosing the first item of the first group changes the mode from 36 to 33.
  absolute->trigger();
  EXPECT_EQ(state.settings.DichteView, 33);
  twoDecimals->trigger();  // unchecks the second group: "1 Kommastelle" comes back
  // As with the tool test's checks {1, 16}, the new mode is the sum of both groups' checked
  // values: 1 + 16 = 17.
  EXPECT_EQ(state.settings.DichteView, 17);
  // The density label is recomputed with the new mode right away.
  EXPECT_EQ(v.Text("lblMeas_Dichte"),
            EvaluateFourLines(state.current, {{256, 683, 341, 128}, LinePage::Messen, false, 0, 17}).density);
}

TEST_F(MeasurementWindowTest, RectangleDialogWithPresetsAndTheSettingsFile) {
  // The settings directory must exist so the dialog model can save its file.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(paths.settingsFile).path()));
  Viewer v = OpenViewer(WriteScan(QStringLiteral("q.d4w")));
  // The hook replaces showing the dialog. It builds a real TfrmRechteckform on the model and
  // drives it by its widgets.
  v.connection->editRectangle = [](RectangleDialogModel& model, const QImage& image) {
    TfrmRechteckform dialog(model, image, 0);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Rechteckgröße"));
    // At 4 mm² the dialog shows a side of 2000 µm, and the scroll bar stands at 20. Each scroll
    // step is 100 µm of lateral side.
    dialog.findChild<QRadioButton*>(QStringLiteral("rgRechteckflaeche3"))->click();  // 4 mm²
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblTiefeWert"))->text(), QStringLiteral("2000"));
    EXPECT_EQ(dialog.findChild<QScrollBar*>(QStringLiteral("sbRechteckForm"))->value(), 20);
    // A scroll position of 25 gives a lateral side of 2500 µm. The depth side follows as 4 000 000
    // / 2500 = 1600.
    dialog.findChild<QScrollBar*>(QStringLiteral("sbRechteckForm"))->setValue(25);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblBreiteWert"))->text(), QStringLiteral("2500"));
    auto* preset = dialog.findChild<QToolButton*>(QStringLiteral("btnRechteckStore3"));
    QTest::mouseClick(preset, Qt::RightButton);
    // A right click on a preset button stores the current size. The tooltip reads depth side by
    // lateral side.
    EXPECT_EQ(preset->toolTip(), QStringLiteral("1600 x 2500"));
  };
  // The right release on the rectangle tool selects it and opens the dialog.
  QTest::mouseClick(v.Button("btnMeas_Rect"), Qt::RightButton);
  EXPECT_EQ(v.Model().MeasurementTool(), kToolRectangle);
  EXPECT_EQ(v.connection->Tools().RectangleSizeUm(), (RectangleSize{1600, 2500}));
  EXPECT_EQ(v.Text("lblMeas_BreiteTNT"), QStringLiteral("2500 µm"));
  const IniFile ini(paths.settingsFile);
  // The area is written in µm², and "y3" holds preset 3's lateral side.
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("Rectangle"), QStringLiteral("a"), 0), 4000000);
  EXPECT_EQ(ini.ReadInteger(QStringLiteral("Rectangle"), QStringLiteral("y3"), 0), 2500);
  // The next selection of the tool takes the size from the settings.
  v.Button("btnMeas_Line")->click();
  v.Button("btnMeas_Rect")->click();
  EXPECT_EQ(v.connection->Tools().RectangleSizeUm(), (RectangleSize{1600, 2500}));
}

TEST(TfrmMeasureTest, EnterTakesTheTypedNameAndAbbruchNone) {
  TfrmMeasure dialog;  // the test environment's application runs it
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Messung"));
  // The timer is queued before Ask, so it types the name and presses Return once Ask is waiting
  // for input.
  QTimer::singleShot(0, &dialog, [&dialog] {
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("edtMessungsbezeichnung"));
    QTest::keyClicks(edit, QStringLiteral("Naevus links"));
    QTest::keyClick(edit, Qt::Key_Return);
  });
  EXPECT_EQ(dialog.Ask(), QStringLiteral("Naevus links"));
  // A click on "Abbruch" makes Ask return no name.
  QTimer::singleShot(0, &dialog, [&dialog] { dialog.findChild<QPushButton*>(QStringLiteral("btnAbbruch"))->click(); });
  EXPECT_EQ(dialog.Ask(), std::nullopt);
}

}  // namespace
