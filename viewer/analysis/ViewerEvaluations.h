#pragma once
// The skin evaluations in a viewer window: the connector that the main window calls once for
// each new TfrmChild. It puts the analysis controls in the places the viewer keeps for them
// (HautdickenDiagramm on "A-Bild", PnlMagnetic on "Messen"), enables btnSkinThickness,
// btnSkinAnalyse (with PopupSkinAnalyse and F6), btnKontur and btnMeas_Magnetic (with
// PopupMagnetic and "Strichstaerke"), and shows the dialogs that EvaluationsModel asks for.
#include "viewer/analysis/EvaluationsModel.h"
#include "viewer/main/ViewerContext.h"

#include <QObject>
#include <functional>
#include <memory>

class QDialog;
class QMenu;

namespace zep::child {
class TfrmChild;
}

namespace zep::analysis {

class HautdickenDiagramm;
class PnlMagnetic;

// Lives as a child of its viewer and goes with it.
class ViewerEvaluations : public QObject {
  Q_OBJECT
 public:
  ViewerEvaluations(child::TfrmChild& viewer, const ViewerContext& context);
  ~ViewerEvaluations() override;

  EvaluationsModel& Model() { return *model_; }
  // How the modal dialogs are shown (TfrmHautanalyse, TfrmHautdicke, the sensitivity and the
  // density factor dialogs): exec() unless a test looks at them instead.
  using DialogRunner = std::function<int(QDialog&)>;
  void SetDialogRunner(DialogRunner runner) { runDialog_ = std::move(runner); }

  // The handlers of the controls, as their clicks call them.
  void SkinThicknessClicked(bool pressed);
  void RunSkinAnalysis();
  void ContourClicked();
  void ToolSelected(int tool);
  void DiagramClicked();
  void DiagramRightPressed();

 private:
  void BuildControls(const ViewerContext& context);
  void BuildMenus();
  void ShowContourPanel();
  void WithContourPanel(const std::function<void()>& run);
  void ShowMagneticPanel(bool shown);
  void ShowThicknessButton();
  child::TfrmChild& viewer_;
  std::unique_ptr<EvaluationsModel> model_;
  DialogRunner runDialog_;
  HautdickenDiagramm* diagram_ = nullptr;
  PnlMagnetic* magnetic_ = nullptr;
  QMenu* popupSkinAnalyse_ = nullptr;
  QMenu* popupMagnetic_ = nullptr;
};

// Connects the skin evaluations to a viewer just created (before it is shown, so that
// AutoHautdicke at its first show is heard).
ViewerEvaluations& ConnectSkinEvaluations(child::TfrmChild& viewer, const ViewerContext& context);

}  // namespace zep::analysis
