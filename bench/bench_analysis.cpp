// Skin evaluation speed, each against its baseline in the same run: the contour detection at
// sensitivities 3/3 against the lookup passes its sweeps prescribe (2 phases × 10 passes × 3
// sweeps over the grid), the skin analysis against one phase correction of the scan, and the
// automatic skin thickness of a scan file (what zeptool thickness does per file) against
// loading the file alone (what zeptool info does) and a plain read of its bytes.
#include "phantom/PhantomFiles.h"
#include "phantom/SkinModel.h"
#include "viewer/analysis/Contour.h"
#include "viewer/analysis/SkinAnalysis.h"
#include "viewer/analysis/SkinThickness.h"
#include "viewer/analysis/tests/Fixtures.h"
#include "viewer/data/PicInfo.h"
#include "viewer/imaging/Adjustment.h"
#include "viewer/imaging/SignalProcessing.h"

#include "common/Dialogs.h"
#include "viewer/main/UnitGlobal.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <vector>

using namespace zep;

namespace {

// The phantom at 8 mm depth (sample rate 100).
TPicInfo& Scan() {
  static TPicInfo pic = [] {
    TPicInfo p = analysis::testing::PhantomScan(phantom::SkinModel(), 8.0);
    p.PhaseSensitivity = 30;
    return p;
  }();
  return pic;
}

void BM_LookupPasses60(benchmark::State& state) {
  std::vector<std::uint8_t> grid = Scan().Samples;
  const auto table = imaging::AmplificationTable(1.2589);
  for (auto _ : state) {
    for (int k = 0; k < 60; ++k) imaging::ApplyTable(grid.data(), table);
    benchmark::DoNotOptimize(grid.data());
  }
}
BENCHMARK(BM_LookupPasses60)->Unit(benchmark::kMillisecond);

void BM_ContourDetection33(benchmark::State& state) {
  TPicInfo own = Scan();
  analysis::ContourWorkspace work;
  for (auto _ : state) benchmark::DoNotOptimize(analysis::DetectContours(own, 3, 3, analysis::ContourRegion{}, work));
}
BENCHMARK(BM_ContourDetection33)->Unit(benchmark::kMillisecond);

void BM_GrowRegion(benchmark::State& state) {
  std::vector<std::uint8_t> prepared(384 * 1024);
  analysis::PrepareWorkGrid(Scan().Samples.data(), analysis::ContourRegion{}, 10, prepared.data());
  analysis::MarkSeeds(prepared.data());
  std::vector<std::uint8_t> grid;
  std::vector<int> queue;
  for (auto _ : state) {
    grid = prepared;
    analysis::GrowRegion(grid.data(), queue);
    benchmark::DoNotOptimize(grid.data());
  }
}
BENCHMARK(BM_GrowRegion)->Unit(benchmark::kMicrosecond);

void BM_PhaseCorrection(benchmark::State& state) {
  std::vector<std::uint8_t> samples;
  for (auto _ : state) {
    samples = Scan().Samples;
    imaging::PhaseCorrect(samples.data(), 0, 30);
    benchmark::DoNotOptimize(samples.data());
  }
}
BENCHMARK(BM_PhaseCorrection)->Unit(benchmark::kMicrosecond);

void BM_SkinAnalysis(benchmark::State& state) {
  TPicInfo current;
  current.PhaseSensitivity = 30;
  for (auto _ : state) benchmark::DoNotOptimize(analysis::SkinAnalysis(Scan(), current, analysis::AnalysisInput{}));
}
BENCHMARK(BM_SkinAnalysis)->Unit(benchmark::kMicrosecond);

// One phantom scan file for the whole run.
const QString& ScanFile() {
  static QTemporaryDir dir;
  static const QString path = [] {
    const QString p = dir.filePath(QStringLiteral("bench.d4w"));
    phantom::PhantomOptions options;
    options.thicknessUm = 1500;
    QString error;
    if (!phantom::WritePhantom(p, QStringLiteral("d4w"), options, &error)) std::abort();
    return p;
  }();
  return path;
}

void BM_ReadScanBytes(benchmark::State& state) {
  QByteArray buffer(402767, '\0');
  for (auto _ : state) {
    QFile file(ScanFile());
    if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("cannot open");
    benchmark::DoNotOptimize(file.read(buffer.data(), buffer.size()));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ReadScanBytes)->Unit(benchmark::kMicrosecond);

void BM_LoadScanFile(benchmark::State& state) {
  const TFileInfo info = FileInfoFor(ScanFile());
  TPicInfo own;
  for (auto _ : state) {
    if (!own.LoadFromFile(info)) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(own.Samples.data());
  }
}
BENCHMARK(BM_LoadScanFile)->Unit(benchmark::kMicrosecond);

void BM_ThicknessOfScanFile(benchmark::State& state) {
  const TFileInfo info = FileInfoFor(ScanFile());
  const TProgramSettings settings;
  StderrDialogs dialogs;
  TPicInfo own, current;
  current.PhaseSensitivity = 30;
  for (auto _ : state) {
    if (!own.LoadFromFile(info)) state.SkipWithError("load failed");
    const auto result = analysis::AutoThickness(own, current, settings, analysis::ALines{}, analysis::PhaseSetup{},
                                                dialogs);
    if (!result.measured) state.SkipWithError("not measured");
    benchmark::DoNotOptimize(result.lines.ACol2);
  }
}
BENCHMARK(BM_ThicknessOfScanFile)->Unit(benchmark::kMicrosecond);

}  // namespace
