/*
 * Keeps the debug lines in memory and asks through the given dialogs before saving them to a file
 * or clearing them.
 */
#include "scan/DebugLog.h"

#include "viewer/data/SystemDateTime.h"

#include <QFile>
#include <QFileInfo>

namespace zep::scan {

void DebugLog::Write(const QString& source, const QString& text, const QDateTime& now) {
  // The timestamp uses the system's short date and long time formats.
  lines_ << QStringLiteral("[") + SystemShortDate(now.date()) + QLatin1Char(' ') + SystemLongTime(now.time()) +
                QStringLiteral("] ") + source;
  lines_ << text;
  lines_ << QStringLiteral(" ");
}

QString DebugLog::Save(IDialogs& dialogs, const QString& programFolder) const {
  const QString proposal = QStringLiteral("DebugValues.txt");
  const QString answer =
      dialogs.Prompt(QStringLiteral("Dateiname"), QStringLiteral("Bitte Dateinamen mit Endung eingeben:"), proposal)
          .value_or(proposal);
  // fileName keeps only the part after the last slash: "a/b.txt" becomes "b.txt", while "dir/"
  // becomes empty and is refused.
  const QString name = QFileInfo(answer.trimmed()).fileName();
  if (name.isEmpty() || name == QLatin1String("..")) return {};
  const QString path = programFolder + QStringLiteral("/config/") + name;
  QFile file(path);
  // Lines are joined with CR LF, with one more CR LF after the last.
  const QByteArray text = lines_.join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
  // A short write counts as a failure too.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size()) {
    dialogs.Error(DebugLogSaveErrorText(path));
    return {};
  }
  return path;
}

void DebugLog::Clear(IDialogs& dialogs) {
  if (dialogs.Confirm(QStringLiteral("Wirklich loeschen?"))) lines_.clear();
}

QString DebugLogSaveErrorText(const QString& path) {
  return QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.").arg(path);
}

}  // namespace zep::scan
