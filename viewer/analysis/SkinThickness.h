#pragma once
// The automatic skin thickness: the entrance echo and the lower dermis boundary found on the
// summed A-scan of a band of phase-corrected lines, placed as ACol1 and ACol2 of the "A-Bild"
// page. The skin analysis runs the same detection band after band.
#include "viewer/analysis/ALines.h"
#include "viewer/imaging/SignalProcessing.h"

#include <QString>
#include <optional>

namespace zep {
class IDialogs;
class TPicInfo;
struct TProgramSettings;
}  // namespace zep

namespace zep::analysis {

// Every step of one detection, so that a test or a researcher can see where it went.
struct SumsDetection {
  int surface = 0;        // s: first averaged sample above 30 (ACol1 as it was when there is none)
  bool surfaceFound = false;
  int entrancePeak = 0;   // p
  int entranceEnd = 0;    // r
  int gap = 0;            // g: samples in 500 µm
  int lowerPeak = 0;      // q after its extension
  int lowerBoundary = 0;  // b
  int ACol1 = 0;
  int ACol2 = 0;
};

// The detection on the sums of a summed A-scan: depth and dpl are the record's Depth (after
// the summed A-scan's correction of a depth below 0.1) and DPL; hautdickeStart places ACol1 at
// the start (0), the middle (1) or the end (2) of the entrance echo, any other value leaves
// acol1Before; acol1Before is also where the search starts when no sample exceeds the threshold.
SumsDetection DetectOnSums(const imaging::SummedAScan& sum, double depth, int dpl, int hautdickeStart,
                           int acol1Before);

// The current record in display mode 4: the own copy over it, then the phase correction (with
// the record's phase-correction sensitivity).
void PrepareMode4(const TPicInfo& own, TPicInfo& current, const PhaseSetup& phase);

// One detection on the band ARow1 … ARow2 (either order) of a record prepared by PrepareMode4:
// the summed A-scan of display mode 4, then DetectOnSums; ACol1 and ACol2 of lines move.
SumsDetection DetectBand(TPicInfo& current, ALines& lines, int hautdickeStart, bool newEnvelope);

// |ACol2 − ACol1| × Depth / 1024: the depth read-out of the four lines, in micrometres.
double DepthDistance(const TPicInfo& pic, const ALines& lines);
// "Tiefe:" of the read-outs: the distance with "%.0f" and " µm".
QString DepthText(double micrometres);
// The thickness of the skin evaluations: round(|ACol2 − ACol1| × Depth / DPL), a DPL of 0 or
// below taken as 1024 and so corrected in the record.
int BandThickness(TPicInfo& pic, const ALines& lines);

// "Die automatische Hautdickenmessung benoetigt mindestens …" (English for Language 1).
QString TooLittleDepthText(int language);

struct ThicknessResult {
  bool measured = false;     // false: too little depth, the message was shown, nothing changed
  ALines lines;              // band rows and detected columns
  SumsDetection detection;
  double depthDistance = 0;  // the last measured depth distance, µm
  QString readout;           // the "Tiefe:" text
};

// The automatic measurement of a viewer: own is the viewer's own copy, current the current
// scan record (left in display mode 4), lines the A lines before the run. A scan whose Depth
// is not above 3199 µm gets the message and keeps everything. The band is
// AutoThicknessLine1 … AutoThicknessLine2, ACol1 goes by HautdickeStart.
ThicknessResult AutoThickness(const TPicInfo& own, TPicInfo& current, const TProgramSettings& settings,
                              const ALines& lines, const PhaseSetup& phase, IDialogs& dialogs);

}  // namespace zep::analysis
