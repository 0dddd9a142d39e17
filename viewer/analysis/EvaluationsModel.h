#pragma once
// The skin evaluations of one open viewer, as a model without widgets: the automatic skin
// thickness behind btnSkinThickness (and AutoHautdicke), the skin analysis behind
// btnSkinAnalyse and F6 with its band menu, the skin thickness diagram of the "A-Bild" page,
// and the contour tool of the "Messen" page with its panel, dialogs and files. It works on the
// viewer's model (ChildModel): it sets the display, moves the lines and hands its drawings to
// the viewer's overlay; the window connector (ViewerEvaluations) shows the dialogs it asks for.
#include "viewer/analysis/ContourTool.h"
#include "viewer/analysis/SkinAnalysis.h"
#include "viewer/analysis/SkinThickness.h"
#include "viewer/analysis/ThicknessDiagram.h"
#include "viewer/main/ViewerContext.h"

#include <QImage>
#include <QPoint>
#include <QSize>
#include <array>
#include <optional>

namespace zep::child {
class ChildModel;
}

namespace zep::analysis {

class EvaluationsModel {
 public:
  // The overlay owner name of the contour tool's drawings.
  static const QString kContourOverlay;
  // The measurement tool number of the contour tool.
  static constexpr int kContourTool = 10;

  EvaluationsModel(child::ChildModel& viewer, const ViewerContext& context);

  // ---- btnSkinThickness, AutoHautdicke ----
  // The automatic measurement (AutoHautdicke at the first show, a scan-loop frame shown while
  // btnSkinThickness is down, the button's press).
  bool MeasureSkinThickness();
  // Pressed: the automatic measurement. The viewer ends on "A-Bild" in display mode 4 with
  // btnB, btnSmooth and btnSumA down, the band and the detected columns as its A lines, and the
  // thickness in "Tiefe:". False when the scan is too shallow (the message was shown).
  bool PressSkinThickness();
  // Released: btnSumA and btnSmooth up, display mode 0, the plot for ARow1 alone.
  void ReleaseSkinThickness();
  bool SkinThicknessPressed() const;
  const ThicknessResult& LastThickness() const { return lastThickness_; }

  // ---- skin analysis ----
  // The run up to its dialog: the results, the three slots stored, the viewer on "A-Bild" in
  // display mode 4 with the whole skin's lines.
  AnalysisResult BeginAnalysis();
  // After the dialog: the M lines take the A lines, "A-Bild" is shown, the analysis export and
  // the picture are written. False when a file could not be written (after its message).
  bool FinishAnalysis(const AnalysisResult& result);
  // The slots (0-based, -1: none free) the last run stored its three measurements in.
  const std::array<int, 3>& StoredSlots() const { return storedSlots_; }
  // PopupSkinAnalyse: its items work on "A-Bild" while btnSumA is down; the band 10 … 373 checks
  // "Horizontale Linien auf Standard", any other "Aktuelle horizontale Linien speichern".
  bool BandItemsEnabled() const;
  bool StandardBandChecked() const;
  // The items: true when the band was set and the analysis is to run.
  bool SetStandardBand();
  bool SaveCurrentBand();

  // ---- the skin thickness diagram ----
  // The small chart of the patient's sex from the program folder (null when missing).
  const QImage& DiagramIcon() const { return icon_; }
  // A left click: the age from the birthday and the marks for the thickness the depth read-out
  // of the A lines gives; the message is shown here when the age is out of range. The chart
  // returned has the marks drawn (null: the message was shown), and the icon keeps them.
  QImage OpenDiagram();
  // A right press: display mode 4 with its switches, the band 10 … 373 and one detection; then
  // the diagram as for a left click.
  QImage DiagramFromStandardBand();

  // ---- the contour tool (tool 10 of "Messen") ----
  ContourTool& Contour() { return contour_; }
  const ContourTool& Contour() const { return contour_; }
  // The size of img2 in screen pixels: the drawing layer's size.
  void SetLayerSize(QSize size);
  const QImage& ContourLayer() const { return layer_; }
  // Selecting tool 10 (btnMeas_Magnetic, btnKontur, a line width, a drawn region): btnSmooth
  // up, the detection with its sensitivity raises and messages, the drawing, the contour files.
  // False for a 16-bit scan (its message shown, the viewer back on tool 0).
  bool SelectContourTool();
  // Another tool of "Messen": the contours leave the picture.
  void LeaveContourTool();
  bool ContourToolActive() const { return contourActive_; }
  // "Strichstaerke": the line width 2, 3 or 4, then tool 10 again.
  void SetLineWidth(int width);
  // Drawing the region on img2, in image coordinates.
  void ContourPress(QPoint image);
  void ContourMove(QPoint image);
  void ContourRelease(QPoint image);
  // The sensitivity dialog's choice: each changed side runs the detection, then the raises and
  // messages of the tool and the files.
  void ChooseSensitivities(int left, int right);
  // The radio groups rgMagneticLeft and rgMagneticRight (item index = sensitivity − 1).
  void ClickLeftIndex(int index);
  void ClickRightIndex(int index);
  // The density factor dialog's range, then a run and the files.
  void SetDensityRange(int from, int to);
  // A right press on the panel "Empfindlichkeit": ContourSaveSelected.
  bool SaveSelected();

 private:
  PhaseSetup Phase() const;
  ContourRunContext RunContext();
  void ShowContours();
  void SaveContourFiles();
  void ShowThicknessDisplay(const ALines& lines);
  child::ChildModel& viewer_;
  ViewerContext context_;
  bool thicknessPressed_ = false;
  ThicknessResult lastThickness_;
  std::array<int, 3> storedSlots_{-1, -1, -1};
  QImage icon_;
  ContourTool contour_;
  QImage layer_;
  bool contourActive_ = false;
};

}  // namespace zep::analysis
