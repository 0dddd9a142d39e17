/*
 * Composes export pictures from a scan bitmap and writes them as BMP, JPEG or TIFF, along with the
 * patient-details text file and the helpers that name the export. ExportComposer turns or repeats
 * the source rows, adds millimetre bars and a frame, and can fill any band of output rows. For
 * bitmaps, WriteBmpRows composes and writes 64 rows at a time, while JPEG and TIFF receive the
 * whole composed image. Rows clips every drawing call to its band, so bars and frame can be drawn
 * strip by strip using coordinates of the whole picture.
 */
#include "viewer/report/PictureExport.h"

#include "common/LegacyText.h"
#include "common/Numbers.h"
#include "viewer/data/PicInfo.h"
#include "viewer/main/Language.h"
#include "viewer/main/UnitGlobal.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageWriter>

#include <tiffio.h>

#include <algorithm>
#include <functional>
#include <cstring>
#include <vector>

namespace zep::report {

ExportSettings ExportSettingsOf(const TProgramSettings& s) {
  // Stored indices are clamped to 0..2, so a settings file holding other values still gives a
  // valid dialog state; the three flags pass through unchanged.
  return {std::clamp(s.ExportFormat, 0, 2), std::clamp(s.ExportDatei, 0, 2), s.mmBalken, s.Export90Grad,
          s.ExportScreenCopy};
}

void StoreExportSettings(const ExportSettings& chosen, TProgramSettings& s) {
  s.ExportFormat = chosen.format;
  s.ExportDatei = chosen.fileType;
  s.mmBalken = chosen.mmBars;
  s.Export90Grad = chosen.rotate;
  s.ExportScreenCopy = chosen.screenCopy;
}

namespace {

// Rows first … first + count − 1 of an export image of width × height pixels, held in the
// first rows of `strip`. Composing, bars and frame address pixels of the whole image; whatever falls outside
// the strip is left out, so that a large picture can be made and written a strip at a time.
struct Rows {
  QImage& strip;
  int first;
  int count;
  int width;
  int height;
  int End() const { return first + count; }
  // Maps a whole-image row y to strip row y - first; callers keep y from first to End() - 1.
  QRgb* Row(int y) const { return reinterpret_cast<QRgb*>(strip.scanLine(y - first)); }
};

void Pixel(const Rows& r, int x, int y, QRgb colour) {
  // Writes only inside the image's width and the strip's rows; anything else is dropped.
  if (x >= 0 && x < r.width && y >= r.first && y < r.End()) r.Row(y)[x] = colour;
}

void Row(const Rows& r, int y, QRgb colour) {
  if (y >= r.first && y < r.End()) std::fill_n(r.Row(y), r.width, colour);
}

void Column(const Rows& r, int x, int fromRow, int toRow, QRgb colour) {
  // toRow is inclusive, and rows before the strip are skipped by starting at first.
  for (int y = std::max(fromRow, r.first); y <= toRow && y < r.End(); ++y) Pixel(r, x, y, colour);
}

// Rounds half to even and never goes below 1, so a segment is at least one pixel long and the
// division by it in DrawBars cannot be by zero.
int SegmentLength(double value) { return std::max<int>(1, static_cast<int>(RoundHalfEven(value))); }

// Draws a bottom bar in rows h-11..h-4 and a left bar in columns 4..11, each made of alternating
// black and white segments. The bottom bar divides the width by depth unless rotated, and by
// widthMm (12.8) when rotated; e.g. unrotated with w = 800 and depthUm 8000, each segment is
// round(800 / 8) = 100 pixels.
void DrawBars(const Rows& r, bool rotated, double depthUm) {
  const int w = r.width, h = r.height;
  const double depthMm = depthUm / 1000.0;
  const double widthMm = 12.8;
  const int bottom = SegmentLength(rotated ? (w - kBarMargin) / widthMm : w / depthMm);
  const int left = SegmentLength(rotated ? h / depthMm : (h - kBarMargin) / widthMm);
  for (int y = std::max(h - 11, r.first); y <= h - 4 && y < r.End(); ++y)
    for (int x = kBarMargin; x < w; ++x) Pixel(r, x, y, ((x - kBarMargin) / bottom) % 2 == 0 ? kBarBlack : kBarWhite);
  // The left bar runs upward from row h - 15, so its segments count from that row, which is black.
  // The loop starts at the lower of that row and the strip's last row.
  for (int y = std::min(h - 15, r.End() - 1); y >= std::max(0, r.first); --y) {
    const QRgb colour = ((h - 15 - y) / left) % 2 == 0 ? kBarBlack : kBarWhite;
    for (int x = 4; x <= 11; ++x) Pixel(r, x, y, colour);
  }
}

// Draws white and grey lines on the outer rows and columns and around the bar areas, a few single
// pixels, and a white block in columns 3..11, rows h-13..h-4. It is drawn after the bars, so the
// frame wins wherever the two share pixels.
void DrawFrame(const Rows& r) {
  const int w = r.width, h = r.height;
  const QRgb white = kBarWhite, grey = kBarGrey;
  Row(r, 0, white);
  Row(r, 1, grey);
  Row(r, 2, white);
  Row(r, 3, grey);
  Row(r, h - 15, white);
  Row(r, h - 14, grey);
  Row(r, h - 13, white);
  Row(r, h - 12, grey);
  Row(r, h - 3, white);
  Row(r, h - 2, grey);
  Row(r, h - 1, white);
  Column(r, w - 1, 0, h - 2, white);
  Column(r, w - 2, 1, h - 3, grey);
  Column(r, w - 3, 2, h - 16, white);
  Column(r, w - 4, 4, h - 16, white);
  Column(r, 0, 0, h - 2, white);
  Column(r, 1, 1, h - 3, grey);
  Column(r, 2, 2, h - 4, white);
  Column(r, 3, 3, h - 4, grey);
  Column(r, 12, 4, h - 4, white);
  Column(r, 13, 4, h - 3, grey);
  Column(r, 14, 3, h - 4, white);
  Column(r, 15, 4, h - 4, grey);
  Pixel(r, w - 3, h - 12, white);
  Pixel(r, 15, h - 15, white);
  Pixel(r, 15, h - 13, white);
  Pixel(r, 14, h - 14, grey);
  Pixel(r, 12, h - 14, grey);
  Pixel(r, 3, h - 15, white);
  Pixel(r, 2, h - 14, grey);
  for (int y = h - 13; y <= h - 4; ++y)
    for (int x = 3; x <= 11; ++x) Pixel(r, x, y, white);
}

// The rendered bitmaps are ARGB32 and opaque: taken as they are, with the alpha set as a
// conversion to RGB32 sets it, instead of a converted copy of the whole picture.
QImage ThirtyTwoBits(const QImage& image) {
  const QImage::Format format = image.format();
  // Images already in RGB32 or ARGB32 are shared without conversion; CopyOpaque forces their alpha
  // as they are copied.
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ? image
                                                                            : image.convertToFormat(QImage::Format_RGB32);
}

void CopyOpaque(QRgb* to, const QRgb* from, int count) {
  // Sets the top byte, which holds alpha in a QRgb, so ARGB32 sources come out as opaque pixels.
  for (int i = 0; i < count; ++i) to[i] = from[i] | 0xFF000000u;
}

// The export of one source picture: its size and each of its rows.
class ExportComposer {
 public:
  // repeat is clamped to 1..3 output rows per source row. With bars, m_ takes kBarMargin and q_
  // takes kBarOffset; without bars, both are zero.
  ExportComposer(const QImage& sourceImage, int repeat, bool bars, bool rotate, double depthUm)
      : source_(ThirtyTwoBits(sourceImage)),
        k_(std::clamp(repeat, 1, 3)),
        m_(bars ? kBarMargin : 0),
        q_(bars ? kBarOffset : 0),
        bars_(bars),
        rotate_(rotate),
        depthUm_(depthUm) {}

  QSize Size() const { return ComposedExportSize(source_.size(), k_, bars_, rotate_); }

  // Fills the first `count` rows of the strip (the image's width) with the rows from `first` on.
  void Compose(QImage& strip, int first, int count) const {
    // The size of the whole picture, not of the strip, is what Rows clips against and what the
    // bars and frame measure from.
    const QSize size = Size();
    const Rows rows{strip, first, count, size.width(), size.height()};
    if (rotate_)
      ComposeRotated(rows);
    else
      ComposeUpright(rows);
    // Bars and frame are drawn over the composed rows, so they cover picture pixels wherever they
    // fall.
    if (bars_) {
      DrawBars(rows, rotate_, depthUm_);
      DrawFrame(rows);
    }
  }

 private:
  // Every source row k times; black where no source pixel lands: the margins and the last two
  // columns, so that no pixel is written twice.
  void ComposeUpright(const Rows& r) const {
    const int hs = source_.height();
    const int copied = std::max(0, source_.width() - 2);
    // The picture starts at m - q; the rest of each row to the right of the copied pixels is
    // black. E.g. without bars, left is 0 and right is width - copied = 2.
    const int left = m_ - q_, right = r.width - left - copied;
    for (int y = r.first; y < r.End(); ++y) {
      QRgb* to = r.Row(y);
      // Output row y shows source row (y - q) / k, so with k = 2 output rows q and q + 1 both show
      // source row 0.
      const int line = y - q_;
      if (line < 0 || line >= k_ * hs) {
        std::fill_n(to, r.width, kBarBlack);
        continue;
      }
      std::fill_n(to, left, kBarBlack);
      CopyOpaque(to + left, reinterpret_cast<const QRgb*>(source_.constScanLine(line / k_)), copied);
      std::fill_n(to + left + copied, right, kBarBlack);
    }
  }

  // Source column x becomes output row x + q, the last source line on the left. Every source
  // line passes once per strip, so that the strip's rows stay in the cache.
  void ComposeRotated(const Rows& r) const {
    const int hs = source_.height();
    const int copied = std::max(0, source_.width() - 2);
    for (int y = r.first; y < r.End(); ++y) std::fill_n(r.Row(y), r.width, kBarBlack);
    // Only source columns whose output row x + q falls in this strip are copied; e.g. a strip of
    // rows 64..127 with q = 0 takes columns 64..127.
    const int x0 = std::max(0, r.first - q_), x1 = std::min(copied, r.End() - q_);
    for (int y = 0; y < hs; ++y) {
      const QRgb* from = reinterpret_cast<const QRgb*>(source_.constScanLine(hs - 1 - y));
      // Source line hs - 1 - y goes to output columns m + k*y through m + k*y + k - 1, so the last
      // source line lands on the left.
      const int column = k_ * y + m_;
      for (int x = x0; x < x1; ++x) {
        QRgb* to = r.Row(x + q_) + column;
        for (int j = 0; j < k_; ++j) to[j] = from[x] | 0xFF000000u;
      }
    }
  }

  QImage source_;
  int k_, m_, q_;
  bool bars_, rotate_;
  double depthUm_;
};

// Rows composed and written at a time: large enough for few writes, small enough for the cache.
constexpr int kStripRows = 64;

}  // namespace

QSize ComposedExportSize(QSize source, int repeat, bool bars, bool rotate) {
  const int k = std::clamp(repeat, 1, 3), m = bars ? kBarMargin : 0;
  // Rotation swaps the axes, so the repeated source height becomes the width; e.g. a 384 x 1024
  // source with repeat 2 and no bars gives 384 x 2048 upright and 2048 x 384 rotated.
  return rotate ? QSize(k * source.height() + m, source.width() + m) : QSize(source.width() + m, k * source.height() + m);
}

QImage ComposeExportImage(const QImage& sourceImage, int repeat, bool bars, bool rotate, double depthUm) {
  const ExportComposer composer(sourceImage, repeat, bars, rotate, depthUm);
  QImage out(composer.Size(), QImage::Format_RGB32);
  // The whole picture is composed as a single strip.
  composer.Compose(out, 0, out.height());
  return out;
}

void DrawMillimetreBars(QImage& image, bool rotated, double depthUm) {
  DrawBars({image, 0, image.height(), image.width(), image.height()}, rotated, depthUm);
}

void DrawExportFrame(QImage& image) { DrawFrame({image, 0, image.height(), image.width(), image.height()}); }

QImage TurnDepthDownward(const QImage& sourceImage) {
  // Turns the picture a quarter: output row x is source column x, and output column y is source
  // row hs - 1 - y, so the bottom source row becomes the left column; e.g. a 1024 x 384 source
  // gives a 384 x 1024 result.
  const QImage source = sourceImage.convertToFormat(QImage::Format_RGB32);
  const int ws = source.width(), hs = source.height();
  QImage out(hs, ws, QImage::Format_RGB32);
  for (int y = 0; y < hs; ++y) {
    const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(hs - 1 - y));
    for (int x = 0; x < ws; ++x) reinterpret_cast<QRgb*>(out.scanLine(x))[y] = from[x];
  }
  return out;
}

QString SafeNamePart(const QString& text) {
  static const QString replaced = QStringLiteral("\"*/:<>?\\|");
  QString part = text;
  for (QChar& c : part)
    if (replaced.contains(c) || c.unicode() < 0x20) c = u'_';
  // Runs of two or more dots become underscores while single dots stay, so no part can contain
  // ".."; e.g. "a..b.c" becomes "a__b.c".
  for (qsizetype i = 0; i < part.size();) {
    qsizetype end = i;
    while (end < part.size() && part[end] == u'.') ++end;
    if (end - i >= 2)
      for (qsizetype j = i; j < end; ++j) part[j] = u'_';
    // Skips past a whole run of dots, or ahead one character where there was no run.
    i = end > i ? end : i + 1;
  }
  return part;
}

bool IsSafeFileName(const QString& name) {
  return !name.isEmpty() && name != QStringLiteral(".") && !name.contains(u'/') && !name.contains(QStringLiteral("..")) &&
         !name.contains(QChar(0));
}

QString ProposedExportFileName(const TPicInfo& pic, const QString& extension) {
  // After cleaning, the name, given name and diagnosis are cut to 20, 10 and 20 characters; the
  // date and time are kept whole.
  QString stem = SafeNamePart(pic.Name).left(20) + u'_' + SafeNamePart(pic.Vorname).left(10) + u'_' +
                 SafeNamePart(pic.Diag).left(20) + u'_' + SafeNamePart(pic.Date) + u'_' + SafeNamePart(pic.Time);
  // A part that ends in a dot must not make a run of dots with the extension's dot.
  while (stem.endsWith(u'.')) stem.chop(1);
  return stem + u'.' + extension;
}

QStringList ExportFilters() {
  return {QCoreApplication::translate("TfrmChild", "Bitmaps (*.bmp)"),
          QCoreApplication::translate("TfrmChild", "JPEG Bilder (*.jpg)"), QStringLiteral("TIFF (*.tif)")};
}

QString ExportExtension(int fileType) {
  // Any file type other than JPEG or TIFF gets the bitmap extension.
  switch (fileType) {
    case kJpeg: return QStringLiteral("jpg");
    case kTiff: return QStringLiteral("tif");
    default: return QStringLiteral("bmp");
  }
}

QString ExportSaveTitle(int language) {
  return language == kGerman ? QStringLiteral("Aktuelles Bild exportieren") : QStringLiteral("Export current image");
}

bool WriteTiff(const QImage& picture, const QString& path, QString* error) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  // Writes uncompressed, interleaved 8-bit RGB strips through libtiff, opening the file under the
  // path's encoded name.
  TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "w");
  if (!tiff) {
    if (error) *error = QStringLiteral("cannot write %1").arg(path);
    return false;
  }
  const int width = rgb.width(), height = rgb.height();
  const qsizetype rowBytes = static_cast<qsizetype>(width) * 3;
  // Strips of about 256 kB: few calls into libtiff, and still small enough for any reader.
  const int rowsPerStrip = std::max(1, static_cast<int>((256 * 1024) / std::max<qsizetype>(1, rowBytes)));
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, static_cast<std::uint32_t>(width));
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, static_cast<std::uint32_t>(height));
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
  TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
  TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, static_cast<std::uint32_t>(rowsPerStrip));
  TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 96.0);
  TIFFSetField(tiff, TIFFTAG_YRESOLUTION, 96.0);
  TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
  TIFFSetField(tiff, TIFFTAG_SOFTWARE, ProductTitle().toLatin1().constData());
  std::vector<uchar> strip(static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(rowsPerStrip));
  bool ok = true;
  // Strip indices count up from 0 alongside first; the loop stops at the first failed write, and
  // the last strip can be shorter than the rest.
  for (int first = 0, index = 0; first < height && ok; first += rowsPerStrip, ++index) {
    const int rows = std::min(rowsPerStrip, height - first);
    uchar* to = strip.data();
    for (int y = first; y < first + rows; ++y) {
      const QRgb* from = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
      for (int x = 0; x < width; ++x, to += 3) {
        to[0] = static_cast<uchar>(qRed(from[x]));
        to[1] = static_cast<uchar>(qGreen(from[x]));
        to[2] = static_cast<uchar>(qBlue(from[x]));
      }
    }
    ok = TIFFWriteEncodedStrip(tiff, static_cast<std::uint32_t>(index), strip.data(), rowBytes * rows) >= 0;
  }
  // The flush runs even after a failed strip and the file is closed in every case; either failure
  // makes the result false.
  ok = TIFFFlush(tiff) == 1 && ok;
  TIFFClose(tiff);
  if (!ok && error) *error = QStringLiteral("cannot write %1").arg(path);
  return ok;
}

namespace {

// Writes the low bytes of value in little-endian order, as the BMP header fields need.
void PutLe(char* at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A 24-bit bitmap written from the bottom row up, strip by strip: `rows(strip, first, count)`
// fills the first `count` rows of a strip of the picture's width with the rows from `first` on. A row equal to the one converted
// before it (the repeated scan lines of the taller formats) is copied instead of converted.
bool WriteBmpRows(QSize size, const std::function<void(QImage&, int, int)>& rows, const QString& path, QString* error) {
  const int w = size.width(), h = size.height();
  // BMP rows are padded to multiples of 4 bytes; e.g. width 5 gives 15 bytes, padded to 16.
  const qsizetype stride = (static_cast<qsizetype>(w) * 3 + 3) & ~qsizetype(3);
  constexpr int kHeader = 14 + 40;
  char header[kHeader] = {};
  header[0] = 'B';
  header[1] = 'M';
  // The file size is the 54-byte header plus all padded rows, and the pixel data starts right
  // after the header.
  PutLe(header + 2, static_cast<std::uint32_t>(kHeader + stride * h), 4);
  PutLe(header + 10, kHeader, 4);
  PutLe(header + 14, 40, 4);
  PutLe(header + 18, static_cast<std::uint32_t>(w), 4);
  PutLe(header + 22, static_cast<std::uint32_t>(h), 4);  // positive: the last row first
  // One plane and 24 bits per pixel; the compression field stays zero.
  PutLe(header + 26, 1, 2);
  PutLe(header + 28, 24, 2);
  PutLe(header + 34, static_cast<std::uint32_t>(stride * h), 4);
  PutLe(header + 38, 3780, 4);  // 96 dpi
  PutLe(header + 42, 3780, 4);
  QFile file(path);
  bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(header, kHeader) == kHeader;
  // The strip holds at most 64 rows, and at least one row even for an empty picture.
  QImage strip(w, std::min(kStripRows, std::max(h, 1)), QImage::Format_RGB32);
  QByteArray bytes(stride * strip.height(), '\0');
  const QRgb* previous = nullptr;
  const uchar* previousBytes = nullptr;
  // Strips are taken from the bottom of the picture upward, and within a strip the rows are
  // emitted last to first, matching the bottom-up order the positive height declares.
  for (int end = h; end > 0 && ok; end -= kStripRows) {
    const int first = std::max(0, end - kStripRows);
    const int count = end - first;
    rows(strip, first, count);
    // Reset for each strip, because the previous row pointer points into the strip image, which
    // the next fill overwrites.
    previous = nullptr;
    for (int i = 0; i < count; ++i) {
      const QRgb* from = reinterpret_cast<const QRgb*>(strip.constScanLine(count - 1 - i));
      auto* to = reinterpret_cast<uchar*>(bytes.data() + stride * i);
      // Rows are compared as 32-bit pixels, and when they are equal the previous row's converted
      // bytes, padding included, are copied.
      if (previous && std::memcmp(from, previous, static_cast<std::size_t>(w) * sizeof(QRgb)) == 0) {
        std::memcpy(to, previousBytes, static_cast<std::size_t>(stride));
      } else {
        for (int x = 0; x < w; ++x, to += 3) {
          const QRgb p = from[x];
          // QRgb holds blue in its low byte, so the bytes come out blue, green, red, as BMP stores
          // them.
          to[0] = static_cast<uchar>(p);
          to[1] = static_cast<uchar>(p >> 8);
          to[2] = static_cast<uchar>(p >> 16);
        }
      }
      previous = from;
      previousBytes = reinterpret_cast<const uchar*>(bytes.constData() + stride * i);
    }
    // Each strip goes out as one block of count padded rows; a short write ends the loop and makes
    // the result false.
    ok = file.write(bytes.constData(), stride * count) == stride * count;
  }
  if (!ok && error) *error = QStringLiteral("cannot write %1").arg(path);
  return ok;
}

}  // namespace

bool WriteBmp(const QImage& picture, const QString& path, QString* error) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  // Plain bitmaps reuse the strip writer, copying rows of the converted picture into each strip.
  return WriteBmpRows(
      rgb.size(),
      [&rgb](QImage& strip, int first, int count) {
        for (int y = 0; y < count; ++y)
          std::memcpy(strip.scanLine(y), rgb.constScanLine(first + y), static_cast<std::size_t>(rgb.width()) * sizeof(QRgb));
      },
      path, error);
}

bool WriteComposedExport(const QImage& source, int repeat, bool bars, bool rotate, double depthUm, const QString& path,
                         int fileType, QString* error) {
  // An empty composed size is refused before any file is opened.
  if (ComposedExportSize(source.size(), repeat, bars, rotate).isEmpty()) {
    if (error) *error = QStringLiteral("nothing to export");
    return false;
  }
  // JPEG and TIFF are written from the whole composed image; only bitmaps are composed strip by
  // strip, so memory stays at one strip.
  if (fileType != kBitmap)
    return WriteExportPicture(ComposeExportImage(source, repeat, bars, rotate, depthUm), path, fileType, error);
  const ExportComposer composer(source, repeat, bars, rotate, depthUm);
  return WriteBmpRows(
      composer.Size(), [&composer](QImage& strip, int first, int count) { composer.Compose(strip, first, count); }, path,
      error);
}

bool WriteExportPicture(const QImage& picture, const QString& path, int fileType, QString* error) {
  if (fileType == kTiff) return WriteTiff(picture, path, error);
  if (fileType == kBitmap) return WriteBmp(picture, path, error);
  // Every file type other than TIFF and bitmap is written as JPEG through Qt's image writer.
  QImageWriter writer(path, QByteArrayLiteral("jpeg"));
  if (!writer.write(picture.convertToFormat(QImage::Format_RGB32))) {
    if (error) *error = QStringLiteral("cannot write %1: %2").arg(path, writer.errorString());
    return false;
  }
  return true;
}

std::optional<QByteArray> PatientDetails(const TPicInfo& pic, const QString& picturePath, QString* unencodable) {
  const QString crlf = QStringLiteral("\r\n");
  // The text begins with a blank line, then the title, the picture path and one field per line,
  // with the diagnosis last followed by a space; every line ends in CR LF.
  QString text = crlf + QStringLiteral("ZEP-Kutoscan\t- Patient Details for Exportfile: ");
  for (const QString* field : {&picturePath, &pic.PatNr, &pic.Name, &pic.Vorname, &pic.Birthday, &pic.Sex, &pic.Local,
                               &pic.Examiner})
    text += *field + crlf;
  text += pic.Diag + u' ' + crlf;
  // When ToAnsi gives no bytes, the text is passed to Unencodable for the caller's message, and
  // nothing is returned.
  const auto bytes = ToAnsi(text);
  if (!bytes && unencodable) *unencodable = Unencodable(CodePage::Ansi, text);
  return bytes;
}

bool WritePatientDetails(const TPicInfo& pic, const QString& picturePath, QString* unencodable) {
  const auto bytes = PatientDetails(pic, picturePath, unencodable);
  if (!bytes) return false;
  // The details go beside the picture, with .txt appended to its full name, e.g. "scan.jpg.txt".
  QFile file(picturePath + QStringLiteral(".txt"));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  // A short write counts as a failure.
  return file.write(*bytes) == bytes->size();
}

QString ClipboardDoneTitle() { return QCoreApplication::translate("TfrmChild", "Export erfolgreich."); }

QString ClipboardDoneText() {
  return QCoreApplication::translate(
      "TfrmChild", "Die aktuelle Ansicht wurde erfolgreich\rin die Windows-Zwischenablage (Clipboard) uebertragen.");
}

}  // namespace zep::report
