#pragma once
// The colour maps of ZEP Kutoscan and the colour table files made from them.
//
// A colour table file holds 8 colour scales one after another; each scale has N entries of
// 6 bytes: red, 0, green, 0, blue, 0 (the colour values as 16-bit little-endian words whose
// high bytes the renderer does not read). "zepini.ovl" has N = 256 (12288 bytes),
// "zepini12.ovl" N = 4096 (196608 bytes). Entry e of scale k starts at byte (k × N + e) × 6.
//
// The renderer takes entry 0 for the zero level of the echo signal (the background of a
// B-scan) and the last entries for the strongest echoes. Scales 0, 1, 3 and 5 are light at
// entry 0 and get black identification text; scales 2, 4, 6 (and 7) are dark at entry 0 and
// get white text.
#include <QByteArray>
#include <QColor>
#include <QString>
#include <vector>

namespace zep::colortables {

struct ColourStop {
  double at;  // 0 … 1 along the scale
  QColor colour;
};

struct ColourMap {
  const char* name;
  const char* description;
  std::vector<ColourStop> stops;  // interpolated linearly in RGB between neighbours
};

inline constexpr int kScaleCount = 8;
inline constexpr int kEntryBytes = 6;
inline constexpr int kEntries8 = 256;
inline constexpr int kEntries12 = 4096;

// The eight maps, in scale order.
const std::vector<ColourMap>& ColourMaps();

// The colour of a map at t (0 … 1).
QColor ColourAt(const ColourMap& map, double t);

// A whole table file: kScaleCount scales of the given number of entries each.
QByteArray BuildTable(int entriesPerScale);

}  // namespace zep::colortables
