#pragma once
// The scan data dialog TfrmScanData ("Bilddaten eingeben") without widgets: the twelve patient
// fields before a new scan, the previous patient's data, the file name of the scan, the
// keyboard habits of the examiners and the camera pictures taken before the scan exists.
#include "viewer/patient/CameraPictures.h"
#include "viewer/patient/PatientFields.h"

#include <functional>

namespace zep {
class IDialogs;
struct TProgramSettings;
}  // namespace zep

namespace zep::patient {

// Where the keyboard focus is: a patient field (Field), the file-name field, or elsewhere.
inline constexpr int kFileNameFocus = 100;
inline constexpr int kNoFocus = -1;

struct ScanDataContext {
  TProgramSettings& settings;
  TPatientData& previous;              // the previous patient data of the program run
  IDialogs& dialogs;
  std::function<bool()> saveSettings;  // the settings file, at once
  CaptureSetup camera;
};

class ScanDataModel {
 public:
  enum class Result { Open, Ok, Cancel };
  // The dialog's widths without and with the picture box.
  static constexpr int kNarrowWidth = 594;
  static constexpr int kWideWidth = 760;

  // Creation: the camera counters start at 0 and the temporary camera files are deleted.
  // cameraOnly: "OK" also takes a camera picture.
  ScanDataModel(ScanDataContext context, bool cameraOnly = false);

  // ---- show and activation ----
  // With PreviousData set the fields start with the previous patient's data.
  void Show();
  // The labels, and the file-name panel (hidden with AutoFileName, else showing LastFilename).
  void Activate();

  const FieldValues& Values() const { return values_; }
  const std::array<QString, kFieldCount>& Labels() const { return labels_; }
  void SetValue(int field, const QString& text);
  bool FileNamePanelVisible() const { return fileNameVisible_; }
  const QString& FileName() const { return fileName_; }
  // Typed or pasted text keeps only the characters a file name may hold here.
  void SetFileName(const QString& text);
  static bool FileNameAccepts(QChar c);
  static QString FilterFileName(const QString& text);

  // ---- the button "vorherige Daten" / "Felder loeschen" ----
  QString PreviousButtonText() const;
  // Fields 1 to 8 of the previous patient, one a line; empty when no hint is shown.
  QString PreviousButtonHint() const;
  void PressPreviousButton();

  // ---- keys and mouse ----
  int Focus() const { return focus_; }
  void SetFocus(int focus) { focus_ = focus; }
  // Enter in a field: on to the next field, or confirming the dialog.
  void Enter(int field);
  // F4 released in the patient-number field confirms.
  void F4Released(int field);
  // Ctrl+Shift+left click in the diagnosis field copies the surname into it.
  void CtrlShiftClick(int field);

  // ---- OK and Abbrechen ----
  // false when a field cannot be stored (the message names it) and the dialog stays open.
  bool Ok();
  void Cancel() { result_ = Result::Cancel; }
  Result GetResult() const { return result_; }
  bool CameraOnly() const { return cameraOnly_; }

  // ---- camera pictures ----
  void TakePicture();                      // "Kamera-Bild"
  void ImportPicture(const QString& file);  // "Bild importieren"
  void DeletePicture();                    // "Bild loeschen"
  void PreviousPicture();
  void NextPicture();
  const PictureSeries& Pictures() const { return pictures_; }
  int Width() const { return pictures_.Count() > 0 ? kWideWidth : kNarrowWidth; }
  bool PictureVisible() const { return pictures_.Count() > 0; }
  // The file the picture box shows.
  const QString& ShownPicture() const { return shownPicture_; }

  static QString FileNameRefusedText(const QString& name);

 private:
  void ShowCurrentPicture();

  ScanDataContext c_;
  bool cameraOnly_;
  FieldValues values_;
  std::array<QString, kFieldCount> labels_;
  bool fileNameVisible_ = true;
  QString fileName_;
  int focus_ = PatNr;
  Result result_ = Result::Open;
  PictureSeries pictures_;
  QString shownPicture_;
};

}  // namespace zep::patient
