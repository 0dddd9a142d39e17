#include "viewer/data/PicInfo3D.h"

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

namespace {

struct OldSeriesShape {
  qint64 blockSize;
  int slices;
  int sliceClass;
};

std::optional<OldSeriesShape> OldShape(qint64 fileSize) {
  for (qint64 block : {131307, 393419, 393679})
    for (int n : {10, 20, 30})
      if (fileSize == block * n) return OldSeriesShape{block, n, n / 10 + 1};
  return std::nullopt;
}

}  // namespace

T3DPicInfo::T3DPicInfo() { Clear(); }

void T3DPicInfo::Clear() {
  TypeCode = ScanType::NotAScan;
  FileName.clear();
  Date.clear();
  Time.clear();
  Transducer.clear();
  Gain.clear();
  SetSampleRate(0);
  ColorDepth = 0;
  DPL = 0;
  Lines = 0;
  SoundSpeed = 1580;
  SetSliceCount(0);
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
  QString* const texts[] = {&PatNr, &Name, &Vorname, &Birthday, &Local, &Diag, &Examiner, &Sex, &Date, &Time};
  for (int i = 0; i < 10; ++i) *texts[i] = head.Text(L::kPatNr + i * L::kTextWidth);
  SetSampleRate(head.Float(L::kSampleRate).value_or(0.0));
  Transducer = head.Text(L::kTransducer);
  Gain = head.Text(L::kGain);
  ColorDepth = head.Int(L::kColorDepth).value_or(256);
  DPL = head.Int(L::kDPL).value_or(1024);
  Lines = head.Int(L::kLinesSlot).value_or(0);
  SoundSpeed = ParseFloat(head.Text(L::kSoundSpeed), SystemDecimalSeparator()).value_or(1580.0);
  // Every picture of a series starts from its first slice: a series without one (a count of
  // 0, below 0 or no number) has nothing to show and is as unreadable as a damaged file.
  if (!SetSliceCount(head.Int(L::kSliceCount).value_or(0)) || SliceCount < 1) return false;
  SliceSpacing = head.Float(L::kSliceSpacing).value_or(0.0);
  // A file shorter than its slots say is no error: the slices beyond its end stay 127.
  if (!Slices.empty() && file.seek(L::kSlices)) {
    const qint64 got = file.read(reinterpret_cast<char*>(Slices.data()), static_cast<qint64>(Slices.size()));
    if (got < 0) return false;
  }
  return true;
}

bool T3DPicInfo::LoadOldSeries(const TFileInfo& info, bool firstSliceOnly) {
  QFile file(info.FileName);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const auto shape = OldShape(info.FileSize);
  if (!shape) return false;
  const qint64 b = shape->blockSize;
  const SlotReader head(ReadAt(file, 0, b), 0);
  // The texts of the old series are taken byte for byte.
  const data::OldHeaderTexts t = data::ReadOldHeader(head, CodePage::Ansi);
  Name = t.Name;
  Vorname = t.Vorname;
  Birthday = t.Birthday;
  Local = t.Local;
  Diag = t.Diag;
  Time = t.Time;
  Sex = t.Sex;
  Date = t.Date;
  if (b == 393679) {
    DPL = head.Word(393459);
    Lines = head.Word(393461);
    Gain = data::OldGainText(head.Word(393463));
    Transducer = QString::number(head.Word(393465)) + QStringLiteral(" MHz");
    SetSampleRate(head.Word(393467));
    ColorDepth = head.Word(393473);
  } else {
    Transducer = QStringLiteral("20 MHz");
    Gain = QStringLiteral("n.a.");
    DPL = 1024;
    Lines = 128;
    SetSampleRate(100);
    ColorDepth = 256;
  }
  AllocOldSeries(shape->sliceClass);
  const int n = firstSliceOnly ? 1 : shape->slices;
  constexpr int kStored = 1008;
  for (int k = 0; k < n; ++k) {
    const QByteArray block = ReadAt(file, k * b, b);
    std::uint8_t* slice = Slices.data() + static_cast<std::size_t>(k) * kSliceBytes;
    qint64 from = 243;
    auto take = [&](int toLine) {
      const qint64 count = std::clamp<qint64>(block.size() - from, 0, kStored);
      std::memcpy(slice + static_cast<std::size_t>(toLine) * L::kSamplesPerLine, block.constData() + from,
                  static_cast<std::size_t>(count));
    };
    if (b == 131307) {
      for (int i = 0; i < 128; ++i) {
        for (int copy = 0; copy < 3; ++copy) take(3 * i + copy);
        from += kStored + 16;
      }
    } else {
      for (int m = 0; m < 384; ++m) {
        take(m);
        from += kStored + ((m == 127 || m == 191 || m == 255 || m == 319) ? 8 : 16);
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

QString T3DPicInfo::CreateSeriesFile(const QString& dataFolder, const std::optional<QString>& stem) {
  const QString noFile = QStringLiteral("NO_FILE");
  const QString folder = data::DataFolderFor(dataFolder);
  if (folder.isEmpty() || (stem && !data::IsPlainStem(*stem))) {
    Dialogs().Error(CreateErrorText());
    return noFile;
  }
  const auto name = data::NewFileIn(folder, stem, QStringLiteral(".3d4"));
  if (!name) return noFile;
  SlotWriter header(0, L::kDate);
  header.Text(L::kCreatorVersion, 8, QStringLiteral("5.36"));
  const QString* texts[] = {&PatNr, &Name, &Vorname, &Birthday, &Local, &Diag, &Examiner, &Sex};
  for (int i = 0; i < 8; ++i) header.Text(L::kPatNr + i * L::kTextWidth, L::kTextWidth, *texts[i]);
  if (!header.Unencodable().isEmpty()) {
    Dialogs().Error(data::UnencodableText(header.Unencodable()));
    return noFile;
  }
  QFile file(*name);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(header.Bytes()) != header.Bytes().size()) {
    Dialogs().Error(CreateErrorText());
    return noFile;
  }
  Clear();
  TypeCode = ScanType::Series;
  FileName = *name;
  return *name;
}

bool T3DPicInfo::SaveSeriesHeader() {
  SlotWriter header(L::kPatNr, 8 * L::kTextWidth);
  const QString* texts[] = {&PatNr, &Name, &Vorname, &Birthday, &Local, &Diag, &Examiner, &Sex};
  for (int i = 0; i < 8; ++i) header.Text(L::kPatNr + i * L::kTextWidth, L::kTextWidth, *texts[i]);
  QFile file(FileName);
  QString unencodable;
  if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) || !data::WriteBlocks(file, {&header}, &unencodable)) {
    if (!unencodable.isEmpty()) Dialogs().Error(data::UnencodableText(unencodable));
    Dialogs().Error(SaveErrorText());
    return false;
  }
  return true;
}

}  // namespace zep
