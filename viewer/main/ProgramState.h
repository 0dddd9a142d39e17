#pragma once
// The program-wide state of the main program: the settings, the colour tables, the image
// adjustment switches, the dictionary, the current scan record and the viewers' switches. The
// program's entry keeps one for the whole run and hands it to the windows as a ViewerContext;
// nothing else owns any of it.
#include "viewer/data/PicInfo.h"
#include "viewer/imaging/Adjustment.h"
#include "viewer/imaging/ColourTables.h"
#include "viewer/main/Language.h"
#include "viewer/main/UnitGlobal.h"
#include "viewer/main/ViewerContext.h"

namespace zep {

class IDialogs;

// What the program keeps for the length of a run beside its settings, never stored.
struct SessionState {
  // The patient data of the last confirmed scan data dialog (or of a list row a scan was
  // started with): the next scan data dialog offers them.
  TPatientData previousPatient;
  // The configuration's connector choice: on once a configuration dialog was opened while the
  // board with paired applicators (113) was set.
  bool connectorChoice = false;
  // The distance the three-distance tool of every viewer draws next (1 … 3).
  int activeDistance = 1;
};

class ProgramState {
 public:
  // What the main window's creation starts from: the settings of the program folder's settings
  // file, then its colour tables. A missing or short colour table leaves black colours and
  // the program works on, as it does without a settings file.
  void Load(const ProgramPaths& paths);

  // The context of the windows; paths and dialogs must outlive it.
  ViewerContext Context(const ProgramPaths& paths, IDialogs& dialogs, Clock clock);

  TProgramSettings settings;
  imaging::ColourTables tables;
  imaging::AdjustmentSettings adjustment;
  TDictionary dictionary;
  TPicInfo current;
  ViewerSwitches viewer;
  SessionState session;
};

}  // namespace zep
