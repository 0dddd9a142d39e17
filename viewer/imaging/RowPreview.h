#pragma once
// The pictures of a scan-list row: the small preview under the list and the large preview
// window. Single scans are read straight from the file; a 3D series shows its first slice.
#include "viewer/imaging/ColourTables.h"

#include <QImage>

namespace zep {
struct TFileInfo;
class T3DPicInfo;
class TPicInfo;
}

namespace zep::imaging {

// The 256 × 96 preview of the row's file; false (target unchanged) when the file holds no
// picture or cannot be read (a single scan's read errors are shown, as the list does).
bool RenderRowPreview(const TFileInfo& info, int colourScale, bool scanFilter, const ColourTables& tables,
                      QImage& target);

// One slice of a loaded series as a scan record of its own (slice within SliceCount).
TPicInfo SliceAsScan(const T3DPicInfo& series, int slice);

// The whole scan at full size (display mode 0), or the series' first slice.
bool RenderLargePreview(const TFileInfo& info, int colourScale, const ColourTables& tables, QImage& target);

}  // namespace zep::imaging
