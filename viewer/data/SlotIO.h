#pragma once
// Reading and writing the fixed slots of the scan and series files (internal to zep_data).
#include "viewer/data/ScanHeader.h"

#include "common/Clock.h"
#include "common/FixedSlot.h"
#include "common/LegacyText.h"
#include "common/Numbers.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace zep::data {

// A stretch of a file held in memory: bytes [base, base + bytes.size()). Slots that reach past
// its end read only what is there, slots wholly outside read as empty.
class SlotReader {
 public:
  SlotReader(QByteArray bytes, qint64 base) : bytes_(std::move(bytes)), base_(base) {}
  QByteArrayView Raw(qint64 offset, int width) const;
  // The slot's bytes up to its first zero byte.
  QByteArrayView View(qint64 offset, int width) const;
  QByteArray Bytes(qint64 offset, int width) const { return View(offset, width).toByteArray(); }
  QString Text(qint64 offset, int width = 255) const;
  // Numbers are read as the code page's text; every byte that could belong to one is ASCII.
  std::optional<int> Int(qint64 offset, int width = 255) const;
  std::optional<double> Float(qint64 offset, int width = 255) const;
  // 16-bit unsigned little-endian; 0 beyond the end.
  std::uint16_t Word(qint64 offset) const;

 private:
  QByteArray bytes_;
  qint64 base_;
};

// Reads up to `length` bytes from offset (fewer at the end of the file).
QByteArray ReadAt(QFile& file, qint64 offset, qint64 length);

// Fills the blocks one after the other from the start of the file at path, in one read where the
// system allows. Returns the bytes read (less at the end of the file), -1 when the file cannot
// be opened or read.
struct Block {
  char* data;
  qint64 size;
};
qint64 ReadBlocks(const QString& path, std::initializer_list<Block> blocks);

// A block of slots to be written at one offset. Texts are encoded in the ANSI code page; a text
// the code page cannot hold is noted, and the block must then not be written.
class SlotWriter {
 public:
  SlotWriter(qint64 offset, int size) : offset_(offset), bytes_(size, '\0') {}
  void Text(qint64 offset, int width, const QString& text);
  void Int(qint64 offset, int width, int value) { Text(offset, width, QString::number(value)); }
  qint64 Offset() const { return offset_; }
  const QByteArray& Bytes() const { return bytes_; }
  // Characters that could not be written, each once.
  const QString& Unencodable() const { return unencodable_; }

 private:
  qint64 offset_;
  QByteArray bytes_;
  QString unencodable_;
};

// Writes the blocks into the open file; false when a character cannot be encoded (nothing is
// written then) or a write fails. `unencodable` receives the characters at fault.
bool WriteBlocks(QFile& file, std::initializer_list<const SlotWriter*> blocks, QString* unencodable = nullptr);

// Grows the file to `size` bytes with a zero byte at size - 1 when it is shorter.
bool GrowTo(QFile& file, qint64 size);

// Message for texts the ANSI code page cannot hold, naming the characters.
QString UnencodableText(const QString& characters);

// Round to a whole number, halves to even; 0 for values beyond the 32-bit range or not finite.
int RoundToInt(double value);

// Folder for new files: the data folder without trailing separators; empty when it is not a folder.
QString DataFolderFor(const QString& dataFolder);

// The texts, Transducer, Gain, ColorDepth, DPL and Lines of the header (offsets 24 … 4358) of a
// scan or series file; SampleRate and SoundSpeed each record reads as its own.
void ReadHeaderSlots(ScanHeader& r, const SlotReader& head);

// The eight patient texts of the header.
void WritePatientHeader(SlotWriter& w, const ScanHeader& r);

// The texts at the start of an old scan (series: true, of each block of an old series): the
// patient texts in `page`, the time and date as they are.
void ReadOldHeader(ScanHeader& r, const SlotReader& old, CodePage page, bool series);

// The gain text of an old scan's gain code: its dB value + " dB", "n.a. dB" outside 0 … 15.
QString OldGainText(int code);

// A file name stem names a file in the data folder itself: no folder separators, not "." or "..".
bool IsPlainStem(const QString& stem);

// The folder for a new file from the data folder, when it is a folder and the stem a plain
// name; otherwise the creation error is shown and the result is nullopt.
std::optional<QString> FolderForNewFile(const QString& dataFolder, const std::optional<QString>& stem);

// The path of a new file in folder: folder/stem + extension, or without a stem the clock's date
// and time ("yyyy-MM-dd_hh-mm-ss"), read again while that name is taken, which waits for the
// next second. nullopt when the stem's file exists and the user does not want it overwritten.
std::optional<QString> NewFileIn(const Clock& clock, const QString& folder, const std::optional<QString>& stem,
                                 const QString& extension);

// Creates the file at path (replacing one) with the block's bytes. False, with the message
// shown, when a text cannot be encoded (then nothing is created) or the file cannot be written.
bool CreateFileWith(const QString& path, const SlotWriter& block);

// Shows the save error (after one naming the characters the code page cannot hold) and gives false.
bool SaveFailed(const QString& unencodable);

}  // namespace zep::data
