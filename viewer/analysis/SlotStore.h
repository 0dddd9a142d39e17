#pragma once
// Measurement slots as the evaluations fill them: the picture code of a display mode, and the
// save after a change (own copy → current record → scan file, and back).
#include <QString>
#include <optional>

namespace zep {
class TPicInfo;
}

namespace zep::analysis {

// "ptB" 0, "ptHF" 1 and 3, "ptBHil" 2, "ptBSm" 4, "ptHFSm" 5 and 7, "ptBHilSm" 6; other modes
// leave the slot's picture as it is (nullopt).
std::optional<QString> SlotPictureFor(int displayMode);

// A slot is used when SlotX1 or SlotX2 is not 0 (its button is flat).
bool SlotUsed(const TPicInfo& pic, int slot);

// The save after a change of the slots: the own copy over the current record, which is saved
// into its scan file; on success the own copy takes the saved record, else the current record
// is restored from the own copy. With messExport the measurement export is written. Returns
// whether the scan file was saved (the data layer showed its message otherwise).
bool SaveSlotChange(TPicInfo& own, TPicInfo& current, bool messExport);

}  // namespace zep::analysis
