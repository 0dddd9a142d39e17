#pragma once
// The cursor lines of a viewer page and the viewer switches that the evaluations read, in
// image coordinates (column = sample index 0 … 1023, row 0 … 383 shows line 383 − row).
namespace zep::analysis {

// ARow1, ACol1, ACol2, ARow2 of the "A-Bild" page (or MRow1, MCol1, MCol2, MRow2 of
// "Messen"), with the viewer's defaults.
struct ALines {
  int ARow1 = 192;
  int ACol1 = 683;
  int ACol2 = 341;
  int ARow2 = 96;
  bool operator==(const ALines&) const = default;
};

// How the viewer processes display mode 4: the phase correction starts at PhaseLine while
// cbSmoothLine is checked, else at 0; "Neue Hilbert" picks the summand of the summed A-scan.
struct PhaseSetup {
  int phaseStart = 0;
  bool newEnvelope = true;
};

}  // namespace zep::analysis
