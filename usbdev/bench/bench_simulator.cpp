// How long the simulator takes to answer one A-scan request, against a copy of the block's
// 1024 bytes. A pass of 400 ms leaves about 1 ms per line for the request, the transfer and the
// acquisition's own work.
#include "usbdev/Device.h"
#include "usbdev/Simulator.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

using namespace zep::hrx;
using protocol::kAScanBytes;

// Baseline: moving the block once.
void BM_CopyBlock(benchmark::State& state) {
  std::vector<std::uint8_t> from(kAScanBytes, 1), to(kAScanBytes);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), to.size());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyBlock);

// A line the simulator has to compute, at the depth window of a pass (8 mm from post-trigger 11).
void BM_AScanComputed(benchmark::State& state) {
  SimulatorOptions o;
  o.prepareAhead = false;
  Device device(std::make_unique<Simulator>(o));
  device.WriteSimple(protocol::kAcquisitionOn, 0);
  std::vector<std::uint8_t> block(kAScanBytes);
  for (auto _ : state) {
    device.GetAScan(11, block.data());
    benchmark::DoNotOptimize(block.data());
  }
}
BENCHMARK(BM_AScanComputed)->Unit(benchmark::kMicrosecond);

// A line of the setting a pass uses, once the simulator has prepared it.
void BM_AScanPrepared(benchmark::State& state) {
  Device device(std::make_unique<Simulator>());
  device.WriteSimple(protocol::kAcquisitionOn, 0);
  std::vector<std::uint8_t> block(kAScanBytes);
  for (int i = 0; i < 2; ++i) device.GetAScan(11, block.data());
  for (auto _ : state) {
    device.GetAScan(11, block.data());
    benchmark::DoNotOptimize(block.data());
  }
}
BENCHMARK(BM_AScanPrepared)->Unit(benchmark::kMicrosecond);

}  // namespace
