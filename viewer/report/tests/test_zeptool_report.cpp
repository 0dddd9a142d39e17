// zeptool report, export and dicom as a researcher runs them on a scan: the same files the
// viewer's buttons write.
#include "phantom/PhantomFiles.h"
#include "testing/ZeptoolRun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <dcmtk/config/osconfig.h>
#include <dcmtk/dcmdata/dcdeftag.h>
#include <dcmtk/dcmdata/dcfilefo.h>

namespace zep::report {
namespace {

// Each test writes a phantom scan with a fixed patient, whose names carry umlauts, into a
// temporary home with a config folder.
class ZeptoolReport : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir().mkpath(home.filePath("config")));
    phantom::PhantomOptions options;
    options.patient.PatNr = QStringLiteral("1001");
    options.patient.Name = QStringLiteral("Müller");
    options.patient.Vorname = QStringLiteral("Jürgen");
    options.patient.Birthday = QStringLiteral("12.08.1964");
    options.patient.Sex = QStringLiteral("m");
    options.date = QStringLiteral("14.03.2024");
    options.time = QStringLiteral("09:12:40");
    QString error;
    scan = home.filePath("Mueller 1.d4w");
    ASSERT_TRUE(phantom::WritePhantom(scan, QStringLiteral("d4w"), options, &error)) << error.toStdString();
  }

  // Every run gets home.path(), so it uses this test's home.
  zep::testing::ToolRun Zeptool(const QStringList& args) { return zep::testing::RunZeptool(args, home.path()); }

  // Results come as a JSON object on standard output. Output that does not parse gives an empty
  // object, so the field checks then fail.
  static QJsonObject Json(const QByteArray& out) { return QJsonDocument::fromJson(out).object(); }

  static QByteArray Bytes(const QString& path) {
    QFile file(path);
    // A file that can't be opened reads as empty, so the startsWith checks fail.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  static QString Template(const char* name) {
    return qEnvironmentVariable("ZEP_BIN_DIR") + QStringLiteral("/LL_Forms/") + QLatin1String(name);
  }

  QTemporaryDir home;
  QString scan;
};

TEST_F(ZeptoolReport, ReportWritesAOnePagePdfAndItsPicture) {
  const QString pdf = home.filePath("bericht.pdf"), png = home.filePath("bericht.png");
  const zep::testing::ToolRun run = Zeptool({"report", scan, "-o", pdf, "--template", Template("ZEP_Report2012_deu.lst"), "--png",
                               png, "--dpi", "50"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QByteArray bytes = Bytes(pdf);
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  // Counting "/Type /Page" followed by a newline or a space leaves out "/Type /Pages", so the sum
  // is the page count.
  EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1);
  EXPECT_EQ(QImage(png).size(), QSize(413, 585));
}

TEST_F(ZeptoolReport, ReportWithoutATemplateSaysWhich) {
  const zep::testing::ToolRun missing = Zeptool({"report", scan, "-o", home.filePath("x.pdf")});
  // A missing template exits with 1 and names the default template path; the call without -o exits
  // with 2.
  EXPECT_EQ(missing.status, 1);
  EXPECT_TRUE(missing.err.contains("LL_Forms/ZEP_Report2012_deu.lst")) << missing.err.toStdString();
  EXPECT_EQ(Zeptool({"report", scan}).status, 2);
}

TEST_F(ZeptoolReport, ExportWritesThePictureAndThePatientDetails) {
  const QString out = home.filePath("bild.bmp");
  const zep::testing::ToolRun run = Zeptool({"export", scan, "-o", out, "--format", "1", "--bars", "on"});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const QJsonObject json = Json(run.out);
  // With bars on, both sides grow by 19 over the 2048 × 1536 of format 1, and the JSON names the
  // details file as out + ".txt".
  EXPECT_EQ(json["Width"].toInt(), 2048 + 19);
  EXPECT_EQ(json["Height"].toInt(), 1536 + 19);
  EXPECT_EQ(json["Type"].toString(), "bmp");
  EXPECT_EQ(json["Details"].toString(), out + ".txt");
  EXPECT_EQ(QImage(out).size(), QSize(2067, 1555));
  // The details text is Latin-1 with CRLF lines, so ü appears as the byte 0xFC.
  EXPECT_TRUE(Bytes(out + ".txt").startsWith("\r\nZEP-Kutoscan\t- Patient Details for Exportfile: "));
  EXPECT_TRUE(Bytes(out + ".txt").contains("\r\n1001\r\nM\xFCller\r\nJ\xFCrgen\r\n"));

  const QString tif = home.filePath("bild.tif");
  // Format 0, rotated and without bars, gives 768 × 2048. --no-details writes no .txt, and a TIFF
  // starts with either byte-order mark.
  const zep::testing::ToolRun turned = Zeptool({"export", scan, "-o", tif, "--format", "0", "--bars", "off", "--rotate", "--no-details"});
  ASSERT_EQ(turned.status, 0) << turned.err.toStdString();
  EXPECT_EQ(Json(turned.out)["Width"].toInt(), 768);
  EXPECT_EQ(Json(turned.out)["Height"].toInt(), 2048);
  EXPECT_TRUE(Bytes(tif).startsWith("II*") || Bytes(tif).startsWith("MM"));
  EXPECT_FALSE(QFile::exists(tif + ".txt"));
  // An unsupported --type exits with 2.
  EXPECT_EQ(Zeptool({"export", scan, "-o", tif, "--type", "gif"}).status, 2);
}

TEST_F(ZeptoolReport, DicomWritesTheUltrasoundObject) {
  const QString out = home.filePath("scan.dcm");
  const zep::testing::ToolRun run = Zeptool({"dicom", scan, "-o", out});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  // The DICOM object holds 2048 rows by 768 columns; --single halves both, to 1024 × 384.
  EXPECT_EQ(Json(run.out)["Rows"].toInt(), 2048);
  EXPECT_EQ(Json(run.out)["Columns"].toInt(), 768);
  DcmFileFormat file;
  ASSERT_TRUE(file.loadFile(QFile::encodeName(out).constData()).good());
  OFString name, id, rows;
  file.getDataset()->findAndGetOFString(DCM_PatientName, name);
  file.getDataset()->findAndGetOFString(DCM_PatientID, id);
  // The patient name is family^given, read back as Latin-1 bytes.
  EXPECT_EQ(QByteArray(name.c_str()), "M\xFCller^J\xFCrgen");
  EXPECT_EQ(QByteArray(id.c_str()), "1001");
  const zep::testing::ToolRun single = Zeptool({"dicom", scan, "-o", out, "--single"});
  ASSERT_EQ(single.status, 0);
  EXPECT_EQ(Json(single.out)["Rows"].toInt(), 1024);
  EXPECT_EQ(Json(single.out)["Columns"].toInt(), 384);
  // A scan that doesn't exist fails with 1.
  EXPECT_EQ(Zeptool({"dicom", home.filePath("none.d4w"), "-o", out}).status, 1);
}

}  // namespace
}  // namespace zep::report
