#include "viewer/data/PicInfo.h"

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
  if (values_.empty()) values_.assign(kCount, kFill);
  return values_;
}

bool TRawSamples::operator==(const TRawSamples& other) const {
  if (values_.empty() && other.values_.empty()) return true;
  for (std::size_t i = 0; i < kCount; ++i)
    if ((*this)[i] != other[i]) return false;
  return true;
}

// ---------------------------------------------------------------------------------------------
// Record basics

namespace {

// Nominal depth (micrometres) of the scanners with selectable depth, and the sample rate that
// gives exactly that depth.
struct DepthRate {
  int depthUm;
  int rateMHz;
};
constexpr DepthRate kDepthRates[] = {{800, 1000}, {1600, 500}, {2000, 400}, {3200, 250}, {4000, 200},
                                     {5000, 160}, {6400, 125}, {8000, 100}, {16000, 50}, {42000, 19}};

int SlotOffset(int base, int slot, int width) { return base + slot * width; }

// Where the four coordinates of slot i lie: X1, X2, Y1, Y2, eight bytes each.
int CoordOffset(int slot, int which) { return L::kSlotCoords + slot * 32 + which * L::kCoordWidth; }

}  // namespace

TPicInfo::TPicInfo() { Clear(); }

void TPicInfo::Clear() {
  TypeCode = ScanType::NotAScan;
  FormatVersion = 0;
  FileName.clear();
  Date.clear();
  Time.clear();
  SetSampleRate(0);
  ColorDepth = 0;
  Transducer.clear();
  Gain.clear();
  DPL = 0;
  Lines = 0;
  SoundSpeed = 1580;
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
  Depth = t > 0 ? (800.0 / t) * 1000.0 : 0.0;
  if (TypeCode == ScanType::Scan || TypeCode == ScanType::SeriesFrame)
    PixelArea = Depth / 1024.0 * 100.0 / 3.0;
  else if (TypeCode == ScanType::OldFormat || TypeCode == ScanType::OldSeriesFrame)
    PixelArea = Depth / 1008.0 * 100.0 / 3.0;
  else
    PixelArea = 0;
}

void TPicInfo::Assign(const TPicInfo& s) {
  TypeCode = s.TypeCode;
  FormatVersion = s.FormatVersion;
  FileName = s.FileName;
  PatNr = s.PatNr;
  Name = s.Name;
  Vorname = s.Vorname;
  Birthday = s.Birthday;
  Local = s.Local;
  Diag = s.Diag;
  Examiner = s.Examiner;
  Sex = s.Sex;
  Date = s.Date;
  Time = s.Time;
  SetSampleRate(s.SampleRate);
  ColorDepth = s.ColorDepth;
  Transducer = s.Transducer;
  Gain = s.Gain;
  DPL = s.DPL;
  Lines = s.Lines;
  SoundSpeed = s.SoundSpeed;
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
  SkinType = s.SkinType;
  FileVersion = s.FileVersion;
  Misc1 = s.Misc1;
  Misc2 = s.Misc2;
  Comment = s.Comment;
  DeviceCode = s.DeviceCode;
}

TPatientData TPicInfo::PatientData() const {
  return {PatNr, Name, Vorname, Birthday, Sex, Examiner, Local, Diag, SkinType, Misc1, Misc2, Comment};
}

void TPicInfo::SetPatientData(const TPatientData& p) {
  PatNr = p.PatNr;
  Name = p.Name;
  Vorname = p.Vorname;
  Birthday = p.Birthday;
  Sex = p.Sex;
  Examiner = p.Examiner;
  Local = p.Local;
  Diag = p.Diag;
  SkinType = p.SkinType;
  Misc1 = p.Misc1;
  Misc2 = p.Misc2;
  Comment = p.Comment;
}

// ---------------------------------------------------------------------------------------------
// Loading

namespace {

// The header slots from 24 to 4358 that every reader of the scan layout takes.
void ReadHeader(TPicInfo& r, const SlotReader& head) {
  QString* const texts[] = {&r.PatNr, &r.Name, &r.Vorname, &r.Birthday, &r.Local,
                            &r.Diag,  &r.Examiner, &r.Sex, &r.Date,     &r.Time};
  for (int i = 0; i < 10; ++i) *texts[i] = head.Text(L::kPatNr + i * L::kTextWidth);
  r.SetSampleRate(head.Float(L::kSampleRate).value_or(0.0));
  r.Transducer = head.Text(L::kTransducer);
  r.Gain = head.Text(L::kGain);
  r.ColorDepth = head.Int(L::kColorDepth).value_or(256);
  r.DPL = head.Int(L::kDPL).value_or(1024);
  r.Lines = head.Int(L::kLinesSlot).value_or(0);
  r.SoundSpeed = head.Float(L::kSoundSpeed).value_or(1580.0);
}

// PictureType, the slot coordinates and SlotName (format version 2).
void ReadSlotCoordinates(TPicInfo& r, const SlotReader& tail, bool withPictureType) {
  if (withPictureType) r.PictureType = tail.Text(L::kPictureType);
  for (int i = 0; i < TPicInfo::kSlots; ++i) {
    const auto s = static_cast<std::size_t>(i);
    r.SlotX1[s] = tail.Int(CoordOffset(i, 0), L::kCoordWidth).value_or(0);
    r.SlotX2[s] = tail.Int(CoordOffset(i, 1), L::kCoordWidth).value_or(0);
    r.SlotY1[s] = tail.Int(CoordOffset(i, 2), L::kCoordWidth).value_or(0);
    r.SlotY2[s] = tail.Int(CoordOffset(i, 3), L::kCoordWidth).value_or(0);
  }
  for (int i = 0; i < TPicInfo::kSlots; ++i)
    r.SlotName[static_cast<std::size_t>(i)] = tail.Text(SlotOffset(L::kSlotName, i, L::kTextWidth));
}

// SlotSpare and SlotPicture (format version 3).
void ReadSlotSpareAndPicture(TPicInfo& r, const SlotReader& tail) {
  for (int i = 0; i < TPicInfo::kSlots; ++i) {
    const auto s = static_cast<std::size_t>(i);
    r.SlotSpare[s] = tail.Int(SlotOffset(L::kSlotSpare, i, 8), 8).value_or(-1);
    r.SlotPicture[s] = tail.Text(SlotOffset(L::kSlotPicture, i, L::kSlotPictureWidth), L::kSlotPictureWidth);
  }
}

// SlotPhaseLine, SlotLoopFrame, SlotKind, DeviceCode, SlotDensity (format version 8).
void ReadSlotExtras(TPicInfo& r, const SlotReader& tail) {
  for (int i = 0; i < TPicInfo::kSlots; ++i) {
    const auto s = static_cast<std::size_t>(i);
    r.SlotPhaseLine[s] = tail.Int(SlotOffset(L::kSlotPhaseLine, i, 8), 8).value_or(0);
    r.SlotLoopFrame[s] = tail.Int(SlotOffset(L::kSlotLoopFrame, i, 8), 8).value_or(0);
    r.SlotKind[s] = tail.Int(SlotOffset(L::kSlotKind, i, 8), 8).value_or(0);
  }
  r.DeviceCode = tail.Int(L::kDeviceCode, 8).value_or(1);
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
    std::fill(r.Samples.begin() + std::max<qint64>(got, 0), r.Samples.end(), std::uint8_t(127));
    return false;
  }
  return true;
}

}  // namespace

void TPicInfo::ApplyDepthCorrection(const QByteArray& nominalSlot) {
  const auto nominal = ParseInt(FromAnsi(nominalSlot));
  if (nominal) {
    NominalDepth = *nominal;
    const auto* entry = std::find_if(std::begin(kDepthRates), std::end(kDepthRates),
                                     [&](const DepthRate& d) { return d.depthUm == NominalDepth; });
    if (entry != std::end(kDepthRates)) {
      SetSampleRate(entry->rateMHz);
    } else {
      SetSampleRate(StoredSampleRate);
      if (SampleRate == 100) NominalDepth = 8000;
    }
  } else {
    SetSampleRate(StoredSampleRate);
    const int rate = data::RoundToInt(SampleRate);
    const auto* entry = std::find_if(std::begin(kDepthRates), std::end(kDepthRates),
                                     [&](const DepthRate& d) { return d.rateMHz == rate; });
    if (entry != std::end(kDepthRates)) NominalDepth = entry->depthUm;
  }
  if (SoundSpeed != 1580) {
    NominalDepth = data::RoundToInt(SoundSpeed * NominalDepth / 1580.0);
    SetSampleRate(data::RoundToInt(SampleRate * 1580.0 / SoundSpeed));
  }
}

void TPicInfo::ApplyNewestLogEntry(bool allFields) {
  const auto entry = ReadNewestLogEntry(FileName + QStringLiteral(".log"));
  if (!entry) return;
  TPatientData values = *entry;
  if (!allFields) {
    // Only the eight patient fields of the header; the rest stays as the record has it.
    values.SkinType = SkinType;
    values.Misc1 = Misc1;
    values.Misc2 = Misc2;
    values.Comment = Comment;
  }
  SetPatientData(values);
}

bool TPicInfo::ReadScanFile(const TFileInfo& info) {
  // The header, the samples and the slots behind them in one read, the samples straight into
  // the record: the whole file is one block of the page cache.
  QByteArray headBytes(L::kSamples, Qt::Uninitialized);
  QByteArray tailBytes(L::kScanFileSize - L::kPictureType, Qt::Uninitialized);
  if (Samples.size() != static_cast<std::size_t>(L::kSampleBytes)) Samples.resize(L::kSampleBytes);
  const std::uint8_t block = SampleBlock;
  SampleBlock = 2;
  const qint64 got = data::ReadBlocks(info.FileName, {{headBytes.data(), L::kSamples},
                                                      {reinterpret_cast<char*>(Samples.data()), L::kSampleBytes},
                                                      {tailBytes.data(), tailBytes.size()}});
  if (got < 0) {
    // Nothing was read: the record stays as Clear left it.
    Samples.clear();
    SampleBlock = block;
    return false;
  }
  if (got < L::kSamples + L::kSampleBytes) {
    std::fill(Samples.begin() + std::clamp<qint64>(got - L::kSamples, 0, L::kSampleBytes), Samples.end(),
              std::uint8_t(127));
    return false;
  }
  tailBytes.truncate(got - L::kSamples - L::kSampleBytes);
  const bool xpair = TypeCode == ScanType::XPair;
  const SlotReader head(std::move(headBytes), 0);
  FormatVersion = head.Int(L::kFormatVersion, 8).value_or(0);
  FileVersion = head.Text(L::kFileVersion, 8);
  ReadHeader(*this, head);

  const int v = FormatVersion;
  const bool all = xpair;  // the pair's scan is read whatever its version says
  const SlotReader tail(std::move(tailBytes), L::kPictureType);
  if (v >= 2) ReadSlotCoordinates(*this, tail, true);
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
  StoredSampleRate = SampleRate;
  if (v >= 5 || all) ApplyDepthCorrection(tail.Bytes(L::kNominalDepth, L::kTextWidth));
  DeviceCode = 42;
  if (v == 6) DeviceCode = FileVersion.contains(QStringLiteral("cos")) ? 204 : 202;
  if (v >= 7 || all) {
    Misc1 = tail.Text(L::kMisc1);
    Misc2 = tail.Text(L::kMisc2);
    Comment = tail.Text(L::kComment);
  }
  if (v >= 8 || all) ReadSlotExtras(*this, tail);
  FileName = info.FileName;
  ApplyNewestLogEntry(true);
  return true;
}

bool TPicInfo::ReadRaw16File(const TFileInfo& info) {
  QFile file(info.FileName);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const SlotReader head(ReadAt(file, 0, L::kSamples), 0);
  if (head.Raw(0, L::kSamples).size() < L::kSamples) return false;
  FormatVersion = head.Int(L::kFormatVersion, 8).value_or(0);
  ReadHeader(*this, head);
  AllocSamples(2);
  std::uint16_t* raw = RawSamples.data();
  if (!file.seek(L::kSamples)) return false;
  const qint64 got = file.read(reinterpret_cast<char*>(raw), L::kRawSampleBytes);
  if (got != L::kRawSampleBytes) return false;
  if constexpr (std::endian::native == std::endian::big)
    for (std::size_t i = 0; i < TRawSamples::kCount; ++i) raw[i] = static_cast<std::uint16_t>((raw[i] >> 8) | (raw[i] << 8));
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
  if (info.Type == ScanType::Scan || info.Type == ScanType::XPair) Samples = std::move(block);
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
      report = false;
      break;
  }
  if (!ok && report) Dialogs().Error(LoadErrorText());
  FileName = info.FileName;
  return ok;
}

bool TPicInfo::LoadOldFormat(const TFileInfo& info) {
  QFile file(info.FileName);
  if (!file.open(QIODevice::ReadOnly)) return false;
  AllocSamples(2);
  const qint64 size = info.FileSize;
  const QByteArray bytes = file.read(393719);
  file.close();
  const SlotReader old(bytes, 0);
  auto fixedValues = [&] {
    Transducer = QStringLiteral("20 MHz");
    DPL = 1008;
    Lines = 128;
    SetSampleRate(100);
    ColorDepth = 256;
  };
  // Old single scans have no sex field (223 lies inside their Date slot).
  auto oldTexts = [&] {
    const data::OldHeaderTexts t = data::ReadOldHeader(old, CodePage::Oem);
    Name = t.Name;
    Vorname = t.Vorname;
    Birthday = t.Birthday;
    Local = t.Local;
    Diag = t.Diag;
    Time = t.Time;
    Date = t.Date;
  };
  int start = 0;
  if (size == 131306) {
    Name = QStringLiteral("ZEP20");
    fixedValues();
    start = 242;
  } else if (size == 131307) {
    oldTexts();
    fixedValues();
    start = 243;
  } else if (size == 131607 || size == 393719) {
    oldTexts();
    DPL = old.Word(283);
    Lines = old.Word(285);
    Gain = data::OldGainText(old.Word(287));
    Transducer = QString::number(old.Word(289) / 10) + QStringLiteral(" MHz");
    const int code = old.Word(291);
    double rate = size == 131607 ? code / 10.0 : code;
    if (code == 0) rate = 100;
    else if (code == 6) rate = 6.25;
    else if (code == 12) rate = 12.5;
    SetSampleRate(rate);
    ColorDepth = old.Word(297);
    start = 543;
  } else {
    return false;
  }

  std::uint8_t* samples = Samples.data();
  auto copy = [&](qint64 from, std::size_t to, qint64 count) {
    if (from + count > bytes.size()) return false;
    std::memcpy(samples + to, bytes.constData() + from, static_cast<std::size_t>(count));
    return true;
  };
  bool complete = true;
  if (size == 393719) {
    // Four blocks of the 384 lines follow the first 128 lines, each 8 bytes short of its slot.
    complete = copy(start, 0, 131056);
    qint64 from = start + 131056;
    for (std::size_t to : {131064u, 196600u, 262136u, 327672u}) {
      complete = complete && copy(from, to, 65528);
      from += 65528;
    }
  } else {
    // 128 stored lines, each shown three times; the last one is 16 bytes short.
    constexpr std::size_t kLine = L::kSamplesPerLine;
    for (int j = 0; j < 127 && complete; ++j) {
      const std::size_t to = static_cast<std::size_t>(j) * 3 * kLine;
      complete = copy(start + j * 1024, to, 1024);
      std::memcpy(samples + to + kLine, samples + to, kLine);
      std::memcpy(samples + to + 2 * kLine, samples + to, kLine);
    }
    if (complete) complete = copy(start + 127 * 1024, 381 * kLine, 1008);
    std::memcpy(samples + 382 * kLine, samples + 381 * kLine, kLine);
    std::memcpy(samples + 383 * kLine, samples + 381 * kLine, kLine);
  }
  if (!complete) return false;
  for (int line = 0; line < L::kLines; ++line)
    std::memset(samples + static_cast<std::size_t>(line) * L::kSamplesPerLine + 1016, 127, 8);
  FileName = info.FileName;
  return true;
}

bool TPicInfo::LoadXScan(const TFileInfo& info) {
  Clear();
  TypeCode = info.Type;
  bool ok = false;
  if (info.Type == ScanType::Scan) {
    QFile file(info.FileName + QStringLiteral("X"));
    ok = OpenRegularFile(file);
    SlotReader head(ok ? ReadAt(file, 0, L::kSamples) : QByteArray(), 0);
    ok = ok && head.Raw(0, L::kSamples).size() == L::kSamples;
    if (ok) {
      FormatVersion = head.Int(L::kFormatVersion, 8).value_or(0);
      ReadHeader(*this, head);
      ok = ReadSamples(file, *this);
    }
    if (ok) {
      const int v = FormatVersion;
      const SlotReader tail(ReadAt(file, L::kPictureType, L::kScanFileSize - L::kPictureType), L::kPictureType);
      if (v >= 2) ReadSlotCoordinates(*this, tail, false);
      if (v >= 3) ReadSlotSpareAndPicture(*this, tail);
      if (v >= 4) SkinType = tail.Text(L::kSkinType);
      if (v >= 5) NominalDepth = tail.Int(L::kNominalDepth).value_or(0);
      file.close();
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
  SlotWriter w(L::kPictureType, L::kSystemSN - L::kPictureType);
  w.Text(L::kPictureType, L::kTextWidth, r.PictureType);
  for (int i = 0; i < TPicInfo::kSlots; ++i) {
    const auto s = static_cast<std::size_t>(i);
    w.Int(CoordOffset(i, 0), L::kCoordWidth, r.SlotX1[s]);
    w.Int(CoordOffset(i, 1), L::kCoordWidth, r.SlotX2[s]);
    w.Int(CoordOffset(i, 2), L::kCoordWidth, r.SlotY1[s]);
    w.Int(CoordOffset(i, 3), L::kCoordWidth, r.SlotY2[s]);
    w.Text(SlotOffset(L::kSlotName, i, L::kTextWidth), L::kTextWidth, r.SlotName[s]);
  }
  return w;
}

// SlotSpare and SlotPicture: 399612 … 399731.
SlotWriter SpareAndPicture(const TPicInfo& r) {
  SlotWriter w(L::kSlotSpare, L::kSkinType - L::kSlotSpare);
  for (int i = 0; i < TPicInfo::kSlots; ++i) {
    const auto s = static_cast<std::size_t>(i);
    w.Int(SlotOffset(L::kSlotSpare, i, 8), 8, r.SlotSpare[s]);
    w.Text(SlotOffset(L::kSlotPicture, i, L::kSlotPictureWidth), L::kSlotPictureWidth, r.SlotPicture[s]);
  }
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
  SlotWriter w(L::kFormatVersion, 8);
  w.Int(L::kFormatVersion, 8, 9);
  return w;
}

SlotWriter PatientSlots(const TPicInfo& r) {
  SlotWriter w(L::kPatNr, 8 * L::kTextWidth);
  const QString* texts[] = {&r.PatNr, &r.Name, &r.Vorname, &r.Birthday, &r.Local, &r.Diag, &r.Examiner, &r.Sex};
  for (int i = 0; i < 8; ++i) w.Text(L::kPatNr + i * L::kTextWidth, L::kTextWidth, *texts[i]);
  return w;
}

// Opens an existing file in the scan layout for writing in place; never creates one. Only a
// scan file (of any format version) or an X-scan pair, which begins with one, has its slots at
// the fixed offsets: in a 16-bit scan they lie inside its samples, an old scan would grow into a
// broken scan file, and a series would lose samples of its first slice.
bool OpenInPlace(QFile& file) {
  if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) return false;
  const qint64 size = file.size();
  return size == L::kXPairFileSize ||
         std::find(std::begin(L::kScanFileSizes), std::end(L::kScanFileSizes), size) != std::end(L::kScanFileSizes);
}

// Shows the save error (naming characters the code page cannot hold) and gives false.
bool SaveFailed(const QString& unencodable) {
  if (!unencodable.isEmpty()) Dialogs().Error(data::UnencodableText(unencodable));
  Dialogs().Error(SaveErrorText());
  return false;
}

}  // namespace

QString TPicInfo::CreateScanFile(const QString& dataFolder, int scanCounter, const std::optional<QString>& stem,
                                 int systemSerial) {
  const QString noFile = QStringLiteral("NO_FILE");
  const QString folder = data::DataFolderFor(dataFolder);
  if (folder.isEmpty() || (stem && !data::IsPlainStem(*stem))) {
    Dialogs().Error(CreateErrorText());
    return noFile;
  }
  const std::optional<QString> stemWithCounter =
      stem ? std::optional<QString>(*stem + u' ' + QString::number(scanCounter)) : std::nullopt;
  const auto name = data::NewFileIn(folder, stemWithCounter, QStringLiteral(".d4w"));
  if (!name) return noFile;

  // The texts are checked before the file is touched, so a refused name leaves no empty file;
  // the record becomes the new scan only once its file exists.
  SlotWriter file0(0, L::kScanFileSize);
  const QDateTime now = QDateTime::currentDateTime();
  const QString date = SystemShortDate(now.date());
  const QString time = SystemLongTime(now.time());
  const QString scanCount = QString::number(scanCounter);
  const QString systemSN = QString::number(systemSerial);
  file0.Text(L::kCreatorVersion, 8, QStringLiteral("5.36"));
  const QString* texts[] = {&PatNr, &Name, &Vorname, &Birthday, &Local, &Diag, &Examiner, &Sex};
  for (int i = 0; i < 8; ++i) file0.Text(L::kPatNr + i * L::kTextWidth, L::kTextWidth, *texts[i]);
  file0.Text(L::kDate, L::kTextWidth, date);
  file0.Text(L::kTime, L::kTextWidth, time);
  file0.Text(L::kSystemSN, L::kSerialWidth, systemSN);
  file0.Text(L::kScanCount, L::kSerialWidth, scanCount);
  file0.Text(L::kSkinType, L::kTextWidth, SkinType);
  file0.Text(L::kMisc1, L::kTextWidth, Misc1);
  file0.Text(L::kMisc2, L::kTextWidth, Misc2);
  file0.Text(L::kComment, L::kTextWidth, Comment);
  if (!file0.Unencodable().isEmpty()) {
    Dialogs().Error(data::UnencodableText(file0.Unencodable()));
    return noFile;
  }
  QFile file(*name);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(file0.Bytes()) != L::kScanFileSize) {
    Dialogs().Error(CreateErrorText());
    return noFile;
  }
  Clear();
  Date = date;
  Time = time;
  TypeCode = ScanType::Scan;
  FileName = *name;
  SampleBlock = 2;
  ScanCount = scanCount;
  SystemSN = systemSN;
  return *name;
}

bool TPicInfo::SaveScanInfo() {
  FormatVersion = 9;
  DeviceCode = 1;
  const SlotWriter version = FormatVersionSlot();
  const SlotWriter coords = PictureAndCoordinates(*this);
  const SlotWriter spare = SpareAndPicture(*this);
  SlotWriter extras(L::kSlotPhaseLine, 3 * TPicInfo::kSlots * 8);
  for (int i = 0; i < kSlots; ++i) {
    const auto s = static_cast<std::size_t>(i);
    extras.Int(SlotOffset(L::kSlotPhaseLine, i, 8), 8, SlotPhaseLine[s]);
    extras.Int(SlotOffset(L::kSlotLoopFrame, i, 8), 8, SlotLoopFrame[s]);
    extras.Int(SlotOffset(L::kSlotKind, i, 8), 8, SlotKind[s]);
  }
  SlotWriter device(L::kDeviceCode, 8);
  device.Int(L::kDeviceCode, 8, DeviceCode);
  const SlotWriter density = Densities(*this);
  QFile file(FileName);
  QString unencodable;
  if (!OpenInPlace(file) ||
      !data::WriteBlocks(file, {&version, &coords, &spare, &extras, &device, &density}, &unencodable) ||
      !data::GrowTo(file, L::kScanFileSize))
    return SaveFailed(unencodable);
  return true;
}

bool TPicInfo::SavePatientHeader(const TPatientData& patient) {
  SetPatientData(patient);
  FormatVersion = 9;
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
    return SaveFailed(unencodable);
  return true;
}

bool TPicInfo::RepairHeader() {
  FormatVersion = 9;
  SlotWriter rate(L::kSampleRate, L::kTextWidth);
  rate.Text(L::kSampleRate, L::kTextWidth, QStringLiteral("100"));
  SlotWriter values(L::kColorDepth, L::kLinesSlot + 128 - L::kColorDepth);
  values.Text(L::kColorDepth, L::kTextWidth, QStringLiteral("256"));
  values.Text(L::kDPL, L::kTextWidth, QStringLiteral("1024"));
  // Only the 128 bytes of Lines: the rest of its 255 holds the duration of an M-mode scan.
  values.Text(L::kLinesSlot, 128, QStringLiteral("384"));
  QFile file(FileName);
  if (!OpenInPlace(file) || !data::WriteBlocks(file, {&rate, &values}) || !data::GrowTo(file, L::kScanFileSize))
    return SaveFailed({});
  return true;
}

}  // namespace zep
