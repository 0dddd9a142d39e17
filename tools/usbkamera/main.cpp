// USB_Kamera: the camera capture program of ZEP Kutoscan. The main program starts it from the
// program folder and waits for its end; a picture taken is left as Temp/Kamera_temp.jpg.
// Usage: USB_Kamera [--check]
#include "common/ProgramFolder.h"
#include "tools/usbkamera/CameraWindow.h"
#include "tools/usbkamera/CaptureFiles.h"

#include <QApplication>
#include <QMediaDevices>
#include <QMessageBox>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("USB_Kamera"));
  const QStringList args = app.arguments().mid(1);
  if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
    std::printf(
        "Usage: USB_Kamera [--check]\n"
        "Shows the camera's live picture; a click, \"Bild aufnehmen\" or the camera's button takes a picture,\n"
        "which is written to Temp/Kamera_temp.jpg of the program folder ($ZEP_HOME when set), and ends.\n"
        "  --check  lists the cameras found and ends (status 1 when there is none)\n");
    return 0;
  }
  const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
  if (args.contains(QStringLiteral("--check"))) {
    for (const QCameraDevice& camera : cameras) std::printf("%s\n", qPrintable(camera.description()));
    if (cameras.isEmpty()) std::fprintf(stderr, "USB_Kamera: %s\n", qPrintable(zep::usbkamera::NoCameraText()));
    return cameras.isEmpty() ? 1 : 0;
  }
  if (!args.isEmpty()) {
    std::fprintf(stderr, "USB_Kamera: unknown argument %s\n", qPrintable(args.front()));
    return 2;
  }
  // No camera: the user is told, and the program ends without a picture.
  if (cameras.isEmpty()) {
    QMessageBox::information(nullptr, QStringLiteral("USB_Kamera"), zep::usbkamera::NoCameraText());
    return 0;
  }
  const QCameraDevice device = QMediaDevices::defaultVideoInput().isNull() ? cameras.front() : QMediaDevices::defaultVideoInput();
  zep::usbkamera::TfrmKamera window(device, zep::PathsFor(zep::ProgramFolder()));
  window.show();
  return app.exec();
}
