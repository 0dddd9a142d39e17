/*
 * Decides at start-up which folder holds the scan data, and builds the two translatable German
 * message texts for that decision. CheckDataFolderAtStart keeps NetworkPath as DataPath when it is
 * an existing folder. Otherwise it warns and falls back to the temporary folder. When NetworkPath
 * is valid and the temporary folder holds anything, it asks before MoveFolderEntries empties the
 * temporary folder into NetworkPath. Moving relies on Entries, which also lists hidden and system
 * entries, and on MoveEntry, which never overwrites.
 */
#include "DataFolder.h"

#include "common/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zep {

namespace {
QStringList Entries(const QString& folder) {
  // Hidden and system entries count as content, so a temporary folder holding only such files
  // still triggers the move question.
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A file moves like a Windows move: renamed, or copied and removed across drives. A folder
// can only be renamed.
bool MoveEntry(const QString& from, const QString& to) {
  // QFileInfo::exists follows links, so a dangling link at the target reports false; the isSymLink
  // test catches it. Any existing target makes the entry count as not moved.
  if (QFileInfo::exists(to) || QFileInfo(to).isSymLink()) return false;
  // A link to a directory falls through to QFile::rename, so the link itself is moved and not the
  // folder it points to.
  if (QFileInfo(from).isDir() && !QFileInfo(from).isSymLink()) return QDir().rename(from, to);
  return QFile::rename(from, to);
}
}  // namespace

QString TempScansFoundText(const QString& networkPath) {
  // '\r' separates the two sentences, and a blank line separates them from the path shown below.
  return QCoreApplication::translate("UnitMain", "Es wurden Scans im temporaeren Datenordner gefunden.") + u'\r' +
         QCoreApplication::translate("UnitMain", "Sollen diese in den Standard-Daten-Ordner verschoben werden?") +
         QStringLiteral("\r\n\r\n") + networkPath;
}

QString DataFolderMissingText(const QString& missingPath) {
  return QCoreApplication::translate(
             "UnitMain",
             "Der unten angezeigte Standard-Daten-Ordner konnte nicht gefunden werden.\rEs wird voruebergehend der "
             "Programmordner ..\\Temp\\Storage als Standard-Daten-Ordner eingestellt.\rSollte diese Meldung "
             "wiederholt erscheinen, ueberpruefen Sie Ihren Standard-Daten-Ordner.") +
         QStringLiteral("\r\n\r\n") + missingPath;
}

int MoveFolderEntries(const QString& from, const QString& to) {
  int moved = 0;
  for (;;) {
    // The folder is listed again on each pass. Example: from holds a and b, and b already exists
    // in to. Pass 1 moves a, so from still holds b. Pass 2 moves nothing and the call returns 1.
    const QStringList names = Entries(from);
    int movedThisPass = 0;
    for (const QString& name : names)
      if (MoveEntry(QDir(from).filePath(name), QDir(to).filePath(name))) ++movedThisPass;
    moved += movedThisPass;
    if (movedThisPass == 0 || Entries(from).isEmpty()) return moved;
  }
}

void CheckDataFolderAtStart(TProgramSettings& s, const QString& tempDataFolder, IDialogs& dialogs) {
  // Creating the folder first means the fallback always names a folder and Entries lists a real
  // directory; a failure here is not checked.
  QDir().mkpath(tempDataFolder);
  s.DataPath = s.NetworkPath;
  // An empty NetworkPath is treated as missing and goes to the warning branch.
  if (!s.DataPath.isEmpty() && QFileInfo(s.DataPath).isDir()) {
    if (Entries(tempDataFolder).isEmpty()) return;
    // Declining leaves LastPath and the scans as they are, so the question comes back at the next
    // start.
    if (!dialogs.Confirm(TempScansFoundText(s.NetworkPath))) return;
    // The count is ignored: LastPath moves to NetworkPath even when some entries stayed behind.
    MoveFolderEntries(tempDataFolder, s.NetworkPath);
    s.LastPath = s.NetworkPath;
  } else {
    // DataPath still equals NetworkPath here, so the warning names the configured folder before
    // the fallback replaces it.
    dialogs.Warning(DataFolderMissingText(s.DataPath));
    s.DataPath = tempDataFolder;
    s.LastPath = tempDataFolder;
  }
}

}  // namespace zep
