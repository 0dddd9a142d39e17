#pragma once
// Geometry of the zoom window: a 242 × 192 overview of the viewer's four-times picture
// (4096 × 1536) with a red frame around the part that the view shows magnified.
#include <QImage>
#include <QPoint>
#include <QSize>

namespace zep::imaging {

constexpr int kZoomPreviewWidth = 242;
constexpr int kZoomPreviewHeight = 192;
constexpr int kZoomMinMagnification = 7;
constexpr int kZoomMaxMagnification = 13;
constexpr int kZoomDefaultMagnification = 10;

// The sampling steps of the overview: round(width / 242) and round(height / 192)
// (17 and 8 for the four-times picture).
QSize ZoomPreviewStep(const QSize& picture);
// The overview: pixel (x, y) takes the picture's pixel (x · sx, y · sy); outside the picture
// the outer colour.
QImage ZoomPreview(const QImage& picture, QRgb outerColour = 0);

// Half sizes (hw, hh) of the frame and the view size W × H per magnification 7 … 13
// (values outside are taken as the nearest end).
QSize ZoomHalfSize(int magnification);
QSize ZoomViewSize(int magnification);
// The centre kept inside the overview.
QPoint ZoomLimitCentre(QPoint centre, int magnification);
// The view's top-left pixel in the picture for a limited centre.
QPoint ZoomViewOrigin(QPoint limitedCentre, int magnification);
// A double click: one step more, from 13 back to 7.
int ZoomNextMagnification(int magnification);

// What the zoom window shows for a centre: the overview with the two red frames, and the view.
struct ZoomPictures {
  QPoint centre;   // limited
  QPoint origin;
  QImage preview;  // 242 × 192
  QImage view;     // W × H
};
ZoomPictures DrawZoom(const QImage& picture, QPoint centre, int magnification, QRgb outerColour = 0);

}  // namespace zep::imaging
