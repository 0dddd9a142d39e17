// zep-colortables: writes the colour table files "zepini.ovl" and "zepini12.ovl" of the
// program folder from the colour maps of ColourMaps.cpp. Run by the build.
#include "ColourMaps.h"

#include <QDir>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>
#include <cstring>

namespace {

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed open, a
// short write or a failed commit leaves any earlier file in place; each of these prints one
// message and returns false.
bool WriteFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    std::fprintf(stderr, "zep-colortables: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

void Describe() {
  using namespace zep::colortables;
  std::printf("Colour scales of zepini.ovl (256 entries) and zepini12.ovl (4096 entries):\n");
  int scale = 0;
  for (const ColourMap& map : ColourMaps()) {
    std::printf("  %d  %-27s %s\n     ", scale++, map.name, map.description);
    for (const ColourStop& stop : map.stops)
      std::printf(" %.2f #%02x%02x%02x", stop.at, stop.colour.red(), stop.colour.green(), stop.colour.blue());
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zep::colortables;
  // This check comes before the usage check, because that check turns away every argument that
  // starts with '-'.
  if (argc == 2 && std::strcmp(argv[1], "--describe") == 0) {
    Describe();
    return 0;
  }
  if (argc != 2 || argv[1][0] == '-') {
    std::fprintf(stderr,
                 "Usage: zep-colortables FOLDER    writes FOLDER/zepini.ovl and FOLDER/zepini12.ovl\n"
                 "       zep-colortables --describe  lists the colour maps\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  // The result of mkpath is not checked; a folder that cannot be made shows up below as a failed
  // write.
  QDir().mkpath(folder);
  // The && stops after a failed first write, so zepini12.ovl is then not written; the exit code is
  // 1 for a failed write and 2 for wrong usage.
  const bool ok = WriteFile(QDir(folder).filePath("zepini.ovl"), BuildTable(kEntries8)) &&
                  WriteFile(QDir(folder).filePath("zepini12.ovl"), BuildTable(kEntries12));
  return ok ? 0 : 1;
}
