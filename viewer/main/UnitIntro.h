#pragma once
// The start-up window, shown while the main window is created. Its texts come straight from
// the settings file, before any dictionary is loaded.
#include "viewer/main/IntroTexts.h"

#include <QWidget>

class QLabel;

namespace zep {

class TfrmIntro : public QWidget {
  Q_OBJECT
 public:
  explicit TfrmIntro(const IntroTexts& texts, QWidget* parent = nullptr);

  // Shows the window, paints it at once, then lets half a second of events pass.
  void ShowAndSettle();

 private:
  QLabel* lblLoading_;
  QLabel* lblWait_;
  QLabel* lblVersion_;
  QLabel* lblVersionShadow_;
};

}  // namespace zep
