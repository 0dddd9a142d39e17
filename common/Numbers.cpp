/*
 * Parses and formats the number text of settings and data files, and rounds as the system's
 * computations do. The parsers return nullopt rather than a partial value. ParseIntOr and
 * ParseFloatFile build on them, adding a fallback value and a retry with the comma. The formatters
 * build their text with the point and swap in the wanted separator afterwards.
 */
#include "Numbers.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <limits>

namespace zep {

std::optional<int> ParseInt(QStringView text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && text[i] == u' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
  if (i == n) return std::nullopt;
  std::int64_t value = 0;
  for (; i < n; ++i) {
    const char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c - u'0');
    // A digit that takes the value past INT_MAX + 1 ends the loop before 64 bits could overflow.
    // INT_MAX + 1 itself passes so that "-2147483648" reaches the sign, while "2147483648" then
    // fails the range check below.
    if (value > std::int64_t(std::numeric_limits<int>::max()) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return std::nullopt;
  return static_cast<int>(value);
}

int ParseIntOr(QStringView text, int fallback) { return ParseInt(text).value_or(fallback); }

std::optional<double> ParseFloat(QStringView text, QChar decimalSeparator) {
  const QStringView trimmed = text.trimmed();
  if (trimmed.isEmpty()) return std::nullopt;
  QByteArray ascii;
  ascii.reserve(trimmed.size());
  bool seenSeparator = false;
  for (QChar c : trimmed) {
    if (c == decimalSeparator) {
      if (seenSeparator) return std::nullopt;
      seenSeparator = true;
      ascii.append('.');
    } else if ((c >= u'0' && c <= u'9') || c == u'-' || c == u'+' || c == u'e' || c == u'E') {
      ascii.append(static_cast<char>(c.unicode()));
    } else {
      return std::nullopt;
    }
  }
  bool ok = false;
  const double value = QString::fromLatin1(ascii).toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

QChar SystemDecimalSeparator() {
  const QString point = QLocale::system().decimalPoint();
  return point.isEmpty() ? QChar(u'.') : point.front();
}

// Example with the point as system separator: "62,5" fails on its comma, then parses as 62.5 on
// the retry with the comma.
std::optional<double> ParseFloatFile(QStringView text, QChar systemSeparator) {
  if (auto value = ParseFloat(text, systemSeparator)) return value;
  if (systemSeparator == u'.') return ParseFloat(text, u',');
  return std::nullopt;
}

QString FormatFloat(double value, QChar decimalSeparator) {
  QString text = QString::number(value, 'g', 15);
  if (decimalSeparator != u'.') text.replace(u'.', decimalSeparator);
  return text;
}

QString FormatFixed(double value, int decimals, QChar decimalSeparator) {
  // to_chars with a precision formats like printf's %.*f in the C locale, so the text holds the
  // point before the swap below; non-finite values and any to_chars error give "0".
  char buffer[400];
  const auto result = std::isfinite(value)
                          ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals)
                          : std::to_chars_result{buffer, std::errc::invalid_argument};
  QString text = result.ec == std::errc() ? QString::fromLatin1(buffer, result.ptr - buffer) : QStringLiteral("0");
  if (decimalSeparator != u'.') text.replace(u'.', decimalSeparator);
  return text;
}

// Explicit rather than nearbyint(): the result must not depend on the FPU rounding mode.
std::int64_t RoundHalfEven(double value) {
  // Example: -2.5 has floor -3 and diff 0.5; fmod(-3, 2) is -1, so the floor is odd and the result
  // is -2.
  const double floor = std::floor(value);
  const double diff = value - floor;
  double result = floor;
  if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0.0)) result = floor + 1.0;
  return static_cast<std::int64_t>(result);
}

std::int64_t Trunc(double value) { return static_cast<std::int64_t>(std::trunc(value)); }

}  // namespace zep
