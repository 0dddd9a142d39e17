// zeptool render-series: one slice of a 3D series as the 3D preview shows it.
#include "tools/zeptool/Command.h"
#include "tools/zeptool/ImagingOptions.h"

#include "viewer/data/FileInfo.h"
#include "viewer/data/PicInfo3D.h"
#include "viewer/imaging/Render.h"
#include "viewer/imaging/RowPreview.h"
#include "viewer/imaging/SeriesRender.h"

#include <cstdio>

namespace zep::tool {
namespace {

constexpr const char* kName = "render-series";

int RenderSeries(const QStringList& arguments) {
  // slice starts at -1 and is filled in by the required --slice option. The mode defaults to 0 and
  // may lie in 0 … 255.
  int slice = -1, mode = 0;
  return RunPictureCommand(
      kName, arguments,
      [&](QStringList& args, const PictureArgs&) -> std::optional<int> {
        // --slice is required and must lie in 0 … 29. A series with fewer slices is rejected only
        // after it is loaded.
        if (const auto bad = TakeRequiredIntOption(args, kName, "--slice", "K", 0, 29, slice)) return bad;
        if (!TakeIntOption(args, kName, "--mode", 0, 255, mode)) return 2;
        return std::nullopt;
      },
      [&](const QString& path, const PictureArgs& p, QImage& picture) -> std::optional<int> {
        T3DPicInfo series;
        if (!LoadSeriesFile(kName, path, series)) return 1;
        // For example, a 10-slice series with --slice 12 fails with "the series holds 10 slices".
        if (slice >= series.SliceCount)
          return FileError(kName, path, QStringLiteral("the series holds %1 slices").arg(series.SliceCount));
        if (series.TypeCode == ScanType::OldSeries) {
          // Old series are shown through a scan record, as the 3D preview does.
          imaging::RenderOptions options;
          options.scanIdent = p.setup.scanIdent;
          // SliceAsScan presents the slice as a scan record, so RenderScan applies the mode, scale
          // and identification text as for a single scan.
          imaging::RenderScan(imaging::SliceAsScan(series, slice), mode, p.scale, picture, options, p.setup.tables);
        } else if (!imaging::RenderSlice(series, slice, mode, p.scale, picture, p.setup.tables)) {
          return FileError(kName, path, QStringLiteral("the series holds no slice %1").arg(slice));
        }
        return std::nullopt;
      });
}

const bool registered = Register(
    {kName, "render-series FILE --slice K -o OUT.png [--mode N] [--scale K]",
     "renders slice K (from 0) of a 3D series as the 3D preview shows it (display mode N, default 0)", RenderSeries});
}  // namespace
}  // namespace zep::tool
