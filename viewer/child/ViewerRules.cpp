/*
 * Pure functions that hold the viewer's fixed rules; none of them keeps state between calls. The
 * four ModeAfter functions take the current display mode and return the next one after a button
 * press. Roughly, even modes 0, 2, 4 and 6 are the B variants and their odd partners 1, 3, 5 and 7
 * the HF variants; +2 adds the Hilbert envelope, +4 adds phase correction, and 10/11 are the
 * 16-bit counterparts of 0/1. The coordinate helpers convert between screen pixels and the fixed
 * 1024 × 384 image. The layer and ruler helpers build on those conversions, and the text helpers
 * format what the header labels and the caption show.
 */
#include "viewer/child/ViewerRules.h"

#include "common/Numbers.h"
#include "viewer/data/PicInfo.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

namespace zep::child {

namespace {

// Uses the "TfrmChild" translation context, so these strings are looked up together with the
// window's own captions.
QString Tr(const char* text) { return QCoreApplication::translate("TfrmChild", text); }

// Rounds halves to even: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2. The coordinate and ruler sizes
// below depend on this rounding.
int RoundToInt(double value) { return static_cast<int>(RoundHalfEven(value)); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Display modes

int ModeAfterB(int mode, bool raw16) {
  // Modes 0 and 1 fall back to plain B, or to 10 on a 16-bit scan. The HF variants 3, 5 and 7 drop
  // to their even partners 2, 4 and 6, so Hilbert and phase correction stay on. Mode 11 becomes 10
  // only on a 16-bit scan. Any other mode, such as 12, is returned unchanged.
  switch (mode) {
    case 0: return raw16 ? 10 : 0;
    case 1: return raw16 ? 10 : 0;
    case 11: return raw16 ? 10 : 11;
    case 3: return 2;
    case 5: return 4;
    case 7: return 6;
    default: return mode;
  }
}

// On a 16-bit scan, modes 0, 1 and 10 lead to 11. Mode 2 loses its envelope and becomes 1, and the
// phase-corrected 4 and 6 become 5. Modes 3 and 7 stay as they are.
int ModeAfterHF(int mode, bool raw16) {
  if (raw16) {
    switch (mode) {
      case 0: case 1: case 10: return 11;
      case 2: return 1;
      case 4: case 6: return 5;
      default: return mode;
    }
  }
  // On 8-bit scans, modes 0 and 2 become 1 and modes 4 and 6 become 5. The odd modes are already
  // HF, and 10/11 pass through unchanged.
  switch (mode) {
    case 0: case 2: return 1;
    case 4: case 6: return 5;
    default: return mode;
  }
}

// Pressing Hilbert turns the plain modes 0, 1 and 10 into 2, and the phase-corrected 4 and 5 into
// 6. HF variants such as 3 or 7, and mode 11, are left alone.
int ModeAfterHilbert(int mode, bool pressed) {
  if (pressed) {
    switch (mode) {
      case 0: case 1: case 10: return 2;
      case 4: case 5: return 6;
      default: return mode;
    }
  }
  // Releasing Hilbert subtracts 2 from modes 2, 3, 6 and 7. Mode 3 therefore goes to 1 and mode 7
  // to 5, which brings back HF modes that the press itself never produces.
  switch (mode) {
    case 2: return 0;
    case 3: return 1;
    case 6: return 4;
    case 7: return 5;
    default: return mode;
  }
}

// Pressing phase correction adds 4 to modes 0 to 3. The 16-bit modes 10 and 11 join the 8-bit
// modes 4 and 5.
int ModeAfterSmooth(int mode, bool pressed, bool raw16) {
  if (pressed) {
    switch (mode) {
      case 0: case 10: return 4;
      case 1: case 11: return 5;
      case 2: return 6;
      case 3: return 7;
      default: return mode;
    }
  }
  // Releasing it subtracts 4 again. On a 16-bit scan, however, 4 and 5 return to 10 and 11, so the
  // scan gets its 16-bit display back.
  switch (mode) {
    case 4: return raw16 ? 10 : 0;
    case 5: return raw16 ? 11 : 1;
    case 6: return 2;
    case 7: return 3;
    default: return mode;
  }
}

// The odd modes 1 to 7 are HF and modes 2 and 6 are Hilbert. Everything else, including 4 and both
// 16-bit modes, is stored as the B type.
QString PictureTypeForMode(int mode) {
  switch (mode) {
    case 1: case 3: case 5: case 7: return QStringLiteral("HF-Bild");
    case 2: case 6: return QStringLiteral("Hilbert");
    default: return QStringLiteral("B-Bild");
  }
}

// The 16-bit check comes first, so a 16-bit scan opens in mode 10 whatever PictureType it holds.
int OpeningMode(const TPicInfo& pic) {
  if (pic.TypeCode == ScanType::Raw16) return 10;
  if (pic.PictureType == QLatin1String("HF-Bild")) return 1;
  if (pic.PictureType == QLatin1String("Hilbert")) return 2;
  return 0;
}

// The odd modes show signed 8-bit values, mode 10 shows unsigned 12-bit values and mode 11 signed
// 12-bit ones. All other modes, such as 0, 2 and 12, show 0 to 255.
ColourRange ColourRangeFor(int mode) {
  switch (mode) {
    case 1: case 3: case 5: case 7: return {QStringLiteral("-128"), QStringLiteral("127")};
    case 10: return {QStringLiteral("0"), QStringLiteral("4095")};
    case 11: return {QStringLiteral("-2048"), QStringLiteral("2047")};
    default: return {QStringLiteral("0"), QStringLiteral("255")};
  }
}

// ---------------------------------------------------------------------------------------------
// Screen and image

QPoint ScreenToImage(QPoint screen, QSize control) {
  // The max(…, 1) stops a zero-sized control from dividing by zero. The result is not clamped.
  // Example: x 300 on a width of 1000 gives 307.2, which rounds to column 307.
  const int w = std::max(control.width(), 1), h = std::max(control.height(), 1);
  return {RoundToInt(double(screen.x()) * kColumns / w), RoundToInt(double(screen.y()) * kRows / h)};
}

// Divides by the image's fixed size, so it needs no guard. Example: column 683 on a width of 800
// gives 533.6, which rounds to x 534.
QPoint ImageToScreen(QPoint image, QSize control) {
  return {RoundToInt(double(image.x()) * control.width() / kColumns),
          RoundToInt(double(image.y()) * control.height() / kRows)};
}

// Keeps a converted point inside columns 0 to 1023 and rows 0 to 383. Dragging uses it so that
// lines cannot leave the picture.
QPoint ClampToImage(QPoint image) {
  return {std::clamp(image.x(), 0, kMaxColumn), std::clamp(image.y(), 0, kMaxRow)};
}

// ---------------------------------------------------------------------------------------------
// Cursor layers

QColor LayerColour(int tag) {
  // Tag 1004 has no enumerator but is still coloured fuchsia. Yellow is the fallback for 1000,
  // 1001 and any unknown tag.
  switch (tag) {
    case kRedRow: case kRedColumn: return QColor(255, 0, 0);
    case 1004: case kFuchsiaColumn: return QColor(255, 0, 255);
    default: return QColor(255, 255, 0);
  }
}

// The band is 2 · kLayerHalfWidth screen pixels wide, centred on the line's screen position.
// Example: row 192 on a 1024 × 384 control covers screen rows 172 to 211, with 212 excluded.
QRect LayerBand(const CursorLayer& layer, QSize control) {
  if (layer.Horizontal()) {
    const int y = ImageToScreen({0, layer.position}, control).y();
    return QRect(0, y - kLayerHalfWidth, control.width(), 2 * kLayerHalfWidth);
  }
  const int x = ImageToScreen({layer.position, 0}, control).x();
  return QRect(x - kLayerHalfWidth, 0, 2 * kLayerHalfWidth, control.height());
}

// Only the first four layers count. A single hit gives the layer's index plus one, and a later
// layer overwrites an earlier one. The crossing checks then override in their fixed order.
// Example: with four layers, a press on column 683 and row 96 hits layers 1 and 3 and gives
// kCol1Row2 (9). With only three layers the same press gives kCol1 (2).
int HitTarget(const std::vector<CursorLayer>& layers, QPoint screen, QSize control) {
  bool hit[4] = {false, false, false, false};
  int target = kNoTarget;
  const int count = std::min<int>(static_cast<int>(layers.size()), 4);
  for (int i = 0; i < count; ++i) {
    hit[i] = LayerBand(layers[static_cast<std::size_t>(i)], control).contains(screen);
    if (hit[i]) target = i + 1;
  }
  if (hit[0] && hit[1]) target = kRow1Col1;
  if (hit[0] && hit[2]) target = kRow1Col2;
  if (count == 4 && hit[1] && hit[3]) target = kCol1Row2;
  if (count == 4 && hit[2] && hit[3]) target = kCol2Row2;
  return target;
}

// Unlike HitTarget, this looks at every layer. It only tracks whether any horizontal band and any
// vertical band contain the point.
HoverCursor CursorAt(const std::vector<CursorLayer>& layers, QPoint screen, QSize control) {
  bool horizontal = false, vertical = false;
  for (const CursorLayer& layer : layers) {
    if (!LayerBand(layer, control).contains(screen)) continue;
    (layer.Horizontal() ? horizontal : vertical) = true;
  }
  if (horizontal && vertical) return HoverCursor::Move;
  if (horizontal) return HoverCursor::ResizeVertical;
  if (vertical) return HoverCursor::ResizeHorizontal;
  return HoverCursor::Cross;
}

// ---------------------------------------------------------------------------------------------
// Rulers

namespace {

// Pixel i (0 … length − 1) of a ruler from its start: dark in the even bands of 1000.
QRgb RulerPixel(int i, QRgb dark) { return (i / 1000) % 2 == 0 ? dark : qRgb(255, 255, 255); }

// A shape of 0 pixels means no ruler; both Make functions then return a null image.
struct RulerShape {
  int pixels = 0;
  QRgb dark = qRgb(0, 0, 0);
};

// Example: 40000 µm is at least 32768, so the lateral ruler is built with 4000 blue-banded pixels,
// and each band then stands for 10 mm.
RulerShape ShapeFor(int length, int tenthFrom) {
  if (length <= 0) return {};
  if (length >= tenthFrom) return {RoundToInt(length / 10.0), qRgb(0, 0, 255)};
  return {length, qRgb(0, 0, 0)};
}

}  // namespace

// Clamping to 0–1e7 keeps the rounded value inside int range. A negative depth becomes 0 and
// yields an empty image. Example: 8000 µm gives an 8000 × 1 image whose pixels 0 to 999 are black.
QImage MakeDepthRuler(double depthMicrometres) {
  const double bounded = std::clamp(depthMicrometres, 0.0, 1e7);
  const RulerShape shape = ShapeFor(RoundToInt(bounded), kDepthRulerTenthFrom);
  if (shape.pixels <= 0) return {};
  QImage ruler(shape.pixels, 1, QImage::Format_ARGB32);
  // Format_ARGB32 stores each pixel as one 32-bit QRgb, so the scan line can be written as an
  // array of pixels.
  auto* line = reinterpret_cast<QRgb*>(ruler.scanLine(0));
  for (int i = 0; i < shape.pixels; ++i) line[i] = RulerPixel(i, shape.dark);
  return ruler;
}

// Large lengths are capped at 1e7. Lengths of 0 or below get the empty shape from ShapeFor.
QImage MakeLateralRuler(int lengthMicrometres) {
  const RulerShape shape = ShapeFor(std::min(lengthMicrometres, 10000000), kLateralRulerTenthFrom);
  if (shape.pixels <= 0) return {};
  QImage ruler(1, shape.pixels, QImage::Format_ARGB32);
  for (int i = 0; i < shape.pixels; ++i)
    *reinterpret_cast<QRgb*>(ruler.scanLine(shape.pixels - 1 - i)) = RulerPixel(i, shape.dark);
  return ruler;
}

// Multiplying in qint64 keeps ScanDuration · 1000 from overflowing int before the cap. File
// versions that do not start with 'M' always get 12800.
int LateralRulerLength(const TPicInfo& pic) {
  if (pic.FileVersion.startsWith(u'M')) return static_cast<int>(std::min<qint64>(qint64(pic.ScanDuration) * 1000, 10000000));
  return 12800;
}

QString RulerHint() { return Tr("1 ganzer Balken (schwarz od. weiss) = 1 mm"); }

// ---------------------------------------------------------------------------------------------
// Texts

QString DepthMillimetres(double depthMicrometres) {
  // Compared exactly, so 8000.5 does not count as standard and is shown with one decimal ("8.0").
  static constexpr double kStandardDepths[] = {4000, 5000, 8000, 10000, 13000, 16000};
  const bool standard = std::find(std::begin(kStandardDepths), std::end(kStandardDepths), depthMicrometres) !=
                        std::end(kStandardDepths);
  // Example: 7900 µm gives "7.9", 8000 gives "8" and 6000 gives "6.0", because 6 mm is not one of
  // the standard depths.
  return FormatFixed(depthMicrometres / 1000.0, standard ? 0 : 1);
}

// The gain text is taken as given; only the depth part is formatted here.
QString GainDepthText(const QString& gain, double depthMicrometres) {
  return gain + QLatin1Char('\n') + DepthMillimetres(depthMicrometres) + QStringLiteral(" mm");
}

// Time.left(5) cuts "hh:mm:ss" to "hh:mm". A diagnosis of exactly 30 characters is kept whole,
// while 31 characters become 30 followed by "...".
QString EditedCaption(const TPicInfo& pic) {
  QString diagnosis = pic.Diag;
  if (diagnosis.size() > 30) diagnosis = diagnosis.left(30) + QStringLiteral("...");
  return QStringLiteral("%1 / %2 / %3").arg(pic.Date, pic.Time.left(5), diagnosis);
}

// Only whole texts that match exactly are replaced, and only for language 0. Any other text comes
// back unchanged.
QString WithUmlauts(const QString& text, int language) {
  if (language != 0) return text;
  static const std::pair<const char*, const char*> kForms[] = {
      {"Flaeche:", "Fläche:"},
      {"Laengenmessung (Freihandlinie)", "Längenmessung (Freihandlinie)"},
      {"Aktuelle Messung loeschen", "Aktuelle Messung löschen"},
      {"Rechteckgroesse", "Rechteckgröße"},
      {"Kontur Laenge", "Kontur Länge"},
      {"Laenge der hinteren Hautkontur", "Länge der hinteren Hautkontur"},
      {"Diesen Scan schliessen", "Diesen Scan schließen"},
      {"Positionslinie fuer Phasenkorrektur ein/aus", "Positionslinie für Phasenkorrektur ein/aus"},
  };
  // The umlaut forms are written as UTF-8 in the source and decoded with fromUtf8.
  for (const auto& [plain, umlauts] : kForms)
    if (text == QLatin1String(plain)) return QString::fromUtf8(umlauts);
  return text;
}

// ---------------------------------------------------------------------------------------------
// Reduced viewer

ReducedViewer ReducedViewerFor(int deviceCode, const QString& fileVersion, bool autoHautdicke) {
  // Starts with nothing hidden and nothing shown extra. Each of the three checks below only
  // switches flags on.
  ReducedViewer r;
  // Only these two device codes fill the caption and the hide lists.
  r.reduced = deviceCode == 202 || deviceCode == 204;
  if (r.reduced) {
    r.bhfCaption = QStringLiteral("B-Scan");
    r.hiddenControls = {QStringLiteral("btnHF"), QStringLiteral("btnHilbert"), QStringLiteral("btnXView"),
                        QStringLiteral("btnMeas_Rect"), QStringLiteral("btnMeas_skinthickness1")};
    r.hiddenMenuItems = {QStringLiteral("Bildbearbeitung"),
                         QStringLiteral("Hautvolumen (automatisch)"),
                         QStringLiteral("Einstellungen Hautdicke (automatisch)"),
                         QStringLiteral("Epidermisdicke (automatisch)"),
                         QStringLiteral("Veterinaer"),
                         QStringLiteral("Bild drehen"),
                         QStringLiteral("Glaetten"),
                         QStringLiteral("Spratzer"),
                         QStringLiteral("Elastizitaetsauswertung"),
                         QStringLiteral("Volumenmessung ab diesem Scan"),
                         QStringLiteral("Volumenmessung beenden"),
                         QStringLiteral("Rechteckgroesse")};
  }
  // Device 204 also shows btnSkinThickness. It is pressed only when autoHautdicke is set.
  if (deviceCode == 204) {
    r.showSkinThickness = true;
    r.pressSkinThickness = autoHautdicke;
  }
  // The file-version checks do not depend on the device code. A "cos" version hides Messen and
  // cbSmoothLine even on an unreduced device.
  if (fileVersion.contains(QLatin1String("cos"))) {
    r.hideMessenTab = true;
    r.hideSmoothLine = true;
    r.showSkinThickness = true;
  }
  // A "coc" version only adds the skin-thickness button. Both file-version checks can apply to the
  // same version.
  if (fileVersion.contains(QLatin1String("coc"))) r.showSkinThickness = true;
  return r;
}

}  // namespace zep::child
