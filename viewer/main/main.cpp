// zep4100: the main program of ZEP Kutoscan.
#include "common/ProgramFolder.h"
#include "common/widgets/MessageBoxDialogs.h"
#include "viewer/main/IntroTexts.h"
#include "viewer/main/ProgramState.h"
#include "viewer/main/SingleInstance.h"
#include "viewer/main/TermSignal.h"
#include "viewer/main/UnitGlobal.h"
#include "viewer/main/UnitIntro.h"
#include "viewer/main/UnitMain.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <memory>

namespace {

struct Options {
  QString scanFile;
  QString screenshot;
  bool help = false;
  QString error;
};

Options ParseOptions(QStringList args) {
  Options options;
  args.removeFirst();
  while (!args.isEmpty()) {
    const QString arg = args.takeFirst();
    if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
      options.help = true;
    } else if (arg == QLatin1String("--screenshot")) {
      if (args.isEmpty()) options.error = QStringLiteral("--screenshot needs a file name");
      else options.screenshot = args.takeFirst();
    } else if (options.scanFile.isEmpty()) {
      options.scanFile = arg;
    } else {
      options.error = QStringLiteral("more than one scan file: ") + arg;
    }
  }
  return options;
}

void PrintUsage(FILE* out) {
  std::fprintf(out,
               "Usage: zep4100 [SCAN_FILE] [--screenshot PNG]\n"
               "The main program of ZEP Kutoscan: scan browser, viewers and evaluations.\n"
               "  SCAN_FILE         a scan to open at start\n"
               "  --screenshot PNG  after the first show, save a picture of the main window and close it\n"
               "The program folder (settings, colour tables, data) is the folder of zep4100, or $ZEP_HOME.\n"
               "A second start while the program runs brings its window to the front and ends.\n");
}

constexpr int kScreenshotDelayMs = 700;

// --help and bad arguments: answered without starting the program.
int AnswerOptions(const Options& options) {
  if (options.help) {
    PrintUsage(stdout);
    return 0;
  }
  std::fprintf(stderr, "zep4100: %s\n", qPrintable(options.error));
  PrintUsage(stderr);
  return 2;
}

// A second start: the running program brings its window to the front, this one ends.
int HandOverToRunningInstance(zep::TSingleInstance& instance) {
  if (instance.AskRunningToRaise())
    std::fprintf(stderr, "zep4100: ZEP Kutoscan is already running; its window was brought to the front.\n");
  else
    std::fprintf(stderr, "zep4100: ZEP Kutoscan is already running.\n");
  return 0;
}

// The windows of the start so far, and whether the session ended while they were coming up.
struct Startup {
  std::unique_ptr<zep::TfrmIntro> intro;
  zep::TfrmMain* frmMain = nullptr;
  bool closeRequested = false;
};

// The end of the session closes the main window the normal way; a second start raises the
// window there is.
void FollowEndAndSecondStart(Startup& startup, zep::TTermSignal& termination, zep::TSingleInstance& instance) {
  QObject::connect(&termination, &zep::TTermSignal::terminationRequested, [&startup] {
    if (startup.frmMain) {
      startup.frmMain->close();
      return;
    }
    // Still starting: a message of the start (a missing help file) must not hold the end up.
    startup.closeRequested = true;
    if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->reject();
  });
  QObject::connect(&instance, &zep::TSingleInstance::raiseRequested, [&startup] {
    if (startup.frmMain) {
      startup.frmMain->BringToFront();
    } else if (startup.intro) {
      startup.intro->raise();
      startup.intro->activateWindow();
    }
  });
}

// The first show runs inside the event loop: its questions are message boxes, and an end of
// the session while one of them is open must end their loops as well. With a screenshot file
// the window is saved as a picture after its first show and closed.
void ScheduleFirstShow(zep::TfrmMain& window, Startup& startup, const QString& screenshot) {
  QTimer::singleShot(0, &window, [&window, &startup, screenshot] {
    startup.frmMain = &window;
    window.ShowFirst();
    if (screenshot.isEmpty()) return;
    QTimer::singleShot(kScreenshotDelayMs, &window, [&window, screenshot] {
      if (!window.grab().save(screenshot))
        std::fprintf(stderr, "zep4100: cannot write %s\n", qPrintable(screenshot));
      window.close();
    });
  });
}

}  // namespace

int main(int argc, char** argv) {
  using namespace zep;
  QApplication app(argc, argv);
  const Options options = ParseOptions(app.arguments());
  if (options.help || !options.error.isEmpty()) return AnswerOptions(options);
  TSingleInstance instance(TSingleInstance::UserFolder(), QStringLiteral("ZEP-Kutoscan"));
  if (!instance.Claim()) return HandOverToRunningInstance(instance);

  QApplication::setApplicationName(ApplicationTitle());
  // The main window ends the program when it has closed and saved its settings, not
  // whichever window happens to be the last one.
  QApplication::setQuitOnLastWindowClosed(false);
  MessageBoxDialogs dialogs;
  SetDialogs(&dialogs);
  const ProgramPaths& paths = Paths();
  ProgramState state;
  Startup startup;
  TTermSignal termination({SIGTERM, SIGINT, SIGHUP});
  FollowEndAndSecondStart(startup, termination, instance);

  const IniFile settingsFile(paths.settingsFile);
  startup.intro = std::make_unique<TfrmIntro>(IntroTextsFor(settingsFile));
  startup.intro->ShowAndSettle();
  if (startup.closeRequested) {
    // Ended before the main window existed: the settings are saved as a close would save them.
    SaveSettings(LoadSettings(settingsFile, paths), settingsFile);
    return 0;
  }

  state.Load(paths);
  TfrmMain window(state.Context(paths, dialogs, SystemClock()), options.scanFile);
  QObject::connect(&window, &TfrmMain::closed, &app, &QCoreApplication::quit);
  startup.intro.reset();
  if (startup.closeRequested) {
    window.close();
    return 0;
  }
  ScheduleFirstShow(window, startup, options.screenshot);
  return app.exec();
}
