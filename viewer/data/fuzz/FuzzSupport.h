#pragma once
// Shared by the fuzz targets of the scan data readers: a scratch folder, files built from the
// fuzzer's bytes, and message boxes that stay silent.
#include "common/Dialogs.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace zep::fuzz {

class SilentDialogs final : public IDialogs {
 public:
  void Error(const QString&) override {}
  void Warning(const QString&) override {}
  void Information(const QString&) override {}
  bool Confirm(const QString&) override { return false; }
  std::optional<QString> Prompt(const QString&, const QString&, const QString&) override { return std::nullopt; }
};

// A scratch folder of this process, made once, with silent dialogs installed.
inline const QString& Scratch() {
  static const QString folder = [] {
    static SilentDialogs dialogs;
    SetDialogs(&dialogs);
    char name[] = "/tmp/zep-fuzz-XXXXXX";
    if (!::mkdtemp(name)) std::abort();
    return QString::fromLocal8Bit(name);
  }();
  return folder;
}

inline void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  file.write(bytes);
}

// The fuzzer's bytes after the selector byte.
inline QByteArray Payload(const std::uint8_t* data, std::size_t size) {
  return size > 1 ? QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)) : QByteArray();
}

}  // namespace zep::fuzz
