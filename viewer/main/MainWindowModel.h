#pragma once
// The rules of the main window, without a widget: where the window appears at its first show,
// what is kept of its placement when it closes, which title layout a language gets, when the
// border may be toggled, which help file belongs to the language. The window asks the model
// and applies the answer; tests drive the model as the window does.
#include "common/ProgramFolder.h"
#include "viewer/main/Language.h"
#include "viewer/main/TitlePanelLayout.h"
#include "viewer/main/UnitGlobal.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <Qt>

namespace zep {

// The placement of a top-level window: its state, and the position (of the frame) and size
// (of the client area) it has in normal state.
struct WindowShape {
  Qt::WindowStates state = Qt::WindowNoState;
  QPoint position;
  QSize size;
  bool operator==(const WindowShape&) const = default;
};

class MainWindowModel {
 public:
  // settings: the program's, read and changed by the rules; paths: where they are saved.
  MainWindowModel(TProgramSettings& settings, const ProgramPaths& paths);

  // ---- first show and close ----
  // Normal state with the stored position and size when mFormPosition is set, else maximised.
  WindowShape ShapeAtFirstShow() const;
  // The window has been shown: from now on it has a placement of its own to keep.
  void FirstShown();
  // Closing: a window that was shown and is in normal state keeps its position and size and
  // sets mFormPosition; maximised, minimised or full screen it clears mFormPosition and leaves
  // the stored values. Then the settings are saved; false when a key could not be written.
  bool Close(const WindowShape& now);

  // ---- title panel ----
  // Spanish has no dictionary of its own: it keeps the dictionary and the title layout of the
  // language before it.
  void ApplyLanguage(int code);
  int LayoutLanguage() const { return layoutLanguage_; }
  TitlePanelLayout TitleLayout(int width) const;
  bool ShowsClock() const { return settings_.ShowTime; }

  // ---- border ----
  bool Frameless() const { return settings_.NoBorder; }
  // "Fullscreen view" and a double-click on the info panel: toggles NoBorder, or, with a viewer
  // open, refuses (false) and changes nothing; the window then shows CloseViewersText().
  bool ToggleFullscreenView(int openViewers);
  static QString CloseViewersText();

  // ---- help and sizes ----
  // The German help file for Language 0, the English one for every other language.
  QString HelpFile() const;
  // The inner right panel (scan browser) is 614 high, 724 on screens of 900 lines or more;
  // screenHeight 0 when there is no screen.
  static int RightInnerMaxHeight(int screenHeight);
  // The client area's background picture leaves room for the right panel and the title panel.
  static QSize BackgroundSize(const QSize& window);

 private:
  TProgramSettings& settings_;
  const ProgramPaths& paths_;
  int layoutLanguage_ = kGerman;
  bool firstShown_ = false;
};

}  // namespace zep
