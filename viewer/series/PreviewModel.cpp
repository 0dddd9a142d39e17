/*
 * Keeps the state behind the 3D preview and the C-view of one series without any widget.
 * PreviewModel owns the series and renders each slice picture once, either on a worker thread
 * (StartBuild) or before returning (BuildNow). It marks slices done only on its own thread and
 * takes the depth planes in FinishBuild. The shown slice, the automatic run and the chosen and
 * opened slices live in it too, with the slice lists kept as sorted "%2d" texts. CViewModel reads
 * the preview's planes and middle slice picture when it is made and at each SetDepth, so it shows
 * what the build has finished by then.
 */
#include "viewer/series/PreviewModel.h"

#include "common/Dialogs.h"
#include "common/Numbers.h"
#include "viewer/browser/ScanOperations.h"

#include <QFileInfo>
#include <algorithm>

namespace zep::series {
namespace {

// "%2d" pads to two places: 5 gives " 5" and 12 gives "12". Since a space sorts before any digit,
// text order equals number order for 0 … 99.
QString SliceText(int n) { return QString::asprintf("%2d", n); }

// The slice lists hold "%2d" texts in ascending text order, each once.
void InsertSorted(QStringList& list, int n) {
  const QString text = SliceText(n);
  const auto at = std::lower_bound(list.begin(), list.end(), text);
  // lower_bound keeps the list sorted, and an equal text already there is left alone, so each
  // number appears once.
  if (at == list.end() || *at != text) list.insert(at, text);
}
void RemoveText(QStringList& list, int n) { list.removeAll(SliceText(n)); }
bool ContainsText(const QStringList& list, int n) { return list.contains(SliceText(n)); }

}  // namespace

PreviewModel::PreviewModel(T3DPicInfo series, int colourScale, const imaging::ColourTables& tables,
                           IDialogs& dialogs, QObject* parent)
    : QObject(parent), series_(std::move(series)), colourScale_(colourScale), tables_(tables), dialogs_(dialogs) {
  // An old series always gets kOldSeriesSpacing, whatever its file says.
  if (series_.TypeCode == ScanType::OldSeries) series_.SliceSpacing = kOldSeriesSpacing;
  // A negative slice count is treated as 0; pictures and done flags get one entry per slice.
  const int count = std::max(series_.SliceCount, 0);
  pictures_.resize(static_cast<std::size_t>(count));
  done_.assign(static_cast<std::size_t>(count), 0);
}

PreviewModel::~PreviewModel() {
  // Setting cancel_ makes a running RenderSlices stop early, and the join keeps the worker from
  // touching members after destruction.
  cancel_ = true;
  if (builder_.joinable()) builder_.join();
}

std::unique_ptr<PreviewModel> PreviewModel::Open(const TFileInfo& info, int colourScale,
                                                 const imaging::ColourTables& tables, IDialogs& dialogs) {
  T3DPicInfo series;
  // A series that fails to load gives nullptr. Any opening notes, computed from the series and the
  // file size, are shown before the model is made.
  if (!series.LoadSeries(info, false)) return nullptr;
  const qint64 size = QFileInfo(info.FileName).size();
  const QString notes = OpeningNotes(series, size);
  if (!notes.isEmpty()) dialogs.Information(notes);
  return std::make_unique<PreviewModel>(std::move(series), colourScale, tables, dialogs);
}

// ---------------------------------------------------------------------------------------------
// Build

void PreviewModel::StartBuild(int threads) {
  // Only one build ever runs: once it is finished buildPending_ is false, and while it runs
  // builder_ is joinable.
  if (!buildPending_ || builder_.joinable()) return;
  emit buildProgress(0);
  builder_ = std::thread([this, threads] {
    // The per-slice callback runs on the worker, so SliceDone is queued onto the model's thread;
    // done_ and ready_ change only there.
    RenderSlices(series_, SliceCount(), kPreviewDisplayMode, colourScale_, tables_, pictures_, threads,
                 [this](int k) { QMetaObject::invokeMethod(this, [this, k] { SliceDone(k); }, Qt::QueuedConnection); },
                 &cancel_);
    // When cancelled there are no planes and no FinishBuild, so buildPending_ stays true.
    if (cancel_) return;
    builtPlanes_ = DepthPlanes(series_);
    // FinishBuild is queued after every SliceDone of this build, so it runs after them on the
    // model's thread.
    QMetaObject::invokeMethod(this, [this] { FinishBuild(); }, Qt::QueuedConnection);
  });
}

void PreviewModel::BuildNow(int threads) {
  if (!buildPending_ || builder_.joinable()) return;
  RenderSlices(series_, SliceCount(), kPreviewDisplayMode, colourScale_, tables_, pictures_, threads);
  // The pictures are all rendered first; then each slice is marked in order, emitting sliceReady
  // and buildProgress per slice.
  for (int k = 0; k < SliceCount(); ++k) SliceDone(k);
  builtPlanes_ = DepthPlanes(series_);
  FinishBuild();
}

void PreviewModel::SliceDone(int slice) {
  // Out-of-range and repeated indices are ignored, so ready_ counts each slice once.
  if (slice < 0 || slice >= static_cast<int>(done_.size()) || done_[static_cast<std::size_t>(slice)]) return;
  done_[static_cast<std::size_t>(slice)] = 1;
  ++ready_;
  emit sliceReady(slice);
  // Progress is ready_ − 1, never below 0: 0 after the first slice and LastSlice after the last.
  emit buildProgress(Progress());
}

void PreviewModel::FinishBuild() {
  // builtPlanes_ is read only after the worker has been joined; in BuildNow nothing is joinable.
  if (builder_.joinable()) builder_.join();
  planes_ = std::move(builtPlanes_);
  buildPending_ = false;
  emit buildFinished();
}

bool PreviewModel::SliceReady(int slice) const {
  return slice >= 0 && slice < static_cast<int>(done_.size()) && done_[static_cast<std::size_t>(slice)];
}

QImage PreviewModel::SlicePicture(int slice) const {
  return SliceReady(slice) ? pictures_[static_cast<std::size_t>(slice)] : QImage();
}

// ---------------------------------------------------------------------------------------------
// Activation and the shown slice

void PreviewModel::Activate() {
  // For example, 40 slices enable 30 boxes and a count of −1 enables none.
  enabledBoxes_ = std::clamp(series_.SliceCount, 0, kSliceBoxes);
  spacing_ = series_.SliceSpacing;
  emit slicesChanged();
}

void PreviewModel::SetPosition(int position) {
  // With an empty series, LastSlice is −1 and the upper bound becomes 0.
  position_ = std::clamp(position, 0, std::max(LastSlice(), 0));
  emit positionChanged(position_);
}

// %2.2d zero-pads to two digits: position 4 shows "3D-05".
QString PreviewModel::OverlayText() const { return QString::asprintf("3D-%2.2d", position_ + 1); }

QRgb PreviewModel::OverlayColour() const {
  const bool dark = colourScale_ == 0 || colourScale_ == 1 || colourScale_ == 3 || colourScale_ == 5;
  return dark ? 0xFF000000 : 0xFFFFFFFF;
}

void PreviewModel::Tick() {
  if (!timerOn_) return;
  // Past the last slice the run wraps to 0.
  SetPosition(position_ >= LastSlice() ? 0 : position_ + 1);
}

// ---------------------------------------------------------------------------------------------
// Choosing and opening

bool PreviewModel::SliceBoxChecked(int tag) const { return SliceBoxEnabled(tag) && ContainsText(selected_, tag); }

void PreviewModel::ClickSliceBox(int tag, bool checked) {
  // A disabled tag changes nothing and emits nothing.
  if (!SliceBoxEnabled(tag)) return;
  if (checked)
    InsertSorted(selected_, tag);
  else
    RemoveText(selected_, tag);
  emit slicesChanged();
  // Tags are 1-based and positions 0-based, so tag 3 shows position 2.
  SetPosition(tag - 1);
}

void PreviewModel::ClickAll(bool checked) {
  allChecked_ = checked;
  // Each box goes through ClickSliceBox, so each emits its own signal and moves the position; with
  // 30 enabled boxes it ends at 29, clamped to LastSlice.
  for (int tag = 1; tag <= enabledBoxes_; ++tag) ClickSliceBox(tag, checked);
  emit slicesChanged();
}

std::optional<int> PreviewModel::DoubleClickImage() {
  // During the automatic run a double click is ignored without a message.
  if (timerOn_) return std::nullopt;
  const int n = position_ + 1;
  if (ContainsText(opened_, n)) {
    dialogs_.Information(QStringLiteral("Der ausgewaehlte Scan wird bereits angezeigt."));
    return std::nullopt;
  }
  // The opened slice is also marked as chosen.
  InsertSorted(opened_, n);
  InsertSorted(selected_, n);
  emit slicesChanged();
  return n;
}

std::vector<int> PreviewModel::OpenChosen(bool* bringMainToFront) {
  // The flag is cleared first, so callers always get a defined value.
  if (bringMainToFront) *bringMainToFront = false;
  std::vector<int> slices;
  // An empty choice returns no slices with no message and no signal.
  if (selected_.isEmpty()) return slices;
  for (const QString& text : QStringList(selected_)) {
    // trimmed() strips the padding, so " 5" parses as 5.
    const int n = text.trimmed().toInt();
    if (ContainsText(opened_, n)) continue;
    InsertSorted(opened_, n);
    slices.push_back(n);
  }
  // The choice was not empty but every slice in it was open already.
  if (slices.empty()) {
    dialogs_.Information(QStringLiteral("Alle ausgewaehlten Scans werden bereits angezeigt."));
    if (bringMainToFront) *bringMainToFront = true;
  }
  emit slicesChanged();
  return slices;
}

void PreviewModel::SliceClosed(int slice) {
  // opened_ holds the 1-based numbers that DoubleClickImage and OpenChosen return, so the caller
  // must pass the same numbering.
  RemoveText(opened_, slice);
  emit slicesChanged();
}

// ---------------------------------------------------------------------------------------------

PreviewOpening DecidePreviewOpening(const std::optional<QString>& previewFile, const QString& rowFile,
                                    IDialogs& dialogs) {
  if (!previewFile) return PreviewOpening::Open;
  // The same file, compared without case, is brought to the front without a question.
  if (previewFile->compare(rowFile, Qt::CaseInsensitive) == 0) return PreviewOpening::BringToFront;
  const bool replace =
      dialogs.Confirm(QStringLiteral("Es wird bereits ein anderer 3D-Scan in der Vorschau angezeigt.\r"
                                     "Soll der geoeffnete 3D-Scan geschlossen werden und der neu ausgewaehlte "
                                     "angezeigt werden?"));
  // Answering No keeps the open preview and brings it to the front.
  return replace ? PreviewOpening::Replace : PreviewOpening::BringToFront;
}

QString SliceViewerTitle(const TPicInfo& sliceRecord, int slice) {
  // The slice is 0-based, so slice 4 ends in "3D-Scan: 5".
  return QStringLiteral("%1 / 3D-Scan: %2").arg(browser::ViewerTitle(sliceRecord)).arg(slice + 1);
}

// ---------------------------------------------------------------------------------------------

CViewModel::CViewModel(const PreviewModel& preview)
    : preview_(preview), colours_(ScaleColours(preview.Tables(), preview.ColourScale())) {
  // Until the first SetDepth the depth picture is the middle slice without a marker; before that
  // slice is rendered it is a null image.
  marked_ = preview_.SlicePicture(MiddleSlice());
  picture_ = CViewPicture(preview_.Planes(), depth_, colours_);
}

// The middle slice is half of LastSlice, rounded by RoundHalfEven; for example, 21 slices give 10.
int CViewModel::MiddleSlice() const { return static_cast<int>(RoundHalfEven(preview_.LastSlice() / 2.0)); }

int CViewModel::PictureWidth() const { return CViewWidth(preview_.SliceCount(), preview_.Spacing()); }

void CViewModel::SetDepth(int depth) {
  // The depth is clamped to 0 … kSamplesPerLine − 1, and both pictures are redrawn from the
  // preview's current planes and middle slice.
  depth_ = std::clamp(depth, 0, layout::kSamplesPerLine - 1);
  picture_ = CViewPicture(preview_.Planes(), depth_, colours_);
  marked_ = MarkDepth(preview_.SlicePicture(MiddleSlice()), depth_);
}

}  // namespace zep::series
