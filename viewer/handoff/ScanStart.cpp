/*
 * Carries a new scan from the Start buttons through the hand-off to the acquisition program and
 * back. StartScan lets ScanParamsModel pick an applicator and writes it to the settings file.
 * HandOff then prepares the scan file, writes the ScanIn keys, runs the program through a hook and
 * reads its ScanOut answer. TakeAnswer either lists and opens the result or removes the prepared
 * file. The other entry points adjust DataPath, PreviousData or the patient fields for one start
 * and then reuse StartScan or HandOff. The running_ flag keeps nested calls out while a child
 * program runs, and end_ records how the last start ended.
 */
#include "viewer/handoff/ScanStart.h"

#include "common/Dialogs.h"
#include "common/IniFile.h"
#include "scan/HandOff.h"
#include "viewer/data/PicInfo.h"
#include "viewer/data/PicInfo3D.h"
#include "viewer/main/UnitGlobal.h"
#include "viewer/patient/CameraPictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace zep::handoff {

namespace {
QString Tr(const char* text) { return QCoreApplication::translate("TfrmMain", text); }

// Restores a value when the start is over, whichever way it ends.
template <typename T>
class Restore {
 public:
  // Copies the current value on construction and writes it back in the destructor, so every return
  // path of the enclosing scope restores it.
  explicit Restore(T& value) : value_(value), saved_(value) {}
  ~Restore() { value_ = saved_; }
  Restore(const Restore&) = delete;
  Restore& operator=(const Restore&) = delete;

 private:
  T& value_;
  T saved_;
};

// Only these record types are loaded as scan files to read their patient data; any other row
// supplies the fields from the file list itself.
bool IsScanRecordType(std::uint8_t type) {
  return type == ScanType::Scan || type == ScanType::OldFormat || type == ScanType::Raw16 || type == ScanType::XPair;
}
}  // namespace

QString ScanStart::ProgramMissingText() {
  return Tr("Die Aufnahmedatei kann nicht gefunden werden, bitte Ueberpruefen Sie\rdie A/D-Board-Einstellungen in der "
            "Konfiguration.");
}

QString ScanStart::StartFailedText() {
  return Tr("Das Aufnahmeprogramm konnte nicht gestartet werden.\rBitte versuchen Sie es erneut.");
}

QString ScanStart::HandOffWriteErrorText() {
  return Tr("Die Daten f\u00fcr das Aufnahmeprogramm konnten nicht in die Einstellungsdatei geschrieben werden.\r"
            "Der Scan wird nicht gestartet.");
}

ScanStart::ScanStart(TProgramSettings& settings, const ProgramPaths& paths, TPatientData& previous, IDialogs& dialogs,
                     Clock clock, ScanStartHooks hooks)
    : settings_(settings),
      paths_(paths),
      previous_(previous),
      dialogs_(dialogs),
      clock_(std::move(clock)),
      hooks_(std::move(hooks)) {}

void ScanStart::SetStartEnabled(bool enabled) {
  if (hooks_.setStartEnabled) hooks_.setStartEnabled(enabled);
}

void ScanStart::StartScan() {
  // The buttons are disabled, but keys and menus still reach the window while a child runs.
  if (running_) return;
  // running_ is set before any hook runs, because the startAndWait hook may let another start
  // request in while it waits.
  running_ = true;
  end_ = End::None;
  SetStartEnabled(false);
  if (hooks_.switchOffFilter) hooks_.switchOffFilter();

  // The applicator list is read again on every start, so changes to the file apply to the next
  // start without a restart.
  ScanParamsModel choice(AvailableApplicators(paths_.applicatorList), settings_.ADBoardType, dialogs_);
  ScanParamsModel::Result result = choice.Decide();
  // Without a chooser hook, a choice that needs the user ends as Abort.
  if (result == ScanParamsModel::Result::Show)
    result = hooks_.chooseApplicator ? hooks_.chooseApplicator(choice) : ScanParamsModel::Result::Abort;

  // Ok alone is not enough: only a result that actually took an applicator (through Decide, Start
  // or DoubleClick) continues; anything else ends as Aborted.
  if (result == ScanParamsModel::Result::Ok && choice.Taken()) {
    const TApplSN& applicator = *choice.Taken();
    if (WriteApplicator(IniFile(paths_.settingsFile), applicator.serial, applicator.name, applicator.type)) {
      end_ = HandOff(applicator.type, false);
    } else {
      dialogs_.Error(HandOffWriteErrorText());
      end_ = End::HandOffNotWritten;
    }
    // The counter advances after any hand-off attempt, stored or not, but not after Aborted. The
    // file name therefore uses the old value: with ScanAnzahl 7 the file is "Probe 7.d4w" and the
    // counter ends at 8.
    ++settings_.ScanAnzahl;
  } else {
    end_ = End::Aborted;
    // Only Cancel opens the configuration. Decide returns Cancel when the list is empty, so the
    // user lands where applicators are added.
    if (result == ScanParamsModel::Result::Cancel && hooks_.openConfiguration) hooks_.openConfiguration();
  }
  // Both exits of the if meet here, so the buttons come back and running_ clears on every outcome.
  SetStartEnabled(true);
  running_ = false;
}

void ScanStart::StartScanInFolder(const QString& folder) {
  // This check comes before Restore so that a refused nested call leaves DataPath alone; after the
  // inner StartScan returns, the destructor restores the old folder.
  if (running_) return;
  Restore keep(settings_.DataPath);
  settings_.DataPath = folder;
  StartScan();
}

void ScanStart::StartScanWithPatientOf(const TFileInfo& row, const std::optional<QString>& folder) {
  // Checked first so that a refused call does not overwrite the patient data of the start already
  // running.
  if (running_) return;
  TPatientData fields;
  TPicInfo pic;
  if (IsScanRecordType(row.Type) && pic.LoadFromFile(row)) {
    fields = pic.PatientData();
  } else {
    // The last three fields stay empty here, and only the first nine are copied below, so
    // previous_ keeps its own values for the rest.
    fields = {row.PatNr, row.Name, row.Vorname, row.Birthday, row.Sex, row.Examiner, row.Local, row.Diag,
              row.SkinType, {}, {}, {}};
  }
  previous_.PatNr = fields.PatNr;
  previous_.Name = fields.Name;
  previous_.Vorname = fields.Vorname;
  previous_.Birthday = fields.Birthday;
  previous_.Sex = fields.Sex;
  previous_.Examiner = fields.Examiner;
  previous_.Local = fields.Local;
  previous_.Diag = fields.Diag;
  // With a folder given, the skin type of the last confirmed dialog is kept instead of the row's.
  if (!folder) previous_.SkinType = fields.SkinType;

  // This Restore outlives the nested StartScanInFolder, so DataPath is restored first and
  // PreviousData after.
  Restore keepPreviousData(settings_.PreviousData);
  settings_.PreviousData = true;
  if (folder)
    StartScanInFolder(*folder);
  else
    StartScan();
}

void ScanStart::StartCameraOnly() {
  if (running_) return;
  running_ = true;
  // Starts as Cancelled so that a declined or missing scan data dialog leaves that result.
  end_ = End::Cancelled;
  SetStartEnabled(false);
  if (hooks_.enterScanData && hooks_.enterScanData(true)) {
    settings_.KamerabildShow = true;
    // The camera picture display is switched on and set to size 4 for the camera-only scan.
    settings_.KamerabildSize = 4;
    // This is always a "B" file, whatever applicator is configured, and no applicator is chosen or
    // written first.
    end_ = HandOff(QStringLiteral("B"), true);
  }
  SetStartEnabled(true);
  running_ = false;
}

// ---------------------------------------------------------------------------------------------

ScanStart::End ScanStart::HandOff(const QString& type, bool cameraOnly) {
  QString program;
  // Only "B" and "3D" have an acquisition program; any other type (for example "M") ends before
  // any dialog or file.
  if (type == QLatin1String("B"))
    program = settings_.BScanFileName;
  else if (type == QLatin1String("3D"))
    program = settings_.ScanFileName3D;
  else
    return End::NoProgramType;
  // Camera-only mode has already shown the dialog in StartCameraOnly, so it is not shown a second
  // time.
  if (!cameraOnly && !(hooks_.enterScanData && hooks_.enterScanData(false))) return End::Cancelled;

  // A declined overwrite or a failed write ends here before the settings file is touched, so
  // ScanIn keeps the previous run's keys.
  if (!PrepareScanFile(type)) return End::NotCreated;
  const IniFile handOff(paths_.settingsFile);
  // The patient's Name goes into the Surname key and Vorname into the Name key.
  if (!WriteScanFile(handOff, currentScanFile_, previous_.Name, previous_.Vorname)) {
    // Without its own path in ScanIn the acquisition program would write into an older scan.
    dialogs_.Error(HandOffWriteErrorText());
    RemovePreparedFile();
    return End::HandOffNotWritten;
  }
  if (hooks_.close3DPreview) hooks_.close3DPreview();

  // Camera only: nothing to record; the prepared file is the scan and is taken as stored.
  if (cameraOnly) return TakeAnswer(currentScanFile_, true, false);

  // The program is looked up only for a real scan, and only after the file is prepared and ScanIn
  // is written; returning here leaves the prepared file in the data folder.
  if (!QFileInfo::exists(paths_.programFolder + u'/' + program)) {
    dialogs_.Error(ProgramMissingText());
    return End::ProgramMissing;
  }
  // An answer left by an earlier run must not be read as this run's when the acquisition
  // program ends without writing one (a crash): the prepared file would be opened as a scan.
  if (!ClearSaveScan(handOff)) {
    dialogs_.Error(HandOffWriteErrorText());
    RemovePreparedFile();
    return End::HandOffNotWritten;
  }
  bool started = false;
  // A start is tried up to kStartAttempts times; the first success ends the loop, and a missing
  // hook counts as a failure on every try.
  for (int attempt = 0; attempt < kStartAttempts && !started; ++attempt)
    started = hooks_.startAndWait && hooks_.startAndWait(paths_.programFolder, program);
  if (!started) {
    dialogs_.Error(StartFailedText());
    return End::StartFailed;
  }
  // Whatever the program wrote is read here; after a crash, SaveScan is still the 0 that
  // ClearSaveScan wrote, so the result is a discard.
  const ScanOut answer = ReadScanOut(handOff, currentScanFile_);
  return TakeAnswer(answer.PicFileName, answer.SaveScan, answer.FullExit);
}

bool ScanStart::PrepareScanFile(const QString& type) {
  // With AutoFileName set, no stem is passed and the name comes from the clock; otherwise
  // LastFilename is the stem, for example "Probe" giving "Probe 7.d4w" or "Probe.3d4".
  const std::optional<QString> stem = settings_.AutoFileName ? std::nullopt : std::optional<QString>(settings_.LastFilename);
  QString name;
  if (type == QLatin1String("B")) {
    TPicInfo pic;
    pic.SetPatientData(previous_);
    // "NO_FILE" is the result when no file was created, including when an overwrite is declined.
    name = pic.CreateScanFile(clock_, settings_.DataPath, settings_.ScanAnzahl, stem);
    // The format version and the empty slots make it a scan file the acquisition program
    // completes and the viewer reads whole.
    if (name != QLatin1String("NO_FILE") && !pic.SaveScanInfo()) {
      QFile::remove(name);
      return false;
    }
  } else {
    T3DPicInfo series;
    series.PatNr = previous_.PatNr;
    series.Name = previous_.Name;
    series.Vorname = previous_.Vorname;
    series.Birthday = previous_.Birthday;
    series.Sex = previous_.Sex;
    series.Examiner = previous_.Examiner;
    series.Local = previous_.Local;
    series.Diag = previous_.Diag;
    name = series.CreateSeriesFile(clock_, settings_.DataPath, stem);
  }
  // currentScanFile_ changes only on success, so a failed prepare never points RemovePreparedFile
  // at another file.
  if (name == QLatin1String("NO_FILE")) return false;
  currentScanFile_ = name;
  return true;
}

ScanStart::End ScanStart::TakeAnswer(const QString& picFileName, bool saveScan, bool fullExit) {
  // A discard reactivates the viewer before the file is removed, and the program is ended only
  // when FullExit was also set.
  if (!saveScan) {
    if (hooks_.reactivateViewer) hooks_.reactivateViewer();
    RemovePreparedFile();
    if (fullExit && hooks_.endProgram) hooks_.endProgram();
    return End::Discarded;
  }
  // The acquisition program answers with the path it was given; a path that names no file
  // cannot be the new scan, the prepared one is.
  if (!picFileName.isEmpty() && QFileInfo(picFileName).isFile()) currentScanFile_ = picFileName;
  // The camera pictures from the temp folder are moved next to whichever path won above, before
  // the scan is listed.
  patient::MoveTransferFiles(paths_, currentScanFile_);
  if (hooks_.listAndOpen) hooks_.listAndOpen(currentScanFile_);
  return End::Stored;
}

void ScanStart::RemovePreparedFile() {
  // Empty before the first successful prepare; QFile::remove is not called then.
  if (!currentScanFile_.isEmpty()) QFile::remove(currentScanFile_);
}

}  // namespace zep::handoff
