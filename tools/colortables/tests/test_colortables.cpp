/*
 * Checks what BuildTable produces against the layout in ColourMaps.h: the two table sizes and the
 * zeroed high bytes, the colours of the default scale 4, light or dark zero levels per scale,
 * agreement between the 256- and 4096-entry tables, and that the files in ZEP_BIN_DIR hold the
 * same bytes and load through zep::imaging::LoadColourTables. Entry reads one entry at offset (k ×
 * N + e) × 6, and Luma weights red, green and blue 299, 587 and 114 per thousand so brightness can
 * be compared.
 */
#include "tools/colortables/ColourMaps.h"
#include "viewer/imaging/ColourTables.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace zep::colortables;

namespace {

QColor Entry(const QByteArray& table, int entries, int scale, int e) {
  const char* p = table.constData() + (qsizetype(scale) * entries + e) * kEntryBytes;
  // Bytes 0, 2 and 4 are the low bytes of red, green and blue; the odd bytes are the zero high
  // bytes, and they are skipped.
  return QColor(uchar(p[0]), uchar(p[2]), uchar(p[4]));
}

// The weights add up to 1000, so the result stays within 0 … 255; white gives (299 + 587 + 114) ×
// 255 / 1000 = 255.
int Luma(const QColor& c) { return (299 * c.red() + 587 * c.green() + 114 * c.blue()) / 1000; }

TEST(ColourTables, SizesAndTheUnreadBytes) {
  const QByteArray t8 = BuildTable(kEntries8);
  const QByteArray t12 = BuildTable(kEntries12);
  EXPECT_EQ(t8.size(), 12288);
  EXPECT_EQ(t12.size(), 196608);
  for (const QByteArray* t : {&t8, &t12})
    for (qsizetype i = 0; i < t->size(); i += kEntryBytes) {
      ASSERT_EQ((*t)[i + 1], 0) << i;
      ASSERT_EQ((*t)[i + 3], 0) << i;
      ASSERT_EQ((*t)[i + 5], 0) << i;
    }
}

TEST(ColourTables, TheDefaultScaleIsTheClassicUltrasoundMap) {
  const QByteArray t = BuildTable(kEntries8);
  EXPECT_EQ(Entry(t, 256, 4, 0), QColor(0, 0, 0));
  EXPECT_EQ(Entry(t, 256, 4, 255), QColor(255, 255, 255));
  // black, blue, green, yellow, red, white in this order along the scale
  const QColor blue = Entry(t, 256, 4, 51), green = Entry(t, 256, 4, 102), yellow = Entry(t, 256, 4, 153),
               red = Entry(t, 256, 4, 204);
  // Entries 51, 102, 153 and 204 are exactly 1/5, 2/5, 3/5 and 4/5 of 255.
  EXPECT_GT(blue.blue(), 150);
  EXPECT_LT(blue.red() + blue.green(), 60);
  EXPECT_GT(green.green(), 150);
  EXPECT_LT(green.red(), 60);
  EXPECT_GT(yellow.red(), 200);
  EXPECT_GT(yellow.green(), 200);
  EXPECT_LT(yellow.blue(), 60);
  EXPECT_GT(red.red(), 200);
  EXPECT_LT(red.green() + red.blue(), 60);
  // The magnitude rule's last entry, 254, is almost white.
  EXPECT_GT(Luma(Entry(t, 256, 4, 254)), 240);
}

TEST(ColourTables, LightAndDarkScalesAtTheZeroLevel) {
  for (const int entries : {kEntries8, kEntries12}) {
    const QByteArray t = BuildTable(entries);
    for (int scale : {0, 1, 3, 5}) EXPECT_GT(Luma(Entry(t, entries, scale, 0)), 220) << scale;
    for (int scale : {2, 4, 6, 7}) EXPECT_LT(Luma(Entry(t, entries, scale, 0)), 30) << scale;
    // and the strongest echoes stand out from the background in every scale
    for (int scale = 0; scale < kScaleCount; ++scale)
      EXPECT_GT(std::abs(Luma(Entry(t, entries, scale, entries - 1)) - Luma(Entry(t, entries, scale, 0))), 150)
          << scale;
  }
}

TEST(ColourTables, TheTwelveBitTableFollowsTheSameMaps) {
  const QByteArray t8 = BuildTable(kEntries8);
  const QByteArray t12 = BuildTable(kEntries12);
  for (int scale = 0; scale < kScaleCount; ++scale) {
    EXPECT_EQ(Entry(t8, 256, scale, 0), Entry(t12, 4096, scale, 0));
    EXPECT_EQ(Entry(t8, 256, scale, 255), Entry(t12, 4096, scale, 4095));
    // 17 × 4095 / 255 = 273 with no remainder, and 273/4095 = 17/255, so both entries sit at the
    // same fraction of the scale.
    EXPECT_EQ(Entry(t8, 256, scale, 17), Entry(t12, 4096, scale, 17 * 4095 / 255));
  }
}

TEST(ColourTables, TheBuildStagesBothFilesAndTheLoaderReadsThem) {
  const QString bin = qEnvironmentVariable("ZEP_BIN_DIR");
  // The test needs ZEP_BIN_DIR to be set; without it the test stops here.
  ASSERT_FALSE(bin.isEmpty());
  QFile f8(QDir(bin).filePath("zepini.ovl")), f12(QDir(bin).filePath("zepini12.ovl"));
  ASSERT_TRUE(f8.open(QIODevice::ReadOnly));
  ASSERT_TRUE(f12.open(QIODevice::ReadOnly));
  EXPECT_EQ(f8.readAll(), BuildTable(kEntries8));
  EXPECT_EQ(f12.readAll(), BuildTable(kEntries12));

  zep::imaging::ColourTables tables;
  EXPECT_TRUE(zep::imaging::LoadColourTables(tables, f8.fileName(), f12.fileName(), QDir(bin).filePath("none16")));
  EXPECT_EQ(tables.Colour8(4, 0), qRgb(0, 0, 0));
  EXPECT_EQ(tables.Colour8(4, 255), qRgb(255, 255, 255));
  // Entry 0 of scale 0 in the 12-bit table is white, which matches scale 0 being light at the zero
  // level.
  EXPECT_EQ(tables.Colour12(0, 0), qRgb(255, 255, 255));
}

}  // namespace
