// The 3D preview's model (slice rules, stepping, choosing and opening, the one-preview rule),
// its pictures (slices on all cores, C-views from the depth planes, marker and rulers) and the
// skin volume sums, on phantom series written in the test.
#include "viewer/series/PreviewModel.h"
#include "viewer/series/SeriesPictures.h"
#include "viewer/series/Volume.h"

#include "common/Numbers.h"
#include "phantom/PhantomFiles.h"
#include "testing/FakeDialogs.h"
#include "testing/ZeptoolRun.h"
#include "viewer/analysis/Density.h"
#include "viewer/analysis/SkinThickness.h"
#include "viewer/data/FileInfo.h"
#include "viewer/data/ScanFileLayout.h"
#include "viewer/imaging/SeriesRender.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace zep::series {
namespace {

using Kind = FakeDialogs::Kind;

// Colour tables whose entry e of every scale is the grey e, so that a pixel tells its entry.
imaging::ColourTables GreyTables() {
  imaging::ColourTables t;
  for (int k = 0; k < imaging::kColourScaleCount; ++k)
    for (int e = 0; e < 256; ++e) {
      // Each scale has 256 entries of 6 bytes; bytes 0, 2 and 4 of entry e get the value e, the
      // others stay as constructed.
      std::uint8_t* p = t.table8.data() + k * imaging::kScaleBytes8 + e * 6;
      p[0] = p[2] = p[4] = static_cast<std::uint8_t>(e);
    }
  return t;
}

class SeriesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // QGuiApplication keeps a reference to argc and uses argv, so both are static; the instance
    // check creates the application only once in the process.
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QGuiApplication(argc, argv);
  }

  // Every phantom is written into this temporary directory, so a failed one would make every later
  // step meaningless.
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }

  // A phantom series file of `format` ("3d4", "3d-old393679", …) with `slices` slices.
  QString Phantom(const QString& format, int slices = 10, const QString& name = QStringLiteral("serie")) {
    phantom::PhantomOptions options;
    options.slices = slices;
    // Only the "3d4" format gets an extension; the old formats are written without one.
    const QString path = dir.filePath(name + (format == QLatin1String("3d4") ? QStringLiteral(".3d4") : QString()));
    QString error;
    // EXPECT, not ASSERT, because gtest's fatal assertions only work in functions returning void;
    // the path is returned either way.
    EXPECT_TRUE(phantom::WritePhantom(path, format, options, &error)) << error.toStdString();
    return path;
  }

  std::unique_ptr<PreviewModel> OpenPreview(const QString& path, int scale = 4) {
    // Open gives null on a file it cannot load, so Activate runs only on a model that exists.
    auto model = PreviewModel::Open(FileInfoFor(path), scale, tables, dialogs);
    if (model) model->Activate();
    return model;
  }

  QTemporaryDir dir;
  FakeDialogs dialogs;
  // Grey tables make a rendered pixel tell which table entry it came from.
  imaging::ColourTables tables = GreyTables();
};

// ---- slice rules --------------------------------------------------------------------------

TEST_F(SeriesTest, TenSlicesEnableTheirTenBoxesAndAllChecksJustThese) {
  auto preview = OpenPreview(Phantom("3d4", 10));
  ASSERT_TRUE(preview);
  // Slices are counted from 0, boxes from 1, so ten slices give last slice 9 and boxes 1 … 10.
  EXPECT_EQ(preview->LastSlice(), 9);
  for (int tag = 1; tag <= kSliceBoxes; ++tag) EXPECT_EQ(preview->SliceBoxEnabled(tag), tag <= 10) << tag;
  preview->ClickAll(true);
  for (int tag = 1; tag <= kSliceBoxes; ++tag) EXPECT_EQ(preview->SliceBoxChecked(tag), tag <= 10) << tag;
  // The chosen slices are texts padded to two characters, " 1" to "10".
  EXPECT_EQ(preview->SelectedSlices(),
            (QStringList{" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9", "10"}));
  preview->ClickAll(false);
  EXPECT_TRUE(preview->SelectedSlices().isEmpty());
}

TEST_F(SeriesTest, ChoosingKeepsTextOrderAndMovesTheGauge) {
  auto preview = OpenPreview(Phantom("3d4", 20));
  ASSERT_TRUE(preview);
  preview->ClickSliceBox(12, true);
  // Checking box 12 moves the position to slice 11, the box number less one.
  EXPECT_EQ(preview->Position(), 11);
  preview->ClickSliceBox(9, true);
  preview->ClickSliceBox(9, true);  // no duplicate
  preview->ClickSliceBox(10, true);
  // The space in " 9" sorts before any digit, so text order is number order here; checking box 9
  // twice leaves it listed once.
  EXPECT_EQ(preview->SelectedSlices(), (QStringList{" 9", "10", "12"}));
  // The position follows the last box checked, box 10, not the first.
  EXPECT_EQ(preview->Position(), 9);
  preview->ClickSliceBox(10, false);
  EXPECT_EQ(preview->SelectedSlices(), (QStringList{" 9", "12"}));
  // Box 25 lies past the 20 slices, so checking it changes nothing.
  preview->ClickSliceBox(25, true);  // beyond the series: disabled
  EXPECT_EQ(preview->SelectedSlices(), (QStringList{" 9", "12"}));
}

TEST_F(SeriesTest, AutomaticRunShowsOneToSliceCountThenStartsAgain) {
  auto preview = OpenPreview(Phantom("3d4", 10));
  ASSERT_TRUE(preview);
  preview->Tick();
  // Tick does nothing while the timer is off.
  EXPECT_EQ(preview->Position(), 0) << "no stepping while the timer is off";
  preview->SetTimer(true);
  QStringList labels{preview->OverlayText()};
  // Eleven ticks after the first label give twelve labels: 3D-01 … 3D-10, then the run wraps to
  // 3D-01 and 3D-02.
  for (int i = 0; i < 11; ++i) {
    preview->Tick();
    labels << preview->OverlayText();
  }
  EXPECT_EQ(labels, (QStringList{"3D-01", "3D-02", "3D-03", "3D-04", "3D-05", "3D-06", "3D-07", "3D-08", "3D-09",
                                 "3D-10", "3D-01", "3D-02"}));
}

TEST_F(SeriesTest, OverlayColourFollowsTheScale) {
  const QString path = Phantom("3d4", 10);
  for (int scale = 0; scale < 7; ++scale) {
    auto preview = OpenPreview(path, scale);
    ASSERT_TRUE(preview);
    // Scales 0, 1, 3 and 5 take a black overlay, scales 2, 4 and 6 a white one.
    const bool black = scale == 0 || scale == 1 || scale == 3 || scale == 5;
    EXPECT_EQ(preview->OverlayColour(), black ? 0xFF000000u : 0xFFFFFFFFu) << scale;
  }
}

// ---- opening slices -----------------------------------------------------------------------

TEST_F(SeriesTest, DoubleClickOpensOnceUntilTheViewerCloses) {
  auto preview = OpenPreview(Phantom("3d4", 10));
  ASSERT_TRUE(preview);
  preview->SetPosition(3);
  preview->SetTimer(true);
  EXPECT_EQ(preview->DoubleClickImage(), std::nullopt) << "the automatic run ignores double clicks";
  EXPECT_TRUE(dialogs.calls.empty());
  preview->SetTimer(false);
  // Position 3 is slice 4 counted from 1; opening it also checks its box.
  EXPECT_EQ(preview->DoubleClickImage(), 4);
  EXPECT_EQ(preview->OpenedSlices(), QStringList{" 4"});
  EXPECT_TRUE(preview->SliceBoxChecked(4));
  // A second double click on an open slice opens nothing and shows one information message.
  EXPECT_EQ(preview->DoubleClickImage(), std::nullopt);
  EXPECT_EQ(dialogs.Texts(Kind::Information), QStringList{"Der ausgewaehlte Scan wird bereits angezeigt."});
  // Once the viewer of slice 4 closes, the same slice can be opened again.
  preview->SliceClosed(4);
  EXPECT_EQ(preview->DoubleClickImage(), 4);
}

TEST_F(SeriesTest, OpenChosenOpensOnlyNewSlicesInListOrder) {
  auto preview = OpenPreview(Phantom("3d4", 20));
  ASSERT_TRUE(preview);
  bool front = true;
  // With nothing chosen, nothing opens, front stays false and no message is shown.
  EXPECT_TRUE(preview->OpenChosen(&front).empty());
  EXPECT_FALSE(front);
  EXPECT_TRUE(dialogs.calls.empty()) << "nothing chosen, nothing said";
  for (int tag : {12, 3, 10}) preview->ClickSliceBox(tag, true);
  preview->SetPosition(9);
  ASSERT_EQ(preview->DoubleClickImage(), 10);
  // Boxes were checked as 12, 3, 10, but the open order is list order, " 3" then "12"; 10 is left
  // out because the double click already opened it.
  EXPECT_EQ(preview->OpenChosen(&front), (std::vector<int>{3, 12}));
  EXPECT_FALSE(front);
  EXPECT_TRUE(preview->OpenChosen(&front).empty());
  // When every chosen slice is already open, front turns true and the information message is shown
  // instead.
  EXPECT_TRUE(front);
  EXPECT_EQ(dialogs.Texts(Kind::Information), QStringList{"Alle ausgewaehlten Scans werden bereits angezeigt."});
}

TEST_F(SeriesTest, SliceRecordCarriesTheSeriesHeaderAndItsSamples) {
  struct Case {
    const char* format;
    std::uint8_t type;
    double pixelDivisor;
  };
  // The divisor in the pixel area differs by format: Depth / 1024 × 100/3 for "3d4", Depth / 1008
  // × 100/3 for "3d-old393679".
  for (const Case& c : {Case{"3d4", ScanType::SeriesFrame, 1024}, Case{"3d-old393679", ScanType::OldSeriesFrame, 1008}}) {
    T3DPicInfo series;
    ASSERT_TRUE(series.LoadSeries(FileInfoFor(Phantom(c.format)), false)) << c.format;
    const TPicInfo pic = SliceRecord(series, 6);
    EXPECT_EQ(pic.TypeCode, c.type);
    EXPECT_EQ(pic.FileName, series.FileName);
    EXPECT_EQ(pic.Name, series.Name);
    EXPECT_EQ(pic.Date, series.Date);
    EXPECT_EQ(pic.Gain, series.Gain);
    EXPECT_EQ(pic.DPL, series.DPL);
    EXPECT_DOUBLE_EQ(pic.PixelArea, pic.Depth / c.pixelDivisor * 100 / 3);
    ASSERT_EQ(pic.Samples.size(), T3DPicInfo::kSliceBytes);
    // The record's samples are a copy of slice 6's bytes in the series.
    EXPECT_TRUE(std::equal(pic.Samples.begin(), pic.Samples.end(), series.Slice(6)));
    // The title counts slices from 1, so slice 6 ends in "3D-Scan: 7".
    EXPECT_TRUE(SliceViewerTitle(pic, 6).endsWith(" / 3D-Scan: 7"));
  }
}

// ---- the one-preview rule -----------------------------------------------------------------

TEST_F(SeriesTest, OnePreviewRule) {
  const QString question =
      "Es wird bereits ein anderer 3D-Scan in der Vorschau angezeigt.\rSoll der geoeffnete 3D-Scan geschlossen "
      "werden und der neu ausgewaehlte angezeigt werden?";
  EXPECT_EQ(DecidePreviewOpening(std::nullopt, "/a/x.3d4", dialogs), PreviewOpening::Open);
  // Paths that differ only in letter case count as the same series, so it is brought to the front
  // without asking.
  EXPECT_EQ(DecidePreviewOpening(QString("/a/X.3d4"), "/a/x.3d4", dialogs), PreviewOpening::BringToFront);
  EXPECT_TRUE(dialogs.calls.empty());
  // The two answers are used in turn: yes replaces the shown series, no brings it to the front;
  // the same question is asked both times.
  dialogs.confirmAnswers = {true, false};
  EXPECT_EQ(DecidePreviewOpening(QString("/a/y.3d4"), "/a/x.3d4", dialogs), PreviewOpening::Replace);
  EXPECT_EQ(DecidePreviewOpening(QString("/a/y.3d4"), "/a/x.3d4", dialogs), PreviewOpening::BringToFront);
  EXPECT_EQ(dialogs.Texts(Kind::Confirm), (QStringList{question, question}));
}

// ---- bad input ----------------------------------------------------------------------------

// Overwrites the SliceCount slot of a ".3d4" file.
void SetSliceCountSlot(const QString& path, const QByteArray& text) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  // The slice count is a 255-byte text slot at layout::kSliceCount; the new text is padded with
  // zero bytes to fill it.
  ASSERT_TRUE(file.seek(layout::kSliceCount));
  QByteArray slot = text;
  slot.resize(255, '\0');
  ASSERT_EQ(file.write(slot), 255);
}

TEST_F(SeriesTest, ShortSeriesOpensWhatIsThereAndSaysWhatIsMissing) {
  const QString path = Phantom("3d4", 10);
  SetSliceCountSlot(path, "30");
  auto preview = OpenPreview(path);
  ASSERT_TRUE(preview);
  // The stated count of 30 is kept even though the file holds only 10 slices.
  EXPECT_EQ(preview->SliceCount(), 30);
  EXPECT_EQ(dialogs.Texts(Kind::Information),
            QStringList{"Die Datei enthaelt nur 10 von 30 Schichten des 3D-Scans.\r"
                        "Die fehlenden Schichten werden leer angezeigt."});
  // The missing slices are the rest value, nothing read past the file.
  const auto& s = preview->Series();
  // Slices 10 to 29 hold the fill value 127, so no byte was read past the end of the file.
  EXPECT_TRUE(std::all_of(s.Slice(10), s.Slice(10) + 20 * T3DPicInfo::kSliceBytes,
                          [](std::uint8_t v) { return v == 127; }));
}

TEST_F(SeriesTest, AnyStatedSliceCountOpensWhatIsThereAndSaysWhatIsMissing) {
  const QString noCount2 =
      "Die Datei gibt die Anzahl der Schichten des 3D-Scans nicht an.\r"
      "Angezeigt werden die vollstaendigen Schichten, die sie enthaelt: 2.";
  const QString noCount10 =
      "Die Datei gibt die Anzahl der Schichten des 3D-Scans nicht an.\r"
      "Angezeigt werden die vollstaendigen Schichten, die sie enthaelt: 10.";
  const QString noCount256 =
      "Die Datei gibt die Anzahl der Schichten des 3D-Scans nicht an.\r"
      "Angezeigt werden die vollstaendigen Schichten, die sie enthaelt: 256.";
  const QString only256Of300 =
      "Es werden nur die ersten 256 von 300 Schichten des 3D-Scans angezeigt.\r"
      "Die Vorschau zeigt hoechstens 256 Schichten.";
  const QString only256Of257 =
      "Es werden nur die ersten 256 von 257 Schichten des 3D-Scans angezeigt.\r"
      "Die Vorschau zeigt hoechstens 256 Schichten.";
  const QString held3Of300 =
      "Die Datei enthaelt nur 3 von 300 Schichten des 3D-Scans.\r"
      "Die fehlenden Schichten werden leer angezeigt.";
  const QString held10Of256 =
      "Die Datei enthaelt nur 10 von 256 Schichten des 3D-Scans.\r"
      "Die fehlenden Schichten werden leer angezeigt.";
  // A phantom of 10 slices, listed as such, then cut to or made sparse up to `slicesInFile`.
  const struct Case {
    const char* count;
    int slicesInFile;
    int sliceCount;  // 0: no preview
    QString note;
  } cases[] = {
      {"0", 0, 0, {}},
      {"0", 2, 2, noCount2},
      {"-3", 10, 10, noCount10},
      {"abc", 257, 256, noCount256 + "\r" + only256Of257},
      {"300", 3, 256, held3Of300 + "\r" + only256Of300},
      {"300", 300, 256, only256Of300},
      {"256", 10, 256, held10Of256},
      {"1", 10, 1, {}},
  };
  const QString complete = Phantom("3d4", 10, "complete");
  const TFileInfo listed = FileInfoFor(complete);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.count) + " " + std::to_string(c.slicesInFile));
    const QString path = dir.filePath("cut.3d4");
    // QFile::copy does not overwrite an existing file, which is why every case removes "cut.3d4"
    // when it ends.
    ASSERT_TRUE(QFile::copy(complete, path));
    TFileInfo info = listed;
    info.FileName = path;
    SetSliceCountSlot(path, c.count);
    // Resizing cuts the file down or, past its end, lengthens it to the size of slicesInFile
    // slices.
    ASSERT_TRUE(QFile::resize(path, layout::SeriesFileSize(c.slicesInFile)));
    // Messages from earlier cases are cleared so that each case checks only its own.
    dialogs.calls.clear();
    auto preview = PreviewModel::Open(info, 4, tables, dialogs);
    if (c.sliceCount == 0) {
      EXPECT_FALSE(preview);
      EXPECT_EQ(dialogs.Texts(Kind::Error),
                QStringList{"Fehler beim Laden der ausgewaehlten Bilddatei.\rBitte versuchen Sie es erneut."});
      EXPECT_TRUE(dialogs.Texts(Kind::Information).isEmpty());
      QFile::remove(path);
      continue;
    }
    ASSERT_TRUE(preview);
    preview->Activate();
    EXPECT_EQ(preview->SliceCount(), c.sliceCount);
    EXPECT_EQ(preview->LastSlice(), c.sliceCount - 1);
    // The last enabled box is min(sliceCount, kSliceBoxes); the box after it must be disabled.
    EXPECT_EQ(preview->SliceBoxEnabled(std::min(c.sliceCount, kSliceBoxes)), true);
    EXPECT_FALSE(preview->SliceBoxEnabled(std::min(c.sliceCount, kSliceBoxes) + 1));
    EXPECT_EQ(dialogs.Texts(Kind::Information), c.note.isEmpty() ? QStringList() : QStringList{c.note});
    EXPECT_TRUE(dialogs.Texts(Kind::Error).isEmpty());
    // What the file lacks is the rest value: nothing was read past its end.
    const auto& s = preview->Series();
    ASSERT_EQ(s.Slices.size(), static_cast<std::size_t>(c.sliceCount) * T3DPicInfo::kSliceBytes);
    const int held = std::min(c.slicesInFile, c.sliceCount);
    // From the first slice the file lacks to the end of the buffer, every byte is the fill value
    // 127.
    EXPECT_TRUE(std::all_of(s.Slice(held), s.Slice(0) + s.Slices.size(), [](std::uint8_t v) { return v == 127; }));
    // The model is dropped before its file is removed.
    preview.reset();
    QFile::remove(path);
  }
}

TEST_F(SeriesTest, CompleteSeriesOfEveryFormatSayNothing) {
  for (const char* format : {"3d-old131307", "3d-old393419", "3d-old393679", "3d4"}) {
    for (int slices : {10, 20, 30}) {
      dialogs.calls.clear();
      // Each format and count gets its own file name, so no phantom overwrites another.
      auto preview = OpenPreview(Phantom(format, slices, QString("s%1%2").arg(format).arg(slices)));
      ASSERT_TRUE(preview) << format << slices;
      EXPECT_EQ(preview->SliceCount(), slices);
      EXPECT_TRUE(dialogs.calls.empty()) << format << slices;
    }
  }
}

// ---- pictures -----------------------------------------------------------------------------

TEST_F(SeriesTest, ParallelRenderDrawsWhatOneByOneDraws) {
  for (const char* format : {"3d4", "3d-old131307"}) {
    T3DPicInfo series;
    ASSERT_TRUE(series.LoadSeries(FileInfoFor(Phantom(format, 20)), false));
    std::vector<QImage> serial, parallel;
    // A single thread gives the serial reference; the two-thread run reports through a callback.
    RenderSlices(series, 20, 0, 4, tables, serial, 1);
    // The callback may run on worker threads, so the counter is atomic; it must fire once for each
    // of the 20 slices.
    std::atomic<int> calls{0};
    RenderSlices(series, 20, 0, 4, tables, parallel, 2, [&](int) { ++calls; });
    EXPECT_EQ(calls, 20);
    for (int k = 0; k < 20; ++k) {
      QImage alone;
      ASSERT_TRUE(RenderPreviewSlice(series, k, 0, 4, tables, alone));
      EXPECT_EQ(serial[k], alone) << format << k;
      EXPECT_EQ(parallel[k], alone) << format << k;
    }
    // Slices 0 and 19 must differ, or the equality checks above would prove nothing.
    EXPECT_NE(serial[0], serial[19]) << "the phantom's slices differ";
  }
}

TEST_F(SeriesTest, BackgroundBuildShowsSliceZeroBeforeItFinishes) {
  auto preview = OpenPreview(Phantom("3d4", 30));
  ASSERT_TRUE(preview);
  QStringList events;
  QObject::connect(preview.get(), &PreviewModel::sliceReady, [&](int k) { events << QString::number(k); });
  QObject::connect(preview.get(), &PreviewModel::buildFinished, [&] { events << "done"; });
  QSignalSpy progress(preview.get(), &PreviewModel::buildProgress);
  EXPECT_TRUE(preview->SlicePicture(0).isNull());
  // The build runs in the background with two workers; the wait gives up after 120 s.
  preview->StartBuild(2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !preview->BuildPending(); }, 120000));
  // 31 events: one sliceReady for each of the 30 slices, then "done".
  ASSERT_EQ(events.size(), 31);
  EXPECT_EQ(events.last(), "done");
  EXPECT_EQ(events.first(), "0") << "slice 0 is done before any other";
  // The last progress value is 29, the index of the last slice.
  EXPECT_EQ(progress.last().at(0).toInt(), 29);
  for (int k = 0; k < 30; ++k) {
    QImage alone;
    RenderPreviewSlice(preview->Series(), k, 0, 4, tables, alone);
    EXPECT_EQ(preview->SlicePicture(k), alone) << k;
  }
}

TEST_F(SeriesTest, DestroyingAPreviewWhileItBuildsStopsTheWorkers) {
  auto preview = OpenPreview(Phantom("3d4", 30));
  ASSERT_TRUE(preview);
  preview->StartBuild(2);
  // Dropping the model while its workers still run must stop them before its memory goes.
  preview.reset();  // must neither hang nor touch freed memory
  QCoreApplication::processEvents();
  SUCCEED();
}

TEST_F(SeriesTest, CViewFromPlanesEqualsTheSeriesRenderAtEveryDepthTried) {
  for (const char* format : {"3d4", "3d-old393419"}) {
    T3DPicInfo series;
    ASSERT_TRUE(series.LoadSeries(FileInfoFor(Phantom(format, 20)), false));
    const DepthPlanes planes(series);
    // The planes are as wide as the series has slices.
    EXPECT_EQ(planes.Width(), 20);
    // Depths 1024 and -1 lie outside the 1024 depth samples, so the picture is null.
    EXPECT_TRUE(CViewPicture(planes, 1024, ScaleColours(tables, 2)).isNull());
    EXPECT_TRUE(CViewPicture(planes, -1, ScaleColours(tables, 2)).isNull());
    // 0 and 1023 are the two edges; 63 and 64 lie on either side of a step of 64.
    for (int depth : {0, 1, 63, 64, 500, 1023}) {
      QImage expected;
      imaging::RenderCView(series, depth, series.SliceCount, expected, 2, tables);
      const QImage got = CViewPicture(planes, depth, ScaleColours(tables, 2));
      // The reference is ARGB32, so the plane picture is converted before comparing.
      EXPECT_EQ(got.convertToFormat(QImage::Format_ARGB32), expected) << format << " depth " << depth;
    }
  }
}

TEST_F(SeriesTest, OldSeriesSpacingGivesNinetyPixelWideCView) {
  auto preview = OpenPreview(Phantom("3d-old393679", 10));
  ASSERT_TRUE(preview);
  EXPECT_DOUBLE_EQ(preview->Spacing(), 0.3);
  preview->BuildNow();
  CViewModel cview(*preview);
  EXPECT_EQ(cview.PictureWidth(), 90);
  // The middle of slices 0 … 9 is 4.5; the rounding used takes ties to the even neighbour, 4.
  EXPECT_EQ(cview.MiddleSlice(), 4) << "round(9 / 2) goes to the even 4";
  EXPECT_EQ(cview.DepthPicture(), preview->SlicePicture(4)) << "no marker before the bar moves";
  cview.SetDepth(300);
  // The picture itself is one column per slice, 10 × 384; the width of 90 from PictureWidth is
  // separate from it.
  EXPECT_EQ(cview.Picture().size(), QSize(10, 384));
  // At depth 300 the marker covers columns 298 to 302 over the full height; columns 297 and 303
  // keep the slice.
  EXPECT_EQ(cview.DepthPicture().pixel(298, 100), 0xFFFF0000u);
  EXPECT_EQ(cview.DepthPicture().pixel(302, 383), 0xFFFF0000u);
  EXPECT_NE(cview.DepthPicture().pixel(297, 100), 0xFFFF0000u);
  EXPECT_NE(cview.DepthPicture().pixel(303, 100), 0xFFFF0000u);
}

TEST_F(SeriesTest, DepthMarkerAtTheEdgesDrawsOnlyWhatFallsInside) {
  QImage slice(1024, 384, QImage::Format_ARGB32);
  slice.fill(0xFF102030);
  struct Case {
    int depth;
    std::vector<int> red;
  };
  // The five-column marker is clipped at the edges: depth 0 keeps 0 … 2, depth 1023 keeps 1021 …
  // 1023, depth 1 keeps 0 … 3.
  for (const Case& c : {Case{0, {0, 1, 2}}, Case{1023, {1021, 1022, 1023}}, Case{1, {0, 1, 2, 3}}}) {
    const QImage marked = MarkDepth(slice, c.depth);
    int redColumns = 0;
    // Red columns are counted on row 0; the listed columns are then checked on row 200 as well.
    for (int x = 0; x < 1024; ++x) redColumns += marked.pixel(x, 0) == 0xFFFF0000u;
    EXPECT_EQ(redColumns, static_cast<int>(c.red.size())) << c.depth;
    for (int x : c.red) EXPECT_EQ(marked.pixel(x, 200), 0xFFFF0000u) << c.depth << " " << x;
  }
}

TEST_F(SeriesTest, RulersRunInMillimetreBands) {
  const QImage vertical = MillimetreRuler(true);
  const QImage horizontal = MillimetreRuler(false);
  // 12800 pixels in bands of 1000, one band per millimetre at one pixel per µm.
  ASSERT_EQ(vertical.size(), QSize(1, 12800));
  ASSERT_EQ(horizontal.size(), QSize(12800, 1));
  const std::pair<int, QRgb> cases[] = {{0, 0xFF000000}, {999, 0xFF000000}, {1000, 0xFFFFFFFF},
                                        {1999, 0xFFFFFFFF}, {2000, 0xFF000000}, {12799, 0xFF000000}};
  for (const auto& [i, colour] : cases) {
    // The vertical ruler counts from its bottom row, so index i lies at 12799 − i; bands 0 and 2
    // are black, band 1 white.
    EXPECT_EQ(vertical.pixel(0, 12799 - i), colour) << i;
    EXPECT_EQ(horizontal.pixel(i, 0), colour) << i;
  }
}

// ---- volume ---------------------------------------------------------------------------------

TEST(HandVolumeTest, SumsAreaTimesSpacingOverTheSlicesToTheLast) {
  HandVolume tool;
  // No open preview means no start, and the tool stays inactive.
  EXPECT_FALSE(tool.Start(0, 2, 0.3, false)) << "no open preview, no volume (tool 12)";
  EXPECT_FALSE(tool.Active());
  ASSERT_TRUE(tool.Start(0, 2, 0.3, true));
  EXPECT_EQ(tool.VolumeText(), "0,00 m³");
  EXPECT_EQ(tool.WidthText(), "1");
  EXPECT_EQ(tool.WidthCaption(), "ScanNo.:");
  EXPECT_EQ(tool.AddArea(1.5), HandVolume::Step::NextSlice);
  EXPECT_EQ(tool.Slice(), 1);
  EXPECT_EQ(tool.WidthText(), "2");
  EXPECT_EQ(tool.AddArea(2.5), HandVolume::Step::NextSlice);
  // The third area is on the last slice, 2, so the run finishes: (1.5 + 2.5 + 4.0) × 0.3 = 2.4
  // mm³.
  EXPECT_EQ(tool.AddArea(4.0), HandVolume::Step::Finished);
  EXPECT_DOUBLE_EQ(tool.Volume(), (1.5 + 2.5 + 4.0) * 0.3);
  EXPECT_EQ(tool.VolumeText(), FormatFixed(2.4, 2) + " mm³");
  EXPECT_EQ(tool.WidthCaption(), "Breite:");
  // After the end the slice read-out is blank and the caption goes back to the width caption.
  EXPECT_EQ(tool.WidthText(), "");
  tool.SetLanguage(1);
  EXPECT_EQ(tool.WidthCaption(), "Width:");
}

TEST(HandVolumeTest, StartingAtTheViewersSliceAndStoppingEarly) {
  HandVolume tool;
  ASSERT_TRUE(tool.Start(8, 9, 0.5, true));
  // Starting at slice 8 of 0 … 9, one area of 2.0 × 0.5 gives 1.0 mm³ and moves to slice 9.
  EXPECT_EQ(tool.AddArea(2.0), HandVolume::Step::NextSlice);
  EXPECT_EQ(tool.Slice(), 9);
  tool.Stop();
  EXPECT_FALSE(tool.Active());
  EXPECT_DOUBLE_EQ(tool.Volume(), 1.0);
  // After Stop, AddArea returns Finished and the sum stays 1.0.
  EXPECT_EQ(tool.AddArea(5.0), HandVolume::Step::Finished) << "a stopped tool adds nothing";
  EXPECT_DOUBLE_EQ(tool.Volume(), 1.0);
  ASSERT_TRUE(tool.Start(3, 9, 0.5, true));
  EXPECT_DOUBLE_EQ(tool.Volume(), 0.0) << "a new start begins at 0";
}

TEST(FreeFormAreaTest, FilledCellsOfPolygons) {
  struct Case {
    QPolygon polygon;
    int cells;
  };
  const Case cases[] = {
      {QPolygon({QPoint(10, 10), QPoint(20, 10), QPoint(20, 20), QPoint(10, 20)}), 100},
      {QPolygon({QPoint(0, 0), QPoint(1024, 0), QPoint(1024, 384), QPoint(0, 384)}), 1024 * 384},
      {QPolygon({QPoint(5, 5), QPoint(50, 5)}), 0},
      {QPolygon(), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(FilledCells(c.polygon), c.cells) << c.polygon.size();
  // Area = cells × pixel area / 1e6, with the pixel area of an 8000 µm depth in µm².
  EXPECT_DOUBLE_EQ(FreeFormArea(cases[0].polygon, 8000.0 / 1024 * 100 / 3), 100 * (8000.0 / 1024 * 100 / 3) / 1e6);
}

TEST_F(SeriesTest, AutomaticVolumeSumsTheBandOfEverySlice) {
  T3DPicInfo series;
  ASSERT_TRUE(series.LoadSeries(FileInfoFor(Phantom("3d4", 10)), false));
  const double spacing = 0.25;
  const AutoVolume run = MeasureSeriesVolume(series, spacing, 0, analysis::PhaseSetup{});
  ASSERT_EQ(run.Count(), 10);
  double volume = 0, density = 0;
  analysis::ALines lines;
  for (int k = 0; k < 10; ++k) {
    // The same detection, step by step, as the skin thickness runs it.
    TPicInfo slice = SliceRecord(series, k), current;
    analysis::PrepareMode4(slice, current, analysis::PhaseSetup{});
    // The band is reset to rows 10 and 373 on every slice, while the columns carry over from the
    // slice before.
    lines.ARow1 = 10;
    lines.ARow2 = 373;
    analysis::DetectBand(current, lines, 0, true);
    // Thickness in µm is the column distance times Depth / 1024.
    const double thickness = std::abs(lines.ACol2 - lines.ACol1) * current.Depth / 1024.0;
    // More than 500 µm shows that the detection found the phantom's skin and did not return an
    // empty band.
    EXPECT_GT(thickness, 500) << "the phantom's skin is found on slice " << k;
    // 363 = 373 − 10 rows of 100/3 µm, area / 1e6 in mm², times 0.25 mm spacing.
    const double sliceVolume = thickness * 363 * 100.0 / 3.0 / 1e6 * spacing;
    EXPECT_NEAR(run.Slices()[k].volumeMm3, sliceVolume, 1e-9) << k;
    const double d = *analysis::FourLineDensity(current, lines);
    EXPECT_DOUBLE_EQ(run.Slices()[k].density, d) << k;
    volume += sliceVolume;
    density += d;
  }
  EXPECT_NEAR(run.Volume(), volume, 1e-9);
  EXPECT_EQ(run.ScanText(), "10");
  EXPECT_EQ(run.VolumeText(), FormatFixed(volume, 3) + " mm³");
  // The density text is the mean over the 10 slices with no decimals.
  EXPECT_EQ(run.DensityText(), FormatFixed(density / 10, 0));
}

TEST(AutoVolumeTest, TextsBeforeTheFirstSlice) {
  const AutoVolume run;
  // Before the first slice the scan read-out shows 1, not 0.
  EXPECT_EQ(run.ScanText(), "1");
  EXPECT_EQ(run.VolumeText(), "0,00 mm³");
  EXPECT_EQ(run.DensityText(), "n.a.");
}

// ---- zeptool volume -------------------------------------------------------------------------

TEST_F(SeriesTest, ZeptoolVolumeReportsTheWindowsSums) {
  const QString path = Phantom("3d4", 10);
  T3DPicInfo series;
  ASSERT_TRUE(series.LoadSeries(FileInfoFor(path), false));
  QTemporaryDir home;
  // The tool runs as a separate process with this home, which needs a config directory.
  ASSERT_TRUE(QDir().mkpath(home.filePath("config")));
  struct Case {
    QStringList extra;
    double spacing;
  };
  // Without an option the file's own SliceSpacing is used; "--spacing 150" is in µm and gives 0.15
  // mm.
  for (const Case& c : {Case{{}, series.SliceSpacing}, Case{{"--spacing", "150"}, 0.15}}) {
    const auto run = testing::RunZeptool(QStringList{"volume", path} + c.extra, home.path());
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    const AutoVolume expected = MeasureSeriesVolume(series, c.spacing, 0, analysis::PhaseSetup{});
    EXPECT_EQ(json.value("Volume").toString(), expected.VolumeText());
    EXPECT_EQ(json.value("Density").toString(), expected.DensityText());
    const QJsonArray slices = json.value("Slices").toArray();
    ASSERT_EQ(slices.size(), 10);
    EXPECT_EQ(slices[9].toObject().value("Scan").toString(), "10");
    // Each slice entry holds the running sum, so the last one equals the total volume.
    EXPECT_EQ(slices[9].toObject().value("Volume").toString(), expected.VolumeText());
  }
  // A file that does not exist gives status 1 and an error text.
  const auto bad = testing::RunZeptool({"volume", dir.filePath("none.3d4")}, home.path());
  EXPECT_EQ(bad.status, 1);
  EXPECT_FALSE(bad.err.isEmpty());
}

}  // namespace
}  // namespace zep::series
