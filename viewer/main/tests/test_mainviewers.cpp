// The main window with real viewer windows: opening rows of the scan list, activation, the
// colour bar, arrangement, closing and the row operations that act on viewers.
#include "phantom/PhantomFiles.h"
#include "testing/FakeDialogs.h"
#include "viewer/browser/ScanBrowser.h"
#include "viewer/browser/ScanOperations.h"
#include "viewer/child/UnitChild.h"
#include "viewer/main/ProgramState.h"
#include "viewer/main/UnitMain.h"
#include "viewer/main/tests/MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace zep;

namespace {

// Writes phantom scans into the fixture's data folder before Start, so they are listed when the
// window comes up.
class MainViewersTest : public zep::testing::MainWindowFixture {
 protected:
  QString Scan(const QString& name, const QString& diag, const QString& folder = {}) {
    // An empty folder means the standard data folder itself; otherwise a subfolder of it is
    // created.
    const QString dir = folder.isEmpty() ? paths.defaultDataFolder : QDir(paths.defaultDataFolder).filePath(folder);
    EXPECT_TRUE(QDir().mkpath(dir));
    const QString path = QDir(dir).filePath(name);
    phantom::PhantomOptions options;
    options.patient.Diag = diag;
    // A fixed clock keeps each phantom's recorded time identical between runs.
    options.clock = [] { return QDateTime(QDate(2024, 3, 5), QTime(13, 47, 5)); };
    QString error;
    EXPECT_TRUE(phantom::WritePhantom(path, "d4w", options, &error)) << error.toStdString();
    return path;
  }

  QString Focused() {
    const browser::ScanRow* row = window->ScanBrowser()->Model().Focused();
    // An empty string when no row is focused, so comparisons fail instead of dereferencing null.
    return row ? row->info.FileName : QString();
  }
  template <typename T>
  T* Find(const char* name) {
    T* child = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
};

TEST_F(MainViewersTest, RowsOpenOneViewerPerScan) {
  const QString a = Scan("a.d4w", "Erster Befund");
  const QString b = Scan("b.d4w", "Zweiter Befund");
  Start();
  // With no viewer open, close-all and the tiling panels are disabled.
  EXPECT_FALSE(Find<QAction>("actCloseAll")->isEnabled());
  EXPECT_FALSE(Find<QWidget>("pnlTileVertical")->isEnabled());
  Open(a);
  ASSERT_EQ(window->Viewers().size(), 1u);
  child::TfrmChild* first = window->Viewers().front();
  EXPECT_EQ(first->ScanPath(), a);
  // The title is built from the current record, which opening the row set to scan a.
  EXPECT_EQ(first->windowTitle(), browser::ViewerTitle(state.current));
  EXPECT_TRUE(first->windowTitle().contains("Erster Befund"));
  EXPECT_TRUE(window->ViewerWindows().OpenScans().Contains(a));
  EXPECT_TRUE(Find<QAction>("actCloseAll")->isEnabled());
  EXPECT_TRUE(Find<QWidget>("pnlStandardSize")->isEnabled());
  const QSize standard = window->ViewerWindows().StandardSize();
  // A single viewer's standard size is the whole viewport of the client area.
  EXPECT_EQ(standard, window->ClientArea()->viewport()->size()) << "the only viewer fills the client area";

  // Opening a shown scan again raises its viewer instead of adding one.
  Open(a);
  EXPECT_EQ(window->Viewers().size(), 1u) << "a scan on show comes to the front instead";
  Open(b);
  ASSERT_EQ(window->Viewers().size(), 2u);
  child::TfrmChild* second = window->ActiveViewer();
  EXPECT_EQ(second->ScanPath(), b);
  auto* frame = qobject_cast<QMdiSubWindow*>(second->parentWidget());
  // The second viewer is placed at the origin in the standard size taken while only the first was
  // open.
  EXPECT_EQ(frame->geometry(), QRect(QPoint(0, 0), standard));
  EXPECT_EQ(state.current.FileName, b);

  // Activating the first viewer takes the current record and the list's row along.
  window->ClientArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first->parentWidget()));
  // Activation is handled through queued events, so they are processed before checking the current
  // record and the focused row.
  Settle();
  EXPECT_EQ(state.current.FileName, a);
  EXPECT_EQ(Focused(), a);
  // Opening the row of a shown scan brings its viewer to the front.
  Open(b);
  EXPECT_EQ(window->ActiveViewer(), second);
  EXPECT_EQ(state.current.FileName, b);
}

TEST_F(MainViewersTest, OpenedViewersCarryTheSkinEvaluations) {
  const QString a = Scan("a.d4w", "Befund");
  Start();
  Open(a);
  ASSERT_EQ(window->Viewers().size(), 1u);
  child::TfrmChild* viewer = window->Viewers().front();
  for (const char* name : {"btnSkinThickness", "btnSkinAnalyse", "btnKontur", "btnMeas_Magnetic"})
    EXPECT_TRUE(viewer->findChild<QToolButton*>(QString::fromLatin1(name))->isEnabled()) << name;
  viewer->findChild<QToolButton*>(QStringLiteral("btnSkinThickness"))->click();
  // Skin thickness switches the viewer to page A, display mode 4, with the A sum shown.
  EXPECT_EQ(viewer->Model().CurrentPage(), child::Page::A);
  EXPECT_EQ(viewer->Model().DisplayMode(), 4);
  EXPECT_TRUE(viewer->Model().ButtonState().sumA);
}

// A viewer the main window opens comes with its patient data, camera, report and export
// controls working.
TEST_F(MainViewersTest, AnOpenedViewerHasItsModulesConnected) {
  const QString a = Scan("a.d4w", "Erster Befund");
  Start();
  Open(a);
  ASSERT_EQ(window->Viewers().size(), 1u);
  child::TfrmChild* viewer = window->Viewers().front();
  for (const char* name : {"btnShow", "btnPrint", "btnPreview", "btnExport", "btnKamera"}) {
    // Each of these controls must exist and be enabled once the main window has wired the viewer's
    // modules.
    auto* button = viewer->findChild<QToolButton*>(QLatin1String(name));
    ASSERT_NE(button, nullptr) << name;
    EXPECT_TRUE(button->isEnabled()) << name;
  }
  EXPECT_NE(viewer->findChild<QMenu*>("PopupKamera"), nullptr);
  EXPECT_NE(viewer->findChild<QWidget*>("imgKameraBHF"), nullptr);
}

TEST_F(MainViewersTest, ColourBarStepsTheActiveViewer) {
  const QString a = Scan("a.d4w", "A");
  Start();
  auto* bar = Find<QWidget>("pnlColourScale");
  const auto click = [bar](Qt::MouseButton button) {
    // Only a release is sent; the bar acts on it, with the button deciding the step.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), bar->mapToGlobal(QPointF(5, 5)), button, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(bar, &release);
  };
  click(Qt::LeftButton);
  // Without a viewer the click changes nothing and the default scale 4 stays.
  EXPECT_EQ(window->ViewerWindows().ColourScale(), 4) << "no viewer, no change";
  Open(a);
  child::TfrmChild* viewer = window->ActiveViewer();
  ASSERT_NE(viewer, nullptr);
  click(Qt::LeftButton);
  EXPECT_EQ(viewer->Model().ColourScale(), 5);
  click(Qt::RightButton);
  // Both buttons step forward here: left 4 to 5, right 5 to 6.
  EXPECT_EQ(viewer->Model().ColourScale(), 6);
  // The viewer's mode sets the labels of the bar.
  viewer->Model().PressHF();
  EXPECT_EQ(Find<QLabel>("lblColourBar0")->text(), "-128");
  EXPECT_EQ(Find<QLabel>("lblColourBar255")->text(), "127");
}

TEST_F(MainViewersTest, ArrangingAndClosingViewers) {
  const QString a = Scan("a.d4w", "A");
  const QString b = Scan("b.d4w", "B");
  Start();
  Open(a);
  Open(b);
  // Vertical tiling hides the right panel first, so each viewer gets the full height of the
  // enlarged viewport.
  window->TileViewers(Qt::Vertical);
  EXPECT_FALSE(window->RightPanel()->isVisible()) << "tiling hides the scan browser first";
  const QSize area = window->ClientArea()->viewport()->size();
  for (child::TfrmChild* viewer : window->Viewers())
    EXPECT_EQ(qobject_cast<QMdiSubWindow*>(viewer->parentWidget())->height(), area.height());
  window->StandardSizeViewers();
  EXPECT_TRUE(window->RightPanel()->isVisible());
  window->ToggleRightPanel();
  EXPECT_FALSE(window->RightPanel()->isVisible());
  EXPECT_FALSE(Find<QAction>("actShowScanSelection")->isChecked());

  // Closing one of two viewers keeps the panel hidden. Only closing the last one brings the
  // browser back.
  window->ActiveViewer()->CloseViewer();
  Settle();
  EXPECT_EQ(window->Viewers().size(), 1u);
  EXPECT_FALSE(window->ViewerWindows().OpenScans().Contains(b));
  EXPECT_FALSE(window->RightPanel()->isVisible());
  window->Viewers().front()->CloseViewer();
  Settle();
  EXPECT_TRUE(window->Viewers().empty());
  EXPECT_TRUE(window->RightPanel()->isVisible()) << "the last viewer brings the browser back";
  EXPECT_FALSE(Find<QAction>("actCloseAll")->isEnabled());

  Open(a);
  Open(b);
  window->CloseAllViewers();
  // The action is disabled right away, while the viewers themselves are gone only after events are
  // processed.
  EXPECT_FALSE(Find<QAction>("actCloseAll")->isEnabled());
  Settle();
  EXPECT_TRUE(window->Viewers().empty());
  EXPECT_TRUE(window->ViewerWindows().OpenScans().IsEmpty());
}

TEST_F(MainViewersTest, DeletingAScanClosesItsViewer) {
  const QString a = Scan("a.d4w", "A");
  const QString b = Scan("b.d4w", "B");
  // Empty companion files that deleting the scan must remove along with it.
  for (const QString& companion : {a + ".log", a + "SL1", a + "SL2"}) {
    QFile file(companion);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  Start();
  Open(b);
  // The first confirmation is answered No, the second Yes.
  dialogs.confirmAnswers = {false, true};
  emit window->ScanBrowser()->deleteScanRequested(RowOf(a));
  Settle();
  EXPECT_TRUE(QFileInfo::exists(a)) << "No keeps the scan";
  // Even the declined delete opened scan a's row first, giving two viewers.
  ASSERT_EQ(window->Viewers().size(), 2u) << "the row was opened first";
  emit window->ScanBrowser()->deleteScanRequested(RowOf(a));
  Settle();
  // The scan and all three companions are gone, its viewer is closed, and the list keeps only scan
  // b.
  for (const QString& gone : {a, a + ".log", a + "SL1", a + "SL2"}) EXPECT_FALSE(QFileInfo::exists(gone)) << gone.toStdString();
  ASSERT_EQ(window->Viewers().size(), 1u);
  EXPECT_EQ(window->Viewers().front()->ScanPath(), b);
  EXPECT_EQ(window->ScanBrowser()->Model().List()->Count(), 1);
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Confirm).size(), 2);
}

TEST_F(MainViewersTest, TheXPairOpensASecondViewer) {
  const QString a = Scan("a.d4w", "A");
  QString error;
  // Writes the X companion, the scan path with X appended, next to scan a.
  ASSERT_TRUE(phantom::WriteXCompanion(a, phantom::PhantomOptions{}, &error)) << error.toStdString();
  Start();
  emit window->ScanBrowser()->openXPairRequested(RowOf(a));
  Settle();
  ASSERT_EQ(window->Viewers().size(), 2u);
  // Opening the pair gives two viewers, and the X one becomes active.
  EXPECT_EQ(window->ActiveViewer()->ScanPath(), a + "X");
  EXPECT_TRUE(window->ViewerWindows().OpenScans().Contains(a + "X"));
  // The X viewer reads its samples again through the pair's scan file.
  child::TfrmChild* x = window->ActiveViewer();
  const std::vector<std::uint8_t> shown = x->Model().Own().Samples;
  // Recomputing with the new Hilbert setting rereads the samples: their count and the X file name
  // stay, and no error is shown.
  x->Model().SetNewHilbert(true);
  EXPECT_EQ(x->Model().Own().Samples.size(), shown.size());
  EXPECT_EQ(x->Model().Own().FileName, a + "X");
  EXPECT_TRUE(dialogs.Texts(FakeDialogs::Kind::Error).isEmpty());
}

TEST_F(MainViewersTest, ActivationListsTheFolderOfItsScan) {
  const QString a = Scan("a.d4w", "A", "Anna");
  const QString b = Scan("b.d4w", "B", "Bert");
  Start();
  // Each scan is opened while its own subfolder is listed, so activating a viewer later has to
  // switch folders.
  window->ScanBrowser()->OpenFolder(QFileInfo(a).absolutePath());
  Settle();
  Open(a);
  window->ScanBrowser()->OpenFolder(QFileInfo(b).absolutePath());
  Settle();
  Open(b);
  window->ClientArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->Viewers().front()->parentWidget()));
  Settle();
  // Activating a's viewer lists a's folder again and focuses its row.
  EXPECT_EQ(window->ScanBrowser()->Model().Folder(), QFileInfo(a).absolutePath());
  EXPECT_EQ(Focused(), a);
}

}  // namespace
