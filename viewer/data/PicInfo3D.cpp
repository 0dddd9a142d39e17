#include "viewer/data/PicInfo3D.h"

#include "viewer/data/OldFileLayout.h"
#include "viewer/data/PicInfo.h"
#include "viewer/data/SlotIO.h"

#include "common/Dialogs.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <new>

namespace zep {

using data::ReadAt;
using data::SlotReader;
using data::SlotWriter;
namespace L = layout;
namespace O = layout::old;

T3DPicInfo::T3DPicInfo() { Clear(); }

qint64 T3DPicInfo::WholeSlicesIn(qint64 fileSize) {
  return std::max<qint64>(fileSize - L::kSlices, 0) / static_cast<qint64>(kSliceBytes);
}

int T3DPicInfo::SlicesToLoad(int statedCount, qint64 fileSize) {
  // Without a count the file itself says how many slices the acquisition got to write.
  const qint64 n = statedCount > 0 ? statedCount : WholeSlicesIn(fileSize);
  return static_cast<int>(std::min<qint64>(n, kMaxSlices));
}

void T3DPicInfo::Clear() {
  ClearHeader();
  SetSliceCount(0);
  StatedSliceCount = 0;
  SliceSpacing = 0;
}

bool T3DPicInfo::SetSliceCount(int n) {
  SliceCount = std::max(n, 0);
  if (TypeCode != ScanType::Series) return true;
  try {
    if (SliceCount > kMaxSlices) throw std::bad_alloc();
    Slices.assign(static_cast<std::size_t>(SliceCount) * kSliceBytes, 127);
  } catch (const std::bad_alloc&) {
    SliceCount = 0;
    Slices.clear();
    return false;
  }
  return true;
}

void T3DPicInfo::AllocOldSeries(int sliceClass) {
  const std::size_t slices = sliceClass == 2 ? 10 : sliceClass == 3 ? 20 : sliceClass >= 4 ? 30 : 0;
  Slices.assign(slices ? slices * kSliceBytes : 1, 127);
}

void T3DPicInfo::SetSampleRate(double megahertz) {
  SampleRate = megahertz;
  const double t = std::abs(megahertz) < 1e15 ? std::trunc(megahertz) : 0.0;
  static constexpr std::pair<int, double> kDepth[] = {{6, 128000},  {12, 64000}, {25, 32000}, {50, 16000},
                                                      {100, 8000},  {200, 4000}, {250, 3200}, {400, 2000},
                                                      {500, 1600},  {800, 1000}, {1000, 800}};
  Depth = 0;
  for (const auto& [rate, depth] : kDepth)
    if (t == rate) Depth = depth;
  if (TypeCode == ScanType::Series)
    PixelArea = Depth / 1024.0 * 100.0 / 3.0;
  else if (TypeCode == ScanType::OldSeries)
    PixelArea = Depth / 1008.0 * 100.0 / 3.0;
  else
    PixelArea = 0;
}

bool T3DPicInfo::ReadSeriesFile(const TFileInfo& info) {
  QFile file(info.FileName);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const SlotReader head(ReadAt(file, 0, L::kSlices), 0);
  data::ReadHeaderSlots(*this, head);
  SetSampleRate(head.Float(L::kSampleRate).value_or(0.0));
  // Unlike the scan file's, the series' sound speed is not read again with the comma.
  SoundSpeed = ParseFloat(head.Text(L::kSoundSpeed), SystemDecimalSeparator()).value_or(1580.0);
  StatedSliceCount = std::max(head.Int(L::kSliceCount).value_or(0), 0);
  // Every picture of a series starts from its first slice: a series without one (no count and
  // not one whole slice in the file) has nothing to show and is as unreadable as a damaged file.
  const int n = SlicesToLoad(StatedSliceCount, file.size());
  if (n < 1 || !SetSliceCount(n)) return false;
  SliceSpacing = head.Float(L::kSliceSpacing).value_or(0.0);
  // A file shorter than its slots say is no error: the slices beyond its end stay 127. The
  // read stops at the end of the file and at the end of Slices, whichever comes first.
  if (!Slices.empty() && file.seek(L::kSlices)) {
    const qint64 got = file.read(reinterpret_cast<char*>(Slices.data()), static_cast<qint64>(Slices.size()));
    if (got < 0) return false;
  }
  return true;
}

bool T3DPicInfo::LoadOldSeries(const TFileInfo& info, bool firstSliceOnly) {
  QFile file(info.FileName);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const auto shape = O::SeriesShapeOf(info.FileSize);
  if (!shape) return false;
  const qint64 b = shape->blockSize;
  const SlotReader head(ReadAt(file, 0, b), 0);
  // The texts of the old series are taken byte for byte.
  data::ReadOldHeader(*this, head, CodePage::Ansi, true);
  if (b == O::kValuesBlock) {
    auto value = [&](int which) { return head.Word(O::kSeriesValues + which); };
    DPL = value(O::kValueDPL);
    Lines = value(O::kValueLines);
    Gain = data::OldGainText(value(O::kValueGainCode));
    Transducer = QString::number(value(O::kValueTransducer)) + QStringLiteral(" MHz");
    SetSampleRate(value(O::kValueSampleRate));
    ColorDepth = value(O::kValueColorDepth);
  } else {
    Transducer = QStringLiteral("20 MHz");
    Gain = QStringLiteral("n.a.");
    DPL = 1024;
    Lines = 128;
    SetSampleRate(100);
    ColorDepth = 256;
  }
  AllocOldSeries(shape->slices / 10 + 1);
  const int n = firstSliceOnly ? 1 : shape->slices;
  for (int k = 0; k < n; ++k) {
    const QByteArray block = ReadAt(file, k * b, b);
    std::uint8_t* slice = Slices.data() + static_cast<std::size_t>(k) * kSliceBytes;
    qint64 from = O::kSeriesSamples;
    auto take = [&](int toLine) {
      const qint64 count = std::clamp<qint64>(block.size() - from, 0, O::kSeriesLineBytes);
      std::memcpy(slice + static_cast<std::size_t>(toLine) * L::kSamplesPerLine, block.constData() + from,
                  static_cast<std::size_t>(count));
    };
    if (b == O::kTripledBlock) {
      for (int i = 0; i < O::kStoredLines; ++i) {
        for (int copy = 0; copy < 3; ++copy) take(3 * i + copy);
        from += O::SeriesLineStride(O::kTripledBlock, i);
      }
    } else {
      for (int m = 0; m < L::kLines; ++m) {
        take(m);
        from += O::SeriesLineStride(static_cast<int>(b), m);
      }
    }
  }
  SliceCount = n;
  return true;
}

bool T3DPicInfo::LoadSeries(const TFileInfo& info, bool firstSliceOnly) {
  Clear();
  TypeCode = info.Type;
  bool ok = false;
  if (info.Type == ScanType::Series) {
    ok = ReadSeriesFile(info);
    if (!ok) Dialogs().Error(LoadErrorText());
  } else if (info.Type == ScanType::OldSeries) {
    ok = LoadOldSeries(info, firstSliceOnly);
    if (!ok && !QFile(info.FileName).open(QIODevice::ReadOnly)) Dialogs().Error(LoadErrorText());
  } else {
    FileName = info.FileName;
    return false;
  }
  // A series that did not load keeps no name, so nothing refers to a file it does not show.
  FileName = ok ? info.FileName : QString();
  return ok;
}

QString T3DPicInfo::CreateSeriesFile(const Clock& clock, const QString& dataFolder, const std::optional<QString>& stem) {
  const QString noFile = QStringLiteral("NO_FILE");
  const auto folder = data::FolderForNewFile(dataFolder, stem);
  if (!folder) return noFile;
  const auto name = data::NewFileIn(clock, *folder, stem, QStringLiteral(".3d4"));
  if (!name) return noFile;
  SlotWriter header(0, L::kDate);
  header.Text(L::kCreatorVersion, L::kShortWidth, QString::fromLatin1(L::kCreator));
  data::WritePatientHeader(header, *this);
  if (!data::CreateFileWith(*name, header)) return noFile;
  Clear();
  TypeCode = ScanType::Series;
  FileName = *name;
  return *name;
}

bool T3DPicInfo::SaveSeriesHeader() {
  SlotWriter header(L::kPatNr, L::kDate - L::kPatNr);
  data::WritePatientHeader(header, *this);
  QFile file(FileName);
  QString unencodable;
  if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) || !data::WriteBlocks(file, {&header}, &unencodable))
    return data::SaveFailed(unencodable);
  return true;
}

}  // namespace zep
