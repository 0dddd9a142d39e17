/*
 * Converts between UTF-16 text and the single-byte code pages 1252 (Ansi) and 850, using one
 * 256-entry table per page built from iconv. Decode maps each byte through toUnicode; Encode looks
 * each UTF-16 unit up in fromUnicode and fails at the first one the page lacks; Unencodable lists
 * such units, each once. Both tables are built under call_once on the first call of any of the
 * three functions.
 */
#include "LegacyText.h"

#include <QHash>
#include <array>
#include <iconv.h>
#include <mutex>

namespace zep {
namespace {

struct CodeTable {
  std::array<char16_t, 256> toUnicode{};
  QHash<char16_t, char> fromUnicode;
};

// Windows maps the five holes of 1252 (0x81, 0x8D, 0x8F, 0x90, 0x9D) to the C1 controls of
// the same value; iconv refuses them, so a byte iconv cannot map keeps its own value.
CodeTable BuildTable(const char* iconvName) {
  CodeTable table;
  iconv_t cd = iconv_open("UTF-16LE", iconvName);
  for (int b = 0; b < 256; ++b) {
    char16_t unit = static_cast<char16_t>(b);
    // When iconv_open fails, every byte keeps its own value as its code unit.
    if (cd != reinterpret_cast<iconv_t>(-1)) {
      char in = static_cast<char>(b);
      char out[4] = {};
      char* inPtr = &in;
      char* outPtr = out;
      size_t inLeft = 1, outLeft = sizeof out;
      // Resets the conversion state so each byte converts on its own.
      iconv(cd, nullptr, nullptr, nullptr, nullptr);
      // Two bytes left of four means exactly one UTF-16 unit was written, read back little-endian.
      if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) && outLeft == 2)
        unit = static_cast<char16_t>(static_cast<unsigned char>(out[0]) |
                                     (static_cast<unsigned char>(out[1]) << 8));
    }
    table.toUnicode[b] = unit;
    // When two bytes give the same unit, insert replaces the entry, so the higher byte wins.
    table.fromUnicode.insert(unit, static_cast<char>(b));
  }
  if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
  return table;
}

const CodeTable& Table(CodePage page) {
  static std::once_flag once;
  static CodeTable ansi, oem;
  std::call_once(once, [] {
    ansi = BuildTable("CP1252");
    oem = BuildTable("CP850");
  });
  return page == CodePage::Ansi ? ansi : oem;
}

}  // namespace

QString Decode(CodePage page, QByteArrayView bytes) {
  const CodeTable& table = Table(page);
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (qsizetype i = 0; i < bytes.size(); ++i)
    out[i] = QChar(table.toUnicode[static_cast<unsigned char>(bytes[i])]);
  return text;
}

std::optional<QByteArray> Encode(CodePage page, const QString& text) {
  const CodeTable& table = Table(page);
  QByteArray bytes(text.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i].unicode();
    // In Ansi, units below 0x80 are taken as their own byte; code page 850 always goes through its
    // table.
    if (unit < 0x80 && page == CodePage::Ansi) {
      bytes[i] = static_cast<char>(unit);
      continue;
    }
    auto it = table.fromUnicode.constFind(unit);
    if (it == table.fromUnicode.constEnd()) return std::nullopt;
    bytes[i] = it.value();
  }
  return bytes;
}

QString Unencodable(CodePage page, const QString& text) {
  const CodeTable& table = Table(page);
  QString missing;
  for (QChar c : text)
    if (!table.fromUnicode.contains(c.unicode()) && !missing.contains(c)) missing.append(c);
  return missing;
}

}  // namespace zep
