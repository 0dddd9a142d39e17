// zeptool cview: a 3D series cut at one depth, one column per slice.
#include "tools/zeptool/Command.h"
#include "tools/zeptool/ImagingOptions.h"

#include "viewer/data/PicInfo3D.h"
#include "viewer/imaging/SeriesRender.h"

namespace zep::tool {
namespace {

int CView(const QStringList& arguments) {
  constexpr const char* kName = "cview";
  QStringList args = arguments;
  bool present = false;
  const QString out = TakeOption(args, "-o", &present);
  if (!present) return UsageError(kName, "-o OUT.png is required");
  int depth = -1;
  if (!TakeIntOption(args, kName, "--depth", 0, 1023, depth)) return 2;
  if (depth < 0) return UsageError(kName, "--depth D is required");
  const ImagingSetup setup = LoadImagingSetup();
  int scale = setup.standardScale;
  if (!TakeIntOption(args, kName, "--scale", 0, 7, scale)) return 2;
  if (args.size() != 1) return UsageError(kName, "exactly one series file is needed");
  T3DPicInfo series;
  if (!LoadSeriesFile(kName, args.front(), series)) return 1;
  QImage picture;
  imaging::RenderCView(series, depth, series.SliceCount, picture, scale);
  return SavePicture(kName, picture, out) ? 0 : 1;
}

const bool registered = Register(
    {"cview", "cview FILE --depth D -o OUT.png [--scale K]",
     "renders the C-view of a 3D series at sample depth D: one column per slice, 384 rows", CView});

}  // namespace
}  // namespace zep::tool
