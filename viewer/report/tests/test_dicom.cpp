// The DICOM export: each value from the scan record, the object read back with DCMTK's own
// reader and with its dcmdump tool, the character set it declares, the spacing of the picture
// and UIDs that come out the same for the same export.
#include "viewer/report/DicomExport.h"
#include "viewer/report/tests/Fixtures.h"

#include "phantom/SkinModel.h"
#include "viewer/data/PicInfo.h"
#include "viewer/imaging/ColourTables.h"
#include "viewer/main/UnitGlobal.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <dcmtk/config/osconfig.h>
#include <dcmtk/dcmdata/dcdeftag.h>
#include <dcmtk/dcmdata/dcfilefo.h>
#include <dcmtk/dcmdata/dcmetinf.h>
#include <dcmtk/dcmdata/dcuid.h>

namespace zep::report {
namespace {

// argc and argv are static because QGuiApplication keeps references to them for its whole life;
// the application is made once, on first use, and never deleted, so every test in the run shares
// it.
QGuiApplication& App() {
  static int argc = 1;
  static char name[] = "test_dicom";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  return *app;
}

TEST(DicomValues, Dates) {
  const struct {
    const char* text;
    const char* dicom;
  } cases[] = {{"14.03.2024", "20240314"}, {"1.2.2001", "20010201"}, {"2024-03-14", "20240314"},
               {"14/03/2024", "20240314"}, {" 12.08.1964 ", "19640812"}, {"31.02.2024", ""},
               {"unbekannt", ""},          {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(DicomDate(QLatin1String(c.text)), QLatin1String(c.dicom)) << c.text;
}

TEST(DicomValues, Times) {
  const struct {
    const char* text;
    const char* dicom;
  } cases[] = {{"09:12:40", "091240"}, {"9:12:40", "091240"}, {"9:12", "091200"}, {"23:59", "235900"},
               {"25:00", ""},          {"mittags", ""},       {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(DicomTime(QLatin1String(c.text)), QLatin1String(c.dicom)) << c.text;
}

TEST(DicomValues, Sex) {
  const struct {
    const char* text;
    const char* dicom;
  } cases[] = {{"m", "M"}, {"M", "M"}, {"männlich", "M"}, {"w", "F"}, {"W", "F"}, {"weiblich", "F"},
               {"f", "F"}, {"female", "F"}, {"d", "O"},  {"x", "O"}, {"", ""},   {"  ", ""}};
  for (const auto& c : cases) EXPECT_EQ(DicomSex(QString::fromUtf8(c.text)), QLatin1String(c.dicom)) << c.text;
}

TEST(DicomValues, PersonNamesKeepTheirDelimitersForThemselves) {
  EXPECT_EQ(DicomPersonName(QStringLiteral("Müller"), QStringLiteral("Jürgen")), QStringLiteral("Müller^Jürgen"));
  // The caret and the equals sign, which split a DICOM person name into parts, become spaces
  // inside a part, and a backslash becomes a slash.
  EXPECT_EQ(DicomPersonName("A^B", "C=D"), "A B^C D");
  EXPECT_EQ(DicomPersonName("Back\\slash", ""), "Back/slash");
  // Runs of whitespace, including newlines, collapse to one space and both ends are trimmed.
  EXPECT_EQ(DicomPersonName("  von   Weiß ", " Anna\n"), QStringLiteral("von Weiß^Anna"));
  EXPECT_EQ(DicomPersonName(QString(80, u'x'), "").size(), 64);
  const QString long50 = QString(50, u'a');
  // The whole name is capped at 64 characters: 50 + 1 for the caret leaves 13 of the 30 characters
  // of the given name.
  EXPECT_EQ(DicomPersonName(long50, QString(30, u'b')), long50 + "^" + QString(13, u'b'));
}

TEST(DicomValues, TextsLoseBackslashesAndControlCharacters) {
  EXPECT_EQ(DicomText("a\\b", 64), "a/b");
  // Unlike in names, CR and LF each become one space and are not collapsed, so the two give two
  // spaces.
  EXPECT_EQ(DicomText("Zeile\r\nzwei", 64), "Zeile  zwei");
  EXPECT_EQ(DicomText("abcdef", 4), "abcd");
}

TEST(DicomValues, TheCharacterSetIsLatin1WhereEveryTextFitsIt) {
  EXPECT_EQ(DicomCharacterSet({QStringLiteral("Müller"), QStringLiteral("Weiß")}), "ISO_IR 100");
  EXPECT_EQ(DicomCharacterSet({QStringLiteral("Müller"), QStringLiteral("Łukasz")}), "ISO_IR 192");
  // One character outside Latin-1 anywhere switches the set from ISO_IR 100 to ISO_IR 192; an
  // empty list stays Latin-1.
  EXPECT_EQ(DicomCharacterSet({QStringLiteral("5 €")}), "ISO_IR 192");
  EXPECT_EQ(DicomCharacterSet({}), "ISO_IR 100");
}

TEST(DicomValues, UidsAreStableUniqueAndValid) {
  const QString a = DicomUid("study\n4711"), b = DicomUid("study\n4712");
  EXPECT_EQ(a, DicomUid("study\n4711"));
  EXPECT_NE(a, b);
  for (const QString& uid : {a, b}) {
    // Each UID must be the same root followed by a decimal number of at least 30 digits with no
    // leading zero, 64 characters at most in all.
    EXPECT_TRUE(uid.startsWith("2.25."));
    EXPECT_LE(uid.size(), 64);
    const QString number = uid.mid(5);
    EXPECT_FALSE(number.startsWith(u'0'));
    for (const QChar c : number) EXPECT_TRUE(c.isDigit()) << uid.toStdString();
    EXPECT_GE(number.size(), 30);
  }
}

// ---- the object ----

class Dicom : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    ASSERT_TRUE(folder.isValid());
    pic = fixtures::PatientScan(folder.filePath("Mueller 1.d4w"));
    pic.SampleBlock = 2;
    // The table pattern mixes entry, channel and scale, so each channel and each colour scale
    // gives different colours; the later test that compares scales 2 and 4 needs the pictures to
    // differ.
    pic.Samples = phantom::SkinModel({7}).BScan(100);
    for (int scale = 0; scale < imaging::kColourScaleCount; ++scale)
      for (int entry = 0; entry < imaging::kEntries8; ++entry)
        for (int c = 0; c < 3; ++c)
          tables.table8[std::size_t(scale * imaging::kScaleBytes8 + entry * imaging::kEntryBytes + 2 * c)] =
              std::uint8_t((entry + 40 * c + 13 * scale) & 0xFF);
  }

  DicomPicture Picture(int scale = 4, bool imageDouble = true) const {
    imaging::RenderSwitches switches;
    switches.imageDouble = imageDouble;
    // Display mode 0 is rendered with the given colour scale, and imageDouble doubles both axes of
    // the 384 × 1024 scan.
    return RenderDicomPicture(pic, 0, scale, switches, tables);
  }

  QString Write(const DicomPicture& picture, const QString& name = "scan.dcm") {
    const QString path = folder.filePath(name);
    QString error;
    // The description carries only the institution name; a failed write is reported here, and the
    // path comes back anyway.
    EXPECT_TRUE(WriteDicom(path, pic, picture, {QStringLiteral("Hautarztpraxis am Markt")}, &error))
        << error.toStdString();
    return path;
  }

  static std::unique_ptr<DcmFileFormat> Load(const QString& path) {
    auto file = std::make_unique<DcmFileFormat>();
    // EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions that return
    // void.
    EXPECT_TRUE(file->loadFile(QFile::encodeName(path).constData()).good());
    return file;
  }

  static QByteArray Value(DcmItem& item, const DcmTagKey& tag) {
    OFString value;
    // The sentinel keeps an absent tag apart from a tag that is present but empty, as
    // AccessionNumber is below; values come back as raw bytes, so Latin-1 texts show single bytes.
    if (item.findAndGetOFStringArray(tag, value).bad()) return "<missing>";
    return QByteArray(value.c_str(), static_cast<qsizetype>(value.size()));
  }

  QTemporaryDir folder;
  TPicInfo pic;
  imaging::ColourTables tables;
};

TEST_F(Dicom, TheTagsOfTheScanRecord) {
  const DicomPicture picture = Picture();
  // With doubling, 1024 samples × 384 lines become 2048 rows by 768 columns, depth running down
  // the rows.
  ASSERT_EQ(picture.image.size(), QSize(768, 2048));
  auto file = Load(Write(picture));
  DcmDataset& d = *file->getDataset();
  const struct {
    DcmTagKey tag;
    QByteArray value;
  } cases[] = {
      {DCM_SOPClassUID, UID_UltrasoundImageStorage},
      {DCM_SpecificCharacterSet, "ISO_IR 100"},
      {DCM_Modality, "US"},
      {DCM_ImageType, "DERIVED\\PRIMARY"},
      {DCM_PatientName, "M\xFCller^J\xFCrgen"},
      {DCM_PatientID, "4711"},
      {DCM_PatientBirthDate, "19640812"},
      {DCM_PatientSex, "M"},
      {DCM_StudyDate, "20240314"},
      {DCM_StudyTime, "091240"},
      {DCM_SeriesDate, "20240314"},
      {DCM_ContentTime, "091240"},
      {DCM_SeriesDescription, "Unterarm links"},
      {DCM_AdmittingDiagnosesDescription, "Kontrolle"},
      {DCM_OperatorsName, "Dr. Wei\xDF"},
      {DCM_InstitutionName, "Hautarztpraxis am Markt"},
      {DCM_TransducerData, "20 MHz"},
      {DCM_SoftwareVersions, "5.36"},
      {DCM_ManufacturerModelName, "ZEP Kutoscan"},
      {DCM_Rows, "2048"},
      {DCM_Columns, "768"},
      {DCM_SamplesPerPixel, "3"},
      {DCM_PhotometricInterpretation, "RGB"},
      {DCM_PlanarConfiguration, "0"},
      {DCM_BitsAllocated, "8"},
      {DCM_BitsStored, "8"},
      {DCM_HighBit, "7"},
      {DCM_PixelRepresentation, "0"},
      {DCM_PixelSpacing, "0.00390625\\0.01666666667"},  // 8 mm over 2048 rows, 12.8 mm over 768 columns
      {DCM_BurnedInAnnotation, "NO"},
      {DCM_LossyImageCompression, "00"},
      {DCM_SeriesNumber, "1"},
      {DCM_InstanceNumber, "1"},
      {DCM_AccessionNumber, ""},
      {DCM_ReferringPhysicianName, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Value(d, c.tag), c.value) << c.tag.toString().c_str();
  // The meta header must name the same SOP class as the dataset and explicit little endian as its
  // transfer syntax.
  EXPECT_EQ(Value(*static_cast<DcmItem*>(file->getMetaInfo()), DCM_MediaStorageSOPClassUID), QByteArray(UID_UltrasoundImageStorage));
  EXPECT_EQ(Value(*static_cast<DcmItem*>(file->getMetaInfo()), DCM_TransferSyntaxUID), QByteArray(UID_LittleEndianExplicitTransferSyntax));
}

TEST_F(Dicom, TheUltrasoundRegionCarriesThePhysicalSpacingInCentimetres) {
  auto file = Load(Write(Picture()));
  DcmItem* region = nullptr;
  ASSERT_TRUE(file->getDataset()->findAndGetSequenceItem(DCM_SequenceOfUltrasoundRegions, region, 0).good());
  Uint16 spatial = 0, dataType = 0, unitsX = 0, unitsY = 0;
  Uint32 maxX = 0, maxY = 0;
  Float64 deltaX = 0, deltaY = 0;
  region->findAndGetUint16(DCM_RegionSpatialFormat, spatial);
  region->findAndGetUint16(DCM_RegionDataType, dataType);
  region->findAndGetUint16(DCM_PhysicalUnitsXDirection, unitsX);
  region->findAndGetUint16(DCM_PhysicalUnitsYDirection, unitsY);
  region->findAndGetUint32(DCM_RegionLocationMaxX1, maxX);
  region->findAndGetUint32(DCM_RegionLocationMaxY1, maxY);
  region->findAndGetFloat64(DCM_PhysicalDeltaX, deltaX);
  region->findAndGetFloat64(DCM_PhysicalDeltaY, deltaY);
  EXPECT_EQ(spatial, 1);
  EXPECT_EQ(dataType, 1);
  EXPECT_EQ(unitsX, 3);
  EXPECT_EQ(unitsY, 3);
  // The region spans the whole picture, so its maxima are the last column 767 and the last row
  // 2047.
  EXPECT_EQ(maxX, 767u);
  EXPECT_EQ(maxY, 2047u);
  // The same spacing as PixelSpacing, in centimetres: 12.8 mm is 1.28 cm over 768 columns, and 8
  // mm is 0.8 cm over 2048 rows.
  EXPECT_DOUBLE_EQ(deltaX, 1.28 / 768);
  EXPECT_DOUBLE_EQ(deltaY, 0.8 / 2048);
}

TEST_F(Dicom, ThePixelsAreThePictureDepthDownward) {
  // Without doubling the picture is the scan's own 1024 × 384, so each object pixel maps to one
  // rendered pixel.
  const DicomPicture picture = Picture(4, false);
  ASSERT_EQ(picture.image.size(), QSize(384, 1024));
  auto file = Load(Write(picture));
  const Uint8* pixels = nullptr;
  unsigned long count = 0;
  ASSERT_TRUE(file->getDataset()->findAndGetUint8Array(DCM_PixelData, pixels, &count).good());
  ASSERT_EQ(count, 384ul * 1024 * 3);
  imaging::RenderOptions options;
  options.drawText = false;
  QImage viewer;
  // The reference is the viewer's own render with its text turned off, so only scan pixels are
  // compared.
  imaging::RenderScan(pic, 0, 4, viewer, options, tables);
  // Row r of the object is sample r; column c is line c (line 0 on the left).
  for (int r = 0; r < 1024; r += 31)
    for (int c = 0; c < 384; c += 17) {
      // The viewer bitmap has samples along x and lines along y from the bottom, so the object is
      // that bitmap transposed with lines reversed.
      const QRgb expected = viewer.pixel(r, 383 - c);
      // The pixels are interleaved RGB row by row (planar configuration 0): for r 31 and c 17 the
      // offset is (31·384 + 17)·3 = 35763.
      const std::size_t at = (std::size_t(r) * 384 + std::size_t(c)) * 3;
      ASSERT_EQ(pixels[at], qRed(expected)) << r << "," << c;
      ASSERT_EQ(pixels[at + 1], qGreen(expected));
      ASSERT_EQ(pixels[at + 2], qBlue(expected));
    }
}

TEST_F(Dicom, AnotherExportOfTheSameScanGivesTheSameUidsAnotherPictureAnotherInstance) {
  auto first = Load(Write(Picture(4), "a.dcm"));
  auto again = Load(Write(Picture(4), "b.dcm"));
  auto other = Load(Write(Picture(2), "c.dcm"));
  DcmDataset &a = *first->getDataset(), &b = *again->getDataset(), &c = *other->getDataset();
  for (const DcmTagKey& tag : {DCM_StudyInstanceUID, DCM_SeriesInstanceUID, DCM_SOPInstanceUID})
    EXPECT_EQ(Value(a, tag), Value(b, tag)) << tag.toString().c_str();
  // A different colour scale keeps the study and series UIDs but makes a new SOP instance, so the
  // instance UID depends on the picture.
  EXPECT_EQ(Value(a, DCM_StudyInstanceUID), Value(c, DCM_StudyInstanceUID));
  EXPECT_EQ(Value(a, DCM_SeriesInstanceUID), Value(c, DCM_SeriesInstanceUID));
  EXPECT_NE(Value(a, DCM_SOPInstanceUID), Value(c, DCM_SOPInstanceUID));
  EXPECT_NE(Value(a, DCM_StudyInstanceUID), Value(a, DCM_SeriesInstanceUID));
  // Another patient on the same day is another study.
  pic.PatNr = QStringLiteral("4712");
  auto patient = Load(Write(Picture(4), "d.dcm"));
  // The study UID follows the patient number, so a changed PatNr gives a new study.
  EXPECT_NE(Value(a, DCM_StudyInstanceUID), Value(*patient->getDataset(), DCM_StudyInstanceUID));
}

TEST_F(Dicom, TextsBeyondLatin1AreWrittenInUtf8AndSaySo) {
  pic.Vorname = QStringLiteral("Łukasz");
  pic.Local = QStringLiteral("Wange\\links");
  auto file = Load(Write(Picture()));
  DcmDataset& d = *file->getDataset();
  EXPECT_EQ(Value(d, DCM_SpecificCharacterSet), "ISO_IR 192");
  // Once the set is UTF-8, every text is written in UTF-8, including those that would fit Latin-1.
  EXPECT_EQ(Value(d, DCM_PatientName), QStringLiteral("Müller^Łukasz").toUtf8());
  EXPECT_EQ(Value(d, DCM_OperatorsName), QStringLiteral("Dr. Weiß").toUtf8());
  EXPECT_EQ(Value(d, DCM_SeriesDescription), "Wange/links");
}

TEST_F(Dicom, AnMModeScanHasTimeAlongItsColumns) {
  // A FileVersion starting with 'M' marks the record as M-mode, as it does for the lateral ruler.
  pic.FileVersion = QStringLiteral("M4.0");
  pic.ScanDuration = 12;
  const DicomPicture picture = Picture(4, false);
  EXPECT_TRUE(picture.timeColumns);
  // The 12 of ScanDuration is spread over the 383 steps between 384 columns.
  EXPECT_DOUBLE_EQ(picture.columnSpacingMm, 12.0 / 383);
  auto file = Load(Write(picture));
  DcmDataset& d = *file->getDataset();
  // PixelSpacing is left out because the columns are time and not distance; the region gives the
  // spacing instead.
  EXPECT_EQ(Value(d, DCM_PixelSpacing), "<missing>");
  DcmItem* region = nullptr;
  ASSERT_TRUE(d.findAndGetSequenceItem(DCM_SequenceOfUltrasoundRegions, region, 0).good());
  Uint16 spatial = 0, unitsX = 0;
  Float64 deltaX = 0;
  region->findAndGetUint16(DCM_RegionSpatialFormat, spatial);
  region->findAndGetUint16(DCM_PhysicalUnitsXDirection, unitsX);
  region->findAndGetFloat64(DCM_PhysicalDeltaX, deltaX);
  EXPECT_EQ(spatial, 2);
  EXPECT_EQ(unitsX, 4);
  EXPECT_DOUBLE_EQ(deltaX, 12.0 / 383);
}

TEST_F(Dicom, ATextBurntIntoThePictureIsDeclared) {
  QImage viewer(2048, 768, QImage::Format_ARGB32);
  viewer.fill(Qt::black);
  // The 2048 × 768 viewer bitmap is transposed to 768 × 2048 and gets the same spacings as the
  // rendered picture; the true argument declares the text burnt into it.
  const DicomPicture picture = DicomPictureOf(viewer, pic, true);
  EXPECT_EQ(picture.image.size(), QSize(768, 2048));
  EXPECT_DOUBLE_EQ(picture.rowSpacingMm, 8.0 / 2048);
  EXPECT_DOUBLE_EQ(picture.columnSpacingMm, 12.8 / 768);
  EXPECT_EQ(Value(*Load(Write(picture))->getDataset(), DCM_BurnedInAnnotation), "YES");
}

TEST_F(Dicom, TheInstitutionIsLeftOutWhileCustomerNameIsTheDefault) {
  TProgramSettings settings;
  // Default settings give no institution, so InstitutionName is written only when the customer
  // name has been set.
  EXPECT_TRUE(DicomDescriptionOf(settings).institution.isEmpty());
  settings.CustomerName = QStringLiteral("Praxis Dr. Berg");
  EXPECT_EQ(DicomDescriptionOf(settings).institution, "Praxis Dr. Berg");
}

TEST_F(Dicom, AFileThatCannotBeWrittenIsAnError) {
  QString error;
  // A folder that does not exist makes the write fail with an error text; an empty DicomPicture
  // fails as well.
  EXPECT_FALSE(WriteDicom(folder.filePath("none/x.dcm"), pic, Picture(), {}, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(WriteDicom(folder.filePath("x.dcm"), pic, DicomPicture{}, {}, &error));
}

TEST_F(Dicom, DcmdumpReadsTheObject) {
  const QString dcmdump = QStandardPaths::findExecutable(QStringLiteral("dcmdump"));
  // The test needs dcmdump on the PATH and fails, rather than skips, when it is absent.
  ASSERT_FALSE(dcmdump.isEmpty()) << "dcmdump (Debian package dcmtk) is needed";
  const QString path = Write(Picture());
  QProcess process;
  // +U8 has dcmdump convert the texts to UTF-8, so the dump can be compared with QStrings holding
  // non-ASCII letters.
  process.start(dcmdump, {QStringLiteral("+U8"), path});
  // A minute is allowed for dcmdump before the test gives up.
  ASSERT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  const QString dump = QString::fromUtf8(process.readAllStandardOutput());
  for (const QString& line : {QStringLiteral("(0008,0016) UI =UltrasoundImageStorage"),
                              QStringLiteral("(0008,0060) CS [US]"),
                              QStringLiteral("(0010,0010) PN [Müller^Jürgen]"),
                              QStringLiteral("(0010,0020) LO [4711]"),
                              QStringLiteral("(0010,0030) DA [19640812]"),
                              QStringLiteral("(0010,0040) CS [M]"),
                              QStringLiteral("(0028,0030) DS [0.00390625\\0.01666666667]"),
                              QStringLiteral("(0018,602c) FD 0.001666666666"),
                              QStringLiteral("(0028,0010) US 2048"),
                              QStringLiteral("(0028,0011) US 768")})
    EXPECT_TRUE(dump.contains(line)) << line.toStdString() << "\n" << dump.toStdString();
}

}  // namespace
}  // namespace zep::report
