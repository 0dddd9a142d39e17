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
#include <cstring>
#include <vector>

namespace zep::report {

ExportSettings ExportSettingsOf(const TProgramSettings& s) {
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

QImage ComposeExportImage(const QImage& sourceImage, int repeat, bool bars, bool rotate, double depthUm) {
  const QImage source = sourceImage.convertToFormat(QImage::Format_RGB32);
  const int ws = source.width(), hs = source.height();
  const int k = std::clamp(repeat, 1, 3);
  const int m = bars ? kBarMargin : 0, q = bars ? kBarOffset : 0;
  const int copied = std::max(0, ws - 2);
  QImage out = rotate ? QImage(k * hs + m, ws + m, QImage::Format_RGB32) : QImage(ws + m, k * hs + m, QImage::Format_RGB32);
  uchar* const base = out.bits();
  const qsizetype line = out.bytesPerLine();
  const auto row = [&](int y) { return reinterpret_cast<QRgb*>(base + line * y); };
  // Black where no source pixel lands: without rotation only the margins and the last two
  // columns of each row, so that the large pictures are not written twice.
  if (rotate || k * hs == 0) {
    out.fill(kBarBlack);
  } else {
    const int left = m - q, right = out.width() - left - copied;
    for (int y = 0; y < out.height(); ++y) {
      const bool picture = y >= q && y < q + k * hs;
      std::fill_n(row(y), picture ? left : out.width(), kBarBlack);
      if (picture) std::fill_n(row(y) + left + copied, right, kBarBlack);
    }
  }
  if (!rotate) {
    for (int y = 0; y < hs; ++y) {
      const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
      for (int j = 0; j < k; ++j)
        std::memcpy(row(k * y + q + j) + (m - q), from, static_cast<std::size_t>(copied) * sizeof(QRgb));
    }
  } else {
    // Source columns are taken in blocks, so that the output rows being filled stay in the
    // cache while every source row passes once.
    constexpr int kBlock = 64;
    for (int x0 = 0; x0 < copied; x0 += kBlock) {
      const int x1 = std::min(copied, x0 + kBlock);
      for (int y = 0; y < hs; ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(hs - 1 - y));
        const int column = k * y + m;
        for (int x = x0; x < x1; ++x) {
          QRgb* to = row(x + q) + column;
          for (int j = 0; j < k; ++j) to[j] = from[x];
        }
      }
    }
  }
  if (bars) {
    DrawMillimetreBars(out, rotate, depthUm);
    DrawExportFrame(out);
  }
  return out;
}

namespace {

void Pixel(QImage& image, int x, int y, QRgb colour) {
  if (x >= 0 && y >= 0 && x < image.width() && y < image.height())
    reinterpret_cast<QRgb*>(image.scanLine(y))[x] = colour;
}

void Row(QImage& image, int y, QRgb colour) {
  for (int x = 0; x < image.width(); ++x) Pixel(image, x, y, colour);
}

void Column(QImage& image, int x, int fromRow, int toRow, QRgb colour) {
  for (int y = fromRow; y <= toRow; ++y) Pixel(image, x, y, colour);
}

int SegmentLength(double value) { return std::max<int>(1, static_cast<int>(RoundHalfEven(value))); }

}  // namespace

void DrawMillimetreBars(QImage& image, bool rotated, double depthUm) {
  const int w = image.width(), h = image.height();
  const double depthMm = depthUm / 1000.0;
  const double widthMm = 12.8;
  const int bottom = SegmentLength(rotated ? (w - kBarMargin) / widthMm : w / depthMm);
  const int left = SegmentLength(rotated ? h / depthMm : (h - kBarMargin) / widthMm);
  for (int x = kBarMargin; x < w; ++x) {
    const QRgb colour = ((x - kBarMargin) / bottom) % 2 == 0 ? kBarBlack : kBarWhite;
    for (int y = h - 11; y <= h - 4; ++y) Pixel(image, x, y, colour);
  }
  for (int y = h - 15; y >= 0; --y) {
    const QRgb colour = ((h - 15 - y) / left) % 2 == 0 ? kBarBlack : kBarWhite;
    for (int x = 4; x <= 11; ++x) Pixel(image, x, y, colour);
  }
}

void DrawExportFrame(QImage& image) {
  const int w = image.width(), h = image.height();
  const QRgb white = kBarWhite, grey = kBarGrey;
  Row(image, 0, white);
  Row(image, 1, grey);
  Row(image, 2, white);
  Row(image, 3, grey);
  Row(image, h - 15, white);
  Row(image, h - 14, grey);
  Row(image, h - 13, white);
  Row(image, h - 12, grey);
  Row(image, h - 3, white);
  Row(image, h - 2, grey);
  Row(image, h - 1, white);
  Column(image, w - 1, 0, h - 2, white);
  Column(image, w - 2, 1, h - 3, grey);
  Column(image, w - 3, 2, h - 16, white);
  Column(image, w - 4, 4, h - 16, white);
  Column(image, 0, 0, h - 2, white);
  Column(image, 1, 1, h - 3, grey);
  Column(image, 2, 2, h - 4, white);
  Column(image, 3, 3, h - 4, grey);
  Column(image, 12, 4, h - 4, white);
  Column(image, 13, 4, h - 3, grey);
  Column(image, 14, 3, h - 4, white);
  Column(image, 15, 4, h - 4, grey);
  Pixel(image, w - 3, h - 12, white);
  Pixel(image, 15, h - 15, white);
  Pixel(image, 15, h - 13, white);
  Pixel(image, 14, h - 14, grey);
  Pixel(image, 12, h - 14, grey);
  Pixel(image, 3, h - 15, white);
  Pixel(image, 2, h - 14, grey);
  for (int y = h - 13; y <= h - 4; ++y)
    for (int x = 3; x <= 11; ++x) Pixel(image, x, y, white);
}

QImage TurnDepthDownward(const QImage& sourceImage) {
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
  for (qsizetype i = 0; i < part.size();) {
    qsizetype end = i;
    while (end < part.size() && part[end] == u'.') ++end;
    if (end - i >= 2)
      for (qsizetype j = i; j < end; ++j) part[j] = u'_';
    i = end > i ? end : i + 1;
  }
  return part;
}

bool IsSafeFileName(const QString& name) {
  return !name.isEmpty() && name != QStringLiteral(".") && !name.contains(u'/') && !name.contains(QStringLiteral("..")) &&
         !name.contains(QChar(0));
}

QString ProposedExportFileName(const TPicInfo& pic, const QString& extension) {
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
  ok = TIFFFlush(tiff) == 1 && ok;
  TIFFClose(tiff);
  if (!ok && error) *error = QStringLiteral("cannot write %1").arg(path);
  return ok;
}

namespace {

void PutLe(char* at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) at[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

bool WriteBmp(const QImage& picture, const QString& path, QString* error) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  const int w = rgb.width(), h = rgb.height();
  const qsizetype stride = (static_cast<qsizetype>(w) * 3 + 3) & ~qsizetype(3);
  constexpr int kHeader = 14 + 40;
  QByteArray bytes(kHeader + stride * h, '\0');
  char* b = bytes.data();
  b[0] = 'B';
  b[1] = 'M';
  PutLe(b + 2, static_cast<std::uint32_t>(bytes.size()), 4);
  PutLe(b + 10, kHeader, 4);
  PutLe(b + 14, 40, 4);
  PutLe(b + 18, static_cast<std::uint32_t>(w), 4);
  PutLe(b + 22, static_cast<std::uint32_t>(h), 4);  // positive: the last row first
  PutLe(b + 26, 1, 2);
  PutLe(b + 28, 24, 2);
  PutLe(b + 34, static_cast<std::uint32_t>(stride * h), 4);
  PutLe(b + 38, 3780, 4);  // 96 dpi
  PutLe(b + 42, 3780, 4);
  for (int y = 0; y < h; ++y) {
    const QRgb* from = reinterpret_cast<const QRgb*>(rgb.constScanLine(h - 1 - y));
    auto* to = reinterpret_cast<uchar*>(b + kHeader + stride * y);
    for (int x = 0; x < w; ++x, to += 3) {
      const QRgb p = from[x];
      to[0] = static_cast<uchar>(p);
      to[1] = static_cast<uchar>(p >> 8);
      to[2] = static_cast<uchar>(p >> 16);
    }
  }
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    if (error) *error = QStringLiteral("cannot write %1").arg(path);
    return false;
  }
  return true;
}

bool WriteExportPicture(const QImage& picture, const QString& path, int fileType, QString* error) {
  if (fileType == kTiff) return WriteTiff(picture, path, error);
  if (fileType == kBitmap) return WriteBmp(picture, path, error);
  QImageWriter writer(path, QByteArrayLiteral("jpeg"));
  if (!writer.write(picture.convertToFormat(QImage::Format_RGB32))) {
    if (error) *error = QStringLiteral("cannot write %1: %2").arg(path, writer.errorString());
    return false;
  }
  return true;
}

std::optional<QByteArray> PatientDetails(const TPicInfo& pic, const QString& picturePath, QString* unencodable) {
  const QString crlf = QStringLiteral("\r\n");
  QString text = crlf + QStringLiteral("ZEP-Kutoscan\t- Patient Details for Exportfile: ");
  for (const QString* field : {&picturePath, &pic.PatNr, &pic.Name, &pic.Vorname, &pic.Birthday, &pic.Sex, &pic.Local,
                               &pic.Examiner})
    text += *field + crlf;
  text += pic.Diag + u' ' + crlf;
  const auto bytes = ToAnsi(text);
  if (!bytes && unencodable) *unencodable = Unencodable(CodePage::Ansi, text);
  return bytes;
}

bool WritePatientDetails(const TPicInfo& pic, const QString& picturePath, QString* unencodable) {
  const auto bytes = PatientDetails(pic, picturePath, unencodable);
  if (!bytes) return false;
  QFile file(picturePath + QStringLiteral(".txt"));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return file.write(*bytes) == bytes->size();
}

QString ClipboardDoneTitle() { return QCoreApplication::translate("TfrmChild", "Export erfolgreich."); }

QString ClipboardDoneText() {
  return QCoreApplication::translate(
      "TfrmChild", "Die aktuelle Ansicht wurde erfolgreich\rin die Windows-Zwischenablage (Clipboard) uebertragen.");
}

}  // namespace zep::report
