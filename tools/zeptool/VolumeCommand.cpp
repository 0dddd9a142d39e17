// zeptool volume: the automatic skin volume over a 3D series, as TfrmHautvolume shows it slice
// by slice.
#include "tools/zeptool/Command.h"
#include "tools/zeptool/EvaluationRows.h"
#include "tools/zeptool/ImagingOptions.h"
#include "tools/zeptool/JsonWriter.h"

#include "viewer/data/PicInfo3D.h"
#include "viewer/series/SeriesPictures.h"
#include "viewer/series/Volume.h"

#include <cstdio>

namespace zep::tool {
namespace {

constexpr const char* kName = "volume";

int Volume(const QStringList& arguments) {
  QStringList args = arguments;
  EvaluationSetup setup = LoadEvaluationSetup();
  // -1 marks "not given"; only a value of 0 or more below replaces the series' own spacing.
  double spacingUm = -1;
  if (!TakeFloatOption(args, kName, "--spacing", 0, 1.0e6, spacingUm)) return 2;
  QStringList files;
  if (const auto bad = TakeFiles(args, kName, files)) return *bad;
  // Exactly one series per run, because the output is a single JSON object.
  if (files.size() != 1) return UsageError(kName, QStringLiteral("one series file"));

  MessageCapture messages;
  T3DPicInfo series;
  if (!LoadSeriesFile(kName, files.front(), series)) return 1;
  // The preview's spacing copy: an old series is given 0.3 mm.
  double spacing = series.TypeCode == ScanType::OldSeries ? series::kOldSeriesSpacing : series.SliceSpacing;
  // The option is in micrometres and the spacing is in millimetres: --spacing 250 gives 0.25.
  if (spacingUm >= 0) spacing = spacingUm / 1000.0;

  series::AutoVolumeRun run(series, spacing, setup.settings.HautdickeStart, analysis::PhaseSetup{});
  QByteArray slices = "[";
  // Each Step evaluates one more slice; the sums accumulate, so each slice entry shows the totals
  // up to and including that slice.
  while (run.Step()) {
    JsonObjectWriter slice;
    slice.Text("Scan", run.Sums().ScanText());
    slice.Text("Volume", run.Sums().VolumeText());
    slice.Text("Density", run.Sums().DensityText());
    // No comma is written when the sums count one slice, which is the first entry; every later
    // entry gets a leading comma.
    slices += (run.Sums().Count() > 1 ? "," : "") + slice.Finish();
  }
  JsonObjectWriter out;
  // A series that yields no step still gives valid JSON: "[]" and the totals of an empty run.
  out.Raw("Slices", slices + "]");
  out.Text("Volume", run.Sums().VolumeText());
  out.Text("Density", run.Sums().DensityText());
  std::fputs(out.Finish().constData(), stdout);
  std::fputs("\n", stdout);
  return 0;
}

const bool registered = Register(
    {kName, "volume SERIES [--spacing UM]",
     "the automatic skin volume over a 3D series as its dialog shows it: Slices (per slice the texts Scan, Volume, "
     "Density after that slice), Volume and Density; --spacing replaces the slice spacing (micrometres)",
     Volume});

}  // namespace
}  // namespace zep::tool
