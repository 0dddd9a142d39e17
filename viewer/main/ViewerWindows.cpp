/*
 * Carries out the widget-free rules for the main window's viewers. The model keeps the open-scans
 * list, the colour scale and the right panel flag. The window reports each opening, closing, bar
 * click and toggle together with its current viewer count. Free functions map scan type codes to a
 * way of opening, split an area into tile rectangles and decide whether a scan's folder must be
 * listed.
 */
#include "viewer/main/ViewerWindows.h"

#include "common/Dialogs.h"
#include "viewer/data/FileInfo.h"

#include <QDir>
#include <QFileInfo>

namespace zep {

// Any code not named here, including unknown ones, only shows the row's preview.
RowOpening OpeningFor(std::uint8_t typeCode) {
  switch (typeCode) {
    case ScanType::Series:
    case ScanType::OldSeries:
      return RowOpening::SeriesPreview;
    case ScanType::Scan:
    case ScanType::OldFormat:
    case ScanType::Raw16:
    case ScanType::XPair:
      return RowOpening::Viewer;
    default:
      return RowOpening::PreviewOnly;
  }
}

ViewerWindowsModel::ViewerWindowsModel(IDialogs& dialogs, int colourScale)
    : dialogs_(dialogs), colourScale_(colourScale) {}

bool ViewerWindowsModel::MayOpen(int openViewers) const {
  if (openViewers < browser::kMaxViewers) return true;
  dialogs_.Information(browser::ViewerLimitText());
  return false;
}

bool ViewerWindowsModel::Opened(const QString& path, int openViewers) {
  openScans_.Add(path);
  // True only when this is the sole open viewer, so only that opening tiles.
  return openViewers == 1;
}

bool ViewerWindowsModel::Closed(const QString& path, int openViewers) {
  openScans_.Remove(path);
  // While viewers remain, the panel flag keeps its state; only the last close forces it back to
  // shown.
  if (openViewers > 0) return false;
  rightPanel_ = true;
  return true;
}

std::optional<int> ViewerWindowsModel::ColourBarClicked(bool rightButton, int openViewers) {
  if (openViewers == 0) return std::nullopt;
  colourScale_ = rightButton ? browser::RightClickColourScale(colourScale_) : browser::NextColourScale(colourScale_);
  return colourScale_;
}

bool ViewerWindowsModel::ToggleRightPanel(int openViewers) {
  rightPanel_ = openViewers == 0 ? true : !rightPanel_;
  return rightPanel_;
}

std::vector<QRect> TileRects(const QRect& area, int count, Qt::Orientation orientation) {
  std::vector<QRect> rects;
  if (count <= 0) return rects;
  const bool stacked = orientation == Qt::Horizontal;
  // For example, a length of 10 over 3 viewers gives starts 0, 3, 6 and sizes 3, 3, 4.
  const int length = stacked ? area.height() : area.width();
  for (int i = 0; i < count; ++i) {
    // Whole-pixel shares that add up to the area: neighbours differ by at most one pixel.
    const int start = length * i / count, end = length * (i + 1) / count;
    rects.push_back(stacked ? QRect(area.left(), area.top() + start, area.width(), end - start)
                            : QRect(area.left() + start, area.top(), end - start, area.height()));
  }
  return rects;
}

QString ScanFolder(const QString& path) { return QDir::cleanPath(QFileInfo(path).absolutePath()); }

bool NeedsListing(const QString& scanFolder, const QString& listedFolder, bool recursive) {
  // A recursive listing needs no new listing; otherwise the cleaned listed folder is compared with
  // the scan folder, which ScanFolder has already cleaned.
  return !recursive && QDir::cleanPath(listedFolder) != scanFolder;
}

}  // namespace zep
