/*
 * The widget-free scan browser: a table model of scan rows and a BrowserModel that owns the
 * listing, filter options, focus and contact export. `ListFolder` resets the state and creates a
 * `FolderListing` whose callbacks append rows to the table and to a running export. Zero-delay
 * timers then drive `Pump`, which runs one slice at a time. Unreadable files only raise a counter
 * during a slice; `Pump` shows their error boxes afterwards and uses `generation_` to notice a
 * listing replaced while a box was open. `Finish` sets the tooltip, focuses the first row and
 * closes the export.
 */
#include "viewer/browser/BrowserModel.h"

#include "common/Dialogs.h"
#include "viewer/main/UnitGlobal.h"

#include <QCoreApplication>
#include <QTimer>

namespace zep::browser {
namespace {

// Entries read per slice of a listing: small enough that the window paints and "Abbrechen"
// answers between slices, large enough that a folder of thousands of scans lists quickly.
constexpr int kSliceBudget = 64;

// Translations are looked up in the main window's context "TfrmMain", so the browser shares that
// window's translation entries.
QString Tr(const char* text) { return QCoreApplication::translate("TfrmMain", text); }

}  // namespace

// Per-column minimum and initial width; any index outside 0..kColumnCount-1 gets {0, 75}. For
// example, column 4 (file name) has no minimum and starts 800 wide.
ColumnSpec ColumnSpecOf(int column) {
  static constexpr ColumnSpec kSpecs[kColumnCount] = {{110, 135}, {75, 90}, {75, 75}, {75, 75}, {0, 800}, {50, 75}};
  return column >= 0 && column < kColumnCount ? kSpecs[column] : ColumnSpec{0, 75};
}

// The file name and date columns never take user labels; an unknown column gets an empty title.
QString ColumnTitle(int column, const TProgramSettings& s) {
  switch (column) {
    case kColName: return s.EigeneLabels ? s.LabelName : Tr("Name");
    case kColVorname: return s.EigeneLabels ? s.LabelVorname : Tr("Vorname");
    case kColBirthday: return s.EigeneLabels ? s.LabelBirthday : Tr("Geburtstag");
    case kColSex: return s.EigeneLabels ? s.LabelSex : Tr("Geschlecht");
    case kColFileName: return Tr("Dateiname");
    case kColDate: return Tr("Datum");
    default: return QString();
  }
}

// `RowColour::Text` returns the caller's `text` colour; every other value has a fixed RGB colour.
QColor RowColourValue(RowColour colour, const QColor& text) {
  switch (colour) {
    case RowColour::Red: return QColor(0xFF, 0x00, 0x00);
    case RowColour::Purple: return QColor(0x80, 0x00, 0x80);
    case RowColour::Fuchsia: return QColor(0xFF, 0x00, 0xFF);
    case RowColour::Blue: return QColor(0x00, 0x00, 0xFF);
    case RowColour::Text: break;
  }
  return text;
}

// ---- ScanListModel ----

ScanListModel::ScanListModel(const TProgramSettings& settings, QObject* parent)
    : QAbstractTableModel(parent), settings_(settings) {}

// The table is flat: any valid parent has no children, so views never expand rows.
int ScanListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }
int ScanListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumnCount; }

// A placeholder row shows its message in the name column only; its other columns show whatever its
// info fields hold.
QVariant ScanListModel::data(const QModelIndex& index, int role) const {
  const ScanRow* row = index.isValid() ? Row(index.row()) : nullptr;
  if (!row) return {};
  if (role == Qt::DisplayRole) {
    const TFileInfo& r = row->info;
    switch (index.column()) {
      case kColName: return row->placeholder ? Tr("Kein Scan gefunden.") : r.Name;
      case kColVorname: return r.Vorname;
      case kColBirthday: return r.Birthday;
      case kColSex: return r.Sex;
      case kColFileName: return r.FileName;
      case kColDate: return r.Date;
      default: return {};
    }
  }
  // A foreground colour is returned only for coloured rows, so `Text` rows keep the view's own
  // text colour; the empty `QColor()` argument is never returned here.
  if (role == Qt::ForegroundRole && row->colour != RowColour::Text) return RowColourValue(row->colour, QColor());
  return {};
}

QVariant ScanListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  return ColumnTitle(section, settings_);
}

void ScanListModel::Clear() {
  // Clearing an already empty list sends no model reset, so views are not reset on every relist of
  // an empty folder.
  if (rows_.empty()) return;
  beginResetModel();
  rows_.clear();
  endResetModel();
}

// Each row is announced as a single insertion at the end, so views grow row by row while a listing
// runs.
void ScanListModel::Append(const ScanRow& row) {
  const int at = Count();
  beginInsertRows({}, at, at);
  rows_.push_back(row);
  endInsertRows();
}

// Gives nullptr for any out-of-range index, including the -1 that `focused_` uses for "no focus".
const ScanRow* ScanListModel::Row(int row) const {
  return row >= 0 && row < Count() ? &rows_[static_cast<std::size_t>(row)] : nullptr;
}

// Tells views to fetch every column title again, which picks up a language or label change.
void ScanListModel::RetitleColumns() { emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1); }

// ---- BrowserModel ----

BrowserModel::BrowserModel(TProgramSettings& settings, IDialogs& dialogs, std::function<void()> saveSettings,
                           QObject* parent)
    : QObject(parent), settings_(settings), dialogs_(dialogs), saveSettings_(std::move(saveSettings)), list_(settings) {}

BrowserModel::~BrowserModel() = default;

// LastPath is changed in the settings here but not saved.
void BrowserModel::FolderChosen(const QString& folder) {
  settings_.LastPath = folder;
  ListFolder(folder);
}

void BrowserModel::ListFolder(const QString& folder) {
  // A listing that another action starts ends a running contact export: it writes nothing more.
  if (exporter_) {
    const QString path = exporter_->Path();
    exporter_.reset();
    emit exportFinished(path);
  }
  // A `Pump` that is waiting on an error box compares this counter afterwards and drops its
  // listing's remaining work if it changed.
  ++generation_;
  // Errors still pending from the old listing are discarded, so they show no boxes.
  pendingErrors_ = 0;
  folder_ = folder;
  list_.Clear();
  focused_ = -1;
  tooltip_ = ScanCountText(0);
  // The counter window appears only for recursive listings; `Finish` hides it again.
  counterVisible_ = options_.recursive;
  FolderListing::Events events;
  // Each row goes to the table first and then to any export; the emitted index is the row just
  // appended (Count − 1).
  events.rowAdded = [this](const ScanRow& row) {
    list_.Append(row);
    if (exporter_) exporter_->Append(row);
    emit rowAdded(list_.Count() - 1);
  };
  // Each unreadable file gets its error box, shown between slices (a box runs an event loop,
  // which must not see a listing half-way through a step); the listing goes on.
  events.unreadable = [this](const QString&) { ++pendingErrors_; };
  // Assigning the new listing destroys the previous one, so its callbacks stop.
  listing_ = std::make_unique<FolderListing>(folder, options_, std::move(events));
  emit listingStarted();
  SchedulePump();
}

void BrowserModel::SchedulePump() {
  // Pumps are coalesced: while a zero-delay call is pending, further requests add nothing.
  if (pumpScheduled_) return;
  pumpScheduled_ = true;
  QTimer::singleShot(0, this, [this] {
    pumpScheduled_ = false;
    Pump();
  });
}

void BrowserModel::Pump() {
  if (!listing_) return;
  // `dialogs_.Error` runs an event loop, so timers can call `Pump` again from inside a slice; the
  // re-entrant call retries every 10 ms instead of stepping the listing twice.
  if (pumping_) {
    // An error box of the running slice is open; the listing goes on once it is answered.
    QTimer::singleShot(10, this, [this] { Pump(); });
    return;
  }
  pumping_ = true;
  // Captured before the step so the code can tell whether an error box below started a new
  // listing.
  const int generation = generation_;
  const bool done = listing_->Step(kSliceBudget);
  // One box per unreadable file, shown only after the step has returned; the loop stops as soon as
  // a box's handler has started another listing.
  while (pendingErrors_ > 0 && generation == generation_) {
    --pendingErrors_;
    dialogs_.Error(FileAccessErrorText());
  }
  pumping_ = false;
  // The user started another listing while an error box was open: this one is gone.
  if (generation != generation_) return;
  emit progressChanged();
  emit counterChanged();
  // A finished listing ends here; otherwise the next slice is queued, so the event loop runs
  // between slices.
  if (done)
    Finish();
  else
    SchedulePump();
}

// Pumps synchronously until the listing ends. Inside an error box (`pumping_`), `Pump` would only
// reschedule itself, so the loop stops instead of spinning.
void BrowserModel::RunListing() {
  while (listing_ && !pumping_) Pump();
}

void BrowserModel::Finish() {
  // Total is read before the listing is destroyed, because the tooltip needs it afterwards.
  const int total = listing_->Total();
  listing_.reset();
  counterVisible_ = false;
  tooltip_ = ScanCountText(total);
  emit counterChanged();
  emit progressChanged();
  // The first row gets focus after every listing; an empty list leaves no focus (-1).
  FocusRow(list_.Count() > 0 ? 0 : -1);
  if (exporter_) {
    const QString path = exporter_->Path();
    exporter_.reset();
    emit exportFinished(path);
  }
  emit listingFinished();
}

// Without a running listing, progress and counter read 0.
int BrowserModel::ProgressValue() const { return listing_ ? listing_->ProgressValue() : 0; }
int BrowserModel::ProgressMaximum() const { return listing_ ? listing_->ProgressMaximum() : 0; }
int BrowserModel::CounterNumber() const { return listing_ ? listing_->SubfoldersToVisit() : 0; }

void BrowserModel::SetFilterOn(bool on) {
  options_.filterOn = on;
  Relist();
}

// Typing only stores the text; the filter takes effect at Enter or on the next listing.
void BrowserModel::FilterEnter() {
  if (options_.filterOn) Relist();
}

void BrowserModel::SetRecursive(bool on) {
  options_.recursive = on;
  Relist();
}

void BrowserModel::CancelSubfolders() {
  // The running listing is cancelled first; `SetRecursive(false)` then replaces it with a
  // non-recursive listing of the same folder.
  if (listing_) listing_->Cancel();
  SetRecursive(false);
}

const ScanRow* BrowserModel::Focused() const { return list_.Row(focused_); }

const ScanRow* BrowserModel::FocusedScan() const {
  const ScanRow* row = Focused();
  return row && !row->placeholder ? row : nullptr;
}

void BrowserModel::FocusRow(int row) {
  // Any row that does not exist becomes -1; the signal is emitted even when the focus is
  // unchanged.
  focused_ = list_.Row(row) ? row : -1;
  emit focusChanged(focused_);
}

bool BrowserModel::FindRow(const QString& path) {
  // Linear search with an exact, case-sensitive string compare; the first match wins.
  for (int i = 0; i < list_.Count(); ++i) {
    if (list_.Row(i)->info.FileName == path) {
      FocusRow(i);
      return true;
    }
  }
  return false;
}

bool BrowserModel::DateColumnFirst() const { return settings_.VSTDatumsanzeige; }

void BrowserModel::HeaderClicked() {
  // Any header click toggles the date column's place, and the setting is saved at once.
  settings_.VSTDatumsanzeige = !settings_.VSTDatumsanzeige;
  if (saveSettings_) saveSettings_();
  emit dateColumnMoved(settings_.VSTDatumsanzeige);
}

bool BrowserModel::ExportContacts(const QString& programFolder, const QDateTime& now) {
  auto exporter = std::make_unique<ContactExport>();
  const QString path = ContactExportFileName(programFolder, now);
  // `Begin` writes the header lines; when it fails, the error is shown and no listing starts.
  if (!exporter->Begin(path, ContactLabelsFrom(settings_))) {
    dialogs_.Error(ContactExportErrorText(path));
    return false;
  }
  // `Relist` runs before `exporter_` is set, so the new export survives the relist. An older
  // export that is still running is closed by that same relist.
  Relist();
  exporter_ = std::move(exporter);
  return true;
}

}  // namespace zep::browser
