// 3D series speed: the preview's slice pictures on all cores against the same pictures drawn
// one after another on one core (both in this run), and the C-view at a new depth against a
// memcpy of its bitmap. BM_PreviewBuild reports the peak resident size (VmHWM) of a whole
// preview build, counted from the resident size before it; run each alone
// (--benchmark_filter=PreviewBuild/30) for a clean figure.
#include "phantom/PhantomFiles.h"
#include "viewer/data/FileInfo.h"
#include "viewer/data/PicInfo3D.h"
#include "viewer/imaging/ColourTables.h"
#include "viewer/imaging/SeriesRender.h"
#include "viewer/series/PreviewModel.h"
#include "viewer/series/SeriesPictures.h"

#include "testing/FakeDialogs.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

using namespace zep;
using namespace zep::series;

namespace {

void EnsureApplication() {
  static QGuiApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_series";
    static char* argv[] = {name, nullptr};
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
}

imaging::ColourTables& Tables() {
  static imaging::ColourTables tables = [] {
    imaging::ColourTables t;
    for (int k = 0; k < imaging::kColourScaleCount; ++k)
      for (int e = 0; e < 256; ++e)
        for (int c = 0; c < 6; ++c)
          t.table8[k * imaging::kScaleBytes8 + e * 6 + c] = static_cast<std::uint8_t>(e ^ (k * 31 + c));
    return t;
  }();
  return tables;
}

// A 30-slice phantom series file: the largest series format.
const QString& SeriesFile() {
  static QTemporaryDir dir;
  static const QString path = [] {
    EnsureApplication();
    const QString file = dir.filePath("bench.3d4");
    phantom::PhantomOptions options;
    options.slices = 30;
    QString error;
    phantom::WritePhantom(file, "3d4", options, &error);
    return file;
  }();
  return path;
}

// The 30-slice series, and a 256-slice series made of its slices over and over.
struct Fixture {
  T3DPicInfo series30;
  T3DPicInfo series256;
  const imaging::ColourTables& tables = Tables();
  Fixture() {
    series30.LoadSeries(FileInfoFor(SeriesFile()), false);
    series256 = series30;
    series256.SetSliceCount(T3DPicInfo::kMaxSlices);
    for (int k = 0; k < T3DPicInfo::kMaxSlices; ++k)
      std::memcpy(series256.Slices.data() + k * T3DPicInfo::kSliceBytes, series30.Slice(k % 30),
                  T3DPicInfo::kSliceBytes);
  }
};

Fixture& Data() {
  static Fixture fixture;
  return fixture;
}

// Every slice of the 256-slice series; range(0) workers (0: one per core).
void BM_RenderAllSlices(benchmark::State& state) {
  Fixture& f = Data();
  std::vector<QImage> pictures;
  for (auto _ : state) {
    RenderSlices(f.series256, f.series256.SliceCount, 0, 4, f.tables, pictures, static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(pictures.back().constBits());
  }
  state.counters["slices"] = f.series256.SliceCount;
}
BENCHMARK(BM_RenderAllSlices)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The C-view at a new depth each time, from the depth planes; range(0) slices; range(1) 1 also
// turns the picture into a 32-bit bitmap (what painting it costs on top).
void BM_CViewNewDepth(benchmark::State& state) {
  Fixture& f = Data();
  const T3DPicInfo& series = state.range(0) == 30 ? f.series30 : f.series256;
  const bool as32Bit = state.range(1) == 1;
  const DepthPlanes planes(series);
  const QList<QRgb> colours = ScaleColours(f.tables, 4);
  int depth = 0;
  for (auto _ : state) {
    depth = (depth + 37) % 1024;
    QImage picture = CViewPicture(planes, depth, colours);
    if (as32Bit) picture = picture.convertToFormat(QImage::Format_ARGB32);
    benchmark::DoNotOptimize(picture.constBits());
  }
}
BENCHMARK(BM_CViewNewDepth)->Args({30, 0})->Args({256, 0})->Args({30, 1})->Args({256, 1});

// The same picture gathered straight from the slices (RenderCView), for comparison.
void BM_CViewFromSlices(benchmark::State& state) {
  Fixture& f = Data();
  const T3DPicInfo& series = state.range(0) == 30 ? f.series30 : f.series256;
  QImage picture;
  int depth = 0;
  for (auto _ : state) {
    depth = (depth + 37) % 1024;
    imaging::RenderCView(series, depth, series.SliceCount, picture, 4, f.tables);
    benchmark::DoNotOptimize(picture.constBits());
  }
}
BENCHMARK(BM_CViewFromSlices)->Arg(30)->Arg(256);

// Baseline: a memcpy of the C-view bitmap (range(0) × 384 × 4 bytes).
void BM_MemcpyCViewBitmap(benchmark::State& state) {
  const std::size_t bytes = static_cast<std::size_t>(state.range(0)) * 384 * 4;
  std::vector<char> from(bytes, 1), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyCViewBitmap)->Arg(30)->Arg(256);

// VmRSS or VmHWM of this process in kB (-1 when /proc cannot be read).
long StatusKb(const QByteArray& key) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').front().toLong();
  return -1;
}

// Lets VmHWM start again from the present resident size, so that the peak is the preview's.
void ResetPeakResident() {
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

// A whole preview (series, slice pictures, depth planes): /30 opens the 30-slice file as the
// main window does, /256 takes the 256-slice series of the fixture.
void BM_PreviewBuild(benchmark::State& state) {
  FakeDialogs dialogs;
  if (state.range(0) == 30)
    SeriesFile();
  else
    Data();
  const long before = StatusKb("VmRSS:");
  ResetPeakResident();
  for (auto _ : state) {
    std::unique_ptr<PreviewModel> preview;
    if (state.range(0) == 30) {
      preview = PreviewModel::Open(FileInfoFor(SeriesFile()), 4, Tables(), dialogs);
    } else {
      T3DPicInfo copy = Data().series256;
      preview = std::make_unique<PreviewModel>(std::move(copy), 4, Tables(), dialogs);
    }
    preview->BuildNow();
    benchmark::DoNotOptimize(preview->SlicePicture(0).constBits());
  }
  state.counters["before_MB"] = before / 1024.0;
  state.counters["peak_MB"] = StatusKb("VmHWM:") / 1024.0;
  state.counters["preview_peak_MB"] = (StatusKb("VmHWM:") - before) / 1024.0;
}
BENCHMARK(BM_PreviewBuild)->Arg(30)->Arg(256)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
