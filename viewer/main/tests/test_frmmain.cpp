/*
 * Tests the main window and the intro window against a program folder in a temporary directory.
 * Each test writes settings through an IniFile bound to the settings file, then loads them into a
 * ProgramState as the program's start does. It builds a TfrmMain on the resulting context with a
 * fixed clock and checks child widgets by object name, the texts FakeDialogs recorded, and what
 * closing wrote back to the settings file. SetUp creates the folders and both help files, so a
 * test only removes or rewrites what it checks.
 */
#include "common/Dialogs.h"
#include "testing/FakeDialogs.h"
#include "viewer/imaging/ColourTables.h"
#include "viewer/imaging/FilePreview.h"
#include "viewer/main/Language.h"
#include "viewer/main/ProgramState.h"
#include "viewer/main/UnitGlobal.h"
#include "viewer/main/UnitHelp.h"
#include "viewer/main/UnitIntro.h"
#include "viewer/main/UnitMain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

using namespace zep;

namespace {

// The QApplication is created once per process on the heap and never deleted, so every test shares
// it. argc and argv are static because QApplication keeps referring to them for its whole
// lifetime.
QApplication& App() {
  static int argc = 1;
  static char name[] = "test_frmmain";
  static char* argv[] = {name, nullptr};
  static auto* app = new QApplication(argc, argv);
  return *app;
}

class FrmMainTest : public ::testing::Test {
 protected:
  QTemporaryDir home;
  ProgramPaths paths = PathsFor(home.path());
  // Bound to the same file that Load reads. Writes made before Load act as the stored settings,
  // and reads made after a close show what closing saved.
  IniFile file{paths.settingsFile};
  FakeDialogs dialogs;
  ProgramState state;
  // A fixed time for the title panel's clock.
  const QDateTime now{QDate(2024, 3, 5), QTime(13, 47, 5)};

  // With the data folder, the help and config folders and both help files present, a plain start
  // raises no dialog. Tests that want a message remove or redirect one of them.
  void SetUp() override {
    App();
    ASSERT_TRUE(QDir().mkpath(paths.defaultDataFolder));
    ASSERT_TRUE(QDir().mkpath(home.filePath("help")));
    ASSERT_TRUE(QDir().mkpath(home.filePath("config")));
    for (const QString& help : {paths.helpGerman, paths.helpEnglish}) Write(help, "<html><body>Hilfe</body></html>");
  }
  // Applying a language also changes texts read outside the fixture, such as imaging's preview
  // messages, so German is put back for the next test.
  void TearDown() override { state.dictionary.Apply(kGerman); }

  // What the program's start does before it creates the main window.
  ViewerContext Load() {
    state.Load(paths);
    // The clock is a lambda returning the fixed time, so the title panel's clock text can be
    // checked exactly.
    return state.Context(paths, dialogs, [this] { return now; });
  }

  static void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  template <typename T>
  static T* Find(const QWidget& window, const char* name) {
    // A missing child records a failure naming it but still returns the null pointer.
    T* child = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
};

TEST_F(FrmMainTest, CreationAndFirstShowBuildTheTitlePanel) {
  // Only the customer name is set; everything else comes from defaults.
  ASSERT_TRUE(file.WriteString("Misc", "CustomerName", "Praxis Dr. Muster"));
  TfrmMain window(Load());
  window.ShowFirst();
  // Any recorded dialog fails the test, and its texts are printed joined with " | ".
  EXPECT_TRUE(dialogs.calls.empty()) << dialogs.Texts().join(" | ").toStdString();
  EXPECT_EQ(window.windowTitle(), " ZEP Kutoscan v5.36");
  EXPECT_EQ(window.minimumSize(), QSize(800, 600));
  EXPECT_TRUE(window.menuWidget() == nullptr);
  EXPECT_EQ(Find<QLabel>(window, "lblRevision")->text(), "5.36");
  EXPECT_EQ(Find<QLabel>(window, "lblCustomerName")->text(), "Praxis Dr. Muster");
  QLabel* clock = Find<QLabel>(window, "lblClock");
  EXPECT_TRUE(clock->isVisible());
  EXPECT_FALSE(clock->text().isEmpty());
  // The clock shows the fixed time, so its text holds that time's minutes and seconds.
  EXPECT_TRUE(clock->text().contains("47:05")) << clock->text().toStdString();
  EXPECT_EQ(Find<QLabel>(window, "lblColourBar0")->text(), "0");
  EXPECT_EQ(Find<QLabel>(window, "lblColourBar255")->text(), "255");
  // Panels whose features come with the viewers.
  for (const char* later : {"pnlStandardSize", "pnlTileHorizontal", "pnlTileVertical"})
    EXPECT_FALSE(Find<QWidget>(window, later)->isEnabled()) << later;
  // These panels work before any viewer exists, unlike the three above.
  for (const char* working : {"pnlExit", "pnlInfo", "pnlLogo", "pnlColourScale", "pnlConfig", "pnlStart"})
    EXPECT_TRUE(Find<QWidget>(window, working)->isEnabled()) << working;
  QPushButton* start = Find<QPushButton>(window, "btnScan");
  EXPECT_EQ(start->text(), " Start Scan");
  EXPECT_TRUE(start->isEnabled());
  EXPECT_EQ(Find<QWidget>(window, "pnlRight")->width(), 333);
  EXPECT_NE(Find<QMdiArea>(window, "mdiClient"), nullptr);
  EXPECT_EQ(Find<QWidget>(window, "pnlTitle")->height(), 64);
  // No settings file: German, maximised, no border.
  EXPECT_EQ(Find<QWidget>(window, "pnlExit")->toolTip(), "Programm beenden");
  EXPECT_TRUE(window.isMaximized());
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
  window.close();
}

TEST_F(FrmMainTest, TheColourBarShowsTheStandardScale) {
  // Scale 2 of this table runs through the reds, every other scale is blue.
  QByteArray table(imaging::kTableBytes8, '\0');
  for (int scale = 0; scale < 8; ++scale)
    for (int e = 0; e < 256; ++e) {
      const int at = scale * 1536 + e * 6;
      if (scale == 2)
        table[at] = char(e);
      else
        table[at + 4] = char(255);
    }
  // Written into the program folder before Load, so the colour tables are read from it.
  Write(home.filePath("zepini.ovl"), table);
  // Selects the scale the bar shows when the window is created; no ShowFirst is needed for the
  // bar.
  ASSERT_TRUE(file.WriteInteger("Misc", "StandardFarbscala", 2));
  TfrmMain window(Load());
  const QImage bar = Find<QLabel>(window, "imgColourBar")->pixmap().toImage();
  // The bar is 256 by 1 pixels, so pixel x shows entry x of the scale.
  ASSERT_EQ(bar.size(), QSize(256, 1));
  for (int e : {0, 1, 127, 254, 255}) EXPECT_EQ(bar.pixel(e, 0), qRgb(e, 0, 0)) << e;
  // Switching to scale 5, which the table makes blue at every entry.
  window.ShowColourBar(5);
  EXPECT_EQ(Find<QLabel>(window, "imgColourBar")->pixmap().toImage().pixel(10, 0), qRgb(0, 0, 255));
}

TEST_F(FrmMainTest, AMissingHelpFileIsReportedWithItsPath) {
  // With both help files gone, the missing file is reported while the window is being built, not
  // at first show.
  QFile::remove(paths.helpGerman);
  QFile::remove(paths.helpEnglish);
  {
    TfrmMain window(Load());
    // The default language reports the German file's path, after a carriage return.
    EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Information), QStringList({"Help file not found\r" + paths.helpGerman}));
  }
  // With language 3 the English file is the one reported.
  ASSERT_TRUE(file.WriteInteger("Misc", "Language", 3));
  TfrmMain window(Load());
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Information).last(), "Help file not found\r" + paths.helpEnglish);
  window.ShowHelp();
  // Three messages: one per construction, and a third from ShowHelp, which opens no TfrmHelp child
  // when the file is missing.
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Information).size(), 3);
  EXPECT_EQ(window.findChild<TfrmHelp*>(), nullptr);
}

TEST_F(FrmMainTest, HelpOpensTheFileOfTheLanguageInTheHelpWindow) {
  // The English file gets recognisable content so the browser's text can be matched.
  Write(paths.helpEnglish, "<html><body><h1>Help</h1><a id=\"context100\"></a>English</body></html>");
  ASSERT_TRUE(file.WriteInteger("Misc", "Language", 1));
  TfrmMain window(Load());
  window.ShowFirst();
  window.ShowHelp();
  auto* help = window.findChild<TfrmHelp*>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  // TfrmHelp is a child of the main window. It loads the English file for language 1 and hides
  // when the main window closes.
  EXPECT_EQ(help->Browser()->source().toLocalFile(), paths.helpEnglish);
  EXPECT_TRUE(help->Browser()->toPlainText().contains("English"));
  window.close();
  EXPECT_FALSE(help->isVisible());
}

TEST_F(FrmMainTest, ClosingInNormalStateStoresTheGeometry) {
  // A stored position with mFormPosition true makes the first show use the normal state at the
  // stored size instead of maximising.
  ASSERT_TRUE(file.WriteBool("System", "mFormPosition", true));
  ASSERT_TRUE(file.WriteInteger("System", "mFormPositionX", 10));
  ASSERT_TRUE(file.WriteInteger("System", "mFormPositionY", 20));
  ASSERT_TRUE(file.WriteInteger("System", "mFormSizeX", 900));
  ASSERT_TRUE(file.WriteInteger("System", "mFormSizeY", 700));
  TfrmMain window(Load());
  int closed = 0;
  QObject::connect(&window, &TfrmMain::closed, [&] { ++closed; });
  window.ShowFirst();
  EXPECT_FALSE(window.isMaximized());
  EXPECT_EQ(window.size(), QSize(900, 700));
  window.resize(950, 720);
  window.close();
  // closed fires exactly once per close; main connects it to quitting the application.
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(file.ReadBool("System", "mFormPosition", false));
  EXPECT_EQ(file.ReadInteger("System", "mFormSizeX", 0), 950);
  EXPECT_EQ(file.ReadInteger("System", "mFormSizeY", 0), 720);
  // Position and size are written as the window had them at close, not as they were read.
  EXPECT_EQ(file.ReadInteger("System", "mFormPositionX", -1), window.x());
}

TEST_F(FrmMainTest, ClosingAMaximisedWindowKeepsTheStoredGeometry) {
  // mFormPosition false makes the window maximise. Closing while maximised must leave the stored
  // size and position alone.
  ASSERT_TRUE(file.WriteBool("System", "mFormPosition", false));
  ASSERT_TRUE(file.WriteInteger("System", "mFormSizeX", 1111));
  ASSERT_TRUE(file.WriteInteger("System", "mFormPositionY", 33));
  ASSERT_TRUE(file.WriteInteger("Misc", "UserInterfaceSize", 0));
  ASSERT_TRUE(file.WriteBool("Misc", "NewStyle", false));
  // ShowTime false hides the clock after the first show.
  ASSERT_TRUE(file.WriteBool("Misc", "ShowTime", false));
  TfrmMain window(Load());
  window.ShowFirst();
  EXPECT_TRUE(window.isMaximized());
  EXPECT_FALSE(Find<QLabel>(window, "lblClock")->isVisible());
  // "Programm beenden"
  auto* exit = Find<TIconPanel>(window, "pnlExit");
  // A press and release at the panel's centre, sent as a click; the whole close runs inside these
  // calls.
  const QPointF centre = exit->rect().center();
  QMouseEvent press(QEvent::MouseButtonPress, centre, exit->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton, {});
  QMouseEvent release(QEvent::MouseButtonRelease, centre, exit->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton, {});
  QApplication::sendEvent(exit, &press);
  QApplication::sendEvent(exit, &release);
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(file.ReadBool("System", "mFormPosition", true));
  EXPECT_EQ(file.ReadInteger("System", "mFormSizeX", 0), 1111);
  EXPECT_EQ(file.ReadInteger("System", "mFormPositionY", 0), 33);
  // Other settings are rewritten on close: UserInterfaceSize and NewStyle come back as 2 and true,
  // although 0 and false were written.
  EXPECT_EQ(file.ReadInteger("Misc", "UserInterfaceSize", 0), 2);
  EXPECT_TRUE(file.ReadBool("Misc", "NewStyle", false));
}

TEST_F(FrmMainTest, FullscreenViewTogglesTheBorderOnlyWithoutViewers) {
  TfrmMain window(Load());
  window.ShowFirst();
  // Without a settings file NoBorder starts true, which also sets the frameless flag.
  EXPECT_TRUE(state.settings.NoBorder);
  // Toggling flips both the setting and the window flag, and the window stays shown.
  window.ToggleFullscreenView();
  EXPECT_FALSE(state.settings.NoBorder);
  EXPECT_FALSE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(window.isVisible());

  // A double-click on the info panel does the same.
  auto* info = Find<TIconPanel>(window, "pnlInfo");
  QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(5, 5), info->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, {});
  QApplication::sendEvent(info, &twice);
  EXPECT_TRUE(state.settings.NoBorder);
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));

  // One MDI sub-window is enough to make the toggle refuse, with an information message and
  // NoBorder unchanged.
  window.ClientArea()->addSubWindow(new QWidget)->show();
  window.ToggleFullscreenView();
  EXPECT_TRUE(state.settings.NoBorder);
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Information), QStringList({" Bitte alle Scan-Fenster schliessen. "}));
  window.close();
  // The setting as it stood at close is saved.
  EXPECT_TRUE(file.ReadBool("System", "NoBorder", false));
}

TEST_F(FrmMainTest, TheLanguageOfTheSettingsIsAppliedAndCanChange) {
  ASSERT_TRUE(file.WriteInteger("Misc", "Language", 1));
  TfrmMain window(Load());
  QList<int> applied;
  QObject::connect(&window, &TfrmMain::languageApplied, [&](int code) { applied << code; });
  window.ShowFirst();
  // ShowFirst applies the stored language once and emits its code.
  EXPECT_EQ(applied, QList<int>({1}));
  EXPECT_EQ(Find<QWidget>(window, "pnlExit")->toolTip(), "Exit program");
  EXPECT_EQ(Find<QPushButton>(window, "btnScan")->text(), " Start Scan");

  window.ApplyLanguage(kRussian);
  // Panel geometry depends on the language. In Russian pnlStart spans x 249 to 469, pnlColourScale
  // starts where it ends at 249+220 = 469, and pnlExit lies 240 further on at 709. Italian moves
  // both by 10.
  EXPECT_EQ(Find<QWidget>(window, "pnlStart")->geometry(), QRect(249, 0, 220, 64));
  EXPECT_EQ(Find<QWidget>(window, "pnlColourScale")->x(), 469);
  EXPECT_EQ(Find<QWidget>(window, "pnlExit")->x(), 709);
  window.ApplyLanguage(kSpanish);  // keeps the dictionary and the panels
  EXPECT_EQ(Find<QWidget>(window, "pnlExit")->x(), 709);
  window.ApplyLanguage(kItalian);
  EXPECT_EQ(Find<QWidget>(window, "pnlColourScale")->x(), 479);
  EXPECT_EQ(Find<QWidget>(window, "pnlExit")->x(), 719);
  window.ApplyLanguage(kGerman);
  EXPECT_EQ(Find<QWidget>(window, "pnlExit")->x(), 699);
  EXPECT_EQ(Find<QWidget>(window, "pnlExit")->toolTip(), "Programm beenden");
  // Applying a language does not change the setting; saving keeps 1.
  window.close();
  // ApplyLanguage changes only what is shown, so close saves the loaded language 1 unchanged.
  EXPECT_EQ(file.ReadInteger("Misc", "Language", 0), 1);
}

TEST_F(FrmMainTest, ThePreviewMessagesFollowTheLanguage) {
  // The preview texts follow the dictionary directly, with no window, and use a carriage return
  // between lines.
  const std::pair<int, const char*> cases[] = {
      {kGerman, "Fehler beim Dateizugriff!\rFalls der Fehler erneut auftritt,\rwenden Sie sich bitte an den Hersteller."},
      {kEnglish, "File access error!\rIf the error occurs again,\rplease contact the manufacturer."},
      {kFrench, "Erreur d'acc\u00e8s au fichier !\rSi l'erreur se reproduit,\rveuillez contacter le fabricant."},
  };
  for (const auto& [code, text] : cases) {
    state.dictionary.Apply(code);
    EXPECT_EQ(imaging::PreviewAccessErrorText(), QString::fromUtf8(text)) << code;
  }
  state.dictionary.Apply(kEnglish);
  EXPECT_EQ(imaging::PreviewLoadErrorText(),
            "Error loading the picture.\rIf the error occurs again,\rplease contact the manufacturer.");
}

TEST_F(FrmMainTest, AMissingStandardDataFolderIsReportedAtFirstShow) {
  const QString missing = home.filePath("net");
  // NetworkPath names a folder that does not exist.
  ASSERT_TRUE(file.WriteString("Misc", "NetworkPath", missing));
  TfrmMain window(Load());
  window.ShowFirst();
  ASSERT_EQ(dialogs.Texts(FakeDialogs::Kind::Warning).size(), 1);
  // The single warning ends with a blank line and then the missing path.
  EXPECT_TRUE(dialogs.Texts(FakeDialogs::Kind::Warning)[0].endsWith("\r\n\r\n" + missing));
  // The data path falls back to the temporary data folder, and that fallback is saved on close.
  // NetworkPath keeps the missing folder.
  EXPECT_EQ(state.settings.DataPath, paths.tempDataFolder);
  window.close();
  EXPECT_EQ(file.ReadString("Misc", "DataPath", ""), paths.tempDataFolder);
  EXPECT_EQ(file.ReadString("Misc", "NetworkPath", ""), missing);
}

TEST_F(FrmMainTest, TheCommandLineScanIsKeptAndASecondStartRestoresTheWindow) {
  // The scan path is only kept here; no file is opened, since the path does not exist.
  TfrmMain window(Load(), "/data/a.d4w");
  EXPECT_EQ(window.CommandLineScan(), "/data/a.d4w");
  window.ShowFirst();
  window.showMinimized();
  // BringToFront restores a minimised window as well as raising it.
  window.BringToFront();
  EXPECT_FALSE(window.isMinimized());
  EXPECT_TRUE(window.isVisible());
  window.close();
}

TEST(FrmIntro, ShowsTheTextsOfTheLanguageKeyAndTheProductTitle) {
  App();
  // The code pair 1, 1 gives the English texts and 0, 0 the German ones; the product title label
  // and its shadow carry the same text.
  TfrmIntro intro(IntroTextsFor(1, 1));
  EXPECT_EQ(intro.windowTitle(), " Welcome");
  EXPECT_EQ(intro.findChild<QLabel*>("lblLoading")->text(), "Please wait while the application is loading...");
  EXPECT_EQ(intro.findChild<QLabel*>("lblVersion")->text(), "ZEP Kutoscan v5.36");
  EXPECT_EQ(intro.findChild<QLabel*>("lblVersionShadow")->text(), "ZEP Kutoscan v5.36");
  intro.ShowAndSettle();
  EXPECT_TRUE(intro.isVisible());
  // The English intro after ShowAndSettle has lblWait hidden, while the German one, only shown,
  // has it visible.
  EXPECT_FALSE(intro.findChild<QLabel*>("lblWait")->isVisible());
  TfrmIntro german(IntroTextsFor(0, 0));
  german.show();
  EXPECT_EQ(german.windowTitle(), " Willkommen");
  EXPECT_TRUE(german.findChild<QLabel*>("lblWait")->isVisible());
}

}  // namespace
