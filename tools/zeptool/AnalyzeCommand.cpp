// zeptool analyze: the skin analysis of a viewer ("Hautanalyse"), for many scans.
#include "tools/zeptool/Command.h"
#include "tools/zeptool/EvaluationRows.h"

#include "viewer/analysis/SkinAnalysis.h"
#include "viewer/imaging/Render.h"

namespace zep::tool {
namespace {

constexpr const char* kName = "analyze";

// Loads the settings once, lets --band override the analysis band, then analyses each file and
// prints one row per opened scan. The exit status is 1 when any file could not be opened or its
// files not written, otherwise 0.
int Analyze(const QStringList& arguments) {
  QStringList args = arguments;
  EvaluationSetup setup = LoadEvaluationSetup();
  TProgramSettings& settings = setup.settings;
  const bool csv = TakeFlag(args, "--csv");
  const bool save = TakeFlag(args, "--save");
  // --band R1,R2 overwrites AutoThicknessLine1/2 in the loaded settings, each from 0 to 383. A bad
  // value ends the command with status 2.
  if (!TakePairOption(args, kName, "--band", 0, 383, settings.AutoThicknessLine1, settings.AutoThicknessLine2)) return 2;
  QStringList files;
  if (const auto bad = TakeFiles(args, kName, files)) return *bad;

  RowPrinter printer(csv);
  int status = 0;
  for (const QString& path : files) {
    OpenedScan scan;
    // A scan that cannot be opened sets status 1, prints no row and does not stop the remaining
    // files.
    if (!OpenForEvaluation(kName, path, settings, scan)) {
      status = 1;
      continue;
    }
    // Collects the messages of analysis and saving, which become the row's Message column.
    MessageCapture messages;
    analysis::AnalysisInput input;
    input.densityMode = settings.DichteView;
    input.language = settings.Language;
    input.line1 = settings.AutoThicknessLine1;
    input.line2 = settings.AutoThicknessLine2;
    const analysis::AnalysisResult result = analysis::SkinAnalysis(scan.own, scan.current, input);
    if (save) {
      // The picture of the "B-/HF-Bild" page as the viewer shows it at the end: display mode 4
      // at twice the resolution.
      QImage picture;
      imaging::RenderOptions options;
      options.switches.imageDouble = true;
      options.scanIdent = settings.ScanIdent;
      // Display mode 4 with imageDouble set gives the viewer's final picture, which is written
      // beside the analysis text.
      imaging::RenderScan(scan.current, 4, settings.StandardFarbscala, picture, options, setup.tables);
      analysis::StoreAnalysisSlots(scan.own, scan.current, result, analysis::SlotContext{4, 0, 0, settings.MessExport});
      // A write failure only sets status 1. The row is still printed, with any message captured.
      if (!analysis::WriteAnalysisFiles(scan.own, scan.current, result, picture, messages)) status = 1;
    }
    ResultRow row;
    row.Add("File", path);
    static const char* const kKeys[] = {"R1", "R2", "R3", "R4", "R5", "R6", "R7", "R8", "R9", "R10", "R11", "R12"};
    // All twelve results are printed in order as R1 … R12.
    for (std::size_t i = 0; i < 12; ++i) row.Add(kKeys[i], result.results[i]);
    row.Add("Message", messages.Message());
    printer.Print(row);
  }
  return status;
}

const bool registered = Register(
    {kName, "analyze FILE... [--band R1,R2] [--save] [--csv]",
     "the skin analysis of each scan as the viewer runs it (32 sliding bands, whole skin, dermis, epidermis with "
     "their densities; band AutoThicknessLine1/2 unless given): JSON Lines with File, R1 ... R12 and Message; --save "
     "also stores the three slots, saves the scan and writes FileName + \"_ANALYZE.txt\" and FileName + \".jpg\"",
     Analyze});

}  // namespace
}  // namespace zep::tool
