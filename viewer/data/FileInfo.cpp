/*
 * Classifies a file by its exact byte size and, for some kinds, its extension, then fills the
 * name, size and type of a list record. ScanTypeCode tries the kinds in a fixed order, so a size
 * found in several tables takes the first match. FileInfoFor classifies only paths that are files;
 * any other path keeps size 0 and type NotAScan.
 */
#include "viewer/data/FileInfo.h"

#include "viewer/data/OldFileLayout.h"
#include "viewer/data/ScanFileLayout.h"

#include <QFileInfo>
#include <algorithm>

namespace zep {
namespace {

template <typename Sizes>
bool OneOf(qint64 size, const Sizes& sizes) {
  return std::ranges::find(sizes, size) != std::end(sizes);
}

bool SeriesSize(qint64 size) {
  // Series sizes are computed from each allowed slice count rather than listed.
  return std::ranges::any_of(layout::kSeriesSliceCounts, [&](int n) { return layout::SeriesFileSize(n) == size; });
}

}  // namespace

std::uint8_t ScanTypeCode(qint64 fileSize, const QString& fileName) {
  const bool d4w = fileName.endsWith(QStringLiteral(".d4w"), Qt::CaseSensitive);
  const bool s3d4 = fileName.endsWith(QStringLiteral(".3d4"), Qt::CaseSensitive);
  // Order decides ties: a .d4w file of a current scan size is Scan, even if an older format has
  // the same size.
  if (d4w && OneOf(fileSize, layout::kScanFileSizeOfVersion)) return ScanType::Scan;
  if (OneOf(fileSize, layout::old::kScanSizes)) return ScanType::OldFormat;
  if (s3d4 && SeriesSize(fileSize)) return ScanType::Series;
  if (layout::old::SeriesShapeOf(fileSize)) return ScanType::OldSeries;
  // Raw16 needs no extension, while XPair still requires .d4w.
  if (fileSize == layout::kRaw16FileSize) return ScanType::Raw16;
  if (d4w && fileSize == layout::kXPairFileSize) return ScanType::XPair;
  return ScanType::NotAScan;
}

TFileInfo FileInfoFor(const QString& path) {
  TFileInfo info;
  info.FileName = path;
  const QFileInfo file(path);
  if (!file.isFile()) return info;
  const qint64 size = file.size();
  // Clamping keeps a size above 4 GiB from wrapping in the 32-bit field; classification still uses
  // the full, unclamped size.
  info.FileSize = static_cast<std::uint32_t>(std::clamp<qint64>(size, 0, 0xFFFFFFFF));
  info.Type = ScanTypeCode(size, path);
  return info;
}

}  // namespace zep
