// A series of the fuzzer's bytes loaded and shown as its callers show it: the scan list's
// preview (the first slice's thumbnail), the C-view across all slices at one depth, and each
// slice's samples as the 3D preview hands them to a viewer. The selector byte is that of
// fuzz_series, the second byte the C-view's depth / 4.
#include "viewer/data/fuzz/FuzzSupport.h"

#include "viewer/data/PicInfo3D.h"
#include "viewer/imaging/ColourTables.h"
#include "viewer/imaging/SeriesRender.h"

#include <QImage>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zep;
  if (size < 2) return 0;
  static const imaging::ColourTables tables;
  const std::uint8_t selector = data[0];
  const bool firstSliceOnly = selector & 0x10;
  const int depth = data[1] * 4;
  const QString path = fuzz::Scratch() + QStringLiteral("/preview.3d4");
  fuzz::WriteFile(path, fuzz::Payload(data + 1, size - 1));
  T3DPicInfo series;
  if (!series.LoadSeries(fuzz::ListedSeries(path, selector), firstSliceOnly)) return 0;
  QImage picture;
  if (!imaging::RenderSlice(series, 0, 8, 4, picture, tables) || picture.size() != QSize(256, 96)) std::abort();
  imaging::RenderCView(series, depth, series.SliceCount, picture, 4, tables);
  if (picture.size() != QSize(series.SliceCount, 384)) std::abort();
  std::vector<std::uint8_t> frame(T3DPicInfo::kSliceBytes);
  for (int k = 0; k < series.SliceCount; ++k) std::memcpy(frame.data(), series.Slice(k), frame.size());
  return 0;
}
