// The applicator choice window driven through its controls.
#include "testing/FakeDialogs.h"
#include "testing/WindowTest.h"
#include "viewer/handoff/HandOffWindows.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace zep;
using zep::testing::Find;
using namespace zep::handoff;

namespace {

TEST(ScanParamsWindow, StartTakesTheSelectedEntryAndAbbruchTakesNone) {
  zep::testing::TestApplication();
  FakeDialogs dialogs;
  ScanParamsModel model({{"A-17", "Sonde 22 MHz", "B"}, {"S-3D", "Serie", "3D"}}, 115, dialogs);
  {
    TfrmScanParams window(model);
    window.show();
    EXPECT_EQ(window.windowTitle(), " Scan Paramater");
    auto* list = Find<QListWidget>(window, "lbApplicators");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    // Each entry shows as name, then serial and type in brackets; the entry {"S-3D", "Serie",
    // "3D"} gives "Serie (S/N: S-3D  Type: 3D)", with two spaces before "Type".
    EXPECT_EQ(list->item(1)->text(), "Serie (S/N: S-3D  Type: 3D)");
    // The window opens with the first entry selected, so Start without a choice would take "A-17".
    EXPECT_EQ(list->currentRow(), 0);
    list->setCurrentRow(1);
    QTest::mouseClick(Find<QPushButton>(window, "btnStart"), Qt::LeftButton);
    EXPECT_EQ(window.GetResult(), ScanParamsModel::Result::Ok);
    EXPECT_EQ(model.Taken()->serial, "S-3D");
  }
  // The abort case uses a fresh model because the first model already holds the taken "S-3D"
  // entry.
  ScanParamsModel other({{"A-17", "Sonde", "B"}, {"S-3D", "Serie", "3D"}}, 115, dialogs);
  TfrmScanParams window(other);
  window.show();
  QTest::mouseClick(Find<QPushButton>(window, "btnAbort"), Qt::LeftButton);
  EXPECT_EQ(window.GetResult(), ScanParamsModel::Result::Abort);
  // After Abort the model holds no taken entry.
  EXPECT_FALSE(other.Taken());
}

}  // namespace
