// Measurement speed, each against its baseline in the same run: the rectangle evaluation with
// its distribution, the four-line density and the free-form evaluation (fill and classes) over
// the same cells as one lookup pass (a table read of every cell, summed).
#include "phantom/SkinModel.h"
#include "viewer/analysis/Measurement.h"
#include "viewer/analysis/tests/Fixtures.h"
#include "viewer/data/PicInfo.h"

#include <QPolygon>
#include <array>
#include <benchmark/benchmark.h>
#include <cmath>

using namespace zep;

namespace {

// The phantom at 8 mm depth (sample rate 100).
TPicInfo& Scan() {
  static TPicInfo pic = analysis::testing::PhantomScan(phantom::SkinModel(), 8.0);
  return pic;
}

// The cells of most measurements: columns 100 … 899, rows 50 … 333 (800 × 284).
constexpr int kC1 = 100, kC2 = 899, kR1 = 50, kR2 = 333;

void BM_LookupPass(benchmark::State& state) {
  std::array<int, 256> table{};
  for (int v = 0; v < 256; ++v) table[std::size_t(v)] = std::abs(v - 128);
  const TPicInfo& pic = Scan();
  for (auto _ : state) {
    long long sum = 0;
    for (int row = kR1; row <= kR2; ++row) {
      const std::uint8_t* line = pic.Line(383 - row);
      for (int c = kC1; c <= kC2; ++c) sum += table[line[c]];
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * (kC2 - kC1 + 1) * (kR2 - kR1 + 1));
}
BENCHMARK(BM_LookupPass)->Unit(benchmark::kMicrosecond);

void BM_FourLines(benchmark::State& state) {
  const TPicInfo& pic = Scan();
  const analysis::FourLineInput in{{kR1, kC1, kC2, kR2}, analysis::LinePage::Messen, false, 0, 36};
  for (auto _ : state) benchmark::DoNotOptimize(analysis::EvaluateFourLines(pic, in));
  state.SetItemsProcessed(state.iterations() * (kC2 - kC1 + 1) * (kR2 - kR1 + 1));
}
BENCHMARK(BM_FourLines)->Unit(benchmark::kMicrosecond);

void BM_Rectangle(benchmark::State& state) {
  const TPicInfo& pic = Scan();
  const analysis::RectangleCells cells{(kC1 + kC2) / 2, (kR1 + kR2) / 2, (kC2 - kC1) / 2, (kR2 - kR1) / 2};
  for (auto _ : state) benchmark::DoNotOptimize(analysis::EvaluateRectangle(pic, cells));
  state.SetItemsProcessed(state.iterations() * (kC2 - kC1 + 1) * (kR2 - kR1 + 1));
}
BENCHMARK(BM_Rectangle)->Unit(benchmark::kMicrosecond);

// A free-form area whose box is the same cells: an outline of 2000 points around an ellipse.
void BM_FreeForm(benchmark::State& state) {
  const TPicInfo& pic = Scan();
  QPolygon outline;
  for (int i = 0; i < 2000; ++i) {
    const double a = i * 2 * 3.14159265358979 / 2000;
    outline << QPoint(int(500 + 400 * std::cos(a)), int(191.5 + 142 * std::sin(a)));
  }
  for (auto _ : state) benchmark::DoNotOptimize(analysis::EvaluateFreeForm(pic, outline));
  state.SetItemsProcessed(state.iterations() * (kC2 - kC1 + 1) * (kR2 - kR1 + 1));
}
BENCHMARK(BM_FreeForm)->Unit(benchmark::kMicrosecond);

}  // namespace
