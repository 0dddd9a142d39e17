// zeptool thickness, analyze and contour as a researcher runs them over a folder of scans:
// the numbers are the library's (the window's), one row per file, in argument order.
#include "viewer/analysis/ContourTool.h"
#include "viewer/analysis/SkinAnalysis.h"
#include "viewer/analysis/SkinThickness.h"

#include "phantom/PhantomFiles.h"
#include "testing/FakeDialogs.h"
#include "testing/ZeptoolRun.h"
#include "viewer/data/FileInfo.h"
#include "viewer/imaging/Adjustment.h"
#include "viewer/main/UnitGlobal.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zep::analysis {
namespace {

using zep::testing::ToolRun;

// Each test gets a fresh home folder, where zeptool keeps its config and the shared contour file,
// and a separate data folder that holds only the scans and what the tool writes beside them.
class ZeptoolAnalysis : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    // The config folder has to exist before the first run, since zeptool is started with home as
    // its home folder.
    ASSERT_TRUE(QDir().mkpath(home.filePath("config")));
  }

  ToolRun Zeptool(const QStringList& args) { return zep::testing::RunZeptool(args, home.path()); }

  // Parses zeptool's output as one JSON object per line. Splitting on '\n' leaves an empty piece
  // after the final newline, which is skipped. A line that fails to parse is still appended as an
  // empty object, so the row count stays equal to the number of output lines.
  static QList<QJsonObject> Lines(const QByteArray& out) {
    QList<QJsonObject> objects;
    for (const QByteArray& line : out.split('\n')) {
      if (line.isEmpty()) continue;
      QJsonParseError error;
      const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
      EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
      objects << doc.object();
    }
    return objects;
  }

  // The seed varies the phantom's pattern, so phantoms of equal thickness and depth still give
  // distinct files.
  QString Phantom(const QString& name, double thicknessUm, double depthMm, std::uint32_t seed = 1) {
    phantom::PhantomOptions options;
    options.thicknessUm = thicknessUm;
    options.depthMm = depthMm;
    options.seed = seed;
    QString error;
    const QString path = data.filePath(name);
    EXPECT_TRUE(phantom::WritePhantom(path, QStringLiteral("d4w"), options, &error)) << error.toStdString();
    return path;
  }

  // The scan as a viewer holds it after its first show with the default settings.
  static void Open(const QString& path, TPicInfo& own, TPicInfo& current) {
    // The phase sensitivity is set before the Assign, so own and current both carry 30 when
    // ReApplyAdjustment runs on them with the default image filter.
    ASSERT_TRUE(current.LoadFromFile(FileInfoFor(path)));
    current.PhaseSensitivity = 30;
    own.Assign(current);
    imaging::AdjustmentSettings adjustment;
    adjustment.imageFilter = TProgramSettings{}.ScanFilter;
    imaging::AdjustmentWorkspace workspace;
    imaging::ReApplyAdjustment(own, current, adjustment, workspace);
  }

  // Keeping the scans out of home lets the analyze test count exactly the files in data.
  QTemporaryDir home, data;
};

// The third phantom is 3 mm deep, too shallow to measure. Only the first two rows are recomputed
// here, and a row's order matches its file's argument position.
TEST_F(ZeptoolAnalysis, ThicknessGivesTheViewersNumbers) {
  const QStringList files = {Phantom("a.d4w", 900, 5, 1), Phantom("b.d4w", 1400, 8, 2), Phantom("c.d4w", 1000, 3, 3)};
  const ToolRun run = Zeptool(QStringList{"thickness"} + files);
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const auto rows = Lines(run.out);
  ASSERT_EQ(rows.size(), 3);
  FakeDialogs dialogs;
  for (int i = 0; i < 2; ++i) {
    TPicInfo own, current;
    Open(files[i], own, current);
    const auto expected = AutoThickness(own, current, TProgramSettings{}, ALines{}, PhaseSetup{}, dialogs);
    EXPECT_EQ(rows[i]["File"].toString(), files[i]);
    EXPECT_EQ(rows[i]["ACol1"].toInt(), expected.lines.ACol1);
    EXPECT_EQ(rows[i]["ACol2"].toInt(), expected.lines.ACol2);
    // Compared exactly, so the JSON number must carry the double without loss.
    EXPECT_EQ(rows[i]["Thickness"].toDouble(), expected.depthDistance);
    EXPECT_EQ(rows[i]["Readout"].toString(), expected.readout);
    EXPECT_TRUE(rows[i]["Message"].isNull());
  }
  // 3 mm: refused with the window's message, nothing measured.
  EXPECT_TRUE(rows[2]["ACol1"].isNull());
  EXPECT_TRUE(rows[2]["Thickness"].isNull());
  EXPECT_EQ(rows[2]["Message"].toString(), TooLittleDepthText(0));
}

// --start and --band map onto HautdickeStart and AutoThicknessLine1/2. The file is given twice to
// show that a repeated argument yields a second identical row rather than being merged.
TEST_F(ZeptoolAnalysis, ThicknessOptionsAndTable) {
  const QString file = Phantom("a.d4w", 1200, 8);
  TPicInfo own, current;
  Open(file, own, current);
  FakeDialogs dialogs;
  TProgramSettings settings;
  settings.HautdickeStart = 2;
  settings.AutoThicknessLine1 = 100;
  settings.AutoThicknessLine2 = 200;
  const auto expected = AutoThickness(own, current, settings, ALines{}, PhaseSetup{}, dialogs);

  const ToolRun run = Zeptool({"thickness", "--csv", "--start", "2", "--band", "100,200", file, file});
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  // Thickness is printed with 17 significant digits so it reads back unchanged. The Message column
  // is empty on success, which is why the row ends with a comma.
  const QString row = file + QStringLiteral(",%1,%2,%3,%4,").arg(expected.lines.ACol1).arg(expected.lines.ACol2)
                                 .arg(QString::fromUtf8(QByteArray::number(expected.depthDistance, 'g', 17)))
                                 .arg(expected.readout);
  const QStringList lines = QString::fromUtf8(run.out).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[0], QStringLiteral("File,ACol1,ACol2,Thickness,Readout,Message"));
  EXPECT_EQ(lines[1], row);
  EXPECT_EQ(lines[2], row);

  // A missing file: a message on stderr, the others still measured, status 1.
  const ToolRun missing = Zeptool({"thickness", data.filePath("none.d4w"), file});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(Lines(missing.out).size(), 1);
  EXPECT_TRUE(missing.err.contains("none.d4w"));
  // Exit status 2 is the option error: a band needs two numbers, and a start of 3 is refused.
  EXPECT_EQ(Zeptool({"thickness", "--band", "1", file}).status, 2);
  EXPECT_EQ(Zeptool({"thickness", "--start", "3", file}).status, 2);
}

// Returns an empty hash if the file cannot be opened. Used to prove that analyze without --save
// leaves the scan's bytes untouched.
QByteArray FileHash(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

TEST_F(ZeptoolAnalysis, AnalyzeGivesTheDialogsTextsAndSavesOnlyWhenAsked) {
  const QStringList files = {Phantom("a.d4w", 1100, 8, 4), Phantom("b.d4w", 800, 5, 5)};
  const QByteArray before = FileHash(files[0]);
  const ToolRun run = Zeptool(QStringList{"analyze"} + files);
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const auto rows = Lines(run.out);
  ASSERT_EQ(rows.size(), 2);
  for (int i = 0; i < 2; ++i) {
    TPicInfo own, current;
    Open(files[i], own, current);
    const AnalysisResult expected = SkinAnalysis(own, current, AnalysisInput{});
    EXPECT_EQ(rows[i]["File"].toString(), files[i]);
    // R1 to R12 are the twelve result strings of SkinAnalysis with a default AnalysisInput.
    for (int k = 0; k < 12; ++k)
      EXPECT_EQ(rows[i][QStringLiteral("R%1").arg(k + 1)].toString(), expected.results[std::size_t(k)]) << k;
    EXPECT_TRUE(rows[i]["Message"].isNull());
  }
  // Without --save nothing beside the scans, the scans unchanged.
  EXPECT_EQ(QDir(data.path()).entryList(QDir::Files).size(), 2);
  EXPECT_EQ(FileHash(files[0]), before);

  // With --save and a band of 20 to 300, slot 1 stores the band with its larger row first (Y1 =
  // 300, Y2 = 20), as the viewer does with 373 and 10.
  const ToolRun saved = Zeptool({"analyze", "--save", "--band", "20,300", files[0]});
  ASSERT_EQ(saved.status, 0) << saved.err.toStdString();
  const auto row = Lines(saved.out).value(0);
  TPicInfo pic;
  ASSERT_TRUE(pic.LoadFromFile(FileInfoFor(files[0])));
  EXPECT_EQ(pic.SlotName[1], QStringLiteral("Haut (komplett)"));
  EXPECT_EQ(pic.SlotName[2], QStringLiteral("Dermis"));
  EXPECT_EQ(pic.SlotName[3], QStringLiteral("Epidermis / Eintrittsecho"));
  EXPECT_EQ(pic.SlotY1[1], 300);
  EXPECT_EQ(pic.SlotY2[1], 20);
  QFile text(files[0] + "_ANALYZE.txt");
  ASSERT_TRUE(text.open(QIODevice::ReadOnly));
  // R2 appears in the export as the "skin max" line, tab-separated and ended with CRLF.
  EXPECT_TRUE(text.readAll().contains(("skin max\t" + row["R2"].toString() + "\r\n").toLatin1()));
  EXPECT_FALSE(QImage(files[0] + ".jpg").isNull());
  EXPECT_TRUE(QFile::exists(files[0] + ".txt"));  // MessExport is on by default
}

TEST_F(ZeptoolAnalysis, ContourGivesThePanelsTextsAndWritesItsFiles) {
  const QStringList files = {Phantom("a.d4w", 1000, 8, 8), Phantom("b.d4w", 1300, 6.4, 9)};
  // Region 100,20,900,360 and density range 5..60 are replayed below on the library's ContourTool,
  // so each row can be checked against the panel texts the window would show.
  const ToolRun run = Zeptool(QStringList{"contour", "--auto", "--save", "--density-range", "5,60", "--density-mode",
                                          "18", "--region", "100,20,900,360"} + files);
  ASSERT_EQ(run.status, 0) << run.err.toStdString();
  const auto rows = Lines(run.out);
  ASSERT_EQ(rows.size(), 2);
  for (int i = 0; i < 2; ++i) {
    TPicInfo own, current;
    Open(files[i], own, current);
    const TPicInfo opened = own;
    FakeDialogs dialogs;
    ContourTool tool;
    // Mode 18 matches --density-mode. The callback restores both pictures from the copy taken
    // after opening, giving the tool the freshly opened scan.
    ContourRunContext context{own, current, nullptr, 18, [&] {
                                own.Assign(opened);
                                current.Assign(opened);
                              }};
    // A press at one corner and a release at the other set the same region the --region option
    // gives.
    tool.Press({100, 20});
    tool.Release(context, {900, 360});
    // The range is set after the region and before SelectTool, so the run that fills the texts
    // uses 5..60.
    current.DensityFrom = 5;
    current.DensityTo = 60;
    tool.SelectTool(context, dialogs);
    const ContourPanelTexts& t = tool.texts;
    EXPECT_EQ(rows[i]["LblHautdickeWert"].toString(), t.LblHautdickeWert);
    EXPECT_EQ(rows[i]["LblHautdickeMaxWert"].toString(), t.LblHautdickeMaxWert);
    EXPECT_EQ(rows[i]["LblHautdickeMinWert"].toString(), t.LblHautdickeMinWert);
    EXPECT_EQ(rows[i]["LblKonturLaengeWert"].toString(), t.LblKonturLaengeWert);
    EXPECT_EQ(rows[i]["LblKonturL"].toString(), t.LblKonturL);
    EXPECT_EQ(rows[i]["LblDermisDichteWert"].toString(), t.LblDermisDichteWert);
    EXPECT_EQ(rows[i]["LabelDichtefaktor"].toString(), t.LabelDichtefaktor);
    EXPECT_EQ(rows[i]["LabelVonWert"].toString(), QStringLiteral("5"));
    EXPECT_EQ(rows[i]["LabelBisWert"].toString(), QStringLiteral("60"));
    EXPECT_EQ(rows[i]["lblLinks"].toString(), t.lblLinks);
    EXPECT_EQ(rows[i]["SurfaceMissing"].toBool(), tool.missing.surface);
    EXPECT_EQ(rows[i]["BoundaryPoints"].toInt(), tool.last.boundary.Count());
    const QVariant message = rows[i]["Message"].toVariant();
    // A row carries a message exactly when the replayed tool raised a dialog.
    EXPECT_EQ(message.isNull(), dialogs.calls.empty());
    QFile single(files[i] + "Contour.txt");
    ASSERT_TRUE(single.open(QIODevice::ReadOnly));
    // Each scan's own contour file ends its record with the scan's path and a tab.
    EXPECT_TRUE(single.readAll().endsWith((files[i] + "\t").toLatin1()));
  }
  QFile all(home.filePath("Contour_Measurements_All.txt"));
  ASSERT_TRUE(all.open(QIODevice::ReadOnly));
  // Both scans append to the one shared file in home, under a single header.
  EXPECT_EQ(all.readAll().count("\r\n"), 4);  // two header lines, two records

  // The picture of the page with the contours.
  const QString png = data.filePath("contour.png");
  // Without --save, -o writes the page with its contours as a picture, the full 1024 by 384 image,
  // here drawn with line width 4.
  ASSERT_EQ(Zeptool({"contour", "--line-width", "4", "-o", png, files[0]}).status, 0);
  EXPECT_EQ(QImage(png).size(), QSize(1024, 384));
}

}  // namespace
}  // namespace zep::analysis
