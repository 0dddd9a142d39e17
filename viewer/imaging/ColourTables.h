#pragma once
// The colour tables of the installation: every picture of a scan takes its colours from here.
// The program loads them once at start-up into the tables its program state owns; they are
// read-only afterwards and handed to every picture.
#include <QImage>
#include <QRgb>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace zep {
struct ProgramPaths;
}

namespace zep::imaging {

constexpr int kColourScaleCount = 8;
constexpr int kEntryBytes = 6;               // red, -, green, -, blue, -
constexpr int kEntries8 = 256;
constexpr int kEntries12 = 4096;
constexpr int kScaleBytes8 = kEntries8 * kEntryBytes;    // 1536
constexpr int kScaleBytes12 = kEntries12 * kEntryBytes;  // 24576
constexpr int kTableBytes8 = kColourScaleCount * kScaleBytes8;    // "zepini.ovl", 12288
constexpr int kTableBytes12 = kColourScaleCount * kScaleBytes12;  // "zepini12.ovl", 196608
constexpr int kTableBytes16 = 3145728;                            // "zepini16.ovl"

struct ColourTables {
  std::vector<std::uint8_t> table8 = std::vector<std::uint8_t>(kTableBytes8, 0);
  std::vector<std::uint8_t> table12 = std::vector<std::uint8_t>(kTableBytes12, 0);
  // Loaded when present; no picture uses it.
  std::vector<std::uint8_t> table16 = std::vector<std::uint8_t>(kTableBytes16, 0);

  // Opaque colour of entry e of scale k; an address outside the table gives opaque black.
  QRgb Colour8(int scale, int entry) const;
  QRgb Colour12(int scale, int entry) const;
  // Colour of table entry index (scale × 4096 + entry) of the second table.
  QRgb Colour12At(long index) const;

  // The 256 colours of one scale of the first table.
  std::array<QRgb, kEntries8> Scale8(int scale) const;
  // The 4096 colours of one scale of the second table.
  std::vector<QRgb> Scale12(int scale) const;
};

// Zero-fills the tables, then reads exactly 12288 bytes of file8; when file12 exists exactly
// 196608 bytes of it; when file16 exists exactly 3145728 bytes of it. The first failure
// (missing first file, open or short read) ends the loading with false; what was read so far
// stays in the tables, the rest stays zero.
bool LoadColourTables(ColourTables& tables, const QString& file8, const QString& file12,
                      const QString& file16);
// The same with the files of the program folder.
bool LoadColourTables(ColourTables& tables, const ProgramPaths& paths);

// The colour bar of a scale: 256 × 1 with entry i at column i (horizontal), or 1 × 256 with
// entry i at row 255 − i.
void MakeColourBar(int scale, bool horizontal, QImage& target, const ColourTables& tables);

}  // namespace zep::imaging
