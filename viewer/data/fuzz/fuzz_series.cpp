// LoadSeries on ".3d4" and old series whose headers hold the fuzzer's bytes. The files are
// written only as far as the payload reaches; the listed size is the full one, as when a file
// is shorter than its slots say.
#include "viewer/data/fuzz/FuzzSupport.h"
#include "viewer/data/PicInfo3D.h"

#include <algorithm>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zep;
  if (size < 1) return 0;
  const std::uint8_t selector = data[0];
  const bool firstSliceOnly = selector & 0x10;
  const QString path = fuzz::Scratch() + QStringLiteral("/series.3d4");
  const QByteArray payload = fuzz::Payload(data, size);
  fuzz::WriteFile(path, payload);
  T3DPicInfo series;
  if (series.LoadSeries(fuzz::ListedSeries(path, selector), firstSliceOnly)) {
    // A loaded series has a first slice, and room for every slice it counts.
    if (series.SliceCount < 1) std::abort();
    if (series.Slices.size() < static_cast<std::size_t>(series.SliceCount) * T3DPicInfo::kSliceBytes) std::abort();
    if (series.TypeCode == ScanType::Series) {
      // Never more slices than a series is given, whatever its header states; the slices are
      // the file's bytes after the header as far as it reaches, the rest value beyond.
      if (series.SliceCount > T3DPicInfo::kMaxSlices) std::abort();
      if (series.Slices.size() != static_cast<std::size_t>(series.SliceCount) * T3DPicInfo::kSliceBytes) std::abort();
      const std::size_t inFile =
          std::min<std::size_t>(static_cast<std::size_t>(std::max<qsizetype>(payload.size() - layout::kSlices, 0)),
                                series.Slices.size());
      if (inFile > 0 && std::memcmp(series.Slices.data(), payload.constData() + layout::kSlices, inFile) != 0)
        std::abort();
      if (inFile < series.Slices.size() && (series.Slices[inFile] != 127 || series.Slices.back() != 127)) std::abort();
    }
  }
  return 0;
}
