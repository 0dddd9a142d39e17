// zeptool classify: the scan type code of files, as the scan list and the loader see them.
#include "tools/zeptool/Command.h"

#include "viewer/data/FileInfo.h"

#include <cstdio>

namespace zep::tool {
namespace {

int Classify(const QStringList& args) {
  if (args.isEmpty()) return UsageError("classify", QStringLiteral("no FILE given"));
  for (const QString& path : args) {
    const TFileInfo info = FileInfoFor(path);
    std::printf("%d\t%s\n", int(info.Type), path.toUtf8().constData());
  }
  return 0;
}

const bool registered = Register({"classify", "classify FILE...",
                                  "prints the scan type code of each file (0 scan, 1 old format, 2/3 series, "
                                  "6 not a scan, 7 16-bit scan, 8 X-scan pair), a tab and the path",
                                  Classify});

}  // namespace
}  // namespace zep::tool
