#pragma once
// The image adjustment chain: DC removal, the noise filter, the dynamic stretch, gain, the
// depth-dependent gain (TGC), hiding of weak or strong samples and of the foil echo. All are
// point operations on the 8-bit samples about the rest value 127, run before rendering. The
// settings are one program-wide set shared by all viewers and never saved; the program state
// owns it and hands it to the viewers.
#include <array>
#include <cstdint>
#include <memory>

namespace zep {
class TPicInfo;
}

namespace zep::imaging {

struct AdjustmentSettings {
  bool dcRemoval = false;     // "Gleichanteil"
  bool imageFilter = false;   // "Filter"; taken from the setting ScanFilter when a viewer is shown
  double dialogTGC = 0;       // dB per mm, the TGC bar of "Bildbearbeitung"
  int gain = 0;               // dB
  int dynamicGain = 0;        // 0 … 30
  int hideMode = 0;           // 0 none, 1 positive half-wave, 2 negative half-wave, 3 individual
  int hideLow = 0;            // 0 … 127
  int hideHigh = 0;           // 128 … 255
  int foilDepth = 0;          // sample index 0 … 1000, 0 = off
};

// The scratch memory of the chain, kept by whoever runs it (one per viewer) and handed to every
// run. It keeps the TGC of the last total gain, which the next apply usually meets again (the
// dialog re-applies every half second with the same TGC), and the per-index tables of the
// depth bands. One workspace serves one thread at a time; two workspaces never share memory.
class AdjustmentWorkspace {
 public:
  AdjustmentWorkspace();
  ~AdjustmentWorkspace();
  AdjustmentWorkspace(AdjustmentWorkspace&&) noexcept;
  AdjustmentWorkspace& operator=(AdjustmentWorkspace&&) noexcept;

  struct Scratch;  // Adjustment.cpp
  Scratch& scratch() { return *scratch_; }

 private:
  std::unique_ptr<Scratch> scratch_;
};

using ValueTable = std::array<std::uint8_t, 256>;

// ---- single steps on 384 × 1024 samples ----
// round(sum / 393216).
int SampleMean(const std::uint8_t* samples);
// v := (v − mean + 128) modulo 256.
void RemoveDC(std::uint8_t* samples);
// Amplification about the rest value: v > 127 → min(255, max(127, round((v − 127) f) + 127)),
// v < 127 → max(0, min(127, 127 − round((127 − v) f))), 127 stays.
ValueTable AmplificationTable(double factor);
int Amplify(int v, double factor);
// The same about 2047 for 16-bit values, range 0 … 4095.
int Amplify16(int v, double factor);
// DC removal, coring by 3 and 1.122018 (about 1 dB): the normalisation of list previews and
// the 8-bit part of the filter.
void NormaliseSamples(std::uint8_t* samples);
// The 16-bit part of the filter on 786432 RawSamples: coring by 40 and 1.122018 about 2047.
void FilterRaw16(std::uint16_t* raw, int count);
// Dynamic stretch with d = 1 … 30.
ValueTable DynamicStretchTable(int dynamicGain);
ValueTable HideTable(int hideMode, int hideLow, int hideHigh);
// The amplification factor of sample index s (0 … 1023) for a TGC of dbPerMm on a scan of
// depthMicrometres.
double TGCFactor(int sampleIndex, double depthMicrometres, double dbPerMm);
// Lines of 1024: table applied to every sample.
void ApplyTable(std::uint8_t* samples, const ValueTable& table);
void ApplyTGC(std::uint8_t* samples, double depthMicrometres, double dbPerMm);
void ApplyHideAndFoil(std::uint8_t* samples, int hideMode, int hideLow, int hideHigh, int foilDepth);
// "Tumor" and "Quen's Special": 2 dB, then the three-point magnitude smoothing down the lines.
void DepthSmoothing(std::uint8_t* samples);

// The whole chain on plain samples (DC removal, filter, dynamic stretch, gain, TGC, hiding and
// foil, in this order), in one pass over the samples (raw: the RawSamples of a 16-bit scan, or
// nullptr; only the filter changes them).
void ApplyChain(std::uint8_t* samples, std::uint16_t* raw, double depthMicrometres, double softTGC,
                const AdjustmentSettings& settings, AdjustmentWorkspace& workspace);
// The same, one step after the other, as the steps are described; for comparison.
void ApplyChainStepByStep(std::uint8_t* samples, std::uint16_t* raw, double depthMicrometres, double softTGC,
                          const AdjustmentSettings& settings);

// ---- operations of a viewer on (own scan copy, current scan record) ----
// apply: the own copy over the current record, then the chain with the record's software
// TGC value. The caller renders.
void ApplyAdjustment(const TPicInfo& own, TPicInfo& current, const AdjustmentSettings& settings,
                     AdjustmentWorkspace& workspace);
// keep: the samples of the current record (for 16-bit scans also RawSamples) into the own copy.
void KeepAdjustment(const TPicInfo& current, TPicInfo& own);
// re-apply: apply, then keep.
void ReApplyAdjustment(TPicInfo& own, TPicInfo& current, const AdjustmentSettings& settings,
                       AdjustmentWorkspace& workspace);
// The filter on a record ("Tumor"): samples, and RawSamples of 16-bit scans.
void FilterRecord(TPicInfo& pic);
// Depth smoothing of a record's samples (the caller then sets display mode 0).
void DepthSmoothing(TPicInfo& pic);

}  // namespace zep::imaging
