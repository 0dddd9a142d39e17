#pragma once
// The pictures of an open 3D series: every slice rendered once (on all cores, slice 0 first),
// the C-view at any depth from a depth-major copy of the samples, the depth marker on the
// middle slice and the two millimetre rulers of the C-view window. Also the scan record of one
// slice as a viewer opens it, and what a short series file lacks.
#include "viewer/data/PicInfo.h"
#include "viewer/data/PicInfo3D.h"
#include "viewer/imaging/ColourTables.h"

#include <QImage>
#include <QList>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace zep::series {

// The preview's display mode and the spacing it gives an old series (millimetres).
inline constexpr int kPreviewDisplayMode = 0;
inline constexpr double kOldSeriesSpacing = 0.3;

// One slice as the 3D preview shows it: RenderSlice for a ".3d4" series, RenderScan of the
// slice as a scan record of its own for an old series. False for a slice the series lacks.
bool RenderPreviewSlice(const T3DPicInfo& series, int slice, int displayMode, int colourScale,
                        const imaging::ColourTables& tables, QImage& target);

// Renders slices 0 … count − 1 into pictures[k]: slice 0 first and alone, then the others with
// `threads` workers (0: one per core) taking them in order; done(k) is called from the thread
// that finished slice k. A set `cancel` stops the workers after their current slice.
void RenderSlices(const T3DPicInfo& series, int count, int displayMode, int colourScale,
                  const imaging::ColourTables& tables, std::vector<QImage>& pictures, int threads,
                  const std::function<void(int)>& done = {}, const std::atomic<bool>* cancel = nullptr);

// The samples of a series by depth: plane d holds, row by row as the C-view shows them (row 0
// = line 383), the magnitude-rule entry of sample d of every slice. A C-view is then one
// colour look-up per pixel over contiguous bytes, instead of a gather across the whole series.
class DepthPlanes {
 public:
  DepthPlanes() = default;
  explicit DepthPlanes(const T3DPicInfo& series);
  int Width() const { return width_; }
  bool Empty() const { return width_ == 0; }
  const std::uint8_t* Plane(int depth) const;

 private:
  int width_ = 0;
  std::vector<std::uint8_t> entries_;
};

// The 256 colours of a scale as a colour table of an 8-bit picture.
QList<QRgb> ScaleColours(const imaging::ColourTables& tables, int colourScale);
// The C-view at depth index d (0 … 1023): Width() × 384, the picture RenderCView draws, as an
// 8-bit picture over the plane itself (nothing is copied; it lives as long as the planes).
// A null picture for a depth outside 0 … 1023 or without planes.
QImage CViewPicture(const DepthPlanes& planes, int depth, const QList<QRgb>& colours);

// The middle slice with the depth marker: opaque red columns d − 2 … d + 2 from top to bottom,
// those that fall inside the picture.
QImage MarkDepth(const QImage& slice, int depth);

// The C-view rulers: bands of 1000 µm (at 1 px per µm over 12.8 mm) alternating black and
// white; vertical counts the rows from the bottom (imgWidth), horizontal the columns from the
// left (imgThick).
QImage MillimetreRuler(bool vertical);

// The C-view's width in pixels: 30 per millimetre of the series' extent across the slices.
int CViewWidth(int sliceCount, double spacingMm);

// Slice a (0-based) as the scan record a viewer opens: type code 4 for an old series, 5 for a
// ".3d4" series, the series' header, its sample rate set again by the scan record's rule.
TPicInfo SliceRecord(const T3DPicInfo& series, int slice);

// How many of its SliceCount slices the file of a ".3d4" series holds whole (old series are
// recognised only at their full size, so they hold all of theirs).
int SlicesInFile(const T3DPicInfo& series, qint64 fileSize);
// The note for a series file that holds fewer slices than its header says; empty when it is
// complete.
QString MissingSlicesText(int held, int sliceCount);
// The note for a series of more slices than the preview shows (its first `shown`); empty when
// all are shown.
QString TooManySlicesText(int shown, int sliceCount);
// The note for a series file whose header states no slice count: the `shown` whole slices it
// holds are shown.
QString NoSliceCountText(int shown);
// What the preview says on opening a loaded series whose file has this size: the notes above
// that apply, in one message (lines separated by "\r"); empty for a complete series.
QString OpeningNotes(const T3DPicInfo& series, qint64 fileSize);

}  // namespace zep::series
