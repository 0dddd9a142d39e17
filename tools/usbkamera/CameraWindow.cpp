/*
 * Shows the live picture of one camera and takes one picture from any of three triggers: a left
 * click on the picture, the capture button, or the camera's snapshot button, read through a flag
 * file on a timer. Every trigger goes through Capture, which remembers the request in pending_
 * while the capture object is not ready; the readiness signal then retries it. The captured image
 * reaches Store, which writes the transfer file and closes the window. Camera and capture errors
 * go to Fail, which stops the timer and camera, warns and closes. taken_ is set only once the file
 * is written.
 */
#include "tools/usbkamera/CameraWindow.h"

#include "camerabutton/Keywatch.h"
#include "tools/usbkamera/CaptureFiles.h"
#include "viewer/patient/CameraPictures.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVideoWidget>

namespace zep::usbkamera {

namespace {
// How often the camera's snapshot button (its flag file) is looked at.
constexpr int kButtonPollMs = 150;
}  // namespace

TfrmKamera::TfrmKamera(const QCameraDevice& device, ProgramPaths paths, QWidget* parent)
    : QWidget(parent), paths_(std::move(paths)), camera_(device) {
  setObjectName(QStringLiteral("frmKamera"));
  setWindowTitle(QStringLiteral("USB_Kamera - ") + device.description());
  vidLive_ = new QVideoWidget(this);
  vidLive_->setObjectName(QStringLiteral("vidLive"));
  vidLive_->setMinimumSize(640, 480);
  vidLive_->setCursor(Qt::CrossCursor);
  // The video widget emits no click signal, so clicks on it are caught here and handled in
  // eventFilter.
  vidLive_->installEventFilter(this);
  lblHint_ = new QLabel(tr("Klicken Sie in das Bild, auf \"Bild aufnehmen\" oder den Knopf der Kamera."), this);
  lblHint_->setObjectName(QStringLiteral("lblHint"));
  btnCapture_ = new QPushButton(tr("Bild aufnehmen"), this);
  btnCapture_->setObjectName(QStringLiteral("btnCapture"));
  btnCapture_->setDefault(true);
  auto* cancel = new QPushButton(tr("Abbrechen"), this);
  cancel->setObjectName(QStringLiteral("btnCancel"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(lblHint_, 1);
  buttons->addWidget(btnCapture_);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(vidLive_, 1);
  layout->addLayout(buttons);

  // The session is wired to camera, capture and video output before camera_.start() at the end, so
  // the first frames already reach the widget.
  session_.setCamera(&camera_);
  session_.setImageCapture(&imageCapture_);
  session_.setVideoOutput(vidLive_);
  connect(btnCapture_, &QPushButton::clicked, this, &TfrmKamera::Capture);
  connect(cancel, &QPushButton::clicked, this, &QWidget::close);
  connect(&imageCapture_, &QImageCapture::imageCaptured, this, [this](int, const QImage& picture) { Store(picture); });
  connect(&imageCapture_, &QImageCapture::errorOccurred, this,
          [this](int, QImageCapture::Error, const QString&) { Fail(CaptureFailedText()); });
  // A request made before the camera was ready is kept in pending_ and taken here as soon as
  // readiness turns true.
  connect(&imageCapture_, &QImageCapture::readyForCaptureChanged, this, [this](bool ready) {
    if (ready && pending_) Capture();
  });
  connect(&camera_, &QCamera::errorOccurred, this, [this](QCamera::Error, const QString& text) { Fail(text); });
  tmrButton_ = new QTimer(this);
  tmrButton_->setInterval(kButtonPollMs);
  connect(tmrButton_, &QTimer::timeout, this, &TfrmKamera::PollCameraButton);
  tmrButton_->start();
  camera_.start();
}

// Only a left-button release on the live picture counts. The event is still handed to the base
// filter, so the widget sees it as usual.
bool TfrmKamera::eventFilter(QObject* watched, QEvent* event) {
  if (watched == vidLive_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    Capture();
  return QWidget::eventFilter(watched, event);
}

// A press of the snapshot button is taken once and the flag set back.
void TfrmKamera::PollCameraButton() {
  const std::string flag = keywatch::FlagFilePath();
  if (!keywatch::ReadFlag(flag)) return;
  // The flag is set back before capturing, so the next tick 150 ms later does not read the same
  // press again.
  keywatch::WriteReleased(flag);
  Capture();
}

void TfrmKamera::Capture() {
  if (taken_) return;
  pending_ = true;
  // The button stays disabled from the first request on, so a second click cannot ask for another
  // picture while one is on its way.
  btnCapture_->setEnabled(false);
  // Not ready: pending_ stays true and the readyForCaptureChanged handler calls Capture again.
  if (!imageCapture_.isReadyForCapture()) return;
  pending_ = false;
  imageCapture_.capture();
}

void TfrmKamera::Store(const QImage& picture) {
  if (taken_) return;
  // A failed write goes to Fail with the transfer path in the message, and taken_ stays false.
  if (!WriteTransferFile(picture, paths_)) {
    Fail(TransferWriteErrorText(patient::TransferFile(paths_)));
    return;
  }
  taken_ = true;
  // The camera is stopped before close, and taken_ is already true, so PictureTaken reports the
  // stored picture.
  camera_.stop();
  close();
}

void TfrmKamera::Fail(const QString& text) {
  tmrButton_->stop();
  camera_.stop();
  QMessageBox::warning(this, QStringLiteral("USB_Kamera"), text);
  close();
}

}  // namespace zep::usbkamera
