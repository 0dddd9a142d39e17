#pragma once
// The series record: a stack of 10, 20 or 30 parallel B-scans of one skin area, read from a
// ".3d4" file or an old series of concatenated old scans.
//
// Slices: slice k occupies Slices[k * 393216 … k * 393216 + 393215], laid out like
// TPicInfo::Samples (Slices[k * 393216 + line * 1024 + sample]).
#include "viewer/data/FileInfo.h"
#include "viewer/data/ScanFileLayout.h"
#include "viewer/data/ScanHeader.h"

#include "common/Clock.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace zep {

class T3DPicInfo : public ScanHeader {
 public:
  static constexpr std::size_t kSliceBytes = layout::kSampleBytes;
  // The most slices a series is given: more than any series holds would only exhaust the
  // memory, so a header that states more loads its first kMaxSlices.
  static constexpr int kMaxSlices = 256;

  // The whole slices a ".3d4" file of this size holds after its header.
  static qint64 WholeSlicesIn(qint64 fileSize);
  // How many slices a ".3d4" file is loaded with: the count its header states, at most
  // kMaxSlices; with no count stated (0 or less), the whole slices it holds, at most kMaxSlices.
  // 0: nothing to load.
  static int SlicesToLoad(int statedCount, qint64 fileSize);

  T3DPicInfo();  // Create: constructs and clears

  int SliceCount = 0;
  // The count the SliceCount slot of a ".3d4" file states, 0 when it states none (0, below 0,
  // no number); SliceCount is what was loaded. 0 for every other series.
  int StatedSliceCount = 0;
  double SliceSpacing = 0;  // millimetres
  std::vector<std::uint8_t> Slices;

  std::uint8_t Sample(int slice, int line, int sample) const {
    return Slices[static_cast<std::size_t>(slice) * kSliceBytes + static_cast<std::size_t>(line) * layout::kSamplesPerLine +
                  static_cast<std::size_t>(sample)];
  }
  const std::uint8_t* Slice(int slice) const { return Slices.data() + static_cast<std::size_t>(slice) * kSliceBytes; }

  void Clear();
  // SliceCount := n; only for TypeCode 2 are the slices made anew (n × 393216, all 127).
  // False when n slices cannot be had (more than any series holds, or no memory).
  bool SetSliceCount(int n);
  // Slices for 10, 20 or 30 slices (class 2, 3, 4), all 127; a class below 2 leaves one byte.
  void AllocOldSeries(int sliceClass);
  void SetSampleRate(double megahertz);

  // After a successful load the series holds at least one slice (SlicesToLoad for a ".3d4"
  // file); a ".3d4" file that states no count and holds no whole slice does not load. Nothing
  // is read past the end of the file.
  bool LoadSeries(const TFileInfo& info, bool firstSliceOnly = false);
  // A new ".3d4" file in dataFolder (stem + ".3d4", or the clock's date and time).
  QString CreateSeriesFile(const Clock& clock, const QString& dataFolder, const std::optional<QString>& stem);
  bool SaveSeriesHeader();

 private:
  bool ReadSeriesFile(const TFileInfo& info);
  bool LoadOldSeries(const TFileInfo& info, bool firstSliceOnly);
};

}  // namespace zep
