#pragma once
// The window of USB_Kamera: the camera's live picture; a click on it, "Bild aufnehmen" or the
// camera's own snapshot button takes the picture, writes the transfer file and closes the
// window; "Abbrechen" closes it without a picture.
#include "common/ProgramFolder.h"

#include <QCamera>
#include <QCameraDevice>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;
class QVideoWidget;

namespace zep::usbkamera {

class TfrmKamera : public QWidget {
  Q_OBJECT
 public:
  TfrmKamera(const QCameraDevice& device, ProgramPaths paths, QWidget* parent = nullptr);
  bool PictureTaken() const { return taken_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Capture();
  void Store(const QImage& picture);
  void Fail(const QString& text);
  void PollCameraButton();

  ProgramPaths paths_;
  QCamera camera_;
  QMediaCaptureSession session_;
  QImageCapture imageCapture_;
  QVideoWidget* vidLive_ = nullptr;
  QLabel* lblHint_ = nullptr;
  QPushButton* btnCapture_ = nullptr;
  QTimer* tmrButton_ = nullptr;
  bool pending_ = false;
  bool taken_ = false;
};

}  // namespace zep::usbkamera
