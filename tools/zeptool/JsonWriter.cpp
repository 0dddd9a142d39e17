/*
 * Builds one JSON object as bytes, key by key. Each typed method turns its value into JSON text
 * and hands it to Raw, which appends the key and value to out_. Finish in the header closes the
 * object. Keys and texts go through Quote, and numbers go through NumberText.
 */
#include "tools/zeptool/JsonWriter.h"

#include <QLocale>
#include <cmath>

namespace zep::tool {

void JsonObjectWriter::Raw(const char* key, const QByteArray& json) {
  // The first pair opens the object and every later pair starts with a comma, so the text never
  // holds a trailing comma.
  out_ += out_.isEmpty() ? "{\n  " : ",\n  ";
  out_ += Quote(QString::fromUtf8(key)) + ": " + json;
}

void JsonObjectWriter::Int(const char* key, qint64 value) { Raw(key, QByteArray::number(value)); }

void JsonObjectWriter::Number(const char* key, double value) { Raw(key, NumberText(value)); }

void JsonObjectWriter::Text(const char* key, const QString& value) { Raw(key, Quote(value)); }

void JsonObjectWriter::Texts(const char* key, const QList<QString>& values) {
  QByteArray list = "[";
  for (qsizetype i = 0; i < values.size(); ++i) list += (i ? "," : "") + Quote(values[i]);
  Raw(key, list + "]");
}

QByteArray JsonObjectWriter::NumberText(double value) {
  // NaN and the infinities have no JSON form, so they are written as null.
  if (!std::isfinite(value)) return "null";
  return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

QByteArray JsonObjectWriter::Quote(const QString& text) {
  QByteArray out = "\"";
  // Escaping works on UTF-8 bytes. Bytes of multi-byte characters are 0x80 or above, so they pass
  // through unchanged.
  for (const char c : text.toUtf8()) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"') out += "\\\"";
    else if (c == '\\') out += "\\\\";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else if (u < 0x20) out += QByteArray("\\u00") + QByteArray::number(u, 16).rightJustified(2, '0');
    else out += c;
  }
  return out + "\"";
}

}  // namespace zep::tool
