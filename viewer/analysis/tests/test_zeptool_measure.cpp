// zeptool measure as a black box on a phantom scan: its read-outs are the library's for the
// same lines, rectangle and polygon, and --export writes the distribution file.
#include "viewer/analysis/Measurement.h"

#include "phantom/PhantomFiles.h"
#include "testing/ZeptoolRun.h"
#include "viewer/data/FileInfo.h"
#include "viewer/data/PicInfo.h"
#include "viewer/imaging/Adjustment.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zep::analysis {
namespace {

// Fixture that writes a phantom scan into a temporary home folder and loads a library-side copy of
// it. Each test compares what the tool prints for that scan with what the measurement library
// computes from `pic`.
class ZeptoolMeasure : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tool runs with `home` as its home folder, so its config folder is created first and the
    // run never touches a real user's settings.
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("config"))));
    path = home.filePath(QStringLiteral("scan.d4w"));
    QString error;
    // The phantom is written with default options, so every test measures the same pixels; on
    // failure the writer's message is streamed into the assertion text.
    ASSERT_TRUE(phantom::WritePhantom(path, QStringLiteral("d4w"), phantom::PhantomOptions(), &error)) << error.toStdString();
    // The scan as a viewer holds it: the image filter of the default settings applied.
    TPicInfo current;
    ASSERT_TRUE(current.LoadFromFile(FileInfoFor(path)));
    // `pic` starts as a copy of the raw scan, and the re-adjustment below rebuilds it from
    // `current` with the image filter switched on.
    pic.Assign(current);
    imaging::AdjustmentSettings adjustment;
    adjustment.imageFilter = true;
    imaging::AdjustmentWorkspace workspace;
    imaging::ReApplyAdjustment(pic, current, adjustment, workspace);
  }

  // Runs `zeptool measure <scan> <args>` and parses its standard output as a JSON object.
  QJsonObject Run(const QStringList& args) {
    const auto run = zep::testing::RunZeptool(QStringList{QStringLiteral("measure"), path} + args, home.path());
    // EXPECT rather than ASSERT, so a failed run still returns an object; invalid output parses to
    // an empty object, and its look-ups yield empty strings that fail the comparisons after it.
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out).object();
  }

  QTemporaryDir home;
  QString path;
  TPicInfo pic;
};

TEST_F(ZeptoolMeasure, LinesRectangleAndPolygonAsTheLibraryComputesThem) {
  const QJsonObject lines = Run({QStringLiteral("--lines"), QStringLiteral("100,228,50,110"), QStringLiteral("--page"),
                                 QStringLiteral("M"), QStringLiteral("--density-mode"), QStringLiteral("33")});
  // The `--lines` values 100,228,50,110 reach the library as {50, 100, 228, 110}, so this also
  // checks the order in which the tool passes them; page `M` is compared with `LinePage::Messen`,
  // with density mode 33 on both sides.
  const FourLineReadouts r = EvaluateFourLines(pic, {{50, 100, 228, 110}, LinePage::Messen, false, 0, 33});
  EXPECT_EQ(lines[QStringLiteral("Tiefe")].toString(), r.depth);
  // Width and pixel count are fixed literals rather than library values, so they also pin the
  // phantom's geometry.
  EXPECT_EQ(lines[QStringLiteral("Breite")].toString(), QStringLiteral("2000 µm"));
  EXPECT_EQ(lines[QStringLiteral("Diagonale")].toString(), *r.diagonal);
  EXPECT_EQ(lines[QStringLiteral("Flaeche")].toString(), *r.area);
  EXPECT_EQ(lines[QStringLiteral("Dichte")].toString(), r.density);
  EXPECT_EQ(lines[QStringLiteral("Pixelanzahl")].toString(), QStringLiteral("7869 pixels"));
  // Page A without --sum: no density.
  EXPECT_EQ(Run({QStringLiteral("--lines"), QStringLiteral("100,228,50,110")})[QStringLiteral("Dichte")].toString(),
            QStringLiteral("n.a."));

  const QJsonObject rect =
      Run({QStringLiteral("--rect"), QStringLiteral("300,200,20,10"), QStringLiteral("--export")});
  // The same rectangle goes to the library; with `--export` the tool also adds the per-value
  // counts under "Distribution".
  const RectangleResult rr = EvaluateRectangle(pic, {300, 200, 20, 10});
  EXPECT_EQ(rect[QStringLiteral("Pixelanzahl")].toString(), QStringLiteral("861"));
  EXPECT_EQ(rect[QStringLiteral("Dichte")].toString(), DensityLabel(36, rr.sums.Density()));
  const QJsonArray counts = rect[QStringLiteral("Distribution")].toArray();
  // The library's `counts` vector is compared entry by entry over all 257 slots; `<< k` names the
  // first slot that differs.
  ASSERT_EQ(counts.size(), 257);
  for (int k = 0; k < 257; ++k) EXPECT_EQ(counts[k].toInteger(), rr.counts[std::size_t(k)]) << k;
  // The export file's name is the scan's full path, extension included, with "
  // exported-values.txt" appended.
  EXPECT_TRUE(QFile::exists(path + QStringLiteral(" exported-values.txt")));

  const QJsonObject poly = Run({QStringLiteral("--polygon"), QStringLiteral("100,100 300,100 300,200 100,200")});
  const FreeFormTexts t = FreeFormReadouts(
      EvaluateFreeForm(pic, QPolygon({QPoint(100, 100), QPoint(300, 100), QPoint(300, 200), QPoint(100, 200)})),
      CellArea(pic));
  // A 200 × 100 polygon with corners at (100,100) and (300,200) covers 200 × 100 = 20000 pixels.
  EXPECT_EQ(poly[QStringLiteral("Pixelanzahl")].toString(), QStringLiteral("20000 [Pixels]"));
  EXPECT_EQ(poly[QStringLiteral("Dichte")].toString(), t.density);
  EXPECT_EQ(poly[QStringLiteral("Flaeche")].toString(), t.area);
  // Only the fourth class line and the first ratio item are compared text for text; the size check
  // guards the `[3]` index.
  ASSERT_EQ(poly[QStringLiteral("Classes")].toArray().size(), 4);
  EXPECT_EQ(poly[QStringLiteral("Classes")].toArray()[3].toString(), t.classLines[3]);
  EXPECT_EQ(poly[QStringLiteral("Ratios")].toArray()[0].toString(), t.ratioItems[0]);
}

// Asking for a rectangle and lines in one call must be refused with exit status 2, before any
// measuring.
TEST_F(ZeptoolMeasure, OneKindOfMeasurementAtATime) {
  const auto run = zep::testing::RunZeptool(
      {QStringLiteral("measure"), path, QStringLiteral("--rect"), QStringLiteral("1,1,1,1"), QStringLiteral("--lines"),
       QStringLiteral("1,2,3,4")},
      home.path());
  EXPECT_EQ(run.status, 2);
}

}  // namespace
}  // namespace zep::analysis
