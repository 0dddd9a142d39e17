#pragma once
// The standard data folder at start-up. When the configured folder (often on a network
// drive) is missing, the program works in its temporary data folder for this run; scans
// stored there are offered for moving at every start until they are moved.
#include "viewer/main/UnitGlobal.h"

#include <QString>

namespace zep {

class IDialogs;

QString TempScansFoundText(const QString& networkPath);
QString DataFolderMissingText(const QString& missingPath);

// Makes sure tempDataFolder exists, sets DataPath to NetworkPath and then either offers to
// move what the temporary data folder holds into NetworkPath (LastPath becomes NetworkPath
// on Yes) or, with NetworkPath missing, warns and sets DataPath and LastPath to the
// temporary data folder. NetworkPath itself never changes here.
void CheckDataFolderAtStart(TProgramSettings& settings, const QString& tempDataFolder, IDialogs& dialogs);

// Moves every entry of from into to under its own name, pass after pass, until from is
// empty or a pass moves nothing (a name that exists in to). Returns the number moved.
int MoveFolderEntries(const QString& from, const QString& to);

}  // namespace zep
