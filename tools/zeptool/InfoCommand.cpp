// zeptool info: loads a scan or series file as the program does and prints its record as JSON.
#include "tools/zeptool/Command.h"
#include "tools/zeptool/JsonWriter.h"

#include "viewer/data/LoadFailure.h"
#include "viewer/data/PicInfo.h"
#include "viewer/data/PicInfo3D.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace zep::tool {
namespace {

// Hashes size bytes from data and returns the SHA-256 digest as 64 lowercase hex characters.
QString Sha256(const void* data, std::size_t size) {
  return QString::fromLatin1(
      QCryptographicHash::hash(QByteArrayView(static_cast<const char*>(data), static_cast<qsizetype>(size)),
                               QCryptographicHash::Sha256)
          .toHex());
}

template <std::size_t N>
QList<QString> Texts(const std::array<QString, N>& texts, std::size_t count = N) {
  return QList<QString>(texts.begin(), texts.begin() + static_cast<qsizetype>(count));
}

// The fields of the header from FileName to Lines, in record order; the records put their own
// fields around them.
void HeaderJson(JsonObjectWriter& j, const ScanHeader& h) {
  j.Text("FileName", h.FileName);
  // kHeaderTexts pairs JSON names with pointers to ScanHeader members, so its text fields are
  // printed in table order between FileName and SampleRate.
  for (const auto& f : kHeaderTexts) j.Text(f.name, h.*f.field);
  j.Number("SampleRate", h.SampleRate);
  j.Number("Depth", h.Depth);
  j.Number("PixelArea", h.PixelArea);
  j.Int("ColorDepth", h.ColorDepth);
  j.Text("Transducer", h.Transducer);
  j.Text("Gain", h.Gain);
  j.Int("DPL", h.DPL);
  j.Int("Lines", h.Lines);
}

QByteArray ScanJson(const TPicInfo& p) {
  JsonObjectWriter j;
  j.Int("TypeCode", p.TypeCode);
  j.Int("FormatVersion", p.FormatVersion);
  // p is passed where a ScanHeader is expected, so the header block follows TypeCode and
  // FormatVersion.
  HeaderJson(j, p);
  j.Int("SampleBlock", p.SampleBlock);
  j.Number("SoundSpeed", p.SoundSpeed);
  j.Ints("SlotX1", p.SlotX1);
  j.Ints("SlotY1", p.SlotY1);
  j.Ints("SlotX2", p.SlotX2);
  j.Ints("SlotY2", p.SlotY2);
  j.Texts("SlotName", Texts(p.SlotName));
  j.Text("PictureType", p.PictureType);
  j.Ints("SlotSpare", p.SlotSpare);
  j.Texts("SlotDensity", Texts(p.SlotDensity));
  j.Texts("SlotPicture", Texts(p.SlotPicture, TPicInfo::kSlots));
  j.Int("LogCount", p.LogCount);
  j.Text("SkinType", p.SkinType);
  j.Text("FileVersion", p.FileVersion);
  j.Text("ScanCount", p.ScanCount);
  j.Text("SystemSN", p.SystemSN);
  j.Text("ApplSN", p.ApplSN);
  j.Int("ScanDuration", p.ScanDuration);
  j.Number("StoredSampleRate", p.StoredSampleRate);
  j.Int("NominalDepth", p.NominalDepth);
  j.Text("Misc1", p.Misc1);
  j.Text("Misc2", p.Misc2);
  j.Text("Comment", p.Comment);
  j.Text("LoopGain", p.LoopGain);
  j.Ints("SlotPhaseLine", p.SlotPhaseLine);
  j.Ints("SlotLoopFrame", p.SlotLoopFrame);
  j.Ints("SlotKind", p.SlotKind);
  j.Int("DeviceCode", p.DeviceCode);
  // The samples are printed only as a hash, which keeps the JSON small; --samples writes the bytes
  // themselves.
  j.Text("SamplesSha256", Sha256(p.Samples.data(), p.Samples.size()));
  if (p.TypeCode == ScanType::Raw16) {
    // The 16-bit raw samples are laid out low byte first before hashing, so the hash does not
    // depend on the host's byte order. A sample of 0x1234 gives the bytes 0x34, then 0x12.
    QByteArray raw(static_cast<qsizetype>(TRawSamples::kCount * 2), Qt::Uninitialized);
    for (std::size_t i = 0; i < TRawSamples::kCount; ++i) {
      raw[static_cast<qsizetype>(2 * i)] = static_cast<char>(p.RawSamples[i] & 0xFF);
      raw[static_cast<qsizetype>(2 * i + 1)] = static_cast<char>(p.RawSamples[i] >> 8);
    }
    j.Text("RawSamplesSha256", Sha256(raw.constData(), static_cast<std::size_t>(raw.size())));
  }
  return j.Finish();
}

QByteArray SeriesJson(const T3DPicInfo& s) {
  JsonObjectWriter j;
  j.Int("TypeCode", s.TypeCode);
  HeaderJson(j, s);
  j.Number("SoundSpeed", s.SoundSpeed);
  j.Int("SliceCount", s.SliceCount);
  j.Number("SliceSpacing", s.SliceSpacing);
  // SlicesSize is the byte count that the following hash covers.
  j.Int("SlicesSize", static_cast<qint64>(s.Slices.size()));
  j.Text("SlicesSha256", Sha256(s.Slices.data(), s.Slices.size()));
  return j.Finish();
}

// Empty, or why the bytes could not be written.
QString WriteBytes(const QString& path, const void* data, std::size_t size) {
  QFile file(path);
  // Success needs both the open and a write of every byte. A failed open or a short write returns
  // the file's error text after "cannot write: ".
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
      file.write(static_cast<const char*>(data), static_cast<qint64>(size)) == static_cast<qint64>(size))
    return {};
  return QStringLiteral("cannot write: ") + file.errorString();
}

int Info(const QStringList& arguments) {
  QStringList args = arguments;
  const bool xScan = TakeFlag(args, QStringLiteral("--x"));
  const bool firstSliceOnly = TakeFlag(args, QStringLiteral("--first-slice-only"));
  bool wantSamples = false;
  const QString samplesPath = TakeOption(args, QStringLiteral("--samples"), &wantSamples);
  // Still present in args means --samples came without a following value; this reports it instead
  // of taking the option word as the file.
  if (args.contains(QStringLiteral("--samples"))) return UsageError("info", QStringLiteral("--samples needs a file name"));
  // After the flags are taken, exactly one argument must remain, and it must not start with --, so
  // an unknown option is refused here.
  if (args.size() != 1 || args.front().startsWith(QStringLiteral("--")))
    return UsageError("info", QStringLiteral("expects exactly one FILE"));
  const QString path = args.front();
  // The Type that FileInfoFor finds decides which loader runs below; it is read before the
  // existence and readability checks.
  const TFileInfo info = FileInfoFor(path);
  if (!QFile::exists(path)) {
    std::fprintf(stderr, "zeptool info: %s: no such file\n", path.toUtf8().constData());
    return 1;
  }
  if (!QFileInfo(path).isReadable()) {
    std::fprintf(stderr, "zeptool info: %s: cannot be opened for reading\n", path.toUtf8().constData());
    return 1;
  }

  QByteArray json;
  // samples and sampleCount point into whichever record was loaded. pic and series live to the end
  // of the function, so the pointer stays valid for WriteBytes.
  const std::uint8_t* samples = nullptr;
  std::size_t sampleCount = 0;
  TPicInfo pic;
  T3DPicInfo series;
  if (info.Type == ScanType::Series || info.Type == ScanType::OldSeries) {
    // --x is refused for series before anything is loaded.
    if (xScan) return UsageError("info", QStringLiteral("--x applies to scan files only"));
    if (!series.LoadSeries(info, firstSliceOnly)) return FileError("info", path, data::WhyNotLoaded(info));
    json = SeriesJson(series);
    samples = series.Slices.data();
    sampleCount = series.Slices.size();
  } else if (info.Type == ScanType::NotAScan) {
    std::fprintf(stderr, "zeptool info: %s: not a scan file (type code 6)\n", path.toUtf8().constData());
    return 1;
  } else {
    const bool ok = xScan ? pic.LoadXScan(info) : pic.LoadFromFile(info);
    if (!ok) {
      // When the X load fails on a file whose type is not Scan, a specific message is given.
      // Otherwise the failure is reported against the companion name, the path with X appended.
      if (xScan && info.Type != ScanType::Scan)
        return FileError("info", path, QStringLiteral("only scan files (type code 0) have an X companion"));
      if (xScan) return FileError("info", path + QStringLiteral("X"), data::WhyXNotLoaded(info));
      return FileError("info", path, data::WhyNotLoaded(info));
    }
    json = ScanJson(pic);
    samples = pic.Samples.data();
    sampleCount = pic.Samples.size();
  }
  if (wantSamples) {
    // The samples file is written before the JSON, so a write failure ends through FileError with
    // nothing printed on stdout.
    if (const QString why = WriteBytes(samplesPath, samples, sampleCount); !why.isEmpty())
      return FileError("info", samplesPath, why);
  }
  std::fwrite(json.constData(), 1, static_cast<std::size_t>(json.size()), stdout);
  std::fputc('\n', stdout);
  return 0;
}

const bool registered = Register(
    {"info", "info FILE [--x] [--samples OUT] [--first-slice-only]",
     "loads a scan or series file as the program does and prints its record as one JSON object; --x loads the "
     "X companion, --samples writes the sample bytes, --first-slice-only reads only the first slice of an old series",
     Info});

}  // namespace
}  // namespace zep::tool
