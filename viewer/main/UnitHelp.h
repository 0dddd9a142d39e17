#pragma once
// The help window: the program's HTML help pages in a browser of their own.
#include <QString>
#include <QWidget>

class QTextBrowser;

namespace zep {

class TfrmHelp : public QWidget {
  Q_OBJECT
 public:
  explicit TfrmHelp(QWidget* parent = nullptr);
  // Shows file at the start of help context 100 (the anchor "context100" of the page).
  void ShowContext(const QString& file);
  QTextBrowser* Browser() const { return txtHelp_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  QTextBrowser* txtHelp_;
};

}  // namespace zep
