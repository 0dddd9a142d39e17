/*
 * Reads and writes the fixed-width slots of scan and series files. SlotReader wraps bytes read
 * from file offset base_ and turns slot offsets into text, integers, floats or 16-bit words,
 * giving empty or nullopt where a slot lies outside what was read. SlotWriter collects texts into
 * a block that starts at a file offset and records every character the code page cannot hold;
 * WriteBlocks and CreateFileWith refuse to write while any such character is recorded. The rest
 * picks the folder and name of a new file, creates it, and reports failures through the shared
 * dialogs.
 */
#include "viewer/data/SlotIO.h"

#include "common/Dialogs.h"
#include "viewer/data/PicInfo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>
#include <limits>

namespace zep::data {

// Offsets are file offsets. A slot cut off by the end of the block is clipped: with base 0 and
// 4200 bytes read, offset 4104 width 255 gives 96 bytes.
QByteArrayView SlotReader::Raw(qint64 offset, int width) const {
  const qint64 start = offset - base_;
  if (width <= 0 || start < 0 || start >= bytes_.size()) return {};
  const qint64 length = std::min<qint64>(width, bytes_.size() - start);
  return QByteArrayView(bytes_.constData() + start, length);
}

// Slots are padded with zero bytes, so the text ends at the first NUL.
QByteArrayView SlotReader::View(qint64 offset, int width) const {
  const QByteArrayView raw = Raw(offset, width);
  const qsizetype end = raw.indexOf('\0');
  return end < 0 ? raw : raw.first(end);
}

QString SlotReader::Text(qint64 offset, int width) const {
  const QByteArrayView view = View(offset, width);
  return view.isEmpty() ? QString() : FromAnsi(view);
}

namespace {
// The slot's bytes as UTF-16 on the stack: a byte above 0x7F stands for a letter in every code
// page, which makes a number text fail to parse exactly as its decoded form would.
template <typename Parse>
auto ParseSlot(QByteArrayView view, Parse parse) {
  // At most 256 bytes are copied, so a longer view is parsed from its first 256 only.
  char16_t text[256];
  const qsizetype n = std::min<qsizetype>(view.size(), 256);
  for (qsizetype i = 0; i < n; ++i) text[i] = static_cast<unsigned char>(view[i]);
  return parse(QStringView(text, n));
}
}  // namespace

std::optional<int> SlotReader::Int(qint64 offset, int width) const {
  return ParseSlot(View(offset, width), [](QStringView t) { return ParseInt(t); });
}

std::optional<double> SlotReader::Float(qint64 offset, int width) const {
  return ParseSlot(View(offset, width), [](QStringView t) { return ParseFloatFile(t); });
}

// Little-endian: bytes 0x34 0x12 give 0x1234. A word cut short by the block's end reads as 0.
std::uint16_t SlotReader::Word(qint64 offset) const {
  const QByteArrayView raw = Raw(offset, 2);
  if (raw.size() < 2) return 0;
  return static_cast<std::uint16_t>(static_cast<unsigned char>(raw[0]) | (static_cast<unsigned char>(raw[1]) << 8));
}

// Empty when length is 0 or less or the seek fails; shorter than length at the end of the file.
QByteArray ReadAt(QFile& file, qint64 offset, qint64 length) {
  if (length <= 0 || !file.seek(offset)) return {};
  return file.read(length);
}

// Fills the blocks in order from file offset 0 as one contiguous range. Returns the bytes read,
// which is less than their total when the file ends early, or -1 when open or read fails.
qint64 ReadBlocks(const QString& path, std::initializer_list<Block> blocks) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  std::vector<iovec> iov;
  qint64 wanted = 0;
  for (const Block& b : blocks) {
    iov.push_back({b.data, static_cast<std::size_t>(b.size)});
    wanted += b.size;
  }
  qint64 total = 0;
  std::size_t first = 0;
  while (total < wanted) {
    // The file offset is total because the blocks follow each other from the file's start.
    const ssize_t got = ::preadv(fd, iov.data() + first, static_cast<int>(iov.size() - first), total);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ::close(fd);
      return -1;
    }
    // End of file: the blocks not reached keep their contents.
    if (got == 0) break;
    total += got;
    // A short read leaves the rest of the blocks for the next round.
    std::size_t done = static_cast<std::size_t>(got);
    while (first < iov.size() && done >= iov[first].iov_len) done -= iov[first++].iov_len;
    // With blocks of 10 and 20 bytes and 15 bytes read, first moves to the second block, which
    // resumes at its byte 5 with 15 left.
    if (first < iov.size()) {
      iov[first].iov_base = static_cast<char*>(iov[first].iov_base) + done;
      iov[first].iov_len -= done;
    }
  }
  ::close(fd);
  return total;
}

// Each unencodable character is recorded once, however often it occurs.
void SlotWriter::Text(qint64 offset, int width, const QString& text) {
  const qint64 start = offset - offset_;
  Q_ASSERT(start >= 0 && start + width <= bytes_.size());
  if (!WriteAnsiSlot(bytes_.data() + start, width, text)) {
    for (QChar c : zep::Unencodable(CodePage::Ansi, text))
      if (!unencodable_.contains(c)) unencodable_.append(c);
  }
}

// All blocks are checked before any byte is written, so an unencodable character leaves the file
// untouched. A failed seek or short write returns false after the earlier blocks are already
// written.
bool WriteBlocks(QFile& file, std::initializer_list<const SlotWriter*> blocks, QString* unencodable) {
  QString missing;
  for (const SlotWriter* block : blocks) missing += block->Unencodable();
  if (!missing.isEmpty()) {
    if (unencodable) *unencodable = missing;
    return false;
  }
  for (const SlotWriter* block : blocks) {
    if (!file.seek(block->Offset())) return false;
    if (file.write(block->Bytes()) != block->Bytes().size()) return false;
  }
  return true;
}

// Writing one zero byte at size - 1 extends the file. A file already that long is never shrunk.
bool GrowTo(QFile& file, qint64 size) {
  if (file.size() >= size) return true;
  if (!file.seek(size - 1)) return false;
  return file.write("\0", 1) == 1;
}

QString UnencodableText(const QString& characters) {
  return QCoreApplication::translate("TPicInfo", "Diese Zeichen k\u00f6nnen in der Datei nicht gespeichert werden: %1")
      .arg(characters);
}

// NaN, infinities and values outside the int range give 0.
int RoundToInt(double value) {
  if (!std::isfinite(value) || value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
    return 0;
  return static_cast<int>(RoundHalfEven(value));
}

// Trailing separators are dropped but one character is kept: "data//" becomes "data", "/" stays
// "/". An empty or non-directory path gives an empty string.
QString DataFolderFor(const QString& dataFolder) {
  QString folder = dataFolder;
  while (folder.size() > 1 && (folder.endsWith(u'/') || folder.endsWith(u'\\'))) folder.chop(1);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) return {};
  return folder;
}

void ReadHeaderSlots(ScanHeader& r, const SlotReader& head) {
  for (const auto& f : kHeaderTexts) r.*f.field = head.Text(f.slot);
  r.Transducer = head.Text(layout::kTransducer);
  r.Gain = head.Text(layout::kGain);
  r.ColorDepth = head.Int(layout::kColorDepth).value_or(256);
  r.DPL = head.Int(layout::kDPL).value_or(1024);
  r.Lines = head.Int(layout::kLinesSlot).value_or(0);
}

// Only the eight texts with a patient member are written; Date and Time are left alone.
void WritePatientHeader(SlotWriter& w, const ScanHeader& r) {
  for (const auto& f : kHeaderTexts)
    if (f.patient) w.Text(f.slot, layout::kTextWidth, r.*f.field);
}

// PatNr and Examiner have width 0 and are skipped, as is Sex outside a series.
void ReadOldHeader(ScanHeader& r, const SlotReader& old, CodePage page, bool series) {
  for (const auto& f : kHeaderTexts) {
    if (f.old.width == 0 || (f.old.seriesOnly && !series)) continue;
    r.*f.field = f.old.inCodePage ? Decode(page, old.View(f.old.offset, f.old.width)) : old.Text(f.old.offset, f.old.width);
  }
}

QString OldGainText(int code) {
  // Code 4 gives "26 dB"; a code outside 0 … 15 gives "n.a. dB".
  static constexpr int kGainDb[16] = {22, 20, 14, 8, 26, 24, 18, 12, 28, 26, 20, 14, 40, 38, 32, 26};
  if (code < 0 || code > 15) return QStringLiteral("n.a. dB");
  return QString::number(kGainDb[code]) + QStringLiteral(" dB");
}

// A stem with a separator or NUL, or "." or "..", would not name a plain file inside the folder.
bool IsPlainStem(const QString& stem) {
  return !stem.contains(u'/') && !stem.contains(u'\\') && !stem.contains(QChar(0)) && stem != QStringLiteral(".") &&
         stem != QStringLiteral("..");
}

std::optional<QString> FolderForNewFile(const QString& dataFolder, const std::optional<QString>& stem) {
  const QString folder = DataFolderFor(dataFolder);
  if (folder.isEmpty() || (stem && !IsPlainStem(*stem))) {
    Dialogs().Error(CreateErrorText());
    return std::nullopt;
  }
  return folder;
}

namespace {
QString TimeStampName(const QString& folder, const QDateTime& time, const QString& extension) {
  return folder + u'/' + time.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")) + extension;
}
}  // namespace

// A given stem that already exists needs the user's confirmation; refusing gives nullopt. Without
// a stem, the clock is asked again until the name is unused.
std::optional<QString> NewFileIn(const Clock& clock, const QString& folder, const std::optional<QString>& stem,
                                 const QString& extension) {
  if (stem) {
    const QString name = folder + u'/' + *stem + extension;
    if (QFileInfo::exists(name) && !Dialogs().Confirm(OverwriteQuestionText(name))) return std::nullopt;
    return name;
  }
  QString name = TimeStampName(folder, clock(), extension);
  while (QFileInfo::exists(name)) {
    const QString next = TimeStampName(folder, clock(), extension);
    // The same second again: give the clock time to move on.
    if (next == name) QThread::msleep(20);
    name = next;
  }
  return name;
}

// The block's bytes go to the start of a truncated file; its offset is not used here.
bool CreateFileWith(const QString& path, const SlotWriter& block) {
  if (!block.Unencodable().isEmpty()) {
    Dialogs().Error(UnencodableText(block.Unencodable()));
    return false;
  }
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(block.Bytes()) != block.Bytes().size()) {
    Dialogs().Error(CreateErrorText());
    return false;
  }
  return true;
}

// Always false, so a caller can return its result directly.
bool SaveFailed(const QString& unencodable) {
  if (!unencodable.isEmpty()) Dialogs().Error(UnencodableText(unencodable));
  Dialogs().Error(SaveErrorText());
  return false;
}

}  // namespace zep::data
