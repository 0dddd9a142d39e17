#include "viewer/imaging/RowPreview.h"

#include "viewer/data/PicInfo.h"
#include "viewer/data/PicInfo3D.h"
#include "viewer/imaging/FilePreview.h"
#include "viewer/imaging/Render.h"

#include <algorithm>

namespace zep::imaging {
namespace {

bool IsSeries(const TFileInfo& info) { return info.Type == ScanType::Series || info.Type == ScanType::OldSeries; }

// The first slice of a series as a scan record of its own; false when the series does not load
// (a loaded series always holds a slice).
bool FirstSlice(const TFileInfo& info, TPicInfo& frame) {
  T3DPicInfo series;
  if (!series.LoadSeries(info, true)) return false;
  frame = SliceAsScan(series, 0);
  return true;
}

}  // namespace

TPicInfo SliceAsScan(const T3DPicInfo& series, int slice) {
  TPicInfo frame;
  frame.AllocSamples(2);
  std::copy_n(series.Slices.begin() + static_cast<qsizetype>(slice) * layout::kSampleBytes, frame.Samples.size(),
              frame.Samples.begin());
  return frame;
}

bool RenderRowPreview(const TFileInfo& info, int colourScale, bool scanFilter, const ColourTables& tables,
                      QImage& target) {
  if (!IsSeries(info)) return RenderFilePreview(info, colourScale, target, scanFilter, tables);
  // The list shows a series by its first slice, without the normalisation.
  TPicInfo frame;
  if (!FirstSlice(info, frame)) return false;
  RenderRecordPreview(frame, colourScale, target, tables);
  return true;
}

bool RenderLargePreview(const TFileInfo& info, int colourScale, const ColourTables& tables, QImage& target) {
  TPicInfo pic;
  if (IsSeries(info) ? !FirstSlice(info, pic) : !pic.LoadFromFile(info)) return false;
  RenderScan(pic, 0, colourScale, target, RenderOptions{}, tables);
  return true;
}

}  // namespace zep::imaging
