#include "viewer/data/ListData.h"

#include "viewer/data/OldFileLayout.h"
#include "viewer/data/ScanFileLayout.h"
#include "viewer/data/ScanHeader.h"
#include "viewer/data/SlotIO.h"

#include <QFile>
#include <fcntl.h>
#include <unistd.h>

namespace zep::data {
namespace {

// The header fields of the listed formats end with the Time slot; old headers are shorter.
constexpr qint64 kHeaderBytes = layout::kTime + layout::kTextWidth;
constexpr qint64 kOldHeaderBytes = 225;

void CopyTexts(const ScanHeader& h, TFileInfo& r) {
  r.PatNr = h.PatNr;
  r.Name = h.Name;
  r.Vorname = h.Vorname;
  r.Birthday = h.Birthday;
  r.Local = h.Local;
  r.Diag = h.Diag;
  r.Examiner = h.Examiner;
  r.Sex = h.Sex;
  r.Date = h.Date;
  r.Time = h.Time;
}

// One open file descriptor that closes itself. Opened without blocking, so that a FIFO in the
// place of a scan never waits for a writer; reading at an offset then fails on it.
class HeaderFile {
 public:
  explicit HeaderFile(const QString& path) {
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  }
  ~HeaderFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  HeaderFile(const HeaderFile&) = delete;
  HeaderFile& operator=(const HeaderFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // Up to length bytes from offset; an empty array when nothing could be read.
  QByteArray ReadAt(qint64 offset, qint64 length) const {
    QByteArray bytes(length, Qt::Uninitialized);
    qint64 done = 0;
    while (done < length) {
      const ssize_t n = ::pread(fd_, bytes.data() + done, static_cast<size_t>(length - done), offset + done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += n;
    }
    bytes.truncate(done);
    return bytes;
  }

 private:
  int fd_ = -1;
};

bool ReadNewHeader(const HeaderFile& file, qint64 size, TFileInfo& record) {
  QByteArray bytes = file.ReadAt(0, kHeaderBytes);
  if (bytes.isEmpty()) return false;
  const SlotReader reader(std::move(bytes), 0);
  ScanHeader header;
  for (const auto& text : kHeaderTexts) header.*text.field = reader.Text(text.slot);
  CopyTexts(header, record);
  if (size > layout::kSkinType)
    record.SkinType = SlotReader(file.ReadAt(layout::kSkinType, layout::kTextWidth), layout::kSkinType).Text(layout::kSkinType);
  else
    record.SkinType = SkinTypeMissingText();
  return true;
}

// Old headers: texts one after the other in the OEM code page. The list reads a sex field in
// every old file, 8 bytes after the diagnosis; the oldest layout has a one byte shorter
// diagnosis, which moves the sex field with it, and no name.
bool ReadOldHeader(const HeaderFile& file, qint64 size, TFileInfo& record) {
  QByteArray bytes = file.ReadAt(0, kOldHeaderBytes);
  if (bytes.isEmpty()) return false;
  const SlotReader old(std::move(bytes), 0);
  auto text = [&](OldTextSlot slot) { return Decode(CodePage::Oem, old.View(slot.offset, slot.width)); };
  const bool zep20 = size == layout::old::kNoHeader;
  OldTextSlot diag = OldSlotOf(&ScanHeader::Diag);
  if (zep20) diag.width -= 1;
  record.Name = zep20 ? OldZep20NameText() : text(OldSlotOf(&ScanHeader::Name));
  record.Vorname = text(OldSlotOf(&ScanHeader::Vorname));
  record.Birthday = text(OldSlotOf(&ScanHeader::Birthday));
  record.Local = text(OldSlotOf(&ScanHeader::Local));
  record.Diag = text(diag);
  record.Sex = text({diag.offset + diag.width + 8, 2});
  return true;
}

}  // namespace

bool IsListedType(std::uint8_t code) {
  switch (code) {
    case ScanType::Scan:
    case ScanType::OldFormat:
    case ScanType::Series:
    case ScanType::OldSeries:
    case ScanType::Raw16:
    case ScanType::XPair:
      return true;
    default:
      return false;
  }
}

ListDataResult ReadListData(const QString& path, qint64 size, TFileInfo& record) {
  record = TFileInfo{};
  record.FileName = path;
  record.FileSize = static_cast<std::uint32_t>(std::clamp<qint64>(size, 0, 0xFFFFFFFF));
  record.Type = ScanTypeCode(size, path);
  if (!IsListedType(record.Type)) return ListDataResult::NotListed;
  const HeaderFile file(path);
  if (!file.IsOpen()) return ListDataResult::Unreadable;
  const bool old = record.Type == ScanType::OldFormat || record.Type == ScanType::OldSeries;
  const bool read = old ? ReadOldHeader(file, size, record) : ReadNewHeader(file, size, record);
  return read ? ListDataResult::Read : ListDataResult::Unreadable;
}

QString OldZep20NameText() { return QStringLiteral("alter ZEP20 Scan"); }
QString SkinTypeMissingText() { return QStringLiteral("n.a."); }

}  // namespace zep::data
