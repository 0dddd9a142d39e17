// The scan viewer's rules and UI model, driven as the mouse and the keyboard drive the window.
#include "viewer/child/AdjustmentModels.h"
#include "viewer/child/ChildModel.h"
#include "viewer/child/ScanLoop.h"
#include "viewer/child/ViewerRules.h"
#include "viewer/child/tests/ChildFixture.h"
#include "common/Numbers.h"
#include "viewer/imaging/Render.h"
#include "viewer/imaging/SignalProcessing.h"

#include <QSignalSpy>
#include <csignal>
#include <sys/stat.h>
#include <sys/resource.h>
#include <gmock/gmock.h>

using namespace zep;
using namespace zep::child;
using namespace zep::child::test;

namespace {

// ---------------------------------------------------------------------------------------------
// Display-mode rules

struct ModeCase {
  // The mode before the press.
  int mode;
  // True when the scan is a 16-bit scan.
  bool raw16;
  // The expected modes after a press of btnB and of btnHF.
  int afterB, afterHF;
};

// Checks both mode buttons from every mode, once for 8-bit and once for 16-bit scans.
TEST(ViewerRules, ModeButtonsMapTheModes) {
  // Example: a 16-bit scan in mode 0 goes to 10 on B and to 11 on HF. Mode 12, which no rule maps,
  // passes through unchanged.
  const ModeCase cases[] = {
      {0, false, 0, 1},  {1, false, 0, 1},  {2, false, 2, 1},  {3, false, 2, 3},   {4, false, 4, 5},
      {5, false, 4, 5},  {6, false, 6, 5},  {7, false, 6, 7},  {10, false, 10, 10}, {11, false, 11, 11},
      {12, false, 12, 12},
      {0, true, 10, 11}, {1, true, 10, 11}, {2, true, 2, 1},   {3, true, 2, 3},    {4, true, 4, 5},
      {5, true, 4, 5},   {6, true, 6, 5},   {7, true, 6, 7},   {10, true, 10, 11}, {11, true, 10, 11},
  };
  // Each case checks both buttons; the failure message names the mode and the bit width.
  for (const ModeCase& c : cases) {
    EXPECT_EQ(ModeAfterB(c.mode, c.raw16), c.afterB) << c.mode << " raw16 " << c.raw16;
    EXPECT_EQ(ModeAfterHF(c.mode, c.raw16), c.afterHF) << c.mode << " raw16 " << c.raw16;
  }
}

// Checks pressing and releasing Hilbert and phase correction. The last column is the
// phase-correction release on a 16-bit scan.
TEST(ViewerRules, HilbertAndPhaseCorrectionSwitchesMapTheModes) {
  struct Case {
    int mode, hilbertOn, hilbertOff, smoothOn, smoothOff, smoothOff16;
  };
  // Example row {4, 6, 4, 4, 0, 10}: Hilbert on takes mode 4 to 6, phase correction off takes it
  // to 0, or to 10 on a 16-bit scan.
  const Case cases[] = {
      {0, 2, 0, 4, 0, 0},   {1, 2, 1, 5, 1, 1},   {2, 2, 0, 6, 2, 2},   {3, 3, 1, 7, 3, 3},
      {4, 6, 4, 4, 0, 10},  {5, 6, 5, 5, 1, 11},  {6, 6, 4, 6, 2, 2},   {7, 7, 5, 7, 3, 3},
      {10, 2, 10, 4, 10, 10}, {11, 11, 11, 5, 11, 11},
  };
  // Hilbert is checked without the 16-bit flag because its rule does not take one.
  for (const Case& c : cases) {
    EXPECT_EQ(ModeAfterHilbert(c.mode, true), c.hilbertOn) << c.mode;
    EXPECT_EQ(ModeAfterHilbert(c.mode, false), c.hilbertOff) << c.mode;
    EXPECT_EQ(ModeAfterSmooth(c.mode, true, false), c.smoothOn) << c.mode;
    EXPECT_EQ(ModeAfterSmooth(c.mode, false, false), c.smoothOff) << c.mode;
    EXPECT_EQ(ModeAfterSmooth(c.mode, false, true), c.smoothOff16) << c.mode;
  }
}

// Modes 10 and 11 are both stored as "B-Bild" even though their colour ranges differ.
TEST(ViewerRules, ColourRangeAndPictureTypeOfEachMode) {
  struct Case {
    int mode;
    const char* low;
    const char* high;
    const char* pictureType;
  };
  const Case cases[] = {{0, "0", "255", "B-Bild"},      {1, "-128", "127", "HF-Bild"}, {2, "0", "255", "Hilbert"},
                        {3, "-128", "127", "HF-Bild"},  {4, "0", "255", "B-Bild"},     {5, "-128", "127", "HF-Bild"},
                        {6, "0", "255", "Hilbert"},     {7, "-128", "127", "HF-Bild"}, {10, "0", "4095", "B-Bild"},
                        {11, "-2048", "2047", "B-Bild"}, {12, "0", "255", "B-Bild"}};
  // ColourRange compares both labels with its defaulted operator==.
  for (const Case& c : cases) {
    EXPECT_EQ(ColourRangeFor(c.mode), (ColourRange{c.low, c.high})) << c.mode;
    EXPECT_EQ(PictureTypeForMode(c.mode), c.pictureType) << c.mode;
  }
}

// ---------------------------------------------------------------------------------------------
// Screen and image

TEST(ViewerRules, ScreenAndImageConvertWithHalvesToEven) {
  // The struct serves both directions; in toScreen the first field holds the expected screen
  // point.
  struct Case {
    QPoint screen;
    QSize control;
    QPoint image;
  };
  // On 512 × 192 one screen pixel is two image units, so screen (511, 191) gives (1022, 382), and
  // odd image units cannot be reached.
  const Case toImage[] = {
      {{0, 0}, {512, 192}, {0, 0}},
      {{511, 191}, {512, 192}, {1022, 382}},
      {{1, 1}, {2048, 768}, {0, 0}},      // 0.5 → 0
      {{3, 3}, {2048, 768}, {2, 2}},      // 1.5 → 2
      {{5, 5}, {2048, 768}, {2, 2}},      // 2.5 → 2
      {{300, 100}, {1000, 500}, {307, 77}},  // 307.2, 76.8
  };
  // Each case reports its screen x when it fails.
  for (const Case& c : toImage) EXPECT_EQ(ScreenToImage(c.screen, c.control), c.image) << c.screen.x();
  // Row 192 on a height of 300 gives exactly 150; column 683 rounds up to 534.
  const Case toScreen[] = {
      {{0, 0}, {512, 192}, {0, 0}},
      {{0, 0}, {512, 192}, {1, 1}},          // 0.5 → 0
      {{2, 2}, {512, 192}, {3, 3}},          // 1.5 → 2
      {{1023, 383}, {1024, 384}, {1023, 383}},
      {{534, 150}, {800, 300}, {683, 192}},  // 533.6, 150
  };
  // The failure message names the image column.
  for (const Case& c : toScreen) EXPECT_EQ(ImageToScreen(c.image, c.control), c.screen) << c.image.x();
  // Clamping handles each axis separately: −5 → 0 and 400 → 383.
  EXPECT_EQ(ClampToImage({-5, 400}), QPoint(0, 383));
  // 1024 → 1023 and −1 → 0.
  EXPECT_EQ(ClampToImage({1024, -1}), QPoint(1023, 0));
}

// ---------------------------------------------------------------------------------------------
// Cursor layers

TEST(ViewerRules, PressPointsHitTheTargetsOfTheLayers) {
  // On a control of the image's size one screen pixel is one image unit.
  const QSize control(1024, 384);
  // Collection order sets the target numbers: layer 0 is row 192, layer 1 column 683, layer 2
  // column 341 and layer 3 row 96.
  const std::vector<CursorLayer> four{{kRedRow, 192}, {kRedColumn, 683}, {kYellowColumn, 341}, {kYellowRow, 96}};
  // The same layers without row 96. This makes the crossing targets 9 and 10 impossible, and
  // presses on row 96 alone hit nothing.
  const std::vector<CursorLayer> three(four.begin(), four.begin() + 3);
  struct Case {
    QPoint press;
    int withThree, withFour;
  };
  // Each case gives the expected target with three and with four layers.
  const Case cases[] = {
      {{10, 10}, kNoTarget, kNoTarget},
      {{10, 192}, kRow1, kRow1},
      {{10, 172}, kRow1, kRow1},        // 20 above: still in the band
      {{10, 171}, kNoTarget, kNoTarget},  // 21 above: outside
      {{10, 211}, kRow1, kRow1},        // 19 below
      {{10, 212}, kNoTarget, kNoTarget},  // the band ends 20 below, exclusive
      {{683, 10}, kCol1, kCol1},
      {{341, 10}, kCol2, kCol2},
      {{10, 96}, kNoTarget, kRow2},
      {{690, 190}, kRow1Col1, kRow1Col1},
      {{330, 200}, kRow1Col2, kRow1Col2},
      {{683, 96}, kCol1, kCol1Row2},
      {{341, 100}, kCol2, kCol2Row2},
  };
  // Each press is hit-tested against both layer sets.
  for (const Case& c : cases) {
    EXPECT_EQ(HitTarget(three, c.press, control), c.withThree) << c.press.x() << "," << c.press.y();
    EXPECT_EQ(HitTarget(four, c.press, control), c.withFour) << c.press.x() << "," << c.press.y();
  }
  // The bands are screen pixels: on a small control a band covers more image units.
  EXPECT_EQ(HitTarget(three, {5, 96 + 19}, QSize(512, 192)), kRow1);
  // On a 512 × 192 control, row 192 sits at screen y 96 and its band covers 76 to 115. Screen y
  // 116 is therefore outside.
  EXPECT_EQ(HitTarget(three, {5, 96 + 20}, QSize(512, 192)), kNoTarget);
  // (690, 190) lies in the row-192 band and the column-683 band, so the crossing shows the move
  // cursor.
  EXPECT_EQ(CursorAt(four, {690, 190}, control), HoverCursor::Move);
  EXPECT_EQ(CursorAt(four, {10, 190}, control), HoverCursor::ResizeVertical);
  EXPECT_EQ(CursorAt(four, {683, 300}, control), HoverCursor::ResizeHorizontal);
  EXPECT_EQ(CursorAt(four, {10, 300}, control), HoverCursor::Cross);
  // The colour follows the tag, not the layer's position in the collection.
  EXPECT_EQ(LayerColour(kRedRow), QColor(255, 0, 0));
  EXPECT_EQ(LayerColour(kYellowColumn), QColor(255, 255, 0));
  EXPECT_EQ(LayerColour(kFuchsiaColumn), QColor(255, 0, 255));
}

// ---------------------------------------------------------------------------------------------
// Rulers and texts

TEST(ViewerRules, RulersHaveMillimetreBandsAndTenthScaleWhenLong) {
  // 8000 µm is below the tenth threshold, so the ruler has one pixel per micrometre with black
  // bands.
  const QImage depth = MakeDepthRuler(8000);
  ASSERT_EQ(depth.size(), QSize(8000, 1));
  EXPECT_EQ(depth.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(depth.pixel(999, 0), qRgb(0, 0, 0));
  EXPECT_EQ(depth.pixel(1000, 0), qRgb(255, 255, 255));
  EXPECT_EQ(depth.pixel(2000, 0), qRgb(0, 0, 0));
  // 32000 is one below kDepthRulerTenthFrom, so the ruler keeps its full length.
  EXPECT_EQ(MakeDepthRuler(32000).width(), 32000);
  // 32001 reaches the threshold. It is rounded from 3200.1 to 3200 pixels, with blue bands that
  // stand for 10 mm each.
  const QImage deep = MakeDepthRuler(32001);
  ASSERT_EQ(deep.size(), QSize(3200, 1));
  EXPECT_EQ(deep.pixel(0, 0), qRgb(0, 0, 255));
  EXPECT_EQ(deep.pixel(1000, 0), qRgb(255, 255, 255));
  // The lateral ruler is one pixel wide and one pixel high per micrometre.
  const QImage lateral = MakeLateralRuler(12800);
  ASSERT_EQ(lateral.size(), QSize(1, 12800));
  // From the bottom: the lowest pixel is the start of band 0.
  EXPECT_EQ(lateral.pixel(0, 12799), qRgb(0, 0, 0));
  EXPECT_EQ(lateral.pixel(0, 12799 - 1000), qRgb(255, 255, 255));
  EXPECT_EQ(lateral.pixel(0, 0), qRgb(0, 0, 0));  // 12799 µm lies in band 12
  // The lateral threshold is 32768, one above this length.
  EXPECT_EQ(MakeLateralRuler(32767).height(), 32767);
  // 40000 is a tenth-scale ruler: 4000 pixels.
  EXPECT_EQ(MakeLateralRuler(40000).height(), 4000);
  // Its bottom pixel is band 0, in blue.
  EXPECT_EQ(MakeLateralRuler(40000).pixel(0, 3999), qRgb(0, 0, 255));
  // A zero or negative length yields no ruler at all.
  EXPECT_TRUE(MakeDepthRuler(0).isNull());
  EXPECT_TRUE(MakeDepthRuler(-3).isNull());
  EXPECT_TRUE(MakeLateralRuler(0).isNull());
  EXPECT_EQ(RulerHint(), "1 ganzer Balken (schwarz od. weiss) = 1 mm");
}

// Checks the label for the standard depths and for values near them.
TEST(ViewerRules, GainDepthLabelUsesNoDecimalsOnlyForTheStandardDepths) {
  struct Case {
    double depth;
    const char* text;
  };
  // 6000 and 0 are not standard depths and keep one decimal. 8000.5 is not exactly 8000, so it
  // shows "8.0".
  const Case cases[] = {{8000, "100 %\n8 mm"},    {7900, "100 %\n7.9 mm"},   {4000, "100 %\n4 mm"},
                        {5000, "100 %\n5 mm"},    {10000, "100 %\n10 mm"},   {13000, "100 %\n13 mm"},
                        {16000, "100 %\n16 mm"},  {12800, "100 %\n12.8 mm"}, {6000, "100 %\n6.0 mm"},
                        {0, "100 %\n0.0 mm"},     {8000.5, "100 %\n8.0 mm"}};
  // Each case uses the same gain text, so only the depth part varies.
  for (const Case& c : cases) EXPECT_EQ(GainDepthText("100 %", c.depth), c.text) << c.depth;
}

// Checks that the time loses its seconds and where the diagnosis is cut.
TEST(ViewerRules, EditedCaptionCutsTheDiagnosis) {
  // Only Date, Time and Diag are set.
  TPicInfo pic;
  pic.Date = "05.03.2024";
  pic.Time = "13:47:05";
  pic.Diag = "Kontrolle";
  EXPECT_EQ(EditedCaption(pic), "05.03.2024 / 13:47 / Kontrolle");
  // Exactly 30 characters: nothing is cut.
  pic.Diag = QString(30, 'x');
  EXPECT_EQ(EditedCaption(pic), "05.03.2024 / 13:47 / " + QString(30, 'x'));
  // One character more: the diagnosis is cut to 30 and "..." is added.
  pic.Diag = QString(31, 'y');
  EXPECT_EQ(EditedCaption(pic), "05.03.2024 / 13:47 / " + QString(30, 'y') + "...");
}

// Checks each flag of the reduced viewer for the device codes and file versions.
TEST(ViewerRules, ReducedViewerOfTheCosmeticDevices) {
  struct Case {
    int device;
    const char* version;
    bool autoThickness;
    bool reduced, hideMessen, hideSmoothLine, showThickness, pressThickness;
  };
  // Row {42, "cos5", …}: not a reduced device, yet Messen and cbSmoothLine are hidden and the
  // thickness button is shown.
  const Case cases[] = {
      {42, "5.3", false, false, false, false, false, false},
      {202, "5.3", true, true, false, false, false, false},
      {204, "5.3", false, true, false, false, true, false},
      {204, "5.3", true, true, false, false, true, true},
      {42, "cos5", false, false, true, true, true, false},
      {42, "coc5", false, false, false, false, true, false},
  };
  // Every flag is compared, plus one sample entry of each list.
  for (const Case& c : cases) {
    const ReducedViewer r = ReducedViewerFor(c.device, c.version, c.autoThickness);
    EXPECT_EQ(r.reduced, c.reduced) << c.device << c.version;
    EXPECT_EQ(r.hideMessenTab, c.hideMessen) << c.device << c.version;
    EXPECT_EQ(r.hideSmoothLine, c.hideSmoothLine) << c.device << c.version;
    EXPECT_EQ(r.showSkinThickness, c.showThickness) << c.device << c.version;
    EXPECT_EQ(r.pressSkinThickness, c.pressThickness) << c.device << c.version;
    EXPECT_EQ(r.bhfCaption, c.reduced ? "B-Scan" : "");
    EXPECT_EQ(r.hiddenControls.contains("btnHF"), c.reduced);
    EXPECT_EQ(r.hiddenMenuItems.contains("Bildbearbeitung"), c.reduced);
  }
  // Device 202 hides exactly these five controls, in any order.
  EXPECT_THAT(ReducedViewerFor(202, "", false).hiddenControls,
              testing::UnorderedElementsAre("btnHF", "btnHilbert", "btnXView", "btnMeas_Rect", "btnMeas_skinthickness1"));
  // The twelve menu captions hidden on reduced devices.
  EXPECT_EQ(ReducedViewerFor(202, "", false).hiddenMenuItems.size(), 12);
}

// ---------------------------------------------------------------------------------------------
// The viewer model

using ChildModelTest = ChildFixture;

// First show on a pattern scan with chosen settings; the defaults are read back from the model and
// from the shared state.
TEST_F(ChildModelTest, FirstShowTakesTheCurrentRecordAndSetsTheDefaults) {
  // The configured standard colour scale becomes the model's scale.
  state.settings.StandardFarbscala = 2;
  // With the scan filter setting on, the image filter is switched on and the own copy is filtered.
  state.settings.ScanFilter = true;
  // The record's 5 does not carry over; the model reports 30 after the show.
  state.current.PhaseSensitivity = 5;
  // OpenPattern writes the scan, patches in the pattern samples, loads the current record, builds
  // the model and calls Shown().
  const auto model = OpenPattern();
  // Shown() has run once.
  EXPECT_TRUE(model->FirstShowDone());
  // The own copy keeps the scan's path.
  EXPECT_EQ(model->Own().FileName, model->ScanPath());
  // A pattern scan without a stored picture type opens in mode 0.
  EXPECT_EQ(model->DisplayMode(), 0);
  // The configured scale.
  EXPECT_EQ(model->ColourScale(), 2);
  // A fresh viewer starts with the default line positions on both pages.
  EXPECT_EQ(model->ALines(), kDefaultALines);
  // The Messen page starts with its defaults too.
  EXPECT_EQ(model->MLines(), kDefaultMLines);
  // The phase line starts at column 20.
  EXPECT_EQ(model->PhaseLine(), 20);
  // The active pair after the first show.
  EXPECT_EQ(model->ActivePair(), 2);
  // The first page shown is B-/HF-Bild.
  EXPECT_EQ(model->CurrentPage(), Page::BHF);
  // All mode buttons are up.
  EXPECT_EQ(model->ButtonState(), Buttons{});
  // The phase sensitivity reported after the show.
  EXPECT_EQ(model->PhaseSensitivity(), 30);
  // The image filter follows the scan filter setting.
  EXPECT_TRUE(state.adjustment.imageFilter);
  // Double size is on after the show.
  EXPECT_TRUE(state.viewer.imageDouble);
  // Quadruple size is off.
  EXPECT_FALSE(state.viewer.imageQuad);
  // The show writes its defaults into the current record, for example the contour sensitivity 3
  // and DensityTo 50.
  EXPECT_EQ(state.current.ContourSensLeft, 3);
  // The DensityTo default in the record.
  EXPECT_EQ(state.current.DensityTo, 50);
  // Opened with the filter on, the own copy holds the filtered samples, and mode 0 at double size.
  TPicInfo stored;
  // The file is read again so that its samples can be normalised independently of the model.
  stored.LoadFromFile(FileInfoFor(model->ScanPath()));
  // Applies the filter step to the samples read from the file.
  imaging::NormaliseSamples(stored.Samples.data());
  // The own copy holds the filtered samples.
  EXPECT_EQ(model->Own().Samples, stored.Samples);
  // Mode 0 is rendered at double size (2048 × 768) because imageDouble is on.
  EXPECT_EQ(model->ScanBitmap().size(), QSize(2048, 768));
  // The phantom's depth of 8000 µm gives an 8000-pixel depth ruler.
  EXPECT_EQ(model->DepthRuler().width(), 8000);
  // Its file version does not start with 'M', so the lateral ruler is 12800 pixels long.
  EXPECT_EQ(model->LateralRuler().height(), 12800);
  // The gain and the standard depth of 8 mm without decimals.
  EXPECT_EQ(model->GainDepthLabel(), "100 %\n8 mm");
  // The model passes the colour range on to the host when it is shown.
  ASSERT_FALSE(host.ranges.empty());
  // Mode 0 shows 0 to 255.
  EXPECT_EQ(host.ranges.back(), (ColourRange{"0", "255"}));
}

// Checks the opening mode for an "HF-Bild", a "Hilbert" and a 16-bit scan.
TEST_F(ChildModelTest, OpeningModeFollowsPictureTypeAndSixteenBitScans) {
  // A scan whose PictureType slot is overwritten with "HF-Bild".
  const QString hf = WriteScan("hf.d4w");
  PatchText(hf, layout::kPictureType, "HF-Bild");
  // Open loads the record and builds the model.
  const auto hfModel = Open(hf);
  // The stored HF type opens in mode 1.
  EXPECT_EQ(hfModel->DisplayMode(), 1);
  // The HF button is down.
  EXPECT_TRUE(hfModel->ButtonState().hf);
  // The B button is up.
  EXPECT_FALSE(hfModel->ButtonState().b);
  // Mode 1 is rendered at the image's own size, not at the 2048 × 768 of mode 0.
  EXPECT_EQ(hfModel->ScanBitmap().size(), QSize(1024, 384));

  // The same for the "Hilbert" type.
  const QString hilbert = WriteScan("hilbert.d4w");
  PatchText(hilbert, layout::kPictureType, "Hilbert");
  // Opened like the HF scan.
  const auto hilbertModel = Open(hilbert);
  // The stored Hilbert type opens in mode 2.
  EXPECT_EQ(hilbertModel->DisplayMode(), 2);
  // The Hilbert button is down.
  EXPECT_TRUE(hilbertModel->ButtonState().hilbert);
  // Mode 2 keeps B down together with Hilbert.
  EXPECT_TRUE(hilbertModel->ButtonState().b);
  // The picture shows the envelope of the stored samples.
  TPicInfo expected;
  // The stored samples are read independently of the model.
  expected.LoadFromFile(FileInfoFor(hilbert));
  // The expected picture is the envelope of the stored samples.
  imaging::EnvelopeNewTwice(expected.Samples.data());
  // The current record holds that envelope.
  EXPECT_EQ(state.current.Samples, expected.Samples);

  // The 16-bit phantom format opens in mode 10 whatever type it stores.
  const auto raw = Open(WriteScan("raw.d4w", "raw16"));
  // Mode 10.
  EXPECT_EQ(raw->DisplayMode(), 10);
  // Mode 10 is rendered at 1024 × 768.
  EXPECT_EQ(raw->ScanBitmap().size(), QSize(1024, 768));
  // The A page is where the plot is shown.
  raw->SetPage(Page::A);
  // Its plot holds rectified 16-bit values.
  EXPECT_EQ(raw->Plot().values, PlotValues::Rectified16);
  // The axis starts at −16.
  EXPECT_EQ(raw->Plot().axisMin, -16);
  // The axis ends at 2048.
  EXPECT_EQ(raw->Plot().axisMax, 2048);
  const int line = 383 - raw->ALines().row1;
  // RawSamples holds 2048 entries per line. The plot's first 1024 points are those entries
  // rectified around 2048.
  for (int x : {0, 100, 1023})
    EXPECT_EQ(raw->Plot().points[x], std::abs(int(raw->Current().RawSamples[std::size_t(line) * 2048 + x]) - 2048));
}

// Checks that the mode buttons change the mode, keep the button group consistent and render each
// change.
TEST_F(ChildModelTest, ModeButtonsRenderTheModeAndKeepTheButtonGroup) {
  // A pattern scan in mode 0.
  const auto model = OpenPattern();
  // Counts the new pictures from here on.
  QSignalSpy pictures(model.get(), &ChildModel::pictureChanged);
  // Hilbert then phase correction: 0 → 2 → 6.
  model->SetHilbert(true);
  // The second change.
  model->SetSmooth(true);
  // Mode 6.
  EXPECT_EQ(model->DisplayMode(), 6);
  // HF from 6 gives 5. Hilbert goes up, because the rules keep no Hilbert variant among the HF
  // modes.
  model->PressHF();
  // Mode 5.
  EXPECT_EQ(model->DisplayMode(), 5);
  // Hilbert is up.
  EXPECT_FALSE(model->ButtonState().hilbert);
  // HF is down.
  EXPECT_TRUE(model->ButtonState().hf);
  // B is up.
  EXPECT_FALSE(model->ButtonState().b);
  // B from 5 gives 4: phase correction stays on, HF goes up.
  model->PressB();
  // Mode 4.
  EXPECT_EQ(model->DisplayMode(), 4);
  // B is down.
  EXPECT_TRUE(model->ButtonState().b);
  // HF is up.
  EXPECT_FALSE(model->ButtonState().hf);
  // One new picture per change: two switches and two presses.
  EXPECT_EQ(pictures.count(), 4);
  // Mode 4: the current record holds the phase-corrected own copy, the own copy is unchanged.
  std::vector<std::uint8_t> expected = model->Own().Samples;
  // The phase line is off, so correction starts at column 0 with sensitivity 30.
  imaging::PhaseCorrect(expected.data(), 0, 30);
  // The current record holds the phase-corrected copy.
  EXPECT_EQ(state.current.Samples, expected);
  // The own copy still holds exactly the pattern written into the file.
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(model->Own().Samples.data()), layout::kSampleBytes),
            PatternPicture());
  // Releasing phase correction returns 4 → 0, and the record again equals the own copy.
  model->SetSmooth(false);
  // Mode 0.
  EXPECT_EQ(model->DisplayMode(), 0);
  // No processing is left in the record.
  EXPECT_EQ(state.current.Samples, model->Own().Samples);
  // Each mode change pushes its colour range to the host.
  EXPECT_EQ(host.ranges.back(), (ColourRange{"0", "255"}));
  // HF from 0 gives mode 1.
  model->PressHF();
  // Mode 1 shows the signed range.
  EXPECT_EQ(host.ranges.back(), (ColourRange{"-128", "127"}));
}

// Checks that the phase line's position counts only while the line is on.
TEST_F(ChildModelTest, PhaseLineCountsOnlyWhileItsLineIsOn) {
  // A pattern scan in mode 0.
  const auto model = OpenPattern();
  // Switching the line on gives a single fuchsia vertical layer at the phase line's column 20.
  model->SetSmoothLine(true);
  // The only layer while the line is on.
  ASSERT_EQ(model->Layers(), (std::vector<CursorLayer>{{kFuchsiaColumn, 20}}));
  // Drag the phase line from 20 to 300 on a control of the image's size.
  const QSize control(1024, 384);
  // x 25 lies within the band from 0 to 39 around column 20, so the press grabs the line.
  EXPECT_EQ(model->Press({25, 100}, control, Qt::LeftButton), ChildModel::PressResult::Grabbed);
  // The drag to column 300.
  model->Move({300, 50}, control);
  // Releasing ends the grab.
  model->Release({300, 50}, control, Qt::LeftButton);
  // The phase line keeps the new column.
  EXPECT_EQ(model->PhaseLine(), 300);
  // While the line is on, the correction starts at the line.
  EXPECT_EQ(model->PhaseStart(), 300);
  // Phase correction now starts at column 300 instead of 0.
  model->SetSmooth(true);
  // The expected picture is computed from the own copy.
  std::vector<std::uint8_t> expected = model->Own().Samples;
  // Correction from the line, with sensitivity 30.
  imaging::PhaseCorrect(expected.data(), 300, 30);
  // The record holds that picture.
  EXPECT_EQ(state.current.Samples, expected);
  // With the line off the start falls back to 0 and the layer disappears.
  model->SetSmoothLine(false);
  // The start is 0 again.
  EXPECT_EQ(model->PhaseStart(), 0);
  // No layer is left.
  EXPECT_TRUE(model->Layers().empty());
}

// Checks that a right-button release on a mode button writes the picture type.
TEST_F(ChildModelTest, RightReleaseStoresThePictureTypeInTheScanFile) {
  // A pattern scan in mode 0.
  const auto model = OpenPattern();
  // Mode 1, whose picture type is "HF-Bild".
  model->PressHF();
  // The release reports success.
  EXPECT_TRUE(model->RightReleaseModeButton());
  // The file is read again to see what was written.
  TPicInfo stored;
  // The saved file must still load.
  ASSERT_TRUE(stored.LoadFromFile(FileInfoFor(model->ScanPath())));
  // The type written into the file.
  EXPECT_EQ(stored.PictureType, "HF-Bild");
  // The own copy holds the same type.
  EXPECT_EQ(model->Own().PictureType, "HF-Bild");
  // Only scans of code 0 keep it: a 16-bit scan's file is not touched.
  const QString raw = WriteScan("raw.d4w", "raw16");
  // Its bytes before any press.
  const QByteArray before = ReadAll(raw);
  // Opened in mode 10.
  const auto rawModel = Open(raw);
  // HF gives mode 11.
  rawModel->PressHF();
  // The release still reports true for the 16-bit scan.
  EXPECT_TRUE(rawModel->RightReleaseModeButton());
  // The file is byte for byte unchanged.
  EXPECT_EQ(ReadAll(raw), before);
}

// Checks that dragging moves a line, clamps it to the image and renders no new picture.
TEST_F(ChildModelTest, DraggingALineMovesItAndKeepsItInsideTheImage) {
  // A pattern scan.
  const auto model = OpenPattern();
  // The A page has line layers.
  model->SetPage(Page::A);
  // The control is half the image's size.
  const QSize control(512, 192);  // half size: one screen pixel is two image units
  // Counts plot updates.
  QSignalSpy plots(model.get(), &ChildModel::plotChanged);
  // Counts new pictures.
  QSignalSpy pictures(model.get(), &ChildModel::pictureChanged);
  // ARow1 192 lies at screen row 96.
  ASSERT_EQ(model->Press({10, 100}, control, Qt::LeftButton), ChildModel::PressResult::Grabbed);
  // The grab is the first row.
  EXPECT_EQ(model->GrabbedTarget(), kRow1);
  model->Move({10, 50}, control);
  // Row 100.
  EXPECT_EQ(model->ALines().row1, 100);
  EXPECT_EQ(model->Plot().line, 283);
  model->Move({10, -40}, control);
  // Row 0.
  EXPECT_EQ(model->ALines().row1, 0);
  EXPECT_EQ(model->Plot().line, 383);
  // Far below the control.
  model->Move({10, 900}, control);
  // Far below the control.
  EXPECT_EQ(model->ALines().row1, 382);  // the last screen row 191 gives 382 on this control
  // The release ends the grab.
  model->Release({10, 900}, control, Qt::LeftButton);
  // No target is grabbed any more.
  EXPECT_EQ(model->GrabbedTarget(), kNoTarget);
  // plotChanged fires three times over the three moves and the release.
  EXPECT_EQ(plots.count(), 3);
  // plotChanged fires three times over the three moves and the release.
  EXPECT_EQ(pictures.count(), 0) << "a line moves without a new picture";
  // Moving without a grab moves nothing.
  model->Move({10, 10}, control);
  // The row stays where the drag left it.
  EXPECT_EQ(model->ALines().row1, 382);

  // A crossing moves both lines; on a control of the image's size the edges are 0 and 1023.
  const QSize full(1024, 384);
  // Summing adds the second row, so four layers can be hit and the crossing of col2 and row2
  // exists.
  model->SetSumA(true);
  // The line positions before the drag.
  const LineSet lines = model->ALines();
  // A press exactly on the crossing of col2 and row2.
  ASSERT_EQ(model->Press({lines.col2, lines.row2}, full, Qt::LeftButton), ChildModel::PressResult::Grabbed);
  // Grabs the crossing target 10.
  EXPECT_EQ(model->GrabbedTarget(), kCol2Row2);
  // A far-off point clamps each axis separately: column 1023 and row 0.
  model->Move({5000, -5}, full);
  // Column 1023.
  EXPECT_EQ(model->ALines().col2, 1023);
  // Row 0.
  EXPECT_EQ(model->ALines().row2, 0);
  // The other pair's column stays where it was.
  EXPECT_EQ(model->ALines().col1, lines.col1);
  // The other pair's row stays where it was.
  EXPECT_EQ(model->ALines().row1, lines.row1);
  // The release ends the grab.
  model->Release({0, 0}, full, Qt::LeftButton);
  // The right button grabs nothing.
  EXPECT_EQ(model->Press({lines.col1, 200}, full, Qt::RightButton), ChildModel::PressResult::None);
}

// Checks that the plot follows ARow1 and shows values of the kind the mode needs.
TEST_F(ChildModelTest, PlotShowsTheLineUnderARow1InTheKindOfTheMode) {
  // A pattern scan.
  const auto model = OpenPattern();
  // The plot is on the A page.
  model->SetPage(Page::A);
  struct Case {
    int row;
    bool newHilbert;
    void (*mode)(ChildModel&);
    PlotValues values;
    int axisMax;
  };
  // B modes plot rectified values on an axis up to 130; HF modes plot raw values up to 256. Both
  // newHilbert settings give the same values here.
  const Case cases[] = {
      {0, true, [](ChildModel& m) { m.PressB(); }, PlotValues::Rectified, 130},
      {383, true, [](ChildModel& m) { m.PressHF(); }, PlotValues::Raw, 256},
      {100, false, [](ChildModel& m) { m.PressHF(); }, PlotValues::Raw, 256},
      {200, false, [](ChildModel& m) { m.PressB(); }, PlotValues::Rectified, 130},
  };
  // On a control of the image's size, screen and image coordinates match.
  const QSize full(1024, 384);
  // Each case sets newHilbert and the mode, then drags ARow1 to the case's row.
  for (const Case& c : cases) {
    // newHilbert as the case gives it.
    state.viewer.newHilbert = c.newHilbert;
    // Presses the case's mode button.
    c.mode(*model);
    // Pressing on ARow1's current row grabs it.
    model->Press({5, model->ALines().row1}, full, Qt::LeftButton);
    // The drag to the case's row.
    model->Move({5, c.row}, full);
    // Releasing ends the grab.
    model->Release({5, c.row}, full, Qt::LeftButton);
    // The plot after the release.
    const PlotData& plot = model->Plot();
    // The row is where the drag left it.
    ASSERT_EQ(model->ALines().row1, c.row);
    // Summing is off.
    EXPECT_FALSE(plot.summed);
    EXPECT_EQ(plot.line, 383 - c.row);
    // The kind of values of the case.
    EXPECT_EQ(plot.values, c.values);
    // The axis starts at −2 in both kinds.
    EXPECT_EQ(plot.axisMin, -2);
    // The axis end of the case.
    EXPECT_EQ(plot.axisMax, c.axisMax);
    // Four columns spread over the line.
    for (int x : {0, 1, 500, 1023}) {
      const int v = PatternSample(383 - c.row, x);
      // Rectified values are the distance from 128; raw values are the samples themselves.
      EXPECT_EQ(plot.points[x], c.values == PlotValues::Raw ? v : std::abs(v - 128)) << c.row << " x " << x;
    }
    // The two markers sit on the two columns of the line set.
    EXPECT_EQ(plot.markerLeft, model->ALines().col1);
    // The right marker.
    EXPECT_EQ(plot.markerRight, model->ALines().col2);
  }
  // While btnSumA is down the plot is the summed A-scan of the band between the two rows.
  QSignalSpy sums(model.get(), &ChildModel::summedAScanComputed);
  // Summing on.
  model->SetSumA(true);
  // The plot now holds the summed A-scan.
  ASSERT_TRUE(model->Plot().summed);
  // The lines whose band is summed.
  const LineSet lines = model->ALines();
  // The band runs from the smaller to the larger row, whichever of the two lies above.
  const imaging::SummedAScan expected = imaging::SumAScan(state.current.Samples.data(), std::min(lines.row1, lines.row2),
                                                          std::max(lines.row1, lines.row2), model->DisplayMode(), false);
  // The plot matches the imaging function's sum at every column.
  for (int x = 0; x < 1024; ++x) ASSERT_EQ(model->Plot().points[x], expected.points[x]) << x;
  // One summedAScanComputed signal for the switch.
  EXPECT_EQ(sums.count(), 1);
  // The A page shows four layers while summing.
  EXPECT_EQ(model->Layers().size(), 4u);
}

// Checks which line each arrow moves, per page, pair and summing state.
TEST_F(ChildModelTest, ArrowPadsMoveTheActivePairWithinTheImage) {
  // A pattern scan.
  const auto model = OpenPattern();
  struct Case {
    Page page;
    bool sumA;
    int pair;
    void (*arrow)(ChildModel&);
    // A pointer to the LineSet member that the arrow is expected to change.
    int LineSet::*field;
    int delta;
  };
  // On A without summing, pair 2 shares row1 with pair 1 and moves col2. With summing, pair 2
  // moves row2. Messen always has two rows.
  const Case cases[] = {
      {Page::A, false, 1, [](ChildModel& m) { m.ArrowUp(); }, &LineSet::row1, -1},
      {Page::A, false, 1, [](ChildModel& m) { m.ArrowRight(); }, &LineSet::col1, 1},
      {Page::A, false, 2, [](ChildModel& m) { m.ArrowDown(); }, &LineSet::row1, 1},
      {Page::A, true, 2, [](ChildModel& m) { m.ArrowDown(); }, &LineSet::row2, 1},
      {Page::A, false, 2, [](ChildModel& m) { m.ArrowLeft(); }, &LineSet::col2, -1},
      {Page::Messen, false, 1, [](ChildModel& m) { m.ArrowUp(); }, &LineSet::row1, -1},
      {Page::Messen, false, 1, [](ChildModel& m) { m.ArrowLeft(); }, &LineSet::col1, -1},
      {Page::Messen, false, 2, [](ChildModel& m) { m.ArrowDown(); }, &LineSet::row2, 1},
      {Page::Messen, false, 2, [](ChildModel& m) { m.ArrowRight(); }, &LineSet::col2, 1},
  };
  // Each case sets up the page, the summing and the pair before pressing its arrow.
  for (const Case& c : cases) {
    // Summing as the case gives it.
    model->SetSumA(c.sumA);
    // The page of the case.
    model->SetPage(c.page);
    // ArrowCentre switches between the two pairs, so one call reaches the other pair.
    if (model->ActivePair() != c.pair) model->ArrowCentre();
    // The pair of the case.
    ASSERT_EQ(model->ActivePair(), c.pair);
    // The lines before the arrow.
    const LineSet before = c.page == Page::A ? model->ALines() : model->MLines();
    // The arrow of the case.
    c.arrow(*model);
    // Starts from the old lines.
    LineSet expected = before;
    // Adds the delta to the member the case names.
    expected.*c.field += c.delta;
    // Only that member has moved.
    EXPECT_EQ(c.page == Page::A ? model->ALines() : model->MLines(), expected)
        << int(c.page) << " pair " << c.pair << " sumA " << c.sumA;
  }
  // At the edges the pad stops: 0 and 383 for rows, 0 and 1023 for columns.
  model->SetSumA(false);
  // The Messen page.
  model->SetPage(Page::Messen);
  // Pair 1, which moves row1 and col1.
  if (model->ActivePair() != 1) model->ArrowCentre();
  // 400 steps up and 1100 steps right are more than the 384 rows and 1024 columns, so the pad
  // stops at the edges.
  for (int i = 0; i < 400; ++i) model->ArrowUp();
  // 1100 steps right.
  for (int i = 0; i < 1100; ++i) model->ArrowRight();
  // Row 0.
  EXPECT_EQ(model->MLines().row1, 0);
  // Column 1023.
  EXPECT_EQ(model->MLines().col1, 1023);
  // The same the other way.
  for (int i = 0; i < 400; ++i) model->ArrowDown();
  // 1100 steps left.
  for (int i = 0; i < 1100; ++i) model->ArrowLeft();
  // Row 383.
  EXPECT_EQ(model->MLines().row1, 383);
  // Column 0.
  EXPECT_EQ(model->MLines().col1, 0);
}

// Checks which page changes copy the lines and which layers each page shows.
TEST_F(ChildModelTest, PageChangesCarryTheLinesBetweenAAndMessenOnly) {
  // A pattern scan.
  const auto model = OpenPattern();
  // Pair 2 after the first show.
  EXPECT_EQ(model->ActivePair(), 2);
  // Going to A.
  model->SetPage(Page::A);
  // A starts with its defaults.
  EXPECT_EQ(model->ALines(), kDefaultALines) << "from B-/HF-Bild nothing is copied";
  // Going to A selects pair 1.
  EXPECT_EQ(model->ActivePair(), 1);
  // Pair 1 on A: row1 moves up by one.
  model->ArrowUp();
  // Going from A to Messen.
  model->SetPage(Page::Messen);
  // Messen selects pair 2.
  EXPECT_EQ(model->ActivePair(), 2);
  // A to Messen copies the A lines, in the order row1, col1, col2, row2.
  EXPECT_EQ(model->MLines(), (LineSet{191, 683, 341, 96}));
  // Pair 2 on Messen moves col2 from 341 to 342.
  model->ArrowRight();  // MCol2
  // To B-/HF-Bild.
  model->SetPage(Page::BHF);
  // The Messen lines are kept.
  EXPECT_EQ(model->MLines(), (LineSet{191, 683, 342, 96}));
  // B-/HF-Bild to A.
  model->SetPage(Page::A);
  EXPECT_EQ(model->ALines(), (LineSet{191, 683, 341, 96})) << "from B-/HF-Bild nothing is copied";
  // Messen then A: this time the Messen lines are copied into A.
  model->SetPage(Page::Messen);
  // To A again.
  model->SetPage(Page::A);
  // The two line sets now match.
  EXPECT_EQ(model->ALines(), model->MLines());
  // The page shown before A.
  EXPECT_EQ(model->PreviousPage(), Page::Messen);
  // The layers of each page.
  EXPECT_EQ(model->Layers().size(), 3u);
  // Messen.
  model->SetPage(Page::Messen);
  // Four layers.
  EXPECT_EQ(model->Layers().size(), 4u);
  // Tool 3 hides all layers.
  model->SetMeasurementTool(3);
  // No layers with tool 3.
  EXPECT_TRUE(model->Layers().empty());
  // Tool 8 shows them again.
  model->SetMeasurementTool(8);
  // Four layers again.
  EXPECT_EQ(model->Layers().size(), 4u);
  // B-/HF-Bild.
  model->SetPage(Page::BHF);
  // No cursor layers on B-/HF-Bild.
  EXPECT_TRUE(model->Layers().empty());
}

// Checks the keys that press mode buttons, request actions and move lines.
TEST_F(ChildModelTest, KeysPressTheButtonsAndMoveTheLines) {
  // A pattern scan in mode 0.
  const auto model = OpenPattern();
  // H gives HF, mode 1.
  EXPECT_EQ(model->Key(Qt::Key_H), ChildModel::KeyResult::Handled);
  // Mode 1.
  EXPECT_EQ(model->DisplayMode(), 1);
  // B gives mode 0.
  EXPECT_EQ(model->Key(Qt::Key_B), ChildModel::KeyResult::Handled);
  // Mode 0.
  EXPECT_EQ(model->DisplayMode(), 0);
  // R also leads from mode 0 to mode 1.
  EXPECT_EQ(model->Key(Qt::Key_R), ChildModel::KeyResult::Handled);
  // Mode 1.
  EXPECT_EQ(model->DisplayMode(), 1);
  EXPECT_EQ(model->Key(Qt::Key_Up), ChildModel::KeyResult::Ignored) << "no pad on B-/HF-Bild";
  // F5 asks the host for a new scan.
  EXPECT_EQ(model->Key(Qt::Key_F5), ChildModel::KeyResult::Handled);
  // The host saw one request.
  EXPECT_EQ(host.newScans, 1);
  // Counts skin-analysis requests.
  QSignalSpy analysis(model.get(), &ChildModel::skinAnalysisRequested);
  // F6 emits the skin-analysis request.
  EXPECT_EQ(model->Key(Qt::Key_F6), ChildModel::KeyResult::Handled);
  // One request.
  EXPECT_EQ(analysis.count(), 1);
  // F12 asks the window to close.
  EXPECT_EQ(model->Key(Qt::Key_F12), ChildModel::KeyResult::Close);
  // The A page.
  model->SetPage(Page::A);
  // The pair before Return.
  const int pair = model->ActivePair();
  // Return switches the active pair.
  EXPECT_EQ(model->Key(Qt::Key_Return), ChildModel::KeyResult::Handled);
  // The pair has changed.
  EXPECT_NE(model->ActivePair(), pair);
  // Down on the now active pair 2.
  model->Key(Qt::Key_Down);
  // Left on the now active pair 2.
  model->Key(Qt::Key_Left);
  // Pair 2 without summing moves row1 (192 → 193) and col2 (341 → 340).
  EXPECT_EQ(model->ALines().row1, 193);
  // Column 340.
  EXPECT_EQ(model->ALines().col2, 340);
  // Unbound keys are reported as ignored.
  EXPECT_EQ(model->Key(Qt::Key_X), ChildModel::KeyResult::Ignored);
}

// Checks that activating a viewer puts its own copy into the shared current record.
TEST_F(ChildModelTest, ActivationWritesTheOwnCopyIntoTheCurrentRecord) {
  // The first viewer.
  const auto first = OpenPattern("first.d4w");
  // Activation right after the show does not select anything in the host's list.
  first->Activate();
  EXPECT_TRUE(host.selected.isEmpty()) << "the first activation comes with the show";
  // The first viewer goes into Hilbert mode.
  first->SetHilbert(true);
  // Opening the second viewer loads its scan into the shared current record.
  const auto second = Open(WriteScan("second.d4w"));
  // The record holds the second scan.
  ASSERT_EQ(state.current.FileName, second->ScanPath());
  // Clears what the host saw so far.
  host.selected.clear();
  // Reactivating the first viewer puts its scan back into the record and selects it in the host's
  // list.
  first->Activate();
  // The record holds the first scan again.
  EXPECT_EQ(state.current.FileName, first->ScanPath());
  // The host's list selects the first scan.
  EXPECT_EQ(host.selected, QStringList{first->ScanPath()});
  // The current record holds what the picture shows: the envelope of the own copy.
  std::vector<std::uint8_t> expected = first->Own().Samples;
  // The same envelope function the Hilbert test expects.
  imaging::EnvelopeNewTwice(expected.data());
  // The record holds the envelope of the first viewer's own copy.
  EXPECT_EQ(state.current.Samples, expected);
  // While the main window opens a series preview activations change nothing.
  host.openingPreview = true;
  // With the series preview opening, activation leaves the record on the first scan.
  second->Activate();
  // The record still holds the first scan.
  EXPECT_EQ(state.current.FileName, first->ScanPath());
}

// Checks that two presses within the timer open the zoom.
TEST_F(ChildModelTest, TwoPressesWithinTheTimerOpenTheZoom) {
  // A pattern scan.
  const auto model = OpenPattern();
  // A control of the image's size.
  const QSize control(1024, 384);
  // A press away from any layer arms the zoom.
  EXPECT_EQ(model->Press({100, 100}, control, Qt::LeftButton), ChildModel::PressResult::ZoomArmed);
  // The elapsed timer disarms it, so the next press arms it anew.
  model->ZoomTimerElapsed();
  // A new press arms it again.
  EXPECT_EQ(model->Press({100, 100}, control, Qt::LeftButton), ChildModel::PressResult::ZoomArmed);
  // A second press while armed opens the zoom.
  EXPECT_EQ(model->Press({512, 192}, control, Qt::LeftButton), ChildModel::PressResult::ZoomOpen);
  // Hilbert before the zoom.
  model->SetHilbert(true);
  // The zoom's picture and its centre.
  const ZoomStart zoom = model->PrepareZoom({512, 192}, control);
  // The zoom picture is four times the image size.
  EXPECT_EQ(zoom.picture.size(), QSize(4096, 1536));
  EXPECT_EQ(zoom.centre, QPoint(120, 96));  // round(4096 / 1024 · 512 / 17) = 120.47, 1536 / 384 · 192 / 8
  // Preparing the zoom returns to mode 0 with Hilbert up and switches quadruple size on.
  EXPECT_EQ(model->DisplayMode(), 0);
  // Hilbert is up.
  EXPECT_FALSE(model->ButtonState().hilbert);
  // Quadruple size is on.
  EXPECT_TRUE(state.viewer.imageQuad);
  // Finishing switches quadruple size off again.
  model->FinishZoom();
  // Quadruple size is off.
  EXPECT_FALSE(state.viewer.imageQuad);
  // The zoom is no longer armed.
  EXPECT_FALSE(model->ZoomArmed());
  // The bitmap is back at double size.
  EXPECT_EQ(model->ScanBitmap().size(), QSize(2048, 768));
  // With the phase line on, a press does not arm the zoom.
  model->SetSmoothLine(true);
  // While the phase line is on, neither press arms the zoom.
  EXPECT_EQ(model->Press({900, 100}, control, Qt::LeftButton), ChildModel::PressResult::None);
  // The second press does not open it.
  EXPECT_EQ(model->Press({900, 100}, control, Qt::LeftButton), ChildModel::PressResult::None);
}

// Checks which adjustments survive the next mode change and which are kept.
TEST_F(ChildModelTest, ApplyIsDroppedByTheNextModeChangeAndReApplyIsKept) {
  // A pattern scan.
  const auto model = OpenPattern();
  // The own copy's samples before any adjustment.
  const std::vector<std::uint8_t> stored = model->Own().Samples;
  // The adjustment applies to the current record only.
  model->SetSoftTGC(4);  // the sTGC panel
  // The record has changed.
  EXPECT_NE(state.current.Samples, stored);
  // The own copy has not.
  EXPECT_EQ(model->Own().Samples, stored);
  // A mode change renders from the own copy, so the software TGC is gone.
  model->PressHF();
  EXPECT_EQ(state.current.Samples, stored) << "the mode change starts from the own copy";
  // The dialog's flow: the stored scan, mode 0, changes applied on the tick, kept at the end.
  model->SetHilbert(true);
  // Opening the dialog reads the scan again: mode 0, Hilbert up, the gain/depth label highlighted,
  // and the record back to the stored samples.
  ASSERT_TRUE(model->BeginAdjustmentDialog());
  // Mode 0.
  EXPECT_EQ(model->DisplayMode(), 0);
  // Hilbert is up.
  EXPECT_FALSE(model->ButtonState().hilbert);
  // The gain/depth label is highlighted.
  EXPECT_TRUE(model->GainDepthHighlighted());
  EXPECT_EQ(state.adjustment.dialogTGC, 0) << "the scan read again has no software TGC";
  // The record holds the stored samples again.
  EXPECT_EQ(state.current.Samples, stored);
  // The dialog writes into the shared adjustment settings.
  AdjustmentDialogModel dialog(state.adjustment);
  // Gain position 6.
  dialog.SetGainPosition(6);
  // TGC position 3 is 1.5 dB/mm, half a dB per position.
  dialog.SetTGCPosition(3);
  // The tick applies the settings to the record.
  model->AdjustmentTick();
  // The record's software TGC.
  EXPECT_EQ(state.current.SoftTGC, 1.5);
  // The expected picture starts from the stored samples.
  std::vector<std::uint8_t> gained = stored;
  // Working memory for the chain.
  imaging::AdjustmentWorkspace workspace;
  // The chain with the scan's depth, the TGC of 1.5 and the shared settings.
  imaging::ApplyChain(gained.data(), nullptr, state.current.Depth, 1.5, state.adjustment, workspace);
  // The record holds the adjusted samples.
  EXPECT_EQ(state.current.Samples, gained);
  // Ending the dialog makes the adjusted samples the own copy, so later mode changes keep them.
  model->EndAdjustmentDialog();
  // The own copy holds them.
  EXPECT_EQ(model->Own().Samples, gained);
  // A list selection of a series leaves the dialog closed.
  host.series = true;
  // When the host's list has a series selected, the dialog does not open.
  EXPECT_FALSE(model->BeginAdjustmentDialog());
}

// Checks what the tumour panel and QuensSpecial leave in the settings and pictures.
TEST_F(ChildModelTest, TumorAndQuensSpecialLeaveTheirSettings) {
  // A pattern scan.
  const auto model = OpenPattern();
  // The own copy's samples before the run.
  const std::vector<std::uint8_t> stored = model->Own().Samples;
  // Gain 20 with no filter or smoothing passes.
  model->RunTumor(20, 0, 0);
  // The gain left in the settings.
  EXPECT_EQ(state.adjustment.gain, 20);
  // The image filter stays on.
  EXPECT_TRUE(state.adjustment.imageFilter);
  // One filter pass kept, the re-apply filtering again with the gain, one depth smoothing.
  std::vector<std::uint8_t> expected = stored;
  // The kept filter pass.
  imaging::NormaliseSamples(expected.data());
  // Working memory for the chain.
  imaging::AdjustmentWorkspace workspace;
  // The re-apply with gain 20 and no TGC.
  imaging::ApplyChain(expected.data(), nullptr, model->Own().Depth, 0, state.adjustment, workspace);
  // One depth smoothing.
  imaging::DepthSmoothing(expected.data());
  // Both the own copy and the record hold the result.
  EXPECT_EQ(model->Own().Samples, expected);
  // The record matches.
  EXPECT_EQ(state.current.Samples, expected);

  // A second viewer for QuensSpecial.
  const auto other = OpenPattern("quen.d4w");
  // QuensSpecial sets a TGC of 1.5 both in the record and in the dialog settings, switches the
  // filter off and leaves mode 0.
  other->QuensSpecial();
  // The record's TGC.
  EXPECT_EQ(state.current.SoftTGC, 1.5);
  // The dialog's TGC.
  EXPECT_EQ(state.adjustment.dialogTGC, 1.5);
  // The filter is off.
  EXPECT_FALSE(state.adjustment.imageFilter);
  // Mode 0.
  EXPECT_EQ(other->DisplayMode(), 0);
}

// Checks that switching Neue Hilbert off reads the scan again in mode 0 and selects the old
// envelope.
TEST_F(ChildModelTest, NewHilbertReadsTheScanAgainInModeZero) {
  // A pattern scan.
  const auto model = OpenPattern();
  // Hilbert on.
  model->SetHilbert(true);
  // Switching Neue Hilbert off stores the setting, switches the filter off, drops Hilbert and
  // selects the scan in the host's list again.
  model->SetNewHilbert(false);
  // The setting is stored.
  EXPECT_FALSE(state.viewer.newHilbert);
  // The filter is off.
  EXPECT_FALSE(state.adjustment.imageFilter);
  // Mode 0.
  EXPECT_EQ(model->DisplayMode(), 0);
  // Hilbert is up.
  EXPECT_FALSE(model->ButtonState().hilbert);
  // The host's list selects the scan again.
  EXPECT_EQ(host.selected.last(), model->ScanPath());
  // Hilbert on again.
  model->SetHilbert(true);
  // The expected picture starts from the own copy.
  std::vector<std::uint8_t> expected = model->Own().Samples;
  // The old envelope.
  imaging::EnvelopeOld(expected.data());
  EXPECT_EQ(state.current.Samples, expected) << "the old envelope without Neue Hilbert";
  // Switching it on again brings the filter back.
  model->SetNewHilbert(true);
  // The filter is on.
  EXPECT_TRUE(state.adjustment.imageFilter);
}

// Checks the companion picture of the X view and the refusal of one of the wrong size.
TEST_F(ChildModelTest, XViewShowsTheCompanionAndRefusesOneOfTheWrongSize) {
  // A pattern scan.
  const auto model = OpenPattern();
  // The companion file is the scan path plus "X". Its picture starts at layout::kSamples, like in
  // a scan file, and here holds the pattern shifted by 5.
  const QByteArray companion = QByteArray(layout::kSamples, '\0') + PatternPicture(5);
  // Written next to the scan.
  WriteAll(model->ScanPath() + "X", companion);
  // X view on loads the companion's picture into the own copy and the record.
  ASSERT_TRUE(model->SetXView(true));
  // The X view button is down.
  EXPECT_TRUE(model->ButtonState().xView);
  // The own copy holds the companion's picture.
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(model->Own().Samples.data()), layout::kSampleBytes),
            PatternPicture(5));
  // The record holds it too.
  EXPECT_EQ(state.current.Samples, model->Own().Samples);
  // X view off returns to the scan's own pattern.
  ASSERT_TRUE(model->SetXView(false));
  // The own copy holds the unshifted pattern.
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(model->Own().Samples.data()), layout::kSampleBytes),
            PatternPicture());
  // A companion cut to 1000 sample bytes is refused.
  WriteAll(model->ScanPath() + "X", companion.left(layout::kSamples + 1000));
  // The scan file's bytes before the attempt.
  const QByteArray scanBefore = ReadAll(model->ScanPath());
  // The X view stays off.
  EXPECT_FALSE(model->SetXView(true));
  // The button stays up.
  EXPECT_FALSE(model->ButtonState().xView);
  // The only error reported.
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error),
            QStringList{"Fehler beim Laden der ausgewaehlten Bilddatei.\rBitte versuchen Sie es erneut."});
  // The picture is unchanged.
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(model->Own().Samples.data()), layout::kSampleBytes),
            PatternPicture());
  // The scan file is unchanged.
  EXPECT_EQ(ReadAll(model->ScanPath()), scanBefore);
}

// Checks that rotating turns the picture a quarter turn.
TEST_F(ChildModelTest, RotatingTurnsThePictureAQuarter) {
  // A pattern scan.
  const auto model = OpenPattern();
  // The rotation works on the own copy.
  model->RotateImage();
  // The own copy after the rotation.
  const TPicInfo& own = model->Own();
  // Target line 383 − j, sample i takes line i, sample round(j · 2.6666), then each line is
  // stretched back: sample n takes sample round(n / 2.6666).
  const auto rotated = [](int line, int sample) {
    const int j = 383 - line;
    // Samples run along the source line, with j spread by the factor 2.6666.
    return PatternSample(sample, static_cast<int>(RoundHalfEven(j * 2.6666)));
  };
  for (const auto& [line, n] : std::vector<std::pair<int, int>>{{383, 0}, {0, 1022}, {100, 500}, {250, 3}}) {
    // Undoes the stretching of each line.
    const int from = static_cast<int>(RoundHalfEven(n / 2.6666));
    // The rotated sample at each checked point.
    EXPECT_EQ(own.Sample(line, n), rotated(line, from)) << line << "," << n;
  }
}

// Checks that scans with broken header values open without writing their file.
TEST_F(ChildModelTest, BadScansOpenWithoutWritingTheirFile) {
  // Depth 0 (no sample rate), DPL 0, Lines 0, a file version without a known prefix.
  const QString path = WriteScan("bad.d4w");
  // Sample rate 0.
  PatchText(path, layout::kSampleRate, "0");
  // DPL 0.
  PatchText(path, layout::kDPL, "0");
  PatchText(path, layout::kLinesSlot, "0");
  // A nominal depth that is no number.
  PatchText(path, layout::kNominalDepth, "x");
  // A file version without a known prefix, written into the short slot.
  Patch(path, layout::kFileVersion, MakeSlot("Q", layout::kShortWidth));
  // The bytes before opening.
  const QByteArray before = ReadAll(path);
  // The broken scan still opens.
  const auto model = Open(path);
  // Depth 0 from the sample rate of 0.
  EXPECT_EQ(model->Own().Depth, 0);
  // Depth 0 gives a null depth ruler.
  EXPECT_TRUE(model->DepthRuler().isNull());
  // The label falls back to "0.0 mm".
  EXPECT_EQ(model->GainDepthLabel(), "100 %\n0.0 mm");
  // The A page.
  model->SetPage(Page::A);
  // Summing on.
  model->SetSumA(true);
  // The Messen page.
  model->SetPage(Page::Messen);
  // Phase correction on.
  model->SetSmooth(true);
  // Each of these calls must run on the broken scan, and the picture must still render.
  model->SetSoftTGC(3);
  // The bitmap is not null.
  EXPECT_FALSE(model->ScanBitmap().isNull());
  // The file is unchanged.
  EXPECT_EQ(ReadAll(path), before);

  // A scan file cut short in its samples: the rest shows as the rest value.
  const QString shortPath = WriteScan("short.d4w");
  // Keeps only the first 1000 sample bytes.
  WriteAll(shortPath, ReadAll(shortPath).left(layout::kSamples + 1000));
  // The bytes before opening.
  const QByteArray shortBefore = ReadAll(shortPath);
  // The cut scan opens.
  const auto cut = Open(shortPath);
  // The own copy is still a full picture.
  ASSERT_EQ(cut->Own().Samples.size(), std::size_t(layout::kSampleBytes));
  // Byte 5000 lies past the cut and reads as 127, the value PatternSample never produces.
  EXPECT_EQ(cut->Own().Samples[5000], 127);
  // The A page.
  cut->SetPage(Page::A);
  // HF gives mode 1.
  cut->PressHF();
  // The file is unchanged.
  EXPECT_EQ(ReadAll(shortPath), shortBefore);
}

// Checks that edited patient data are saved in full and give the caption.
TEST_F(ChildModelTest, EditedPatientDataGiveTheCaption) {
  // A pattern scan.
  const auto model = OpenPattern();
  // Counts caption changes.
  QSignalSpy captions(model.get(), &ChildModel::captionChanged);
  // The scan's current data.
  TPatientData data = model->Own().PatientData();
  // A diagnosis of 35 characters.
  data.Diag = QString(35, 'd');
  // Applying saves the data and returns the caption.
  const auto caption = model->ApplyEditedPatientData(data);
  // The caption is returned.
  ASSERT_TRUE(caption);
  // The caption uses the 30-character cut.
  EXPECT_EQ(*caption, model->Own().Date + " / " + model->Own().Time.left(5) + " / " + QString(30, 'd') + "...");
  // One caption signal.
  EXPECT_EQ(captions.count(), 1);
  // The file is read again.
  TPicInfo stored;
  // Loads what was saved.
  stored.LoadFromFile(FileInfoFor(model->ScanPath()));
  // The file keeps all 35 characters.
  EXPECT_EQ(stored.Diag, QString(35, 'd'));
}

// ---------------------------------------------------------------------------------------------
// Adjustment controls

TEST(AdjustmentDialog, ControlsChangeTheSettingsAndTheirLabels) {
  // Settings with their defaults.
  imaging::AdjustmentSettings settings;
  // The dialog works on these settings.
  AdjustmentDialogModel dialog(settings);
  // Initial TGC label.
  EXPECT_EQ(dialog.TGCLabel(), "TGC: 0 dB / mm");
  // The initial gain label has no colon; after a change it reads "Gain: …".
  EXPECT_EQ(dialog.GainLabel(), "Gain 0 dB");
  // The initial lower hide range.
  EXPECT_EQ(dialog.HideLabel(), "0 - 50");
  // The initial upper hide range.
  EXPECT_EQ(dialog.Hide2Label(), "205 - 255");
  // TGC position 5 gives 2.5 dB/mm.
  dialog.SetTGCPosition(5);
  // TGC position 5.
  EXPECT_EQ(settings.dialogTGC, 2.5);
  // Its label.
  EXPECT_EQ(dialog.TGCLabel(), "TGC: 2.5 dB / mm");
  // Gain −7.
  dialog.SetGainPosition(-7);
  // The gain setting.
  EXPECT_EQ(settings.gain, -7);
  // The label with the colon.
  EXPECT_EQ(dialog.GainLabel(), "Gain: -7 dB");
  // The dynamic bar.
  dialog.SetDynamicPosition(30);
  // Dynamic gain 30.
  EXPECT_EQ(settings.dynamicGain, 30);
  // Positive hiding gives mode 1.
  dialog.CheckPositive(true);
  // Mode 1.
  EXPECT_EQ(settings.hideMode, 1);
  // Negative excludes positive and gives mode 2.
  dialog.CheckNegative(true);
  // Positive is cleared.
  EXPECT_FALSE(dialog.Positive());
  // Mode 2.
  EXPECT_EQ(settings.hideMode, 2);
  // Lower hide limit 60.
  dialog.SetHideLow(60);
  // Upper hide limit 210.
  dialog.SetHideHigh(210);
  // The lower range label.
  EXPECT_EQ(dialog.HideLabel(), "0 - 60");
  // The upper range label.
  EXPECT_EQ(dialog.Hide2Label(), "210 - 255");
  // Individual gives mode 3 and copies both hide limits into the settings.
  dialog.CheckIndividual(true);
  // Mode 3.
  EXPECT_EQ(settings.hideMode, 3);
  // The lower limit.
  EXPECT_EQ(settings.hideLow, 60);
  // The upper limit.
  EXPECT_EQ(settings.hideHigh, 210);
  // Negative is cleared by Individual.
  EXPECT_FALSE(dialog.Negative());
  // Unchecking Individual leaves hiding off.
  dialog.CheckIndividual(false);
  // Mode 0.
  EXPECT_EQ(settings.hideMode, 0);
  // The foil bar.
  dialog.SetFoilPosition(300);
  EXPECT_EQ(settings.foilDepth, 0) << "the bar counts only while clear foil is checked";
  // Checking foil brings in the bar's 300.
  dialog.CheckFoil(true);
  // The foil depth.
  EXPECT_EQ(settings.foilDepth, 300);
  // DC removal on.
  dialog.CheckDCRemoval(true);
  // The filter on.
  dialog.CheckFilter(true);
  // Both are on.
  EXPECT_TRUE(settings.dcRemoval && settings.imageFilter);
  // A second opening shows what is in effect.
  AdjustmentDialogModel again(settings);
  // A second dialog on the same settings reads back the TGC position.
  EXPECT_EQ(again.TGCPosition(), 5);
  // The gain position.
  EXPECT_EQ(again.GainPosition(), -7);
  // The dynamic position.
  EXPECT_EQ(again.DynamicPosition(), 30);
  // Foil is checked.
  EXPECT_TRUE(again.Foil());
  // The foil position.
  EXPECT_EQ(again.FoilPosition(), 300);
  // DC removal and the filter are checked.
  EXPECT_TRUE(again.DCRemoval() && again.Filter());
  // Reset clears the settings except the dynamic gain; the foil bar keeps its position.
  again.Reset();
  // TGC 0.
  EXPECT_EQ(settings.dialogTGC, 0);
  // Gain 0.
  EXPECT_EQ(settings.gain, 0);
  // DC removal and the filter are off.
  EXPECT_FALSE(settings.dcRemoval || settings.imageFilter);
  // Hiding off.
  EXPECT_EQ(settings.hideMode, 0);
  // Foil depth 0.
  EXPECT_EQ(settings.foilDepth, 0);
  EXPECT_EQ(settings.dynamicGain, 30) << "the dynamic bar keeps its position";
  // The foil bar keeps 300.
  EXPECT_EQ(again.FoilPosition(), 300);
  // After a reset the TGC label shows "0.0", unlike the initial "0".
  EXPECT_EQ(again.TGCLabel(), "TGC: 0.0 dB / mm");
  // The gain label keeps the colon.
  EXPECT_EQ(again.GainLabel(), "Gain: 0 dB");
}

// Checks the sTGC panel's and the tumour panel's labels.
TEST(AdjustmentPanels, STGCAndTumorLabels) {
  // The initial text uses a decimal comma; ValueText uses the point.
  EXPECT_EQ(STGCPanel::InitialText(), "0,0 dB / mm");
  // Position 3 is 1.5 dB/mm.
  EXPECT_EQ(STGCPanel::ValueText(3), "1.5 dB / mm");
  // Position 16 is 8 dB/mm, half a dB per position.
  EXPECT_EQ(STGCPanel::DbPerMm(16), 8.0);
  // A fresh tumour panel.
  TumorPanelModel tumor;
  // Each bar starts with the label "0".
  for (auto bar : {TumorPanelModel::Gain, TumorPanelModel::Filter, TumorPanelModel::Smoothing})
    EXPECT_EQ(tumor.Label(bar), "0");
  // Gain position 0.
  tumor.SetPosition(TumorPanelModel::Gain, 0);
  // Filter position 7.
  tumor.SetPosition(TumorPanelModel::Filter, 7);
  // Smoothing position 120.
  tumor.SetPosition(TumorPanelModel::Smoothing, 120);
  // After setting, even position 0 gets its full label.
  EXPECT_EQ(tumor.Label(TumorPanelModel::Gain), "0 dB +Gain");
  // The filter label.
  EXPECT_EQ(tumor.Label(TumorPanelModel::Filter), "7 x Filter");
  // Smoothing 120 is labelled as 100.
  EXPECT_EQ(tumor.Label(TumorPanelModel::Smoothing), "100 x Glaetten");
}

// Checks the zoom window's preview, mouse tracking, magnification and window size.
TEST(ZoomWindow, PreviewMouseAndMagnification) {
  // A four-times picture, as PrepareZoom gives it.
  QImage picture(4096, 1536, QImage::Format_ARGB32);
  // A plain colour.
  picture.fill(qRgb(10, 20, 30));
  // Starts from the stored centre (0, 0).
  ZoomWindowModel zoom(picture, {0, 0});
  // The stored (0, 0) is shown with the centre at (37, 30).
  EXPECT_EQ(zoom.Pictures().centre, QPoint(37, 30));
  // The view is 1280 × 480.
  EXPECT_EQ(zoom.Pictures().view.size(), QSize(1280, 480));
  // A move without a press.
  zoom.Move({100, 100});
  EXPECT_EQ(zoom.Pictures().centre, QPoint(37, 30)) << "no tracking without a press";
  // A press moves the centre to the press point.
  zoom.Press({100, 100});
  // The press point.
  EXPECT_EQ(zoom.Pictures().centre, QPoint(100, 100));
  // While pressed, x follows the mouse but the centre stays at least (37, 30): y 5 is held at 30,
  // and x 240 gives 241 − 37 = 204.
  zoom.Move({240, 5});
  // The limited centre.
  EXPECT_EQ(zoom.Pictures().centre, QPoint(241 - 37, 30));
  // Releasing stores the position.
  zoom.Release({240, 5});
  EXPECT_EQ(zoom.StoredCentre(), QPoint(240, 5)) << "the unlimited position is stored";
  // Magnification 11.
  zoom.SetMagnification(11);
  // Magnification 11 gives a 1024 × 384 view.
  EXPECT_EQ(zoom.Pictures().view.size(), QSize(1024, 384));
  // Magnification 13.
  zoom.SetMagnification(13);
  // A double click then sets magnification 7.
  zoom.DoubleClick();
  // Magnification 7.
  EXPECT_EQ(zoom.Magnification(), 7);
  // The window takes 90 % of a 1920 × 1080 screen.
  EXPECT_EQ(ZoomWindowModel::WindowSize({1920, 1080}), QSize(1728, 972));
}

// ---------------------------------------------------------------------------------------------
// Scan-loop frames

class ScanLoopTest : public ChildFixture {
 protected:
  // A frame of the pattern shifted by n, with texts when asked.
  void WriteFrame(const QString& scanPath, int n, int textSlots = 2, const QString& gain = QString(),
                  const QString& rate = "100", const QString& depth = "8000") {
    // Frame n holds the pattern shifted by n.
    QByteArray bytes = PatternPicture(n);
    // The default gain is "50+n %", so each frame's gain shows which frame it was written as
    // (frame 1 is "51 %").
    const QString texts[] = {gain.isEmpty() ? QStringLiteral("%1 %").arg(50 + n) : gain, rate, depth};
    // Appends the first textSlots texts, each in a slot of kLoopTextWidth. 0 writes a frame of
    // samples only.
    for (int i = 0; i < textSlots; ++i) bytes += MakeSlot(texts[i].toLatin1(), kLoopTextWidth);
    // Written where LoopFramePath puts frame n of the scan.
    WriteAll(LoopFramePath(scanPath, n), bytes);
  }
  // The own copy as bytes, to compare with PatternPicture.
  static QByteArray OwnSamples(const ChildModel& model) {
    // A byte view of the own copy.
    return QByteArray(reinterpret_cast<const char*>(model.Own().Samples.data()), layout::kSampleBytes);
  }
};

// Checks how frames are counted and which is the highest.
TEST_F(ScanLoopTest, CountingStopsAtTheFirstGapAndTheHighestFrameSkipsIt) {
  // The scan's path; the scan itself need not exist.
  const QString scan = PathOf("loop.d4w");
  // Frames 1, 2, 3 and 5, with 4 missing.
  for (int n : {1, 2, 3, 5}) WriteFrame(scan, n);
  // Counting stops at the gap.
  EXPECT_EQ(CountLoopFrames(scan), 3);
  // The highest frame skips the gap.
  EXPECT_EQ(HighestLoopFrame(scan), 5);
  // X-pair frames are twice as long as those of a plain scan.
  EXPECT_EQ(LoopFrameBytes(ScanType::XPair), 786432);
  // The frame size of a plain scan.
  EXPECT_EQ(LoopFrameBytes(ScanType::Scan), 393216);
}

// Checks that a frame path holding a FIFO counts as missing.
TEST_F(ScanLoopTest, AFrameThatIsNoRegularFileCountsAsMissing) {
  // A pattern scan.
  const auto model = OpenPattern("loop.d4w");
  // Frame 1 is a regular file.
  WriteFrame(model->ScanPath(), 1);
  // A FIFO would block whoever opens it for reading.
  ASSERT_EQ(mkfifo(LoopFramePath(model->ScanPath(), 2).toLocal8Bit().constData(), 0600), 0);
  // Counting stops before the FIFO.
  EXPECT_EQ(CountLoopFrames(model->ScanPath()), 1);
  // The highest frame stops before it too.
  EXPECT_EQ(HighestLoopFrame(model->ScanPath()), 1);
  // Receives the reason for a failed read.
  FrameProblem why = FrameProblem::None;
  // The read fails without opening the FIFO.
  EXPECT_FALSE(ReadLoopFrame(LoopFramePath(model->ScanPath(), 2), 393216, &why));
  // The reason is Missing.
  EXPECT_EQ(why, FrameProblem::Missing);
  // A scan-loop model on the viewer.
  ScanLoopModel loop(*model, dialogs);
  // Stepping to the FIFO leaves the scan's own picture.
  loop.PanelStep(2);
  // Frame 0 is the scan itself.
  EXPECT_EQ(model->LoopFrame(), 0);
  // The own copy is the unshifted pattern.
  EXPECT_EQ(OwnSamples(*model), PatternPicture());
}

// Checks which texts a frame holds, judged by its file length.
TEST_F(ScanLoopTest, FrameTextsFollowTheFileLength) {
  // The scan's path.
  const QString scan = PathOf("loop.d4w");
  // Frame 1 with no texts.
  WriteFrame(scan, 1, 0);
  // Frame 2 with gain and rate.
  WriteFrame(scan, 2, 2, "70 %", "50");
  // Frame 3 with gain, rate and depth.
  WriteFrame(scan, 3, 3, "80 %", "100", "16000");
  // Frame 4 holds only 1000 bytes.
  WriteAll(LoopFramePath(scan, 4), PatternPicture().left(1000));
  // The frame without texts.
  const auto none = ReadLoopFrame(LoopFramePath(scan, 1), 393216);
  // It loads.
  ASSERT_TRUE(none);
  // It has no texts.
  EXPECT_FALSE(none->hasTexts);
  // The frame with two texts.
  const auto two = ReadLoopFrame(LoopFramePath(scan, 2), 393216);
  // It loads.
  ASSERT_TRUE(two);
  // It has texts.
  EXPECT_TRUE(two->hasTexts);
  // Its gain.
  EXPECT_EQ(two->gain, "70 %");
  // Its sample rate.
  EXPECT_EQ(two->sampleRate, "50");
  EXPECT_FALSE(two->nominalDepth) << "exactly F + 510 bytes hold no nominal depth";
  // The frame with three texts.
  const auto three = ReadLoopFrame(LoopFramePath(scan, 3), 393216);
  // It has a nominal depth.
  ASSERT_TRUE(three && three->nominalDepth);
  // Its depth.
  EXPECT_EQ(*three->nominalDepth, "16000");
  // Receives the reason for a failed read.
  FrameProblem why = FrameProblem::None;
  // The 1000-byte frame fails as short.
  EXPECT_FALSE(ReadLoopFrame(LoopFramePath(scan, 4), 393216, &why));
  // The reason is Short.
  EXPECT_EQ(why, FrameProblem::Short);
  // Frame 9 was never written.
  EXPECT_FALSE(ReadLoopFrame(LoopFramePath(scan, 9), 393216, &why));
  // The reason is Missing.
  EXPECT_EQ(why, FrameProblem::Missing);
  // Read with the X-pair size, frame 3 fails.
  EXPECT_FALSE(ReadLoopFrame(LoopFramePath(scan, 3), 786432, &why)) << "an X pair's frames are twice as long";
}

// Checks that the dialog steps, plays and loads frames.
TEST_F(ScanLoopTest, TheDialogStepsPlaysAndLoadsFrames) {
  // A pattern scan.
  const auto model = OpenPattern("loop.d4w");
  // Three frames with rate 50 and depth 16000.
  for (int n : {1, 2, 3}) WriteFrame(model->ScanPath(), n, 3, {}, "50", "16000");
  // A scan-loop model on the viewer.
  ScanLoopModel loop(*model, dialogs);
  // Opening the dialog shows frame 1 of 3.
  ASSERT_TRUE(loop.OpenDialog());
  // The last frame.
  EXPECT_EQ(loop.Last(), 3);
  // The shown position.
  EXPECT_EQ(loop.Position(), 1);
  // The number label.
  EXPECT_EQ(loop.NumberLabel(), "1 / 3");
  // The viewer's loop label.
  EXPECT_EQ(model->LoopLabel(), "Loop: 1");
  // The own copy holds frame 1's picture.
  EXPECT_EQ(OwnSamples(*model), PatternPicture(1));
  // The frame's nominal depth of 16000 becomes the scan's depth.
  EXPECT_EQ(model->Own().Depth, 16000);
  // And its nominal depth.
  EXPECT_EQ(model->Own().NominalDepth, 16000);
  // The gain "51 %" comes from the frame.
  EXPECT_EQ(model->GainDepthLabel(), "51 %\n16 mm");
  // The gain is stored in the record too.
  EXPECT_EQ(state.current.LoopGain, "51 %");
  // The ruler follows the 16000 µm depth.
  EXPECT_EQ(model->DepthRuler().width(), 16000);
  // Collects the frames shown while playing.
  std::vector<int> shown;
  // Five play steps.
  for (int i = 0; i < 5; ++i) {
    // One step.
    loop.PlayStep();
    // The frame now shown.
    shown.push_back(model->LoopFrame());
  }
  // Playing wraps from the last frame back to frame 1.
  EXPECT_EQ(shown, (std::vector<int>{2, 3, 1, 2, 3}));
  // Speed 150.
  loop.SetSpeed(150);
  // Speed 150 is labelled as 100 ms.
  EXPECT_EQ(loop.SpeedLabel(), "100 ms");
  // Playing on.
  loop.SetPlaying(true);
  // Closing stops the playing and leaves the last frame shown, here frame 3.
  loop.CloseDialog();
  // Playing has stopped.
  EXPECT_FALSE(loop.Playing());
  // Frame 3 stays.
  EXPECT_EQ(model->LoopFrame(), 3);
  // Back to the scan itself through the panel: its own picture and gain.
  loop.PanelStep(0);
  // Frame 0.
  EXPECT_EQ(model->LoopFrame(), 0);
  // Its label.
  EXPECT_EQ(model->LoopLabel(), "Loop: 0");
  // The scan's own picture.
  EXPECT_EQ(OwnSamples(*model), PatternPicture());
  // The scan's own depth.
  EXPECT_EQ(model->Own().Depth, 8000);
  // The scan's own gain.
  EXPECT_EQ(model->GainDepthLabel(), "100 %\n8 mm");
}

// Checks panel stepping below the first frame, to a missing frame and to a short one.
TEST_F(ScanLoopTest, PanelSteppingJumpsToTheHighestFrameAndReportsAShortOne) {
  // A pattern scan.
  const auto model = OpenPattern("loop.d4w");
  // Frames 1, 2, 3 and 5 without texts.
  for (int n : {1, 2, 3, 5}) WriteFrame(model->ScanPath(), n, 0);
  // A scan-loop model on the viewer.
  ScanLoopModel loop(*model, dialogs);
  // Stepping to −1 jumps to the highest frame, here 5, beyond the gap.
  loop.PanelStep(-1);
  // Frame 5.
  EXPECT_EQ(model->LoopFrame(), 5);
  // A frame without texts gives the label "n.a.".
  EXPECT_EQ(model->GainDepthLabel(), "n.a.");
  // Frame 5's picture.
  EXPECT_EQ(OwnSamples(*model), PatternPicture(5));
  // Frame 6 does not exist.
  loop.PanelStep(6);
  // Frame 6 does not exist.
  EXPECT_EQ(model->LoopFrame(), 0) << "a missing frame steps to the scan";
  // Frame 2 is replaced by 100 bytes.
  WriteAll(LoopFramePath(model->ScanPath(), 2), QByteArray(100, '\1'));
  // Stepping to the short frame.
  loop.PanelStep(2);
  EXPECT_EQ(model->LoopFrame(), 0) << "a short frame leaves the picture";
  // The scan's own picture.
  EXPECT_EQ(OwnSamples(*model), PatternPicture());
  // The short frame is reported as a warning.
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Warning), QStringList{"ScanLoop-File (2) :Datei zu kurz"});
}

// Checks that deleting frames renames the remaining frames into a gapless sequence.
TEST_F(ScanLoopTest, DeletingFramesRenamesTheRest) {
  // The scan's path.
  const QString scan = PathOf("loop.d4w");
  // Reads the gains of frames 1, 2, … up to the first missing one; the gains show which frames are
  // left and in what order.
  const auto frames = [&] {
    // The gains found.
    QStringList gains;
    // Stops at the first gap.
    for (int n = 1; QFileInfo::exists(LoopFramePath(scan, n)); ++n)
      gains << ReadLoopFrame(LoopFramePath(scan, n), 393216)->gain;
    // The gains in frame order.
    return gains;
  };
  // Three frames, gains 51 to 53 %.
  for (int n : {1, 2, 3}) WriteFrame(scan, n);
  // Deletes frame 2 of 3. Frame 3 becomes frame 2, and the state moves to the frame before the
  // deleted one.
  auto after = DeleteCurrentFrame(scan, {3, 2}, dialogs);
  // The deletion succeeds.
  ASSERT_TRUE(after);
  // Last 2, position 1.
  EXPECT_EQ(*after, (LoopState{2, 1}));
  // Frame 2 is gone; frame 3 now reads as frame 2.
  EXPECT_EQ(frames(), (QStringList{"51 %", "53 %"}));
  // Deletes frame 1 of 2.
  after = DeleteCurrentFrame(scan, {2, 1}, dialogs);
  // Last 1, position 1.
  EXPECT_EQ(*after, (LoopState{1, 1}));
  // Only the former frame 3 is left.
  EXPECT_EQ(frames(), QStringList{"53 %"});
  // The last remaining frame is never deleted; an information message is shown instead.
  EXPECT_FALSE(DeleteCurrentFrame(scan, {1, 1}, dialogs));
  // The refusal message.
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Information),
            QStringList{"Letzte ScanLoop Datei kann nicht geloescht werden!"});

  // Five new frames.
  for (int n : {1, 2, 3, 4, 5}) WriteFrame(scan, n);
  // No answer configured: the confirm returns No, so nothing is deleted.
  EXPECT_FALSE(DeleteFramesBefore(scan, {5, 3}, dialogs)) << "No keeps every frame";
  // All five frames are left.
  EXPECT_EQ(frames().size(), 5);
  // Two Yes answers, one for each of the next two calls.
  dialogs.confirmAnswers = {true, true};
  // With Yes, frames 1 and 2 are deleted and 3 to 5 become 1 to 3.
  after = DeleteFramesBefore(scan, {5, 3}, dialogs);
  // Last 3, position 1.
  EXPECT_EQ(*after, (LoopState{3, 1}));
  // Gains 53 to 55 %.
  EXPECT_EQ(frames(), (QStringList{"53 %", "54 %", "55 %"}));
  // Deletes everything after frame 2 of 3.
  after = DeleteFramesAfter(scan, {3, 2}, dialogs);
  // Last 2, position 2.
  EXPECT_EQ(*after, (LoopState{2, 2}));
  // Only the frames up to the current one are left.
  EXPECT_EQ(frames(), (QStringList{"53 %", "54 %"}));
  // Each of the three calls asks once, the first of them answered with No.
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Confirm),
            (QStringList{"Wollen Sie wirklich ALLE Scans VOR dem aktuell dargestellen löschen?",
                         "Wollen Sie wirklich ALLE Scans VOR dem aktuell dargestellen löschen?",
                         "Wollen Sie wirklich ALLE Scans NACH dem aktuell dargestellen löschen?"}));
  // No errors.
  EXPECT_TRUE(dialogs.Texts(FakeDialogs::Kind::Error).isEmpty());
}

// Checks that deleting in the dialog shows the frame before the deleted one.
TEST_F(ScanLoopTest, TheDialogDeletesTheShownFrameAndShowsTheOneBefore) {
  // A pattern scan.
  const auto model = OpenPattern("loop.d4w");
  // Three frames.
  for (int n : {1, 2, 3}) WriteFrame(model->ScanPath(), n);
  // A scan-loop model on the viewer.
  ScanLoopModel loop(*model, dialogs);
  // Open the dialog.
  ASSERT_TRUE(loop.OpenDialog());
  // Show frame 2.
  loop.SetPosition(2);
  // Deletes frame 2.
  loop.DeleteCurrent();
  // Two frames are left.
  EXPECT_EQ(loop.Last(), 2);
  // The dialog shows frame 1.
  EXPECT_EQ(loop.Position(), 1);
  // Frame 1 is shown.
  EXPECT_EQ(model->LoopFrame(), 1);
  // With frame 1's picture.
  EXPECT_EQ(OwnSamples(*model), PatternPicture(1));
  // Frame 3 was renamed to 2.
  EXPECT_EQ(ReadLoopFrame(LoopFramePath(model->ScanPath(), 2), 393216)->gain, "53 %");
}

// Checks that saving the shown frame as the main entry rewrites only the gain and the samples, and
// that a failed write leaves the file whole.
TEST_F(ScanLoopTest, MainEntryWritesTheShownFrameOrLeavesTheFileWhole) {
  // A pattern scan.
  const auto model = OpenPattern("loop.d4w");
  // Frame 1 with gain "77 %".
  WriteFrame(model->ScanPath(), 1, 2, "77 %");
  // A scan-loop model on the viewer.
  ScanLoopModel loop(*model, dialogs);
  // The dialog shows frame 1.
  ASSERT_TRUE(loop.OpenDialog());
  // The file's bytes before saving.
  const QByteArray before = ReadAll(model->ScanPath());
  // Read/write for the owner, read for the group.
  const auto permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
  // Applied to the scan file.
  ASSERT_TRUE(QFile::setPermissions(model->ScanPath(), permissions));
  // The shown frame is saved as the main entry.
  ASSERT_TRUE(loop.SaveAsMainEntry());
  // The mask 0x7077 keeps Qt's owner, group and other bits and drops the user bits.
  EXPECT_EQ(QFile::permissions(model->ScanPath()) & 0x7077, permissions) << "the new file keeps the old one's rights";
  // The file's bytes after saving.
  const QByteArray after = ReadAll(model->ScanPath());
  // The size is kept.
  ASSERT_EQ(after.size(), before.size());
  // The gain slot holds the frame's gain.
  EXPECT_EQ(after.mid(layout::kGain, layout::kTextWidth), MakeSlot("77 %", layout::kTextWidth));
  // The samples are those of the current record.
  EXPECT_EQ(after.mid(layout::kSamples, layout::kSampleBytes),
            QByteArray(reinterpret_cast<const char*>(state.current.Samples.data()), layout::kSampleBytes));
  // The bytes before the gain slot are unchanged.
  EXPECT_EQ(after.left(layout::kGain), before.left(layout::kGain));
  // The bytes after the samples are unchanged.
  EXPECT_EQ(after.mid(layout::kSamples + layout::kSampleBytes), before.mid(layout::kSamples + layout::kSampleBytes));
  // The record's gain.
  EXPECT_EQ(state.current.Gain, "77 %");
  // The own copy's gain.
  EXPECT_EQ(model->Own().Gain, "77 %");

  // The disk takes only part of the new file (a file-size limit, which holds for every user):
  // the write fails half-way and the scan stays as it was.
  WriteFrame(model->ScanPath(), 2, 2, "99 %");
  // Ignores SIGXFSZ, so that writing past the limit fails with an error instead of ending the
  // process.
  struct sigaction ignore {}, previous {};
  // The ignore handler.
  ignore.sa_handler = SIG_IGN;
  // Installed; the previous handler is kept.
  ASSERT_EQ(sigaction(SIGXFSZ, &ignore, &previous), 0);
  // The current file-size limit.
  rlimit limit{};
  // Read.
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  // Kept for restoring.
  const rlimit original = limit;
  // A 100000-byte limit, smaller than the scan file.
  limit.rlim_cur = 100000;
  // Applied.
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  // Show frame 2.
  loop.SetPosition(2);
  // The save must fail.
  const bool saved = loop.SaveAsMainEntry();
  // Both the limit and the signal handler are restored before the expectations, so a failing check
  // does not leave them set.
  setrlimit(RLIMIT_FSIZE, &original);
  // The previous handler.
  sigaction(SIGXFSZ, &previous, nullptr);
  // The save failed.
  EXPECT_FALSE(saved);
  // The file is as the first save left it.
  EXPECT_EQ(ReadAll(model->ScanPath()), after);
  // The error message.
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error), QStringList{"Error Saving"});
  // No temporary file matching "loop.d4w.*" is left.
  EXPECT_EQ(QDir(home.path()).entryList({"loop.d4w.*"}, QDir::Files | QDir::Hidden), QStringList())
      << "no half-written file is left behind";
}

// Checks the refusals of files without 8-bit samples.
TEST_F(ScanLoopTest, MainEntryRefusesFilesWithoutEightBitSamples) {
  // A 16-bit scan.
  const QString raw = WriteScan("raw.d4w", "raw16");
  // Its bytes before.
  const QByteArray before = ReadAll(raw);
  // Opened in mode 10.
  const auto model = Open(raw);
  // A 16-bit scan is not saved as a main entry.
  EXPECT_FALSE(model->SaveFrameAsMainEntry());
  // Its file is unchanged.
  EXPECT_EQ(ReadAll(raw), before);
  // A file too short to be a scan.
  const QString shortScan = PathOf("short.d4w");
  // 5000 bytes of 'x'.
  WriteAll(shortScan, QByteArray(5000, 'x'));
  // A full picture of samples.
  std::vector<std::uint8_t> samples(layout::kSampleBytes, 1);
  // WriteMainEntry refuses a file too short to hold the samples.
  EXPECT_FALSE(WriteMainEntry(shortScan, "1 %", samples.data()));
  // It leaves the file as it was.
  EXPECT_EQ(ReadAll(shortScan), QByteArray(5000, 'x'));
  // A path with no file.
  EXPECT_FALSE(WriteMainEntry(PathOf("missing.d4w"), "1 %", samples.data()));
  // No file is created for it.
  EXPECT_FALSE(QFileInfo::exists(PathOf("missing.d4w")));
}

}  // namespace
