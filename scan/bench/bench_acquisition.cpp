// What the acquisition does with each pass while the carriage returns, against a memcpy of the
// live image's bitmap (1024 × 384 × 4 bytes) in the same run: drawing the live image, the
// filtered copy, the depth gain, the on-skin count, writing a scan-loop frame.
#include "phantom/SkinModel.h"
#include "scan/LiveImage.h"
#include "scan/ScanStore.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

using namespace zep;
using namespace zep::scan;

namespace {

// Echo lines of the skin model at 8 mm, as a pass on skin brings them.
const std::vector<std::uint8_t>& Pass() {
  static const std::vector<std::uint8_t> samples = [] {
    std::vector<std::uint8_t> s(kSampleCount);
    const phantom::SkinModel model;
    for (int line = 0; line < kLines; ++line)
      model.EchoLine(line * phantom::SkinModel::kScanWidthMm / kLines, 100, 0, 0.6,
                     s.data() + std::size_t(line) * kSamplesPerLine, kSamplesPerLine);
    return s;
  }();
  return samples;
}

const imaging::ColourTables& Tables() {
  static const imaging::ColourTables tables = [] {
    imaging::ColourTables t;
    for (std::size_t i = 0; i < t.table8.size(); ++i) t.table8[i] = static_cast<std::uint8_t>(i * 7);
    return t;
  }();
  return tables;
}

void BM_MemcpyBitmap(benchmark::State& state) {
  std::vector<std::uint8_t> from(std::size_t(kSampleCount) * 4, 1), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), to.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyBitmap)->Unit(benchmark::kMicrosecond);

void BM_DrawLiveImage(benchmark::State& state) {
  auto samples = Pass();
  QImage image;
  const LiveImageOptions options{static_cast<int>(state.range(0)), 4, false, false};
  for (auto _ : state) {
    DrawLiveImage(samples.data(), options, Tables(), image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
// B-Bild and HF-Bild; the bitmap exists after the first pass, as in the program.
BENCHMARK(BM_DrawLiveImage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FilteredCopy(benchmark::State& state) {
  const auto& samples = Pass();
  std::vector<std::uint8_t> filtered(samples.size());
  for (auto _ : state) {
    FillFilteredCopy(samples.data(), filtered.data());
    benchmark::DoNotOptimize(filtered.data());
  }
}
BENCHMARK(BM_FilteredCopy)->Unit(benchmark::kMicrosecond);

void BM_Tgc(benchmark::State& state) {
  auto samples = Pass();
  TgcTable tgc;
  for (auto _ : state) {
    tgc.Apply(samples.data(), 3);
    benchmark::DoNotOptimize(samples.data());
  }
}
BENCHMARK(BM_Tgc)->Unit(benchmark::kMicrosecond);

void BM_EchoSampleCount(benchmark::State& state) {
  const auto& samples = Pass();
  for (auto _ : state) benchmark::DoNotOptimize(EchoSampleCount(samples.data()));
}
BENCHMARK(BM_EchoSampleCount)->Unit(benchmark::kMicrosecond);

void BM_WriteFrameFile(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath("ZEP-ScanLoopTemp1.hrx");
  for (auto _ : state) benchmark::DoNotOptimize(WriteFrameFile(path, Pass().data(), "60 %", "100"));
}
BENCHMARK(BM_WriteFrameFile)->Unit(benchmark::kMicrosecond);

}  // namespace
