/*
 * Checks the decisions of MainWindowModel for the main window. These cover where the window
 * appears at first show, what a close writes back to the settings and the settings file, which
 * language sets the title panel layout, the clock and border switches, the help file, and two
 * fixed size rules. Each model is built on the fixture's settings object, and the tests read that
 * object afterwards, so the model's changes land in the caller's settings and not in a copy.
 */
#include "common/IniFile.h"
#include "viewer/main/Language.h"
#include "viewer/main/MainWindowModel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

using namespace zep;

namespace {

// The members are initialised in declaration order, and that order is needed: the paths come from
// the temporary home, and the settings are loaded through those paths. No settings file exists yet
// at that point, so every test starts from the settings of a first start.
class MainWindowModelTest : public ::testing::Test {
 protected:
  QTemporaryDir home;
  ProgramPaths paths = PathsFor(home.path());
  TProgramSettings settings = LoadSettings(IniFile(paths.settingsFile), paths);
};

// ---- first show and close -------------------------------------------------------------------

TEST_F(MainWindowModelTest, TheFirstShowTakesTheStoredPlacementOnlyWhenOneIsStored) {
  struct Case {
    bool stored;
    WindowShape expected;
  };
  const Case cases[] = {
      {false, {Qt::WindowMaximized, {}, {}}},
      {true, {Qt::WindowNoState, QPoint(10, 20), QSize(900, 700)}},
  };
  // The same settings object serves every case, so each case sets all five placement fields again
  // instead of relying on the one before.
  for (const Case& c : cases) {
    settings.mFormPosition = c.stored;
    settings.mFormPositionX = 10;
    settings.mFormPositionY = 20;
    settings.mFormSizeX = 900;
    settings.mFormSizeY = 700;
    // Without a stored placement the window starts maximised, and the stored coordinates 10, 20
    // and 900 by 700 are ignored.
    EXPECT_EQ(MainWindowModel(settings, paths).ShapeAtFirstShow(), c.expected) << c.stored;
  }
}

TEST_F(MainWindowModelTest, ClosingKeepsThePlacementOfANormalWindowOnly) {
  const QPoint position(30, 40);
  const QSize size(950, 720);
  struct Case {
    const char* what;
    bool shown;
    Qt::WindowStates state;
    bool storedAfter;   // mFormPosition
    QPoint position;    // mFormPositionX, Y
    QSize size;         // mFormSizeX, Y
  };
  const QPoint before(1, 2);
  const QSize beforeSize(1111, 777);
  // Only a window with no state flags, or with only WindowActive, has its placement stored. Every
  // maximised, minimised or full-screen state clears mFormPosition and leaves the old numbers. A
  // window that was never shown keeps everything, including mFormPosition as true.
  const Case cases[] = {
      {"normal", true, Qt::WindowNoState, true, position, size},
      {"active normal", true, Qt::WindowActive, true, position, size},
      {"maximised", true, Qt::WindowMaximized, false, before, beforeSize},
      {"minimised", true, Qt::WindowMinimized, false, before, beforeSize},
      {"minimised from maximised", true, Qt::WindowMinimized | Qt::WindowMaximized, false, before, beforeSize},
      {"full screen", true, Qt::WindowFullScreen, false, before, beforeSize},
      {"never shown", false, Qt::WindowNoState, true, before, beforeSize},
  };
  for (const Case& c : cases) {
    settings.mFormPosition = true;
    settings.mFormPositionX = before.x();
    settings.mFormPositionY = before.y();
    settings.mFormSizeX = beforeSize.width();
    settings.mFormSizeY = beforeSize.height();
    MainWindowModel model(settings, paths);
    // FirstShown must come before Close for the placement to be taken at all.
    if (c.shown) model.FirstShown();
    // Close reports whether the settings file could be written, so every case here expects a
    // successful save.
    ASSERT_TRUE(model.Close({c.state, position, size})) << c.what;
    EXPECT_EQ(settings.mFormPosition, c.storedAfter) << c.what;
    EXPECT_EQ(QPoint(settings.mFormPositionX, settings.mFormPositionY), c.position) << c.what;
    EXPECT_EQ(QSize(settings.mFormSizeX, settings.mFormSizeY), c.size) << c.what;
    // Closing saves: the file holds what the settings hold.
    EXPECT_EQ(LoadSettings(IniFile(paths.settingsFile), paths), settings) << c.what;
  }
}

TEST_F(MainWindowModelTest, ClosingReportsASettingsFileThatCannotBeWritten) {
  // A file where the config folder should be.
  QFile blocker(home.filePath("config"));
  // A plain file named "config" sits where the folder holding the settings file would be made, so
  // the save cannot succeed.
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  MainWindowModel model(settings, paths);
  model.FirstShown();
  EXPECT_FALSE(model.Close({Qt::WindowNoState, QPoint(1, 1), QSize(800, 600)}));
  EXPECT_TRUE(settings.mFormPosition);  // the placement is kept in memory all the same
  EXPECT_EQ(settings.mFormSizeX, 800);
}

// ---- title panel ----------------------------------------------------------------------------

TEST_F(MainWindowModelTest, SpanishKeepsTheTitleLayoutOfTheLanguageBefore) {
  struct Case {
    std::vector<int> applied;
    int layout;
    int startWidth;  // of the title panel 1280 wide
  };
  // Spanish never becomes the layout language. It keeps the language applied before it, and German
  // when nothing was applied before. At a width of 1280 the start panel is 210 wide for German and
  // English, 220 for Russian and 230 for Italian.
  const Case cases[] = {
      {{}, kGerman, 210},
      {{kSpanish}, kGerman, 210},
      {{kEnglish, kSpanish}, kEnglish, 210},
      {{kRussian, kSpanish, kSpanish}, kRussian, 220},
      {{kItalian, kSpanish}, kItalian, 230},
      {{kItalian, kGerman}, kGerman, 210},
      {{kRussian, kSpanish, kItalian}, kItalian, 230},
  };
  for (const Case& c : cases) {
    MainWindowModel model(settings, paths);
    for (int code : c.applied) model.ApplyLanguage(code);
    EXPECT_EQ(model.LayoutLanguage(), c.layout) << c.applied.size();
    EXPECT_EQ(model.TitleLayout(1280).start.width(), c.startWidth) << c.layout;
    EXPECT_EQ(model.TitleLayout(1280).exit, LayoutTitlePanel(1280, c.layout).exit) << c.layout;
  }
  EXPECT_EQ(settings.Language, kGerman);  // applying a language leaves the setting alone
}

TEST_F(MainWindowModelTest, TheClockFollowsShowTime) {
  for (bool show : {true, false}) {
    settings.ShowTime = show;
    EXPECT_EQ(MainWindowModel(settings, paths).ShowsClock(), show);
  }
}

// ---- border ---------------------------------------------------------------------------------

TEST_F(MainWindowModelTest, FullscreenViewTogglesTheBorderOnlyWithoutViewers) {
  struct Case {
    bool noBorder;
    int viewers;
    bool toggled;
    bool noBorderAfter;
  };
  // The border is toggled only when the viewer count is 0. With one or more viewers the call
  // returns false and NoBorder stays as it was.
  const Case cases[] = {
      {true, 0, true, false},
      {false, 0, true, true},
      {true, 1, false, true},
      {false, 3, false, false},
      {true, 50, false, true},
  };
  for (const Case& c : cases) {
    settings.NoBorder = c.noBorder;
    MainWindowModel model(settings, paths);
    EXPECT_EQ(model.ToggleFullscreenView(c.viewers), c.toggled) << c.noBorder << " " << c.viewers;
    EXPECT_EQ(settings.NoBorder, c.noBorderAfter) << c.noBorder << " " << c.viewers;
    EXPECT_EQ(model.Frameless(), c.noBorderAfter);
  }
  EXPECT_EQ(MainWindowModel::CloseViewersText(), " Bitte alle Scan-Fenster schliessen. ");
}

// ---- help and sizes -------------------------------------------------------------------------

TEST_F(MainWindowModelTest, GermanHasTheGermanHelpFileEveryOtherLanguageTheEnglishOne) {
  // Any code other than German, including the unknown -1, gets the English help file.
  const std::pair<int, QString> cases[] = {{kGerman, paths.helpGerman},   {kEnglish, paths.helpEnglish},
                                           {kItalian, paths.helpEnglish}, {kSpanish, paths.helpEnglish},
                                           {kFrench, paths.helpEnglish},  {-1, paths.helpEnglish}};
  for (const auto& [language, file] : cases) {
    settings.Language = language;
    EXPECT_EQ(MainWindowModel(settings, paths).HelpFile(), file) << language;
  }
}

TEST(MainWindowModel, TheScanBrowserIsTallerOnScreensOf900LinesOrMore) {
  // The step lies exactly at 900: 899 lines give 614 and 900 lines give 724.
  const std::pair<int, int> cases[] = {{0, 614}, {768, 614}, {899, 614}, {900, 724}, {1440, 724}};
  for (const auto& [screen, height] : cases) EXPECT_EQ(MainWindowModel::RightInnerMaxHeight(screen), height) << screen;
}

TEST(MainWindowModel, TheBackgroundPictureLeavesRoomForTheRightAndTitlePanels) {
  // In both cases 280 pixels of width and 45 of height are taken away: 1024 − 280 = 744 and 768 −
  // 45 = 723.
  EXPECT_EQ(MainWindowModel::BackgroundSize(QSize(1024, 768)), QSize(744, 723));
  EXPECT_EQ(MainWindowModel::BackgroundSize(QSize(800, 600)), QSize(520, 555));
}

}  // namespace
