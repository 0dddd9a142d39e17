/*
 * Takes the viewer options and the one scan file from args, loads the scan and processes it as a
 * viewer opens it. It then fills an OpenedViewer with the output path, colour tables, program
 * settings and the read-outs that viewer shows. It returns nullopt on success, or the exit status
 * to end the command with.
 */
#include "tools/zeptool/OpenedViewer.h"

#include "common/IniFile.h"
#include "common/ProgramFolder.h"
#include "tools/zeptool/Command.h"
#include "tools/zeptool/ImagingOptions.h"
#include "viewer/report/ViewerPictures.h"

namespace zep::tool {

std::optional<int> OpenViewer(const char* command, QStringList& args, OpenedViewer& viewer) {
  bool present = false;
  viewer.out = TakeOption(args, "-o", &present);
  if (!present) return UsageError(command, "-o OUT is required");
  const ImagingSetup setup = LoadImagingSetup();
  viewer.tables = setup.tables;
  viewer.settings = LoadSettings(IniFile(Paths().settingsFile), Paths());
  int scale = setup.standardScale;
  // The scale defaults to the setup's standard scale and must lie in 0 … 7, otherwise the status
  // is 2.
  if (!TakeIntOption(args, command, "--scale", 0, 7, scale)) return 2;
  ViewerOptions options;
  if (const auto bad = TakeViewerOptions(args, command, options)) return bad;
  QString path;
  if (const auto bad = TakeSingleFile(args, command, path)) return bad;
  if (!LoadScan(command, path, viewer.current)) return 1;
  const int mode = OpenAsViewer(viewer.current, options);
  // Every viewer shows its scan at twice the resolution when it opens.
  imaging::RenderOptions render;
  render.switches.imageDouble = true;
  render.switches.hilbertMagnitude = options.newEnvelope;
  render.scanIdent = setup.scanIdent;
  // The read-outs are taken from the scan after OpenAsViewer processed it, using the display mode
  // that call returned.
  viewer.readouts = report::OpenedViewerReadouts(viewer.current, mode, scale, render, viewer.tables);
  return std::nullopt;
}

}  // namespace zep::tool
