#pragma once
// The scan record the report and export tests start from: a patient with every field of the
// header filled, recorded at 100 MHz (8000 µm deep), 1024 samples by 384 lines.
#include "viewer/data/PicInfo.h"

namespace zep::report::fixtures {

inline TPicInfo PatientScan(const QString& fileName = {}) {
  TPicInfo pic;
  pic.TypeCode = ScanType::Scan;
  pic.FileName = fileName;
  pic.PatNr = QStringLiteral("4711");
  pic.Name = QStringLiteral("Müller");
  pic.Vorname = QStringLiteral("Jürgen");
  pic.Birthday = QStringLiteral("12.08.1964");
  pic.Sex = QStringLiteral("m");
  pic.Local = QStringLiteral("Unterarm links");
  pic.Diag = QStringLiteral("Kontrolle");
  pic.Examiner = QStringLiteral("Dr. Weiß");
  pic.Date = QStringLiteral("14.03.2024");
  pic.Time = QStringLiteral("09:12:40");
  pic.Transducer = QStringLiteral("20 MHz");
  pic.Gain = QStringLiteral("100 %");
  pic.SetSampleRate(100);
  pic.ColorDepth = 8;
  pic.DPL = 1024;
  pic.Lines = 384;
  pic.SoundSpeed = 1580;
  return pic;
}

}  // namespace zep::report::fixtures
