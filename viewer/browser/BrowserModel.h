#pragma once
// The scan browser's state and rules without widgets: the listed folder, recursion and filter,
// the rows of the scan list, the focused row, the tooltip, the sub-folder counter, the "Datum"
// column's place and the contact export. The window forwards the user's actions here and shows
// what the model says; tests drive it the same way.
#include "viewer/browser/ContactExport.h"
#include "viewer/browser/ScanListing.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QObject>
#include <functional>
#include <memory>

namespace zep {
class IDialogs;
struct TProgramSettings;
}  // namespace zep

namespace zep::browser {

// The columns of the scan list, in their initial order.
enum Column : int { kColName, kColVorname, kColBirthday, kColSex, kColFileName, kColDate, kColumnCount };
struct ColumnSpec {
  int minWidth;  // 0: none
  int width;
};
ColumnSpec ColumnSpecOf(int column);
// The column titles; with EigeneLabels the first four take the user's labels.
QString ColumnTitle(int column, const TProgramSettings& settings);
QColor RowColourValue(RowColour colour, const QColor& text);

// The rows of the scan list as a table.
class ScanListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit ScanListModel(const TProgramSettings& settings, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void Clear();
  void Append(const ScanRow& row);
  const ScanRow* Row(int row) const;
  int Count() const { return static_cast<int>(rows_.size()); }
  // Titles follow the language and the labels.
  void RetitleColumns();

 private:
  const TProgramSettings& settings_;
  std::vector<ScanRow> rows_;
};

class BrowserModel : public QObject {
  Q_OBJECT
 public:
  // saveSettings saves the settings at once (the "Datum" column's place is kept so).
  BrowserModel(TProgramSettings& settings, IDialogs& dialogs, std::function<void()> saveSettings,
               QObject* parent = nullptr);
  ~BrowserModel() override;

  ScanListModel* List() { return &list_; }

  // ---- listing ----
  // Lists folder from scratch (a new top-level listing: recursion state cleared first). The
  // rows arrive in slices from the event loop; RunListing finishes at once (zeptool, tests).
  void ListFolder(const QString& folder);
  void Relist() { ListFolder(folder_); }
  void RunListing();
  bool Listing() const { return listing_ != nullptr; }
  const QString& Folder() const { return folder_; }
  // The tree's focused folder changed: it becomes LastPath and is listed.
  void FolderChosen(const QString& folder);

  // ---- filter panel ----
  void SetFilterOn(bool on);  // "Filter:" clicked: lists again
  bool FilterOn() const { return options_.filterOn; }
  void SetFilterText(const QString& text) { options_.filterText = text; }
  const QString& FilterText() const { return options_.filterText; }
  void FilterEnter();         // Enter in the filter field: lists again while "Filter:" is ticked
  void SetRecursive(bool on); // "Unterverzeichnisse durchsuchen" clicked: lists again
  bool Recursive() const { return options_.recursive; }
  FilterFields& Fields() { return options_.fields; }  // the filter menu's ticks, used at the next listing
  // "Abbrechen" of the counter window: recursion off, the folder alone listed again.
  void CancelSubfolders();

  // ---- listing read-outs ----
  QString Tooltip() const { return tooltip_; }
  int ProgressValue() const;
  int ProgressMaximum() const;
  bool CounterVisible() const { return counterVisible_; }
  int CounterNumber() const;

  // ---- rows ----
  int FocusedRow() const { return focused_; }
  const ScanRow* Focused() const;
  // The focused row when it is a real scan row (every operation on the focused row asks this).
  const ScanRow* FocusedScan() const;
  void FocusRow(int row);
  // Focuses the first row whose FileName equals path exactly; false when none does.
  bool FindRow(const QString& path);
  bool ZeroScans() const { return tooltip_ == ScanCountText(0); }

  // ---- "Datum" column ----
  bool DateColumnFirst() const;
  void HeaderClicked();

  // ---- contact export ----
  // Creates the file in programFolder named after now and lists the folder again, appending a
  // line per row. False (with the error shown) when the file cannot be created.
  bool ExportContacts(const QString& programFolder, const QDateTime& now);
  bool ExportActive() const { return exporter_ != nullptr; }

 signals:
  void listingStarted();
  void rowAdded(int row);
  void progressChanged();
  void counterChanged();
  void listingFinished();
  void focusChanged(int row);
  void dateColumnMoved(bool first);
  void exportFinished(const QString& path);

 private:
  void Pump();
  void Finish();
  void SchedulePump();

  TProgramSettings& settings_;
  IDialogs& dialogs_;
  std::function<void()> saveSettings_;
  ScanListModel list_;
  ListingOptions options_;
  QString folder_;
  std::unique_ptr<FolderListing> listing_;
  std::unique_ptr<ContactExport> exporter_;
  QString tooltip_ = ScanCountText(0);
  int focused_ = -1;
  bool counterVisible_ = false;
  bool pumping_ = false;
  bool pumpScheduled_ = false;
  int generation_ = 0;
  int pendingErrors_ = 0;
};

}  // namespace zep::browser
