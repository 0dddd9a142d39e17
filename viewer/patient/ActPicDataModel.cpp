/*
 * Backs the image information dialog without widgets. It turns a scan record into display texts,
 * decides whether patient fields may be edited or saved, and keeps the report in a .report file
 * beside the scan. ActPicDataModel works on the viewer's TPicInfo by reference. It copies the
 * patient values into values_ at construction, replaces them when an audit entry is selected, and
 * writes them back as a new log entry on Save, followed by the report. Activate fills the audit
 * list once, and Close asks before saving only when changed_ is set.
 */
#include "viewer/patient/ActPicDataModel.h"

#include "common/Dialogs.h"
#include "common/LegacyText.h"
#include "common/Numbers.h"
#include "viewer/data/PatientLog.h"
#include "viewer/data/PicInfo.h"
#include "viewer/main/UnitGlobal.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zep::patient {

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("TfrmActPicData", text); }
}  // namespace

RecordingTexts RecordingTextsOf(const TPicInfo& pic) {
  RecordingTexts t;
  t.dateTime = pic.Date + QStringLiteral(" / ") + pic.Time;
  // Depth is divided by 1000 and shown with two decimals, so 1234 gives "1.23 mm". Old-format
  // scans also show the sample rate in brackets.
  t.depth = FormatFixed(pic.Depth / 1000.0, 2) + QStringLiteral(" mm");
  if (pic.TypeCode == ScanType::OldFormat) t.depth += QStringLiteral(" (") + FormatFloat(pic.SampleRate) + QStringLiteral(" MHz)");
  t.colorDepth = QString::number(pic.ColorDepth);
  t.transducer = pic.Transducer;
  t.gain = pic.Gain;
  t.dpl = QString::number(pic.DPL);
  t.lines = QString::number(pic.Lines);
  t.fileVersion = pic.FileVersion;
  t.scanCount = pic.ScanCount;
  t.applSN = pic.ApplSN;
  t.systemSN = pic.SystemSN;
  return t;
}

bool PatientFieldsReadOnly(const TPicInfo& pic) {
  return pic.TypeCode == ScanType::OldFormat || pic.TypeCode == ScanType::OldSeriesFrame;
}

bool PatientDataSaveable(const TPicInfo& pic) {
  // The patient header is written in place at the offsets of a scan file; in any other layout
  // those bytes belong to samples or to another scan.
  if (pic.TypeCode != ScanType::Scan && pic.TypeCode != ScanType::XPair) return false;
  const QFileInfo file(pic.FileName);
  return file.isFile() && file.isWritable();
}

QString ReportFile(const QString& scanPath) { return scanPath + QStringLiteral(".report"); }

QString LoadReport(const QString& scanPath) {
  QFile file(ReportFile(scanPath));
  // A missing or unreadable report file gives an empty report, the same as a scan that has none.
  // CR LF is turned into LF so the memo holds single newlines.
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString text = FromAnsi(file.readAll());
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text;
}

// Line ends are first unified to LF and then all turned into CR LF, so text that already had CR LF
// does not become CR CR LF. A text the code page cannot hold gives no bytes and writes nothing.
// QSaveFile replaces the old file only on commit, so a failed write keeps the previous report.
bool SaveReport(const QString& scanPath, const QString& text) {
  QString lines = text;
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  lines.replace(u'\n', QStringLiteral("\r\n"));
  const auto bytes = ToAnsi(lines);
  if (!bytes) return false;
  QSaveFile file(ReportFile(scanPath));
  return file.open(QIODevice::WriteOnly) && file.write(*bytes) == bytes->size() && file.commit();
}

// ---------------------------------------------------------------------------------------------

ActPicDataModel::ActPicDataModel(TPicInfo& pic, PicDataContext context)
    : pic_(pic),
      c_(std::move(context)),
      values_(ValuesOf(pic.PatientData())),
      labels_(FieldLabels(c_.settings)),
      recording_(RecordingTextsOf(pic)),
      pictures_([path = pic.FileName](int n) { return ScanPictureName(path, n); }) {
  // The stored skin type is replaced by MatchSkinGroup's result, as EditValue and SelectAuditEntry
  // also do.
  values_[SkinType] = MatchSkinGroup(values_[SkinType]);
  pictures_.Recount();
  report_ = LoadReport(pic_.FileName);
}

QString ActPicDataModel::SaveQuestionText() { return Tr("Wollen Sie die Aenderungen speichern?"); }

QString ActPicDataModel::OriginalInformationText() { return QStringLiteral("Original Information"); }

QString ActPicDataModel::UnknownChangerName() const {
  return c_.settings.Language == 0 ? QStringLiteral("unbekannt") : QStringLiteral("unknown");
}

void ActPicDataModel::Show() { changed_ = false; }

// Only the first activation: a message box closing over the dialog activates it again, and the
// fields the user typed must not be replaced by the log's values then.
void ActPicDataModel::Activate() {
  // Activate fills the audit list and page only on the first activation; later activations return
  // at once.
  if (activated_) return;
  activated_ = true;
  labels_ = FieldLabels(c_.settings);
  focus_ = PatNr;
  if (pic_.HasPatientLog()) {
    auditItems_ = QStringList{OriginalInformationText()} + pic_.ListLogEntries();
    // Index 0 is the Original Information item, so LogCount is the last index when ListLogEntries
    // returns LogCount entries.
    SelectAuditEntry(pic_.LogCount);
  }
  page_ = Page::Untersuchungsdaten;
}

void ActPicDataModel::EditValue(int field, const QString& text) {
  // Out-of-range indices are ignored. In read-only mode, fields up to Diag reject edits while
  // later fields stay editable. A skin type edit does not set changed_, so changing only the skin
  // type causes no question on Close. Other texts are cut to kMaxFieldLength.
  if (field < 0 || field >= kFieldCount) return;
  if (readOnly_ && field <= Diag) return;
  if (field == SkinType) {
    values_[SkinType] = MatchSkinGroup(text);
    return;
  }
  values_[field] = text.left(kMaxFieldLength);
  changed_ = true;
}

void ActPicDataModel::EditReport(const QString& text) {
  report_ = text;
  changed_ = true;
}

void ActPicDataModel::SetPage(Page page) {
  page_ = page;
  if (page == Page::Aufnahmedaten) focus_ = kButtonPanelFocus;
}

QString ActPicDataModel::AuditHint() const {
  return auditIndex_ >= 0 && auditIndex_ < auditItems_.size() ? auditItems_[auditIndex_] : QString();
}

void ActPicDataModel::SelectAuditEntry(int index) {
  // An out-of-range index leaves the current selection. Selecting an entry replaces every field
  // value with that entry's data without setting changed_.
  if (index < 0 || index >= auditItems_.size()) return;
  auditIndex_ = index;
  values_ = ValuesOf(pic_.ShowLogEntry(index));
  values_[SkinType] = MatchSkinGroup(values_[SkinType]);
}

void ActPicDataModel::DoubleClickLabel(int field) {
  // Double-clicking a label enters label editing, marks the label red and proposes the field's
  // current value plus a colon as its text. The skin type label cannot be edited.
  if (field < 0 || field >= kFieldCount || field == SkinType) return;
  labelEditing_ = true;
  red_[field] = true;
  labels_[field] = values_[field] + u':';
}

void ActPicDataModel::SaveLabels() {
  // All labels except skin type are checked first, and the first problem aborts before any label
  // is copied, so the settings never receive only part of the labels.
  for (int i = 0; i < kFieldCount; ++i) {
    if (i == SkinType) continue;
    if (const auto problem = TextProblem(labels_[i], labels_[i])) {
      c_.dialogs.Error(*problem);
      return;
    }
  }
  for (int i = 0; i < kFieldCount; ++i)
    if (const auto own = Fields()[i].ownLabel) c_.settings.*own = labels_[i];
  if (c_.saveSettings) c_.saveSettings();
  labelEditing_ = false;
  result_ = Result::Cancel;
}

void ActPicDataModel::Save() {
  // The steps run in order: field storage problems, the changer prompt, a check of the name, the
  // log entry and then the report. Any failure returns before result_ becomes Ok, which leaves the
  // dialog open.
  if (const auto problem = StorageProblem(values_, labels_)) {
    c_.dialogs.Error(*problem);
    return;
  }
  // Without an askChanger callback this is nullopt, so Save stops here.
  const std::optional<QString> typed = c_.askChanger ? c_.askChanger() : std::nullopt;
  if (!typed) return;
  // An empty name becomes unbekannt for Language 0 and unknown for any other language.
  const QString changer = typed->isEmpty() ? UnknownChangerName() : *typed;
  if (const auto problem = TextProblem(changer, QStringLiteral("Audit Trail"))) {
    c_.dialogs.Error(*problem);
    return;
  }
  if (!pic_.WriteLogEntry(c_.clock, changer, DataOf(values_))) return;
  if (!SaveReport()) return;
  result_ = Result::Ok;
}

bool ActPicDataModel::SaveReport() {
  // A scan without a report keeps no empty report file.
  if (report_.isEmpty() && !QFileInfo::exists(ReportFile(pic_.FileName))) return true;
  // The characters are checked first so the error can name them, instead of the generic save error
  // that patient::SaveReport's false would give.
  const QString missing = Unencodable(CodePage::Ansi, report_);
  if (!missing.isEmpty()) {
    c_.dialogs.Error(Tr("Der Bericht enth\u00e4lt Zeichen, die nicht gespeichert werden k\u00f6nnen: %1").arg(missing));
    return false;
  }
  if (!patient::SaveReport(pic_.FileName, report_)) {
    c_.dialogs.Error(SaveErrorText());
    return false;
  }
  return true;
}

void ActPicDataModel::Close() {
  // An unchanged dialog closes as Cancel without asking. After the user confirms, a failed Save
  // leaves result_ at Open.
  if (!changed_) {
    result_ = Result::Cancel;
    return;
  }
  if (c_.dialogs.Confirm(SaveQuestionText()))
    Save();
  else
    result_ = Result::Cancel;
}

void ActPicDataModel::RightReleaseOnSave() {
  // A right release on the save button shows the hidden recording fields only on the Aufnahmedaten
  // page.
  if (page_ == Page::Aufnahmedaten) hiddenShown_ = true;
}

void ActPicDataModel::RightReleaseOnDplLabel() {
  // The header repair runs only when a password prompt is set and accepts the service access code.
  if (c_.askPassword && c_.askPassword(c_.settings.ServiceAccessCode)) pic_.RepairHeader();
}

void ActPicDataModel::Enter(int field) {
  // Enter moves from each patient field to the next, and from Diag back to PatNr, which relies on
  // PatNr to Diag being consecutive numbers. Fields after Diag keep the focus where it is.
  if (field >= PatNr && field < Diag)
    focus_ = field + 1;
  else if (field == Diag)
    focus_ = PatNr;
}

void ActPicDataModel::CtrlShiftClick(int field) {
  // Name is copied into Diag through EditValue, so the length cap and the changed flag apply.
  if (field == Diag && !readOnly_) EditValue(Diag, values_[Name]);
}

// ---------------------------------------------------------------------------------------------

void ActPicDataModel::CountPicturesIntoRecord() {
  // After a delete the current index is clamped to the new count; it may still equal the count.
  pic_.CameraImageCount = pictures_.Count();
  if (pic_.CameraImageIndex > pic_.CameraImageCount) pic_.CameraImageIndex = pic_.CameraImageCount;
}

void ActPicDataModel::TakePicture() {
  patient::TakePicture(c_.camera, pictures_, c_.dialogs, CamFileNotFoundText());
  CountPicturesIntoRecord();
}

void ActPicDataModel::ImportPicture(const QString& file) {
  patient::ImportPicture(pictures_, file);
  CountPicturesIntoRecord();
}

void ActPicDataModel::DeletePicture() {
  // Deleting with no pictures does nothing and leaves the record's counts untouched.
  if (pictures_.Count() == 0) return;
  pictures_.DeleteCurrent();
  CountPicturesIntoRecord();
}

void ActPicDataModel::PreviousPicture() { pictures_.Previous(); }

void ActPicDataModel::NextPicture() { pictures_.Next(); }

}  // namespace zep::patient
