#pragma once
// Number text as the system's files hold it, and the rounding rules of its computations.
#include <QChar>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace zep {

// A whole number: optional blanks, an optional sign, decimal digits; 32-bit range.
std::optional<int> ParseInt(QStringView text);
int ParseIntOr(QStringView text, int fallback);

// Floating-point text with the given decimal separator (no thousands grouping, optional exponent).
std::optional<double> ParseFloat(QStringView text, QChar decimalSeparator);

// The decimal separator of the system's locale (QLocale::system()).
QChar SystemDecimalSeparator();

// Read as files are read: with the system separator and, only when that separator is the
// point, a second try with the comma. Files written on a German system thus still load on an
// English one, but not the other way round.
std::optional<double> ParseFloatFile(QStringView text, QChar systemSeparator = SystemDecimalSeparator());

// Floating-point text as the system writes it: shortest form up to 15 significant digits,
// with the given decimal separator.
QString FormatFloat(double value, QChar decimalSeparator = SystemDecimalSeparator());

// "%.nf" as the system formats read-outs: decimals places, a value exactly halfway between two
// texts goes to the even one at every precision (62.5 -> "62", 0.0625 -> "0.062"), any
// magnitude prints in full; not finite values give "0".
QString FormatFixed(double value, int decimals, QChar decimalSeparator = SystemDecimalSeparator());

// round(x) of the system: nearest integer, halves to the even neighbour.
std::int64_t RoundHalfEven(double value);
// Truncation toward zero, where the system truncates.
std::int64_t Trunc(double value);

}  // namespace zep
