#pragma once
// The list record of one scan file and the scan type code that decides how it is read.
#include <QString>
#include <cstdint>

namespace zep {

// Scan type codes: what a file is, from its exact size and extension.
namespace ScanType {
inline constexpr std::uint8_t Scan = 0;            // ".d4w" scan file, format versions 0 … 9
inline constexpr std::uint8_t OldFormat = 1;       // the four older single-scan layouts
inline constexpr std::uint8_t Series = 2;          // ".3d4" series of 10, 20 or 30 slices
inline constexpr std::uint8_t OldSeries = 3;       // old series: concatenated old scans
inline constexpr std::uint8_t OldSeriesFrame = 4;  // one frame taken out of a code-3 series
inline constexpr std::uint8_t SeriesFrame = 5;     // one frame taken out of a code-2 series
inline constexpr std::uint8_t NotAScan = 6;
inline constexpr std::uint8_t Raw16 = 7;           // scan with 16-bit samples
inline constexpr std::uint8_t XPair = 8;           // scan file followed by a second scan
}  // namespace ScanType

// The code of a file of this exact size and name. The extension is compared case-sensitively
// with ".d4w" / ".3d4" where the code needs one.
std::uint8_t ScanTypeCode(qint64 fileSize, const QString& fileName);

// Per row of the scan list; the loader takes FileName, FileSize and Type from it.
struct TFileInfo {
  QString FileName;
  QString PatNr;
  QString Name;
  QString Vorname;
  QString Birthday;
  QString Sex;
  QString Local;
  QString Diag;
  QString Examiner;
  QString SkinType;
  QString Date;
  QString Time;
  QString Misc1;
  QString Misc2;
  QString Comment;
  std::uint32_t FileSize = 0;
  std::uint8_t Type = ScanType::NotAScan;
};

// FileName, FileSize and Type of the file at path (Type NotAScan when it does not exist).
TFileInfo FileInfoFor(const QString& path);

}  // namespace zep
