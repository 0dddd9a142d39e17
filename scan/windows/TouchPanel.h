#pragma once
// The large panels of the acquisition windows: a caption on a raised panel that shows pressed
// (lowered) while the mouse button or finger is down on it, and stays lowered while it stands
// for the active choice. An optional small label sits in its corner.
#include <QColor>
#include <QFrame>
#include <QString>

class QLabel;

namespace zep::scan {

class TouchPanel : public QFrame {
  Q_OBJECT
 public:
  TouchPanel(const QString& objectName, const QString& caption, QWidget* parent = nullptr);

  void SetCaption(const QString& caption);
  QString Caption() const;
  void SetSelected(bool selected);
  bool Selected() const { return selected_; }
  void SetTextColour(const QColor& colour);
  void SetPixelFont(int pixelHeight, bool bold = true);
  // The small label in the lower right corner ("" hides it).
  void SetHint(const QString& hint);
  QString Hint() const;

 signals:
  void clicked();
  void rightClicked(const QPoint& globalPos);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void UpdateBevel();

  QLabel* caption_;
  QLabel* hint_;
  bool selected_ = false;
  bool down_ = false;
  QColor textColour_;
};

}  // namespace zep::scan
