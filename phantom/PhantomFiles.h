#pragma once
// Synthetic scan files of every format the reader accepts, from the skin model: demo data for
// new users and known input for tests. The files follow the layouts byte for byte; only the
// echoes are made up.
#include "viewer/data/PicInfo.h"

#include "common/Clock.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace zep::phantom {

struct PhantomOptions {
  std::uint32_t seed = 1;
  double thicknessUm = 0;      // mean dermis thickness; 0 keeps the model's 1 … 2.5 mm
  double depthMm = 8;          // imaging depth; the sample rate is 800 / depth MHz
  double soundSpeed = 1580;    // m/s, as the file states it
  int slices = 10;             // series: 10, 20 or 30
  double sliceSpacingMm = 0.3;
  double elevationMm = 0;      // where across the skin the (first) plane lies
  TPatientData patient = DefaultPatient();
  QString date;                // empty: the clock's date, in the system's short date format
  QString time;                // empty: the clock's time, in the system's long time format
  Clock clock = SystemClock();
  QString gain = QStringLiteral("100 %");
  bool mmode = false;          // scan files: an M-mode scan of `scanDuration` seconds
  int scanDuration = 12;

  static TPatientData DefaultPatient();
};

// The format names of WritePhantom, in the order of --help.
QStringList Formats();
// The file size each format has (series: for options.slices).
qint64 FormatSize(const QString& format, int slices = 10);

// Writes a phantom file of the format at path (replacing it). False with *error set on failure.
bool WritePhantom(const QString& path, const QString& format, const PhantomOptions& options, QString* error);

// Files beside a scan at scanPath:
// the X companion scanPath + "X" (a second pass over the same place, scan file layout);
bool WriteXCompanion(const QString& scanPath, const PhantomOptions& options, QString* error);
// scan-loop frames scanPath + "SL" + 1 … count (samples, gain text, sample-rate text);
bool WriteLoopFrames(const QString& scanPath, int count, const PhantomOptions& options, QString* error);
// camera pictures scanPath + 1 … count + ".jpg" of the skin seen from above (the numbered
// pictures the viewer and the scan list show);
bool WriteCameraPictures(const QString& scanPath, int count, const PhantomOptions& options, QString* error);
// one change of the patient data in the patient log scanPath + ".log", made by `changer` at
// the clock's time through the scan record as the image information dialog makes it.
bool WriteLogChange(const Clock& clock, const QString& scanPath, const QString& changer, const TPatientData& newValues,
                    QString* error);

}  // namespace zep::phantom
