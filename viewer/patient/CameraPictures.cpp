/*
 * Names the numbered camera pictures of a scan or of the temporary folder, keeps a count and a
 * current number over them, and adds pictures from the capture program, an import or the temporary
 * folder. PictureSeries reaches the files only through the name function it is given, so the same
 * code serves both places. After each change to the files, Recount derives the count from the
 * files themselves. TakePicture runs its checks in a fixed order before the capture program is
 * started.
 */
#include "viewer/patient/CameraPictures.h"

#include "common/Dialogs.h"
#include "common/Numbers.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace zep::patient {

// e.g. "scan" and 3 give "scan3.jpg".
QString ScanPictureName(const QString& scanPath, int n) { return scanPath + QString::number(n) + QStringLiteral(".jpg"); }

QString TempPictureName(const ProgramPaths& paths, int n) {
  // Folder and name are joined with no separator added.
  return paths.tempFolder + QStringLiteral("Kamera_temp") + QString::number(n) + QStringLiteral(".jpg");
}

QString TransferFile(const ProgramPaths& paths) { return paths.tempFolder + QStringLiteral("Kamera_temp.jpg"); }

QString CaptureProgramName() { return QStringLiteral("USB_Kamera"); }

QString CaptureProgramPath(const ProgramPaths& paths) { return paths.programFolder + u'/' + CaptureProgramName(); }

// ---------------------------------------------------------------------------------------------

void PictureSeries::Recount() {
  int n = 0;
  while (n < kMaxPictures && QFileInfo::exists(nameOf_(n + 1))) ++n;
  count_ = n;
  current_ = n > 0 ? 1 : 0;
}

void PictureSeries::SetState(int count, int current) {
  // e.g. (60, 0) becomes count 50 and current 1; with count 0, current is always 0.
  count_ = std::clamp(count, 0, kMaxPictures);
  current_ = count_ > 0 ? std::clamp(current, 1, count_) : 0;
}

QString PictureSeries::Label() const { return QString::number(current_) + QStringLiteral(" / ") + QString::number(count_); }

bool PictureSeries::Previous() {
  if (current_ <= 1) return false;
  --current_;
  return true;
}

bool PictureSeries::Next() {
  if (current_ >= count_) return false;
  ++current_;
  return true;
}

bool PictureSeries::Add(const QString& source) {
  const int target = count_ + 1;
  // At 50 pictures nothing is copied; QFile::copy does not overwrite an existing target, so a file
  // already at that name makes the copy fail.
  const bool copied = target <= kMaxPictures && QFile::copy(source, nameOf_(target));
  const int shown = current_;
  Recount();
  // On failure the number shown before is kept within 1 … count, e.g. 2 stays 2 with count 3.
  current_ = copied ? target : std::min(std::max(shown, count_ > 0 ? 1 : 0), count_);
  return copied;
}

bool PictureSeries::DeleteCurrent() {
  if (current_ < 1 || current_ > count_) return false;
  if (!QFile::remove(nameOf_(current_))) return false;
  const int deleted = current_;
  const int last = count_;
  // Rename results are not checked; Recount then stops at the first gap.
  for (int n = deleted + 1; n <= last; ++n) QFile::rename(nameOf_(n), nameOf_(n - 1));
  Recount();
  // Deleting picture 5 of 5 leaves current 4; any other deletion keeps the number.
  current_ = std::min(deleted, count_);
  return true;
}

// ---------------------------------------------------------------------------------------------

QString TooManyImagesText() { return QCoreApplication::translate("Kamerabild", "TooManyImages"); }
QString ScanDataNotFoundText() { return QCoreApplication::translate("Kamerabild", "Cam File Not Found"); }
QString CamFileNotFoundText() { return QCoreApplication::translate("Kamerabild", "Cam file not found"); }
QString CaptureStartFailedText() {
  return QCoreApplication::translate("Kamerabild",
                                     "Das Kamera-Programm USB_Kamera konnte nicht gestartet werden.\r"
                                     "Bitte versuchen Sie es erneut.");
}

CaptureResult TakePicture(const CaptureSetup& setup, PictureSeries& series, IDialogs& dialogs,
                          const QString& notFoundText) {
  if (series.Count() >= kMaxPictures) {
    dialogs.Information(TooManyImagesText());
    return CaptureResult::TooMany;
  }
  const QString transfer = TransferFile(setup.paths);
  // Removed first so that a picture from an earlier run is never taken as the new one.
  QFile::remove(transfer);
  if (!QFileInfo::exists(CaptureProgramPath(setup.paths))) {
    dialogs.Information(notFoundText);
    return CaptureResult::ProgramMissing;
  }
  // A start that fails is tried again at once, but not for ever.
  bool started = false;
  for (int attempt = 0; attempt < kCaptureAttempts && !started; ++attempt)
    started = setup.start(setup.paths.programFolder, CaptureProgramName());
  if (!started) {
    dialogs.Error(CaptureStartFailedText());
    return CaptureResult::StartFailed;
  }
  // The program may end without leaving a picture; the series is then untouched.
  if (!QFileInfo::exists(transfer)) return CaptureResult::NoPicture;
  return series.Add(transfer) ? CaptureResult::Taken : CaptureResult::NotStored;
}

bool ImportPicture(PictureSeries& series, const QString& file) {
  if (series.Count() >= kMaxPictures) return false;
  return series.Add(file);
}

void DeleteTemporaryPictures(const ProgramPaths& paths) {
  QFile::remove(TransferFile(paths));
  for (int n = 0; n <= kMaxPictures; ++n) QFile::remove(TempPictureName(paths, n));
}

namespace {
void MoveWithoutOverwriting(const QString& from, const QString& to) {
  if (!QFileInfo::exists(from)) return;
  // The source is removed whatever the copy returned.
  QFile::copy(from, to);
  QFile::remove(from);
}
}  // namespace

void MoveTransferFiles(const ProgramPaths& paths, const QString& scanPath) {
  // The transfer file gets no number: "scan" gives "scan.jpg".
  MoveWithoutOverwriting(TransferFile(paths), scanPath + QStringLiteral(".jpg"));
  for (int n = 1; n <= kMaxPictures; ++n) MoveWithoutOverwriting(TempPictureName(paths, n), ScanPictureName(scanPath, n));
}

// e.g. width 375 gives 367 / 1.3333 + 98 ≈ 373.26, rounded to 373.
int PictureWindowHeight(int width) { return static_cast<int>(RoundHalfEven((width - 8) / 1.3333 + 98)); }

}  // namespace zep::patient
