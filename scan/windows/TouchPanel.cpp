/*
 * Draws a button-like panel on a QFrame: presses and releases on the frame drive its bevel and
 * face colour, while the selected flag keeps it lowered. The caption and the corner hint are
 * labels that pass mouse events through, so the frame receives every press. A left release inside
 * the panel emits clicked, and a right press emits rightClicked with the pointer's global
 * position.
 */
#include "scan/windows/TouchPanel.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace zep::scan {

TouchPanel::TouchPanel(const QString& objectName, const QString& caption, QWidget* parent)
    : QFrame(parent), caption_(new QLabel(caption, this)), hint_(new QLabel(this)) {
  setObjectName(objectName);
  setFrameShape(QFrame::Panel);
  setLineWidth(2);
  setAutoFillBackground(true);
  caption_->setAlignment(Qt::AlignCenter);
  caption_->setWordWrap(true);
  // Both labels pass mouse events to the frame; otherwise a press on the caption would never reach
  // mousePressEvent.
  caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
  hint_->setAttribute(Qt::WA_TransparentForMouseEvents);
  hint_->setAlignment(Qt::AlignRight | Qt::AlignBottom);
  QFont small = hint_->font();
  small.setPixelSize(11);
  hint_->setFont(small);
  // The hint is not in the layout: resizeEvent lays it over the whole face, and its alignment puts
  // the text in the corner.
  hint_->hide();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(caption_);
  UpdateBevel();
}

void TouchPanel::SetCaption(const QString& caption) { caption_->setText(caption); }

QString TouchPanel::Caption() const { return caption_->text(); }

void TouchPanel::SetSelected(bool selected) {
  selected_ = selected;
  UpdateBevel();
}

void TouchPanel::SetTextColour(const QColor& colour) {
  // Skipped when the colour is unchanged, which spares a palette update on every refresh.
  if (colour == textColour_) return;
  textColour_ = colour;
  QPalette p = caption_->palette();
  p.setColor(QPalette::WindowText, colour);
  caption_->setPalette(p);
}

void TouchPanel::SetPixelFont(int pixelHeight, bool bold) {
  QFont f = caption_->font();
  f.setPixelSize(pixelHeight);
  f.setBold(bold);
  caption_->setFont(f);
}

void TouchPanel::SetHint(const QString& hint) {
  hint_->setText(hint);
  hint_->setVisible(!hint.isEmpty());
  hint_->raise();
}

QString TouchPanel::Hint() const { return hint_->text(); }

void TouchPanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    down_ = true;
    UpdateBevel();
  } else if (event->button() == Qt::RightButton) {
    emit rightClicked(event->globalPosition().toPoint());
  }
}

void TouchPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !down_) return;
  down_ = false;
  UpdateBevel();
  // As with a push button, releasing outside the panel cancels the click.
  if (rect().contains(event->position().toPoint())) emit clicked();
}

void TouchPanel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) {
    // A panel disabled while pressed would get no release, so the pressed look is dropped here.
    down_ = false;
    UpdateBevel();
  }
  QFrame::changeEvent(event);
}

void TouchPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  hint_->setGeometry(rect().adjusted(3, 3, -4, -2));
}

void TouchPanel::UpdateBevel() {
  const bool lowered = down_ || selected_;
  setFrameShadow(lowered ? QFrame::Sunken : QFrame::Raised);
  // A lowered bevel alone is hard to see on a flat style; the face darkens with it.
  QPalette p = palette();
  p.setColor(QPalette::Window, lowered ? QColor(200, 200, 200) : QColor(236, 236, 236));
  setPalette(p);
}

}  // namespace zep::scan
