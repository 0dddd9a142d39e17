/*
 * A fixed 480 by 240 start-up window, white text on dark blue, centred on the primary screen. It
 * shows the product title drawn twice to give a shadow and two lines of loading text.
 * ShowAndSettle paints it and then runs a short local event loop, so the window appears before the
 * main window is built.
 */
#include "UnitIntro.h"

#include "viewer/main/UnitGlobal.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace zep {

namespace {
constexpr int kSettleMs = 500;
}

TfrmIntro::TfrmIntro(const IntroTexts& texts, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      lblLoading_(new QLabel(texts.loading, this)),
      lblWait_(new QLabel(IntroSecondLine(), this)),
      lblVersion_(new QLabel(ProductTitle(), this)),
      lblVersionShadow_(new QLabel(ProductTitle(), this)) {
  setObjectName(QStringLiteral("frmIntro"));
  setWindowTitle(texts.caption);
  setFixedSize(480, 240);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(38, 70, 112));
  palette.setColor(QPalette::WindowText, Qt::white);
  setPalette(palette);

  QFont title = font();
  title.setPixelSize(34);
  title.setBold(true);
  lblVersionShadow_->setObjectName(QStringLiteral("lblVersionShadow"));
  lblVersionShadow_->setFont(title);
  lblVersionShadow_->setStyleSheet(QStringLiteral("color: rgb(10, 25, 45);"));
  // The shadow copy sits 3 px right of and 3 px below the title at 24, 39.
  lblVersionShadow_->setGeometry(27, 42, 440, 50);
  lblVersion_->setObjectName(QStringLiteral("lblVersion"));
  lblVersion_->setFont(title);
  lblVersion_->setGeometry(24, 39, 440, 50);

  QFont text = font();
  text.setPixelSize(17);
  lblLoading_->setObjectName(QStringLiteral("lblLoading"));
  lblLoading_->setFont(text);
  lblLoading_->setGeometry(24, 130, 440, 26);
  lblWait_->setObjectName(QStringLiteral("lblWait"));
  lblWait_->setFont(text);
  lblWait_->setGeometry(24, 160, 440, 26);
  // The second line is shown only when the texts ask for it.
  lblWait_->setVisible(texts.secondLine);

  // Moves the window's centre onto the centre of the screen's usable area; without a primary
  // screen the position is left as it is.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

void TfrmIntro::ShowAndSettle() {
  show();
  // repaint paints at once instead of queueing an update, so the window has content before the
  // loop starts.
  repaint();
  QEventLoop settle;
  // The single-shot timer quits the local loop after kSettleMs; events that arrive in the meantime
  // are processed.
  QTimer::singleShot(kSettleMs, &settle, &QEventLoop::quit);
  settle.exec();
}

}  // namespace zep
