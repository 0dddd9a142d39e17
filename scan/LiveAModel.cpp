/*
 * Drives the scanner for the live A-scan and holds what the dialog shows. Each Sweep steps the
 * post-trigger from 0 to the depth's step count and reads one 1024-sample A-scan per step. It
 * spreads each A-scan, three trace points per sample, into a 16384-point trace. The recording
 * window is a trace position with 408 points to a post-trigger step. Open must run before
 * sweeping, because it sets the window, the depth's values and the sample-rate step.
 */
#include "scan/LiveAModel.h"

#include "common/Numbers.h"
#include "scan/ScanTables.h"

#include <QLocale>
#include <fftw3.h>

#include <algorithm>
#include <mutex>

namespace zep::scan {
namespace {

// One row per depth index, with the fields in LiveASweep's order; depth indices 1 and 10 have no
// row, so SetDepth leaves the sweep unchanged for them.
constexpr LiveASweep kSweeps[] = {
    {0, 32, 136, 10, 25, 25.6, 16},      {2, 32, 136, 0, 40, 25.6, 16},     {3, 66, 68, 1, 50, 25.6, 16},
    {4, 52, 85, 2, 62.5, 25.6, 16},      {5, 41, 109, 3, 80, 25.6, 16},     {6, 32, 136, 4, 100, 4.26656, 0.8},
    {7, 27, 170, 5, 125, 25.6, 0.8},     {8, 20, 221, 6, 162.5, 25.6, 0.8}, {9, 16, 272, 7, 200, 6.4, 4},
    {11, 13, 340, 9, 250, 6.4, 4},
};

// FFTW's planner is not reentrant.
std::mutex& PlannerMutex() {
  // A function-local static is built on the first call, so every caller locks the same mutex
  // whatever the order of static initialisation.
  static std::mutex m;
  return m;
}

// Formats in the system's number format with two decimals and no grouping: 1234.5 reads 1234.50,
// or 1234,50 where the comma is the decimal sign.
QString Fixed(double value) {
  QLocale locale = QLocale::system();
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale.toString(value, 'f', 2);
}

}  // namespace

std::optional<LiveASweep> LiveASweepFor(int depthIndex) {
  for (const LiveASweep& s : kSweeps)
    if (s.depthIndex == depthIndex) return s;
  return std::nullopt;
}

QString NotPowerOfTwoText() { return QStringLiteral("Anzahl der Daten ist keine Potenz von 2! FFT wird abgebrochen!"); }

std::optional<std::vector<double>> PowerSpectrum(const std::vector<double>& x, IDialogs& dialogs) {
  const int n = static_cast<int>(x.size());
  // A power of two has one bit set, so n & (n − 1) is 0: 1024 passes, while 1000 gives 992 and is
  // refused, as is any count below two.
  if (n < 2 || (n & (n - 1)) != 0) {
    dialogs.Error(NotPowerOfTwoText());
    return std::nullopt;
  }
  // The planner takes writable arrays, so the input is copied; a real transform of n values yields
  // n/2 + 1 complex bins.
  std::vector<double> in(x);
  std::vector<fftw_complex> out(std::size_t(n / 2 + 1));
  fftw_plan plan;
  {
    const std::lock_guard lock(PlannerMutex());
    plan = fftw_plan_dft_r2c_1d(n, in.data(), out.data(), FFTW_ESTIMATE);
  }
  // Only planning and destroying the plan hold the lock; running the plan is left outside it.
  fftw_execute(plan);
  {
    const std::lock_guard lock(PlannerMutex());
    fftw_destroy_plan(plan);
  }
  // Bin 0 and bin n/2 are dropped: 1024 values give 513 bins and 511 powers, which is
  // kSpectrumBins.
  std::vector<double> power(std::size_t(n / 2 - 1));
  for (int k = 1; k < n / 2; ++k)
    power[std::size_t(k - 1)] = out[std::size_t(k)][0] * out[std::size_t(k)][0] + out[std::size_t(k)][1] * out[std::size_t(k)][1];
  return power;
}

TLiveAModel::TLiveAModel(TZEP& zep, IDialogs& dialogs, bool serviceMode)
    : zep_(zep), dialogs_(dialogs), serviceMode_(serviceMode) {}

TLiveAModel::~TLiveAModel() = default;

void TLiveAModel::Open(int postTrigger, int depthIndex, int gainIndex) {
  // At 408 trace points per post-trigger step, post-trigger 10 puts the window at 4080; the clamp
  // keeps the 3072-point zoom inside the trace.
  windowPosition_ = std::clamp(postTrigger * kPointsPerPostTrigger, 0, kMaxWindowPosition);
  gainIndex_ = gainIndex;
  SetDepth(depthIndex);
  zep_.SetPostTrigger(0);
}

void TLiveAModel::SetDepth(int depthIndex) {
  const auto sweep = LiveASweepFor(depthIndex);
  if (!sweep) return;
  depthIndex_ = depthIndex;
  steps_ = sweep->steps;
  samples_ = sweep->samples;
  fullDivisor_ = sweep->fullDivisor;
  zoomDivisor_ = sweep->zoomDivisor;
  // Frequency per bin of a 1024-sample transform: 25.6 MHz gives 0.025 MHz.
  mhzPerBin_ = sweep->sampleRateMHz / 1024;
  zep_.SetStep(TZEP::kStepSampleRate, sweep->rateStep);
}

void TLiveAModel::SetGain(int gainIndex) {
  gainIndex_ = std::clamp(gainIndex, 0, kGainCount - 1);
  zep_.SetStep(TZEP::kStepGain, GainStepFor(gainIndex_));
}

void TLiveAModel::Start() {
  running_ = true;
  zep_.SetAcquisition(true);
}

void TLiveAModel::Stop() {
  running_ = false;
  zep_.SetAcquisition(false);
}

void TLiveAModel::Sweep() {
  const int last = kTracePoints - 1;
  for (int i = 0; i <= steps_; ++i) {
    zep_.SetPostTrigger(static_cast<std::int16_t>(i));
    bool end = false;
    zep_.ReadAScan(end, block_.data());
    // Every step but the last takes samples_ + 1 samples, and the extra one ends the last
    // interpolation before the next step overwrites it, 3 × samples_ points on. For depth 6 the
    // next step is 408 points on, and the last step starts at 13056 and writes up to point 16124.
    const int count = i == steps_ ? 1023 : samples_ + 1;
    const int base = 3 * samples_ * i;
    // The deeper steps of some depths reach past the end of the trace; those points are dropped.
    for (int k = 0; k < count; ++k) {
      const int a = block_[std::size_t(k)];
      const int b = k > 1022 ? a : block_[std::size_t(k + 1)];
      // Straight line between neighbours, truncated toward zero: a = 100 and b = 110 give 100,
      // 103, 106.
      const int third = (b - a) / 3;
      const int values[3] = {a, a + third, a + third * 2};
      for (int j = 0; j < 3; ++j)
        if (base + 3 * k + j <= last) trace_[std::size_t(base + 3 * k + j)] = static_cast<std::uint8_t>(values[j]);
    }
    // Points after the last step's samples take sample 1021's value; for depth 6 these are points
    // 16119 to 16383.
    for (int p = 3 * samples_ * steps_ + 3063; p <= last; ++p) trace_[std::size_t(p)] = block_[1021];
  }
  ascans_ = steps_ + 1;
  if (serviceMode_) ComputeSpectrum();
}

void TLiveAModel::ComputeSpectrum() {
  zep_.SetPostTrigger(static_cast<std::int16_t>(RoundHalfEven(windowPosition_ / double(kPointsPerPostTrigger))));
  std::vector<std::uint8_t> ascan(1024);
  bool end = false;
  zep_.ReadAScan(end, ascan.data());
  std::vector<double> x(1024);
  for (int k = 0; k < 1024; ++k) x[std::size_t(k)] = ascan[std::size_t(k)] - 128.0;
  // When the transform fails, spectrum_ keeps its previous values, which are 511 zeros before the
  // first success.
  if (auto power = PowerSpectrum(x, dialogs_)) spectrum_ = std::move(*power);
}

// The window starts 512 points before the dragged point: 600 gives 88, anything up to 512 gives 0,
// and anything past 13824 gives 13312.
void TLiveAModel::DragTo(int point) { windowPosition_ = std::clamp(point - 512, 0, kMaxWindowPosition); }

// Window position 4080 gives post-trigger 10, capped at kMaxPostTrigger.
int TLiveAModel::PostTriggerForOk() const {
  return std::min<int>(static_cast<int>(RoundHalfEven(windowPosition_ / double(kPointsPerPostTrigger))),
                       kMaxPostTrigger);
}

double TLiveAModel::Scale(const std::vector<double>& spectrum, bool autoScale, const QString& typed) {
  // An empty spectrum gives 0; typed text that does not parse with the system's decimal sign falls
  // back to the largest value.
  const double largest = spectrum.empty() ? 0 : *std::max_element(spectrum.begin(), spectrum.end());
  if (autoScale || typed.trimmed().isEmpty()) return largest;
  return ParseFloat(typed.trimmed(), SystemDecimalSeparator()).value_or(largest);
}

QString TLiveAModel::ScaleText(double scale) { return QStringLiteral("Y_max: ") + Fixed(scale); }

QString TLiveAModel::FrequencyText(int bin, double mhzPerBin) {
  return QStringLiteral("FFT-Frequenz: ") + Fixed(bin * mhzPerBin) + QStringLiteral(" MHz");
}

QString TLiveAModel::PostTriggerText() const { return QStringLiteral("PostTrigger: %1").arg(windowPosition_); }

}  // namespace zep::scan
