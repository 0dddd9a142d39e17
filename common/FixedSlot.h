#pragma once
// Fixed-width text slots of the binary files: text, a zero byte, zero padding.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace zep {

// The bytes of a slot up to its first zero byte; the whole slot when it has none.
QByteArray ReadSlotBytes(QByteArrayView slot);

// Fills width bytes at dest: at most width - 1 bytes of text, then zero bytes to the end.
void WriteSlotBytes(char* dest, int width, QByteArrayView text);
QByteArray MakeSlot(QByteArrayView text, int width);

// The same for text in the ANSI code page. Writing returns false, and leaves dest untouched,
// when the text holds a character the code page cannot hold.
QString ReadAnsiSlot(QByteArrayView slot);
bool WriteAnsiSlot(char* dest, int width, const QString& text);

}  // namespace zep
