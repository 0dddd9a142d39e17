// LoadPointFile on old (".poly") and new (".2poly") point files of the fuzzer's bytes.
#include "viewer/data/fuzz/FuzzSupport.h"
#include "viewer/data/PicInfo.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zep;
  // Without a selector byte there is nothing to choose from, so the input is skipped.
  if (size < 1) return 0;
  const QString scan = fuzz::Scratch() + QStringLiteral("/points.d4w");
  // Both point files of slot 1 are removed first, so a bit clear in this selector never leaves the
  // previous input's file behind.
  QFile::remove(scan + QStringLiteral(".poly1"));
  QFile::remove(scan + QStringLiteral(".2poly1"));
  const QByteArray payload = fuzz::Payload(data, size);
  if (data[0] & 1) fuzz::WriteFile(scan + QStringLiteral(".poly1"), payload);
  if (data[0] & 2) fuzz::WriteFile(scan + QStringLiteral(".2poly1"), payload);
  TPicInfo pic;
  pic.FileName = scan;
  // A load that succeeds must stay inside the point array.
  if (pic.LoadPointFile(1) && pic.PointLast >= TPicInfo::kMaxPoints) std::abort();
  return 0;
}
