#pragma once
// Pictures a viewer holds beside its scan bitmap, made from the scan record: the two rulers and
// the camera picture on show. The report of a viewer takes the viewer's own; the shell and the
// snapshots, which have no viewer, take these of a viewer just opened on the scan.
#include "viewer/imaging/Render.h"
#include "viewer/report/ViewerReadouts.h"

#include <QImage>

namespace zep {
class TPicInfo;
}

namespace zep::report {

// The depth ruler: one pixel per micrometre along x, round(length) pixels wide and 1 high, in
// bands of 1000 pixels alternating dark and white from the left, band 0 dark, so that stretched
// over the picture one band is 1 mm. From 32001 micrometres on the ruler is built at a tenth of
// the length with blue bands (one band 10 mm).
QImage MakeDepthRuler(double lengthUm);
// The lateral ruler: 1 wide, one pixel per micrometre along y, the bands counted from the
// bottom; 12800 micrometres, or ScanDuration × 1000 for M-mode scans (the axis is time there).
// From 32768 on a tenth of the length with blue bands.
QImage MakeLateralRuler(const TPicInfo& pic);
// The camera picture a viewer shows: scan path + CameraImageIndex (1 while it is 0) + ".jpg";
// a null image when there is none.
QImage CameraPictureOf(const TPicInfo& pic);

// The read-outs of a viewer just opened on the current scan record: page "B-/HF-Bild", its
// scan bitmap rendered in the display mode (the record already processed for it), the rulers
// and the camera picture.
ViewerReadouts OpenedViewerReadouts(const TPicInfo& current, int displayMode, int colourScale,
                                    const imaging::RenderOptions& options, const imaging::ColourTables& tables);

}  // namespace zep::report
