/*
 * Builds a DICOM ultrasound image file with DCMTK from a scan record and a picture that is already
 * turned depth-downward. WriteDicom first cleans each text value through DicomText and
 * DicomPersonName, then picks the character set from those cleaned texts. It hashes the RGB pixel
 * bytes and derives nested study, series and instance keys, each turned into a UID by DicomUid. A
 * Writer wraps the dataset and keeps only the first DCMTK error, so attributes are inserted one
 * after another and the outcome is tested once before saving. WriteRegion adds the ultrasound
 * region calibration as one sequence item.
 */
#include "viewer/report/DicomExport.h"

#include "viewer/data/PicInfo.h"
#include "viewer/main/UnitGlobal.h"
#include "viewer/report/PictureExport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTime>
#include <QUuid>

#include <dcmtk/config/osconfig.h>
#include <dcmtk/dcmdata/dcdeftag.h>
#include <dcmtk/dcmdata/dcfilefo.h>
#include <dcmtk/dcmdata/dcuid.h>

#include <algorithm>
#include <cstring>

namespace zep::report {
namespace {

// Our namespace for name-based UUIDs: fixed once, never to change, since every UID of every
// exported object depends on it.
const QUuid kUidNamespace(QStringLiteral("{f8d374f6-a24a-4b89-a023-432c29d9777d}"));

// The 128 bits of a UUID as a decimal number without leading zeros.
QString UuidDecimal(const QUuid& uuid) {
  // Converts by repeated long division of the 16 big-endian bytes by 10: each pass leaves the
  // quotient in the bytes and yields one decimal digit, least significant first, which is why
  // digits are prepended.
  QByteArray bytes = uuid.toRfc4122();
  QString digits;
  // Starting true makes the loop run at least once, so the result is never empty.
  bool nonZero = true;
  while (nonZero) {
    int remainder = 0;
    nonZero = false;
    for (char& byte : bytes) {
      // The remainder is at most 9, so value is at most 9 * 256 + 255 = 2559 and the quotient (at
      // most 255) always fits back into a byte.
      const int value = remainder * 256 + static_cast<unsigned char>(byte);
      byte = static_cast<char>(value / 10);
      remainder = value % 10;
      // Another pass follows while any quotient byte is non-zero; e.g. bytes {0x01, 0x00} (256)
      // give 25 remainder 6, then 2 remainder 5, then 0 remainder 2, so the digits are "256".
      if (byte) nonZero = true;
    }
    digits.prepend(QChar(u'0' + remainder));
  }
  return digits;
}

// The spacing as a decimal string of at most 16 characters.
QString DecimalString(double value) { return QString::number(value, 'g', 10); }

// Lets attributes be put one after another without checking each call: the first failing DCMTK
// condition is kept as text, and later failures are ignored. utf8 decides how Text encodes
// free-text values, while both Ascii overloads send Latin-1 or plain C strings.
class Writer {
 public:
  Writer(DcmDataset& dataset, bool utf8) : dataset_(dataset), utf8_(utf8) {}
  void Text(const DcmTagKey& tag, const QString& value) {
    // The explicit byte length stores the encoded value by its size rather than up to a zero byte.
    const QByteArray bytes = utf8_ ? value.toUtf8() : value.toLatin1();
    Check(dataset_.putAndInsertString(tag, bytes.constData(), static_cast<Uint32>(bytes.size())));
  }
  void Ascii(const DcmTagKey& tag, const char* value) { Check(dataset_.putAndInsertString(tag, value)); }
  void Ascii(const DcmTagKey& tag, const QString& value) { Ascii(tag, value.toLatin1().constData()); }
  // The int is narrowed to 16 bits without a range check, so callers pass values from 0 to 65535;
  // Rows and Columns go through here.
  void U16(const DcmTagKey& tag, int value) { Check(dataset_.putAndInsertUint16(tag, static_cast<Uint16>(value))); }
  void Check(const OFCondition& condition) {
    // Only the first error is kept, so the message names the earliest insertion that failed.
    if (condition.bad() && error_.isEmpty()) error_ = QString::fromLatin1(condition.text());
  }
  const QString& Error() const { return error_; }

 private:
  DcmDataset& dataset_;
  bool utf8_;
  QString error_;
};

// Appends one item to the Sequence of Ultrasound Regions (position -2 asks DCMTK for a new item at
// the end) that covers the whole picture and states its physical units and per-pixel deltas.
void WriteRegion(DcmDataset& dataset, const DicomPicture& p, Writer& writer) {
  DcmItem* region = nullptr;
  writer.Check(dataset.findOrCreateSequenceItem(DCM_SequenceOfUltrasoundRegions, region, -2));
  // A failed lookup is already recorded in the writer, and the region is then left out.
  if (!region) return;
  const auto u16 = [&](const DcmTagKey& tag, int value) {
    writer.Check(region->putAndInsertUint16(tag, static_cast<Uint16>(value)));
  };
  const auto u32 = [&](const DcmTagKey& tag, int value) {
    writer.Check(region->putAndInsertUint32(tag, static_cast<Uint32>(value)));
  };
  u16(DCM_RegionSpatialFormat, p.timeColumns ? 2 : 1);  // M-mode or 2D
  u16(DCM_RegionDataType, 1);                           // tissue
  u32(DCM_RegionFlags, 0);
  u32(DCM_RegionLocationMinX0, 0);
  u32(DCM_RegionLocationMinY0, 0);
  // The maximum coordinates are inclusive, hence width - 1 and height - 1.
  u32(DCM_RegionLocationMaxX1, p.image.width() - 1);
  u32(DCM_RegionLocationMaxY1, p.image.height() - 1);
  u16(DCM_PhysicalUnitsXDirection, p.timeColumns ? 4 : 3);  // seconds or cm
  u16(DCM_PhysicalUnitsYDirection, 3);
  // In 2D both directions are in centimetres, so millimetre spacing is divided by 10, e.g. 0.0125
  // mm becomes 0.00125 cm; in M-mode the column spacing already holds seconds and goes in
  // unchanged.
  writer.Check(region->putAndInsertFloat64(DCM_PhysicalDeltaX, p.timeColumns ? p.columnSpacingMm : p.columnSpacingMm / 10));
  writer.Check(region->putAndInsertFloat64(DCM_PhysicalDeltaY, p.rowSpacingMm / 10));
}

// Packs the picture as RGB triplets with no gaps between rows. QImage scan lines are aligned to 4
// bytes, so each row is copied on its own; e.g. a 3-pixel-wide image has 9-byte rows here but
// 12-byte scan lines in Qt.
QByteArray RgbBytes(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  const qsizetype row = static_cast<qsizetype>(rgb.width()) * 3;
  QByteArray bytes(row * rgb.height(), Qt::Uninitialized);
  for (int y = 0; y < rgb.height(); ++y)
    std::memcpy(bytes.data() + row * y, rgb.constScanLine(y), static_cast<std::size_t>(row));
  return bytes;
}

}  // namespace

// Turns the viewer picture so depth runs down, but takes the spacing from the unturned picture:
// its height counts the scan lines and its width the depth pixels. The max(1, ...) guards keep an
// empty picture from dividing by zero.
DicomPicture DicomPictureOf(const QImage& viewerPicture, const TPicInfo& pic, bool burnedInText) {
  DicomPicture p;
  p.image = TurnDepthDownward(viewerPicture);
  p.burnedInText = burnedInText;
  p.timeColumns = pic.FileVersion.startsWith(u'M');
  const int lines = std::max(1, viewerPicture.height());
  const int depthPixels = std::max(1, viewerPicture.width());
  // One row of the viewer's grid is ScanDuration / 383 seconds in an M-mode scan.
  p.columnSpacingMm = p.timeColumns ? pic.ScanDuration / 383.0 * 384.0 / lines : 12.8 / lines;
  // Depth is divided by 1000 to give millimetres; e.g. Depth 6000 over 768 pixels gives 0.0078125
  // mm per row.
  p.rowSpacingMm = pic.Depth / 1000.0 / depthPixels;
  return p;
}

// Text drawing is switched off for the render, so the result is marked as carrying no burned-in
// text.
DicomPicture RenderDicomPicture(const TPicInfo& current, int displayMode, int colourScale,
                                const imaging::RenderSwitches& switches, const imaging::ColourTables& tables) {
  imaging::RenderOptions options;
  options.switches = switches;
  options.drawText = false;
  QImage picture;
  imaging::RenderScan(current, displayMode, colourScale, picture, options, tables);
  return DicomPictureOf(picture, current, false);
}

DicomDescription DicomDescriptionOf(const TProgramSettings& settings) {
  // Compares against a default-constructed settings object, so the institution stays empty while
  // CustomerName still holds its default value.
  if (settings.CustomerName == TProgramSettings{}.CustomerName) return {};
  return {settings.CustomerName};
}

// Tries the system's short date format first and then the fixed formats in order, taking the first
// that parses. A parse is accepted only with a year of 1800 or later; otherwise the next format is
// tried, and an empty string results when none fits.
QString DicomDate(const QString& text) {
  const QString trimmed = text.trimmed();
  QStringList formats = {QLocale::system().dateFormat(QLocale::ShortFormat)};
  formats << QStringLiteral("dd.MM.yyyy") << QStringLiteral("d.M.yyyy") << QStringLiteral("yyyy-MM-dd")
          << QStringLiteral("dd/MM/yyyy") << QStringLiteral("d/M/yyyy");
  for (const QString& format : formats) {
    const QDate date = QDate::fromString(trimmed, format);
    if (date.isValid() && date.year() >= 1800) return date.toString(QStringLiteral("yyyyMMdd"));
  }
  return {};
}

QString DicomTime(const QString& text) {
  const QString trimmed = text.trimmed();
  // The system's long time format comes first, then 24-hour formats with and without seconds;
  // missing seconds come out as 00, e.g. "9:12" gives "091200".
  QStringList formats = {QLocale::system().timeFormat(QLocale::LongFormat)};
  formats << QStringLiteral("HH:mm:ss") << QStringLiteral("H:mm:ss") << QStringLiteral("HH:mm") << QStringLiteral("H:mm");
  for (const QString& format : formats) {
    const QTime time = QTime::fromString(trimmed, format);
    if (time.isValid()) return time.toString(QStringLiteral("HHmmss"));
  }
  return {};
}

QString DicomSex(const QString& text) {
  // Only the first letter decides after trimming and lowering, so e.g. "Male" and "mann" both give
  // M.
  const QString sex = text.trimmed().toLower();
  if (sex.isEmpty()) return {};
  if (sex.startsWith(u'm')) return QStringLiteral("M");
  if (sex.startsWith(u'w') || sex.startsWith(u'f')) return QStringLiteral("F");
  return QStringLiteral("O");
}

QString DicomText(const QString& text, int maxLength) {
  QString value = text;
  for (QChar& c : value) {
    if (c == u'\\') c = u'/';
    else if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0)) c = u' ';
  }
  // Trims before cutting so that leading blanks use up no length, and again after, since the cut
  // can end in a space.
  return value.trimmed().left(maxLength).trimmed();
}

// Each component is cleaned by DicomText, loses the ^ and = delimiters and has runs of white space
// collapsed. The given name then gets what is left of 64 characters after the family name and the
// ^ separator.
QString DicomPersonName(const QString& family, const QString& given) {
  const auto component = [](const QString& text) {
    QString value = DicomText(text, 64);
    for (QChar& c : value)
      if (c == u'^' || c == u'=') c = u' ';
    return value.simplified();
  };
  QString f = component(family), g = component(given);
  f = f.left(64);
  // E.g. a 60-character family name leaves 63 - 60 = 3 given-name characters, for 60 + 1 + 3 = 64
  // in all; a 64-character family name leaves none, and then no ^ is added.
  g = g.left(std::max<qsizetype>(0, 63 - f.size()));
  if (g.isEmpty()) return f;
  return f + u'^' + g;
}

// A single character above U+00FF in any of the texts switches the whole object to UTF-8.
QString DicomCharacterSet(const QStringList& texts) {
  for (const QString& text : texts)
    for (const QChar c : text)
      if (c.unicode() > 0xFF) return QStringLiteral("ISO_IR 192");
  return QStringLiteral("ISO_IR 100");
}

QString DicomUid(const QString& key) {
  // The key's UTF-8 bytes give a version-5 UUID under the fixed namespace, so the same key always
  // yields the same UID. A 128-bit number has at most 39 decimal digits, so the UID stays within
  // 44 characters.
  return QStringLiteral("2.25.") + UuidDecimal(QUuid::createUuidV5(kUidNamespace, key.toUtf8()));
}

bool WriteDicom(const QString& path, const TPicInfo& pic, const DicomPicture& picture,
                const DicomDescription& description, QString* error) {
  // A null image has no pixels to write, so no file is created.
  if (picture.image.isNull()) {
    if (error) *error = QStringLiteral("no picture");
    return false;
  }
  const QString studyDescription = QCoreApplication::translate("TfrmChild", "Hochfrequenz-Ultraschall der Haut");
  const QString patientName = DicomPersonName(pic.Name, pic.Vorname);
  const QString patientId = DicomText(pic.PatNr, 64);
  const QString examiner = DicomPersonName(pic.Examiner, QString());
  const QString series = DicomText(pic.Local, 64);
  const QString diagnosis = DicomText(pic.Diag, 64);
  const QString transducer = DicomText(pic.Transducer, 64);
  const QString institution = DicomText(description.institution, 64);
  // The set is chosen from the cleaned values that are actually written, so a character that
  // cleaning or cutting removes cannot force UTF-8.
  const bool utf8 = DicomCharacterSet({studyDescription, patientName, patientId, examiner, series, diagnosis,
                                       transducer, institution}) == QStringLiteral("ISO_IR 192");

  // The pixel bytes serve twice: their hash enters the instance key, and they become the Pixel
  // Data.
  const QByteArray pixels = RgbBytes(picture.image);
  // Keys join their parts with newlines and nest: the series key contains the study key, and the
  // instance key contains the series key. Because the instance key also holds the size and the
  // pixel hash, a different rendering of the same scan gets a different SOP Instance UID.
  const QString studyKey = QStringList{QStringLiteral("study"), pic.PatNr, pic.Name, pic.Vorname, pic.Birthday, pic.Date}
                               .join(u'\n');
  const QString seriesKey = QStringList{QStringLiteral("series"), studyKey, QFileInfo(pic.FileName).fileName(), pic.Time}
                                .join(u'\n');
  const QString instanceKey =
      QStringList{QStringLiteral("instance"), seriesKey, QString::number(picture.image.width()),
                  QString::number(picture.image.height()),
                  QString::fromLatin1(QCryptographicHash::hash(pixels, QCryptographicHash::Sha256).toHex())}
          .join(u'\n');
  // A date or time text that cannot be parsed gives an empty string, which is then written as an
  // empty value.
  const QString studyDate = DicomDate(pic.Date), studyTime = DicomTime(pic.Time);

  DcmFileFormat file;
  DcmDataset& d = *file.getDataset();
  Writer w(d, utf8);
  // The declared character set matches the encoding that Writer uses for Text values, since both
  // come from the same utf8 flag.
  w.Ascii(DCM_SpecificCharacterSet, utf8 ? "ISO_IR 192" : "ISO_IR 100");
  // The backslash separates the two values of Image Type; this is a literal and never passes
  // through DicomText.
  w.Ascii(DCM_ImageType, "DERIVED\\PRIMARY");
  w.Ascii(DCM_SOPClassUID, UID_UltrasoundImageStorage);
  w.Ascii(DCM_SOPInstanceUID, DicomUid(instanceKey));
  w.Ascii(DCM_StudyDate, studyDate);
  w.Ascii(DCM_SeriesDate, studyDate);
  w.Ascii(DCM_ContentDate, studyDate);
  w.Ascii(DCM_StudyTime, studyTime);
  w.Ascii(DCM_SeriesTime, studyTime);
  w.Ascii(DCM_ContentTime, studyTime);
  w.Ascii(DCM_AccessionNumber, "");
  w.Ascii(DCM_Modality, "US");
  w.Ascii(DCM_Manufacturer, "");
  // Optional texts are inserted only when cleaning left something.
  if (!institution.isEmpty()) w.Text(DCM_InstitutionName, institution);
  w.Ascii(DCM_ReferringPhysicianName, "");
  w.Text(DCM_StudyDescription, studyDescription);
  if (!series.isEmpty()) w.Text(DCM_SeriesDescription, series);
  if (!examiner.isEmpty()) w.Text(DCM_OperatorsName, examiner);
  if (!diagnosis.isEmpty()) w.Text(DCM_AdmittingDiagnosesDescription, diagnosis);
  w.Ascii(DCM_ManufacturerModelName, ApplicationTitle());
  w.Text(DCM_PatientName, patientName);
  w.Text(DCM_PatientID, patientId);
  w.Ascii(DCM_PatientBirthDate, DicomDate(pic.Birthday));
  w.Ascii(DCM_PatientSex, DicomSex(pic.Sex));
  w.Ascii(DCM_SoftwareVersions, Revision());
  if (!transducer.isEmpty()) w.Text(DCM_TransducerData, transducer);
  w.Ascii(DCM_StudyInstanceUID, DicomUid(studyKey));
  w.Ascii(DCM_SeriesInstanceUID, DicomUid(seriesKey));
  w.Ascii(DCM_StudyID, "");
  w.Ascii(DCM_SeriesNumber, "1");
  w.Ascii(DCM_InstanceNumber, "1");
  w.Ascii(DCM_PatientOrientation, "");
  // Three 8-bit samples per pixel, interleaved (planar configuration 0), match the byte layout
  // produced by RgbBytes.
  w.U16(DCM_SamplesPerPixel, 3);
  w.Ascii(DCM_PhotometricInterpretation, "RGB");
  w.U16(DCM_PlanarConfiguration, 0);
  w.U16(DCM_Rows, picture.image.height());
  w.U16(DCM_Columns, picture.image.width());
  // Pixel Spacing is written only for 2D pictures, since in M-mode the column spacing is in
  // seconds; the row spacing comes first, as the attribute orders its two values.
  if (!picture.timeColumns)
    w.Ascii(DCM_PixelSpacing, DecimalString(picture.rowSpacingMm) + u'\\' + DecimalString(picture.columnSpacingMm));
  w.U16(DCM_BitsAllocated, 8);
  w.U16(DCM_BitsStored, 8);
  w.U16(DCM_HighBit, 7);
  w.U16(DCM_PixelRepresentation, 0);
  w.Ascii(DCM_BurnedInAnnotation, picture.burnedInText ? "YES" : "NO");
  w.Ascii(DCM_LossyImageCompression, "00");
  // The region is written for both kinds of picture, because it can state seconds for the X
  // direction.
  WriteRegion(d, picture, w);
  w.Check(d.putAndInsertUint8Array(DCM_PixelData, reinterpret_cast<const Uint8*>(pixels.constData()),
                                   static_cast<unsigned long>(pixels.size())));
  // Any failure while building the dataset stops before the file is touched, and the first error
  // is reported.
  if (!w.Error().isEmpty()) {
    if (error) *error = w.Error();
    return false;
  }
  // Saved as a Part 10 file with explicit VR little endian; the path is passed in the platform's
  // file-name encoding.
  const OFCondition saved = file.saveFile(OFFilename(QFile::encodeName(path).constData()), EXS_LittleEndianExplicit);
  if (saved.bad()) {
    if (error) *error = QStringLiteral("cannot write %1: %2").arg(path, QString::fromLatin1(saved.text()));
    return false;
  }
  return true;
}

}  // namespace zep::report
