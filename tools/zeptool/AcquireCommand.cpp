// zeptool acquire: the acquisition program without its window, for automated checks of a
// scanner and for research rigs. The same engine as the window, on the scanner libHRX.so
// finds (the simulator with HRX_DEVICE=simulator) and the hand-off file of the program folder.
#include "tools/zeptool/Command.h"
#include "tools/zeptool/JsonWriter.h"

#include "common/Dialogs.h"
#include "common/IniFile.h"
#include "common/Numbers.h"
#include "common/ProgramFolder.h"
#include "scan/HandOff.h"
#include "scan/TAcquisition.h"

#include <QCoreApplication>
#include <cstdio>

namespace zep::tool {
namespace {

using namespace zep::scan;

// Stops the run as "STOPP" does once enough images were shown; the slow-PC question is
// answered "Aufnahme beenden", since nobody is there to look at artefacts.
class HeadlessView final : public IAcquisitionView {
 public:
  explicit HeadlessView(int images) : images_(images) {}
  void Attach(TAcquisition* engine) { engine_ = engine; }

  void PanelsChanged(const TPanelState&) override {}
  void ImageShown(const QImage&) override {
    if (++shown_ >= images_ && engine_) engine_->Stop();
  }
  SlowPcAnswer AskSlowPc() override {
    std::fprintf(stderr, "zeptool acquire: Der PC ist für die Anwendung zu langsam. Aufnahme beendet.\n");
    return SlowPcAnswer::StopRecording;
  }
  void DebugLine(const QString& source, const QString& text) override {
    std::fprintf(stderr, "%s: %s\n", qPrintable(source), qPrintable(text));
  }
  void OpenDebugWindow() override {}
  void ApplyLanguage(int) override {}
  void Terminate() override {}

 private:
  int images_;
  int shown_ = 0;
  TAcquisition* engine_ = nullptr;
};

QByteArray Bool(bool value) { return value ? "true" : "false"; }

int Acquire(const QStringList& arguments) {
  constexpr const char* kName = "acquire";
  QStringList args = arguments;
  bool present = false;
  const QString imagesText = TakeOption(args, "--images", &present);
  const bool save = TakeFlag(args, "--save");
  const bool discard = TakeFlag(args, "--discard");
  if (!args.isEmpty()) return UsageError(kName, "unknown argument " + args.front());
  if (save && discard) return UsageError(kName, "--save and --discard exclude each other");
  const int images = present ? ParseIntOr(imagesText, 0) : 1;
  if (images < 1) return UsageError(kName, "--images needs a whole number of at least 1");

  const ProgramPaths& paths = Paths();
  TZEP zep;
  SteadyScanClock clock;
  HeadlessView view(images);
  TAcquisition engine({zep, clock, [] { QCoreApplication::processEvents(); }, Dialogs(), SystemClock(),
                       paths.programFolder, &view});
  view.Attach(&engine);

  JsonObjectWriter json;
  const auto finish = [&](int status) {
    const RunReport& run = engine.LastRun();
    json.Text("PicFileName", engine.Settings().PicFileName);
    json.Raw("SaveScan", Bool(engine.SaveScan()));
    json.Int("ShownImages", run.shownImages);
    json.Int("ShortImages", run.shortImages);
    json.Int("Passes", run.passes);
    json.Int("LinesRead", run.linesRead);
    json.Int("FramesWritten", run.framesWritten);
    json.Int("HighestFrame", engine.HighestFrame());
    json.Int("TravelTicks", run.travelTicks);
    json.Raw("TimedOut", Bool(run.timedOut));
    json.Raw("CommunicationError", Bool(run.communicationError));
    std::printf("%s\n", json.Finish().constData());
    return status;
  };

  if (!engine.Create()) {
    // The window would end without an answer; a script needs one.
    handoff::ClearSaveScan(IniFile(paths.settingsFile));
    return finish(1);
  }
  engine.Start();
  const RunReport& run = engine.LastRun();
  if (run.communicationError || run.timedOut || !engine.ImageRecorded()) {
    if (!engine.ImageRecorded()) std::fprintf(stderr, "zeptool acquire: no image was recorded\n");
    engine.Discard();
    return finish(1);
  }
  if (discard) {
    engine.Discard();
    return finish(0);
  }
  engine.Save();
  return finish(engine.SaveScan() ? 0 : 1);
}

const bool registered = Register(
    {"acquire", "acquire [--images N] [--save|--discard]",
     "records with the acquisition engine on the scanner libHRX.so finds (HRX_DEVICE=simulator for the "
     "simulator) and the hand-off file of the program folder: one scan run of N shown images (default 1), then "
     "Speichern (default) or Verwerfen, writing scan file, scan-loop companions, backup and ScanOut as the "
     "window does; prints a summary; exit status 1 when nothing was stored that should have been",
     Acquire});

}  // namespace
}  // namespace zep::tool
