/*
 * Tests the pieces that run while the viewer starts: the texts of the start-up window, the check
 * of the standard data folder with its moving of scans out of the temporary folder, switching the
 * translation dictionary, loading the program state and sharing it through a context, and the
 * geometry of the title panel. FakeDialogs stands in for message boxes, records each call and
 * returns queued answers. The language tests change the application-wide translators, so they put
 * German back after every test.
 */
#include "common/Dialogs.h"
#include "testing/FakeDialogs.h"
#include "testing/CoreApplicationTest.h"
#include "viewer/main/DataFolder.h"
#include "viewer/main/IntroTexts.h"
#include "viewer/main/Language.h"
#include "viewer/main/ProgramState.h"
#include "viewer/main/TitlePanelLayout.h"
#include "viewer/main/UnitGlobal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zep;

namespace {

// ---- start-up window texts ------------------------------------------------------------------

TEST(IntroTexts, TheTwoReadsOfLanguageChooseTheTexts) {
  // In these cases the caption and the loading text follow the second value. Only the case whose
  // first value is 1 drops the second line. Codes 5, 7 and −3 have no texts of their own and get
  // the English ones.
  struct Case {
    int first, second;
    const char* caption;
    const char* loading;
    bool secondLine;
  };
  const char* english = "Please wait while the application is loading...";
  const char* german = "Die Anwendung wird geladen.";
  for (const Case& c : {
           Case{0, 1, " Welcome", english, true},  // no key: English, German second line kept
           Case{1, 1, " Welcome", english, false},
           Case{0, 0, " Willkommen", german, true},
           Case{2, 2, "Добро пожаловать", "Приложение загружается.", true},
           Case{3, 3, "Benvenuti", "L'applicazione sta caricando", true},
           Case{4, 4, "Witamy", "Uruchamianie programu.", true},
           Case{5, 5, " Welcome", english, true},
           Case{6, 6, "欢迎", "应用正在加载", true},
           Case{7, 7, " Welcome", english, true},
           Case{-3, -3, " Welcome", english, true},
       }) {
    const IntroTexts t = IntroTextsFor(c.first, c.second);
    EXPECT_EQ(t.caption, QString::fromUtf8(c.caption)) << c.first;
    EXPECT_EQ(t.loading, QString::fromUtf8(c.loading)) << c.first;
    EXPECT_EQ(t.secondLine, c.secondLine) << c.first;
  }
  // The second line is a fixed German text whatever the language.
  EXPECT_EQ(IntroSecondLine(), "Bitte haben Sie einen Augenblick Geduld...");
}

// Without a file, or with a value that is not a number, the texts are English and the second line
// is kept.
TEST(IntroTexts, AreReadFromTheSettingsFile) {
  QTemporaryDir dir;
  IniFile file(dir.filePath("zep4100_cfg.ini"));
  EXPECT_EQ(IntroTextsFor(file).caption, " Welcome");  // no file
  ASSERT_TRUE(file.WriteString("Misc", "Language", "garbage"));
  EXPECT_EQ(IntroTextsFor(file).caption, " Welcome");
  EXPECT_TRUE(IntroTextsFor(file).secondLine);
  ASSERT_TRUE(file.WriteInteger("Misc", "Language", 0));
  EXPECT_EQ(IntroTextsFor(file).caption, " Willkommen");
  ASSERT_TRUE(file.WriteInteger("Misc", "Language", 1));
  EXPECT_FALSE(IntroTextsFor(file).secondLine);
}

// ---- standard data folder at start ----------------------------------------------------------

const char* kMissingText =
    "Der unten angezeigte Standard-Daten-Ordner konnte nicht gefunden werden.\rEs wird voruebergehend der "
    "Programmordner ..\\Temp\\Storage als Standard-Daten-Ordner eingestellt.\rSollte diese Meldung wiederholt "
    "erscheinen, ueberpruefen Sie Ihren Standard-Daten-Ordner.\r\n\r\n";
// Both message texts end in a blank line, and the tests append the configured folder path after
// it.
const char* kFoundText =
    "Es wurden Scans im temporaeren Datenordner gefunden.\rSollen diese in den Standard-Daten-Ordner verschoben "
    "werden?\r\n\r\n";

// The "net" folder is only a path until a test creates it. When no answers are queued, FakeDialogs
// answers a confirmation with No, as the test that moves scans out of the temporary folder shows.
class DataFolderTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  ProgramPaths paths = PathsFor(dir.path());
  QString network = dir.filePath("net");
  FakeDialogs dialogs;

  void Touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("x");
  }
  // The names are sorted, so lists can be compared in a fixed order.
  QStringList TempEntries() const {
    return QDir(paths.tempDataFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
  }
};

TEST_F(DataFolderTest, AMissingNetworkPathWarnsAndWorksInTheTemporaryFolderForThisRun) {
  TProgramSettings s = LoadSettings(IniFile(paths.settingsFile), paths);
  s.NetworkPath = network;
  s.LastPath = dir.path();
  // The configured folder does not exist, so the check warns once, creates the temporary folder
  // and points DataPath and LastPath at it. NetworkPath is left unchanged.
  CheckDataFolderAtStart(s, paths.tempDataFolder, dialogs);
  ASSERT_EQ(dialogs.calls.size(), 1u);
  EXPECT_EQ(dialogs.calls[0].kind, FakeDialogs::Kind::Warning);
  EXPECT_EQ(dialogs.calls[0].text, QString::fromUtf8(kMissingText) + network);
  EXPECT_TRUE(QDir(paths.tempDataFolder).exists());
  EXPECT_EQ(s.DataPath, paths.tempDataFolder);
  EXPECT_EQ(s.LastPath, paths.tempDataFolder);
  EXPECT_EQ(s.NetworkPath, network);

  // The file keeps the configured folder, and the next start tries it again.
  IniFile file(paths.settingsFile);
  // The temporary folder is written to the file as DataPath, but NetworkPath still names the
  // configured folder. After that folder is created, the next start returns to it without any
  // dialog, so the call count stays at 1.
  ASSERT_TRUE(SaveSettings(s, file));
  EXPECT_EQ(file.ReadString("Misc", "DataPath", ""), paths.tempDataFolder);
  EXPECT_EQ(file.ReadString("Misc", "LastPath", ""), paths.tempDataFolder);
  EXPECT_EQ(file.ReadString("Misc", "NetworkPath", ""), network);
  ASSERT_TRUE(QDir().mkpath(network));
  TProgramSettings next = LoadSettings(file, paths);
  CheckDataFolderAtStart(next, paths.tempDataFolder, dialogs);
  EXPECT_EQ(next.DataPath, network);
  EXPECT_EQ(dialogs.calls.size(), 1u);
}

TEST_F(DataFolderTest, NoSettingsFileUsesTheDataFolderOfTheProgramFolder) {
  // With no settings file, and the program's Data folder present, the check shows nothing and uses
  // <home>/Data.
  ASSERT_TRUE(QDir().mkpath(paths.defaultDataFolder));
  TProgramSettings s = LoadSettings(IniFile(paths.settingsFile), paths);
  CheckDataFolderAtStart(s, paths.tempDataFolder, dialogs);
  EXPECT_TRUE(dialogs.calls.empty());
  EXPECT_EQ(s.DataPath, dir.path() + "/Data");
}

TEST_F(DataFolderTest, ScansInTheTemporaryFolderAreOfferedAtEveryStartUntilMoved) {
  ASSERT_TRUE(QDir().mkpath(network));
  // The temporary folder holds three top-level entries: a.d4w, a.d4w.log and the folder Serie with
  // a scan inside it.
  ASSERT_TRUE(QDir().mkpath(paths.tempDataFolder + "/Serie"));
  Touch(paths.tempDataFolder + "/a.d4w");
  Touch(paths.tempDataFolder + "/a.d4w.log");
  Touch(paths.tempDataFolder + "/Serie/b.3d4");
  TProgramSettings s;
  s.NetworkPath = network;
  s.LastPath = "/elsewhere";

  CheckDataFolderAtStart(s, paths.tempDataFolder, dialogs);  // No
  // The first check asks once, and the default No moves nothing and leaves LastPath unchanged.
  ASSERT_EQ(dialogs.Texts(FakeDialogs::Kind::Confirm), QStringList({QString::fromUtf8(kFoundText) + network}));
  EXPECT_EQ(TempEntries().size(), 3);
  EXPECT_EQ(s.LastPath, "/elsewhere");
  EXPECT_EQ(s.DataPath, network);

  dialogs.confirmAnswers = {true};
  // A Yes moves every entry, the subfolder's contents included, and sets LastPath to the data
  // folder.
  CheckDataFolderAtStart(s, paths.tempDataFolder, dialogs);
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Confirm).size(), 2);
  EXPECT_TRUE(TempEntries().isEmpty());
  EXPECT_TRUE(QFile::exists(network + "/a.d4w"));
  EXPECT_TRUE(QFile::exists(network + "/a.d4w.log"));
  EXPECT_TRUE(QFile::exists(network + "/Serie/b.3d4"));
  EXPECT_EQ(s.LastPath, network);

  CheckDataFolderAtStart(s, paths.tempDataFolder, dialogs);  // nothing left: no question
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Confirm).size(), 2);
}

TEST_F(DataFolderTest, AnEntryWhoseNameIsTakenStaysAndIsOfferedAgain) {
  ASSERT_TRUE(QDir().mkpath(network));
  ASSERT_TRUE(QDir().mkpath(paths.tempDataFolder));
  ASSERT_TRUE(QDir().mkpath(network + "/Serie"));
  ASSERT_TRUE(QDir().mkpath(paths.tempDataFolder + "/Serie"));
  Touch(network + "/a.d4w");
  // Serie and a.d4w already exist in the data folder, and b.d4w does not. The first check answers
  // Yes and moves only b.d4w. The entries whose names are taken stay, so the second check asks
  // again.
  Touch(paths.tempDataFolder + "/a.d4w");
  Touch(paths.tempDataFolder + "/b.d4w");
  TProgramSettings s;
  s.NetworkPath = network;
  dialogs.confirmAnswers = {true, false};
  CheckDataFolderAtStart(s, paths.tempDataFolder, dialogs);
  EXPECT_EQ(TempEntries(), QStringList({"Serie", "a.d4w"}));
  EXPECT_TRUE(QFile::exists(network + "/b.d4w"));
  CheckDataFolderAtStart(s, paths.tempDataFolder, dialogs);
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Confirm).size(), 2);
}

// ---- dictionary -----------------------------------------------------------------------------

class LanguageTest : public CoreApplicationTest {
 protected:
  TDictionary dictionary;
  // The translators are shared by the whole application, so German is restored for the tests that
  // follow.
  void TearDown() override { dictionary.Apply(kGerman); }

  static QString Exit() { return QCoreApplication::translate("zep::TfrmMain", "Programm beenden"); }
};

TEST_F(LanguageTest, CodesMapToTheirDictionaries) {
  // Code 0 has the empty locale and therefore the German source texts. Codes 8 and −1 fall back to
  // "en".
  const std::pair<int, const char*> cases[] = {{0, ""}, {1, "en"}, {2, "ru"}, {3, "it"}, {4, "pl"},
                                               {6, "zh_CN"}, {7, "fr"}, {8, "en"}, {-1, "en"}};
  for (const auto& [code, locale] : cases) EXPECT_EQ(DictionaryLocale(code), locale) << code;
}

TEST_F(LanguageTest, ApplyingSwitchesTheTextsAndSpanishKeepsTheDictionary) {
  dictionary.Apply(kGerman);
  EXPECT_EQ(Exit(), "Programm beenden");
  // Spanish keeps the dictionary applied before it: German texts here, and English texts after
  // English at the next Spanish.
  dictionary.Apply(kSpanish);
  EXPECT_EQ(Exit(), "Programm beenden");
  dictionary.Apply(kEnglish);
  EXPECT_EQ(dictionary.Locale(), "en");
  EXPECT_EQ(Exit(), "Exit program");
  EXPECT_EQ(QCoreApplication::translate("UnitMain", "Sollen diese in den Standard-Daten-Ordner verschoben werden?"),
            "Shall they be moved to the standard data folder?");
  dictionary.Apply(kSpanish);
  EXPECT_EQ(dictionary.Locale(), "en");
  EXPECT_EQ(Exit(), "Exit program");
  dictionary.Apply(kFrench);
  EXPECT_EQ(Exit(), QString::fromUtf8("Quitter le programme"));
  dictionary.Apply(kGerman);
  EXPECT_EQ(Exit(), "Programm beenden");
}

TEST_F(LanguageTest, QtsOwnButtonsFollowTheLanguage) {
  dictionary.Apply(kGerman);
  // Qt's own dialog buttons are translated as well, so a Yes button reads "&Ja" under German.
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ja");
  dictionary.Apply(kEnglish);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Yes");
}

// ---- program state --------------------------------------------------------------------------

TEST(ProgramState, LoadReadsTheSettingsAndTheColourTablesOfTheProgramFolder) {
  QTemporaryDir dir;
  const ProgramPaths paths = PathsFor(dir.path());
  ASSERT_TRUE(QDir().mkpath(dir.filePath("config")));
  ASSERT_TRUE(IniFile(paths.settingsFile).WriteString("Misc", "CustomerName", "Praxis Dr. Muster"));
  ASSERT_TRUE(IniFile(paths.settingsFile).WriteInteger("Misc", "UserInterfaceSize", 0));
  // Entry e of scale 2 has red e; the second and third table are missing.
  QByteArray table(imaging::kTableBytes8, '\0');
  // The buffer is zeroed, so every other channel and every other scale reads as 0.
  for (int e = 0; e < 256; ++e) table[2 * imaging::kScaleBytes8 + e * imaging::kEntryBytes] = char(e);
  QFile ovl(paths.colourTable);
  ASSERT_TRUE(ovl.open(QIODevice::WriteOnly));
  ovl.write(table);
  ovl.close();

  ProgramState state;
  state.Load(paths);
  EXPECT_EQ(state.settings, LoadSettings(IniFile(paths.settingsFile), paths));
  EXPECT_EQ(state.settings.CustomerName, "Praxis Dr. Muster");
  // The file says 0, yet loading yields 2, so LoadSettings replaces the stored 0.
  EXPECT_EQ(state.settings.UserInterfaceSize, 2);
  EXPECT_EQ(state.tables.Colour8(2, 200), qRgb(200, 0, 0));
  // The 12-bit lookup, whose tables are absent, gives black.
  EXPECT_EQ(state.tables.Colour12(2, 200), qRgb(0, 0, 0));
}

TEST(ProgramState, TheContextHandsOutTheStateItselfNotCopies) {
  QTemporaryDir dir;
  const ProgramPaths paths = PathsFor(dir.path());
  FakeDialogs dialogs;
  ProgramState state;
  const QDateTime now(QDate(2024, 3, 5), QTime(13, 47, 5));
  // The injected clock returns a fixed time. The later context passes SystemClock() instead, which
  // shows that the shared state does not depend on the clock chosen.
  const ViewerContext context = state.Context(paths, dialogs, [&] { return now; });
  EXPECT_EQ(&context.paths, &paths);
  EXPECT_EQ(&context.settings, &state.settings);
  EXPECT_EQ(&context.tables, &state.tables);
  EXPECT_EQ(&context.adjustment, &state.adjustment);
  EXPECT_EQ(&context.dictionary, &state.dictionary);
  EXPECT_EQ(&context.dialogs, &dialogs);
  EXPECT_EQ(context.clock(), now);
  // What one window changes, every other window of the program sees.
  context.adjustment.gain = 6;
  context.settings.NoBorder = false;
  const ViewerContext other = state.Context(paths, dialogs, SystemClock());
  EXPECT_EQ(other.adjustment.gain, 6);
  EXPECT_FALSE(other.settings.NoBorder);
}

// ---- title panel ----------------------------------------------------------------------------

TEST(TitlePanelLayout, LongerStartCaptionsMoveThePanelsRightOfThem) {
  struct Case {
    int language, startWidth, colourLeft, exitLeft, font;
  };
  // At a width of 1280 the colour scale starts 249 pixels after the start width (210 → 459, 220 →
  // 469, 230 → 479), and the exit panel starts 240 after that. Only language 2 uses a 22-pixel
  // font.
  for (const Case& c : {Case{0, 210, 459, 699, 24}, Case{1, 210, 459, 699, 24}, Case{2, 220, 469, 709, 22},
                        Case{3, 230, 479, 719, 24}, Case{6, 210, 459, 699, 24}}) {
    const TitlePanelLayout l = LayoutTitlePanel(1280, c.language);
    EXPECT_EQ(l.start.width(), c.startWidth) << c.language;
    EXPECT_EQ(l.colourScale.left(), c.colourLeft) << c.language;
    EXPECT_EQ(l.exit.left(), c.exitLeft) << c.language;
    EXPECT_EQ(l.startFontPixels, c.font) << c.language;
    // The info panel fills the gap between exit and logo, and the logo ends on the last pixel
    // column, 1279.
    EXPECT_EQ(l.info.left(), l.exit.right() + 1);
    EXPECT_EQ(l.info.right() + 1, l.logo.left());
    EXPECT_EQ(l.logo.right(), 1279);
  }
}

TEST(TitlePanelLayout, PanelsAreSquareLeftToRightAndNeverOverlap) {
  for (int width : {800, 1024, 1920}) {
    const TitlePanelLayout l = LayoutTitlePanel(width, 0);
    const QRect order[] = {l.standardSize, l.tileHorizontal, l.tileVertical, l.config, l.start,
                           l.colourScale, l.exit, l.info, l.logo};
    // Each panel starts no further left than the right edge of the panel before it, in the order
    // given.
    for (size_t i = 1; i < std::size(order); ++i) EXPECT_GE(order[i].left(), order[i - 1].right()) << width;
    EXPECT_GE(l.info.width(), 0);
    EXPECT_EQ(l.standardSize.height(), kTitlePanelHeight);
    // The config panel may differ from a square by at most 2 pixels.
    EXPECT_LE(std::abs(l.config.width() - l.config.height()), 2);
  }
}

}  // namespace
