/*
 * Builds a repeatable skin phantom as RF echo lines. The constructor tabulates the echo of one
 * scatterer. EchoLine places scatterers every 6 µm in depth and weights each by what Reflectivity
 * finds at that depth, using the surface and dermis-boundary curves of the same lateral position.
 * It then adds three interface echoes and maps the summed signal to bytes around 128. BScan calls
 * EchoLine for each of the 384 lines, and all randomness comes from hashing the seed with grid
 * positions, so equal parameters give identical bytes.
 */
#include "SkinModel.h"

#include <algorithm>
#include <cmath>

namespace zep::phantom {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kScattererStepUm = 6.0;  // speckle grid in depth
constexpr double kSoundSpeed = 1580.0;
constexpr double kPulseStepUm = 0.25;  // table step of the pulse shape

// Deterministic noise in [-1, 1) from a position on the scatterer grid: the same tissue
// looks the same however often and from wherever it is scanned.
double Noise(std::uint32_t seed, std::uint32_t a, std::uint32_t b) {
  // The seed and both grid indices go into one 64-bit hash, so each (seed, line, depth step) gets
  // its own value and gets the same one on every call.
  std::uint64_t h = seed * 0x9E3779B97F4A7C15ull ^ (std::uint64_t(a) << 32 | b);
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ull;
  h ^= h >> 33;
  // The low 24 bits give 0 … 16777215; divided by 2^23 that is 0 up to just under 2, shifted to
  // [-1, 1).
  return double(h & 0xFFFFFF) / double(0x800000) - 1.0;
}

// A sum of two sines whose weights 0.35 and 0.15 keep the result within 0 … 1 around 0.5; seed and
// elevation shift the phase, so neighbouring planes differ a little while x runs across the scan
// width.
double Smooth(double lateralMm, std::uint32_t seed, double phase, double elevationMm) {
  const double x = lateralMm / SkinModel::kScanWidthMm;
  phase += 0.35 * elevationMm;
  const double p = phase + (seed % 97) * 0.13;
  return 0.5 + 0.35 * std::sin(2 * kPi * (0.7 * x) + p) + 0.15 * std::sin(2 * kPi * (1.9 * x) + 2.1 * p);
}

}  // namespace

SkinModel::SkinModel(const SkinParams& params) : params_(params) {
  // Round-trip wavelength in depth, and a pulse of about two cycles.
  const double wavelengthUm = WavelengthUm();
  const double sigmaUm = 0.8 * wavelengthUm;
  const double reachUm = PulseReachUm();
  // Example at 20 MHz: wavelength 39.5 µm, sigma 31.6 µm, reach 94.8 µm, so n = ceil(758.4) + 2 =
  // 761 entries; the extra entries let EchoLine interpolate between j and j + 1 up to the end of
  // the range.
  const auto n = static_cast<std::size_t>(std::ceil(2 * reachUm / kPulseStepUm)) + 2;
  pulse_.resize(n);
  for (std::size_t j = 0; j < n; ++j) {
    const double d = static_cast<double>(j) * kPulseStepUm - reachUm;
    pulse_[j] = std::abs(d) > reachUm ? 0.0 : std::exp(-0.5 * d * d / (sigmaUm * sigmaUm)) * std::cos(2 * kPi * d / wavelengthUm);
  }
}

// m/s divided by MHz gives micrometres; halved because the echo travels down and back.
double SkinModel::WavelengthUm() const { return kSoundSpeed / (2.0 * params_.centreFrequencyMHz); }
double SkinModel::PulseReachUm() const { return 3.0 * 0.8 * WavelengthUm(); }

// At 100 MHz the 1024 samples cover 800000 / 100 = 8000 µm; a rate of 0 or less gives 0, which
// EchoLine treats as no depth range.
double SkinModel::DepthRangeUm(double sampleRateMHz) { return sampleRateMHz > 0 ? 800000.0 / sampleRateMHz : 0.0; }

double SkinModel::SurfaceDepthUm(double lateralMm) const {
  // The applicator presses a little unevenly: the surface wanders by some tens of micrometres.
  return params_.standoffUm + 40.0 * (Smooth(lateralMm, params_.seed, 1.3, params_.elevationMm) - 0.5);
}

double SkinModel::DermisThicknessUm(double lateralMm) const {
  // Example with the defaults: a Smooth value of 0.4 gives 1000 + 0.4 × 1500 = 1600 µm.
  const double t = std::clamp(Smooth(lateralMm, params_.seed, 0.0, params_.elevationMm), 0.0, 1.0);
  return params_.dermisMinUm + t * (params_.dermisMaxUm - params_.dermisMinUm);
}

double SkinModel::LowerBoundaryDepthUm(double lateralMm) const {
  return SurfaceDepthUm(lateralMm) + params_.epidermisUm + DermisThicknessUm(lateralMm);
}

// The elevation, rounded to steps of 0.02 mm, changes the seed, so planes one step or more apart
// get unrelated speckle.
std::uint32_t SkinModel::SpeckleSeed() const {
  // Scatterers 20 µm apart across the plane are independent.
  return params_.seed + static_cast<std::uint32_t>(std::lround(params_.elevationMm * 50.0)) * 7919u;
}

double SkinModel::Reflectivity(int line, double depthUm, double lateralMm, double surface, double lower) const {
  const double epidermisEnd = surface + params_.epidermisUm;
  // Depth is quantised to the 6 µm scatterer grid, so all depths within one step read the same
  // noise value; negative depths map to step 0.
  const auto k = static_cast<std::uint32_t>(std::max(0.0, depthUm / kScattererStepUm));
  const double speckle = Noise(SpeckleSeed(), static_cast<std::uint32_t>(line), k);
  // Above the skin there is only weak gel noise, without attenuation.
  if (depthUm < surface) return 0.01 * speckle;
  const double tissueMm = (depthUm - surface) / 1000.0;
  // About 0.25 per millimetre of tissue: 2 mm below the surface the echoes keep exp(-0.5) ≈ 0.61.
  const double attenuation = std::exp(-0.25 * tissueMm);
  double r;
  if (depthUm < epidermisEnd) {
    r = 0.12 * speckle;
  } else if (depthUm < lower) {
    // f runs from 0 to 1 across the dermis, so the base reflectivity falls from 0.42 to 0.27;
    // max(1, …) guards a dermis of zero thickness.
    const double f = (depthUm - epidermisEnd) / std::max(1.0, lower - epidermisEnd);
    // Collagen bundles: denser in the upper dermis, with some brighter strands.
    const double strands = 0.5 + 0.5 * std::sin(depthUm / 37.0 + Noise(SpeckleSeed(), line / 6, 7) * 3);
    // The strand factor scales by 0.7 … 1.0, and its phase depends on line / 6, so six
    // neighbouring lines share each strand.
    r = (0.42 - 0.15 * f) * speckle * (0.7 + 0.3 * strands);
  } else {
    // Subcutis: fat lobules, dark, crossed by thin septa.
    const double s = std::max(0.0, std::sin(depthUm / 160.0 + lateralMm * 0.9));
    const double s4 = s * s * s * s;
    const double septum = s4 * s4 * s4;  // sharp septa: the twelfth power
    r = (0.04 + 0.25 * septum) * speckle;
  }
  return r * attenuation;
}

void SkinModel::EchoLine(double lateralMm, double sampleRateMHz, double startUm, double amplitude, std::uint8_t* out,
                         int count) const {
  const double umPerSample = DepthRangeUm(sampleRateMHz) / kSamples;
  std::vector<double> signal(static_cast<size_t>(std::max(count, 0)), 0.0);
  // With no usable depth range or nothing to fill, the samples stay at mid level 128.
  if (umPerSample <= 0 || count <= 0) {
    std::fill(out, out + std::max(count, 0), std::uint8_t(128));
    return;
  }
  const int line = std::clamp(static_cast<int>(std::lround(lateralMm / kScanWidthMm * kLines)), 0, kLines - 1);
  const double reachUm = PulseReachUm();
  const double endUm = startUm + umPerSample * count;

  // The pulse comes from a finely sampled table: a scan needs some ten million pulse values.
  auto addEcho = [&](double depthUm, double a) {
    // Only samples within the pulse reach of the echo depth are touched, clipped to the output
    // window.
    const int first = std::max(0, static_cast<int>(std::ceil((depthUm - reachUm - startUm) / umPerSample)));
    const int last = std::min(count - 1, static_cast<int>(std::floor((depthUm + reachUm - startUm) / umPerSample)));
    for (int i = first; i <= last; ++i) {
      // Offset of the sample from the start of the pulse table, in table steps; j (clamped so j +
      // 1 stays in the table) and t split it for linear interpolation.
      const double position = (startUm + i * umPerSample - depthUm + reachUm) / kPulseStepUm;
      const auto j = std::min(static_cast<std::size_t>(std::max(position, 0.0)), pulse_.size() - 2);
      const double t = position - static_cast<double>(j);
      signal[static_cast<size_t>(i)] += a * (pulse_[j] + t * (pulse_[j + 1] - pulse_[j]));
    }
  };

  const double surface = SurfaceDepthUm(lateralMm);
  const double lower = LowerBoundaryDepthUm(lateralMm);
  // The scatterer range extends one pulse reach beyond both ends of the window, so echoes from
  // just outside it still spill in.
  const long firstK = std::max(0L, static_cast<long>(std::floor((startUm - reachUm) / kScattererStepUm)));
  const long lastK = static_cast<long>(std::ceil((endUm + reachUm) / kScattererStepUm));
  for (long k = firstK; k <= lastK; ++k) {
    const double z = k * kScattererStepUm;
    addEcho(z, Reflectivity(line, z, lateralMm, surface, lower));
  }
  // Specular interfaces: the entrance echo, the epidermis-dermis junction, the lower boundary.
  addEcho(surface, 1.0);
  // The junction echo lies one epidermis thickness below the entrance echo; the lower boundary
  // echo after it is attenuated like the tissue above it.
  addEcho(surface + params_.epidermisUm, 0.35);
  addEcho(lower, 0.45 * std::exp(-0.25 * (lower - surface) / 1000.0));

  for (int i = 0; i < count; ++i) {
    // Extra noise of at most ±0.01, about ±1 count, drawn with a different seed, so silent samples
    // do not sit exactly constant.
    const double noise = 0.01 * Noise(SpeckleSeed() ^ 0xABCDu, static_cast<std::uint32_t>(line),
                                      static_cast<std::uint32_t>(i + static_cast<int>(startUm)));
    // A zero signal maps to 127.5 and ±1 to 0 or 255; larger sums clamp.
    const double v = 127.5 + 127.5 * (amplitude * signal[static_cast<size_t>(i)] + noise);
    out[i] = static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
  }
}

std::vector<std::uint8_t> SkinModel::BScan(double sampleRateMHz, double amplitude, double startUm) const {
  std::vector<std::uint8_t> samples(static_cast<size_t>(kLines) * kSamples);
  // Line i lies at i × 12.8 / 384 mm, which EchoLine rounds back to the same line index.
  for (int line = 0; line < kLines; ++line)
    EchoLine(line * kScanWidthMm / kLines, sampleRateMHz, startUm, amplitude, samples.data() + size_t(line) * kSamples);
  return samples;
}

}  // namespace zep::phantom
