/*
 * Drives the skin evaluations of one viewer through its ChildModel: it switches pages, display
 * modes and buttons, moves the line sets, fills read-outs and hands overlay shapes to the viewer,
 * while the measuring itself comes from the analysis functions it calls. The thickness path
 * measures, keeps the last result and shows mode 4 with its band. The analysis stores slots only
 * for plain scans and writes its files after the dialog, and the diagram reads the thickness back
 * from the A lines the display has just set. The contour tool keeps one drawing layer that every
 * run reaches through RunContext, and most contour changes end by redrawing the overlay and saving
 * the contour files. Band choices are written into context_.settings, which BeginAnalysis and
 * StandardBandChecked read.
 */
#include "viewer/analysis/EvaluationsModel.h"

#include "common/Dialogs.h"
#include "common/ProgramFolder.h"
#include "viewer/child/ChildModel.h"
#include "viewer/data/PicInfo.h"
#include "viewer/main/UnitGlobal.h"

#include <QDir>
#include <cstdlib>

namespace zep::analysis {
namespace {

// Size of the blank chart used when the chart artwork cannot be loaded.
constexpr int kChartWidth = 481;
constexpr int kChartHeight = 320;
// The band of the standard item and of the diagram's right press.
constexpr int kStandardRow1 = 10;
// OpenDiagram and DiagramFromStandardBand use these rows as the band; StandardBandChecked compares
// the saved band with them.
constexpr int kStandardRow2 = 373;
// A band of the user's own is saved only when it is wider than this, in rows.
constexpr int kSmallestSavedBand = 50;

// Carry the four line positions between the viewer's LineSet and the analysis's ALines; both
// conversions list them as row 1, column 1, column 2, row 2.
ALines ToALines(const child::LineSet& l) { return {l.row1, l.col1, l.col2, l.row2}; }
child::LineSet ToLineSet(const ALines& l) { return {l.ARow1, l.ACol1, l.ACol2, l.ARow2}; }

// True for both series frame type codes; RunContext uses it to keep the drawing layer of a series
// slice after a reload.
bool SeriesSlice(const TPicInfo& pic) {
  return pic.TypeCode == ScanType::SeriesFrame || pic.TypeCode == ScanType::OldSeriesFrame;
}

}  // namespace

// Owner name under which every contour drawing is handed to the viewer's overlay, so an empty list
// under it replaces them.
const QString EvaluationsModel::kContourOverlay = QStringLiteral("contour");

EvaluationsModel::EvaluationsModel(child::ChildModel& viewer, const ViewerContext& context)
    : viewer_(viewer), context_(context) {
  // The viewer is created for the scan the current record holds; its icon goes by that sex.
  icon_ = QImage(QDir(context_.paths.programFolder).filePath(ChartFileName(context_.current.Sex, true)));
}

// Built fresh on each call, so every run sees the viewer's present phase start and the context's
// Hilbert choice.
PhaseSetup EvaluationsModel::Phase() const { return {viewer_.PhaseStart(), context_.viewer.newHilbert}; }

// ---------------------------------------------------------------------------------------------
// Skin thickness

void EvaluationsModel::ShowThicknessDisplay(const ALines& lines) {
  // Starts from the viewer's buttons, so switches not set here keep their state.
  child::Buttons buttons = viewer_.ButtonState();
  buttons.b = true;
  buttons.hf = false;
  buttons.hilbert = false;
  buttons.smooth = true;
  buttons.sumA = true;
  // The thickness button stays down if the viewer already has it down or this model pressed it.
  buttons.skinThickness = buttons.skinThickness || thicknessPressed_;
  // The page and mode go first, then the lines; the read-outs are fetched only after that, so just
  // the depth is replaced and the other values come from the new display.
  viewer_.SetPage(child::Page::A);
  viewer_.SetDisplay(4, buttons);
  viewer_.SetLines(child::Page::A, ToLineSet(lines));
  // The depth read-out shows the thickness; the other read-outs are the measurements' own.
  child::Readouts readouts = viewer_.CurrentReadouts();
  readouts.depth = DepthText(DepthDistance(viewer_.Own(), lines));
  viewer_.SetReadouts(readouts);
}

// The measurement works on the A lines as they stand; on failure lastThickness_ keeps the previous
// result and the display is left alone.
bool EvaluationsModel::MeasureSkinThickness() {
  ThicknessResult result = AutoThickness(viewer_.Own(), viewer_.Current(), context_.settings,
                                         ToALines(viewer_.ALines()), Phase(), context_.dialogs);
  if (!result.measured) return false;
  lastThickness_ = result;
  ShowThicknessDisplay(result.lines);
  return true;
}

// The flag is set before measuring, so ShowThicknessDisplay keeps the button down even when the
// viewer's own button state is up.
bool EvaluationsModel::PressSkinThickness() {
  thicknessPressed_ = true;
  return MeasureSkinThickness();
}

bool EvaluationsModel::SkinThicknessPressed() const {
  // Pressed when either this model pressed it or the viewer reports the button down.
  return thicknessPressed_ || viewer_.ButtonState().skinThickness;
}

// Only sumA, smooth and the thickness button are lifted; b, hf and hilbert stay as the press left
// them.
void EvaluationsModel::ReleaseSkinThickness() {
  thicknessPressed_ = false;
  child::Buttons buttons = viewer_.ButtonState();
  buttons.sumA = false;
  buttons.smooth = false;
  buttons.skinThickness = false;
  viewer_.SetDisplay(0, buttons);
}

// ---------------------------------------------------------------------------------------------
// Skin analysis

AnalysisResult EvaluationsModel::BeginAnalysis() {
  // The band rows come from the saved settings, so SetStandardBand or SaveCurrentBand take effect
  // in the next run.
  const TProgramSettings& settings = context_.settings;
  AnalysisInput input;
  input.lines = ToALines(viewer_.ALines());
  input.phase = Phase();
  input.densityMode = settings.DichteView;
  input.language = settings.Language;
  input.line1 = settings.AutoThicknessLine1;
  input.line2 = settings.AutoThicknessLine2;
  TPicInfo& own = viewer_.Own();
  TPicInfo& current = viewer_.Current();
  AnalysisResult result = SkinAnalysis(own, current, input);
  // Reset on every run, so a scan type without slots reports none rather than the previous run's
  // slots.
  storedSlots_ = {-1, -1, -1};
  // Only scans of code 0 have measurement slots.
  if (own.TypeCode == ScanType::Scan) {
    // The phase line counts only with smoothLine down and the loop frame only when the viewer has
    // a scan loop; both are 0 otherwise.
    SlotContext where;
    where.displayMode = 4;
    where.slotPhaseLine = viewer_.ButtonState().smoothLine ? viewer_.PhaseLine() : 0;
    where.slotLoopFrame = viewer_.HasScanLoop() ? viewer_.LoopFrame() : 0;
    where.messExport = settings.MessExport;
    storedSlots_ = StoreAnalysisSlots(own, current, result, where);
  }
  // The display shows the result's whole-skin lines after the slots are stored.
  ShowThicknessDisplay(result.lines);
  return result;
}

bool EvaluationsModel::FinishAnalysis(const AnalysisResult& result) {
  // The Messen lines take the result lines before the page switches back to A, then the export and
  // picture are written; the return is the writer's result.
  viewer_.SetLines(child::Page::Messen, ToLineSet(result.lines));
  viewer_.SetPage(child::Page::A);
  return WriteAnalysisFiles(viewer_.Own(), viewer_.Current(), result, viewer_.ScanBitmap(), context_.dialogs);
}

bool EvaluationsModel::BandItemsEnabled() const {
  // The band items only apply on the A page while sumA is down.
  return viewer_.CurrentPage() == child::Page::A && viewer_.ButtonState().sumA;
}

bool EvaluationsModel::StandardBandChecked() const {
  return context_.settings.AutoThicknessLine1 == kStandardRow1 && context_.settings.AutoThicknessLine2 == kStandardRow2;
}

// Always reports true so the caller runs the analysis with the band 10 … 373.
bool EvaluationsModel::SetStandardBand() {
  context_.settings.AutoThicknessLine1 = kStandardRow1;
  context_.settings.AutoThicknessLine2 = kStandardRow2;
  return true;
}

bool EvaluationsModel::SaveCurrentBand() {
  const child::LineSet& lines = viewer_.ALines();
  // The band must span more than 50 rows in either order: rows 100 and 140 differ by 40 and leave
  // the settings unchanged with false, rows 300 and 100 are saved as they stand.
  if (std::abs(lines.row1 - lines.row2) <= kSmallestSavedBand) return false;
  context_.settings.AutoThicknessLine1 = lines.row1;
  context_.settings.AutoThicknessLine2 = lines.row2;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Skin thickness diagram

QImage EvaluationsModel::OpenDiagram() {
  const TPicInfo& own = viewer_.Own();
  // The thickness is the depth distance of the viewer's current A lines, so the lines must be set
  // before this call.
  const double thickness = DepthDistance(own, ToALines(viewer_.ALines()));
  const DiagramOpening opening =
      analysis::OpenDiagram(thickness, own.Birthday, context_.clock().date().year(), context_.settings.Language);
  // An age outside the chart's range gives a message and no image; the icon then keeps its earlier
  // marks.
  if (opening.message) {
    context_.dialogs.Information(*opening.message);
    return {};
  }
  const QDir folder(context_.paths.programFolder);
  QImage chart(folder.filePath(ChartFileName(own.Sex, false)));
  if (chart.isNull()) {
    // Without its artwork the chart is a white field: the marks still show where the patient is.
    chart = QImage(kChartWidth, kChartHeight, QImage::Format_ARGB32);
    chart.fill(Qt::white);
  }
  // Both images are brought to ARGB32 before DrawMarks, including a loaded chart of another
  // format.
  chart = chart.convertToFormat(QImage::Format_ARGB32);
  DrawMarks(chart, opening.marks.chart);
  // The small chart is loaded again for each opening and keeps the marks of the last one.
  icon_ = QImage(folder.filePath(ChartFileName(own.Sex, true)));
  if (!icon_.isNull()) {
    icon_ = icon_.convertToFormat(QImage::Format_ARGB32);
    DrawMarks(icon_, opening.marks.icon);
  }
  return chart;
}

QImage EvaluationsModel::DiagramFromStandardBand() {
  // Keeps the current columns and sets only the rows to the standard band.
  ALines lines = ToALines(viewer_.ALines());
  lines.ARow1 = kStandardRow1;
  lines.ARow2 = kStandardRow2;
  PrepareMode4(viewer_.Own(), viewer_.Current(), Phase());
  DetectBand(viewer_.Current(), lines, context_.settings.HautdickeStart, context_.viewer.newHilbert);
  // ShowThicknessDisplay sets the A lines before OpenDiagram reads them back, so the diagram uses
  // the lines this detection produced.
  ShowThicknessDisplay(lines);
  return OpenDiagram();
}

// ---------------------------------------------------------------------------------------------
// Contour tool

void EvaluationsModel::SetLayerSize(QSize size) {
  // An empty size is ignored and an unchanged one keeps the drawing; any other size starts a new,
  // fully transparent layer.
  if (size.isEmpty() || size == layer_.size()) return;
  layer_ = QImage(size, QImage::Format_ARGB32);
  layer_.fill(Qt::transparent);
}

ContourRunContext EvaluationsModel::RunContext() {
  // A layer never sized gets the image size child::kColumns × child::kRows.
  if (layer_.isNull()) SetLayerSize(QSize(child::kColumns, child::kRows));
  // The context holds a pointer to layer_ and a callback bound to this model, so it is only valid
  // while this model lives.
  return {viewer_.Own(), viewer_.Current(), &layer_, context_.settings.DichteView, [this] {
            viewer_.ReloadImage();
            // The reload draws the picture again, which leaves its drawing layer empty; a slice
            // of a series is not reloaded, and a new run draws over the old contours.
            if (!SeriesSlice(viewer_.Own())) layer_.fill(Qt::transparent);
          }};
}

void EvaluationsModel::ShowContours() {
  // Inactive: an empty shape list under the contour owner takes the drawings off the Messen page.
  if (!contourActive_) {
    viewer_.SetOverlay(kContourOverlay, child::Page::Messen, {});
    return;
  }
  // The layer goes first and the drag rectangle, while one exists, is drawn over it as a closed
  // four-point outline.
  std::vector<child::OverlayShape> shapes;
  child::OverlayShape layer;
  layer.picture = layer_;
  shapes.push_back(layer);
  if (const QRect drag = contour_.DragOutline(); !drag.isNull()) {
    child::OverlayShape outline;
    outline.points = {drag.topLeft(), drag.topRight(), drag.bottomRight(), drag.bottomLeft()};
    outline.closed = true;
    shapes.push_back(outline);
  }
  viewer_.SetOverlay(kContourOverlay, child::Page::Messen, std::move(shapes));
}

void EvaluationsModel::SaveContourFiles() {
  contour_.SaveFiles(context_.paths.programFolder, viewer_.Current(), context_.dialogs);
}

// The tool number and active flag are set and smoothing is switched off before the detection runs
// in SelectTool.
bool EvaluationsModel::SelectContourTool() {
  viewer_.SetMeasurementTool(kContourTool);
  contourActive_ = true;
  if (viewer_.ButtonState().smooth) viewer_.SetSmooth(false);
  // On failure the tool falls back to 0 and the overlay is emptied; no files are written.
  if (!contour_.SelectTool(RunContext(), context_.dialogs)) {
    contourActive_ = false;
    viewer_.SetMeasurementTool(0);
    ShowContours();
    return false;
  }
  ShowContours();
  SaveContourFiles();
  return true;
}

void EvaluationsModel::LeaveContourTool() {
  // Only the flag changes; the layer keeps its contents for a later selection.
  contourActive_ = false;
  ShowContours();
}

// The width is not checked here; reselecting runs the detection again with it and saves the files.
void EvaluationsModel::SetLineWidth(int width) {
  contour_.lineWidth = width;
  SelectContourTool();
}

void EvaluationsModel::ContourPress(QPoint image) {
  contour_.Press(image);
  ShowContours();
}

void EvaluationsModel::ContourMove(QPoint image) {
  contour_.Move(image);
  // Redraws only while a drag rectangle exists, so plain moves cost nothing.
  if (!contour_.DragOutline().isNull()) ShowContours();
}

void EvaluationsModel::ContourRelease(QPoint image) {
  // A release that ends a region reselects the whole tool, which runs the detection and saves the
  // files.
  if (contour_.Release(RunContext(), image)) SelectContourTool();
}

void EvaluationsModel::ChooseSensitivities(int left, int right) {
  // One context serves both sides and the raises, and the files are saved once at the end.
  const ContourRunContext context = RunContext();
  contour_.SetLeftSensitivity(context, left);
  contour_.SetRightSensitivity(context, right);
  contour_.RaiseSensitivities(context, context_.dialogs);
  ShowContours();
  SaveContourFiles();
}

void EvaluationsModel::ClickLeftIndex(int index) {
  // Radio items count from 0 and sensitivities from 1: item 2 sets sensitivity 3. The overlay is
  // redrawn only when the side accepted the value.
  if (contour_.SetLeftSensitivity(RunContext(), index + 1)) ShowContours();
}

void EvaluationsModel::ClickRightIndex(int index) {
  if (contour_.SetRightSensitivity(RunContext(), index + 1)) ShowContours();
}

void EvaluationsModel::SetDensityRange(int from, int to) {
  // The range is written into the current picture before the run, which gets that picture through
  // RunContext.
  viewer_.Current().DensityFrom = from;
  viewer_.Current().DensityTo = to;
  contour_.Run(RunContext());
  ShowContours();
  SaveContourFiles();
}

bool EvaluationsModel::SaveSelected() {
  // Saves the contour tool's texts for the current picture into the program folder.
  return ContourSaveSelected(context_.paths.programFolder, viewer_.Current(), contour_.texts, context_.dialogs);
}

}  // namespace zep::analysis
