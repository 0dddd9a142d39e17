// Scan viewer speed, each against a baseline of the same work in the same run:
// - a cursor line dragged by one mouse move against one 256-entry lookup pass over the scan;
// - a display-mode change against three copies of the bitmap plus the mode's signal operation;
// - opening a scan to its first picture against the file read, one adjustment chain and one
//   render done by hand;
// - loading one scan-loop frame (the film's step) against the slowest film rate, 100 ms.
#include "phantom/PhantomFiles.h"
#include "viewer/child/ChildModel.h"
#include "viewer/child/ScanLoop.h"
#include "viewer/data/FileInfo.h"
#include "viewer/imaging/Adjustment.h"
#include "viewer/imaging/Render.h"
#include "viewer/imaging/SignalProcessing.h"
#include "viewer/main/ProgramState.h"

#include "common/Dialogs.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <vector>

using namespace zep;
using namespace zep::child;

namespace {

void EnsureApplication() {
  static QGuiApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_viewer";
    static char* argv[] = {name, nullptr};
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
}

// A phantom scan with ten scan-loop frames in a program folder of its own; colour tables whose
// entries differ, as the installation's do.
struct Fixture {
  QTemporaryDir dir;
  ProgramPaths paths = PathsFor(dir.path());
  StderrDialogs dialogs;
  ProgramState state;
  QString scan;
  Fixture() {
    EnsureApplication();
    for (std::size_t i = 0; i < state.tables.table8.size(); ++i) state.tables.table8[i] = static_cast<std::uint8_t>(i * 7);
    scan = dir.filePath("bench.d4w");
    QString error;
    phantom::WritePhantom(scan, "d4w", phantom::PhantomOptions{}, &error);
    phantom::WriteLoopFrames(scan, 10, phantom::PhantomOptions{}, &error);
  }
  ViewerContext Context() { return state.Context(paths, dialogs, SystemClock()); }
  std::unique_ptr<ChildModel> Open() {
    state.current.LoadFromFile(FileInfoFor(scan));
    auto model = std::make_unique<ChildModel>(Context(), scan, -1);
    model->Shown();
    return model;
  }
};

Fixture& Data() {
  static Fixture fixture;
  return fixture;
}

// ---- baselines ----

void BM_LookupPassOverTheScan(benchmark::State& state) {
  Data().Open();
  std::vector<std::uint8_t> samples = Data().state.current.Samples;
  const imaging::ValueTable table = imaging::AmplificationTable(1.3);
  for (auto _ : state) {
    imaging::ApplyTable(samples.data(), table);
    benchmark::DoNotOptimize(samples.data());
  }
}
BENCHMARK(BM_LookupPassOverTheScan);

// Three copies of a bitmap of width × height.
void BM_ThreeBitmapCopies(benchmark::State& state) {
  const std::size_t bytes = static_cast<std::size_t>(state.range(0)) * static_cast<std::size_t>(state.range(1)) * 4;
  std::vector<char> from(bytes, 1), to(bytes);
  for (auto _ : state) {
    for (int i = 0; i < 3; ++i) {
      std::memcpy(to.data(), from.data(), bytes);
      benchmark::ClobberMemory();
    }
  }
}
BENCHMARK(BM_ThreeBitmapCopies)->Args({1024, 384})->Args({2048, 768})->UseRealTime();

void BM_ThreeCopiesAndHilbert(benchmark::State& state) {
  Data().Open();
  const std::vector<std::uint8_t> stored = Data().state.current.Samples;
  std::vector<std::uint8_t> samples(stored.size());
  const std::size_t bytes = 1024 * 384 * 4;
  std::vector<char> from(bytes, 1), to(bytes);
  for (auto _ : state) {
    for (int i = 0; i < 3; ++i) std::memcpy(to.data(), from.data(), bytes);
    std::memcpy(samples.data(), stored.data(), samples.size());
    imaging::EnvelopeNewTwice(samples.data());
    benchmark::DoNotOptimize(samples.data());
  }
}
BENCHMARK(BM_ThreeCopiesAndHilbert)->UseRealTime();

void BM_ThreeCopiesAndPhaseCorrection(benchmark::State& state) {
  Data().Open();
  const std::vector<std::uint8_t> stored = Data().state.current.Samples;
  std::vector<std::uint8_t> samples(stored.size());
  const std::size_t bytes = 2048 * 768 * 4;
  std::vector<char> from(bytes, 1), to(bytes);
  for (auto _ : state) {
    for (int i = 0; i < 3; ++i) std::memcpy(to.data(), from.data(), bytes);
    std::memcpy(samples.data(), stored.data(), samples.size());
    imaging::PhaseCorrect(samples.data(), 0, 30);
    benchmark::DoNotOptimize(samples.data());
  }
}
BENCHMARK(BM_ThreeCopiesAndPhaseCorrection)->UseRealTime();

// The file read, the chain with the filter on and one render at twice the size, by hand.
void BM_ReadChainRender(benchmark::State& state) {
  Fixture& f = Data();
  imaging::AdjustmentSettings settings;
  settings.imageFilter = true;
  imaging::AdjustmentWorkspace workspace;
  imaging::RenderOptions options;
  options.switches.imageDouble = true;
  QImage bitmap;
  for (auto _ : state) {
    TPicInfo pic;
    pic.LoadFromFile(FileInfoFor(f.scan));
    imaging::ApplyChain(pic.Samples.data(), nullptr, pic.Depth, 0, settings, workspace);
    imaging::RenderScan(pic, 0, 4, bitmap, options, f.state.tables);
    benchmark::DoNotOptimize(bitmap.constBits());
  }
}
BENCHMARK(BM_ReadChainRender)->Unit(benchmark::kMillisecond);

// ---- the viewer ----

// One mouse move of a grabbed line on "A-Bild": the line and the plot of the line under it.
void BM_DragLine(benchmark::State& state) {
  auto model = Data().Open();
  model->SetPage(Page::A);
  const QSize control(1024, 384);
  model->Press({5, model->ALines().row1}, control, Qt::LeftButton);
  int row = 10;
  for (auto _ : state) {
    row = row == 10 ? 370 : 10;
    model->Move({5, row}, control);
    benchmark::DoNotOptimize(model->Plot().points.data());
  }
}
BENCHMARK(BM_DragLine);

// The same with the summed A-scan over the widest band the lines can make (all 384 rows).
void BM_DragLineSummed(benchmark::State& state) {
  auto model = Data().Open();
  model->SetPage(Page::A);
  model->SetSumA(true);
  const QSize control(1024, 384);
  // ARow2 to the top, then drag ARow1 between the middle and the bottom.
  model->Press({5, model->ALines().row2}, control, Qt::LeftButton);
  model->Move({5, 0}, control);
  model->Release({5, 0}, control, Qt::LeftButton);
  model->Press({5, model->ALines().row1}, control, Qt::LeftButton);
  int row = 192;
  for (auto _ : state) {
    row = row == 192 ? 383 : 192;
    model->Move({5, row}, control);
    benchmark::DoNotOptimize(model->Plot().points.data());
  }
}
BENCHMARK(BM_DragLineSummed);

// A display mode re-rendered from the own copy (the picture keeps its size).
void BM_ModeRender(benchmark::State& state) {
  auto model = Data().Open();
  const int mode = static_cast<int>(state.range(0));
  model->SetDisplayMode(mode);
  for (auto _ : state) {
    model->SetDisplayMode(mode);
    benchmark::DoNotOptimize(model->ScanBitmap().constBits());
  }
  state.SetLabel(QStringLiteral("%1 x %2").arg(model->ScanBitmap().width()).arg(model->ScanBitmap().height()).toStdString());
}
// Wall time: the large pictures are drawn on two threads.
BENCHMARK(BM_ModeRender)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The buttons as the user presses them: B and HF in turn (the picture changes size each time).
void BM_ModeButtonsBAndHF(benchmark::State& state) {
  auto model = Data().Open();
  bool hf = false;
  for (auto _ : state) {
    hf = !hf;
    if (hf)
      model->PressHF();
    else
      model->PressB();
    benchmark::DoNotOptimize(model->ScanBitmap().constBits());
  }
}
BENCHMARK(BM_ModeButtonsBAndHF)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Opening: the file into the current record, the viewer's first show (own copy, re-apply
// with the filter on, the one render of mode 0 at twice the size).
void BM_OpenScan(benchmark::State& state) {
  Fixture& f = Data();
  f.state.settings.ScanFilter = true;
  for (auto _ : state) {
    auto model = f.Open();
    benchmark::DoNotOptimize(model->ScanBitmap().constBits());
  }
}
BENCHMARK(BM_OpenScan)->Unit(benchmark::kMillisecond);

// One step of the film: the next frame read and shown, with and without the image filter
// (with it on, every frame is adjusted again). The fastest film shows a frame every 100 ms.
void BM_FilmStep(benchmark::State& state) {
  Fixture& f = Data();
  auto model = f.Open();
  f.state.adjustment.imageFilter = state.range(0) != 0;
  ScanLoopModel loop(*model, f.dialogs);
  loop.OpenDialog();
  for (auto _ : state) {
    loop.PlayStep();
    benchmark::DoNotOptimize(model->ScanBitmap().constBits());
  }
}
BENCHMARK(BM_FilmStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
