/*
 * Turns a folder, and optionally every folder below it, into a list of ScanRow values, in steps
 * whose size the caller sets with a budget. A recursive FolderListing first counts the distinct
 * sub-folders through countQueue_, then lists them through a stack of Frames: each frame reads its
 * files one per step, then enters its sub-folders one at a time. Rows are kept in rows_ and
 * reported through events.rowAdded, and files that cannot be read go to events.unreadable. Folders
 * are keyed by canonical path in counted_ and visited_, so a folder reached through a link is not
 * taken twice. ListFolder runs a whole listing in one call.
 */
#include "viewer/browser/ScanListing.h"

#include "viewer/data/ListData.h"
#include "viewer/data/PatientLog.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zep::browser {
namespace {

// Avoids a double slash: "/a/" and "b" give "/a/b", and "/a" and "b" give the same.
QString Join(const QString& folder, const QString& name) {
  return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

// The entries of a folder without "." and "..", in the order Windows' file system gives them:
// by name compared in upper case (so "aZb" comes before "a_b"). Names that do not survive the
// trip through the file-name encoding cannot be opened again by name and are left out. nullopt
// when the folder cannot be read.
template <typename Entry>
std::optional<std::vector<Entry>> ReadFolder(const QString& folder) {
  const QByteArray encoded = QFile::encodeName(folder);
  DIR* dir = ::opendir(encoded.constData());
  if (!dir) return std::nullopt;
  const int dirFd = ::dirfd(dir);
  struct Keyed {
    QString key;
    Entry entry;
  };
  std::vector<Keyed> keyed;
  while (const dirent* d = ::readdir(dir)) {
    const char* raw = d->d_name;
    // Only the entries "." and ".." are skipped; other names that start with a dot, such as ".x",
    // are kept.
    if (raw[0] == '.' && (raw[1] == '\0' || (raw[1] == '.' && raw[2] == '\0'))) continue;
    const QString name = QFile::decodeName(raw);
    if (QFile::encodeName(name) != raw) continue;
    Entry entry;
    entry.name = name;
    struct stat st {};
    // The flag 0 follows links, so a link to a folder counts as a directory. When the call fails,
    // the entry keeps the directory and size values that Entry starts with.
    if (::fstatat(dirFd, raw, &st, 0) == 0) {
      entry.directory = S_ISDIR(st.st_mode);
      // Only regular files get a size; folders and other kinds get 0.
      entry.size = S_ISREG(st.st_mode) ? static_cast<qint64>(st.st_size) : 0;
    }
    keyed.push_back({name.toUpper(), std::move(entry)});
  }
  ::closedir(dir);
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    // Names that are equal in upper case, such as "a" and "A", fall back to the exact name, so the
    // order does not depend on the order of readdir.
    return a.key != b.key ? a.key < b.key : a.entry.name < b.entry.name;
  });
  std::vector<Entry> entries;
  entries.reserve(keyed.size());
  for (Keyed& k : keyed) entries.push_back(std::move(k.entry));
  return entries;
}

// The sub-folders of a folder in listing order, for counting them: the file system says which
// entries are folders, so files need no look-up of their own here.
std::optional<QStringList> ReadSubfolders(const QString& folder) {
  DIR* dir = ::opendir(QFile::encodeName(folder).constData());
  if (!dir) return std::nullopt;
  const int dirFd = ::dirfd(dir);
  QStringList names;
  while (const dirent* d = ::readdir(dir)) {
    const char* raw = d->d_name;
    if (raw[0] == '.' && (raw[1] == '\0' || (raw[1] == '.' && raw[2] == '\0'))) continue;
    bool isDir = d->d_type == DT_DIR;
    // Some file systems leave d_type as DT_UNKNOWN, and a link must be followed to learn whether
    // it leads to a folder, so only these cases cost a stat call.
    if (d->d_type == DT_UNKNOWN || d->d_type == DT_LNK) {
      struct stat st {};
      isDir = ::fstatat(dirFd, raw, &st, 0) == 0 && S_ISDIR(st.st_mode);
    }
    if (!isDir) continue;
    const QString name = QFile::decodeName(raw);
    if (QFile::encodeName(name) == raw) names << name;
  }
  ::closedir(dir);
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const QString ka = a.toUpper(), kb = b.toUpper();
    return ka != kb ? ka < kb : a < b;
  });
  return names;
}

// The same folder reached again through a link is the same folder: it is visited once.
QString Identity(const QString& folder) {
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  // canonicalFilePath is empty for a path that does not exist, so such a path stands for itself.
  return canonical.isEmpty() ? folder : canonical;
}

}  // namespace

ScanRow PlaceholderRow() {
  ScanRow row;
  row.info.Name = PlaceholderText();
  row.info.Type = ScanType::Scan;
  row.info.SkinType.clear();
  row.placeholder = true;
  return row;
}

QString PlaceholderText() { return QStringLiteral("Kein Scan gefunden."); }

QString ScanCountText(int count) { return QStringLiteral("%1 Scans").arg(count); }

QString FileAccessErrorText() {
  return QStringLiteral(
      "Fehler beim Dateizugriff!\rFalls der Fehler erneut auftritt,\rwenden Sie sich bitte an den Hersteller.");
}

QString FilterKey(const QString& text) {
  QString key = text;
  // Only ASCII a–z are raised, unlike the toUpper used for sorting, so "ä" stays as it is. Both
  // the search text (searchKey_) and every value pass through this, which makes the match
  // case-blind for ASCII only.
  for (QChar& c : key)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
  return key;
}

bool MatchesFilter(const FilterValues& values, const QString& searchKey, const FilterFields& fields) {
  auto holds = [&](const QString& value) { return FilterKey(value).contains(searchKey); };
  // One enabled field that contains the key is enough. With no field enabled, no row matches.
  return (fields.patNr && holds(values.patNr)) || (fields.name && holds(values.name)) ||
         (fields.vorname && holds(values.vorname)) || (fields.local && holds(values.local)) ||
         (fields.diag && holds(values.diag));
}

RowColour ColourOf(std::uint8_t type, bool hasXCompanion, bool hasScanLoop) {
  // Series types are blue whatever companions they have. X and SL1 companions colour only Scan and
  // OldFormat, and every other type uses the text colour.
  if (type == ScanType::Series || type == ScanType::OldSeries || type == ScanType::OldSeriesFrame ||
      type == ScanType::SeriesFrame)
    return RowColour::Blue;
  if (type != ScanType::Scan && type != ScanType::OldFormat) return RowColour::Text;
  if (hasXCompanion && hasScanLoop) return RowColour::Fuchsia;
  if (hasXCompanion) return RowColour::Red;
  if (hasScanLoop) return RowColour::Purple;
  return RowColour::Text;
}

QString ColourName(RowColour colour) {
  switch (colour) {
    case RowColour::Text: return QStringLiteral("text");
    case RowColour::Red: return QStringLiteral("red");
    case RowColour::Purple: return QStringLiteral("purple");
    case RowColour::Fuchsia: return QStringLiteral("fuchsia");
    case RowColour::Blue: return QStringLiteral("blue");
  }
  return QString();
}

FolderListing::FolderListing(QString folder, ListingOptions options, Events events)
    : folder_(std::move(folder)),
      options_(std::move(options)),
      searchKey_(FilterKey(options_.filterText)),
      events_(std::move(events)),
      phase_(options_.recursive ? Phase::Counting : Phase::Listing) {
  if (options_.recursive) {
    // The root goes into counted_ first, so a link back to it is not counted as a sub-folder.
    counted_.insert(Identity(folder_));
    countQueue_.push_back(folder_);
  } else {
    EnterFolder(folder_);
  }
}

bool FolderListing::Step(int budget) {
  // Each sub-step takes at least one unit from the budget, so a call ends after about budget
  // steps. A budget of 0 only reports whether the listing is done, and after Cancel this is true.
  while (budget > 0 && phase_ != Phase::Done) {
    if (phase_ == Phase::Counting)
      StepCounting(budget);
    else
      StepListing(budget);
  }
  return phase_ == Phase::Done;
}

void FolderListing::RunToEnd() {
  // Runs in chunks of 1 << 20 steps until the listing is Done.
  while (!Step(1 << 20)) {
  }
}

void FolderListing::Cancel() {
  cancelled_ = true;
  phase_ = Phase::Done;
  // Rows gathered so far stay in rows_, and no further rows or placeholder are added.
  stack_.clear();
}

QString FolderListing::CurrentFolder() const {
  if (!stack_.empty()) return stack_.back().folder;
  // While counting, the back of countQueue_ is the next folder to be read. Before that, and after
  // the queue is empty, the root is reported.
  return countQueue_.empty() ? folder_ : countQueue_.back();
}

// Every folder below the listed one, at every level, before the first is listed: the counter
// window shows how many are still to visit.
bool FolderListing::StepCounting(int& budget) {
  if (countQueue_.empty()) {
    // Counting ends by entering the root in the same step, so listing starts at once.
    phase_ = Phase::Listing;
    EnterFolder(folder_);
    --budget;
    return false;
  }
  const QString folder = countQueue_.back();
  countQueue_.pop_back();
  --budget;
  const auto subfolders = ReadSubfolders(folder);
  // A folder that cannot be read during counting adds nothing to subfoldersToVisit_.
  if (!subfolders) return false;
  // Pushed in reverse so that the folders are taken in listing order.
  for (auto it = subfolders->rbegin(); it != subfolders->rend(); ++it) {
    const QString sub = Join(folder, *it);
    // Counts each distinct folder at every depth. A root with A and B, where A holds C, gives
    // subfoldersToVisit_ = 3.
    if (counted_.contains(Identity(sub))) continue;
    counted_.insert(Identity(sub));
    ++subfoldersToVisit_;
    countQueue_.push_back(sub);
  }
  return false;
}

void FolderListing::EnterFolder(const QString& folder) {
  visited_.insert(Identity(folder));
  Frame frame;
  frame.folder = folder;
  // Progress runs per folder: it is reset here and its maximum is the number of entries of the
  // folder now being read.
  progressValue_ = 0;
  progressMaximum_ = 0;
  auto entries = ReadFolder<Entry>(folder);
  if (!entries) {
    // A folder that cannot be entered (gone, no access) shows the placeholder and is left.
    AddPlaceholder();
    return;
  }
  frame.entries = std::move(*entries);
  int scans = 0;
  for (const Entry& e : frame.entries) {
    frame.names.insert(e.name);
    if (!e.directory && data::IsListedType(ScanTypeCode(e.size, e.name))) ++scans;
  }
  // When the listing is not recursive and nothing has been listed, a folder without scan files
  // gets the placeholder and is not pushed, so the next step ends the listing. A recursive listing
  // still pushes an empty folder so that its sub-folders are visited.
  if (scans == 0 && total_ == 0 && !options_.recursive) {
    AddPlaceholder();
    return;
  }
  progressMaximum_ = static_cast<int>(frame.entries.size());
  stack_.push_back(std::move(frame));
}

bool FolderListing::StepListing(int& budget) {
  if (stack_.empty()) {
    phase_ = Phase::Done;
    return true;
  }
  Frame& frame = stack_.back();
  // All files of a frame are read before any sub-folder is entered, so a folder's rows come before
  // the rows of its sub-folders.
  if (!frame.filesDone) {
    if (frame.next < frame.entries.size()) {
      const Entry& entry = frame.entries[frame.next++];
      if (!entry.directory) ReadEntry(frame, entry);
      ++progressValue_;
      --budget;
      return false;
    }
    frame.filesDone = true;
    FinishFolder(frame);
  }
  if (options_.recursive) {
    // nextSub is kept apart from next, so that when a child frame is popped, this frame resumes
    // with its next sub-folder.
    while (frame.nextSub < frame.entries.size()) {
      const Entry& entry = frame.entries[frame.nextSub++];
      if (!entry.directory) continue;
      const QString sub = Join(frame.folder, entry.name);
      if (visited_.contains(Identity(sub))) continue;
      recursionEntered_ = true;
      --budget;
      const std::size_t depth = stack_.size();
      EnterFolder(sub);
      // A sub-folder that was left at once (unreadable) is visited all the same.
      if (stack_.size() == depth) --subfoldersToVisit_;
      return false;
    }
  }
  stack_.pop_back();
  --budget;
  if (!stack_.empty()) {
    // A popped child counts as visited. The root was never counted, so popping it leaves the
    // counter alone.
    --subfoldersToVisit_;
    return false;
  }
  // In recursive mode the placeholder comes only here, and only if at least one sub-folder was
  // entered and no folder gave a row.
  if (recursionEntered_ && total_ == 0) AddPlaceholder();
  progressValue_ = 0;
  phase_ = Phase::Done;
  return true;
}

void FolderListing::ReadEntry(Frame& frame, const Entry& entry) {
  const QString path = Join(frame.folder, entry.name);
  TFileInfo scratch;
  const data::ListDataResult result = data::ReadListData(path, entry.size, scratch);
  // Files that are not scans are skipped silently, and unreadable ones are reported to the caller.
  if (result == data::ListDataResult::NotListed) return;
  if (result == data::ListDataResult::Unreadable) {
    if (events_.unreadable) events_.unreadable(path);
    return;
  }
  std::optional<TPatientData> log;
  // The log is found through the names set read from the folder, not through another file-system
  // look-up.
  if (frame.names.contains(entry.name + QStringLiteral(".log"))) log = ReadNewestLogEntry(path + QStringLiteral(".log"));
  // When a log exists its values are filtered on, since they replace the file's patient data in
  // the row below.
  if (options_.filterOn && !options_.filterText.isEmpty()) {
    const FilterValues values = log ? FilterValues{log->PatNr, log->Name, log->Vorname, log->Local, log->Diag}
                                    : FilterValues{scratch.PatNr, scratch.Name, scratch.Vorname, scratch.Local,
                                                   scratch.Diag};
    if (!MatchesFilter(values, searchKey_, options_.fields)) return;
  }
  ScanRow row;
  row.info = scratch;
  if (log) {
    row.info.PatNr = log->PatNr;
    row.info.Name = log->Name;
    row.info.Vorname = log->Vorname;
    row.info.Birthday = log->Birthday;
    row.info.Sex = log->Sex;
    row.info.Local = log->Local;
    row.info.Diag = log->Diag;
    row.info.Examiner = log->Examiner;
    row.info.SkinType = log->SkinType;
    row.info.Misc1 = log->Misc1;
    row.info.Misc2 = log->Misc2;
    row.info.Comment = log->Comment;
  }
  // Companions sit in the same folder under the scan's name plus a suffix: with "s1X" and "s1SL1"
  // next to "s1", "s1" is fuchsia, and with "s1X" alone it is red.
  row.colour = ColourOf(scratch.Type, frame.names.contains(entry.name + u'X'),
                        frame.names.contains(entry.name + QStringLiteral("SL1")));
  // Only rows that passed the filter are counted, and FinishFolder adds them to total_.
  ++frame.count;
  AddRow(std::move(row));
}

void FolderListing::FinishFolder(Frame& frame) {
  total_ += frame.count;
  // Covers a folder that holds scan files, none of which gave a row after reading or filtering.
  // EnterFolder already handled the case of a folder with no scan files at all.
  if (frame.count == 0 && total_ == 0 && !options_.recursive) AddPlaceholder();
}

void FolderListing::AddRow(ScanRow row) {
  rows_.push_back(std::move(row));
  // The stored row is passed, so the callback sees the same object that Rows() will return.
  if (events_.rowAdded) events_.rowAdded(rows_.back());
}

void FolderListing::AddPlaceholder() { AddRow(PlaceholderRow()); }

std::vector<ScanRow> ListFolder(const QString& folder, const ListingOptions& options,
                                const FolderListing::Events& events) {
  // Runs synchronously, so events fire during this call and the rows come back complete.
  FolderListing listing(folder, options, events);
  listing.RunToEnd();
  return listing.Rows();
}

}  // namespace zep::browser
