/*
 * Writes the captured picture as a JPEG at quality 92 through QSaveFile, so the transfer file
 * changes only on a successful commit. Also supplies USB_Kamera's user texts, translated in the
 * "USB_Kamera" context.
 */
#include "tools/usbkamera/CaptureFiles.h"

#include "viewer/patient/CameraPictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace zep::usbkamera {

namespace {
constexpr int kJpegQuality = 92;
}

bool WriteTransferFile(const QImage& picture, const ProgramPaths& paths) {
  if (picture.isNull()) return false;
  const QString path = patient::TransferFile(paths);
  // A folder that cannot be made shows up as the open below failing, which returns false.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (!picture.save(&file, "JPG", kJpegQuality)) {
    // cancelWriting drops the partial data, so an earlier transfer file stays as it was.
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

QString NoCameraText() { return QCoreApplication::translate("USB_Kamera", "Es wurde keine Kamera gefunden."); }

QString CaptureFailedText() {
  return QCoreApplication::translate("USB_Kamera", "Die Kamera hat kein Bild geliefert. Es wurde kein Bild gespeichert.");
}

QString TransferWriteErrorText(const QString& path) {
  return QCoreApplication::translate("USB_Kamera", "Das Bild konnte nicht gespeichert werden:\n%1").arg(path);
}

}  // namespace zep::usbkamera
