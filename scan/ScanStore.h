#pragma once
// The files the acquisition program writes: scan-loop frames in the temporary folder, their
// companions beside the scan file, the acquisition values and samples in the scan file that
// the main program prepared, and the automatic backup.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <vector>

namespace zep::scan {

// The values of one stored image.
struct AcquisitionRecord {
  QString FileVersion = QStringLiteral("75S_2.06");
  QString Date;
  QString Time;
  QString SampleRateText;  // "100", "62,5"
  QString Transducer;      // ScanIn ApplName
  QString Gain;            // "60 %" … "200 %"
  QString SoundSpeed;      // m/s as text
  QString ApplSN;
  std::vector<std::uint8_t> Samples;  // 393216
};

inline constexpr int kFrameFileSize = 393726;
inline constexpr int kMaxFrames = 256;

// "Temp/ZEP-ScanLoopTemp" + n + ".hrx" in the working folder.
QString FramePath(const QString& workingFolder, int frameNumber);
// The scan's companion of frame n: scan path + "SL" + n.
QString FrameCompanionPath(const QString& scanPath, int frameNumber);

// Writes (or overwrites) a frame file: samples, gain text and sample-rate text in 255-byte slots.
bool WriteFrameFile(const QString& path, const std::uint8_t* samples, const QString& gainText,
                    const QString& rateText);

// Copies the frames 1 … highest that exist beside the scan; a companion that exists already is
// left as it is. Returns the number of companions written.
int CopyFramesBeside(const QString& workingFolder, const QString& scanPath, int highestFrame);

// Writes the record's slots and samples into an existing scan file, which is never created,
// and writes nothing else. false when the file cannot be opened or written, or a text cannot
// be held by the ANSI code page (nothing is written then).
bool WriteAcquisition(const QString& scanPath, const AcquisitionRecord& record);

// "Backup/AutoStore_yyyy-MM-dd_hh-mm-ss.d4w" in the working folder; a second backup within the
// same second gets "_2", "_3", … before the extension instead of replacing the first.
QString BackupPath(const QString& workingFolder, const QDateTime& now);
// The automatic backup: a copy of the scan file under the backup name, then the record
// written into the copy. false when either step fails.
bool WriteBackup(const QString& scanPath, const QString& backupPath, const AcquisitionRecord& record);

}  // namespace zep::scan
