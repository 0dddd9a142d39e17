/*
 * Drives one acquisition session through the scanner object in ctx_: Create starts the hardware,
 * loads settings and calibration and enters idle. A button poll or Start then runs StartScan
 * synchronously, which measures timing, finds the carriage ends to time one pass, and repeats
 * OneImage until a stop or a button press. Each image reads kLines A-scans into current_ at times
 * spaced by the pass time, applies TGC, draws it or counts it as short, and may write a frame
 * file. EndScanRun parks the carriage, stores values and a backup and returns to idle; Save or
 * Discard write the hand-off file and end. Publish recomputes the panel state after every change
 * and hands it to the view.
 */
#include "scan/TAcquisition.h"

#include "common/Numbers.h"
#include "common/ProgramFolder.h"
#include "scan/MotorMoves.h"
#include "viewer/data/PicInfo.h"
#include "viewer/data/SystemDateTime.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace zep::scan {
namespace {

using namespace std::chrono_literals;

constexpr auto kButtonPause = 500ms;
constexpr auto kIdlePause = 500ms;
constexpr auto kEndPause = 750ms;
constexpr int kLastLine = kLines - 1;

QString Latin(const char* text) { return QString::fromLatin1(text); }

// Converts a clock duration to performance-counter ticks, the unit of Run::travel.
std::int64_t Ticks(IScanClock::duration d) { return std::chrono::duration_cast<PerfTicks>(d).count(); }

// Takes a fractional tick count so per-line deadlines keep their fractions.
IScanClock::duration FromTicks(double ticks) {
  return std::chrono::duration_cast<IScanClock::duration>(std::chrono::duration<double, PerfTicks::period>(ticks));
}

// Used when the context has no view: every callback does nothing and the slow-PC question is
// answered with StopRecording.
class NullView final : public IAcquisitionView {
 public:
  void PanelsChanged(const TPanelState&) override {}
  void ImageShown(const QImage&) override {}
  SlowPcAnswer AskSlowPc() override { return SlowPcAnswer::StopRecording; }
  void DebugLine(const QString&, const QString&) override {}
  void OpenDebugWindow() override {}
  void ApplyLanguage(int) override {}
  void Terminate() override {}
};

}  // namespace

// The values of one scan run, from "START" to the return to idle.
struct TAcquisition::Run {
  // Measured in InitialMoves, then shrunk or stretched by 0.3 % after each pass.
  std::int64_t travel = 0;  // performance counter ticks of one pass
  // Once reduced is set, a line is copied instead of read after this many lines; short images
  // lower it, every tenth shown image raises it.
  int skipDivisor = 200;
  bool reduced = false;
  // Consecutive short images; a shown image resets it to 0.
  int shortCount = 0;
  int goodCount = 0;
  bool continueWithArtefacts = false;
  bool endReached = false;
  bool waitedForRight = false;
  // The last line read before the end switch reported; lines after it repeat it.
  int lastLine = 0;
  bool timeout = false;
  bool firstImage = true;
  bool shown = false;
  int frameNumber = 1;
  // Microseconds slept after each line at depth index 6, from MeasureTimingCorrections.
  int c100us = 0;
  IScanClock::time_point startTick;
};

// Settings 2, 3, 4, 6 and 7 pass through; every other value, 5 included, becomes 1.
int DictionaryLanguage(int setting) {
  switch (setting) {
    case 2:
    case 3:
    case 4:
    case 6:
    case 7:
      return setting;
    default:
      return 1;
  }
}

QString ProductTitle() { return QStringLiteral("ZEP Kutoscanning75.2S 2.06"); }
QString BuildText() { return QStringLiteral("Build 2.06 / Quen: 2019-06-21"); }

QString SettingsLoadErrorText() {
  return QStringLiteral(
      "Fehler beim Laden der Konfigurationswerte.\rDie Aufnahme kann nicht durchgefuehrt werden. Das Programm wird "
      "beendet.\rBitte setzen Sie sich mit Ihrem Distributor in Verbindung.");
}

QString SettingsSaveErrorText() {
  return QStringLiteral(
      "Fehler beim Sichern der Einstellungen.\rBitte setzen Sie sich mit Ihrem Distributor in Verbindung.");
}

QString StandardQuestionText() {
  return QStringLiteral(
      "Sollen die eingestellten Werte fuer die Eindringtiefe und Verstaerkung\r"
      "als Standardwerte fuer diesen Applikator gespeichert werden?");
}

QString MotorTimeOutText() {
  return QStringLiteral(
      "Der Schlitten hat den Endschalter nicht rechtzeitig erreicht. Die Aufnahme wurde beendet.\r"
      "Bitte pruefen Sie den Applikator und versuchen Sie es erneut.");
}

QString FramesNotWrittenText(int count) {
  return QStringLiteral("%1 Bilder der Bildschleife konnten nicht im Ordner Temp gespeichert werden.").arg(count);
}

TAcquisition::TAcquisition(AcquisitionContext context)
    : ctx_(std::move(context)),
      current_(kSampleCount, 0),
      filtered_(kSampleCount, 0),
      display_(kSampleCount, 0),
      // The timing corrections read every eighth byte of 1024 samples from the block.
      block_(std::size_t(8) * kSamplesPerLine, 0) {
  // The observer writes the panel field directly, without Publish.
  ctx_.zep.SetRangeObserver([this](int range) { panels_.selectedRange = range; });
}

IAcquisitionView& TAcquisition::View() {
  // One shared instance for every TAcquisition that has no view.
  static NullView none;
  return ctx_.view ? *ctx_.view : none;
}

// ---- start-up -------------------------------------------------------------------------------

bool TAcquisition::Create() {
  // Every failed start ends the session the same way: no start polling, state Ended, view
  // terminated.
  const auto refuse = [this] {
    state_ = AcquisitionState::Ended;
    startTimerOn_ = false;
    Publish();
    View().Terminate();
    return false;
  };
  try {
    // Start-button polling is switched on only once the hardware reports Ready.
    if (ctx_.zep.HardwareStartUp(ctx_.dialogs) != TZEP::StartUp::Ready) return refuse();
    startTimerOn_ = true;
    if (!LoadConfiguration()) return refuse();
    // The frames and backups have their folders ready before the first scan run needs them.
    QDir().mkpath(ctx_.programFolder + QStringLiteral("/Temp"));
    QDir().mkpath(ctx_.programFolder + QStringLiteral("/Backup"));
    imageRecorded_ = false;
    saveScan_ = false;
    // Logs the picture type in force before it is reset to ptB.
    Debug(QStringLiteral("TfrmMain.SetPicType"), PicTypeCode(picType_));
    picType_ = ptB;
    LoadCalibrationPair();
    pauseLeft_ = board_.GetInt(QStringLiteral("PauseLeft"));
    pauseRight_ = board_.GetInt(QStringLiteral("PauseRight"));
    postTrigger_ = board_.GetInt(QStringLiteral("PostTrigger"));
    ctx_.zep.SetPostTrigger(static_cast<std::int16_t>(postTrigger_));
    // EnterIdle runs ApplyDepth and ApplyGain, which refresh the standard codes from the current
    // depth and gain; the following lines store those codes.
    EnterIdle();
    board_.SetInt(QStringLiteral("StdSamplerate"), stdRateCode_);
    board_.SetInt(QStringLiteral("StdGain"), stdGainCode_);
    board_.SetInt(QStringLiteral("PostTrigger"), postTrigger_);
    DebugStartScan();
    // Every start shows TGC level 3 with its graph, whatever level the applicator stores.
    tgcLevel_ = 2;
    TgcUp();
  } catch (const ZepError& e) {
    ctx_.dialogs.Error(QString::fromUtf8(e.what()));
    return refuse();
  }
  Publish();
  return true;
}

bool TAcquisition::LoadConfiguration() {
  const ProgramPaths paths = PathsFor(ctx_.programFolder);
  const QFileInfo settingsInfo(paths.settingsFile);
  // A missing settings file passes here; only an existing file that cannot be read stops the
  // start.
  if (settingsInfo.exists() && !settingsInfo.isReadable()) {
    ctx_.dialogs.Error(SettingsLoadErrorText());
    return false;
  }
  settings_ = handoff::ReadAcquisitionIn(IniFile(paths.settingsFile));
  if (settings_.ADBoardType != handoff::kBoardType) {
    ctx_.dialogs.Error(QString::fromUtf8(kHardwareIncompatibleMessage));
    return false;
  }
  if (ServiceMode()) View().OpenDebugWindow();
  View().ApplyLanguage(DictionaryLanguage(settings_.Language));
  // Calibration is loaded only for a real applicator serial number; a failed load shows an error
  // but the start continues.
  if (settings_.ApplSN != Latin(handoff::kNoApplicator) &&
      !LoadCalibration(IniFile(paths.applicatorCalibration), settings_.ApplSN, settings_.StdPauseLeft,
                       settings_.StdPauseRight, board_, calibration_))
    ctx_.dialogs.Error(CalibrationLoadErrorText());
  // A stored value equal to the default passed, -102 or -101, leaves the current code unchanged.
  if (const int rate = board_.GetInt(QStringLiteral("StdSamplerate"), -102); rate != -102) stdRateCode_ = rate;
  if (const int gain = board_.GetInt(QStringLiteral("StdGain"), -101); gain != -101) stdGainCode_ = gain;
  tgcLevel_ = board_.GetInt(QStringLiteral("StdTGC"), 3);
  soundSpeedText_ = FormatFloat(settings_.USSpeed);
  // A code matching no listed depth gives index 6, and ApplyDepth then sets stdRateCode_ to the
  // code stored under "sr100", so the standard follows the depth actually used.
  ApplyDepth(DepthIndexForCode(board_, stdRateCode_));
  ApplyGain(GainIndexForCode(board_, stdGainCode_));
  imaging::LoadColourTables(tables_, paths.colourTable, paths.colourTable12, paths.colourTable16);
  ApplyDepth(depthIndex_);
  return true;
}

// ---- idle -----------------------------------------------------------------------------------

void TAcquisition::EnterIdle() {
  state_ = AcquisitionState::Idle;
  // A depth chosen during the last image is the one the next scan starts with.
  if (depthPending_) depthIndex_ = *std::exchange(depthPending_, std::nullopt);
  if (!scannerLost_) {
    try {
      ApplyDepth(depthIndex_);
      ApplyGain(gainIndex_);
    } catch (const ZepError& e) {
      scannerLost_ = true;
      ctx_.dialogs.Error(QString::fromUtf8(e.what()));
    }
  }
  // Both flags stay set while idle; ScanRun clears them at the start of the next run.
  stopRequest_ = true;
  buttonFlag_ = true;
  Publish();
  ctx_.clock.SleepFor(kIdlePause);
  // A scanner that stopped answering is not asked every 100 ms; "START" tries it again.
  startTimerOn_ = !scannerLost_;
  Publish();
}

void TAcquisition::StartTimerTick() {
  // Polled repeatedly; does nothing outside idle or while polling is off.
  if (!startTimerOn_ || state_ != AcquisitionState::Idle) return;
  Guard([this] {
    if (!ctx_.zep.PollButtons()) return;
    ctx_.zep.AcknowledgeButton();
    StartScan();
  });
}

// Only ZepError is caught, and it also stops start polling; the panels are published whether or
// not the call threw.
void TAcquisition::Guard(const std::function<void()>& control) {
  try {
    control();
  } catch (const ZepError& e) {
    scannerLost_ = true;
    startTimerOn_ = false;
    ctx_.dialogs.Error(QString::fromUtf8(e.what()));
  }
  Publish();
}

// ---- the scan run ---------------------------------------------------------------------------

void TAcquisition::Start() {
  if (state_ != AcquisitionState::Idle) return;
  Guard([this] {
    ctx_.zep.SelectRange1();
    StartScan();
  });
}

// Only a request: the run checks it between images and in its wait loops.
void TAcquisition::Stop() { stopRequest_ = true; }

void TAcquisition::StartScan() {
  if (state_ != AcquisitionState::Idle) return;
  // The run's values live on this stack frame; run_ points to them only until this method returns.
  Run run;
  run_ = &run;
  report_ = {};
  const bool recordedBefore = imageRecorded_;
  // Each start tries the scanner again even after it was lost.
  scannerLost_ = false;
  try {
    ScanRun();
  } catch (const ZepError& e) {
    report_.communicationError = true;
    scannerLost_ = true;
    ctx_.dialogs.Error(QString::fromUtf8(e.what()));
  }
  // A run that recorded nothing leaves the image of an earlier run in the display copy, and
  // that image can still be stored.
  imageRecorded_ = imageRecorded_ || recordedBefore;
  // Runs after a failed run too, so the carriage is parked, values stored and the backup written.
  EndScanRun();
  report_.travelTicks = run.travel;
  run_ = nullptr;
}

void TAcquisition::ScanRun() {
  Run& r = *run_;
  EnterScanningState();
  ctx_.zep.SetAcquisition(true);
  r.frameNumber = 1;
  startTimerOn_ = false;
  imageRecorded_ = false;
  stopRequest_ = false;
  buttonFlag_ = false;
  Publish();
  // The measurement uses current_ as scratch, so it comes before current_ is cleared.
  MeasureTimingCorrections();
  std::fill(current_.begin(), current_.end(), 0);
  InitialMoves();
  while (!stopRequest_ && !buttonFlag_) OneImage();
}

void TAcquisition::EnterScanningState() {
  state_ = AcquisitionState::Scanning;
  ApplyDepth(depthIndex_);
  ApplyGain(gainIndex_);
}

// For strides 1, 2, 4 and 8, reads ten A-scans and times only the copy of kSamplesPerLine samples
// at that stride; t[s] is the mean in microseconds. Example: t = {40, 55, 70, 90} logs C400 50,
// C200 35, C100 20, and c100us becomes 20.
void TAcquisition::MeasureTimingCorrections() {
  int t[4] = {};
  const int steps[4] = {1, 2, 4, 8};
  for (int s = 0; s < 4; ++s) {
    std::int64_t total = 0;
    for (int i = 0; i < 10; ++i) {
      bool end = false;
      ctx_.zep.ReadAScan(end, block_.data());
      const auto begin = ctx_.clock.Now();
      for (int j = 0; j < kSamplesPerLine; ++j)
        current_[std::size_t(j)] = static_cast<std::uint8_t>(block_[std::size_t(j * steps[s])] + 1);
      total += std::chrono::duration_cast<std::chrono::microseconds>(ctx_.clock.Now() - begin).count();
    }
    t[s] = static_cast<int>(total / 10);
  }
  run_->c100us = t[3] - t[2];
  Debug(QStringLiteral("TfrmMain.CalcCorrValues"),
        QString::asprintf("C400: %d C200: %d  C100: %d", t[3] - t[0], t[3] - t[1], t[3] - t[2]));
}

// Marks the run and the report as timed out, requests a stop and stops the motor.
void TAcquisition::TimeOut() {
  run_->timeout = true;
  report_.timedOut = true;
  stopRequest_ = true;
  ctx_.zep.StopMotor();
}

bool TAcquisition::WaitForSwitch(bool left, bool closed, IScanClock::time_point from,
                                 std::chrono::milliseconds limit, bool processing) {
  // After a time-out every later wait of the run returns false at once without touching the
  // scanner.
  if (run_ && run_->timeout) return false;
  if (scan::WaitForSwitch(ctx_.zep, ctx_.clock, left, closed, from, limit,
                          processing ? ctx_.processEvents : std::function<void()>()))
    return true;
  TimeOut();
  return false;
}

bool TAcquisition::MoveToEnd(bool left, IScanClock::time_point from, std::chrono::milliseconds limit) {
  if (run_ && run_->timeout) return false;
  // The motor is started only when the carriage is not already at that end.
  if (!(left ? ctx_.zep.LeftEndReached() : ctx_.zep.RightEndReached())) {
    ctx_.zep.SetDirection(left);
    ctx_.zep.RunMotor(true);
  }
  return WaitForSwitch(left, true, from, limit, true);
}

void TAcquisition::InitialMoves() {
  Run& r = *run_;
  auto& clock = ctx_.clock;
  auto from = clock.Now();
  // Find the left end, leave it, then time the drive to the right end; that time is the pass
  // length.
  MoveToEnd(true, from, kMoveLimit);
  if (!r.timeout) {
    ctx_.processEvents();
    from = clock.Now();
    ctx_.zep.SetDirection(false);
    ctx_.zep.RunMotor(true);
    WaitForSwitch(true, false, from, kLeaveLimit, false);
  }
  const auto counterStart = clock.Now();
  // The time limit counts from before the carriage left the left end, while the measured travel
  // starts only once the left switch has opened.
  WaitForSwitch(false, true, from, kMoveLimit, true);
  // Only the low 32 bits of the tick count are kept.
  r.travel = Ticks(clock.Now() - counterStart) & 0xFFFFFFFF;
  if (!r.timeout) MoveToEnd(true, clock.Now(), kMoveLimit);
  // A "STOPP" pressed while the carriage found its ends is kept: the run then ends before
  // its first image.
  if (r.timeout) stopRequest_ = true;
  // Start of the run, checked against kRunLimit in ReturnToLeft.
  r.startTick = clock.Now();
}

// Events are processed at least once, even when the deadline has passed already.
void TAcquisition::WaitUntil(IScanClock::time_point deadline) {
  for (;;) {
    ctx_.processEvents();
    if (ctx_.clock.Now() >= deadline) return;
    ctx_.clock.SleepUntil(deadline);
  }
}

void TAcquisition::ReadLine(int line, bool& endReached) {
  ctx_.zep.ReadAScan(endReached, block_.data());
  const std::size_t at = std::size_t(line) * kSamplesPerLine;
  const int offset = calibration_.dcOffset;
  for (int j = 0; j < kSamplesPerLine; ++j) {
    // The double modulo wraps negative sums: sample 10 with offset -20 gives -10 % 256 = -10, then
    // (-10 + 256) % 256 = 246.
    const auto v = static_cast<std::uint8_t>(((block_[std::size_t(j)] + offset) % 256 + 256) % 256);
    current_[at + std::size_t(j)] = v;
    display_[at + std::size_t(j)] = v;
  }
  ++report_.linesRead;
}

bool TAcquisition::PollButtonPress() {
  // A press sets both stop flags and waits 500 ms before it is acknowledged.
  if (!ctx_.zep.PollButtons()) return false;
  buttonFlag_ = true;
  stopRequest_ = true;
  ctx_.clock.SleepFor(kButtonPause);
  ctx_.zep.AcknowledgeButton();
  return true;
}

void TAcquisition::OneImage() {
  Run& r = *run_;
  // A depth chosen during the last image is applied before the carriage moves, so the whole image
  // has one depth.
  if (depthPending_) ApplyDepth(*std::exchange(depthPending_, std::nullopt));
  if (gainPending_) {
    ApplyGain(gainIndex_);
    bool end = false;
    ReadLine(0, end);
  }
  // The image keeps the gain and rate texts it was taken with, for its frame file and the stored
  // record.
  imageGainText_ = recordGain_;
  imageRateText_ = RateTextFor(depthIndex_);

  ctx_.zep.SetDirection(false);
  ctx_.zep.RunMotor(true);
  r.endReached = false;
  // The left end switch must open as the carriage leaves; a carriage that does not move would
  // otherwise hold the program here for good.
  if (!WaitForSwitch(true, false, ctx_.clock.Now(), kLeaveLimit, false)) return;
  ++report_.passes;
  RecordLines();
  // Set when the end switch never closed during the line reads.
  r.waitedForRight = !r.endReached;
  if (r.waitedForRight) WaitForRightEnd();

  // The carriage returns while the image is processed.
  ctx_.zep.SetDirection(true);
  ctx_.zep.RunMotor(true);
  // The copy is taken before TGC, so display_ and the stored samples hold untreated lines,
  // including the repeated ones.
  display_ = current_;
  tgc_.Apply(current_.data(), tgcLevel_);
  ProcessImage();
  ctx_.processEvents();

  // Exactly one of the two applies per pass: 1 000 000 ticks become 997 000 when the end came
  // early, 1 003 000 when the carriage had to be waited for.
  if (r.endReached) r.travel = RoundHalfEven(r.travel * 0.997);
  if (r.waitedForRight) r.travel = RoundHalfEven(r.travel * 1.003);
  r.travel = std::max<std::int64_t>(r.travel, 0);

  // The first image only acknowledges the button; from the second image on, a press ends the run.
  if (r.firstImage)
    ctx_.zep.AcknowledgeButton();
  else
    PollButtonPress();
  r.firstImage = false;
  imageRecorded_ = true;
  DebugStartScan();
  // Only shown images can become frames.
  if (r.shown) RecordFrame();
  ReturnToLeft();
  ctx_.zep.StopMotor();
  DebugStartScan();
  Publish();
}

void TAcquisition::RecordLines() {
  Run& r = *run_;
  const auto passStart = ctx_.clock.Now();
  // Line n is read at passStart + n × travel / kLastLine, so the first line is read at once and
  // the last at the measured travel time.
  const double lineTicks = r.travel / double(kLastLine);
  int counted = 0;
  for (int n = 0; n < kLines; ++n) {
    if (r.endReached) {
      std::memcpy(current_.data() + std::size_t(n) * kSamplesPerLine,
                  current_.data() + std::size_t(r.lastLine) * kSamplesPerLine, kSamplesPerLine);
    } else {
      WaitUntil(passStart + FromTicks(lineTicks * n));
      bool end = false;
      ReadLine(n, end);
      if (depthIndex_ == 6 && r.c100us > 0) ctx_.clock.SleepFor(std::chrono::microseconds(r.c100us));
      if (end)
        r.endReached = true;
      else
        r.lastLine = n;
    }
    if (r.reduced && ++counted == r.skipDivisor && n < kLastLine - 1) {
      std::memcpy(current_.data() + std::size_t(n + 1) * kSamplesPerLine,
                  current_.data() + std::size_t(n) * kSamplesPerLine, kSamplesPerLine);
      ++n;
      counted = 0;
    }
  }
  report_.lastLinePerPass.push_back(r.lastLine);
}

void TAcquisition::WaitForRightEnd() {
  Run& r = *run_;
  // Counted even when the run has timed out already.
  ++report_.rightEndWaits;
  if (r.timeout) return;
  for (int waits = 0;; ++waits) {
    if (ctx_.zep.RightEndReached()) return;
    // Polls every millisecond; after kRightEndWaits polls the run times out.
    if (waits == kRightEndWaits) {
      TimeOut();
      return;
    }
    ctx_.processEvents();
    ctx_.clock.SleepFor(1ms);
  }
}

void TAcquisition::ProcessImage() {
  Run& r = *run_;
  // An image is short when the end switch closed at or before kShortLastLine, unless the user
  // chose to go on with artefacts.
  r.shown = !(r.endReached && r.lastLine <= kShortLastLine && !r.continueWithArtefacts);
  if (!r.shown) {
    ++r.shortCount;
    ++report_.shortImages;
    panels_.zeroHint = QString::number(r.skipDivisor);
    r.reduced = true;
    // From 200 the divisor falls to 198 and is capped to 20; from 20 it falls to 18, from 9 to 8,
    // and it never goes below 5. The hint shows the value before the change.
    if (r.skipDivisor > 9) --r.skipDivisor;
    if (r.skipDivisor > 5) --r.skipDivisor;
    if (r.skipDivisor > 20) r.skipDivisor = 20;
    Publish();
    // Asked only when the count equals the limit exactly; after TryAgain the count keeps rising
    // and the question comes again only after a shown image has reset it.
    if (r.shortCount == kSlowPcShortImages) {
      switch (View().AskSlowPc()) {
        case SlowPcAnswer::StopRecording: stopRequest_ = true; break;
        case SlowPcAnswer::ContinueWithArtefacts: r.continueWithArtefacts = true; break;
        case SlowPcAnswer::TryAgain: break;
      }
    }
    return;
  }
  std::uint8_t* source = current_.data();
  if (settings_.ScanFilter) {
    // Filtering into a second buffer leaves current_ unfiltered, so frame files carry TGC-treated
    // but unfiltered samples.
    FillFilteredCopy(current_.data(), filtered_.data());
    source = filtered_.data();
  }
  DrawLiveImage(source, {picType_, settings_.StdColor, horizontal_, doubleQuality_}, tables_, liveImage_);
  View().ImageShown(liveImage_);
  ++report_.shownImages;
  r.shortCount = 0;
  // goodCount is not reset by short images, so every tenth shown image raises the divisor by one.
  if (++r.goodCount == 10) {
    r.goodCount = 0;
    panels_.zeroHint.clear();
    ++r.skipDivisor;
  }
  panels_.zeroCaption = QString::number(r.goodCount);
  Publish();
}

void TAcquisition::RecordFrame() {
  Run& r = *run_;
  // Images whose echo count does not exceed kOnSkinCount are not written and do not use up a frame
  // number.
  if (EchoSampleCount(current_.data()) <= kOnSkinCount) return;
  if (WriteFrameFile(FramePath(ctx_.programFolder, r.frameNumber), current_.data(), imageGainText_, imageRateText_))
    ++report_.framesWritten;
  else
    ++report_.framesFailed;
  highestFrame_ = std::max(highestFrame_, r.frameNumber);
  // A failed write still uses its number; after kMaxFrames the numbers start again at 1 and
  // overwrite older frames, and each run starts at frame 1.
  r.frameNumber = r.frameNumber == kMaxFrames ? 1 : r.frameNumber + 1;
}

void TAcquisition::ReturnToLeft() {
  Run& r = *run_;
  for (int waits = 1;; ++waits) {
    ctx_.processEvents();
    PollButtonPress();
    // Passing the run limit only ends the run after this image; the carriage still returns.
    if (ctx_.clock.Now() - r.startTick > kRunLimit) stopRequest_ = true;
    ctx_.zep.SetDirection(true);
    ctx_.zep.RunMotor(true);
    ctx_.clock.SleepFor(1ms);
    // Gives up after kReturnWaits rounds, flagging a time-out without stopping the motor; OneImage
    // stops it after this returns.
    if (waits == kReturnWaits) {
      r.timeout = true;
      report_.timedOut = true;
      stopRequest_ = true;
    }
    if (r.timeout || ctx_.zep.LeftEndReached()) return;
  }
}

void TAcquisition::EndScanRun() {
  Run& r = *run_;
  if (!scannerLost_) {
    try {
      if (!r.timeout) {
        // The transducer rests in the middle between scan runs.
        ctx_.zep.SetDirection(!ctx_.zep.LeftEndReached());
        ctx_.zep.RunMotor(true);
        ctx_.clock.SleepFor(FromTicks(r.travel / 2.0));
        ctx_.zep.StopMotor();
      }
    } catch (const ZepError& e) {
      scannerLost_ = true;
      report_.communicationError = true;
      ctx_.dialogs.Error(QString::fromUtf8(e.what()));
    }
  }
  // Truncates the pass ticks to int and stores them under the key of the current picture type.
  calRight_ = static_cast<int>(r.travel);
  StoreRunValues();
  Backup();
  // The dialogs come after the backup, so a time-out still leaves a backup.
  if (r.timeout) ctx_.dialogs.Error(MotorTimeOutText());
  if (report_.framesFailed > 0) ctx_.dialogs.Warning(FramesNotWrittenText(report_.framesFailed));
  EnterIdle();
  if (scannerLost_) return;
  try {
    ctx_.zep.SetAcquisition(false);
    ctx_.clock.SleepFor(kEndPause);
    ctx_.zep.AcknowledgeButton();
  } catch (const ZepError& e) {
    scannerLost_ = true;
    startTimerOn_ = false;
    report_.communicationError = true;
    ctx_.dialogs.Error(QString::fromUtf8(e.what()));
    Publish();
  }
}

void TAcquisition::StoreRunValues() {
  board_.SetInt(QStringLiteral("PostTrigger"), postTrigger_);
  const bool hilbert = picType_ == ptBHil;
  // The Hilbert picture type keeps its own calibration pair under the "_Hil" keys.
  board_.SetInt(hilbert ? QStringLiteral("CalLeft_Hil") : QStringLiteral("CalLeft"), calLeft_);
  board_.SetInt(hilbert ? QStringLiteral("CalRight_Hil") : QStringLiteral("CalRight"), calRight_);
}

AcquisitionRecord TAcquisition::Record(const QString& date, const QString& time) const {
  AcquisitionRecord record;
  record.Date = date;
  record.Time = time;
  // Before any image has set its texts, the current depth and gain are recorded.
  record.SampleRateText = imageRateText_.isEmpty() ? RateTextFor(depthIndex_) : imageRateText_;
  record.Transducer = settings_.ApplName;
  record.Gain = imageGainText_.isEmpty() ? recordGain_ : imageGainText_;
  record.SoundSpeed = soundSpeedText_;
  record.ApplSN = settings_.ApplSN;
  // The untreated display copy, not the TGC-treated samples, goes into the scan file.
  record.Samples = display_;
  return record;
}

void TAcquisition::Backup() {
  const QDateTime now = ctx_.wallClock();
  const AcquisitionRecord record = Record(SystemShortDate(now.date()), SystemLongTime(now.time()));
  // The folder is made again before each backup, in case it was removed after start-up.
  QDir().mkpath(ctx_.programFolder + QStringLiteral("/Backup"));
  if (!WriteBackup(settings_.PicFileName, BackupPath(ctx_.programFolder, now), record))
    ctx_.dialogs.Error(SaveErrorText());
}

// ---- storing and ending ---------------------------------------------------------------------

void TAcquisition::Save() {
  if (state_ != AcquisitionState::Idle || !imageRecorded_) return;
  const QDateTime now = ctx_.wallClock();
  const AcquisitionRecord record =
      Record(now.toString(QStringLiteral("yyyy-MM-dd")), now.toString(QStringLiteral("hh:mm")));
  saveScan_ = WriteAcquisition(settings_.PicFileName, record);
  // Companions only beside a scan that was stored: a scan that failed is deleted by the main
  // program, and its frames would be left behind without it.
  if (saveScan_)
    CopyFramesBeside(ctx_.programFolder, settings_.PicFileName, highestFrame_);
  else
    ctx_.dialogs.Error(SaveErrorText());
  Ending();
}

void TAcquisition::Discard() {
  if (state_ != AcquisitionState::Idle) return;
  saveScan_ = false;
  Ending();
}

// Calibration and hand-off file are both attempted; a failure of either only shows an error, and
// the view is terminated anyway.
void TAcquisition::Ending() {
  const ProgramPaths paths = PathsFor(ctx_.programFolder);
  if (!SaveCalibration(IniFile(paths.applicatorCalibration), settings_.ApplSN, board_, calibration_))
    ctx_.dialogs.Error(CalibrationSaveErrorText());
  if (!handoff::WriteAcquisitionOut(IniFile(paths.settingsFile), settings_.Voltage12V, settings_.PicFileName,
                                    saveScan_))
    ctx_.dialogs.Error(SettingsSaveErrorText());
  state_ = AcquisitionState::Ended;
  startTimerOn_ = false;
  Publish();
  View().Terminate();
}

// Ends without writing calibration or the hand-off file and without publishing.
void TAcquisition::Close() {
  state_ = AcquisitionState::Ended;
  startTimerOn_ = false;
  // A scanner that is gone has said so already.
  try {
    ctx_.zep.StopMotor();
  } catch (const ZepError&) {
  }
}

// ---- controls -------------------------------------------------------------------------------

void TAcquisition::ApplyDepth(int depthIndex) {
  // An index without a depth is still taken; the depth scale then gets rate 0 and no step is sent.
  depthIndex_ = depthIndex;
  const auto depth = DepthFor(depthIndex);
  if (depth) {
    if (const auto code = board_.GetNumber(Latin(depth->codeKey))) stdRateCode_ = *code;
  }
  panels_.depthScale = DepthScale(soundSpeedText_, depth ? depth->sampleRateMHz : 0);
  if (depth) ctx_.zep.SetStep(TZEP::kStepSampleRate, depth->rateStep);
}

void TAcquisition::ApplyGain(int gainIndex) {
  gainIndex_ = gainIndex;
  recordGain_ = GainText(gainIndex);
  gainPending_ = false;
  // The standard gain code follows the chosen gain when a code is stored for it.
  if (const auto code = board_.GetNumber(GainCodeKey(gainIndex))) stdGainCode_ = *code;
  ctx_.zep.SetStep(TZEP::kStepGain, GainStepFor(gainIndex));
}

void TAcquisition::SelectRange1() { Guard([this] { ctx_.zep.SelectRange1(); }); }

void TAcquisition::SelectDepth(int depthIndex) {
  if (!panels_.depthEnabled || !DepthFor(depthIndex)) return;
  // During a scan the new depth waits for the next image, so that no image mixes two depths.
  if (state_ == AcquisitionState::Scanning) {
    depthPending_ = depthIndex;
    Publish();
    return;
  }
  // Captures by reference; Guard runs the lambda before this method returns.
  Guard([&] { ApplyDepth(depthIndex); });
}

void TAcquisition::RequestGain(int gainIndex) {
  if (!panels_.gainEnabled) return;
  // The index is clamped to 0 … 7 and kept at once; during a scan only the hardware step waits for
  // the next image.
  gainIndex_ = std::clamp(gainIndex, 0, kGainCount - 1);
  if (state_ == AcquisitionState::Scanning) {
    gainPending_ = true;
    Publish();
    return;
  }
  Guard([this] { ApplyGain(gainIndex_); });
}

void TAcquisition::GainWeaker() { RequestGain(gainIndex_ - 1); }

void TAcquisition::GainStronger() { RequestGain(gainIndex_ + 1); }

void TAcquisition::ChooseGain(int gainIndex) {
  RequestGain(gainIndex);
  // Marks the gain pending even when it was applied just now, so the next image applies it again
  // and reads one line.
  if (panels_.gainEnabled) gainPending_ = true;
}

void TAcquisition::TgcUp() {
  // TGC levels stay within 0 … kMaxTgcLevel.
  tgcLevel_ = std::min(tgcLevel_ + 1, kMaxTgcLevel);
  Publish();
}

void TAcquisition::TgcDown() {
  tgcLevel_ = std::max(tgcLevel_ - 1, 0);
  Publish();
}

void TAcquisition::SelectPicType(int picType) {
  if (!panels_.picTypeEnabled || picType < ptB || picType > ptBHil) return;
  // Logs the type being left, then loads the calibration pair of the new type.
  Debug(QStringLiteral("TfrmMain.SetPicType"), PicTypeCode(picType_));
  picType_ = picType;
  LoadCalibrationPair();
  Publish();
}

void TAcquisition::LoadCalibrationPair() {
  const bool hilbert = picType_ == ptBHil;
  calLeft_ = board_.GetInt(hilbert ? QStringLiteral("CalLeft_Hil") : QStringLiteral("CalLeft"));
  calRight_ = board_.GetInt(hilbert ? QStringLiteral("CalRight_Hil") : QStringLiteral("CalRight"));
}

void TAcquisition::SetPostTrigger(int value) {
  postTrigger_ = value;
  board_.SetInt(QStringLiteral("PostTrigger"), postTrigger_);
  ctx_.zep.SetPostTrigger(static_cast<std::int16_t>(postTrigger_));
  Publish();
}

void TAcquisition::PostTriggerUp() {
  // Post-trigger stays within 0 … kMaxPostTrigger; Zero sets kZeroPostTrigger.
  if (panels_.postTriggerEnabled) SetPostTrigger(std::min(postTrigger_ + 1, kMaxPostTrigger));
}

void TAcquisition::PostTriggerDown() {
  if (panels_.postTriggerEnabled) SetPostTrigger(std::max(postTrigger_ - 1, 0));
}

void TAcquisition::PostTriggerZero() {
  if (panels_.postTriggerEnabled) SetPostTrigger(kZeroPostTrigger);
}

bool TAcquisition::ArrowKey(bool left) {
  if (state_ != AcquisitionState::Scanning) return false;
  // The left arrow raises the post-trigger, the right lowers it; the key counts as handled during
  // any scan, even when the control is disabled.
  left ? PostTriggerUp() : PostTriggerDown();
  return true;
}

void TAcquisition::StoreStandard() {
  if (state_ != AcquisitionState::Idle) return;
  if (!ctx_.dialogs.Confirm(StandardQuestionText())) return;
  // Stores the codes of the depth and gain now applied, and the current TGC level.
  board_.SetInt(QStringLiteral("StdSamplerate"), stdRateCode_);
  board_.SetInt(QStringLiteral("StdGain"), stdGainCode_);
  board_.SetInt(QStringLiteral("StdTGC"), tgcLevel_);
}

void TAcquisition::SetHorizontal(bool on) {
  horizontal_ = on;
  Publish();
}

void TAcquisition::SetDoubleQuality(bool on) {
  doubleQuality_ = on;
  Publish();
}

// ---- the live A-scan dialog -----------------------------------------------------------------

bool TAcquisition::BeginLiveA() {
  if (state_ != AcquisitionState::Idle) return false;
  startTimerOn_ = false;
  // Depth and gain are kept so that EndLiveA can restore them.
  liveADepth_ = depthIndex_;
  liveAGain_ = gainIndex_;
  state_ = AcquisitionState::LiveA;
  Publish();
  return true;
}

void TAcquisition::EndLiveA(std::optional<int> postTrigger) {
  if (state_ != AcquisitionState::LiveA) return;
  if (postTrigger) {
    postTrigger_ = std::clamp(*postTrigger, 0, kMaxPostTrigger);
    board_.SetInt(QStringLiteral("PostTrigger"), postTrigger_);
  }
  // The sweep left its own post-trigger in the scanner object; the next scan must carry ours.
  ctx_.zep.SetPostTrigger(static_cast<std::int16_t>(postTrigger_));
  scannerLost_ = false;
  // EnterIdle applies the restored depth and gain to the scanner.
  depthIndex_ = liveADepth_;
  gainIndex_ = liveAGain_;
  EnterIdle();
}

// ---- what the window shows ------------------------------------------------------------------

void TAcquisition::Debug(const QString& source, const QString& text) {
  if (ServiceMode()) View().DebugLine(source, text);
}

void TAcquisition::DebugStartScan() {
  Debug(QStringLiteral("TfrmMain.StartScan"),
        QString::asprintf("CL: %d CR: %d PT: %d  R", calLeft_, calRight_, postTrigger_));
}

void TAcquisition::UpdatePanels() {
  TPanelState& p = panels_;
  const bool idle = state_ == AcquisitionState::Idle;
  const bool scanning = state_ == AcquisitionState::Scanning;
  p.state = state_;
  p.caption = QLatin1Char(' ') + ProductTitle();
  // Depth, gain and picture type can change during a scan, or in idle before an image is recorded;
  // after a run with an image they stay locked until the next run starts.
  const bool choose = scanning || (idle && !imageRecorded_);
  p.depthEnabled = choose;
  p.gainEnabled = choose;
  p.picTypeEnabled = choose;
  p.postTriggerEnabled = scanning;
  p.standardEnabled = idle;
  p.startEnabled = idle;
  p.liveAEnabled = idle;
  p.discardEnabled = idle;
  p.saveEnabled = idle && imageRecorded_;
  p.stopEnabled = scanning;
  // A depth waiting for the next image is shown already.
  p.depthIndex = depthPending_.value_or(depthIndex_);
  p.gainIndex = gainIndex_;
  p.tgcLevel = tgcLevel_;
  p.picType = picType_;
  p.postTrigger = postTrigger_;
  p.selectedRange = ctx_.zep.SelectedRange();
  p.pauseLeft = pauseLeft_;
  p.pauseRight = pauseRight_;
  p.calLeft = calLeft_;
  p.calRight = calRight_;
  p.horizontal = horizontal_;
  p.doubleQuality = doubleQuality_;
  p.serviceMode = ServiceMode();
  p.hardwareType = static_cast<int>(ctx_.zep.HardwareType());
}

void TAcquisition::Publish() {
  // Panels are recomputed from the current state each time, so a publish always reflects every
  // field.
  UpdatePanels();
  View().PanelsChanged(panels_);
}

}  // namespace zep::scan
