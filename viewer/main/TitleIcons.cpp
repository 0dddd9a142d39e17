/*
 * Paints the main window's pictures at any requested size, with every coordinate a fraction of the
 * side or box. Each picture starts from a transparent or fully painted surface. Window draws one
 * framed window with a coloured title strip for the layout glyphs.
 */
#include "TitleIcons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace zep {

namespace {
const QColor kInk(38, 70, 112);
const QColor kAccent(0, 120, 200);

void Window(QPainter& p, QRectF r) {
  p.setBrush(Qt::white);
  p.drawRect(r);
  p.setBrush(kAccent);
  // The title strip is the top fifth of the rectangle, painted over the white body with the same
  // pen.
  p.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.2));
}
}  // namespace

QPixmap DrawTitleIcon(TitleIcon icon, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal s = size;
  p.setPen(QPen(kInk, s / 24.0));
  switch (icon) {
    case TitleIcon::StandardSize:
      Window(p, QRectF(s * 0.10, s * 0.10, s * 0.55, s * 0.45));
      Window(p, QRectF(s * 0.22, s * 0.25, s * 0.55, s * 0.45));
      Window(p, QRectF(s * 0.34, s * 0.40, s * 0.55, s * 0.45));
      break;
    case TitleIcon::TileHorizontal:
      Window(p, QRectF(s * 0.12, s * 0.12, s * 0.76, s * 0.36));
      Window(p, QRectF(s * 0.12, s * 0.52, s * 0.76, s * 0.36));
      break;
    case TitleIcon::TileVertical:
      Window(p, QRectF(s * 0.12, s * 0.12, s * 0.36, s * 0.76));
      Window(p, QRectF(s * 0.52, s * 0.12, s * 0.36, s * 0.76));
      break;
    case TitleIcon::Config: {
      QPainterPath gear;
      const QPointF c(s / 2, s / 2);
      const int teeth = 8;
      // Sixteen steps alternate tip radius 0.40 and root radius 0.30. Each step places two points
      // at ±0.45 of a step around its middle, giving flat tips and roots. Step 0 spans angles
      // 0.05·π/8 to 0.95·π/8.
      for (int i = 0; i < teeth * 2; ++i) {
        const qreal r = (i % 2 == 0) ? s * 0.40 : s * 0.30;
        for (qreal k : {-0.5, 0.5}) {
          const qreal a = (i + 0.5 + k * 0.9) * M_PI / teeth;
          const QPointF pt(c.x() + r * qCos(a), c.y() + r * qSin(a));
          if (gear.elementCount() == 0)
            gear.moveTo(pt);
          else
            gear.lineTo(pt);
        }
      }
      gear.closeSubpath();
      // The hub circle joins the same path and, under the path's default odd-even fill, stays a
      // hole.
      gear.addEllipse(c, s * 0.12, s * 0.12);
      p.setBrush(QColor(150, 160, 175));
      p.drawPath(gear);
      break;
    }
    case TitleIcon::Start: {
      p.setBrush(QColor(40, 160, 70));
      p.drawEllipse(QRectF(s * 0.08, s * 0.08, s * 0.84, s * 0.84));
      QPolygonF triangle({QPointF(s * 0.40, s * 0.28), QPointF(s * 0.72, s * 0.50), QPointF(s * 0.40, s * 0.72)});
      p.setBrush(Qt::white);
      p.setPen(Qt::NoPen);
      p.drawPolygon(triangle);
      break;
    }
    case TitleIcon::Exit: {
      p.setPen(QPen(QColor(190, 40, 40), s / 10.0, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      // The power sign: a ring open at the top with a bar through the opening.
      const QRectF ring(s * 0.2, s * 0.22, s * 0.6, s * 0.6);
      // Angles are in sixteenths of a degree. The arc starts at 120° and sweeps 300°
      // counterclockwise to 60°, leaving the gap centred on the top.
      p.drawArc(ring, 120 * 16, 300 * 16);
      p.drawLine(QPointF(s / 2, s * 0.12), QPointF(s / 2, s * 0.48));
      break;
    }
  }
  return pixmap;
}

QPixmap DrawLogo(QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(pixmap.rect()).adjusted(4, 6, -4, -6);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawRoundedRect(box, 8, 8);
  // An echo line across the logo.
  QPainterPath echo;
  for (int x = 0; x <= 100; ++x) {
    const qreal t = x / 100.0;
    // A damped sine whose envelope peaks at t = 0.3 and shrinks by e^-3 per unit of distance. It
    // rests 0.22 of the box height above the bottom, with 0.16 of the height as largest swing.
    const qreal y = box.bottom() - box.height() * 0.22 -
                    box.height() * 0.16 * qSin(t * 9 * M_PI) * qExp(-3 * qAbs(t - 0.3));
    const QPointF pt(box.left() + 6 + t * (box.width() - 12), y);
    if (x == 0)
      echo.moveTo(pt);
    else
      echo.lineTo(pt);
  }
  p.setPen(QPen(QColor(255, 210, 0), 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(echo);
  QFont font(QStringLiteral("Liberation Sans"));
  font.setBold(true);
  font.setPixelSize(qRound(box.height() * 0.48));
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(box.adjusted(0, 2, 0, -box.height() * 0.3), Qt::AlignCenter, QStringLiteral("ZEP"));
  return pixmap;
}

QImage DrawClientBackground(QSize size) {
  // expandedTo keeps an empty size from giving a null image the painter could not open.
  QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, image.height());
  sky.setColorAt(0, QColor(214, 224, 236));
  sky.setColorAt(1, QColor(168, 186, 208));
  p.fillRect(image.rect(), sky);
  // Layers of skin as the scans show them, faint behind the viewers.
  const qreal h = image.height();
  const qreal w = image.width();
  const QColor layers[] = {QColor(255, 255, 255, 60), QColor(255, 240, 200, 50), QColor(240, 200, 160, 40)};
  for (int i = 0; i < 3; ++i) {
    QPainterPath band;
    // The bands start at 55, 67 and 79 percent of the height and each is filled to the bottom, so
    // later bands lie over earlier ones.
    const qreal top = h * (0.55 + 0.12 * i);
    band.moveTo(0, top);
    for (int x = 0; x <= 40; ++x)
      band.lineTo(w * x / 40.0, top + h * 0.03 * qSin(x * 0.45 + i));
    band.lineTo(w, h);
    band.lineTo(0, h);
    band.closeSubpath();
    p.fillPath(band, layers[i]);
  }
  QFont font(QStringLiteral("Liberation Sans"));
  font.setBold(true);
  // The tighter of a tenth of the width and a sixth of the height, at least 12 pixels: 1000×600
  // gives 100.
  font.setPixelSize(qMax(12, qRound(qMin(w / 10.0, h / 6.0))));
  p.setFont(font);
  p.setPen(QColor(255, 255, 255, 150));
  p.drawText(QRectF(0, h * 0.2, w, h * 0.25), Qt::AlignCenter, QStringLiteral("ZEP Kutoscan"));
  return image;
}

}  // namespace zep
