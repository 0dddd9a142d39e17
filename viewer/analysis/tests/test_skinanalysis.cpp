// The skin analysis: sliding bands, the three layers with their densities, the slots it fills
// or reuses by name, and the files it writes; the density texts of every display mode.
#include "viewer/analysis/Density.h"
#include "viewer/analysis/SkinAnalysis.h"
#include "viewer/analysis/SlotStore.h"

#include "common/Numbers.h"
#include "phantom/PhantomFiles.h"
#include "testing/FakeDialogs.h"
#include "viewer/data/FileInfo.h"
#include "viewer/data/PicInfo.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zep::analysis {
namespace {

// Number texts in the separator of the system, as the program writes them.
QString Dec(const char* text) { return QString::fromUtf8(text).replace(u'.', SystemDecimalSeparator()); }

// Magnitudes |v − 128| of a line: entrance echo 100 … 130 (peak 100 at 110, falling under
// half at 131), dermis 10, the lower echo 127 at `lower`, nothing below it.
void FillLine(std::uint8_t* line, int lower) {
  const auto set = [&](int from, int to, int magnitude) {
    for (int x = from; x <= to; ++x) line[x] = static_cast<std::uint8_t>(128 + magnitude);
  };
  set(0, 1023, 0);
  set(100, 109, 60);
  set(110, 110, 100);
  set(111, 130, 75);
  set(131, lower - 1, 10);
  set(lower, lower, 127);
}

// Depth 8000 µm (7.8125 µm per sample, g = 64). The rows 10 … 52 (lines 331 … 373) have their
// lower echo at 400, all others at 300: a band with most of its rows there ends at 401, any
// other at 301. The whole band 10 … 373 has 321 rows at 300: boundary 301.
TPicInfo TwoDepthSkin() {
  TPicInfo pic;
  pic.TypeCode = ScanType::Scan;
  pic.SetSampleRate(100);
  pic.DPL = 1024;
  pic.Lines = 384;
  pic.AllocSamples(2);
  for (int line = 0; line < 384; ++line) {
    const int row = 383 - line;
    FillLine(pic.Samples.data() + line * 1024, row >= 10 && row <= 52 ? 400 : 300);
  }
  return pic;
}

TEST(SkinAnalysis, LayersAndDensities) {
  const TPicInfo own = TwoDepthSkin();
  TPicInfo current;
  current.PhaseSensitivity = 30;
  const AnalysisResult r = SkinAnalysis(own, current, AnalysisInput{});
  EXPECT_EQ(r.slidingBands, 32);
  // (401 − 100) × 7.8125 = 2351.56; (301 − 100) × 7.8125 = 1570.31.
  EXPECT_EQ(r.lblHaut1Max, QStringLiteral("2352 µm"));
  EXPECT_EQ(r.lblHaut1Min, QStringLiteral("1570 µm"));
  EXPECT_EQ(r.lblHaut1Wert, QStringLiteral("1570 µm"));
  // The dermis from the end of the entrance echo: (301 − 131) × 7.8125 = 1328.125.
  EXPECT_EQ(r.lblHaut3Wert, QStringLiteral("1328 µm"));
  EXPECT_EQ(r.lblHaut2Wert, QStringLiteral("242 µm"));
  EXPECT_EQ(r.lblHaut4Wert, QStringLiteral("1449 µm"));
  // Densities over the rows 10 … 373: whole skin (columns 100 … 301) 2 × 1457587 / 73528 =
  // 39.647, dermis (131 … 301) 21.104, epidermis (100 … 131) 138.125.
  EXPECT_EQ(r.lblHaut1aWert, Dec("15.55 %  /  39.65"));  // the program's mode 36
  EXPECT_EQ(r.lblHaut3aWert, Dec("21.1"));               // the analysis reads on in mode 17
  EXPECT_EQ(r.lblHaut2aWert, Dec("138.1"));
  const QString expected[12] = {"1570 µm", "2352 µm", "1570 µm", "242 µm", "1328 µm", "1449 µm",
                                Dec("15.5 %"), Dec("39.6"), Dec("54.2 %"), Dec("138.1"), Dec("8.3 %"), Dec("21.1")};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(r.results[std::size_t(i)], expected[i]) << "R" << i + 1;
  // The lines: whole band, whole skin; the measures as they were stored.
  EXPECT_EQ(r.lines, (ALines{373, 100, 301, 10}));
  EXPECT_EQ(r.measures[0].name, QStringLiteral("Haut (komplett)"));
  EXPECT_EQ(r.measures[0].lines, (ALines{373, 100, 301, 10}));
  EXPECT_EQ(r.measures[0].density, Dec("39.6"));
  EXPECT_EQ(r.measures[1].name, QStringLiteral("Dermis"));
  EXPECT_EQ(r.measures[1].lines, (ALines{373, 131, 301, 10}));
  EXPECT_EQ(r.measures[2].name, QStringLiteral("Epidermis / Eintrittsecho"));
  EXPECT_EQ(r.measures[2].lines, (ALines{373, 100, 131, 10}));
}

TEST(SkinAnalysis, BandAndLanguage) {
  const TPicInfo own = TwoDepthSkin();
  TPicInfo current;
  AnalysisInput input;
  input.line1 = 200;  // the band in either order: rows 100 … 200, bands 140 … 190 down to 100 … 150
  input.line2 = 100;
  input.language = 2;
  input.densityMode = 5;  // no such mode: the label keeps its (empty) text
  const AnalysisResult r = SkinAnalysis(own, current, input);
  EXPECT_EQ(r.slidingBands, 5);
  EXPECT_EQ(r.lblHaut1Max, QStringLiteral("1570 µm"));
  EXPECT_EQ(r.lines.ARow1, 200);
  EXPECT_EQ(r.lines.ARow2, 100);
  EXPECT_TRUE(r.lblHaut1aWert.isEmpty());
  EXPECT_EQ(r.measures[0].name, QStringLiteral("Skin (completly)"));
  EXPECT_EQ(r.measures[2].name, QStringLiteral("Epidermis / Entrance echo"));
}

TEST(SkinAnalysis, BadScans) {
  for (int kind = 0; kind < 3; ++kind) {
    TPicInfo own = TwoDepthSkin();
    if (kind == 0) std::fill(own.Samples.begin(), own.Samples.end(), std::uint8_t(0));
    if (kind == 1) std::fill(own.Samples.begin(), own.Samples.end(), std::uint8_t(128));
    if (kind == 2) {
      own.SetSampleRate(0);  // Depth 0 and no DPL: the thicknesses become tiny, not infinite
      own.DPL = 0;
    }
    TPicInfo current;
    const AnalysisResult r = SkinAnalysis(own, current, AnalysisInput{});
    EXPECT_EQ(r.slidingBands, 32);
    EXPECT_FALSE(r.lblHaut1Wert.isEmpty());
    if (kind == 2) {
      EXPECT_EQ(current.DPL, 1024);
    }
  }
}

TEST(DensityText, EveryMode) {
  struct Case {
    int mode;
    double density;
    const char* text;
  } cases[] = {{9, 127.5, "128"},       {10, 127.5, "50 %"},          {12, 127.5, "50 %  /  128"},
               {17, 127.45, "127.5"},   {18, 51, "20.0 %"},           {20, 51, "20.0 %  /  51.0"},
               {33, 0.125, "0.12"},     {34, 255, "100.00 %"},        {36, 39.6471, "15.55 %  /  39.65"},
               {9, 126.5, "126"}};
  for (const Case& c : cases) EXPECT_EQ(DensityText(c.mode, c.density), Dec(c.text)) << c.mode;
  for (int mode : {0, 8, 11, 16, 19, 35, 37}) EXPECT_FALSE(DensityText(mode, 10.0)) << mode;
  EXPECT_EQ(DensityText(36, std::optional<double>{}), QStringLiteral("n.a."));
}

TEST(FourLineDensity, RectangleOfTheLines) {
  TPicInfo pic = TwoDepthSkin();
  // One column, one row: the sample under it.
  EXPECT_EQ(FourLineDensity(pic, ALines{50, 110, 110, 50}), 200.0);
  // Limited to 255: magnitude 127 doubles to 254, under the limit; the column of the lower echo.
  EXPECT_EQ(FourLineDensity(pic, ALines{300, 300, 300, 100}), 254.0);
  pic.Samples.clear();
  EXPECT_FALSE(FourLineDensity(pic, ALines{}));
}

// ---- slots and files on a scan file ----

class AnalysisFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.filePath(QStringLiteral("skin.d4w"));
    QString error;
    ASSERT_TRUE(phantom::WritePhantom(path, QStringLiteral("d4w"), phantom::PhantomOptions{}, &error));
    ASSERT_TRUE(current.LoadFromFile(FileInfoFor(path)));
    own.Assign(current);
    TPicInfo work = own;
    result = SkinAnalysis(own, work, AnalysisInput{});
  }
  TPicInfo Reloaded() const {
    TPicInfo pic;
    EXPECT_TRUE(pic.LoadFromFile(FileInfoFor(path)));
    return pic;
  }
  QTemporaryDir dir;
  QString path;
  TPicInfo own, current;
  AnalysisResult result;
};

TEST_F(AnalysisFiles, SlotsFilledThenReusedByName) {
  FakeDialogs dialogs;
  own.SlotX1[0] = 5;  // slot 1 used by another measurement
  own.SlotName[0] = QStringLiteral("Naevus");
  own.SlotName[3] = QStringLiteral("Dermis");  // an unused slot of that name: the name wins
  const SlotContext context{4, 20, 3, false};
  auto used = StoreAnalysisSlots(own, current, result, context);
  EXPECT_EQ(used, (std::array<int, 3>{1, 3, 2}));
  TPicInfo file = Reloaded();
  EXPECT_EQ(file.SlotName[1], QStringLiteral("Haut (komplett)"));
  EXPECT_EQ(file.SlotX1[1], result.measures[0].lines.ACol1);
  EXPECT_EQ(file.SlotX2[1], result.measures[0].lines.ACol2);
  EXPECT_EQ(file.SlotY1[1], 373);
  EXPECT_EQ(file.SlotY2[1], 10);
  EXPECT_EQ(file.SlotKind[1], 0);
  EXPECT_EQ(file.SlotDensity[1], result.measures[0].density);
  EXPECT_EQ(file.SlotPicture[1], QStringLiteral("ptBSm"));
  EXPECT_EQ(file.SlotPhaseLine[1], 20);
  EXPECT_EQ(file.SlotLoopFrame[1], 3);
  EXPECT_EQ(file.SlotName[3], QStringLiteral("Dermis"));
  EXPECT_EQ(file.SlotName[2], QStringLiteral("Epidermis / Eintrittsecho"));
  EXPECT_EQ(file.SlotX1[0], 5);
  EXPECT_FALSE(QFile::exists(path + ".txt"));  // no measurement export without MessExport

  // A second run reuses the three slots.
  used = StoreAnalysisSlots(own, current, result, SlotContext{});
  EXPECT_EQ(used, (std::array<int, 3>{1, 3, 2}));
  EXPECT_TRUE(QFile::exists(path + ".txt"));
  EXPECT_FALSE(SlotUsed(Reloaded(), 4));
  EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(AnalysisFiles, NoFreeSlotStoresNothing) {
  FakeDialogs dialogs;
  for (int i = 0; i < 6; ++i) {
    own.SlotX1[std::size_t(i)] = 10 + i;
    own.SlotName[std::size_t(i)] = QStringLiteral("M%1").arg(i);
  }
  const TPicInfo before = Reloaded();
  EXPECT_EQ(StoreAnalysisSlots(own, current, result, SlotContext{}), (std::array<int, 3>{-1, -1, -1}));
  EXPECT_EQ(Reloaded().SlotName, before.SlotName);
}

TEST_F(AnalysisFiles, ExportAndPicture) {
  FakeDialogs dialogs;
  QImage picture(2048, 768, QImage::Format_ARGB32);
  picture.fill(Qt::darkRed);
  ASSERT_TRUE(WriteAnalysisFiles(own, current, result, picture, dialogs));
  QFile text(path + "_ANALYZE.txt");
  ASSERT_TRUE(text.open(QIODevice::ReadOnly));
  const QByteArray bytes = text.readAll();
  EXPECT_TRUE(bytes.contains(("skin complete\t" + result.results[0] + "\t" + result.results[6] + "\t" +
                              result.results[7] + "\r\n").toLatin1()));
  EXPECT_TRUE(bytes.contains(("dermis +50% epidermis\t" + result.results[5] + "\r\n").toLatin1()));
  EXPECT_EQ(current.AnalysisText, result.results);
  const QImage saved(path + ".jpg");
  EXPECT_EQ(saved.size(), QSize(2048, 768));
  EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(AnalysisFiles, UnwritableFolderGivesTheSaveMessage) {
  // A folder that is gone (a removed or read-only share) refuses both files.
  FakeDialogs dialogs;
  current.FileName = dir.filePath(QStringLiteral("gone/skin.d4w"));
  QImage picture(16, 16, QImage::Format_ARGB32);
  picture.fill(Qt::black);
  EXPECT_FALSE(WriteAnalysisFiles(own, current, result, picture, dialogs));
  EXPECT_EQ(dialogs.Texts(), QStringList(2, SaveErrorText()));
  EXPECT_FALSE(QFile::exists(current.FileName + ".jpg"));
}

TEST(SlotStore, PicturePerMode) {
  const char* expected[] = {"ptB", "ptHF", "ptBHil", "ptHF", "ptBSm", "ptHFSm", "ptBHilSm", "ptHFSm"};
  for (int mode = 0; mode < 8; ++mode) EXPECT_EQ(SlotPictureFor(mode), QString::fromLatin1(expected[mode]));
  EXPECT_FALSE(SlotPictureFor(10));
  EXPECT_FALSE(SlotPictureFor(12));
}

}  // namespace
}  // namespace zep::analysis
