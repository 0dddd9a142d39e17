#pragma once
// What the acquisition does to a recorded image before it shows and keeps it: the depth gain
// (TGC), the filtered copy the live image is drawn from, the live image in the three picture
// types, the on-skin test of the scan-loop frames, and the TGC graph and depth rulers beside
// the image. Samples: 384 lines × 1024, line 0 first.
#include "viewer/imaging/ColourTables.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace zep::scan {

inline constexpr int kLines = 384;
inline constexpr int kSamplesPerLine = 1024;
inline constexpr int kSampleCount = kLines * kSamplesPerLine;

// The depth gain of a TGC level: up to 2 × level dB at the last sample, growing linearly with
// depth. Keeps the table of the last level it applied.
class TgcTable {
 public:
  void Apply(std::uint8_t* samples, int level);
  // The value sample s becomes at index j (0 … 1023) for a level.
  static std::uint8_t Gained(int s, int j, int level);

 private:
  int level_ = -1;
  std::vector<std::uint8_t> table_;  // [j * 256 + s]
};

// The filtered copy: centred on the image's mean, a dead zone of three steps around the zero
// level, then 1 dB of gain.
void FillFilteredCopy(const std::uint8_t* samples, std::uint8_t* filtered);

// Samples of lines 0 … 382 above 138 or below 118: over kOnSkinCount the transducer is on skin.
int EchoSampleCount(const std::uint8_t* samples);
inline constexpr int kOnSkinCount = 5000;

struct LiveImageOptions {
  int picType = 0;         // 0 B-Bild, 1 HF-Bild, 2 Hilbert
  int colourScale = 4;
  bool horizontal = false;  // "view scan horizontal", wins over doubleQuality
  bool doubleQuality = false;
};
// Draws the live image. In the Hilbert type the samples are first replaced by their envelope.
void DrawLiveImage(std::uint8_t* samples, const LiveImageOptions& options, const imaging::ColourTables& tables,
                   QImage& target);

// The TGC graph: axes and the gain line of a level on light grey.
QImage TgcGraph(int width, int height, int level);
// "TGC: 3", "TGC: off".
QString TgcCaption(int level);

// Micrometres per 1000 samples at a speed of sound (text in m/s; 0 when not a number) and a
// sample rate in MHz.
double DepthScale(const QString& soundSpeedText, double sampleRateMHz);
// The ruler bitmap: round(length) pixels in one row, alternating 1000 black and 1000 white
// pixels from the start (or from the far end).
QImage RulerBitmap(double length, bool blackAtFarEnd = false);

}  // namespace zep::scan
