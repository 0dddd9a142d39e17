#pragma once
// Geometry of the title panel across the top of the main window: square icon panels, the
// start panel, the colour-scale panel, the exit panel, the info panel that takes the rest,
// and the logo panel at the right. Longer start captions (Russian, Italian) widen the start
// panel and move the panels right of it.
#include <QRect>

namespace zep {

inline constexpr int kTitlePanelHeight = 64;

struct TitlePanelLayout {
  QRect standardSize;  // "Alle Fenster auf Standardgroesse bringen", with the revision
  QRect tileHorizontal;
  QRect tileVertical;
  QRect config;
  QRect start;         // "Start Scan"
  QRect colourScale;   // colour bar, "0", "255", clock
  QRect exit;          // "Programm beenden"
  QRect info;          // customer name
  QRect logo;
  int startFontPixels = 0;
};

TitlePanelLayout LayoutTitlePanel(int width, int language);

}  // namespace zep
