#pragma once
// The board parameter list: the applicator's calibration and standard values as an ordered
// list of "key=value" lines, carried from the calibration file through a program run and back.
#include <QString>
#include <QStringList>
#include <optional>

namespace zep::scan {

class THashSaver {
 public:
  // The lines the acquisition program starts with.
  static THashSaver Defaults();

  // The text after the first line that starts with key + "=" (case-sensitive); "" if none.
  QString Get(const QString& key) const;
  // Get as a whole number; nullopt when the text is not one.
  std::optional<int> GetNumber(const QString& key) const;
  int GetInt(const QString& key, int fallback = 0) const { return GetNumber(key).value_or(fallback); }
  // Replaces the key's line, appends one when there is none, deletes it for an empty value.
  void Set(const QString& key, const QString& value);
  void SetInt(const QString& key, int value) { Set(key, QString::number(value)); }

  const QStringList& Lines() const { return lines_; }

 private:
  qsizetype Find(const QString& key) const;
  QStringList lines_;
};

}  // namespace zep::scan
