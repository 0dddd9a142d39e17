#include "viewer/data/SystemDateTime.h"

#include <QLocale>
#include <QRegularExpression>

namespace zep {

QString SystemShortDate(const QDate& date) { return QLocale::system().toString(date, QLocale::ShortFormat); }

QString SystemLongTime(const QTime& time) {
  // The locale's long format names the time zone ("t"); the system's long time never did.
  QString format = QLocale::system().timeFormat(QLocale::LongFormat);
  static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b\\s*"));
  format.replace(zone, QStringLiteral(" "));
  format = format.trimmed();
  return QLocale::system().toString(time, format);
}

}  // namespace zep
