#pragma once
// The fixed rules of the scan viewer, as plain functions: how the mode buttons map display
// modes, which colour range a mode shows, the screen/image conversion of a page, the cursor
// layers and their hit-testing, the rulers, the header label and caption texts, and the
// reduced viewer of the cosmetic devices. The viewer model (ChildModel) holds the state and
// calls these; tests call them directly.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace zep {
class TPicInfo;
}

namespace zep::child {

constexpr int kColumns = 1024;  // image columns: samples of a line, depth to the right
constexpr int kRows = 384;      // image rows: row y shows line 383 − y
constexpr int kMaxColumn = kColumns - 1;
constexpr int kMaxRow = kRows - 1;
// A cursor layer reaches this far on either side of its line, in screen pixels, so that the
// line can be grabbed.
constexpr int kLayerHalfWidth = 20;

// The pages of pctrlMain, by index.
enum class Page { BHF = 0, A = 1, Messen = 2 };

// ---- display modes ----
// Which of the two exclusive mode buttons is down after a press, and the mode it leads to.
// raw16: the scan has scan type code 7.
int ModeAfterB(int mode, bool raw16);
int ModeAfterHF(int mode, bool raw16);
int ModeAfterHilbert(int mode, bool pressed);
int ModeAfterSmooth(int mode, bool pressed, bool raw16);
// What a right-button release on btnB or btnHF stores as PictureType.
QString PictureTypeForMode(int mode);
// The mode a viewer opens in: 10 for 16-bit scans, else the stored PictureType's ("HF-Bild"
// 1, "Hilbert" 2), else 0.
int OpeningMode(const TPicInfo& pic);
// The labels of the colour bar's two ends for a mode: "0"/"255", "-128"/"127", ….
struct ColourRange {
  QString low;
  QString high;
  bool operator==(const ColourRange&) const = default;
};
ColourRange ColourRangeFor(int mode);

// ---- screen and image ----
// column = round(x · 1024 / width), row = round(y · 384 / height); not clamped.
QPoint ScreenToImage(QPoint screen, QSize control);
// x = round(column · width / 1024), y = round(row · height / 384).
QPoint ImageToScreen(QPoint image, QSize control);
QPoint ClampToImage(QPoint image);

// ---- cursor layers ----
// Layer tags: even horizontal, odd vertical; 1000/1001 yellow, 1002/1003 red, 1004/1005 fuchsia.
enum LayerTag { kYellowRow = 1000, kYellowColumn = 1001, kRedRow = 1002, kRedColumn = 1003, kFuchsiaColumn = 1005 };
struct CursorLayer {
  int tag = 0;
  int position = 0;  // row for horizontal layers, column for vertical ones
  bool Horizontal() const { return tag % 2 == 0; }
  bool operator==(const CursorLayer&) const = default;
};
QColor LayerColour(int tag);

// ---- drawings of the evaluations ----
// What an evaluation draws over a page's picture, under the cursor lines, in image coordinates
// (column 0 … 1023, row 0 … 383, so that it stays in place when the control is resized): a
// line through its points (closed: back to the first one), or, when picture is set, a drawing
// layer made at some control size and stretched over the whole image.
struct OverlayShape {
  std::vector<QPointF> points;
  bool closed = false;
  QColor colour = Qt::red;
  int width = 1;  // screen pixels
  QImage picture;
};

// The band a layer covers on a control of that size (end exclusive).
QRect LayerBand(const CursorLayer& layer, QSize control);

// What a press grabs, from the layers hit at the press point (in collection order): the
// single layers give 1 … 4, crossings override in the order 5 (layers 0 and 1), 6 (0 and 2),
// and with four layers 9 (1 and 3) and 10 (2 and 3). 0: nothing.
enum Target { kNoTarget = 0, kRow1 = 1, kCol1 = 2, kCol2 = 3, kRow2 = 4, kRow1Col1 = 5, kRow1Col2 = 6,
              kCol1Row2 = 9, kCol2Row2 = 10 };
int HitTarget(const std::vector<CursorLayer>& layers, QPoint screen, QSize control);
// The mouse cursor over a point without a button: the move cursor over a crossing, the
// vertical-resize cursor over a horizontal band, the horizontal-resize cursor over a vertical
// one, else the cross.
enum class HoverCursor { Cross, Move, ResizeVertical, ResizeHorizontal };
HoverCursor CursorAt(const std::vector<CursorLayer>& layers, QPoint screen, QSize control);

// ---- rulers ----
// One pixel per micrometre along the ruler, bands of 1000 pixels alternating dark and white
// (band 0 dark) from its start, so that one band is 1 mm once stretched over the picture. A
// ruler of `tenthFrom` micrometres or more is built at a tenth of its length with blue dark
// bands: one band is then 10 mm. An empty image for a length of 0 or less.
QImage MakeDepthRuler(double depthMicrometres);   // 1 pixel high, from the left
QImage MakeLateralRuler(int lengthMicrometres);   // 1 pixel wide, from the bottom
// 12800 µm, or for M-mode scans ScanDuration · 1000.
int LateralRulerLength(const TPicInfo& pic);
constexpr int kDepthRulerTenthFrom = 32001;
constexpr int kLateralRulerTenthFrom = 32768;
QString RulerHint();  // "1 ganzer Balken (schwarz od. weiss) = 1 mm"

// ---- texts ----
// lblGainTiefe: the gain, a line break, the depth in millimetres and " mm"; no decimals for
// the standard depths of 4, 5, 8, 10, 13 and 16 mm, one otherwise.
QString GainDepthText(const QString& gain, double depthMicrometres);
QString DepthMillimetres(double depthMicrometres);
// The window caption after the patient data were edited: "date / hh:mm / diagnosis", the
// diagnosis cut to 30 characters followed by "...".
QString EditedCaption(const TPicInfo& pic);

// The captions the code holds transliterated ("Flaeche:", "Diesen Scan schliessen") in their
// umlaut forms when the Language setting is 0 (German); other texts and languages unchanged.
QString WithUmlauts(const QString& text, int language);

// ---- reduced viewer ----
// Cosmetic devices (DeviceCode 202 and 204) and file versions containing "cos" or "coc" show
// fewer controls.
struct ReducedViewer {
  bool reduced = false;            // DeviceCode 202 or 204
  QString bhfCaption;              // "B-Scan" when reduced, else empty (keep the caption)
  QStringList hiddenControls;      // object names
  QStringList hiddenMenuItems;     // captions as the code holds them
  bool showSkinThickness = false;  // btnSkinThickness shown
  bool pressSkinThickness = false; // ... and pressed
  bool hideMessenTab = false;
  bool hideSmoothLine = false;     // cbSmoothLine
};
ReducedViewer ReducedViewerFor(int deviceCode, const QString& fileVersion, bool autoHautdicke);

}  // namespace zep::child
