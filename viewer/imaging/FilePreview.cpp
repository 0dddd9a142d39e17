/*
 * Reads a scan's samples straight from its file and draws the list thumbnail from them.
 * ReadPreviewSamples picks a reader by the record's type: plain scan files are one read at a fixed
 * offset, old formats are told apart by file size, and 16-bit files are converted from
 * little-endian and reduced to 8 bits. RenderFilePreview turns a failed open or read into a
 * dialog, optionally normalises the samples, and then draws them with RenderThumbnail.
 */
#include "viewer/imaging/FilePreview.h"

#include "common/Dialogs.h"
#include "common/Numbers.h"
#include "viewer/data/FileInfo.h"
#include "viewer/data/OldFileLayout.h"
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
namespace O = layout::old;

bool ReadAt(QFile& file, qint64 offset, void* dest, qint64 size) {
  if (!file.seek(offset)) return false;
  // A short read counts as a failure, just like a failed seek.
  return file.read(static_cast<char*>(dest), size) == size;
}

// The three smaller old layouts: each stored line fills three lines of the scan.
bool ReadTripledLines(QFile& file, qint64 start, std::uint8_t* samples) {
  if (!file.seek(start)) return false;
  constexpr int kLast = O::kStoredLines - 1;
  for (int j = 0; j < kLast; ++j) {
    std::uint8_t* line = samples + j * 3 * N;
    if (file.read(reinterpret_cast<char*>(line), O::kStoredLineBytes) != O::kStoredLineBytes) return false;
    // The read line is copied whole, all N samples, into the next two lines.
    std::memcpy(line + N, line, N);
    std::memcpy(line + 2 * N, line, N);
  }
  std::uint8_t* last = samples + 3 * kLast * N;
  // No seek is needed here: each read has already moved the file position past the line before it.
  if (file.read(reinterpret_cast<char*>(last), O::kLastLineBytes) != O::kLastLineBytes) return false;
  std::memcpy(last + N, last, N);
  std::memcpy(last + 2 * N, last, N);
  return true;
}

bool ReadOldFormat(QFile& file, std::uint32_t size, std::uint8_t* samples) {
  // The file size alone picks the layout. Any other size gives false, which the caller reports as
  // a read error.
  switch (size) {
    case O::kNoHeader:
    case O::kTextsOnly:
    case O::kWithValues:
      return ReadTripledLines(file, O::SamplesStart(size), samples);
    case O::kAllLines: {
      if (!ReadAt(file, O::SamplesStart(size), samples, O::kFirstBlockBytes)) return false;
      for (const int to : O::kPreviewBlockSamples)
        if (file.read(reinterpret_cast<char*>(samples + to), O::kBlockBytes) != O::kBlockBytes) return false;
      return true;
    }
    default:
      return false;
  }
}

bool ReadRaw16(QFile& file, std::uint8_t* samples) {
  std::vector<std::uint16_t> raw(layout::kRawSampleCount);
  if (!ReadAt(file, layout::kSamples, raw.data(), layout::kRawSampleBytes)) return false;
  // Converting in place keeps the values right on big-endian hosts too.
  for (auto& v : raw) v = qFromLittleEndian(v);
  for (int line = 0; line < kLines; ++line)
    for (int s = 0; s < N; ++s)
      samples[line * N + s] = static_cast<std::uint8_t>(
          std::min<std::int64_t>(255, RoundHalfEven(raw[static_cast<std::size_t>(line) * layout::kRawSamplesPerLine + s] / 16.0)));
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
  // Types without a single scan return before the file is opened, so no dialog appears for them.
  if (!single) return PreviewRead::NoSamples;
  QFile file(info.FileName);
  if (!file.open(QIODevice::ReadOnly)) return PreviewRead::CannotOpen;
  // The fill of 127 also sizes the buffer. Under the magnitude rule, 127 maps to entry 0, so
  // samples that a failed read never reached would show as entry 0.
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
  // Every enumerator has its own case and there is no default. An added value would reach the
  // drawing unhandled.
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
  // Normalisation works on the samples in place before they are drawn.
  if (scanFilter) NormaliseSamples(samples.data());
  RenderThumbnail(samples.data(), colourScale, target, tables);
  return true;
}

}  // namespace zep::imaging
