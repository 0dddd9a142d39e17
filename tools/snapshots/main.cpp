// zep-snapshots: opens every window of the main program on the demo data, offscreen, and writes
// one PNG per window, so that a change to any window can be looked at without a display.
// Usage: zep-snapshots OUTDIR   (ZEP_HOME names the demo program folder)
#include "tools/snapshots/Snapshots.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: zep-snapshots OUTDIR\n");
    return 2;
  }
  const QString out = args[1];
  if (!QDir().mkpath(out)) {
    std::fprintf(stderr, "zep-snapshots: cannot make %s\n", qPrintable(out));
    return 1;
  }
  int failures = 0;
  for (const zep::snapshots::Snapshot& s : zep::snapshots::All()) {
    const QString file = QDir(out).filePath(QString::fromLatin1(s.name) + QStringLiteral(".png"));
    const QImage picture = s.take();
    if (picture.isNull() || !picture.save(file)) {
      std::fprintf(stderr, "zep-snapshots: %s: no picture\n", s.name);
      ++failures;
      continue;
    }
    std::printf("%s\n", qPrintable(file));
  }
  return failures == 0 ? 0 : 1;
}
