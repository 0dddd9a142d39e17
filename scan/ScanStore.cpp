/*
 * Writes the scan loop's frames to numbered files under the working folder's Temp folder and
 * copies them beside a scan file. Writes an acquisition's fields and samples into an existing scan
 * file at the offsets of the scan file layout. Makes numbered backups. Texts go in as code-page
 * bytes in fixed slots, and every text is encoded before the file is opened, so one the code page
 * cannot hold leaves the file unchanged.
 */
#include "scan/ScanStore.h"

#include "common/FixedSlot.h"
#include "common/LegacyText.h"
#include "viewer/data/ScanFileLayout.h"

#include <QFile>
#include <QFileInfo>

namespace zep::scan {
namespace {

namespace L = zep::layout;

constexpr int kFrameSlot = 255;

// A stretch of the scan file and the bytes to put there.
struct Block {
  qint64 offset;
  QByteArray bytes;
};

// Puts text into its slot of a block that starts at base; false when the code page cannot hold it.
bool Put(Block& block, int offset, int width, const QString& text) {
  // offset is a file offset; subtracting the block's start gives the position within its bytes.
  return WriteAnsiSlot(block.bytes.data() + (offset - block.offset), width, text);
}

// The version slot holds its eight characters without a terminating zero.
bool PutVersion(Block& block, const QString& text) {
  const auto bytes = ToAnsi(text);
  if (!bytes) return false;
  // Cut or zero-padded to the block's eight bytes: V1 becomes V1 and six zero bytes.
  block.bytes = bytes->left(block.bytes.size()).leftJustified(block.bytes.size(), '\0');
  return true;
}

}  // namespace

QString FramePath(const QString& workingFolder, int frameNumber) {
  return workingFolder + QStringLiteral("/Temp/ZEP-ScanLoopTemp") + QString::number(frameNumber) +
         QStringLiteral(".hrx");
}

QString FrameCompanionPath(const QString& scanPath, int frameNumber) {
  return scanPath + QStringLiteral("SL") + QString::number(frameNumber);
}

bool WriteFrameFile(const QString& path, const std::uint8_t* samples, const QString& gainText,
                    const QString& rateText) {
  // The frame file holds the samples, then the gain and rate texts in two 255-byte slots, with
  // zeros elsewhere.
  QByteArray bytes(kFrameFileSize, '\0');
  std::copy_n(samples, L::kSampleBytes, bytes.data());
  if (!WriteAnsiSlot(bytes.data() + L::kSampleBytes, kFrameSlot, gainText) ||
      !WriteAnsiSlot(bytes.data() + L::kSampleBytes + kFrameSlot, kFrameSlot, rateText))
    return false;
  QFile file(path);
  // An existing frame file is truncated and rewritten.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return file.write(bytes) == bytes.size() && file.flush();
}

int CopyFramesBeside(const QString& workingFolder, const QString& scanPath, int highestFrame) {
  int copied = 0;
  for (int n = 1; n <= highestFrame; ++n) {
    const QString frame = FramePath(workingFolder, n);
    // Missing frame numbers are skipped; QFile::copy does not overwrite, so a frame whose
    // companion file already exists is not counted.
    if (QFileInfo::exists(frame) && QFile::copy(frame, FrameCompanionPath(scanPath, n))) ++copied;
  }
  return copied;
}

bool WriteAcquisition(const QString& scanPath, const AcquisitionRecord& r) {
  // Nothing is written unless the samples are exactly one image's worth.
  if (r.Samples.size() != std::size_t(L::kSampleBytes)) return false;
  Block version{L::kFileVersion, QByteArray(8, '\0')};
  // One block covers every slot from the date up to the scan duration, so the unset bytes between
  // those slots are written as zeros.
  Block values{L::kDate, QByteArray(L::kScanDuration - L::kDate, '\0')};
  Block speed{L::kSoundSpeed, QByteArray(L::kSamples - L::kSoundSpeed, '\0')};
  Block serial{L::kApplSN, QByteArray(L::kSerialWidth, '\0')};
  const bool encoded = PutVersion(version, r.FileVersion) && Put(values, L::kDate, 255, r.Date) &&
                       Put(values, L::kTime, 255, r.Time) && Put(values, L::kSampleRate, 255, r.SampleRateText) &&
                       Put(values, L::kTransducer, 255, r.Transducer) && Put(values, L::kGain, 255, r.Gain) &&
                       Put(values, L::kColorDepth, 255, QStringLiteral("256")) &&
                       Put(values, L::kDPL, 255, QStringLiteral("1024")) &&
                       Put(values, L::kLinesSlot, L::kScanDuration - L::kLinesSlot, QStringLiteral("384")) &&
                       Put(speed, L::kSoundSpeed, 255, r.SoundSpeed) &&
                       Put(serial, L::kApplSN, L::kSerialWidth, r.ApplSN);
  if (!encoded) return false;
  const Block samples{L::kSamples, QByteArray(reinterpret_cast<const char*>(r.Samples.data()), L::kSampleBytes)};

  QFile file(scanPath);
  // The scan file must already exist; bytes outside the five blocks are kept.
  if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly)) return false;
  for (const Block* b : std::initializer_list<const Block*>{&version, &values, &speed, &samples, &serial})
    if (!file.seek(b->offset) || file.write(b->bytes) != b->bytes.size()) return false;
  return file.flush();
}

QString BackupPath(const QString& workingFolder, const QDateTime& now) {
  const QString stem = workingFolder + QStringLiteral("/Backup/AutoStore_") +
                       now.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
  QString path = stem + QStringLiteral(".d4w");
  // Appends 2, 3 and so on until the name is free.
  for (int n = 2; QFileInfo::exists(path); ++n) path = stem + QLatin1Char('_') + QString::number(n) + QStringLiteral(".d4w");
  return path;
}

bool WriteBackup(const QString& scanPath, const QString& backupPath, const AcquisitionRecord& record) {
  // QFile::copy fails when the backup path exists; otherwise the acquisition's fields are written
  // into the copy.
  return QFile::copy(scanPath, backupPath) && WriteAcquisition(backupPath, record);
}

}  // namespace zep::scan
