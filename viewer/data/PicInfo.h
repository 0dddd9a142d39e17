#pragma once
// The scan record: one scan in memory (patient fields, acquisition values, 384 × 1024 samples,
// six measurement slots) and the operations that read and write its scan file.
//
// Samples: Samples[line * 1024 + sample], line 0 … 383 (line 0 first in the file, shown at the
// bottom of the picture), sample 0 … 1023 growing with depth; unsigned, centred on 127/128.
#include "viewer/data/FileInfo.h"
#include "viewer/data/ScanFileLayout.h"
#include "viewer/data/ScanHeader.h"

#include "common/Clock.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zep {

// The 786432 16-bit samples of a 16-bit scan: RawSamples[line * 2048 + s], 12 significant bits
// centred on 2048. Until something is written they read as 127 each; the block is made only
// when written, since every load resets it and only 16-bit scans fill it.
class TRawSamples {
 public:
  static constexpr std::size_t kCount = layout::kRawSampleCount;
  static constexpr std::uint16_t kFill = 127;

  std::size_t size() const { return kCount; }
  std::uint16_t operator[](std::size_t i) const { return values_.empty() ? kFill : values_[i]; }
  // Writable access makes the block (all 127) first.
  std::uint16_t& operator[](std::size_t i) { return Materialise()[i]; }
  std::uint16_t* data() { return Materialise().data(); }
  // Every value 127 again.
  void Reset() { values_.clear(); }
  // Whether anything has been written since the last Reset.
  bool IsMade() const { return !values_.empty(); }
  bool operator==(const TRawSamples& other) const;

 private:
  std::vector<std::uint16_t>& Materialise();
  std::vector<std::uint16_t> values_;
};

class TPicInfo : public ScanHeader {
 public:
  static constexpr int kSlots = 6;
  static constexpr int kMaxPoints = 10000;
  using SlotInts = std::array<int, kSlots>;
  using SlotTexts = std::array<QString, kSlots>;

  // Create: constructs and clears.
  TPicInfo();

  // ---- fields of the scan file beyond its header ----
  int FormatVersion = 0;
  std::uint8_t SampleBlock = 0;  // 2 when Samples holds 393216 bytes
  TRawSamples RawSamples;        // code 7 only
  std::vector<std::uint8_t> Samples;
  SlotInts SlotX1{}, SlotY1{}, SlotX2{}, SlotY2{};
  SlotTexts SlotName;
  QString PictureType;
  SlotInts SlotSpare{};
  SlotTexts SlotDensity;
  std::array<QString, 12> SlotPicture;  // entries 0 … 5 used
  int LogCount = 0;
  QString SkinType;
  QString FileVersion;
  QString ScanCount;
  QString SystemSN;
  QString ApplSN;
  int ScanDuration = 0;          // seconds, M-mode scans
  double StoredSampleRate = 0;   // as read, before the depth correction
  int NominalDepth = 0;          // micrometres
  QString Misc1;
  QString Misc2;
  QString Comment;
  QString LoopGain;
  SlotInts SlotPhaseLine{}, SlotLoopFrame{}, SlotKind{};
  int DeviceCode = 1;

  // ---- working values of the evaluations (never in the scan file) ----
  int CameraImageIndex = 0;      // camera picture on show
  int CameraImageCount = 0;
  int ContourSensLeft = 0;
  int ContourSensRight = 0;
  int ContourSetting = 0;
  double DensityFrom = 0;        // density factor range
  double DensityTo = 0;
  int PhaseSensitivity = 0;
  double SoftTGC = 0;            // software TGC in dB/mm; Clear sets 0
  // Outline of an area or path measurement in viewer pixels; PointLast = index of the last
  // point (-1 none); scale factors as stored in point files, -1 unknown; Clear sets both 1000.
  std::vector<int> PointX = std::vector<int>(kMaxPoints, 0);
  std::vector<int> PointY = std::vector<int>(kMaxPoints, 0);
  int PointLast = -1;
  int PointScaleX = 1000;
  int PointScaleY = 1000;
  std::array<QString, 12> AnalysisText;  // skin analysis results R1 … R12
  std::array<QString, 4> AreaClassText;  // density classes of the area measurement

  // ---- sample access ----
  std::uint8_t Sample(int line, int sample) const {
    return Samples[static_cast<std::size_t>(line) * layout::kSamplesPerLine + static_cast<std::size_t>(sample)];
  }
  const std::uint8_t* Line(int line) const { return Samples.data() + static_cast<std::size_t>(line) * layout::kSamplesPerLine; }

  // ---- operations ----
  void Clear();
  // Class 2: 393216 samples, all 127, SampleBlock 2; below 2: no samples. RawSamples all 127.
  void AllocSamples(int sizeClass);
  void Assign(const TPicInfo& source);
  void SetSampleRate(double megahertz);

  bool LoadFromFile(const TFileInfo& info);
  bool LoadOldFormat(const TFileInfo& info);
  bool LoadXScan(const TFileInfo& info);
  // NominalDepth and the sample rate from the nominal-depth slot's text, as the loader derives
  // them (the table of selectable depths, StoredSampleRate otherwise, then the speed-of-sound
  // correction). The scan-loop frames carry the same text.
  void ApplyDepthCorrection(const QByteArray& nominalSlot);

  // A new scan file in dataFolder: stem + " " + scanCounter + ".d4w", or without a stem the
  // clock's date and time; Date and Time from the clock. Returns the path or "NO_FILE".
  QString CreateScanFile(const Clock& clock, const QString& dataFolder, int scanCounter,
                         const std::optional<QString>& stem, int systemSerial = 0);
  bool SaveScanInfo();
  bool SavePatientHeader(const TPatientData& patient);
  bool RepairHeader();

  // Patient data of the record as a log entry / taken over from one.
  TPatientData PatientData() const;
  void SetPatientData(const TPatientData& patient);

  // ---- patient log (FileName + ".log") ----
  QString LogFileName() const { return FileName + ".log"; }
  bool HasPatientLog() const;
  // Counts the entries into LogCount; returns the list items of entries 1 … LogCount
  // (Date - hh:mm - Changer); the dialog puts "Original Information" before them.
  QStringList ListLogEntries();
  // The values of entry n (0 = original information); missing keys give empty fields.
  TPatientData ShowLogEntry(int entry) const;
  // Appends entry LogCount + 1, dated by the clock (and entry 0 from the record's fields when
  // LogCount is 0).
  bool WriteLogEntry(const Clock& clock, const QString& changer, const TPatientData& newValues);

  // ---- measurement and point files beside the scan ----
  bool SaveMeasurementText();  // FileName + ".txt"
  bool SaveAnalysisText();     // FileName + "_ANALYZE.txt"
  bool SaveAreaText();         // FileName + "_AREA_Measurement.txt"
  bool SavePointFile(int slot);  // FileName + ".2poly" + slot
  bool LoadPointFile(int slot);  // ".poly" + slot (old), then ".2poly" + slot

 private:
  bool ReadScanFile(const TFileInfo& info);
  bool ReadRaw16File(const TFileInfo& info);
  void ApplyNewestLogEntry(bool allFields);
};

// The patient texts a scan file keeps behind its samples (the other four are in the header).
inline constexpr TextField<TPicInfo> kTrailerPatientTexts[] = {
    {"SkinType", &TPicInfo::SkinType, &TPatientData::SkinType, layout::kSkinType},
    {"Misc1", &TPicInfo::Misc1, &TPatientData::Misc1, layout::kMisc1},
    {"Misc2", &TPicInfo::Misc2, &TPatientData::Misc2, layout::kMisc2},
    {"Comment", &TPicInfo::Comment, &TPatientData::Comment, layout::kComment},
};

// The messages of the scan file operations.
QString LoadErrorText();    // "Fehler beim Laden der ausgewaehlten Bilddatei.\rBitte versuchen Sie es erneut."
QString CreateErrorText();  // "Fehler beim Erzeugen der Datendatei.\rBitte versuchen Sie es erneut."
QString SaveErrorText();    // "Fehler beim Speichern.\rBitte versuchen Sie es erneut."
QString OverwriteQuestionText(const QString& fileName);  // "Die Datei <%s> existiert bereits.\r…"

}  // namespace zep
