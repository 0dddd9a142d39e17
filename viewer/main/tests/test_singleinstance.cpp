#include "viewer/main/SingleInstance.h"

#include "common/IniFile.h"
#include "testing/CoreApplicationTest.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <thread>

using namespace zep;

namespace {

class SingleInstanceTest : public CoreApplicationTest {
 protected:
  QTemporaryDir runtime;
};

TEST_F(SingleInstanceTest, TheFirstClaimsAndALaterStartAsksItToRaise) {
  TSingleInstance first(runtime.path(), "ZEP-Kutoscan");
  ASSERT_TRUE(first.Claim());
  int raised = 0;
  QObject::connect(&first, &TSingleInstance::raiseRequested, [&] { ++raised; });

  std::atomic<int> answer = -1;
  std::thread later([&] {
    TSingleInstance second(runtime.path(), "ZEP-Kutoscan");
    if (second.Claim()) {
      answer = 2;
      return;
    }
    answer = second.AskRunningToRaise(10000) ? 1 : 0;
  });
  const QDeadlineTimer deadline(20000);
  while (answer == -1 && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  later.join();
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(raised, 1);
}

TEST_F(SingleInstanceTest, NobodyAnsweringIsReportedAndOtherNamesDoNotCollide) {
  TSingleInstance silent(runtime.path(), "Other");
  EXPECT_FALSE(silent.AskRunningToRaise(200));
  TSingleInstance a(runtime.path(), "ZEP-Kutoscan");
  TSingleInstance b(runtime.path(), "Other");
  EXPECT_TRUE(a.Claim());
  EXPECT_TRUE(b.Claim());
}

// ---- the real program, twice ----------------------------------------------------------------

class TwoProgramsTest : public ::testing::Test {
 protected:
  QTemporaryDir home;     // program folder of the run
  QTemporaryDir runtime;  // the session's per-user folder

  void SetUp() override {
    // Help files and the data folder present: the first start asks nothing.
    ASSERT_TRUE(QDir().mkpath(home.filePath("help")));
    ASSERT_TRUE(QDir().mkpath(home.filePath("Data")));
    for (const char* file : {"help/ZEP_de.html", "help/ZEP_en.html"}) {
      QFile f(home.filePath(file));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("<html><body><a id=\"context100\"></a>Hilfe</body></html>");
    }
  }

  void Prepare(QProcess& process) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ZEP_HOME", home.path());
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    process.setProcessEnvironment(env);
    process.setProgram(QStringLiteral(ZEP4100_PATH));
  }

  // Which socket file is there: inode and change time; 0 when none.
  using SocketId = std::pair<ino_t, long long>;
  SocketId SocketFile() const {
    struct stat info = {};
    if (::stat(QFile::encodeName(runtime.filePath("ZEP-Kutoscan")).constData(), &info) != 0) return {0, 0};
    return {info.st_ino, info.st_ctim.tv_sec * 1000000000LL + info.st_ctim.tv_nsec};
  }

  // The first start is ready for later starts once it has made its socket (a new one, when
  // an old one was left behind).
  bool WaitUntilListening(QProcess& process, SocketId oldSocket = {0, 0}) {
    const QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
      const SocketId socket = SocketFile();
      if (socket.first != 0 && socket != oldSocket) return true;
      if (process.waitForFinished(50)) return false;
    }
    return false;
  }
};

TEST_F(TwoProgramsTest, ASecondStartBringsTheFirstToTheFrontAndEnds) {
  QProcess first;
  Prepare(first);
  first.start();
  ASSERT_TRUE(first.waitForStarted());
  ASSERT_TRUE(WaitUntilListening(first)) << first.readAllStandardError().toStdString();

  QProcess second;
  Prepare(second);
  second.start();
  ASSERT_TRUE(second.waitForFinished(30000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  // The answer comes from the first program after it raised its window.
  EXPECT_TRUE(second.readAllStandardError().contains("already running; its window was brought to the front"));
  EXPECT_EQ(first.state(), QProcess::Running);
  EXPECT_FALSE(QFile::exists(home.filePath("config/zep4100_cfg.ini")));

  // Log-out: the window closes the normal way and saves the settings of a first start.
  first.terminate();
  ASSERT_TRUE(first.waitForFinished(30000));
  EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(first.exitCode(), 0);
  IniFile settings(home.filePath("config/zep4100_cfg.ini"));
  EXPECT_EQ(settings.ReadSections(), QStringList({"Misc", "Labels", "System"}));
  const QStringList misc = settings.ReadSection("Misc");
  ASSERT_EQ(misc.size(), 51);
  EXPECT_EQ(misc.first(), "BScanFileName");
  EXPECT_EQ(misc.last(), "AutoJPGExport");
  EXPECT_EQ(settings.ReadInteger("Misc", "UserInterfaceSize", 0), 2);
  EXPECT_EQ(settings.ReadString("Misc", "NewStyle", ""), "1");
  EXPECT_EQ(settings.ReadString("Misc", "BScanFileName", ""), "zep4100scan_-1");
  EXPECT_EQ(settings.ReadSection("System").last(), "NoBorder");
}

TEST_F(TwoProgramsTest, ALogOutWhileTheStartWarningIsOpenStillSavesTheSettings) {
  // Without its data folder the first show warns in a message box, which nobody closes here.
  ASSERT_TRUE(QDir(home.filePath("Data")).removeRecursively());
  QProcess first;
  Prepare(first);
  first.start();
  const QDeadlineTimer deadline(30000);
  while (!QDir(home.filePath("Temp/Storage")).exists() && !deadline.hasExpired()) first.waitForFinished(50);
  ASSERT_EQ(first.state(), QProcess::Running);
  first.terminate();
  ASSERT_TRUE(first.waitForFinished(30000));
  EXPECT_EQ(first.exitCode(), 0);
  IniFile settings(home.filePath("config/zep4100_cfg.ini"));
  EXPECT_EQ(settings.ReadInteger("Misc", "UserInterfaceSize", 0), 2);
  EXPECT_TRUE(settings.ReadBool("Misc", "NewStyle", false));
  EXPECT_EQ(settings.ReadString("Misc", "NetworkPath", ""), home.filePath("Data"));
}

TEST_F(TwoProgramsTest, AFirstStartThatCrashedDoesNotBlockTheNext) {
  QProcess crashed;
  Prepare(crashed);
  crashed.start();
  ASSERT_TRUE(WaitUntilListening(crashed));
  crashed.kill();
  ASSERT_TRUE(crashed.waitForFinished(30000));
  const SocketId leftBehind = SocketFile();
  ASSERT_NE(leftBehind.first, 0u);

  // The next start runs as the first one: it stays, and a later start reaches it.
  QProcess next;
  Prepare(next);
  next.start();
  ASSERT_TRUE(WaitUntilListening(next, leftBehind));
  QProcess later;
  Prepare(later);
  later.start();
  ASSERT_TRUE(later.waitForFinished(30000));
  EXPECT_TRUE(later.readAllStandardError().contains("brought to the front"));
  EXPECT_EQ(next.state(), QProcess::Running);
  next.terminate();
  EXPECT_TRUE(next.waitForFinished(30000));
}

}  // namespace
