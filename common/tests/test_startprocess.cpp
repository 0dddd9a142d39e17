/*
 * Tests of StartProcessAndWait, which runs a command line with a given working folder and waits
 * for the child. A child that started and then ended gives true, whatever its exit code and even
 * after a signal; a command that cannot start gives false. While it waits, the caller's events
 * keep being handled, and a quit request does not end the wait early. Each test writes its scripts
 * and marker files into its own temporary folder, so the tests share no files.
 */
#include "common/StartProcess.h"
#include "testing/CoreApplicationTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace zep;

namespace {

class StartProcessTest : public CoreApplicationTest {
 protected:
  QTemporaryDir dir;

  // Prepends the shell line and sets the owner-execute bit so the file can be run directly by
  // name; an ASSERT failing here leaves only this helper, not the calling test.
  void WriteScript(const QString& fileName, const QByteArray& text) {
    QFile f(dir.filePath(fileName));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + text);
    f.close();
    f.setPermissions(f.permissions() | QFile::ExeOwner);
  }
};

TEST_F(StartProcessTest, AProgramThatEndsGivesTrueWhateverItsExitStatus) {
  EXPECT_TRUE(StartProcessAndWait(dir.path(), "/bin/sh -c 'exit 0'"));
  EXPECT_TRUE(StartProcessAndWait(dir.path(), "/bin/sh -c 'exit 3'"));
  // The shell kills itself with a signal, so there is no exit code at all; this still counts as a
  // child that ended.
  EXPECT_TRUE(StartProcessAndWait(dir.path(), "/bin/sh -c 'kill -9 $$'"));
  EXPECT_TRUE(StartProcessAndWait(dir.path(), "/bin/sh -c 'exit 0'", ProcessPriority::High));
}

TEST_F(StartProcessTest, AProgramThatCannotStartGivesFalse) {
  // A bare name with no such file in the working folder.
  EXPECT_FALSE(StartProcessAndWait(dir.path(), "zep4100scan_-1"));
  EXPECT_FALSE(StartProcessAndWait(dir.path(), dir.filePath("missing")));
  EXPECT_FALSE(StartProcessAndWait(dir.path(), ""));
  QFile plain(dir.filePath("not_executable"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  // The file exists but was created without any execute bit, so starting it fails.
  EXPECT_FALSE(StartProcessAndWait(dir.path(), dir.filePath("not_executable")));
}

TEST_F(StartProcessTest, ABareNameIsTheProgramOfTheWorkingFolderAndRunsThere) {
  // The script writes its own current folder into started_in, relative to where it runs, so the
  // test finds that file in dir only if the child really ran there.
  WriteScript("zep4100scan_115", "pwd > started_in\n");
  EXPECT_TRUE(StartProcessAndWait(dir.path(), "zep4100scan_115"));
  QFile f(dir.filePath("started_in"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Both sides are canonicalised, so a symbolic link within the temporary path does not make the
  // same folder compare unequal.
  EXPECT_EQ(QDir(QString::fromLocal8Bit(f.readAll().trimmed())).canonicalPath(), QDir(dir.path()).canonicalPath());
}

TEST_F(StartProcessTest, EventsAreProcessedWhileTheChildRuns) {
  // The child ends only after a timer of ours has fired; if the wait blocked our events it
  // would give up after five seconds and say so.
  WriteScript("child", "i=0\nwhile [ ! -e go ]; do i=$((i+1)); [ $i -gt 100 ] && { touch gave_up; exit 1; }; sleep 0.05; done\n");
  // A zero-delay timer fires only when events are processed, and nothing but StartProcessAndWait
  // runs an event loop here, so go appears only if the wait handles events; the child polls 100
  // times at 0.05 s before it gives up.
  QTimer::singleShot(0, [&] {
    QFile go(dir.filePath("go"));
    ASSERT_TRUE(go.open(QIODevice::WriteOnly));
  });
  EXPECT_TRUE(StartProcessAndWait(dir.path(), "child"));
  EXPECT_TRUE(QFile::exists(dir.filePath("go")));
  EXPECT_FALSE(QFile::exists(dir.filePath("gave_up")));
}

TEST_F(StartProcessTest, AQuitRequestDuringTheWaitStillWaitsForTheChild) {
  WriteScript("child", "sleep 0.2\ntouch ended\n");
  // The quit is posted before the wait starts; the child sleeps 0.2 s before it creates ended, so
  // that file exists only if the wait lasted until the child ended.
  QTimer::singleShot(0, [] { QCoreApplication::quit(); });
  EXPECT_TRUE(StartProcessAndWait(dir.path(), "child"));
  EXPECT_TRUE(QFile::exists(dir.filePath("ended")));
}

}  // namespace
