#pragma once
// Pictures of a 3D series: one slice as a B-scan, and the C-view (one depth across all slices).
#include "viewer/imaging/ColourTables.h"

#include <QImage>

namespace zep {
class T3DPicInfo;
}

namespace zep::imaging {

// Display mode 0 or 4: 1024 × 384 magnitude rule; 8: the 256 × 96 thumbnail of slice 0, no
// text; any other mode: 1024 × 384 direct rule. Except in mode 8, "ZEP by hrx" in "Arial"
// 10 point bold, placed and coloured like the identification text. A slice the series does not
// hold leaves the bitmap unchanged (false).
bool RenderSlice(const T3DPicInfo& series, int slice, int displayMode, int colourScale, QImage& target,
                 const ColourTables& tables);
// width × 384: column j shows sample depthIndex of every line of slice j (line 0 at the
// bottom), magnitude rule, no text. Columns beyond the slices the series holds stay as they
// were.
void RenderCView(const T3DPicInfo& series, int depthIndex, int width, QImage& target, int colourScale,
                 const ColourTables& tables);

}  // namespace zep::imaging
