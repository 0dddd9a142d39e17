#pragma once
// Camera pictures of the skin surface: numbered JPEG files beside a scan (P + n + ".jpg") or,
// before the scan exists, in the temporary folder (Temp/Kamera_temp + n + ".jpg"). The main
// program does not drive the camera: it runs the capture program USB_Kamera of the program
// folder and takes the picture that program leaves in the transfer file Temp/Kamera_temp.jpg.
#include "common/ProgramFolder.h"

#include <QString>
#include <functional>

namespace zep {
class IDialogs;
}

namespace zep::patient {

// The pictures of one scan, at the most.
inline constexpr int kMaxPictures = 50;

QString ScanPictureName(const QString& scanPath, int n);       // P + n + ".jpg"
QString TempPictureName(const ProgramPaths& paths, int n);     // Temp/Kamera_temp + n + ".jpg"
QString TransferFile(const ProgramPaths& paths);               // Temp/Kamera_temp.jpg
QString CaptureProgramName();                                  // "USB_Kamera"
QString CaptureProgramPath(const ProgramPaths& paths);

// The numbered pictures of one place and the one on show. The count is the largest n, at most
// 50, for which pictures 1 … n all exist: a gap ends it, and a picture behind a gap is never
// shown.
class PictureSeries {
 public:
  using Names = std::function<QString(int)>;
  explicit PictureSeries(Names nameOf) : nameOf_(std::move(nameOf)) {}

  // Counts the files; the current picture becomes the first one (0 when there is none).
  void Recount();
  // Count and current as a caller keeps them (the viewer's scan record).
  void SetState(int count, int current);
  int Count() const { return count_; }
  int Current() const { return current_; }
  QString NameOf(int n) const { return nameOf_(n); }
  QString CurrentFile() const { return current_ > 0 ? nameOf_(current_) : QString(); }
  // current + " / " + count
  QString Label() const;
  // One picture back or on, never past the first or the last; false when it did not move.
  bool Previous();
  bool Next();

  // Copies source to the name of picture count + 1, never over an existing file, and shows
  // it. The count always equals the pictures that exist: a copy that fails adds nothing,
  // and a file that stood in the way is counted as the picture it is. false when nothing was
  // copied.
  bool Add(const QString& source);
  // Deletes the current picture and moves each following one a number down; the current
  // number stays, or goes back one when the last picture was deleted. false when the file
  // could not be deleted (nothing changes then).
  bool DeleteCurrent();

 private:
  Names nameOf_;
  int count_ = 0;
  int current_ = 0;
};

// Starts a program in a working folder and waits for its end: true when it was started.
using StartProgram = std::function<bool(const QString& workingFolder, const QString& commandLine)>;

struct CaptureSetup {
  ProgramPaths paths;
  StartProgram start;
};

enum class CaptureResult {
  TooMany,         // 50 pictures: "TooManyImages"
  ProgramMissing,  // no capture program: the place's not-found message
  StartFailed,     // the program did not start in several tries: a message
  NoPicture,       // the program ended without a picture: nothing changes
  Taken,           // the picture is the new current one
  NotStored,       // the picture could not be copied to its place
};

// A start that fails is tried this often before the user is told.
inline constexpr int kCaptureAttempts = 3;

// Taking a picture: deletes the transfer file, runs the capture program, and adds the
// transfer file (which stays) to the series. notFoundText is the place's message for a
// missing capture program.
CaptureResult TakePicture(const CaptureSetup& setup, PictureSeries& series, IDialogs& dialogs,
                          const QString& notFoundText);

// Importing: the picked file is copied unchanged; nothing happens at 50 pictures.
bool ImportPicture(PictureSeries& series, const QString& file);

// The scan data dialog starts without pictures: the transfer file and the temporary pictures
// 0 … 50 are deleted.
void DeleteTemporaryPictures(const ProgramPaths& paths);

// After a scan was stored: the transfer file becomes P + ".jpg" and each temporary picture n
// (1 … 50) P + n + ".jpg". A copy never overwrites an existing file; the temporary file is
// deleted either way.
void MoveTransferFiles(const ProgramPaths& paths, const QString& scanPath);

QString TooManyImagesText();        // "TooManyImages"
QString ScanDataNotFoundText();     // "Cam File Not Found" (the scan data dialog)
QString CamFileNotFoundText();      // "Cam file not found" (image information dialog, viewer)
QString CaptureStartFailedText();

// The picture window TfrmKamerabild: at least 375 wide, its height follows its width.
inline constexpr int kPictureWindowMinWidth = 375;
int PictureWindowHeight(int width);

}  // namespace zep::patient
