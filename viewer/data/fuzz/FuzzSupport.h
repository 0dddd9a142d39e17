#pragma once
// Shared by the fuzz targets of the scan data readers: a scratch folder, files built from the
// fuzzer's bytes, and message boxes that stay silent.
#include "common/Dialogs.h"
#include "viewer/data/FileInfo.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <iterator>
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

// The list record of a series file at path under one of the sizes a series is recognised by,
// picked by the low four bits of the selector: the file itself may be shorter, as the fuzzer's
// bytes make it.
inline TFileInfo ListedSeries(const QString& path, std::uint8_t selector) {
  constexpr qint64 kSizes[] = {3937029, 7869189, 11801349, 1313070, 2626140, 3934190, 3936790,
                               3939210, 7868380, 7873580, 11802570, 11810370};
  const qint64 listed = kSizes[(selector & 0x0F) % std::size(kSizes)];
  TFileInfo info;
  info.FileName = path;
  info.FileSize = static_cast<std::uint32_t>(listed);
  info.Type = ScanTypeCode(listed, path);
  return info;
}

}  // namespace zep::fuzz
