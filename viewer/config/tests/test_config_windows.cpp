// The configuration dialog and the information window driven through their controls.
#include "testing/FakeDialogs.h"
#include "testing/WindowTest.h"
#include "testing/TestFiles.h"
#include "viewer/config/ConfigWindows.h"
#include "viewer/imaging/ColourTables.h"
#include "viewer/main/UnitGlobal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace zep;
using zep::testing::Find;
using namespace zep::config;
using zep::testing::WriteTestFile;

namespace {

// Fixture for the dialog tests. Each test gets a fresh temporary directory that holds the
// applicator list, board list and settings file. FakeDialogs answers confirmations from
// confirmAnswers and records every message text. languages collects each code the dialog passes to
// its language hook.
class ConfigWindowTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  // PathsFor reads dir, which is safe only because members are initialised in declaration order
  // and dir comes first; moving paths above dir would build paths from an unconstructed directory.
  ProgramPaths paths = PathsFor(dir.path());
  FakeDialogs dialogs;
  TProgramSettings settings;
  imaging::ColourTables tables;
  bool connectorChoice = false;
  QList<int> languages;

  void SetUp() override {
    zep::testing::TestApplication();
    // Two applicators in the CRLF INI layout: the first is available, of type B and has a
    // connector. The second is unavailable, so the list starts with row 0 checked and row 1
    // unchecked.
    WriteTestFile(paths.applicatorList, "[A-17]\r\nAvailable=1\r\nName=Sonde 22 MHz\r\nType=B\r\nConnector=low\r\n"
                                        "[S-3D]\r\nAvailable=0\r\nName=Serie\r\nType=3D\r\n");
    WriteTestFile(paths.adBoardList, "[HRX USB]\r\nADType=115\r\n[Alt PCI]\r\nADType=101\r\n");
    settings = LoadSettings(IniFile(paths.settingsFile), paths);
    // The board is set after loading, so DeriveValues must run again; anything derived from
    // ADBoardType then reflects board 115 rather than the loaded value.
    settings.ADBoardType = 115;
    DeriveValues(settings);
  }

  // The hooks record language codes and write settings back to the settings file. The two choosers
  // return fixed paths inside dir instead of opening file dialogs, so browse buttons can be
  // clicked without input. The dialog is shown because isVisible is false for every child of a
  // hidden window.
  std::unique_ptr<TfrmConfig> Dialog() {
    auto dialog = std::make_unique<TfrmConfig>(
        settings, paths, tables, dialogs, connectorChoice,
        ConfigHooks{[this](int code) { languages << code; }, {},
                    [this] { return SaveSettings(settings, IniFile(paths.settingsFile)); }});
    dialog->SetChoosers({[this](QWidget*, const QString&) { return dir.filePath("Gewaehlt"); },
                         [this](QWidget*, const QString&) { return dir.filePath("Vorlage.lst"); }});
    dialog->show();
    return dialog;
  }
};

TEST_F(ConfigWindowTest, ApplicatorListAndItsButtons) {
  auto dialog = Dialog();
  EXPECT_EQ(dialog->windowTitle(), " Konfiguration");
  EXPECT_EQ(Find<QTabWidget>(*dialog, "pcConfig")->tabText(0), "Verf\u00fcgbare Applikatoren");
  EXPECT_EQ(Find<QPushButton>(*dialog, "btnBack")->text(), "Zur\u00fcck");
  EXPECT_EQ(Find<QPushButton>(*dialog, "btnDelete")->text(), " L\u00f6schen");
  auto* list = Find<QTreeWidget>(*dialog, "lvApplicators");
  ASSERT_EQ(list->topLevelItemCount(), 2);
  EXPECT_EQ(list->topLevelItem(0)->checkState(0), Qt::Checked);
  EXPECT_EQ(list->topLevelItem(1)->text(2), "Serie");
  EXPECT_EQ(list->headerItem()->text(4), "Lemo LOW / HIGH");
  EXPECT_EQ(Find<QLineEdit>(*dialog, "edtSerial")->text(), "A-17");
  EXPECT_FALSE(Find<QLineEdit>(*dialog, "edtSerial")->isEnabled());
  EXPECT_TRUE(Find<QRadioButton>(*dialog, "rbTypeB")->isChecked());
  EXPECT_FALSE(Find<QPushButton>(*dialog, "btnSave")->isEnabled());

  // New unlocks the serial field and disables the connector group. OK then appends the entry as
  // the third row and marks the list changed, which is what enables Save.
  QTest::mouseClick(Find<QPushButton>(*dialog, "btnNew"), Qt::LeftButton);
  EXPECT_TRUE(Find<QLineEdit>(*dialog, "edtSerial")->isEnabled());
  EXPECT_FALSE(Find<QGroupBox>(*dialog, "gbConnector")->isEnabled());
  QTest::keyClicks(Find<QLineEdit>(*dialog, "edtSerial"), "N-1");
  QTest::keyClicks(Find<QLineEdit>(*dialog, "edtApplName"), "Neue Sonde");
  QTest::mouseClick(Find<QRadioButton>(*dialog, "rbTypeM"), Qt::LeftButton);
  QTest::mouseClick(Find<QPushButton>(*dialog, "btnOK"), Qt::LeftButton);
  ASSERT_EQ(list->topLevelItemCount(), 3);
  EXPECT_EQ(list->topLevelItem(2)->text(1), "N-1");
  EXPECT_EQ(list->topLevelItem(2)->text(3), "M");
  EXPECT_TRUE(Find<QPushButton>(*dialog, "btnSave")->isEnabled());

  // Ticking the tree item's box must reach the model at once, before any Save.
  list->topLevelItem(1)->setCheckState(0, Qt::Checked);
  EXPECT_TRUE(dialog->Model().Rows()[1].available);
  // Save writes all three rows and a calibration section for the new serial, then disables itself
  // until the next change.
  QTest::mouseClick(Find<QPushButton>(*dialog, "btnSave"), Qt::LeftButton);
  EXPECT_FALSE(Find<QPushButton>(*dialog, "btnSave")->isEnabled());
  EXPECT_EQ(LoadApplicatorList(paths.applicatorList).size(), 3u);
  EXPECT_TRUE(LoadApplicatorList(paths.applicatorList)[1].available);
  EXPECT_TRUE(IniFile(paths.applicatorCalibration).SectionExists("N-1"));

  // The first queued answer confirms the delete, which removes the row from the view only. The
  // second answer, false, declines saving on Back, so the file keeps three rows and the dialog
  // still closes Accepted.
  dialogs.confirmAnswers = {true};
  QTest::mouseClick(Find<QPushButton>(*dialog, "btnDelete"), Qt::LeftButton);
  EXPECT_EQ(list->topLevelItemCount(), 2);
  dialogs.confirmAnswers = {false};
  QTest::mouseClick(Find<QPushButton>(*dialog, "btnBack"), Qt::LeftButton);
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Confirm).last(), "Wollen Sie die Aenderungen speichern?");
  EXPECT_EQ(LoadApplicatorList(paths.applicatorList).size(), 3u);
}

TEST_F(ConfigWindowTest, SettingsTabsReachTheSettingsWhenSaved) {
  auto dialog = Dialog();
  // The hook fires once during construction with the loaded language code 0.
  EXPECT_EQ(languages, QList<int>{0});
  auto* board = Find<QComboBox>(*dialog, "cbBoard");
  EXPECT_FALSE(board->isEnabled());
  EXPECT_EQ(board->currentText(), "115  HRX USB");
  // The board combo stays locked until its label is double-clicked.
  QTest::mouseDClick(Find<QLabel>(*dialog, "lblBoard"), Qt::LeftButton);
  EXPECT_TRUE(board->isEnabled());
  // setCurrentIndex does not emit activated, so the test emits it itself to run the board handler.
  // Index 0 holds board 101, as the saved ADBoardType confirms, and the scan file name follows the
  // board.
  board->setCurrentIndex(0);
  emit board->activated(0);
  EXPECT_EQ(Find<QLineEdit>(*dialog, "edtScanFileName")->text(), "zep4100scan_101");

  // These changes live only in the widgets; settings.AutoFileName stays false until Save.
  Find<QCheckBox>(*dialog, "cbAutoFileName")->setChecked(true);
  Find<QScrollBar>(*dialog, "sbMaxScanLoop")->setValue(500);
  EXPECT_EQ(Find<QLabel>(*dialog, "lblMaxScanLoop")->text(), "500");
  QTest::mouseClick(Find<QPushButton>(*dialog, "edtDataPathButton"), Qt::LeftButton);
  EXPECT_EQ(Find<QLineEdit>(*dialog, "edtDataPath")->text(), dir.filePath("Gewaehlt"));
  QTest::mouseClick(Find<QLabel>(*dialog, "pnlPrinterTemplate"), Qt::LeftButton);
  EXPECT_EQ(Find<QLabel>(*dialog, "pnlPrinterTemplate")->toolTip(), dir.filePath("Vorlage.lst"));
  // Unlike the other controls, a click on the colour scale image writes StandardFarbscala straight
  // into settings, one step up.
  const int scale = settings.StandardFarbscala;
  QTest::mouseClick(Find<QLabel>(*dialog, "imgFarbskala"), Qt::LeftButton);
  EXPECT_EQ(settings.StandardFarbscala, scale + 1);
  QTest::mouseClick(Find<QRadioButton>(*dialog, "rbPolish"), Qt::LeftButton);
  EXPECT_EQ(languages.last(), 4);
  EXPECT_FALSE(Find<QRadioButton>(*dialog, "rbSpanish")->isVisible());
  EXPECT_FALSE(Find<QCheckBox>(*dialog, "cbBiDiMode")->isVisible());
  EXPECT_FALSE(settings.AutoFileName);

  // Save copies the widget values into settings and the save hook writes them; reloading the file
  // shows that each value arrived.
  QTest::mouseClick(Find<QPushButton>(*dialog, "btnSave"), Qt::LeftButton);
  const TProgramSettings stored = LoadSettings(IniFile(paths.settingsFile), paths);
  EXPECT_TRUE(stored.AutoFileName);
  EXPECT_EQ(stored.MaxScanLoop, 500);
  EXPECT_EQ(stored.ADBoardType, 101);
  EXPECT_EQ(stored.DataPath, dir.filePath("Gewaehlt"));
  EXPECT_EQ(stored.PrinterTemplate, dir.filePath("Vorlage.lst"));
  EXPECT_EQ(stored.Language, 4);
  EXPECT_EQ(stored.StandardFarbscala, scale + 1);
}

// A right click with Ctrl alone changes nothing. With Ctrl and Alt it sets the flag passed by
// reference and reveals the build label.
TEST_F(ConfigWindowTest, AboutSwitchesInternalModeOnWithCtrlAlt) {
  bool internalMode = false;
  QPixmap picture(96, 84);
  picture.fill(Qt::blue);
  TfrmAbout about(internalMode, 0, picture);
  about.show();
  EXPECT_EQ(about.size(), QSize(400, 350));
  EXPECT_EQ(Find<QLabel>(about, "lblTitle")->text(), "ZEP Kutoscan v5.36");
  EXPECT_EQ(Find<QPushButton>(about, "btnClose")->text(), " &Schlie\u00dfen");
  auto* program = Find<QLabel>(about, "imgProgram");
  QTest::mouseClick(program, Qt::RightButton, Qt::ControlModifier);
  EXPECT_FALSE(internalMode);
  EXPECT_FALSE(Find<QLabel>(about, "lblBuild")->isVisible());
  QTest::mouseClick(program, Qt::RightButton, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(internalMode);
  EXPECT_TRUE(Find<QLabel>(about, "lblBuild")->isVisible());
  EXPECT_EQ(Find<QLabel>(about, "lblBuild")->text(), "v5.36 / Quen: 2020-09-01");
}

}  // namespace
