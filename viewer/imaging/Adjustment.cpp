#include "viewer/imaging/Adjustment.h"

#include "common/Numbers.h"
#include "viewer/data/PicInfo.h"
#include "viewer/imaging/Render.h"
#include "viewer/imaging/SampleVectors.h"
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

// round(x) for 0 ≤ x < 2^51, halves to even: adding 2^52 + 2^51 leaves no bits for a fraction,
// so the addition itself rounds, in the processor's default mode, to the nearest even. One
// addition and one subtraction, on vector registers in the TGC tables; the chain's tests hold
// it to RoundHalfEven.
inline double RoundSmallHalfEven(double x) {
  constexpr double kShift = 6755399441055744.0;
  return (x + kShift) - kShift;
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

long SampleSum(const std::uint8_t* samples) {
  // Per line in 16-bit lanes (64 vectors of at most 255 each), then into the total.
  long sum = 0;
  for (int line = 0; line < kLines; ++line) {
    const std::uint8_t* p = samples + line * N;
    vec::Words low = {}, high = {};
    for (int x = 0; x < N; x += 16) {
      const vec::Bytes v = vec::Load(p + x);
      low += vec::WidenLow(v);
      high += vec::WidenHigh(v);
    }
    const vec::Words both = low + high;  // at most 2 × 64 × 255
    for (int i = 0; i < 8; ++i) sum += static_cast<std::uint16_t>(both[i]);
  }
  return sum;
}

// How many samples lie below low and above high.
std::pair<long, long> CountOutside(const std::uint8_t* samples, int low, int high) {
  long below = 0, above = 0;
  // Unsigned byte order as signed order: flip the top bit of both sides.
  const auto flip = [](int t) { return static_cast<std::int8_t>(static_cast<std::uint8_t>(std::clamp(t, 0, 255)) ^ 0x80); };
  typedef std::int8_t SignedBytes __attribute__((vector_size(16)));
  const SignedBytes lowFlipped = SignedBytes{} + flip(low), highFlipped = SignedBytes{} + flip(high);
  const bool anyBelow = low > 0, anyAbove = high < 255;
  for (int line = 0; line < kLines; ++line) {
    const std::uint8_t* p = samples + line * N;
    SignedBytes countBelow = {}, countAbove = {};  // at most 64 per lane and line
    for (int x = 0; x < N; x += 16) {
      const SignedBytes v = reinterpret_cast<SignedBytes>(vec::Load(p + x)) ^ static_cast<std::int8_t>(-128);
      countBelow -= v < lowFlipped;
      countAbove -= v > highFlipped;
    }
    for (int i = 0; i < 16; ++i) {
      below += countBelow[i];
      above += countAbove[i];
    }
  }
  return {anyBelow ? below : 0, anyAbove ? above : 0};
}

// The mean the samples have after a DC removal with mean m, from their sum: v − m + 128 leaves
// 0 … 255 upward for v < m − 128 and downward for v > m + 127, each time by 256.
int MeanAfterDC(const std::uint8_t* samples, long sum, int m) {
  const auto [below, above] = CountOutside(samples, m - 128, m + 127);
  const long shifted = sum - static_cast<long>(kSampleCount) * (m - 128) + 256 * (below - above);
  return Round(static_cast<double>(shifted) / kSampleCount);
}

// The value tables of the steps before the TGC (DC removal, filter, dynamic stretch, gain)
// composed into one; the means of the DC removals come from the histogram.
ValueTable TableBeforeTGC(const std::uint8_t* samples, const AdjustmentSettings& s) {
  ValueTable table = Identity();
  if (s.dcRemoval || s.imageFilter) {
    const long sum = SampleSum(samples);
    const int mean = Round(static_cast<double>(sum) / kSampleCount);
    if (s.dcRemoval) table = DCTable(mean);
    if (s.imageFilter) {
      table = Then(table, DCTable(s.dcRemoval ? MeanAfterDC(samples, sum, mean) : mean));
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

int SampleMean(const std::uint8_t* samples) { return Round(static_cast<double>(SampleSum(samples)) / kSampleCount); }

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
  static std::vector<std::uint8_t> tableStore;  // the GUI thread's, kept between applies
  tableStore.resize(static_cast<std::size_t>(N) * 256);
  std::uint8_t* const tables = tableStore.data();
  // Per value v: where its amplified value lies in `amplified` below: 128 + k for a distance
  // k above 127 after the steps before the TGC, 128 − k below.
  std::array<std::uint16_t, 256> place;
  for (int v = 0; v < 256; ++v) place[v] = static_cast<std::uint16_t>(before[v] + 1);
  alignas(16) double distance[129], product[129];
  for (int k = 0; k <= 128; ++k) distance[k] = k;
  alignas(16) std::int32_t rounded[129], upper[129], lower[129];
  std::array<std::uint8_t, 257> amplified;
  for (int x = foil; x < N; ++x) {
    // From a factor of 256 on every distance but 0 ends at the range's end, so the factor may
    // be capped there; the products then stay small enough for the rounding.
    const double f = std::min(TGCFactor(x, depthMicrometres, softTGC), 256.0);
    for (int k = 0; k <= 128; ++k) product[k] = RoundSmallHalfEven(distance[k] * f);
    for (int k = 0; k <= 128; ++k) rounded[k] = static_cast<std::int32_t>(product[k]);
    for (int k = 0; k <= 128; ++k) upper[k] = std::min(rounded[k], 128) + 127;
    for (int k = 0; k <= 128; ++k) lower[k] = 127 - std::min(rounded[k], 127);
    for (int k = 0; k <= 128; ++k) amplified[128 + k] = hide[upper[k]];
    for (int k = 1; k <= 128; ++k) amplified[128 - k] = hide[lower[k]];
    std::uint8_t* t = tables + static_cast<std::size_t>(x) * 256;
    for (int v = 0; v < 256; ++v) t[v] = amplified[place[v]];
  }
  for (int line = 0; line < kLines; ++line) std::memset(samples + line * N, 127, foil);
  // A band of 32 sample indices at a time, down all lines: its tables (8 KB) stay in the
  // first-level cache.
  constexpr int kBand = 32;
  for (int x0 = foil; x0 < N; x0 += kBand) {
    const int x1 = std::min(N, x0 + kBand);
    for (int line = 0; line < kLines; ++line) {
      std::uint8_t* p = samples + line * N;
      int x = x0;
      // Eight samples per load and store.
      for (; x + 8 <= x1; x += 8) {
        std::uint64_t in, out = 0;
        std::memcpy(&in, p + x, 8);
        const std::uint8_t* t = tables + x * 256;
        for (int i = 0; i < 8; ++i) out |= static_cast<std::uint64_t>(t[i * 256 + ((in >> (8 * i)) & 0xff)]) << (8 * i);
        std::memcpy(p + x, &out, 8);
      }
      for (; x < x1; ++x) p[x] = tables[x * 256 + p[x]];
    }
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
