/*
 * Connects a scan viewer window to the patient windows. It puts a picture overlay into each of the
 * two image widgets and a camera menu on btnKamera, then sends menu items, left clicks on the
 * overlays and image resizes into the overlay model overlay_. The constructor works out the camera
 * state on context.current and copies its index and count into the viewer's own record, which
 * later overlay work uses. The patient data dialog edits context.current, and the picture count is
 * copied back afterwards. ConnectPatient creates the object and wires the viewer's signals and
 * menu item to it.
 */
#include "viewer/patient/ViewerPatient.h"

#include "common/StartProcess.h"
#include "viewer/child/UnitChild.h"
#include "viewer/data/PicInfo.h"
#include "viewer/main/UnitGlobal.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

namespace zep::patient {

namespace {

// After a release over an overlay the overlays are laid out again, once the click has settled.
constexpr int kLayOutDelayMs = 250;

// Entry i of both tables belongs to images_[i] and overlays_[i], and i is also the page number
// given to FollowResize.
const char* const kImageNames[] = {"img0", "img2"};
const char* const kOverlayNames[] = {"imgKameraBHF", "imgKameraMessen"};

// The corner codes of the menu's position items, in menu order.
const char* const kPositionCodes[] = {"ru", "lu", "lo", "ro"};
// The divisors of the menu's size items, in menu order.
constexpr int kDivisors[] = {8, 6, 4};

// The menu hands its item index here, so this order must match MenuItems: 0 next, 1 take, 2
// import, 3 to 6 positions, 7 to 9 sizes, 10 hide, 11 save. For example, item 8 sets the divisor
// kDivisors[8 - 7] = 6.
enum MenuItem {
  kNext,
  kTake,
  kImport,
  kFirstPosition,
  kFirstSize = kFirstPosition + 4,
  kHide = kFirstSize + 3,
  kSaveAsStandard,
};

}  // namespace

ViewerPatient::ViewerPatient(child::TfrmChild& viewer, const ViewerContext& context)
    : QObject(&viewer),
      viewer_(viewer),
      context_(context),
      overlay_(context.settings, context.dialogs, [c = context] { return SaveProgramSettings(c.settings, c.paths); }) {
  // By default each window opens modally with exec.
  questions_.show = [](QDialog& window) { window.exec(); };
  questions_.pickPicture = PickPictureFile;
  const int language = context.settings.Language;
  questions_.askChanger = [this, language] { return TfrmChanger::Ask(language, &viewer_); };
  questions_.askPassword = [this](const QString& code) {
    return TfrmPassword::AskFixedCode(code, context_.dialogs, &viewer_);
  };
  questions_.startCamera = [](const QString& folder, const QString& program) {
    return StartProcessAndWait(folder, program, ProcessPriority::High);
  };

  // The viewer takes the current record as its own copy only at its first show; the camera
  // state is worked out on the current record now and handed to the copy, which keeps it.
  TPicInfo& current = context.current;
  overlay_.Create(current);
  overlay_.FirstShow(current);
  // Only the index and count are handed over; the rest of the viewer's record is left as it is.
  viewer.Model().Own().CameraImageIndex = current.CameraImageIndex;
  viewer.Model().Own().CameraImageCount = current.CameraImageCount;

  layoutTimer_ = new QTimer(this);
  layoutTimer_->setObjectName(QStringLiteral("tiKamerabild"));
  // Single shot, and start restarts a running timer, so a burst of releases gives one layout 250
  // ms after the last.
  layoutTimer_->setSingleShot(true);
  layoutTimer_->setInterval(kLayOutDelayMs);
  connect(layoutTimer_, &QTimer::timeout, this, &ViewerPatient::LayOutOverlays);
  BuildMenu();
  BuildOverlays();
  // Overlays that the model already shows at creation are laid out at once.
  if (overlay_.OverlaysVisible()) LayOutOverlays();
}

TPicInfo& ViewerPatient::Record() { return viewer_.Model().Own(); }

QImage ViewerPatient::OverlayPicture() const {
  // The picture is read from the scan's file on each call, at the viewer record's current
  // CameraImageIndex.
  return QImage(ScanPictureName(viewer_.ScanPath(), viewer_.Model().Own().CameraImageIndex));
}

void ViewerPatient::BuildOverlays() {
  for (std::size_t i = 0; i < images_.size(); ++i) {
    images_[i] = viewer_.findChild<QWidget*>(QLatin1String(kImageNames[i]));
    auto* overlay = new TPictureBox(QLatin1String(kOverlayNames[i]), images_[i]);
    overlay->setMinimumSize(0, 0);
    overlay->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(overlay, &QWidget::customContextMenuRequested, this,
            [this, overlay](QPoint at) { menu_->popup(overlay->mapToGlobal(at)); });
    // Both widgets are filtered: the overlay for mouse buttons, the image for resizes.
    overlay->installEventFilter(this);
    overlay->hide();
    overlays_[i] = overlay;
    images_[i]->installEventFilter(this);
  }
}

void ViewerPatient::BuildMenu() {
  menu_ = new QMenu(&viewer_);
  menu_->setObjectName(QStringLiteral("PopupKamera"));
  const QStringList items = CameraOverlayModel::MenuItems();
  for (int i = 0; i < items.size(); ++i) {
    QAction* action = menu_->addAction(items[i]);
    action->setObjectName(items[i]);
    // The captured index i is the MenuItem that RunMenuItem receives.
    connect(action, &QAction::triggered, this, [this, i] { RunMenuItem(i); });
  }
  auto* camera = viewer_.findChild<QToolButton*>(QStringLiteral("btnKamera"));
  camera->setToolTip(tr("Kamera/Bilder"));
  camera->setEnabled(true);
  camera->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(camera, &QWidget::customContextMenuRequested, this,
          [this, camera](QPoint at) { menu_->popup(camera->mapToGlobal(at)); });
}

// Take, import, hide and save-as-standard return without a layout. Next, position, size and any
// other index fall through to LayOutOverlays.
void ViewerPatient::RunMenuItem(int item) {
  TPicInfo& pic = Record();
  if (item == kNext) {
    overlay_.NextPicture(pic);
  } else if (item == kTake) {
    overlay_.TakePicture(pic, {context_.paths, questions_.startCamera});
    return;
  } else if (item == kImport) {
    const QString file = questions_.pickPicture(&viewer_);
    if (!file.isEmpty()) overlay_.ImportPicture(pic, file);
    return;
  } else if (item >= kFirstPosition && item < kFirstSize) {
    overlay_.SetPosition(QLatin1String(kPositionCodes[item - kFirstPosition]));
  } else if (item >= kFirstSize && item < kHide) {
    overlay_.SetDivisor(kDivisors[item - kFirstSize]);
  } else if (item == kHide) {
    overlay_.Hide();
    // Hiding acts on the widgets directly, because LayOutOverlays would not touch them once the
    // model hides the overlays.
    for (TPictureBox* overlay : overlays_) overlay->hide();
    return;
  } else if (item == kSaveAsStandard) {
    overlay_.SaveAsStandard();
    return;
  }
  LayOutOverlays();
}

void ViewerPatient::LayOutOverlays() {
  const QImage picture = OverlayPicture();
  for (std::size_t i = 0; i < images_.size(); ++i) {
    // Visibility is read after LayOut, so the model's state after laying out decides whether any
    // overlay is shown. If it is off, the loop stops before the first overlay changes.
    const QRect place = overlay_.LayOut(images_[i]->size(), picture.size());
    if (!overlay_.OverlaysVisible()) return;
    overlays_[i]->SetPicture(picture);
    overlays_[i]->setGeometry(place);
    overlays_[i]->show();
    // Raised so the overlay stays above the image's own content.
    overlays_[i]->raise();
  }
}

// With the automatic display a resize follows the standard corner, not the one the menu chose;
// overlays shown from the menu keep the viewer's corner, so that an image laid out while its
// page was hidden gets its overlay right once it is shown.
void ViewerPatient::FollowResize(int page) {
  if (!overlay_.ButtonVisible()) return;
  const auto index = static_cast<std::size_t>(page);
  const QSize picture = overlays_[index]->Picture().size();
  // Each resize only moves the overlay; it keeps the picture it already holds.
  if (context_.settings.KamerabildShow)
    overlays_[index]->setGeometry(overlay_.Resized(images_[index]->size(), picture));
  else if (overlay_.OverlaysVisible())
    overlays_[index]->setGeometry(overlay_.LayOut(images_[index]->size(), picture));
}

bool ViewerPatient::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // A resize of either image is always passed on to the base filter. Only left-button press,
  // double click and release on an overlay are consumed; other events on it break out to the base
  // filter.
  for (int i = 0; i < 2; ++i) {
    const auto index = static_cast<std::size_t>(i);
    if (watched == images_[index] && type == QEvent::Resize) FollowResize(i);
    if (watched != overlays_[index]) continue;
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
      break;
    // The right button opens the camera menu through the context menu event.
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) break;
    if (type == QEvent::MouseButtonPress)
      overlay_.Click();
    else if (type == QEvent::MouseButtonDblClick)
      overlay_.DoubleClick(Record());
    else
      layoutTimer_->start();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void ViewerPatient::EditPatientData() {
  // The dialog works on the current record, not on the viewer's own copy, so the counters are
  // reconciled after it closes.
  TPicInfo& pic = context_.current;
  const PicDataContext dialogContext{context_.settings,
                                     context_.dialogs,
                                     context_.clock,
                                     [c = context_] { return SaveProgramSettings(c.settings, c.paths); },
                                     questions_.askChanger,
                                     questions_.askPassword,
                                     {context_.paths, questions_.startCamera}};
  TfrmActPicData dialog(pic, dialogContext, &viewer_);
  dialog.SetPickPicture(questions_.pickPicture);
  dialog.SetPatientReadOnly(PatientFieldsReadOnly(pic));
  dialog.SetSaveVisible(PatientDataSaveable(pic));
  questions_.show(dialog);
  // The dialog takes and deletes pictures beside the scan: the viewer counts with it.
  TPicInfo& own = Record();
  own.CameraImageCount = pic.CameraImageCount;
  // The index is pulled back only when it exceeds the new count. For example, index 5 with count 3
  // becomes 3, and with count 0 it becomes 1.
  if (own.CameraImageIndex > own.CameraImageCount) own.CameraImageIndex = std::max(1, own.CameraImageCount);
  if (overlay_.OverlaysVisible()) LayOutOverlays();
  // The viewer takes the edited patient data only when the dialog ended with Ok.
  if (dialog.Model().GetResult() == ActPicDataModel::Result::Ok) viewer_.ApplyEditedPatientData(DataOf(dialog.Model().Values()));
}

void ViewerPatient::ShowPictures() {
  TfrmKamerabild window(Record(), context_.settings.Language, &viewer_);
  questions_.show(window);
}

void ViewerPatient::OpenBodyMarkers() {
  // The body-marker window reads its lists and pictures from the program folder's "config"
  // subfolder.
  TfrmNewPatientData window(context_.paths.programFolder + QStringLiteral("/config"), &viewer_);
  questions_.show(window);
}

ViewerPatient* ConnectPatient(child::TfrmChild& viewer, const ViewerContext& context) {
  auto* patient = new ViewerPatient(viewer, context);
  auto* show = viewer.findChild<QToolButton*>(QStringLiteral("btnShow"));
  show->setEnabled(true);
  QObject::connect(&viewer, &child::TfrmChild::patientDataRequested, patient, &ViewerPatient::EditPatientData);
  QObject::connect(&viewer, &child::TfrmChild::cameraRequested, patient, &ViewerPatient::ShowPictures);
  // The menu item is enabled only if the viewer has one with this object name.
  if (auto* item = viewer.findChild<QAction*>(QStringLiteral("New Patient Data"))) item->setEnabled(true);
  QObject::connect(&viewer, &child::TfrmChild::menuItemRequested, patient, [patient](const QString& caption) {
    // Only the caption "New Patient Data" opens the body markers; other captions are ignored here.
    if (caption == QLatin1String("New Patient Data")) patient->OpenBodyMarkers();
  });
  return patient;
}

}  // namespace zep::patient
