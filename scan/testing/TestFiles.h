#pragma once
// Small file helpers of the acquisition program's tests.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>

namespace zep::scan::testing {

inline QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes (or replaces) a file, making its folder.
inline void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
    ADD_FAILURE() << "cannot write " << path.toStdString();
}

// The text of a fixed slot of a file: its bytes up to the first zero.
inline QByteArray Slot(const QByteArray& file, int offset, int width) {
  const QByteArray slot = file.mid(offset, width);
  const qsizetype zero = slot.indexOf('\0');
  return zero < 0 ? slot : slot.left(zero);
}

}  // namespace zep::scan::testing
