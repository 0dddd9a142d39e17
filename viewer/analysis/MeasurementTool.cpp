/*
 * Drives the active measuring tool on the viewer's drawing layer. Press, Move and Release in layer
 * pixels update a MeasureDrawing, which PaintDrawing renders in red, and the six caption and value
 * rows in texts_, while the numbers come from the functions of Measurement.h. ToCell and ToScreen
 * map between the layer and the 1024 × 384 image cells. The density mode and the active distance
 * are references to the caller's ints and are written back through them. SelectTool resets
 * captions and drawing before a tool's own setup, so each recall selects its tool first and then
 * places the stored measurement.
 */
#include "viewer/analysis/MeasurementTool.h"

#include "common/Dialogs.h"
#include "common/Numbers.h"
#include "viewer/data/PicInfo.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zep::analysis {
namespace {

constexpr int kCells = 1024;
constexpr int kRows = 384;
// Opaque red as ARGB; every stroke of the drawing uses it.
const QRgb kRed = 0xFFFF0000;

// Translations are looked up in the "TfrmChild" context.
QString Tr(const char* text) { return QCoreApplication::translate("TfrmChild", text); }

int Round(double value) { return static_cast<int>(RoundHalfEven(value)); }

}  // namespace

void PaintDrawing(QPainter& painter, const MeasureDrawing& d) {
  // Pen and brush are restored at the end, so the caller's painter settings survive.
  painter.save();
  const QColor red = QColor::fromRgba(kRed);
  if (!d.outline.isEmpty()) {
    // A closed area gets a translucent white fill without pen first, then the red outline over it;
    // an open outline is still being drawn and gets only a polyline.
    if (d.filled) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(255, 255, 255, 75));
      painter.drawPolygon(d.outline);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(red, 1));
    if (d.filled)
      painter.drawPolygon(d.outline);
    else
      painter.drawPolyline(d.outline);
  }
  painter.setPen(QPen(red, 2));
  painter.setBrush(Qt::NoBrush);
  for (const QLine& line : d.lines) painter.drawLine(line);
  if (d.rectangle) painter.drawRect(*d.rectangle);
  // Crosses have 5-pixel arms; CrossFits keeps them inside the layer.
  for (const QPoint& p : d.crosses) {
    painter.drawLine(p + QPoint(-5, 0), p + QPoint(5, 0));
    painter.drawLine(p + QPoint(0, -5), p + QPoint(0, 5));
  }
  // The digits in short strokes, 6 × 10 pixels beside the start.
  painter.setPen(QPen(red, 1));
  for (const auto& [at, digit] : d.digits) {
    // The digit's top-left corner sits 4 pixels right of and 12 above its point.
    const QPoint o = at + QPoint(4, -12);
    switch (digit) {
      case 1:
        painter.drawLine(o + QPoint(3, 0), o + QPoint(3, 10));
        painter.drawLine(o + QPoint(1, 2), o + QPoint(3, 0));
        break;
      case 2:
        painter.drawPolyline(QPolygon({o, o + QPoint(6, 0), o + QPoint(6, 5), o + QPoint(0, 5), o + QPoint(0, 10),
                                       o + QPoint(6, 10)}));
        break;
      // Any digit other than 1 and 2 gets the strokes of a 3.
      default:
        painter.drawPolyline(QPolygon({o, o + QPoint(6, 0), o + QPoint(6, 10), o + QPoint(0, 10)}));
        painter.drawLine(o + QPoint(1, 5), o + QPoint(6, 5));
        break;
    }
  }
  painter.restore();
}

// Both int references must outlive the model; the captions are set before any tool is chosen.
MeasurementToolModel::MeasurementToolModel(const TPicInfo& current, int& densityMode, int& activeDistance, int language,
                                           IDialogs& dialogs, QObject* parent)
    : QObject(parent),
      current_(current),
      densityMode_(densityMode),
      activeDistance_(activeDistance),
      language_(language),
      dialogs_(dialogs) {
  ResetCaptions();
}

QString MeasurementToolModel::German(const char* german, const char* english) const {
  // Language 0 takes the German text as it stands; any other language translates the English one.
  return language_ == 0 ? QString::fromUtf8(german) : Tr(english);
}

// The tools whose measurement StoreSlot can keep; the three-distance and volume tools, and no
// tool, give false.
bool MeasurementToolModel::ShowsSlots() const {
  switch (tool_) {
    case kToolLines:
    case kToolRectangle:
    case kToolFreeForm:
    case kToolLength:
    case kToolDistance:
    case kToolContour: return true;
    default: return false;
  }
}

void MeasurementToolModel::ResetCaptions() {
  static const char* const kCaptions[] = {"Tiefe:", "Breite:", "Diagonale:", "Flaeche:", "Dichte:", "Pixelanzahl:"};
  for (std::size_t i = 0; i < 6; ++i) texts_.captions[i] = Tr(kCaptions[i]);
  // The German captions serve as ASCII translation keys; in German the area caption takes its
  // spelling with the umlaut.
  if (language_ == 0) texts_.captions[kRowArea] = QStringLiteral("Fläche:");
  // −1 means no caption is red.
  texts_.redCaption = -1;
}

void MeasurementToolModel::BlankForDrawing() {
  // The area, density and pixel captions stay for the results of a finished area.
  for (int row : {kRowDepth, kRowWidth, kRowDiagonal}) texts_.captions[std::size_t(row)].clear();
  // No value of the four lines stays beside the drawing tools' captions.
  for (auto& value : texts_.values) value.clear();
}

void MeasurementToolModel::ClearDrawing() { drawing_ = MeasureDrawing(); }

// The returned tool can differ from the requested one: the volume tool without a 3D series yields
// kToolNone.
int MeasurementToolModel::SelectTool(int tool, const RectangleSize& rectangle, bool volumeAvailable) {
  distributionVisible_ = false;
  dragging_ = false;
  ResetCaptions();
  ClearDrawing();
  tool_ = tool;
  switch (tool) {
    case kToolLines:
      break;
    case kToolRectangle:
      // On a scan without depth this shows "PicDepth = 0" and keeps the previous size.
      SetRectangleSize(rectangle);
      break;
    case kToolFreeForm:
      BlankForDrawing();
      clearEnabled_ = true;
      break;
    case kToolLength:
      BlankForDrawing();
      clearEnabled_ = true;
      for (auto& caption : texts_.captions) caption.clear();
      texts_.captions[kRowDiagonal] = German("Länge:", "Length:");
      texts_.values[kRowDiagonal] = MillimetreText(0, 2);
      length_ = 0;
      break;
    case kToolVolume:
      // The volume over a 3D series belongs to the series preview; without one no tool.
      if (!volumeAvailable) tool_ = kToolNone;
      break;
    case kToolDistance:
      for (auto& caption : texts_.captions) caption.clear();
      for (auto& value : texts_.values) value.clear();
      texts_.captions[kRowDiagonal] = Tr("Distanz:");
      texts_.captions[kRowArea] = Tr("Winkelgrad:");
      texts_.values[kRowDiagonal] = MillimetreText(0, 2);
      break;
    case kToolThree:
      // Earlier distances are kept, so the lines of a previous use are drawn again; an active
      // distance outside 1 … 3 starts at 1.
      if (activeDistance_ < 1 || activeDistance_ > 3) activeDistance_ = 1;
      texts_.values[kRowArea].clear();
      texts_.values[kRowPixels].clear();
      ShowThree();
      RedrawThree();
      break;
    default:
      break;
  }
  emit toolChanged(tool_);
  emit changed();
  return tool_;
}

// ---------------------------------------------------------------------------------------------
// Conversions

LayerScale MeasurementToolModel::Scale() const { return ScaleOf(current_.Depth, layer_); }

QPoint MeasurementToolModel::ToCell(QPoint s) const {
  // An empty layer maps every point to cell (0, 0).
  if (layer_.isEmpty()) return {};
  // E.g. a 2048 × 768 layer maps (1000, 300) to (500, 150); the right edge 2048 would round to
  // 1024 and is clamped to 1023.
  return {std::clamp(Round(double(s.x()) * kCells / layer_.width()), 0, kCells - 1),
          std::clamp(Round(double(s.y()) * kRows / layer_.height()), 0, kRows - 1)};
}

QPoint MeasurementToolModel::ToScreen(QPoint cell) const {
  // No clamping here; this undoes ToCell up to rounding.
  return {Round(double(cell.x()) * layer_.width() / kCells), Round(double(cell.y()) * layer_.height() / kRows)};
}

bool MeasurementToolModel::CrossFits(QPoint p) const {
  // True only when both 5-pixel arms of a cross lie strictly inside the layer.
  return p.x() > 5 && p.y() > 5 && p.x() < layer_.width() - 5 && p.y() < layer_.height() - 5;
}

// ---------------------------------------------------------------------------------------------
// Mouse

void MeasurementToolModel::Press(QPoint screen, Qt::MouseButton button) {
  if (button != Qt::LeftButton) return;
  dragging_ = true;
  switch (tool_) {
    case kToolRectangle:
      MoveRectangle(screen);
      break;
    case kToolFreeForm:
      // A new press discards the previous area in both screen and cell form.
      drawing_.outline.clear();
      drawing_.filled = false;
      imagePolygon_.clear();
      points_.clear();
      break;
    case kToolLength:
      ClearDrawing();
      points_ = {screen};
      length_ = 0;
      // A zero-length first line marks the press point before the mouse moves.
      drawing_.lines.push_back(QLine(screen, screen));
      texts_.values[kRowDiagonal] = MillimetreText(0, 2);
      break;
    case kToolDistance:
      lineStart_ = lineEnd_ = screen;
      RedrawDistance(screen);
      break;
    case kToolThree: {
      const std::size_t k = std::size_t(activeDistance_ - 1);
      // Only the active distance restarts; the other two stay as drawn.
      threeStart_[k] = threeEnd_[k] = screen;
      RedrawThree();
      break;
    }
    default:
      // Tools without a drag (four lines, volume, none) return without a change signal.
      dragging_ = false;
      return;
  }
  emit changed();
}

void MeasurementToolModel::Move(QPoint screen) {
  if (!dragging_) return;
  switch (tool_) {
    case kToolRectangle:
      MoveRectangle(screen);
      break;
    case kToolFreeForm:
      // Past kMaxPoints the outline stops growing, matching what StoreSlot can keep.
      if (points_.size() >= std::size_t(TPicInfo::kMaxPoints)) return;
      drawing_.outline << screen;
      // The same point in cells, which EvaluateFreeForm and the volume work on.
      imagePolygon_ << ToCell(screen);
      points_.push_back(screen);
      break;
    case kToolLength:
      if (points_.size() >= std::size_t(TPicInfo::kMaxPoints)) return;
      AddPathSegment(points_.back(), screen);
      points_.push_back(screen);
      break;
    case kToolDistance:
      lineEnd_ = screen;
      RedrawDistance(screen);
      break;
    case kToolThree: {
      const std::size_t k = std::size_t(activeDistance_ - 1);
      threeEnd_[k] = screen;
      const LayerScale s = Scale();
      distances_[k] = Distance(threeStart_[k], screen, s);
      if (k == 0) angle1_ = SignedLineAngle(threeStart_[0], screen, s);
      if (k == 1) {
        const double angle = AngleBetween(angle1_, SignedLineAngle(threeStart_[1], screen, s));
        // The angle and its supplement: 60° shows "(120.0 deg.)      60.0 deg.".
        texts_.values[kRowArea] = QStringLiteral("(") + FormatFixed(180.0 - angle, 1) + QStringLiteral(" deg.)      ") +
                                  FormatFixed(angle, 1) + QStringLiteral(" deg.");
      }
      ShowThree();
      RedrawThree();
      break;
    }
    default:
      return;
  }
  emit changed();
}

void MeasurementToolModel::Release(QPoint screen, Qt::MouseButton button) {
  // A release of another button, or without a drag, is ignored.
  if (button != Qt::LeftButton || !dragging_) return;
  dragging_ = false;
  switch (tool_) {
    case kToolFreeForm:
      FinishFreeForm();
      break;
    case kToolDistance:
      lineEnd_ = screen;
      RedrawDistance(screen);
      // The end cross comes only on release; RedrawDistance draws just the start cross.
      if (CrossFits(screen)) drawing_.crosses.push_back(screen);
      break;
    case kToolThree: {
      const std::size_t k = std::size_t(activeDistance_ - 1);
      // The start becomes the left end, where RedrawThree puts the digit.
      if (threeEnd_[k].x() < threeStart_[k].x()) std::swap(threeStart_[k], threeEnd_[k]);
      // The active distance cycles 1 → 2 → 3 → 1 (3 % 3 + 1 = 1).
      activeDistance_ = activeDistance_ % 3 + 1;
      ShowThree();
      RedrawThree();
      break;
    }
    default:
      break;
  }
  emit changed();
}

void MeasurementToolModel::AddPathSegment(QPoint from, QPoint to) {
  drawing_.lines.push_back(QLine(from, to));
  // The length adds up in µm, each segment scaled by the layer's µm per pixel.
  length_ += Distance(from, to, Scale());
  texts_.values[kRowDiagonal] = MillimetreText(length_, 2);
}

void MeasurementToolModel::RedrawDistance(QPoint current) {
  // Rebuilt on each move, so only the current line shows.
  ClearDrawing();
  if (CrossFits(lineStart_)) drawing_.crosses.push_back(lineStart_);
  drawing_.lines.push_back(QLine(lineStart_, current));
  const LayerScale s = Scale();
  // Distance with three decimals; the angle, measured from the vertical and 90 for a horizontal
  // line, with one.
  texts_.values[kRowDiagonal] = MillimetreText(Distance(lineStart_, current, s), 3);
  texts_.values[kRowArea] = FormatFixed(LineAngle(lineStart_, current, s), 1) + QStringLiteral(" °");
}

void MeasurementToolModel::ShowThree() {
  // All six captions are rewritten, since other tools change them.
  texts_.captions = {Tr("Distanz 1:"), Tr("Distanz 2:"), Tr("Distanz 3:"), Tr("Winkelgrad 1-2:"), Tr("Mittelwert:"),
                     QString()};
  texts_.redCaption = activeDistance_ - 1;
  double sum = 0;
  int count = 0;
  for (std::size_t k = 0; k < 3; ++k) {
    // A distance not yet measured shows 0 with two decimals.
    texts_.values[k] = distances_[k] > 0 ? MillimetreText(distances_[k], 3) : MillimetreText(0, 2);
    if (distances_[k] > 0) {
      sum += distances_[k];
      ++count;
    }
  }
  // The mean counts only measured distances: 1000 and 3000 µm with the third at 0 give "2.000 mm".
  texts_.values[kRowDensity] = count > 0 ? MillimetreText(sum / count, 3) : MillimetreText(0, 2);
}

void MeasurementToolModel::RedrawThree() {
  ClearDrawing();
  for (std::size_t k = 0; k < 3; ++k) {
    // A distance never drawn gets neither a line nor a digit.
    if (threeStart_[k] == threeEnd_[k] && distances_[k] == 0) continue;
    drawing_.lines.push_back(QLine(threeStart_[k], threeEnd_[k]));
    drawing_.digits.push_back({threeStart_[k], int(k) + 1});
  }
}

void MeasurementToolModel::CaptionClicked(int row) {
  // Only the three distance captions select a distance, and only with this tool.
  if (tool_ != kToolThree || row < 0 || row > 2) return;
  activeDistance_ = row + 1;
  ShowThree();
  emit changed();
}

// ---------------------------------------------------------------------------------------------
// Rectangle

bool MeasurementToolModel::SetRectangleSize(const RectangleSize& size) {
  const auto half = RectangleHalfSize(size, current_.Depth, layer_);
  // Without depth no half size can be derived: the user is told and nothing changes.
  if (!half) {
    dialogs_.Information(QStringLiteral("PicDepth = 0"));
    return false;
  }
  rectangleSize_ = size;
  half_ = *half;
  const SizeReadouts r = RectangleSizeReadouts(size);
  texts_.values[kRowDepth] = r.depth;
  texts_.values[kRowWidth] = r.width;
  texts_.values[kRowDiagonal] = r.diagonal;
  texts_.values[kRowArea] = r.area;
  // Density and pixel count wait for the next evaluation at a position.
  texts_.values[kRowDensity].clear();
  texts_.values[kRowPixels].clear();
  emit changed();
  return true;
}

void MeasurementToolModel::MoveRectangle(QPoint screen) {
  const int hx = half_.width(), hy = half_.height();
  // The centre keeps the rectangle inside the layer: width 1024 and half width 100 allow x from
  // 101 to 922; std::max keeps the upper bound from falling below the lower one when the rectangle
  // is wider than the layer.
  const int x = std::clamp(screen.x(), hx + 1, std::max(hx + 1, layer_.width() - hx - 2));
  const int y = std::clamp(screen.y(), hy + 1, std::max(hy + 1, layer_.height() - hy - 1));
  EvaluateRectangleAt({x, y});
}

void MeasurementToolModel::DrawRectangle() {
  ClearDrawing();
  drawing_.rectangle = QRect(centre_ - QPoint(half_.width(), half_.height()), QSize(2 * half_.width(), 2 * half_.height()));
}

RectangleCells MeasurementToolModel::RectangleInCells() const {
  // A record without DPL or Lines falls back to the 1024 × 384 cell grid.
  return CellsFromScreen(centre_, half_, layer_, current_.DPL > 0 ? current_.DPL : kCells,
                         current_.Lines > 0 ? current_.Lines : kRows);
}

void MeasurementToolModel::EvaluateRectangleAt(QPoint centre) {
  centre_ = centre;
  DrawRectangle();
  const RectangleResult r = EvaluateRectangle(current_, RectangleInCells());
  // Kept for the distribution picture and the export.
  counts_ = r.counts;
  texts_.values[kRowDensity] = DensityLabel(densityMode_, r.sums.Density());
  texts_.values[kRowPixels] = QString::number(r.sums.n);
  distributionVisible_ = true;
  emit changed();
}

void MeasurementToolModel::SetDistributionKind(DistributionKind kind) {
  kind_ = kind;
  // Only a distribution already shown is recomputed.
  if (distributionVisible_) EvaluateRectangleAt(centre_);
  emit changed();
}

bool MeasurementToolModel::ExportDistribution() {
  // Evaluated again so the export holds the counts of the current scan and position.
  EvaluateRectangleAt(centre_);
  return analysis::ExportDistribution(current_, counts_, dialogs_);
}

// ---------------------------------------------------------------------------------------------
// Free-form area

void MeasurementToolModel::SetXScan(bool available, bool xShown) {
  xAvailable_ = available;
  xShown_ = xShown;
}

void MeasurementToolModel::FinishFreeForm() {
  // Marks the area closed, so PaintDrawing fills it.
  drawing_.filled = true;
  const FreeFormResult r = EvaluateFreeForm(current_, imagePolygon_);
  freeForm_ = FreeFormReadouts(r, CellArea(current_));
  texts_.values[kRowPixels] = freeForm_.pixelCount;
  texts_.values[kRowDensity] = freeForm_.density;
  texts_.values[kRowArea] = freeForm_.area;
  // No volume from an earlier area survives a new one.
  volume_.reset();
  // The area goes into the row widths of whichever picture is shown; the other array keeps the
  // widths of the last area drawn on the other picture, so the volume pairs one area from each.
  if (xAvailable_ && tool_ == kToolFreeForm) {
    (xShown_ ? xWidths_ : scanWidths_) = CountRowWidths(imagePolygon_);
    volume_ = XScanVolume(scanWidths_, xWidths_);
    texts_.captions[kRowDiagonal] = Tr("Volumen:");
    texts_.values[kRowDiagonal] = VolumeText(*volume_);
  }
}

// ---------------------------------------------------------------------------------------------
// Recalls

void MeasurementToolModel::RecallRectangle(const RectangleCells& stored) {
  // A damaged slot cannot place the rectangle beyond the image.
  const RectangleCells cells{std::clamp(stored.column, 0, kCells - 1), std::clamp(stored.row, 0, kRows - 1),
                             std::clamp(stored.halfColumns, 0, kCells), std::clamp(stored.halfRows, 0, kRows)};
  // Resets the tool with the current size first, then adopts the stored rectangle's own size.
  SelectTool(kToolRectangle, rectangleSize_);
  // The stored rectangle's own size, so that the read-outs and a later drag match it.
  const RectangleSize size = SizeOfCells(cells, current_.Depth);
  // A zero side comes from a zero half size; the current size is then kept.
  if (size.depthSide > 0 && size.lateralSide > 0) SetRectangleSize(size);
  // Half sizes come straight from the stored cells, replacing those SetRectangleSize derived, so
  // the drawn rectangle covers exactly the stored cells.
  half_ = QSize(Round(double(cells.halfColumns) * layer_.width() / kCells), Round(double(cells.halfRows) * layer_.height() / kRows));
  EvaluateRectangleAt(ToScreen({cells.column, cells.row}));
}

namespace {
double StoredScale(int extent, int cells, int stored) {
  // −1 and 0 mean no scale was stored: the points are used as they are.
  if (stored == -1 || stored == 0) return 1.0;
  // Current layer over the layer at storing time: stored 2000 (a 2048-pixel layer) on a 1024-pixel
  // layer gives 1024 · 1000 / 1024 / 2000 = 0.5.
  return double(extent) * 1000.0 / cells / stored;
}
}  // namespace

void MeasurementToolModel::RecallFreeForm(const std::vector<QPoint>& stored, int scaleX, int scaleY) {
  SelectTool(kToolFreeForm);
  const double sx = StoredScale(layer_.width(), kCells, scaleX), sy = StoredScale(layer_.height(), kRows, scaleY);
  drawing_.outline.clear();
  imagePolygon_.clear();
  points_.clear();
  for (const QPoint& p : stored) {
    const QPoint screen(Round(p.x() * sx), Round(p.y() * sy));
    drawing_.outline << screen;
    // Both forms are rebuilt, so FinishFreeForm evaluates the recalled area.
    imagePolygon_ << ToCell(screen);
    points_.push_back(screen);
  }
  FinishFreeForm();
  emit changed();
}

void MeasurementToolModel::RecallPath(const std::vector<QPoint>& stored, int scaleX, int scaleY) {
  SelectTool(kToolLength);
  const double sx = StoredScale(layer_.width(), kCells, scaleX), sy = StoredScale(layer_.height(), kRows, scaleY);
  points_.clear();
  for (const QPoint& p : stored) {
    const QPoint screen(Round(p.x() * sx), Round(p.y() * sy));
    // The first point only starts the path; each later one adds a segment and its length.
    if (!points_.empty()) AddPathSegment(points_.back(), screen);
    points_.push_back(screen);
  }
  emit changed();
}

void MeasurementToolModel::RecallDistance(QPoint startCell, QPoint endCell) {
  SelectTool(kToolDistance);
  lineStart_ = ToScreen(startCell);
  lineEnd_ = ToScreen(endCell);
  RedrawDistance(lineEnd_);
  // The end cross, as a release would add it.
  if (CrossFits(lineEnd_)) drawing_.crosses.push_back(lineEnd_);
  emit changed();
}

// ---------------------------------------------------------------------------------------------
// Clearing, density popup, four lines

bool MeasurementToolModel::Clear() {
  // Declining leaves everything as it was.
  if (!dialogs_.Confirm(QStringLiteral("Wollen Sie die Markierung loeschen?"))) return false;
  if (tool_ == kToolThree) {
    // The three-distance tool loses all three lines and starts again at distance 1.
    distances_ = {};
    threeStart_ = {};
    threeEnd_ = {};
    activeDistance_ = 1;
    texts_.redCaption = -1;
  }
  ClearDrawing();
  imagePolygon_.clear();
  points_.clear();
  // Evaluating the empty polygon resets the area read-outs and drops any volume.
  FinishFreeForm();
  drawing_.filled = false;
  // Clearing ends on the length tool whatever tool was active.
  SelectTool(kToolLength);
  return true;
}

int MeasurementToolModel::ChooseDensityItems(DensityChecks& checks) {
  // ModeFromChecks may also fill in the default check of an empty group in checks.
  densityMode_ = ModeFromChecks(checks);
  // The shown rectangle's density text is rebuilt in the new mode.
  if (tool_ == kToolRectangle && distributionVisible_) EvaluateRectangleAt(centre_);
  emit densityModeChanged(densityMode_);
  emit changed();
  return densityMode_;
}

void MeasurementToolModel::ShowFourLines(const FourLineReadouts& r) {
  // Read-outs of the four lines are ignored while another tool is active.
  if (tool_ != kToolLines) return;
  texts_.values[kRowDepth] = r.depth;
  texts_.values[kRowWidth] = r.width;
  if (r.diagonal) texts_.values[kRowDiagonal] = *r.diagonal;
  if (r.area) texts_.values[kRowArea] = *r.area;
  texts_.values[kRowDensity] = r.density;
  texts_.values[kRowPixels] = r.pixelCount;
  emit changed();
}

}  // namespace zep::analysis
