// bench_acquisition_passes: the acquisition engine on the scanner simulator in real time, with
// the other cores loaded, counting for every pass where each line was actually read.
//
// The simulator reports where its carriage was when each A-scan was asked for, in line spacings
// (12.8 mm / 383). Within a pass the lines are due at equal times, so the places of the reads
// lie on a straight line; a read more than half a spacing off that line came so late (or early)
// that it took a neighbour's line: one line lost and another repeated. The program prints, over
// all passes, the lines read per pass, those reads and the largest deviation, and the largest
// distance of a read from its ideal place N × 12.8 mm / 383 (which also holds the ±0.3 % the
// travel time swings by from pass to pass), with the engine's short images and late right ends.
//
// Usage: bench_acquisition_passes [--passes N] [--load THREADS] [--travel MS] [--no-priority]
#include "scan/TAcquisition.h"
#include "scan/ThreadPriority.h"
#include "scan/testing/ScanDoubles.h"
#include "usbdev/Simulator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

using namespace zep;
using namespace zep::scan;

namespace {

// The simulator with a look at its carriage for every A-scan request.
class ProbedSimulator final : public hrx::Transport {
 public:
  explicit ProbedSimulator(hrx::SimulatorOptions options) : sim_(std::move(options)) {}
  bool OpenFailed() const override { return false; }
  std::u16string Manufacturer() override { return sim_.Manufacturer(); }
  std::u16string Product() override { return sim_.Product(); }
  bool BulkOut(const std::uint8_t* data, std::size_t length, std::chrono::milliseconds timeout) override {
    const bool ok = sim_.BulkOut(data, length, timeout);
    if (length == hrx::protocol::kCommandBytes) {
      if (data[0] == hrx::protocol::kMotorRight) passes.emplace_back();
      if (data[0] == hrx::protocol::kMotorLeft) inPass_ = false;
      if (data[0] == hrx::protocol::kMotorRight) inPass_ = true;
      if (data[0] == hrx::protocol::kAScan && inPass_ && !passes.empty())
        passes.back().push_back(sim_.PositionMm() / hrx::Simulator::kWidthMm * (kLines - 1));
    }
    return ok;
  }
  bool BulkIn(std::uint8_t* data, std::size_t length, std::chrono::milliseconds timeout) override {
    return sim_.BulkIn(data, length, timeout);
  }

  // Per move to the right: the carriage's place of each A-scan, in line spacings.
  std::vector<std::vector<double>> passes;

 private:
  hrx::Simulator sim_;
  bool inPass_ = false;
};

// Work the optimiser cannot remove.
void benchmark_spin(unsigned long& x) { asm volatile("" : "+r"(x)); ++x; }

int Option(QStringList& args, const QString& name, int fallback) {
  const qsizetype i = args.indexOf(name);
  if (i < 0 || i + 1 >= args.size()) return fallback;
  return args.at(i + 1).toInt();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList args = app.arguments();
  const int wanted = Option(args, "--passes", 100);
  const int load = Option(args, "--load", 1);
  const int travel = Option(args, "--travel", 400);
  const TimingPriority priority = args.contains("--no-priority") ? TimingPriority::Normal : RaiseTimingPriority();

  QTemporaryDir dir;
  QDir().mkpath(dir.filePath("config"));
  QFile settings(dir.filePath("config/zep4100_cfg.ini"));
  settings.open(QIODevice::WriteOnly);
  QFile scan(dir.filePath("scan.d4w"));
  scan.open(QIODevice::WriteOnly);
  scan.write(QByteArray(402767, '\0'));
  scan.close();
  settings.write("[Misc]\r\nADBoardType=115\r\n[ScanIn]\r\nApplSN=B\r\nPicFileName=" + scan.fileName().toUtf8() +
                 "\r\n");
  settings.close();
  QFile calibration(dir.filePath("config/appl_cal.cfg"));
  calibration.open(QIODevice::WriteOnly);
  calibration.write("[B]\r\nPostTrigger=11\r\n");
  calibration.close();

  hrx::SimulatorOptions options;
  options.travelTime = std::chrono::milliseconds(travel);
  auto probe = std::make_unique<ProbedSimulator>(options);
  ProbedSimulator* probed = probe.get();
  testing::DeviceHrx hrx(std::move(probe));
  TZEP zep(hrx);
  SteadyScanClock clock;
  StderrDialogs dialogs;
  // The run ends once enough passes have started (the first move to the right is the timed one).
  TAcquisition* engine = nullptr;
  const auto events = [&] {
    if (engine && int(probed->passes.size()) > wanted) engine->Stop();
  };
  TAcquisition e({zep, clock, events, dialogs, SystemClock(), dir.path(), nullptr});
  engine = &e;
  if (!e.Create()) return 1;

  std::atomic<bool> stop{false};
  std::vector<std::thread> hogs;
  for (int i = 0; i < load; ++i)
    hogs.emplace_back([&] {
      unsigned long x = 0;
      while (!stop.load(std::memory_order_relaxed)) benchmark_spin(x);
    });
  const auto started = std::chrono::steady_clock::now();
  e.Start();
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  stop = true;
  for (auto& t : hogs) t.join();

  const RunReport& run = e.LastRun();
  // The first move to the right times the travel and reads no line.
  int passes = 0, late = 0, passesWithLate = 0, minReads = 1 << 30, maxReads = 0;
  long reads = 0;
  double worstLate = 0, worstPlace = 0;
  for (const auto& pass : probed->passes) {
    if (pass.size() < 2) continue;
    ++passes;
    const double count = double(pass.size());
    reads += long(pass.size());
    minReads = std::min(minReads, int(pass.size()));
    maxReads = std::max(maxReads, int(pass.size()));
    // The straight line through the places of this pass.
    double sn = 0, sy = 0, snn = 0, sny = 0;
    for (std::size_t n = 0; n < pass.size(); ++n) {
      sn += double(n);
      sy += pass[n];
      snn += double(n) * double(n);
      sny += double(n) * pass[n];
    }
    const double slope = (count * sny - sn * sy) / (count * snn - sn * sn);
    const double offset = (sy - slope * sn) / count;
    int off = 0;
    for (std::size_t n = 0; n < pass.size(); ++n) {
      const double deviation = std::abs(pass[n] - (offset + slope * double(n)));
      worstLate = std::max(worstLate, deviation);
      worstPlace = std::max(worstPlace, std::abs(pass[n] - double(n)));
      if (deviation >= 0.5) ++off;
    }
    late += off;
    passesWithLate += off > 0;
  }
  std::printf(
      "{\"travelMs\": %d, \"loadThreads\": %d, \"priority\": \"%s\", \"seconds\": %.1f, \"passes\": %d, "
      "\"linesReadPerPass\": {\"min\": %d, \"mean\": %.2f, \"max\": %d}, \"readsHalfALineOffTheirTime\": %d, "
      "\"passesWithSuchARead\": %d, \"largestDeviationInLines\": %.3f, \"largestDistanceFromIdealPlace\": %.3f, "
      "\"shownImages\": %d, \"shortImages\": %d, \"rightEndWaits\": %d, \"timedOut\": %s, "
      "\"communicationError\": %s}\n",
      travel, load, TimingPriorityName(priority), seconds, passes, passes ? minReads : 0,
      passes ? double(reads) / passes : 0.0, maxReads, late, passesWithLate, worstLate, worstPlace, run.shownImages,
      run.shortImages, run.rightEndWaits, run.timedOut ? "true" : "false", run.communicationError ? "true" : "false");
  return 0;
}
