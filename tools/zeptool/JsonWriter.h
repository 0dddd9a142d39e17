#pragma once
// A JSON object written key by key in the order given: numbers at full precision (shortest text
// that reads back to the same double), texts in UTF-8.
#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>

namespace zep::tool {

class JsonObjectWriter {
 public:
  void Int(const char* key, qint64 value);
  void Number(const char* key, double value);
  void Text(const char* key, const QString& value);
  void Texts(const char* key, const QList<QString>& values);
  template <std::size_t N>
  void Ints(const char* key, const std::array<int, N>& values) {
    QByteArray list = "[";
    for (std::size_t i = 0; i < N; ++i) list += (i ? "," : "") + QByteArray::number(values[i]);
    Raw(key, list + "]");
  }
  void Raw(const char* key, const QByteArray& json);
  QByteArray Finish() const { return out_ + (out_.isEmpty() ? "{}" : "\n}"); }

  static QByteArray Quote(const QString& text);
  static QByteArray NumberText(double value);

 private:
  QByteArray out_;
};

}  // namespace zep::tool
