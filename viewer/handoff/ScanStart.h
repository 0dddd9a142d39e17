#pragma once
// Starting a new scan, the main program's side of the hand-off to the acquisition program:
// applicator choice, patient data, the new scan file, the ScanIn keys, the acquisition program
// run to its end, its ScanOut answer, the camera pictures taken meanwhile, and the new scan
// listed and opened or the prepared file removed. The windows it needs and the program it
// starts are handed in, so a test drives the whole road with stand-ins.
#include "common/Clock.h"
#include "common/ProgramFolder.h"
#include "viewer/data/FileInfo.h"
#include "viewer/data/ScanHeader.h"
#include "viewer/handoff/ScanParams.h"

#include <QString>
#include <functional>
#include <optional>

namespace zep {
class IDialogs;
struct TProgramSettings;
}  // namespace zep

namespace zep::handoff {

struct ScanStartHooks {
  // The applicator choice shown to the user (only when it is theirs): Ok, Cancel or Abort.
  std::function<ScanParamsModel::Result(ScanParamsModel&)> chooseApplicator;
  // The scan data dialog, created and shown: true for OK. cameraOnly: OK also takes a picture.
  std::function<bool(bool cameraOnly)> enterScanData;
  // The configuration dialog, after a cancelled applicator choice.
  std::function<void()> openConfiguration;
  std::function<void()> close3DPreview;
  // The start buttons, disabled while a start runs.
  std::function<void(bool enabled)> setStartEnabled;
  // "Filter:" and "Unterverzeichnisse durchsuchen" off.
  std::function<void()> switchOffFilter;
  // StartProcessAndWait: true when the program was started (and has ended).
  std::function<bool(const QString& workingFolder, const QString& program)> startAndWait;
  // The scan browser at the new scan's folder, the scan found by name and opened.
  std::function<void(const QString& scanPath)> listAndOpen;
  // A discarded scan: the active viewer is activated again.
  std::function<void()> reactivateViewer;
  // ScanOut FullExit after a discarded scan.
  std::function<void()> endProgram;
};

class ScanStart {
 public:
  enum class End {
    None,
    Aborted,           // applicator choice ended with " &Abbruch" or Cancel
    NoProgramType,     // an applicator type other than "B" and "3D"
    Cancelled,         // scan data dialog cancelled
    NotCreated,        // the overwrite question declined or the file not created
    HandOffNotWritten, // the hand-off file could not be written
    ProgramMissing,    // no acquisition program for this board
    StartFailed,       // the acquisition program did not start
    Stored,            // listed and opened
    Discarded,         // the prepared file removed
  };
  // Starts are tried this often before the user is told.
  static constexpr int kStartAttempts = 3;

  ScanStart(TProgramSettings& settings, const ProgramPaths& paths, TPatientData& previous, IDialogs& dialogs,
            Clock clock, ScanStartHooks hooks);

  // " Start Scan" and its other forms.
  void StartScan();
  // "Starte neuen Scan in diesem Verzeichnis", "im angewaehlten Ordner": DataPath is the
  // folder for the length of the start.
  void StartScanInFolder(const QString& folder);
  // "Starte neuen Scan mit diesen Patienten-Daten" (folder: "… in diesem Ordner", which does
  // not take the skin group over and starts in that folder): the previous patient data take
  // the row's patient fields, PreviousData is on for the length of the start.
  void StartScanWithPatientOf(const TFileInfo& row, const std::optional<QString>& folder = std::nullopt);
  // "nur Auflichtmikroskopie": camera pictures without ultrasound, in a scan file of their own.
  void StartCameraOnly();

  bool Running() const { return running_; }
  End LastEnd() const { return end_; }
  const QString& CurrentScanFile() const { return currentScanFile_; }

  static QString ProgramMissingText();
  static QString StartFailedText();
  static QString HandOffWriteErrorText();

 private:
  End HandOff(const QString& type, bool cameraOnly);
  bool PrepareScanFile(const QString& type);
  End TakeAnswer(const QString& picFileName, bool saveScan, bool fullExit);
  void RemovePreparedFile();
  void SetStartEnabled(bool enabled);

  TProgramSettings& settings_;
  const ProgramPaths& paths_;
  TPatientData& previous_;
  IDialogs& dialogs_;
  Clock clock_;
  ScanStartHooks hooks_;
  bool running_ = false;
  End end_ = End::None;
  QString currentScanFile_;
};

}  // namespace zep::handoff
