#include "viewer/data/FileInfo.h"

#include <QFileInfo>
#include <algorithm>
#include <array>

namespace zep {
namespace {

template <std::size_t N>
bool OneOf(qint64 size, const std::array<qint64, N>& sizes) {
  return std::find(sizes.begin(), sizes.end(), size) != sizes.end();
}

}  // namespace

std::uint8_t ScanTypeCode(qint64 fileSize, const QString& fileName) {
  static constexpr std::array<qint64, 7> kScan = {397575, 399612, 399732, 399987, 400242, 401007, 402767};
  static constexpr std::array<qint64, 4> kOld = {131306, 131307, 131607, 393719};
  static constexpr std::array<qint64, 3> kSeries = {3937029, 7869189, 11801349};
  static constexpr std::array<qint64, 9> kOldSeries = {1313070, 2626140, 3934190, 3936790, 3939210,
                                                       7868380, 7873580, 11802570, 11810370};
  const bool d4w = fileName.endsWith(QStringLiteral(".d4w"), Qt::CaseSensitive);
  const bool s3d4 = fileName.endsWith(QStringLiteral(".3d4"), Qt::CaseSensitive);
  if (d4w && OneOf(fileSize, kScan)) return ScanType::Scan;
  if (OneOf(fileSize, kOld)) return ScanType::OldFormat;
  if (s3d4 && OneOf(fileSize, kSeries)) return ScanType::Series;
  if (OneOf(fileSize, kOldSeries)) return ScanType::OldSeries;
  if (fileSize == 1579259) return ScanType::Raw16;
  if (d4w && fileSize == 795982) return ScanType::XPair;
  return ScanType::NotAScan;
}

TFileInfo FileInfoFor(const QString& path) {
  TFileInfo info;
  info.FileName = path;
  const QFileInfo file(path);
  if (!file.isFile()) return info;
  const qint64 size = file.size();
  info.FileSize = static_cast<std::uint32_t>(std::clamp<qint64>(size, 0, 0xFFFFFFFF));
  info.Type = ScanTypeCode(size, path);
  return info;
}

}  // namespace zep
