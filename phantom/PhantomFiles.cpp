/*
 * Builds synthetic scan files for every file format the viewer reads, from a set of options. Each
 * format name maps to a maker that fills a zero-initialised image in memory with header texts,
 * binary values and echo samples. The samples come from a SkinModel, and the layout constants give
 * the offset of each field. WritePhantom checks the options, runs the maker with the requested
 * name and rejects the file if any text could not be encoded, so nothing is written in that case.
 * Further writers add files beside a scan: the X scan, loop frames, camera pictures and a patient
 * log entry.
 */
#include "phantom/PhantomFiles.h"

#include "phantom/SkinModel.h"
#include "viewer/data/OldFileLayout.h"
#include "viewer/data/ScanFileLayout.h"
#include "viewer/data/ScanHeader.h"
#include "viewer/data/SystemDateTime.h"

#include "common/FixedSlot.h"
#include "common/LegacyText.h"
#include "common/Numbers.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>

namespace zep::phantom {
namespace L = layout;
namespace O = layout::old;

// Several of these texts hold letters outside ASCII, so writing the default patient exercises the
// encoding into each file's code page.
TPatientData PhantomOptions::DefaultPatient() {
  return {.PatNr = QStringLiteral("P-0001"),
          .Name = QStringLiteral("Müller"),
          .Vorname = QStringLiteral("Jürgen"),
          .Birthday = QStringLiteral("12.08.1964"),
          .Sex = QStringLiteral("m"),
          .Examiner = QStringLiteral("Dr. Weiß"),
          .Local = QStringLiteral("Unterarm links"),
          .Diag = QStringLiteral("Kontrolle"),
          .SkinType = QStringLiteral("B"),
          .Misc1 = {},
          .Misc2 = {},
          .Comment = QStringLiteral("Phantom")};
}

namespace {

// A file image in memory; texts the code page cannot hold are collected, not written.
struct FileBytes {
  // The image starts as size zero bytes, so slots that are never written, and the space after a
  // short text, read as zeros.
  explicit FileBytes(qint64 size) : bytes(size, '\0') {}
  void Text(qint64 offset, int width, const QString& text) {
    // When the ANSI page cannot hold the text, the characters it cannot hold are added to
    // unencodable and writing goes on; the caller refuses the whole file afterwards.
    if (!WriteAnsiSlot(bytes.data() + offset, width, text)) unencodable += Unencodable(CodePage::Ansi, text);
  }
  // Old headers: a text may fill its whole width, with no zero byte after it.
  void OldText(qint64 offset, int width, const QString& text, CodePage page) {
    const auto encoded = Encode(page, text);
    if (!encoded) {
      unencodable += Unencodable(page, text);
      return;
    }
    // A longer text is cut to the width: 12 encoded bytes in a 10-byte slot keep the first 10,
    // with no terminator; 4 bytes fill 4 and are followed by 6 zeros.
    const qint64 used = std::min<qint64>(encoded->size(), width);
    std::memcpy(bytes.data() + offset, encoded->constData(), static_cast<std::size_t>(used));
    std::memset(bytes.data() + offset + used, 0, static_cast<std::size_t>(width - used));
  }
  // Little-endian 16 bits, low byte first: 1008 (0x03F0) is stored as F0 03; any higher bits are
  // dropped.
  void Word(qint64 offset, int value) {
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>((value >> 8) & 0xFF);
  }
  // The caller must keep offset plus count within bytes.
  void Raw(qint64 offset, const std::uint8_t* data, qint64 count) {
    std::memcpy(bytes.data() + offset, data, static_cast<std::size_t>(count));
  }
  QByteArray bytes;
  QString unencodable;
};

// For example, a depth of 8 mm gives 100 and 12.8 mm gives 62.5; CheckOptions keeps the result at
// least 1.
double SampleRateOf(const PhantomOptions& o) { return 800.0 / o.depthMm; }

// Sample-rate text as the acquisition program writes it, with the comma ("62,5").
QString RateText(double rate) { return FormatFloat(rate, u','); }

// A thickness of 1200 µm gives a dermis of 900 to 1500 µm; 0 keeps the range that SkinParams
// starts with.
SkinModel ModelFor(const PhantomOptions& o, double elevationMm) {
  SkinParams p;
  p.seed = o.seed;
  p.elevationMm = elevationMm;
  if (o.thicknessUm > 0) {
    p.dermisMinUm = 0.75 * o.thicknessUm;
    p.dermisMaxUm = 1.25 * o.thicknessUm;
  }
  return SkinModel(p);
}

std::vector<std::uint8_t> BScanOf(const PhantomOptions& o, double elevationMm) {
  return ModelFor(o, elevationMm).BScan(SampleRateOf(o));
}

// The texts of a header: the patient's, and the date and time.
ScanHeader HeaderTexts(const PhantomOptions& o) {
  ScanHeader h;
  // Only the entries that name a patient field are copied; the rest of the header keeps its
  // default texts.
  for (const auto& f : kHeaderTexts)
    if (f.patient) h.*f.field = o.patient.*f.patient;
  // A given date or time text is used as it stands; only an empty one is taken from the clock and
  // formatted like the system's.
  h.Date = o.date.isEmpty() ? SystemShortDate(o.clock().date()) : o.date;
  h.Time = o.time.isEmpty() ? SystemLongTime(o.clock().time()) : o.time;
  return h;
}

// The header (0 … 4358) of a scan file, also of 16-bit scans and series.
void WriteScanHeader(FileBytes& f, const PhantomOptions& o, int formatVersion, const QString& fileVersion) {
  // A negative version leaves the slot at zero; series files pass -1.
  if (formatVersion >= 0) f.Text(L::kFormatVersion, L::kShortWidth, QString::number(formatVersion));
  f.Text(L::kFileVersion, L::kShortWidth, fileVersion);
  f.Text(L::kCreatorVersion, L::kShortWidth, QString::fromLatin1(L::kCreator));
  const ScanHeader texts = HeaderTexts(o);
  for (const auto& t : kHeaderTexts) f.Text(t.slot, L::kTextWidth, texts.*t.field);
  f.Text(L::kSampleRate, L::kTextWidth, RateText(SampleRateOf(o)));
  f.Text(L::kTransducer, L::kTextWidth, QStringLiteral("20 MHz"));
  f.Text(L::kGain, L::kTextWidth, o.gain);
  f.Text(L::kColorDepth, L::kTextWidth, QStringLiteral("256"));
  f.Text(L::kDPL, L::kTextWidth, QStringLiteral("1024"));
  f.Text(L::kLinesSlot, L::kLinesWidth, QStringLiteral("384"));
  f.Text(L::kSoundSpeed, L::kTextWidth, FormatFloat(o.soundSpeed, u','));
}

// The version is clamped to 0 … kWrittenFormatVersion, so a name such as "d4w-vx", which parses as
// 0, gets the size of version 0.
qint64 ScanFileSize(int version) {
  return L::kScanFileSizeOfVersion[std::clamp(version, 0, L::kWrittenFormatVersion)];
}

// One stored measurement: the skin thickness across the middle of the scan.
struct Measurement {
  int x1, x2, y1, y2;
};

Measurement SkinThicknessSlot(const PhantomOptions& o) {
  const SkinModel model = ModelFor(o, o.elevationMm);
  const double umPerSample = SkinModel::DepthRangeUm(SampleRateOf(o)) / L::kSamplesPerLine;
  const double lateral = 192 * SkinModel::kScanWidthMm / SkinModel::kLines;
  // RoundHalfEven sends ties to the even integer: a depth of 12.5 samples becomes column 12, 13.5
  // becomes 14.
  auto column = [&](double um) { return std::clamp(static_cast<int>(RoundHalfEven(um / umPerSample)), 1, 1023); };
  return {column(model.SurfaceDepthUm(lateral)), column(model.LowerBoundaryDepthUm(lateral)), 160, 224};
}

// A scan file of the format version, `size` bytes (at least the version's own size).
FileBytes ScanFile(const PhantomOptions& o, int version, const std::vector<std::uint8_t>& samples, qint64 size,
                   const QString& fileVersion) {
  // The image may be larger than the version's own size; ScanFormat cuts it back afterwards and
  // XPairFormat appends a second scan in the extra space.
  FileBytes f(size);
  WriteScanHeader(f, o, version, fileVersion);
  f.Raw(L::kSamples, samples.data(), L::kSampleBytes);
  if (o.mmode) {
    f.Text(L::kScanDuration, L::kScanDurationWidth, QString::number(o.scanDuration));
    // The auxiliary value the acquisition keeps in the first sample of each M-mode line.
    for (int line = 0; line < L::kLines; ++line) f.bytes[L::kSamples + line * L::kSamplesPerLine] = char(line & 0x7F);
  }
  // Each higher version adds its fields on top of those of all lower versions.
  if (version >= 2) {
    const Measurement m = SkinThicknessSlot(o);
    f.Text(L::kPictureType, L::kTextWidth, QStringLiteral("B-Bild"));
    const int coords[] = {m.x1, m.x2, m.y1, m.y2};
    // Only the first of the six measurement slots holds the skin thickness; the other five are
    // filled with zeros.
    for (int k = 0; k < 4; ++k) f.Text(L::CoordOffset(0, k), L::kShortWidth, QString::number(coords[k]));
    for (int i = 1; i < 6; ++i)
      for (int k = 0; k < 4; ++k) f.Text(L::CoordOffset(i, k), L::kShortWidth, QStringLiteral("0"));
    f.Text(L::kSlotName, L::kTextWidth, QStringLiteral("Hautdicke"));
    f.Text(L::kSystemSN, L::kSerialWidth, QStringLiteral("4100815"));
    // The scan count repeats the seed, so different seeds give different counts.
    f.Text(L::kScanCount, L::kSerialWidth, QString::number(o.seed));
    f.Text(L::kApplSN, L::kSerialWidth, QStringLiteral("A20-0042"));
  }
  if (version >= 3)
    for (int i = 0; i < 6; ++i) {
      f.Text(L::SlotOffset(L::kSlotSpare, i, L::kShortWidth), L::kShortWidth, QStringLiteral("-1"));
      f.Text(L::SlotOffset(L::kSlotPicture, i, L::kSlotPictureWidth), L::kSlotPictureWidth, QStringLiteral("ptB"));
    }
  if (version >= 4) f.Text(L::kSkinType, L::kTextWidth, o.patient.SkinType);
  if (version >= 5) {
    // Scanners with selectable depth note the nominal depth; 19 MHz files note 42000.
    const auto nominal = static_cast<int>(RoundHalfEven(o.depthMm * 1000.0));
    for (const L::DepthRate& d : L::kDepthRates)
      if (d.depthUm == nominal) f.Text(L::kNominalDepth, L::kTextWidth, QString::number(d.depthUm));
  }
  if (version >= 7) {
    f.Text(L::kMisc1, L::kTextWidth, o.patient.Misc1);
    f.Text(L::kMisc2, L::kTextWidth, o.patient.Misc2);
    f.Text(L::kComment, L::kTextWidth, o.patient.Comment);
  }
  if (version >= 8) {
    for (int i = 0; i < 6; ++i) {
      for (int base : {L::kSlotPhaseLine, L::kSlotLoopFrame, L::kSlotKind})
        f.Text(L::SlotOffset(base, i, L::kShortWidth), L::kShortWidth, QStringLiteral("0"));
      f.Text(L::SlotOffset(L::kSlotDensity, i, L::kSlotDensityWidth), L::kSlotDensityWidth, QStringLiteral("-1"));
    }
    f.Text(L::kDeviceCode, L::kShortWidth, QStringLiteral("1"));
  }
  return f;
}

// The file-version text tells M-mode phantoms from B-mode ones.
QString FileVersionOf(const PhantomOptions& o) { return o.mmode ? QStringLiteral("M_PH1.0") : QStringLiteral("PH_1.00"); }

FileBytes ScanFormat(const PhantomOptions& o, int version) {
  const qint64 size = ScanFileSize(version);
  // The file is built at the full newest size and then cut to the version's size, so bytes past an
  // older version's end are dropped.
  FileBytes f = ScanFile(o, version, BScanOf(o, o.elevationMm), L::kScanFileSize, FileVersionOf(o));
  f.bytes.truncate(size);
  return f;
}

FileBytes Raw16Format(const PhantomOptions& o) {
  // Each sample takes two bytes, written little-endian by Word.
  FileBytes f(L::kRaw16FileSize);
  WriteScanHeader(f, o, L::kWrittenFormatVersion, QStringLiteral("PH16_1.0"));
  // Twice the samples per line: the raw line reaches twice as deep at the same rate.
  const SkinModel model = ModelFor(o, o.elevationMm);
  std::vector<std::uint8_t> line(L::kRawSamplesPerLine);
  // Each sample steps the generator once; its top four bits give a noise of -8 … 7, so an echo of
  // 255 gives at most 4087 and an echo of 0 with a noise of -8 clamps to 0.
  std::uint32_t dither = o.seed * 2654435761u;
  for (int l = 0; l < L::kLines; ++l) {
    // Line l lies at a lateral position of l × kScanWidthMm / kLines.
    model.EchoLine(l * SkinModel::kScanWidthMm / SkinModel::kLines, SampleRateOf(o), 0, 1.0, line.data(),
                   L::kRawSamplesPerLine);
    for (int s = 0; s < L::kRawSamplesPerLine; ++s) {
      dither = dither * 1664525u + 1013904223u;
      // 12 bits centred on 2048: the 8-bit echo and four bits the converter resolves below it.
      const int value = std::clamp(line[static_cast<std::size_t>(s)] * 16 + static_cast<int>(dither >> 28) - 8, 0, 4095);
      f.Word(L::kSamples + (qint64(l) * L::kRawSamplesPerLine + s) * 2, value);
    }
  }
  return f;
}

FileBytes XPairFormat(const PhantomOptions& o) {
  FileBytes f = ScanFile(o, L::kWrittenFormatVersion, BScanOf(o, o.elevationMm), L::kXPairFileSize, FileVersionOf(o));
  // The second scan is taken 0.02 mm higher, and its first kXPairFileSize − kScanFileSize bytes
  // follow the first scan's file image.
  const std::vector<std::uint8_t> second = BScanOf(o, o.elevationMm + 0.02);
  f.Raw(L::kScanFileSize, second.data(), L::kXPairFileSize - L::kScanFileSize);
  return f;
}

// The texts of an old file's header at base: the patient's in the code page, then time and date
// as they are, and in old series the sex.
void OldHeader(FileBytes& f, qint64 base, const PhantomOptions& o, CodePage page, bool series) {
  const ScanHeader texts = HeaderTexts(o);
  // Only texts marked as in the code page are written in the given page; time, date and sex below
  // are always written in ANSI.
  for (const auto& t : kHeaderTexts)
    if (t.old.inCodePage) f.OldText(base + t.old.offset, t.old.width, texts.*t.field, page);
  for (QString ScanHeader::*field : {&ScanHeader::Time, &ScanHeader::Date, &ScanHeader::Sex}) {
    const OldTextSlot slot = OldSlotOf(field);
    // A slot marked seriesOnly is written only in series headers.
    if (series || !slot.seriesOnly) f.OldText(base + slot.offset, slot.width, texts.*field, CodePage::Ansi);
  }
}

int OldGainCode() { return 0; }  // 22 dB

FileBytes OldScanFormat(const PhantomOptions& o, qint64 size) {
  FileBytes f(size);
  const std::vector<std::uint8_t> samples = BScanOf(o, o.elevationMm);
  const double rate = SampleRateOf(o);
  // Where the samples start depends on the size; kNoHeader files have no header texts at all.
  const qint64 start = O::SamplesStart(size);
  if (size != O::kNoHeader) OldHeader(f, 0, o, CodePage::Oem, false);
  if (size == O::kWithValues || size == O::kAllLines) {
    auto value = [&](int which, int v) { f.Word(O::kScanValues + which, v); };
    value(O::kValueDPL, 1008);
    // The lines value tells the two layouts apart: 128 stored lines or all 384.
    value(O::kValueLines, size == O::kWithValues ? 128 : 384);
    value(O::kValueGainCode, OldGainCode());
    value(O::kValueTransducer, 200);
    // Files with values store a rate of 62.5 as 625, whole-line files as 62 after rounding half to
    // even; a rate of exactly 100 is stored as 0 in both.
    int code = size == O::kWithValues ? static_cast<int>(RoundHalfEven(rate * 10)) : static_cast<int>(RoundHalfEven(rate));
    if (rate == 100) code = 0;
    value(O::kValueSampleRate, code);
    value(O::kValueColorDepth, 256);
  }
  const std::uint8_t* s = samples.data();
  if (size == O::kAllLines) {
    // The first block is taken from the start of the samples, and each further block from the
    // sample offset listed in kBlockSamples.
    f.Raw(start, s, O::kFirstBlockBytes);
    qint64 from = start + O::kFirstBlockBytes;
    for (const int to : O::kBlockSamples) {
      f.Raw(from, s + to, O::kBlockBytes);
      from += O::kBlockBytes;
    }
  } else {
    // Each stored line stands for three lines of the scan.
    constexpr int kLast = O::kStoredLines - 1;
    for (int j = 0; j < kLast; ++j)
      f.Raw(start + j * O::kStoredLineBytes, s + (3 * j + 1) * L::kSamplesPerLine, O::kStoredLineBytes);
    f.Raw(start + kLast * O::kStoredLineBytes, s + (3 * kLast + 1) * L::kSamplesPerLine, O::kLastLineBytes);
  }
  return f;
}

FileBytes SeriesFormat(const PhantomOptions& o) {
  const int n = o.slices;
  FileBytes f(L::SeriesFileSize(n));
  // A series gets no format version, and its file-version slot is cleared again below.
  WriteScanHeader(f, o, -1, QString());
  f.Text(L::kFileVersion, L::kShortWidth, QString());
  // Written again with the full text width rather than kLinesWidth.
  f.Text(L::kLinesSlot, L::kTextWidth, QStringLiteral("384"));
  f.Text(L::kSliceCount, L::kTextWidth, QString::number(n));
  f.Text(L::kSliceSpacing, L::kTextWidth, FormatFloat(o.sliceSpacingMm, u','));
  for (int k = 0; k < n; ++k) {
    // Slice k lies k × sliceSpacingMm above the first one, so 10 slices 0.1 mm apart span 0.9 mm.
    const auto slice = BScanOf(o, o.elevationMm + k * o.sliceSpacingMm);
    f.Raw(L::kSlices + qint64(k) * L::kSampleBytes, slice.data(), L::kSampleBytes);
  }
  return f;
}

FileBytes OldSeriesFormat(const PhantomOptions& o, int block) {
  const int n = o.slices;
  // Every slice fills a block of the same size, each with its own header in ANSI that includes the
  // sex.
  FileBytes f(qint64(block) * n);
  for (int k = 0; k < n; ++k) {
    const qint64 base = qint64(k) * block;
    OldHeader(f, base, o, CodePage::Ansi, true);
    const auto slice = BScanOf(o, o.elevationMm + k * o.sliceSpacingMm);
    qint64 at = base + O::kSeriesSamples;
    auto put = [&](int line) {
      // The count is clipped to the bytes left in the block, so the last line never runs into the
      // next slice's block.
      const qint64 count = std::min<qint64>(O::kSeriesLineBytes, base + block - at);
      f.Raw(at, slice.data() + line * L::kSamplesPerLine, count);
    };
    // A tripled block stores the middle line of each three, like the old single scans; the other
    // block kinds store every line, each at its own stride.
    if (block == O::kTripledBlock) {
      for (int i = 0; i < O::kStoredLines; ++i) {
        put(3 * i + 1);
        at += O::SeriesLineStride(block, i);
      }
    } else {
      for (int m = 0; m < L::kLines; ++m) {
        put(m);
        at += O::SeriesLineStride(block, m);
      }
    }
    // Only blocks of this kind carry the binary values; here the rate is rounded to a whole
    // number.
    if (block == O::kValuesBlock) {
      auto value = [&](int which, int v) { f.Word(base + O::kSeriesValues + which, v); };
      value(O::kValueDPL, 1008);
      value(O::kValueLines, 384);
      value(O::kValueGainCode, OldGainCode());
      value(O::kValueTransducer, 20);
      value(O::kValueSampleRate, static_cast<int>(RoundHalfEven(SampleRateOf(o))));
      value(O::kValueColorDepth, 256);
    }
  }
  return f;
}

using Maker = std::function<FileBytes(const PhantomOptions&)>;

// The list is built once, on the first call; its order is the order Formats reports: d4w, the
// older d4w versions, the old sizes, raw16, xpair, 3d4 and the old series blocks.
const std::vector<std::pair<QString, Maker>>& Makers() {
  static const std::vector<std::pair<QString, Maker>> makers = [] {
    std::vector<std::pair<QString, Maker>> m;
    m.emplace_back(QStringLiteral("d4w"), [](const PhantomOptions& o) { return ScanFormat(o, L::kWrittenFormatVersion); });
    for (int v = 1; v < L::kWrittenFormatVersion; ++v)
      m.emplace_back(QStringLiteral("d4w-v%1").arg(v), [v](const PhantomOptions& o) { return ScanFormat(o, v); });
    for (qint64 size : O::kScanSizes)
      m.emplace_back(QStringLiteral("old%1").arg(size), [size](const PhantomOptions& o) { return OldScanFormat(o, size); });
    m.emplace_back(QStringLiteral("raw16"), Raw16Format);
    m.emplace_back(QStringLiteral("xpair"), XPairFormat);
    m.emplace_back(QStringLiteral("3d4"), SeriesFormat);
    for (int block : O::kSeriesBlocks)
      m.emplace_back(QStringLiteral("3d-old%1").arg(block),
                     [block](const PhantomOptions& o) { return OldSeriesFormat(o, block); });
    return m;
  }();
  return makers;
}

bool WriteFile(const QString& path, const QByteArray& bytes, QString* error) {
  QFile file(path);
  // A short write fails as well as a failed open; the message comes from QFile.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    if (error) *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    return false;
  }
  return true;
}

bool CheckOptions(const PhantomOptions& o, QString* error) {
  QString problem;
  // The checks run in order and only the first problem is reported; a NaN depth fails the first
  // test, and a depth over 800 mm makes the rate fall below 1.
  if (!(o.depthMm > 0) || !std::isfinite(o.depthMm) || 800.0 / o.depthMm < 1) problem = QStringLiteral("--depth-mm must be between 0 and 800");
  else if (o.thicknessUm < 0 || o.thicknessUm > 20000) problem = QStringLiteral("--thickness-um must be between 0 and 20000");
  else if (o.slices != 10 && o.slices != 20 && o.slices != 30) problem = QStringLiteral("--slices must be 10, 20 or 30");
  else if (!(o.soundSpeed > 0)) problem = QStringLiteral("--sound-speed must be positive");
  // On success error is left untouched.
  if (!problem.isEmpty() && error) *error = problem;
  return problem.isEmpty();
}

}  // namespace

QStringList Formats() {
  QStringList names;
  for (const auto& [name, maker] : Makers()) names << name;
  return names;
}

// The size is worked out from the name alone, without building the file: "old" followed by digits
// returns those digits, "3d-old" followed by digits returns them times slices, and an unknown name
// gives -1.
qint64 FormatSize(const QString& format, int slices) {
  if (format == QStringLiteral("d4w")) return L::kScanFileSize;
  if (format.startsWith(QStringLiteral("d4w-v"))) return ScanFileSize(format.mid(5).toInt());
  if (format.startsWith(QStringLiteral("old"))) return format.mid(3).toLongLong();
  if (format == QStringLiteral("raw16")) return L::kRaw16FileSize;
  if (format == QStringLiteral("xpair")) return L::kXPairFileSize;
  if (format == QStringLiteral("3d4")) return L::SeriesFileSize(slices);
  if (format.startsWith(QStringLiteral("3d-old"))) return format.mid(6).toLongLong() * slices;
  return -1;
}

bool WritePhantom(const QString& path, const QString& format, const PhantomOptions& options, QString* error) {
  // The options are checked and the text encoding is checked before any write, so an existing file
  // at path stays unchanged when either fails.
  if (!CheckOptions(options, error)) return false;
  for (const auto& [name, maker] : Makers()) {
    if (name != format) continue;
    const FileBytes f = maker(options);
    if (!f.unencodable.isEmpty()) {
      if (error) *error = QStringLiteral("the file's code page cannot hold these characters: %1").arg(f.unencodable);
      return false;
    }
    return WriteFile(path, f.bytes, error);
  }
  // The message lists every known format, separated by spaces.
  if (error) *error = QStringLiteral("unknown format '%1' (one of: %2)").arg(format, Formats().join(u' '));
  return false;
}

// The companion's name is the scan's path with "X" appended; it holds a whole newest-version scan
// taken 0.02 mm higher.
bool WriteXCompanion(const QString& scanPath, const PhantomOptions& options, QString* error) {
  if (!CheckOptions(options, error)) return false;
  // The same place a moment later: the same layers, fresh speckle.
  const FileBytes f = ScanFile(options, L::kWrittenFormatVersion, BScanOf(options, options.elevationMm + 0.02),
                               L::kScanFileSize, FileVersionOf(options));
  if (!f.unencodable.isEmpty()) {
    if (error) *error = QStringLiteral("the file's code page cannot hold these characters: %1").arg(f.unencodable);
    return false;
  }
  return WriteFile(scanPath + QStringLiteral("X"), f.bytes, error);
}

bool WriteLoopFrames(const QString& scanPath, int count, const PhantomOptions& options, QString* error) {
  if (!CheckOptions(options, error)) return false;
  // Frames are named SL1 … SLcount; a count of 0 or less writes nothing and gives true, and the
  // first failed write stops the loop, keeping earlier frames.
  for (int n = 1; n <= count; ++n) {
    // The applicator drifts a little between passes.
    const auto samples = BScanOf(options, options.elevationMm + 0.02 * n);
    FileBytes f(L::kSampleBytes + 2 * L::kTextWidth);
    f.Raw(0, samples.data(), L::kSampleBytes);
    // The percentage steps through 60 … 200 by 20 and repeats after eight frames: frame 1 gives 60
    // %, frame 8 gives 200 %, frame 9 gives 60 % again.
    f.Text(L::kSampleBytes, L::kTextWidth, QStringLiteral("%1 %").arg(60 + 20 * ((n - 1) % 8)));
    f.Text(L::kSampleBytes + L::kTextWidth, L::kTextWidth, RateText(SampleRateOf(options)));
    if (!WriteFile(scanPath + QStringLiteral("SL") + QString::number(n), f.bytes, error)) return false;
  }
  return true;
}

namespace {

// Skin seen from above: an even tone with fine grain and a small naevus, lit from one side.
QImage CameraPicture(std::uint32_t seed) {
  QImage image(640, 480, QImage::Format_RGB32);
  // A seeded linear congruential generator gives one grain value of -8 … 7 per pixel, so the same
  // seed gives the same picture.
  std::uint32_t state = seed * 747796405u + 2891336453u;
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      state = state * 1664525u + 1013904223u;
      const int grain = static_cast<int>(state >> 28) - 8;
      // The light rises from 0.85 at the left edge to nearly 1.0 at the right edge: x = 0 gives
      // 0.85, x = 639 gives about 0.9998.
      const double light = 0.85 + 0.15 * x / image.width();
      row[x] = qRgb(std::clamp(int(224 * light) + grain, 0, 255), std::clamp(int(178 * light) + grain, 0, 255),
                    std::clamp(int(150 * light) + grain, 0, 255));
    }
  }
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(120, 80, 60));
  // The centre moves with the seed, within x 260 … 379 and y 200 … 279; the larger,
  // half-transparent halo is painted after the core and so also tints it.
  const QPointF centre(260 + seed % 120, 200 + seed % 80);
  painter.drawEllipse(centre, 34, 26);
  painter.setBrush(QColor(150, 105, 85, 140));
  painter.drawEllipse(centre, 46, 36);
  // Painting is ended before the image is returned, so every stroke is in the returned image.
  painter.end();
  return image;
}

}  // namespace

// Pictures are named scanPath followed by n and ".jpg", with seed × 31 + n so each picture
// differs; these options are not checked, and the first failed save stops the loop.
bool WriteCameraPictures(const QString& scanPath, int count, const PhantomOptions& options, QString* error) {
  for (int n = 1; n <= count; ++n) {
    const QString path = scanPath + QString::number(n) + QStringLiteral(".jpg");
    if (!CameraPicture(options.seed * 31 + static_cast<std::uint32_t>(n)).save(path, "JPG", 85)) {
      if (error) *error = QStringLiteral("cannot write the JPEG picture %1").arg(path);
      return false;
    }
  }
  return true;
}

bool WriteLogChange(const Clock& clock, const QString& scanPath, const QString& changer, const TPatientData& newValues,
                    QString* error) {
  TPicInfo pic;
  if (!pic.LoadFromFile(FileInfoFor(scanPath))) {
    if (error) *error = QStringLiteral("cannot load %1").arg(scanPath);
    return false;
  }
  // When the scan already has a patient log, its entries are listed before the new entry is
  // written.
  if (pic.HasPatientLog()) pic.ListLogEntries();
  if (!pic.WriteLogEntry(clock, changer, newValues)) {
    if (error) *error = QStringLiteral("cannot write the patient log of %1").arg(scanPath);
    return false;
  }
  return true;
}

}  // namespace zep::phantom
