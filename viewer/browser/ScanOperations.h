#pragma once
// What the main window does with scan files and viewer windows, without any window: the
// companions of a scan, deleting and copying a scan with them, the open-scans list, the viewer
// title and limit, the colour bar's steps and the folder operations' refusals.
#include <QString>
#include <QStringList>
#include <vector>

namespace zep {
class IDialogs;
class TPicInfo;
}  // namespace zep

namespace zep::browser {

inline constexpr int kMaxViewers = 50;
inline constexpr int kMaxScanLoopFrames = 2001;
inline constexpr int kMaxCameraPictures = 50;

// The files that belong to the scan at path P, with the prefix of their deletion error.
struct Companion {
  QString suffix;       // appended to P
  QString errorPrefix;  // "X-File: ", "Log-File: ", "Kamera-File: ", "ScanLoop-File (n) :"
};
std::vector<Companion> Companions();

// Deletes the scan file and every companion that exists; the errors go through dialogs. False
// when the scan file itself could not be deleted (its companions are then left alone).
bool DeleteScanWithCompanions(const QString& path, IDialogs& dialogs);
QString DeleteErrorText();  // "Fehler beim Loeschen des Scans.\rBitte versuchen Sie es erneut."
QString DeleteQuestionText();

// Copies the scan and each existing companion to target + suffix. A copy never overwrites an
// existing file; such copies fail without a message. True when the scan file was copied.
bool CopyScanWithCompanions(const QString& source, const QString& target);

// The lower-case paths of the scans shown in viewers, kept sorted. A path may stand more than
// once (slices of one series); a removal takes one occurrence.
class OpenScans {
 public:
  void Add(const QString& path);
  void Remove(const QString& path);
  bool Contains(const QString& path) const;
  bool IsEmpty() const { return paths_.empty(); }
  int Count() const { return static_cast<int>(paths_.size()); }

 private:
  std::vector<QString> paths_;
};

// "Date / hh:mm / Diag / Local" with diagnosis and localisation cut to 30 characters + "...".
QString ViewerTitle(const TPicInfo& pic);
QString ViewerLimitText();  // the information text with the limit filled in

// The colour bar: a click steps 0 … 6 and round; a right-button release jumps between 4 and 6.
int NextColourScale(int scale);
int RightClickColourScale(int scale);

// The standard data folder cannot be renamed or deleted (exact text comparison).
bool IsStandardDataFolder(const QString& folder, const QString& dataPath);
QString RenameStandardFolderText();
QString DeleteStandardFolderText();
QString FolderNotEmptyText();
QString OtherSeriesInPreviewText();

}  // namespace zep::browser
