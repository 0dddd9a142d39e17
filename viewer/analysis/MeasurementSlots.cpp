/*
 * Converts a tool's measurement into the slot fields of a scan record and back, and models the
 * rectangle dialog. StoreSlot picks a slot kind per tool and packs the measurement into the four
 * numbers X1, X2, Y1, Y2, plus the point arrays and point file for areas and paths. RecallSlot
 * unpacks the same four numbers into every recall field and leaves it to the kind which one
 * applies. RectangleDialogModel keeps an area and a slider position whose lateral side is position
 * · 100 µm, derives the depth side from both, and reads and writes them with three presets in the
 * settings section "Rectangle".
 */
#include "viewer/analysis/MeasurementSlots.h"

#include "common/IniFile.h"
#include "common/Numbers.h"
#include "viewer/analysis/MeasurementTool.h"
#include "viewer/analysis/SlotStore.h"
#include "viewer/data/PicInfo.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zep::analysis {
namespace {

int Round(double value) { return static_cast<int>(RoundHalfEven(value)); }

const QString kSection = QStringLiteral("Rectangle");

// The four positions and the kind of slot s.
void Place(TPicInfo& own, std::size_t s, int kind, int x1, int x2, int y1, int y2) {
  own.SlotKind[s] = kind;
  own.SlotX1[s] = x1;
  own.SlotX2[s] = x2;
  own.SlotY1[s] = y1;
  own.SlotY2[s] = y2;
}

}  // namespace

bool StoreSlot(TPicInfo& own, int n, const QString& name, const SlotMeasurement& m, const SlotDisplay& display) {
  // Slots are numbered 1 … 6 for the caller and indexed 0 … 5 here.
  const auto s = std::size_t(n - 1);
  bool saved = true;
  switch (m.tool) {
    case kToolRectangle:
      // Kind 1: X1 column, X2 half columns, Y1 row, Y2 half rows, the order RecallSlot reads back
      // into RectangleCells.
      Place(own, s, 1, m.rectangle.column, m.rectangle.halfColumns, m.rectangle.row, m.rectangle.halfRows);
      own.SlotDensity[s] = m.densityText;
      break;
    case kToolFreeForm:
    case kToolLength: {
      // Areas and paths keep their points in the slot's point file; the rows stay as they were.
      Place(own, s, m.tool, m.tool, m.tool, own.SlotY1[s], own.SlotY2[s]);
      // The kind and both X fields take the tool number itself; points beyond kMaxPoints are
      // dropped.
      const int count = std::min(int(m.points.size()), TPicInfo::kMaxPoints);
      for (int i = 0; i < count; ++i) {
        own.PointX[std::size_t(i)] = m.points[std::size_t(i)].x();
        own.PointY[std::size_t(i)] = m.points[std::size_t(i)].y();
      }
      // An empty point list stores −1.
      own.PointLast = count - 1;
      // Thousandths of a layer pixel per cell: a 2048-pixel-wide layer gives round(2048 · 1000 /
      // 1024) = 2000, which a recall divides by to rescale the points to the layer it then has.
      own.PointScaleX = Round(m.layer.width() * 1000.0 / 1024.0);
      own.PointScaleY = Round(m.layer.height() * 1000.0 / 384.0);
      saved = own.SavePointFile(n);
      break;
    }
    case kToolDistance:
      Place(own, s, 6, m.lineStart.x(), m.lineEnd.x(), m.lineStart.y(), m.lineEnd.y());
      break;
    case kToolThree:
      // Only the kind changes; RecallSlot reads kind 9 back as kind 0 with whatever positions the
      // slot holds.
      own.SlotKind[s] = 9;
      break;
    case kToolContour:
      Place(own, s, 10, m.contourLeft, m.contourRight, m.densityFrom, m.densityTo);
      break;
    default:
      // RecallSlot rebuilds ALines as Y1, X1, X2, Y2, so columns go to X and rows to Y.
      Place(own, s, 0, m.lines.ACol1, m.lines.ACol2, m.lines.ARow1, m.lines.ARow2);
      own.SlotDensity[s] = m.densityText;
      break;
  }
  own.SlotName[s] = name;
  // Without a picture code for the display mode the slot keeps its earlier code.
  if (const auto picture = SlotPictureFor(display.displayMode)) own.SlotPicture[s] = *picture;
  own.SlotPhaseLine[s] = display.phaseLine;
  own.SlotLoopFrame[s] = display.loopFrame;
  return saved;
}

void DeleteSlot(TPicInfo& own, int n) {
  const auto s = std::size_t(n - 1);
  // Kind, density, picture, phase line and loop frame are not reset here.
  own.SlotName[s].clear();
  own.SlotX1[s] = own.SlotX2[s] = own.SlotY1[s] = own.SlotY2[s] = 0;
}

QString DeleteQuestion(const TPicInfo& own, int n) {
  return QStringLiteral("Loesche Messung") + u' ' + QString::number(n) + QStringLiteral(": ") + u'\r' +
         own.SlotName[std::size_t(n - 1)];
}

// The match is exact and case-sensitive; an empty or unknown code gives nullopt, which leaves the
// display mode unchanged on recall.
std::optional<int> ModeOfPicture(const QString& picture) {
  static const std::pair<const char*, int> kModes[] = {{"ptB", 0},    {"ptHF", 1},   {"ptBHil", 2},
                                                       {"ptBSm", 4},  {"ptHFSm", 5}, {"ptBHilSm", 6}};
  for (const auto& [code, mode] : kModes)
    if (picture == QLatin1String(code)) return mode;
  return std::nullopt;
}

// All recall fields come from the same four positions whatever the kind; the kind says which of
// them applies.
SlotRecall RecallSlot(const TPicInfo& own, int n) {
  const auto s = std::size_t(n - 1);
  SlotRecall r;
  switch (own.SlotKind[s]) {
    case 1:
    case 3:
    case 4:
    case 6:
    case 10: r.kind = own.SlotKind[s]; break;
    default: r.kind = 0; break;
  }
  r.phaseLine = own.SlotPhaseLine[s];
  r.loopFrame = own.SlotLoopFrame[s];
  r.displayMode = ModeOfPicture(own.SlotPicture[s]);
  r.lines = ALines{own.SlotY1[s], own.SlotX1[s], own.SlotX2[s], own.SlotY2[s]};
  r.rectangle = RectangleCells{own.SlotX1[s], own.SlotY1[s], own.SlotX2[s], own.SlotY2[s]};
  r.lineStart = QPoint(own.SlotX1[s], own.SlotY1[s]);
  r.lineEnd = QPoint(own.SlotX2[s], own.SlotY2[s]);
  r.contourLeft = own.SlotX1[s];
  r.contourRight = own.SlotX2[s];
  r.densityFrom = own.SlotY1[s];
  r.densityTo = own.SlotY2[s];
  return r;
}

// ---------------------------------------------------------------------------------------------
// Rectangle dialog

void RectangleDialogModel::Load(const IniFile& settings) {
  const int a = settings.ReadInteger(kSection, QStringLiteral("a"), 1000000);
  const int y = settings.ReadInteger(kSection, QStringLiteral("y"), 1000);
  for (int i = 0; i < 3; ++i) {
    const QString n = QString::number(i + 1);
    presetArea_[std::size_t(i)] = settings.ReadInteger(kSection, QStringLiteral("a") + n, 1000000);
    const int lateral = settings.ReadInteger(kSection, QStringLiteral("y") + n, 1000);
    // A stored lateral of 0 becomes 100, so PresetHint never divides by zero.
    presetLateral_[std::size_t(i)] = lateral == 0 ? 100 : lateral;
  }
  // The presets are read before this check; a zero current value falls back to 2000000 µm² at
  // position 14, a lateral of 1400 µm.
  if (a == 0 || y == 0) {
    area_ = 2000000;
    position_ = 14;
    return;
  }
  area_ = a;
  // A stored y of 1049 gives position 10, lateral 1000; the depth fit of SetPosition is not
  // applied on load.
  position_ = std::clamp(Round(y / 100.0), 1, 100);
}

bool RectangleDialogModel::Save(const IniFile& settings) const {
  // y is saved as Lateral(), a multiple of 100, not as the value that was read.
  std::vector<IniFile::Value> values{{kSection, QStringLiteral("a"), QString::number(area_)},
                                     {kSection, QStringLiteral("y"), QString::number(Lateral())}};
  for (std::size_t i = 0; i < 3; ++i) {
    const QString n = QString::number(i + 1);
    values.push_back({kSection, QStringLiteral("a") + n, QString::number(presetArea_[i])});
    values.push_back({kSection, QStringLiteral("y") + n, QString::number(presetLateral_[i])});
  }
  return settings.WriteStrings(values);
}

int RectangleDialogModel::DepthSide() const { return Round(double(area_) / Lateral()); }

void RectangleDialogModel::SetPosition(int position) {
  // E.g. depth 1000 µm and area 2000000: position 14 gives a depth side of 1429, so the position
  // rises to 20, where 2000000 / 2000 = 1000 fits; at 100 it stops whether or not the side fits.
  position_ = std::clamp(position, 1, 100);
  // The depth side must fit into the scan: the lateral side grows until it does.
  while (depth_ > 0 && DepthSide() > depth_ && position_ < 100) ++position_;
}

void RectangleDialogModel::ChooseArea(int index) {
  if (index < 0 || index >= int(kAreas.size())) return;
  area_ = kAreas[std::size_t(index)];
  // With enough depth, 500000 µm² gives side 707, position 7, lateral 700 and depth side 714.
  const int side = Round(std::sqrt(double(area_)));
  SetPosition(Round(side / 100.0));
}

void RectangleDialogModel::LoadPreset(int n) {
  area_ = presetArea_[std::size_t(n - 1)];
  SetPosition(Round(presetLateral_[std::size_t(n - 1)] / 100.0));
}

void RectangleDialogModel::StorePreset(int n) {
  presetArea_[std::size_t(n - 1)] = area_;
  presetLateral_[std::size_t(n - 1)] = Lateral();
}

QString RectangleDialogModel::PresetHint(int n) const {
  const int lateral = presetLateral_[std::size_t(n - 1)];
  return QString::number(Round(double(presetArea_[std::size_t(n - 1)]) / lateral)) + QStringLiteral(" x ") +
         QString::number(lateral);
}

int RectangleDialogModel::AreaIndex() const {
  const auto it = std::find(kAreas.begin(), kAreas.end(), area_);
  return it == kAreas.end() ? -1 : int(it - kAreas.begin());
}

QImage RectangleDialogModel::Preview(const QImage& image) const {
  // A null image gives a black canvas; any other is stretched to exactly 1024 × 384 without
  // keeping its aspect.
  QImage preview = image.isNull() ? QImage(1024, 384, QImage::Format_ARGB32)
                                  : image.scaled(1024, 384).convertToFormat(QImage::Format_ARGB32);
  if (image.isNull()) preview.fill(Qt::black);
  if (depth_ <= 0) return preview;
  // Depth runs across (depth_ µm over 1024 pixels), lateral down (12800 µm over 384): depth 4000
  // with sides 1000 × 1000 gives hw = 1024 / 4 / 2 = 128 and hh = 384 / 12.8 / 2 = 15.
  const int hw = Round(1024.0 / (depth_ / DepthSide()) / 2.0);
  const int hh = Round(384.0 / (12800.0 / Lateral()) / 2.0);
  QPainter painter(&preview);
  painter.setPen(QPen(QColor(255, 0, 0), 3));
  painter.drawRect(QRect(512 - hw, 192 - hh, 2 * hw, 2 * hh));
  return preview;
}

}  // namespace zep::analysis
