/*
 * Drives one scan viewer. It keeps the scan's own record in own_ and rebuilds the shared current
 * record (context_.current) from it whenever it renders. The display mode and its buttons decide
 * how the samples are processed and drawn into scanBitmap_. Three pages (A, Messen, BHF) each hold
 * their own cursor lines, and the mouse, arrow pads and keys move those lines, so every move is
 * followed by signals and a new readout. The zoom, the adjustment-dialog ticks and the loop frames
 * all work on own_ and current. Calls come in pairs: Shown's first-show set-up must come before
 * Activate does anything, BeginAdjustmentDialog before AdjustmentTick and EndAdjustmentDialog, and
 * PrepareZoom before FinishZoom.
 */
#include "viewer/child/ChildModel.h"

#include "common/Dialogs.h"
#include "common/Numbers.h"
#include "common/RegularFile.h"
#include "viewer/child/ScanLoop.h"
#include "viewer/data/FileInfo.h"
#include "viewer/imaging/ColourTables.h"
#include "viewer/main/UnitGlobal.h"

#include <QFile>
#include <algorithm>

namespace zep::child {

namespace {

// PrepareZoom uses these sizes and steps to turn a screen point into an overview centre; its
// comment traces an example.
constexpr int kZoomPictureWidth = 4096;
constexpr int kZoomPictureHeight = 1536;
constexpr int kZoomStepX = 17;
constexpr int kZoomStepY = 8;

// Rounds with RoundHalfEven from the numbers helpers, then narrows to int. Used for the zoom
// centre and the rotation's sample positions.
int RoundToInt(double value) { return static_cast<int>(RoundHalfEven(value)); }

// A record has a full block only when Samples holds at least kSampleCount bytes. An empty or short
// vector fails, so code that indexes sample lines checks this first.
bool HasSampleBlock(const TPicInfo& pic) { return pic.Samples.size() >= static_cast<std::size_t>(imaging::kSampleCount); }

// Replaces own_'s Samples with the frame's bytes, whatever their count. Current is not touched, so
// nothing shows until the next ReRender.
void CopyFrameSamples(const LoopFrame& frame, TPicInfo& pic) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(frame.samples.constData());
  pic.Samples.assign(bytes, bytes + frame.samples.size());
}

// Modes whose samples the signal operations change before rendering.
bool ProcessedMode(int mode) { return mode == 2 || (mode >= 4 && mode <= 7); }

// The plot's value kind for a mode (not summed).
PlotValues PlotValuesFor(int mode, bool newHilbert) {
  // Mode 10 plots rectified 16-bit values, and it is checked before the Hilbert switch.
  if (mode == 10) return PlotValues::Rectified16;
  // With newHilbert, modes 1, 3, 5 and 7 plot raw bytes and every other mode plots rectified ones.
  // For example, mode 2 gives Rectified here.
  if (newHilbert) return (mode == 1 || mode == 3 || mode == 5 || mode == 7) ? PlotValues::Raw : PlotValues::Rectified;
  // Without newHilbert only modes 0, 4 and 9 are rectified, so mode 2 gives Raw. Modes 0, 4 and 9
  // are rectified in both branches, and modes 1, 3, 5 and 7 are raw in both.
  return (mode == 0 || mode == 4 || mode == 9) ? PlotValues::Rectified : PlotValues::Raw;
}

// Vertical limits of the A-scan plot, copied into PlotData.axisMin and axisMax.
struct AxisRange {
  int low, high;
};
// Each range covers its value kind. Raw bytes 0–255 get −2..256, |raw−2048| gets −16..2048, and
// rectified bytes |b−128|, at most 128, fall to the default −2..130.
AxisRange AxisFor(PlotValues values) {
  switch (values) {
    case PlotValues::Raw: return {-2, 256};
    case PlotValues::Rectified16: return {-16, 2048};
    default: return {-2, 130};
  }
}

}  // namespace

// Sets contour and density defaults on the current record and looks up companion files, all before
// any show.
ChildModel::ChildModel(const ViewerContext& context, QString scanPath, int seriesIndex, ViewerHost* host,
                       QObject* parent)
    : QObject(parent), context_(context), host_(host), scanPath_(std::move(scanPath)), seriesIndex_(seriesIndex) {
  colourScale_ = context_.settings.StandardFarbscala;
  TPicInfo& current = context_.current;
  current.ContourSensLeft = 3;
  current.ContourSensRight = 3;
  current.DensityFrom = 10;
  current.DensityTo = 50;
  // Companions are found by name: only regular files count (a FIFO would block its reader).
  hasX_ = IsRegularFile(scanPath_ + QStringLiteral("X"));
  // The camera picture and the first loop frame are checked once, here. A file that appears later
  // is not noticed.
  hasCamera_ = IsRegularFile(scanPath_ + QStringLiteral("1.jpg"));
  hasLoop_ = IsRegularFile(LoopFramePath(scanPath_, 1));
}

ChildModel::~ChildModel() = default;

// ---------------------------------------------------------------------------------------------
// Lifecycle

void ChildModel::Shown() {
  // Every show returns the render switches to doubled, not quad. Only the first show goes on to
  // the one-time set-up.
  context_.viewer.imageDouble = true;
  context_.viewer.imageQuad = false;
  if (firstShow_) FirstShow();
}

// Copies the current record into own_ and gives it a sample block. From here on, own_ is what
// every re-render copies back into current.
void ChildModel::FirstShow() {
  TPicInfo& current = context_.current;
  own_.Assign(current);
  EnsureSamples(own_);
  phaseLine_ = kDefaultPhaseLine;
  aLines_ = kDefaultALines;
  mLines_ = kDefaultMLines;
  activePair_ = 2;
  colourScale_ = context_.settings.StandardFarbscala;
  current.PhaseSensitivity = 30;
  // OpeningMode picks the start mode from the record. Mode 1 presets HF, mode 2 presets Hilbert,
  // and any other mode keeps the default buttons.
  mode_ = OpeningMode(own_);
  buttons_ = {};
  if (mode_ == 1) {
    buttons_.hf = true;
    buttons_.b = false;
  } else if (mode_ == 2) {
    buttons_.hilbert = true;
  }
  page_ = previousPage_ = Page::BHF;
  measurementTool_ = 0;
  // ReducedViewerFor uses the device code, the file version and the AutoHautdicke setting. It
  // decides both whether keys like H/R are blocked and whether the skin-thickness button starts
  // pressed.
  reduced_ = ReducedViewerFor(own_.DeviceCode, own_.FileVersion, context_.settings.AutoHautdicke);
  buttons_.skinThickness = reduced_.pressSkinThickness;
  context_.adjustment.imageFilter = context_.settings.ScanFilter;
  RebuildRulers();
  UpdateGainDepthLabel();
  // Cleared here, so later calls to Shown and Activate no longer take the first-show path.
  firstShow_ = false;
  // The re-apply of the image adjustment ends with the one render of the opening.
  ReApply();
  emit buttonsChanged();
  emit pageChanged(static_cast<int>(page_));
  emit linesChanged();
  emit labelsChanged();
  // With automatic skin thickness on, the measurement is requested once, after the first picture
  // and its signals.
  if (context_.settings.AutoHautdicke) emit skinThicknessDue();
}

void ChildModel::Activate() {
  // The first activation comes with the viewer's creation: the current record is its scan.
  if (++activations_ == 1 || firstShow_) return;
  // While the host is opening a series preview, the shared current record is left as it is.
  if (host_ && host_->OpeningSeriesPreview()) return;
  // Restores the shared current record from own_ and processes it for the mode. No render follows,
  // so scanBitmap_ keeps this viewer's last picture.
  context_.current.Assign(own_);
  ProcessCurrent();
  if (host_) host_->SelectScanInList(scanPath_);
  ShowColourRange();
  if (page_ == Page::A) ComputePlot();
}

void ChildModel::EnsureSamples(TPicInfo& pic) {
  // A scan that could not be read in full still opens: what is missing shows as the rest value.
  if (!HasSampleBlock(pic)) {
    // RawSamples are kept aside across AllocSamples(2) and put back afterwards. Only the 8-bit
    // block is rebuilt.
    const TRawSamples raw = pic.RawSamples;
    pic.AllocSamples(2);
    pic.RawSamples = raw;
  }
}

// ---------------------------------------------------------------------------------------------
// Rendering

imaging::RenderOptions ChildModel::Options() const {
  imaging::RenderOptions options;
  options.switches.imageDouble = context_.viewer.imageDouble;
  options.switches.imageQuad = context_.viewer.imageQuad;
  // The Hilbert magnitude needs both the NewStyle setting and the viewer's newHilbert switch.
  options.switches.hilbertMagnitude = context_.settings.NewStyle && context_.viewer.newHilbert;
  options.scanIdent = context_.settings.ScanIdent;
  return options;
}

void ChildModel::ProcessCurrent() {
  // Only processed modes change the samples. Any other mode renders current exactly as it was
  // copied.
  if (ProcessedMode(mode_))
    imaging::ProcessDisplayMode(context_.current, mode_, PhaseStart(), context_.viewer.newHilbert);
}

void ChildModel::RenderCurrent() {
  // Draws current as it stands. Callers that changed own_ must use ReRender, which copies own_
  // first.
  imaging::RenderScan(context_.current, mode_, colourScale_, scanBitmap_, Options(), context_.tables);
  emit pictureChanged();
}

void ChildModel::ReRender() {
  // Always starting from own_ means processing never builds up: applying the same mode twice gives
  // the same picture.
  context_.current.Assign(own_);
  ProcessCurrent();
  RenderCurrent();
}

QImage ChildModel::ColourStrip() const {
  QImage strip;
  imaging::MakeColourBar(colourScale_, false, strip, context_.tables);
  return strip;
}

void ChildModel::ShowColourRange() {
  if (host_) host_->SetColourRange(ColourRangeFor(mode_));
}

void ChildModel::RefreshPage() {
  // The plot is recomputed only on the A page. Readouts and the colour range are refreshed on
  // every page.
  if (page_ == Page::A) ComputePlot();
  emit readoutsDue();
  ShowColourRange();
}

void ChildModel::RebuildRulers() {
  // The depth ruler is rebuilt only when the depth differs from the last build. The lateral ruler
  // is rebuilt on every call.
  if (own_.Depth != rulerDepth_) {
    depthRuler_ = MakeDepthRuler(own_.Depth);
    rulerDepth_ = own_.Depth;
  }
  lateralRuler_ = MakeLateralRuler(LateralRulerLength(own_));
  emit rulersChanged();
}

bool ChildModel::ShowsGainDepth() const { return context_.settings.ShowGainTiefe; }

void ChildModel::UpdateGainDepthLabel() {
  gainDepthLabel_ = GainDepthText(own_.Gain, own_.Depth);
  emit labelsChanged();
}

// For example, frame 3 gives "Loop: 3".
QString ChildModel::LoopLabel() const { return QStringLiteral("Loop") + QStringLiteral(": ") + QString::number(loopFrame_); }

// ---------------------------------------------------------------------------------------------
// Display mode

void ChildModel::SetDisplayMode(int mode) {
  mode_ = mode;
  // Modes 11 and 12 are only recorded, and the picture on show stays as it is.
  if (mode != 11 && mode != 12) ReRender();
  emit buttonsChanged();
}

void ChildModel::PressB() {
  buttons_.b = true;
  buttons_.hf = false;
  // ModeAfterB maps the present mode and takes a 16-bit scan into account, as ModeAfterHF does for
  // HF.
  mode_ = ModeAfterB(mode_, Raw16());
  // The image adjustment's apply that the original ran here is overwritten at once by the
  // re-render from the own copy, so it is left out.
  ReRender();
  RefreshPage();
  emit buttonsChanged();
}

void ChildModel::PressHF() {
  buttons_.hf = true;
  buttons_.b = false;
  buttons_.hilbert = false;
  mode_ = ModeAfterHF(mode_, Raw16());
  ReRender();
  RefreshPage();
  emit buttonsChanged();
}

bool ChildModel::RightReleaseModeButton() {
  // Only a plain scan stores its picture type. Any other type reports success without writing.
  if (own_.TypeCode != ScanType::Scan) return true;
  own_.PictureType = PictureTypeForMode(mode_);
  TPicInfo& current = context_.current;
  // The save goes through current. On success own_ takes what was saved, and on failure current is
  // rolled back, so the two stay equal either way.
  current.Assign(own_);
  const bool saved = current.SaveScanInfo();
  if (saved)
    own_.Assign(current);
  else
    current.Assign(own_);
  ReRender();
  RefreshPage();
  return saved;
}

void ChildModel::SetHilbert(bool pressed) {
  buttons_.hilbert = pressed;
  // Pressing Hilbert also forces B on and HF off. Releasing it leaves B and HF as they were.
  if (pressed) {
    buttons_.b = true;
    buttons_.hf = false;
  }
  mode_ = ModeAfterHilbert(mode_, pressed);
  ReRender();
  RefreshPage();
  emit buttonsChanged();
}

void ChildModel::SetSmooth(bool pressed) {
  buttons_.smooth = pressed;
  mode_ = ModeAfterSmooth(mode_, pressed, Raw16());
  ReRender();
  RefreshPage();
  emit buttonsChanged();
}

void ChildModel::SetSmoothLine(bool checked) {
  buttons_.smoothLine = checked;
  emit buttonsChanged();
  // When the page changes, SetPage already emits linesChanged and refreshes the page, hence the
  // early return.
  if (checked && page_ != Page::BHF) {
    SetPage(Page::BHF);
    return;
  }
  emit linesChanged();
}

void ChildModel::SetSumA(bool pressed) {
  buttons_.sumA = pressed;
  emit buttonsChanged();
  // As in SetSmoothLine, SetPage already emits the line signal and refreshes, so only a stay on
  // the A page emits them here.
  if (page_ != Page::A) {
    SetPage(Page::A);
    return;
  }
  emit linesChanged();
  RefreshPage();
}

// Only the mode and buttons are reset, with no render. Every caller renders or re-applies
// afterwards.
void ChildModel::ResetToModeZeroB() {
  mode_ = 0;
  buttons_.hilbert = false;
  buttons_.smooth = false;
  buttons_.b = true;
  buttons_.hf = false;
  emit buttonsChanged();
}

ChildModel::StoredRead ChildModel::ReadStored(TPicInfo& into) const {
  // Three outcomes: Read, Failed, or NotAScan. A Failed read may still have filled part of `into`.
  const auto result = [](bool ok) { return ok ? StoredRead::Read : StoredRead::Failed; };
  const TFileInfo info = FileInfoFor(scanPath_);
  switch (info.Type) {
    case ScanType::Scan:
    case ScanType::OldFormat:
    case ScanType::Raw16:
    case ScanType::XPair:
      // Scan types readable on their own, the X-pair type among them, load straight from their
      // file info.
      return result(into.LoadFromFile(info));
    default:
      break;
  }
  // The second scan of an X pair is read through its pair's scan file.
  if (scanPath_.endsWith(u'X')) {
    // For example, a path ending in "X" whose own type is not listed above: the X is dropped, and
    // if that file is a Scan, LoadXScan reads the pair.
    const TFileInfo pair = FileInfoFor(scanPath_.chopped(1));
    if (pair.Type == ScanType::Scan) return result(into.LoadXScan(pair));
  }
  return StoredRead::NotAScan;
}

void ChildModel::ReadScanFile() {
  // A slice of a series has no scan file of its own to read again.
  if (own_.TypeCode == ScanType::SeriesFrame || own_.TypeCode == ScanType::OldSeriesFrame) return;
  if (host_) host_->SelectScanInList(scanPath_);
  TPicInfo& current = context_.current;
  const StoredRead read = ReadStored(current);
  // A failed read still counts when it left a full sample block in current. NotAScan never counts.
  if (read == StoredRead::NotAScan || (read == StoredRead::Failed && !HasSampleBlock(current))) {
    // Nothing could be read: the viewer keeps what it shows.
    current.Assign(own_);
    return;
  }
  EnsureSamples(current);
  // own_ takes the freshly read record, and xView is cleared because the samples now come from the
  // main file again.
  own_.Assign(current);
  buttons_.xView = false;
  RebuildRulers();
  UpdateGainDepthLabel();
}

void ChildModel::SetNewHilbert(bool checked) {
  context_.viewer.newHilbert = checked;
  // The image filter is switched together with newHilbert. For a series entry the switches change,
  // but nothing is reloaded.
  context_.adjustment.imageFilter = checked;
  if (host_ && host_->SelectedEntryIsSeries()) return;
  ReadScanFile();
  ResetToModeZeroB();
  ReApply();
}

void ChildModel::SelectColourPattern() {
  // Mode 12 renders current as it stands, without copying own_ back.
  mode_ = 12;
  RenderCurrent();
  RefreshPage();
  emit buttonsChanged();
}

void ChildModel::SetColourScale(int scale) {
  colourScale_ = scale;
  RenderCurrent();
  RefreshPage();
}

void ChildModel::SetPhaseSensitivity(int sensitivity) { context_.current.PhaseSensitivity = sensitivity; }
int ChildModel::PhaseSensitivity() const { return context_.current.PhaseSensitivity; }

// ---------------------------------------------------------------------------------------------
// Pages and layers

void ChildModel::SetPage(Page page) {
  // Choosing the shown page again only refreshes it, without any page signal.
  if (page == page_) {
    RefreshPage();
    return;
  }
  previousPage_ = page_;
  page_ = page;
  // Any page change disarms the zoom and drops a line being dragged.
  zoomArmed_ = false;
  target_ = kNoTarget;
  switch (page) {
    case Page::BHF:
      break;
    case Page::A:
      // Lines carry over between Messen and A in both directions, so the cursors keep their place.
      // BHF leaves both sets alone.
      if (previousPage_ == Page::Messen) aLines_ = mLines_;
      ReRender();
      TogglePair();
      break;
    case Page::Messen:
      if (previousPage_ == Page::A) mLines_ = aLines_;
      TogglePair();
      break;
  }
  emit pageChanged(static_cast<int>(page_));
  emit linesChanged();
  RefreshPage();
}

std::vector<CursorLayer> ChildModel::Layers() const {
  switch (page_) {
    case Page::A: {
      // The A page shows red row and column plus the yellow column, and the yellow row only with
      // the summed A-scan.
      std::vector<CursorLayer> layers{{kRedRow, aLines_.row1}, {kRedColumn, aLines_.col1}, {kYellowColumn, aLines_.col2}};
      if (buttons_.sumA) layers.push_back({kYellowRow, aLines_.row2});
      return layers;
    }
    case Page::Messen:
      // Measurement tools 0 and 8 show the four line layers. Any other tool shows none.
      if (measurementTool_ == 0 || measurementTool_ == 8)
        return {{kRedRow, mLines_.row1}, {kRedColumn, mLines_.col1}, {kYellowColumn, mLines_.col2},
                {kYellowRow, mLines_.row2}};
      return {};
    case Page::BHF:
      if (buttons_.smoothLine) return {{kFuchsiaColumn, phaseLine_}};
      return {};
  }
  return {};
}

void ChildModel::SetMeasurementTool(int tool) {
  measurementTool_ = tool;
  toolDragging_ = false;
  emit linesChanged();
}

void ChildModel::SetPhaseLine(int column) {
  // Clamped to 0..kMaxColumn. For example, −5 gives 0.
  phaseLine_ = std::clamp(column, 0, kMaxColumn);
  emit linesChanged();
}

void ChildModel::ShowDisplayMode(int mode) {
  Buttons buttons = buttons_;
  // The mode's bits set the buttons. For example, mode 5 (binary 101) gives HF on, B off, Hilbert
  // off and smooth on.
  buttons.hf = (mode & 1) != 0;
  buttons.b = !buttons.hf;
  buttons.hilbert = (mode & 2) != 0;
  buttons.smooth = (mode & 4) != 0;
  SetDisplay(mode, buttons);
}

void ChildModel::SetDisplay(int mode, const Buttons& buttons) {
  buttons_ = buttons;
  mode_ = mode;
  ReRender();
  emit buttonsChanged();
  emit linesChanged();
  RefreshPage();
}

void ChildModel::SetLines(Page page, const LineSet& lines) {
  // BHF has no line set, so the call is ignored.
  if (page == Page::BHF) return;
  (page == Page::A ? aLines_ : mLines_) = lines;
  LinesMoved();
}

void ChildModel::SetOverlay(const QString& owner, Page page, std::vector<OverlayShape> shapes) {
  // There is at most one entry per owner and page. Empty shapes remove it, and removing an absent
  // entry emits nothing.
  const auto same = [&](const OwnedOverlay& o) { return o.owner == owner && o.page == page; };
  const auto it = std::find_if(overlays_.begin(), overlays_.end(), same);
  if (shapes.empty()) {
    if (it == overlays_.end()) return;
    overlays_.erase(it);
  } else if (it == overlays_.end()) {
    overlays_.push_back({owner, page, std::move(shapes)});
  } else {
    it->shapes = std::move(shapes);
  }
  emit overlayChanged(static_cast<int>(page));
}

std::vector<OverlayShape> ChildModel::Overlay(Page page) const {
  std::vector<OverlayShape> shapes;
  // Shapes of all owners on the page are joined in the order the owners were first added.
  for (const OwnedOverlay& o : overlays_)
    if (o.page == page) shapes.insert(shapes.end(), o.shapes.begin(), o.shapes.end());
  return shapes;
}

LineSet* ChildModel::PageLines() {
  if (page_ == Page::A) return &aLines_;
  if (page_ == Page::Messen) return &mLines_;
  return nullptr;
}

void ChildModel::LinesMoved() {
  emit linesChanged();
  if (page_ == Page::A) ComputePlot();
  emit readoutsDue();
}

// ---------------------------------------------------------------------------------------------
// Mouse

namespace {

// The mouse stays inside the image while a button is held.
QPoint ConfineToControl(QPoint screen, QSize control) {
  // For example, a 100×50 control and the point (120, −3) give (99, 0). The max with 0 keeps the
  // range valid for a zero-sized side.
  return {std::clamp(screen.x(), 0, std::max(control.width() - 1, 0)),
          std::clamp(screen.y(), 0, std::max(control.height() - 1, 0))};
}

}  // namespace

ChildModel::PressResult ChildModel::Press(QPoint screen, QSize control, Qt::MouseButton button) {
  // An empty control gives None, and no state changes.
  if (control.isEmpty()) return PressResult::None;
  screen = ConfineToControl(screen, control);
  const QPoint image = ClampToImage(ScreenToImage(screen, control));
  // Measurement tools other than 0 and 8 take every button. The press goes out in both screen and
  // image coordinates.
  if (page_ == Page::Messen && measurementTool_ != 0 && measurementTool_ != 8) {
    toolDragging_ = true;
    emit measureScreenPress(screen, control, button);
    emit measurePress(image, button);
    return PressResult::Tool;
  }
  if (button != Qt::LeftButton) return PressResult::None;
  if (page_ == Page::BHF) {
    if (buttons_.smoothLine) {
      // On BHF the phase line is the only layer, so a press counts only when it hits that line.
      if (HitTarget(Layers(), screen, control) == kNoTarget) return PressResult::None;
      draggingPhaseLine_ = true;
      phaseLine_ = image.x();
      emit linesChanged();
      return PressResult::Grabbed;
    }
    // The first left press on BHF arms the zoom. A second one while armed asks for the zoom to
    // open. SetPage and FinishZoom disarm it.
    if (zoomArmed_) return PressResult::ZoomOpen;
    zoomArmed_ = true;
    return PressResult::ZoomArmed;
  }
  // On A and Messen a left press grabs whichever line or crossing HitTarget finds.
  target_ = HitTarget(Layers(), screen, control);
  return target_ == kNoTarget ? PressResult::None : PressResult::Grabbed;
}

void ChildModel::Move(QPoint screen, QSize control) {
  if (control.isEmpty()) return;
  const QPoint image = ClampToImage(ScreenToImage(ConfineToControl(screen, control), control));
  if (page_ == Page::Messen && measurementTool_ != 0 && measurementTool_ != 8) {
    emit measureScreenMove(ConfineToControl(screen, control), control);
    emit measureMove(image);
    return;
  }
  // While the phase line is dragged, its column follows the mouse, and a signal goes out only when
  // the column changes.
  if (draggingPhaseLine_) {
    if (phaseLine_ != image.x()) {
      phaseLine_ = image.x();
      emit linesChanged();
    }
    return;
  }
  if (target_ != kNoTarget) MoveTarget(image);
}

void ChildModel::MoveTarget(QPoint image) {
  LineSet* lines = PageLines();
  if (!lines) return;
  // The copy taken before the move means LinesMoved runs only when a line really moved.
  const LineSet before = *lines;
  const int row = image.y(), column = image.x();
  switch (target_) {
    case kRow1: lines->row1 = row; break;
    case kRow2: lines->row2 = row; break;
    case kCol1: lines->col1 = column; break;
    case kCol2: lines->col2 = column; break;
    // Targets on a crossing move a row and a column together.
    case kRow1Col1: lines->row1 = row; lines->col1 = column; break;
    case kRow1Col2: lines->row1 = row; lines->col2 = column; break;
    case kCol1Row2: lines->col1 = column; lines->row2 = row; break;
    case kCol2Row2: lines->col2 = column; lines->row2 = row; break;
    default: return;
  }
  if (*lines != before) LinesMoved();
}

void ChildModel::Release(QPoint screen, QSize control, Qt::MouseButton button) {
  // Any release ends line and phase-line drags. The tool release is forwarded only if a tool drag
  // was started.
  target_ = kNoTarget;
  draggingPhaseLine_ = false;
  if (toolDragging_ && !control.isEmpty()) {
    toolDragging_ = false;
    emit measureScreenRelease(ConfineToControl(screen, control), control, button);
    emit measureRelease(ClampToImage(ScreenToImage(ConfineToControl(screen, control), control)), button);
  }
}

HoverCursor ChildModel::Hover(QPoint screen, QSize control) const { return CursorAt(Layers(), screen, control); }

// ---------------------------------------------------------------------------------------------
// Arrow pads and keys

void ChildModel::MoveByArrow(int dRow, int dColumn) {
  LineSet* lines = PageLines();
  if (!lines) return;
  int* row = nullptr;
  int* column = nullptr;
  // activePair_ 1 moves the first row and column. Any other value moves the second pair.
  if (activePair_ == 1) {
    row = &lines->row1;
    column = &lines->col1;
  } else {
    // On "A-Bild" the second row exists only with the summed A-scan.
    row = (page_ == Page::A && !buttons_.sumA) ? &lines->row1 : &lines->row2;
    column = &lines->col2;
  }
  bool moved = false;
  // Each call moves by exactly one, whatever the delta's size, and stops at 0 and at the limit.
  // For example, a column already at kMaxColumn with +1 stays put and emits nothing.
  const auto step = [&moved](int* value, int delta, int limit) {
    if (delta < 0 && *value > 0) {
      --*value;
      moved = true;
    } else if (delta > 0 && *value < limit) {
      ++*value;
      moved = true;
    }
  };
  if (dRow) step(row, dRow, kMaxRow);
  if (dColumn) step(column, dColumn, kMaxColumn);
  if (moved) LinesMoved();
}

void ChildModel::ArrowUp() { MoveByArrow(-1, 0); }
void ChildModel::ArrowDown() { MoveByArrow(1, 0); }
void ChildModel::ArrowLeft() { MoveByArrow(0, -1); }
void ChildModel::ArrowRight() { MoveByArrow(0, 1); }

void ChildModel::ArrowCentre() {
  if (page_ == Page::BHF) return;
  // Enter or the centre pad swaps the active pair, except on BHF.
  TogglePair();
  emit linesChanged();
}

ChildModel::KeyResult ChildModel::Key(int qtKey) {
  // Arrow and Enter keys act only on the A and Messen pages. On BHF they are Ignored, so the
  // caller may use them.
  const bool padPage = page_ != Page::BHF;
  switch (qtKey) {
    case Qt::Key_H:
    case Qt::Key_R:
      // The reduced viewer has no HF button to press.
      if (reduced_.reduced) return KeyResult::Ignored;
      PressHF();
      return KeyResult::Handled;
    case Qt::Key_B:
      PressB();
      return KeyResult::Handled;
    case Qt::Key_F4:
    case Qt::Key_F5:
      // F4 and F5 count as Handled even without a host.
      if (host_) host_->StartNewScan();
      return KeyResult::Handled;
    case Qt::Key_F6:
      emit skinAnalysisRequested();
      return KeyResult::Handled;
    case Qt::Key_F12:
      // F12 makes no change here; it returns Close for the caller to act on.
      return KeyResult::Close;
    case Qt::Key_Up:
      if (!padPage) return KeyResult::Ignored;
      ArrowUp();
      return KeyResult::Handled;
    case Qt::Key_Down:
      if (!padPage) return KeyResult::Ignored;
      ArrowDown();
      return KeyResult::Handled;
    case Qt::Key_Left:
      if (!padPage) return KeyResult::Ignored;
      ArrowLeft();
      return KeyResult::Handled;
    case Qt::Key_Right:
      if (!padPage) return KeyResult::Ignored;
      ArrowRight();
      return KeyResult::Handled;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (!padPage) return KeyResult::Ignored;
      ArrowCentre();
      return KeyResult::Handled;
    default:
      return KeyResult::Ignored;
  }
}

// ---------------------------------------------------------------------------------------------
// A-scan plot

void ChildModel::ComputePlot() {
  TPicInfo& current = context_.current;
  // A 16-bit scan plots its 16-bit values, except the summed A-scan, which sums the 8-bit ones.
  if (Raw16()) {
    if (buttons_.sumA) {
      // For example, a 16-bit scan without summing moves mode 0 to 10 and mode 1 to 11. This
      // changes mode_ without a re-render.
      if (mode_ == 10) mode_ = 0;
      if (mode_ == 11) mode_ = 1;
    } else {
      if (mode_ == 0) mode_ = 10;
      if (mode_ == 1) mode_ = 11;
    }
  }
  const bool newHilbert = context_.viewer.newHilbert;
  PlotData plot;
  plot.markerLeft = aLines_.col1;
  plot.markerRight = aLines_.col2;
  if (buttons_.sumA) {
    plot.summed = true;
    // The two rows are put in order, so summing works whichever of them is higher.
    const int first = std::min(aLines_.row1, aLines_.row2), last = std::max(aLines_.row1, aLines_.row2);
    const imaging::SummedAScan sums = imaging::SumAScan(current, first, last, mode_, newHilbert);
    plot.values = sums.summand == imaging::Summand::Raw ? PlotValues::Raw : PlotValues::Rectified;
    std::copy(sums.points.begin(), sums.points.end(), plot.points.begin());
    const AxisRange axis = AxisFor(plot.values);
    plot.axisMin = axis.low;
    plot.axisMax = axis.high;
    plot_ = plot;
    emit summedAScanComputed(sums);
    emit plotChanged();
    return;
  }
  // The plotted line is counted from the far end of the rows. For example, row1 = 0 plots line
  // kMaxRow.
  plot.line = kMaxRow - aLines_.row1;
  plot.values = PlotValuesFor(mode_, newHilbert);
  const AxisRange axis = AxisFor(plot.values);
  plot.axisMin = axis.low;
  plot.axisMax = axis.high;
  if (plot.values == PlotValues::Rectified16) {
    // 16-bit values are read from RawSamples with the raw line length. For example, 2000 plots as
    // |2000−2048| = 48.
    const std::size_t base = static_cast<std::size_t>(plot.line) * layout::kRawSamplesPerLine;
    for (int x = 0; x < kColumns; ++x) plot.points[static_cast<std::size_t>(x)] = std::abs(int(current.RawSamples[base + x]) - 2048);
  } else if (HasSampleBlock(current)) {
    const std::uint8_t* line = current.Line(plot.line);
    if (plot.values == PlotValues::Raw) {
      for (int x = 0; x < kColumns; ++x) plot.points[static_cast<std::size_t>(x)] = line[x];
    } else {
      // For example, the byte 100 plots as |100−128| = 28.
      for (int x = 0; x < kColumns; ++x) plot.points[static_cast<std::size_t>(x)] = std::abs(int(line[x]) - 128);
    }
  }
  plot_ = plot;
  emit plotChanged();
}

PlotColours ChildModel::CurrentPlotColours() const {
  // 15461612 is the window colour (blue EB, green EC, red EC), 11826228 a dark blue.
  const QColor window(0xEC, 0xEC, 0xEB), blue(0x34, 0x74, 0xB4);
  // When inverted, the pair becomes blue with white, in place of the window colour with blue.
  if (plotInverted_) return {blue, Qt::white};
  return {window, blue};
}

void ChildModel::SetReadouts(const Readouts& readouts) {
  readouts_ = readouts;
  emit readoutsChanged();
}

// ---------------------------------------------------------------------------------------------
// Zoom

ZoomStart ChildModel::PrepareZoom(QPoint screen, QSize control) {
  // Quad on, mode 0 with B, and a re-render make scanBitmap_ the four-times picture that the zoom
  // receives.
  context_.viewer.imageQuad = true;
  ResetToModeZeroB();
  ReRender();
  // For example, a 512×192 control and the point (256, 96) give x = 4096/512·256/17 ≈ 120.5 → 120
  // and y = 1536/192·96/8 = 96. The max with 1 keeps empty sizes from dividing by zero.
  const int w = std::max(control.width(), 1), h = std::max(control.height(), 1);
  const QPoint centre(RoundToInt(double(kZoomPictureWidth) / w * screen.x() / kZoomStepX),
                      RoundToInt(double(kZoomPictureHeight) / h * screen.y() / kZoomStepY));
  return {scanBitmap_, centre};
}

void ChildModel::FinishZoom() {
  zoomArmed_ = false;
  context_.viewer.imageQuad = false;
  ReRender();
  RefreshPage();
}

// ---------------------------------------------------------------------------------------------
// Image adjustment

void ChildModel::Apply() {
  // The adjustment writes into current, which is then drawn directly. ReRender would copy own_
  // over it and lose the adjustment.
  imaging::ApplyAdjustment(own_, context_.current, context_.adjustment, workspace_);
  RenderCurrent();
  RefreshPage();
}

void ChildModel::Keep() {
  // KeepAdjustment gets the adjusted current and own_, and then current is drawn as it stands.
  imaging::KeepAdjustment(context_.current, own_);
  RenderCurrent();
  RefreshPage();
}

void ChildModel::ReApply() {
  // ReRender copies own_ over current, so only what ReApplyAdjustment leaves in own_ reaches the
  // picture.
  imaging::ReApplyAdjustment(own_, context_.current, context_.adjustment, workspace_);
  // Drawn in the display mode, so that a scan or frame shown in a processed mode keeps it.
  ReRender();
  RefreshPage();
}

void ChildModel::ReloadImage() {
  // A series entry skips re-reading the scan file. A shown loop frame is read again either way.
  if (!(host_ && host_->SelectedEntryIsSeries())) {
    ReadScanFile();
    ReApply();
  }
  if (loopFrame_ > 0) {
    const auto frame = ReadLoopFrame(LoopFramePath(scanPath_, loopFrame_), LoopFrameBytes(own_.TypeCode));
    if (frame) {
      CopyFrameSamples(*frame, own_);
      // Re-renders the frame in the present mode, except in modes 11 and 12.
      SetDisplayMode(mode_);
      if (context_.adjustment.imageFilter) ReApply();
      RefreshPage();
    }
  }
  emit labelsChanged();
}

void ChildModel::SetSoftTGC(double dbPerMm) {
  context_.current.SoftTGC = dbPerMm;
  Apply();
}

bool ChildModel::BeginAdjustmentDialog() {
  // False for a series entry, and nothing is read or changed in that case.
  if (host_ && host_->SelectedEntryIsSeries()) return false;
  ReadScanFile();
  ResetToModeZeroB();
  gainDepthHighlighted_ = true;
  emit labelsChanged();
  // The dialog's TGC starts from the record's, and the snapshot taken here lets the first tick
  // skip an unchanged state.
  context_.adjustment.dialogTGC = context_.current.SoftTGC;
  dialogTicks_ = 0;
  lastTickSettings_ = context_.adjustment;
  lastTickTGC_ = context_.current.SoftTGC;
  Apply();
  return true;
}

namespace {
bool SameSettings(const imaging::AdjustmentSettings& a, const imaging::AdjustmentSettings& b) {
  return a.dcRemoval == b.dcRemoval && a.imageFilter == b.imageFilter && a.dialogTGC == b.dialogTGC &&
         a.gain == b.gain && a.dynamicGain == b.dynamicGain && a.hideMode == b.hideMode && a.hideLow == b.hideLow &&
         a.hideHigh == b.hideHigh && a.foilDepth == b.foilDepth;
}
}  // namespace

void ChildModel::AdjustmentTick() {
  ++dialogTicks_;
  // The dialog's TGC is copied into the record on every tick, before the comparison.
  context_.current.SoftTGC = context_.adjustment.dialogTGC;
  // The picture of unchanged settings is the one on show; only a change is applied again.
  if (SameSettings(lastTickSettings_, context_.adjustment) && lastTickTGC_ == context_.current.SoftTGC) return;
  lastTickSettings_ = context_.adjustment;
  lastTickTGC_ = context_.current.SoftTGC;
  Apply();
}

void ChildModel::EndAdjustmentDialog() {
  // Ending the dialog keeps its final TGC and re-applies the settings into own_ for good.
  context_.current.SoftTGC = context_.adjustment.dialogTGC;
  ReApply();
}

void ChildModel::RunTumor(int gain, int filterPasses, int smoothingPasses) {
  imaging::AdjustmentSettings& adjustment = context_.adjustment;
  TPicInfo& current = context_.current;
  // Gain is zero while the scan and frame are reloaded. The requested gain is set only afterwards.
  adjustment.gain = 0;
  if (!(host_ && host_->SelectedEntryIsSeries())) {
    ReadScanFile();
    imaging::ReApplyAdjustment(own_, current, adjustment, workspace_);
  }
  if (loopFrame_ > 0) {
    const auto frame = ReadLoopFrame(LoopFramePath(scanPath_, loopFrame_), LoopFrameBytes(own_.TypeCode));
    if (frame) CopyFrameSamples(*frame, own_);
  }
  adjustment.gain = gain;
  adjustment.imageFilter = true;
  ResetToModeZeroB();
  current.Assign(own_);
  // Runs filterPasses + 1 times. For example, 0 gives one filter pass.
  for (int i = 0; i <= filterPasses; ++i) {
    imaging::FilterRecord(current);
    imaging::KeepAdjustment(current, own_);
  }
  imaging::ReApplyAdjustment(own_, current, adjustment, workspace_);
  // Likewise smoothingPasses + 1 depth smoothings, all on own_.
  for (int i = 0; i <= smoothingPasses; ++i) imaging::DepthSmoothing(own_);
  // Each pass ended in mode 0's re-render; only the last one's picture is seen.
  SetDisplayMode(0);
  RefreshPage();
}

void ChildModel::QuensSpecial() {
  // SoftTGC and dialogTGC are set to the same value, since a tick or the dialog's end copies
  // dialogTGC into SoftTGC.
  context_.current.SoftTGC = 1.5;
  context_.adjustment.dialogTGC = 1.5;
  context_.adjustment.imageFilter = false;
  ResetToModeZeroB();
  imaging::ReApplyAdjustment(own_, context_.current, context_.adjustment, workspace_);
  imaging::DepthSmoothing(own_);
  SetDisplayMode(0);
  RefreshPage();
}

// ---------------------------------------------------------------------------------------------
// Service items

bool ChildModel::SetXView(bool pressed) {
  // Pressed reads the X companion's samples, released reads the main file's.
  const QString source = pressed ? scanPath_ + QStringLiteral("X") : scanPath_;
  QFile file(source);
  QByteArray samples;
  // Exactly kSampleCount bytes are read at the samples offset. A failed open or seek, or a short
  // read, all end in the size check.
  if (OpenRegularFile(file) && file.seek(layout::kSamples)) samples = file.read(imaging::kSampleCount);
  if (samples.size() != imaging::kSampleCount) {
    context_.dialogs.Error(LoadErrorText());
    // On failure the buttons signal goes out anyway, so the view can show the unchanged xView
    // state.
    emit buttonsChanged();
    return false;
  }
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(samples.constData());
  own_.Samples.assign(bytes, bytes + samples.size());
  context_.current.Samples = own_.Samples;
  buttons_.xView = pressed;
  ReRender();
  RefreshPage();
  emit buttonsChanged();
  return true;
}

void ChildModel::RotateImage() {
  TPicInfo& current = context_.current;
  // Rotation needs a full block in current and writes the result into own_.
  if (!HasSampleBlock(current)) return;
  const std::vector<std::uint8_t> source = current.Samples;
  std::uint8_t* own = own_.Samples.data();
  for (int j = 0; j < kRows; ++j) {
    // Row kMaxRow−j of own_ takes, in its first kRows entries, source column round(j·2.6666) of
    // each row. For example, j = 3 gives column 8.
    const int sample = RoundToInt(j * 2.6666);
    std::uint8_t* target = own + static_cast<std::size_t>(kMaxRow - j) * kColumns;
    for (int i = 0; i < kRows; ++i) target[i] = source[static_cast<std::size_t>(i) * kColumns + static_cast<std::size_t>(sample)];
  }
  for (int line = 0; line < kRows; ++line) {
    std::uint8_t* samples = own + static_cast<std::size_t>(line) * kColumns;
    // Each row is stretched over all columns. Going from the top down, each read index
    // round(n/2.6666) ≤ n is not yet overwritten. For example, n = 8 reads index 3.
    for (int n = kMaxColumn; n >= 0; --n) samples[n] = samples[RoundToInt(n / 2.6666)];
  }
  ReRender();
  RefreshPage();
}

void ChildModel::SetImageDouble(bool on) {
  context_.viewer.imageDouble = on;
  ReRender();
  RefreshPage();
}

void ChildModel::SetImageQuad(bool on) {
  context_.viewer.imageQuad = on;
  ReRender();
  RefreshPage();
}

// ---------------------------------------------------------------------------------------------
// Scan data

std::optional<QString> ChildModel::ApplyEditedPatientData(const TPatientData& data) {
  TPicInfo& current = context_.current;
  // If the header is not saved, current is restored from own_ and processed but not drawn, and the
  // result is nullopt.
  if (!current.SavePatientHeader(data)) {
    current.Assign(own_);
    ProcessCurrent();
    return std::nullopt;
  }
  own_.SetPatientData(data);
  const QString caption = EditedCaption(own_);
  emit captionChanged(caption);
  return caption;
}

// ---------------------------------------------------------------------------------------------
// Scan-loop frames

bool ChildModel::LoadLoopFrame(int n, bool applyAdjustment, FrameProblem* problem) {
  TPicInfo& current = context_.current;
  QString gain;
  bool hasTexts = false;
  // n ≤ 0 means the scan's own picture, read again from its file. n is then set to 0.
  if (n <= 0) {
    // The scan's own picture, its gain and its depth, read again from the scan file.
    TPicInfo stored;
    if (ReadStored(stored) != StoredRead::Read || !HasSampleBlock(stored)) {
      if (problem) *problem = FrameProblem::Missing;
      return false;
    }
    own_.Samples = std::move(stored.Samples);
    own_.SetSampleRate(stored.SampleRate);
    own_.StoredSampleRate = stored.StoredSampleRate;
    own_.NominalDepth = stored.NominalDepth;
    // Only a 16-bit scan brings back its raw samples as well.
    if (stored.TypeCode == ScanType::Raw16) own_.RawSamples = stored.RawSamples;
    gain = stored.Gain;
    hasTexts = true;
    n = 0;
  } else {
    const auto frame = ReadLoopFrame(LoopFramePath(scanPath_, n), LoopFrameBytes(own_.TypeCode), problem);
    if (!frame) return false;
    CopyFrameSamples(*frame, own_);
    hasTexts = frame->hasTexts;
    if (hasTexts) {
      gain = frame->gain;
      // Sample-rate text that cannot be parsed falls back to the current record's rate.
      const auto rate = ParseFloatFile(frame->sampleRate.trimmed());
      own_.SetSampleRate(rate ? *rate : current.SampleRate);
      // A nominal depth makes the new rate the stored one before the depth correction.
      if (frame->nominalDepth) {
        own_.StoredSampleRate = own_.SampleRate;
        own_.ApplyDepthCorrection(*frame->nominalDepth);
      }
    }
  }
  if (hasTexts) {
    RebuildRulers();
    gainDepthLabel_ = GainDepthText(gain, own_.Depth);
    own_.LoopGain = gain;
    current.LoopGain = gain;
  } else {
    // A frame without texts shows "n.a." and keeps its rulers and loop gain.
    gainDepthLabel_ = QStringLiteral("n.a.");
  }
  loopFrame_ = n;
  ReRender();
  // The settings are re-applied when asked for, or whenever the image filter is on.
  if (applyAdjustment || context_.adjustment.imageFilter) ReApply();
  RefreshPage();
  emit labelsChanged();
  if (buttons_.skinThickness) emit skinThicknessDue();
  return true;
}

bool ChildModel::SaveFrameAsMainEntry() {
  TPicInfo& current = context_.current;
  // The loop gain is saved when there is one; otherwise the record's gain is used.
  const QString gain = current.LoopGain.isEmpty() ? current.Gain : current.LoopGain;
  // Only 8-bit scan types with a full block are written. Anything else reports the save error.
  const bool eightBitScan = own_.TypeCode == ScanType::Scan || own_.TypeCode == ScanType::XPair;
  if (!eightBitScan || !HasSampleBlock(current) || !WriteMainEntry(scanPath_, gain, current.Samples.data())) {
    context_.dialogs.Error(ErrorSavingText());
    return false;
  }
  current.Gain = gain;
  own_.Gain = gain;
  return true;
}

}  // namespace zep::child
