// zeptool render-series: one slice of a 3D series as the 3D preview shows it.
#include "tools/zeptool/Command.h"
#include "tools/zeptool/ImagingOptions.h"

#include "viewer/data/FileInfo.h"
#include "viewer/data/PicInfo3D.h"
#include "viewer/imaging/Render.h"
#include "viewer/imaging/SeriesRender.h"

#include <cstdio>

namespace zep::tool {
namespace {

int RenderSeries(const QStringList& arguments) {
  constexpr const char* kName = "render-series";
  QStringList args = arguments;
  bool present = false;
  const QString out = TakeOption(args, "-o", &present);
  if (!present) return UsageError(kName, "-o OUT.png is required");
  int slice = -1, mode = 0;
  if (!TakeIntOption(args, kName, "--slice", 0, 29, slice)) return 2;
  if (slice < 0) return UsageError(kName, "--slice K is required");
  if (!TakeIntOption(args, kName, "--mode", 0, 255, mode)) return 2;
  const ImagingSetup setup = LoadImagingSetup();
  int scale = setup.standardScale;
  if (!TakeIntOption(args, kName, "--scale", 0, 7, scale)) return 2;
  if (args.size() != 1) return UsageError(kName, "exactly one series file is needed");
  T3DPicInfo series;
  if (!LoadSeriesFile(kName, args.front(), series)) return 1;
  if (slice >= series.SliceCount) {
    std::fprintf(stderr, "zeptool %s: the series holds %d slices\n", kName, series.SliceCount);
    return 1;
  }
  QImage picture;
  if (series.TypeCode == ScanType::OldSeries) {
    // Old series are shown through a scan record, as the 3D preview does.
    TPicInfo frame;
    frame.AllocSamples(2);
    std::copy_n(series.Slices.begin() + static_cast<qsizetype>(slice) * imaging::kSampleCount, frame.Samples.size(),
                frame.Samples.begin());
    imaging::RenderOptions options;
    options.scanIdent = setup.scanIdent;
    imaging::RenderScan(frame, mode, scale, picture, options);
  } else if (!imaging::RenderSlice(series, slice, mode, scale, picture)) {
    return 1;
  }
  return SavePicture(kName, picture, out) ? 0 : 1;
}

const bool registered = Register(
    {"render-series", "render-series FILE --slice K -o OUT.png [--mode N] [--scale K]",
     "renders slice K (from 0) of a 3D series as the 3D preview shows it (display mode N, default 0)", RenderSeries});
}  // namespace
}  // namespace zep::tool
