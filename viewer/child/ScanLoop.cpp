/*
 * Finds, reads, deletes and renumbers the scan-loop frame files that sit beside a scan file, and
 * writes a chosen frame into the scan file itself; ScanLoopModel drives these free functions for
 * the dialog and the header panel. Frames are found only by name (scan path + "SL" + n), and only
 * regular files count, so counting walks 1, 2, … up to the first gap while HighestLoopFrame
 * searches down from the limit. The delete helpers change the disk first and then return the new
 * LoopState, which the model adopts before it reloads the shown frame through ChildModel. The
 * model keeps the position, the frame count, the play speed, the playing flag and the text of the
 * last failed load, and emits changed after each step so the dialog and the panel label redraw.
 */
#include "viewer/child/ScanLoop.h"

#include "common/Dialogs.h"
#include "common/FixedSlot.h"
#include "common/RegularFile.h"
#include "viewer/child/ChildModel.h"
#include "viewer/data/ScanFileLayout.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace zep::child {

namespace {

// Uses the context "TfrmScanLoop", the same one the dialog's Tr uses, so the texts made here and
// in the dialog come from one set of translations.
QString Tr(const char* text) { return QCoreApplication::translate("TfrmScanLoop", text); }

// A frame that is no regular file (a FIFO would block its reader) counts as missing.
bool Exists(const QString& scanPath, int n) { return IsRegularFile(LoopFramePath(scanPath, n)); }

// The prefix is joined directly to the message, e.g. frame 7 gives "ScanLoop-File (7) :" followed
// by "Fehler beim loeschen".
QString FramePrefix(int n) { return QStringLiteral("ScanLoop-File (") + QString::number(n) + QStringLiteral(") :"); }

// Deletes frame n when it exists; a failure is reported and the caller goes on.
void DeleteFrame(const QString& scanPath, int n, IDialogs& dialogs) {
  const QString path = LoopFramePath(scanPath, n);
  // The existence check means a number with no file is skipped quietly; only a file that exists
  // and cannot be removed is reported.
  if (QFileInfo::exists(path) && !QFile::remove(path)) dialogs.Error(FrameDeleteErrorText(n));
}

// Renames frame `from` to `to` when it exists; a failure is reported and the caller goes on.
void RenameFrame(const QString& scanPath, int from, int to, IDialogs& dialogs) {
  const QString path = LoopFramePath(scanPath, from);
  // As in DeleteFrame, an absent source is skipped; QFile::rename does not overwrite, so the
  // target name must already be free when this runs.
  if (QFileInfo::exists(path) && !QFile::rename(path, LoopFramePath(scanPath, to)))
    dialogs.Error(FrameRenameErrorText(from));
}

}  // namespace

// No separator is inserted: a scan path "scan01" and n = 3 give "scan01SL3", the suffix sitting on
// the full file name.
QString LoopFramePath(const QString& scanPath, int n) { return scanPath + QStringLiteral("SL") + QString::number(n); }

int LoopFrameBytes(std::uint8_t typeCode) {
  // X-scan pairs store two blocks of samples, so the texts of their frames start twice as far into
  // the file.
  return typeCode == ScanType::XPair ? 2 * layout::kSampleBytes : layout::kSampleBytes;
}

int CountLoopFrames(const QString& scanPath) {
  int n = 0;
  while (n < kLoopFrameLimit && Exists(scanPath, n + 1)) ++n;
  return n;
}

int HighestLoopFrame(const QString& scanPath) {
  // Unlike CountLoopFrames this looks past gaps: with frames 1, 2 and 4 it returns 4, with none 0,
  // after up to 2000 existence checks.
  for (int n = kLoopFrameLimit; n >= 1; --n)
    if (Exists(scanPath, n)) return n;
  return 0;
}

std::optional<LoopFrame> ReadLoopFrame(const QString& path, int frameBytes, FrameProblem* problem) {
  // Records why reading failed, but only when the caller passed somewhere to put it, and yields
  // nullopt for the early returns below.
  const auto fail = [problem](FrameProblem why) {
    if (problem) *problem = why;
    return std::nullopt;
  };
  QFile file(path);
  if (!OpenRegularFile(file)) return fail(FrameProblem::Missing);
  const qint64 size = file.size();
  // The whole sample area must be present, which for an X-pair frame is both blocks, although only
  // the first block is read next.
  if (size < frameBytes) return fail(FrameProblem::Short);
  LoopFrame frame;
  frame.samples = file.read(layout::kSampleBytes);
  if (frame.samples.size() != layout::kSampleBytes) return fail(FrameProblem::Short);
  // Texts exist only when the file runs past the sample area; up to three slots of 255 bytes are
  // read from there.
  if (size > frameBytes) {
    file.seek(frameBytes);
    const QByteArray texts = file.read(3 * kLoopTextWidth);
    // Each slot is cut to what was actually read: with 300 text bytes, slot 0 holds 255 bytes,
    // slot 1 the remaining 45 and slot 2 none.
    const auto slot = [&texts](int index) {
      return QByteArrayView(texts).sliced(std::min<qsizetype>(texts.size(), index * kLoopTextWidth))
          .first(std::clamp<qsizetype>(texts.size() - index * kLoopTextWidth, 0, kLoopTextWidth));
    };
    frame.hasTexts = true;
    frame.gain = ReadAnsiSlot(slot(0));
    frame.sampleRate = ReadAnsiSlot(slot(1));
    // The depth is taken only when at least one byte lies beyond the two text slots.
    if (size > frameBytes + 2 * kLoopTextWidth) frame.nominalDepth = ReadSlotBytes(slot(2));
  }
  // Overwrites whatever the caller stored before, so a reused variable never keeps a previous
  // failure.
  if (problem) *problem = FrameProblem::None;
  return frame;
}

// Reads the whole old file into memory, patches the gain slot and the picture block in that copy,
// and writes the copy back through QSaveFile.
bool WriteMainEntry(const QString& scanPath, const QString& gain, const std::uint8_t* samples) {
  QFile old(scanPath);
  if (!OpenRegularFile(old)) return false;
  QByteArray bytes = old.readAll();
  old.close();
  // The picture block must fit completely inside the file read, otherwise nothing is written.
  if (bytes.size() < layout::kSamples + layout::kSampleBytes) return false;
  // WriteAnsiSlot can refuse the text; nothing has been written yet at that point, so the old file
  // is left as it was.
  if (!WriteAnsiSlot(bytes.data() + layout::kGain, layout::kTextWidth, gain)) return false;
  std::copy_n(samples, layout::kSampleBytes, bytes.data() + layout::kSamples);
  // The new file is complete on disk before it takes the old one's name.
  QSaveFile file(scanPath);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // A short write discards the temporary file so that the commit below never puts a partial file
  // in place of the scan.
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  // The old file is replaced only here, and only when the commit succeeds.
  return file.commit();
}

// ---------------------------------------------------------------------------------------------
// Deleting

QString LastFrameText() { return Tr("Letzte ScanLoop Datei kann nicht geloescht werden!"); }
QString DeleteBeforeQuestion() { return Tr("Wollen Sie wirklich ALLE Scans VOR dem aktuell dargestellen löschen?"); }
QString DeleteAfterQuestion() { return Tr("Wollen Sie wirklich ALLE Scans NACH dem aktuell dargestellen löschen?"); }
QString FrameDeleteErrorText(int n) { return FramePrefix(n) + Tr("Fehler beim loeschen"); }
QString FrameRenameErrorText(int n) { return FramePrefix(n) + Tr("Rename-Error"); }
QString ErrorDeletingText() { return Tr("Error Deleting"); }
QString ErrorSavingText() { return Tr("Error Saving"); }

std::optional<LoopState> DeleteCurrentFrame(const QString& scanPath, LoopState state, IDialogs& dialogs) {
  // At least one frame must remain, so a loop of one frame is refused with a message and the state
  // stays as it was.
  if (state.last < 2) {
    dialogs.Information(LastFrameText());
    return std::nullopt;
  }
  const int p = state.position;
  DeleteFrame(scanPath, p, dialogs);
  // Renaming runs upwards because each target was freed just before, by the deletion or by the
  // previous rename; e.g. last = 5, p = 3: frame 3 goes, 4 becomes 3 and 5 becomes 4, and the
  // numbers 6 … 2001 are skipped since no files exist.
  for (int n = p + 1; n <= kLoopRenameLimit; ++n) RenameFrame(scanPath, n, n - 1, dialogs);
  // The shown position moves back one unless it is 1; with p = 1 it stays 1 and now shows the
  // former frame 2. For the example above the result is {4, 2}.
  return LoopState{state.last - 1, p > 1 ? p - 1 : p};
}

std::optional<LoopState> DeleteFramesBefore(const QString& scanPath, LoopState state, IDialogs& dialogs) {
  if (!dialogs.Confirm(DeleteBeforeQuestion())) return std::nullopt;
  const int p = state.position;
  // E.g. last = 5, p = 3: frames 1 and 2 are removed, then 3, 4 and 5 become 1, 2 and 3, giving
  // {3, 1}; targets below n are already free, so the upward order is safe.
  for (int n = 1; n < p; ++n) DeleteFrame(scanPath, n, dialogs);
  for (int n = p; n <= kLoopRenameLimit; ++n)
    if (n - p + 1 != n) RenameFrame(scanPath, n, n - p + 1, dialogs);
  return LoopState{state.last - p + 1, 1};
}

std::optional<LoopState> DeleteFramesAfter(const QString& scanPath, LoopState state, IDialogs& dialogs) {
  if (!dialogs.Confirm(DeleteAfterQuestion())) return std::nullopt;
  const int p = state.position;
  for (int n = p + 1; n <= kLoopRenameLimit; ++n) DeleteFrame(scanPath, n, dialogs);
  // The shown frame is untouched and becomes the last one.
  return LoopState{p, p};
}

// ---------------------------------------------------------------------------------------------
// The dialog and the panel

ScanLoopModel::ScanLoopModel(ChildModel& viewer, IDialogs& dialogs, QObject* parent)
    : QObject(parent), viewer_(viewer), dialogs_(dialogs) {}

bool ScanLoopModel::Load(int n, bool applyAdjustment) {
  FrameProblem why = FrameProblem::None;
  // ChildModel does the reading and the showing; this wrapper only turns a failure into text for
  // the dialog.
  const bool loaded = viewer_.LoadLoopFrame(n, applyAdjustment, &why);
  // Cleared on every load, so Problem() describes only the latest attempt.
  problem_.clear();
  // A short file has its own text; every other failure, a missing file included, reads "nicht
  // lesbar".
  if (!loaded) problem_ = FramePrefix(n) + (why == FrameProblem::Short ? Tr("Datei zu kurz") : Tr("nicht lesbar"));
  return loaded;
}

bool ScanLoopModel::OpenDialog() {
  state_.last = CountLoopFrames(viewer_.ScanPath());
  if (state_.last == 0) return false;
  // The viewer's current frame may be 0 (the scan itself) or beyond the count; e.g. 0 becomes 1
  // and 9 in a loop of 6 becomes 6.
  state_.position = std::clamp(viewer_.LoopFrame(), 1, state_.last);
  playing_ = false;
  // Only opening the dialog loads with the image adjustment; the later loads here pass false.
  Load(state_.position, true);
  emit changed();
  return true;
}

void ScanLoopModel::CloseDialog() {
  playing_ = false;
  emit changed();
}

QString ScanLoopModel::NumberLabel() const {
  return QString::number(state_.position) + QStringLiteral(" / ") + QString::number(state_.last);
}

void ScanLoopModel::SetPosition(int position) {
  // The upper bound is at least 1, so an empty loop still gives position 1 instead of an empty
  // range.
  position = std::clamp(position, 1, std::max(state_.last, 1));
  // The load is skipped only when both the model and the viewer already show this frame; after the
  // panel has changed the viewer's frame, the same position loads again.
  if (position == state_.position && position == viewer_.LoopFrame()) return;
  state_.position = position;
  Load(position, false);
  emit changed();
}

void ScanLoopModel::PlayStep() {
  if (state_.last < 1) return;
  // Wraps around: in a loop of 4 frames, frame 4 is followed by frame 1.
  SetPosition(state_.position >= state_.last ? 1 : state_.position + 1);
}

void ScanLoopModel::SetSpeed(int milliseconds) {
  // Integer division drops the remainder before clamping: 250 gives 200, 50 gives 0 and then 100,
  // 1500 gives 1000.
  speed_ = std::clamp(milliseconds / 100 * 100, 100, 1000);
  emit changed();
}

QString ScanLoopModel::SpeedLabel() const { return QString::number(speed_) + QStringLiteral(" ms"); }

void ScanLoopModel::SetPlaying(bool on) {
  playing_ = on;
  emit changed();
}

void ScanLoopModel::DeleteCurrent() {
  // Playing stops before files are touched, and changed is emitted even when the deletion is
  // refused, so the play button comes up in every case.
  playing_ = false;
  const auto after = DeleteCurrentFrame(viewer_.ScanPath(), state_, dialogs_);
  if (after) {
    state_ = *after;
    // Only this deletion reports a failed reload; after deleting earlier frames the failure
    // remains only in Problem().
    if (!Load(state_.position, false)) dialogs_.Error(ErrorDeletingText());
  }
  emit changed();
}

void ScanLoopModel::DeleteBefore() {
  playing_ = false;
  const auto after = DeleteFramesBefore(viewer_.ScanPath(), state_, dialogs_);
  if (after) {
    state_ = *after;
    Load(state_.position, false);
  }
  emit changed();
}

void ScanLoopModel::DeleteAfter() {
  playing_ = false;
  const auto after = DeleteFramesAfter(viewer_.ScanPath(), state_, dialogs_);
  // No reload is needed, since the shown frame keeps its number and its file.
  if (after) state_ = *after;
  emit changed();
}

bool ScanLoopModel::SaveAsMainEntry() {
  playing_ = false;
  // The stop is published before the write, so the dialog shows it while the viewer writes the
  // file.
  emit changed();
  return viewer_.SaveFrameAsMainEntry();
}

void ScanLoopModel::PanelStep(int position) {
  // −1 means the highest existing frame, gaps allowed: with frames 1, 2 and 5 on disk it gives 5.
  if (position < 0) position = HighestLoopFrame(viewer_.ScanPath());
  position = std::min(position, kLoopFrameLimit);
  // A number without a file falls back to the scan itself: stepping up from 2 when only 1 and 2
  // exist gives 3 and then 0.
  if (position > 0 && !Exists(viewer_.ScanPath(), position)) position = 0;
  state_.position = position;
  // A frame that cannot be shown leaves the picture as it was, and says so.
  if (!Load(position, false) && position > 0) dialogs_.Warning(problem_);
  emit changed();
}

}  // namespace zep::child
