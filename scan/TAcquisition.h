#pragma once
// The acquisition engine of ZEP4100Scan, without a window: start-up and configuration files,
// the idle and scanning states, the scan run (motor passes, line timing, short images, time-outs,
// buttons, frames), the acquisition controls, "Speichern", "Verwerfen", the automatic backup
// and the end of the program.
//
// It talks to the scanner through the TZEP it is given, takes its time from an IScanClock and
// lets the rest of the program run at fixed points of its loops by calling processEvents. The
// acquisition program runs it on a thread of its own; zeptool and the tests run it directly.
// Everything of one engine happens on one thread; what it shows goes to its IAcquisitionView.
#include "common/Clock.h"
#include "common/Dialogs.h"
#include "scan/Calibration.h"
#include "scan/HandOff.h"
#include "scan/LiveImage.h"
#include "scan/ScanClock.h"
#include "scan/ScanStore.h"
#include "scan/ScanTables.h"
#include "scan/THashSaver.h"
#include "scan/TZEP.h"
#include "viewer/imaging/ColourTables.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace zep::scan {

enum class AcquisitionState { Starting, Idle, Scanning, LiveA, Ended };

// The answers of the slow-PC dialog ("Langsamer PC").
enum class SlowPcAnswer { ContinueWithArtefacts, TryAgain, StopRecording };

// Everything the main window shows, as one value: the window draws it and nothing else.
struct TPanelState {
  AcquisitionState state = AcquisitionState::Starting;
  QString caption;
  bool depthEnabled = false;
  bool gainEnabled = false;
  bool picTypeEnabled = false;
  bool postTriggerEnabled = false;
  bool standardEnabled = false;
  bool startEnabled = false;
  bool stopEnabled = false;
  bool liveAEnabled = false;
  bool saveEnabled = false;
  bool discardEnabled = false;
  int depthIndex = kDefaultDepthIndex;
  int gainIndex = 0;
  int tgcLevel = 0;
  int picType = ptB;
  int postTrigger = 0;
  int selectedRange = 1;
  int pauseLeft = 0;
  int pauseRight = 0;
  int calLeft = 0;
  int calRight = 0;
  QString zeroCaption = QStringLiteral("0");  // the good-image count while scanning
  QString zeroHint;                            // the skip divisor of the reduced mode
  double depthScale = 0;                       // micrometres per 1000 samples
  bool horizontal = false;
  bool doubleQuality = false;
  bool serviceMode = false;
  int hardwareType = 0;
  bool operator==(const TPanelState&) const = default;
};

// What the engine shows and asks. Called on the engine's thread.
class IAcquisitionView {
 public:
  virtual ~IAcquisitionView() = default;
  virtual void PanelsChanged(const TPanelState& state) = 0;
  // A new live image, once per shown pass.
  virtual void ImageShown(const QImage& image) = 0;
  virtual SlowPcAnswer AskSlowPc() = 0;
  // Service mode: a diagnostic line for the debug window, which the start opens.
  virtual void DebugLine(const QString& source, const QString& text) = 0;
  virtual void OpenDebugWindow() = 0;
  // The translation language (1 German, 2 Russian, 3 Italian, 4 Polish, 6 Chinese, 7 French).
  virtual void ApplyLanguage(int language) = 0;
  // The program ends: after "Speichern" or "Verwerfen", or when its start was refused.
  virtual void Terminate() = 0;
};

struct AcquisitionContext {
  TZEP& zep;
  IScanClock& clock;
  // Runs what is pending for the engine's thread (the controls' requests).
  std::function<void()> processEvents;
  IDialogs& dialogs;
  Clock wallClock;
  // The program folder: config/, the colour tables, and Temp/ and Backup/ (the working folder).
  QString programFolder;
  IAcquisitionView* view = nullptr;
};

// How one scan run went, for zeptool, the benchmarks and the tests.
struct RunReport {
  int passes = 0;         // passes of the transducer that recorded lines
  int shownImages = 0;
  int shortImages = 0;
  int framesWritten = 0;
  int framesFailed = 0;
  int linesRead = 0;      // A-scans read into lines, over all passes
  int rightEndWaits = 0;  // passes whose right end came after line 383
  std::int64_t travelTicks = 0;
  bool timedOut = false;
  bool communicationError = false;
  std::vector<int> lastLinePerPass;  // the last line read before the right end, per pass
};

// Language of the dictionary for the setting Language.
int DictionaryLanguage(int setting);

class TAcquisition {
 public:
  explicit TAcquisition(AcquisitionContext context);

  // Creation of the main window: hardware start-up, configuration and calibration files,
  // controls. false when the program ends at once (its message shown, Terminate called).
  bool Create();

  // ---- idle ----
  bool StartTimerOn() const { return startTimerOn_; }
  // One tick of the 100 ms start timer: an applicator button starts a scan.
  void StartTimerTick();

  // ---- the main window's controls ----
  void Start();            // "START"
  void Stop();             // "STOPP"
  void Save();             // "Speichern"
  void Discard();          // "Verwerfen"
  void SelectRange1();     // the range label
  void SelectDepth(int depthIndex);
  void GainWeaker();
  void GainStronger();
  void ChooseGain(int gainIndex);  // the gain selection dialog
  void TgcUp();
  void TgcDown();
  void SelectPicType(int picType);
  void PostTriggerUp();    // "<<<"
  void PostTriggerDown();  // ">>>"
  void PostTriggerZero();  // "0"
  // Left and right arrow keys: true when taken (only while scanning).
  bool ArrowKey(bool left);
  void StoreStandard();    // "als Standard speichern"
  void SetHorizontal(bool on);
  void SetDoubleQuality(bool on);

  // ---- the live A-scan dialog ----
  // Opening: false unless idle. The start timer stops while the dialog is open.
  bool BeginLiveA();
  // Closing: with a post-trigger (OK) it becomes the main window's; then idle again, with the
  // remembered depth and gain sent once more.
  void EndLiveA(std::optional<int> postTrigger);

  // The main window closes: the motor stops.
  void Close();

  // ---- read-outs ----
  AcquisitionState State() const { return state_; }
  const TPanelState& Panels() const { return panels_; }
  const handoff::AcquisitionIn& Settings() const { return settings_; }
  const THashSaver& Board() const { return board_; }
  const CalibrationValues& Calibration() const { return calibration_; }
  const std::vector<std::uint8_t>& DisplayCopy() const { return display_; }
  const std::vector<std::uint8_t>& CurrentSamples() const { return current_; }
  const RunReport& LastRun() const { return report_; }
  bool ImageRecorded() const { return imageRecorded_; }
  bool SaveScan() const { return saveScan_; }
  int HighestFrame() const { return highestFrame_; }
  int StdRateCode() const { return stdRateCode_; }
  int StdGainCode() const { return stdGainCode_; }
  bool ServiceMode() const { return settings_.ServiceMode(); }
  // The scanner failed: the last scan run or control met a communication error.
  bool ScannerLost() const { return scannerLost_; }
  TZEP& Zep() { return ctx_.zep; }
  IDialogs& Dialogs() { return ctx_.dialogs; }

  // The fixed waits and limits of the scan run.
  static constexpr std::chrono::milliseconds kMoveLimit{2000};
  static constexpr std::chrono::milliseconds kLeaveLimit{200};
  static constexpr std::chrono::milliseconds kRunLimit{600000};
  static constexpr int kRightEndWaits = 2000;
  static constexpr int kReturnWaits = 1000;
  static constexpr int kSlowPcShortImages = 12;
  static constexpr int kShortLastLine = 374;

 private:
  struct Run;

  // Start-up.
  bool LoadConfiguration();
  // Idle and scanning states.
  void EnterIdle();
  void StartScan();
  void ScanRun();
  void EnterScanningState();
  void MeasureTimingCorrections();
  void InitialMoves();
  void OneImage();
  void RecordLines();
  void WaitForRightEnd();
  void ProcessImage();
  void ReturnToLeft();
  void EndScanRun();
  void AfterCommunicationError();
  void RecordFrame();
  void Backup();
  void Ending();

  // Motor moves; false on a time-out (flag set, motor stopped).
  bool MoveToEnd(bool left, IScanClock::time_point from, std::chrono::milliseconds limit);
  bool WaitForSwitch(bool left, bool closed, IScanClock::time_point from, std::chrono::milliseconds limit,
                     bool processing);
  void TimeOut();
  void WaitUntil(IScanClock::time_point deadline);
  void ReadLine(int line, bool& endReached);
  bool PollButtonPress();

  // Controls.
  void ApplyDepth(int depthIndex);
  void ApplyGain(int gainIndex);
  void RequestGain(int gainIndex);
  void SetPostTrigger(int value);
  void LoadCalibrationPair();
  void StoreRunValues();
  void DrawTgc();
  void Debug(const QString& source, const QString& text);
  void DebugStartScan();
  void Publish();
  void UpdatePanels();
  // Runs a control; a communication error is shown and stops the start timer.
  void Guard(const std::function<void()>& control);
  AcquisitionRecord Record(const QString& date, const QString& time) const;
  IAcquisitionView& View();

  AcquisitionContext ctx_;
  handoff::AcquisitionIn settings_;
  THashSaver board_ = THashSaver::Defaults();
  CalibrationValues calibration_;
  imaging::ColourTables tables_;
  TgcTable tgc_;
  AcquisitionState state_ = AcquisitionState::Starting;
  TPanelState panels_;

  // Values of the main window.
  int stdRateCode_ = -102;
  int stdGainCode_ = -101;
  int depthIndex_ = kDefaultDepthIndex;
  int gainIndex_ = 0;
  int tgcLevel_ = 0;
  int picType_ = ptB;
  int postTrigger_ = 0;
  int pauseLeft_ = 0;
  int pauseRight_ = 0;
  int calLeft_ = 0;
  int calRight_ = 0;
  bool gainPending_ = false;
  std::optional<int> depthPending_;
  bool horizontal_ = false;
  bool doubleQuality_ = false;
  QString soundSpeedText_;
  QString recordGain_;  // the gain text of the scan record

  // Program-wide flags of the acquisition.
  bool startTimerOn_ = false;
  bool imageRecorded_ = false;
  bool stopRequest_ = true;
  bool buttonFlag_ = true;
  bool saveScan_ = false;
  bool scannerLost_ = false;
  int highestFrame_ = 0;
  int liveADepth_ = kDefaultDepthIndex;
  int liveAGain_ = 0;

  // The image buffers: the record being recorded, its filtered copy and the display copy that
  // "Speichern" stores.
  std::vector<std::uint8_t> current_;
  std::vector<std::uint8_t> filtered_;
  std::vector<std::uint8_t> display_;
  std::vector<std::uint8_t> block_;
  QImage liveImage_;
  // Texts of the depth and gain the shown image was recorded with.
  QString imageGainText_;
  QString imageRateText_;

  RunReport report_;
  Run* run_ = nullptr;
};

// Texts of the acquisition program.
QString ProductTitle();            // "ZEP Kutoscanning75.2S 2.06"
QString BuildText();               // "Build 2.06 / Quen: 2019-06-21"
QString SettingsLoadErrorText();   // "Fehler beim Laden der Konfigurationswerte.…"
QString SettingsSaveErrorText();   // "Fehler beim Sichern der Einstellungen.…"
QString StandardQuestionText();    // "Sollen die eingestellten Werte …"
QString MotorTimeOutText();        // a bounded wait for an end switch ran out
QString FramesNotWrittenText(int count);

}  // namespace zep::scan
