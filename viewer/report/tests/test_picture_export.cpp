// The picture export: sizes of the three heights with and without bars and rotation, where each
// source pixel lands, the millimetre bars and the frame pixel by pixel, the proposed file name,
// the three writers, the patient details bytes, and the export run after "Weiter".
#include "viewer/report/ExportModel.h"
#include "viewer/report/PictureExport.h"
#include "viewer/report/tests/Fixtures.h"

#include "common/IniFile.h"
#include "common/ProgramFolder.h"
#include "testing/FakeDialogs.h"
#include "viewer/data/PicInfo.h"
#include "viewer/main/UnitGlobal.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tiffio.h>

namespace zep::report {
namespace {

// Builds one application object on the first call and returns the same one afterwards. argc and
// argv are static because Qt requires them to stay valid for the application's whole life. The
// object is never deleted, so it outlives every test in the process.
QGuiApplication& App() {
  static int argc = 1;
  static char name[] = "test_picture_export";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  return *app;
}

// A source whose every pixel has its own colour: column in the upper bits, row in the lower.
QRgb SourceColour(int x, int y) { return qRgb((x >> 4) & 0xFF, ((x & 0xF) << 4) | ((y >> 8) & 0xF), y & 0xFF); }
// Paints every pixel with SourceColour, so any pixel of a composed picture can be traced back to
// one source pixel. The column takes 12 bits and the row 12 bits, so colours stay distinct up to
// 4096 columns and 4096 rows.
QImage UniqueSource(int width, int height) {
  QImage source(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) source.setPixel(x, y, SourceColour(x, y));
  return source;
}

// Each case gives the source size, a format index, bars, rotation and the expected size. Bars add
// 19 pixels to both width and height. Raw 1024 × 384 with bars and rotation gives 384 + 19 = 403
// wide and 1024 + 19 = 1043 high. Long format 1024 × 384 with bars gives 1043 wide and 3 · 384 +
// 19 = 1171 high.
TEST(PictureExport, SizesOfTheThreeHeights) {
  const struct {
    int ws, hs, format;
    bool bars, rotate;
    int width, height;
  } cases[] = {
      {2048, 768, 1, false, false, 2048, 1536},  // standard format, high-resolution display
      {1024, 384, 0, true, true, 403, 1043},     // raw format with bars, rotated, normal display
      {1024, 384, 2, true, false, 1043, 1171},
      {2048, 768, 0, false, true, 768, 2048},
      {2048, 768, 2, true, true, 2323, 2067},
      {4096, 1536, 0, false, false, 4096, 1536},
  };
  for (const auto& c : cases) {
    QImage source(c.ws, c.hs, QImage::Format_ARGB32);
    source.fill(Qt::gray);
    // The repeat factor is format + 1, so each source row becomes 1, 2 or 3 rows. The depth of
    // 8000 µm sets only the millimetre segments. The size depends on source size, repeat, bars and
    // rotation alone, as ComposedExportSize's arguments show.
    const QImage out = ComposeExportImage(source, c.format + 1, c.bars, c.rotate, 8000);
    EXPECT_EQ(out.size(), QSize(c.width, c.height)) << c.ws << "x" << c.hs << " k=" << c.format + 1;
  }
}

// Without bars or rotation the picture keeps the source width and is k times as high. Source row y
// fills output rows k·y through k·y + k − 1; with k = 3, row 4 fills rows 12, 13 and 14. The two
// rightmost columns come out kBarBlack for every k checked, whatever the source holds there.
TEST(PictureExport, EverySourcePixelLandsOnItsRowsAndTheLastTwoColumnsStayBlack) {
  const int ws = 40, hs = 12;
  const QImage source = UniqueSource(ws, hs);
  for (int k = 1; k <= 3; ++k) {
    const QImage out = ComposeExportImage(source, k, false, false, 8000);
    for (int y = 0; y < hs; ++y)
      for (int j = 0; j < k; ++j) {
        // ASSERT ends the test at the first misplaced pixel instead of reporting every one of up
        // to 38 × 12 × 3.
        for (int x = 0; x < ws - 2; ++x) ASSERT_EQ(out.pixel(x, k * y + j), SourceColour(x, y)) << x << "," << y;
        EXPECT_EQ(out.pixel(ws - 2, k * y + j), kBarBlack);
        EXPECT_EQ(out.pixel(ws - 1, k * y + j), kBarBlack);
      }
  }
}

// Rotation makes the source's lines run left to right. Output column k·y + j holds source row hs −
// 1 − y, so the last source row comes first. Output row x holds source column x. The result is
// k·hs wide and ws high, and the blackened last source column ends up as the bottom row.
TEST(PictureExport, RotatedTheLinesRunFromLeftToRightAndTheDepthDownward) {
  const int ws = 40, hs = 12;
  const QImage source = UniqueSource(ws, hs);
  for (int k = 1; k <= 3; ++k) {
    const QImage out = ComposeExportImage(source, k, false, true, 8000);
    ASSERT_EQ(out.size(), QSize(k * hs, ws));
    for (int y = 0; y < hs; ++y)
      for (int j = 0; j < k; ++j)
        for (int x = 0; x < ws - 2; ++x)
          ASSERT_EQ(out.pixel(k * y + j, x), SourceColour(x, hs - 1 - y)) << x << "," << y;
    EXPECT_EQ(out.pixel(0, ws - 1), kBarBlack);
  }
}

TEST(PictureExport, WithBarsThePictureSitsInsideTheMargin) {
  const int ws = 60, hs = 30;
  const QImage source = UniqueSource(ws, hs);
  // Only the second of each pair of repeated rows, 2y + 5, is checked. The loop starts at x = 1
  // because source column 0 lands on column 15, which the frame paints.
  const QImage out = ComposeExportImage(source, 2, true, false, 8000);
  // Away from the frame columns (up to 15) and rows the picture is untouched: x + 15, 2y + 4.
  for (int y = 0; y < hs; ++y)
    for (int x = 1; x < ws - 2; ++x) ASSERT_EQ(out.pixel(x + 15, 2 * y + 4 + 1), SourceColour(x, y));
  // Turned, with repeat 1, output column y + 19 and row x + 4 hold source pixel (x, hs − 1 − y).
  // The loop stops at y = hs − 4 because columns 19 + hs − 4 onward belong to the frame.
  const QImage turned = ComposeExportImage(source, 1, true, true, 8000);
  // Turned, the picture reaches the right edge, where the frame's four columns cover it.
  for (int y = 0; y < hs - 4; ++y)
    for (int x = 0; x < ws - 2; ++x) ASSERT_EQ(turned.pixel(y + 19, x + 4), SourceColour(x, hs - 1 - y));
}

// One case of the millimetre bars: source size, rotation, picture depth in µm, and the expected
// length in pixels of one alternating segment on the bottom bar and on the left bar.
struct BarCase {
  int ws, hs;
  bool rotate;
  double depthUm;
  int bottom, left;  // segment lengths
};

TEST(PictureExport, MillimetreBarsAlternateFromBlackInSegmentsOfOneMillimetre) {
  const BarCase cases[] = {
      {1024, 384, false, 8000, 130, 30},   // 1043 / 8 = 130.375; (403 - 19) / 12.8 = 30
      {1024, 384, true, 8000, 30, 130},    // (403 - 19) / 12.8; 1043 / 8
      {2048, 768, false, 4000, 517, 60},   // 2067 / 4 = 516.75; 768 / 12.8 = 60
      {100, 416, true, 8000, 32, 15},      // 416 / 12.8 = 32.5 goes to the even 32; 119 / 8 = 14.875
  };
  for (const BarCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ws << "x" << c.hs << (c.rotate ? " rotated" : ""));
    QImage source(c.ws, c.hs, QImage::Format_ARGB32);
    source.fill(qRgb(90, 90, 90));
    const QImage out = ComposeExportImage(source, 1, true, c.rotate, c.depthUm);
    const int w = out.width(), h = out.height();
    // The two columns at the right edge belong to the frame.
    for (int x = 19; x < w - 2; ++x) {
      const QRgb expected = ((x - 19) / c.bottom) % 2 == 0 ? kBarBlack : kBarWhite;
      for (int y = h - 11; y <= h - 4; ++y) ASSERT_EQ(out.pixel(x, y), expected) << x << "," << y;
    }
    // The left bar fills columns 4 to 11 from row h − 16 up to row 4, counted from h − 15. With
    // 30, the first black run is rows h − 16 to h − 44 (29 rows), and row h − 45 starts the first
    // white run.
    for (int y = h - 16; y >= 4; --y) {
      const QRgb expected = ((h - 15 - y) / c.left) % 2 == 0 ? kBarBlack : kBarWhite;
      for (int x = 4; x <= 11; ++x) ASSERT_EQ(out.pixel(x, y), expected) << x << "," << y;
    }
  }
}

// A 200 × 100 source with bars gives 219 × 119. The frame is alternating white and grey one-pixel
// lines in several places: rows 0–3, rows h − 15 to h − 12 above the bottom bar, the last three
// rows, and columns 0–3 and 12–15 around the left bar. At the right edge, w − 1 is white, w − 2
// grey, and w − 3 and w − 4 white. Column 16, row 4 holds the source grey.
TEST(PictureExport, TheFrame) {
  QImage source(200, 100, QImage::Format_ARGB32);
  source.fill(qRgb(90, 90, 90));
  const QImage out = ComposeExportImage(source, 1, true, false, 8000);
  const int w = out.width(), h = out.height();
  const QRgb white = kBarWhite, grey = kBarGrey;
  const struct {
    int x, y;
    QRgb colour;
  } cases[] = {
      {0, 0, white},        {50, 1, grey},         {50, 2, white},        {50, 3, grey},
      {50, h - 15, white},  {50, h - 14, grey},    {50, h - 13, white},   {50, h - 12, grey},
      {50, h - 3, white},   {50, h - 2, grey},     {50, h - 1, white},    {w - 1, 50, white},
      {w - 2, 50, grey},    {w - 3, 50, white},    {w - 4, 50, white},    {0, 50, white},
      {1, 50, grey},        {2, 50, white},        {3, 50, grey},         {12, 50, white},
      {13, 50, grey},       {14, 50, white},       {15, 50, grey},        {w - 3, h - 12, white},
      {15, h - 15, white},  {15, h - 13, white},   {14, h - 14, grey},    {12, h - 14, grey},
      {3, h - 15, white},   {2, h - 14, grey},     {7, h - 8, white},     {3, h - 13, white},
      {11, h - 4, white},   {w - 5, 50, kBarBlack},  {w - 6, 50, kBarBlack},  // the last two source columns
      {16, 4, qRgb(90, 90, 90)},
  };
  for (const auto& c : cases) EXPECT_EQ(out.pixel(c.x, c.y), c.colour) << c.x << "," << c.y;
}

// TurnDepthDownward alone turns 30 × 8 into 8 × 30 with out(y, x) = source(x, 7 − y). This is the
// mapping ComposeExportImage shows when rotating with repeat 1.
TEST(PictureExport, TurnedDepthDownwardKeepsEveryPixel) {
  const QImage source = UniqueSource(30, 8);
  const QImage out = TurnDepthDownward(source);
  ASSERT_EQ(out.size(), QSize(8, 30));
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 30; ++x) ASSERT_EQ(out.pixel(y, x), SourceColour(x, 7 - y));
}

// ---- file names ----

TPicInfo Patient() { return fixtures::PatientScan(); }

TEST(PictureExport, TheProposedFileName) {
  const struct {
    const char* name;
    const char* vorname;
    const char* diag;
    const char* time;
    const char* expected;
  } cases[] = {
      {"Müller", "Jürgen", "Kontrolle", "09:12:40", "Müller_Jürgen_Kontrolle_14.03.2024_09_12_40.bmp"},
      {"Wei:ß/Test", "A", "B", "09:12:40", "Wei_ß_Test_A_B_14.03.2024_09_12_40.bmp"},
      {"Abcdefghijklmnopqrstuvwxyz", "Abcdefghijklmno", "Diagnose mit sehr langem Text", "09:12:40",
       "Abcdefghijklmnopqrst_Abcdefghij_Diagnose mit sehr la_14.03.2024_09_12_40.bmp"},
      {"a\"b*c/d:e<f>g?h\\i|j", "x", "y", "1", "a_b_c_d_e_f_g_h_i_j_x_y_14.03.2024_1.bmp"},
      {"Name", "Vor", "../../etc/passwd", "09:12:40", "Name_Vor_______etc_passwd_14.03.2024_09_12_40.bmp"},
      {"..", "..", "...", "09:12:40.", "__________14.03.2024_09_12_40.bmp"},
      {"Zeile\nzwei", "", "", "", "Zeile_zwei___14.03.2024_.bmp"},
  };
  for (const auto& c : cases) {
    TPicInfo pic = Patient();
    pic.Name = QString::fromUtf8(c.name);
    pic.Vorname = QString::fromUtf8(c.vorname);
    pic.Diag = QString::fromUtf8(c.diag);
    pic.Time = QString::fromUtf8(c.time);
    const QString name = ProposedExportFileName(pic, "bmp");
    EXPECT_EQ(name, QString::fromUtf8(c.expected)) << c.name;
    EXPECT_TRUE(IsSafeFileName(name)) << c.name;
  }
}

// These names are unsafe: the empty name, "." and "..", names with a slash, and names holding ".."
// anywhere, whether inside as in "a_.._b" or at the end as in "x..". A single leading dot, as in
// ".hidden", is allowed.
TEST(PictureExport, SafeFileNames) {
  const struct {
    const char* name;
    bool safe;
  } cases[] = {{"a.bmp", true}, {".hidden", true}, {"a_.._b", false}, {"..", false}, {".", false},
               {"", false},     {"a/b", false},    {"/etc", false},    {"x..", false}};
  for (const auto& c : cases) EXPECT_EQ(IsSafeFileName(QLatin1String(c.name)), c.safe) << c.name;
}

// The filter order fixes the 1-based filter index the save dialog reports: Bitmap 1, JPEG 2, TIFF
// 3. Title language 0 is German, and the other values tried, 1 and 3, give English. The clipboard
// text uses \r as its line break.
TEST(PictureExport, FiltersExtensionsAndTitles) {
  EXPECT_EQ(ExportFilters(), (QStringList{"Bitmaps (*.bmp)", "JPEG Bilder (*.jpg)", "TIFF (*.tif)"}));
  EXPECT_EQ(ExportExtension(kBitmap), "bmp");
  EXPECT_EQ(ExportExtension(kJpeg), "jpg");
  EXPECT_EQ(ExportExtension(kTiff), "tif");
  EXPECT_EQ(ExportSaveTitle(0), "Aktuelles Bild exportieren");
  EXPECT_EQ(ExportSaveTitle(1), "Export current image");
  EXPECT_EQ(ExportSaveTitle(3), "Export current image");
  EXPECT_EQ(ClipboardDoneTitle(), "Export erfolgreich.");
  EXPECT_EQ(ClipboardDoneText(),
            "Die aktuelle Ansicht wurde erfolgreich\rin die Windows-Zwischenablage (Clipboard) uebertragen.");
  EXPECT_EQ(kClipboardMessageMs, 3000);
}

// ---- writers ----

class Writers : public ::testing::Test {
 protected:
  // Each writer test gets a fresh temporary folder, removed when the fixture is destroyed. It also
  // gets a 403 × 1043 picture with every pixel distinct, the size of a raw-format export with bars
  // and rotation.
  void SetUp() override {
    App();
    ASSERT_TRUE(folder.isValid());
    picture = UniqueSource(403, 1043);
  }
  // Returns the whole file, or an empty array when it cannot be opened. A missing file therefore
  // never equals a non-empty written one.
  QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  QTemporaryDir folder;
  QImage picture;
};

// Reads a little-endian 32-bit value at byte offset at. Each byte goes through quint8 first, so a
// byte above 127 is not sign-extended into the upper bits.
qint32 Le32(const QByteArray& b, int at) {
  return qint32(quint8(b[at])) | qint32(quint8(b[at + 1])) << 8 | qint32(quint8(b[at + 2])) << 16 |
         qint32(quint8(b[at + 3])) << 24;
}

// In a BMP the info header follows the 14-byte file header. Width is at offset 18, height at 22,
// and bits per pixel at 28, here 24. The picture is read back and compared at every 7th row and
// every 5th column.
TEST_F(Writers, BitmapIsA24BitBmpOfEveryPixel) {
  const QString path = folder.filePath("a.bmp");
  QString error;
  ASSERT_TRUE(WriteExportPicture(picture, path, kBitmap, &error)) << error.toStdString();
  const QByteArray bmp = Bytes(path);
  EXPECT_TRUE(bmp.startsWith("BM"));
  EXPECT_EQ(Le32(bmp, 18), 403);
  EXPECT_EQ(Le32(bmp, 22), 1043);
  EXPECT_EQ(quint8(bmp[28]), 24);
  const QImage back(path);
  ASSERT_EQ(back.size(), picture.size());
  for (int y = 0; y < back.height(); y += 7)
    for (int x = 0; x < back.width(); x += 5) ASSERT_EQ(back.pixel(x, y), picture.pixel(x, y));
}

// The export writes in strips of rows what the composed picture holds: byte for byte the
// bitmap of ComposeExportImage, whichever rows a strip boundary cuts, and the same picture in
// the other file types.
TEST_F(Writers, TheComposedExportIsThePictureComposedWhole) {
  // Each case gives source size, repeat, bars and rotation. The cases range from 403 × 97 down to
  // a 2 × 1 source with bars and rotation.
  const struct {
    int ws, hs, repeat;
    bool bars, rotate;
  } cases[] = {
      {403, 97, 1, false, false}, {403, 97, 3, true, false}, {403, 97, 2, true, true},
      {130, 300, 3, false, true}, {64, 64, 1, true, false},  {2, 1, 2, true, true},
  };
  for (const auto& c : cases) {
    const QImage source = UniqueSource(c.ws, c.hs);
    const QImage whole = ComposeExportImage(source, c.repeat, c.bars, c.rotate, 6400);
    // ComposedExportSize has to predict the composed size from source size, repeat, bars and
    // rotation alone.
    EXPECT_EQ(ComposedExportSize(source.size(), c.repeat, c.bars, c.rotate), whole.size());
    const QString expected = folder.filePath("whole.bmp"), streamed = folder.filePath("streamed.bmp");
    // The whole picture written by WriteBmp is the reference. The export written in strips must
    // match it byte for byte, and the same holds for the TIFF pair.
    ASSERT_TRUE(WriteBmp(whole, expected, nullptr));
    QString error;
    ASSERT_TRUE(WriteComposedExport(source, c.repeat, c.bars, c.rotate, 6400, streamed, kBitmap, &error))
        << error.toStdString();
    EXPECT_EQ(Bytes(streamed), Bytes(expected)) << c.ws << "x" << c.hs << " k" << c.repeat << c.bars << c.rotate;
    const QString tiff = folder.filePath("streamed.tif"), wholeTiff = folder.filePath("whole.tif");
    ASSERT_TRUE(WriteComposedExport(source, c.repeat, c.bars, c.rotate, 6400, tiff, kTiff, nullptr));
    ASSERT_TRUE(WriteTiff(whole, wholeTiff, nullptr));
    EXPECT_EQ(Bytes(tiff), Bytes(wholeTiff));
  }
  // A null source image makes the composed export return false.
  EXPECT_FALSE(WriteComposedExport(QImage(), 1, false, false, 6400, folder.filePath("leer.bmp"), kBitmap, nullptr));
  // A translucent source or one of another format composes as its opaque RGB32 copy does.
  QImage translucent = UniqueSource(40, 20);
  translucent.setPixel(5, 5, qRgba(200, 100, 50, 7));
  for (const QImage& other : {translucent, translucent.convertToFormat(QImage::Format_RGB888)})
    for (const bool rotate : {false, true})
      EXPECT_EQ(ComposeExportImage(other, 2, true, rotate, 6400),
                ComposeExportImage(other.convertToFormat(QImage::Format_RGB32), 2, true, rotate, 6400));
}

// Every JPEG starts with the start-of-image marker FF D8 followed by the FF of the next marker.
// Because JPEG is lossy, only the size of the detailed picture is compared.
TEST_F(Writers, JpegWithTheEncodersDefaults) {
  const QString path = folder.filePath("a.jpg");
  ASSERT_TRUE(WriteExportPicture(picture, path, kJpeg, nullptr));
  const QByteArray jpeg = Bytes(path);
  EXPECT_TRUE(jpeg.startsWith("\xFF\xD8\xFF"));
  const QImage back(path);
  EXPECT_EQ(back.size(), picture.size());
  // A flat picture comes back within the loss of quality 75.
  QImage flat(64, 64, QImage::Format_ARGB32);
  flat.fill(qRgb(200, 100, 50));
  ASSERT_TRUE(WriteExportPicture(flat, path, kJpeg, nullptr));
  // The flat 64 × 64 colour is read at its centre and must lie within 3 of each channel.
  const QRgb p = QImage(path).pixel(32, 32);
  EXPECT_NEAR(qRed(p), 200, 3);
  EXPECT_NEAR(qGreen(p), 100, 3);
  EXPECT_NEAR(qBlue(p), 50, 3);
}

// Baseline RGB here means 8 bits, 3 samples, no compression and interleaved samples. So bytes 3x,
// 3x + 1 and 3x + 2 of a scanline are the red, green and blue of pixel x. The check covers every
// 13th row and every 11th column.
TEST_F(Writers, TiffIsABaselineRgbTiffOfEveryPixel) {
  const QString path = folder.filePath("a.tif");
  ASSERT_TRUE(WriteExportPicture(picture, path, kTiff, nullptr));
  TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "r");
  ASSERT_NE(tiff, nullptr);
  std::uint32_t width = 0, height = 0;
  std::uint16_t bits = 0, samples = 0, photometric = 0, compression = 0, planar = 0;
  TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
  TIFFGetField(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
  TIFFGetField(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
  TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
  TIFFGetField(tiff, TIFFTAG_COMPRESSION, &compression);
  TIFFGetField(tiff, TIFFTAG_PLANARCONFIG, &planar);
  EXPECT_EQ(width, 403u);
  EXPECT_EQ(height, 1043u);
  EXPECT_EQ(bits, 8);
  EXPECT_EQ(samples, 3);
  EXPECT_EQ(photometric, PHOTOMETRIC_RGB);
  EXPECT_EQ(compression, COMPRESSION_NONE);
  EXPECT_EQ(planar, PLANARCONFIG_CONTIG);
  std::vector<std::uint8_t> row(static_cast<std::size_t>(TIFFScanlineSize(tiff)));
  for (std::uint32_t y = 0; y < height; y += 13) {
    // TIFFReadScanline returns 1 on success. Sample plane 0 is the only plane in contiguous
    // layout.
    ASSERT_EQ(TIFFReadScanline(tiff, row.data(), y, 0), 1);
    for (std::uint32_t x = 0; x < width; x += 11) {
      const QRgb p = picture.pixel(int(x), int(y));
      ASSERT_EQ(row[3 * x], qRed(p));
      ASSERT_EQ(row[3 * x + 1], qGreen(p));
      ASSERT_EQ(row[3 * x + 2], qBlue(p));
    }
  }
  TIFFClose(tiff);
}

// The folder "none" is never created, so each writer fails to open its file and must fill in an
// error text. The ".x" extension shows that the file type comes from the argument, not from the
// name.
TEST_F(Writers, AFolderThatIsNotThereFailsEveryWriter) {
  for (int type : {kBitmap, kJpeg, kTiff}) {
    QString error;
    EXPECT_FALSE(WriteExportPicture(picture, folder.filePath("none/a.x"), type, &error)) << type;
    EXPECT_FALSE(error.isEmpty());
  }
}

// The details go, as single-byte text, to the picture path plus ".txt". The file holds a leading
// CRLF, a heading with a tab and the picture path, then patient number, surname, first name,
// birthday, sex, localisation, examiner and diagnosis, each ending in CRLF. ü and ß are the bytes
// FC and DF, and the diagnosis line carries a trailing space.
TEST_F(Writers, PatientDetailsBytes) {
  const TPicInfo pic = Patient();
  const QString path = folder.filePath("Bild.bmp");
  ASSERT_TRUE(WritePatientDetails(pic, path, nullptr));
  const QByteArray expected = "\r\nZEP-Kutoscan\t- Patient Details for Exportfile: " + QFile::encodeName(path) +
                              "\r\n4711\r\nM\xFCller\r\nJ\xFCrgen\r\n12.08.1964\r\nm\r\nUnterarm links\r\n"
                              "Dr. Wei\xDF\r\nKontrolle \r\n";
  EXPECT_EQ(Bytes(path + ".txt"), expected);
  // Created anew: a longer old file leaves nothing behind.
  TPicInfo shorter = pic;
  shorter.Diag.clear();
  ASSERT_TRUE(WritePatientDetails(shorter, path, nullptr));
  EXPECT_TRUE(Bytes(path + ".txt").endsWith("Dr. Wei\xDF\r\n \r\n"));
}

// A character outside the single-byte code page, here Ł, makes the write fail. The character comes
// back through the last argument, and no .txt file is left. A folder that does not exist fails as
// well.
TEST_F(Writers, PatientDetailsTheCodePageCannotHoldAreRefused) {
  TPicInfo pic = Patient();
  pic.Name = QStringLiteral("Łukasz");
  QString unencodable;
  EXPECT_FALSE(WritePatientDetails(pic, folder.filePath("b.bmp"), &unencodable));
  EXPECT_EQ(unencodable, QStringLiteral("Ł"));
  EXPECT_FALSE(QFile::exists(folder.filePath("b.bmp.txt")));
  EXPECT_FALSE(WritePatientDetails(Patient(), folder.filePath("none/b.bmp"), nullptr));
}

// ---- the dialog and the run ----

TEST(ExportDialog, TheScreenCopyDisablesThePictureControls) {
  // The settings are, in order, format, file type, bars, rotation and screen copy. Screen copy
  // disables the picture controls. Out-of-range choices are clamped: format 7 to 2, file type −1
  // to 0. Continue moves the state from Open to Continued. The three format items match repeat
  // factors 1, 2 and 3: 384, 2 · 384 = 768 and 3 · 384 = 1152.
  ExportDialogModel model({1, kBitmap, true, false, false});
  EXPECT_TRUE(model.PictureControlsEnabled());
  model.SetScreenCopy(true);
  EXPECT_FALSE(model.PictureControlsEnabled());
  model.SetFormat(7);
  model.SetFileType(-1);
  EXPECT_EQ(model.Settings().format, 2);
  EXPECT_EQ(model.Settings().fileType, 0);
  EXPECT_EQ(model.GetState(), ExportDialogModel::State::Open);
  model.Continue();
  EXPECT_EQ(model.GetState(), ExportDialogModel::State::Continued);
  EXPECT_EQ(ExportDialogModel::FormatItems(), (QStringList{"Rohformat 384x1024 Pixel", "Standardformat 768x1024 Pixel",
                                                           "Langformat 1152x1024 Pixel"}));
  EXPECT_EQ(ExportDialogModel::FileTypeItems(), (QStringList{"Bitmap", "JPEG", "TIFF"}));
}

TEST(ExportDialog, SettingsInAndOut) {
  // ExportDatei holds the file type as its number, and 2 is kTiff. StoreExportSettings writes the
  // same five fields back into a fresh settings object.
  TProgramSettings settings;
  settings.ExportFormat = 2;
  settings.ExportDatei = 2;
  settings.mmBalken = false;
  settings.Export90Grad = true;
  settings.ExportScreenCopy = true;
  const ExportSettings shown = ExportSettingsOf(settings);
  EXPECT_EQ(shown, (ExportSettings{2, kTiff, false, true, true}));
  TProgramSettings other;
  StoreExportSettings(shown, other);
  EXPECT_EQ(other.ExportFormat, 2);
  EXPECT_EQ(other.ExportDatei, 2);
  EXPECT_FALSE(other.mmBalken);
  EXPECT_TRUE(other.Export90Grad);
  EXPECT_TRUE(other.ExportScreenCopy);
}

// ExportRun builds on the Writers folder. Paths point into that folder, so the settings file is
// written there. The display bitmap is a flat 2048 × 768 and the screen copy a flat 800 × 600.
class ExportRun : public Writers {
 protected:
  void SetUp() override {
    Writers::SetUp();
    paths = PathsFor(folder.path());
    pic = Patient();
    bitmap = QImage(2048, 768, QImage::Format_ARGB32);
    bitmap.fill(qRgb(10, 60, 90));
    screen = QImage(800, 600, QImage::Format_ARGB32);
    screen.fill(qRgb(200, 200, 200));
  }
  // Runs the export with the given choices. The save-dialog callback records the request in asked
  // and returns answer. std::nullopt means Cancel; a SaveAnswer holds the chosen path and 1-based
  // filter index. Messages are collected in dialogs.
  ExportResult Run(const ExportSettings& chosen, std::optional<SaveAnswer> answer) {
    return RunPictureExport(pic, bitmap, screen, chosen, settings, paths,
                            [&](const SaveRequest& request) {
                              asked = request;
                              return answer;
                            },
                            dialogs);
  }
  ProgramPaths paths;
  TProgramSettings settings;
  FakeDialogs dialogs;
  TPicInfo pic;
  QImage bitmap, screen;
  SaveRequest asked;
};

// The request carries the title for the language, all three filters and the file type's filter
// index (JPEG 2, TIFF 3). It also carries that type's extension, the remembered folder, and the
// proposed name with the extension. Language 1 switches the title to English.
TEST_F(ExportRun, TheSaveDialogIsAskedWithTheChosenSettings) {
  settings.ExportVerzeichnis = QStringLiteral("/daten/export");
  Run({1, kJpeg, true, false, false}, std::nullopt);
  EXPECT_EQ(asked.title, "Aktuelles Bild exportieren");
  EXPECT_EQ(asked.filters, ExportFilters());
  EXPECT_EQ(asked.filterIndex, 2);
  EXPECT_EQ(asked.defaultSuffix, "jpg");
  EXPECT_EQ(asked.folder, "/daten/export");
  EXPECT_EQ(asked.fileName, QStringLiteral("Müller_Jürgen_Kontrolle_14.03.2024_09_12_40.jpg"));
  settings.Language = 1;
  Run({1, kTiff, true, false, false}, std::nullopt);
  EXPECT_EQ(asked.title, "Export current image");
  EXPECT_EQ(asked.filterIndex, 3);
}

// Cancel still stores the dialog's choices in the Misc section of the settings file, returns
// Cancelled and shows no message.
TEST_F(ExportRun, CancelInTheSaveDialogKeepsTheDialogsSettingsSaved) {
  const ExportResult result = Run({2, kTiff, false, true, false}, std::nullopt);
  EXPECT_EQ(result.outcome, ExportOutcome::Cancelled);
  const IniFile ini(paths.settingsFile);
  EXPECT_EQ(ini.ReadInteger("Misc", "ExportFormat", -1), 2);
  EXPECT_EQ(ini.ReadInteger("Misc", "ExportDatei", -1), 2);
  EXPECT_FALSE(ini.ReadBool("Misc", "mmBalken", true));
  EXPECT_TRUE(ini.ReadBool("Misc", "Export90Grad", false));
  EXPECT_TRUE(dialogs.calls.empty());
}

// Answering filter 3 writes a TIFF, even though the dialog chose JPEG and the name ends in .jpg.
// The stored file type stays the dialog's JPEG. The chosen folder is remembered in memory and in
// the settings file, and the patient details are written beside the picture.
TEST_F(ExportRun, TheChosenFilterDecidesTheFormatAndTheFolderIsRemembered) {
  const QString path = folder.filePath("bild.jpg");
  const ExportResult result = Run({0, kJpeg, true, true, false}, SaveAnswer{path, 3});
  EXPECT_EQ(result.outcome, ExportOutcome::Written);
  EXPECT_TRUE(result.patientDetails);
  const QByteArray bytes = Bytes(path);
  EXPECT_TRUE(bytes.startsWith("II*") || bytes.startsWith("MM"));  // TIFF, whatever the name says
  EXPECT_EQ(settings.ExportDatei, kJpeg);
  EXPECT_EQ(settings.ExportVerzeichnis, folder.path());
  const IniFile ini(paths.settingsFile);
  EXPECT_EQ(ini.ReadString("Misc", "ExportVerzeichnis", ""), folder.path());
  EXPECT_EQ(ini.ReadInteger("Misc", "ExportDatei", -1), kJpeg);
  EXPECT_TRUE(QFile::exists(path + ".txt"));
  // Raw format, rotated, with bars, from the 2048 × 768 display bitmap.
  TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "r");
  ASSERT_NE(tiff, nullptr);
  std::uint32_t width = 0, height = 0;
  TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
  TIFFClose(tiff);
  EXPECT_EQ(width, 768u + 19);
  EXPECT_EQ(height, 2048u + 19);
}

// With screen copy on, the 800 × 600 screen image is written unchanged, with its size and colour
// kept.
TEST_F(ExportRun, TheScreenCopyIsWrittenAsItIs) {
  const QString path = folder.filePath("schirm.bmp");
  ASSERT_EQ(Run({1, kBitmap, true, true, true}, SaveAnswer{path, 1}).outcome, ExportOutcome::Written);
  const QImage back(path);
  EXPECT_EQ(back.size(), QSize(800, 600));
  EXPECT_EQ(back.pixel(400, 300), qRgb(200, 200, 200));
}

// A write into a missing folder shows exactly one message and leaves the remembered folder empty.
TEST_F(ExportRun, APictureThatCannotBeWrittenIsReported) {
  const ExportResult result = Run({1, kBitmap, true, false, false}, SaveAnswer{folder.filePath("none/x.bmp"), 1});
  EXPECT_EQ(result.outcome, ExportOutcome::Failed);
  EXPECT_EQ(dialogs.Texts(), QStringList{"Fehler beim Speichern.\rBitte versuchen Sie es erneut."});
  EXPECT_TRUE(settings.ExportVerzeichnis.isEmpty());
}

// Details the code page cannot hold do not stop the picture. The picture is written,
// patientDetails is false, and the one message names the character.
TEST_F(ExportRun, PatientDetailsTheCodePageCannotHoldAreNamed) {
  pic.Vorname = QStringLiteral("Łukasz");
  const QString path = folder.filePath("x.bmp");
  const ExportResult result = Run({1, kBitmap, false, false, false}, SaveAnswer{path, 1});
  EXPECT_EQ(result.outcome, ExportOutcome::Written);
  EXPECT_FALSE(result.patientDetails);
  EXPECT_TRUE(QFile::exists(path));
  EXPECT_EQ(dialogs.Texts(), QStringList{QStringLiteral("Diese Zeichen können in der Datei nicht gespeichert werden: Ł")});
}

}  // namespace
}  // namespace zep::report
