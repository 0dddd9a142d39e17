#pragma once
// What a viewer shows beside its scan record, handed to a report or an export as plain values.
// The viewer (TfrmChild) fills one right before it prints, previews or exports: its page, mode
// and tool, the texts of its read-out labels exactly as they stand, and its pictures. Nothing in
// viewer/report reaches into a window; whatever the viewer leaves empty is simply not printed.
#include "viewer/analysis/ALines.h"
#include "viewer/analysis/ContourFiles.h"

#include <QImage>
#include <QString>

namespace zep::report {

// The pages of pctrlMain, by index.
enum ViewerPage : int {
  kPageBHF = 0,     // "B-/HF-Bild"
  kPageA = 1,       // "A-Bild"
  kPageMessen = 2,  // "Messen"
};

struct ViewerReadouts {
  // ---- the viewer's state ----
  int page = kPageBHF;      // index of the active page of pctrlMain
  int displayMode = 0;      // the viewer's display mode, 0 … 12
  int colourScale = 4;      // the viewer's colour scale
  bool hilbertMagnitude = true;  // the renderer's switch of the Hilbert modes ("Neue Hilbert" with NewStyle)
  int measurementTool = 0;  // the tool of "Messen" (code of the pressed tool button, 12 none)
  int scanLoopFrame = 0;    // the scan-loop frame n on show (pnlScanLoop), 0 while the scan itself shows
  QString scanLoopGain;     // the gain text of that frame

  // ---- read-outs of "A-Bild" (pnlRight_1). TNT: the visible label with its unit; without
  // TNT: the hidden plain label of the same name ----
  QString lblA_Tiefe;          // "Tiefe:", hidden
  QString lblA_TiefeTNT;       // "Tiefe:", e.g. "1234 µm"
  QString lblA_BreiteTNT;      // "Breite:"
  QString lblA_DiagonaleTNT;   // "Diagonale:"
  QString lblA_AreaTNT;        // "Flaeche:"
  QString lblA_Dichte;         // "Dichte:"
  QString lblA_Pixels;         // "Pixelanzahl:"

  // ---- read-outs of "Messen" (pnlRight_2) ----
  QString lblMeas_Tiefe, lblMeas_TiefeTNT;          // "Tiefe:" (tool 9: distance 1)
  QString lblMeas_Breite, lblMeas_BreiteTNT;        // "Breite:" (tool 9: distance 2)
  QString lblMeas_Diagonale, lblMeas_DiagonaleTNT;  // "Diagonale:" (length, distance, volume …)
  QString lblMeas_Area, lblMeas_AreaTNT;            // "Flaeche:"
  QString lblMeas_Dichte;                           // "Dichte:" (tool 9: the mean)
  QString lblMeas_Pixels;                           // "Pixelanzahl:"
  // The contour panel PnlMagnetic (tool 10): LblHautdickeWert, LblHautdickeMaxWert,
  // LblHautdickeMinWert, LblKonturLaengeWert, LblDermisDichteWert, LabelDichtefaktor, …
  analysis::ContourPanelTexts contour;

  // ---- pictures ----
  QImage scanBitmap;        // ScanBitmap: the rendered picture of the display mode (with its text)
  QImage measurePage;       // img2 painted into a bitmap of its size, with the tools' drawing layers
  int cursorLayers = 0;     // cursor-line layers the active page carries (A-Bild: 3, or 4 with btnSumA)
  bool imageDouble = true;  // the two-times resolution switch (rows and columns of scanBitmap doubled)
  analysis::ALines aLines;  // ARow1, ACol1, ACol2, ARow2
  analysis::ALines mLines{256, 683, 341, 128};  // MRow1, MCol1, MCol2, MRow2
  QImage aScanPlot;         // Plot_A painted with a white field and a black curve
  QImage thicknessDiagram;  // HautdickenDiagramm, 126 × 80 (what HDD-Print.bmp held)
  QImage depthRuler;        // DepthRuler: 1 pixel per micrometre along the depth, 1 high
  QImage lateralRuler;      // LateralRuler: 1 wide, 1 pixel per micrometre along the scan, from the bottom
  QImage cameraPicture;     // the picture of the camera overlay (CameraImageIndex)
  QImage screenCopy;        // the viewer window as shown on screen (its grab), for the screen copy
};

}  // namespace zep::report
