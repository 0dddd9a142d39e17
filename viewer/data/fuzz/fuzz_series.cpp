// LoadSeries on ".3d4" and old series whose headers hold the fuzzer's bytes. The files are
// written only as far as the payload reaches; the listed size is the full one, as when a file
// is shorter than its slots say.
#include "viewer/data/fuzz/FuzzSupport.h"
#include "viewer/data/PicInfo3D.h"

namespace {

constexpr qint64 kSizes[] = {3937029, 7869189, 11801349, 1313070, 2626140, 3934190, 3936790,
                             3939210, 7868380, 7873580, 11802570, 11810370};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zep;
  if (size < 1) return 0;
  const std::uint8_t selector = data[0];
  const qint64 listed = kSizes[(selector & 0x0F) % std::size(kSizes)];
  const bool firstSliceOnly = selector & 0x10;
  const QString path = fuzz::Scratch() + QStringLiteral("/series.3d4");
  fuzz::WriteFile(path, fuzz::Payload(data, size));
  TFileInfo info;
  info.FileName = path;
  info.FileSize = static_cast<std::uint32_t>(listed);
  info.Type = ScanTypeCode(listed, path);
  T3DPicInfo series;
  if (series.LoadSeries(info, firstSliceOnly)) {
    if (series.Slices.size() < static_cast<std::size_t>(series.SliceCount) * T3DPicInfo::kSliceBytes) std::abort();
  }
  return 0;
}
