#include "IniFile.h"

#include "LegacyText.h"
#include "Numbers.h"

#include <QFile>
#include <QSaveFile>
// Bytes in, bytes out: the code page is ours to convert.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <functional>
#include <optional>
#include <string>

namespace zep {
namespace {

using Ini = CSimpleIniA;  // the case-insensitive flavour

void Configure(Ini& ini) {
  ini.SetUnicode(false);  // bytes stay bytes; the code page is converted at this boundary
  // A key may stand twice in a hand-edited file: reads take the first, as Windows does, and
  // the others stay in the file until that key is written.
  ini.SetMultiKey(true);
  ini.SetMultiLine(false);
  ini.SetSpaces(false);
  ini.SetQuotes(false);
}

// The file text as it is on disk, loaded into ini.
QByteArray Load(const QString& path, Ini& ini) {
  Configure(ini);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray data = file.readAll();
  ini.LoadData(data.constData(), static_cast<size_t>(data.size()));
  return data;
}

// The comment lines after the last key or section of a file (with the blank lines between
// them) belong to no entry, and the library drops them when it writes the file back. They
// are kept, with CR LF line ends, to be appended after the entries. They stand inside the
// last section of the file, so they go when that section is erased. A file of comments only
// keeps them as its file comment already.
struct Trailing {
  QByteArray text;
  QByteArray section;  // the section they stand in ("" before any section)
};

Trailing TrailingComments(const QByteArray& data) {
  QByteArrayList lines = data.split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  qsizetype first = lines.size();
  bool comment = false;
  while (first > 0) {
    const QByteArray line = lines[first - 1].trimmed();
    if (!line.isEmpty() && !line.startsWith(';') && !line.startsWith('#')) break;
    comment = comment || !line.isEmpty();
    --first;
  }
  if (!comment || first == 0) return {};
  Trailing trailing;
  for (qsizetype i = first; i < lines.size(); ++i) {
    QByteArray line = lines[i];
    if (line.endsWith('\r')) line.chop(1);
    trailing.text += line + "\r\n";
  }
  for (qsizetype i = first - 1; i >= 0; --i) {
    const QByteArray line = lines[i].trimmed();
    if (!line.startsWith('[')) continue;
    const qsizetype close = line.indexOf(']');
    trailing.section = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
    break;
  }
  return trailing;
}

std::string Bytes(const QString& text) {
  const auto bytes = ToAnsi(text);
  return bytes ? bytes->toStdString() : std::string();
}

// Sections and keys come from the program; a value may come from a user (patient names).
std::optional<std::string> ValueBytes(QString value) {
  value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  value.replace(u'\r', u' ');
  value.replace(u'\n', u' ');
  const auto bytes = ToAnsi(value);
  if (!bytes) return std::nullopt;
  return bytes->toStdString();
}

bool Save(const QString& path, Ini& ini, const QByteArray& trailing = {}) {
  std::string text;
  if (ini.Save(text) < 0) return false;
  QByteArray out;
  out.reserve(static_cast<qsizetype>(text.size() + text.size() / 16));
  for (char c : text) {
    if (c == '\n') out.append('\r');
    out.append(c);
  }
  out += trailing;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(out);
  return file.commit();
}

bool Modify(const QString& path, const std::function<bool(Ini&)>& change) {
  Ini ini;
  const Trailing trailing = TrailingComments(Load(path, ini));
  if (!change(ini)) return false;
  const bool sectionKept = ini.GetSection(trailing.section.constData()) != nullptr;
  return Save(path, ini, sectionKept ? trailing.text : QByteArray());
}

std::optional<QString> Lookup(const QString& path, const QString& section, const QString& key) {
  Ini ini;
  Load(path, ini);
  const char* value = ini.GetValue(Bytes(section).c_str(), Bytes(key).c_str(), nullptr);
  if (!value) return std::nullopt;
  QByteArrayView text(value);
  // As the private-profile functions read: a value in a pair of single or double quotes
  // (a hand-edited path, say) is the text between them.
  if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
    text = text.sliced(1, text.size() - 2);
  return FromAnsi(text);
}

}  // namespace

QString IniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const {
  return Lookup(path_, section, key).value_or(fallback);
}

int IniFile::ReadInteger(const QString& section, const QString& key, int fallback) const {
  const auto text = Lookup(path_, section, key);
  if (!text) return fallback;
  return ParseIntOr(text->trimmed(), fallback);
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool fallback) const {
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

double IniFile::ReadFloat(const QString& section, const QString& key, double fallback) const {
  const auto text = Lookup(path_, section, key);
  if (!text) return fallback;
  return ParseFloat(*text, SystemDecimalSeparator()).value_or(fallback);
}

namespace {
// The replaced key keeps its place and the spelling it has in the file.
bool SetValue(Ini& ini, const QString& section, const QString& key, const std::string& value) {
  std::string name = Bytes(key);
  const Ini::Entry wanted(name.c_str());
  const Ini::Entry::KeyOrder less;
  Ini::TNamesDepend keys;
  ini.GetAllKeys(Bytes(section).c_str(), keys);
  for (const auto& entry : keys)
    if (!less(entry, wanted) && !less(wanted, entry)) {
      name = entry.pItem;
      break;
    }
  return ini.SetValue(Bytes(section).c_str(), name.c_str(), value.c_str(), nullptr, true) >= 0;
}

bool Writable(const QString& section, const QString& key) { return ToAnsi(section) && ToAnsi(key); }
}  // namespace

bool IniFile::WriteString(const QString& section, const QString& key, const QString& value) const {
  const auto bytes = ValueBytes(value);
  if (!bytes || !Writable(section, key)) return false;
  return Modify(path_, [&](Ini& ini) { return SetValue(ini, section, key, *bytes); });
}

bool IniFile::WriteStrings(const std::vector<Value>& values) const {
  bool all = true;
  const bool saved = Modify(path_, [&](Ini& ini) {
    for (const Value& v : values) {
      const auto bytes = ValueBytes(v.value);
      all = bytes && Writable(v.section, v.key) && SetValue(ini, v.section, v.key, *bytes) && all;
    }
    return true;
  });
  return saved && all;
}

bool IniFile::WriteInteger(const QString& section, const QString& key, int value) const {
  return WriteString(section, key, QString::number(value));
}

bool IniFile::WriteBool(const QString& section, const QString& key, bool value) const {
  return WriteString(section, key, BoolText(value));
}

bool IniFile::WriteFloat(const QString& section, const QString& key, double value) const {
  return WriteString(section, key, FormatFloat(value));
}

bool IniFile::EraseSection(const QString& section) const {
  return Modify(path_, [&](Ini& ini) {
    ini.Delete(Bytes(section).c_str(), nullptr);
    return true;
  });
}

bool IniFile::DeleteKey(const QString& section, const QString& key) const {
  return Modify(path_, [&](Ini& ini) {
    ini.Delete(Bytes(section).c_str(), Bytes(key).c_str());
    return true;
  });
}

QStringList IniFile::ReadSections() const {
  Ini ini;
  Load(path_, ini);
  Ini::TNamesDepend names;
  ini.GetAllSections(names);
  names.sort(Ini::Entry::LoadOrder());
  QStringList result;
  for (const auto& entry : names) result << FromAnsi(QByteArrayView(entry.pItem));
  return result;
}

QStringList IniFile::ReadSection(const QString& section) const {
  Ini ini;
  Load(path_, ini);
  Ini::TNamesDepend names;
  ini.GetAllKeys(Bytes(section).c_str(), names);
  names.sort(Ini::Entry::LoadOrder());
  QStringList result;
  for (const auto& entry : names) result << FromAnsi(QByteArrayView(entry.pItem));
  return result;
}

bool IniFile::SectionExists(const QString& section) const {
  Ini ini;
  Load(path_, ini);
  return ini.GetSection(Bytes(section).c_str()) != nullptr;
}

bool IniFile::ValueExists(const QString& section, const QString& key) const {
  return Lookup(path_, section, key).has_value();
}

}  // namespace zep
