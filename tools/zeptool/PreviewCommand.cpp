// zeptool preview: the scan list's thumbnail of a scan file.
#include "tools/zeptool/Command.h"
#include "tools/zeptool/ImagingOptions.h"

#include "viewer/data/FileInfo.h"
#include "viewer/data/LoadFailure.h"
#include "viewer/imaging/RowPreview.h"

#include <QFileInfo>
#include <cstdio>

namespace zep::tool {
namespace {

constexpr const char* kName = "preview";

int Preview(const QStringList& arguments) {
  // Both lambdas share this variable: the first sets it from the setup or --scan-filter, and the
  // second reads it. RunPictureCommand has to call the argument lambda before the picture lambda.
  bool scanFilter = true;
  return RunPictureCommand(
      kName, arguments,
      [&](QStringList& args, const PictureArgs& p) -> std::optional<int> {
        scanFilter = p.setup.scanFilter;
        bool present = false;
        const QString filter = TakeOption(args, "--scan-filter", &present);
        if (present) {
          // Only the exact words on and off are accepted. For example, "ON" is a usage error.
          if (filter != "on" && filter != "off") return UsageError(kName, "--scan-filter takes on or off");
          scanFilter = filter == "on";
        }
        return std::nullopt;
      },
      [&](const QString& path, const PictureArgs& p, QImage& picture) -> std::optional<int> {
        // Checking that the file exists first gives a missing file its own message rather than a
        // load failure.
        if (!QFileInfo::exists(path)) {
          std::fprintf(stderr, "zeptool %s: no such file: %s\n", kName, path.toUtf8().constData());
          return 1;
        }
        const TFileInfo info = FileInfoFor(path);
        if (!imaging::RenderRowPreview(info, p.scale, scanFilter, p.setup.tables, picture)) {
          // When the preview cannot be drawn, a file that is not a scan is named as such. Any
          // other failure prints the reason WhyNotLoaded gives for the file info.
          if (info.Type == ScanType::NotAScan)
            std::fprintf(stderr, "zeptool %s: %s is not a scan file\n", kName, path.toUtf8().constData());
          else
            FileError(kName, path, data::WhyNotLoaded(info));
          return 1;
        }
        return std::nullopt;
      });
}

const bool registered = Register(
    {kName, "preview FILE -o OUT.png [--scan-filter on|off] [--scale K]",
     "writes the scan list's 256 x 96 preview of a scan file (series: its first slice), normalised when ScanFilter "
     "is on (default: the setting)",
     Preview});

}  // namespace
}  // namespace zep::tool
