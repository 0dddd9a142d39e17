#pragma once
// The contour tool of the "Messen" page (tool 10) as a model without widgets: the detection
// region dragged with the mouse, the two sensitivities (the radio groups rgMagneticLeft and
// rgMagneticRight), the line width of "Strichstaerke", the progress bar, the flags and the
// read-outs of PnlMagnetic, the sensitivity raises of the tool and the contour files.
#include "viewer/analysis/Contour.h"
#include "viewer/analysis/ContourFiles.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <functional>
#include <optional>

namespace zep {
class IDialogs;
class TPicInfo;
}  // namespace zep

namespace zep::analysis {

// What a run works on: the viewer's own copy and the current record, the drawing layer of
// img2 (nullptr: nothing drawn), the program-wide density display mode, and the viewer's
// reload of its picture before the run (re-read the scan file, re-apply the adjustment, load
// the shown scan-loop frame; empty for a 3D series entry, which is not reloaded).
struct ContourRunContext {
  TPicInfo& own;
  TPicInfo& current;
  QImage* layer = nullptr;
  int densityMode = 36;
  std::function<void()> reload;
};

class ContourTool {
 public:
  // The texts the tool shows when only one or no boundary was found.
  static QString NeitherFoundText();  // "Weder die obere noch die untere Grenze wurde erkannt"
  static QString NoSurfaceText();     // "Keine Oberfläche erkannt"
  static QString NoBoundaryText();    // "Keine Dermisuntergrenze erkannt"
  // "This function is not for 12 Bit scans available yet."
  static QString Not16BitText();

  ContourRegion region;            // RegionLeft … RegionBottom
  int lineWidth = 3;               // MagneticSize2 … MagneticSize4
  MissingFlags missing;            // SurfaceMissing, BoundaryMissing
  ContourPanelTexts texts;
  ContourDetection last;           // the traces and totals of the last run
  double accumulatedLength = 0;    // the viewer's accumulated length: the surface contour's, µm
  int progress = 0;                // ProgressMagnetic
  std::function<void(int)> onProgress;  // the window repaints its progress bar

  // ContourImageClick: one run with the sensitivities of the current record.
  void Run(const ContourRunContext& context);

  // The radio groups: a new sensitivity (1 … 5) goes into the current record and runs the
  // detection; the same value runs nothing. Returns whether it ran.
  bool SetLeftSensitivity(const ContourRunContext& context, int sensitivity);
  bool SetRightSensitivity(const ContourRunContext& context, int sensitivity);

  // Selecting tool 10: the run, then up to three raises of each sensitivity whose boundary is
  // missing (right first), one further raise of each at most to 5, the message for what is
  // still missing, and the sensitivities into lblLinks and LblRechts. A scan with 16-bit
  // samples gets its message instead and false (the viewer goes back to tool 0).
  bool SelectTool(const ContourRunContext& context, IDialogs& dialogs);
  // The part of SelectTool after its first run, which the sensitivity dialog repeats after
  // setting the sensitivities: the raises, the message, lblLinks and LblRechts.
  void RaiseSensitivities(const ContourRunContext& context, IDialogs& dialogs);

  // The contour files after a run: ContourSaveAll, then ContourSaveSingle.
  bool SaveFiles(const QString& programFolder, const TPicInfo& record, IDialogs& dialogs) const;

  // Dragging the region on img2, in image coordinates. Release forms the region, sets both
  // sensitivities of the record back to 3 and returns true: the viewer selects tool 10 again.
  void Press(QPoint image);
  void Move(QPoint image);
  bool Release(const ContourRunContext& context, QPoint image);
  // The outline drawn while dragging (press to mouse), empty when not dragging.
  QRect DragOutline() const;

 private:
  void SetProgress(int value);
  void ShowSensitivities(const TPicInfo& current);
  ContourWorkspace workspace_;
  std::optional<QPoint> pressed_;
  QPoint mouse_;
};

}  // namespace zep::analysis
