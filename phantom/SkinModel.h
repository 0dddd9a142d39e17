#pragma once
// A synthetic piece of skin as a high-frequency scanner sees it: gel, entrance echo,
// epidermis, dermis with speckle and its lower boundary, subcutis. It yields raw echo lines
// (RF samples centred on 127/128) for any lateral position and depth window, so the phantom
// files and the scanner simulator show the same tissue.
// Plain C++: the USB device library links it without Qt.
#include <cstdint>
#include <vector>

namespace zep::phantom {

struct SkinParams {
  std::uint32_t seed = 1;
  double standoffUm = 350;       // gel between the start of the record and the skin surface
  double epidermisUm = 100;
  double dermisMinUm = 1000;     // the dermis thickness varies smoothly between these two
  double dermisMaxUm = 2500;
  double centreFrequencyMHz = 20;
  // Position across the scan plane (3D series, repeated passes): the layers shift a little and
  // the speckle decorrelates; 0 is the plane the simulator scans.
  double elevationMm = 0;
};

class SkinModel {
 public:
  static constexpr double kScanWidthMm = 12.8;
  static constexpr int kLines = 384;
  static constexpr int kSamples = 1024;

  explicit SkinModel(const SkinParams& params = {});
  const SkinParams& Params() const { return params_; }

  // Depth in micrometres that 1024 samples cover at a sample rate (1562.5 m/s round trip).
  static double DepthRangeUm(double sampleRateMHz);

  double SurfaceDepthUm(double lateralMm) const;
  double DermisThicknessUm(double lateralMm) const;
  // Depth of the lower dermis boundary below the start of the record.
  double LowerBoundaryDepthUm(double lateralMm) const;

  // count samples of the echo line at lateralMm (0 … 12.8); sample i lies at depth
  // startUm + i × DepthRangeUm(rate) / 1024. amplitude scales the echoes (gain); 1 fills
  // the eight bits without clipping the dermis.
  void EchoLine(double lateralMm, double sampleRateMHz, double startUm, double amplitude, std::uint8_t* out,
                int count = kSamples) const;

  // The 384 × 1024 samples of one pass, line 0 at lateral position 0.
  std::vector<std::uint8_t> BScan(double sampleRateMHz, double amplitude = 1.0, double startUm = 0) const;

 private:
  double Reflectivity(int line, double depthUm, double lateralMm, double surfaceUm, double lowerUm) const;
  std::uint32_t SpeckleSeed() const;
  double WavelengthUm() const;
  double PulseReachUm() const;
  SkinParams params_;
  std::vector<double> pulse_;  // the echo of one scatterer over ± PulseReachUm
};

}  // namespace zep::phantom
