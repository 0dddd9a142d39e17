#include "viewer/data/SystemDateTime.h"

#include <QLocale>
#include <QRegularExpression>

namespace zep {

// Windows' short dates carry four-digit years ("13.12.2026"), Qt's locale data mostly two
// ("13.12.26"). Dates in scan files and logs are read by people for decades: keep the century.
QString ShortDate(const QLocale& locale, const QDate& date) {
  QString format = locale.dateFormat(QLocale::ShortFormat);
  if (!format.contains(QStringLiteral("yyyy"))) {
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    format.replace(twoDigitYear, QStringLiteral("yyyy"));
  }
  return locale.toString(date, format);
}

QString SystemShortDate(const QDate& date) { return ShortDate(QLocale::system(), date); }

QString LongTime(const QLocale& locale, const QTime& time) {
  // The locale's long format names the time zone ("t"); the system's long time never did.
  QString format = locale.timeFormat(QLocale::LongFormat);
  static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b\\s*"));
  format.replace(zone, QStringLiteral(" "));
  format = format.trimmed();
  return locale.toString(time, format);
}

QString SystemLongTime(const QTime& time) { return LongTime(QLocale::system(), time); }

DateTimeTexts SystemDateTimeTexts(const QDateTime& moment) {
  return {SystemShortDate(moment.date()), SystemLongTime(moment.time())};
}

}  // namespace zep
