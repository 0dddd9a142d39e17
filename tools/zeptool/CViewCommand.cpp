// zeptool cview: a 3D series cut at one depth, one column per slice.
#include "tools/zeptool/Command.h"
#include "tools/zeptool/ImagingOptions.h"

#include "viewer/data/PicInfo3D.h"
#include "viewer/imaging/SeriesRender.h"

namespace zep::tool {
namespace {

constexpr const char* kName = "cview";

// depth is filled by the first callback, which requires --depth from 0 to 1023, and read by the
// second for every file. The second returns 1 for a file that is not a loadable series. nullopt
// means the picture was rendered into picture.
int CView(const QStringList& arguments) {
  int depth = -1;
  return RunPictureCommand(
      kName, arguments,
      [&](QStringList& args, const PictureArgs&) {
        return TakeRequiredIntOption(args, kName, "--depth", "D", 0, 1023, depth);
      },
      [&](const QString& path, const PictureArgs& p, QImage& picture) -> std::optional<int> {
        T3DPicInfo series;
        if (!LoadSeriesFile(kName, path, series)) return 1;
        // The width comes from series.SliceCount, one column per slice, so a series of 20 slices
        // gives 20 columns.
        imaging::RenderCView(series, depth, series.SliceCount, picture, p.scale, p.setup.tables);
        return std::nullopt;
      });
}

const bool registered = Register(
    {kName, "cview FILE --depth D -o OUT.png [--scale K]",
     "renders the C-view of a 3D series at sample depth D: one column per slice, 384 rows", CView});

}  // namespace
}  // namespace zep::tool
