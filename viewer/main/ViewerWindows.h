#pragma once
// What the main window does with its viewer windows, without widgets: which scan list rows
// open a viewer, the open-scans list and the limit of 50 viewers, the standard viewer size,
// the colour bar's steps, the right panel's toggle and the tiling of the viewers.
#include "viewer/browser/ScanOperations.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <Qt>
#include <cstdint>
#include <optional>
#include <vector>

namespace zep {

class IDialogs;

// What opening a row does, by its scan type code.
enum class RowOpening {
  SeriesPreview,  // codes 2 and 3: the 3D preview
  PreviewOnly,    // codes 4, 5, 6: only the row's preview
  Viewer,         // codes 0, 1, 7, 8: the scan in a viewer
};
RowOpening OpeningFor(std::uint8_t typeCode);

class ViewerWindowsModel {
 public:
  ViewerWindowsModel(IDialogs& dialogs, int colourScale);

  // ---- opening and closing ----
  // OpenViewer's first step: false, with the limit message, when 50 viewers are open.
  bool MayOpen(int openViewers) const;
  // A viewer of path was created; openViewers counts it. The first of a series of openings
  // tiles the viewers and gives the standard size; the result tells whether to tile.
  bool Opened(const QString& path, int openViewers);
  void RememberStandardSize(QSize size) { standardSize_ = size; }
  QSize StandardSize() const { return standardSize_; }
  // A viewer closed; openViewers no longer counts it. True when it was the last one: the right
  // panel comes back and the window actions are disabled.
  bool Closed(const QString& path, int openViewers);
  const browser::OpenScans& OpenScans() const { return openScans_; }

  // ---- colour bar ----
  int ColourScale() const { return colourScale_; }
  // A click (or a right-button release) on the bar: the new scale for the bar and the active
  // viewer, nothing while no viewer is open.
  std::optional<int> ColourBarClicked(bool rightButton, int openViewers);
  // A viewer became active: the bar shows its scale.
  void ViewerActivated(int colourScale) { colourScale_ = colourScale; }

  // ---- the right panel (scan browser) ----
  bool RightPanelShown() const { return rightPanel_; }
  // The toggle: with no viewer open the panel stays shown.
  bool ToggleRightPanel(int openViewers);
  void ShowRightPanel(bool shown) { rightPanel_ = shown; }

 private:
  IDialogs& dialogs_;
  browser::OpenScans openScans_;
  QSize standardSize_;
  int colourScale_;
  bool rightPanel_ = true;
};

// Tiling count viewers over area: "Horizontal anordnen" stacks them one below the other, each
// across the whole width; "Vertikal anordnen" puts them side by side, each over the whole height.
std::vector<QRect> TileRects(const QRect& area, int count, Qt::Orientation orientation);

// SelectScanInList's folder: the scan's folder, to be listed when the browser does not list
// sub-folders and shows another one.
QString ScanFolder(const QString& path);
bool NeedsListing(const QString& scanFolder, const QString& listedFolder, bool recursive);

}  // namespace zep
