/*
 * Tests for loading, deriving and saving the program settings kept in an INI file inside a
 * temporary directory. The SettingsTest fixture builds the program paths for that directory and
 * binds an IniFile to the settings file. It also offers raw write and read helpers, so tests can
 * plant exact bytes and inspect the exact text written. Each test calls LoadSettings, may change
 * fields and call SaveSettings, and then checks TProgramSettings fields, IniFile readers or the
 * file's bytes. The free-standing tests exercise DeriveValues, SettingsInSaveOrder and
 * SaveProgramSettings without the fixture.
 */
#include "viewer/main/UnitGlobal.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zep;

namespace {

// Member order matters because members initialise in declaration order: dir must exist before
// paths is computed from its path, and paths before file is bound to paths.settingsFile.
class SettingsTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  ProgramPaths paths = PathsFor(dir.path());
  IniFile file{paths.settingsFile};

  // The config folder under the temporary directory is created first, because QFile cannot open a
  // file for writing in a folder that does not exist. ASSERT_TRUE in a void helper returns only
  // from the helper, so the calling test goes on after a failed open.
  void WriteFile(const QByteArray& bytes) {
    QDir().mkpath(dir.filePath("config"));
    QFile f(paths.settingsFile);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // This uses EXPECT_TRUE because ASSERT_TRUE cannot be used in a helper that returns a value;
  // after a failed open, readAll gives an empty array.
  QByteArray ReadFile() {
    QFile f(paths.settingsFile);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
};

// With no settings file, every field takes its default and four interface fields take fixed
// values. The file names and the title are derived from board type -1. Loading alone must not
// create the file.
TEST_F(SettingsTest, NoFileGivesTheDefaultsTheOverridesAndTheDerivedValues) {
  const TProgramSettings s = LoadSettings(file, paths);
  EXPECT_EQ(s.ADBoardType, -1);
  EXPECT_EQ(s.Language, 0);
  EXPECT_TRUE(s.MessExport);
  EXPECT_FALSE(s.StartLastPath);
  EXPECT_EQ(s.LastPath, "");
  // DataPath defaults to a Data folder under the program directory, and AutoExportPath and
  // NetworkPath default to whatever DataPath resolved to.
  EXPECT_EQ(s.DataPath, dir.path() + "/Data");
  EXPECT_EQ(s.AutoExportPath, s.DataPath);
  EXPECT_EQ(s.NetworkPath, s.DataPath);
  EXPECT_EQ(s.LabelPatNr, "Pat-Nr.:");
  EXPECT_EQ(s.LabelComment, "Bemerkung:");
  EXPECT_EQ(s.MaxScanLoop, 256);
  EXPECT_EQ(s.StandardFarbscala, 4);
  EXPECT_EQ(s.AutoThicknessLine2, 373);
  EXPECT_EQ(s.KamerabildPosition, "ro");
  EXPECT_EQ(s.DichteView, 36);
  EXPECT_EQ(s.CustomerName, "Kutoscan - ZEP");
  EXPECT_EQ(s.mFormSizeX, 1024);
  EXPECT_EQ(s.mFormSizeY, 768);
  EXPECT_FALSE(s.mFormPosition);
  EXPECT_TRUE(s.NoBorder);
  // the overrides
  EXPECT_TRUE(s.UserInterfaceAutosize);
  EXPECT_EQ(s.UserInterfaceSize, 2);
  EXPECT_TRUE(s.NewStyle);
  EXPECT_FALSE(s.CosmeLine);
  // derived
  EXPECT_EQ(s.BScanFileName, "zep4100scan_-1");
  EXPECT_EQ(s.ScanFileName3D, "zep4100scan_-1_3D");
  EXPECT_EQ(s.WindowTitle, " ZEP Kutoscan v5.36");
  EXPECT_FALSE(QFile::exists(paths.settingsFile));
}

// AutoExportPath is absent from the file, so it falls back to the DataPath just read rather than
// the built-in default; DataPath therefore has to be read before the keys that default to it.
TEST_F(SettingsTest, KeysWhoseDefaultIsAnotherKeyTakeItsValueJustRead) {
  WriteFile("[Misc]\r\nDataPath=/archive/scans\r\nNetworkPath=/net/scans\r\n");
  const TProgramSettings s = LoadSettings(file, paths);
  EXPECT_EQ(s.DataPath, "/archive/scans");
  EXPECT_EQ(s.AutoExportPath, "/archive/scans");
  EXPECT_EQ(s.NetworkPath, "/net/scans");
}

// The file holds values that do not parse as their key's type: letters or a fraction for an
// integer, an empty value, a size of 12x, and "-" for a bool. It also holds an out-of-range colour
// scale of 99. Every checked field must end at its default, and a line without "=" or a line of
// control bytes must not stop the reading.
TEST_F(SettingsTest, GarbledValuesGiveTheDefaults) {
  WriteFile(
      "[misc]\r\nADBoardType=abc\r\nMessExport=yes\r\nLanguage=1.5\r\nMaxScanLoop=\r\n"
      "StandardFarbscala=99\r\nCustomerName=Praxis \xe4\xf6\xfc \x81\x8d\r\n"
      "[SYSTEM]\r\nmFormSizeX=12x\r\nNoBorder=-\r\n"
      "garbage line without equals\r\n\x01\x02\x03\r\n");
  const TProgramSettings s = LoadSettings(file, paths);
  EXPECT_EQ(s.ADBoardType, -1);
  EXPECT_TRUE(s.MessExport);
  EXPECT_EQ(s.Language, 0);
  EXPECT_EQ(s.MaxScanLoop, 256);
  EXPECT_EQ(s.StandardFarbscala, 4);
  // Only the prefix is checked, so the two trailing high bytes may map to any characters without
  // failing the test.
  EXPECT_TRUE(s.CustomerName.startsWith(QString::fromUtf8("Praxis äöü ")));
  EXPECT_EQ(s.mFormSizeX, 1024);
  EXPECT_TRUE(s.NoBorder);
}

// Section and key names match in any letter case, as [MISC], [labels], adboardtype and pat-nr.
// show. Board type 101 also adds the USB suffix to the title.
TEST_F(SettingsTest, StoredValuesAreReadCaseInsensitively) {
  WriteFile(
      "[MISC]\r\nadboardtype=101\r\nLANGUAGE=6\r\nbidimode=1\r\nStandardFarbscala=7\r\n"
      "vst-datumsanzeige=2\r\nKamerabildPosition=lu\r\n[labels]\r\npat-nr.=ID:\r\n"
      "[System]\r\nmFormPosition=1\r\nNoBorder=0\r\n");
  const TProgramSettings s = LoadSettings(file, paths);
  EXPECT_EQ(s.ADBoardType, 101);
  EXPECT_EQ(s.Language, 6);
  EXPECT_TRUE(s.BiDiMode);
  EXPECT_EQ(s.StandardFarbscala, 7);
  EXPECT_TRUE(s.VSTDatumsanzeige);
  EXPECT_EQ(s.KamerabildPosition, "lu");
  EXPECT_EQ(s.LabelPatNr, "ID:");
  EXPECT_TRUE(s.mFormPosition);
  EXPECT_FALSE(s.NoBorder);
  EXPECT_EQ(s.WindowTitle, " ZEP Kutoscan v5.36 USB");
}

// DeriveValues runs alone on a default-constructed record. Among these five boards, only 101 and
// 102 add the USB suffix; the file names follow the same pattern for all five.
TEST(DerivedValues, ProgramNamesAndWindowTitle) {
  struct Case {
    int board;
    const char* bscan;
    const char* scan3d;
    const char* title;
  };
  for (const Case& c : {Case{-1, "zep4100scan_-1", "zep4100scan_-1_3D", " ZEP Kutoscan v5.36"},
                        Case{115, "zep4100scan_115", "zep4100scan_115_3D", " ZEP Kutoscan v5.36"},
                        Case{101, "zep4100scan_101", "zep4100scan_101_3D", " ZEP Kutoscan v5.36 USB"},
                        Case{102, "zep4100scan_102", "zep4100scan_102_3D", " ZEP Kutoscan v5.36 USB"},
                        Case{103, "zep4100scan_103", "zep4100scan_103_3D", " ZEP Kutoscan v5.36"}}) {
    TProgramSettings s;
    s.ADBoardType = c.board;
    DeriveValues(s);
    EXPECT_EQ(s.BScanFileName, c.bscan);
    EXPECT_EQ(s.ScanFileName3D, c.scan3d);
    EXPECT_EQ(s.WindowTitle, c.title);
  }
}

// Saving a freshly loaded default record writes three sections holding 51, 11 and 6 keys in a
// fixed order, with CR LF line ends and bools written as 0 and 1.
TEST_F(SettingsTest, SaveWritesEveryKeyInItsOrder) {
  TProgramSettings s = LoadSettings(file, paths);
  ASSERT_TRUE(SaveSettings(s, file));
  EXPECT_EQ(file.ReadSections(), QStringList({"Misc", "Labels", "System"}));
  EXPECT_EQ(file.ReadSection("Misc"),
            QStringList({"BScanFileName", "3DScanFileName", "BiDiMode", "ADBoardType", "Language",
                         "AutoFileName", "StartLastPath", "MessExport", "LastPath", "DataPath",
                         "AutoExportPath", "NetworkPath", "StdPauseLeft", "StdPauseRight", "EigeneLabels",
                         "ScanAnzahl", "LastFilename", "PreviousData", "ScanFilter", "ExportFormat",
                         "ExportDatei", "mmBalken", "MaxScanLoop", "HautdickeStart", "StandardFarbscala",
                         "ShowGainTiefe", "Export90Grad", "ExportScreenCopy", "VST-Datumsanzeige",
                         "SaveToVerzeichnis", "ExportVerzeichnis", "AutoThicknessLine1",
                         "AutoThicknessLine2", "KamerabildSize", "KamerabildPosition", "KamerabildShow",
                         "AutoHautdicke", "DichteView", "UserInterfaceAutosize", "UserInterfaceSize",
                         "ScanningModulFullscreen", "ADautodetect", "CustomerName", "CosmeLine",
                         "BWButtonShow", "NewStyle", "TGCvisible", "ShowTime", "PrinterTemplate",
                         "ScanIdent", "AutoJPGExport"}));
  EXPECT_EQ(file.ReadSection("Labels"), QStringList({"Pat-Nr.", "Name", "Vorname", "Birthday", "Sex", "Examiner",
                                                     "Local", "Diag", "Misc1", "Misc2", "Comment"}));
  EXPECT_EQ(file.ReadSection("System"), QStringList({"mFormPositionX", "mFormPositionY", "mFormSizeX",
                                                     "mFormSizeY", "mFormPosition", "NoBorder"}));
  const QByteArray text = ReadFile();
  // BScanFileName and 3DScanFileName lead the Misc section, so the derived names are written along
  // with the stored values.
  EXPECT_TRUE(text.startsWith("[Misc]\r\nBScanFileName=zep4100scan_-1\r\n3DScanFileName=zep4100scan_-1_3D\r\n"
                              "BiDiMode=0\r\nADBoardType=-1\r\n"));
  EXPECT_TRUE(text.contains("\r\nUserInterfaceSize=2\r\n"));
  EXPECT_TRUE(text.contains("\r\nNewStyle=1\r\n"));
  EXPECT_TRUE(text.contains("\r\nKamerabildPosition=ro\r\n"));
}

// UserInterfaceAutosize, UserInterfaceSize, NewStyle and CosmeLine are forced on load. One load
// and save therefore replaces the file's contrary values with 1, 2, 1 and 0.
TEST_F(SettingsTest, OverriddenValuesComeBackAfterOneStartAndSave) {
  WriteFile("[Misc]\r\nUserInterfaceAutosize=0\r\nUserInterfaceSize=0\r\nNewStyle=0\r\nCosmeLine=1\r\n");
  ASSERT_TRUE(SaveSettings(LoadSettings(file, paths), file));
  EXPECT_TRUE(file.ReadBool("Misc", "UserInterfaceAutosize", false));
  EXPECT_EQ(file.ReadInteger("Misc", "UserInterfaceSize", 0), 2);
  EXPECT_TRUE(file.ReadBool("Misc", "NewStyle", false));
  EXPECT_FALSE(file.ReadBool("Misc", "CosmeLine", true));
}

// Sections and keys the settings do not name, including a leading comment line, survive the save.
// ScanIn, Misc and ScanOut keep their positions, and Labels and System, which were absent, are
// appended after them.
TEST_F(SettingsTest, SaveLeavesKeysAndSectionsItDoesNotNameUntouched) {
  WriteFile(
      "; hand-off\r\n[ScanIn]\r\nPicFileName=/data/a.d4w\r\nStdColor=5\r\n[Misc]\r\nLanguage=1\r\n"
      "CalibrationKey=abc\r\n[ScanOut]\r\nSaveScan=1\r\n");
  TProgramSettings s = LoadSettings(file, paths);
  EXPECT_EQ(s.Language, 1);
  s.Language = 3;
  ASSERT_TRUE(SaveSettings(s, file));
  EXPECT_EQ(file.ReadSections(), QStringList({"ScanIn", "Misc", "ScanOut", "Labels", "System"}));
  EXPECT_EQ(file.ReadString("ScanIn", "PicFileName", ""), "/data/a.d4w");
  EXPECT_EQ(file.ReadInteger("ScanIn", "StdColor", 0), 5);
  EXPECT_EQ(file.ReadString("Misc", "CalibrationKey", ""), "abc");
  EXPECT_TRUE(file.ReadBool("ScanOut", "SaveScan", false));
  EXPECT_EQ(file.ReadInteger("Misc", "Language", 0), 3);
  // Keys already in the file keep their place; the others follow in save order.
  const QStringList misc = file.ReadSection("Misc");
  // Language and CalibrationKey were already in Misc, so they stay first, and the save appends
  // BScanFileName and the remaining keys after them.
  EXPECT_EQ(misc.mid(0, 4), QStringList({"Language", "CalibrationKey", "BScanFileName", "3DScanFileName"}));
  QByteArrayList lines = ReadFile().split('\n');
  // Blank lines are dropped before comparing, so the check does not depend on blank lines between
  // sections. The fourth kept line still ends in CR because the split was on LF only.
  lines.removeIf([](const QByteArray& l) { return l.trimmed().isEmpty(); });
  EXPECT_EQ(lines.mid(0, 4).join('\n'), "; hand-off\r\n[ScanIn]\r\nPicFileName=/data/a.d4w\r\nStdColor=5\r");
}

// Every field is set away from its default, and a reload must compare equal to the saved record.
// This also carries non-ASCII text such as ü and ß through the file.
TEST_F(SettingsTest, EveryFieldSurvivesSaveAndLoad) {
  TProgramSettings s = LoadSettings(file, paths);
  s.ADBoardType = 115;
  s.BiDiMode = true;
  s.Language = 7;
  s.AutoFileName = true;
  s.StartLastPath = true;
  s.MessExport = false;
  s.LastPath = "/d/last";
  s.DataPath = "/d/data";
  s.AutoExportPath = "/d/export";
  s.NetworkPath = "/d/net";
  s.StdPauseLeft = 3;
  s.StdPauseRight = 4;
  s.EigeneLabels = true;
  s.LabelPatNr = "ID:";
  s.LabelName = "Nachname:";
  s.LabelVorname = "V:";
  s.LabelBirthday = "B:";
  s.LabelSex = "S:";
  s.LabelExaminer = "E:";
  s.LabelLocal = "L:";
  s.LabelDiag = "D:";
  s.LabelMisc1 = "M1:";
  s.LabelMisc2 = "M2:";
  s.LabelComment = "C:";
  s.ScanAnzahl = 17;
  s.LastFilename = "Müller";
  s.PreviousData = false;
  s.ScanFilter = false;
  s.ExportFormat = 2;
  s.ExportDatei = 1;
  s.mmBalken = false;
  s.MaxScanLoop = 2000;
  s.HautdickeStart = 1;
  s.StandardFarbscala = 2;
  s.ShowGainTiefe = false;
  s.Export90Grad = true;
  s.ExportScreenCopy = true;
  s.VSTDatumsanzeige = true;
  s.SaveToVerzeichnis = "/d/save";
  s.ExportVerzeichnis = "/d/exp";
  s.AutoThicknessLine1 = 20;
  s.AutoThicknessLine2 = 300;
  s.KamerabildPosition = "lu";
  s.KamerabildSize = 3;
  s.KamerabildShow = true;
  s.AutoHautdicke = true;
  s.DichteView = 18;
  s.ScanningModulFullscreen = true;
  s.ADautodetect = true;
  s.CustomerName = "Hautarztpraxis Dr. Weiß";
  s.BWButtonShow = true;
  s.TGCvisible = true;
  s.ShowTime = false;
  s.PrinterTemplate = "/d/t.lst";
  s.ScanIdent = false;
  s.AutoJPGExport = false;
  s.mFormPositionX = -5;
  s.mFormPositionY = 7;
  s.mFormSizeX = 900;
  s.mFormSizeY = 650;
  s.mFormPosition = true;
  s.NoBorder = false;
  // This brings the derived names in line with board 115, so the stored BScanFileName is the one
  // the last check reads back.
  DeriveValues(s);
  ASSERT_TRUE(SaveSettings(s, file));
  EXPECT_EQ(LoadSettings(file, paths), s);
  EXPECT_EQ(file.ReadString("Misc", "BScanFileName", ""), "zep4100scan_115");
}

// When one text cannot be encoded, SaveSettings returns false but skips only that key. Here the
// CustomerName key is absent, while Language and the later System key NoBorder are still written.
TEST_F(SettingsTest, ATextTheCodePageCannotHoldIsReportedAndTheRestIsWritten) {
  TProgramSettings s = LoadSettings(file, paths);
  s.CustomerName = QString::fromUtf8("Клиника");
  s.Language = 2;
  EXPECT_FALSE(SaveSettings(s, file));
  EXPECT_EQ(file.ReadInteger("Misc", "Language", 0), 2);
  EXPECT_FALSE(file.ValueExists("Misc", "CustomerName"));
  EXPECT_TRUE(file.ValueExists("System", "NoBorder"));
}

}  // namespace

namespace {

// SettingsInSaveOrder flattens a record into section, key and typed value entries in save order:
// 51 Misc keys, then 11 Labels keys starting at index 51, then 6 System keys. Values sit in a
// variant, so std::get must name the stored type, here QString, bool and int.
TEST(SettingsInSaveOrder, ListsEveryKeyWithItsTypeAndValue) {
  QTemporaryDir dir;
  const ProgramPaths paths = PathsFor(dir.path());
  const auto values = SettingsInSaveOrder(LoadSettings(IniFile(paths.settingsFile), paths));
  ASSERT_EQ(values.size(), 51u + 11u + 6u);
  EXPECT_EQ(values.front().key, "BScanFileName");
  EXPECT_EQ(std::get<QString>(values.front().value), "zep4100scan_-1");
  EXPECT_EQ(values[51].section, "Labels");
  EXPECT_EQ(values[51].key, "Pat-Nr.");
  EXPECT_EQ(values.back().key, "NoBorder");
  EXPECT_TRUE(std::get<bool>(values.back().value));
  // The loop checks that the forced UserInterfaceSize of 2 appears in the list, wherever that key
  // sits.
  for (const SettingValue& v : values)
    if (v.key == "UserInterfaceSize") {
      EXPECT_EQ(std::get<int>(v.value), 2);
    }
}

// SaveProgramSettings takes the paths rather than an IniFile, and a fresh IniFile on the same file
// reads the value back.
TEST(SaveProgramSettings, WritesTheSettingsOfTheRunningProgram) {
  QTemporaryDir dir;
  const ProgramPaths paths = PathsFor(dir.path());
  TProgramSettings settings = LoadSettings(IniFile(paths.settingsFile), paths);
  settings.ScanAnzahl = 42;
  ASSERT_TRUE(SaveProgramSettings(settings, paths));
  EXPECT_EQ(IniFile(paths.settingsFile).ReadInteger("Misc", "ScanAnzahl", 0), 42);
}

}  // namespace
