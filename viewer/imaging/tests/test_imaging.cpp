#include "viewer/imaging/ColourTables.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

using namespace zep::imaging;

namespace {

// A table whose every byte tells where it lies, so that a misplaced read shows.
QByteArray PatternBytes(int size, int salt) {
  QByteArray bytes(size, '\0');
  for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + salt) & 0xff);
  return bytes;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

bool AllZero(const std::vector<std::uint8_t>& v, size_t from = 0) {
  return std::all_of(v.begin() + static_cast<long>(from), v.end(), [](std::uint8_t b) { return b == 0; });
}

class ColourTableLoading : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  QString f8() const { return dir.filePath("zepini.ovl"); }
  QString f12() const { return dir.filePath("zepini12.ovl"); }
  QString f16() const { return dir.filePath("zepini16.ovl"); }
  ColourTables tables;
};

TEST_F(ColourTableLoading, AllThreeFilesLoad) {
  const QByteArray a = PatternBytes(kTableBytes8, 1), b = PatternBytes(kTableBytes12, 2),
                   c = PatternBytes(kTableBytes16, 3);
  WriteFile(f8(), a);
  WriteFile(f12(), b);
  WriteFile(f16(), c);
  ASSERT_TRUE(LoadColourTables(tables, f8(), f12(), f16()));
  EXPECT_EQ(0, std::memcmp(tables.table8.data(), a.constData(), a.size()));
  EXPECT_EQ(0, std::memcmp(tables.table12.data(), b.constData(), b.size()));
  EXPECT_EQ(0, std::memcmp(tables.table16.data(), c.constData(), c.size()));
}

TEST_F(ColourTableLoading, OptionalFilesMayBeMissing) {
  WriteFile(f8(), PatternBytes(kTableBytes8, 1));
  EXPECT_TRUE(LoadColourTables(tables, f8(), f12(), f16()));
  EXPECT_TRUE(AllZero(tables.table12));
  EXPECT_TRUE(AllZero(tables.table16));
}

TEST_F(ColourTableLoading, MissingFirstFileStopsBeforeTheOthers) {
  WriteFile(f12(), PatternBytes(kTableBytes12, 2));
  tables.table8[5] = 9;  // an earlier load is forgotten
  EXPECT_FALSE(LoadColourTables(tables, f8(), f12(), f16()));
  EXPECT_TRUE(AllZero(tables.table8));
  EXPECT_TRUE(AllZero(tables.table12));
}

TEST_F(ColourTableLoading, ShortFirstFileKeepsWhatWasRead) {
  WriteFile(f8(), PatternBytes(100, 1));
  WriteFile(f12(), PatternBytes(kTableBytes12, 2));
  EXPECT_FALSE(LoadColourTables(tables, f8(), f12(), f16()));
  EXPECT_EQ(tables.table8[99], static_cast<std::uint8_t>((99 * 7 + 1) & 0xff));
  EXPECT_TRUE(AllZero(tables.table8, 100));
  EXPECT_TRUE(AllZero(tables.table12));
}

TEST_F(ColourTableLoading, ShortSecondFileEndsLoadingBeforeTheThird) {
  WriteFile(f8(), PatternBytes(kTableBytes8, 1));
  WriteFile(f12(), PatternBytes(kTableBytes12 - 1, 2));
  WriteFile(f16(), PatternBytes(kTableBytes16, 3));
  EXPECT_FALSE(LoadColourTables(tables, f8(), f12(), f16()));
  EXPECT_EQ(tables.table12[kTableBytes12 - 2], static_cast<std::uint8_t>(((kTableBytes12 - 2) * 7 + 2) & 0xff));
  EXPECT_EQ(tables.table12[kTableBytes12 - 1], 0);
  EXPECT_TRUE(AllZero(tables.table16));
}

TEST_F(ColourTableLoading, ShortThirdFileFails) {
  WriteFile(f8(), PatternBytes(kTableBytes8, 1));
  WriteFile(f16(), PatternBytes(10, 3));
  EXPECT_FALSE(LoadColourTables(tables, f8(), f12(), f16()));
}

TEST_F(ColourTableLoading, LongerFilesReadOnlyTheirTable) {
  WriteFile(f8(), PatternBytes(kTableBytes8 + 50, 1));
  EXPECT_TRUE(LoadColourTables(tables, f8(), f12(), f16()));
}

TEST(ColourTableEntries, ColoursComeFromBytesZeroTwoFour) {
  ColourTables t;
  const long at = 3 * kScaleBytes8 + 200 * kEntryBytes;
  for (int i = 0; i < 6; ++i) t.table8[at + i] = static_cast<std::uint8_t>(10 + i);
  EXPECT_EQ(t.Colour8(3, 200), qRgb(10, 12, 14));
  EXPECT_EQ(qAlpha(t.Colour8(3, 200)), 255);
  const long at12 = 2 * kScaleBytes12 + 4000 * kEntryBytes;
  for (int i = 0; i < 6; ++i) t.table12[at12 + i] = static_cast<std::uint8_t>(50 + i);
  EXPECT_EQ(t.Colour12(2, 4000), qRgb(50, 52, 54));
  EXPECT_EQ(t.Colour12At(2 * 4096 + 4000), qRgb(50, 52, 54));
  // Past the last scale there is nothing: black.
  EXPECT_EQ(t.Colour8(8, 0), qRgb(0, 0, 0));
}

TEST(ColourBar, HorizontalAndVertical) {
  ColourTables t;
  for (int e = 0; e < 256; ++e) {
    t.table8[4 * kScaleBytes8 + e * 6] = static_cast<std::uint8_t>(e);
    t.table8[4 * kScaleBytes8 + e * 6 + 4] = static_cast<std::uint8_t>(255 - e);
  }
  QImage bar;
  MakeColourBar(4, true, bar, t);
  ASSERT_EQ(bar.size(), QSize(256, 1));
  EXPECT_EQ(bar.format(), QImage::Format_ARGB32);
  EXPECT_EQ(bar.pixel(0, 0), qRgb(0, 0, 255));
  EXPECT_EQ(bar.pixel(200, 0), qRgb(200, 0, 55));
  MakeColourBar(4, false, bar, t);
  ASSERT_EQ(bar.size(), QSize(1, 256));
  EXPECT_EQ(bar.pixel(0, 255), qRgb(0, 0, 255));
  EXPECT_EQ(bar.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(bar.pixel(0, 55), qRgb(200, 0, 55));
}

}  // namespace
