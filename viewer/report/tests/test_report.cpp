// The report's data set and its page: every variable's text from the scan record and the
// viewer's read-outs, the pictures by page and tool, the templates of the program folder, the
// escaping of patient fields, and the one A4 page as picture and PDF.
#include "viewer/report/ReportData.h"
#include "viewer/report/ReportDocument.h"
#include "viewer/report/ReportJob.h"
#include "viewer/report/ViewerPictures.h"
#include "viewer/report/tests/Fixtures.h"

#include "common/LegacyText.h"
#include "common/Numbers.h"
#include "common/ProgramFolder.h"
#include "testing/FakeDialogs.h"
#include "viewer/data/PicInfo.h"
#include "viewer/main/UnitGlobal.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zep::report {
namespace {

// Creates the application once and returns it on every later call. Report::SetUp calls it before
// any picture or document is built.
QGuiApplication& App() {
  static int argc = 1;
  static char name[] = "test_report";
  static char* argv[] = {name, nullptr};
  // Left to the end of the process: destroyed among the statics it would outlive its fonts.
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  return *app;
}

// Each test starts from three things. One is the fixture's scan record, whose file lies in a fresh
// temporary folder so a .report memo can be written beside it. Another is a flat 2048 × 768 scan
// bitmap in (10, 20, 30). The last is rulers made from the record. Tests change pic and viewer and
// then call Build, which assembles the data set from the current values.
class Report : public ::testing::Test {
 protected:
  void SetUp() override {
    App();
    ASSERT_TRUE(folder.isValid());
    pic = fixtures::PatientScan(folder.filePath(QStringLiteral("Probe.d4w")));
    viewer.scanBitmap = QImage(2048, 768, QImage::Format_ARGB32);
    viewer.scanBitmap.fill(qRgb(10, 20, 30));
    viewer.depthRuler = MakeDepthRuler(pic.Depth);
    viewer.lateralRuler = MakeLateralRuler(pic);
  }

  ReportData Build() const { return BuildReportData(pic, viewer, environment); }

  QTemporaryDir folder;
  TPicInfo pic;
  ViewerReadouts viewer;
  // environment supplies the Customer_Name text and a fixed report time.
  ReportEnvironment environment{QStringLiteral("Hautarztpraxis am Markt"), QDateTime(QDate(2026, 3, 14), QTime(9, 41))};
};

// ---- the variables of the record ----

struct VariableCase {
  // The expected type and text of one variable, looked up by name.
  const char* name;
  VariableType type;
  const char* text;
};

// Every listed variable must exist with its type and text. Register number, sample rate, depth,
// colour depth, dots, lines and sound speed are Number. Localisation and diagnosis are RichText,
// and the rest are Text. Pic_Filename is compared with the fixture's path, which lies in the run's
// temporary folder.
TEST_F(Report, EveryVariableOfTheRecordHasItsText) {
  const VariableCase cases[] = {
      {"Allg_PicType", VariableType::Text, "B-Pic"},
      {"Allg_Register_Nr", VariableType::Number, "0"},
      {"Allg_Messtype", VariableType::Text, "measure"},
      {"Allg_Version", VariableType::Text, "ZEP Kutoscan v5.36"},
      {"Pic_PatNo", VariableType::Text, "4711"},
      {"Pic_Surname", VariableType::Text, "Müller"},
      {"Pic_Name", VariableType::Text, "Jürgen"},
      {"Pic_Birthday", VariableType::Text, "12.08.1964"},
      {"Pic_Localization", VariableType::RichText, "Unterarm links"},
      {"Pic_Diagnosis", VariableType::RichText, "Kontrolle"},
      {"Pic_Examiner", VariableType::Text, "Dr. Weiß"},
      {"Pic_Sex", VariableType::Text, "m"},
      {"Pic_RecDate", VariableType::Text, "14.03.2024"},
      {"Pic_RecTime", VariableType::Text, "09:12:40"},
      {"Pic_Samplerate_MHz", VariableType::Number, "100"},
      {"Pic_PicDepth_mum", VariableType::Number, "8000"},
      {"Pic_ColorDepth", VariableType::Number, "8"},
      {"Pic_Transducer", VariableType::Text, "20 MHz"},
      {"Customer_Name", VariableType::Text, "Hautarztpraxis am Markt"},
      {"Pic_Gain_dB", VariableType::Text, "100 %"},
      {"Pic_DotsPerLine", VariableType::Number, "1024"},
      {"Pic_Lines", VariableType::Number, "384"},
      {"Pic_USSpeed", VariableType::Number, "1580"},
  };
  const ReportData data = Build();
  for (const VariableCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ReportVariable* v = data.Find(QLatin1String(c.name));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->type, c.type);
    EXPECT_EQ(v->text, QString::fromUtf8(c.text));
  }
  EXPECT_EQ(data.Text(QStringLiteral("Pic_Filename")), pic.FileName);
  // The table's order, which is the order a template's variable list shows.
  QStringList order;
  for (const ReportVariable& v : data.Variables()) order << v.name;
  EXPECT_EQ(order.indexOf("Allg_PicType"), 0);
  EXPECT_LT(order.indexOf("Pic_Filename"), order.indexOf("Pic_PatNo"));
  EXPECT_LT(order.indexOf("Pic_USSpeed"), order.indexOf("Pic_LocalBMP"));
  EXPECT_LT(order.indexOf("Pic_SexBMP"), order.indexOf("Pic_ZEP-Scan"));
  EXPECT_LT(order.indexOf("CamImage"), order.indexOf("Meas_Depth_mum"));
}

// 62.5 gives "62" + separator + "5", with no trailing zeros. The separator is the system locale's
// decimal point, so the expectation holds under any locale. The depth uses the same FormatFloat.
TEST_F(Report, NumbersAreTheirShortestTextWithTheSystemSeparator) {
  pic.SetSampleRate(62.5);  // depth 12800 µm
  pic.SoundSpeed = 1540.5;
  const ReportData data = Build();
  const QString separator = QString(QLocale::system().decimalPoint());
  EXPECT_EQ(data.Text("Pic_Samplerate_MHz"), "62" + separator + "5");
  EXPECT_EQ(data.Text("Pic_PicDepth_mum"), FormatFloat(pic.Depth));
  EXPECT_EQ(data.Text("Pic_USSpeed"), "1540" + separator + "5");
}

// Define matches names without regard to case, so the third call replaces the text of the first.
// Two variables remain, and the first keeps its spelling and position. A lookup in any case finds
// "b". Text of an undefined name is an empty optional.
TEST_F(Report, NamesAreNotCaseSensitiveAndARedefinitionKeepsItsPlace) {
  ReportData data;
  data.Define("Pic_Gain_dB", VariableType::Text, "a");
  data.Define("Pic_Lines", VariableType::Number, "384");
  data.Define("PIC_GAIN_DB", VariableType::Text, "b");
  ASSERT_EQ(data.Variables().size(), 2u);
  EXPECT_EQ(data.Variables()[0].name, "Pic_Gain_dB");
  EXPECT_EQ(data.Text("pic_gain_db"), "b");
  EXPECT_FALSE(data.Text("Pic_Report"));
}

// Odd modes up to 7 give RF-Pic. Even modes and 10 to 12, including the odd 11, give B-Pic.
TEST_F(Report, PictureTypeByDisplayMode) {
  const struct {
    int mode;
    const char* text;
  } cases[] = {{0, "B-Pic"}, {1, "RF-Pic"}, {2, "B-Pic"}, {3, "RF-Pic"}, {4, "B-Pic"}, {5, "RF-Pic"},
               {6, "B-Pic"}, {7, "RF-Pic"}, {10, "B-Pic"}, {11, "B-Pic"}, {12, "B-Pic"}};
  for (const auto& c : cases) EXPECT_EQ(PicTypeText(c.mode), c.text) << c.mode;
}

// Tools 2, 3, 5 and 12 give "none". Each other tool listed maps to one fixed word.
TEST_F(Report, MeasurementKindByTool) {
  const struct {
    int tool;
    const char* text;
  } cases[] = {{0, "measure"}, {1, "rect"}, {2, "none"}, {3, "none"}, {4, "select"}, {5, "none"},
               {6, "line"},    {9, "3lines"}, {10, "magnetic"}, {12, "none"}};
  for (const auto& c : cases) EXPECT_EQ(MesstypeText(c.tool), c.text) << c.tool;
}

// While a scan-loop frame is shown, its own gain text replaces the record's, followed by " / SL"
// and the frame number.
TEST_F(Report, GainOfAShownScanLoopFrame) {
  EXPECT_EQ(Build().Text("Pic_Gain_dB"), "100 %");
  viewer.scanLoopFrame = 3;
  viewer.scanLoopGain = QStringLiteral("80 %");
  const ReportData data = Build();
  EXPECT_EQ(data.Text("Pic_Gain_dB"), "80 % / SL3");
  // Defined twice, listed once, in its first place.
  int count = 0;
  for (const ReportVariable& v : data.Variables()) count += v.name == "Pic_Gain_dB";
  EXPECT_EQ(count, 1);
}

// ---- the text pictures ----

TEST_F(Report, TextPicturesHaveTheirSizesAndTheTextAtTheTopLeft) {
  // Each text picture is 51 pixels high. The widths are 2200 for localisation and diagnosis, 1100
  // for the name, 550 for number and examiner, and 388 for birthday and sex.
  const struct {
    const char* name;
    int width;
  } cases[] = {{"Pic_LocalBMP", 2200}, {"Pic_DiagBMP", 2200},    {"Pic_NameBMP", 1100},  {"Pic_PatNrBMP", 550},
               {"Pic_ExaminerBMP", 550}, {"Pic_BirthdayBMP", 388}, {"Pic_SexBMP", 388}};
  const ReportData data = Build();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ReportVariable* v = data.Find(QLatin1String(c.name));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->type, VariableType::Picture);
    EXPECT_EQ(v->picture.size(), QSize(c.width, 51));
  }
  // Counts pixels with a grey value below 128 inside the inclusive area, so light anti-aliased
  // edges count as background.
  const auto dark = [](const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) count += qGray(image.pixel(x, y)) < 128;
    return count;
  };
  // The name picture has ink in its first 120 columns and none from column 800 on. An empty text
  // leaves no dark pixel, and the bottom-right pixel is plain white.
  const QImage name = data.Find("Pic_NameBMP")->picture;
  EXPECT_GT(dark(name, QRect(0, 0, 120, 51)), 50);   // "Müller, Jürgen" starts at the left
  EXPECT_EQ(dark(name, QRect(800, 0, 300, 51)), 0);  // and ends long before the right edge
  EXPECT_EQ(dark(TextPicture(QString(), 388, 51), QRect(0, 0, 388, 51)), 0);
  EXPECT_EQ(name.pixel(1099, 50), qRgb(255, 255, 255));
}

// ---- the report memo ----

TEST_F(Report, WithoutAReportFileThereIsNoReportVariable) { EXPECT_FALSE(Build().Find("Pic_Report")); }

// The memo file is written in the single-byte code page through ToAnsi, with 25 CRLF lines. The
// variable keeps the first 20 and ends each with LF then CR, the reverse of the file's order. So
// "Zeile 2\r\n" becomes "Zeile 2\n\r".
TEST_F(Report, TheReportMemoGivesItsFirstTwentyLinesEachEndingInLfCr) {
  QFile file(pic.FileName + ".report");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  QByteArray bytes = *ToAnsi(QStringLiteral("Befund überwiegend homogen\r\n"));
  for (int i = 2; i <= 25; ++i) bytes += "Zeile " + QByteArray::number(i) + "\r\n";
  file.write(bytes);
  file.close();
  const auto memo = Build().Text("Pic_Report");
  ASSERT_TRUE(memo);
  QString expected = QStringLiteral("Befund überwiegend homogen\n\r");
  for (int i = 2; i <= 20; ++i) expected += QStringLiteral("Zeile %1\n\r").arg(i);
  EXPECT_EQ(*memo, expected);
}

// A lone LF, a lone CR and a CRLF each end one line, and a last line without an ending gets one.
// An empty line between two CRLFs is kept. An empty file gives an empty memo.
TEST_F(Report, MemoLinesEndingInLfOrCrCountAsLinesAndAnEmptyMemoIsDefined) {
  const struct {
    QByteArray bytes;
    const char* memo;
  } cases[] = {{"a\nb\n", "a\n\rb\n\r"}, {"a\rb", "a\n\rb\n\r"}, {"a\r\n\r\nb", "a\n\r\n\rb\n\r"}, {"", ""}};
  for (const auto& c : cases) {
    QFile file(pic.FileName + ".report");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.bytes);
    file.close();
    EXPECT_EQ(ReportMemo(pic.FileName), QString::fromLatin1(c.memo)) << c.bytes.toStdString();
  }
}

// ---- measurements by page and tool ----

struct MeasurementCase {
  // One row of the table: viewer page, measurement tool, the seven expected texts, and whether a
  // "-1" among them must be typed Number.
  int page;
  int tool;
  // Meas_Depth_mum, Meas_Depth_mm (nullptr: undefined), Meas_Width_mum, Meas_Diagonal_mum,
  // Meas_Area_mm2, Meas_UltrasoundDensity, Meas_NumberOfPixels
  const char* texts[7];
  bool numbers;
};

// Each label holds its own name, so each expected text shows which label a variable reads. On page
// 1 the lblA_ labels apply whatever the tool. On page 2, tools 0, 1 and 9 read the TNT labels and
// tool 3 only area, density and pixels. Tools 4 and 6 read only the diagonal, tool 10 the contour
// labels, and tools 2, 5 and 12 the plain labels. Unused variables show "--". Page 0 gives "-1" as
// numbers and "n.a." for density.
TEST_F(Report, MeasurementVariablesComeFromTheLabelsOfThePageAndTool) {
  viewer.lblA_Tiefe = "A-Tiefe";
  viewer.lblA_TiefeTNT = "A-Tiefe-TNT";
  viewer.lblA_BreiteTNT = "A-Breite-TNT";
  viewer.lblA_DiagonaleTNT = "A-Diag-TNT";
  viewer.lblA_AreaTNT = "A-Area-TNT";
  viewer.lblA_Dichte = "A-Dichte";
  viewer.lblA_Pixels = "A-Pixels";
  viewer.lblMeas_Tiefe = "M-Tiefe";
  viewer.lblMeas_TiefeTNT = "M-Tiefe-TNT";
  viewer.lblMeas_Breite = "M-Breite";
  viewer.lblMeas_BreiteTNT = "M-Breite-TNT";
  viewer.lblMeas_Diagonale = "M-Diag";
  viewer.lblMeas_DiagonaleTNT = "M-Diag-TNT";
  viewer.lblMeas_Area = "M-Area";
  viewer.lblMeas_AreaTNT = "M-Area-TNT";
  viewer.lblMeas_Dichte = "M-Dichte";
  viewer.lblMeas_Pixels = "M-Pixels";
  viewer.contour.LblHautdickeWert = "HD";
  viewer.contour.LblHautdickeMaxWert = "HD-Max";
  viewer.contour.LblHautdickeMinWert = "HD-Min";
  viewer.contour.LblKonturLaengeWert = "Kontur";
  viewer.contour.LblDermisDichteWert = "Dermis";
  viewer.contour.LabelDichtefaktor = "Faktor";
  const MeasurementCase cases[] = {
      {1, 0, {"A-Tiefe-TNT", "A-Tiefe", "A-Breite-TNT", "A-Diag-TNT", "A-Area-TNT", "A-Dichte", "A-Pixels"}, false},
      {1, 10, {"A-Tiefe-TNT", "A-Tiefe", "A-Breite-TNT", "A-Diag-TNT", "A-Area-TNT", "A-Dichte", "A-Pixels"}, false},
      {2, 0, {"M-Tiefe-TNT", nullptr, "M-Breite-TNT", "M-Diag-TNT", "M-Area-TNT", "M-Dichte", "M-Pixels"}, false},
      {2, 1, {"M-Tiefe-TNT", nullptr, "M-Breite-TNT", "M-Diag-TNT", "M-Area-TNT", "M-Dichte", "M-Pixels"}, false},
      {2, 9, {"M-Tiefe-TNT", nullptr, "M-Breite-TNT", "M-Diag-TNT", "M-Area-TNT", "M-Dichte", "M-Pixels"}, false},
      {2, 3, {"--", nullptr, "--", "--", "M-Area", "M-Dichte", "M-Pixels"}, false},
      {2, 4, {"--", nullptr, "--", "M-Diag", "--", "--", "--"}, false},
      {2, 6, {"--", nullptr, "--", "M-Diag", "--", "--", "--"}, false},
      {2, 10, {"HD", nullptr, "HD-Max", "HD-Min", "Kontur", "Dermis", "Faktor"}, false},
      {2, 2, {"M-Tiefe", nullptr, "M-Breite", "M-Diag", "M-Area", "M-Dichte", "M-Pixels"}, false},
      {2, 5, {"M-Tiefe", nullptr, "M-Breite", "M-Diag", "M-Area", "M-Dichte", "M-Pixels"}, false},
      {2, 12, {"M-Tiefe", nullptr, "M-Breite", "M-Diag", "M-Area", "M-Dichte", "M-Pixels"}, false},
      {0, 0, {"-1", "A-Tiefe", "-1", "-1", "-1", "n.a.", "-1"}, true},
      {0, 10, {"-1", "A-Tiefe", "-1", "-1", "-1", "n.a.", "-1"}, true},
  };
  const char* names[7] = {"Meas_Depth_mum",         "Meas_Depth_mm", "Meas_Width_mum",     "Meas_Diagonal_mum",
                          "Meas_Area_mm2", "Meas_UltrasoundDensity", "Meas_NumberOfPixels"};
  for (const MeasurementCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "page " << c.page << " tool " << c.tool);
    viewer.page = c.page;
    viewer.measurementTool = c.tool;
    const ReportData data = Build();
    for (int i = 0; i < 7; ++i) {
      const ReportVariable* v = data.Find(QLatin1String(names[i]));
      // A null expected text means the variable must not exist. Meas_Depth_mm is defined only on
      // pages 0 and 1, and both times it comes from lblA_Tiefe.
      if (!c.texts[i]) {
        EXPECT_EQ(v, nullptr) << names[i];
        continue;
      }
      ASSERT_NE(v, nullptr) << names[i];
      EXPECT_EQ(v->text, QLatin1String(c.texts[i])) << names[i];
      const bool number = c.numbers && QLatin1String(c.texts[i]) == QLatin1String("-1");
      EXPECT_EQ(v->type, number ? VariableType::Number : VariableType::Text) << names[i];
    }
    // Report_HasMeasurement is defined with an empty text on page 0 and is "1" on pages 1 and 2.
    EXPECT_EQ(data.Text("Report_HasMeasurement"), c.page == 0 ? "" : "1");
  }
}

// ---- pictures ----

TEST_F(Report, ScanPictureByPageAndTool) {
  // imageDouble doubles every cursor position, so column 600 is drawn at x = 1200. The cursor
  // lists are ordered row 1, column 1, column 2, row 2. The first row and column are red, the
  // second row and column yellow. Three layers draw the first three; the second row needs four.
  viewer.cursorLayers = 3;
  viewer.imageDouble = true;
  viewer.aLines = {100, 600, 300, 50};
  viewer.mLines = {200, 700, 400, 150};
  viewer.measurePage = QImage(900, 400, QImage::Format_ARGB32);
  viewer.measurePage.fill(qRgb(1, 2, 3));
  const QRgb red = qRgb(255, 0, 0), yellow = qRgb(255, 255, 0), plain = qRgb(10, 20, 30);

  viewer.page = kPageA;
  QImage p = ReportScanPicture(viewer);
  EXPECT_EQ(p.size(), QSize(2048, 768));
  EXPECT_EQ(p.pixel(600 * 2, 10), red);      // ACol1
  EXPECT_EQ(p.pixel(300 * 2, 10), yellow);   // ACol2
  EXPECT_EQ(p.pixel(10, 100 * 2), red);      // ARow1
  EXPECT_EQ(p.pixel(1500, 50 * 2), plain);   // ARow2 only with four layers
  viewer.cursorLayers = 4;
  EXPECT_EQ(ReportScanPicture(viewer).pixel(1500, 50 * 2), yellow);

  // On the measurement page, tool 0 draws the M cursors: column 700 red at x = 1400 and row 150
  // yellow at y = 300, since four layers are still set. Tools 1, 3, 4, 6, 9 and 10 give the 900 ×
  // 400 measurement page picture instead. Tools 2, 5, 7, 8, 11 and 12 give the bitmap unchanged.
  viewer.page = kPageMessen;
  viewer.measurementTool = 0;
  p = ReportScanPicture(viewer);
  EXPECT_EQ(p.pixel(700 * 2, 10), red);
  EXPECT_EQ(p.pixel(1500, 150 * 2), yellow);
  for (int tool : {1, 3, 4, 6, 9, 10}) {
    viewer.measurementTool = tool;
    EXPECT_EQ(ReportScanPicture(viewer).size(), QSize(900, 400)) << tool;
  }
  for (int tool : {2, 5, 7, 8, 11, 12}) {
    viewer.measurementTool = tool;
    EXPECT_EQ(ReportScanPicture(viewer), viewer.scanBitmap) << tool;
  }
  viewer.page = kPageBHF;
  EXPECT_EQ(ReportScanPicture(viewer), viewer.scanBitmap);
  // A page without cursor layers prints the bitmap as it is.
  viewer.page = kPageA;
  viewer.cursorLayers = 0;
  EXPECT_EQ(ReportScanPicture(viewer), viewer.scanBitmap);
}

// The A-scan plot and the thickness diagram appear only on page 1. Scan picture, both scales and
// camera picture appear on pages 0 to 2. A null camera picture leaves CamImage undefined.
TEST_F(Report, TheAScanPlotAndTheThicknessDiagramOnlyOnTheAScanPage) {
  viewer.aScanPlot = QImage(300, 100, QImage::Format_ARGB32);
  viewer.aScanPlot.fill(Qt::white);
  viewer.thicknessDiagram = QImage(126, 80, QImage::Format_ARGB32);
  viewer.thicknessDiagram.fill(Qt::white);
  viewer.cameraPicture = QImage(64, 48, QImage::Format_ARGB32);
  for (int page : {0, 1, 2}) {
    viewer.page = page;
    const ReportData data = Build();
    EXPECT_EQ(data.Find("Pic_A-Pic") != nullptr, page == 1) << page;
    EXPECT_EQ(data.Find("Pic_HDD") != nullptr, page == 1) << page;
    for (const char* always : {"Pic_ZEP-Scan", "Pic_DepthScale", "Pic_WidthScale", "CamImage"})
      EXPECT_NE(data.Find(QLatin1String(always)), nullptr) << always << " on page " << page;
  }
  viewer.cameraPicture = QImage();
  EXPECT_EQ(Build().Find("CamImage"), nullptr);
}

// The ruler has one pixel per micrometre, so 8000 µm gives 8000 × 1 with 1000-pixel bands starting
// black. So x = 0–999 is black and 1000–1999 white, and 7999, in the eighth band, is white. A
// fractional depth of 7968.75 gives 7969 pixels.
TEST_F(Report, RulersHaveOnePixelPerMicrometreInBandsOfOneMillimetre) {
  const QImage depth = MakeDepthRuler(8000);
  EXPECT_EQ(depth.size(), QSize(8000, 1));
  const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255), blue = qRgb(0, 0, 255);
  const struct {
    int x;
    QRgb colour;
  } depthCases[] = {{0, black}, {999, black}, {1000, white}, {1999, white}, {2000, black}, {7999, white}};
  for (const auto& c : depthCases) EXPECT_EQ(depth.pixel(c.x, 0), c.colour) << c.x;
  EXPECT_EQ(MakeDepthRuler(7968.75).width(), 7969);
  // From 32001 µm on a tenth of the length with blue bands: one band is 10 mm.
  const QImage deep = MakeDepthRuler(32001);
  EXPECT_EQ(deep.width(), 3200);
  EXPECT_EQ(deep.pixel(0, 0), blue);
  EXPECT_EQ(deep.pixel(1000, 0), white);
  // Exactly 32000 µm is still drawn at full length, starting black.
  EXPECT_EQ(MakeDepthRuler(32000).pixel(0, 0), black);

  // The lateral ruler is one pixel wide and one pixel per µm high, 12800 rows for this record,
  // counted from the bottom. Row 12799 is µm 0 (black), and row 11799 is µm 1000 (white).
  const QImage lateral = MakeLateralRuler(pic);
  EXPECT_EQ(lateral.size(), QSize(1, 12800));
  EXPECT_EQ(lateral.pixel(0, 12799), black);  // counted from the bottom
  EXPECT_EQ(lateral.pixel(0, 12799 - 1000), white);
  EXPECT_EQ(lateral.pixel(0, 0), black);  // the top pixel is micrometre 12799, in the dark band 12
  // With file version M4.0, the length comes from ScanDuration: 40 gives 4000 rows, and the bottom
  // band is blue.
  pic.FileVersion = QStringLiteral("M4.0");
  pic.ScanDuration = 40;
  const QImage time = MakeLateralRuler(pic);
  EXPECT_EQ(time.size(), QSize(1, 4000));
  EXPECT_EQ(time.pixel(0, 3999), blue);
}

// ---- templates ----

QString ShippedTemplate(const char* name) {
  // Builds the path of a template in the source tree's resources/LL_Forms from the ZEP_SOURCE_DIR
  // environment variable. An unset variable gives an empty prefix.
  return qEnvironmentVariable("ZEP_SOURCE_DIR") + QStringLiteral("/resources/LL_Forms/") + QLatin1String(name);
}

// Print uses the 2012 table template and preview the 5 template. Language 0 picks the German file,
// and the other values tried (1, 2 and 6) pick the English one, all under the program folder's
// LL_Forms. The print template must be listed in paths.reportTemplates.
TEST_F(Report, TheTemplateOfTheTableByLanguageAndUse) {
  const ProgramPaths paths = PathsFor(QStringLiteral("/opt/zep"));
  const struct {
    int language;
    ReportUse use;
    const char* file;
  } cases[] = {{0, ReportUse::Print, "ZEP_Report2012_deu.lst"}, {1, ReportUse::Print, "ZEP_Report2012_eng.lst"},
               {0, ReportUse::Preview, "ZEP_Report5_deu.lst"},  {1, ReportUse::Preview, "ZEP_Report5_eng.lst"},
               {2, ReportUse::Preview, "ZEP_Report5_eng.lst"},  {6, ReportUse::Print, "ZEP_Report2012_eng.lst"}};
  for (const auto& c : cases)
    EXPECT_EQ(TableTemplate(paths, c.language, c.use), "/opt/zep/LL_Forms/" + QLatin1String(c.file)) << c.file;
  EXPECT_TRUE(paths.reportTemplates.contains(TableTemplate(paths, 0, ReportUse::Print)));
}

// With no standard template set, the first job's table template (here the preview's) is stored in
// settings.PrinterTemplate. From then on it also serves print jobs. A template that was set
// explicitly is returned unchanged.
TEST_F(Report, AnEmptyStandardTemplateBecomesTheFirstJobsTemplateAndStays) {
  const ProgramPaths paths = PathsFor(QStringLiteral("/opt/zep"));
  TProgramSettings settings;
  EXPECT_EQ(StandardTemplate(settings, paths, ReportUse::Preview), "/opt/zep/LL_Forms/ZEP_Report5_deu.lst");
  EXPECT_EQ(settings.PrinterTemplate, "/opt/zep/LL_Forms/ZEP_Report5_deu.lst");
  // A following print uses it as well.
  EXPECT_EQ(StandardTemplate(settings, paths, ReportUse::Print), "/opt/zep/LL_Forms/ZEP_Report5_deu.lst");
  settings.PrinterTemplate = QStringLiteral("/praxis/vorlage.lst");
  EXPECT_EQ(StandardTemplate(settings, paths, ReportUse::Preview), "/praxis/vorlage.lst");
}

// Every tag form (double braces, triple braces and &) escapes the patient's text, including ' as
// &#39;. Names ignore case and surrounding spaces.
TEST_F(Report, PatientFieldsAreTextInEveryKindOfTag) {
  pic.Name = QStringLiteral("<b>Müller & 'Sohn'</b>");
  pic.Diag = QStringLiteral("<img src=\"x\">");
  QString error;
  const auto html = ExpandTemplate(
      QStringLiteral("{{Pic_Surname}}|{{{Pic_Surname}}}|{{& pic_surname }}|{{ PIC_DIAGNOSIS }}"), Build(), &error);
  ASSERT_TRUE(html) << error.toStdString();
  const QString escaped = QStringLiteral("&lt;b&gt;Müller &amp; &#39;Sohn&#39;&lt;/b&gt;");
  EXPECT_EQ(*html, escaped + "|" + escaped + "|" + escaped + "|&lt;img src=&quot;x&quot;&gt;");
}

// Each line end (LF CR, CR LF, a lone LF or a lone CR) becomes one <br>. So "a\n\rb" gives one
// break, not two.
TEST_F(Report, LineEndsOfATextBecomeLineBreaks) {
  ReportData data;
  data.Define("Pic_Report", VariableType::Text, "a\n\rb\n\rc\r\nd\ne\rf");
  EXPECT_EQ(ExpandTemplate("{{Pic_Report}}", data, nullptr), "a<br>b<br>c<br>d<br>e<br>f");
}

// A section renders when its variable is defined and non-empty, and the inverted section renders
// otherwise. On page 0, Report_HasMeasurement is defined but empty, so the inverted branch
// renders. Picture variables expand to "report:" plus their name, which the page shows as the
// image. Comments vanish.
TEST_F(Report, SectionsFollowWhetherAVariableIsDefined) {
  ReportData data = Build();
  const QString text = QStringLiteral(
      "{{#Pic_Report}}memo{{/Pic_Report}}{{^Pic_Report}}no memo{{/Pic_Report}}|"
      "{{#CamImage}}cam{{/CamImage}}{{^CamImage}}no cam{{/CamImage}}|"
      "{{#Report_HasMeasurement}}measured{{/Report_HasMeasurement}}{{^Report_HasMeasurement}}none{{/Report_HasMeasurement}}|"
      "<img src=\"{{Pic_ZEP-Scan}}\">{{! a comment }}");
  EXPECT_EQ(ExpandTemplate(text, data, nullptr), "no memo|no cam|none|<img src=\"report:Pic_ZEP-Scan\">");
  viewer.page = kPageMessen;
  viewer.cameraPicture = QImage(8, 8, QImage::Format_ARGB32);
  data = Build();
  data.Define("Pic_Report", VariableType::Text, "x");
  EXPECT_EQ(ExpandTemplate(text, data, nullptr), "memo|cam|measured|<img src=\"report:Pic_ZEP-Scan\">");
}

// Four templates are refused: an unclosed section, an unclosed tag, a change of delimiters, and a
// closing tag that names another section. Each gives an empty result and a non-empty error text.
TEST_F(Report, MalformedTemplatesAndChangedDelimitersAreRefused) {
  for (const char* text : {"{{#Pic_Report}}open", "{{Pic_Name", "{{=<% %>=}}<%Pic_Name%>", "{{#a}}{{/b}}"}) {
    QString error;
    EXPECT_FALSE(ExpandTemplate(QLatin1String(text), Build(), &error)) << text;
    EXPECT_FALSE(error.isEmpty()) << text;
  }
}

// A file that is not text is refused with a message containing "not a text template". A file that
// does not exist is refused too.
TEST_F(Report, ATemplateOfTheWindowsEngineIsNoTemplate) {
  const QString path = folder.filePath("alt.lst");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray("LL7\0\x01\x02\xff\xfe", 8));
  file.close();
  QString error;
  EXPECT_FALSE(ReadTemplate(path, &error));
  EXPECT_TRUE(error.contains("not a text template"));
  EXPECT_FALSE(ReadTemplate(folder.filePath("missing.lst"), &error));
}

// Each shipped template must fill every tag. The surname comes out escaped, followed by ", " and
// the first name. The A-scan reading, the customer name and both picture references appear, and no
// "{{" is left. The footer holds the program version and a style block.
TEST_F(Report, EveryShippedTemplateFillsWithTheRecord) {
  pic.Name = QStringLiteral("Müller <Test>");
  viewer.page = kPageA;
  viewer.lblA_TiefeTNT = QStringLiteral("1234 µm");
  viewer.aScanPlot = QImage(300, 100, QImage::Format_ARGB32);
  viewer.aScanPlot.fill(Qt::white);
  for (const char* name :
       {"ZEP_Report2012_deu.lst", "ZEP_Report2012_eng.lst", "ZEP_Report5_deu.lst", "ZEP_Report5_eng.lst"}) {
    SCOPED_TRACE(name);
    QString error;
    const auto document = ReportDocument::FromFile(ShippedTemplate(name), Build(), &error);
    ASSERT_TRUE(document) << error.toStdString();
    const QString html = document->BodyHtml();
    EXPECT_TRUE(html.contains("Müller &lt;Test&gt;, Jürgen"));
    EXPECT_TRUE(html.contains("1234 µm"));
    EXPECT_TRUE(html.contains("Hautarztpraxis am Markt"));
    EXPECT_TRUE(html.contains("report:Pic_ZEP-Scan"));
    EXPECT_TRUE(html.contains("report:Pic_A-Pic"));
    EXPECT_FALSE(html.contains("{{"));
    EXPECT_TRUE(document->FooterHtml().contains("ZEP Kutoscan v5.36"));
    EXPECT_TRUE(document->FooterHtml().contains("<style"));
  }
}

// ---- the page ----

// Rows of the picture holding anything but white.
int InkRows(const QImage& page, int from, int to) {
  // Counts rows in [from, to) that hold at least one non-white pixel. Each row's scan stops at its
  // first such pixel.
  int rows = 0;
  for (int y = from; y < to; ++y)
    for (int x = 0; x < page.width(); ++x)
      if (page.pixel(x, y) != qRgb(255, 255, 255)) {
        ++rows;
        break;
      }
  return rows;
}

// At 96 dpi an A4 page is 794 × 1123 pixels: 210 mm and 297 mm times 96 / 25.4, rounded. The 15 mm
// margin is qRound(56.69) = 57 pixels. "<!--footer-->" splits body from footer, so the footer's
// ink sits in the 25 rows above the bottom margin. Nothing lies between row 400 and 40 rows above
// the margin.
TEST_F(Report, ThePageHasItsMarginsTheFooterAtTheBottomAndThePictureOnIt) {
  const QString text = QStringLiteral(
      "<p>{{Pic_Surname}}</p><img src=\"{{Pic_ZEP-Scan}}\" width=\"400\" height=\"150\"><!--footer--><p>{{Allg_Version}}</p>");
  const auto document = ReportDocument::Make(text, Build(), nullptr);
  ASSERT_TRUE(document);
  const QImage page = document->Render(96);
  EXPECT_EQ(page.size(), QSize(794, 1123));
  const int margin = qRound(15 / 25.4 * 96);  // 57
  EXPECT_EQ(InkRows(page, 0, margin - 1), 0);
  EXPECT_EQ(InkRows(page, page.height() - margin + 1, page.height()), 0);
  // The footer sits just above the bottom margin, far from the body.
  EXPECT_GT(InkRows(page, page.height() - margin - 25, page.height() - margin), 5);
  EXPECT_EQ(InkRows(page, 400, page.height() - margin - 40), 0);
  // The scan picture, 400 × 150 CSS pixels, below the name.
  int pictureRows = 0;
  // Rows of the flat scan colour (10, 20, 30) are counted in the column 200 pixels right of the
  // margin. The 150 CSS-pixel height must show as 150 rows, within 2.
  for (int y = 0; y < page.height(); ++y) pictureRows += page.pixel(margin + 200, y) == qRgb(10, 20, 30);
  EXPECT_NEAR(pictureRows, 150, 2);
}

// 200 paragraphs do not fit at full size, so the body is shrunk. More than 20 rows carry ink in
// the band 30 to 120 rows above the margin, and the bottom margin stays empty.
TEST_F(Report, ABodyTooLongForThePageIsShrunkOntoIt) {
  QString text;
  for (int i = 0; i < 200; ++i) text += QStringLiteral("<p>Zeile %1 {{Pic_Surname}}</p>").arg(i);
  text += QStringLiteral("<!--footer--><p>{{Allg_Version}}</p>");
  const auto document = ReportDocument::Make(text, Build(), nullptr);
  ASSERT_TRUE(document);
  const QImage page = document->Render(96);
  const int margin = qRound(15 / 25.4 * 96);
  // Nothing runs into the bottom margin, and the last lines stand just above the footer.
  EXPECT_EQ(InkRows(page, page.height() - margin + 1, page.height()), 0);
  EXPECT_GT(InkRows(page, page.height() - margin - 120, page.height() - margin - 30), 20);
}

// The shipped German print template, written as PDF, must give exactly one page. A MediaBox width
// of 595 points is A4's 210 mm at 72 points per inch. A folder that does not exist fails with an
// error text.
TEST_F(Report, APdfOfOnePageA4) {
  const auto document = ReportDocument::FromFile(ShippedTemplate("ZEP_Report2012_deu.lst"), Build(), nullptr);
  ASSERT_TRUE(document);
  const QString path = folder.filePath("Probe.d4w.pdf");
  QString error;
  ASSERT_TRUE(document->WritePdf(path, ReportTitle(pic), &error)) << error.toStdString();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray pdf = file.readAll();
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  // Matching "/Type /Page" followed by a newline or a space counts page objects but not the "/Type
  // /Pages" tree node.
  EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 1);
  EXPECT_TRUE(pdf.contains("/MediaBox [0 0 595"));
  EXPECT_FALSE(document->WritePdf(folder.filePath("no/such/folder/x.pdf"), QString(), &error));
  EXPECT_FALSE(error.isEmpty());
}

// ---- jobs ----

class Jobs : public Report {
 protected:
  // Paths point into the temporary folder, and the template folder is created empty. A template
  // exists only after a test copies it from the source tree with Ship.
  void SetUp() override {
    Report::SetUp();
    paths = PathsFor(folder.path());
    ASSERT_TRUE(QDir().mkpath(paths.reportTemplateFolder));
  }
  void Ship(const char* name) {
    ASSERT_TRUE(QFile::copy(ShippedTemplate(name), paths.reportTemplateFolder + QLatin1String(name)));
  }
  ProgramPaths paths;
  TProgramSettings settings;
  FakeDialogs dialogs;
};

// With default settings the standard template is the German print template. While it is missing,
// the job is None and one message asks to adjust the setting. Once shipped, the print job uses it
// without asking for a template.
TEST_F(Jobs, PrintingUsesTheStandardTemplateAndSaysSoWhenItIsMissing) {
  ReportJob job = PrintJob(settings, paths, dialogs);
  EXPECT_EQ(job.kind, ReportJob::Kind::None);
  EXPECT_EQ(dialogs.Texts(), QStringList{"Standarddruckvorlage existiert nicht, bitte Einstellung anpassen."});
  Ship("ZEP_Report2012_deu.lst");
  job = PrintJob(settings, paths, dialogs);
  EXPECT_EQ(job.kind, ReportJob::Kind::Print);
  EXPECT_EQ(job.title, "Drucken");
  EXPECT_EQ(job.templatePath, paths.reportTemplateFolder + "ZEP_Report2012_deu.lst");
  EXPECT_FALSE(job.selectTemplate);
}

// A standard preview with a missing template still gives a preview job, which asks for a template
// after the message. Once the German preview template exists, the standard preview uses it
// directly. Select preview and designer keep that path but ask for a template. Cancel gives no
// job. None of these later calls shows a message.
TEST_F(Jobs, TheFourChoicesOfThePreview) {
  // Missing standard template: the message, then the selection.
  ReportJob job = PreviewJob(PrintChoice::StandardPreview, settings, paths, dialogs);
  EXPECT_EQ(job.kind, ReportJob::Kind::Preview);
  EXPECT_TRUE(job.selectTemplate);
  EXPECT_EQ(dialogs.Texts(), QStringList{"Standarddruckvorlage existiert nicht, bitte Einstellung anpassen."});
  dialogs.calls.clear();
  Ship("ZEP_Report5_deu.lst");
  job = PreviewJob(PrintChoice::StandardPreview, settings, paths, dialogs);
  EXPECT_EQ(job.kind, ReportJob::Kind::Preview);
  EXPECT_EQ(job.title, "Druckvorschau");
  EXPECT_FALSE(job.selectTemplate);
  EXPECT_EQ(job.templatePath, paths.reportTemplateFolder + "ZEP_Report5_deu.lst");
  job = PreviewJob(PrintChoice::SelectPreview, settings, paths, dialogs);
  EXPECT_TRUE(job.selectTemplate);
  EXPECT_EQ(job.templatePath, paths.reportTemplateFolder + "ZEP_Report5_deu.lst");
  job = PreviewJob(PrintChoice::Designer, settings, paths, dialogs);
  EXPECT_EQ(job.kind, ReportJob::Kind::Designer);
  EXPECT_EQ(job.title, "Druckformular-Designer");
  EXPECT_TRUE(job.selectTemplate);
  EXPECT_EQ(PreviewJob(PrintChoice::Cancel, settings, paths, dialogs).kind, ReportJob::Kind::None);
  EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(Jobs, PdfBesideTheScanAndTheDocumentTitle) {
  // The PDF path is the scan path with ".pdf" appended, spaces kept. The title is the surname, a
  // comma, the first name, an en dash, then the record date and time.
  EXPECT_EQ(PdfBesideScan("/d/Probe 1.d4w"), "/d/Probe 1.d4w.pdf");
  EXPECT_EQ(ReportTitle(pic), QStringLiteral("Müller, Jürgen \u2013 14.03.2024 09:12:40"));
}

}  // namespace
}  // namespace zep::report
