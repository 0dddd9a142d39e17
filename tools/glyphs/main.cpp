// zep-glyphs: the glyphs of the measurement tool buttons of "Messen", 42 × 42 (the clear button
// 30 × 30), written as BMP files into the folder given: four cursor lines, a rectangle, a
// free-form area, a free-hand path, a straight distance with its end crosses, three numbered
// distances, a contour over a band of skin and a crossed-out drawing.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>

namespace {

// Shared by the glyphs; red and yellow mark the two members of a pair, ink is for the small marks
// and digits.
const QColor kRed(220, 30, 30);
const QColor kYellow(230, 190, 0);
const QColor kSkin(205, 150, 110);
const QColor kInk(40, 40, 40);

// A light tile with a thin frame, the picture drawn over it.
QImage Glyph(int size, const std::function<void(QPainter&)>& draw) {
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(QColor(236, 236, 236));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(170, 170, 170), 1));
  // The frame is drawn at size − 1 so the one-pixel pen stays inside the image. draw runs
  // afterwards, so the picture paints over the frame where they meet, and it starts with
  // antialiasing already on.
  p.drawRect(0, 0, size - 1, size - 1);
  draw(p);
  return image;
}

void Lines(QPainter& p) {
  p.setPen(QPen(kRed, 2));
  // The red lines at 12 and the yellow lines at 30 form two pairs of cursors, one vertical and one
  // horizontal, each spanning 4 … 38 of the 42-pixel tile.
  p.drawLine(12, 4, 12, 38);
  p.drawLine(4, 12, 38, 12);
  p.setPen(QPen(kYellow, 2));
  p.drawLine(30, 4, 30, 38);
  p.drawLine(4, 30, 38, 30);
}

void Rectangle(QPainter& p) {
  p.setPen(QPen(kRed, 2));
  p.setBrush(QColor(255, 255, 255, 90));
  // The rectangle spans x 10 … 32 and y 13 … 29, so the ink cross at (21, 21) marks its centre.
  p.drawRect(10, 13, 22, 16);
  p.setPen(QPen(kInk, 1));
  p.drawLine(21, 19, 21, 23);
  p.drawLine(19, 21, 23, 21);
}

void FreeForm(QPainter& p) {
  QPainterPath path;
  path.moveTo(9, 24);
  // The third curve ends at the starting point (9, 24), which closes the outline so the brush
  // fills it.
  path.cubicTo(6, 10, 22, 5, 30, 11);
  path.cubicTo(38, 17, 36, 32, 24, 34);
  path.cubicTo(15, 36, 11, 31, 9, 24);
  p.setPen(QPen(kRed, 2));
  p.setBrush(QColor(255, 255, 255, 120));
  p.drawPath(path);
}

void Path(QPainter& p) {
  QPainterPath path;
  path.moveTo(6, 32);
  path.cubicTo(14, 6, 20, 38, 27, 18);
  path.cubicTo(30, 10, 34, 12, 37, 9);
  p.setPen(QPen(kRed, 2));
  // The path is open, and with a brush the painter would fill the area between its two ends.
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

// Uses whatever pen is current; each arm reaches 4 pixels from c, so the cross is 9 pixels wide.
void Cross(QPainter& p, QPoint c) {
  p.drawLine(c + QPoint(-4, 0), c + QPoint(4, 0));
  p.drawLine(c + QPoint(0, -4), c + QPoint(0, 4));
}

void Distance(QPainter& p) {
  p.setPen(QPen(kRed, 2));
  p.drawLine(10, 31, 32, 11);
  p.setPen(QPen(kInk, 1));
  Cross(p, {10, 31});
  Cross(p, {32, 11});
}

// The digits 1 … 3 in short strokes, 5 × 8 pixels from o.
void Digit(QPainter& p, QPoint o, int digit) {
  // Any digit other than 1 or 2 draws the 3.
  if (digit == 1) {
    p.drawLine(o + QPoint(3, 0), o + QPoint(3, 8));
    p.drawLine(o + QPoint(1, 2), o + QPoint(3, 0));
  } else if (digit == 2) {
    p.drawPolyline(QPolygon({o, o + QPoint(5, 0), o + QPoint(5, 4), o + QPoint(0, 4), o + QPoint(0, 8), o + QPoint(5, 8)}));
  } else {
    p.drawPolyline(QPolygon({o, o + QPoint(5, 0), o + QPoint(5, 8), o + QPoint(0, 8)}));
    p.drawLine(o + QPoint(1, 4), o + QPoint(5, 4));
  }
}

void ThreeDistances(QPainter& p) {
  // Antialiasing stays off for the rest of this glyph, so the 1-pixel digit strokes fall on whole
  // pixels.
  p.setRenderHint(QPainter::Antialiasing, false);
  for (int k = 0; k < 3; ++k) {
    // For k = 0, 1 and 2, y is 7, 19 and 31. The line ends at y + 4 + (k − 1) × 3, so the first
    // line rises 3 pixels towards the right, the second is level and the third falls 3 pixels.
    const int y = 7 + 12 * k;
    p.setPen(QPen(kRed, 2));
    p.drawLine(13, y + 4, 37, y + 4 + (k - 1) * 3);
    p.setPen(QPen(kInk, 1));
    Digit(p, {4, y}, k + 1);
  }
}

void Contour(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kSkin);
  // The skin band runs from y 14 to 30; the red and yellow curves are drawn over its upper and
  // lower edges.
  p.drawRect(4, 14, 34, 16);
  QPainterPath top, bottom;
  top.moveTo(4, 15);
  top.cubicTo(14, 10, 26, 19, 38, 13);
  bottom.moveTo(4, 29);
  bottom.cubicTo(16, 33, 26, 25, 38, 31);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kRed, 2));
  p.drawPath(top);
  p.setPen(QPen(kYellow, 2));
  p.drawPath(bottom);
}

void Clear(QPainter& p) {
  p.setPen(QPen(kRed, 2));
  // The red stroke is drawn first, so the dark cross lies on top of it.
  p.drawLine(6, 22, 22, 8);
  p.setPen(QPen(kInk, 3));
  p.drawLine(8, 8, 22, 22);
  p.drawLine(22, 8, 8, 22);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zep-glyphs FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  // mkpath also succeeds when the folder already exists.
  if (!QDir().mkpath(folder.path())) return 1;
  struct Item {
    const char* name;
    int size;
    void (*draw)(QPainter&);
  } items[] = {{"42MeasureLine", 42, Lines},         {"42MeasureRect", 42, Rectangle},
               {"42MeasurePoly", 42, FreeForm},      {"42MeasureLength", 42, Path},
               {"42MeasureMicro", 42, Distance},     {"42Measure3Lines", 42, ThreeDistances},
               {"42Meas_MagneticTB", 42, Contour},   {"30MeasureClear", 30, Clear}};
  // The first failed save exits with 1, and the glyphs written before it stay on disk; each file
  // is named after its item with ".bmp" appended.
  for (const Item& item : items)
    if (!Glyph(item.size, item.draw).save(folder.filePath(QString::fromLatin1(item.name) + QStringLiteral(".bmp")), "BMP"))
      return 1;
  return 0;
}
