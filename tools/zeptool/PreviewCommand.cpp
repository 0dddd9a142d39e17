// zeptool preview: the scan list's thumbnail of a scan file.
#include "tools/zeptool/Command.h"
#include "tools/zeptool/ImagingOptions.h"

#include "viewer/data/FileInfo.h"
#include "viewer/data/LoadFailure.h"
#include "viewer/data/PicInfo3D.h"
#include "viewer/imaging/FilePreview.h"
#include "viewer/imaging/SeriesRender.h"

#include <QFileInfo>
#include <cstdio>

namespace zep::tool {
namespace {

constexpr const char* kName = "preview";

int Preview(const QStringList& arguments) {
  QStringList args = arguments;
  PictureArgs p;
  if (const auto bad = TakePictureArgs(args, kName, p)) return *bad;
  bool scanFilter = p.setup.scanFilter, present = false;
  const QString filter = TakeOption(args, "--scan-filter", &present);
  if (present) {
    if (filter != "on" && filter != "off") return UsageError(kName, "--scan-filter takes on or off");
    scanFilter = filter == "on";
  }
  QString path;
  if (const auto bad = TakeSingleFile(args, kName, path)) return *bad;
  if (!QFileInfo::exists(path)) {
    std::fprintf(stderr, "zeptool %s: no such file: %s\n", kName, path.toUtf8().constData());
    return 1;
  }
  const TFileInfo info = FileInfoFor(path);
  QImage picture;
  if (info.Type == ScanType::Series || info.Type == ScanType::OldSeries) {
    // The list shows a series by the thumbnail of its first slice, without the normalisation.
    T3DPicInfo series;
    if (!series.LoadSeries(info, true)) return FileError(kName, path, data::WhyNotLoaded(info));
    if (!imaging::RenderSlice(series, 0, 8, p.scale, picture))
      return FileError(kName, path, QStringLiteral("the series holds no slices"));
  } else if (!imaging::RenderFilePreview(info, p.scale, picture, scanFilter)) {
    if (info.Type == ScanType::NotAScan)
      std::fprintf(stderr, "zeptool %s: %s is not a scan file\n", kName, path.toUtf8().constData());
    else
      FileError(kName, path, data::WhyNotLoaded(info));
    return 1;
  }
  return SavePicture(kName, picture, p.out) ? 0 : 1;
}

const bool registered = Register(
    {kName, "preview FILE -o OUT.png [--scan-filter on|off] [--scale K]",
     "writes the scan list's 256 x 96 preview of a scan file (series: its first slice), normalised when ScanFilter "
     "is on (default: the setting)",
     Preview});

}  // namespace
}  // namespace zep::tool
