#pragma once
// A viewer's patient data and camera pictures: btnShow opens the image information dialog over
// the current scan record and saves what it returns; btnKamera shows the picture window, its
// context menu (also on the overlays) runs the camera overlay's operations; the overlays lie
// over the images of the pages "B-/HF-Bild" and "Messen"; "New Patient Data" opens the
// body-marker window. The state is CameraOverlayModel's; this object only moves it to controls.
#include "viewer/main/ViewerContext.h"
#include "viewer/patient/CameraOverlay.h"
#include "viewer/patient/PatientWindows.h"

#include <QObject>
#include <functional>
#include <optional>

class QMenu;
class QTimer;

namespace zep::child {
class TfrmChild;
}

namespace zep::patient {

class ViewerPatient : public QObject {
  Q_OBJECT
 public:
  // The questions asked with windows of their own; tests answer them instead.
  struct Questions {
    std::function<void(QDialog&)> show;                   // runs a modal window
    PickPicture pickPicture;                              // "Bild importieren"
    std::function<std::optional<QString>()> askChanger;   // the audit trail's name
    std::function<bool(const QString& code)> askPassword; // the service code
    StartProgram startCamera;                             // the capture program, waited for
  };

  // Viewer creation (before its first show): the camera button and the overlays as the scan's
  // pictures and the settings say.
  ViewerPatient(child::TfrmChild& viewer, const ViewerContext& context);
  void SetQuestions(Questions questions) { questions_ = std::move(questions); }
  const CameraOverlayModel& Overlay() const { return overlay_; }

  // btnShow: the image information dialog; on its OK the viewer saves the fields.
  void EditPatientData();
  // btnKamera: the picture window on the viewer's picture.
  void ShowPictures();
  // "New Patient Data" (internal mode).
  void OpenBodyMarkers();
  // The overlays laid out by the viewer's corner and size.
  void LayOutOverlays();
  QMenu* CameraMenu() { return menu_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TPicInfo& Record();
  void BuildOverlays();
  void BuildMenu();
  void RunMenuItem(int item);
  void FollowResize(int page);
  QImage OverlayPicture() const;

  child::TfrmChild& viewer_;
  ViewerContext context_;
  CameraOverlayModel overlay_;
  Questions questions_;
  QMenu* menu_ = nullptr;
  QTimer* layoutTimer_ = nullptr;
  // The images of "B-/HF-Bild" and "Messen" and the overlay on each.
  std::array<QWidget*, 2> images_{};
  std::array<TPictureBox*, 2> overlays_{};
};

// Connects a new viewer's patient data and camera controls; the viewer owns what it returns.
ViewerPatient* ConnectPatient(child::TfrmChild& viewer, const ViewerContext& context);

}  // namespace zep::patient
