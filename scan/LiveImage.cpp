/*
 * Turns a 384 × 1024 recording into what the acquisition shows. The TGC lookup table scales each
 * sample's distance from the zero level 127 by a gain that rises with the sample index. There is
 * also a mean-centred filtered copy and the live image, drawn through a colour table in one of
 * three layouts. The echo count, TGC graph, caption, depth scale and ruler bitmap go beside the
 * image. TgcTable::Apply changes samples in place, and so does DrawLiveImage for the Hilbert type.
 */
#include "scan/LiveImage.h"

#include "common/Numbers.h"
#include "viewer/imaging/Render.h"
#include "viewer/imaging/SignalProcessing.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace zep::scan {
namespace {

constexpr int kZero = 127;

std::uint8_t Clamp(std::int64_t v, int low, int high) {
  return static_cast<std::uint8_t>(std::clamp<std::int64_t>(v, low, high));
}

// Distance from the zero level multiplied by factor, rounded, on the sample's side of it.
std::uint8_t Amplified(int s, double factor) {
  // With factor 2, sample 137 becomes 147 and 117 becomes 107; a result never crosses the zero
  // level and stops at 255 or 0.
  if (s > kZero) return Clamp(RoundHalfEven((s - kZero) * factor) + kZero, kZero, 255);
  if (s < kZero) return Clamp(kZero - RoundHalfEven((kZero - s) * factor), 0, kZero);
  return kZero;
}

}  // namespace

std::uint8_t TgcTable::Gained(int s, int j, int level) {
  // Level 3 gives factor 1 at j = 0 and 10^(6 × 1023/1024/20), about 2.0, at j = 1023; Apply
  // builds its table with the same formula, so both agree.
  const double factor = std::pow(10.0, (2.0 * level * j / kSamplesPerLine) / 20.0);
  return Amplified(s, factor);
}

void TgcTable::Apply(std::uint8_t* samples, int level) {
  if (level == 0) return;
  // level_ starts at −1, so the first non-zero level builds the 1024 × 256 table, and later calls
  // with that level reuse it.
  if (level != level_) {
    table_.resize(std::size_t(kSamplesPerLine) * 256);
    for (int j = 0; j < kSamplesPerLine; ++j) {
      const double factor = std::pow(10.0, (2.0 * level * j / kSamplesPerLine) / 20.0);
      for (int s = 0; s < 256; ++s) table_[std::size_t(j) * 256 + std::size_t(s)] = Amplified(s, factor);
    }
    level_ = level;
  }
  for (int line = 0; line < kLines; ++line) {
    std::uint8_t* row = samples + std::size_t(line) * kSamplesPerLine;
    const std::uint8_t* t = table_.data();
    // t advances one 256-entry row per sample index, so sample j of every line is looked up in row
    // j.
    for (int j = 0; j < kSamplesPerLine; ++j, t += 256) row[j] = t[row[j]];
  }
}

void FillFilteredCopy(const std::uint8_t* samples, std::uint8_t* filtered) {
  std::int64_t sum = 0;
  for (int i = 0; i < kSampleCount; ++i) sum += samples[i];
  const auto mean = static_cast<int>(RoundHalfEven(static_cast<double>(sum) / kSampleCount));
  std::array<std::uint8_t, 256> lut{};
  constexpr double kOneDecibel = 1.122018;
  for (int s = 0; s < 256; ++s) {
    // The double modulo keeps the result in 0 … 255 even when s − mean + 128 is negative.
    int v = ((s - mean + 128) % 256 + 256) % 256;
    // With mean 128, samples 124 … 130 all end at 127; s = 140 becomes 137 here and 138 after the
    // 1 dB gain.
    if (v >= 130)
      v -= 3;
    else if (v == 128 || v == 129 || v == 125 || v == 126)
      v = kZero;
    else if (v < 125)
      v += 3;
    lut[std::size_t(s)] = Amplified(v, kOneDecibel);
  }
  for (int i = 0; i < kSampleCount; ++i) filtered[i] = lut[samples[i]];
}

int EchoSampleCount(const std::uint8_t* samples) {
  int count = 0;
  for (int i = 0; i < (kLines - 1) * kSamplesPerLine; ++i) count += samples[i] > 138 || samples[i] < 118;
  return count;
}

namespace {

// One line of samples into one row of pixels.
void DrawRow(const std::uint8_t* src, QRgb* dst, const std::array<QRgb, 256>& colours) {
  for (int j = 0; j < kSamplesPerLine; ++j) dst[j] = colours[src[j]];
}

}  // namespace

void DrawLiveImage(std::uint8_t* samples, const LiveImageOptions& o, const imaging::ColourTables& tables,
                   QImage& target) {
  const auto scale = tables.Scale8(o.colourScale);
  if (o.picType == 0 && o.horizontal) {
    imaging::PrepareTarget(target, kLines, kSamplesPerLine);
    for (int j = 0; j < kSamplesPerLine; ++j) {
      auto* row = reinterpret_cast<QRgb*>(target.scanLine(j));
      for (int line = 0; line < kLines; ++line)
        row[kLines - 1 - line] = scale[std::size_t(imaging::MagnitudeEntry(samples[line * kSamplesPerLine + j]))];
    }
    return;
  }
  if (o.picType == 0 && o.doubleQuality) {
    imaging::RenderDouble(samples, o.colourScale, target, tables);
    return;
  }
  // EnvelopeOld works on the caller's samples, which stay replaced after drawing.
  if (o.picType == 2) imaging::EnvelopeOld(samples);
  // B-Bild: the magnitude rule, line 0 at the bottom. HF-Bild and Hilbert: the direct rule,
  // line 0 at the top.
  std::array<QRgb, 256> colours = scale;
  // For B-Bild the magnitude mapping is folded into the 256 colours once, so each pixel needs one
  // lookup.
  if (o.picType == 0)
    for (int v = 0; v < 256; ++v) colours[std::size_t(v)] = scale[std::size_t(imaging::MagnitudeEntry(v))];
  imaging::PrepareTarget(target, kSamplesPerLine, kLines);
  for (int line = 0; line < kLines; ++line) {
    const int y = o.picType == 0 ? kLines - 1 - line : line;
    DrawRow(samples + std::size_t(line) * kSamplesPerLine, reinterpret_cast<QRgb*>(target.scanLine(y)), colours);
  }
}

QImage TgcGraph(int width, int height, int level) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(qRgb(216, 216, 216));
  QPainter p(&image);
  p.setPen(Qt::black);
  p.drawLine(30, 10, 30, height - 15);
  p.drawLine(30, height - 15, width - 20, height - 15);
  // The gain line rises (height − 30)/6 per level: at height 150 and level 3 it ends at y 75.
  const auto top = static_cast<int>(RoundHalfEven(height - 15 - (height - 30) / 6.0 * level));
  p.setPen(QPen(QColor(52, 116, 180), 2));
  p.drawLine(30, height - 15, width - 20, top);
  return image;
}

QString TgcCaption(int level) {
  return level == 0 ? QStringLiteral("TGC: off") : QStringLiteral("TGC: ") + QString::number(level);
}

double DepthScale(const QString& soundSpeedText, double sampleRateMHz) {
  const double speed = ParseFloatFile(soundSpeedText).value_or(0.0);
  if (sampleRateMHz <= 0) return 0;
  // m/s over MHz is micrometres per sample, halved for the echo's way there and back: 1580 m/s at
  // 25.6 MHz gives about 30859.
  return speed / sampleRateMHz / 2 * 1000;
}

QImage RulerBitmap(double length, bool blackAtFarEnd) {
  const auto width = static_cast<int>(RoundHalfEven(length));
  // A length that rounds to 0 or less gives a null image.
  if (width <= 0) return {};
  QImage image(width, 1, QImage::Format_RGB32);
  auto* row = reinterpret_cast<QRgb*>(image.scanLine(0));
  for (int x = 0; x < width; ++x) {
    const int fromStart = blackAtFarEnd ? width - 1 - x : x;
    // Pixels 0 … 999 from the chosen end are black and 1000 … 1999 white, so a width of 2500 ends
    // on 500 black pixels.
    row[x] = (fromStart / 1000) % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
  }
  return image;
}

}  // namespace zep::scan
