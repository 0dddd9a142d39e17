#pragma once
// Date and time texts as the system writes them into files: the short date and the long
// time format of the system's locale (the long time without a time-zone name).
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

namespace zep {

QString SystemShortDate(const QDate& date);
// The short date of a locale with the year in four digits.
QString ShortDate(const QLocale& locale, const QDate& date);
QString SystemLongTime(const QTime& time);

}  // namespace zep
