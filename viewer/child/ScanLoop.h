#pragma once
// Scan-loop frames: the pictures the acquisition program keeps of every pass beside the scan
// (scan path + "SL" + n, n = 1, 2, … without gaps), and what the viewer does with them:
// counting, reading, stepping and playing them as a film, deleting frames (the others are
// renamed so that the numbering stays without gaps) and making the shown frame the scan's main
// picture. Only that last operation writes the scan file, and it writes a complete new file
// that replaces the old one in one step, so a failure leaves the old file as it was.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>

namespace zep {
class IDialogs;
}

namespace zep::child {

class ChildModel;

constexpr int kLoopFrameLimit = 2000;   // frames counted and stepped to
constexpr int kLoopRenameLimit = 2001;  // files deleted and renamed
constexpr int kLoopTextWidth = 255;

QString LoopFramePath(const QString& scanPath, int n);
// Bytes of samples at the start of a frame file: 786432 for X-scan pairs, 393216 otherwise.
int LoopFrameBytes(std::uint8_t typeCode);
// The largest n ≤ 2000 such that the frames 1 … n all exist.
int CountLoopFrames(const QString& scanPath);
// The highest n ≤ 2000 whose frame exists (gaps allowed).
int HighestLoopFrame(const QString& scanPath);

// What a frame file holds: its samples (the first 384 lines of 1024 are used), and when the
// file is longer than the samples the gain and sample-rate texts, and behind them the nominal
// depth in micrometres.
struct LoopFrame {
  QByteArray samples;  // 393216 bytes
  bool hasTexts = false;
  QString gain;
  QString sampleRate;
  std::optional<QByteArray> nominalDepth;
};
enum class FrameProblem { None, Missing, Short };
// nullopt when the file cannot be read or holds less than frameBytes bytes of samples.
std::optional<LoopFrame> ReadLoopFrame(const QString& path, int frameBytes, FrameProblem* problem = nullptr);

// The shown frame's gain text at byte 3084 and the picture at byte 4359 of the scan file,
// written as a new file that replaces the old one. False (old file untouched) when the file is
// not a scan file of 8-bit samples, the gain text cannot be written in the code page, or any
// step of the writing fails.
bool WriteMainEntry(const QString& scanPath, const QString& gain, const std::uint8_t* samples);

// ---- deleting frames (texts go through dialogs) ----
QString LastFrameText();     // "Letzte ScanLoop Datei kann nicht geloescht werden!"
QString DeleteBeforeQuestion();
QString DeleteAfterQuestion();
QString FrameDeleteErrorText(int n);  // "ScanLoop-File (n) :Fehler beim loeschen"
QString FrameRenameErrorText(int n);  // "ScanLoop-File (n) :Rename-Error"
QString ErrorDeletingText();          // "Error Deleting"
QString ErrorSavingText();            // "Error Saving"

// The frames and the position after a deletion.
struct LoopState {
  int last = 0;
  int position = 0;
  bool operator==(const LoopState&) const = default;
};
// "aktuellen Scan loeschen": frame p goes, p + 1 … 2001 move down by one. Refused with the
// information text while fewer than 2 frames exist.
std::optional<LoopState> DeleteCurrentFrame(const QString& scanPath, LoopState state, IDialogs& dialogs);
// "alle Scans vor aktuellem Scan loeschen": after the question, 1 … p − 1 go, p … 2001 become
// 1 … ; nullopt on No.
std::optional<LoopState> DeleteFramesBefore(const QString& scanPath, LoopState state, IDialogs& dialogs);
// "alle Scans nach aktuellem Scan loeschen": after the question, p + 1 … 2001 go.
std::optional<LoopState> DeleteFramesAfter(const QString& scanPath, LoopState state, IDialogs& dialogs);

// The scan-loop dialog TfrmScanLoop and the panel pnlScanLoop of a viewer, without widgets.
class ScanLoopModel : public QObject {
  Q_OBJECT
 public:
  ScanLoopModel(ChildModel& viewer, IDialogs& dialogs, QObject* parent = nullptr);

  // ---- the dialog ----
  // Counts the frames, limits the shown frame to 1 … N and loads it with the image adjustment.
  // False when there is no frame at all (nothing to open).
  bool OpenDialog();
  // The dialog closed: playing stops; the panel's UpDown1 takes the shown frame.
  void CloseDialog();
  int Last() const { return state_.last; }
  int Position() const { return state_.position; }
  QString NumberLabel() const;  // lblNr: "p / N"
  // The scroll bar moved: a frame other than the shown one is loaded (the image adjustment only
  // while the image filter is on).
  void SetPosition(int position);
  // The play timer: one frame further, after the last back to the first.
  void PlayStep();
  int Speed() const { return speed_; }
  void SetSpeed(int milliseconds);  // 100 … 1000 in steps of 100
  QString SpeedLabel() const;       // "300 ms"
  bool Playing() const { return playing_; }
  void SetPlaying(bool on);
  // A frame that could not be shown, in words for the dialog; empty when the last one was.
  const QString& Problem() const { return problem_; }

  // ---- PopupScanLoop (opening it stops the playing) ----
  void DeleteCurrent();
  void DeleteBefore();
  void DeleteAfter();
  bool SaveAsMainEntry();

  // ---- the panel pnlScanLoop ----
  // UpDown1 released at `position` (-1 … 2000): −1 jumps to the highest frame, a missing frame
  // to the scan itself (0).
  void PanelStep(int position);

 signals:
  void changed();  // position, last frame, labels or playing

 private:
  bool Load(int n, bool applyAdjustment);

  ChildModel& viewer_;
  IDialogs& dialogs_;
  LoopState state_;
  int speed_ = 300;
  bool playing_ = false;
  QString problem_;
};

}  // namespace zep::child
