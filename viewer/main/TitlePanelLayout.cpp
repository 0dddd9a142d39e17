/*
 * Lays the title panel out left to right at fixed widths. The logo sits right-aligned and the info
 * area fills the gap before it.
 */
#include "TitlePanelLayout.h"

#include "viewer/main/Language.h"

#include <algorithm>

namespace zep {

namespace {
constexpr int kIconWidth = 62;
constexpr int kStartLeft = 249;
constexpr int kColourScaleWidth = 240;
constexpr int kLogoWidth = 130;
}  // namespace

TitlePanelLayout LayoutTitlePanel(int width, int language) {
  TitlePanelLayout l;
  const int h = kTitlePanelHeight;
  l.standardSize = QRect(0, 0, kIconWidth, h);
  l.tileHorizontal = QRect(kIconWidth, 0, kIconWidth, h);
  l.tileVertical = QRect(2 * kIconWidth, 0, kIconWidth, h);
  l.config = QRect(3 * kIconWidth, 0, kIconWidth, h);

  int startWidth = 210;
  l.startFontPixels = 24;
  if (language == kRussian) {
    startWidth = 220;
    l.startFontPixels = 22;
  } else if (language == kItalian) {
    startWidth = 230;
  }
  l.start = QRect(kStartLeft, 0, startWidth, h);
  l.colourScale = QRect(l.start.right() + 1, 0, kColourScaleWidth, h);  // 459, 469, 479
  l.exit = QRect(l.colourScale.right() + 1, 0, kIconWidth, h);          // 699, 709, 719
  // In Italian, exit ends at 780. At width 1000 the logo starts at 870 and info is 89 wide; at
  // width 700 the logo starts at 781 and info is empty.
  l.logo = QRect(std::max(l.exit.right() + 1, width - kLogoWidth), 0, kLogoWidth, h);
  l.info = QRect(l.exit.right() + 1, 0, std::max(0, l.logo.left() - l.exit.right() - 1), h);
  return l;
}

}  // namespace zep
