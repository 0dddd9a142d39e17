#pragma once
// The main program as a test starts it: a program folder of its own with the standard data
// folder and help files, the settings loaded, the main window shown and its scan list filled;
// rows are opened as the scan list's double click does.
#include "testing/FakeDialogs.h"
#include "testing/WindowTest.h"
#include "viewer/browser/ScanBrowser.h"
#include "viewer/main/ProgramState.h"
#include "viewer/main/UnitMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace zep::testing {

class MainWindowFixture : public ::testing::Test {
 protected:
  QTemporaryDir home;
  ProgramPaths paths = PathsFor(home.path());
  FakeDialogs dialogs;
  ProgramState state;
  std::unique_ptr<TfrmMain> window;

  void SetUp() override {
    TestApplication();
    ASSERT_TRUE(QDir().mkpath(paths.defaultDataFolder));
    ASSERT_TRUE(QDir().mkpath(home.filePath("help")));
    for (const QString& help : {paths.helpGerman, paths.helpEnglish}) {
      QFile file(help);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write("<html></html>");
    }
  }
  void TearDown() override {
    if (window) window->close();
  }

  // The program's start: settings, the main window shown, the standard data folder listed.
  void Start() {
    state.Load(paths);
    window = std::make_unique<TfrmMain>(state.Context(paths, dialogs, SystemClock()));
    window->ShowFirst();
    window->setWindowState(Qt::WindowNoState);
    window->resize(1400, 900);
    Settle();
  }
  // Lets the listing in slices and the window's layout finish.
  void Settle() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 5000) {
      QApplication::processEvents(QEventLoop::AllEvents, 20);
      if (!window->ScanBrowser()->Model().Listing()) break;
    }
    QApplication::processEvents();
  }
  int RowOf(const QString& path) {
    browser::ScanListModel* list = window->ScanBrowser()->Model().List();
    for (int row = 0; row < list->Count(); ++row)
      if (list->Row(row)->info.FileName == path) return row;
    ADD_FAILURE() << "no row for " << path.toStdString();
    return -1;
  }
  void Open(const QString& path) {
    emit window->ScanBrowser()->openRowRequested(RowOf(path));
    Settle();
  }
};

}  // namespace zep::testing
