#pragma once
// Scan and series files built byte by byte in the tests, from the layout offsets.
#include "viewer/data/FileInfo.h"
#include "viewer/data/ScanFileLayout.h"
#include "viewer/data/ScanHeader.h"

#include "common/Clock.h"
#include "common/LegacyText.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>

namespace zep::test {

// The tests read numbers with the point as the system's decimal separator; the comma system is
// covered through zeptool with LC_ALL set. Set before anything asks QLocale::system().
inline const bool kPointLocale = (qputenv("LC_ALL", "C"), qputenv("LANG", "C"), true);

// The ten texts of the header, in the order of their slots from offset 24 (255 bytes each).
inline QString ScanHeader::* const kHeaderTextFields[] = {
    &ScanHeader::PatNr, &ScanHeader::Name,     &ScanHeader::Vorname, &ScanHeader::Birthday, &ScanHeader::Local,
    &ScanHeader::Diag,  &ScanHeader::Examiner, &ScanHeader::Sex,     &ScanHeader::Date,     &ScanHeader::Time};

// The moment the tests' clock reads.
inline const QDateTime kNow(QDate(2026, 3, 14), QTime(9, 26, 53));
inline Clock FixedClock(const QDateTime& moment = kNow) {
  return [moment] { return moment; };
}

class FileImage {
 public:
  explicit FileImage(qint64 size, char fill = '\0') : bytes(size, fill) {}

  // A text slot: ANSI bytes, then zero bytes to the width.
  FileImage& Text(qint64 offset, int width, const QString& text) {
    const QByteArray ansi = ToAnsi(text).value();
    return Bytes(offset, width, ansi);
  }
  // Raw bytes padded with zero bytes to width (no terminator when they fill it).
  FileImage& Bytes(qint64 offset, int width, const QByteArray& raw) {
    EXPECT_LE(offset + width, bytes.size());
    std::memset(bytes.data() + offset, 0, static_cast<size_t>(width));
    std::memcpy(bytes.data() + offset, raw.constData(), static_cast<size_t>(std::min<qint64>(raw.size(), width)));
    return *this;
  }
  FileImage& Word(qint64 offset, int value) {
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
    return *this;
  }
  FileImage& Fill(qint64 offset, qint64 count, std::uint8_t value) {
    std::memset(bytes.data() + offset, value, static_cast<size_t>(count));
    return *this;
  }
  std::uint8_t At(qint64 offset) const { return static_cast<std::uint8_t>(bytes[offset]); }

  // Writes the file and returns its list record.
  TFileInfo Save(const QString& path) const {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    return FileInfoFor(path);
  }

  QByteArray bytes;
};

// The sample of line L, sample s in the test pattern: distinct per position, never 127.
inline std::uint8_t PatternSample(int line, int sample) {
  const int v = (line * 7 + sample * 3) % 251;
  return static_cast<std::uint8_t>(v == 127 ? 128 : v);
}

inline void FillPattern(FileImage& f, qint64 offset) {
  for (int l = 0; l < layout::kLines; ++l)
    for (int s = 0; s < layout::kSamplesPerLine; ++s)
      f.bytes[offset + l * layout::kSamplesPerLine + s] = static_cast<char>(PatternSample(l, s));
}

inline QByteArray ReadFile(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

// The slot text at offset: bytes up to the first zero byte within width.
inline QByteArray SlotAt(const QByteArray& file, qint64 offset, int width) {
  QByteArray slot = file.mid(offset, width);
  const qsizetype end = slot.indexOf('\0');
  return end < 0 ? slot : slot.left(end);
}

// Whether bytes [from, to) are all zero.
inline bool AllZero(const QByteArray& file, qint64 from, qint64 to) {
  for (qint64 i = from; i < to; ++i)
    if (file[i] != '\0') return false;
  return true;
}

}  // namespace zep::test
