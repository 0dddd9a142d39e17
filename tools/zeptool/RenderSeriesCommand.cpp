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
  PictureArgs p;
  if (const auto bad = TakePictureArgs(args, kName, p)) return *bad;
  int slice = -1, mode = 0;
  if (!TakeIntOption(args, kName, "--slice", 0, 29, slice)) return 2;
  if (slice < 0) return UsageError(kName, "--slice K is required");
  if (!TakeIntOption(args, kName, "--mode", 0, 255, mode)) return 2;
  QString path;
  if (const auto bad = TakeSingleFile(args, kName, path)) return *bad;
  T3DPicInfo series;
  if (!LoadSeriesFile(kName, path, series)) return 1;
  if (slice >= series.SliceCount)
    return FileError(kName, path, QStringLiteral("the series holds %1 slices").arg(series.SliceCount));
  QImage picture;
  if (series.TypeCode == ScanType::OldSeries) {
    // Old series are shown through a scan record, as the 3D preview does.
    TPicInfo frame;
    frame.AllocSamples(2);
    std::copy_n(series.Slices.begin() + static_cast<qsizetype>(slice) * imaging::kSampleCount, frame.Samples.size(),
                frame.Samples.begin());
    imaging::RenderOptions options;
    options.scanIdent = p.setup.scanIdent;
    imaging::RenderScan(frame, mode, p.scale, picture, options);
  } else if (!imaging::RenderSlice(series, slice, mode, p.scale, picture)) {
    return FileError(kName, path, QStringLiteral("the series holds no slice %1").arg(slice));
  }
  return SavePicture(kName, picture, p.out) ? 0 : 1;
}

const bool registered = Register(
    {"render-series", "render-series FILE --slice K -o OUT.png [--mode N] [--scale K]",
     "renders slice K (from 0) of a 3D series as the 3D preview shows it (display mode N, default 0)", RenderSeries});
}  // namespace
}  // namespace zep::tool
