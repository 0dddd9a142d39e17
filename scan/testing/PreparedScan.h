#pragma once
// A scan file as the main program prepares it for the acquisition program: patient header,
// format version, samples zero.
#include "common/Clock.h"
#include "common/Dialogs.h"
#include "viewer/data/PicInfo.h"

#include <QDir>
#include <QString>

namespace zep::scan::testing {

// The path of "Probe <counter>.d4w" made in folder (made too), for the patient Muster.
inline QString PreparedScan(const QString& folder, int counter = 7) {
  QDir().mkpath(folder);
  TPicInfo pic;
  pic.Name = QStringLiteral("Muster");
  const QString path = pic.CreateScanFile(SystemClock(), folder, counter, QStringLiteral("Probe"));
  pic.SaveScanInfo();
  return path;
}

}  // namespace zep::scan::testing
