// zep4100: the main program of ZEP Kutoscan.
#include "common/ProgramFolder.h"
#include "common/widgets/MessageBoxDialogs.h"
#include "viewer/main/IntroTexts.h"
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

}  // namespace

int main(int argc, char** argv) {
  using namespace zep;
  QApplication app(argc, argv);
  const Options options = ParseOptions(app.arguments());
  if (options.help) {
    PrintUsage(stdout);
    return 0;
  }
  if (!options.error.isEmpty()) {
    std::fprintf(stderr, "zep4100: %s\n", qPrintable(options.error));
    PrintUsage(stderr);
    return 2;
  }

  TSingleInstance instance(TSingleInstance::UserFolder(), QStringLiteral("ZEP-Kutoscan"));
  if (!instance.Claim()) {
    if (instance.AskRunningToRaise())
      std::fprintf(stderr, "zep4100: ZEP Kutoscan is already running; its window was brought to the front.\n");
    else
      std::fprintf(stderr, "zep4100: ZEP Kutoscan is already running.\n");
    return 0;
  }

  QApplication::setApplicationName(ApplicationTitle());
  // The main window ends the program when it has closed and saved its settings, not
  // whichever window happens to be the last one.
  QApplication::setQuitOnLastWindowClosed(false);
  MessageBoxDialogs dialogs;
  SetDialogs(&dialogs);

  const ProgramPaths& paths = Paths();
  std::unique_ptr<TfrmIntro> intro;
  TfrmMain* frmMain = nullptr;
  bool closeRequested = false;
  TTermSignal termination({SIGTERM, SIGINT, SIGHUP});
  QObject::connect(&termination, &TTermSignal::terminationRequested, [&] {
    if (frmMain) {
      frmMain->close();
      return;
    }
    // Still starting: a message of the start (a missing help file) must not hold the end up.
    closeRequested = true;
    if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->reject();
  });
  QObject::connect(&instance, &TSingleInstance::raiseRequested, [&] {
    if (frmMain) {
      frmMain->BringToFront();
    } else if (intro) {
      intro->raise();
      intro->activateWindow();
    }
  });

  const IniFile settingsFile(paths.settingsFile);
  intro = std::make_unique<TfrmIntro>(IntroTextsFor(settingsFile));
  intro->ShowAndSettle();
  if (closeRequested) {
    // Ended before the main window existed: the settings are saved as a close would save them.
    SaveSettings(LoadSettings(settingsFile, paths), settingsFile);
    return 0;
  }

  TfrmMain window(paths, options.scanFile);
  QObject::connect(&window, &TfrmMain::closed, &app, &QCoreApplication::quit);
  intro.reset();
  if (closeRequested) {
    window.close();
    return 0;
  }
  // The first show runs inside the event loop: its questions are message boxes, and an end of
  // the session while one of them is open must end their loops as well.
  QTimer::singleShot(0, &window, [&] {
    frmMain = &window;
    window.ShowFirst();
    if (options.screenshot.isEmpty()) return;
    QTimer::singleShot(kScreenshotDelayMs, &window, [&] {
      if (!window.grab().save(options.screenshot))
        std::fprintf(stderr, "zep4100: cannot write %s\n", qPrintable(options.screenshot));
      window.close();
    });
  });
  return app.exec();
}
