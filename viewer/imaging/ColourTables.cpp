/*
 * Loads the installation's colour tables into byte vectors and turns their six-byte entries into
 * opaque colours. LoadColourTables zero-fills all three tables before reading, so an entry that
 * was never read stays zero. Every lookup goes through EntryColour, which checks the byte offset
 * against the vector's size. Scale8 and Scale12 gather one scale by repeated lookups, and
 * MakeColourBar copies the 256 colours of a scale into a one-pixel-wide bitmap.
 */
#include "ColourTables.h"

#include "common/ProgramFolder.h"
#include "common/RegularFile.h"

#include <QFile>
#include <algorithm>
#include <cstring>

namespace zep::imaging {
namespace {

QRgb EntryColour(const std::vector<std::uint8_t>& table, long offset) {
  // A negative scale or an entry past the end gives black. For example, scale 8, entry 0 of table8
  // is offset 12288, which is the vector's size, so it returns black.
  if (offset < 0 || offset + kEntryBytes > static_cast<long>(table.size())) return qRgb(0, 0, 0);
  const std::uint8_t* e = table.data() + offset;
  return qRgb(e[0], e[2], e[4]);
}

// Reads up to size bytes into dest; true only when all of them were there.
bool ReadExactly(const QString& path, std::vector<std::uint8_t>& dest, qint64 size) {
  // The caller must size dest to at least size bytes. Bytes read before a failure stay in dest.
  QFile file(path);
  if (!OpenRegularFile(file)) return false;
  qint64 done = 0;
  // read may return fewer bytes than asked, so the loop keeps going until size bytes arrive, end
  // of file (0) or an error (-1).
  while (done < size) {
    const qint64 n = file.read(reinterpret_cast<char*>(dest.data()) + done, size - done);
    if (n <= 0) break;
    done += n;
  }
  return done == size;
}

}  // namespace

QRgb ColourTables::Colour8(int scale, int entry) const {
  if (entry < 0 || entry >= kEntries8) return qRgb(0, 0, 0);
  // Scale 1, entry 3 gives byte offset 1 × 1536 + 3 × 6 = 1554.
  return EntryColour(table8, static_cast<long>(scale) * kScaleBytes8 + static_cast<long>(entry) * kEntryBytes);
}

QRgb ColourTables::Colour12(int scale, int entry) const {
  if (entry < 0 || entry >= kEntries12) return qRgb(0, 0, 0);
  // Scale 1, entry 2 gives index 4098, which Colour12At turns into byte offset 24588.
  return Colour12At(static_cast<long>(scale) * kEntries12 + entry);
}

QRgb ColourTables::Colour12At(long index) const { return EntryColour(table12, index * kEntryBytes); }

std::array<QRgb, kEntries8> ColourTables::Scale8(int scale) const {
  std::array<QRgb, kEntries8> colours;
  for (int e = 0; e < kEntries8; ++e) colours[e] = Colour8(scale, e);
  return colours;
}

std::vector<QRgb> ColourTables::Scale12(int scale) const {
  std::vector<QRgb> colours(kEntries12);
  for (int e = 0; e < kEntries12; ++e) colours[e] = Colour12(scale, e);
  return colours;
}

bool LoadColourTables(ColourTables& tables, const QString& file8, const QString& file12,
                      const QString& file16) {
  // Zeroing first means a missing optional file, or a load stopped early, leaves its table all
  // zero.
  std::fill(tables.table8.begin(), tables.table8.end(), 0);
  std::fill(tables.table12.begin(), tables.table12.end(), 0);
  std::fill(tables.table16.begin(), tables.table16.end(), 0);
  if (!ReadExactly(file8, tables.table8, kTableBytes8)) return false;
  // The program folder may be a user's ($ZEP_HOME): an optional table that is not a regular
  // file is taken as missing rather than opened.
  if (IsRegularFile(file12) && !ReadExactly(file12, tables.table12, kTableBytes12)) return false;
  if (IsRegularFile(file16) && !ReadExactly(file16, tables.table16, kTableBytes16)) return false;
  return true;
}

bool LoadColourTables(ColourTables& tables, const ProgramPaths& paths) {
  return LoadColourTables(tables, paths.colourTable, paths.colourTable12, paths.colourTable16);
}

void MakeColourBar(int scale, bool horizontal, QImage& target, const ColourTables& tables) {
  const auto colours = tables.Scale8(scale);
  if (horizontal) {
    target = QImage(kEntries8, 1, QImage::Format_ARGB32);
    // An ARGB32 pixel is one QRgb, so the 256 colours fill row 0 with a single copy.
    std::memcpy(target.scanLine(0), colours.data(), sizeof(QRgb) * kEntries8);
  } else {
    target = QImage(1, kEntries8, QImage::Format_ARGB32);
    // Rows are filled bottom-up, so entry 0 lands on the last row.
    for (int i = 0; i < kEntries8; ++i)
      *reinterpret_cast<QRgb*>(target.scanLine(kEntries8 - 1 - i)) = colours[i];
  }
}

}  // namespace zep::imaging
