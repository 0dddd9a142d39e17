// LoadFromFile and LoadXScan on scan files of every type code whose slots hold the fuzzer's
// bytes; the selector also makes the file shorter than its listed size.
#include "viewer/data/fuzz/FuzzSupport.h"
#include "viewer/data/PicInfo.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr qint64 kSizes[] = {397575, 399612, 399732, 399987, 400242, 401007, 402767, 795982, 1579259,
                             131306, 131307, 131607, 393719};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zep;
  if (size < 1) return 0;
  const QString& dir = fuzz::Scratch();
  const std::uint8_t selector = data[0];
  const qint64 listed = kSizes[(selector & 0x0F) % std::size(kSizes)];
  const bool truncated = selector & 0x10;
  const bool xScan = selector & 0x20;
  const QByteArray payload = fuzz::Payload(data, size);

  // The payload fills the header, and what is left of it the slots behind the samples.
  QByteArray file(truncated ? std::min<qint64>(listed, payload.size()) : listed, '\0');
  const qint64 head = std::min<qint64>({payload.size(), file.size(), 4359});
  std::memcpy(file.data(), payload.constData(), static_cast<std::size_t>(head));
  if (payload.size() > head && file.size() > 397575) {
    const qint64 rest = std::min<qint64>(payload.size() - head, file.size() - 397575);
    std::memcpy(file.data() + 397575, payload.constData() + head, static_cast<std::size_t>(rest));
  }
  const QString path = dir + QStringLiteral("/scan.d4w");
  fuzz::WriteFile(path, file);

  TFileInfo info;
  info.FileName = path;
  info.FileSize = static_cast<std::uint32_t>(listed);
  info.Type = ScanTypeCode(listed, path);
  TPicInfo pic;
  if (xScan) {
    fuzz::WriteFile(path + QStringLiteral("X"), file);
    pic.LoadXScan(info);
  } else {
    pic.LoadFromFile(info);
  }
  // Whatever was read must be consistent enough for the viewer to use.
  if (!pic.Samples.empty() && pic.Samples.size() != 393216u) std::abort();
  return 0;
}
