// Loading a scan file: LoadFromFile of a version-9 file against a plain read of the same
// 402767 bytes. The loader should stay within 1.5 times the plain read.
#include "phantom/PhantomFiles.h"
#include "viewer/data/PicInfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

// One phantom file for the whole run.
const QString& ScanPath() {
  static QTemporaryDir dir;
  static const QString path = [] {
    const QString p = dir.filePath(QStringLiteral("bench.d4w"));
    QString error;
    if (!zep::phantom::WritePhantom(p, QStringLiteral("d4w"), {}, &error)) std::abort();
    return p;
  }();
  return path;
}

void PlainRead(benchmark::State& state) {
  const QString path = ScanPath();
  QByteArray buffer(402767, '\0');
  for (auto _ : state) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("cannot open");
    benchmark::DoNotOptimize(file.read(buffer.data(), buffer.size()));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 402767);
}

void LoadFromFile(benchmark::State& state) {
  const zep::TFileInfo info = zep::FileInfoFor(ScanPath());
  zep::TPicInfo pic;
  for (auto _ : state) {
    if (!pic.LoadFromFile(info)) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(pic.Samples.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 402767);
}

BENCHMARK(PlainRead);
BENCHMARK(LoadFromFile);

}  // namespace
