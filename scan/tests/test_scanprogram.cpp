// zep4100scan_115 as the main program starts it: on the simulator through libHRX.so, once per
// user, and its picture during a scan.
#include "scan/testing/TestFiles.h"

#include <QImage>
#include <QProcess>
#include <QThread>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

using zep::scan::testing::ReadAll;
using zep::scan::testing::WriteFile;

namespace {

// Each test gets a fresh home with three files: a scan file of 402767 zero bytes, a calibration
// with PostTrigger 11 for serial B, and board-115 settings naming serial B and pointing at the
// scan file.
class ScanProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    home = dir.path();
    WriteFile(home + "/Data/scan.d4w", QByteArray(402767, '\0'));
    WriteFile(home + "/config/appl_cal.cfg", "[B]\r\nPostTrigger=11\r\n");
    Settings("115");
  }
  void Settings(const QByteArray& board) {
    WriteFile(home + "/config/zep4100_cfg.ini", "[Misc]\r\nADBoardType=" + board + "\r\n[ScanIn]\r\nPicFileName=" +
                                                    home.toUtf8() + "/Data/scan.d4w\r\nApplSN=B\r\n");
  }
  // The program runs on the simulator, with motor travel shortened to 80 ms and Qt's offscreen
  // platform so no display is needed. Its runtime directory is the temporary home.
  void Start(QProcess& p, const QStringList& args = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZEP_HOME", home);
    env.insert("HRX_DEVICE", "simulator");
    env.insert("HRX_SIM_TRAVEL_MS", "80");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", home);
    // Simulator control variables inherited from the caller are removed so they cannot steer these
    // runs.
    env.remove("HRX_SIM_CONTROL");
    env.remove("HRX_SIM_COMMANDS");
    p.setProcessEnvironment(env);
    p.start(qEnvironmentVariable("ZEP_BIN_DIR") + "/zep4100scan_115", args);
    ASSERT_TRUE(p.waitForStarted(10000));
  }
  QTemporaryDir dir;
  QString home;
};

}  // namespace

// --scan with --screenshot ends on its own with exit code 0 and leaves a picture and SaveScan=0
// under [ScanOut]. At least one loop temp file stays in Temp.
TEST_F(ScanProgram, TakesAPictureDuringAScanAndAnswersVerwerfenAtItsClose) {
  QProcess p;
  Start(p, {"--screenshot", home + "/scan.png", "--scan"});
  ASSERT_TRUE(p.waitForFinished(30000)) << p.readAllStandardError().toStdString();
  EXPECT_EQ(p.exitCode(), 0);
  const QImage picture(home + "/scan.png");
  ASSERT_FALSE(picture.isNull());
  const QByteArray settings = ReadAll(home + "/config/zep4100_cfg.ini");
  EXPECT_TRUE(settings.contains("[ScanOut]")) << settings.toStdString();
  EXPECT_TRUE(settings.contains("SaveScan=0"));
  EXPECT_FALSE(QDir(home + "/Temp").entryList({"ZEP-ScanLoopTemp*.hrx"}).isEmpty());
}

TEST_F(ScanProgram, ASecondStartWritesNothingAndEnds) {
  QProcess first;
  Start(first);
  // Until its window stands, the first start holds the lock.
  QThread::msleep(1500);
  const QByteArray before = ReadAll(home + "/config/zep4100_cfg.ini");
  QProcess second;
  // The second start exits 0 and leaves the settings byte for byte as they were, while the first
  // keeps running.
  Start(second);
  ASSERT_TRUE(second.waitForFinished(10000));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(ReadAll(home + "/config/zep4100_cfg.ini"), before);
  EXPECT_EQ(first.state(), QProcess::Running);
  ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
  ASSERT_TRUE(first.waitForFinished(10000));
  EXPECT_TRUE(ReadAll(home + "/config/zep4100_cfg.ini").contains("SaveScan=0"));
}

TEST_F(ScanProgram, UnattendedItRecordsOneImageStoresItAndEnds) {
  QProcess p;
  Start(p, {"--scan", "--store"});
  ASSERT_TRUE(p.waitForFinished(30000)) << p.readAllStandardError().toStdString();
  EXPECT_EQ(p.exitCode(), 0);
  const QByteArray settings = ReadAll(home + "/config/zep4100_cfg.ini");
  EXPECT_TRUE(settings.contains("SaveScan=1")) << settings.toStdString();
  // The file was all zeros: a stored image has the skin's echoes in it.
  const QByteArray scan = ReadAll(home + "/Data/scan.d4w");
  // The stored image keeps the file's size. Some of its bytes are zero, but fewer than half.
  ASSERT_EQ(scan.size(), 402767);
  EXPECT_GT(scan.count('\0'), 0);
  EXPECT_LT(scan.count('\0'), scan.size() / 2);
}

TEST_F(ScanProgram, StoringGoesOnlyWithAScanAndWithoutAPicture) {
  // --store alone and --store with --screenshot are both refused with exit code 2 and the same
  // message.
  for (const QStringList& args : {QStringList{"--store"}, QStringList{"--scan", "--store", "--screenshot", "x.png"}}) {
    QProcess p;
    Start(p, args);
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 2) << args.join(' ').toStdString();
    EXPECT_TRUE(p.readAllStandardError().contains("--store goes with --scan"));
  }
}
