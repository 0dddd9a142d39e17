#include "viewer/data/ListData.h"

#include "viewer/data/ScanFileLayout.h"
#include "viewer/data/SlotIO.h"

#include <QFile>
#include <fcntl.h>
#include <unistd.h>

namespace zep::data {
namespace {

// The header fields of the listed formats end with the Time slot; old headers are shorter.
constexpr qint64 kHeaderBytes = layout::kTime + layout::kTextWidth;
constexpr qint64 kOldHeaderBytes = 225;
constexpr qint64 kOldZep20Size = 131306;

// One open file descriptor that closes itself. Opened without blocking, so that a FIFO in the
// place of a scan never waits for a writer; reading at an offset then fails on it.
class RegularFile {
 public:
  explicit RegularFile(const QString& path) {
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  }
  ~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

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

bool ReadNewHeader(const RegularFile& file, qint64 size, TFileInfo& record) {
  QByteArray bytes = file.ReadAt(0, kHeaderBytes);
  if (bytes.isEmpty()) return false;
  const SlotReader header(std::move(bytes), 0);
  record.PatNr = header.Text(layout::kPatNr);
  record.Name = header.Text(layout::kName);
  record.Vorname = header.Text(layout::kVorname);
  record.Birthday = header.Text(layout::kBirthday);
  record.Local = header.Text(layout::kLocal);
  record.Diag = header.Text(layout::kDiag);
  record.Examiner = header.Text(layout::kExaminer);
  record.Sex = header.Text(layout::kSex);
  record.Date = header.Text(layout::kDate);
  record.Time = header.Text(layout::kTime);
  if (size > layout::kSkinType)
    record.SkinType = SlotReader(file.ReadAt(layout::kSkinType, layout::kTextWidth), layout::kSkinType).Text(layout::kSkinType);
  else
    record.SkinType = SkinTypeMissingText();
  return true;
}

// Old headers: OEM texts one after the other; the oldest layout has a one byte shorter
// diagnosis, which moves the sex field with it.
bool ReadOldHeader(const RegularFile& file, qint64 size, TFileInfo& record) {
  QByteArray bytes = file.ReadAt(0, kOldHeaderBytes);
  if (bytes.isEmpty()) return false;
  const SlotReader old(std::move(bytes), 0);
  auto text = [&](qint64 offset, int width) { return Decode(CodePage::Oem, old.View(offset, width)); };
  const bool zep20 = size == kOldZep20Size;
  const int diagWidth = zep20 ? 73 : 74;
  record.Name = zep20 ? OldZep20NameText() : text(2, 26);
  record.Vorname = text(28, 16);
  record.Birthday = text(44, 16);
  record.Local = text(60, 81);
  record.Diag = text(141, diagWidth);
  record.Sex = text(141 + diagWidth + 8, 2);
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
  const RegularFile file(path);
  if (!file.IsOpen()) return ListDataResult::Unreadable;
  const bool old = record.Type == ScanType::OldFormat || record.Type == ScanType::OldSeries;
  const bool read = old ? ReadOldHeader(file, size, record) : ReadNewHeader(file, size, record);
  return read ? ListDataResult::Read : ListDataResult::Unreadable;
}

QString OldZep20NameText() { return QStringLiteral("alter ZEP20 Scan"); }
QString SkinTypeMissingText() { return QStringLiteral("n.a."); }

}  // namespace zep::data
