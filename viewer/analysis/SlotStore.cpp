/*
 * Maps a display mode to a slot picture code, tests a slot for a nonzero SlotX1 or SlotX2, and
 * saves a slot change by passing the own copy through the current record into the scan file, so
 * both records end up equal either way.
 */
#include "viewer/analysis/SlotStore.h"

#include "viewer/data/PicInfo.h"

namespace zep::analysis {

std::optional<QString> SlotPictureFor(int displayMode) {
  switch (displayMode) {
    case 0: return QStringLiteral("ptB");
    case 1:
    case 3: return QStringLiteral("ptHF");
    case 2: return QStringLiteral("ptBHil");
    case 4: return QStringLiteral("ptBSm");
    case 5:
    case 7: return QStringLiteral("ptHFSm");
    case 6: return QStringLiteral("ptBHilSm");
    default: return std::nullopt;
  }
}

bool SlotUsed(const TPicInfo& pic, int slot) {
  const auto s = static_cast<std::size_t>(slot);
  return pic.SlotX1[s] != 0 || pic.SlotX2[s] != 0;
}

bool SaveSlotChange(TPicInfo& own, TPicInfo& current, bool messExport) {
  current.Assign(own);
  const bool saved = current.SaveScanInfo();
  if (saved)
    own.Assign(current);
  else
    current.Assign(own);
  // Runs even after a failed save.
  if (messExport) current.SaveMeasurementText();
  return saved;
}

}  // namespace zep::analysis
