/*
 * Builds the scan browser's widgets: folder tree, progress strip, filter panel, scan table,
 * preview panel and their context menus, plus the colour legend dialog, the sub-folder counter
 * window and a large preview window. User actions go to an owned BrowserModel, whose signals feed
 * the widgets back (check boxes, progress, counter, focus, date column). Operations on a row leave
 * as signals for the main window; most check `rowActions_` and the model's focused scan first. The
 * filter and preview panels add themselves to the main column, so the build order in the
 * constructor fixes the top-to-bottom layout.
 */
#include "viewer/browser/ScanBrowser.h"

#include "common/Dialogs.h"
#include "viewer/browser/ScanOperations.h"
#include "viewer/imaging/RowPreview.h"
#include "viewer/main/UnitGlobal.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace zep::browser {
namespace {

// Fixed size of the floating large preview window; `PlaceLargePreview` also uses the width.
constexpr int kLargePreviewWidth = 504;
constexpr int kLargePreviewHeight = 357;
// The large layout of the right panel.
constexpr int kRowHeight = 21;
constexpr int kHeaderHeight = 22;
constexpr int kFilterPanelHeight = 60;
constexpr int kPreviewPanelHeight = 128;
// The small preview's size; the camera thumbnail is placed inside it.
constexpr int kPreviewWidth = 111;
constexpr int kPreviewHeight = 94;
constexpr int kCameraWidth = 30;
constexpr int kCameraHeight = 25;
// 81 + 30 = 111 = kPreviewWidth, so the thumbnail sits flush against the preview's right edge.
constexpr int kCameraLeft = 81;

QString Tr(const char* text) { return QCoreApplication::translate("TfrmMain", text); }

QLabel* ColourSample(const QColor& colour, QWidget* parent) {
  // Auto-fill is needed for the palette's Window colour to paint the label's background.
  auto* sample = new QLabel(parent);
  sample->setFixedSize(40, 16);
  sample->setAutoFillBackground(true);
  QPalette p = sample->palette();
  p.setColor(QPalette::Window, colour);
  sample->setPalette(p);
  return sample;
}

}  // namespace

// ---- TfrmVSTFarben ----

TfrmVSTFarben::TfrmVSTFarben(QWidget* parent, bool german) : QDialog(parent) {
  setObjectName(QStringLiteral("frmVSTFarben"));
  setWindowTitle(Tr("Farben der Scanauflistung"));
  auto* grid = new QGridLayout(this);
  // One legend line per row colour; the `Text` entry uses the dialog's own text colour.
  const struct {
    RowColour colour;
    const char* text;
  } rows[] = {{RowColour::Text, "B-Scan"},
              {RowColour::Purple, "B-Scan mit ScanLoop"},
              {RowColour::Blue, "3D-Scan"},
              {RowColour::Red, "X-Scan"},
              {RowColour::Fuchsia, "X-Scan mit ScanLoop"}};
  int r = 0;
  for (const auto& row : rows) {
    // Column 0 holds a colour swatch and column 1 holds the caption, drawn in that same colour.
    grid->addWidget(ColourSample(RowColourValue(row.colour, palette().color(QPalette::Text)), this), r, 0);
    auto* text = new QLabel(Tr(row.text), this);
    QPalette p = text->palette();
    p.setColor(QPalette::WindowText, RowColourValue(row.colour, p.color(QPalette::WindowText)));
    text->setPalette(p);
    grid->addWidget(text, r++, 1);
  }
  // With German the umlaut spelling is used directly; otherwise the ASCII spelling goes through
  // translation.
  auto* close = new QPushButton(german ? QStringLiteral("Schließen") : Tr("Schliessen"), this);
  close->setObjectName(QStringLiteral("btnClose"));
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  // The close button spans both columns under the last legend line.
  grid->addWidget(close, r, 0, 1, 2, Qt::AlignRight);
}

// ---- TfrmUnterverzeichnisseInfo ----

TfrmUnterverzeichnisseInfo::TfrmUnterverzeichnisseInfo(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frmUnterverzeichnisseInfo"));
  setAutoFillBackground(true);
  QPalette p = palette();
  // Green background with white text, set through the palette; auto-fill makes the window paint
  // it.
  p.setColor(QPalette::Window, QColor(0x00, 0x80, 0x00));
  p.setColor(QPalette::WindowText, Qt::white);
  setPalette(p);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(24, 16, 24, 16);
  auto* wait = new QLabel(Tr("Bitte warten ..."), this);
  QFont big = wait->font();
  big.setPixelSize(18);
  big.setBold(true);
  wait->setFont(big);
  column->addWidget(wait, 0, Qt::AlignHCenter);
  column->addWidget(new QLabel(Tr("(Unterverzeichnisse werden durchsucht)"), this), 0, Qt::AlignHCenter);
  lblNumber_ = new QLabel(QStringLiteral("0"), this);
  lblNumber_->setObjectName(QStringLiteral("lblNumber"));
  lblNumber_->setFont(big);
  column->addWidget(lblNumber_, 0, Qt::AlignHCenter);
  auto* cancel = new QPushButton(Tr("Abbrechen"), this);
  cancel->setObjectName(QStringLiteral("btnAbbrechen"));
  // The button only forwards `cancelled`; the browser decides what cancelling does.
  connect(cancel, &QPushButton::clicked, this, &TfrmUnterverzeichnisseInfo::cancelled);
  column->addWidget(cancel, 0, Qt::AlignHCenter);
  // Sized once here, so `UpdateCounter` can centre it using `rect()`.
  adjustSize();
}

void TfrmUnterverzeichnisseInfo::SetNumber(int number) { lblNumber_->setText(QString::number(number)); }

// ---- TfrmPreview ----

TfrmPreview::TfrmPreview(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frmPreview"));
  // Fixed size, so the picture below is always stretched to 504 × 357.
  setFixedSize(kLargePreviewWidth, kLargePreviewHeight);
}

void TfrmPreview::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void TfrmPreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Black shows while there is no picture; a picture is stretched to the whole window, whatever
  // its aspect ratio.
  painter.fillRect(rect(), Qt::black);
  if (!picture_.isNull()) painter.drawImage(rect(), picture_);
}

// ---- TScanBrowser ----

TScanBrowser::TScanBrowser(TProgramSettings& settings, const imaging::ColourTables& tables, IDialogs& dialogs,
                           std::function<void()> saveSettings, QWidget* parent)
    : QWidget(parent),
      settings_(settings),
      tables_(tables),
      dialogs_(dialogs),
      saveSettings_(saveSettings),
      model_(settings, dialogs, std::move(saveSettings), this) {
  setObjectName(QStringLiteral("ScanBrowser"));
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(4);
  // The tree must exist before it is added to the column.
  BuildTree();
  column->addWidget(vetFolders_, 3);
  pbListing_ = new QProgressBar(this);
  pbListing_->setObjectName(QStringLiteral("pbListing"));
  pbListing_->setFixedHeight(6);
  pbListing_->setTextVisible(false);
  column->addWidget(pbListing_);
  // The filter panel adds itself through `layout()`, so it lands below the progress strip added
  // just before.
  BuildFilterPanel();
  BuildList();
  column->addWidget(vstScans_, 4);
  // The preview panel likewise appends itself, below the scan list.
  BuildPreview();
  // The menus connect to `vstScans_` and `vetFolders_`, so they are built only after both exist.
  BuildListMenu();
  BuildTreeMenu();

  frmCounter_ = new TfrmUnterverzeichnisseInfo(this);
  // `setChecked` does not emit `clicked`, so unticking the box here does not trigger
  // `SetRecursive` again; `CancelSubfolders` does the relisting.
  connect(frmCounter_, &TfrmUnterverzeichnisseInfo::cancelled, this, [this] {
    cbSubfolders_->setChecked(false);
    model_.CancelSubfolders();
  });

  // Each listing re-syncs the two boxes with the model, because the model can change recursion
  // itself, as on Cancel.
  connect(&model_, &BrowserModel::listingStarted, this, [this] {
    cbSubfolders_->setChecked(model_.Recursive());
    cbFilter_->setChecked(model_.FilterOn());
    UpdateProgress();
    UpdateCounter();
  });
  connect(&model_, &BrowserModel::progressChanged, this, &TScanBrowser::UpdateProgress);
  connect(&model_, &BrowserModel::counterChanged, this, &TScanBrowser::UpdateCounter);
  connect(&model_, &BrowserModel::listingFinished, this, [this] {
    vstScans_->setToolTip(model_.Tooltip());
    UpdateProgress();
    UpdateCounter();
  });
  // Selecting the row raises `currentRowChanged`; the handler in `BuildList` ignores the row that
  // is already focused, so the two do not loop.
  connect(&model_, &BrowserModel::focusChanged, this, [this](int row) {
    if (row >= 0)
      vstScans_->setCurrentIndex(model_.List()->index(row, 0));
    else
      vstScans_->clearSelection();
    ShowPreview(row);
  });
  connect(&model_, &BrowserModel::dateColumnMoved, this, &TScanBrowser::ApplyDateColumn);
  ApplyDateColumn(model_.DateColumnFirst());
  // Row actions and the contact export start off until the main window turns them on.
  SetRowActionsAvailable(false);
  SetInternalMode(false);
  // Runs last, because it sets captions on widgets from every Build step.
  RetranslateUi();
}

TScanBrowser::~TScanBrowser() = default;

void TScanBrowser::BuildTree() {
  folders_ = new QFileSystemModel(this);
  // Only folders and drives are shown; files never appear in the tree, and the model stays
  // read-only except while a name is being edited.
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  folders_->setReadOnly(true);
  folders_->setRootPath(QStringLiteral("/"));
  vetFolders_ = new QTreeView(this);
  vetFolders_->setObjectName(QStringLiteral("vetFolders"));
  vetFolders_->setModel(folders_);
  // Only the name column stays; size, type and date are hidden.
  for (int c = 1; c < folders_->columnCount(); ++c) vetFolders_->hideColumn(c);
  vetFolders_->setHeaderHidden(true);
  vetFolders_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  vetFolders_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(vetFolders_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            // Choosing a folder in the tree stores it as LastPath and lists it.
            if (current.isValid()) model_.FolderChosen(folders_->filePath(current));
          });
  // The file system model fills and sorts folders after it has read them: once it has been
  // quiet for a moment, the chosen folder is brought into view again.
  scrollToCurrent_ = new QTimer(this);
  scrollToCurrent_->setSingleShot(true);
  // Every `directoryLoaded` restarts the timer, so the scroll happens 100 ms after the last load
  // in a burst.
  scrollToCurrent_->setInterval(100);
  connect(scrollToCurrent_, &QTimer::timeout, this, [this] {
    const QModelIndex current = vetFolders_->currentIndex();
    if (current.isValid()) vetFolders_->scrollTo(current, QAbstractItemView::PositionAtCenter);
  });
  // `qOverload<>` selects the `start()` that keeps the 100 ms interval.
  connect(folders_, &QFileSystemModel::directoryLoaded, scrollToCurrent_, qOverload<>(&QTimer::start));
  // Names are edited in place only while a folder is being created or renamed.
  connect(vetFolders_->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { folders_->setReadOnly(true); });
  // A renamed folder is listed under its new name.
  connect(folders_, &QFileSystemModel::fileRenamed, this, [this](const QString& path, const QString&, const QString& name) {
    folders_->setReadOnly(true);
    OpenFolder(path + u'/' + name);
  });
}

void TScanBrowser::BuildFilterPanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("pnlFilter"));
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  panel->setFixedHeight(kFilterPanelHeight);
  cbFilter_ = new QCheckBox(panel);
  cbFilter_->setObjectName(QStringLiteral("cbFilter"));
  edFilter_ = new QLineEdit(panel);
  edFilter_->setObjectName(QStringLiteral("edFilter"));
  edFilter_->setContextMenuPolicy(Qt::CustomContextMenu);
  cbSubfolders_ = new QCheckBox(panel);
  cbSubfolders_->setObjectName(QStringLiteral("cbSubfolders"));
  grid->addWidget(cbFilter_, 0, 0);
  grid->addWidget(edFilter_, 0, 1);
  grid->addWidget(cbSubfolders_, 1, 0, 1, 2);
  // The cast relies on the constructor having given this widget its `QVBoxLayout`.
  static_cast<QVBoxLayout*>(layout())->addWidget(panel);

  // `clicked` is used rather than `toggled`, so the `setChecked` calls on `listingStarted` do not
  // start another listing.
  connect(cbFilter_, &QCheckBox::clicked, this, [this](bool on) { model_.SetFilterOn(on); });
  connect(cbSubfolders_, &QCheckBox::clicked, this, [this](bool on) { model_.SetRecursive(on); });
  connect(edFilter_, &QLineEdit::textChanged, this, [this](const QString& text) { model_.SetFilterText(text); });
  connect(edFilter_, &QLineEdit::returnPressed, this, [this] { model_.FilterEnter(); });

  mnuFilter_ = new QMenu(this);
  mnuFilter_->setObjectName(QStringLiteral("mnuFilter"));
  // Each tick writes straight into the model's `FilterFields` through a pointer to member, so it
  // affects the next listing only.
  auto tick = [this](QAction*& action, const char* name, bool FilterFields::*field, bool checked) {
    action = mnuFilter_->addAction(QString());
    action->setObjectName(QLatin1String(name));
    action->setCheckable(true);
    action->setChecked(checked);
    connect(action, &QAction::toggled, this, [this, field](bool on) { model_.Fields().*field = on; });
  };
  // Initial ticks come from a default-constructed `FilterFields`.
  const FilterFields initial;
  tick(actFilterPatNr_, "actFilterPatNr", &FilterFields::patNr, initial.patNr);
  tick(actFilterName_, "actFilterName", &FilterFields::name, initial.name);
  tick(actFilterVorname_, "actFilterVorname", &FilterFields::vorname, initial.vorname);
  tick(actFilterDiag_, "actFilterDiag", &FilterFields::diag, initial.diag);
  tick(actFilterLocal_, "actFilterLocal", &FilterFields::local, initial.local);
  // The examiner entry has no field behind it and stays disabled.
  actFilterExaminer_ = mnuFilter_->addAction(QString());
  actFilterExaminer_->setObjectName(QStringLiteral("actFilterExaminer"));
  actFilterExaminer_->setEnabled(false);
  // The filter field's context menu is replaced by the filter menu.
  connect(edFilter_, &QLineEdit::customContextMenuRequested, this,
          [this](const QPoint& at) { mnuFilter_->popup(edFilter_->mapToGlobal(at)); });
}

void TScanBrowser::BuildList() {
  vstScans_ = new QTableView(this);
  vstScans_->setObjectName(QStringLiteral("vstScans"));
  vstScans_->setModel(model_.List());
  vstScans_->setSelectionBehavior(QAbstractItemView::SelectRows);
  vstScans_->setSelectionMode(QAbstractItemView::SingleSelection);
  vstScans_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Sorting is off, so rows stay in listing order and the model's row numbers match the view's.
  vstScans_->setSortingEnabled(false);
  vstScans_->setShowGrid(false);
  vstScans_->setWordWrap(false);
  vstScans_->verticalHeader()->hide();
  vstScans_->verticalHeader()->setMinimumSectionSize(kRowHeight);
  vstScans_->verticalHeader()->setDefaultSectionSize(kRowHeight);
  vstScans_->horizontalHeader()->setFixedHeight(kHeaderHeight);
  vstScans_->setContextMenuPolicy(Qt::CustomContextMenu);
  QHeaderView* header = vstScans_->horizontalHeader();
  header->setSectionsMovable(true);
  header->setSectionResizeMode(QHeaderView::Interactive);
  header->setSectionsClickable(true);
  header->setHighlightSections(false);
  for (int c = 0; c < kColumnCount; ++c) header->resizeSection(c, ColumnSpecOf(c).width);
  // Qt keeps one minimum for all sections; the narrowest documented one.
  header->setMinimumSectionSize(50);
  connect(header, &QHeaderView::sectionClicked, this, [this](int) { model_.HeaderClicked(); });
  // Resizing back to the minimum emits `sectionResized` again, which then passes. Example: the
  // name column, dragged to 80, snaps back to 110.
  connect(header, &QHeaderView::sectionResized, this, [header](int logical, int, int size) {
    const int minimum = ColumnSpecOf(logical).minWidth;
    if (minimum > 0 && size < minimum) header->resizeSection(logical, minimum);
  });
  connect(vstScans_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            // Forwards only changes of row, which breaks the loop with the `focusChanged` handler.
            if (current.isValid() && current.row() != model_.FocusedRow()) model_.FocusRow(current.row());
          });
  connect(vstScans_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    // Double-click opens a row only while row actions are available.
    if (rowActions_ && index.isValid()) emit openRowRequested(index.row());
  });
  // The filter catches Return, Enter, F4 and F5 before the table handles them.
  vstScans_->installEventFilter(this);
}

void TScanBrowser::BuildPreview() {
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("pnlPreview"));
  panel->setFixedHeight(kPreviewPanelHeight);
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 2, 0, 2);
  auto* left = new QVBoxLayout;
  lblPreviewCaption_ = new QLabel(panel);
  lblPreviewCaption_->setObjectName(QStringLiteral("lblPreview"));
  left->addWidget(lblPreviewCaption_);
  imgPreview_ = new QLabel(panel);
  imgPreview_->setObjectName(QStringLiteral("imgPreview"));
  imgPreview_->setFixedSize(kPreviewWidth, kPreviewHeight);
  imgPreview_->setScaledContents(true);
  imgPreview_->setCursor(Qt::PointingHandCursor);
  // Clicks on the preview are caught in `eventFilter` to open the focused scan.
  imgPreview_->installEventFilter(this);
  left->addWidget(imgPreview_);
  left->addStretch(1);
  row->addLayout(left);
  // The camera thumbnail sits in the preview's top-right corner.
  imgCamera_ = new QLabel(imgPreview_);
  imgCamera_->setObjectName(QStringLiteral("imgCamera"));
  imgCamera_->setGeometry(kCameraLeft, 0, kCameraWidth, kCameraHeight);
  imgCamera_->setScaledContents(true);
  imgCamera_->hide();
  auto* right = new QVBoxLayout;
  lblTissue_ = new QLabel(panel);
  lblTissue_->setObjectName(QStringLiteral("lblTissue"));
  QFont bold = lblTissue_->font();
  bold.setBold(true);
  lblTissue_->setFont(bold);
  right->addWidget(lblTissue_);
  memDiag_ = new QPlainTextEdit(panel);
  memDiag_->setObjectName(QStringLiteral("memDiag"));
  memDiag_->setReadOnly(true);
  memDiag_->setFrameStyle(QFrame::NoFrame);
  // Tall enough for two lines of diagnosis text plus 8 pixels.
  memDiag_->setFixedHeight(2 * memDiag_->fontMetrics().lineSpacing() + 8);
  right->addWidget(memDiag_);
  right->addStretch(1);
  row->addLayout(right, 1);
  static_cast<QVBoxLayout*>(layout())->addWidget(panel);
}

void TScanBrowser::BuildListMenu() {
  mnuList_ = new QMenu(this);
  mnuList_->setObjectName(QStringLiteral("mnuScanList"));
  auto item = [this](const char* name) {
    // Entries start without text; `RetranslateUi` sets every caption.
    QAction* action = mnuList_->addAction(QString());
    action->setObjectName(QLatin1String(name));
    return action;
  };
  actDeleteScan_ = item("actDeleteScan");
  actSaveAs_ = item("actSaveScanAs");
  actXPair_ = item("actOpenXPair");
  actLargePreview_ = item("actLargePreview");
  actLargePreview_->setCheckable(true);
  actNewScanSamePatient_ = item("actNewScanSamePatient");
  actNewScanSamePatientHere_ = item("actNewScanSamePatientHere");
  actLegend_ = item("actLegend");
  actExportContacts_ = item("actExportContacts");
  // Enabled by the main window once it can start scans.
  actNewScanSamePatient_->setEnabled(false);
  actNewScanSamePatientHere_->setEnabled(false);
  // A list that shows "0 Scans" has no patient to start with.
  connect(actNewScanSamePatient_, &QAction::triggered, this, [this] {
    // Needs both a non-empty listing and a real scan row; the bool picks whether the new scan goes
    // into this folder.
    if (!model_.ZeroScans() && model_.FocusedScan()) emit newScanWithPatientRequested(model_.FocusedRow(), false);
  });
  connect(actNewScanSamePatientHere_, &QAction::triggered, this, [this] {
    if (!model_.ZeroScans() && model_.FocusedScan()) emit newScanWithPatientRequested(model_.FocusedRow(), true);
  });

  connect(actDeleteScan_, &QAction::triggered, this, [this] {
    if (!model_.ZeroScans() && model_.FocusedScan()) emit deleteScanRequested(model_.FocusedRow());
  });
  // Save-as and the X-pair need only a real focused scan, without the zero-scans check.
  connect(actSaveAs_, &QAction::triggered, this, [this] {
    if (model_.FocusedScan()) emit saveAsRequested(model_.FocusedRow());
  });
  connect(actXPair_, &QAction::triggered, this, [this] {
    if (model_.FocusedScan()) emit openXPairRequested(model_.FocusedRow());
  });
  connect(actLargePreview_, &QAction::toggled, this, &TScanBrowser::ToggleLargePreview);
  connect(actLegend_, &QAction::triggered, this, &TScanBrowser::ShowLegend);
  connect(actExportContacts_, &QAction::triggered, this, &TScanBrowser::ExportContacts);
  connect(vstScans_, &QTableView::customContextMenuRequested, this, [this](const QPoint& at) {
    // Right-click selects the row under the mouse first.
    const QModelIndex index = vstScans_->indexAt(at);
    if (index.isValid()) model_.FocusRow(index.row());
    const ScanRow* row = model_.FocusedScan();
    // The X-pair entry is enabled only if a file named like the scan with "X" appended exists.
    actXPair_->setEnabled(rowActions_ && row && QFileInfo::exists(row->info.FileName + u'X'));
    // Captions are refreshed before each popup, so they follow the current language.
    RetranslateUi();
    mnuList_->popup(vstScans_->viewport()->mapToGlobal(at));
  });
}

void TScanBrowser::BuildTreeMenu() {
  mnuTree_ = new QMenu(this);
  mnuTree_->setObjectName(QStringLiteral("mnuFolders"));
  auto item = [this](const char* name) {
    QAction* action = mnuTree_->addAction(QString());
    action->setObjectName(QLatin1String(name));
    return action;
  };
  actCreateFolder_ = item("actCreateFolder");
  actRenameFolder_ = item("actRenameFolder");
  actDeleteFolder_ = item("actDeleteFolder");
  actNewScanHere_ = item("actNewScanInFolder");
  // Disabled until `SetNewScanActionsAvailable` turns it on, which also governs F4/F5 in
  // `eventFilter`.
  actNewScanHere_->setEnabled(false);
  // The request carries the tree's current folder path.
  connect(actNewScanHere_, &QAction::triggered, this, [this] { emit newScanInFolderRequested(SelectedFolder()); });
  actToStandardFolder_ = item("actToStandardFolder");
  actSetStandardFolder_ = item("actSetStandardFolder");
  actRefresh_ = item("actRefreshTree");
  connect(actCreateFolder_, &QAction::triggered, this, &TScanBrowser::CreateFolder);
  connect(actRenameFolder_, &QAction::triggered, this, &TScanBrowser::RenameFolder);
  connect(actDeleteFolder_, &QAction::triggered, this, &TScanBrowser::DeleteFolder);
  connect(actToStandardFolder_, &QAction::triggered, this, [this] { OpenFolder(settings_.DataPath); });
  connect(actSetStandardFolder_, &QAction::triggered, this, &TScanBrowser::SetAsStandardFolder);
  connect(actRefresh_, &QAction::triggered, this, &TScanBrowser::RefreshTree);
  connect(vetFolders_, &QTreeView::customContextMenuRequested, this, [this](const QPoint& at) {
    RetranslateUi();
    mnuTree_->popup(vetFolders_->viewport()->mapToGlobal(at));
  });
}

void TScanBrowser::RetranslateUi() {
  // The German captions with umlauts only while the program speaks German.
  const bool german = settings_.Language == 0;
  cbFilter_->setText(Tr("Filter:"));
  cbSubfolders_->setText(Tr("Unterverzeichnisse durchsuchen"));
  lblPreviewCaption_->setText(Tr("Vorschau:"));
  actFilterPatNr_->setText(Tr("Patientennummer"));
  actFilterName_->setText(Tr("Name"));
  actFilterVorname_->setText(Tr("Vorname"));
  actFilterDiag_->setText(Tr("Diagnose"));
  actFilterLocal_->setText(Tr("Lokalisation"));
  actFilterExaminer_->setText(Tr("Untersucher"));
  actDeleteScan_->setText(german ? QStringLiteral("Scan löschen") : Tr("Scan loeschen"));
  actSaveAs_->setText(Tr("Scan speichern unter..."));
  actXPair_->setText(german ? QStringLiteral("Beide X-Scans getrennt öffnen") : Tr("Beide X-Scans getrennt oeffnen"));
  actLargePreview_->setText(german ? QStringLiteral("Großes Vorschaufenster") : Tr("Grosses Vorschaufenster"));
  actNewScanSamePatient_->setText(Tr("Starte neuen Scan mit diesen Patienten-Daten"));
  actNewScanSamePatientHere_->setText(Tr("Starte neuen Scan mit diesen Patienten-Daten in diesem Ordner"));
  actLegend_->setText(Tr("Farben der Scanauflistung"));
  // This caption is English and never translated.
  actExportContacts_->setText(QStringLiteral("Export Contact Details from all Scans"));
  actCreateFolder_->setText(Tr("Ordner erstellen"));
  actRenameFolder_->setText(Tr("Ordner umbenennen"));
  actDeleteFolder_->setText(german ? QStringLiteral("Ordner löschen") : Tr("Ordner loeschen"));
  actNewScanHere_->setText(Tr("Starte neuen Scan in diesem Verzeichnis"));
  actToStandardFolder_->setText(Tr("Zum Standard-Datenordner wechseln"));
  actSetStandardFolder_->setText(Tr("Diesen Ordner als Standard-Datenordner"));
  actRefresh_->setText(Tr("Ansicht aktualisieren"));
  // Column titles are refreshed too, since they depend on language and labels.
  model_.List()->RetitleColumns();
}

void TScanBrowser::changeEvent(QEvent* event) {
  // Qt sends `LanguageChange` when translators change; the base class still gets the event.
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QWidget::changeEvent(event);
}

void TScanBrowser::ApplyLanguage(int code) {
  RetranslateUi();
  // The counter window is hidden; `UpdateCounter` shows it again if a recursive listing runs.
  frmCounter_->hide();
  QFont font = vstScans_->font();
  // The list font of the large layout: height 20, and 10 for Chinese (pixel sizes without the
  // leading that a height counts).
  font.setPixelSize(code == 6 ? 8 : 14);
  vstScans_->setFont(font);
  // An empty folder means nothing has been listed yet, so there is nothing to list again.
  if (!model_.Folder().isEmpty()) model_.Relist();
}

bool TScanBrowser::eventFilter(QObject* watched, QEvent* event) {
  if (watched == vstScans_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Return or Enter opens the focused scan row; returning true keeps the key from the table.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && rowActions_ && model_.FocusedScan()) {
      emit openRowRequested(model_.FocusedRow());
      return true;
    }
    // F4 and F5 start a scan only while the new-scan-in-folder entry is enabled.
    if ((key->key() == Qt::Key_F4 || key->key() == Qt::Key_F5) && actNewScanHere_->isEnabled()) {
      emit startScanRequested();
      return true;
    }
  }
  // A mouse release on the preview opens the focused scan, under the same conditions as Return.
  if (watched == imgPreview_ && event->type() == QEvent::MouseButtonRelease && rowActions_ && model_.FocusedScan()) {
    emit openRowRequested(model_.FocusedRow());
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TScanBrowser::OpenFolder(const QString& folder) {
  const QModelIndex index = folders_->index(folder);
  if (index.isValid()) {
    // Parents are expanded from the innermost outwards, so the row is visible before it becomes
    // current.
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent()) vetFolders_->expand(parent);
    vetFolders_->setCurrentIndex(index);
    vetFolders_->scrollTo(index, QAbstractItemView::PositionAtCenter);
  }
  // The tree lists a folder when it becomes current; one that already was is listed here.
  if (model_.Folder() != folder || !index.isValid()) model_.FolderChosen(folder);
}

QString TScanBrowser::SelectedFolder() const { return folders_->filePath(vetFolders_->currentIndex()); }

// The contact export entry is visible only in internal mode.
void TScanBrowser::SetInternalMode(bool on) { actExportContacts_->setVisible(on); }

void TScanBrowser::SetRowActionsAvailable(bool available) {
  // Besides the menu entries, `rowActions_` gates double-click, Enter and a click on the preview.
  rowActions_ = available;
  actDeleteScan_->setEnabled(available);
  actSaveAs_->setEnabled(available);
  actXPair_->setEnabled(available);
}

void TScanBrowser::SetNewScanActionsAvailable(bool available) {
  actNewScanSamePatient_->setEnabled(available);
  actNewScanSamePatientHere_->setEnabled(available);
  actNewScanHere_->setEnabled(available);
}

void TScanBrowser::ClearPreview() {
  imgPreview_->clear();
  imgCamera_->clear();
  imgCamera_->hide();
  lblTissue_->clear();
  memDiag_->clear();
  // The large picture is dropped too; the large window itself is blanked by `ShowPreview`.
  largePicture_ = QImage();
}

void TScanBrowser::ShowPreview(int row) {
  const ScanRow* scan = model_.List()->Row(row);
  // Without a row, or on a placeholder, all preview fields are cleared and any large window goes
  // black.
  if (!scan || scan->placeholder) {
    ClearPreview();
    if (frmPreview_) frmPreview_->SetPicture({});
    return;
  }
  const TFileInfo& info = scan->info;
  lblTissue_->setText(info.Local);
  memDiag_->setPlainText(info.Diag);
  QImage picture;
  // If rendering fails, the small preview is cleared rather than keeping the previous scan's
  // picture.
  if (imaging::RenderRowPreview(info, settings_.StandardFarbscala, settings_.ScanFilter, tables_, picture))
    imgPreview_->setPixmap(QPixmap::fromImage(picture));
  else
    imgPreview_->clear();
  if (info.Type == ScanType::Scan || info.Type == ScanType::OldFormat || info.Type == ScanType::XPair) {
    // The camera thumbnail is the scan's file name with "1.jpg" appended; without that file the
    // label is hidden.
    const QString camera = info.FileName + QStringLiteral("1.jpg");
    const QImage thumbnail(QFileInfo(camera).isFile() ? QImage(camera) : QImage());
    imgCamera_->setPixmap(QPixmap::fromImage(thumbnail));
    imgCamera_->setVisible(!thumbnail.isNull());
  }
  // The large preview is rendered only while its window exists.
  if (frmPreview_) {
    largePicture_ = QImage();
    imaging::RenderLargePreview(info, settings_.StandardFarbscala, tables_, largePicture_);
    frmPreview_->SetPicture(largePicture_);
  }
}

void TScanBrowser::UpdateProgress() {
  // A maximum of at least 1 keeps the bar from Qt's busy display, which shows when both maximum
  // and minimum are 0.
  pbListing_->setMaximum(std::max(1, model_.ProgressMaximum()));
  pbListing_->setValue(model_.ProgressValue());
}

void TScanBrowser::UpdateCounter() {
  frmCounter_->SetNumber(model_.CounterNumber());
  // Show and hide happen only on a change of state; the window is centred on the top-level
  // window's geometry each time it appears.
  if (model_.CounterVisible() && !frmCounter_->isVisible()) {
    const QRect screen = window()->geometry();
    frmCounter_->move(screen.center() - frmCounter_->rect().center());
    frmCounter_->show();
  } else if (!model_.CounterVisible() && frmCounter_->isVisible()) {
    frmCounter_->hide();
  }
}

void TScanBrowser::ApplyDateColumn(bool first) {
  QHeaderView* header = vstScans_->horizontalHeader();
  const int from = header->visualIndex(kColDate);
  // The date column goes to visual place 1, right after the name, or last. With 6 columns, `to` is
  // 5.
  const int to = first ? 1 : kColumnCount - 1;
  if (from != to) header->moveSection(from, to);
}

void TScanBrowser::ToggleLargePreview(bool on) {
  // The large window opens only with a real scan focused; it is placed, filled and shown.
  if (on && model_.FocusedScan()) {
    if (!frmPreview_) frmPreview_ = new TfrmPreview(this);
    PlaceLargePreview();
    ShowPreview(model_.FocusedRow());
    frmPreview_->show();
    return;
  }
  if (on) {
    // Without a scan, the tick is removed with signals blocked, so this method is not re-entered
    // through `toggled`.
    QSignalBlocker block(actLargePreview_);
    actLargePreview_->setChecked(false);
  }
  // Switching off deletes the window; the next switch-on creates a new one.
  delete frmPreview_;
  frmPreview_ = nullptr;
}

void TScanBrowser::PlaceLargePreview() {
  const QWidget* panel = parentWidget() ? parentWidget() : this;
  const QPoint origin = panel->mapToGlobal(QPoint(0, 0));
  // The window sits left of the browser's parent, with a 4-pixel gap: x = origin.x − 4 − 504.
  frmPreview_->move(origin.x() - 4 - kLargePreviewWidth, origin.y());
}

void TScanBrowser::ShowLegend() {
  // The legend is modal and is destroyed when it closes.
  TfrmVSTFarben legend(this, settings_.Language == 0);
  legend.exec();
}

void TScanBrowser::ExportContacts() {
  // Failures are reported by the model's error box; the return value is not needed here.
  model_.ExportContacts(ProgramFolder(), QDateTime::currentDateTime());
}

void TScanBrowser::CreateFolder() {
  const QModelIndex parent = vetFolders_->currentIndex();
  if (!parent.isValid()) return;
  // Read-only is lifted so `mkdir` and the name editor work; closing the editor restores it.
  folders_->setReadOnly(false);
  const QModelIndex created = folders_->mkdir(parent, QStringLiteral("Neuer Ordner"));
  // On failure the model is made read-only again and the tree is refreshed.
  if (!created.isValid()) {
    folders_->setReadOnly(true);
    RefreshTree();
    return;
  }
  vetFolders_->setCurrentIndex(created);
  vetFolders_->edit(created);
}

void TScanBrowser::RenameFolder() {
  const QString selected = SelectedFolder();
  // The standard data folder is never renamed; an information box explains why.
  if (IsStandardDataFolder(selected, settings_.DataPath)) {
    dialogs_.Information(RenameStandardFolderText());
    return;
  }
  folders_->setReadOnly(false);
  vetFolders_->edit(vetFolders_->currentIndex());
}

void TScanBrowser::DeleteFolder() {
  const QString selected = SelectedFolder();
  if (IsStandardDataFolder(selected, settings_.DataPath)) {
    dialogs_.Information(DeleteStandardFolderText());
    return;
  }
  // The tree first moves to the standard data folder, so the folder to delete is no longer the
  // current or listed one.
  OpenFolder(settings_.DataPath);
  // Only an empty folder goes; nothing is ever deleted with its contents.
  if (!QDir().rmdir(selected)) dialogs_.Information(FolderNotEmptyText());
  RefreshTree();
}

void TScanBrowser::RefreshTree() {
  const QString selected = SelectedFolder();
  // If the selected folder is gone, or nothing is selected, the tree falls back to the standard
  // data folder.
  if (selected.isEmpty() || !QFileInfo(selected).isDir()) {
    OpenFolder(settings_.DataPath);
    return;
  }
  // An existing folder is only listed again.
  model_.Relist();
}

void TScanBrowser::SetAsStandardFolder() {
  const QString selected = SelectedFolder();
  if (selected.isEmpty()) return;
  // Both the data path and the network path take the selected folder, and the settings are saved
  // at once.
  settings_.DataPath = selected;
  settings_.NetworkPath = selected;
  if (saveSettings_) saveSettings_();
}

}  // namespace zep::browser
