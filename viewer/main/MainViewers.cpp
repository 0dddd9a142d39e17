// TfrmMain and its viewer windows: opening rows of the scan list, the open-scans list, the
// viewers' activation, arrangement and colour bar, and the scan list's row operations that act
// on viewers (delete, save as, the X-scan pair). The rules are ViewerWindowsModel's.
#include "viewer/main/UnitMain.h"

#include "common/Dialogs.h"
#include "viewer/analysis/MeasurementWindows.h"
#include "viewer/analysis/ViewerEvaluations.h"
#include "viewer/browser/ScanBrowser.h"
#include "viewer/child/UnitChild.h"
#include "viewer/data/FileInfo.h"
#include "viewer/data/ScanFileLayout.h"
#include "viewer/main/UnitGlobal.h"
#include "viewer/series/SeriesWindows.h"
#include "viewer/patient/ViewerPatient.h"
#include "viewer/report/ViewerReports.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace zep {

namespace {

// Returns null both when the model yields no row and for placeholder rows, so each row operation
// needs only one test.
const browser::ScanRow* RealRow(browser::TScanBrowser& scans, int row) {
  const browser::ScanRow* scan = scans.Model().List()->Row(row);
  return scan && !scan->placeholder ? scan : nullptr;
}

// Only these types have one viewer per file. They decide which viewers close after a delete or
// Save As, and whether OpenXPair goes on.
bool SingleScanCode(std::uint8_t type) { return type == ScanType::Scan || type == ScanType::OldFormat; }
// A series and the frames taken from one are shown by the 3D preview.
bool SeriesCode(std::uint8_t type) { return type >= ScanType::Series && type <= ScanType::SeriesFrame; }

}  // namespace

// The row actions are enabled only after their slots are connected. Previews open viewers through
// OpenViewer, so those viewers count towards MayOpen like any other.
void TfrmMain::ConnectViewers() {
  connect(browser_, &browser::TScanBrowser::openRowRequested, this, &TfrmMain::OpenListRow);
  connect(browser_, &browser::TScanBrowser::deleteScanRequested, this, &TfrmMain::DeleteScan);
  connect(browser_, &browser::TScanBrowser::saveAsRequested, this, &TfrmMain::SaveScanAs);
  connect(browser_, &browser::TScanBrowser::openXPairRequested, this, &TfrmMain::OpenXPair);
  browser_->SetRowActionsAvailable(true);
  connect(mdiClient_, &QMdiArea::subWindowActivated, this, &TfrmMain::ViewerActivated);
  connect(pnlStandardSize_, &TIconPanel::clicked, this, &TfrmMain::StandardSizeViewers);
  connect(pnlTileHorizontal_, &TIconPanel::clicked, this, [this] { TileViewers(Qt::Horizontal); });
  connect(pnlTileVertical_, &TIconPanel::clicked, this, [this] { TileViewers(Qt::Vertical); });
  connect(actCloseAll_, &QAction::triggered, this, &TfrmMain::CloseAllViewers);
  connect(actShowScanSelection_, &QAction::triggered, this, &TfrmMain::ToggleRightPanel);
  // Mouse events on the colour scale panel reach this window's event filter.
  pnlColourScale_->installEventFilter(this);
  ShowViewerActions(static_cast<int>(Viewers().size()));
  previews_ = new series::SeriesPreviewHost(context_, this, [this](const QString& title, int seriesIndex) {
    return OpenViewer(title, seriesIndex);
  });
  // The preview button goes in at index 1 of the right column, and only when that column is a
  // QVBoxLayout.
  if (auto* column = qobject_cast<QVBoxLayout*>(pnlRight_->layout()))
    column->insertWidget(1, previews_->Button(), 0, Qt::AlignHCenter);
}

bool TfrmMain::OpeningSeriesPreview() const { return previews_ && previews_->Opening(); }

void TfrmMain::CloseSeriesPreview() {
  if (previews_) previews_->Close();
}

// Subwindows whose widget is not a TfrmChild are skipped. A closed window is still counted until
// it is deleted.
std::vector<child::TfrmChild*> TfrmMain::Viewers() const {
  std::vector<child::TfrmChild*> viewers;
  for (QMdiSubWindow* window : mdiClient_->subWindowList())
    if (auto* viewer = qobject_cast<child::TfrmChild*>(window->widget())) viewers.push_back(viewer);
  return viewers;
}

child::TfrmChild* TfrmMain::ActiveViewer() const {
  QMdiSubWindow* window = mdiClient_->currentSubWindow();
  return window ? qobject_cast<child::TfrmChild*>(window->widget()) : nullptr;
}

// The actions on viewers are enabled while viewers are open; the right panel as the model has it.
void TfrmMain::ShowViewerActions(int openViewers) {
  const bool any = openViewers > 0;
  actCloseAll_->setEnabled(any);
  pnlStandardSize_->setEnabled(any);
  pnlTileHorizontal_->setEnabled(any);
  pnlTileVertical_->setEnabled(any);
  actShowScanSelection_->setEnabled(any);
  // The checked state and the panel's visibility come from the same model value, so they cannot
  // disagree.
  actShowScanSelection_->setChecked(viewers_.RightPanelShown());
  pnlRight_->setVisible(viewers_.RightPanelShown());
}

// ---------------------------------------------------------------------------------------------
// Opening

void TfrmMain::OpenListRow(int row) {
  const browser::ScanRow* scan = RealRow(*browser_, row);
  if (!scan) return;
  // Rows whose type opens neither a series preview nor a viewer are ignored by the next test.
  if (OpeningFor(scan->info.Type) == RowOpening::SeriesPreview) {
    previews_->OpenRow(scan->info);
    return;
  }
  if (OpeningFor(scan->info.Type) != RowOpening::Viewer) return;
  TPicInfo& current = context_.current;
  const bool loaded = current.LoadFromFile(scan->info);
  // A scan cut short still opens with what it holds; one with nothing to show does not.
  ShowCurrentRecord(loaded || current.Samples.size() == static_cast<std::size_t>(layout::kSampleBytes));
}

void TfrmMain::ShowCurrentRecord(bool loaded) {
  if (!loaded) {
    // Nothing to show: the current record goes back to the active viewer.
    if (child::TfrmChild* active = ActiveViewer()) active->Activated();
    return;
  }
  // A scan already listed as open gets no second viewer here.
  if (viewers_.OpenScans().Contains(context_.current.FileName)) {
    BringViewerToFront(context_.current.FileName);
    return;
  }
  OpenViewer(browser::ViewerTitle(context_.current), -1);
}

void TfrmMain::BringViewerToFront(const QString& path) {
  for (child::TfrmChild* viewer : Viewers()) {
    if (viewer->ScanPath() != path) continue;
    auto* window = qobject_cast<QMdiSubWindow*>(viewer->parentWidget());
    if (window == mdiClient_->currentSubWindow()) {
      // Already active: it takes the current record back all the same.
      viewer->Activated();
    } else {
      // Activating another window emits subWindowActivated, and ViewerActivated then calls
      // Activated. Setting the window that is already active emits nothing, which is why the
      // branch above calls Activated itself.
      mdiClient_->setActiveSubWindow(window);
    }
    return;
  }
  // Listed but shown by no viewer: a second entry and a new viewer.
  OpenViewer(browser::ViewerTitle(context_.current), -1);
}

child::TfrmChild* TfrmMain::OpenViewer(const QString& title, int seriesIndex) {
  // MayOpen receives the count before the new viewer is added.
  if (!viewers_.MayOpen(static_cast<int>(Viewers().size()))) {
    // Nothing opens: the current record goes back to the active viewer.
    if (child::TfrmChild* active = ActiveViewer()) active->Activated();
    return nullptr;
  }
  // The viewer is keyed by the current record's file name. viewers_ records the same path, and
  // ScanPath is later compared against it.
  const QString path = context_.current.FileName;
  auto* viewer = new child::TfrmChild(context_, title, seriesIndex, path, this);
  analysis::ConnectSkinEvaluations(*viewer, context_);
  analysis::ConnectMeasurements(*viewer, context_);
  report::ConnectReports(*viewer, context_);
  patient::ConnectPatient(*viewer, context_);
  QMdiSubWindow* window = mdiClient_->addSubWindow(viewer);
  // Closing deletes the window; subWindowList drops it only after that deletion.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(title);
  connect(viewer, &child::TfrmChild::closing, this, &TfrmMain::ViewerClosing);
  // The count now includes the new viewer, which was added to the area above.
  const bool first = viewers_.Opened(path, static_cast<int>(Viewers().size()));
  window->show();
  mdiClient_->setActiveSubWindow(window);
  if (first) {
    // The first viewer fills the whole viewport as a single tile. That size becomes the standard
    // size, which later viewers take at the top-left corner.
    const std::vector<QRect> rects = TileRects(mdiClient_->viewport()->rect(), 1, Qt::Vertical);
    window->setGeometry(rects.front());
    viewers_.RememberStandardSize(window->size());
  } else {
    window->setGeometry(QRect(QPoint(0, 0), viewers_.StandardSize()));
  }
  ShowViewerActions(static_cast<int>(Viewers().size()));
  return viewer;
}

void TfrmMain::ViewerClosing(child::TfrmChild* viewer) {
  // Example: with two viewers open and one closing, remaining is 1.
  const int remaining = static_cast<int>(Viewers().size()) - 1;
  // The closing viewer is still among the windows.
  if (viewers_.Closed(viewer->ScanPath(), remaining)) ShowViewerActions(remaining);
}

void TfrmMain::ViewerActivated(QMdiSubWindow* window) {
  auto* viewer = window ? qobject_cast<child::TfrmChild*>(window->widget()) : nullptr;
  if (!viewer) return;
  viewer->Activated();
  // The bar shows viewers_.ColourScale() as it stands after the model's scale was handed over, not
  // the viewer's value read directly.
  viewers_.ViewerActivated(viewer->Model().ColourScale());
  ShowColourBar(viewers_.ColourScale());
}

// ---------------------------------------------------------------------------------------------
// Arrangement and colour bar

void TfrmMain::CloseAllViewers() {
  // close() is asked of each window; a window that refuses stays open.
  for (QMdiSubWindow* window : mdiClient_->subWindowList()) window->close();
  viewers_.ShowRightPanel(true);
  // Closed windows leave the list only when they are deleted.
  ShowViewerActions(0);
}

void TfrmMain::StandardSizeViewers() {
  for (QMdiSubWindow* window : mdiClient_->subWindowList()) {
    // showNormal restores maximised or minimised windows first, so that the geometry takes effect.
    window->showNormal();
    window->setGeometry(QRect(QPoint(0, 0), viewers_.StandardSize()));
  }
  viewers_.ShowRightPanel(true);
  ShowViewerActions(static_cast<int>(Viewers().size()));
}

void TfrmMain::TileViewers(Qt::Orientation orientation) {
  const QList<QMdiSubWindow*> windows = mdiClient_->subWindowList();
  if (windows.isEmpty()) return;
  viewers_.ShowRightPanel(false);
  ShowViewerActions(static_cast<int>(Viewers().size()));
  // The client area grows by the panel before the viewers share it.
  centralWidget()->layout()->activate();
  // The indexing below relies on TileRects returning one rectangle per window, in subWindowList
  // order.
  const std::vector<QRect> rects = TileRects(mdiClient_->viewport()->rect(), static_cast<int>(windows.size()), orientation);
  for (int i = 0; i < windows.size(); ++i) {
    windows[i]->showNormal();
    windows[i]->setGeometry(rects[static_cast<std::size_t>(i)]);
  }
}

void TfrmMain::ToggleRightPanel() {
  viewers_.ToggleRightPanel(static_cast<int>(Viewers().size()));
  ShowViewerActions(static_cast<int>(Viewers().size()));
}

void TfrmMain::ColourBarClicked(bool rightButton) {
  const auto scale = viewers_.ColourBarClicked(rightButton, static_cast<int>(Viewers().size()));
  // When the model returns no scale, neither the bar nor the viewer changes.
  if (!scale) return;
  ShowColourBar(*scale);
  if (child::TfrmChild* viewer = ActiveViewer()) viewer->SetColourScale(*scale);
}

// ---------------------------------------------------------------------------------------------
// What the viewers ask

void TfrmMain::SelectScanInList(const QString& path) {
  // Only scans listed as open are searched for in the list.
  if (!viewers_.OpenScans().Contains(path)) return;
  browser::BrowserModel& model = browser_->Model();
  // If the focused row already shows this path, FindRow is not called and the focus stays where it
  // is.
  const auto select = [&model, path] {
    const browser::ScanRow* focused = model.Focused();
    if (!focused || focused->info.FileName != path) model.FindRow(path);
  };
  const QString folder = ScanFolder(path);
  if (!NeedsListing(folder, browser_->SelectedFolder(), model.Recursive())) {
    select();
    return;
  }
  // The rows arrive in slices: the scan is looked for once its folder is listed.
  auto* once = new QObject(this);
  connect(&model, &browser::BrowserModel::listingFinished, once, [select, once] {
    once->deleteLater();
    select();
  });
  browser_->OpenFolder(folder);
}

bool TfrmMain::SelectedEntryIsSeries() const {
  const browser::ScanRow* focused = browser_->Model().FocusedScan();
  // SeriesFrame rows do not count as series here.
  return focused && (focused->info.Type == ScanType::Series || focused->info.Type == ScanType::OldSeries);
}

void TfrmMain::SetColourRange(const child::ColourRange& range) {
  lblColourBar0_->setText(range.low);
  lblColourBar255_->setText(range.high);
}

void TfrmMain::StartNewScan() {
  // Clicking only when the button is enabled means a viewer cannot start a scan the main window
  // currently forbids.
  if (btnScan_->isEnabled()) btnScan_->click();
}

// ---------------------------------------------------------------------------------------------
// Row operations

void TfrmMain::DeleteScan(int row) {
  browser::BrowserModel& model = browser_->Model();
  // An empty list offers nothing to delete.
  if (model.ZeroScans()) return;
  const browser::ScanRow* scan = RealRow(*browser_, row);
  if (!scan) return;
  // The row data is copied, so the steps after opening the row, the dialogs and the deletion use
  // their own value rather than the row pointer.
  const TFileInfo info = scan->info;
  // The scan is shown before the question, so the user sees what will be deleted.
  OpenListRow(row);
  if (!context_.dialogs.Confirm(browser::DeleteQuestionText())) return;
  // When deletion fails or is cancelled, viewers stay open and the list is not relisted.
  if (!browser::DeleteScanWithCompanions(info.FileName, context_.dialogs)) return;
  // Only the viewer of the deleted scan closes, whichever viewer is active.
  if (SingleScanCode(info.Type))
    for (child::TfrmChild* viewer : Viewers())
      if (viewer->ScanPath() == info.FileName) viewer->CloseViewer();
  if (SeriesCode(info.Type)) CloseSeriesPreview();
  // The list is relisted after the files are gone, so the deleted row disappears.
  model.Relist();
}

QString TfrmMain::SaveAsPath(const QString& scan) {
  // The German title is the source text that the installed dictionary translates.
  QFileDialog dialog(this, tr("Aktiven Ultraschall-Scan speichern unter..."));
  dialog.setObjectName(QStringLiteral("dlgSaveAs"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QStringLiteral("d4w"));
  dialog.setNameFilter(QStringLiteral("ZEP Scans (*.d4w)"));
  // A copy never replaces a file, so there is nothing to confirm.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setDirectory(context_.settings.SaveToVerzeichnis);
  // The dialog proposes the scan's own file name inside the last Save As folder.
  dialog.selectFile(QFileInfo(scan).fileName());
  // An empty result means cancel, and SaveScanAs stops on it.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

void TfrmMain::SaveScanAs(int row) {
  const browser::ScanRow* scan = RealRow(*browser_, row);
  if (!scan) return;
  const TFileInfo info = scan->info;
  OpenListRow(row);
  const QString target = SaveAsPath(info.FileName);
  if (target.isEmpty()) return;
  browser::CopyScanWithCompanions(info.FileName, target);
  // The chosen folder is kept with a trailing slash and saved at once, so the next Save As starts
  // there.
  context_.settings.SaveToVerzeichnis = QFileInfo(target).absolutePath() + QLatin1Char('/');
  SaveProgramSettings(context_.settings, context_.paths);
  if (SingleScanCode(info.Type))
    for (child::TfrmChild* viewer : Viewers())
      if (viewer->ScanPath() == info.FileName) viewer->CloseViewer();
  if (SeriesCode(info.Type)) CloseSeriesPreview();
}

void TfrmMain::OpenXPair(int row) {
  const browser::ScanRow* scan = RealRow(*browser_, row);
  if (!scan) return;
  const TFileInfo info = scan->info;
  OpenListRow(row);
  // Series rows are opened by OpenListRow but get no X pair.
  if (!SingleScanCode(info.Type)) return;
  // A failed X load returns the current record to the active viewer; a successful one opens the
  // pair's viewer or brings it to the front.
  ShowCurrentRecord(context_.current.LoadXScan(info));
}

}  // namespace zep
