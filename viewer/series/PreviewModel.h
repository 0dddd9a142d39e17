#pragma once
// The UI models of the 3D preview Tfrm3DPreview and of the C-view TfrmCView, without a widget.
// The preview owns the series it shows, renders every slice once (on all cores, in the
// background, slice 0 first) and keeps the depth planes of the C-view; it holds the shown
// slice, the automatic run, the chosen and the opened slices. The main window's rule of one
// preview is here as well.
#include "viewer/data/PicInfo3D.h"
#include "viewer/imaging/ColourTables.h"
#include "viewer/series/SeriesPictures.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace zep {
class IDialogs;
}

namespace zep::series {

// The check boxes cb1 … cb30.
inline constexpr int kSliceBoxes = 30;

class PreviewModel : public QObject {
  Q_OBJECT
 public:
  // FormCreate on a loaded series: display mode 0, the colour scale StandardFarbscala, build
  // pending, no slice chosen or opened. An old series gets the spacing 0.3 mm.
  PreviewModel(T3DPicInfo series, int colourScale, const imaging::ColourTables& tables, IDialogs& dialogs,
               QObject* parent = nullptr);
  ~PreviewModel() override;

  // Opens the series of a scan-list row: LoadSeries (which reports its own failure); a file
  // that holds fewer slices than its header says, more than the preview shows or no count at
  // all opens with what is there and a note (OpeningNotes).
  static std::unique_ptr<PreviewModel> Open(const TFileInfo& info, int colourScale,
                                            const imaging::ColourTables& tables, IDialogs& dialogs);

  const T3DPicInfo& Series() const { return series_; }
  const QString& FileName() const { return series_.FileName; }
  int SliceCount() const { return series_.SliceCount; }
  int LastSlice() const { return series_.SliceCount - 1; }
  int ColourScale() const { return colourScale_; }
  int DisplayMode() const { return kPreviewDisplayMode; }
  const imaging::ColourTables& Tables() const { return tables_; }

  // ---- build ----
  // Starts the rendering in the background (threads 0: one per core); sliceReady and
  // buildProgress come on the model's thread, buildFinished after the C-view planes.
  void StartBuild(int threads = 0);
  // The same, finished before it returns (zeptool, snapshots, tests).
  void BuildNow(int threads = 0);
  bool BuildPending() const { return buildPending_; }
  int SlicesReady() const { return ready_; }
  // pb1: its position (slices done − 1) and maximum (LastSlice).
  int Progress() const { return std::max(ready_ - 1, 0); }
  bool SliceReady(int slice) const;
  // Entry k of bl3D: the picture of slice k once it is rendered, else a null image.
  QImage SlicePicture(int slice) const;
  const DepthPlanes& Planes() const { return planes_; }

  // ---- activation ----
  // Every activation: the check boxes 1 … SliceCount are enabled; the spacing copy is taken.
  void Activate();
  double Spacing() const { return spacing_; }
  bool SliceBoxEnabled(int tag) const { return tag >= 1 && tag <= enabledBoxes_; }

  // ---- the shown slice ----
  int Position() const { return position_; }  // gb1, 0 … LastSlice
  void SetPosition(int position);
  // The overlay: "3D-%2.2d" with the position + 1, black on colour scales 0, 1, 3 and 5.
  QString OverlayText() const;
  QRgb OverlayColour() const;

  // ---- automatic run (cbTimer, tmr1 every 100 ms) ----
  void SetTimer(bool on) { timerOn_ = on; }
  bool TimerOn() const { return timerOn_; }
  void Tick();

  // ---- choosing and opening ----
  bool SliceBoxChecked(int tag) const;
  void ClickSliceBox(int tag, bool checked);
  // "Alle": every enabled slice box gets the state, each as a click.
  void ClickAll(bool checked);
  bool AllChecked() const { return allChecked_; }
  const QStringList& SelectedSlices() const { return selected_; }
  const QStringList& OpenedSlices() const { return opened_; }
  // A double click on img3D: the slice (1-based) to open, or none (automatic run on, or
  // already open: then the message was shown).
  std::optional<int> DoubleClickImage();
  // btnOpenChosen: the slices (1-based) to open, in list order; when none is new the message
  // was shown and `bringMainToFront` is set.
  std::vector<int> OpenChosen(bool* bringMainToFront = nullptr);
  // A viewer opened from this series closed.
  void SliceClosed(int slice);

 signals:
  void sliceReady(int slice);
  void buildProgress(int position);
  void buildFinished();
  void positionChanged(int position);
  void slicesChanged();  // check boxes, chosen or opened slices

 private:
  void SliceDone(int slice);
  void FinishBuild();

  T3DPicInfo series_;
  int colourScale_;
  const imaging::ColourTables& tables_;
  IDialogs& dialogs_;
  bool buildPending_ = true;
  std::vector<QImage> pictures_;
  std::vector<char> done_;
  int ready_ = 0;
  DepthPlanes planes_;
  DepthPlanes builtPlanes_;
  std::thread builder_;
  std::atomic<bool> cancel_{false};

  double spacing_ = 0;
  int enabledBoxes_ = 0;
  int position_ = 0;
  bool timerOn_ = false;
  bool allChecked_ = false;
  QStringList selected_;
  QStringList opened_;
};

// The one-preview rule of the main window for a series row.
enum class PreviewOpening { Open, BringToFront, Replace };
// previewFile: the series the open preview shows (nullopt: none is open). Another series asks
// whether to replace it; No brings the open one to the front.
PreviewOpening DecidePreviewOpening(const std::optional<QString>& previewFile, const QString& rowFile,
                                    IDialogs& dialogs);
// The caption of a viewer opened on slice a (0-based): the viewer title of its record, then
// " / 3D-Scan: " and a + 1.
QString SliceViewerTitle(const TPicInfo& sliceRecord, int slice);

// The C-view window: depth index, interpolation, its pictures.
class CViewModel {
 public:
  explicit CViewModel(const PreviewModel& preview);
  int Depth() const { return depth_; }
  void SetDepth(int depth);  // sbDepth, 0 … 1023
  bool Smooth() const { return smooth_; }
  void SetSmooth(bool on) { smooth_ = on; }
  // ImgCView's width: 30 pixels per millimetre across the slices.
  int PictureWidth() const;
  // The C-view at the depth: an 8-bit picture over the preview's depth plane, so that a new
  // depth costs no drawing at all.
  const QImage& Picture() const { return picture_; }
  const QImage& DepthPicture() const { return marked_; }  // ImgCTiefe: middle slice with marker
  int MiddleSlice() const;

 private:
  const PreviewModel& preview_;
  QList<QRgb> colours_;
  int depth_ = 0;
  bool smooth_ = false;
  QImage picture_;
  QImage marked_;
};

}  // namespace zep::series
