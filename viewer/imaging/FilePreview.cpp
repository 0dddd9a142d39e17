#include "viewer/imaging/FilePreview.h"

#include "common/Dialogs.h"
#include "common/Numbers.h"
#include "viewer/data/FileInfo.h"
#include "viewer/data/ScanFileLayout.h"
#include "viewer/imaging/Adjustment.h"
#include "viewer/imaging/Render.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace zep::imaging {
namespace {

constexpr int N = kSamplesPerLine;

bool ReadAt(QFile& file, qint64 offset, void* dest, qint64 size) {
  if (!file.seek(offset)) return false;
  return file.read(static_cast<char*>(dest), size) == size;
}

// Old single scans of 131306, 131307 and 131607 bytes: 127 stored lines of 1024 bytes, each
// filling three lines, then 1008 bytes for the last three lines.
bool ReadTripledLines(QFile& file, qint64 start, std::uint8_t* samples) {
  if (!file.seek(start)) return false;
  for (int j = 0; j < 127; ++j) {
    std::uint8_t* line = samples + j * 3 * N;
    if (file.read(reinterpret_cast<char*>(line), N) != N) return false;
    std::memcpy(line + N, line, N);
    std::memcpy(line + 2 * N, line, N);
  }
  std::uint8_t* line381 = samples + 381 * N;
  if (file.read(reinterpret_cast<char*>(line381), 1008) != 1008) return false;
  std::memcpy(line381 + N, line381, N);
  std::memcpy(line381 + 2 * N, line381, N);
  return true;
}

bool ReadOldFormat(QFile& file, std::uint32_t size, std::uint8_t* samples) {
  switch (size) {
    case 131306:
      return ReadTripledLines(file, 242, samples);
    case 131307:
      return ReadTripledLines(file, 243, samples);
    case 131607:
      return ReadTripledLines(file, 543, samples);
    case 393719: {
      if (!ReadAt(file, 543, samples, 131056)) return false;
      for (const int to : {131063, 196599, 262135, 327671})
        if (file.read(reinterpret_cast<char*>(samples + to), 65528) != 65528) return false;
      return true;
    }
    default:
      return false;
  }
}

bool ReadRaw16(QFile& file, std::uint8_t* samples) {
  std::vector<std::uint16_t> raw(layout::kRawSampleCount);
  if (!ReadAt(file, layout::kSamples, raw.data(), layout::kRawSampleBytes)) return false;
  for (auto& v : raw) v = qFromLittleEndian(v);
  for (int line = 0; line < kLines; ++line)
    for (int s = 0; s < N; ++s)
      samples[line * N + s] = static_cast<std::uint8_t>(
          std::min<std::int64_t>(255, RoundHalfEven(raw[static_cast<std::size_t>(line) * 2048 + s] / 16.0)));
  return true;
}

}  // namespace

QString PreviewAccessErrorText() {
  return QCoreApplication::translate(
      "FilePreview", "Fehler beim Dateizugriff!\rFalls der Fehler erneut auftritt,\rwenden Sie sich bitte an den Hersteller.");
}

QString PreviewLoadErrorText() {
  return QCoreApplication::translate(
      "FilePreview", "Fehler beim Laden des Bildes.\rFalls der Fehler erneut auftritt,\rwenden Sie sich bitte an den Hersteller.");
}

PreviewRead ReadPreviewSamples(const TFileInfo& info, std::vector<std::uint8_t>& samples) {
  const std::uint8_t type = info.Type;
  const bool oldFormat = type == ScanType::OldFormat || type == ScanType::OldSeriesFrame;
  const bool single = type == ScanType::Scan || type == ScanType::SeriesFrame || type == ScanType::XPair ||
                      oldFormat || type == ScanType::Raw16;
  if (!single) return PreviewRead::NoSamples;
  QFile file(info.FileName);
  if (!file.open(QIODevice::ReadOnly)) return PreviewRead::CannotOpen;
  samples.assign(kSampleCount, 127);
  bool ok = false;
  if (oldFormat)
    ok = ReadOldFormat(file, info.FileSize, samples.data());
  else if (type == ScanType::Raw16)
    ok = ReadRaw16(file, samples.data());
  else
    ok = ReadAt(file, layout::kSamples, samples.data(), kSampleCount);
  return ok ? PreviewRead::Ok : PreviewRead::ReadError;
}

bool RenderFilePreview(const TFileInfo& info, int colourScale, QImage& target, bool scanFilter,
                       const ColourTables& tables) {
  std::vector<std::uint8_t> samples;
  switch (ReadPreviewSamples(info, samples)) {
    case PreviewRead::CannotOpen:
      Dialogs().Error(PreviewAccessErrorText());
      return false;
    case PreviewRead::ReadError:
      Dialogs().Error(PreviewLoadErrorText());
      return false;
    case PreviewRead::NoSamples:
      return false;
    case PreviewRead::Ok:
      break;
  }
  if (scanFilter) NormaliseSamples(samples.data());
  RenderThumbnail(samples.data(), colourScale, target, tables);
  return true;
}

}  // namespace zep::imaging
