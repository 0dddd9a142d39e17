/*
 * Connects one viewer window to EvaluationsModel. The constructor builds the model on the viewer's
 * own model, swaps the diagram icon and contour panel in for the viewer's placeholders, enables
 * the analysis buttons and builds the two context menus. Viewer signals, image mouse events and
 * panel clicks call the model, and the handlers copy its state back into the thickness button,
 * diagram icon and contour panel. Contour changes run inside WithContourPanel, and every modal
 * dialog goes through runDialog_.
 */
#include "viewer/analysis/ViewerEvaluations.h"

#include "viewer/analysis/AnalysisWindows.h"
#include "viewer/child/UnitChild.h"
#include "viewer/data/PicInfo.h"
#include "viewer/main/UnitGlobal.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

namespace zep::analysis {
namespace {

// The sensitivity dialog opens this far left of the mouse, the density factor dialog this far
// left of and above it.
const QPoint kSensitivityDialogOffset(-360, 0);
const QPoint kDensityDialogOffset(-220, -300);
// A right press on "Empfindlichkeit" lets the panel flash in clMoneyGreen before it returns
// to its colour 14211288.
constexpr int kFlashMs = 500;
const char* const kFlashStyle = "background: #C0DCC0";
const char* const kPanelStyle = "background: #D8D8D8";

// Searches the viewer's whole widget tree by object name; null when no button has that name.
QToolButton* Button(child::TfrmChild& viewer, const char* name) {
  return viewer.findChild<QToolButton*>(QString::fromLatin1(name));
}

// Puts a control in the place the viewer keeps for it: same parent, same place in the layout.
void TakePlace(child::TfrmChild& viewer, const char* name, QWidget* control) {
  QWidget* placeholder = viewer.findChild<QWidget*>(QString::fromLatin1(name));
  // Without its placeholder the control is neither reparented nor filtered.
  if (!placeholder) return;
  QWidget* parent = placeholder->parentWidget();
  control->setParent(parent);
  // replaceWidget returns the placeholder's layout item, which the caller owns, so it is deleted
  // here before the placeholder itself.
  if (QLayout* layout = parent ? parent->layout() : nullptr) delete layout->replaceWidget(placeholder, control);
  delete placeholder;
  // The viewer sees every key first, whichever of its controls has the focus.
  control->installEventFilter(&viewer);
  // Only children present now get the filter; ones added later do not.
  for (QWidget* inner : control->findChildren<QWidget*>()) inner->installEventFilter(&viewer);
}

}  // namespace

ViewerEvaluations::ViewerEvaluations(child::TfrmChild& viewer, const ViewerContext& context)
    : QObject(&viewer),
      viewer_(viewer),
      model_(std::make_unique<EvaluationsModel>(viewer.Model(), context)),
      runDialog_([](QDialog& dialog) { return dialog.exec(); }) {
  setObjectName(QStringLiteral("ViewerEvaluations"));
  // Both builders read model_, so they run after the initializer list has made it; BuildMenus also
  // takes the starting line width from it.
  BuildControls(context);
  BuildMenus();
}

ViewerEvaluations::~ViewerEvaluations() = default;

void ViewerEvaluations::BuildControls(const ViewerContext& context) {
  child::ChildModel& viewerModel = viewer_.Model();

  diagram_ = new HautdickenDiagramm;
  diagram_->setToolTip(tr("Hautdicken-Diagramm"));
  TakePlace(viewer_, "HautdickenDiagramm", diagram_);
  diagram_->SetPicture(model_->DiagramIcon());
  connect(diagram_, &HautdickenDiagramm::leftClicked, this, &ViewerEvaluations::DiagramClicked);
  connect(diagram_, &HautdickenDiagramm::rightPressed, this, &ViewerEvaluations::DiagramRightPressed);

  magnetic_ = new PnlMagnetic;
  TakePlace(viewer_, "PnlMagnetic", magnetic_);
  // Stays hidden until ShowMagneticPanel shows it for the contour tool.
  magnetic_->hide();
  // German captions with their umlauts, as the viewer shows its own.
  const auto umlauts = [&context](QString text) {
    // A caption such as "Wert:" is passed to WithUmlauts as "Wert", and its colon is added back
    // afterwards.
    const bool caption = text.endsWith(u':');
    if (caption) text.chop(1);
    text = child::WithUmlauts(text, context.settings.Language);
    return caption ? text + u':' : text;
  };
  // findChildren searches recursively, so labels in nested panels get their texts and tooltips
  // converted too.
  for (QLabel* label : magnetic_->findChildren<QLabel*>()) {
    label->setText(umlauts(label->text()));
    label->setToolTip(umlauts(label->toolTip()));
  }
  // The model reports contour progress through this callback while it runs, so the bar moves
  // without a full panel refresh.
  model_->Contour().onProgress = [this](int value) { magnetic_->SetProgress(value); };

  for (const char* name : {"btnSkinThickness", "btnSkinAnalyse", "btnKontur", "btnMeas_Magnetic"})
    if (QToolButton* button = Button(viewer_, name)) button->setEnabled(true);
  connect(&viewer_, &child::TfrmChild::skinThicknessRequested, this, &ViewerEvaluations::SkinThicknessClicked);
  connect(&viewerModel, &child::ChildModel::skinThicknessDue, this, [this] { model_->MeasureSkinThickness(); });
  connect(&viewer_, &child::TfrmChild::skinAnalysisRequested, this, &ViewerEvaluations::RunSkinAnalysis);
  connect(&viewer_, &child::TfrmChild::contourRequested, this, &ViewerEvaluations::ContourClicked);
  connect(&viewer_, &child::TfrmChild::measurementToolRequested, this, &ViewerEvaluations::ToolSelected);

  // The contour tool's region is drawn with the left button on img2.
  connect(&viewerModel, &child::ChildModel::measurePress, this, [this](QPoint image, Qt::MouseButton button) {
    // Press and move act only while the contour tool is active; move ignores the button, and
    // neither refreshes the panel.
    if (model_->ContourToolActive() && button == Qt::LeftButton) model_->ContourPress(image);
  });
  connect(&viewerModel, &child::ChildModel::measureMove, this, [this](QPoint image) {
    if (model_->ContourToolActive()) model_->ContourMove(image);
  });
  connect(&viewerModel, &child::ChildModel::measureRelease, this, [this](QPoint image, Qt::MouseButton button) {
    if (!model_->ContourToolActive() || button != Qt::LeftButton) return;
    // Only the release refreshes the panel, before and after the model handles it.
    WithContourPanel([&] { model_->ContourRelease(image); });
  });

  connect(magnetic_, &PnlMagnetic::sensitivityPanelPressed, this, [this](Qt::MouseButton button, QPoint global) {
    // A right press stores the selection and flashes the panel for 500 ms; any other button opens
    // the sensitivity dialog.
    if (button == Qt::RightButton) {
      model_->SaveSelected();
      auto* panel = magnetic_->findChild<QWidget*>(QStringLiteral("PnlEmpfindlichkeit"));
      panel->setStyleSheet(QString::fromLatin1(kFlashStyle));
      // With the panel as context, the restore is dropped if the panel is destroyed before the
      // timer fires.
      QTimer::singleShot(kFlashMs, panel, [panel] { panel->setStyleSheet(QString::fromLatin1(kPanelStyle)); });
      return;
    }
    const TPicInfo& current = viewer_.Model().Current();
    // The dialog starts from the current record's left and right sensitivities.
    TfrmMagneticEmpfindlichkeit dialog(current.ContourSensLeft, current.ContourSensRight, &viewer_);
    dialog.move(global + kSensitivityDialogOffset);
    runDialog_(dialog);
    // Applied whatever the runner returns; the dialog's Choice decides what reaches the model.
    WithContourPanel([&] { model_->ChooseSensitivities(dialog.Choice().Left(), dialog.Choice().Right()); });
  });
  connect(magnetic_, &PnlMagnetic::densityPanelPressed, this, [this](QPoint global) {
    const TPicInfo& current = viewer_.Model().Current();
    // The record's density bounds are converted to int for the dialog.
    TfrmDichtefaktorVB dialog(static_cast<int>(current.DensityFrom), static_cast<int>(current.DensityTo), &viewer_);
    dialog.move(global + kDensityDialogOffset);
    runDialog_(dialog);
    WithContourPanel([&] { model_->SetDensityRange(dialog.Range().From(), dialog.Range().To()); });
  });
  connect(magnetic_, &PnlMagnetic::leftIndexClicked, this, [this](int index) {
    WithContourPanel([&] { model_->ClickLeftIndex(index); });
  });
  connect(magnetic_, &PnlMagnetic::rightIndexClicked, this, [this](int index) {
    WithContourPanel([&] { model_->ClickRightIndex(index); });
  });
}

void ViewerEvaluations::BuildMenus() {
  QToolButton* analyse = Button(viewer_, "btnSkinAnalyse");
  popupSkinAnalyse_ = new QMenu(&viewer_);
  popupSkinAnalyse_->setObjectName(QStringLiteral("PopupSkinAnalyse"));
  // A QActionGroup is exclusive by default, so checking one item unchecks the other.
  auto* bands = new QActionGroup(popupSkinAnalyse_);
  QAction* standard = popupSkinAnalyse_->addAction(tr("Horizontale Linien auf Standard"));
  standard->setObjectName(QStringLiteral("Horizontale Linien auf Standard"));
  QAction* save = popupSkinAnalyse_->addAction(tr("Aktuelle horizontale Linien speichern"));
  save->setObjectName(QStringLiteral("Aktuelle horizontale Linien speichern"));
  for (QAction* item : {standard, save}) {
    item->setCheckable(true);
    bands->addAction(item);
  }
  // Recomputed at each opening: both items follow BandItemsEnabled, and the check goes to the
  // standard item when StandardBandChecked holds, else to the save item.
  connect(popupSkinAnalyse_, &QMenu::aboutToShow, this, [this, standard, save] {
    for (QAction* item : {standard, save}) item->setEnabled(model_->BandItemsEnabled());
    (model_->StandardBandChecked() ? standard : save)->setChecked(true);
  });
  connect(standard, &QAction::triggered, this, [this] {
    // The analysis reruns only when SetStandardBand returns true; the save item below works the
    // same way.
    if (model_->SetStandardBand()) RunSkinAnalysis();
  });
  connect(save, &QAction::triggered, this, [this] {
    if (model_->SaveCurrentBand()) RunSkinAnalysis();
  });
  analyse->setContextMenuPolicy(Qt::CustomContextMenu);
  // With CustomContextMenu the right click yields a position local to the button, mapped to the
  // screen for popup.
  connect(analyse, &QWidget::customContextMenuRequested, this,
          [this, analyse](QPoint at) { popupSkinAnalyse_->popup(analyse->mapToGlobal(at)); });

  QToolButton* magnetic = Button(viewer_, "btnMeas_Magnetic");
  popupMagnetic_ = new QMenu(&viewer_);
  popupMagnetic_->setObjectName(QStringLiteral("PopupMagnetic"));
  QMenu* widths = popupMagnetic_->addMenu(tr("Strichstaerke"));
  widths->setObjectName(QStringLiteral("Strichstaerke"));
  auto* group = new QActionGroup(widths);
  for (int width : {2, 3, 4}) {
    QAction* item = widths->addAction(QString::number(width));
    item->setObjectName(QStringLiteral("MagneticSize%1").arg(width));
    item->setCheckable(true);
    // Checked once here from the model's line width; a width other than 2, 3 or 4 leaves none
    // checked.
    item->setChecked(width == model_->Contour().lineWidth);
    group->addAction(item);
    connect(item, &QAction::triggered, this, [this, width] {
      // Picking a width also shows the contour panel and redraws with the new width.
      ShowMagneticPanel(true);
      WithContourPanel([&] { model_->SetLineWidth(width); });
    });
  }
  magnetic->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(magnetic, &QWidget::customContextMenuRequested, this,
          [this, magnetic](QPoint at) { popupMagnetic_->popup(magnetic->mapToGlobal(at)); });
}

// ---------------------------------------------------------------------------------------------

void ViewerEvaluations::ShowThicknessButton() {
  // The checked state follows the model, not the click, so the button shows whatever the model
  // holds afterwards.
  if (QToolButton* button = Button(viewer_, "btnSkinThickness")) button->setChecked(model_->SkinThicknessPressed());
}

void ViewerEvaluations::SkinThicknessClicked(bool pressed) {
  if (pressed)
    model_->PressSkinThickness();
  else
    model_->ReleaseSkinThickness();
  ShowThicknessButton();
}

void ViewerEvaluations::RunSkinAnalysis() {
  const AnalysisResult result = model_->BeginAnalysis();
  // A slot that took a measurement carries its name as hint.
  for (std::size_t m = 0; m < result.measures.size(); ++m) {
    // StoredSlots()[m] is the slot measurement m went to, negative when none; slot 0 is
    // SpeedButton1.
    const int slot = model_->StoredSlots()[m];
    if (slot < 0) continue;
    if (auto* button = viewer_.findChild<QToolButton*>(QStringLiteral("SpeedButton%1").arg(slot + 1)))
      button->setToolTip(result.measures[m].name);
  }
  {
    // The block ends the dialog's life before FinishAnalysis runs.
    TfrmHautanalyse dialog(result, &viewer_);
    runDialog_(dialog);
  }
  model_->FinishAnalysis(result);
}

void ViewerEvaluations::WithContourPanel(const std::function<void()>& run) {
  // The drawing layer takes the size img2 has now; the panel shows the run's outcome.
  ShowContourPanel();
  run();
  ShowContourPanel();
}

void ViewerEvaluations::ShowContourPanel() {
  if (auto* img2 = viewer_.findChild<QWidget*>(QStringLiteral("img2"))) model_->SetLayerSize(img2->size());
  const TPicInfo& current = viewer_.Model().Current();
  magnetic_->ShowTexts(model_->Contour().texts);
  // The record counts sensitivities from 1, the panel's indexes from 0: sensitivity 3 shows as
  // index 2.
  magnetic_->SetSensitivityIndexes(current.ContourSensLeft - 1, current.ContourSensRight - 1);
  magnetic_->SetProgress(model_->Contour().progress);
}

void ViewerEvaluations::ShowMagneticPanel(bool shown) {
  // The contour tool moves no cursor line and has read-outs of its own: its panel takes the
  // place of the arrow pad and the six read-outs of "Messen".
  for (const char* name : {"PanelLines", "pnlReadouts_2"})
    if (auto* control = viewer_.findChild<QWidget*>(QString::fromLatin1(name))) control->setVisible(!shown);
  magnetic_->setVisible(shown);
  // The button is checked or unchecked together with the panel.
  Button(viewer_, "btnMeas_Magnetic")->setChecked(shown);
}

void ViewerEvaluations::ToolSelected(int tool) {
  if (tool != EvaluationsModel::kContourTool) {
    // The panel is hidden only if the contour tool was active, while LeaveContourTool runs for
    // every other tool.
    if (model_->ContourToolActive()) ShowMagneticPanel(false);
    model_->LeaveContourTool();
    return;
  }
  // The panel is shown before selection and hidden again if SelectContourTool returns false.
  ShowMagneticPanel(true);
  bool selected = false;
  WithContourPanel([&] { selected = model_->SelectContourTool(); });
  if (!selected) ShowMagneticPanel(false);
}

void ViewerEvaluations::ContourClicked() {
  viewer_.Model().SetPage(child::Page::Messen);
  // The page is laid out before the contours are drawn at its image's size.
  QCoreApplication::processEvents();
  ToolSelected(EvaluationsModel::kContourTool);
}

void ViewerEvaluations::DiagramClicked() {
  const QImage chart = model_->OpenDiagram();
  // The icon is refreshed even when no chart comes back; only a non-null chart opens
  // TfrmHautdicke.
  diagram_->SetPicture(model_->DiagramIcon());
  if (chart.isNull()) return;
  TfrmHautdicke dialog(chart, &viewer_);
  runDialog_(dialog);
}

void ViewerEvaluations::DiagramRightPressed() {
  const QImage chart = model_->DiagramFromStandardBand();
  diagram_->SetPicture(model_->DiagramIcon());
  if (chart.isNull()) return;
  TfrmHautdicke dialog(chart, &viewer_);
  runDialog_(dialog);
}

ViewerEvaluations& ConnectSkinEvaluations(child::TfrmChild& viewer, const ViewerContext& context) {
  // The viewer, as QObject parent, deletes the connector with itself; the reference is only for
  // the caller's use.
  return *new ViewerEvaluations(viewer, context);
}

}  // namespace zep::analysis
