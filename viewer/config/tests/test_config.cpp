// The configuration files and the configuration dialog's model, driven as the user drives the
// dialog; the information window's internal-mode gesture.
#include "common/IniFile.h"
#include "common/ProgramFolder.h"
#include "testing/FakeDialogs.h"
#include "testing/TestFiles.h"
#include "viewer/config/ApplicatorList.h"
#include "viewer/config/ConfigModel.h"
#include "viewer/main/UnitGlobal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zep;
using zep::testing::ReadTestFile;
using zep::testing::WriteTestFile;
using namespace zep::config;

namespace {

// Each test gets a fresh temporary folder whose paths hold every file the model reads and writes.
// It also gets a fake dialogs object: tests queue its confirm answers in confirmAnswers and read
// back the texts it was shown. The hooks given to the model write into the fields below, so a test
// can see what the dialog applied, typed or saved.
class ConfigTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  // Members are initialised in declaration order, so dir already exists when PathsFor reads its
  // path; moving paths above dir would read an unconstructed QTemporaryDir.
  ProgramPaths paths = PathsFor(dir.path());
  FakeDialogs dialogs;
  TProgramSettings settings;
  // Passed by reference to every model the fixture builds, so a value set by one dialog is still
  // seen by the next dialog in the same test, as the paired-connector test shows.
  bool connectorChoice = false;
  // languages records every code the language hook applies, and customerNames every text the
  // customer-name hook receives.
  QList<int> languages;
  QStringList customerNames;
  // saves counts calls of the save hook; setting saveWorks to false makes the hook report failure
  // without writing the file.
  int saves = 0;
  bool saveWorks = true;

  void SetUp() override {
    // Three sections with CRLF line ends: A-17 is available with connector "low"; S-3D is
    // unavailable and has no Connector key; X-9 has the unknown type "Q" and an empty Connector.
    WriteTestFile(paths.applicatorList,
          "[A-17]\r\nAvailable=1\r\nName=Sonde 22 MHz\r\nType=B\r\nConnector=low\r\n"
          "[S-3D]\r\nAvailable=0\r\nName=Serie\r\nType=3D\r\n"
          "[X-9]\r\nAvailable=1\r\nName=Sonderform\r\nType=Q\r\nConnector=\r\n");
    // The section "Ohne Nummer" has no ADType key and is loaded with the number -1.
    WriteTestFile(paths.adBoardList, "[HRX USB]\r\nADType=115\r\n[Alt PCI]\r\nADType=101\r\n[Ohne Nummer]\r\n");
    settings = LoadSettings(IniFile(paths.settingsFile), paths);
    // The board is set before DeriveValues so the derived scan file names follow board 115, which
    // gives "zep4100scan_115".
    settings.ADBoardType = 115;
    DeriveValues(settings);
  }

  // The hooks are, in order: language applied, customer name typed, and settings saved. The save
  // hook counts the call first and writes the settings file only while saveWorks holds. Show is
  // called here as the window's show event would; it applies the stored language again.
  ConfigModel Dialog() {
    ConfigModel m(settings, paths, dialogs, connectorChoice,
                  {[this](int code) { languages << code; }, [this](const QString& text) { customerNames << text; },
                   [this] {
                     ++saves;
                     return saveWorks && SaveSettings(settings, IniFile(paths.settingsFile));
                   }});
    m.Show();
    return m;
  }
};

// ---------------------------------------------------------------------------------------------
// Files

TEST_F(ConfigTest, ApplicatorListRoundTrip) {
  // Rows come back in file order, and a missing Connector key loads as an empty string.
  const std::vector<ApplicatorRow> rows = LoadApplicatorList(paths.applicatorList);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (ApplicatorRow{true, "A-17", "Sonde 22 MHz", "B", "low"}));
  EXPECT_EQ(rows[1], (ApplicatorRow{false, "S-3D", "Serie", "3D", ""}));
  EXPECT_EQ(rows[2].type, "Q");

  std::vector<ApplicatorRow> changed = rows;
  changed[1].available = true;
  changed.push_back({true, "N-1", "Neu", "M", ""});
  // The second argument lists serials whose sections are removed. X-9 is both dropped from the
  // rows and named there, so its section disappears. The new row N-1 is written last, with an
  // empty Connector= key.
  ASSERT_TRUE(WriteApplicatorList(paths.applicatorList, {"X-9"}, {changed[0], changed[1], changed[3]}));
  const std::vector<ApplicatorRow> back = LoadApplicatorList(paths.applicatorList);
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[0], changed[0]);
  EXPECT_EQ(back[1], changed[1]);
  EXPECT_EQ(back[2], changed[3]);
  EXPECT_FALSE(IniFile(paths.applicatorList).SectionExists("X-9"));
  EXPECT_TRUE(ReadTestFile(paths.applicatorList).contains("[N-1]\r\nAvailable=1\r\nName=Neu\r\nType=M\r\nConnector=\r\n"));
}

// The first row's name holds a character outside the code page, so writing stops there and Z-2 is
// never written. A list file that does not exist loads as no rows.
TEST_F(ConfigTest, AListThatCannotBeWrittenSaysSo) {
  // A row whose name the code page cannot hold stops the writing there.
  EXPECT_FALSE(WriteApplicatorList(paths.applicatorList, {},
                                   {{true, "A-17", "Sonde \u4e2d", "B", ""}, {true, "Z-2", "Z", "B", ""}}));
  EXPECT_FALSE(IniFile(paths.applicatorList).SectionExists("Z-2"));
  EXPECT_TRUE(LoadApplicatorList(dir.filePath("fehlt.cfg")).empty());
}

// A-17 already has a section, so it keeps its single key. N-1 is new and available and gets the
// full default block, placed right after A-17. S-3D is unavailable and gets nothing. Writing the
// same rows again leaves the file byte for byte the same, because sections are only added when
// they are missing.
TEST_F(ConfigTest, FirstCalibrationSectionsOnlyForNewAvailableApplicators) {
  WriteTestFile(paths.applicatorCalibration, "[A-17]\r\nPostTrigger=11\r\n");
  const std::vector<ApplicatorRow> rows = {{true, "A-17", "", "B", ""}, {false, "S-3D", "", "3D", ""}, {true, "N-1", "", "B", ""}};
  ASSERT_TRUE(WriteFirstCalibrationSections(paths.applicatorCalibration, rows));
  const QByteArray text = ReadTestFile(paths.applicatorCalibration);
  EXPECT_TRUE(text.startsWith("[A-17]\r\nPostTrigger=11\r\n[N-1]\r\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("[N-1]\r\nCalibrated=0\r\nCalLeft=0\r\nCalRight=0\r\nCalLeft_Hil=0\r\nCalRight_Hil=0\r\n"
                            "PostTrigger=9\r\nPauseLeft=75000\r\nPauseRight=75000\r\nStdGain=42\r\nStdSamplerate=0\r\n"
                            "3DScanCount=10\r\n3DForward=0\r\n3DStepWidth=0\r\n3DMaxLength=13\r\nDCOffset=0\r\n"));
  EXPECT_FALSE(text.contains("[S-3D]"));
  ASSERT_TRUE(WriteFirstCalibrationSections(paths.applicatorCalibration, rows));
  EXPECT_EQ(ReadTestFile(paths.applicatorCalibration), text);
}

// The text is the number, padded to at least two characters, then two spaces and the section name.
// The list is sorted by that text, so "-1" comes before "101" and "115", and 7 becomes " 7
// Klein".
TEST_F(ConfigTest, BoardEntriesAreSortedByText) {
  const std::vector<BoardEntry> boards = LoadBoardList(paths.adBoardList);
  ASSERT_EQ(boards.size(), 3u);
  EXPECT_EQ(boards[0], (BoardEntry{"-1  Ohne Nummer", -1}));
  EXPECT_EQ(boards[1], (BoardEntry{"101  Alt PCI", 101}));
  EXPECT_EQ(boards[2], (BoardEntry{"115  HRX USB", 115}));
  WriteTestFile(paths.adBoardList, "[Klein]\r\nADType=7\r\n");
  EXPECT_EQ(LoadBoardList(paths.adBoardList)[0].text, " 7  Klein");
}

// An empty result means the entry is accepted. An empty or blank serial is refused, and so is one
// with "]" or a leading space, since it must name a section. A name with a line break or with
// characters the code page lacks is refused too. "ä" is accepted.
TEST(EntryProblem, SerialsMustNameASection) {
  EXPECT_EQ(EntryProblem("A-17", "Sonde ä"), "");
  EXPECT_NE(EntryProblem("", "x"), "");
  EXPECT_NE(EntryProblem("  ", "x"), "");
  EXPECT_NE(EntryProblem("A]1", "x"), "");
  EXPECT_NE(EntryProblem(" A1", "x"), "");
  EXPECT_NE(EntryProblem("A1", "zwei\nZeilen"), "");
  EXPECT_EQ(EntryProblem("A1", "\u4e2d"), "Diese Zeichen können in der Applikatorliste nicht gespeichert werden: \u4e2d");
}

// ---------------------------------------------------------------------------------------------
// Applicator area

TEST_F(ConfigTest, CreationSelectsTheFirstRowAndTheBoardOfTheSettings) {
  // Board index 2 is "115  HRX USB" in the sorted list. Save stays disabled until something
  // changes. Selecting X-9 shows no type, because "Q" has no type button, and that selection
  // enables Save.
  ConfigModel m = Dialog();
  EXPECT_EQ(m.SelectedRow(), 0);
  EXPECT_EQ(m.Mode(), ApplicatorMode::View);
  EXPECT_EQ(m.Fields().serial, "A-17");
  EXPECT_EQ(m.Fields().type, "B");
  EXPECT_FALSE(m.FieldsEnabled());
  EXPECT_TRUE(m.ListButtonsEnabled());
  EXPECT_EQ(m.Controls().board, 2);
  EXPECT_EQ(m.Controls().scanFileName, "zep4100scan_115");
  EXPECT_FALSE(m.SaveEnabled());
  EXPECT_EQ(languages, QList<int>{0});  // the stored language is applied again
  m.ClickList(2);
  EXPECT_EQ(m.Fields().serial, "X-9");
  EXPECT_EQ(m.Fields().type, "");  // no type button for "Q"
  EXPECT_TRUE(m.SaveEnabled());
}

TEST_F(ConfigTest, NewApplicatorIsAppendedTickedAndDuplicatesAreRefused) {
  ConfigModel m = Dialog();
  // New mode focuses the serial, defaults the type to "B" and locks the list buttons. The
  // duplicate check ignores case, so "a-17" is refused like "A-17" and the model stays in New
  // mode. A connector set while its buttons are disabled is stored as "".
  m.New();
  EXPECT_EQ(m.Mode(), ApplicatorMode::New);
  EXPECT_TRUE(m.SerialFocused());
  EXPECT_EQ(m.Fields().type, "B");
  EXPECT_FALSE(m.ConnectorEnabled());
  EXPECT_FALSE(m.ListButtonsEnabled());
  for (const QString& taken : {QString("A-17"), QString("a-17")}) {
    dialogs.calls.clear();
    m.SetSerial(taken);
    m.Ok();
    EXPECT_EQ(m.Mode(), ApplicatorMode::New);
    EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error),
              QStringList{"Die Applikator Seriennummer [" + taken + "] ist bereits vergeben."});
  }
  m.SetSerial("N-1");
  m.SetName("Neue Sonde");
  m.SetType("3D");
  m.SetConnector("high");  // the connector buttons are disabled on this board
  m.Ok();
  EXPECT_EQ(m.Mode(), ApplicatorMode::View);
  ASSERT_EQ(m.Rows().size(), 4u);
  EXPECT_EQ(m.Rows()[3], (ApplicatorRow{true, "N-1", "Neue Sonde", "3D", ""}));
  EXPECT_TRUE(m.Changed());
  m.Save();
  EXPECT_EQ(LoadApplicatorList(paths.applicatorList).back(), (ApplicatorRow{true, "N-1", "Neue Sonde", "3D", ""}));
}

// Edit mode copies the selected row into the fields. Choosing no connector keeps the row's "low".
// On Save, renaming S-3D to S-3E removes the old section from the list file.
TEST_F(ConfigTest, EditingChangesTheSelectedRowAndRenamingRemovesTheOldSection) {
  ConfigModel m = Dialog();
  m.Edit();
  EXPECT_EQ(m.Mode(), ApplicatorMode::Edit);
  EXPECT_EQ(m.Fields().name, "Sonde 22 MHz");
  m.SetName("Sonde 20 MHz");
  m.SetType("M");
  m.Ok();  // no connector chosen: the row keeps "low"
  EXPECT_EQ(m.Rows()[0], (ApplicatorRow{true, "A-17", "Sonde 20 MHz", "M", "low"}));

  // Another row's serial is refused in edit mode too: the files would merge the two.
  m.ClickList(1);
  m.Edit();
  m.SetSerial("X-9");
  m.Ok();
  EXPECT_EQ(m.Mode(), ApplicatorMode::Edit);
  m.SetSerial("S-3E");
  m.Ok();
  m.Save();
  const IniFile list(paths.applicatorList);
  EXPECT_FALSE(list.SectionExists("S-3D"));
  EXPECT_EQ(list.ReadString("S-3E", "Name", ""), "Serie");
  EXPECT_EQ(list.ReadString("A-17", "Type", ""), "M");
}

// Abort drops the half-entered row and selects the first row again, not row 2 that was selected
// before New.
TEST_F(ConfigTest, AbortReturnsToViewWithTheFirstRow) {
  ConfigModel m = Dialog();
  m.ClickList(2);
  m.New();
  m.SetSerial("egal");
  m.Abort();
  EXPECT_EQ(m.Mode(), ApplicatorMode::View);
  EXPECT_EQ(m.SelectedRow(), 0);
  EXPECT_EQ(m.Fields().serial, "A-17");
  EXPECT_EQ(m.Rows().size(), 3u);
}

// Refusing the confirmation leaves the rows and Save unchanged. Accepting removes the row, records
// its serial in DeletedSerials and enables Save. Back with pending changes asks whether to save;
// answering yes writes the list, calls the settings hook once and writes no calibration file.
TEST_F(ConfigTest, DeletingThePreselectedRowAsksAndMakesBackAsk) {
  ConfigModel m = Dialog();
  dialogs.confirmAnswers = {false};
  m.Delete();
  EXPECT_EQ(m.Rows().size(), 3u);
  EXPECT_FALSE(m.SaveEnabled());
  dialogs.confirmAnswers = {true};
  m.Delete();
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Confirm),
            QStringList({"Soll der Applikator [A-17] wirklich geloescht werden?",
                         "Soll der Applikator [A-17] wirklich geloescht werden?"}));
  EXPECT_EQ(m.Rows().size(), 2u);
  EXPECT_TRUE(m.SaveEnabled());
  EXPECT_EQ(m.DeletedSerials(), QStringList{"A-17"});
  dialogs.confirmAnswers = {true};
  m.Back();
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Confirm).last(), "Wollen Sie die Aenderungen speichern?");
  EXPECT_FALSE(IniFile(paths.applicatorList).SectionExists("A-17"));
  // "Back" writes no calibration sections.
  EXPECT_FALSE(QFileInfo::exists(paths.applicatorCalibration));
  EXPECT_EQ(saves, 1);
}

// Save gives default calibration sections to every available row that lacks one, including A-17
// with StdGain 42. It keeps X-9's existing value and adds nothing for unavailable S-3D, and the
// dialog stays open with Save disabled. Deleting N-1 and saving removes it from the list but not
// from the calibration file.
TEST_F(ConfigTest, SaveWritesCalibrationSectionsAndStaysOpen) {
  WriteTestFile(paths.applicatorCalibration, "[X-9]\r\nPostTrigger=12\r\n");
  ConfigModel m = Dialog();
  m.New();
  m.SetSerial("N-1");
  m.Ok();
  m.Save();
  EXPECT_FALSE(m.SaveEnabled());
  const IniFile cal(paths.applicatorCalibration);
  EXPECT_EQ(cal.ReadInteger("N-1", "PostTrigger", 0), 9);
  EXPECT_EQ(cal.ReadInteger("N-1", "PauseLeft", 0), 75000);
  EXPECT_EQ(cal.ReadInteger("A-17", "StdGain", 0), 42);
  EXPECT_EQ(cal.ReadInteger("X-9", "PostTrigger", 0), 12);
  EXPECT_FALSE(cal.SectionExists("S-3D"));
  // Deleting an applicator and saving keeps its calibration.
  dialogs.confirmAnswers = {true};
  m.ClickList(3);
  m.Delete();
  m.Save();
  EXPECT_FALSE(IniFile(paths.applicatorList).SectionExists("N-1"));
  EXPECT_TRUE(cal.SectionExists("N-1"));
}

// With board 113 the connector is enabled in New and Edit but not in View. Edit starts with an
// empty connector field rather than the row's "high". The shared connectorChoice flag keeps the
// connector enabled in a later dialog on board 115.
TEST_F(ConfigTest, BoardWithPairedApplicatorsEnablesTheConnectorForTheRun) {
  settings.ADBoardType = 113;
  {
    ConfigModel m = Dialog();
    m.New();
    EXPECT_TRUE(m.ConnectorEnabled());
    m.SetSerial("P-1");
    m.SetConnector("high");
    m.Ok();
    EXPECT_EQ(m.Rows().back().connector, "high");
    EXPECT_FALSE(m.ConnectorEnabled());
    m.Edit();
    EXPECT_TRUE(m.ConnectorEnabled());
    EXPECT_EQ(m.Fields().connector, "");
  }
  settings.ADBoardType = 115;
  ConfigModel later = Dialog();
  later.New();
  EXPECT_TRUE(later.ConnectorEnabled());
}

// A folder in place of the list file makes the write fail. The error text joins the message and
// the path with "\r".
TEST_F(ConfigTest, ListWriteFailureIsReported) {
  ConfigModel m = Dialog();
  m.New();
  m.SetSerial("N-1");
  m.Ok();
  QFile::remove(paths.applicatorList);
  ASSERT_TRUE(QDir().mkpath(paths.applicatorList));  // a folder where the file should be
  m.Save();
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error),
            QStringList{"Die Applikatorliste konnte nicht vollständig gespeichert werden:\r" + paths.applicatorList});
}

// ---------------------------------------------------------------------------------------------
// Settings tabs

TEST_F(ConfigTest, ControlsAreTakenOverOnlyWhenSaved) {
  // Control changes stay in the model until Save; the settings are untouched before it. The
  // customer-name hook gets the typed text with a trailing space, and the setting is stored
  // without it. aufnahmeModul 1 turns on CosmeLine. The picked data folder sets both DataPath and
  // NetworkPath, and the save hook writes everything to the settings file.
  ConfigModel m = Dialog();
  m.Set(&ConfigControls::autoFileName, true);
  m.Set(&ConfigControls::maxScanLoop, 2000);
  m.Set(&ConfigControls::hautdickeStart, 2);
  m.Set(&ConfigControls::tgcVisible, true);
  m.Set(&ConfigControls::aufnahmeModul, 1);
  m.PickDataFolder(dir.filePath("Daten"));
  m.PickExportFolder(dir.filePath("Export"));
  m.TypeCustomerName("Praxis Nord");
  EXPECT_EQ(customerNames, QStringList{"Praxis Nord "});
  EXPECT_FALSE(settings.AutoFileName);
  EXPECT_EQ(settings.CustomerName, "Kutoscan - ZEP");
  m.Save();
  EXPECT_TRUE(settings.AutoFileName);
  EXPECT_EQ(settings.MaxScanLoop, 2000);
  EXPECT_EQ(settings.HautdickeStart, 2);
  EXPECT_TRUE(settings.TGCvisible);
  EXPECT_TRUE(settings.CosmeLine);
  EXPECT_EQ(settings.DataPath, dir.filePath("Daten"));
  EXPECT_EQ(settings.NetworkPath, dir.filePath("Daten"));
  EXPECT_EQ(settings.AutoExportPath, dir.filePath("Export"));
  EXPECT_EQ(settings.CustomerName, "Praxis Nord");
  const TProgramSettings stored = LoadSettings(IniFile(paths.settingsFile), paths);
  EXPECT_TRUE(stored.AutoFileName);
  EXPECT_EQ(stored.NetworkPath, dir.filePath("Daten"));
  EXPECT_EQ(stored.CustomerName, "Praxis Nord");
}

// Folders that were never picked are kept on Save, even when DataPath and NetworkPath differ.
TEST_F(ConfigTest, FoldersStayUnlessPicked) {
  settings.DataPath = "/daten/heute";
  settings.NetworkPath = "/netz";
  ConfigModel m = Dialog();
  m.Set(&ConfigControls::showTime, false);
  m.Save();
  EXPECT_EQ(settings.DataPath, "/daten/heute");
  EXPECT_EQ(settings.NetworkPath, "/netz");
}

// The board box is disabled until the label is double-clicked. Choosing a board changes the scan
// file names in the settings at once, but ADBoardType only changes on Save. The "-1" entry leaves
// the names as they are.
TEST_F(ConfigTest, ABoardChangesTheProgramNamesAtOnceAndTheBoardWhenSaved) {
  ConfigModel m = Dialog();
  EXPECT_FALSE(m.Controls().boardEnabled);
  m.DoubleClickBoardLabel();
  EXPECT_TRUE(m.Controls().boardEnabled);
  m.ChooseBoard(1);
  EXPECT_EQ(settings.BScanFileName, "zep4100scan_101");
  EXPECT_EQ(settings.ScanFileName3D, "zep4100scan_101_3D");
  EXPECT_EQ(m.Controls().scanFileName, "zep4100scan_101");
  EXPECT_EQ(settings.ADBoardType, 115);
  m.ChooseBoard(0);  // "-1": the names stay
  EXPECT_EQ(settings.BScanFileName, "zep4100scan_101");
  m.ChooseBoard(1);
  m.Save();
  EXPECT_EQ(settings.ADBoardType, 101);
  EXPECT_EQ(settings.WindowTitle, " ZEP Kutoscan v5.36 USB");
}

// Each click changes the setting at once and wraps after 6. Starting at 4, the values are 5, 6, 0
// … 4, so seven clicks come back to the start, and Save becomes enabled.
TEST_F(ConfigTest, TheColourScaleStepsAtOnceAndSevenClicksComeBack) {
  settings.StandardFarbscala = 4;
  ConfigModel m = Dialog();
  QList<int> seen;
  for (int i = 0; i < 7; ++i) {
    m.ClickColourScale();
    seen << settings.StandardFarbscala;
  }
  EXPECT_EQ(seen, QList<int>({5, 6, 0, 1, 2, 3, 4}));
  EXPECT_TRUE(m.SaveEnabled());
}

// Show selects and applies the stored language, here 4 and 5. Clicking a language applies it
// through the hook at once, but settings.Language stays 5. Answering no on Back keeps it at 5.
TEST_F(ConfigTest, LanguagesApplyAtOnceAndAreStoredWhenSaved) {
  for (int stored : {4, 5}) {
    settings.Language = stored;
    languages.clear();
    ConfigModel m = Dialog();
    EXPECT_EQ(m.Controls().language, stored);
    EXPECT_EQ(languages, QList<int>{stored});
    m.Save();
    EXPECT_EQ(settings.Language, stored);
  }
  ConfigModel m = Dialog();
  m.ClickLanguage(1);
  EXPECT_EQ(languages.last(), 1);
  EXPECT_EQ(settings.Language, 5);
  dialogs.confirmAnswers = {false};
  m.Back();
  EXPECT_EQ(settings.Language, 5);
}

// With no template the hint reads "n.a." and the chooser starts in the report template folder.
// Saving then stores "". Once a template is picked, the next dialog shows its path and starts in
// its folder.
TEST_F(ConfigTest, PrinterTemplateIsStoredWhenChosen) {
  ConfigModel fresh = Dialog();
  EXPECT_EQ(fresh.Controls().printerTemplateHint, "n.a.");
  EXPECT_EQ(fresh.PrinterTemplateFolder(), paths.reportTemplateFolder);
  fresh.Save();
  EXPECT_EQ(settings.PrinterTemplate, "");
  fresh.PickPrinterTemplate(dir.filePath("LL_Forms/Eigen.lst"));
  fresh.Save();
  EXPECT_EQ(settings.PrinterTemplate, dir.filePath("LL_Forms/Eigen.lst"));
  ConfigModel again = Dialog();
  EXPECT_EQ(again.Controls().printerTemplateHint, dir.filePath("LL_Forms/Eigen.lst"));
  EXPECT_EQ(again.PrinterTemplateFolder(), dir.filePath("LL_Forms"));
}

// Saving after an unrelated change keeps BiDiMode and ScanFilter as set before the dialog opened.
// UserInterfaceSize comes out as 2 and NewStyle as true.
TEST_F(ConfigTest, HiddenControlsCarryTheirSettings) {
  settings.BiDiMode = true;
  settings.ScanFilter = false;
  ConfigModel m = Dialog();
  m.Set(&ConfigControls::showTime, false);
  m.Save();
  EXPECT_TRUE(settings.BiDiMode);
  EXPECT_FALSE(settings.ScanFilter);
  EXPECT_EQ(settings.UserInterfaceSize, 2);
  EXPECT_TRUE(settings.NewStyle);
}

// When the save hook returns false, Save reports the settings file path after "\r".
TEST_F(ConfigTest, ASettingsFileThatCannotBeWrittenIsReported) {
  ConfigModel m = Dialog();
  m.Set(&ConfigControls::showTime, false);
  saveWorks = false;
  m.Save();
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error),
            QStringList{"Die Einstellungen konnten nicht vollständig gespeichert werden:\r" + paths.settingsFile});
}

// Only a release with both modifier flags true turns internal mode on and shows the build text;
// either flag alone changes nothing.
TEST(About, CtrlAltRightReleaseSwitchesInternalModeOn) {
  bool internalMode = false;
  AboutModel m(internalMode);
  m.RightReleaseOnPicture(true, false);
  m.RightReleaseOnPicture(false, true);
  EXPECT_FALSE(internalMode);
  EXPECT_FALSE(m.BuildTextVisible());
  m.RightReleaseOnPicture(true, true);
  EXPECT_TRUE(internalMode);
  EXPECT_TRUE(m.BuildTextVisible());
}

}  // namespace
