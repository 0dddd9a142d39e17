// zeptool on files it cannot use: each failure ends with status 1 and a message that names the
// file and says why; FIFOs beside a scan are never opened; a series without a slice count
// opens the slices it holds.
#include "testing/FifoWatch.h"
#include "testing/ZeptoolRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using zep::testing::FifoWatch;
using zep::testing::ToolRun;
using zep::testing::Zeptool;

namespace {

class ZeptoolFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // Readable for the unprivileged runs, which stand for a user without rights on one file.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                          QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
  }
  QString Path(const QString& name) const { return dir.filePath(name); }
  QString Phantom(const QString& name, const QString& format, const QStringList& more = {}) const {
    const QString path = Path(name);
    const ToolRun run = Zeptool(QStringList{"phantom", path, "--format", format} + more);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    return path;
  }
  QTemporaryDir dir;
};

// The message of a failed run: status 1, nothing on stdout, and "PATH: WHY" on stderr.
void ExpectFailure(const ToolRun& run, const QString& path, const QString& why) {
  EXPECT_EQ(run.status, 1) << run.err.toStdString();
  EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
  EXPECT_TRUE(run.err.contains((path + QStringLiteral(": ") + why).toUtf8())) << run.err.toStdString();
}

// A text slot of a ".3d4" header: the text, then zero bytes to its width.
void WriteSlot(const QString& path, qint64 offset, const QByteArray& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  QByteArray slot(255, '\0');
  slot.replace(0, text.size(), text);
  ASSERT_TRUE(file.seek(offset));
  ASSERT_EQ(file.write(slot), 255);
}

}  // namespace

TEST_F(ZeptoolFailureTest, AFifoBesideAScanIsNeverOpened) {
  const QString scan = Phantom("scan.d4w", "d4w", {"--name", "Kopf"});
  const struct Case {
    const char* companion;
    QStringList args;
    int status;
    const char* why;  // for a failure: the message after the companion's name
  } cases[] = {
      {".log", {"info", scan}, 0, nullptr},
      {".log", {"render", scan, "-o", Path("r.png")}, 0, nullptr},
      {".log", {"process", scan, "--samples", Path("p.raw")}, 0, nullptr},
      {"X", {"info", scan, "--x"}, 1, "not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.companion + c.args.join(' ')).toStdString());
    const QString companion = scan + QString::fromLatin1(c.companion);
    FifoWatch fifo(companion);
    ASSERT_TRUE(fifo.Made());
    const ToolRun run = Zeptool(c.args);
    if (c.why) {
      ExpectFailure(run, companion, QString::fromLatin1(c.why));
    } else {
      EXPECT_EQ(run.status, 0) << run.err.toStdString();
    }
    EXPECT_FALSE(fifo.Opened());
  }
  // The log being no file, the header's patient fields stand.
  FifoWatch fifo(scan + ".log");
  const ToolRun info = Zeptool({"info", scan});
  EXPECT_EQ(QJsonDocument::fromJson(info.out).object().value("Name").toString(), QStringLiteral("Kopf"));
}

TEST_F(ZeptoolFailureTest, ASeriesWithoutACountOrWithTooLargeAOneOpensWhatItHolds) {
  // A ".3d4" file is a series only at its full size, so it always holds whole slices: without a
  // count those are read, above 256 the first 256 (the rest of them empty).
  const QString series = Phantom("z.3d4", "3d4");
  const QString out = Path("out.png");
  const QList<QStringList> commands = {{"preview", series, "-o", out},
                                       {"render-series", series, "--slice", "0", "-o", out},
                                       {"cview", series, "--depth", "10", "-o", out}};
  const struct Case {
    const char* count;
    int sliceCount;
  } cases[] = {{"0", 10}, {"-3", 10}, {"", 10}, {"zehn", 10}, {"300", 256}, {"10", 10}};
  for (const Case& c : cases) {
    WriteSlot(series, 4359, c.count);
    for (const QStringList& args : commands) {
      SCOPED_TRACE((QString::fromLatin1(c.count) + " " + args.front()).toStdString());
      const ToolRun run = Zeptool(args);
      EXPECT_EQ(run.status, 0) << run.err.toStdString();
      EXPECT_TRUE(QFileInfo::exists(out));
      QFile::remove(out);
    }
    const ToolRun info = Zeptool({"info", series});
    ASSERT_EQ(info.status, 0) << info.err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(info.out).object().value("SliceCount").toInt(), c.sliceCount) << c.count;
    // Past the last slice there is none (--slice takes 0 … 29).
    if (c.sliceCount >= 30) continue;
    const QString past = QString::number(c.sliceCount);
    ExpectFailure(Zeptool({"render-series", series, "--slice", past, "-o", out}), series,
                  QStringLiteral("the series holds %1 slices").arg(c.sliceCount));
    EXPECT_FALSE(QFileInfo::exists(out));
  }
}

TEST_F(ZeptoolFailureTest, AFileWithoutReadPermissionIsNamedWithTheReason) {
  const struct Case {
    const char* format;
    const char* file;
    QStringList commands;
  } cases[] = {
      {"d4w", "a.d4w", {"info", "render", "process", "preview"}},
      {"old131307", "o.dat", {"info", "render", "process", "preview"}},
      {"raw16", "r.d4w", {"info", "render", "preview"}},
      {"xpair", "x.d4w", {"info", "render", "preview"}},
      {"3d4", "s.3d4", {"info", "preview", "render-series", "cview"}},
      {"3d-old131307", "so.dat", {"info", "preview", "render-series", "cview"}},
  };
  for (const Case& c : cases) {
    const QString path = Phantom(QString::fromLatin1(c.file), QString::fromLatin1(c.format));
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::Permissions()));
    for (const QString& command : c.commands) {
      SCOPED_TRACE((QString::fromLatin1(c.format) + " " + command).toStdString());
      QStringList args{command, path};
      if (command == "render-series") args << "--slice" << "0";
      if (command == "cview") args << "--depth" << "5";
      if (command == "process") args << "--samples" << Path("samples.raw");
      else if (command != "info") args << "-o" << Path("out.png");
      ExpectFailure(Zeptool(args, "C", true), path, QStringLiteral("cannot be opened"));
    }
  }
}

TEST_F(ZeptoolFailureTest, AnOutputThatCannotBeWrittenIsNamedWithTheReason) {
  const QString scan = Phantom("scan.d4w", "d4w");
  const QString series = Phantom("s.3d4", "3d4");
  const QString nowhere = Path("no-such-folder/out");
  const QList<QStringList> commands = {{"render", scan, "-o", nowhere + ".png"},
                                       {"preview", scan, "-o", nowhere + ".png"},
                                       {"cview", series, "--depth", "3", "-o", nowhere + ".png"},
                                       {"render-series", series, "--slice", "1", "-o", nowhere + ".png"},
                                       {"process", scan, "--samples", nowhere + ".raw"},
                                       {"info", scan, "--samples", nowhere + ".raw"}};
  for (const QStringList& args : commands) {
    SCOPED_TRACE(args.front().toStdString());
    const QString target = args.back();
    const ToolRun run = Zeptool(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.contains((target + ": cannot write: ").toUtf8())) << run.err.toStdString();
  }
}
