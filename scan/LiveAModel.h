#pragma once
// The live A-scan dialog without its window: sweeping the post-trigger over its whole range,
// stitching the A-scans into one long echo trace, the recording window placed in it, and in
// service mode the power spectrum of one A-scan.
#include "common/Dialogs.h"
#include "scan/TZEP.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace zep::scan {

// How a depth is swept: post-trigger steps S (S + 1 A-scans), samples P taken per step, the
// sample-rate step sent, and the divisors of the two rulers.
struct LiveASweep {
  int depthIndex;
  int steps;
  int samples;
  int rateStep;
  double sampleRateMHz;
  double fullDivisor;  // full view, "cm"
  double zoomDivisor;  // zoom view, "mm"
};
std::optional<LiveASweep> LiveASweepFor(int depthIndex);

inline constexpr int kTracePoints = 16384;
inline constexpr int kZoomPoints = 3072;
inline constexpr int kMaxWindowPosition = kTracePoints - kZoomPoints;  // 13312
inline constexpr int kPointsPerPostTrigger = 408;
inline constexpr int kSpectrumBins = 511;

// The power of bins 1 … n/2 − 1 of the real transform of x (re² + im²); nullopt, with the
// message, when the number of values is not a power of two.
std::optional<std::vector<double>> PowerSpectrum(const std::vector<double>& x, IDialogs& dialogs);
QString NotPowerOfTwoText();

class TLiveAModel {
 public:
  TLiveAModel(TZEP& zep, IDialogs& dialogs, bool serviceMode);
  ~TLiveAModel();

  // Opening with the main window's values: window position at the post-trigger, the depth
  // applied, the scanner's post-trigger 0.
  void Open(int postTrigger, int depthIndex, int gainIndex);
  void SetDepth(int depthIndex);
  void SetGain(int gainIndex);
  void Start();
  void Stop();
  // Stops without a word to the scanner (it no longer answers).
  void Halt() { running_ = false; }
  bool Running() const { return running_; }
  // One sweep over every post-trigger step, then in service mode the spectrum.
  void Sweep();

  // A left-button drag on the full view at trace point `point`.
  void DragTo(int point);
  int WindowPosition() const { return windowPosition_; }
  // The post-trigger "&OK && Zurueck" hands back.
  int PostTriggerForOk() const;

  int DepthIndex() const { return depthIndex_; }
  int GainIndex() const { return gainIndex_; }
  const std::vector<std::uint8_t>& Trace() const { return trace_; }
  int AScansPerSweep() const { return ascans_; }
  const std::vector<double>& Spectrum() const { return spectrum_; }
  double MhzPerBin() const { return mhzPerBin_; }
  double FullDivisor() const { return fullDivisor_; }
  double ZoomDivisor() const { return zoomDivisor_; }
  bool ServiceMode() const { return serviceMode_; }

  // The vertical scale of a spectrum: its largest value with AutoScale, else the typed number
  // (the largest value when nothing is typed).
  static double Scale(const std::vector<double>& spectrum, bool autoScale, const QString& typed);
  // Numbers as the dialog's labels show them: two decimals, the system's separator, no grouping.
  static QString ScaleText(double scale);                          // "Y_max: %f"
  static QString FrequencyText(int bin, double mhzPerBin);         // "FFT-Frequenz: %f MHz"
  QString PostTriggerText() const;  // "PostTrigger: %d" with the window position

 private:
  void ComputeSpectrum();

  TZEP& zep_;
  IDialogs& dialogs_;
  bool serviceMode_;
  bool running_ = false;
  int depthIndex_ = 6;
  int gainIndex_ = 0;
  int windowPosition_ = 0;
  int steps_ = 32;
  int samples_ = 136;
  int ascans_ = 0;
  double mhzPerBin_ = 0;
  double fullDivisor_ = 0;
  double zoomDivisor_ = 0;
  std::vector<std::uint8_t> trace_ = std::vector<std::uint8_t>(kTracePoints, 128);
  std::vector<std::uint8_t> block_ = std::vector<std::uint8_t>(1024, 128);
  std::vector<double> spectrum_ = std::vector<double>(kSpectrumBins, 0.0);
};

}  // namespace zep::scan
