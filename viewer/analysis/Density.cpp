/*
 * Measures echo density over the rectangle of the four lines and formats a density for the display
 * modes. FourLineDensity sums each sample's distance from 128 over an inclusive, clamped rectangle
 * and scales the sum to the mean doubled. DensityText picks one of nine formats by mode.
 */
#include "viewer/analysis/Density.h"

#include "common/Numbers.h"
#include "viewer/data/PicInfo.h"

#include <algorithm>
#include <cstdlib>

namespace zep::analysis {

std::optional<double> FourLineDensity(const TPicInfo& pic, const ALines& lines) {
  // A picture smaller than 384 × 1024 samples has no density.
  if (pic.Samples.size() < 384u * 1024u) return std::nullopt;
  // Clamping keeps out-of-range lines inside the picture, and min/max makes swapped lines give the
  // same rectangle. Because the rectangle is inclusive, it is at least 1 × 1, so n is never zero.
  const int c1 = std::clamp(std::min(lines.ACol1, lines.ACol2), 0, 1023);
  const int c2 = std::clamp(std::max(lines.ACol1, lines.ACol2), 0, 1023);
  const int r1 = std::clamp(std::min(lines.ARow1, lines.ARow2), 0, 383);
  const int r2 = std::clamp(std::max(lines.ARow1, lines.ARow2), 0, 383);
  long long sum = 0;
  for (int row = r1; row <= r2; ++row) {
    const std::uint8_t* line = pic.Line(383 - row);
    for (int c = c1; c <= c2; ++c) sum += std::abs(line[c] - 128);
  }
  const double n = double(r2 - r1 + 1) * double(c2 - c1 + 1);
  // All samples at 0 give 2 × 128 = 256, which is capped to 255.
  return std::min(255.0, 2.0 * double(sum) / n);
}

std::optional<QString> DensityText(int mode, double density) {
  // Percentage of 255: a density of 127.5 gives 50.
  const double p = density / 2.55;
  const QString percent = QStringLiteral(" %");
  const QString both = QStringLiteral(" %  /  ");
  switch (mode) {
    case 9: return FormatFixed(density, 0);
    case 10: return FormatFixed(p, 0) + percent;
    case 12: return FormatFixed(p, 0) + both + FormatFixed(density, 0);
    case 17: return FormatFixed(density, 1);
    case 18: return FormatFixed(p, 1) + percent;
    case 20: return FormatFixed(p, 1) + both + FormatFixed(density, 1);
    case 33: return FormatFixed(density, 2);
    case 34: return FormatFixed(p, 2) + percent;
    case 36: return FormatFixed(p, 2) + both + FormatFixed(density, 2);
    default: return std::nullopt;
  }
}

std::optional<QString> DensityText(int mode, const std::optional<double>& density) {
  if (!density) {
    // Probing with 0 shows "n.a." only in modes that have a text; other modes stay empty so their
    // label keeps its text.
    if (!DensityText(mode, 0.0)) return std::nullopt;
    return QStringLiteral("n.a.");
  }
  return DensityText(mode, *density);
}

}  // namespace zep::analysis
