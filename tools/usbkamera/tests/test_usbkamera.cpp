// USB_Kamera: the transfer file it leaves, and its answer on a machine without a camera.
#include "testing/TestFiles.h"
#include "tools/usbkamera/CaptureFiles.h"
#include "viewer/patient/CameraPictures.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zep;

namespace {

// JPEG is lossy, so the colour is compared within 6. The FF D8 start is the JPEG start-of-image
// marker.
TEST(UsbKamera, ThePictureBecomesTheJpegTransferFile) {
  QTemporaryDir dir;
  const ProgramPaths paths = PathsFor(dir.path());
  QImage picture(320, 240, QImage::Format_RGB32);
  picture.fill(QColor(200, 150, 120));
  ASSERT_TRUE(usbkamera::WriteTransferFile(picture, paths));  // Temp/ is made
  const QString transfer = patient::TransferFile(paths);
  EXPECT_EQ(transfer, dir.path() + "/Temp/Kamera_temp.jpg");
  const QByteArray bytes = zep::testing::ReadTestFile(transfer);
  EXPECT_TRUE(bytes.startsWith("\xff\xd8"));
  QImage back;
  ASSERT_TRUE(back.load(transfer));
  EXPECT_EQ(back.size(), QSize(320, 240));
  EXPECT_NEAR(back.pixelColor(100, 100).red(), 200, 6);
  // Temp must hold only the transfer file, so no temporary file from the atomic write is left
  // behind.
  EXPECT_EQ(QDir(dir.path() + "/Temp").entryList(QDir::Files), QStringList{"Kamera_temp.jpg"});
  // A null image is refused before any file is touched.
  EXPECT_FALSE(usbkamera::WriteTransferFile(QImage(), paths));
}

// This machine has no camera: the program says so and leaves no picture.
TEST(UsbKamera, WithoutACameraTheCheckSaysSo) {
  QTemporaryDir dir;
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // ZEP_HOME points at the empty temporary folder, so any picture the program left would appear
  // there.
  env.insert("ZEP_HOME", dir.path());
  env.insert("QT_QPA_PLATFORM", "offscreen");
  program.setProcessEnvironment(env);
  // The program is found through ZEP_BIN_DIR, and --check only lists cameras, never opening a
  // window.
  program.start(qEnvironmentVariable("ZEP_BIN_DIR") + "/USB_Kamera", {"--check"});
  ASSERT_TRUE(program.waitForFinished(60000));
  const QByteArray err = program.readAllStandardError();
  // With a camera attached --check ends with 0, so the test is skipped instead of failed.
  if (program.exitCode() == 0) GTEST_SKIP() << "a camera is attached: " << program.readAllStandardOutput().toStdString();
  EXPECT_EQ(program.exitCode(), 1);
  EXPECT_TRUE(err.contains("Es wurde keine Kamera gefunden.")) << err.toStdString();
  EXPECT_FALSE(QFileInfo::exists(dir.path() + "/Temp/Kamera_temp.jpg"));
}

}  // namespace
