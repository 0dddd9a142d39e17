/*
 * Gathers what a TfrmChild shows into a ViewerReadouts and wires the viewer's print, preview and
 * export buttons to a ReportActions. ReadoutsOf takes state from the viewer's ChildModel and reads
 * label texts by object name. It grabs page-specific pictures only for the active page.
 * ConnectReports parents the ReportActions to the viewer and gives it a source that calls
 * ReadoutsOf on every run, so each report sees the viewer as it is at that moment. An event filter
 * turns a right press on btnExport into a clipboard copy.
 */
#include "viewer/report/ViewerReports.h"

#include "viewer/child/UnitChild.h"
#include "viewer/main/UnitGlobal.h"
#include "viewer/report/ViewerPictures.h"

#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <qcustomplot.h>

namespace zep::report {

namespace {

// The size the report gives the skin thickness diagram.
const QSize kThicknessDiagramSize(126, 80);

// The text of the viewer's label of that name; the read-out panels that carry no documented
// label names show the same value in their own label, which stands in for it.
QString LabelText(const child::TfrmChild& viewer, const char* name, const QString& shown = {}) {
  // findChild searches all the viewer's descendants by object name; a missing label yields the
  // model value passed as shown, or an empty string for the contour labels, which pass none.
  const auto* label = viewer.findChild<QLabel*>(QLatin1String(name));
  return label ? label->text() : shown;
}

void ReadLabels(const child::TfrmChild& viewer, const child::Readouts& shown, ViewerReadouts& v) {
  // The plain and TNT label of one read-out fall back to the same model value, so both carry that
  // text when neither label exists.
  v.lblA_Tiefe = LabelText(viewer, "lblA_Tiefe", shown.depth);
  v.lblA_TiefeTNT = LabelText(viewer, "lblA_TiefeTNT", shown.depth);
  v.lblA_BreiteTNT = LabelText(viewer, "lblA_BreiteTNT", shown.width);
  v.lblA_DiagonaleTNT = LabelText(viewer, "lblA_DiagonaleTNT", shown.diagonal);
  v.lblA_AreaTNT = LabelText(viewer, "lblA_AreaTNT", shown.area);
  v.lblA_Dichte = LabelText(viewer, "lblA_Dichte", shown.density);
  v.lblA_Pixels = LabelText(viewer, "lblA_Pixels", shown.pixelCount);
  v.lblMeas_Tiefe = LabelText(viewer, "lblMeas_Tiefe", shown.depth);
  v.lblMeas_TiefeTNT = LabelText(viewer, "lblMeas_TiefeTNT", shown.depth);
  v.lblMeas_Breite = LabelText(viewer, "lblMeas_Breite", shown.width);
  v.lblMeas_BreiteTNT = LabelText(viewer, "lblMeas_BreiteTNT", shown.width);
  v.lblMeas_Diagonale = LabelText(viewer, "lblMeas_Diagonale", shown.diagonal);
  v.lblMeas_DiagonaleTNT = LabelText(viewer, "lblMeas_DiagonaleTNT", shown.diagonal);
  v.lblMeas_Area = LabelText(viewer, "lblMeas_Area", shown.area);
  v.lblMeas_AreaTNT = LabelText(viewer, "lblMeas_AreaTNT", shown.area);
  v.lblMeas_Dichte = LabelText(viewer, "lblMeas_Dichte", shown.density);
  v.lblMeas_Pixels = LabelText(viewer, "lblMeas_Pixels", shown.pixelCount);
  analysis::ContourPanelTexts& c = v.contour;
  c.LblHautdickeWert = LabelText(viewer, "LblHautdickeWert");
  c.LblHautdickeMaxWert = LabelText(viewer, "LblHautdickeMaxWert");
  c.LblHautdickeMinWert = LabelText(viewer, "LblHautdickeMinWert");
  c.LblKonturLaengeWert = LabelText(viewer, "LblKonturLaengeWert");
  c.LblKonturL = LabelText(viewer, "LblKonturL");
  c.LblDermisDichteWert = LabelText(viewer, "LblDermisDichteWert");
  c.LabelDichtefaktor = LabelText(viewer, "LabelDichtefaktor");
  c.LabelVonWert = LabelText(viewer, "LabelVonWert");
  c.LabelBisWert = LabelText(viewer, "LabelBisWert");
  c.lblLinks = LabelText(viewer, "lblLinks");
  c.LblRechts = LabelText(viewer, "LblRechts");
}

// Plot_A as paper takes it: a white field and a black curve, whatever scheme the screen shows.
QImage PrintedPlot(child::TfrmChild& viewer) {
  auto* plot = viewer.findChild<QCustomPlot*>(QStringLiteral("Plot_A"));
  // No plot, no graph or a plot of zero size yields a null image, which the report leaves out.
  if (!plot || plot->graphCount() == 0 || plot->width() <= 0 || plot->height() <= 0) return {};
  QCPGraph* curve = plot->graph(0);
  // The background brush and the curve pen are kept before recolouring, so the screen's scheme can
  // be put back once the picture is rendered.
  const QBrush field = plot->axisRect()->backgroundBrush();
  const QPen pen = curve->pen();
  plot->axisRect()->setBackground(Qt::white);
  curve->setPen(QPen(Qt::black));
  const QImage picture = plot->toPixmap(plot->width(), plot->height()).toImage();
  plot->axisRect()->setBackground(field);
  curve->setPen(pen);
  // The queued replot redraws the widget with its restored colours on a later pass of the event
  // loop rather than at once.
  plot->replot(QCustomPlot::rpQueuedReplot);
  return picture;
}

QImage Painted(const child::TfrmChild& viewer, const char* name) {
  auto* control = viewer.findChild<QWidget*>(QLatin1String(name));
  // A disabled control yields a null image, so a diagram that has not been drawn yet is skipped.
  return control && control->isEnabled() ? control->grab().toImage() : QImage();
}

analysis::ALines LinesOf(const child::LineSet& lines) { return {lines.row1, lines.col1, lines.col2, lines.row2}; }

// The right press on btnExport, which the button itself does not report.
class RightPressCopies : public QObject {
 public:
  RightPressCopies(ReportActions& actions, QObject* parent) : QObject(parent), actions_(actions) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only a right-button press is consumed, and returning true keeps the button from seeing it;
    // every other event goes on to the button unchanged.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
      actions_.CopyToClipboard(QCursor::pos());
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  ReportActions& actions_;
};

}  // namespace

ViewerReadouts ReadoutsOf(child::TfrmChild& viewer) {
  child::ChildModel& model = viewer.Model();
  const ViewerContext& context = model.Context();
  ViewerReadouts v;
  v.page = static_cast<int>(model.CurrentPage());
  v.displayMode = model.DisplayMode();
  v.colourScale = model.ColourScale();
  // The Hilbert magnitude switch holds only when NewStyle and the viewer's newHilbert are both on.
  v.hilbertMagnitude = context.settings.NewStyle && context.viewer.newHilbert;
  v.measurementTool = model.MeasurementTool();
  v.scanLoopFrame = model.LoopFrame();
  v.scanLoopGain = model.Own().LoopGain;
  ReadLabels(viewer, model.CurrentReadouts(), v);
  v.scanBitmap = model.ScanBitmap();
  // img2 is grabbed only on the Messen page; on other pages measurePage stays a null image.
  if (v.page == kPageMessen) v.measurePage = Painted(viewer, "img2");
  v.cursorLayers = static_cast<int>(model.Layers().size());
  // Quad resolution overrides double: with imageQuad on, imageDouble is reported as false.
  v.imageDouble = context.viewer.imageDouble && !context.viewer.imageQuad;
  v.aLines = LinesOf(model.ALines());
  v.mLines = LinesOf(model.MLines());
  // The A-scan plot and the thickness diagram are taken only while the A-Bild page is active.
  if (v.page == kPageA) {
    v.aScanPlot = PrintedPlot(viewer);
    // The diagram is enabled once the skin thickness has drawn into it.
    const QImage diagram = Painted(viewer, "HautdickenDiagramm");
    if (!diagram.isNull())
      v.thicknessDiagram = diagram.scaled(kThicknessDiagramSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  v.depthRuler = model.DepthRuler();
  v.lateralRuler = model.LateralRuler();
  v.cameraPicture = CameraPictureOf(model.Own());
  // The screen copy is grabbed on every call, so it shows the window as it stands when the action
  // runs.
  v.screenCopy = viewer.grab().toImage();
  return v;
}

ReportActions* ConnectReports(child::TfrmChild& viewer, const ViewerContext& context) {
  TPicInfo& current = context.current;
  // The source captures the viewer and the current record by reference, so both must outlive the
  // actions; parenting the actions to the viewer ends their life with it.
  auto* actions = new ReportActions(context, [&viewer, &current] { return ReportInput{&current, ReadoutsOf(viewer)}; },
                                    &viewer);
  auto* print = viewer.findChild<QToolButton*>(QStringLiteral("btnPrint"));
  auto* preview = viewer.findChild<QToolButton*>(QStringLiteral("btnPreview"));
  auto* exportPicture = viewer.findChild<QToolButton*>(QStringLiteral("btnExport"));
  for (QToolButton* button : {print, preview, exportPicture}) button->setEnabled(true);
  print->setMenu(actions->PrintMenu());
  // With MenuButtonPopup a click on the button's face still emits its click, while the arrow part
  // opens the menu.
  print->setPopupMode(QToolButton::MenuButtonPopup);
  exportPicture->setMenu(actions->ExportMenu());
  exportPicture->setPopupMode(QToolButton::MenuButtonPopup);
  exportPicture->setToolTip(QCoreApplication::translate("TfrmChild", "Exportieren, rechte Maustaste kopiert in Zwischenablage"));
  // The filter is parented to the button and is deleted with it.
  exportPicture->installEventFilter(new RightPressCopies(*actions, exportPicture));
  QObject::connect(&viewer, &child::TfrmChild::printRequested, actions, &ReportActions::Print);
  // The cursor position is read when the signal arrives, so the print choice opens where the user
  // clicked.
  QObject::connect(&viewer, &child::TfrmChild::previewRequested, actions, [actions] { actions->Preview(QCursor::pos()); });
  QObject::connect(&viewer, &child::TfrmChild::exportRequested, actions, &ReportActions::Export);
  return actions;
}

}  // namespace zep::report
