/*
 * Implements the window-free scan operations: the list of companion files, deleting and copying a
 * scan with them, the sorted open-scans list, the viewer title and limit text, the colour bar
 * steps and the standard-folder check. Delete and copy both walk Companions() and build each
 * companion path by appending its suffix to the scan path. A suffix added to that list is
 * therefore deleted and copied with the scan. Only deletion reports through IDialogs; copying
 * answers with its return value alone.
 */
#include "viewer/browser/ScanOperations.h"

#include "common/Dialogs.h"
#include "viewer/data/PicInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace zep::browser {

// Deletion errors appear in this order: X, .log, .jpg, then 1.jpg to 50.jpg, then SL1 to SL2001,
// 2054 entries in all.
std::vector<Companion> Companions() {
  std::vector<Companion> list{{QStringLiteral("X"), QStringLiteral("X-File: ")},
                              {QStringLiteral(".log"), QStringLiteral("Log-File: ")},
                              {QStringLiteral(".jpg"), QStringLiteral("Kamera-File: ")}};
  // The numbered camera pictures belong to the scan as much as the first one: left behind, they
  // would turn up beside a later scan of the same name.
  for (int n = 1; n <= kMaxCameraPictures; ++n)
    list.push_back({QString::number(n) + QStringLiteral(".jpg"), QStringLiteral("Kamera-File: ")});
  for (int n = 1; n <= kMaxScanLoopFrames; ++n)
    list.push_back({QStringLiteral("SL") + QString::number(n), QStringLiteral("ScanLoop-File (%1) :").arg(n)});
  return list;
}

QString DeleteErrorText() { return QStringLiteral("Fehler beim Loeschen des Scans.\rBitte versuchen Sie es erneut."); }

QString DeleteQuestionText() {
  return QStringLiteral(
      "Wollen Sie den ausgewaehlten Scan wirklich loeschen?\r\rVorsicht! Der Scan geht UNWIEDERBRINGLICH verloren!");
}

// The scan file goes first, so companions are removed only once the scan itself is gone.
bool DeleteScanWithCompanions(const QString& path, IDialogs& dialogs) {
  if (!QFile::remove(path)) {
    dialogs.Error(DeleteErrorText());
    return false;
  }
  for (const Companion& c : Companions()) {
    const QString companion = path + c.suffix;
    // Links count as files here: a dangling one is still the scan's and goes with it.
    if (!QFileInfo(companion).isSymLink() && !QFileInfo::exists(companion)) continue;
    // A companion that cannot be removed, such as a directory of that name, is reported with its
    // prefix and the loop goes on. The result stays true.
    if (!QFile::remove(companion)) dialogs.Error(c.errorPrefix + DeleteErrorText());
  }
  return true;
}

bool CopyScanWithCompanions(const QString& source, const QString& target) {
  if (!QFile::copy(source, target)) return false;
  for (const Companion& c : Companions())
    if (QFileInfo::exists(source + c.suffix)) QFile::copy(source + c.suffix, target + c.suffix);
  return true;
}

void OpenScans::Add(const QString& path) {
  const QString key = path.toLower();
  // upper_bound places a duplicate after its equals, so the vector stays sorted. Keys are
  // lower-cased, so /D/Scan.d4w and /d/scan.d4w are one key stored twice.
  paths_.insert(std::upper_bound(paths_.begin(), paths_.end(), key), key);
}

void OpenScans::Remove(const QString& path) {
  // lower_bound finds the first equal key, so each call erases a single occurrence.
  const auto it = std::lower_bound(paths_.begin(), paths_.end(), path.toLower());
  if (it != paths_.end() && *it == path.toLower()) paths_.erase(it);
}

bool OpenScans::Contains(const QString& path) const {
  return std::binary_search(paths_.begin(), paths_.end(), path.toLower());
}

namespace {
// A 31-character text becomes its first 30 characters plus "..."; a 30-character text stays as it
// is.
QString Cut30(const QString& text) { return text.size() > 30 ? text.left(30) + QStringLiteral("...") : text; }
}  // namespace

QString ViewerTitle(const TPicInfo& pic) {
  return QStringLiteral("%1 / %2 / %3 / %4").arg(pic.Date, pic.Time.left(5), Cut30(pic.Diag), Cut30(pic.Local));
}

QString ViewerLimitText() {
  return QStringLiteral(
             "Die maximale Anzahl (%1) an geoeffneten Bildfenstern wurde erreicht.\rBitte schliessen Sie einige "
             "Bildfenster, um neue oeffnen zu koennen.")
      .arg(kMaxViewers);
}

// For example, 5 gives 6 and 6 gives 0. A negative value also restarts at 0.
int NextColourScale(int scale) { return scale >= 6 || scale < 0 ? 0 : scale + 1; }
// Any value but 6, including 0, jumps to 6.
int RightClickColourScale(int scale) { return scale == 6 ? 4 : 6; }

// Compared as clean paths: the folder tree names a folder without its trailing separator, the
// settings may keep one, and the refusal must hold either way.
bool IsStandardDataFolder(const QString& folder, const QString& dataPath) {
  return !dataPath.isEmpty() && QDir::cleanPath(folder) == QDir::cleanPath(dataPath);
}

QString RenameStandardFolderText() {
  return QStringLiteral("Hinweis:\rDer Standard-Datenordner kann NICHT umbenannt werden.");
}
QString DeleteStandardFolderText() {
  return QStringLiteral("Hinweis:\rDer Standard-Datenordner kann NICHT geloescht werden.");
}
QString FolderNotEmptyText() {
  return QStringLiteral("Hinweis:\rDas Verzeichnis konnte nicht geloescht werden, da es vermutlich nicht leer ist.");
}
QString OtherSeriesInPreviewText() {
  return QStringLiteral(
      "Es wird bereits ein anderer 3D-Scan in der Vorschau angezeigt.\rSoll der geoeffnete 3D-Scan geschlossen werden "
      "und der neu ausgewaehlte angezeigt werden?");
}

}  // namespace zep::browser
