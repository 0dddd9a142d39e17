#pragma once
// The lines of the debug window in service mode: what the acquisition writes, saving them into
// the config folder, clearing them.
#include "common/Dialogs.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace zep::scan {

class DebugLog {
 public:
  // Three lines: "[" date and time "] " + source, the text, and a line of one space.
  void Write(const QString& source, const QString& text, const QDateTime& now);
  const QStringList& Lines() const { return lines_; }

  // "Speichern": asks for a file name (the proposal stays when the question is cancelled) and
  // writes the lines to config/<name> of the program folder. Only a plain file name is taken:
  // folders in it are dropped, so the log cannot land outside the config folder. Returns the
  // path written, or "" when nothing was written (a failed write is reported).
  QString Save(IDialogs& dialogs, const QString& programFolder) const;
  // "Löschen": clears after a Yes.
  void Clear(IDialogs& dialogs);

 private:
  QStringList lines_;
};

QString DebugLogSaveErrorText(const QString& path);

}  // namespace zep::scan
