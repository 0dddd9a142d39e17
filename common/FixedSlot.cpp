/*
 * Reads and writes zero-terminated text in fixed-width byte slots, and the ANSI variants convert
 * through FromAnsi and ToAnsi around those byte functions.
 */
#include "FixedSlot.h"

#include "LegacyText.h"

#include <algorithm>
#include <cstring>

namespace zep {

QByteArray ReadSlotBytes(QByteArrayView slot) {
  const qsizetype end = slot.indexOf('\0');
  return (end < 0 ? slot : slot.first(end)).toByteArray();
}

void WriteSlotBytes(char* dest, int width, QByteArrayView text) {
  if (width <= 0) return;
  // One byte is kept for the terminator: width 8 with "ABCDEFGHIJ" copies 7 bytes and zeroes 1;
  // width 8 with "AB" copies 2 and zeroes 6.
  const qsizetype used = std::min<qsizetype>(text.size(), width - 1);
  std::memcpy(dest, text.data(), static_cast<size_t>(used));
  std::memset(dest + used, 0, static_cast<size_t>(width - used));
}

QByteArray MakeSlot(QByteArrayView text, int width) {
  QByteArray slot(std::max(width, 0), '\0');
  WriteSlotBytes(slot.data(), width, text);
  return slot;
}

QString ReadAnsiSlot(QByteArrayView slot) { return FromAnsi(ReadSlotBytes(slot)); }

bool WriteAnsiSlot(char* dest, int width, const QString& text) {
  const auto bytes = ToAnsi(text);
  // The conversion is checked before any byte is written, so a failure leaves dest as it was.
  if (!bytes) return false;
  WriteSlotBytes(dest, width, *bytes);
  return true;
}

}  // namespace zep
