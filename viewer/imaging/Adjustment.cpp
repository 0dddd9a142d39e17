#include "viewer/imaging/Adjustment.h"

#include "common/Numbers.h"
#include "viewer/data/PicInfo.h"
#include "viewer/imaging/Render.h"
#include "viewer/imaging/SampleVectors.h"
#include "viewer/imaging/SignalProcessing.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace zep::imaging {
namespace {

constexpr double kFilterFactor = 1.122018;
constexpr int N = kSamplesPerLine;

int Round(double x) { return static_cast<int>(RoundHalfEven(x)); }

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

double TGCFactorOfTotal(int sampleIndex, int total) {
  const double step = total / 1024.0;
  return std::pow(10.0, sampleIndex * step / 20.0);
}

}  // namespace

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
  return TGCFactorOfTotal(sampleIndex, TGCTotal(depthMicrometres, dbPerMm));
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

namespace {

// The TGC of one total gain on the distances k = 0 … 128 from the rest value: for every sample
// index the rounded amplified distance, capped at 128 (from there on every value ends at the
// range's end). Kept as the distances of index 0 and, for each later index, only the distances
// that changed from the index before: from one index to the next the factor grows by a
// thousandth or so, and only a few distances round differently.
struct TGCDistances {
  int total = 0;
  bool made = false;
  std::array<std::uint8_t, 129> first{};
  // The changes of index x are changes[changeStart[x]] … changes[changeStart[x + 1] − 1], each
  // k + (amplified distance << 8).
  std::array<std::uint32_t, N + 1> changeStart{};
  std::vector<std::uint16_t> changes;
};

// The TGC tables are worked out for a band of sample indices at a time, down all lines: a
// band's tables (16 KB) stay in the first-level cache, and each line's part is one cache line.
constexpr int kBand = 64;
static_assert(N % kBand == 0);

// Two doubles and four 32-bit words on the 16-byte vectors of the sample loops.
typedef double Doubles __attribute__((vector_size(16)));
typedef std::uint32_t Lanes32 __attribute__((vector_size(16)));

// The distances 0 … 143 (nine rows of 16) as pairs of doubles, in the order that makes the
// rounded products of one row come out as its 16 bytes in order: byte 4 L + g of a row is lane
// L of group g, and the lanes of group g are the low words of the pairs {g, 4 + g} and
// {8 + g, 12 + g}.
struct DistancePairs {
  Doubles pair[9][4][2];
  DistancePairs() {
    for (int row = 0; row < 9; ++row)
      for (int g = 0; g < 4; ++g)
        for (int j = 0; j < 2; ++j) {
          const double k = 16 * row + 8 * j + g;
          pair[row][g][j] = Doubles{k, k + 4};
        }
  }
};

// min(128, round(k f)) for k = 0 … 143 into row[0 … 143], for 0 ≤ f ≤ 128. round(x) for
// 0 ≤ x < 2^51, halves to even: adding 2^52 + 2^51 leaves no bits for a fraction, so the
// addition itself rounds, in the processor's default mode, to the nearest even, and the
// rounded value (below 2^15 here) is the low word of the sum's bits. The chain's tests hold it
// to RoundHalfEven.
void AmplifiedDistances(double f, std::uint8_t* row) {
  static const DistancePairs distances;
  constexpr double kShift = 6755399441055744.0;
  const Doubles factor = Doubles{} + f;
  for (int r = 0; r < 9; ++r) {
    Lanes32 bytes = {};
    for (int g = 0; g < 4; ++g) {
      const Doubles a = distances.pair[r][g][0] * factor + kShift, b = distances.pair[r][g][1] * factor + kShift;
      const Lanes32 lanes = __builtin_shufflevector(reinterpret_cast<Lanes32>(a), reinterpret_cast<Lanes32>(b), 0, 2, 4, 6);
      // Lanes below 2^15: the minimum of their low halves as 16-bit lanes (the high halves stay 0).
      const Lanes32 capped = reinterpret_cast<Lanes32>(vec::Min(reinterpret_cast<vec::Words>(lanes), vec::Words{} + 128));
      bytes |= capped << (8 * g);
    }
    std::memcpy(row + 16 * r, &bytes, 16);
    // round(k f) does not fall as k grows (the products are exact multiples rounded, in order):
    // once a distance reaches 128, all larger ones do.
    if (bytes[3] >> 24 == 128) {
      std::memset(row + 16 * (r + 1), 128, 16 * (8 - r));
      return;
    }
  }
}

// Some library code leaves the upper halves of the vector registers in use; between our
// (SSE) code and the math library's AVX code every call then pays for the transition (pow
// about eight times slower). Code built without AVX keeps nothing there, so they may be
// cleared; with AVX the compiler takes care of it.
void ClearUpperVectorHalves() {
#if defined(__x86_64__) && !defined(__AVX__) && (defined(__GNUC__) || defined(__clang__))
  static const bool avx = __builtin_cpu_supports("avx");
  if (avx) asm volatile("vzeroupper");
#endif
}

// The distances depend only on the total gain, which stays the same from one apply to the next
// while the dialog re-applies every half second: d keeps those of the last total.
const TGCDistances& DistancesFor(TGCDistances& d, double depthMicrometres, double dbPerMm) {
  const int total = TGCTotal(depthMicrometres, dbPerMm);
  if (d.made && d.total == total) return d;
  d.made = false;
  d.total = total;
  d.changes.clear();
  d.changeStart[0] = 0;
  alignas(16) std::uint8_t previous[144], current[144];
  ClearUpperVectorHalves();
  for (int x = 0; x < N; ++x) {
    // From a factor of 128 on every distance but 0 ends at the range's end, so the factor may
    // be capped there.
    AmplifiedDistances(std::min(TGCFactorOfTotal(x, total), 128.0), current);
    if (x == 0) {
      std::memcpy(d.first.data(), current, d.first.size());
    } else {
      // Distances 0 … 128: the first 16 words and the first byte of the 17th.
      for (int w = 0; w < 17; ++w) {
        std::uint64_t a, b;
        std::memcpy(&a, previous + 8 * w, 8);
        std::memcpy(&b, current + 8 * w, 8);
        std::uint64_t changed = a ^ b;
        if (w == 16) changed &= 0xff;
        while (changed) {
          const int byte = std::countr_zero(changed) / 8;
          const int k = 8 * w + byte;
          d.changes.push_back(static_cast<std::uint16_t>(k | current[k] << 8));
          changed &= ~(std::uint64_t{0xff} << (8 * byte));
        }
      }
    }
    d.changeStart[x + 1] = static_cast<std::uint32_t>(d.changes.size());
    std::memcpy(previous, current, sizeof previous);
  }
  d.made = true;
  return d;
}

}  // namespace

struct AdjustmentWorkspace::Scratch {
  TGCDistances distances;
  alignas(64) std::uint8_t bandTables[kBand * 256];
};

AdjustmentWorkspace::AdjustmentWorkspace() : scratch_(std::make_unique<Scratch>()) {}
AdjustmentWorkspace::~AdjustmentWorkspace() = default;
AdjustmentWorkspace::AdjustmentWorkspace(AdjustmentWorkspace&&) noexcept = default;
AdjustmentWorkspace& AdjustmentWorkspace::operator=(AdjustmentWorkspace&&) noexcept = default;

void ApplyChain(std::uint8_t* samples, std::uint16_t* raw, double depthMicrometres, double softTGC,
                const AdjustmentSettings& s, AdjustmentWorkspace& workspace) {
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
  // The TGC factor depends only on the sample index: one table per index. The table of an index
  // is the one of the index before with the values whose amplified distance changed.
  AdjustmentWorkspace::Scratch& scratch = workspace.scratch();
  const TGCDistances& d = DistancesFor(scratch.distances, depthMicrometres, softTGC);
  // The values v by before[v]: those of u are byValue[start[u]] … byValue[start[u + 1] − 1].
  std::array<std::uint16_t, 257> start{};
  for (int v = 0; v < 256; ++v) ++start[before[v] + 1];
  for (int u = 0; u < 256; ++u) start[u + 1] = static_cast<std::uint16_t>(start[u + 1] + start[u]);
  std::array<std::uint8_t, 256> byValue;
  {
    std::array<std::uint16_t, 256> next;
    std::copy(start.begin(), start.begin() + 256, next.begin());
    for (int v = 0; v < 256; ++v) byValue[next[before[v]]++] = static_cast<std::uint8_t>(v);
  }
  // The value of an amplified distance r above and below the rest value, after hiding.
  const auto above = [&](int r) { return hide[127 + r]; };
  const auto below = [&](int r) { return hide[127 - std::min(r, 127)]; };
  alignas(16) std::uint8_t table[256];
  for (int v = 0; v < 256; ++v)
    table[v] = before[v] >= 127 ? above(d.first[before[v] - 127]) : below(d.first[127 - before[v]]);
  const auto applyChanges = [&](int from, int to) {  // the changes of the indices from … to − 1
    for (std::uint32_t c = d.changeStart[from]; c < d.changeStart[to]; ++c) {
      const int k = d.changes[c] & 0xff, r = d.changes[c] >> 8;
      const std::uint8_t up = above(r);
      for (int i = start[127 + k]; i < start[128 + k]; ++i) table[byValue[i]] = up;
      if (k <= 127) {
        const std::uint8_t down = below(r);
        for (int i = start[127 - k]; i < start[128 - k]; ++i) table[byValue[i]] = down;
      }
    }
  };
  std::uint8_t* bandTables = scratch.bandTables;
  const int firstBand = foil / kBand * kBand;
  if (firstBand > 0)
    for (int line = 0; line < kLines; ++line) std::memset(samples + line * N, 127, firstBand);
  applyChanges(1, std::max(1, firstBand));
  for (int x0 = firstBand; x0 < N; x0 += kBand) {
    for (int i = 0; i < kBand; ++i) {
      const int x = x0 + i;
      if (x > 0) applyChanges(x, x + 1);
      if (x < foil)
        std::memset(bandTables + i * 256, 127, 256);
      else
        std::memcpy(bandTables + i * 256, table, 256);
    }
    for (int line = 0; line < kLines; ++line) {
      std::uint8_t* p = samples + line * N + x0;
      // Unrolled, each index's table is a fixed offset: one load, one look-up, one store.
#pragma GCC unroll 64
      for (int i = 0; i < kBand; ++i) p[i] = bandTables[i * 256 + p[i]];
    }
  }
}

// ---- records ----

namespace {
std::uint16_t* MadeRaw(TPicInfo& pic) {
  return pic.TypeCode == ScanType::Raw16 ? pic.RawSamples.data() : nullptr;
}
}  // namespace

void ApplyAdjustment(const TPicInfo& own, TPicInfo& current, const AdjustmentSettings& settings,
                     AdjustmentWorkspace& workspace) {
  current.Assign(own);
  if (current.Samples.size() < static_cast<std::size_t>(kSampleCount)) return;
  ApplyChain(current.Samples.data(), settings.imageFilter ? MadeRaw(current) : nullptr, current.Depth,
             current.SoftTGC, settings, workspace);
}

void KeepAdjustment(const TPicInfo& current, TPicInfo& own) {
  own.Samples = current.Samples;
  if (current.TypeCode == ScanType::Raw16) own.RawSamples = current.RawSamples;
}

void ReApplyAdjustment(TPicInfo& own, TPicInfo& current, const AdjustmentSettings& settings,
                       AdjustmentWorkspace& workspace) {
  ApplyAdjustment(own, current, settings, workspace);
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
