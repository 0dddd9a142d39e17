#pragma once
// The pictures of the main window, drawn rather than shipped as files: the glyphs of the
// title panel, the logo and the background of the client area.
#include <QImage>
#include <QPixmap>
#include <QSize>

namespace zep {

enum class TitleIcon { StandardSize, TileHorizontal, TileVertical, Config, Start, Exit };

QPixmap DrawTitleIcon(TitleIcon icon, int size);
QPixmap DrawLogo(QSize size);
QImage DrawClientBackground(QSize size);

}  // namespace zep
