#pragma once
// The image information dialog TfrmActPicData (" Bildinformationen") without widgets: the
// patient data of an open scan with their audit trail, the recording values, the camera
// pictures beside the scan, the report memo, the user's own field labels and the service
// repair of the geometry fields.
#include "common/Clock.h"
#include "viewer/patient/CameraPictures.h"
#include "viewer/patient/PatientFields.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace zep {
class IDialogs;
class TPicInfo;
struct TProgramSettings;
}  // namespace zep

namespace zep::patient {

struct PicDataContext {
  TProgramSettings& settings;
  IDialogs& dialogs;
  Clock clock;
  std::function<bool()> saveSettings;
  // The audit trail prompt TfrmChanger: the typed name, nullopt for "Abbruch".
  std::function<std::optional<QString>()> askChanger;
  // The password prompt TfrmPassword for a fixed code: true for OK.
  std::function<bool(const QString& code)> askPassword;
  CaptureSetup camera;
};

// The values of the page "Aufnahmedaten".
struct RecordingTexts {
  QString dateTime;  // date + " / " + time
  QString depth;     // millimetres; the sample rate in brackets for the old formats
  QString colorDepth;
  QString transducer;
  QString gain;
  QString dpl;
  QString lines;
  // Shown only after a right click on "Speichern" on this page.
  QString fileVersion;
  QString scanCount;
  QString applSN;
  QString systemSN;
};
RecordingTexts RecordingTextsOf(const TPicInfo& pic);

// What the viewer decides for its scan: the old formats keep the patient fields 1 to 8 as they
// are; only a scan file (or an X-scan pair, which begins with one) that can be written takes the
// edited fields, so that "Speichern" is hidden for every other record.
bool PatientFieldsReadOnly(const TPicInfo& pic);
bool PatientDataSaveable(const TPicInfo& pic);

class ActPicDataModel {
 public:
  enum class Result { Open, Ok, Cancel };
  enum class Page { Untersuchungsdaten, Aufnahmedaten, Images, Report };
  // Focus on a patient field, or on the button panel.
  static constexpr int kButtonPanelFocus = 100;

  // Creation: the first page, the camera pictures of the scan (the first one on show) and the
  // report memo of P + ".report". pic is the viewer's copy of the scan record.
  ActPicDataModel(TPicInfo& pic, PicDataContext context);

  // What the viewer decides: fields 1 to 8 read-only for the old formats; "Speichern" hidden
  // for scans that cannot be saved.
  void SetPatientReadOnly(bool readOnly) { readOnly_ = readOnly; }
  bool PatientReadOnly() const { return readOnly_; }
  void SetSaveVisible(bool visible) { saveVisible_ = visible; }

  // ---- show and activation ----
  void Show();
  // Own labels, the focus on the patient number, the audit trail when the scan has a patient
  // log (its newest entry on show), the first page.
  void Activate();

  // ---- fields and pages ----
  const FieldValues& Values() const { return values_; }
  // A typed change (the eleven text fields and the report memo set the changed flag).
  void EditValue(int field, const QString& text);
  void EditReport(const QString& text);
  const QString& Report() const { return report_; }
  bool Changed() const { return changed_; }
  Page CurrentPage() const { return page_; }
  void SetPage(Page page);
  const RecordingTexts& Recording() const { return recording_; }
  bool HiddenFieldsShown() const { return hiddenShown_; }

  // ---- audit trail ----
  bool AuditTrailVisible() const { return !auditItems_.isEmpty(); }
  const QStringList& AuditItems() const { return auditItems_; }  // "Original Information" first
  int AuditIndex() const { return auditIndex_; }
  QString AuditHint() const;
  void SelectAuditEntry(int index);

  // ---- labels ----
  const std::array<QString, kFieldCount>& Labels() const { return labels_; }
  bool LabelRed(int field) const { return red_[field]; }
  bool LabelEditing() const { return labelEditing_; }
  bool SaveVisible() const { return saveVisible_ && !labelEditing_; }
  bool SaveLabelsVisible() const { return labelEditing_; }
  void DoubleClickLabel(int field);
  void SaveLabels();  // "Label speichern"

  // ---- buttons, keys, mouse ----
  void Save();   // "Speichern"
  void Close();  // "Close" / "Schließen"
  void RightReleaseOnSave();
  void RightReleaseOnDplLabel();  // the service repair of the geometry fields
  int Focus() const { return focus_; }
  void SetFocus(int focus) { focus_ = focus; }
  void Enter(int field);
  void CtrlShiftClick(int field);
  Result GetResult() const { return result_; }

  // ---- camera pictures (page "Images") ----
  void TakePicture();                       // "Kamerabild"
  void ImportPicture(const QString& file);  // "Import"
  void DeletePicture();                     // "Loeschen"
  void PreviousPicture();
  void NextPicture();
  const PictureSeries& Pictures() const { return pictures_; }
  bool PictureVisible() const { return pictures_.Count() > 0; }
  bool NoImagesVisible() const { return pictures_.Count() == 0; }

  static QString SaveQuestionText();  // "Wollen Sie die Aenderungen speichern?"
  static QString OriginalInformationText();
  QString UnknownChangerName() const;

 private:
  void CountPicturesIntoRecord();
  bool SaveReport();

  TPicInfo& pic_;
  PicDataContext c_;
  FieldValues values_;
  std::array<QString, kFieldCount> labels_;
  std::array<bool, kFieldCount> red_{};
  bool labelEditing_ = false;
  bool readOnly_ = false;
  bool saveVisible_ = true;
  bool changed_ = false;
  bool hiddenShown_ = false;
  bool activated_ = false;
  Page page_ = Page::Untersuchungsdaten;
  int focus_ = PatNr;
  QStringList auditItems_;
  int auditIndex_ = -1;
  QString report_;
  RecordingTexts recording_;
  PictureSeries pictures_;
  Result result_ = Result::Open;
};

// The report memo beside a scan (P + ".report"): text in the ANSI code page, CR LF lines.
QString ReportFile(const QString& scanPath);
QString LoadReport(const QString& scanPath);
// false when the file cannot be written; characters the code page cannot hold refuse the save.
bool SaveReport(const QString& scanPath, const QString& text);

}  // namespace zep::patient
