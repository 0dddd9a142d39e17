#pragma once
// Byte offsets and widths of the scan file (".d4w", format version 9, 402767 bytes) and of the
// series file (".3d4"). Every value is text in a fixed slot; the samples are one raw block.
// The older layouts are in OldFileLayout.h, the text fields of the header in ScanHeader.h.
#include <cstdint>

namespace zep::layout {

inline constexpr int kLines = 384;
inline constexpr int kSamplesPerLine = 1024;
inline constexpr int kSampleBytes = kLines * kSamplesPerLine;          // 393216
inline constexpr int kRawSamplesPerLine = 2048;
inline constexpr int kRawSampleCount = kLines * kRawSamplesPerLine;    // 786432
inline constexpr int kRawSampleBytes = kRawSampleCount * 2;            // 1572864

inline constexpr int kTextWidth = 255;  // the common slot width
inline constexpr int kShortWidth = 8;   // the versions, DeviceCode and the numbers of the measurement slots

inline constexpr int kFormatVersion = 0;
inline constexpr int kFileVersion = 8;
inline constexpr int kCreatorVersion = 16;    // not read back
inline constexpr int kPatNr = 24;             // then Name, Vorname, Birthday, Local, Diag, Examiner, Sex, Date, Time
inline constexpr int kName = 279;
inline constexpr int kVorname = 534;
inline constexpr int kBirthday = 789;
inline constexpr int kLocal = 1044;
inline constexpr int kDiag = 1299;
inline constexpr int kExaminer = 1554;
inline constexpr int kSex = 1809;
inline constexpr int kDate = 2064;
inline constexpr int kTime = 2319;
inline constexpr int kSampleRate = 2574;
inline constexpr int kTransducer = 2829;
inline constexpr int kGain = 3084;
inline constexpr int kColorDepth = 3339;
inline constexpr int kDPL = 3594;
inline constexpr int kLinesSlot = 3849;       // read as 255 wide
inline constexpr int kLinesWidth = 128;       // as written: M-mode scans keep ScanDuration in the rest
inline constexpr int kScanDuration = 3977;    // M-mode scans only
inline constexpr int kScanDurationWidth = 127;
inline constexpr int kSoundSpeed = 4104;
inline constexpr int kSamples = 4359;         // 393216 (1572864 in 16-bit scans)
inline constexpr int kPictureType = 397575;
inline constexpr int kSlotCoords = 397830;    // per slot X1, X2, Y1, Y2
inline constexpr int kSlotName = 398022;      // 6 × 255
inline constexpr int kSystemSN = 399552;      // 20
inline constexpr int kScanCount = 399572;     // 20
inline constexpr int kApplSN = 399592;        // 20
inline constexpr int kSerialWidth = 20;
inline constexpr int kSlotSpare = 399612;     // 6 × 8
inline constexpr int kSlotPicture = 399660;   // 6 × 12
inline constexpr int kSlotPictureWidth = 12;
inline constexpr int kSkinType = 399732;
inline constexpr int kNominalDepth = 399987;
inline constexpr int kMisc1 = 400242;
inline constexpr int kMisc2 = 400497;
inline constexpr int kComment = 400752;
inline constexpr int kSlotPhaseLine = 401007; // 6 × 8
inline constexpr int kSlotLoopFrame = 401055; // 6 × 8
inline constexpr int kSlotKind = 401103;      // 6 × 8
inline constexpr int kDeviceCode = 401727;    // 8
inline constexpr int kSlotDensity = 401767;   // 6 × 30
inline constexpr int kSlotDensityWidth = 30;
inline constexpr int kScanFileSize = 402767;

// Where slot `slot` (0 … 5) of a measurement-slot array lies.
constexpr int SlotOffset(int base, int slot, int width) { return base + slot * width; }
// The coordinates of a slot: which 0 … 3 for X1, X2, Y1, Y2.
inline constexpr int kSlotCoordsWidth = 4 * kShortWidth;
constexpr int CoordOffset(int slot, int which) { return kSlotCoords + slot * kSlotCoordsWidth + which * kShortWidth; }

// What the NominalDepth slot holds on scanners with selectable depth (micrometres), and the
// sample rate that gives exactly that depth.
struct DepthRate {
  int depthUm;
  int rateMHz;
};
inline constexpr DepthRate kDepthRates[] = {{800, 1000}, {1600, 500}, {2000, 400}, {3200, 250}, {4000, 200},
                                            {5000, 160}, {6400, 125}, {8000, 100}, {16000, 50}, {42000, 19}};

// What this system writes: its version as the creator's, and the format version.
inline constexpr char kCreator[] = "5.36";
inline constexpr int kWrittenFormatVersion = 9;

// 16-bit scans keep their trailer values inside the raw sample block.
inline constexpr int kRaw16PictureType = 790791;
inline constexpr int kRaw16FileSize = 1579259;
inline constexpr int kXPairFileSize = 795982;

// The size a scan file of each format version 0 … 9 has: the versions grew the file by slots
// at its end, and a version that added none inside the file keeps the size before it.
inline constexpr int kScanFileSizeOfVersion[] = {397575, 397575, 399612, 399732, 399987,
                                                 400242, 400242, 401007, 402767, 402767};

// Series file (".3d4"): the scan file's header, then SliceCount and SliceSpacing, then slices.
inline constexpr int kSliceCount = 4359;
inline constexpr int kSliceSpacing = 4614;
inline constexpr int kSlices = 4869;

// Series, old and new, hold 10, 20 or 30 slices.
inline constexpr int kSeriesSliceCounts[] = {10, 20, 30};
constexpr std::int64_t SeriesFileSize(int slices) { return kSlices + std::int64_t(slices) * kSampleBytes; }

}  // namespace zep::layout
