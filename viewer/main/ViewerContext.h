#pragma once
// What a window or window model of the main program takes of the program-wide state, handed
// in at construction instead of fetched from globals. ProgramState owns the state; only the
// program's entry (main.cpp) builds a context from it, tests build their own.
#include "common/Clock.h"

namespace zep {

struct ProgramPaths;
struct TProgramSettings;
class TDictionary;
class IDialogs;

namespace imaging {
struct ColourTables;
struct AdjustmentSettings;
}  // namespace imaging

struct SessionState;

struct ViewerContext {
  const ProgramPaths& paths;                // the program folder and the files in it
  TProgramSettings& settings;               // the settings of the running program
  const imaging::ColourTables& tables;      // loaded at start, read-only afterwards
  imaging::AdjustmentSettings& adjustment;  // one set of switches for every viewer
  TDictionary& dictionary;                  // the language of the user interface
  IDialogs& dialogs;                        // message boxes and questions
  Clock clock;                              // the wall clock (title panel clock, file dates)
  SessionState& session;                    // what the run keeps beside the settings
};

}  // namespace zep
