#include "viewer/imaging/SignalProcessing.h"

#include "common/Numbers.h"
#include "viewer/data/PicInfo.h"
#include "viewer/imaging/Adjustment.h"
#include "viewer/imaging/SampleVectors.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zep::imaging {
namespace {

constexpr int kLines = 384;
constexpr int N = 1024;
constexpr int kCount = kLines * N;

int Round(double x) { return static_cast<int>(RoundHalfEven(x)); }

// The 2 dB gain of the new envelope about the rest value, 10^(2/20) = 1.2589: the distance k
// (0 … 128) from 127 becomes round(k × 1.2589) = k + (265 k + 510) / 1024 for every k, which
// the tests hold to the amplification table.
inline vec::Words GainedDistance(vec::Words k) {
  // 265 k + 510 reaches 34430: unsigned lanes.
  const auto u = reinterpret_cast<vec::UnsignedWords>(k);
  return k + reinterpret_cast<vec::Words>((u * 265 + 510) >> 10);
}
inline vec::Words GainWords(vec::Words v) {
  const vec::Words r = GainedDistance(vec::RestDistance(v));
  const vec::Words zero = {}, top = zero + 255;
  return v > 127 ? vec::Min(r + 127, top) : vec::Max(127 - r, zero);
}

// The smoothing rule on a sum s of three distances (0 … 384): round(s / 3) never meets a half,
// so it is (s + 1) / 3; the sample goes that far from 127 on its own side, not below 0.
inline vec::Words Smoothed(vec::Words positiveMask, vec::Words r) {
  const vec::Words zero = {};
  return positiveMask ? r + 127 : vec::Max(127 - r, zero);
}

// The distances from 127 of one line, 8 per vector: each distance is worked out once and
// serves the smoothing of three lines.
using LineDistances = std::array<vec::Words, N / 8>;

// Reads a line into its distances; with gain, the line gets its 2 dB first (written back).
void PrepareLine(std::uint8_t* line, bool gain, LineDistances& distances) {
  for (int x = 0; x < N; x += 16) {
    const vec::Bytes v = vec::Load(line + x);
    vec::Words low = vec::WidenLow(v), high = vec::WidenHigh(v);
    if (gain) {
      low = GainWords(low);
      high = GainWords(high);
      vec::Store(line + x, vec::Narrow(low, high));
    }
    distances[x / 8] = vec::RestDistance(low);
    distances[x / 8 + 1] = vec::RestDistance(high);
  }
}

// Line cur from the already smoothed line above it and the line below, by their distances;
// cur's distances become those of its smoothed samples.
void VerticalLine(std::uint8_t* cur, const LineDistances& prev, LineDistances& here, const LineDistances& next) {
  const vec::Words zero = {};
  const auto half = [&](vec::Words v, int i) {
    const vec::Words r = vec::DivideBy3(prev[i] + here[i] + next[i] + 1);
    const vec::Words positive = v > 127;
    here[i] = positive ? r : vec::Min(r, zero + 127);
    return Smoothed(positive, r);
  };
  for (int x = 0; x < N; x += 16) {
    const vec::Bytes c = vec::Load(cur + x);
    vec::Store(cur + x, vec::Narrow(half(vec::WidenLow(c), x / 8), half(vec::WidenHigh(c), x / 8 + 1)));
  }
}

// Lines 1 … 382, each from the smoothed line above and the line below; with gain, every line
// gets its 2 dB just before it is first needed.
void SmoothDownLines(std::uint8_t* samples, bool gain) {
  LineDistances buffers[3];
  LineDistances* prev = &buffers[0];
  LineDistances* here = &buffers[1];
  LineDistances* next = &buffers[2];
  PrepareLine(samples, gain, *prev);
  PrepareLine(samples + N, gain, *here);
  for (int l = 1; l < kLines - 1; ++l) {
    PrepareLine(samples + (l + 1) * N, gain, *next);
    VerticalLine(samples + l * N, *prev, *here, *next);
    LineDistances* done = prev;
    prev = here;
    here = next;
    next = done;
  }
}

// Samples 1 … 1018 of 16 × G lines, each from its already smoothed left neighbour. Within a
// line every step waits for the one before, so the lines go side by side: each group of 16
// lines is turned into columns (one vector per sample index), smoothed, and turned back; the G
// groups' steps interleave so that one group's wait is another's work.
// With ThenGain the 2 dB gain of a following envelope is applied to every sample on the way
// back, so that envelope need not pass over the samples for it.
template <int G, bool ThenGain>
void HorizontalLines(std::uint8_t* first, vec::Bytes (&columns)[N][G]) {
  constexpr int H = 2 * G;  // halves of eight lanes
  for (int g = 0; g < G; ++g)
    for (int x0 = 0; x0 < N; x0 += 16) {
      vec::Bytes tile[16];
      for (int k = 0; k < 16; ++k) tile[k] = vec::Load(first + (16 * g + k) * N + x0);
      vec::Transpose(tile);
      for (int i = 0; i < 16; ++i) columns[x0 + i][g] = tile[i];
    }
  const auto widen = [](const vec::Bytes (&column)[G], vec::Words (&out)[H]) {
    for (int g = 0; g < G; ++g) {
      out[2 * g] = vec::WidenLow(column[g]);
      out[2 * g + 1] = vec::WidenHigh(column[g]);
    }
  };
  const auto gainColumn = [](vec::Bytes v) { return vec::Narrow(GainWords(vec::WidenLow(v)), GainWords(vec::WidenHigh(v))); };
  const vec::Words zero = {};
  vec::Words left[H], here[H], value[H], next[H], out[H];
  widen(columns[0], left);
  widen(columns[1], value);
  for (int h = 0; h < H; ++h) {
    left[h] = vec::RestDistance(left[h]);
    here[h] = vec::RestDistance(value[h]);
  }
  if (ThenGain)
    for (int g = 0; g < G; ++g) columns[0][g] = gainColumn(columns[0][g]);
  for (int x = 1; x <= 1018; ++x) {
    // Each column is widened once: as the right neighbour now, as the sample next time.
    widen(columns[x + 1], next);
#pragma GCC unroll 8
    for (int h = 0; h < H; ++h) {
      const vec::Words right = vec::RestDistance(next[h]);
      const vec::Words r = vec::DivideBy3(left[h] + here[h] + right + 1);
      const vec::Words positive = value[h] > 127;
      left[h] = positive ? r : vec::Min(r, zero + 127);
      here[h] = right;
      if (ThenGain) {
        // The smoothed sample lies left away from 127 on its side; gain that distance.
        const vec::Words gained = GainedDistance(left[h]);
        out[h] = positive ? vec::Min(gained + 127, zero + 255) : vec::Max(127 - gained, zero);
      } else {
        out[h] = Smoothed(positive, r);
      }
      value[h] = next[h];
    }
    for (int g = 0; g < G; ++g) columns[x][g] = vec::Narrow(out[2 * g], out[2 * g + 1]);
  }
  if (ThenGain)
    for (int x = 1019; x < N; ++x)
      for (int g = 0; g < G; ++g) columns[x][g] = gainColumn(columns[x][g]);
  for (int g = 0; g < G; ++g)
    for (int x0 = 0; x0 < N; x0 += 16) {
      vec::Bytes tile[16];
      for (int i = 0; i < 16; ++i) tile[i] = columns[x0 + i][g];
      vec::Transpose(tile);
      for (int k = 0; k < 16; ++k) vec::Store(first + (16 * g + k) * N + x0, tile[k]);
    }
}

void HorizontalPass(std::uint8_t* samples, bool thenGain) {
  constexpr int G = 2;
  static_assert(kLines % (16 * G) == 0);
  // The columns of a group of lines (32 KB) live on this call's stack: no other call, viewer or
  // thread ever sees them.
  vec::Bytes columns[N][G];
  for (int l = 0; l < kLines; l += 16 * G) {
    if (thenGain)
      HorizontalLines<G, true>(samples + l * N, columns);
    else
      HorizontalLines<G, false>(samples + l * N, columns);
  }
}

}  // namespace

std::array<int, 384> PhaseEchoPositions(const std::uint8_t* samples, int start, int sensitivity) {
  std::array<int, kLines> pos;
  pos.fill(kPhaseNotFound);
  const int from = std::clamp(start, 0, N);
  // The activity window reaches 20 samples past the candidate: into the next line, as the
  // lines lie one after the other; past the end of the scan it sees the rest value.
  const auto deviation = [&](long at) { return at < kCount ? std::abs(samples[at] - 127) : 0; };
  for (int i = 0; i < kLines; ++i) {
    const std::uint8_t* line = samples + i * N;
    for (int x = from; x < N; ++x) {
      const int b = line[x];
      if (!(b <= 127 - sensitivity || b >= 127 + sensitivity)) continue;
      int sum = 0;
      for (int j = 10; j <= 20; ++j) sum += deviation(static_cast<long>(i) * N + x + j);
      if (Round(sum / 10.0) > 15) {
        pos[i] = x;
        break;
      }
    }
  }
  for (int j = 4; j <= 380; ++j) {
    long sum = 0;
    int count = 0;
    for (int k = j - 3; k <= j + 3; ++k)
      if (pos[k] < kPhaseNotFound) {
        sum += pos[k];
        ++count;
      }
    const int m = count > 0 ? Round(static_cast<double>(sum) / count) : 0;
    if (pos[j] < m - 50 || pos[j] > m + 50) pos[j] = m;
  }
  return pos;
}

void PhaseCorrect(std::uint8_t* samples, int start, int sensitivity) {
  const auto pos = PhaseEchoPositions(samples, start, sensitivity);
  const int from = std::clamp(start, 0, N);
  const int r = start != 0 ? start : *std::min_element(pos.begin(), pos.end());
  for (int j = 0; j < kLines; ++j) {
    std::uint8_t* line = samples + j * N;
    const int d = pos[j] == kPhaseNotFound ? r : pos[j] - r;
    for (int x = std::max(from, r); x < N; ++x) {
      const int source = x + d;
      line[x] = source > 1021 || source < 0 ? 127 : line[source];
    }
  }
}

void EnvelopeNew(std::uint8_t* samples) {
  SmoothDownLines(samples, true);
  HorizontalPass(samples, false);
}

void EnvelopeNewTwice(std::uint8_t* samples) {
  SmoothDownLines(samples, true);
  HorizontalPass(samples, true);
  SmoothDownLines(samples, false);
  HorizontalPass(samples, false);
}

void EnvelopeGainAndVerticalPass(std::uint8_t* samples) { SmoothDownLines(samples, true); }

void EnvelopeOldLine(std::uint8_t* data) {
  long total = 0;
  for (int x = 0; x < N; ++x) total += data[x];
  const int mean = Round(total / 1024.0);
  const auto dev = [&](int x) { return data[x] - mean; };
  const auto limit = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
  // Linear fill of p + 1 … end − 1 from (p, a) toward (n, b).
  const auto fill = [&](int p, int a, int n, int b, int end) {
    if (n == p) return;
    const int t = Round(16.0 * (b - a) / (n - p));
    for (int i = p + 1; i < end; ++i) data[i] = limit(a + Round(t * (i - p) / 16.0));
  };
  int p = 0, a = 0, q = 0;
  for (;;) {
    data[p] = limit(a);
    int k = q;
    while (k < 1022 && dev(k + 1) * dev(k + 2) >= 0) ++k;
    const int e = k + 1;
    int n = q + 1, largest = -1;
    for (int x = q + 1; x <= e; ++x)
      if (std::abs(dev(x)) > largest) {
        largest = std::abs(dev(x));
        n = x;
      }
    int b = 2 * largest;
    if (n > 1023) {
      b = 0;
      n = 1023;
    }
    fill(p, a, n, b, n);
    q = e;
    if (q > 1020) break;
    p = n;
    a = b;
  }
  fill(p, a, 1023, 0, 1023);
}

void EnvelopeOld(std::uint8_t* samples) {
  for (int l = 0; l < kLines; ++l) EnvelopeOldLine(samples + l * N);
}

Summand SummandFor(int displayMode, bool newEnvelope) {
  switch (displayMode) {
    case 0:
    case 4:
      return Summand::Rectified;
    case 2:
    case 6:
      return newEnvelope ? Summand::Rectified : Summand::Raw;
    case 1:
    case 3:
    case 5:
    case 7:
      return Summand::Raw;
    default:
      return Summand::None;
  }
}

SummedAScan SumAScan(const std::uint8_t* samples, int row1, int row2, int displayMode, bool newEnvelope) {
  SummedAScan result;
  result.summand = SummandFor(displayMode, newEnvelope);
  result.lineCount = row2 - row1 + 1;
  if (result.lineCount <= 0) return result;
  const int firstLine = std::max(0, kLines - 1 - row2), lastLine = std::min(kLines - 1, kLines - 1 - row1);
  if (result.summand != Summand::None)
    for (int l = firstLine; l <= lastLine; ++l) {
      const std::uint8_t* line = samples + l * N;
      if (result.summand == Summand::Rectified)
        for (int x = 0; x < N; ++x) result.sums[x] += std::abs(line[x] - 128);
      else
        for (int x = 0; x < N; ++x) result.sums[x] += line[x];
    }
  for (int x = 0; x < N; ++x) result.points[x] = Round(static_cast<double>(result.sums[x]) / result.lineCount);
  return result;
}

SummedAScan SumAScan(TPicInfo& pic, int row1, int row2, int displayMode, bool newEnvelope) {
  SummedAScan result;
  if (pic.Samples.size() >= static_cast<std::size_t>(kCount))
    result = SumAScan(pic.Samples.data(), row1, row2, displayMode, newEnvelope);
  if (pic.Depth < 0.1) pic.Depth = 4.0;
  return result;
}

void ProcessDisplayMode(std::uint8_t* samples, int displayMode, const DisplayProcessing& processing) {
  const auto envelope = [&] {
    if (processing.newEnvelope) {
      EnvelopeNewTwice(samples);
    } else {
      EnvelopeOld(samples);
    }
  };
  if (displayMode == 2) envelope();
  if (displayMode >= 4 && displayMode <= 7) {
    PhaseCorrect(samples, processing.phaseStart, processing.sensitivity);
    if (displayMode == 6) envelope();
  }
}

void ProcessDisplayMode(TPicInfo& pic, int displayMode, int phaseStart, bool newEnvelope) {
  if (pic.Samples.size() < static_cast<std::size_t>(kCount)) return;
  ProcessDisplayMode(pic.Samples.data(), displayMode, {phaseStart, pic.PhaseSensitivity, newEnvelope});
}

}  // namespace zep::imaging
