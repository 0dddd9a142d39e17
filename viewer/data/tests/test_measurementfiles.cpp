// The measurement, skin analysis and area exports and the point files of a scan.
#include "viewer/data/PicInfo.h"
#include "viewer/data/tests/Fixtures.h"

#include "common/Dialogs.h"
#include "testing/FakeDialogs.h"
#include "testing/FifoWatch.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace zep;
using namespace zep::test;

namespace {

// Each test starts from a scan record with type code 0 and a patient whose names hold umlauts. The
// record's file name lies in a fresh temporary folder, so every export is written beside it there.
// FakeDialogs records every dialog the code would show, so a test can check that none appeared or
// read their texts.
class MeasurementFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pic.TypeCode = 0;
    pic.FileName = dir.filePath("Scan 1.d4w");
    pic.PatNr = QStringLiteral("4711");
    pic.Name = QStringLiteral("Müller");
    pic.Vorname = QStringLiteral("Jürgen");
    pic.SetSampleRate(100);
  }
  // The corners of measurement slot i.
  void SetSlot(int slot, int x1, int x2, int y1, int y2) {
    // The slot arrays are indexed with std::size_t, so slot must not be negative.
    const auto s = static_cast<std::size_t>(slot);
    pic.SlotX1[s] = x1;
    pic.SlotX2[s] = x2;
    pic.SlotY1[s] = y1;
    pic.SlotY2[s] = y2;
  }
  // This is the header every export must begin with, as ANSI bytes: the umlauts are single bytes,
  // not UTF-8, and the first name comes before the surname. The file name goes through ToAnsi, and
  // value() requires that conversion to succeed for the temporary path.
  QByteArray Header() const {
    return "ZEP Kutoscan\t- Measurements -\thrx Veltaro GmbH\r\nPatient-#.: 4711\tName: J\xFCrgen M\xFCller\r\n" +
           ToAnsi(pic.FileName).value() + "\r\n\r\n";
  }
  QTemporaryDir dir;
  FakeDialogs dialogs;
  TPicInfo pic;
};

// Packs each value as four little-endian bytes, which is the layout of the point files. For
// example, Ints({1}) gives 01 00 00 00.
QByteArray Ints(std::initializer_list<qint32> values) {
  QByteArray out;
  for (qint32 v : values) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
  }
  return out;
}

}  // namespace

// Slot 0 spans 128 columns and 60 lines, giving a depth of 1000 µm (7.8125 µm per column) and a
// width of 2000 µm. The diagonal is √(1000²+2000²) ≈ 2236, and 1 mm × 2 mm gives 2.000 mm². The
// pixel count includes both corners: 129 × 61 = 7869. Rows are numbered by slot index plus one, so
// slot 3 prints as "4.".
TEST_F(MeasurementFilesTest, MeasurementExport) {
  SetSlot(0, 100, 228, 50, 110);
  pic.SlotName[0] = QStringLiteral("Dicke");
  pic.SlotDensity[0] = QStringLiteral("-1");
  // Kind 3 (area), and an empty slot: no lines.
  pic.SlotKind[1] = 3;
  pic.SlotX1[1] = 5;
  // A rectangle, exported with the same formulas; the depth 62.5 µm rounds to the even 62.
  pic.SlotKind[3] = 1;
  // Here y1 > y2, yet the row shows 100 µm and 9 × 4 = 36 pixels, so spans are taken regardless of
  // corner order. The diagonal is √(62.5²+100²) ≈ 117.9, printed as 118. The area 0.00625 mm²
  // prints as 0.006.
  SetSlot(3, 0, 8, 3, 0);
  pic.SlotName[3] = QStringLiteral("Rechteck");
  pic.SlotDensity[3] = QStringLiteral("33,3 %");
  ASSERT_TRUE(pic.SaveMeasurementText());
  const QByteArray expected = Header() +
                              "Nr.\tDescription\tDepth\tWidth\tDiagonal\tArea\tDensity\tPixel count\r\n"
                              "1.\tDicke\t1000 \xB5m\t2000 \xB5m\t2236 \xB5m\t2.000 mm\xB2\t-1\t7869 pixels\t\r\n"
                              "4.\tRechteck\t62 \xB5m\t100 \xB5m\t118 \xB5m\t0.006 mm\xB2\t33,3 %\t36 pixels\t\r\n";
  EXPECT_EQ(ReadFile(pic.FileName + ".txt"), expected);
  EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(MeasurementFilesTest, MeasurementExportRoundsExactHalvesToEvenInEveryColumn) {
  struct Case {
    int x1, x2, y1, y2;
    QByteArray line;
  };
  // Depth 8000 µm: 80 columns are 625 µm, 3 lines 100 µm, so the area is exactly 0.0625 mm².
  const Case cases[] = {
      {10, 90, 0, 3, "1.\t\t625 \xB5m\t100 \xB5m\t633 \xB5m\t0.062 mm\xB2\t-1\t324 pixels\t\r\n"},
      // 0.1875 mm² lies halfway as well and goes up to the even 0.188.
      {10, 250, 0, 3, "1.\t\t1875 \xB5m\t100 \xB5m\t1878 \xB5m\t0.188 mm\xB2\t-1\t964 pixels\t\r\n"},
  };
  // Each pass overwrites slot 0 and rewrites the export, so the file holds exactly the header and
  // this one line. The first case gives 81 × 4 = 324 pixels and a diagonal of √(625²+100²) ≈ 633.
  // The second gives 241 × 4 = 964 pixels and a diagonal of ≈ 1878.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.toStdString());
    SetSlot(0, c.x1, c.x2, c.y1, c.y2);
    ASSERT_TRUE(pic.SaveMeasurementText());
    EXPECT_EQ(ReadFile(pic.FileName + ".txt"),
              Header() + "Nr.\tDescription\tDepth\tWidth\tDiagonal\tArea\tDensity\tPixel count\r\n" + c.line);
  }
}

TEST_F(MeasurementFilesTest, MeasurementExportPrintsHugePixelCountsInFull) {
  // Coordinates of a damaged file: the pixel count is beyond any whole-number type.
  SetSlot(0, 2147483647, -2147483647, 2147483647, -2147483647);
  // Each span covers 4294967295 pixels once both corners are counted. Their exact product,
  // 18446744065119617025, appears as …024, the nearest value a double can hold.
  ASSERT_TRUE(pic.SaveMeasurementText());
  EXPECT_TRUE(ReadFile(pic.FileName + ".txt").contains("\t18446744065119617024 pixels\t\r\n"));
}

TEST_F(MeasurementFilesTest, MeasurementExportWithoutSlotsHasOnlyItsHeader) {
  // A slot of kind 2 with only X1 set yields no row either, leaving just the header and the column
  // titles.
  pic.SlotKind[0] = 2;
  pic.SlotX1[0] = 10;
  ASSERT_TRUE(pic.SaveMeasurementText());
  EXPECT_EQ(ReadFile(pic.FileName + ".txt"),
            Header() + "Nr.\tDescription\tDepth\tWidth\tDiagonal\tArea\tDensity\tPixel count\r\n");
}

TEST_F(MeasurementFilesTest, AnalysisAndAreaExports) {
  const char* r[] = {"1450 µm", "1700 µm", "1200 µm", "120 µm", "1330 µm", "1390 µm",
                     "41,2", "88,1", "60,5", "140,2", "38,0", "80,3"};
  // The first six texts are thicknesses. Entries 6 to 11 are density and greyscale pairs, and they
  // go only to the skin complete, epidermis and dermis rows; the other three rows carry a
  // thickness alone.
  for (int i = 0; i < 12; ++i) pic.AnalysisText[size_t(i)] = QString::fromUtf8(r[i]);
  ASSERT_TRUE(pic.SaveAnalysisText());
  const QByteArray body =
      "Description\tThickness\tDensity\tGreyscale\t\r\n"
      "skin complete\t1450 \xB5m\t41,2\t88,1\r\n"
      "skin max\t1700 \xB5m\r\n"
      "skin min\t1200 \xB5m\r\n"
      "epidermis/ entrance echo\t120 \xB5m\t60,5\t140,2\r\n"
      "dermis\t1330 \xB5m\t38,0\t80,3\r\n"
      "dermis +50% epidermis\t1390 \xB5m\r\n";
  EXPECT_EQ(ReadFile(pic.FileName + "_ANALYZE.txt"), Header() + body);

  // This record has no analysis texts, so the area export shows the six rows with empty cells,
  // then two blank lines, then the class lines exactly as given.
  TPicInfo fresh;
  fresh.FileName = pic.FileName;
  fresh.PatNr = pic.PatNr;
  fresh.Name = pic.Name;
  fresh.Vorname = pic.Vorname;
  fresh.AreaClassText = {QStringLiteral("Very Low\t0-30\t100\t10.00 %"), QStringLiteral("Low\t31-60\t200\t20.00 %"),
                         QStringLiteral("Medium\t61-90\t300\t30.00 %"), QStringLiteral("High\t91-255\t400\t40.00 %")};
  ASSERT_TRUE(fresh.SaveAreaText());
  EXPECT_EQ(ReadFile(pic.FileName + "_AREA_Measurement.txt"),
            Header() +
                "Description\tThickness\tDensity\tGreyscale\t\r\n"
                "skin complete\t\t\t\r\nskin max\t\r\nskin min\t\r\nepidermis/ entrance echo\t\t\t\r\n"
                "dermis\t\t\t\r\ndermis +50% epidermis\t\r\n\r\n\r\n"
                "Very Low\t0-30\t100\t10.00 %\r\nLow\t31-60\t200\t20.00 %\r\nMedium\t61-90\t300\t30.00 %\r\n"
                "High\t91-255\t400\t40.00 %\r\n");
}

TEST_F(MeasurementFilesTest, ExportFailures) {
  // The folder "fehlt" does not exist, so every save fails. Each failure shows the same error
  // dialog once, and the dialogs come in call order.
  pic.FileName = dir.filePath("fehlt/scan.d4w");
  EXPECT_FALSE(pic.SaveMeasurementText());
  EXPECT_FALSE(pic.SaveAnalysisText());
  EXPECT_FALSE(pic.SavePointFile(1));
  const QString error = QStringLiteral("Fehler beim Speichern.\rBitte versuchen Sie es erneut.");
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error), (QStringList{error, error, error}));
}

TEST_F(MeasurementFilesTest, PointFileRoundTrip) {
  // The point file holds PointLast, the two scale factors, and then an x,y pair for each index 0 …
  // PointLast. That makes three points here, and the argument is appended to ".2poly" to form the
  // suffix.
  pic.PointLast = 2;
  pic.PointScaleX = 977;
  pic.PointScaleY = 1302;
  pic.PointX[0] = 10, pic.PointY[0] = 20;
  pic.PointX[1] = -1, pic.PointY[1] = 400;
  pic.PointX[2] = 1023, pic.PointY[2] = 0;
  ASSERT_TRUE(pic.SavePointFile(3));
  EXPECT_EQ(ReadFile(pic.FileName + ".2poly3"), Ints({2, 977, 1302, 10, 20, -1, 400, 1023, 0}));

  TPicInfo q;
  q.FileName = pic.FileName;
  ASSERT_TRUE(q.LoadPointFile(3));
  EXPECT_EQ(q.PointLast, 2);
  EXPECT_EQ(q.PointScaleX, 977);
  EXPECT_EQ(q.PointScaleY, 1302);
  EXPECT_EQ(q.PointX[1], -1);
  EXPECT_EQ(q.PointY[1], 400);
  EXPECT_EQ(q.PointX[2], 1023);

  // No points: only the three numbers.
  pic.PointLast = -1;
  ASSERT_TRUE(pic.SavePointFile(4));
  EXPECT_EQ(ReadFile(pic.FileName + ".2poly4"), Ints({-1, 977, 1302}));
}

TEST_F(MeasurementFilesTest, OldAndNewPointFiles) {
  // The old ".poly" layout holds PointLast and the pairs with no scale factors. Loading it sets
  // both scales to -1, and points past PointLast keep their values, as PointX[5] = 99 shows.
  FileImage old(0);
  old.bytes = Ints({1, 5, 6, 7, 8});
  old.Save(pic.FileName + ".poly2");
  pic.PointX[5] = 99;
  ASSERT_TRUE(pic.LoadPointFile(2));
  EXPECT_EQ(pic.PointLast, 1);
  EXPECT_EQ(pic.PointScaleX, -1);
  EXPECT_EQ(pic.PointScaleY, -1);
  EXPECT_EQ(pic.PointX[0], 5);
  EXPECT_EQ(pic.PointY[1], 8);
  EXPECT_EQ(pic.PointX[5], 99);

  // With both, the new file wins.
  FileImage newer(0);
  newer.bytes = Ints({0, 1000, 1000, 42, 43});
  newer.Save(pic.FileName + ".2poly2");
  ASSERT_TRUE(pic.LoadPointFile(2));
  EXPECT_EQ(pic.PointLast, 0);
  EXPECT_EQ(pic.PointScaleX, 1000);
  EXPECT_EQ(pic.PointX[0], 42);

  // Neither: false, nothing changed.
  EXPECT_FALSE(pic.LoadPointFile(6));
  EXPECT_EQ(pic.PointX[0], 42);
  EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(MeasurementFilesTest, BrokenPointFilesAreReported) {
  struct Case {
    const char* suffix;
    QByteArray bytes;
  } cases[] = {{".2poly1", Ints({5, 1000, 1000, 1, 2})},  // says six points, holds one
               {".2poly1", Ints({1})},                     // no scale factors
               {".poly1", QByteArray("\x01\x00", 2)},
               {".2poly1", Ints({10000, 1, 1})}};          // more points than the record holds
  for (const Case& c : cases) {
    // Both names are removed on each pass, so only this case's file exists. A broken file returns
    // false, leaves PointLast at 7, and shows exactly one error dialog.
    QFile::remove(pic.FileName + ".poly1");
    QFile::remove(pic.FileName + ".2poly1");
    FileImage f(0);
    f.bytes = c.bytes;
    f.Save(pic.FileName + c.suffix);
    // Clearing the recorded dialogs lets each case count only its own error.
    dialogs.calls.clear();
    pic.PointLast = 7;
    EXPECT_FALSE(pic.LoadPointFile(1)) << c.suffix;
    EXPECT_EQ(pic.PointLast, 7);
    EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error),
              QStringList{QStringLiteral("Fehler beim Speichern.\rBitte versuchen Sie es erneut.")});
  }
}

TEST_F(MeasurementFilesTest, PointFilesThatAreNotRegularFilesAreMissingAndNeverOpened) {
  // The old name a FIFO, the new one a regular file: the new one is read, the FIFO never opened.
  zep::testing::FifoWatch old(pic.FileName + ".poly3");
  ASSERT_TRUE(old.Made());
  FileImage newer(0);
  newer.bytes = Ints({0, 1000, 1000, 42, 43});
  newer.Save(pic.FileName + ".2poly3");
  ASSERT_TRUE(pic.LoadPointFile(3));
  EXPECT_EQ(pic.PointX[0], 42);
  // Both FIFOs or folders: nothing there to load, and nothing to report.
  zep::testing::FifoWatch both(pic.FileName + ".2poly4");
  ASSERT_TRUE(both.Made());
  ASSERT_TRUE(QDir(dir.path()).mkdir(QFileInfo(pic.FileName + ".poly4").fileName()));
  // A FIFO and a folder count as missing files: false is returned, the points are unchanged, and
  // no dialog appears.
  EXPECT_FALSE(pic.LoadPointFile(4));
  EXPECT_EQ(pic.PointX[0], 42);
  EXPECT_TRUE(dialogs.calls.empty());
  EXPECT_FALSE(old.Opened());
  EXPECT_FALSE(both.Opened());
}
