// zep4100scan_115: the acquisition program ZEP4100Scan, started by the main program for each
// new scan, without arguments; the hand-off file says what to record.
#include "common/ProgramFolder.h"
#include "common/widgets/MessageBoxDialogs.h"
#include "scan/AcquisitionHost.h"
#include "scan/HandOff.h"
#include "scan/windows/UnitMain.h"
#include "viewer/main/SingleInstance.h"
#include "viewer/main/TermSignal.h"

#include <QApplication>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

struct Options {
  QString screenshot;
  bool scan = false;
  bool store = false;
  bool help = false;
  QString error;
};

Options ParseOptions(QStringList args) {
  Options o;
  // Drops the program name so that only options remain.
  args.removeFirst();
  while (!args.isEmpty()) {
    const QString arg = args.takeFirst();
    // Each argument is checked in turn. A --screenshot with nothing after it counts as unknown,
    // and when several arguments are unknown only the last is reported.
    if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
      o.help = true;
    else if (arg == QLatin1String("--scan"))
      o.scan = true;
    else if (arg == QLatin1String("--store"))
      o.store = true;
    else if (arg == QLatin1String("--screenshot") && !args.isEmpty())
      o.screenshot = args.takeFirst();
    else
      o.error = QStringLiteral("unknown argument ") + arg;
  }
  // Checked only if parsing succeeded: --store needs --scan and excludes --screenshot, so --scan
  // --store passes but --store alone fails.
  if (o.error.isEmpty() && o.store && (!o.scan || !o.screenshot.isEmpty()))
    o.error = QStringLiteral("--store goes with --scan and without --screenshot");
  return o;
}

void PrintUsage(FILE* out) {
  std::fprintf(out,
               "Usage: zep4100scan_115 [--screenshot PNG] [--scan [--store]]\n"
               "The acquisition program of ZEP Kutoscan. The main program starts it without arguments; what\n"
               "to record comes from config/zep4100_cfg.ini of the program folder (its folder, or $ZEP_HOME).\n"
               "  --screenshot PNG  save a picture of the window once it is ready, then close it (Verwerfen)\n"
               "  --scan            start a scan once the window stands, as the applicator's button does\n"
               "                    (with --screenshot: the picture is taken during it)\n"
               "  --store           with --scan: stop after the first image and store it (Speichern),\n"
               "                    which ends the program as it does for the user\n");
}

constexpr int kSettleMs = 700;

}  // namespace

int main(int argc, char** argv) {
  using namespace zep;
  using namespace zep::scan;
  QApplication app(argc, argv);
  const Options options = ParseOptions(app.arguments());
  if (options.help) {
    PrintUsage(stdout);
    return 0;
  }
  // Bad arguments exit with code 2, after the usage is printed on stderr.
  if (!options.error.isEmpty()) {
    std::fprintf(stderr, "zep4100scan_115: %s\n", qPrintable(options.error));
    PrintUsage(stderr);
    return 2;
  }

  // One acquisition program at a time: a second start brings the first to the front and
  // touches no file.
  TSingleInstance instance(TSingleInstance::UserFolder(), QStringLiteral("ZEP4100Scan 2.2"));
  if (!instance.Claim()) {
    instance.AskRunningToRaise();
    return 0;
  }
  QApplication::setApplicationName(QStringLiteral("ZEP4100Scan 2.3"));
  // The program ends only when the window emits closed, because the window refuses to close until
  // the host terminates.
  QApplication::setQuitOnLastWindowClosed(false);
  MessageBoxDialogs dialogs;
  SetDialogs(&dialogs);

  const ProgramPaths& paths = Paths();
  AcquisitionHost host(HrxLibrary(), dialogs, paths.programFolder);
  TfrmMain window(host, dialogs, paths.programFolder);
  QObject::connect(&window, &TfrmMain::closed, &app, &QCoreApplication::quit);
  QObject::connect(&instance, &TSingleInstance::raiseRequested, &window, [&] {
    window.showNormal();
    window.raise();
    window.activateWindow();
  });
  // Termination signals go through the window's close, which asks the engine to stop or discard
  // just as a user's close does.
  TTermSignal termination({SIGTERM, SIGINT, SIGHUP});
  QObject::connect(&termination, &TTermSignal::terminationRequested, &window, [&] { window.close(); });

  // Counts shown images for the unattended modes; the lambdas that capture it by reference run
  // only while app.exec keeps main's locals alive.
  int shots = 0;
  const bool fullscreen =
      handoff::ReadAcquisitionIn(IniFile(paths.settingsFile)).ScanningModulFullscreen;
  // Runs once the event loop has started: it shows the window, starts the host, then arranges what
  // the options ask for.
  QTimer::singleShot(0, &window, [&] {
    window.ShowFirst(fullscreen);
    host.Start();
    // Store mode waits kSettleMs and starts a scan, stops it at the first image, and posts Save
    // the first time a panel state enables saving.
    if (options.store) {
      // Unattended recording: one image, stopped, then stored as the user's Speichern would.
      QTimer::singleShot(kSettleMs, &window, [&] { host.Post([](TAcquisition& e) { e.Start(); }); });
      QObject::connect(&host, &AcquisitionHost::imageShown, &window, [&host, &shots] {
        if (++shots == 1) host.Post([](TAcquisition& e) { e.Stop(); });
      });
      // stored is the lambda's own mutable flag, so Save is posted once even if later states still
      // enable it.
      QObject::connect(&host, &AcquisitionHost::panelsChanged, &window, [&host, stored = false](const TPanelState& s) mutable {
        if (stored || !s.saveEnabled) return;
        stored = true;
        host.Post([](TAcquisition& e) { e.Save(); });
      });
      return;
    }
    if (options.screenshot.isEmpty()) {
      if (options.scan)
        QTimer::singleShot(kSettleMs, &window, [&] { host.Post([](TAcquisition& e) { e.Start(); }); });
      return;
    }
    // Saves the window's rendering and reports a write failure on stderr. It then closes the
    // window, which goes through closeEvent like a user's close.
    const auto shoot = [&] {
      if (!window.grab().save(options.screenshot))
        std::fprintf(stderr, "zep4100scan_115: cannot write %s\n", qPrintable(options.screenshot));
      window.close();
    };
    // Without --scan, the screenshot shows the idle window after kSettleMs.
    if (!options.scan) {
      QTimer::singleShot(kSettleMs, &window, shoot);
      return;
    }
    QTimer::singleShot(kSettleMs, &window, [&] { host.Post([](TAcquisition& e) { e.Start(); }); });
    // With --scan, the picture is taken at the second image shown, not the first.
    QObject::connect(&host, &AcquisitionHost::imageShown, &window, [shoot, &shots] {
      if (++shots == 2) shoot();
    });
  });
  return app.exec();
}
