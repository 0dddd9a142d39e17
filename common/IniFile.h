#pragma once
// INI files with the semantics of the Windows private-profile functions: case-insensitive
// sections and keys, defaults for missing keys, booleans as 1/0, and every write on disk
// before the call returns (the settings file doubles as the hand-off file that the
// acquisition program reads). The file text is in the ANSI code page. A write changes the one
// line of its key, or adds one line to its section or one section at the end of the file, and
// leaves every other byte of the file as it was; erasing removes exactly the lines erased.
#include <QString>
#include <QStringList>
#include <vector>

namespace zep {

class IniFile {
 public:
  explicit IniFile(QString path) : path_(std::move(path)) {}
  const QString& Path() const { return path_; }

  QString ReadString(const QString& section, const QString& key, const QString& fallback) const;
  // A text that is not a whole number gives the default.
  int ReadInteger(const QString& section, const QString& key, int fallback) const;
  // An integer: 0 is false, anything else true; not a number gives the default.
  bool ReadBool(const QString& section, const QString& key, bool fallback) const;
  // System decimal separator; not a number gives the default.
  double ReadFloat(const QString& section, const QString& key, double fallback) const;

  // Writes return false when the file cannot be written or the text cannot be held by the
  // ANSI code page; nothing is changed then. Line breaks in a value become blanks, so a value
  // can never start another key or section.
  bool WriteString(const QString& section, const QString& key, const QString& value) const;
  bool WriteInteger(const QString& section, const QString& key, int value) const;
  bool WriteBool(const QString& section, const QString& key, bool value) const;
  bool WriteFloat(const QString& section, const QString& key, double value) const;

  struct Value {
    QString section, key, value;
  };
  // Many values in one pass over the file, as WriteString would write them one after the
  // other: a save of the whole settings record reads and replaces the file once, not once a
  // key. A value the code page cannot hold is left out and makes the result false; the
  // others are written.
  bool WriteStrings(const std::vector<Value>& values) const;
  // How WriteBool stores a boolean.
  static QString BoolText(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

  // Every section of that name, or every line of that key (a key that stands twice goes
  // with all its lines, so that no older line comes to light in its place).
  bool EraseSection(const QString& section) const;
  bool DeleteKey(const QString& section, const QString& key) const;

  QStringList ReadSections() const;                        // file order
  QStringList ReadSection(const QString& section) const;   // key names, file order
  bool SectionExists(const QString& section) const;
  bool ValueExists(const QString& section, const QString& key) const;

 private:
  QString path_;
};

}  // namespace zep
