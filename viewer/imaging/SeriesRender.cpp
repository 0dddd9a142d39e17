/*
 * Draws pictures of a 3D series: one slice as a B-scan or a thumbnail, or the C-view that sets one
 * depth of every slice side by side. Both read samples only from slices the series actually holds,
 * counted by SlicesHeld.
 */
#include "viewer/imaging/SeriesRender.h"

#include "viewer/data/PicInfo3D.h"
#include "viewer/imaging/Render.h"

#include <algorithm>

namespace zep::imaging {
namespace {

// Counts the whole slices in the sample buffer; a partial slice at the end is not counted.
int SlicesHeld(const T3DPicInfo& series) {
  return static_cast<int>(series.Slices.size() / static_cast<std::size_t>(kSampleCount));
}

}  // namespace

bool RenderSlice(const T3DPicInfo& series, int slice, int displayMode, int colourScale, QImage& target,
                 const ColourTables& tables) {
  // Mode 8 always draws slice 0 and ignores the slice argument.
  const int k = displayMode == 8 ? 0 : slice;
  if (k < 0 || k >= SlicesHeld(series)) return false;
  const std::uint8_t* samples = series.Slice(k);
  if (displayMode == 8) {
    RenderThumbnail(samples, colourScale, target, tables);
    return true;
  }
  RenderSingle(samples, displayMode == 0 || displayMode == 4, colourScale, target, tables);
  DrawIdentificationText(target, QStringLiteral("ZEP by hrx"), colourScale, 13);
  return true;
}

void RenderCView(const T3DPicInfo& series, int depthIndex, int width, QImage& target, int colourScale,
                 const ColourTables& tables) {
  if (width <= 0) return;
  PrepareTarget(target, width, kLines);
  if (depthIndex < 0 || depthIndex >= kSamplesPerLine) return;
  const auto scale = tables.Scale8(colourScale);
  // Stops at the narrower of the bitmap and the series. With 200 slices and a width of 256,
  // columns 200 … 255 are not written.
  const int columns = std::min(width, SlicesHeld(series));
  for (int line = 0; line < kLines; ++line) {
    QRgb* dst = reinterpret_cast<QRgb*>(target.scanLine(kLines - 1 - line));
    for (int j = 0; j < columns; ++j) dst[j] = scale[MagnitudeEntry(series.Sample(j, line, depthIndex))];
  }
}

}  // namespace zep::imaging
