/*
 * Keeps the main window's placement and layout rules against the shared program settings.
 * ShapeAtFirstShow reads the stored placement, FirstShown marks that the window now has one of its
 * own, and Close writes it back only after that mark and then saves. The other members answer from
 * the settings or from fixed sizes.
 */
#include "MainWindowModel.h"

#include <QCoreApplication>

namespace zep {

namespace {
constexpr int kTallScreenLines = 900;
constexpr int kRightInnerHeight = 614;
constexpr int kRightInnerHeightTall = 724;
constexpr int kBackgroundWidthMargin = 280;
constexpr int kBackgroundHeightMargin = 45;
}  // namespace

MainWindowModel::MainWindowModel(TProgramSettings& settings, const ProgramPaths& paths)
    : settings_(settings), paths_(paths) {}

WindowShape MainWindowModel::ShapeAtFirstShow() const {
  if (!settings_.mFormPosition) return {Qt::WindowMaximized, {}, {}};
  return {Qt::WindowNoState, QPoint(settings_.mFormPositionX, settings_.mFormPositionY),
          QSize(settings_.mFormSizeX, settings_.mFormSizeY)};
}

void MainWindowModel::FirstShown() { firstShown_ = true; }

bool MainWindowModel::Close(const WindowShape& now) {
  // Before the first show the shape passed in is not the window's own, so the stored placement and
  // mFormPosition stay untouched.
  if (firstShown_) {
    // Any of the three states counts as not normal; a maximised window clears mFormPosition but
    // keeps the last normal position and size stored.
    const bool normal = !(now.state & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    if (normal) {
      settings_.mFormPositionX = now.position.x();
      settings_.mFormPositionY = now.position.y();
      settings_.mFormSizeX = now.size.width();
      settings_.mFormSizeY = now.size.height();
    }
    settings_.mFormPosition = normal;
  }
  return SaveProgramSettings(settings_, paths_);
}

void MainWindowModel::ApplyLanguage(int code) {
  if (code != kSpanish) layoutLanguage_ = code;
}

TitlePanelLayout MainWindowModel::TitleLayout(int width) const { return LayoutTitlePanel(width, layoutLanguage_); }

bool MainWindowModel::ToggleFullscreenView(int openViewers) {
  if (openViewers > 0) return false;
  settings_.NoBorder = !settings_.NoBorder;
  return true;
}

QString MainWindowModel::CloseViewersText() {
  // Translated with the main window's texts.
  return QCoreApplication::translate("zep::TfrmMain", " Bitte alle Scan-Fenster schliessen. ");
}

QString MainWindowModel::HelpFile() const {
  return settings_.Language == kGerman ? paths_.helpGerman : paths_.helpEnglish;
}

// 900 gives 724; 899, or 0 without a screen, gives 614.
int MainWindowModel::RightInnerMaxHeight(int screenHeight) {
  return screenHeight >= kTallScreenLines ? kRightInnerHeightTall : kRightInnerHeight;
}

// A 1280×1024 window gives a 1000×979 background.
QSize MainWindowModel::BackgroundSize(const QSize& window) {
  return {window.width() - kBackgroundWidthMargin, window.height() - kBackgroundHeightMargin};
}

}  // namespace zep
