#pragma once
// The measurement tools of the "Messen" page as a UI model without widgets: which tool is
// selected, what a press, move and release of the left button do in screen pixels of the
// drawing layer, the drawing layer's content as data, the six read-out captions and values of
// the tool panel, the value distribution of the rectangle and the free-form area's popup
// texts. The window forwards mouse events and shows what the model holds; tests drive it the
// same way. The four cursor lines (tool 0) stay the viewer model's; their read-outs are
// EvaluateFourLines.
#include "viewer/analysis/Measurement.h"

#include <QLine>
#include <QObject>
#include <QPoint>
#include <QPolygon>
#include <QSize>
#include <QString>
#include <array>
#include <optional>
#include <vector>

class QPainter;

namespace zep {
class TPicInfo;
class IDialogs;
}  // namespace zep

namespace zep::analysis {

// The tool codes: the Tag of the tool buttons of pnlRight_2.
enum MeasureTool : int {
  kToolLines = 0,      // btnMeas_Line, four cursor lines
  kToolRectangle = 1,  // btnMeas_Rect, rectangle of defined size
  kToolFreeForm = 3,   // btnMeas_Poly
  kToolLength = 4,     // btnSelect, free-hand length
  kToolVolume = 5,     // sbVolume (3D series)
  kToolDistance = 6,   // btnLine, straight distance with angle
  kToolThree = 9,      // btnMeas_skinthickness1, three distances
  kToolContour = 10,   // btnMeas_Magnetic
  kToolNone = 12,
};

// What the drawing layer holds, in screen pixels of the layer; red, lines 2 pixels wide.
struct MeasureDrawing {
  std::vector<QLine> lines;
  std::vector<QPoint> crosses;                    // 10 pixels wide
  std::vector<std::pair<QPoint, int>> digits;     // the digits 1 … 3 of the three distances
  QPolygon outline;                               // free-form polygon
  bool filled = false;                            // closed and filled with white at alpha 75
  std::optional<QRect> rectangle;                 // the rectangle tool's outline
  bool Empty() const { return lines.empty() && crosses.empty() && digits.empty() && outline.isEmpty() && !rectangle; }
};
// Paints the drawing over a picture of the layer's size.
void PaintDrawing(QPainter& painter, const MeasureDrawing& drawing);

// The read-outs of pnlRight_2: captions and values of the six rows ("Tiefe:", "Breite:",
// "Diagonale:", "Flaeche:", "Dichte:", "Pixelanzahl:"); one caption may be red (tool 9).
struct PanelTexts {
  std::array<QString, 6> captions;
  std::array<QString, 6> values;
  int redCaption = -1;
};
enum ReadoutRow { kRowDepth = 0, kRowWidth = 1, kRowDiagonal = 2, kRowArea = 3, kRowDensity = 4, kRowPixels = 5 };

class MeasurementToolModel : public QObject {
  Q_OBJECT
 public:
  // current: the record the evaluations read (the viewer's current scan record); densityMode
  // (DichteView) and activeDistance are shared by all viewers; language 0 is German.
  MeasurementToolModel(const TPicInfo& current, int& densityMode, int& activeDistance, int language, IDialogs& dialogs,
                       QObject* parent = nullptr);

  // ---- tool selection ----
  // A click of a tool button. rectangle: the size of tool 1 (RectangleFromArea of the
  // settings' section "Rectangle"); volumeAvailable:
  // a 3D series preview is open (tool 5). Returns the tool that is selected afterwards.
  int SelectTool(int tool, const RectangleSize& rectangle = {}, bool volumeAvailable = false);
  int Tool() const { return tool_; }
  // The slot buttons are shown with the tools 0, 1, 3, 4, 6 and 10; the arrow pad with tool 0.
  bool ShowsSlots() const;
  bool ShowsArrowPad() const { return tool_ == kToolLines; }
  bool ClearEnabled() const { return clearEnabled_; }

  // ---- mouse, in screen pixels of the drawing layer ----
  void SetLayer(QSize layer) { layer_ = layer; }
  QSize Layer() const { return layer_; }
  void Press(QPoint screen, Qt::MouseButton button);
  void Move(QPoint screen);
  void Release(QPoint screen, Qt::MouseButton button);
  bool Dragging() const { return dragging_; }

  // ---- the rectangle tool ----
  // Sets the size and its read-outs; false ("PicDepth = 0" shown) when the scan has no depth.
  bool SetRectangleSize(const RectangleSize& size);
  const RectangleSize& RectangleSizeUm() const { return rectangleSize_; }
  QPoint RectangleCentre() const { return centre_; }
  QSize RectangleHalf() const { return half_; }
  // The rectangle in image cells of the record, as a slot stores it.
  RectangleCells RectangleInCells() const;
  // Runs the rectangle evaluation at a centre in screen pixels.
  void EvaluateRectangleAt(QPoint centre);
  bool DistributionVisible() const { return distributionVisible_; }
  const Distribution& DistributionCounts() const { return counts_; }
  DistributionKind Kind() const { return kind_; }
  // Choosing a kind of PopupWerteverteilung evaluates the rectangle at the last centre again.
  void SetDistributionKind(DistributionKind kind);
  QImage DistributionImage() const { return DistributionPicture(counts_, kind_); }
  // A click on the distribution: the last rectangle again, then the export file.
  bool ExportDistribution();

  // ---- free-form area and paths ----
  const std::vector<QPoint>& PointList() const { return points_; }
  const QPolygon& ImagePolygon() const { return imagePolygon_; }
  const FreeFormTexts& FreeForm() const { return freeForm_; }
  // The X-scan pair: available while btnXView is visible and the free-form tool is down; the
  // filled rows of the next releases are counted for the X companion while xShown.
  void SetXScan(bool available, bool xShown);
  std::optional<double> Volume() const { return volume_; }

  // ---- lines ----
  QPoint LineStart() const { return lineStart_; }
  QPoint LineEnd() const { return lineEnd_; }
  double Length() const { return length_; }
  const std::array<double, 3>& Distances() const { return distances_; }
  // The captions "Tiefe:", "Breite:", "Diagonale:" choose distance 1, 2 or 3 (tool 9 only).
  void CaptionClicked(int row);

  // ---- recalls of stored measurements (screen points on the current layer) ----
  void RecallRectangle(const RectangleCells& cells);
  // The stored points with the stored scale factors (-1: unknown, taken as 1).
  void RecallFreeForm(const std::vector<QPoint>& points, int scaleX, int scaleY);
  void RecallPath(const std::vector<QPoint>& points, int scaleX, int scaleY);
  // Start and end in image cells.
  void RecallDistance(QPoint startCell, QPoint endCell);

  // ---- clearing ----
  // btnM_Clear: asks; on Yes clears the drawing and the polygons, evaluates the empty
  // polygon and selects the free-hand length tool. False when the user said No.
  bool Clear();

  // ---- density popup ----
  // An item of TntPopupDichte was chosen: the checks as they are afterwards; returns the mode.
  int ChooseDensityItems(DensityChecks& checks);

  // ---- what the window shows ----
  const MeasureDrawing& Drawing() const { return drawing_; }
  const PanelTexts& Texts() const { return texts_; }
  // The read-outs of tool 0, computed by the four-line evaluation, into the panel.
  void ShowFourLines(const FourLineReadouts& readouts);

 signals:
  void changed();
  void toolChanged(int tool);
  void densityModeChanged(int mode);

 private:
  void ResetCaptions();
  void BlankForDrawing();
  void ClearDrawing();
  void RedrawDistance(QPoint current);
  void RedrawThree();
  void ShowThree();
  void FinishFreeForm();
  void DrawRectangle();
  void MoveRectangle(QPoint screen);
  QPoint ToCell(QPoint screen) const;
  QPoint ToScreen(QPoint cell) const;
  LayerScale Scale() const;
  bool CrossFits(QPoint p) const;
  void AddPathSegment(QPoint from, QPoint to);
  QString German(const char* german, const char* english) const;

  const TPicInfo& current_;
  int& densityMode_;
  int& activeDistance_;
  int language_;
  IDialogs& dialogs_;

  int tool_ = kToolLines;
  QSize layer_{1024, 384};
  bool dragging_ = false;
  bool clearEnabled_ = false;
  MeasureDrawing drawing_;
  PanelTexts texts_;

  RectangleSize rectangleSize_;
  QPoint centre_;
  QSize half_;
  bool distributionVisible_ = false;
  Distribution counts_{};
  DistributionKind kind_ = DistributionKind::Logarithmisch;

  std::vector<QPoint> points_;
  QPolygon imagePolygon_;
  FreeFormTexts freeForm_;
  bool xAvailable_ = false;
  bool xShown_ = false;
  RowWidths scanWidths_{};
  RowWidths xWidths_{};
  std::optional<double> volume_;

  QPoint lineStart_, lineEnd_;
  double length_ = 0;
  std::array<QPoint, 3> threeStart_{}, threeEnd_{};
  std::array<double, 3> distances_{};
  double angle1_ = 0;
};

}  // namespace zep::analysis
