#pragma once
// Echo density as the read-outs show it: the mean distance of the samples from the rest value,
// doubled (0 … 256), and its text in the program-wide density display mode ("DichteView").
#include "viewer/analysis/ALines.h"

#include <QString>
#include <optional>

namespace zep {
class TPicInfo;
}

namespace zep::analysis {

// 2 × Σ|v − 128| / n over the rectangle of the four lines: columns min … max of ACol1, ACol2
// and rows min … max of ARow1, ARow2, both inclusive, each row read from the line it shows
// (383 − row); limited to 255 as on the "A-Bild" page. nullopt without samples.
std::optional<double> FourLineDensity(const TPicInfo& pic, const ALines& lines);

// The text of a density in a density display mode (9, 10, 12, 17, 18, 20, 33, 34, 36: whole,
// one or two decimals; absolute, percentage of 255 or both); nullopt for any other mode, whose
// label keeps its text.
std::optional<QString> DensityText(int densityMode, double density);
// The same, "n.a." when there is no density.
std::optional<QString> DensityText(int densityMode, const std::optional<double>& density);

}  // namespace zep::analysis
