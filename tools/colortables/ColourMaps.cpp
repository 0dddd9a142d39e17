/*
 * Defines the colour scales as lists of stops, interpolates a colour at any position along one,
 * and samples every scale into one flat byte table. BuildTable asks ColourAt for evenly spaced
 * positions of each map in ColourMaps' order, so a map's place in that list is its scale's place
 * in the table.
 */
#include "ColourMaps.h"

#include <algorithm>
#include <cmath>

namespace zep::colortables {

const std::vector<ColourMap>& ColourMaps() {
  // Each map's stops run from 0 to 1 in rising order and number at least two, which ColourAt
  // relies on.
  static const std::vector<ColourMap> maps = {
      {"grey, inverted", "white at the zero level to black for the strongest echoes, like a print",
       {{0.0, QColor(255, 255, 255)}, {1.0, QColor(0, 0, 0)}}},
      {"sepia, light", "warm paper white through ochre to dark brown",
       {{0.0, QColor(255, 250, 238)}, {0.45, QColor(214, 170, 110)}, {0.8, QColor(120, 70, 30)},
        {1.0, QColor(40, 20, 8)}}},
      {"grey", "black at the zero level to white: the plain B-scan",
       {{0.0, QColor(0, 0, 0)}, {1.0, QColor(255, 255, 255)}}},
      {"ice, light", "white through pale cyan and blue to deep navy",
       {{0.0, QColor(255, 255, 255)}, {0.35, QColor(150, 215, 250)}, {0.7, QColor(20, 110, 210)},
        {1.0, QColor(5, 25, 80)}}},
      {"high-frequency ultrasound", "the classic skin-ultrasound map: black, blue, green, yellow, red, white",
       {{0.0, QColor(0, 0, 0)}, {0.2, QColor(0, 0, 210)}, {0.4, QColor(0, 200, 60)},
        {0.6, QColor(255, 255, 0)}, {0.8, QColor(255, 0, 0)}, {1.0, QColor(255, 255, 255)}}},
      {"heat, light", "white through yellow and orange to dark red",
       {{0.0, QColor(255, 255, 255)}, {0.3, QColor(255, 235, 110)}, {0.6, QColor(250, 130, 0)},
        {0.85, QColor(190, 0, 0)}, {1.0, QColor(90, 0, 0)}}},
      {"glow", "black through dark red, orange and yellow to white",
       {{0.0, QColor(0, 0, 0)}, {0.3, QColor(140, 0, 0)}, {0.6, QColor(255, 110, 0)},
        {0.85, QColor(255, 230, 40)}, {1.0, QColor(255, 255, 255)}}},
      {"phosphor", "black to green, like an oscilloscope (the eighth scale, which no picture selects)",
       {{0.0, QColor(0, 0, 0)}, {0.7, QColor(0, 220, 60)}, {1.0, QColor(200, 255, 200)}}},
  };
  return maps;
}

QColor ColourAt(const ColourMap& map, double t) {
  t = std::clamp(t, 0.0, 1.0);
  const auto& stops = map.stops;
  size_t upper = 1;
  while (upper + 1 < stops.size() && stops[upper].at < t) ++upper;
  const ColourStop& a = stops[upper - 1];
  const ColourStop& b = stops[upper];
  // Coinciding stops give a's colour. In that example f = 0.5, so red mixes 255 and 250 to 252.5,
  // rounded to 253, green to 183 and blue to 55.
  const double f = b.at > a.at ? std::clamp((t - a.at) / (b.at - a.at), 0.0, 1.0) : 0.0;
  const auto mix = [f](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * f)); };
  return QColor(mix(a.colour.red(), b.colour.red()), mix(a.colour.green(), b.colour.green()),
                mix(a.colour.blue(), b.colour.blue()));
}

QByteArray BuildTable(int entriesPerScale) {
  // Zero-filled, so each entry's bytes other than 0, 2 and 4 stay zero; entriesPerScale must be at
  // least 2 so the last entry lands on t = 1.
  QByteArray table(kScaleCount * entriesPerScale * kEntryBytes, '\0');
  const auto& maps = ColourMaps();
  for (int scale = 0; scale < kScaleCount; ++scale)
    for (int e = 0; e < entriesPerScale; ++e) {
      const QColor c = ColourAt(maps[scale], double(e) / (entriesPerScale - 1));
      char* entry = table.data() + (qsizetype(scale) * entriesPerScale + e) * kEntryBytes;
      entry[0] = char(c.red());
      entry[2] = char(c.green());
      entry[4] = char(c.blue());
    }
  return table;
}

}  // namespace zep::colortables
