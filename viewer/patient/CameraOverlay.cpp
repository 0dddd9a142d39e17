/*
 * Places and sizes the camera-picture overlay on a viewer image and carries out its click and menu
 * actions, reading and writing the shared program settings. Create must run first: without picture
 * 1 beside the scan the button stays hidden and LayOut returns an empty rectangle. The picture
 * index and count live in the caller's TPicInfo record. Operations that touch the files build a
 * PictureSeries from that record and copy its count back.
 */
#include "viewer/patient/CameraOverlay.h"

#include "common/Dialogs.h"
#include "common/Numbers.h"
#include "viewer/data/PicInfo.h"
#include "viewer/main/UnitGlobal.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace zep::patient {

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("Kamerabild", text); }
int Round(double value) { return static_cast<int>(RoundHalfEven(value)); }
}  // namespace

CameraOverlayModel::CameraOverlayModel(TProgramSettings& settings, IDialogs& dialogs, std::function<bool()> saveSettings)
    : settings_(settings), dialogs_(dialogs), saveSettings_(std::move(saveSettings)) {}

QString CameraOverlayModel::DeactivateQuestionText() { return Tr("Automatische Darstellung des Kamerabildes DEAKTIVIEREN?"); }
QString CameraOverlayModel::ActivateQuestionText() { return Tr("Automatische Darstellung des Kamerabildes AKTIVIEREN?"); }

QStringList CameraOverlayModel::MenuItems() {
  return {Tr("naechstes Bild"), Tr("neues Kamerabild"), Tr("Bild importieren"), Tr("Rechts unten"),
          Tr("Links unten"),    Tr("Links oben"),       Tr("Rechts oben"),      Tr("Groesse 1/8"),
          Tr("Groesse 1/6"),    Tr("Groesse 1/4"),      Tr("Kamerabild ausblenden"), Tr("als Standard speichern")};
}

QString CameraOverlayModel::PictureFile(const TPicInfo& pic) { return ScanPictureName(pic.FileName, pic.CameraImageIndex); }

PictureSeries CameraOverlayModel::SeriesOf(const TPicInfo& pic) const {
  // The lambda holds its own copy of the scan path, so the series does not refer back to the
  // record.
  PictureSeries series([path = pic.FileName](int n) { return ScanPictureName(path, n); });
  series.SetState(pic.CameraImageCount, pic.CameraImageIndex);
  return series;
}

void CameraOverlayModel::Create(TPicInfo& pic) {
  button_ = QFileInfo::exists(ScanPictureName(pic.FileName, 1));
  // Without picture 1, the corner, size and visibility keep their defaults and the record's index
  // is left unchanged.
  if (!button_) return;
  position_ = settings_.KamerabildPosition;
  divisor_ = settings_.KamerabildSize;
  pic.CameraImageIndex = 1;
  visible_ = settings_.KamerabildShow;
}

void CameraOverlayModel::FirstShow(TPicInfo& pic) {
  PictureSeries series = SeriesOf(pic);
  series.Recount();
  pic.CameraImageCount = series.Count();
}

QRect CameraOverlayModel::Place(QSize image, QSize picture, const QString& position, int lowerMargin) const {
  // A divisor of 0 would come only from a hand-edited settings file.
  const int width = Round(static_cast<double>(image.width()) / (divisor_ > 0 ? divisor_ : 6));
  // Height keeps the picture's aspect ratio: an image 768 wide with divisor 6 gives width 128, and
  // a 640 × 480 picture then gives height 96; a picture of width 0 gives height 0.
  const int height = picture.width() > 0 ? Round(static_cast<double>(width) / picture.width() * picture.height()) : 0;
  int left = 0;
  int top = 0;
  // Any other code, e.g. "lo", leaves the overlay at (0, 0); with the 4-pixel gap on the right,
  // left = 768 − 128 − 4 = 636.
  if (position == QLatin1String("ro") || position == QLatin1String("ru")) left = image.width() - width - 4;
  if (position == QLatin1String("ru")) top = image.height() - height - lowerMargin;
  if (position == QLatin1String("lu")) top = image.height() - height - 4;
  return QRect(left, top, width, height);
}

QRect CameraOverlayModel::LayOut(QSize image, QSize picture) {
  if (!button_) return {};
  visible_ = true;
  // The bottom margin grows with the image: 576 high gives 576 / 384 × 20 = 30.
  return Place(image, picture, position_, Round(image.height() / 384.0 * 20));
}

QRect CameraOverlayModel::Resized(QSize image, QSize picture) const {
  // Uses the standard corner from the settings rather than the one picked in the menu.
  return Place(image, picture, settings_.KamerabildPosition, 4);
}

// When the standard size is itself 2, the size stays 2.
void CameraOverlayModel::Click() { divisor_ = divisor_ == 2 ? settings_.KamerabildSize : 2; }

void CameraOverlayModel::NextPicture(TPicInfo& pic) {
  const int next = pic.CameraImageIndex + 1;
  // Wraps to 1 as soon as the next file is missing, whatever count the record holds.
  pic.CameraImageIndex = QFileInfo::exists(ScanPictureName(pic.FileName, next)) ? next : 1;
}

void CameraOverlayModel::DoubleClick(TPicInfo& pic) {
  NextPicture(pic);
  // This Click switches the size back after the single click that came before the double-click.
  Click();
}

void CameraOverlayModel::SetPosition(const QString& code) { position_ = code; }

void CameraOverlayModel::SetDivisor(int divisor) { divisor_ = divisor; }

void CameraOverlayModel::SaveAsStandard() {
  settings_.KamerabildPosition = position_;
  settings_.KamerabildSize = divisor_;
  // The user is asked only when the shown state differs from the setting; declining keeps the
  // setting unchanged.
  if (!visible_ && settings_.KamerabildShow && dialogs_.Confirm(DeactivateQuestionText())) settings_.KamerabildShow = false;
  else if (visible_ && !settings_.KamerabildShow && dialogs_.Confirm(ActivateQuestionText())) settings_.KamerabildShow = true;
  if (saveSettings_) saveSettings_();
}

void CameraOverlayModel::TakePicture(TPicInfo& pic, const CaptureSetup& camera) {
  PictureSeries series = SeriesOf(pic);
  patient::TakePicture(camera, series, dialogs_, CamFileNotFoundText());
  // Only the count is copied back; the record's index stays, so the overlay keeps its picture.
  pic.CameraImageCount = series.Count();
}

void CameraOverlayModel::ImportPicture(TPicInfo& pic, const QString& file) {
  PictureSeries series = SeriesOf(pic);
  patient::ImportPicture(series, file);
  pic.CameraImageCount = series.Count();
}

}  // namespace zep::patient
