// The main window's rules for its viewer windows.
#include "testing/FakeDialogs.h"
#include "viewer/data/FileInfo.h"
#include "viewer/main/ViewerWindows.h"

#include <gtest/gtest.h>

using namespace zep;

namespace {

// Each scan type code maps to how its row opens: plain, old-format, Raw16 and XPair scans open in
// a viewer, both series kinds open in a series preview, and series frames and non-scans open only
// in a preview.
TEST(ViewerWindows, RowsOpenByTheirScanTypeCode) {
  const std::pair<std::uint8_t, RowOpening> cases[] = {
      {ScanType::Scan, RowOpening::Viewer},           {ScanType::OldFormat, RowOpening::Viewer},
      {ScanType::Series, RowOpening::SeriesPreview},  {ScanType::OldSeries, RowOpening::SeriesPreview},
      {ScanType::OldSeriesFrame, RowOpening::PreviewOnly}, {ScanType::SeriesFrame, RowOpening::PreviewOnly},
      {ScanType::NotAScan, RowOpening::PreviewOnly},  {ScanType::Raw16, RowOpening::Viewer},
      {ScanType::XPair, RowOpening::Viewer}};
  // The code is printed as an int because a uint8_t would print as a character.
  for (const auto& [code, opening] : cases) EXPECT_EQ(OpeningFor(code), opening) << int(code);
}

// The argument to MayOpen is the number of viewers already open: 49 still allows one more, while
// 50 refuses and shows one information box naming the limit. Allowed openings show no dialog.
TEST(ViewerWindows, TheFiftyFirstViewerIsRefusedWithTheLimit) {
  FakeDialogs dialogs;
  ViewerWindowsModel model(dialogs, 4);
  EXPECT_TRUE(model.MayOpen(0));
  EXPECT_TRUE(model.MayOpen(49));
  EXPECT_TRUE(dialogs.calls.empty());
  EXPECT_FALSE(model.MayOpen(50));
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Information),
            QStringList{"Die maximale Anzahl (50) an geoeffneten Bildfenstern wurde erreicht.\rBitte schliessen Sie "
                        "einige Bildfenster, um neue oeffnen zu koennen."});
}

// Opened and Closed return whether the main window should tile, which is true for the first viewer
// opened and the last one closed. Closing the last viewer also brings the hidden right panel back.
TEST(ViewerWindows, OpenScansFollowTheViewers) {
  FakeDialogs dialogs;
  ViewerWindowsModel model(dialogs, 4);
  EXPECT_TRUE(model.Opened("/Data/A.d4w", 1)) << "the first viewer tiles";
  EXPECT_FALSE(model.Opened("/Data/B.d4w", 2));
  // Open scan paths are compared without regard to letter case.
  EXPECT_TRUE(model.OpenScans().Contains("/data/a.D4W"));
  model.ToggleRightPanel(2);
  EXPECT_FALSE(model.RightPanelShown());
  EXPECT_FALSE(model.Closed("/Data/A.d4w", 1));
  EXPECT_FALSE(model.OpenScans().Contains("/Data/A.d4w"));
  EXPECT_FALSE(model.RightPanelShown());
  EXPECT_TRUE(model.Closed("/Data/B.d4w", 0)) << "the last one brings the panel back";
  EXPECT_TRUE(model.RightPanelShown());
  EXPECT_TRUE(model.OpenScans().IsEmpty());
  EXPECT_TRUE(model.ToggleRightPanel(0)) << "without viewers the panel stays";
}

// With no viewer, a click returns nothing and the scale stays at 4. Forward clicks wrap from 6 to
// 0, and the true flag steps the other way.
TEST(ViewerWindows, ColourBarStepsOnlyWithViewers) {
  FakeDialogs dialogs;
  ViewerWindowsModel model(dialogs, 4);
  EXPECT_FALSE(model.ColourBarClicked(false, 0));
  EXPECT_EQ(model.ColourScale(), 4);
  std::vector<int> steps;
  for (int i = 0; i < 4; ++i) steps.push_back(*model.ColourBarClicked(false, 1));
  EXPECT_EQ(steps, (std::vector<int>{5, 6, 0, 1}));
  EXPECT_EQ(model.ColourBarClicked(true, 1), 6);
  EXPECT_EQ(model.ColourBarClicked(true, 1), 4);
  model.ViewerActivated(2);
  EXPECT_EQ(model.ColourBarClicked(false, 1), 3);
}

// TileRects splits the area into equal integer strips, and the last strip takes the rounding
// remainder. A height of 601 split in three gives 200, 200 and 201, and a width of 1000 gives 333,
// 333 and 334. Zero windows give no rectangles.
TEST(ViewerWindows, TilingSharesTheAreaWithoutGaps) {
  const QRect area(0, 0, 1000, 601);
  const auto stacked = TileRects(area, 3, Qt::Horizontal);
  ASSERT_EQ(stacked.size(), 3u);
  EXPECT_EQ(stacked[0], QRect(0, 0, 1000, 200));
  EXPECT_EQ(stacked[1], QRect(0, 200, 1000, 200));
  EXPECT_EQ(stacked[2], QRect(0, 400, 1000, 201));
  const auto side = TileRects(area, 3, Qt::Vertical);
  EXPECT_EQ(side[0], QRect(0, 0, 333, 601));
  EXPECT_EQ(side[1], QRect(333, 0, 333, 601));
  EXPECT_EQ(side[2], QRect(666, 0, 334, 601));
  EXPECT_TRUE(TileRects(area, 0, Qt::Vertical).empty());
}

// A trailing slash does not count as another folder. When sub-folders are listed, a parent folder
// needs no new listing.
TEST(ViewerWindows, TheScanListIsListedAgainOnlyForAnotherFolder) {
  EXPECT_EQ(ScanFolder("/data/Anna/scan 1.d4w"), "/data/Anna");
  EXPECT_FALSE(NeedsListing("/data/Anna", "/data/Anna/", false));
  EXPECT_TRUE(NeedsListing("/data/Anna", "/data/Bert", false));
  EXPECT_FALSE(NeedsListing("/data/Anna", "/data", true)) << "sub-folders listed: the row is there";
}

}  // namespace
