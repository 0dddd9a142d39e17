// zeptool process: the samples a viewer holds after opening a scan with these adjustment
// settings and display mode.
#include "tools/zeptool/Command.h"
#include "tools/zeptool/ImagingOptions.h"

#include <QFile>
#include <cstdio>

namespace zep::tool {
namespace {

constexpr const char* kName = "process";

int Process(const QStringList& arguments) {
  QStringList args = arguments;
  bool present = false;
  // --samples is required and is taken before the viewer options.
  const QString out = TakeOption(args, "--samples", &present);
  if (!present) return UsageError(kName, "--samples OUT is required");
  ViewerOptions viewer;
  // A returned status is passed on unchanged as the exit code.
  if (const auto bad = TakeViewerOptions(args, kName, viewer)) return *bad;
  QString path;
  if (const auto bad = TakeSingleFile(args, kName, path)) return *bad;
  TPicInfo current;
  if (!LoadScan(kName, path, current)) return 1;
  // OpenAsViewer processes current in place. The display mode it returns is not needed here,
  // because only the samples are written.
  OpenAsViewer(current, viewer);
  QFile file(out);
  // The byte count handed to write is Samples.size().
  const auto size = static_cast<qint64>(current.Samples.size());
  // A failure to open and a short write are treated the same, and both report the file's error
  // string.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(reinterpret_cast<const char*>(current.Samples.data()), size) != size) {
    return FileError(kName, out, QStringLiteral("cannot write: ") + file.errorString());
  }
  return 0;
}

const bool registered = Register(
    {kName,
     "process FILE --samples OUT [--mode N] [--phase-line P] [--sensitivity S] [--old-envelope] [--dc] [--filter] "
     "[--dynamic D] [--gain DB] [--tgc DB_PER_MM] [--hide 0..3 --hide-low A --hide-high B] [--foil F]",
     "writes the 393216 samples (384 lines of 1024, line 0 first) as a viewer holds them after opening the scan: "
     "the image adjustment applied and kept, then the display mode's phase correction (at P, sensitivity S, "
     "default 0 and 30) and envelope (the new one twice, or the old one)",
     Process});

}  // namespace
}  // namespace zep::tool
