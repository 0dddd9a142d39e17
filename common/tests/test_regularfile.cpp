// Readers of the files beside a scan take only regular files: what IsRegularFile and
// OpenRegularFile accept, and that a FIFO is never opened.
#include "common/RegularFile.h"
#include "testing/FifoWatch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>

using zep::IsRegularFile;
using zep::OpenRegularFile;
using zep::testing::FifoWatch;

namespace {

class RegularFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("plain"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("contents");
    file.close();
    ASSERT_TRUE(QFile::link(dir.filePath("plain"), dir.filePath("link-to-plain")));
    ASSERT_TRUE(QFile::link(dir.filePath("fifo"), dir.filePath("link-to-fifo")));
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere"), dir.filePath("dangling")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    ASSERT_TRUE(fifo.Made());
  }

  QTemporaryDir dir;
  FifoWatch fifo{dir.filePath("fifo")};
};

TEST_F(RegularFileTest, OnlyRegularFilesAreTakenAndAFifoIsNeverOpened) {
  const QString notRegular = QStringLiteral("not a regular file");
  const QString missing = QStringLiteral("cannot be opened: No such file or directory");
  const struct Case {
    const char* name;
    bool regular;
    QString why;
  } cases[] = {{"plain", true, {}},          {"link-to-plain", true, {}}, {"fifo", false, notRegular},
               {"link-to-fifo", false, notRegular}, {"folder", false, notRegular}, {"dangling", false, missing},
               {"missing", false, missing}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = dir.filePath(QString::fromLatin1(c.name));
    EXPECT_EQ(IsRegularFile(path), c.regular);
    QFile file(path);
    QString why;
    EXPECT_EQ(OpenRegularFile(file, &why), c.regular);
    EXPECT_EQ(why, c.why);
    EXPECT_EQ(file.isOpen(), c.regular);
    if (c.regular) {
      // Opened for reading only, and blocking again as usual.
      EXPECT_EQ(file.readAll(), QByteArray("contents"));
      EXPECT_FALSE(file.isWritable());
      EXPECT_EQ(::fcntl(file.handle(), F_GETFL) & O_NONBLOCK, 0);
    }
  }
  EXPECT_FALSE(fifo.Opened());
}

TEST_F(RegularFileTest, DevicesAndTheEmptyNameAreNotRegularFiles) {
  for (const QString& path : {QStringLiteral("/dev/null"), QStringLiteral("/dev/zero"), QString()}) {
    SCOPED_TRACE(path.toStdString());
    EXPECT_FALSE(IsRegularFile(path));
    QFile file(path);
    EXPECT_FALSE(OpenRegularFile(file));
  }
}

}  // namespace
