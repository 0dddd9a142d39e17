// Skin evaluation speed, each against its baseline in the same run: the contour detection at
// sensitivities 3/3 against the lookup passes its sweeps prescribe (2 phases × 10 passes × 3
// sweeps over the grid), the skin analysis against one phase correction of the scan.
#include "phantom/SkinModel.h"
#include "viewer/analysis/Contour.h"
#include "viewer/analysis/SkinAnalysis.h"
#include "viewer/data/PicInfo.h"
#include "viewer/imaging/Adjustment.h"
#include "viewer/imaging/SignalProcessing.h"

#include <benchmark/benchmark.h>
#include <vector>

using namespace zep;

namespace {

TPicInfo& Scan() {
  static TPicInfo pic = [] {
    TPicInfo p;
    p.TypeCode = ScanType::Scan;
    p.SetSampleRate(100);
    p.DPL = 1024;
    p.Lines = 384;
    p.SampleBlock = 2;
    p.Samples = phantom::SkinModel().BScan(100);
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

}  // namespace
