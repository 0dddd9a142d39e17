/*
 * Builds the two pictures of the zoom. The first is a fixed-size preview, sampled from the whole
 * picture, with a red frame around the zoomed area. The second is an unscaled crop of the picture
 * at the area's origin. DrawZoom limits the centre first, derives the origin from that limited
 * centre, then draws the preview and frame and cuts the view. Every size depends on the
 * magnification step from kSteps.
 */
#include "viewer/imaging/Zoom.h"

#include "common/Numbers.h"

#include <QPainter>
#include <algorithm>

namespace zep::imaging {
namespace {

// hw and hh are the frame's half width and half height in preview pixels; w and h are the size of
// the zoom view in picture pixels.
struct ZoomStep {
  int hw, hh, w, h;
};

constexpr ZoomStep kSteps[] = {
    {60, 48, 2048, 768},  // 7
    {53, 42, 1792, 672},  // 8
    {45, 36, 1536, 576},  // 9
    {37, 30, 1280, 480},  // 10
    {30, 24, 1024, 384},  // 11
    {23, 18, 768, 256},   // 12
    {15, 12, 512, 192},   // 13
};

// The magnification is clamped first, so a value outside the range uses the nearest end of the
// table.
const ZoomStep& Step(int magnification) {
  return kSteps[std::clamp(magnification, kZoomMinMagnification, kZoomMaxMagnification) - kZoomMinMagnification];
}

int Round(double x) { return static_cast<int>(RoundHalfEven(x)); }

// Copies the picture's pixels at (x0 + j · sx, y0 + i · sy) into a w × h image.
QImage Sample(const QImage& picture, int w, int h, int x0, int y0, int sx, int sy, QRgb outer) {
  QImage out(w, h, QImage::Format_ARGB32);
  // The picture is converted to ARGB32 so that its scan lines can be read directly as QRgb values.
  const QImage source = picture.format() == QImage::Format_ARGB32 ? picture : picture.convertToFormat(QImage::Format_ARGB32);
  for (int i = 0; i < h; ++i) {
    QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(i));
    const int y = y0 + i * sy;
    if (y < 0 || y >= source.height()) {
      std::fill(dst, dst + w, outer);
      continue;
    }
    const QRgb* src = reinterpret_cast<const QRgb*>(source.constScanLine(y));
    for (int j = 0; j < w; ++j) {
      const int x = x0 + j * sx;
      dst[j] = x >= 0 && x < source.width() ? src[x] : outer;
    }
  }
  return out;
}

}  // namespace

// The step is rounded half to even. If the picture is less than half the preview's size in one
// direction, that step is 0, and every sample in that direction repeats the first row or column.
QSize ZoomPreviewStep(const QSize& picture) {
  return {Round(picture.width() / static_cast<double>(kZoomPreviewWidth)),
          Round(picture.height() / static_cast<double>(kZoomPreviewHeight))};
}

QImage ZoomPreview(const QImage& picture, QRgb outerColour) {
  const QSize step = ZoomPreviewStep(picture.size());
  return Sample(picture, kZoomPreviewWidth, kZoomPreviewHeight, 0, 0, step.width(), step.height(), outerColour);
}

QSize ZoomHalfSize(int magnification) { return {Step(magnification).hw, Step(magnification).hh}; }

QSize ZoomViewSize(int magnification) { return {Step(magnification).w, Step(magnification).h}; }

// Keeps the frame inside the preview. At magnification 11 (hw 30), a centre x of 10 becomes 30.
QPoint ZoomLimitCentre(QPoint c, int magnification) {
  const ZoomStep& z = Step(magnification);
  int x = c.x(), y = c.y();
  if (x - z.hw < 0) x = z.hw;
  if (y - z.hh < 0) y = z.hh;
  if (x + z.hw > kZoomPreviewWidth) x = kZoomPreviewWidth - 1 - z.hw;
  if (y + z.hh > kZoomPreviewHeight) y = kZoomPreviewHeight - 1 - z.hh;
  return {x, y};
}

QPoint ZoomViewOrigin(QPoint c, int magnification) {
  const int m = std::clamp(magnification, kZoomMinMagnification, kZoomMaxMagnification);
  const ZoomStep& z = Step(m);
  int x0 = Round(c.x() * 16.925619834710743801 - z.w / 2);
  // Scales the preview y to picture rows and subtracts half the view height. At magnification 11,
  // y = 100 gives 800 − 192 = 608.
  int y0 = Round(c.y() * 8.0 - z.h / 2);
  // Magnification 13 has its own bounds on both axes.
  if (m == 13) {
    x0 = std::clamp(x0, 2, 3578);
    y0 = std::clamp(y0, 15, 1343);
  } else {
    x0 = std::clamp(x0, 0, 3583);
    y0 = std::clamp(y0, 0, m == 12 ? 1279 : 1151);
  }
  return {x0, y0};
}

int ZoomNextMagnification(int magnification) {
  // After the largest magnification, the cycle wraps back to the smallest.
  return magnification >= kZoomMaxMagnification ? kZoomMinMagnification : magnification + 1;
}

ZoomPictures DrawZoom(const QImage& picture, QPoint centre, int magnification, QRgb outerColour) {
  ZoomPictures z;
  z.centre = ZoomLimitCentre(centre, magnification);
  z.origin = ZoomViewOrigin(z.centre, magnification);
  z.preview = ZoomPreview(picture, outerColour);
  const QSize half = ZoomHalfSize(magnification);
  {
    QPainter painter(&z.preview);
    painter.setPen(QColor(255, 0, 0));
    const QRect frame(QPoint(z.centre.x() - half.width(), z.centre.y() - half.height()),
                      QPoint(z.centre.x() + half.width(), z.centre.y() + half.height()));
    // These two nested one-pixel outlines together form a two-pixel-wide frame.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.drawRect(frame.adjusted(1, 1, -2, -2));
  }
  const QSize view = ZoomViewSize(magnification);
  // A step of 1 makes the view an unscaled crop; parts that fall outside the picture get
  // outerColour.
  z.view = Sample(picture, view.width(), view.height(), z.origin.x(), z.origin.y(), 1, 1, outerColour);
  return z;
}

}  // namespace zep::imaging
