/*
 * Implements the scan data dialog without widgets. The constructor deletes the temporary camera
 * files, and Show and Activate fill the fields, labels and file-name panel from the settings. The
 * setters filter and shorten typed text. Enter, F4 and the dialog's OK lead to Ok, which checks
 * the fields and the file name, then stores the data as the previous patient and saves
 * LastFilename. Picture commands go through the PictureSeries and set the file the picture box
 * shows.
 */
#include "viewer/patient/ScanDataModel.h"

#include "common/Dialogs.h"
#include "viewer/data/SlotIO.h"
#include "viewer/main/UnitGlobal.h"

#include <QCoreApplication>

namespace zep::patient {

namespace {
// Texts are translated under the dialog's context "TfrmScanData", so they share its translations.
QString Tr(const char* text) { return QCoreApplication::translate("TfrmScanData", text); }
}  // namespace

ScanDataModel::ScanDataModel(ScanDataContext context, bool cameraOnly)
    : c_(std::move(context)),
      cameraOnly_(cameraOnly),
      labels_(FieldLabels(c_.settings)),
      pictures_([paths = c_.camera.paths](int n) { return TempPictureName(paths, n); }) {
  // The series starts with no temporary camera files on disk.
  DeleteTemporaryPictures(c_.camera.paths);
}

void ScanDataModel::Show() {
  if (c_.settings.PreviousData) {
    values_ = ValuesOf(c_.previous);
    // The skin field always holds MatchSkinGroup's result, as SetValue also ensures for typed
    // text.
    values_[SkinType] = MatchSkinGroup(values_[SkinType]);
  }
}

void ScanDataModel::Activate() {
  // The labels are worked out again from the settings at each activation, not only at creation.
  labels_ = FieldLabels(c_.settings);
  fileNameVisible_ = !c_.settings.AutoFileName;
  if (fileNameVisible_) fileName_ = c_.settings.LastFilename;
}

void ScanDataModel::SetValue(int field, const QString& text) {
  if (field < 0 || field >= kFieldCount) return;
  // Only the skin group is matched rather than cut; every other field keeps at most
  // kMaxFieldLength characters.
  values_[field] = field == SkinType ? MatchSkinGroup(text) : text.left(kMaxFieldLength);
}

bool ScanDataModel::FileNameAccepts(QChar c) {
  const char16_t u = c.unicode();
  // Backspace (0x08) and Delete (0x7F) pass here so that key presses work, but FilterFileName
  // drops them from stored text.
  return u == 0x08 || u == 0x7F || u == u' ' || u == u'-' || u == u'.' || u == u'_' || (u >= u'0' && u <= u'9') ||
         (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

QString ScanDataModel::FilterFileName(const QString& text) {
  QString kept;
  for (QChar c : text)
    if (FileNameAccepts(c) && c.unicode() != 0x08 && c.unicode() != 0x7F) kept.append(c);
  return kept;
}

void ScanDataModel::SetFileName(const QString& text) { fileName_ = FilterFileName(text).left(kMaxFieldLength); }

QString ScanDataModel::PreviousButtonText() const {
  if (!c_.settings.PreviousData) return Tr("vorherige Daten");
  // Language 0 gets the umlaut spelling; other languages get the translated ASCII form.
  return c_.settings.Language == 0 ? QStringLiteral("Felder l\u00f6schen") : Tr("Felder loeschen");
}

QString ScanDataModel::PreviousButtonHint() const {
  // A hint is shown only while the button loads previous data. Empty fields still give an empty
  // line, and with all fields empty there is no hint.
  if (c_.settings.PreviousData) return {};
  const FieldValues previous = ValuesOf(c_.previous);
  QStringList lines;
  bool any = false;
  for (int i = PatNr; i <= Diag; ++i) {
    lines << previous[i];
    any = any || !previous[i].isEmpty();
  }
  return any ? lines.join(u'\n') : QString();
}

void ScanDataModel::PressPreviousButton() {
  if (c_.settings.PreviousData) {
    values_ = {};
    return;
  }
  values_ = ValuesOf(c_.previous);
  values_[SkinType] = MatchSkinGroup(values_[SkinType]);
}

void ScanDataModel::Enter(int field) {
  // Fields between PatNr and Diag move the focus on by one. Any other field outside these cases
  // does nothing.
  if (field >= PatNr && field < Diag) {
    focus_ = field + 1;
  } else if (field == Diag) {
    if (fileNameVisible_)
      focus_ = kFileNameFocus;
    else
      Ok();
  } else if (field == kFileNameFocus) {
    Ok();
  }
}

void ScanDataModel::F4Released(int field) {
  if (field == PatNr) Ok();
}

void ScanDataModel::CtrlShiftClick(int field) {
  if (field == Diag) values_[Diag] = values_[Name];
}

QString ScanDataModel::FileNameRefusedText(const QString& name) {
  return Tr("Der Dateiname \"%1\" ist nicht m\u00f6glich: er darf weder \"/\" noch \"\\\" enthalten und nicht "
            "\".\" oder \"..\" sein.")
      .arg(name);
}

bool ScanDataModel::Ok() {
  // The field check comes before the file-name check. Only when both pass are the anonymous fields
  // filled and the previous data overwritten, so a refused OK leaves the previous data untouched.
  if (const auto problem = StorageProblem(values_, labels_)) {
    c_.dialogs.Error(*problem);
    return false;
  }
  // The name is appended to the data folder: it must stay a name inside it.
  if (fileNameVisible_ && !data::IsPlainStem(fileName_)) {
    c_.dialogs.Error(FileNameRefusedText(fileName_));
    focus_ = kFileNameFocus;
    return false;
  }
  FillAnonymous(values_);
  c_.previous = DataOf(values_);
  if (fileNameVisible_) {
    c_.settings.LastFilename = fileName_;
    // saveSettings may be empty; its result is not checked.
    if (c_.saveSettings) c_.saveSettings();
  }
  result_ = Result::Ok;
  // The picture is taken after the result is set to Ok.
  if (cameraOnly_) TakePicture();
  return true;
}

// ---------------------------------------------------------------------------------------------

void ScanDataModel::TakePicture() {
  // A new picture shows the transfer file. Otherwise, if the series still holds pictures, the box
  // shows its current picture again.
  if (patient::TakePicture(c_.camera, pictures_, c_.dialogs, ScanDataNotFoundText()) == CaptureResult::Taken)
    shownPicture_ = TransferFile(c_.camera.paths);
  else if (pictures_.Count() > 0)
    ShowCurrentPicture();
}

void ScanDataModel::ImportPicture(const QString& file) {
  // A failed import leaves the shown picture unchanged.
  if (patient::ImportPicture(pictures_, file)) shownPicture_ = file;
}

void ScanDataModel::DeletePicture() {
  if (pictures_.DeleteCurrent()) ShowCurrentPicture();
}

void ScanDataModel::PreviousPicture() {
  if (pictures_.Previous()) ShowCurrentPicture();
}

void ScanDataModel::NextPicture() {
  if (pictures_.Next()) ShowCurrentPicture();
}

void ScanDataModel::ShowCurrentPicture() { shownPicture_ = pictures_.CurrentFile(); }

}  // namespace zep::patient
