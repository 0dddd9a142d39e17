#include "viewer/imaging/Adjustment.h"

#include "common/Numbers.h"
#include "viewer/data/PicInfo.h"
#include "viewer/imaging/Render.h"
#include "viewer/imaging/SignalProcessing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace zep::imaging {
namespace {

constexpr double kFilterFactor = 1.122018;
constexpr int N = kSamplesPerLine;

int Round(double x) { return static_cast<int>(RoundHalfEven(x)); }

// round(x) for x ≥ 0, halves to even, without leaving the inner loop of the TGC tables; the
// chain's tests hold it to RoundHalfEven.
inline int RoundNonNegative(double x) {
  const int whole = static_cast<int>(x);
  const double rest = x - whole;
  return whole + ((rest > 0.5 || (rest == 0.5 && (whole & 1))) ? 1 : 0);
}

ValueTable Identity() {
  ValueTable t;
  for (int v = 0; v < 256; ++v) t[v] = static_cast<std::uint8_t>(v);
  return t;
}

// first, then second.
ValueTable Then(const ValueTable& first, const ValueTable& second) {
  ValueTable t;
  for (int v = 0; v < 256; ++v) t[v] = second[first[v]];
  return t;
}

ValueTable DCTable(int mean) {
  ValueTable t;
  for (int v = 0; v < 256; ++v) t[v] = static_cast<std::uint8_t>((v - mean + 128) & 0xff);
  return t;
}

ValueTable CoringTable() {
  ValueTable t;
  for (int v = 0; v < 256; ++v) t[v] = static_cast<std::uint8_t>(v > 127 ? std::max(127, v - 3) : v < 127 ? std::min(127, v + 3) : v);
  return t;
}

using Histogram = std::array<long, 256>;

Histogram HistogramOf(const std::uint8_t* samples) {
  // Four partial counts keep repeated values from waiting on one another.
  std::array<Histogram, 4> parts{};
  for (int i = 0; i < kSampleCount; i += 4) {
    ++parts[0][samples[i]];
    ++parts[1][samples[i + 1]];
    ++parts[2][samples[i + 2]];
    ++parts[3][samples[i + 3]];
  }
  Histogram h{};
  for (int v = 0; v < 256; ++v) h[v] = parts[0][v] + parts[1][v] + parts[2][v] + parts[3][v];
  return h;
}

// Mean of the samples after table, from their histogram.
int MeanAfter(const Histogram& h, const ValueTable& table) {
  long sum = 0;
  for (int v = 0; v < 256; ++v) sum += h[v] * table[v];
  return Round(static_cast<double>(sum) / kSampleCount);
}

// The value tables of the steps before the TGC (DC removal, filter, dynamic stretch, gain)
// composed into one; the means of the DC removals come from the histogram.
ValueTable TableBeforeTGC(const std::uint8_t* samples, const AdjustmentSettings& s) {
  ValueTable table = Identity();
  if (s.dcRemoval || s.imageFilter) {
    const Histogram h = HistogramOf(samples);
    if (s.dcRemoval) table = Then(table, DCTable(MeanAfter(h, table)));
    if (s.imageFilter) {
      table = Then(table, DCTable(MeanAfter(h, table)));
      table = Then(table, CoringTable());
      table = Then(table, AmplificationTable(kFilterFactor));
    }
  }
  if (s.dynamicGain > 0) table = Then(table, DynamicStretchTable(s.dynamicGain));
  table = Then(table, AmplificationTable(std::pow(10.0, s.gain / 20.0)));
  return table;
}

int TGCTotal(double depthMicrometres, double dbPerMm) { return Round(depthMicrometres / 1000.0 * dbPerMm); }

}  // namespace

AdjustmentSettings& Adjustment() {
  static AdjustmentSettings settings;
  return settings;
}

int SampleMean(const std::uint8_t* samples) {
  long sum = 0;
  for (int i = 0; i < kSampleCount; ++i) sum += samples[i];
  return Round(static_cast<double>(sum) / kSampleCount);
}

void RemoveDC(std::uint8_t* samples) { ApplyTable(samples, DCTable(SampleMean(samples))); }

namespace {

// Amplification about rest within 0 … top. A product that certainly reaches an end (the TGC
// of a deep scan reaches factors of 10^50) gives that end without being rounded.
int AmplifyAbout(int v, double factor, int rest, int top) {
  if (v > rest) {
    const double x = (v - rest) * factor;
    return x >= top - rest + 1 ? top : std::min(top, std::max(rest, Round(x) + rest));
  }
  if (v < rest) {
    const double x = (rest - v) * factor;
    return x >= rest ? 0 : std::max(0, std::min(rest, rest - Round(x)));
  }
  return v;
}

}  // namespace

int Amplify(int v, double factor) { return AmplifyAbout(v, factor, 127, 255); }

int Amplify16(int v, double factor) { return AmplifyAbout(v, factor, 2047, 4095); }

ValueTable AmplificationTable(double factor) {
  ValueTable t;
  for (int v = 0; v < 256; ++v) t[v] = static_cast<std::uint8_t>(Amplify(v, factor));
  return t;
}

void NormaliseSamples(std::uint8_t* samples) {
  RemoveDC(samples);
  ApplyTable(samples, Then(CoringTable(), AmplificationTable(kFilterFactor)));
}

void FilterRaw16(std::uint16_t* raw, int count) {
  // Every value from 4095 on ends at 4095, so one table over 0 … 4095 serves all.
  std::vector<std::uint16_t> table(4096);
  for (int v = 0; v < 4096; ++v) {
    const int cored = v > 2047 ? std::max(2047, v - 40) : v < 2047 ? std::min(2047, v + 40) : v;
    table[v] = static_cast<std::uint16_t>(Amplify16(cored, kFilterFactor));
  }
  for (int i = 0; i < count; ++i) raw[i] = table[std::min<int>(raw[i], 4095)];
}

ValueTable DynamicStretchTable(int dynamicGain) {
  const int q = 31 - dynamicGain;
  ValueTable t;
  for (int v = 0; v < 256; ++v) {
    int out = v;
    if (out >= 130) out = std::min(255, out + Round((255.0 - out) / q));
    if (out < 124) out = std::max(0, out - Round(static_cast<double>(out) / q));
    t[v] = static_cast<std::uint8_t>(out);
  }
  return t;
}

ValueTable HideTable(int hideMode, int hideLow, int hideHigh) {
  ValueTable t = Identity();
  const int c1 = Round(hideLow / 2.0), c2 = Round(hideHigh / 2.0);
  for (int v = 0; v < 256; ++v) {
    int out = v;
    switch (hideMode) {
      case 1:
        if (out >= 127) out = 127;
        break;
      case 2:
        if (out <= 127) out = 127;
        break;
      case 3:
        if (out >= 127) {
          if (out < 127 + c1) out = 127;
          if (out > 127 + c2) out = 0;
        } else {
          if (out > 127 - c1) out = 127;
          if (out < 127 - c2) out = 255;
        }
        break;
      default:
        break;
    }
    t[v] = static_cast<std::uint8_t>(out);
  }
  return t;
}

double TGCFactor(int sampleIndex, double depthMicrometres, double dbPerMm) {
  const double step = TGCTotal(depthMicrometres, dbPerMm) / 1024.0;
  return std::pow(10.0, sampleIndex * step / 20.0);
}

void ApplyTable(std::uint8_t* samples, const ValueTable& table) {
  for (int i = 0; i < kSampleCount; ++i) samples[i] = table[samples[i]];
}

void ApplyTGC(std::uint8_t* samples, double depthMicrometres, double dbPerMm) {
  for (int s = 0; s < N; ++s) {
    const double f = TGCFactor(s, depthMicrometres, dbPerMm);
    for (int line = 0; line < kLines; ++line) {
      std::uint8_t& v = samples[line * N + s];
      v = static_cast<std::uint8_t>(Amplify(v, f));
    }
  }
}

void ApplyHideAndFoil(std::uint8_t* samples, int hideMode, int hideLow, int hideHigh, int foilDepth) {
  ApplyTable(samples, HideTable(hideMode, hideLow, hideHigh));
  if (foilDepth > 0)
    for (int line = 0; line < kLines; ++line) std::memset(samples + line * N, 127, std::min(foilDepth, N));
}

void DepthSmoothing(std::uint8_t* samples) { EnvelopeGainAndVerticalPass(samples); }

void ApplyChainStepByStep(std::uint8_t* samples, std::uint16_t* raw, double depthMicrometres, double softTGC,
                          const AdjustmentSettings& s) {
  if (s.dcRemoval) RemoveDC(samples);
  if (s.imageFilter) {
    NormaliseSamples(samples);
    if (raw) FilterRaw16(raw, kRawCount);
  }
  if (s.dynamicGain > 0) ApplyTable(samples, DynamicStretchTable(s.dynamicGain));
  ApplyTable(samples, AmplificationTable(std::pow(10.0, s.gain / 20.0)));
  ApplyTGC(samples, depthMicrometres, softTGC);
  ApplyHideAndFoil(samples, s.hideMode, s.hideLow, s.hideHigh, s.foilDepth);
}

void ApplyChain(std::uint8_t* samples, std::uint16_t* raw, double depthMicrometres, double softTGC,
                const AdjustmentSettings& s) {
  const ValueTable before = TableBeforeTGC(samples, s);
  const ValueTable hide = HideTable(s.hideMode, s.hideLow, s.hideHigh);
  const int foil = std::clamp(s.foilDepth, 0, N);
  if (s.imageFilter && raw) FilterRaw16(raw, kRawCount);

  if (TGCTotal(depthMicrometres, softTGC) == 0) {
    // Without TGC every sample index shares one table.
    const ValueTable table = Then(before, hide);
    for (int line = 0; line < kLines; ++line) {
      std::uint8_t* p = samples + line * N;
      std::memset(p, 127, foil);
      for (int x = foil; x < N; ++x) p[x] = table[p[x]];
    }
    return;
  }
  // The TGC factor depends only on the sample index: one table per index, from the rounded
  // amplification of each distance k from the rest value.
  static thread_local std::vector<std::uint8_t> tables;
  tables.resize(static_cast<std::size_t>(N) * 256);
  std::array<std::uint8_t, 256> amplified;
  for (int x = foil; x < N; ++x) {
    const double f = TGCFactor(x, depthMicrometres, softTGC);
    amplified[127] = 127;
    for (int k = 1; k <= 128; ++k) {
      // Beyond 256 every product ends at the range's end; capping keeps the rounding in range.
      const int r = RoundNonNegative(std::min(k * f, 256.0));
      amplified[127 + k] = static_cast<std::uint8_t>(std::min(255, std::max(127, r + 127)));
      if (k <= 127) amplified[127 - k] = static_cast<std::uint8_t>(std::max(0, std::min(127, 127 - r)));
    }
    std::uint8_t* t = tables.data() + static_cast<std::size_t>(x) * 256;
    for (int v = 0; v < 256; ++v) t[v] = hide[amplified[before[v]]];
  }
  for (int line = 0; line < kLines; ++line) {
    std::uint8_t* p = samples + line * N;
    std::memset(p, 127, foil);
    for (int x = foil; x < N; ++x) p[x] = tables[static_cast<std::size_t>(x) * 256 + p[x]];
  }
}

// ---- records ----

namespace {
std::uint16_t* MadeRaw(TPicInfo& pic) {
  return pic.TypeCode == ScanType::Raw16 ? pic.RawSamples.data() : nullptr;
}
}  // namespace

void ApplyAdjustment(const TPicInfo& own, TPicInfo& current, const AdjustmentSettings& settings) {
  current.Assign(own);
  if (current.Samples.size() < static_cast<std::size_t>(kSampleCount)) return;
  ApplyChain(current.Samples.data(), settings.imageFilter ? MadeRaw(current) : nullptr, current.Depth,
             current.SoftTGC, settings);
}

void KeepAdjustment(const TPicInfo& current, TPicInfo& own) {
  own.Samples = current.Samples;
  if (current.TypeCode == ScanType::Raw16) own.RawSamples = current.RawSamples;
}

void ReApplyAdjustment(TPicInfo& own, TPicInfo& current, const AdjustmentSettings& settings) {
  ApplyAdjustment(own, current, settings);
  KeepAdjustment(current, own);
}

void FilterRecord(TPicInfo& pic) {
  if (pic.Samples.size() >= static_cast<std::size_t>(kSampleCount)) NormaliseSamples(pic.Samples.data());
  if (pic.TypeCode == ScanType::Raw16) FilterRaw16(pic.RawSamples.data(), kRawCount);
}

void DepthSmoothing(TPicInfo& pic) {
  if (pic.Samples.size() >= static_cast<std::size_t>(kSampleCount)) DepthSmoothing(pic.Samples.data());
}

}  // namespace zep::imaging
