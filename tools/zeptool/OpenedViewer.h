#pragma once
// What the report and export commands share: a scan opened as a viewer opens it (own copy,
// image adjustment, display mode, the two-times picture), with the read-outs that viewer
// would hand to a report or an export, and the settings of the program folder.
#include "viewer/data/PicInfo.h"
#include "viewer/imaging/ColourTables.h"
#include "viewer/main/UnitGlobal.h"
#include "viewer/report/ViewerReadouts.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace zep::tool {

struct OpenedViewer {
  QString out;  // -o
  TProgramSettings settings;
  imaging::ColourTables tables;
  TPicInfo current;  // processed for the display mode
  report::ViewerReadouts readouts;
};

// Takes -o OUT (required), --scale K, --mode and the other viewer options, then the one file,
// and opens it. Returns an exit status when the arguments are bad or the scan cannot be loaded.
std::optional<int> OpenViewer(const char* command, QStringList& args, OpenedViewer& viewer);

// The synopsis part of the options OpenViewer takes.
inline constexpr const char* kOpenedViewerOptions =
    "[--mode N] [--scale K] [--phase-line P] [--old-envelope] [--dc] [--filter] [--gain DB] [--tgc DB_PER_MM]";

}  // namespace zep::tool
