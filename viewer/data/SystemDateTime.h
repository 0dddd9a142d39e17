#pragma once
// Date and time texts as the system writes them into files: the short date and the long
// time format of the system's locale (the long time without a time-zone name).
#include <QDate>
#include <QString>
#include <QTime>

namespace zep {

QString SystemShortDate(const QDate& date);
QString SystemLongTime(const QTime& time);

}  // namespace zep
