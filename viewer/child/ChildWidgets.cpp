/*
 * Widgets that show the viewer's model. StretchedImage draws one picture stretched over its whole
 * area. ScanImage keeps a copy of the picture scaled to its own size, draws owner-keyed overlay
 * painters and then the cursor lines over it, and passes mouse events on as signals in widget
 * pixels. ArrowPad lays out five buttons in a 3 × 3 grid; the four arrows repeat while held and
 * the centre shows the active line pair. ToolbarPicture draws a rounded coloured tile with a white
 * glyph.
 */
#include "viewer/child/ChildWidgets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <algorithm>

namespace zep::child {

// ---------------------------------------------------------------------------------------------
// StretchedImage

StretchedImage::StretchedImage(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void StretchedImage::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void StretchedImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // With WA_OpaquePaintEvent set, Qt does not clear the area first, so an empty picture must still
  // fill the whole widget.
  if (picture_.isNull()) {
    painter.fillRect(rect(), palette().window());
    return;
  }
  painter.drawImage(rect(), picture_);
}

// ---------------------------------------------------------------------------------------------
// ScanImage

ScanImage::ScanImage(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Mouse tracking sends moves with no button held to moved(), which lets the window update the
  // hover cursor.
  setMouseTracking(true);
  setCursor(Qt::CrossCursor);
  setMinimumSize(64, 32);
}

void ScanImage::SetPicture(const QImage& picture) {
  picture_ = picture;
  // The picture is scaled once here and on each resize, not on every paint, so the lines can be
  // repainted cheaply.
  Scale();
  update();
}

void ScanImage::Scale() {
  if (picture_.isNull() || width() <= 0 || height() <= 0) {
    scaled_ = QPixmap();
    return;
  }
  // Stretched to the widget's exact size, ignoring the aspect ratio, with nearest-pixel sampling.
  scaled_ = QPixmap::fromImage(picture_.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void ScanImage::SetLayers(const std::vector<CursorLayer>& layers) {
  // An unchanged layer list causes no repaint at all.
  if (layers == layers_) return;
  // Only the lines that moved, where they were and where they are.
  QRegion dirty;
  const std::size_t count = std::max(layers.size(), layers_.size());
  // The loop runs to the longer list. For example, with 4 old layers and 3 new ones, index 3 marks
  // only its old strip as dirty.
  for (std::size_t i = 0; i < count; ++i) {
    const bool before = i < layers_.size(), after = i < layers.size();
    if (before && after && layers_[i] == layers[i]) continue;
    if (before) dirty += LineRect(layers_[i]);
    if (after) dirty += LineRect(layers[i]);
  }
  layers_ = layers;
  update(dirty);
}

void ScanImage::SetOverlay(const QString& owner, std::function<void(QPainter&, QSize)> overlay) {
  // Replacing an owner's painter keeps its place, so overlays stay in the order their owners first
  // drew; a null function removes the owner's painter.
  const auto it = std::find_if(overlays_.begin(), overlays_.end(), [&](const auto& o) { return o.first == owner; });
  if (!overlay) {
    if (it != overlays_.end()) overlays_.erase(it);
  } else if (it == overlays_.end()) {
    overlays_.emplace_back(owner, std::move(overlay));
  } else {
    it->second = std::move(overlay);
  }
  update();
}

QRect ScanImage::LineRect(const CursorLayer& layer) const {
  // The position is passed as both x and y; only y is used for a horizontal line and only x for a
  // vertical one.
  const QPoint at = ImageToScreen({layer.position, layer.position}, size());
  // The strip is 3 px, centred on the 1-px line. A line at y = 100 covers rows 99 to 101.
  if (layer.Horizontal()) return QRect(0, at.y() - 1, width(), 3);
  return QRect(at.x() - 1, 0, 3, height());
}

void ScanImage::Paint(QPainter& painter, const QRect& area) const {
  // Source and target can share one rectangle because scaled_ is exactly the widget's size.
  if (scaled_.isNull())
    painter.fillRect(area, Qt::black);
  else
    painter.drawPixmap(area, scaled_, area);
  // Overlays are drawn before the cursor lines, so the lines always stay on top.
  for (const auto& overlay : overlays_) overlay.second(painter, size());
  for (const CursorLayer& layer : layers_) {
    painter.setPen(QPen(LayerColour(layer.tag), 1));
    const QPoint at = ImageToScreen({layer.position, layer.position}, size());
    if (layer.Horizontal())
      painter.drawLine(0, at.y(), width() - 1, at.y());
    else
      painter.drawLine(at.x(), 0, at.x(), height() - 1);
  }
}

void PaintOverlay(QPainter& painter, QSize control, const std::vector<OverlayShape>& shapes) {
  // Converts image coordinates of kColumns × kRows into widget pixels. A widget twice kColumns
  // wide gives sx = 2.
  const double sx = double(control.width()) / kColumns, sy = double(control.height()) / kRows;
  for (const OverlayShape& shape : shapes) {
    // A picture shape is stretched over the whole widget, and its points are ignored.
    if (!shape.picture.isNull()) {
      painter.drawImage(QRect(QPoint(0, 0), control), shape.picture);
      continue;
    }
    QPolygonF line;
    for (const QPointF& point : shape.points) line << QPointF(point.x() * sx, point.y() * sy);
    painter.setPen(QPen(shape.colour, shape.width));
    painter.setBrush(Qt::NoBrush);
    if (shape.closed)
      painter.drawPolygon(line);
    else
      painter.drawPolyline(line);
  }
}

void ScanImage::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // The clip keeps a partial update from SetLayers to just the dirty strips.
  painter.setClipRegion(event->region());
  Paint(painter, event->rect());
}

QImage ScanImage::Shown() const {
  // Renders the same content as the screen into an image of the widget's size.
  QImage shown(size(), QImage::Format_ARGB32);
  QPainter painter(&shown);
  Paint(painter, rect());
  return shown;
}

void ScanImage::resizeEvent(QResizeEvent*) { Scale(); }

void ScanImage::mousePressEvent(QMouseEvent* event) { emit pressed(event->position().toPoint(), event->button()); }
// Moves report the set of held buttons; press and release report the one button that changed.
void ScanImage::mouseMoveEvent(QMouseEvent* event) { emit moved(event->position().toPoint(), event->buttons()); }
void ScanImage::mouseReleaseEvent(QMouseEvent* event) { emit released(event->position().toPoint(), event->button()); }
void ScanImage::mouseDoubleClickEvent(QMouseEvent* event) {
  emit doubleClicked(event->position().toPoint(), event->button());
}

// ---------------------------------------------------------------------------------------------
// ArrowPad

namespace {
constexpr int kPadSize = 84;
constexpr int kPadButton = 26;
constexpr int kRepeatDelayMs = 100;
constexpr int kRepeatIntervalMs = 50;
}  // namespace

ArrowPad::ArrowPad(const QString& name, QWidget* parent) : QFrame(parent) {
  setObjectName(name);
  setFixedSize(kPadSize, kPadSize);
  // (84 − 3·26) / 2 + 26 = 29, so the columns start at 0, 29 and 58, with 3-px gaps, and the last
  // one ends at 84.
  const int step = (kPadSize - 3 * kPadButton) / 2 + kPadButton;  // 29
  const int first = 0;
  connect(MakeButton("btnUp", QStringLiteral("▲"), first + step, first, true), &QToolButton::clicked, this, &ArrowPad::up);
  connect(MakeButton("btnDown", QStringLiteral("▼"), first + step, first + 2 * step, true), &QToolButton::clicked, this,
          &ArrowPad::down);
  connect(MakeButton("btnLeft", QStringLiteral("◀"), first, first + step, true), &QToolButton::clicked, this,
          &ArrowPad::left);
  connect(MakeButton("btnRight", QStringLiteral("▶"), first + 2 * step, first + step, true), &QToolButton::clicked, this,
          &ArrowPad::right);
  // The centre button does not repeat; ShowPair later replaces its text with the pair number.
  centre_ = MakeButton("btnCentre", QStringLiteral("2"), first + step, first + step, false);
  connect(centre_, &QToolButton::clicked, this, &ArrowPad::centre);
}

QToolButton* ArrowPad::MakeButton(const char* name, const QString& glyph, int x, int y, bool repeat) {
  auto* button = new QToolButton(this);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(glyph);
  button->setGeometry(x, y, kPadButton, kPadButton);
  // The buttons take no focus, so key presses keep going to the viewer.
  button->setFocusPolicy(Qt::NoFocus);
  if (repeat) {
    button->setAutoRepeat(true);
    // A held arrow fires after 100 ms and then every 50 ms.
    button->setAutoRepeatDelay(kRepeatDelayMs);
    button->setAutoRepeatInterval(kRepeatIntervalMs);
  }
  return button;
}

void ArrowPad::ShowPair(int pair) {
  // Pair 1 moves the red lines, pair 2 the yellow ones.
  centre_->setText(QString::number(pair));
  centre_->setStyleSheet(pair == 1 ? QStringLiteral("color: rgb(200, 0, 0); font-weight: bold;")
                                   : QStringLiteral("color: rgb(170, 140, 0); font-weight: bold;"));
}

QToolButton* ArrowPad::Button(const char* which) const { return findChild<QToolButton*>(QString::fromLatin1(which)); }

// ---------------------------------------------------------------------------------------------
// Toolbar pictures

QPixmap ToolbarPicture(const QString& glyph, const QColor& tile, int size) {
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  // The 2-px inset keeps the 1.5-px outline inside the pixmap.
  path.addRoundedRect(QRectF(2, 2, size - 4, size - 4), 6, 6);
  painter.fillPath(path, tile);
  painter.setPen(QPen(tile.darker(150), 1.5));
  painter.drawPath(path);
  QFont font = painter.font();
  font.setBold(true);
  // Glyphs longer than two characters get a smaller font. At size 32 they get 8 px instead of 14
  // px.
  font.setPixelSize(glyph.size() > 2 ? size / 4 : size / 2 - 2);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, glyph);
  return picture;
}

}  // namespace zep::child
