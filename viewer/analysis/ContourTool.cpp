/*
 * Runs the contour detection for the viewer and keeps its results, flags and panel texts. Run
 * resets the last result, reloads the picture, detects with clamped sensitivities, draws, updates
 * the missing flags and takes the read-outs of a complete run. The sensitivity setters write into
 * the current record and rerun only on a change. SelectTool and RaiseSensitivities rely on this to
 * retry with higher sensitivities while a contour is missing. Press, Move and Release track a
 * mouse drag that forms the detection region.
 */
#include "viewer/analysis/ContourTool.h"

#include "common/Dialogs.h"
#include "viewer/data/PicInfo.h"

#include <algorithm>

namespace zep::analysis {

QString ContourTool::NeitherFoundText() {
  return QStringLiteral("Weder die obere noch die untere Grenze wurde erkannt");
}
QString ContourTool::NoSurfaceText() { return QStringLiteral("Keine Oberfläche erkannt"); }
QString ContourTool::NoBoundaryText() { return QStringLiteral("Keine Dermisuntergrenze erkannt"); }
QString ContourTool::Not16BitText() { return QStringLiteral("This function is not for 12 Bit scans available yet."); }

void ContourTool::SetProgress(int value) {
  progress = value;
  if (onProgress) onProgress(value);
}

void ContourTool::Run(const ContourRunContext& c) {
  // Progress goes 1, 2 and 4 before the detection, which reports its own values through the
  // lambda. It then goes 90, 95 and 100, and ends at 0.
  SetProgress(1);
  last = {};
  SetProgress(2);
  if (c.reload) c.reload();
  SetProgress(4);
  // Only copies are clamped for the detection; the record keeps its stored sensitivities, and
  // those are what UpdateMissingFlags receives.
  const int left = std::clamp(c.current.ContourSensLeft, 1, 5);
  const int right = std::clamp(c.current.ContourSensRight, 1, 5);
  last = DetectContours(c.own, left, right, region, workspace_, [this](int value) { SetProgress(value); });
  // A DPL or Lines of 0 is written back into the current record as 1024 or 384 before drawing.
  if (c.current.DPL == 0) c.current.DPL = 1024;
  if (c.current.Lines == 0) c.current.Lines = 384;
  if (c.layer) DrawContours(*c.layer, last, region, lineWidth, c.current.DPL, c.current.Lines);
  SetProgress(90);
  UpdateMissingFlags(missing, last, c.current.ContourSensLeft, c.current.ContourSensRight);
  SetProgress(95);
  SetProgress(100);
  // With a failed trace the result is empty, so the panel texts and accumulatedLength keep their
  // previous values. The length is replaced by the surface length, not added to it.
  if (const auto readouts = EvaluateContours(last, region, c.current.Depth, c.densityMode,
                                             static_cast<int>(c.current.DensityFrom),
                                             static_cast<int>(c.current.DensityTo))) {
    ApplyReadouts(texts, *readouts);
    accumulatedLength = readouts->surfaceLength;
  }
  SetProgress(0);
}

bool ContourTool::SetLeftSensitivity(const ContourRunContext& c, int sensitivity) {
  sensitivity = std::clamp(sensitivity, 1, 5);
  // The comparison uses the clamped value, so asking for 6 while the record holds 5 gives 5 and
  // runs nothing.
  if (c.current.ContourSensLeft == sensitivity) return false;
  c.current.ContourSensLeft = sensitivity;
  Run(c);
  return true;
}

bool ContourTool::SetRightSensitivity(const ContourRunContext& c, int sensitivity) {
  sensitivity = std::clamp(sensitivity, 1, 5);
  if (c.current.ContourSensRight == sensitivity) return false;
  c.current.ContourSensRight = sensitivity;
  Run(c);
  return true;
}

void ContourTool::ShowSensitivities(const TPicInfo& current) {
  texts.lblLinks = QString::number(current.ContourSensLeft);
  texts.LblRechts = QString::number(current.ContourSensRight);
}

bool ContourTool::SelectTool(const ContourRunContext& c, IDialogs& dialogs) {
  // A 16-bit scan is refused before any run, and only the message is shown.
  if (c.current.TypeCode == ScanType::Raw16) {
    dialogs.Information(Not16BitText());
    return false;
  }
  Run(c);
  RaiseSensitivities(c, dialogs);
  return true;
}

void ContourTool::RaiseSensitivities(const ContourRunContext& c, IDialogs& dialogs) {
  // Each call reruns and refreshes the flags, so the loop stops once the boundary is found or the
  // sensitivity reaches 5. For example, from 3 it reaches 4, then 5, then stops.
  for (int i = 0; i < 3 && missing.boundary && c.current.ContourSensRight < 5; ++i)
    SetRightSensitivity(c, c.current.ContourSensRight + 1);
  for (int i = 0; i < 3 && missing.surface && c.current.ContourSensLeft < 5; ++i)
    SetLeftSensitivity(c, c.current.ContourSensLeft + 1);
  // One more raise of each, without looking at the limit: the radio group stops at 5, and an
  // index that does not change runs nothing.
  if (missing.boundary) SetRightSensitivity(c, c.current.ContourSensRight + 1);
  if (missing.surface) SetLeftSensitivity(c, c.current.ContourSensLeft + 1);
  // The message reflects the flags left after every raise.
  if (missing.surface && missing.boundary)
    dialogs.Information(NeitherFoundText());
  else if (missing.surface)
    dialogs.Information(NoSurfaceText());
  else if (missing.boundary)
    dialogs.Information(NoBoundaryText());
  // Shows the sensitivities the raises left in the record.
  ShowSensitivities(c.current);
}

bool ContourTool::SaveFiles(const QString& programFolder, const TPicInfo& record, IDialogs& dialogs) const {
  // Both saves are attempted even when the first fails, and each shows its own error.
  const bool all = ContourSaveAll(programFolder, record, texts, dialogs);
  const bool single = ContourSaveSingle(record, texts, dialogs);
  return all && single;
}

void ContourTool::Press(QPoint image) {
  pressed_ = image;
  mouse_ = image;
}

void ContourTool::Move(QPoint image) { mouse_ = image; }

bool ContourTool::Release(const ContourRunContext& c, QPoint image) {
  // A release without a press changes nothing.
  if (!pressed_) return false;
  // The sensitivities go back to 3 here, but nothing runs; the viewer's new selection of the tool
  // does the run.
  c.current.ContourSensLeft = 3;
  c.current.ContourSensRight = 3;
  region = RegionFromDrag(*pressed_, image);
  pressed_.reset();
  return true;
}

QRect ContourTool::DragOutline() const {
  if (!pressed_) return {};
  // Normalized, so a drag up or to the left still gives a positive width and height.
  return QRect(*pressed_, mouse_).normalized();
}

}  // namespace zep::analysis
