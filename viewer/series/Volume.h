#pragma once
// The skin volume over a 3D series: by hand (tool 5: a free-form area drawn on each slice,
// times the slice spacing, summed slice after slice) and automatically (the skin thickness
// detection on the band of rows 10 … 373 of every slice, its area times the spacing).
#include "viewer/analysis/ALines.h"
#include "viewer/data/PicInfo.h"

#include <QPolygon>
#include <QString>
#include <vector>

namespace zep {
class T3DPicInfo;
}

namespace zep::series {

// The free-form evaluation's area: the polygon (image coordinates) filled into a blank
// 1024 × 384 raster, the filled cells times the record's PixelArea, in square millimetres.
int FilledCells(const QPolygon& polygon);
double FreeFormArea(const QPolygon& polygon, double pixelArea);

// The volume tool of a viewer opened from a series, without the viewer: which slice is shown,
// the sum, and the texts of the read-outs it takes over.
class HandVolume {
 public:
  // What the viewer does after an area was added.
  enum class Step { NextSlice, Finished };

  // Starts at slice `start` (0-based) of a series whose last slice is `last`. Without an open
  // 3D preview the tool does not start (tool 12): false.
  bool Start(int start, int last, double spacingMm, bool previewOpen);
  // "Volumenmessung beenden" (and the end of the last slice).
  void Stop();
  bool Active() const { return active_; }
  int Slice() const { return slice_; }
  double Volume() const { return volume_; }

  // A free-form area (mm²) was measured on the shown slice.
  Step AddArea(double areaMm2);

  // Captions and values of the two read-outs the tool uses ("Diagonale:" and "Breite:").
  QString VolumeCaption() const { return QStringLiteral("Volume:"); }
  QString WidthCaption() const;  // "ScanNo.:" while active, "Breite:" ("Width:") after
  QString VolumeText() const;    // "0,00 m³" at the start, then "%.2f mm³"
  QString WidthText() const;     // "1" at the start, then slice + 1; blank after the end
  void SetLanguage(int language) { language_ = language; }

 private:
  bool active_ = false;
  bool started_ = false;  // an area was added since the start
  int slice_ = 0;
  int last_ = 0;
  double spacing_ = 0;
  double volume_ = 0;
  int language_ = 0;
};

// One slice of the automatic volume: the band of rows 10 … 373 detected as the skin thickness
// does on a record in display mode 4; area = thickness × band width, volume = area × spacing.
struct SliceVolume {
  analysis::ALines lines;
  double thicknessUm = 0;
  double areaMm2 = 0;
  double volumeMm3 = 0;
  double density = 0;  // of the band, limited to 255
};
inline constexpr int kAutoBandTop = 10;
inline constexpr int kAutoBandBottom = 373;
SliceVolume MeasureSliceVolume(const TPicInfo& slice, double spacingMm, int hautdickeStart,
                               const analysis::PhaseSetup& phase, const analysis::ALines& before);

// The running sums of the automatic volume and the texts of TfrmHautvolume.
class AutoVolume {
 public:
  void Add(const SliceVolume& slice);
  int Count() const { return static_cast<int>(slices_.size()); }
  double Volume() const { return volume_; }
  double DensitySum() const { return density_; }
  const std::vector<SliceVolume>& Slices() const { return slices_; }
  QString ScanText() const;     // "Scan-Nummer:": the slices done (1 before the first)
  QString VolumeText() const;   // "Volumen:": "0,00 mm³" before the first, then "%.3f mm³"
  QString DensityText() const;  // "Dichte:": "n.a." before the first, then mean with "%.0f"

 private:
  std::vector<SliceVolume> slices_;
  double volume_ = 0;
  double density_ = 0;
};

// The automatic run over a loaded series, one slice per step so that a window can show its
// progress: every slice as a viewer opens it, measured in order, the detected columns of one
// slice the start of the next.
class AutoVolumeRun {
 public:
  AutoVolumeRun(const T3DPicInfo& series, double spacingMm, int hautdickeStart, const analysis::PhaseSetup& phase);
  // Measures the next slice; false when all are done.
  bool Step();
  bool Done() const { return sums_.Count() >= sliceCount_; }
  const AutoVolume& Sums() const { return sums_; }

 private:
  const T3DPicInfo& series_;
  int sliceCount_;
  double spacing_;
  int hautdickeStart_;
  analysis::PhaseSetup phase_;
  analysis::ALines lines_;
  AutoVolume sums_;
};

// The whole run at once (what zeptool volume reports at its end).
AutoVolume MeasureSeriesVolume(const T3DPicInfo& series, double spacingMm, int hautdickeStart,
                               const analysis::PhaseSetup& phase);

}  // namespace zep::series
