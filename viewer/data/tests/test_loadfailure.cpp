// Why a file did not load, in the words that zeptool prints beside the file's name; every
// reason is checked against the loader's own answer on the same file.
#include "viewer/data/LoadFailure.h"
#include "viewer/data/PicInfo.h"
#include "viewer/data/PicInfo3D.h"
#include "viewer/data/tests/Fixtures.h"

#include "testing/FakeDialogs.h"
#include "testing/FifoWatch.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zep;
using namespace zep::test;

namespace {

class LoadFailureTest : public ::testing::Test {
 protected:
  QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  // The list record of a file that was a complete file of the given type when it was listed.
  static TFileInfo Listed(const QString& path, std::uint8_t type, std::uint32_t size) {
    TFileInfo info;
    info.FileName = path;
    info.Type = type;
    info.FileSize = size;
    return info;
  }
  QTemporaryDir dir;
  FakeDialogs dialogs;
};

FileImage SeriesWithCount(const QString& count) {
  FileImage f(3937029);
  f.Text(4359, 255, count);
  return f;
}

}  // namespace

TEST_F(LoadFailureTest, WhatStandsAgainstAScanFile) {
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.d4w"));
  FileImage(1000).Save(Path("short.d4w"));
  const struct Case {
    const char* name;
    std::uint8_t type;
    std::uint32_t size;
    const char* why;
  } cases[] = {
      {"missing.d4w", ScanType::Scan, 402767, "no such file"},
      {"folder.d4w", ScanType::Scan, 402767, "not a regular file"},
      {"short.d4w", ScanType::Scan, 402767, "holds 1000 bytes, fewer than the 402767 of its format"},
      {"short.d4w", ScanType::Raw16, 1579259, "holds 1000 bytes, fewer than the 1579259 of its format"},
      {"short.d4w", ScanType::OldFormat, 131307, "holds 1000 bytes, fewer than the 131307 of its format"},
      {"missing.dat", ScanType::OldFormat, 131307, "no such file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.type));
    const TFileInfo info = Listed(Path(c.name), c.type, c.size);
    TPicInfo p;
    EXPECT_FALSE(p.LoadFromFile(info));
    EXPECT_EQ(data::WhyNotLoaded(info), QString::fromLatin1(c.why));
  }
}

TEST_F(LoadFailureTest, ASeriesWithoutSlicesSaysSo) {
  // The header alone, or less than one whole slice after it, and no count: nothing to show.
  const struct Case {
    const char* count;
    qint64 after;  // bytes after the header
    const char* why;
  } cases[] = {
      {"0", 0, "the series holds no slices (SliceCount \"0\")"},
      {"", 0, "the series holds no slices (SliceCount \"\")"},
      {"-4", 393215, "the series holds no slices (SliceCount \"-4\")"},
      {"zehn", 1, "the series holds no slices (SliceCount \"zehn\")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    FileImage f(layout::kSlices + c.after);
    f.Text(4359, 255, QString::fromLatin1(c.count));
    const QString path = Path("s.3d4");
    f.Save(path);
    const TFileInfo info = Listed(path, ScanType::Series, static_cast<std::uint32_t>(layout::kSlices + c.after));
    T3DPicInfo series;
    EXPECT_FALSE(series.LoadSeries(info));
    EXPECT_EQ(data::WhyNotLoaded(info), QString::fromLatin1(c.why));
  }
}

TEST_F(LoadFailureTest, NothingParticularAgainstAFileThatLoads) {
  // Asked about a file that is fine, the answer is the general one: a count within 1 … 256,
  // one above (its first 256 slices load) and none (its 10 whole slices load).
  for (const char* count : {"10", "257", "0", "zehn"}) {
    SCOPED_TRACE(count);
    const TFileInfo info = SeriesWithCount(QString::fromLatin1(count)).Save(Path("s.3d4"));
    T3DPicInfo series;
    ASSERT_TRUE(series.LoadSeries(info));
    EXPECT_EQ(data::WhyNotLoaded(info), QStringLiteral("could not be read to its end"));
  }
}

TEST_F(LoadFailureTest, WhatStandsAgainstAnXCompanion) {
  const TFileInfo info = FileImage(layout::kScanFileSize).Save(Path("scan.d4w"));
  TPicInfo p;
  EXPECT_FALSE(p.LoadXScan(info));
  EXPECT_EQ(data::WhyXNotLoaded(info), QStringLiteral("no such file"));
  FileImage(397574).Save(info.FileName + "X");
  EXPECT_FALSE(p.LoadXScan(info));
  EXPECT_EQ(data::WhyXNotLoaded(info), QStringLiteral("holds 397574 bytes, fewer than the 397575 of its format"));
  QFile::remove(info.FileName + "X");
  zep::testing::FifoWatch fifo(info.FileName + "X");
  ASSERT_TRUE(fifo.Made());
  EXPECT_FALSE(p.LoadXScan(info));
  EXPECT_EQ(data::WhyXNotLoaded(info), QStringLiteral("not a regular file"));
  EXPECT_FALSE(fifo.Opened());
}
