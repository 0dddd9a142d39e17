#include "viewer/imaging/SignalProcessing.h"

#include "common/Numbers.h"
#include "viewer/data/PicInfo.h"
#include "viewer/imaging/Adjustment.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zep::imaging {
namespace {

constexpr int kLines = 384;
constexpr int N = 1024;
constexpr int kCount = kLines * N;

int Round(double x) { return static_cast<int>(RoundHalfEven(x)); }

// The tables of the new envelope: the 2 dB gain about the rest value, the magnitude about
// 127, and the smoothed value for a sum S of three magnitudes (0 … 384) on either side.
struct EnvelopeTables {
  std::array<std::uint8_t, 256> gain{};
  std::array<std::uint8_t, 256> mag{};
  std::array<std::uint8_t, 385> up{};
  std::array<std::uint8_t, 385> down{};
  EnvelopeTables() {
    gain = AmplificationTable(std::pow(10.0, 2.0 / 20.0));
    for (int v = 0; v < 256; ++v) mag[v] = static_cast<std::uint8_t>(std::abs(v - 127));
    for (int s = 0; s <= 384; ++s) {
      up[s] = static_cast<std::uint8_t>(std::min(255, Round(127 + s / 3.0)));
      // Three strong neighbours around a negative sample would reach −1; the sample range ends at 0.
      down[s] = static_cast<std::uint8_t>(std::max(0, Round(127 - s / 3.0)));
    }
  }
};

const EnvelopeTables& Envelope() {
  static const EnvelopeTables tables;
  return tables;
}

void GainLine(std::uint8_t* line, const EnvelopeTables& t) {
  for (int x = 0; x < N; ++x) line[x] = t.gain[line[x]];
}

// Line cur from the already smoothed line above it and the line below.
void VerticalLine(const std::uint8_t* prev, std::uint8_t* cur, const std::uint8_t* next, const EnvelopeTables& t) {
  for (int x = 0; x < N; ++x) {
    const int s = t.mag[prev[x]] + t.mag[cur[x]] + t.mag[next[x]];
    cur[x] = cur[x] > 127 ? t.up[s] : t.down[s];
  }
}

// Samples 1 … 1018 of a line, each from its already smoothed left neighbour.
void HorizontalLine(std::uint8_t* line, const EnvelopeTables& t) {
  int left = t.mag[line[0]];
  int here = t.mag[line[1]];
  for (int x = 1; x <= 1018; ++x) {
    const int right = t.mag[line[x + 1]];
    const std::uint8_t out = line[x] > 127 ? t.up[left + here + right] : t.down[left + here + right];
    line[x] = out;
    left = t.mag[out];
    here = right;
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
  const EnvelopeTables& t = Envelope();
  const auto line = [&](int l) { return samples + l * N; };
  // One sweep: each line gets its gain just before the vertical pass needs it, and its
  // horizontal pass as soon as the vertical pass no longer reads it.
  GainLine(line(0), t);
  GainLine(line(1), t);
  for (int l = 1; l <= kLines - 2; ++l) {
    GainLine(line(l + 1), t);
    VerticalLine(line(l - 1), line(l), line(l + 1), t);
    HorizontalLine(line(l - 1), t);
  }
  HorizontalLine(line(kLines - 2), t);
  HorizontalLine(line(kLines - 1), t);
}

void EnvelopeGainAndVerticalPass(std::uint8_t* samples) {
  const EnvelopeTables& t = Envelope();
  GainLine(samples, t);
  for (int l = 1; l < kLines; ++l) {
    std::uint8_t* line = samples + l * N;
    GainLine(line, t);
    if (l >= 2) VerticalLine(line - 2 * N, line - N, line, t);
  }
}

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
      EnvelopeNew(samples);
      EnvelopeNew(samples);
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
