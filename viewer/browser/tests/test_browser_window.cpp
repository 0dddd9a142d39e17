// The scan browser's widgets over its model: controls by their names, the filter panel driving
// the listing, the Datum column's place, the preview of the focused row.
#include "viewer/browser/ScanBrowser.h"
#include "viewer/data/tests/Fixtures.h"

#include "testing/FakeDialogs.h"
#include "viewer/imaging/ColourTables.h"
#include "viewer/main/UnitGlobal.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace zep;
using namespace zep::browser;

namespace {

// The fixture writes two scan files into a temporary folder, then shows the browser over them.
// Members are built in declaration order, so the QApplication exists before any widget and the
// browser comes last, after everything it references.
class BrowserWindowTest : public ::testing::Test {
 protected:
  BrowserWindowTest() {
    // Gives two files, Anna.d4w and Bert.d4w, with the same diagnosis text and a tissue text that
    // names the scan.
    for (const char* name : {"Anna", "Bert"}) {
      test::FileImage scan(layout::kScanFileSize);
      scan.Text(layout::kName, 255, name).Text(layout::kLocal, 255, QStringLiteral("Stirn von %1").arg(name));
      scan.Text(layout::kDiag, 255, "Befund");
      scan.Save(dir.filePath(QStringLiteral("%1.d4w").arg(name)));
    }
    browser.resize(315, 700);
    browser.show();
  }
  void Wait() {
    QElapsedTimer timer;
    timer.start();
    while (browser.Model().Listing() && timer.elapsed() < 5000) QApplication::processEvents();
    ASSERT_FALSE(browser.Model().Listing());
  }
  template <typename T>
  T* Child(const char* name) {
    // Controls are found by object name; a missing one is reported with that name.
    T* child = browser.findChild<T*>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  // QApplication keeps references to argc and argv, so they are members declared before app and
  // live as long as it does.
  int argc = 1;
  char name[5] = "test";
  char* argv[2] = {name, nullptr};
  QApplication app{argc, argv};
  QTemporaryDir dir;
  TProgramSettings settings;
  imaging::ColourTables tables;
  FakeDialogs dialogs;
  int saves = 0;
  // The save callback only counts calls, so the test can check that exactly one save happened.
  TScanBrowser browser{settings, tables, dialogs, [this] { ++saves; }};
};

TEST_F(BrowserWindowTest, FilterPanelListAndPreview) {
  browser.OpenFolder(dir.path());
  Wait();
  auto* list = Child<QTableView>("vstScans");
  ASSERT_EQ(list->model()->rowCount(), 2);
  EXPECT_EQ(list->toolTip(), "2 Scans");
  // The preview shows the first row, Anna's, once the listing is done.
  EXPECT_EQ(Child<QLabel>("lblTissue")->text(), "Stirn von Anna");
  EXPECT_EQ(Child<QPlainTextEdit>("memDiag")->toPlainText(), "Befund");

  // The filter text takes effect only after the box is checked. Only "Bert" should remain,
  // although the typed text is lower case and Bert's texts hold "ber" only as "Ber".
  QTest::keyClicks(Child<QLineEdit>("edFilter"), "ber");
  QTest::mouseClick(Child<QCheckBox>("cbFilter"), Qt::LeftButton);
  Wait();
  ASSERT_EQ(list->model()->rowCount(), 1);
  EXPECT_EQ(list->model()->index(0, kColName).data().toString(), "Bert");
  EXPECT_EQ(Child<QLabel>("lblTissue")->text(), "Stirn von Bert");

  // A click on a column header moves "Datum" next to the name and saves the settings.
  QHeaderView* header = list->horizontalHeader();
  // "Datum" starts as the last visual column; a header click moves it to position 1, sets
  // VSTDatumsanzeige and calls the save callback once.
  EXPECT_EQ(header->visualIndex(kColDate), kColumnCount - 1);
  emit header->sectionClicked(kColName);
  EXPECT_EQ(header->visualIndex(kColDate), 1);
  EXPECT_TRUE(settings.VSTDatumsanzeige);
  EXPECT_EQ(saves, 1);
}

TEST_F(BrowserWindowTest, RowActionsWaitForTheViewer) {
  browser.OpenFolder(dir.path());
  Wait();
  int opened = 0;
  QObject::connect(&browser, &TScanBrowser::openRowRequested, [&](int) { ++opened; });
  auto* list = Child<QTableView>("vstScans");
  // Return on the list must not request a row until row actions are made available.
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(opened, 0);
  browser.SetRowActionsAvailable(true);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(opened, 1);
  // Each named action must exist; actExportContacts exists but is hidden.
  for (const char* action : {"actDeleteScan", "actSaveScanAs", "actOpenXPair", "actLargePreview", "actLegend",
                             "actExportContacts", "actCreateFolder", "actRenameFolder", "actDeleteFolder",
                             "actToStandardFolder", "actSetStandardFolder", "actRefreshTree"})
    EXPECT_NE(browser.findChild<QAction*>(QLatin1String(action)), nullptr) << action;
  EXPECT_FALSE(browser.findChild<QAction*>("actExportContacts")->isVisible());
}

}  // namespace
