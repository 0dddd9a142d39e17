#pragma once
// Byte layouts of the older files the system still reads: four single-scan layouts (type code
// 1), told apart by their size, and old series (type code 3), which are old scans one after
// the other. Where their header keeps the patient texts is listed in ScanHeader.h.
#include "viewer/data/ScanFileLayout.h"

#include <cstdint>
#include <optional>

namespace zep::layout::old {

// ---- single scans ----

inline constexpr int kNoHeader = 131306;     // no texts; samples from 242
inline constexpr int kTextsOnly = 131307;    // the patient texts; samples from 243
inline constexpr int kWithValues = 131607;   // the texts and the acquisition values; samples from 543
inline constexpr int kAllLines = 393719;     // as kWithValues, with all 384 lines
inline constexpr int kScanSizes[] = {kNoHeader, kTextsOnly, kWithValues, kAllLines};

constexpr int SamplesStart(std::int64_t size) { return size == kNoHeader ? 242 : size == kTextsOnly ? 243 : 543; }

// The three smaller layouts keep 128 lines, each shown three times: 127 of 1024 bytes and a
// last one of which 1008 bytes are read.
inline constexpr int kStoredLines = 128;
inline constexpr int kStoredLineBytes = 1024;
inline constexpr int kLastLineBytes = 1008;

// kAllLines keeps its 384 lines as a first block to sample 0 and four blocks after it. The
// loader puts the four at kBlockSamples; the scan list's preview one sample earlier each.
inline constexpr int kFirstBlockBytes = 131056;
inline constexpr int kBlockBytes = 65528;
inline constexpr int kBlockSamples[] = {131064, 196600, 262136, 327672};
inline constexpr int kPreviewBlockSamples[] = {131063, 196599, 262135, 327671};

// The acquisition values: 16-bit unsigned little-endian words after a base offset, in the
// scans kWithValues and kAllLines and in each block of the series kValuesBlock.
inline constexpr int kScanValues = 283;
inline constexpr int kSeriesValues = 393459;
inline constexpr int kValueDPL = 0;
inline constexpr int kValueLines = 2;
inline constexpr int kValueGainCode = 4;
inline constexpr int kValueTransducer = 6;    // scans: tenths of MHz; series: MHz
inline constexpr int kValueSampleRate = 8;    // scans: a rate code; series: MHz
inline constexpr int kValueColorDepth = 14;

// ---- series ----

inline constexpr int kTripledBlock = 131307;  // 128 lines, each shown three times
inline constexpr int kPlainBlock = 393419;    // 384 lines
inline constexpr int kValuesBlock = 393679;   // 384 lines and the acquisition values
inline constexpr int kSeriesBlocks[] = {kTripledBlock, kPlainBlock, kValuesBlock};

// Each block keeps its lines from 243 on, 1008 bytes of each; 16 bytes lie between two lines,
// only 8 after the lines 127, 191, 255 and 319 of the 384-line blocks.
inline constexpr int kSeriesSamples = 243;
inline constexpr int kSeriesLineBytes = 1008;
constexpr int SeriesLineStride(int block, int line) {
  const bool quarterEnd = line == 127 || line == 191 || line == 255 || line == 319;
  return kSeriesLineBytes + (block != kTripledBlock && quarterEnd ? 8 : 16);
}

struct SeriesShape {
  int blockSize;
  int slices;
};

// The old series a file of this size is, if any.
constexpr std::optional<SeriesShape> SeriesShapeOf(std::int64_t fileSize) {
  for (int block : kSeriesBlocks)
    for (int n : kSeriesSliceCounts)
      if (fileSize == std::int64_t(block) * n) return SeriesShape{block, n};
  return std::nullopt;
}

}  // namespace zep::layout::old
