#pragma once
// The six measurement slots of a scan as the slot buttons of "Messen" use them: what a stored
// measurement writes into the slot fields by the tool it was made with, what a recall gives
// back (display mode, phase line, scan-loop frame and the measurement), the question of a
// delete, and the rectangle dialog's sizes and presets in the settings file.
#include "viewer/analysis/ALines.h"
#include "viewer/analysis/Measurement.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace zep {
class TPicInfo;
class IniFile;
}  // namespace zep

namespace zep::analysis {

// The measurement of the active tool, as a slot keeps it. Positions in image cells except the
// points of the free-form and path tools, which are screen pixels of a layer of size `layer`.
struct SlotMeasurement {
  int tool = 0;
  ALines lines;                // tool 0 and any tool without a slot kind of its own
  RectangleCells rectangle;    // tool 1
  QPoint lineStart, lineEnd;   // tool 6
  QString densityText;         // tools 0 and 1: the density read-out shown
  std::vector<QPoint> points;  // tools 3 and 4
  QSize layer{1024, 384};
  int contourLeft = 3, contourRight = 3;  // tool 10: sensitivities and density factor range
  int densityFrom = 10, densityTo = 50;
};
// What the viewer showed while the measurement was made.
struct SlotDisplay {
  int displayMode = 0;
  int phaseLine = 0;  // PhaseLine while cbSmoothLine is checked, else 0
  int loopFrame = 0;  // the shown scan-loop frame while btnScanLoop is visible, else 0
};

// Fills slot n (1 … 6) of the own copy; tools 3 and 4 write the slot's point file as well
// (false when that failed; the slot is filled all the same, as the save follows).
bool StoreSlot(TPicInfo& own, int n, const QString& name, const SlotMeasurement& m, const SlotDisplay& display);
// Empties slot n: name, X1, X2, Y1, Y2.
void DeleteSlot(TPicInfo& own, int n);
// "Loesche Messung n: \r<name>".
QString DeleteQuestion(const TPicInfo& own, int n);

// What a recall of slot n restores.
struct SlotRecall {
  int kind = 0;                 // 0 (also 9 and unknown kinds), 1, 3, 4, 6, 10
  int phaseLine = 0;            // 0: cbSmoothLine unchecked
  int loopFrame = 0;
  std::optional<int> displayMode;  // from SlotPicture; nullopt keeps the mode
  ALines lines;                 // kind 0
  RectangleCells rectangle;     // kind 1
  QPoint lineStart, lineEnd;    // kind 6
  int contourLeft = 0, contourRight = 0, densityFrom = 0, densityTo = 0;  // kind 10
};
SlotRecall RecallSlot(const TPicInfo& own, int n);
// The display mode a picture code stands for: "ptB" 0, "ptHF" 1, "ptBHil" 2, "ptBSm" 4,
// "ptHFSm" 5, "ptBHilSm" 6.
std::optional<int> ModeOfPicture(const QString& picture);

// ---- the rectangle dialog TfrmRechteckform ----
class RectangleDialogModel {
 public:
  // The seven areas of rgRechteckflaeche, square micrometres.
  static constexpr std::array<int, 7> kAreas{500000, 1000000, 2000000, 4000000, 6000000, 8000000, 10000000};

  // depth: the scan's depth in µm (the depth side never exceeds it).
  explicit RectangleDialogModel(double depth) : depth_(depth) {}
  // Section "Rectangle": a, y (current), a1 … y3 (presets).
  void Load(const IniFile& settings);
  bool Save(const IniFile& settings) const;

  void ChooseArea(int index);
  void SetPosition(int position);  // sbRechteckForm, 1 … 100
  void LoadPreset(int n);          // left release of btnRechteckStore1 … 3
  void StorePreset(int n);         // right release
  QString PresetHint(int n) const;  // round(area / lateral) + " x " + lateral

  int Area() const { return area_; }
  int Position() const { return position_; }
  int Lateral() const { return position_ * 100; }
  int DepthSide() const;
  RectangleSize Size() const { return {DepthSide(), Lateral()}; }
  // The index of rgRechteckflaeche for the area, -1 when it is none of the seven.
  int AreaIndex() const;
  // The viewer's image (1024 × 384) with the rectangle centred at (512, 192), outlined in red,
  // three pixels thick.
  QImage Preview(const QImage& image) const;

 private:
  double depth_;
  int area_ = 2000000;
  int position_ = 14;
  std::array<int, 3> presetArea_{1000000, 1000000, 1000000};
  std::array<int, 3> presetLateral_{1000, 1000, 1000};
};

}  // namespace zep::analysis
