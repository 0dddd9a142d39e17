// zeptool thickness: the automatic skin thickness measurement of a viewer, for many scans.
#include "tools/zeptool/Command.h"
#include "tools/zeptool/EvaluationRows.h"
#include "tools/zeptool/ImagingOptions.h"

#include "viewer/analysis/SkinThickness.h"

namespace zep::tool {
namespace {

constexpr const char* kName = "thickness";

// Parses the options into the loaded settings, then runs the viewer's automatic thickness on each
// file and prints one row per file. The exit status is 1 if any file could not be opened, and 2
// for a bad option.
int Thickness(const QStringList& arguments) {
  QStringList args = arguments;
  EvaluationSetup setup = LoadEvaluationSetup();
  TProgramSettings& settings = setup.settings;
  const bool csv = TakeFlag(args, "--csv");
  // A given --start replaces HautdickeStart only within 0 to 2; a value outside that range ends
  // the command with status 2.
  if (!TakeIntOption(args, kName, "--start", 0, 2, settings.HautdickeStart)) return 2;
  // --band takes two line numbers in 0 to 383 into AutoThicknessLine1 and AutoThicknessLine2, for
  // example "--band 40,120".
  if (!TakePairOption(args, kName, "--band", 0, 383, settings.AutoThicknessLine1, settings.AutoThicknessLine2)) return 2;
  QStringList files;
  if (const auto bad = TakeFiles(args, kName, files)) return *bad;

  RowPrinter printer(csv);
  int status = 0;
  for (const QString& path : files) {
    OpenedScan scan;
    // A file that cannot be opened marks the run as failed but does not stop it, so the remaining
    // files still get their rows.
    if (!OpenForEvaluation(kName, path, settings, scan)) {
      status = 1;
      continue;
    }
    MessageCapture messages;
    const auto result = analysis::AutoThickness(scan.own, scan.current, settings, analysis::ALines{},
                                                analysis::PhaseSetup{}, messages);
    ResultRow row;
    row.Add("File", path);
    if (result.measured) {
      row.Add("ACol1", qint64(result.lines.ACol1));
      row.Add("ACol2", qint64(result.lines.ACol2));
      row.Add("Thickness", result.depthDistance);
      row.Add("Readout", result.readout);
    } else {
      // An unmeasured scan still carries every column, left empty, so each row has the same keys
      // and the CSV columns stay aligned.
      for (const char* key : {"ACol1", "ACol2", "Thickness", "Readout"}) row.Add(key, std::monostate{});
    }
    // The text captured during AutoThickness, which explains an empty result.
    row.Add("Message", messages.Message());
    printer.Print(row);
  }
  return status;
}

const bool registered = Register(
    {kName, "thickness FILE... [--start 0|1|2] [--band R1,R2] [--csv]",
     "the automatic skin thickness of each scan as a viewer measures it (band of phase-corrected lines, "
     "HautdickeStart and AutoThicknessLine1/2 from the settings unless given): JSON Lines with File, ACol1, ACol2, "
     "Thickness (µm, unrounded), Readout (the \"Tiefe:\" text) and Message; --csv prints a table instead",
     Thickness});

}  // namespace
}  // namespace zep::tool
