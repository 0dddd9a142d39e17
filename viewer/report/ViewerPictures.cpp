/*
 * Builds the pictures a viewer keeps beside its scan bitmap from a scan record alone: two banded
 * rulers made by one shared Ruler routine, the camera JPEG found beside the scan file, and a whole
 * ViewerReadouts for callers that have no viewer. OpenedViewerReadouts renders the scan first and
 * then adds the rulers and the camera picture, leaving every read-out text empty.
 */
#include "viewer/report/ViewerPictures.h"

#include "common/Numbers.h"
#include "viewer/data/PicInfo.h"

#include <QFile>

namespace zep::report {
namespace {

constexpr int kBand = 1000;

// Bands of 1000 pixels along a line of `length` pixels; `along(i)` gives the pixel of step i.
QImage Ruler(double lengthUm, double tenthFrom, bool horizontal) {
  const bool tenth = lengthUm >= tenthFrom;
  // Past the threshold the ruler is a tenth as long, so 40000 µm gives 4000 pixels and each
  // 1000-pixel band then covers 10 mm; std::max keeps one pixel for a zero or negative length.
  const int length = std::max(1, static_cast<int>(RoundHalfEven(tenth ? lengthUm / 10 : lengthUm)));
  const QRgb dark = tenth ? qRgb(0, 0, 255) : qRgb(0, 0, 0);
  const QRgb white = qRgb(255, 255, 255);
  QImage ruler(horizontal ? length : 1, horizontal ? 1 : length, QImage::Format_ARGB32);
  for (int i = 0; i < length; ++i) {
    const QRgb colour = (i / kBand) % 2 == 0 ? dark : white;
    // Vertical rulers are filled from the bottom row upward, so band 0 sits at the bottom.
    if (horizontal)
      ruler.setPixel(i, 0, colour);
    else
      ruler.setPixel(0, length - 1 - i, colour);
  }
  return ruler;
}

}  // namespace

QImage MakeDepthRuler(double lengthUm) { return Ruler(lengthUm, 32001, true); }

QImage MakeLateralRuler(const TPicInfo& pic) {
  // A FileVersion starting with 'M' takes ScanDuration × 1000 as its length; every other record
  // takes a fixed 12800.
  const double length = pic.FileVersion.startsWith(u'M') ? pic.ScanDuration * 1000.0 : 12800.0;
  return Ruler(length, 32768, false);
}

QImage CameraPictureOf(const TPicInfo& pic) {
  // An index of 0 or below falls back to picture 1.
  const int index = pic.CameraImageIndex > 0 ? pic.CameraImageIndex : 1;
  const QString path = pic.FileName + QString::number(index) + QStringLiteral(".jpg");
  if (!QFile::exists(path)) return {};
  return QImage(path);
}

ViewerReadouts OpenedViewerReadouts(const TPicInfo& current, int displayMode, int colourScale,
                                    const imaging::RenderOptions& options, const imaging::ColourTables& tables) {
  ViewerReadouts v;
  v.page = kPageBHF;
  v.displayMode = displayMode;
  v.colourScale = colourScale;
  v.hilbertMagnitude = options.switches.hilbertMagnitude;
  v.imageDouble = options.switches.imageDouble && !options.switches.imageQuad;
  imaging::RenderScan(current, displayMode, colourScale, v.scanBitmap, options, tables);
  v.depthRuler = MakeDepthRuler(current.Depth);
  v.lateralRuler = MakeLateralRuler(current);
  v.cameraPicture = CameraPictureOf(current);
  return v;
}

}  // namespace zep::report
