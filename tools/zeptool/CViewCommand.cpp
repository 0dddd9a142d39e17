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
  PictureArgs p;
  if (const auto bad = TakePictureArgs(args, kName, p)) return *bad;
  int depth = -1;
  if (!TakeIntOption(args, kName, "--depth", 0, 1023, depth)) return 2;
  if (depth < 0) return UsageError(kName, "--depth D is required");
  QString path;
  if (const auto bad = TakeSingleFile(args, kName, path)) return *bad;
  T3DPicInfo series;
  if (!LoadSeriesFile(kName, path, series)) return 1;
  QImage picture;
  imaging::RenderCView(series, depth, series.SliceCount, picture, p.scale, p.setup.tables);
  return SavePicture(kName, picture, p.out) ? 0 : 1;
}

const bool registered = Register(
    {"cview", "cview FILE --depth D -o OUT.png [--scale K]",
     "renders the C-view of a 3D series at sample depth D: one column per slice, 384 rows", CView});

}  // namespace
}  // namespace zep::tool
