#pragma once
// The controls the viewer window is built of: an image that stretches its picture over the
// control (rulers, colour strip), the scan image with its cursor lines drawn over the picture,
// the arrow pad with its repeat buttons, and the toolbar's pictures.
#include "viewer/child/ViewerRules.h"

#include <QFrame>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

class QToolButton;

namespace zep::child {

// A picture stretched over the whole control, pixel for pixel without smoothing.
class StretchedImage : public QWidget {
  Q_OBJECT
 public:
  StretchedImage(const QString& name, QWidget* parent);
  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

// The B-scan of a page: the stretched picture, made once per picture and size, and the cursor
// lines drawn over it. A moved line repaints only its old and new band; the picture is never
// rendered again for it. Mouse events go out in control coordinates.
class ScanImage : public QWidget {
  Q_OBJECT
 public:
  ScanImage(const QString& name, QWidget* parent);
  void SetPicture(const QImage& picture);
  void SetLayers(const std::vector<CursorLayer>& layers);
  const std::vector<CursorLayer>& Layers() const { return layers_; }
  // Drawings of the evaluations over the picture and under the lines (contours, measurements,
  // the volume's outline), one per owner, painted in the order the owners first came; an empty
  // function takes the owner's drawing away.
  void SetOverlay(const QString& owner, std::function<void(QPainter&, QSize)> overlay);
  // The picture as shown, with the lines: what a screenshot of the control holds.
  QImage Shown() const;

 signals:
  void pressed(QPoint position, Qt::MouseButton button);
  void moved(QPoint position, Qt::MouseButtons buttons);
  void released(QPoint position, Qt::MouseButton button);
  void doubleClicked(QPoint position, Qt::MouseButton button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void Scale();
  void Paint(QPainter& painter, const QRect& area) const;
  QRect LineRect(const CursorLayer& layer) const;

  QImage picture_;
  QPixmap scaled_;
  std::vector<CursorLayer> layers_;
  std::vector<std::pair<QString, std::function<void(QPainter&, QSize)>>> overlays_;
};

// The drawings of the evaluations on a control of that size: lines scaled from image
// coordinates, pictures stretched over the whole control.
void PaintOverlay(QPainter& painter, QSize control, const std::vector<OverlayShape>& shapes);

// PanelALines / PanelLines: up, down, left, right repeat buttons (100 ms before the first
// repeat, then every 50 ms) around the centre button that switches the line pair.
class ArrowPad : public QFrame {
  Q_OBJECT
 public:
  ArrowPad(const QString& name, QWidget* parent);
  // The centre shows which pair the pad moves.
  void ShowPair(int pair);
  QToolButton* Button(const char* which) const;

 signals:
  void up();
  void down();
  void left();
  void right();
  void centre();

 private:
  QToolButton* MakeButton(const char* name, const QString& glyph, int x, int y, bool repeat);
  QToolButton* centre_ = nullptr;
};

// The toolbar's 42 × 42 pictures, drawn: a glyph on a rounded tile.
QPixmap ToolbarPicture(const QString& glyph, const QColor& tile, int size = 42);

}  // namespace zep::child
