#pragma once
// The debug window of service mode: the diagnostic lines of the acquisition, "Speichern" and
// "Löschen". Closing it destroys it.
#include "common/Dialogs.h"
#include "scan/DebugLog.h"

#include <QWidget>

class QPlainTextEdit;

namespace zep::scan {

class TfrmDebugWindow : public QWidget {
  Q_OBJECT
 public:
  TfrmDebugWindow(IDialogs& dialogs, QString programFolder, QWidget* parent = nullptr);
  void Write(const QString& source, const QString& text);
  const DebugLog& Log() const { return log_; }

 private:
  void ShowLines();

  IDialogs& dialogs_;
  QString programFolder_;
  DebugLog log_;
  QPlainTextEdit* memo_;
};

}  // namespace zep::scan
