#include "tools/snapshots/Snapshots.h"

#include "common/Dialogs.h"
#include "common/ProgramFolder.h"
#include "viewer/browser/ScanBrowser.h"
#include "viewer/main/ProgramState.h"
#include "viewer/main/UnitMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QWidget>

namespace zep::snapshots {
namespace {

// The demo program folder's state, loaded once; pictures show a fixed time, not the clock's.
struct Demo {
  Demo() {
    state.Load(Paths());
    SetDialogs(&dialogs);
  }
  ViewerContext Context() {
    return state.Context(Paths(), dialogs, [] { return QDateTime(QDate(2026, 3, 14), QTime(9, 41, 0)); });
  }
  // The first patient folder of the demo data: a folder of scans of every kind.
  QString PatientFolder() const {
    const QDir data(state.settings.DataPath);
    const QStringList patients = data.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    return patients.contains(QStringLiteral("Mueller_Juergen")) ? data.filePath(QStringLiteral("Mueller_Juergen"))
                                                               : data.path();
  }
  ProgramState state;
  StderrDialogs dialogs;
};

Demo& TheDemo() {
  static Demo demo;
  return demo;
}

// Lets queued work (listings in slices, layouts, the file system model) settle.
void Settle(const std::function<bool()>& done = {}) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 5000) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (done ? done() : timer.elapsed() > 300) break;
  }
  QApplication::processEvents();
}

QImage Grab(QWidget& window) {
  window.show();
  Settle();
  return window.grab().toImage();
}

QImage MainWindow() {
  Demo& demo = TheDemo();
  TfrmMain window(demo.Context());
  window.resize(1280, 800);
  window.ShowFirst();
  window.setWindowState(Qt::WindowNoState);
  window.resize(1280, 800);
  browser::TScanBrowser* scans = window.ScanBrowser();
  scans->OpenFolder(demo.PatientFolder());
  Settle([&] { return !scans->Model().Listing(); });
  scans->Model().FocusRow(0);
  return Grab(window);
}

QImage Legend() {
  browser::TfrmVSTFarben legend(nullptr, true);
  return Grab(legend);
}

QImage SubfolderCounter() {
  browser::TfrmUnterverzeichnisseInfo counter(nullptr);
  counter.SetNumber(17);
  return Grab(counter);
}

}  // namespace

const std::vector<Snapshot>& All() {
  static const std::vector<Snapshot> all = {
      {"TfrmMain", MainWindow},
      {"TfrmVSTFarben", Legend},
      {"TfrmUnterverzeichnisseInfo", SubfolderCounter},
  };
  return all;
}

}  // namespace zep::snapshots
