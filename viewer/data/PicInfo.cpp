/*
 * Moves a scan record, TPicInfo, between memory and the scan files on disk. LoadFromFile clears
 * the record, sets its type code and dispatches on it to the reader for current scans and X pairs,
 * 16-bit raw scans or old single scans; LoadXScan reads the companion file whose name ends in "X".
 * The current-layout readers take the header first, then the samples, then the slots behind them
 * as far as the file's format version provides, and last overlay the newest patient log entry.
 * CreateScanFile makes a new full-size file, while the Save and Repair methods patch fixed-offset
 * blocks of an existing scan file in place and grow it to full size.
 */
#include "viewer/data/PicInfo.h"

#include "viewer/data/OldFileLayout.h"
#include "viewer/data/PatientLog.h"
#include "viewer/data/SlotIO.h"
#include "viewer/data/SystemDateTime.h"

#include "common/Dialogs.h"
#include "common/RegularFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <bit>
#include <cstring>

namespace zep {

using data::ReadAt;
using data::SlotReader;
using data::SlotWriter;
namespace L = layout;

QString LoadErrorText() {
  return QCoreApplication::translate("TPicInfo", "Fehler beim Laden der ausgewaehlten Bilddatei.\rBitte versuchen Sie es erneut.");
}
QString CreateErrorText() {
  return QCoreApplication::translate("TPicInfo", "Fehler beim Erzeugen der Datendatei.\rBitte versuchen Sie es erneut.");
}
QString SaveErrorText() {
  return QCoreApplication::translate("TPicInfo", "Fehler beim Speichern.\rBitte versuchen Sie es erneut.");
}
QString OverwriteQuestionText(const QString& fileName) {
  return QCoreApplication::translate("TPicInfo", "Die Datei <%1> existiert bereits.\rSoll die Datei ueberschrieben werden?")
      .arg(fileName);
}

// ---------------------------------------------------------------------------------------------
// TRawSamples

std::vector<std::uint16_t>& TRawSamples::Materialise() {
  // Allocates all kCount values with kFill on first use; later calls return the same storage
  // unchanged.
  if (values_.empty()) values_.assign(kCount, kFill);
  return values_;
}

bool TRawSamples::operator==(const TRawSamples& other) const {
  // Two unmaterialised sets compare equal without a loop; otherwise all kCount indices are
  // compared through operator[], also when only one side is materialised.
  if (values_.empty() && other.values_.empty()) return true;
  for (std::size_t i = 0; i < kCount; ++i)
    if ((*this)[i] != other[i]) return false;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Record basics

namespace {

using L::CoordOffset;
using L::SlotOffset;

// A number array of the measurement slots: slot i's 8-byte slot lies at base + i * stride.
struct SlotNumbers {
  TPicInfo::SlotInts TPicInfo::*field;
  int base;
  int stride;
  int fallback;  // for a text that is no number
  // Example: with base 1000 and stride 8, slot 3 lies at 1000 + 3 * 8 = 1024.
  int Offset(int slot) const { return base + slot * stride; }
};

// Each coordinate array starts at CoordOffset(0, k) for its own index k and steps by
// kSlotCoordsWidth from slot to slot.
constexpr SlotNumbers kCoordinates[] = {{&TPicInfo::SlotX1, CoordOffset(0, 0), L::kSlotCoordsWidth, 0},
                                        {&TPicInfo::SlotX2, CoordOffset(0, 1), L::kSlotCoordsWidth, 0},
                                        {&TPicInfo::SlotY1, CoordOffset(0, 2), L::kSlotCoordsWidth, 0},
                                        {&TPicInfo::SlotY2, CoordOffset(0, 3), L::kSlotCoordsWidth, 0}};
// SlotSpare falls back to -1, the value Clear fills it with; the other arrays fall back to 0.
constexpr SlotNumbers kSpare = {&TPicInfo::SlotSpare, L::kSlotSpare, L::kShortWidth, -1};
constexpr SlotNumbers kExtras[] = {{&TPicInfo::SlotPhaseLine, L::kSlotPhaseLine, L::kShortWidth, 0},
                                   {&TPicInfo::SlotLoopFrame, L::kSlotLoopFrame, L::kShortWidth, 0},
                                   {&TPicInfo::SlotKind, L::kSlotKind, L::kShortWidth, 0}};

void ReadNumbers(TPicInfo& r, const SlotReader& tail, const SlotNumbers& numbers) {
  // Every array is read kShortWidth wide whatever its stride, and a slot whose text is no number
  // takes the array's fallback.
  for (int i = 0; i < TPicInfo::kSlots; ++i)
    (r.*numbers.field)[static_cast<std::size_t>(i)] = tail.Int(numbers.Offset(i), L::kShortWidth).value_or(numbers.fallback);
}

void WriteNumbers(SlotWriter& w, const TPicInfo& r, const SlotNumbers& numbers) {
  for (int i = 0; i < TPicInfo::kSlots; ++i)
    w.Int(numbers.Offset(i), L::kShortWidth, (r.*numbers.field)[static_cast<std::size_t>(i)]);
}

}  // namespace

TPicInfo::TPicInfo() { Clear(); }

void TPicInfo::Clear() {
  ClearHeader();
  FormatVersion = 0;
  RawSamples.Reset();
  Samples.clear();
  SlotX1.fill(0);
  SlotY1.fill(0);
  SlotX2.fill(0);
  SlotY2.fill(0);
  for (QString& name : SlotName) name.clear();
  PictureType = QStringLiteral("B-Scan");
  SlotSpare.fill(-1);
  SlotDensity.fill(QStringLiteral("-1"));
  // All twelve entries are set: slots below kSlots get "ptB", the rest are emptied.
  for (int i = 0; i < 12; ++i) SlotPicture[static_cast<std::size_t>(i)] = i < kSlots ? QStringLiteral("ptB") : QString();
  LogCount = 0;
  FileVersion = QStringLiteral("n.a.");
  ScanCount = QStringLiteral("n.a.");
  SystemSN = QStringLiteral("n.a.");
  ApplSN = QStringLiteral("n.a.");
  ScanDuration = 0;
  NominalDepth = 0;
  SlotPhaseLine.fill(0);
  SlotLoopFrame.fill(0);
  SlotKind.fill(0);
  DeviceCode = 1;
  SoftTGC = 0;
  PointScaleX = 1000;
  PointScaleY = 1000;
}

void TPicInfo::AllocSamples(int sizeClass) {
  Samples.clear();
  // Only size class 2 allocates, kSampleBytes bytes of 127; any other class leaves Samples empty
  // and SampleBlock as it was, while RawSamples is reset in every case.
  if (sizeClass == 2) {
    Samples.assign(L::kSampleBytes, 127);
    SampleBlock = 2;
  }
  RawSamples.Reset();
}

void TPicInfo::SetSampleRate(double megahertz) {
  SampleRate = megahertz;
  // Rates beyond any digitiser give no depth, as do rates below 1 MHz.
  const double t = std::abs(megahertz) < 1e15 ? std::trunc(megahertz) : 0.0;
  // Depth comes from the whole-MHz part: 100 gives 8000, and 12.5 is cut to 12 and gives 66666.67.
  // PixelArea divides it by 1024 or 1008 by type: 8000 / 1024 * 100 / 3 ≈ 260.42 for a current
  // scan, 8000 / 1008 * 100 / 3 ≈ 264.55 for an old one; other types get 0.
  Depth = t > 0 ? (800.0 / t) * 1000.0 : 0.0;
  if (TypeCode == ScanType::Scan || TypeCode == ScanType::SeriesFrame)
    PixelArea = Depth / 1024.0 * 100.0 / 3.0;
  else if (TypeCode == ScanType::OldFormat || TypeCode == ScanType::OldSeriesFrame)
    PixelArea = Depth / 1008.0 * 100.0 / 3.0;
  else
    PixelArea = 0;
}

void TPicInfo::Assign(const TPicInfo& s) {
  ScanHeader::operator=(s);
  // Depth and PixelArea follow the rate, whatever the source holds.
  SetSampleRate(s.SampleRate);
  FormatVersion = s.FormatVersion;
  // Samples are copied only from a source holding a full class-2 block; otherwise the target keeps
  // the 127 fill AllocSamples gave it, or stays empty for other classes.
  AllocSamples(s.SampleBlock);
  if (s.SampleBlock == 2 && s.Samples.size() == Samples.size()) Samples = s.Samples;
  RawSamples = s.RawSamples;
  SlotX1 = s.SlotX1;
  SlotY1 = s.SlotY1;
  SlotX2 = s.SlotX2;
  SlotY2 = s.SlotY2;
  SlotName = s.SlotName;
  SlotSpare = s.SlotSpare;
  SlotDensity = s.SlotDensity;
  SlotPicture = s.SlotPicture;
  SlotPhaseLine = s.SlotPhaseLine;
  SlotLoopFrame = s.SlotLoopFrame;
  SlotKind = s.SlotKind;
  PictureType = s.PictureType;
  LogCount = s.LogCount;
  for (const auto& f : kTrailerPatientTexts) this->*f.field = s.*f.field;
  FileVersion = s.FileVersion;
  DeviceCode = s.DeviceCode;
}

TPatientData TPicInfo::PatientData() const {
  TPatientData p;
  // Only header texts with a patient counterpart take part; SetPatientData writes back through the
  // same two tables, so the two functions mirror each other.
  for (const auto& f : kHeaderTexts)
    if (f.patient) p.*f.patient = this->*f.field;
  for (const auto& f : kTrailerPatientTexts) p.*f.patient = this->*f.field;
  return p;
}

void TPicInfo::SetPatientData(const TPatientData& p) {
  for (const auto& f : kHeaderTexts)
    if (f.patient) this->*f.field = p.*f.patient;
  for (const auto& f : kTrailerPatientTexts) this->*f.field = p.*f.patient;
}

// ---------------------------------------------------------------------------------------------
// Loading

namespace {

// The header slots from 24 to 4358 that every reader of the scan layout takes.
void ReadHeader(TPicInfo& r, const SlotReader& head) {
  data::ReadHeaderSlots(r, head);
  // A rate slot that is no number gives 0, and with it zero Depth and PixelArea; a sound speed
  // that is no number is taken as 1580.
  r.SetSampleRate(head.Float(L::kSampleRate).value_or(0.0));
  r.SoundSpeed = head.Float(L::kSoundSpeed).value_or(1580.0);
}

// PictureType, the slot coordinates and SlotName (format version 2).
void ReadSlotCoordinates(TPicInfo& r, const SlotReader& tail, bool withPictureType) {
  // LoadXScan passes false, leaving PictureType as Clear set it.
  if (withPictureType) r.PictureType = tail.Text(L::kPictureType);
  for (const SlotNumbers& coordinate : kCoordinates) ReadNumbers(r, tail, coordinate);
  for (int i = 0; i < TPicInfo::kSlots; ++i)
    r.SlotName[static_cast<std::size_t>(i)] = tail.Text(SlotOffset(L::kSlotName, i, L::kTextWidth));
}

// SlotSpare and SlotPicture (format version 3).
void ReadSlotSpareAndPicture(TPicInfo& r, const SlotReader& tail) {
  ReadNumbers(r, tail, kSpare);
  for (int i = 0; i < TPicInfo::kSlots; ++i)
    r.SlotPicture[static_cast<std::size_t>(i)] =
        tail.Text(SlotOffset(L::kSlotPicture, i, L::kSlotPictureWidth), L::kSlotPictureWidth);
}

// SlotPhaseLine, SlotLoopFrame, SlotKind, DeviceCode, SlotDensity (format version 8).
void ReadSlotExtras(TPicInfo& r, const SlotReader& tail) {
  for (const SlotNumbers& extra : kExtras) ReadNumbers(r, tail, extra);
  r.DeviceCode = tail.Int(L::kDeviceCode, L::kShortWidth).value_or(1);
  for (int i = 0; i < TPicInfo::kSlots; ++i)
    r.SlotDensity[static_cast<std::size_t>(i)] =
        tail.Text(SlotOffset(L::kSlotDensity, i, L::kSlotDensityWidth), L::kSlotDensityWidth);
}

// The sample block read straight into Samples; the file must hold all of it.
bool ReadSamples(QFile& file, TPicInfo& r) {
  // Every byte is overwritten below, so the 127 fill of AllocSamples is skipped here.
  if (r.Samples.size() != static_cast<std::size_t>(L::kSampleBytes)) r.Samples.resize(L::kSampleBytes);
  r.SampleBlock = 2;
  r.RawSamples.Reset();
  if (!file.seek(L::kSamples)) return false;
  const qint64 got = file.read(reinterpret_cast<char*>(r.Samples.data()), L::kSampleBytes);
  if (got != L::kSampleBytes) {
    // A short or failed read (a got of -1 counts as 0) leaves the unread rest at 127, so the block
    // is full size even when false is returned.
    std::fill(r.Samples.begin() + std::max<qint64>(got, 0), r.Samples.end(), std::uint8_t(127));
    return false;
  }
  return true;
}

}  // namespace

void TPicInfo::ApplyDepthCorrection(const QByteArray& nominalSlot) {
  const auto nominal = ParseInt(FromAnsi(nominalSlot));
  // A number in the nominal-depth slot chooses the rate through kDepthRates; otherwise the stored
  // rate is kept and the depth is looked up from it when the table lists it. StoredSampleRate must
  // already hold the file's own rate, since both paths may overwrite SampleRate.
  if (nominal) {
    NominalDepth = *nominal;
    const auto* entry = std::ranges::find(L::kDepthRates, NominalDepth, &L::DepthRate::depthUm);
    if (entry != std::end(L::kDepthRates)) {
      SetSampleRate(entry->rateMHz);
    } else {
      SetSampleRate(StoredSampleRate);
      // A depth the table lacks, with a rate of 100 MHz, is set to 8000, the depth SetSampleRate
      // derives for that rate.
      if (SampleRate == 100) NominalDepth = 8000;
    }
  } else {
    SetSampleRate(StoredSampleRate);
    const int rate = data::RoundToInt(SampleRate);
    const auto* entry = std::ranges::find(L::kDepthRates, rate, &L::DepthRate::rateMHz);
    if (entry != std::end(L::kDepthRates)) NominalDepth = entry->depthUm;
  }
  // Both values are scaled by the sound speed against 1580: at 1540 a depth of 8000 becomes
  // round(7797.47) = 7797 and a rate of 100 becomes round(102.60) = 103, whose Depth is 800 / 103
  // * 1000 ≈ 7766.99.
  if (SoundSpeed != 1580) {
    NominalDepth = data::RoundToInt(SoundSpeed * NominalDepth / 1580.0);
    SetSampleRate(data::RoundToInt(SampleRate * 1580.0 / SoundSpeed));
  }
}

void TPicInfo::ApplyNewestLogEntry(bool allFields) {
  // The log is found beside FileName, so FileName must be set before this is called.
  const auto entry = ReadNewestLogEntry(FileName + QStringLiteral(".log"));
  if (!entry) return;
  TPatientData values = *entry;
  if (!allFields) {
    // Only the eight patient fields of the header; the rest stays as the record has it.
    for (const auto& f : kTrailerPatientTexts) values.*f.patient = this->*f.field;
  }
  SetPatientData(values);
}

bool TPicInfo::ReadScanFile(const TFileInfo& info) {
  // The header, the samples and the slots behind them in one read, the samples straight into
  // the record: the whole file is one block of the page cache.
  QByteArray headBytes(L::kSamples, Qt::Uninitialized);
  QByteArray tailBytes(L::kScanFileSize - L::kPictureType, Qt::Uninitialized);
  if (Samples.size() != static_cast<std::size_t>(L::kSampleBytes)) Samples.resize(L::kSampleBytes);
  // The earlier SampleBlock is kept so it can be restored when nothing at all was read.
  const std::uint8_t block = SampleBlock;
  SampleBlock = 2;
  // The three buffers are filled in order; got counts the bytes across all of them and is negative
  // when nothing was read.
  const qint64 got = data::ReadBlocks(info.FileName, {{headBytes.data(), L::kSamples},
                                                      {reinterpret_cast<char*>(Samples.data()), L::kSampleBytes},
                                                      {tailBytes.data(), tailBytes.size()}});
  if (got < 0) {
    // Nothing was read: the record stays as Clear left it.
    Samples.clear();
    SampleBlock = block;
    return false;
  }
  // A file ending inside the samples is a failed load with its unread samples at 127; one shorter
  // than the header gets an all-127 block, as the clamp turns a negative position into 0.
  if (got < L::kSamples + L::kSampleBytes) {
    std::fill(Samples.begin() + std::clamp<qint64>(got - L::kSamples, 0, L::kSampleBytes), Samples.end(),
              std::uint8_t(127));
    return false;
  }
  // The tail is cut to the bytes the file really holds, so the tail reader sees nothing past its
  // end.
  tailBytes.truncate(got - L::kSamples - L::kSampleBytes);
  const bool xpair = TypeCode == ScanType::XPair;
  const SlotReader head(std::move(headBytes), 0);
  FormatVersion = head.Int(L::kFormatVersion, L::kShortWidth).value_or(0);
  FileVersion = head.Text(L::kFileVersion, L::kShortWidth);
  ReadHeader(*this, head);

  const int v = FormatVersion;
  const bool all = xpair;  // the pair's scan is read whatever its version says
  const SlotReader tail(std::move(tailBytes), L::kPictureType);
  if (v >= 2) ReadSlotCoordinates(*this, tail, true);
  // Each higher format version adds slots behind the samples, and an X pair reads them all.
  // Example: a version-4 scan gets coordinates, serials, spare and picture slots and the skin
  // type, keeps its stored rate without depth correction, and gets DeviceCode 42.
  if (v >= 3 || all) {
    SystemSN = tail.Text(L::kSystemSN, L::kSerialWidth);
    ScanCount = tail.Text(L::kScanCount, L::kSerialWidth);
    ApplSN = tail.Text(L::kApplSN, L::kSerialWidth);
    ReadSlotSpareAndPicture(*this, tail);
  }
  if (v >= 4 || all) {
    if (FileVersion.startsWith(u'M')) {
      // In M-mode scans the first sample of a line carries an auxiliary value, not an echo.
      ScanDuration = head.Int(L::kScanDuration, L::kScanDurationWidth).value_or(0);
      for (int line = 0; line < L::kLines; ++line) Samples[static_cast<std::size_t>(line) * L::kSamplesPerLine] = 127;
    }
    SkinType = tail.Text(L::kSkinType);
  }
  // StoredSampleRate keeps the rate from the file before ApplyDepthCorrection may replace
  // SampleRate.
  StoredSampleRate = SampleRate;
  if (v >= 5 || all) ApplyDepthCorrection(tail.Bytes(L::kNominalDepth, L::kTextWidth));
  DeviceCode = 42;
  // Version 6 tells two codes apart by its file version text: one containing "cos" gives 204, any
  // other 202. From version 8 on, and for pairs, ReadSlotExtras then replaces the code with the
  // stored one, or 1.
  if (v == 6) DeviceCode = FileVersion.contains(QStringLiteral("cos")) ? 204 : 202;
  if (v >= 7 || all) {
    Misc1 = tail.Text(L::kMisc1);
    Misc2 = tail.Text(L::kMisc2);
    Comment = tail.Text(L::kComment);
  }
  if (v >= 8 || all) ReadSlotExtras(*this, tail);
  // FileName is set before the log overlay because the log is found beside it; every field of the
  // newest entry replaces the record's.
  FileName = info.FileName;
  ApplyNewestLogEntry(true);
  return true;
}

bool TPicInfo::ReadRaw16File(const TFileInfo& info) {
  QFile file(info.FileName);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // A header shorter than kSamples is refused before any field of the record changes.
  const SlotReader head(ReadAt(file, 0, L::kSamples), 0);
  if (head.Raw(0, L::kSamples).size() < L::kSamples) return false;
  FormatVersion = head.Int(L::kFormatVersion, L::kShortWidth).value_or(0);
  ReadHeader(*this, head);
  AllocSamples(2);
  std::uint16_t* raw = RawSamples.data();
  if (!file.seek(L::kSamples)) return false;
  // The 16-bit values go straight into RawSamples' storage; they are byte-swapped only on
  // big-endian hosts, as the file holds them little-endian.
  const qint64 got = file.read(reinterpret_cast<char*>(raw), L::kRawSampleBytes);
  if (got != L::kRawSampleBytes) return false;
  if constexpr (std::endian::native == std::endian::big)
    for (std::size_t i = 0; i < TRawSamples::kCount; ++i) raw[i] = static_cast<std::uint16_t>((raw[i] >> 8) | (raw[i] << 8));
  // Each 8-bit sample is the raw value divided by 16, rounded half to even and capped at 255: 2024
  // gives 126, 2040 gives 128, 4095 gives 255. Each line takes the first kSamplesPerLine values of
  // its kRawSamplesPerLine.
  for (int line = 0; line < L::kLines; ++line) {
    const std::uint16_t* in = raw + static_cast<std::size_t>(line) * L::kRawSamplesPerLine;
    std::uint8_t* out = Samples.data() + static_cast<std::size_t>(line) * L::kSamplesPerLine;
    for (int s = 0; s < L::kSamplesPerLine; ++s)
      out[s] = static_cast<std::uint8_t>(std::min<std::int64_t>(RoundHalfEven(in[s] / 16.0), 255));
  }
  file.close();
  FileName = info.FileName;
  ApplyNewestLogEntry(false);
  return true;
}

bool TPicInfo::LoadFromFile(const TFileInfo& info) {
  // The sample block of the earlier scan is reused: the read overwrites every byte of it.
  std::vector<std::uint8_t> block = std::move(Samples);
  Clear();
  // Only the current-layout readers reuse the block; every other type starts from an empty
  // Samples.
  if (info.Type == ScanType::Scan || info.Type == ScanType::XPair) Samples = std::move(block);
  // The type is set before reading because SetSampleRate picks PixelArea's divisor by it and
  // ReadScanFile tells pairs apart by it.
  TypeCode = info.Type;
  bool ok = false;
  bool report = true;
  switch (info.Type) {
    case ScanType::OldFormat:
      // Not being able to open an old file is no error worth a message; a bad one is.
      ok = LoadOldFormat(info);
      report = !ok && QFile(info.FileName).open(QIODevice::ReadOnly);
      break;
    case ScanType::Scan:
    case ScanType::XPair:
      ok = ReadScanFile(info);
      break;
    case ScanType::Raw16:
      ok = ReadRaw16File(info);
      break;
    default:
      // An unhandled type fails without a message.
      report = false;
      break;
  }
  if (!ok && report) Dialogs().Error(LoadErrorText());
  // FileName is set on failure too, so the record names the file it tried.
  FileName = info.FileName;
  return ok;
}

bool TPicInfo::LoadOldFormat(const TFileInfo& info) {
  namespace O = layout::old;
  QFile file(info.FileName);
  if (!file.open(QIODevice::ReadOnly)) return false;
  AllocSamples(2);
  // The layout is chosen from the size the file info reports, while at most kAllLines bytes are
  // read; copy refuses any range those bytes do not cover.
  const qint64 size = info.FileSize;
  const QByteArray bytes = file.read(O::kAllLines);
  file.close();
  const SlotReader old(bytes, 0);
  // The two layouts without stored acquisition values get fixed ones: DPL 1008, 128 lines, a 100
  // MHz rate and a colour depth of 256.
  auto fixedValues = [&] {
    Transducer = QStringLiteral("20 MHz");
    DPL = 1008;
    Lines = 128;
    SetSampleRate(100);
    ColorDepth = 256;
  };
  if (size == O::kNoHeader) {
    Name = QStringLiteral("ZEP20");
    fixedValues();
  } else if (size == O::kTextsOnly) {
    data::ReadOldHeader(*this, old, CodePage::Oem, false);
    fixedValues();
  } else if (size == O::kWithValues || size == O::kAllLines) {
    data::ReadOldHeader(*this, old, CodePage::Oem, false);
    auto value = [&](int which) { return old.Word(O::kScanValues + which); };
    DPL = value(O::kValueDPL);
    Lines = value(O::kValueLines);
    Gain = data::OldGainText(value(O::kValueGainCode));
    // The stored value is divided as an integer: 75 shows as "7 MHz".
    Transducer = QString::number(value(O::kValueTransducer) / 10) + QStringLiteral(" MHz");
    const int code = value(O::kValueSampleRate);
    // kWithValues divides the stored code by 10 and kAllLines takes it as it is, so 500 and 50
    // both give 50 MHz; the codes 0, 6 and 12 give 100, 6.25 and 12.5 in either layout.
    double rate = size == O::kWithValues ? code / 10.0 : code;
    if (code == 0) rate = 100;
    else if (code == 6) rate = 6.25;
    else if (code == 12) rate = 12.5;
    SetSampleRate(rate);
    ColorDepth = value(O::kValueColorDepth);
  } else {
    return false;
  }
  const qint64 start = O::SamplesStart(size);

  std::uint8_t* samples = Samples.data();
  auto copy = [&](qint64 from, std::size_t to, qint64 count) {
    if (from + count > bytes.size()) return false;
    std::memcpy(samples + to, bytes.constData() + from, static_cast<std::size_t>(count));
    return true;
  };
  bool complete = true;
  if (size == O::kAllLines) {
    // Four blocks of the 384 lines follow the first 128 lines, each 8 bytes short of its slot.
    complete = copy(start, 0, O::kFirstBlockBytes);
    qint64 from = start + O::kFirstBlockBytes;
    // Each block lands 8 bytes after the previous one ends: the first ends at 131056 and the next
    // starts at 131064, then 131064 + 65528 = 196592 against 196600, so every gap keeps the 127
    // fill.
    for (const int to : O::kBlockSamples) {
      complete = complete && copy(from, static_cast<std::size_t>(to), O::kBlockBytes);
      from += O::kBlockBytes;
    }
  } else {
    // 128 stored lines, each shown three times; the last one is 16 bytes short.
    constexpr std::size_t kLine = L::kSamplesPerLine;
    constexpr int kLast = O::kStoredLines - 1;
    for (int j = 0; j < kLast && complete; ++j) {
      const std::size_t to = static_cast<std::size_t>(j) * 3 * kLine;
      complete = copy(start + j * O::kStoredLineBytes, to, O::kStoredLineBytes);
      std::memcpy(samples + to + kLine, samples + to, kLine);
      std::memcpy(samples + to + 2 * kLine, samples + to, kLine);
    }
    if (complete) complete = copy(start + kLast * O::kStoredLineBytes, 3 * kLast * kLine, O::kLastLineBytes);
    // The last line's copies are made even when its copy failed; the load is refused just below
    // then.
    std::memcpy(samples + (3 * kLast + 1) * kLine, samples + 3 * kLast * kLine, kLine);
    std::memcpy(samples + (3 * kLast + 2) * kLine, samples + 3 * kLast * kLine, kLine);
  }
  if (!complete) return false;
  // In every line, the eight bytes from offset 1016 are reset to 127.
  for (int line = 0; line < L::kLines; ++line)
    std::memset(samples + static_cast<std::size_t>(line) * L::kSamplesPerLine + 1016, 127, 8);
  // Old scans get no log overlay.
  FileName = info.FileName;
  return true;
}

bool TPicInfo::LoadXScan(const TFileInfo& info) {
  Clear();
  TypeCode = info.Type;
  bool ok = false;
  if (info.Type == ScanType::Scan) {
    // The companion file is the scan's name with "X" appended; only the Scan type is read, and any
    // other type fails without a message.
    QFile file(info.FileName + QStringLiteral("X"));
    ok = OpenRegularFile(file);
    SlotReader head(ok ? ReadAt(file, 0, L::kSamples) : QByteArray(), 0);
    ok = ok && head.Raw(0, L::kSamples).size() == L::kSamples;
    if (ok) {
      FormatVersion = head.Int(L::kFormatVersion, L::kShortWidth).value_or(0);
      ReadHeader(*this, head);
      ok = ReadSamples(file, *this);
    }
    if (ok) {
      const int v = FormatVersion;
      const SlotReader tail(ReadAt(file, L::kPictureType, L::kScanFileSize - L::kPictureType), L::kPictureType);
      if (v >= 2) ReadSlotCoordinates(*this, tail, false);
      if (v >= 3) ReadSlotSpareAndPicture(*this, tail);
      if (v >= 4) SkinType = tail.Text(L::kSkinType);
      // The nominal depth is taken as it stands, without the rate correction ReadScanFile applies.
      if (v >= 5) NominalDepth = tail.Int(L::kNominalDepth).value_or(0);
      file.close();
      // While the log is applied, FileName is the base scan's name, so the overlay uses that
      // scan's log; the X name replaces it below.
      FileName = info.FileName;
      ApplyNewestLogEntry(false);
    } else {
      Dialogs().Error(LoadErrorText());
    }
  }
  FileName = info.FileName + QStringLiteral("X");
  return ok;
}

// ---------------------------------------------------------------------------------------------
// Writing

namespace {

// PictureType, coordinates and SlotName: 397575 … 399551.
SlotWriter PictureAndCoordinates(const TPicInfo& r) {
  // The block runs from PictureType up to the SystemSN slot, so the serial and scan count slots
  // are not rewritten by this writer.
  SlotWriter w(L::kPictureType, L::kSystemSN - L::kPictureType);
  w.Text(L::kPictureType, L::kTextWidth, r.PictureType);
  for (const SlotNumbers& coordinate : kCoordinates) WriteNumbers(w, r, coordinate);
  for (int i = 0; i < TPicInfo::kSlots; ++i)
    w.Text(SlotOffset(L::kSlotName, i, L::kTextWidth), L::kTextWidth, r.SlotName[static_cast<std::size_t>(i)]);
  return w;
}

// SlotSpare and SlotPicture: 399612 … 399731.
SlotWriter SpareAndPicture(const TPicInfo& r) {
  SlotWriter w(L::kSlotSpare, L::kSkinType - L::kSlotSpare);
  WriteNumbers(w, r, kSpare);
  for (int i = 0; i < TPicInfo::kSlots; ++i)
    w.Text(SlotOffset(L::kSlotPicture, i, L::kSlotPictureWidth), L::kSlotPictureWidth,
           r.SlotPicture[static_cast<std::size_t>(i)]);
  return w;
}

// SlotPhaseLine, SlotLoopFrame and SlotKind: 401007 … 401150.
SlotWriter Extras(const TPicInfo& r) {
  // The length reaches the end of SlotKind's kSlots short slots, covering all three arrays in one
  // block.
  SlotWriter w(L::kSlotPhaseLine, L::kSlotKind + TPicInfo::kSlots * L::kShortWidth - L::kSlotPhaseLine);
  for (const SlotNumbers& extra : kExtras) WriteNumbers(w, r, extra);
  return w;
}

SlotWriter Densities(const TPicInfo& r) {
  SlotWriter w(L::kSlotDensity, TPicInfo::kSlots * L::kSlotDensityWidth);
  for (int i = 0; i < TPicInfo::kSlots; ++i)
    w.Text(SlotOffset(L::kSlotDensity, i, L::kSlotDensityWidth), L::kSlotDensityWidth,
           r.SlotDensity[static_cast<std::size_t>(i)]);
  return w;
}

SlotWriter FormatVersionSlot() {
  SlotWriter w(L::kFormatVersion, L::kShortWidth);
  // Every save stamps kWrittenFormatVersion, so the file is later read with all slots of that
  // version.
  w.Int(L::kFormatVersion, L::kShortWidth, L::kWrittenFormatVersion);
  return w;
}

SlotWriter PatientSlots(const TPicInfo& r) {
  SlotWriter w(L::kPatNr, L::kDate - L::kPatNr);
  data::WritePatientHeader(w, r);
  return w;
}

// Opens an existing file in the scan layout for writing in place; never creates one. Only a
// scan file (of any format version) or an X-scan pair, which begins with one, has its slots at
// the fixed offsets: in a 16-bit scan they lie inside its samples, an old scan would grow into a
// broken scan file, and a series would lose samples of its first slice.
bool OpenInPlace(QFile& file) {
  // ExistingOnly keeps a missing file from being created; the size check then admits only the
  // sizes listed for scan format versions and the X-pair size.
  if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) return false;
  const qint64 size = file.size();
  return size == L::kXPairFileSize || std::ranges::find(L::kScanFileSizeOfVersion, size) != std::end(L::kScanFileSizeOfVersion);
}

}  // namespace

QString TPicInfo::CreateScanFile(const Clock& clock, const QString& dataFolder, int scanCounter,
                                 const std::optional<QString>& stem, int systemSerial) {
  // Every failure returns the marker "NO_FILE" in place of a path.
  const QString noFile = QStringLiteral("NO_FILE");
  const auto folder = data::FolderForNewFile(dataFolder, stem);
  if (!folder) return noFile;
  // With a stem, the counter follows after a space: stem "Arm" with counter 12 gives "Arm 12".
  const std::optional<QString> stemWithCounter =
      stem ? std::optional<QString>(*stem + u' ' + QString::number(scanCounter)) : std::nullopt;
  const auto name = data::NewFileIn(clock, *folder, stemWithCounter, QStringLiteral(".d4w"));
  if (!name) return noFile;

  // The texts are checked before the file is touched, so a refused name leaves no empty file;
  // the record becomes the new scan only once its file exists.
  SlotWriter file0(0, L::kScanFileSize);
  const DateTimeTexts now = SystemDateTimeTexts(clock());
  const QString scanCount = QString::number(scanCounter);
  const QString systemSN = QString::number(systemSerial);
  file0.Text(L::kCreatorVersion, L::kShortWidth, QString::fromLatin1(L::kCreator));
  data::WritePatientHeader(file0, *this);
  file0.Text(L::kDate, L::kTextWidth, now.date);
  file0.Text(L::kTime, L::kTextWidth, now.time);
  file0.Text(L::kSystemSN, L::kSerialWidth, systemSN);
  file0.Text(L::kScanCount, L::kSerialWidth, scanCount);
  for (const auto& f : kTrailerPatientTexts) file0.Text(f.slot, L::kTextWidth, this->*f.field);
  // When the file cannot be created, the record is left as it was, patient texts included.
  if (!data::CreateFileWith(*name, file0)) return noFile;
  // The record then holds Clear's defaults plus the date, time, type, name and counters set below,
  // with no samples.
  Clear();
  Date = now.date;
  Time = now.time;
  TypeCode = ScanType::Scan;
  FileName = *name;
  SampleBlock = 2;
  ScanCount = scanCount;
  SystemSN = systemSN;
  return *name;
}

bool TPicInfo::SaveScanInfo() {
  // The record takes the written version and device code 1 before the file is opened; the device
  // block below stores that code.
  FormatVersion = L::kWrittenFormatVersion;
  DeviceCode = 1;
  const SlotWriter version = FormatVersionSlot();
  const SlotWriter coords = PictureAndCoordinates(*this);
  const SlotWriter spare = SpareAndPicture(*this);
  const SlotWriter extras = Extras(*this);
  SlotWriter device(L::kDeviceCode, L::kShortWidth);
  device.Int(L::kDeviceCode, L::kShortWidth, DeviceCode);
  const SlotWriter density = Densities(*this);
  QFile file(FileName);
  QString unencodable;
  // GrowTo extends a shorter file of an earlier version to the full scan size once its slots are
  // written.
  if (!OpenInPlace(file) ||
      !data::WriteBlocks(file, {&version, &coords, &spare, &extras, &device, &density}, &unencodable) ||
      !data::GrowTo(file, L::kScanFileSize))
    return data::SaveFailed(unencodable);
  return true;
}

bool TPicInfo::SavePatientHeader(const TPatientData& patient) {
  SetPatientData(patient);
  // Unlike SaveScanInfo, this writes the patient header slots and leaves the extras and the device
  // code in the file untouched.
  FormatVersion = L::kWrittenFormatVersion;
  const SlotWriter version = FormatVersionSlot();
  const SlotWriter header = PatientSlots(*this);
  const SlotWriter coords = PictureAndCoordinates(*this);
  const SlotWriter spare = SpareAndPicture(*this);
  const SlotWriter density = Densities(*this);
  QFile file(FileName);
  QString unencodable;
  if (!OpenInPlace(file) ||
      !data::WriteBlocks(file, {&version, &header, &coords, &spare, &density}, &unencodable) ||
      !data::GrowTo(file, L::kScanFileSize))
    return data::SaveFailed(unencodable);
  return true;
}

bool TPicInfo::RepairHeader() {
  FormatVersion = L::kWrittenFormatVersion;
  // Fixed texts are written for the rate, colour depth, DPL and line count; of the record's fields
  // only FormatVersion changes.
  SlotWriter rate(L::kSampleRate, L::kTextWidth);
  rate.Text(L::kSampleRate, L::kTextWidth, QStringLiteral("100"));
  SlotWriter values(L::kColorDepth, L::kLinesSlot + L::kLinesWidth - L::kColorDepth);
  values.Text(L::kColorDepth, L::kTextWidth, QStringLiteral("256"));
  values.Text(L::kDPL, L::kTextWidth, QStringLiteral("1024"));
  // Only the 128 bytes of Lines: the rest of its 255 holds the duration of an M-mode scan.
  values.Text(L::kLinesSlot, L::kLinesWidth, QStringLiteral("384"));
  QFile file(FileName);
  if (!OpenInPlace(file) || !data::WriteBlocks(file, {&rate, &values}) || !data::GrowTo(file, L::kScanFileSize))
    return data::SaveFailed({});
  return true;
}

}  // namespace zep
