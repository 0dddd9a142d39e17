#pragma once
// Date and time texts as the system shows them and writes them into files: the short date and
// the long time format of the system's locale (the long time without a time-zone name).
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>

namespace zep {

QString SystemShortDate(const QDate& date);
// The short date of a locale with the year in four digits.
QString ShortDate(const QLocale& locale, const QDate& date);
QString SystemLongTime(const QTime& time);
// The long time of a locale without its time-zone name.
QString LongTime(const QLocale& locale, const QTime& time);

// The date and the time of one moment, as scan files and patient logs note them.
struct DateTimeTexts {
  QString date;
  QString time;
};
DateTimeTexts SystemDateTimeTexts(const QDateTime& moment);

}  // namespace zep
