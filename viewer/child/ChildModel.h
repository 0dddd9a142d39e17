#pragma once
// The UI model of the scan viewer TfrmChild, without a widget: the viewer's own copy of its
// scan and the current-record rule, the display mode and its buttons, the three pages, the
// eight cursor lines with their hit-testing, dragging and arrow pads, the A-scan plot's data,
// the rulers, the header labels, the zoom's arming, the image adjustment operations of a
// viewer and the loading of scan-loop frames. The window forwards mouse presses, moves,
// releases and keys in screen coordinates of the page's image and shows what the model holds;
// tests drive the model the same way.
//
// The current scan record belongs to the active viewer: the model writes its own copy into it
// when the viewer is activated and before every re-render, and renders from it.
#include "viewer/child/ScanLoop.h"
#include "viewer/child/ViewerRules.h"
#include "viewer/data/PicInfo.h"
#include "viewer/imaging/Adjustment.h"
#include "viewer/imaging/Render.h"
#include "viewer/imaging/SignalProcessing.h"
#include "viewer/main/ViewerContext.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace zep::child {

// What a viewer asks of the main window. Every call is optional for tests (a null host).
class ViewerHost {
 public:
  virtual ~ViewerHost() = default;
  // SelectScanInList: brings the viewer's scan into the scan list and selects its row.
  virtual void SelectScanInList(const QString& path) = 0;
  // The entry selected in the scan list is a 3D series (list types 2 and 3): the viewer then
  // does not read its scan file again.
  virtual bool SelectedEntryIsSeries() const = 0;
  // The colour bar's end labels of the title panel.
  virtual void SetColourRange(const ColourRange& range) = 0;
  // The main window's start-scan button (F4, F5).
  virtual void StartNewScan() = 0;
  // While the main window opens a 3D series preview, activations leave the current record alone.
  virtual bool OpeningSeriesPreview() const = 0;
};

// The cursor lines of one page: ARow1, ACol1, ACol2, ARow2 on "A-Bild", MRow1, MCol1, MCol2,
// MRow2 on "Messen".
struct LineSet {
  int row1 = 0;
  int col1 = 0;
  int col2 = 0;
  int row2 = 0;
  bool operator==(const LineSet&) const = default;
};
inline constexpr LineSet kDefaultALines{192, 683, 341, 96};
inline constexpr LineSet kDefaultMLines{256, 683, 341, 128};
inline constexpr int kDefaultPhaseLine = 20;

// The check states of the toolbar's switches.
struct Buttons {
  bool b = true;            // btnB (btnB and btnHF are one group: exactly one is down)
  bool hf = false;          // btnHF
  bool hilbert = false;     // btnHilbert
  bool smooth = false;      // btnSmooth, phase correction
  bool smoothLine = false;  // cbSmoothLine, the phase-correction position line
  bool sumA = false;        // btnSumA, summed A-scan
  bool xView = false;       // btnXView, the X companion's samples shown
  bool skinThickness = false;  // btnSkinThickness
  bool operator==(const Buttons&) const = default;
};

// The A-scan plot Plot_A: one series of 1024 points (sample index, value) and two markers.
enum class PlotValues { Rectified, Raw, Rectified16 };
struct PlotData {
  bool summed = false;       // the summed A-scan between ARow1 and ARow2
  PlotValues values = PlotValues::Rectified;
  int line = 0;              // the scan line plotted (not summed): 383 − ARow1
  std::array<int, kColumns> points{};
  int axisMin = -2;
  int axisMax = 130;
  int markerLeft = 0;        // spLM_L, red, at ACol1
  int markerRight = 0;       // spLM_R, yellow, at ACol2
};
// The plot's field and series colours; a double click swaps between the two schemes.
struct PlotColours {
  QColor field;
  QColor series;
};

// Read-outs of the "A-Bild" panel ("Tiefe:", "Breite:", "Diagonale:", "Flaeche:", "Dichte:",
// "Pixelanzahl:"): the measurement module computes them when readoutsDue() is emitted and
// hands them back through SetReadouts.
struct Readouts {
  QString depth, width, diagonal, area, density, pixelCount;
  bool operator==(const Readouts&) const = default;
};

// Where the zoom window starts: the four-times picture and the centre in overview pixels.
struct ZoomStart {
  QImage picture;
  QPoint centre;
};

class ChildModel : public QObject {
  Q_OBJECT
 public:
  // FormCreate: scanPath is the scan's file as the open-scans list holds it; seriesIndex the
  // slice of a 3D series preview, -1 for scans opened from the browser. The current record of
  // the context holds the loaded scan.
  ChildModel(const ViewerContext& context, QString scanPath, int seriesIndex, ViewerHost* host = nullptr,
             QObject* parent = nullptr);
  ~ChildModel() override;

  // ---- lifecycle ----
  // The first FormShow: takes the current record as the own copy, sets the defaults, picks the
  // opening mode, re-applies the image adjustment and renders once.
  void FirstShow();
  // Every show of a viewer: the two-times resolution on, the four-times off.
  void Shown();
  // Activation after the first: the own copy becomes the current record (processed for the
  // display mode, so that the plot and the evaluations read what the picture shows), the scan
  // list follows, the colour bar shows the mode's range.
  void Activate();
  bool FirstShowDone() const { return !firstShow_; }

  // ---- what the viewer holds ----
  const QString& ScanPath() const { return scanPath_; }
  int SeriesIndex() const { return seriesIndex_; }
  const TPicInfo& Own() const { return own_; }
  TPicInfo& Own() { return own_; }
  TPicInfo& Current() { return context_.current; }
  const ViewerContext& Context() const { return context_; }
  int DisplayMode() const { return mode_; }
  int ColourScale() const { return colourScale_; }
  bool Raw16() const { return own_.TypeCode == ScanType::Raw16; }
  bool MMode() const { return own_.FileVersion.startsWith(u'M'); }
  const QImage& ScanBitmap() const { return scanBitmap_; }
  const QImage& DepthRuler() const { return depthRuler_; }
  const QImage& LateralRuler() const { return lateralRuler_; }
  // The colour strip of "A-Bild": 1 × 256, value 255 at the top.
  QImage ColourStrip() const;
  Page CurrentPage() const { return page_; }
  Page PreviousPage() const { return previousPage_; }
  const LineSet& ALines() const { return aLines_; }
  const LineSet& MLines() const { return mLines_; }
  int PhaseLine() const { return phaseLine_; }
  int ActivePair() const { return activePair_; }
  const Buttons& ButtonState() const { return buttons_; }
  int MeasurementTool() const { return measurementTool_; }
  const ReducedViewer& Reduced() const { return reduced_; }
  bool HasXCompanion() const { return hasX_; }
  bool HasCameraPicture() const { return hasCamera_; }
  bool HasScanLoop() const { return hasLoop_; }
  int LoopFrame() const { return loopFrame_; }
  QString LoopLabel() const;  // "Loop: n"
  // lblGainTiefe: visible with the ShowGainTiefe setting; its text and whether it is drawn in
  // the colour 11826228 (after the adjustment dialog).
  bool ShowsGainDepth() const;
  const QString& GainDepthLabel() const { return gainDepthLabel_; }
  bool GainDepthHighlighted() const { return gainDepthHighlighted_; }
  // The "Messen" page of a slice of a series enables the volume items (and disables the
  // adjustment dialog); M-mode scans disable the length, line, free-form, rectangle and clear
  // tools.
  bool VolumeItemsEnabled() const { return seriesIndex_ > 0; }
  bool AdjustmentDialogEnabled() const { return seriesIndex_ <= 0 && !reduced_.reduced; }
  bool DrawingToolsEnabled() const { return !MMode(); }

  // ---- display mode ----
  // Stores the mode and re-renders it (11 and 12 are only stored; the next render uses them).
  void SetDisplayMode(int mode);
  // The mode buttons, as their mouse-up handlers: the mode mapped, re-rendered, page refreshed.
  void PressB();
  void PressHF();
  // A right-button release on btnB or btnHF: scans of code 0 store the mode's PictureType in
  // their file. False when the save failed (the own copy stays as it was).
  bool RightReleaseModeButton();
  void SetHilbert(bool pressed);
  void SetSmooth(bool pressed);
  // cbSmoothLine: checking shows "B-/HF-Bild" with the phase line; its position counts from the
  // next re-render on.
  void SetSmoothLine(bool checked);
  void SetSumA(bool pressed);
  // "Neue Hilbert": the new envelope and the image filter follow the check; then the scan is
  // read again from its file (unless the list's selection is a series) and shown in mode 0.
  void SetNewHilbert(bool checked);
  // A right press on lblGainTiefe: the colour-table pattern.
  void SelectColourPattern();
  // The colour bar of the main window gives the active viewer its scale: the picture is drawn
  // again from what the current record holds.
  void SetColourScale(int scale);
  // The phase correction's sensitivity (PopupMenuSmoothSense); used from the next re-render.
  void SetPhaseSensitivity(int sensitivity);
  int PhaseSensitivity() const;
  // Where the phase correction starts: PhaseLine while cbSmoothLine is checked, else 0.
  int PhaseStart() const { return buttons_.smoothLine ? phaseLine_ : 0; }

  // ---- pages and layers ----
  void SetPage(Page page);
  // The cursor layers of the active page, in collection order.
  std::vector<CursorLayer> Layers() const;
  void SetMeasurementTool(int tool);
  // A recalled measurement: the phase line, the display mode with its buttons (btnHF for odd
  // modes, btnHilbert for bit 1, btnSmooth for bit 2) rendered again; its M lines go through
  // SetLines.
  void SetPhaseLine(int column);
  void ShowDisplayMode(int mode);

  // ---- what the evaluations set ----
  // An evaluation's display mode with the switches it presses and releases: rendered once, the
  // page refreshed.
  void SetDisplay(int mode, const Buttons& buttons);
  // A page's four lines where an evaluation placed them; the plot and the read-outs follow.
  void SetLines(Page page, const LineSet& lines);
  // The drawings of each evaluation (owner) over a page; an empty list removes them.
  void SetOverlay(const QString& owner, Page page, std::vector<OverlayShape> shapes);
  // The drawings over a page, in the order their owners first drew.
  std::vector<OverlayShape> Overlay(Page page) const;

  // ---- mouse, on the active page's image of size `control` ----
  enum class PressResult { None, Grabbed, ZoomArmed, ZoomOpen, Tool };
  PressResult Press(QPoint screen, QSize control, Qt::MouseButton button);
  void Move(QPoint screen, QSize control);
  void Release(QPoint screen, QSize control, Qt::MouseButton button);
  HoverCursor Hover(QPoint screen, QSize control) const;
  int GrabbedTarget() const { return target_; }
  bool ZoomArmed() const { return zoomArmed_; }
  // The zoom timer's tick.
  void ZoomTimerElapsed() { zoomArmed_ = false; }

  // ---- arrow pads (PanelALines, PanelLines) and keys ----
  void ArrowUp();
  void ArrowDown();
  void ArrowLeft();
  void ArrowRight();
  void ArrowCentre();
  // What a key did beyond the model's own state.
  enum class KeyResult { Ignored, Handled, Close };
  KeyResult Key(int qtKey);

  // ---- A-scan plot ----
  // The plot of the current page state, as last computed.
  const PlotData& Plot() const { return plot_; }
  PlotColours CurrentPlotColours() const;
  void TogglePlotColours() { plotInverted_ = !plotInverted_; emit plotChanged(); }
  const Readouts& CurrentReadouts() const { return readouts_; }
  void SetReadouts(const Readouts& readouts);

  // ---- zoom ----
  // The second press: the four-times picture of mode 0 and the start centre for the zoom
  // window. FinishZoom when it has closed.
  ZoomStart PrepareZoom(QPoint screen, QSize control);
  void FinishZoom();

  // ---- image adjustment (on the current record, rendered in the display mode) ----
  void Apply();
  void Keep();
  void ReApply();
  // reload image: the scan file again (unless the list's selection is a series), then the
  // scan-loop frame on show.
  void ReloadImage();
  // The sTGC panel: the software TGC value and an apply (not kept).
  void SetSoftTGC(double dbPerMm);
  // "Bildbearbeitung": false when the list's selection is a series (nothing happens). The
  // window shows the dialog and calls AdjustmentTick every 500 ms while it is open.
  bool BeginAdjustmentDialog();
  void AdjustmentTick();
  void EndAdjustmentDialog();
  // "Tumor" with the positions of ScrollBar3 (gain), ScrollBar1 (filter) and ScrollBar2
  // (smoothing); "Quen's Special".
  void RunTumor(int gain, int filterPasses, int smoothingPasses);
  void QuensSpecial();

  // ---- service items ----
  // btnXView: the X companion's samples (pressed) or the scan file's (released). False, with
  // the loader's message, when the file does not hold a whole picture there; nothing changes.
  bool SetXView(bool pressed);
  // "Bild drehen": a quarter turn of the picture.
  void RotateImage();
  // "ImageDouble" and "ImageQuad".
  void SetImageDouble(bool on);
  void SetImageQuad(bool on);

  // ---- scan data ----
  // The scan data dialog's OK: the fields into the current record and its file; on success the
  // own copy takes the saved record and the caption comes back, else the current record is
  // restored from the own copy and nullopt comes back.
  std::optional<QString> ApplyEditedPatientData(const TPatientData& data);

  // ---- scan-loop frames ----
  // Loads frame n ≥ 1 (false: the file cannot be read or is too short, *problem says which;
  // nothing changes), or with n = 0 the scan's own picture from its file. applyAdjustment:
  // re-apply after loading (the dialog's first load; later loads re-apply only while the
  // image filter is on).
  bool LoadLoopFrame(int n, bool applyAdjustment, FrameProblem* problem = nullptr);
  // "aktuellen Scan als Haupteintrag": the gain of the frame and the picture as displayed into
  // the scan file, written so that a failure leaves the old file. Shows "Error Saving" on failure.
  bool SaveFrameAsMainEntry();

 signals:
  void pictureChanged();      // ScanBitmap was rendered again
  void rulersChanged();
  void linesChanged();        // a cursor line moved or the layers changed
  void overlayChanged(int page);  // the drawings over a page changed
  void plotChanged();
  void pageChanged(int page);
  void buttonsChanged();      // a switch's state or the display mode
  void labelsChanged();       // lblGainTiefe, the loop label
  void captionChanged(const QString& caption);
  // ---- hooks for the evaluations ----
  void readoutsDue();         // the read-outs must be computed again (measurements)
  void readoutsChanged();
  void summedAScanComputed(const zep::imaging::SummedAScan& sums);  // skin thickness detection
  void skinThicknessDue();    // AutoHautdicke at the first show, btnSkinThickness after a frame
  void skinAnalysisRequested();  // F6
  void measurePress(QPoint image, Qt::MouseButton button);  // tools other than 0 and 8 on "Messen"
  void measureMove(QPoint image);
  void measureRelease(QPoint image, Qt::MouseButton button);
  // The same events in pixels of the page's image of size `control` (the drawing tools).
  void measureScreenPress(QPoint screen, QSize control, Qt::MouseButton button);
  void measureScreenMove(QPoint screen, QSize control);
  void measureScreenRelease(QPoint screen, QSize control, Qt::MouseButton button);

 private:
  void ReRender();
  void RenderCurrent();
  void ProcessCurrent();
  imaging::RenderOptions Options() const;
  void RefreshPage();
  void ComputePlot();
  void LinesMoved();
  void RebuildRulers();
  void UpdateGainDepthLabel();
  void ResetToModeZeroB();
  // The scan as its file holds it. NotAScan leaves `into` untouched; Failed leaves what could
  // be read (the loader has said what went wrong).
  enum class StoredRead { NotAScan, Failed, Read };
  StoredRead ReadStored(TPicInfo& into) const;
  void ReadScanFile();
  void ShowColourRange();
  void TogglePair() { activePair_ = activePair_ == 1 ? 2 : 1; }
  LineSet* PageLines();
  void MoveTarget(QPoint image);
  void MoveByArrow(int dRow, int dColumn);
  void EnsureSamples(TPicInfo& pic);

  ViewerContext context_;
  ViewerHost* host_;
  QString scanPath_;
  int seriesIndex_;
  TPicInfo own_;
  imaging::AdjustmentWorkspace workspace_;
  QImage scanBitmap_;
  QImage depthRuler_;
  QImage lateralRuler_;
  double rulerDepth_ = -1;

  int mode_ = 0;
  int colourScale_ = 4;
  int phaseLine_ = kDefaultPhaseLine;
  LineSet aLines_ = kDefaultALines;
  LineSet mLines_ = kDefaultMLines;
  int activePair_ = 2;
  Page page_ = Page::BHF;
  Page previousPage_ = Page::BHF;
  int measurementTool_ = 0;
  bool firstShow_ = true;
  int activations_ = 0;
  bool zoomArmed_ = false;
  Buttons buttons_;
  ReducedViewer reduced_;
  bool hasX_ = false;
  bool hasCamera_ = false;
  bool hasLoop_ = false;
  int loopFrame_ = 0;
  QString gainDepthLabel_;
  bool gainDepthHighlighted_ = false;
  bool plotInverted_ = false;
  PlotData plot_;
  Readouts readouts_;
  int target_ = kNoTarget;
  bool draggingPhaseLine_ = false;
  bool toolDragging_ = false;
  int dialogTicks_ = 0;
  imaging::AdjustmentSettings lastTickSettings_;
  double lastTickTGC_ = 0;
  struct OwnedOverlay {
    QString owner;
    Page page;
    std::vector<OverlayShape> shapes;
  };
  std::vector<OwnedOverlay> overlays_;
};

}  // namespace zep::child
