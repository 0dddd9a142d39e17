#include "IniFile.h"

#include "LegacyText.h"
#include "Numbers.h"

#include "common/RegularFile.h"

#include <QFile>
#include <QSaveFile>

#include <functional>
#include <optional>

namespace zep {
namespace {

// Settings files are edited by hand, by the acquisition program and by older versions of this
// one, so a write edits the file's own bytes: it changes the one line of its key, or adds one
// line to its section, or one section at the end, and leaves every other byte as it was. Reads
// and writes divide the file into lines and sections by the same rules below, so a write always
// lands on the line the next read takes.
//
// Lines end at CR LF, LF or a lone CR. Blanks and tabs around names and values do not count. A
// line whose first mark is ';' or '#' is a comment; "[name]" opens a section (what follows the
// ']' does not count); "key=value" is an entry of its section. Any other line (text without
// '=', "=value", a '[' without ']') is no entry for reading, but Windows keeps it as part of
// its section, and so do we. A NUL byte is a byte like any other, as Windows reads on past it;
// a value stops at its first NUL as the C string it was. A UTF-8 byte order mark in front of the
// first line is not part of it. The lines before the first section header form the section "".
struct Line {
  enum class Kind { Blank, Comment, Header, Entry, Other };
  Kind kind = Kind::Blank;
  qsizetype start = 0;  // its first byte
  qsizetype end = 0;    // the first byte of its line end, or the end of the file
  qsizetype next = 0;   // the first byte of the next line
  QString name;         // of the section (Header) or of the key (Entry)
  qsizetype valueStart = 0, valueEnd = 0;  // Entry
};

struct Section {
  QString name;
  std::optional<size_t> header;  // none for the lines before the first header
  size_t first = 0, end = 0;     // the lines after the header, up to the next header
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool SameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

Line ParseLine(const QByteArray& bytes, qsizetype start, qsizetype end) {
  Line line;
  line.start = start;
  line.end = end;
  qsizetype i = start;
  while (i < end && IsBlank(bytes[i])) ++i;
  if (i == end) return line;
  auto trimmedEnd = [&](qsizetype from, qsizetype to) {
    while (to > from && IsBlank(bytes[to - 1])) --to;
    return to;
  };
  const char first = bytes[i];
  if (first == ';' || first == '#') {
    line.kind = Line::Kind::Comment;
    return line;
  }
  line.kind = Line::Kind::Other;
  if (first == '[') {
    qsizetype close = i + 1;
    while (close < end && bytes[close] != ']') ++close;
    if (close == end) return line;
    qsizetype nameStart = i + 1;
    while (nameStart < close && IsBlank(bytes[nameStart])) ++nameStart;
    line.kind = Line::Kind::Header;
    line.name = FromAnsi(QByteArrayView(bytes).sliced(nameStart, trimmedEnd(nameStart, close) - nameStart));
    return line;
  }
  qsizetype equals = i;
  while (equals < end && bytes[equals] != '=') ++equals;
  if (equals == end || equals == i) return line;
  line.kind = Line::Kind::Entry;
  line.name = FromAnsi(QByteArrayView(bytes).sliced(i, trimmedEnd(i, equals) - i));
  qsizetype value = equals + 1;
  while (value < end && IsBlank(bytes[value])) ++value;
  const qsizetype valueEnd = trimmedEnd(value, end);
  // An empty value is written right after the '=', not after blanks that may follow it.
  line.valueStart = value < valueEnd ? value : equals + 1;
  line.valueEnd = value < valueEnd ? valueEnd : equals + 1;
  return line;
}

// A file's lines and sections, as reading sees them and writing edits them.
class Layout {
 public:
  explicit Layout(const QByteArray& bytes) {
    const QByteArrayView bom("\xEF\xBB\xBF");
    qsizetype pos = bytes.startsWith(bom) ? bom.size() : 0;
    contentStart_ = pos;
    qsizetype crlf = 0, lf = 0, cr = 0;
    while (pos < bytes.size()) {
      qsizetype end = pos;
      while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
      Line line = ParseLine(bytes, pos, end);
      if (end == bytes.size()) {
        line.next = end;
      } else if (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') {
        line.next = end + 2;
        ++crlf;
      } else {
        line.next = end + 1;
        // A CR before another CR is not counted: a line damaged into "[Misc\r\r\r\n" ends
        // with CR LF all the same.
        if (bytes[end] == '\n')
          ++lf;
        else if (line.next == bytes.size() || bytes[line.next] != '\r')
          ++cr;
      }
      pos = line.next;
      lines_.push_back(std::move(line));
    }
    // Lines added to the file end as most of its lines end; a file without line ends gets
    // those of Windows.
    lineEnd_ = lf > crlf && lf >= cr ? "\n" : cr > crlf && cr > lf ? "\r" : "\r\n";

    sections_.push_back(Section{});
    for (size_t i = 0; i < lines_.size(); ++i) {
      if (lines_[i].kind != Line::Kind::Header) continue;
      sections_.back().end = i;
      sections_.push_back(Section{lines_[i].name, i, i + 1, i + 1});
    }
    sections_.back().end = lines_.size();
  }

  const std::vector<Line>& Lines() const { return lines_; }
  const char* LineEnd() const { return lineEnd_; }
  qsizetype ContentStart() const { return contentStart_; }

  // The lines before the first header count as a section when they hold an entry.
  bool Exists(const Section& section) const {
    for (size_t i = section.first; i < section.end; ++i)
      if (lines_[i].kind == Line::Kind::Entry) return true;
    return section.header.has_value();
  }

  // Sections are case-insensitive, and a name that stands twice names both: reading sees their
  // entries as one section, in file order.
  std::vector<const Section*> SectionsNamed(const QString& name) const {
    std::vector<const Section*> found;
    for (const Section& s : sections_)
      if (SameName(s.name, name)) found.push_back(&s);
    return found;
  }

  const std::vector<Section>& Sections() const { return sections_; }

  // The entry lines of a section (every section of that name), in file order.
  std::vector<const Line*> Entries(const QString& section) const {
    std::vector<const Line*> entries;
    for (const Section* s : SectionsNamed(section))
      for (size_t i = s->first; i < s->end; ++i)
        if (lines_[i].kind == Line::Kind::Entry) entries.push_back(&lines_[i]);
    return entries;
  }

  // A key that stands twice is read from its first line, as Windows reads it.
  const Line* Find(const QString& section, const QString& key) const {
    for (const Line* line : Entries(section))
      if (SameName(line->name, key)) return line;
    return nullptr;
  }

 private:
  std::vector<Line> lines_;
  std::vector<Section> sections_;  // the first one holds the lines before the first header
  const char* lineEnd_ = "\r\n";
  qsizetype contentStart_ = 0;
};

// The file as it is on disk; nothing when it cannot be read (a missing file reads as empty).
// Only regular files are read: a FIFO in a settings file's place would hang the program's
// start in open(), a device would feed it without end.
std::optional<QByteArray> Load(const QString& path) {
  QFile file(path);
  if (!file.exists()) return QByteArray();
  if (!OpenRegularFile(file)) return std::nullopt;
  return file.readAll();
}

QByteArray LoadOrEmpty(const QString& path) { return Load(path).value_or(QByteArray()); }

// Applies change to the file's bytes and writes them back in one replacement of the file, so a
// program that reads the file meanwhile sees it whole, before or after. A change that changes
// nothing leaves the file alone. A file that cannot be read is not replaced: its text would be
// lost.
bool Edit(const QString& path, const std::function<void(QByteArray&)>& change) {
  const std::optional<QByteArray> before = Load(path);
  if (!before) return false;
  QByteArray after = *before;
  change(after);
  if (after == *before) return true;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(after);
  return file.commit();
}

// Inserts text as a line of its own at the end of line (the start of the line after it); a
// last line without a line end gets one first.
void InsertAfter(QByteArray& bytes, const Line& line, const QByteArray& text, const char* lineEnd) {
  if (line.next > line.end)
    bytes.insert(line.next, text + lineEnd);
  else
    bytes.insert(line.end, lineEnd + text + lineEnd);
}

// The value goes into the first line of its key in place of the old value, the blanks and key
// spelling of that line kept. A new key goes after the last line of its section that is not
// blank or a comment (comments after it usually speak of what follows), as Windows adds keys at
// the end of a section's entries; a new section goes at the end of the file.
// Section and key are known to be held by the code page.
void SetValue(QByteArray& bytes, const QString& section, const QString& key, const QByteArray& value) {
  const Layout layout(bytes);
  if (const Line* line = layout.Find(section, key)) {
    bytes.replace(line->valueStart, line->valueEnd - line->valueStart, value);
    return;
  }
  const QByteArray entry = *ToAnsi(key) + '=' + value;
  const std::vector<const Section*> named = layout.SectionsNamed(section);
  const auto& lines = layout.Lines();
  if (!named.empty()) {
    const Section& s = *named.front();
    std::optional<size_t> last = s.header;
    for (size_t i = s.first; i < s.end; ++i)
      if (lines[i].kind == Line::Kind::Entry || lines[i].kind == Line::Kind::Other) last = i;
    if (last)
      InsertAfter(bytes, lines[*last], entry, layout.LineEnd());
    else
      bytes.insert(layout.ContentStart(), entry + layout.LineEnd());
    return;
  }
  QByteArray text = '[' + *ToAnsi(section) + ']' + layout.LineEnd() + entry + layout.LineEnd();
  if (!lines.empty() && lines.back().next == lines.back().end) text.prepend(layout.LineEnd());
  bytes.append(text);
}

// Removes the byte ranges [start, end), given in file order.
void RemoveRanges(QByteArray& bytes, const std::vector<std::pair<qsizetype, qsizetype>>& ranges) {
  for (auto it = ranges.rbegin(); it != ranges.rend(); ++it) bytes.remove(it->first, it->second - it->first);
}

std::optional<QString> Lookup(const QString& path, const QString& section, const QString& key) {
  const QByteArray bytes = LoadOrEmpty(path);
  const Layout layout(bytes);
  const Line* line = layout.Find(section, key);
  if (!line) return std::nullopt;
  QByteArrayView text = QByteArrayView(bytes).sliced(line->valueStart, line->valueEnd - line->valueStart);
  if (const qsizetype nul = text.indexOf('\0'); nul >= 0) text.truncate(nul);
  // As the private-profile functions read: a value in a pair of single or double quotes
  // (a hand-edited path, say) is the text between them.
  if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
    text = text.sliced(1, text.size() - 2);
  return FromAnsi(text);
}

// Sections and keys come from the program; a value may come from a user (patient names).
std::optional<QByteArray> ValueBytes(QString value) {
  value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  value.replace(u'\r', u' ');
  value.replace(u'\n', u' ');
  return ToAnsi(value);
}

// Each name once, in file order, under its first spelling.
void AddOnce(QStringList& names, const QString& name) {
  if (!names.contains(name, Qt::CaseInsensitive)) names << name;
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

bool IniFile::WriteString(const QString& section, const QString& key, const QString& value) const {
  return WriteStrings({{section, key, value}});
}

bool IniFile::WriteStrings(const std::vector<Value>& values) const {
  bool all = true;
  const bool saved = Edit(path_, [&](QByteArray& bytes) {
    for (const Value& v : values) {
      const auto value = ValueBytes(v.value);
      if (!value || !ToAnsi(v.key) || !ToAnsi(v.section)) {
        all = false;
        continue;
      }
      SetValue(bytes, v.section, v.key, *value);
    }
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

// Every section of that name goes, from its header up to the next header: its entries, the
// lines Windows keeps with them, its comments and blank lines.
bool IniFile::EraseSection(const QString& section) const {
  return Edit(path_, [&](QByteArray& bytes) {
    const Layout layout(bytes);
    const auto& lines = layout.Lines();
    auto offset = [&](size_t line) { return line < lines.size() ? lines[line].start : bytes.size(); };
    std::vector<std::pair<qsizetype, qsizetype>> ranges;
    for (const Section* s : layout.SectionsNamed(section))
      ranges.emplace_back(s->header ? lines[*s->header].start : layout.ContentStart(), offset(s->end));
    RemoveRanges(bytes, ranges);
  });
}

bool IniFile::DeleteKey(const QString& section, const QString& key) const {
  return Edit(path_, [&](QByteArray& bytes) {
    const Layout layout(bytes);
    std::vector<std::pair<qsizetype, qsizetype>> ranges;
    for (const Line* line : layout.Entries(section))
      if (SameName(line->name, key)) ranges.emplace_back(line->start, line->next);
    RemoveRanges(bytes, ranges);
  });
}

QStringList IniFile::ReadSections() const {
  const Layout layout(LoadOrEmpty(path_));
  QStringList names;
  for (const Section& s : layout.Sections())
    if (layout.Exists(s)) AddOnce(names, s.name);
  return names;
}

QStringList IniFile::ReadSection(const QString& section) const {
  const Layout layout(LoadOrEmpty(path_));
  QStringList names;
  for (const Line* line : layout.Entries(section)) AddOnce(names, line->name);
  return names;
}

bool IniFile::SectionExists(const QString& section) const {
  const Layout layout(LoadOrEmpty(path_));
  for (const Section* s : layout.SectionsNamed(section))
    if (layout.Exists(*s)) return true;
  return false;
}

bool IniFile::ValueExists(const QString& section, const QString& key) const {
  return Lookup(path_, section, key).has_value();
}

}  // namespace zep
