#pragma once
// The skin analysis ("Hautanalyse"): the automatic skin thickness on 32 sliding bands (largest
// and smallest thickness along the scan), then on the whole band for the whole skin, the
// dermis below the entrance echo and the epidermis with its entrance echo, each with its
// density; the results go to the dialog, to three measurement slots, to the analysis export
// and to a picture of the scan.
//
// The run changes no setting: HautdickeStart and the density display mode it works with are
// its own values, so nothing is left to restore however it ends.
#include "viewer/analysis/ALines.h"

#include <QImage>
#include <QString>
#include <array>

namespace zep {
class IDialogs;
class TPicInfo;
}  // namespace zep

namespace zep::analysis {

struct AnalysisInput {
  ALines lines;              // the A lines before the run (ACol1: where a band without echo searches)
  PhaseSetup phase;
  int densityMode = 36;      // the program-wide density display mode
  int language = 0;          // the Language setting: slot names
  int line1 = 10;            // AutoThicknessLine1, AutoThicknessLine2: the band
  int line2 = 373;
};

// One of the three measurements the analysis stores: the four lines, the slot name and the
// density text the read-out shows when it is stored.
struct AnalysisMeasure {
  QString name;
  ALines lines;
  QString density;
};

struct AnalysisResult {
  // The dialog TfrmHautanalyse.
  QString lblHaut1Max, lblHaut1Min;  // "max.:", "min.:"
  QString lblHaut1Wert, lblHaut1aWert;  // "Haut (komplett):" and its density
  QString lblHaut3Wert, lblHaut3aWert;  // "Dermis:"
  QString lblHaut2Wert, lblHaut2aWert;  // "Epidermis/ Eintrittsecho:"
  QString lblHaut4Wert;                 // "+50% Epidermis:"
  // R1 … R12 of the analysis export.
  std::array<QString, 12> results;
  // "Haut (komplett)", "Dermis", "Epidermis / Eintrittsecho" (English names for a Language
  // other than 0 where the system has them), in the order they are stored.
  std::array<AnalysisMeasure, 3> measures;
  // The A lines the run ends with (the whole skin on the whole band); the M lines take them.
  ALines lines;
  int slidingBands = 0;
  int largest = 0, smallest = 0, whole = 0, dermis = 0, epidermis = 0, dermisPlusHalf = 0;  // µm
};

// Runs the analysis on the viewer's own copy: current becomes the record in display mode 4.
AnalysisResult SkinAnalysis(const TPicInfo& own, TPicInfo& current, const AnalysisInput& input);

// The slot a measurement of that name goes to: the lowest-numbered slot of that name, else
// the lowest-numbered unused one (flat[i]: slot i's button is flat); -1 for none.
int AnalysisSlotFor(const TPicInfo& pic, const QString& name, const std::array<bool, 6>& flat);

// How the viewer stands while the slots are stored.
struct SlotContext {
  int displayMode = 4;
  int slotPhaseLine = 0;  // PhaseLine while cbSmoothLine is checked, else 0
  int slotLoopFrame = 0;  // the shown scan-loop frame while btnScanLoop is visible, else 0
  bool messExport = true;
};

// Stores the three measurements in the slots of own (0-based slot numbers returned, -1 where
// none was free), each followed by the save of a slot change.
std::array<int, 3> StoreAnalysisSlots(TPicInfo& own, TPicInfo& current, const AnalysisResult& result,
                                      const SlotContext& context);

// The end of the run on the files: the results into both records, the analysis export
// FileName + "_ANALYZE.txt", and the picture of the "B-/HF-Bild" page as FileName + ".jpg".
// False when one of them could not be written (after its message).
bool WriteAnalysisFiles(TPicInfo& own, TPicInfo& current, const AnalysisResult& result, const QImage& scanPicture,
                        IDialogs& dialogs);

// The analysis picture: a JPEG of the scan bitmap (quality 90). False when it cannot be written.
bool SaveAnalysisPicture(const QImage& scanPicture, const QString& path);

}  // namespace zep::analysis
