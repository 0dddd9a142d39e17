// Imaging speed: each operation against a plain baseline of the same size in the same run.
// Pictures against a memcpy of the output bitmap's bytes; sample operations against one pass
// of a 256-entry lookup table over the 393216 samples.
#include "phantom/PhantomFiles.h"
#include "viewer/data/FileInfo.h"
#include "viewer/data/PicInfo.h"
#include "viewer/imaging/Adjustment.h"
#include "viewer/imaging/ColourTables.h"
#include "viewer/imaging/FilePreview.h"
#include "viewer/imaging/Render.h"
#include "viewer/imaging/SignalProcessing.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

using namespace zep;
using namespace zep::imaging;

namespace {

// The identification text needs fonts, fonts need a GUI application.
void EnsureApplication() {
  static QGuiApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_imaging";
    static char* argv[] = {name, nullptr};
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
}

// A phantom skin scan: the data every operation meets in the viewer.
struct Fixture {
  QTemporaryDir dir;
  QString path;
  TPicInfo pic;
  ColourTables tables;
  Fixture() {
    EnsureApplication();
    for (int k = 0; k < kColourScaleCount; ++k)
      for (int e = 0; e < 256; ++e)
        for (int c = 0; c < 6; ++c) tables.table8[k * kScaleBytes8 + e * 6 + c] = static_cast<std::uint8_t>(e ^ (k * 31 + c));
    path = dir.filePath("bench.d4w");
    QString error;
    phantom::WritePhantom(path, "d4w", phantom::PhantomOptions{}, &error);
    pic.LoadFromFile(FileInfoFor(path));
  }
};

Fixture& Data() {
  static Fixture fixture;
  return fixture;
}

void BM_MemcpyBitmap(benchmark::State& state) {
  const std::size_t bytes = static_cast<std::size_t>(state.range(0)) * static_cast<std::size_t>(state.range(1)) * 4;
  std::vector<char> from(bytes, 1), to(bytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), bytes);
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyBitmap)->Args({1024, 384})->Args({2048, 768})->Args({4096, 1536})->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RenderScan(benchmark::State& state) {
  const TPicInfo& pic = Data().pic;
  const ColourTables& tables = Data().tables;
  RenderOptions options;
  options.switches.imageDouble = state.range(0) == 2;
  options.switches.imageQuad = state.range(0) == 4;
  QImage picture;
  for (auto _ : state) {
    RenderScan(pic, 0, 4, picture, options, tables);
    benchmark::DoNotOptimize(picture.constBits());
  }
}
// Wall time: the pictures are drawn on two threads.
BENCHMARK(BM_RenderScan)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_LookupPass(benchmark::State& state) {
  std::vector<std::uint8_t> samples = Data().pic.Samples;
  ValueTable table;
  for (int v = 0; v < 256; ++v) table[v] = static_cast<std::uint8_t>(255 - v);
  for (auto _ : state) {
    ApplyTable(samples.data(), table);
    benchmark::DoNotOptimize(samples.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LookupPass)->Unit(benchmark::kMicrosecond);

// Every step of the chain on.
AdjustmentSettings AllSteps() {
  AdjustmentSettings settings;
  settings.dcRemoval = true;
  settings.imageFilter = true;
  settings.dynamicGain = 10;
  settings.gain = 3;
  settings.hideMode = 3;
  settings.hideLow = 50;
  settings.hideHigh = 200;
  settings.foilDepth = 40;
  return settings;
}

// apply with every step on, as the viewer runs it: own copy over the current record, chain.
void BM_ApplyChainAllSteps(benchmark::State& state) {
  const TPicInfo& own = Data().pic;
  TPicInfo current;
  current.Assign(own);
  current.SoftTGC = 1.5;
  const AdjustmentSettings settings = AllSteps();
  AdjustmentWorkspace workspace;
  for (auto _ : state) {
    ApplyAdjustment(own, current, settings, workspace);
    benchmark::DoNotOptimize(current.Samples.data());
  }
}
BENCHMARK(BM_ApplyChainAllSteps)->Unit(benchmark::kMicrosecond);

// The same with another TGC at every apply, as while the TGC bar moves: nothing of the TGC
// carries over from the apply before.
void BM_ApplyChainAllStepsNewTGC(benchmark::State& state) {
  const TPicInfo& own = Data().pic;
  TPicInfo current;
  current.Assign(own);
  const AdjustmentSettings settings = AllSteps();
  AdjustmentWorkspace workspace;
  int position = 0;
  for (auto _ : state) {
    position = position % 16 + 1;  // the sTGC positions 1 … 16
    current.SoftTGC = position / 2.0;
    ApplyAdjustment(own, current, settings, workspace);
    benchmark::DoNotOptimize(current.Samples.data());
  }
}
BENCHMARK(BM_ApplyChainAllStepsNewTGC)->Unit(benchmark::kMicrosecond);

// The Hilbert modes: the new envelope twice, from a fresh copy each time (the copy is part of
// every re-render).
void BM_EnvelopeNewTwice(benchmark::State& state) {
  const std::vector<std::uint8_t>& source = Data().pic.Samples;
  std::vector<std::uint8_t> samples(source.size());
  for (auto _ : state) {
    std::memcpy(samples.data(), source.data(), source.size());
    EnvelopeNewTwice(samples.data());
    benchmark::DoNotOptimize(samples.data());
  }
}
BENCHMARK(BM_EnvelopeNewTwice)->Unit(benchmark::kMicrosecond);

void BM_PhaseCorrection(benchmark::State& state) {
  const std::vector<std::uint8_t>& source = Data().pic.Samples;
  std::vector<std::uint8_t> samples(source.size());
  for (auto _ : state) {
    std::memcpy(samples.data(), source.data(), source.size());
    PhaseCorrect(samples.data(), 0, 30);
    benchmark::DoNotOptimize(samples.data());
  }
}
BENCHMARK(BM_PhaseCorrection)->Unit(benchmark::kMicrosecond);

void BM_RenderFilePreview(benchmark::State& state) {
  const TFileInfo info = FileInfoFor(Data().path);
  QImage picture;
  for (auto _ : state) {
    RenderFilePreview(info, 4, picture, true, Data().tables);
    benchmark::DoNotOptimize(picture.constBits());
  }
}
BENCHMARK(BM_RenderFilePreview)->Unit(benchmark::kMicrosecond);

}  // namespace
