/*
 * Reads the settings file before the colour tables, and gathers the run-long members with the
 * given paths, dialogs and clock into a ViewerContext.
 */
#include "ProgramState.h"

#include "common/IniFile.h"

#include <utility>

namespace zep {

void ProgramState::Load(const ProgramPaths& paths) {
  settings = LoadSettings(IniFile(paths.settingsFile), paths);
  imaging::LoadColourTables(tables, paths);
}

ViewerContext ProgramState::Context(const ProgramPaths& paths, IDialogs& dialogs, Clock clock) {
  return {paths, settings, tables, adjustment, dictionary, dialogs, std::move(clock), current, viewer, session};
}

}  // namespace zep
