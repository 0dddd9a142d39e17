#pragma once
// What the camera capture program USB_Kamera leaves for the main program: the picture taken,
// as the JPEG transfer file Temp/Kamera_temp.jpg of the program folder, and nothing when no
// picture was taken.
#include "common/ProgramFolder.h"

#include <QImage>
#include <QString>

namespace zep::usbkamera {

// Writes the picture as the transfer file (the Temp folder is made when missing). The file
// appears whole or not at all: the main program may look for it the moment the program ends.
bool WriteTransferFile(const QImage& picture, const ProgramPaths& paths);

QString NoCameraText();          // "Es wurde keine Kamera gefunden."
QString CaptureFailedText();     // the camera gave no picture
QString TransferWriteErrorText(const QString& path);

}  // namespace zep::usbkamera
