#pragma once
// The camera picture of a viewer: the camera button "Kamera/Bilder", the overlay on the
// images of the pages "B-/HF-Bild" and "Messen" with its corner and size, the context menu's
// operations, and the viewer's own taking and importing of pictures. The viewer window asks
// this model where to put the overlay and what its menu items do.
#include "viewer/patient/CameraPictures.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

namespace zep {
class IDialogs;
class TPicInfo;
struct TProgramSettings;
}  // namespace zep

namespace zep::patient {

class CameraOverlayModel {
 public:
  CameraOverlayModel(TProgramSettings& settings, IDialogs& dialogs, std::function<bool()> saveSettings);

  // Viewer creation: with picture 1 beside the scan the camera button is shown, the corner and
  // size come from the settings, the record's picture index becomes 1, and the overlays are
  // shown when KamerabildShow is set.
  void Create(TPicInfo& pic);
  // First show: the record's picture count (at most 50).
  void FirstShow(TPicInfo& pic);

  bool ButtonVisible() const { return button_; }
  bool OverlaysVisible() const { return visible_; }
  const QString& Position() const { return position_; }  // "lo", "ro", "ru", "lu"
  int Divisor() const { return divisor_; }                // 2, 4, 6 or 8
  // P + index + ".jpg"
  static QString PictureFile(const TPicInfo& pic);

  // Laying the overlays out (only while the button is shown): the overlay's rectangle inside an
  // image of that size for a picture of that size, by the viewer's corner; makes them visible.
  QRect LayOut(QSize image, QSize picture);
  // On a resize of the viewer with KamerabildShow set: the same size, by the stored corner.
  QRect Resized(QSize image, QSize picture) const;

  // A click on an overlay: size 1/2 and the standard size in turn.
  void Click();
  // A double-click: the next picture (the first after the last) at the same size, the click
  // before it having switched the size already.
  void DoubleClick(TPicInfo& pic);

  // ---- context menu ----
  static QStringList MenuItems();
  void NextPicture(TPicInfo& pic);                 // "naechstes Bild"
  void SetPosition(const QString& code);           // "Rechts unten", "Links unten", ...
  void SetDivisor(int divisor);                    // "Groesse 1/8", "1/6", "1/4"
  void Hide() { visible_ = false; }                // "Kamerabild ausblenden"
  // "als Standard speichern": corner and size become the standard; the automatic display
  // follows what the viewer shows when the user agrees; the settings are saved.
  void SaveAsStandard();
  // "neues Kamerabild" and "Bild importieren": the pictures beside the scan grow; the overlay
  // and the button stay as they are.
  void TakePicture(TPicInfo& pic, const CaptureSetup& camera);
  void ImportPicture(TPicInfo& pic, const QString& file);

  static QString DeactivateQuestionText();
  static QString ActivateQuestionText();

 private:
  QRect Place(QSize image, QSize picture, const QString& position, int lowerMargin) const;
  PictureSeries SeriesOf(const TPicInfo& pic) const;

  TProgramSettings& settings_;
  IDialogs& dialogs_;
  std::function<bool()> saveSettings_;
  bool button_ = false;
  bool visible_ = false;
  QString position_ = QStringLiteral("ro");
  int divisor_ = 6;
};

}  // namespace zep::patient
