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
class TPicInfo;

namespace imaging {
struct ColourTables;
struct AdjustmentSettings;
}  // namespace imaging

// Switches that every viewer shares for the whole run and nobody saves.
struct ViewerSwitches {
  bool newHilbert = true;    // "Neue Hilbert": the new envelope for the Hilbert modes
  bool imageDouble = false;  // modes 0 and 4 drawn at 2048 × 768; set each time a viewer is shown
  bool imageQuad = false;    // modes 0 and 4 drawn at 4096 × 1536, while the zoom picture is made
  bool internalMode = false; // the service items of the viewers, the scan list and the dialogs
};
struct SessionState;

struct ViewerContext {
  const ProgramPaths& paths;                // the program folder and the files in it
  TProgramSettings& settings;               // the settings of the running program
  const imaging::ColourTables& tables;      // loaded at start, read-only afterwards
  imaging::AdjustmentSettings& adjustment;  // one set of switches for every viewer
  TDictionary& dictionary;                  // the language of the user interface
  IDialogs& dialogs;                        // message boxes and questions
  Clock clock;                              // the wall clock (title panel clock, file dates)
  // The current scan record: loading, rendering and every evaluation work on it. It belongs
  // to the active viewer, which writes its own copy into it when activated and before each
  // re-render.
  TPicInfo& current;
  ViewerSwitches& viewer;
  SessionState& session;                    // what the run keeps beside the settings and the viewers
};

}  // namespace zep
