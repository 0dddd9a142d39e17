#pragma once
// Listing a folder into scan-list rows: which files are scans, the patient columns from the
// header or the newest patient log entry, the filter, the row colours, the placeholder row and
// the listing of sub-folders with its totals. The scan browser and `zeptool list` both run it.
#include "viewer/data/FileInfo.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace zep::browser {

enum class RowColour { Text, Red, Purple, Fuchsia, Blue };

struct ScanRow {
  TFileInfo info;
  RowColour colour = RowColour::Text;
  bool placeholder = false;
};

// The ticks of the filter field's context menu.
struct FilterFields {
  bool patNr = true;
  bool name = true;
  bool vorname = true;
  bool local = false;
  bool diag = true;
};

struct ListingOptions {
  bool recursive = false;  // "Unterverzeichnisse durchsuchen"
  bool filterOn = false;   // "Filter:"
  QString filterText;
  FilterFields fields;
};

// The row whose Name is "Kein Scan gefunden." and every other field empty.
ScanRow PlaceholderRow();
QString PlaceholderText();
QString ScanCountText(int count);  // "%d Scans"
QString FileAccessErrorText();     // the error box of a scan file that cannot be opened

// Upper case for ASCII letters only, as the filter compares.
QString FilterKey(const QString& text);

// Whether the candidate values match the search text (already FilterKey'd) under the ticks.
struct FilterValues {
  QString patNr, name, vorname, local, diag;
};
bool MatchesFilter(const FilterValues& values, const QString& searchKey, const FilterFields& fields);

// The colour of a listed row, given which companions exist beside it.
RowColour ColourOf(std::uint8_t type, bool hasXCompanion, bool hasScanLoop);
QString ColourName(RowColour colour);  // "text", "red", "purple", "fuchsia", "blue"

// Lists a folder as the scan browser does, in slices: each Step does a bounded amount of work,
// so the window keeps painting and a cancel answers at once. Rows come out in listing order:
// entries by name (case-insensitive), then each sub-folder in the same order when recursive.
class FolderListing {
 public:
  struct Events {
    std::function<void(const ScanRow&)> rowAdded;
    // A scan by its size that could not be read; the listing goes on.
    std::function<void(const QString& path)> unreadable;
  };

  FolderListing(QString folder, ListingOptions options, Events events = {});

  // Does up to `budget` entries' worth of work; true once the listing is complete.
  bool Step(int budget = 64);
  void RunToEnd();
  bool Finished() const { return phase_ == Phase::Done; }

  // Stops at once; rows listed so far stay.
  void Cancel();
  bool Cancelled() const { return cancelled_; }

  const std::vector<ScanRow>& Rows() const { return rows_; }
  // Scans listed over every level so far (the tooltip's number).
  int Total() const { return total_; }
  // Progress of the folder being read: entries done of entries in it.
  int ProgressValue() const { return progressValue_; }
  int ProgressMaximum() const { return progressMaximum_; }
  // Sub-folders counted (while counting) and still to visit (while listing them).
  bool CountingSubfolders() const { return phase_ == Phase::Counting; }
  int SubfoldersToVisit() const { return subfoldersToVisit_; }
  // The folder being read now.
  QString CurrentFolder() const;

 private:
  enum class Phase { Counting, Listing, Done };
  struct Entry {
    QString name;
    bool directory = false;
    qint64 size = 0;
  };
  struct Frame {
    QString folder;
    std::vector<Entry> entries;
    QSet<QString> names;
    std::size_t next = 0;
    int count = 0;             // rows added for this folder
    bool filesDone = false;
    std::size_t nextSub = 0;
  };

  bool StepCounting(int& budget);
  bool StepListing(int& budget);
  void EnterFolder(const QString& folder);
  void ReadEntry(Frame& frame, const Entry& entry);
  void FinishFolder(Frame& frame);
  void AddRow(ScanRow row);
  void AddPlaceholder();

  QString folder_;
  ListingOptions options_;
  QString searchKey_;
  Events events_;
  Phase phase_;
  bool cancelled_ = false;
  std::vector<ScanRow> rows_;
  std::vector<Frame> stack_;
  std::vector<QString> countQueue_;
  QSet<QString> counted_;
  QSet<QString> visited_;
  bool recursionEntered_ = false;
  int total_ = 0;
  int progressValue_ = 0;
  int progressMaximum_ = 0;
  int subfoldersToVisit_ = 0;
};

// The whole listing at once (zeptool, tests).
std::vector<ScanRow> ListFolder(const QString& folder, const ListingOptions& options,
                                const FolderListing::Events& events = {});

}  // namespace zep::browser
