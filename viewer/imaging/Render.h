#pragma once
// The B-scan renderer: turns the samples of a scan into an ARGB32 picture with the colours of
// one colour scale. Every picture of a scan in the system comes from here (viewer, zoom, list
// preview, 3D preview, reports, exports). The renderer does no signal processing; display modes
// that need it expect the samples already processed (SignalProcessing.h).
//
// Geometry: line 0 is drawn at the bottom, depth (sample index) grows to the right.
// Pixels that a picture leaves undrawn keep the bitmap's previous content; a bitmap that has to
// change its size (or is not ARGB32) starts opaque black.
#include "viewer/imaging/ColourTables.h"

#include <QImage>
#include <QString>
#include <cstdint>

namespace zep {
class TPicInfo;
}

namespace zep::imaging {

constexpr int kLines = 384;
constexpr int kSamplesPerLine = 1024;
constexpr int kSampleCount = kLines * kSamplesPerLine;  // 393216
constexpr int kRawRows = 768;                           // 16-bit pictures: 768 rows of 1024 values
constexpr int kRawCount = kRawRows * kSamplesPerLine;   // 786432

// ---- colour rules ----
// Distance of an 8-bit sample from the zero level between 127 and 128, in whole steps (0 … 127).
constexpr int Magnitude(int v) { return v >= 128 ? v - 128 : 127 - v; }
// Entry of the magnitude rule (even entries 0 … 254).
constexpr int MagnitudeEntry(int v) { return 2 * Magnitude(v); }
// 12-bit rules for a 16-bit value: entries 0 … 4094.
constexpr int Magnitude12Entry(int h) {
  const int m = h >= 2048 ? h - 2048 : 2047 - h;
  return 2 * m > 4094 ? 4094 : 2 * m;
}
constexpr int Direct12Entry(int h) { return h > 4094 ? 4094 : h; }

// avg(a, b) of the enlarged pictures: (a + b) / 2 rounded, halves to the even neighbour.
constexpr int AverageHalfEven(int a, int b) {
  const int sum = a + b;
  const int half = sum >> 1;  // floor for the non-negative sums used here
  return (sum & 1) && (half & 1) ? half + 1 : half;
}

// Program-wide switches of the viewer that decide how a mode is drawn.
struct RenderSwitches {
  bool imageDouble = false;       // modes 0 and 4 at 2048 × 768
  bool imageQuad = false;         // modes 0 and 4 at 4096 × 1536 (wins over imageDouble)
  // The settings NewStyle and "Neue Hilbert" both on: the Hilbert modes 2, 3, 6, 7 use the
  // magnitude rule instead of the direct rule.
  bool hilbertMagnitude = true;
};

// Gives the bitmap the size and the ARGB32 format; its content survives only when both stay,
// else it starts opaque black.
void PrepareTarget(QImage& target, int width, int height);

// ---- pictures of plain sample blocks (samples: 384 lines × 1024, line 0 first) ----
// Draws the picture of display modes 0 … 8 from 8-bit samples; false (bitmap untouched) for
// the modes that draw nothing. No identification text.
bool RenderSamplePicture(const std::uint8_t* samples, int displayMode, int colourScale, const RenderSwitches& switches,
                         QImage& target, const ColourTables& tables);
// 1024 × 384 with the magnitude (magnitudeRule) or direct rule; f = 1.
void RenderSingle(const std::uint8_t* samples, bool magnitudeRule, int colourScale, QImage& target,
                  const ColourTables& tables);
// 2048 × 768 with the averaged neighbours.
void RenderDouble(const std::uint8_t* samples, int colourScale, QImage& target, const ColourTables& tables);
// 4096 × 1536 with the interpolated and extrapolated neighbours.
void RenderQuad(const std::uint8_t* samples, int colourScale, QImage& target, const ColourTables& tables);
// 256 × 96: every fourth sample of every fourth line, magnitude rule.
void RenderThumbnail(const std::uint8_t* samples, int colourScale, QImage& target, const ColourTables& tables);
// Modes 10 (magnitudeRule) and 11: 1024 × 768 from 786432 16-bit values; raw == nullptr
// stands for values that are all 127.
void RenderRaw16(const std::uint16_t* raw, bool magnitudeRule, int colourScale, QImage& target,
                 const ColourTables& tables);
// The 786432 values of RawSamples, or nullptr while they are all 127.
const std::uint16_t* RawValues(const TPicInfo& pic);
// Mode 12: entries 1024 … 2047 of the fifth scale of the 12-bit table, on every row.
void RenderColourPattern(QImage& target, const ColourTables& tables);

// The colour of a value of the quadrupled picture: entry 2x for x ≤ 127; larger values (which
// only the extrapolation produces) lie past the scale and get its last entry.
QRgb QuadValueColour(const std::array<QRgb, kEntries8>& scale, int value);

// ---- identification text ----
// Opaque black for the colour scales 0, 1, 3 and 5, opaque white for every other.
QRgb IdentificationTextColour(int colourScale);
// With ScanIdent on the patient line of the record ending in "(ZEP by hrx) ", else "ZEP by hrx".
QString IdentificationText(const TPicInfo& pic, bool scanIdent);
// "Arial" (Liberation Sans where Arial is missing), bold, anti-aliased, pixelSize pixels high
// (12 point = 16, 10 point = 13 at 96 dpi); right end 5 pixels from the right edge, bottom on
// the bottom edge.
void DrawIdentificationText(QImage& target, const QString& text, int colourScale, int pixelSize = 16);
// Maps the family "Arial" to the metric-compatible "Liberation Sans" where Arial is not
// installed. Called by the text drawing; idempotent.
void InstallArialSubstitute();

// ---- pictures of a scan record ----
struct RenderOptions {
  RenderSwitches switches;
  bool scanIdent = true;  // the setting ScanIdent
  bool drawText = true;   // false leaves the identification text out (analysis exports)
};

// Sets the bitmap's size and draws the picture of the display mode and, except in mode 8, the
// identification text. Modes 10 and 11 draw RawSamples, 12 the colour-table pattern, 9 and
// 13 … 255 nothing (the bitmap stays as it is).
void RenderScan(const TPicInfo& pic, int displayMode, int colourScale, QImage& target,
                const RenderOptions& options, const ColourTables& tables);
// RenderScan in display mode 8.
void RenderRecordPreview(const TPicInfo& pic, int colourScale, QImage& target, const ColourTables& tables);

// A copy of the viewer's picture with the cursor lines burnt in, for reports. image: the
// viewer's picture; layerCount: the cursor layers it carries (nothing happens without one);
// pageKind 1 = A-scan page, 2 = measuring page; rows and columns in image coordinates
// (1024 × 384, doubled when imageDouble). Row r1 and column c1 red, column c2 and row r2
// yellow; row r2 on the A-scan page only with exactly four layers. Returns whether the target
// was made.
bool DrawLinePairs(const QImage& image, int layerCount, bool imageDouble, int pageKind, int row1, int row2,
                   int column1, int column2, QImage& target);

}  // namespace zep::imaging
