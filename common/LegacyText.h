#pragma once
// Conversion between QString and the single-byte code pages the scan archives and
// settings files were written in: the ANSI page (Windows-1252) and the OEM page (850).
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace zep {

enum class CodePage { Ansi, Oem };

QString Decode(CodePage page, QByteArrayView bytes);

// nullopt when the text holds a character the code page has no byte for: callers must
// report that, an archive must never receive a silent "?".
std::optional<QByteArray> Encode(CodePage page, const QString& text);

// The characters of text that the code page cannot hold, each once, in order of appearance.
QString Unencodable(CodePage page, const QString& text);

inline QString FromAnsi(QByteArrayView bytes) { return Decode(CodePage::Ansi, bytes); }
inline std::optional<QByteArray> ToAnsi(const QString& text) { return Encode(CodePage::Ansi, text); }
inline QString FromOem(QByteArrayView bytes) { return Decode(CodePage::Oem, bytes); }
inline std::optional<QByteArray> ToOem(const QString& text) { return Encode(CodePage::Oem, text); }

}  // namespace zep
