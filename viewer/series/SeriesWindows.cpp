/*
 * Builds the Qt windows around an open 3D series. SeriesImage paints a picture stretched to its
 * widget, with an optional label on top. Tfrm3DPreview passes its controls' input to a
 * PreviewModel and redraws on the model's signals; its C-View button opens a modal TfrmCView that
 * scrolls through depths. SeriesPreviewHost keeps at most one preview, opens chosen slices as
 * viewers and attaches a VolumeTools object to each. VolumeTools measures a volume by hand by
 * swapping series slices into the viewer's own sample buffer and restoring that buffer afterwards,
 * and it starts TfrmHautvolume, which steps an automatic run on a zero-interval timer.
 */
#include "viewer/series/SeriesWindows.h"

#include "common/Dialogs.h"
#include "viewer/child/ChildWidgets.h"
#include "viewer/child/UnitChild.h"
#include "viewer/data/FileInfo.h"
#include "viewer/main/UnitGlobal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace zep::series {
namespace {

constexpr QSize kPreviewClient(792, 633);
constexpr QSize kSliceImage(772, 290);
constexpr int kTimerMs = 100;
// These captions serve two roles: they are the object names used to find the QActions, and they
// are the texts matched against menuItemRequested. VolumeTools uses them by index 0, 1 and 2, so
// their order matters.
const char* const kVolumeItems[] = {"Volumenmessung ab diesem Scan", "Volumenmessung beenden",
                                    "Hautvolumen (automatisch)"};

// A window that is not yet on a screen falls back to the primary screen; if there is none, the
// window is not moved.
void CentreOnScreen(QWidget& window) {
  if (const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen())
    window.move(screen->availableGeometry().center() - QPoint(window.width() / 2, window.height() / 2));
}

QLabel* ValueLabel(const QString& name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setMinimumWidth(120);
  return label;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// SeriesImage

SeriesImage::SeriesImage(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  // The opaque flag holds because paintEvent always covers the whole rect, either with black or
  // with the stretched picture.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SeriesImage::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void SeriesImage::SetSmooth(bool smooth) {
  smooth_ = smooth;
  update();
}

void SeriesImage::SetLabel(const QString& text, QRgb colour) {
  label_ = text;
  labelColour_ = colour;
  update();
}

void SeriesImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (picture_.isNull()) {
    painter.fillRect(rect(), Qt::black);
  } else {
    // The picture is stretched to the widget rect whatever its aspect ratio; smooth_ turns on
    // filtered scaling.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth_);
    painter.drawImage(rect(), picture_);
  }
  if (label_.isEmpty()) return;
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(12);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor::fromRgba(labelColour_));
  // The baseline sits at 2 + ascent, so the text's top is 2 px below the widget's top.
  painter.drawText(QPoint(2, 2 + painter.fontMetrics().ascent()), label_);
}

void SeriesImage::mouseDoubleClickEvent(QMouseEvent*) { emit doubleClicked(); }

// ---------------------------------------------------------------------------------------------
// Tfrm3DPreview

Tfrm3DPreview::Tfrm3DPreview(std::unique_ptr<PreviewModel> model, IDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Dialog), model_(std::move(model)), dialogs_(dialogs) {
  setObjectName(QStringLiteral("frm3DPreview"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr(" Vorschau 3D-Scan"));
  setFixedSize(kPreviewClient);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(10, 10, 10, 10);

  img3D_ = new SeriesImage(QStringLiteral("img3D"), this);
  img3D_->setFixedSize(kSliceImage);
  column->addWidget(img3D_);
  gb1_ = new QScrollBar(Qt::Horizontal, this);
  gb1_->setObjectName(QStringLiteral("gb1"));
  // max(…, 0) keeps the range from being inverted when the model has no slices.
  gb1_->setRange(0, std::max(model_->LastSlice(), 0));
  column->addWidget(gb1_);
  pb1_ = new QProgressBar(this);
  pb1_->setObjectName(QStringLiteral("pb1"));
  pb1_->setRange(0, std::max(model_->LastSlice(), 0));
  pb1_->setValue(0);
  pb1_->setTextVisible(false);
  pb1_->setFixedHeight(12);
  pb1_->setStyleSheet(QStringLiteral("QProgressBar { background: silver; border: 1px solid gray; }"
                                     "QProgressBar::chunk { background: green; }"));
  column->addWidget(pb1_);

  auto* boxes = new QWidget(this);
  auto* grid = new QGridLayout(boxes);
  grid->setContentsMargins(0, 6, 0, 6);
  // Tags run from 1, ten to a grid row: tag 11 goes to row 1, column 0. The boxes stay disabled
  // until ShowBoxes asks the model about each one.
  for (int tag = 1; tag <= kSliceBoxes; ++tag) {
    auto* box = new QCheckBox(QString::number(tag), boxes);
    box->setObjectName(QStringLiteral("cb%1").arg(tag));
    box->setEnabled(false);
    connect(box, &QCheckBox::clicked, this, [this, tag](bool checked) { model_->ClickSliceBox(tag, checked); });
    grid->addWidget(box, (tag - 1) / 10, (tag - 1) % 10);
    boxes_[tag] = box;
  }
  column->addWidget(boxes);
  auto* options = new QHBoxLayout;
  cbAll_ = new QCheckBox(tr("Alle"), this);
  cbAll_->setObjectName(QStringLiteral("cbAll"));
  connect(cbAll_, &QCheckBox::clicked, this, [this](bool checked) { model_->ClickAll(checked); });
  cbTimer_ = new QCheckBox(tr("&Automatischer Durchlauf"), this);
  cbTimer_->setObjectName(QStringLiteral("cbTimer"));
  options->addWidget(cbAll_);
  options->addWidget(cbTimer_);
  options->addStretch(1);
  column->addLayout(options);
  column->addStretch(1);

  auto* buttons = new QHBoxLayout;
  btnOpenChosen_ = new QPushButton(tr(" Ausgewaehlte Bilder &oeffnen"), this);
  btnOpenChosen_->setObjectName(QStringLiteral("btnOpenChosen"));
  btnCView_ = new QPushButton(tr("C-View"), this);
  btnCView_->setObjectName(QStringLiteral("btnCView"));
  btnClose_ = new QPushButton(tr(" &Schliessen"), this);
  btnClose_->setObjectName(QStringLiteral("btnClose"));
  buttons->addWidget(btnOpenChosen_);
  buttons->addWidget(btnCView_);
  buttons->addStretch(1);
  buttons->addWidget(btnClose_);
  column->addLayout(buttons);

  tmr1_ = new QTimer(this);
  tmr1_->setObjectName(QStringLiteral("tmr1"));
  tmr1_->setInterval(kTimerMs);
  connect(tmr1_, &QTimer::timeout, this, [this] { model_->Tick(); });
  // The model learns the timer state before the timer starts or stops.
  connect(cbTimer_, &QCheckBox::toggled, this, [this](bool on) {
    model_->SetTimer(on);
    if (on)
      tmr1_->start();
    else
      tmr1_->stop();
  });
  connect(gb1_, &QScrollBar::valueChanged, this, [this](int position) { model_->SetPosition(position); });
  connect(model_.get(), &PreviewModel::positionChanged, this, [this](int position) {
    // Blocking the scroll bar's signals keeps this setValue from echoing back into SetPosition.
    const QSignalBlocker block(gb1_);
    gb1_->setValue(position);
    ShowSlice();
  });
  connect(model_.get(), &PreviewModel::slicesChanged, this, &Tfrm3DPreview::ShowBoxes);
  connect(model_.get(), &PreviewModel::sliceReady, this, [this](int slice) {
    // Only the slice on display is repainted; other finished slices appear when the position
    // reaches them.
    if (slice == model_->Position()) ShowSlice();
  });
  connect(model_.get(), &PreviewModel::buildProgress, pb1_, &QProgressBar::setValue);
  connect(model_.get(), &PreviewModel::buildFinished, this, [this] {
    btnCView_->setEnabled(true);
    ShowSlice();
  });
  connect(img3D_, &SeriesImage::doubleClicked, this, &Tfrm3DPreview::DoubleClicked);
  connect(btnOpenChosen_, &QPushButton::clicked, this, &Tfrm3DPreview::OpenChosen);
  connect(btnCView_, &QPushButton::clicked, this, &Tfrm3DPreview::OpenCView);
  connect(btnClose_, &QPushButton::clicked, this, &QWidget::close);

  // A model built before the window (snapshots, zeptool) shows its end state at once.
  btnCView_->setEnabled(!model_->BuildPending());
  // A model whose build is already done starts with a full bar.
  pb1_->setValue(model_->BuildPending() ? model_->Progress() : pb1_->maximum());
  model_->Activate();
  ShowSlice();
  CentreOnScreen(*this);
}

Tfrm3DPreview::~Tfrm3DPreview() = default;

void Tfrm3DPreview::changeEvent(QEvent* event) {
  // The model is activated again each time this window becomes the active window.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) model_->Activate();
  QWidget::changeEvent(event);
}

void Tfrm3DPreview::closeEvent(QCloseEvent* event) {
  // The timer stops before closed is emitted, so no tick reaches the model after the host has let
  // go of this window. WA_DeleteOnClose then deletes the window.
  tmr1_->stop();
  emit closed();
  QWidget::closeEvent(event);
}

void Tfrm3DPreview::ShowSlice() {
  img3D_->SetPicture(model_->SlicePicture(model_->Position()));
  img3D_->SetLabel(model_->OverlayText(), model_->OverlayColour());
}

void Tfrm3DPreview::ShowBoxes() {
  for (const auto& [tag, box] : boxes_) {
    box->setEnabled(model_->SliceBoxEnabled(tag));
    box->setChecked(model_->SliceBoxChecked(tag));
  }
  cbAll_->setChecked(model_->AllChecked());
}

void Tfrm3DPreview::DoubleClicked() {
  // The model gives a 1-based number, and the signal takes a 0-based slice: 3 becomes 2.
  if (const auto n = model_->DoubleClickImage()) emit openSliceRequested(*n - 1);
}

void Tfrm3DPreview::OpenChosen() {
  bool front = false;
  // OpenChosen fills front; the main window is raised once, after every chosen slice has been
  // requested.
  for (int n : model_->OpenChosen(&front)) emit openSliceRequested(n - 1);
  if (front) emit bringMainToFront();
}

void Tfrm3DPreview::OpenCView() {
  // The button is enabled only after buildFinished, and this check guards the same rule; exec
  // blocks until the C-view closes.
  if (model_->BuildPending()) return;
  TfrmCView cview(*model_, this);
  cview.exec();
}

// ---------------------------------------------------------------------------------------------
// TfrmCView

TfrmCView::TfrmCView(const PreviewModel& preview, QWidget* parent) : QDialog(parent), model_(preview) {
  setObjectName(QStringLiteral("frmCView"));
  setWindowTitle(tr("C-View"));
  const QString rulerHint = tr("1 ganzer Balken (schwarz od. weiss) = 1 mm");
  auto* column = new QVBoxLayout(this);
  auto* top = new QGridLayout;
  top->setSpacing(2);
  auto* imgWidth = new SeriesImage(QStringLiteral("imgWidth"), this);
  imgWidth->setFixedSize(9, 384);
  imgWidth->SetPicture(MillimetreRuler(true));
  imgWidth->setToolTip(rulerHint);
  imgCView_ = new SeriesImage(QStringLiteral("ImgCView"), this);
  // A zero picture width still gets a widget 1 px wide.
  imgCView_->setFixedSize(std::max(model_.PictureWidth(), 1), 384);
  auto* imgThick = new SeriesImage(QStringLiteral("imgThick"), this);
  imgThick->setFixedSize(384, 9);
  imgThick->SetPicture(MillimetreRuler(false));
  imgThick->setToolTip(rulerHint);
  top->addWidget(imgWidth, 0, 0);
  top->addWidget(imgCView_, 0, 1, Qt::AlignLeft);
  top->addWidget(imgThick, 1, 1, Qt::AlignLeft);
  imgCTiefe_ = new SeriesImage(QStringLiteral("ImgCTiefe"), this);
  imgCTiefe_->setFixedSize(369, 169);
  top->addWidget(imgCTiefe_, 0, 2, Qt::AlignTop);
  column->addLayout(top);
  sbDepth_ = new QScrollBar(Qt::Horizontal, this);
  sbDepth_->setObjectName(QStringLiteral("sbDepth"));
  sbDepth_->setRange(0, layout::kSamplesPerLine - 1);
  sbDepth_->setPageStep(16);
  column->addWidget(sbDepth_);
  auto* row = new QHBoxLayout;
  cbSmoothCView_ = new QCheckBox(tr("Interpolieren"), this);
  cbSmoothCView_->setObjectName(QStringLiteral("cbSmoothCView"));
  auto* close = new QPushButton(tr("Schliessen"), this);
  close->setObjectName(QStringLiteral("btnClose"));
  row->addWidget(cbSmoothCView_);
  row->addStretch(1);
  row->addWidget(close);
  column->addLayout(row);

  connect(sbDepth_, &QScrollBar::valueChanged, this, &TfrmCView::SetDepth);
  // Smoothing goes to the model and to the image widget together.
  connect(cbSmoothCView_, &QCheckBox::toggled, this, [this](bool on) {
    model_.SetSmooth(on);
    imgCView_->SetSmooth(on);
  });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  ShowPicture();
  imgCTiefe_->SetPicture(model_.DepthPicture());
}

void TfrmCView::SetDepth(int depth) {
  // setValue clamps to the scroll bar's range and re-enters here through valueChanged with the
  // clamped value. A request that clamps to the current value emits nothing and changes nothing.
  if (sbDepth_->value() != depth) {
    sbDepth_->setValue(depth);  // comes back here through valueChanged
    return;
  }
  model_.SetDepth(depth);
  ShowPicture();
  imgCTiefe_->SetPicture(model_.DepthPicture());
}

void TfrmCView::ShowPicture() { imgCView_->SetPicture(model_.Picture()); }

// ---------------------------------------------------------------------------------------------
// TfrmHautvolume

TfrmHautvolume::TfrmHautvolume(std::unique_ptr<T3DPicInfo> series, double spacingMm, int hautdickeStart,
                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint), series_(std::move(series)) {
  setObjectName(QStringLiteral("frmHautvolume"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setWindowTitle(tr("Automatische Hautvolumenberechnung"));
  run_ = std::make_unique<AutoVolumeRun>(*series_, spacingMm, hautdickeStart, analysis::PhaseSetup{});
  auto* column = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(tr("Scan-Nummer:"), this), 0, 0);
  grid->addWidget(new QLabel(tr("Volumen:"), this), 1, 0);
  grid->addWidget(new QLabel(tr("Dichte:"), this), 2, 0);
  scanValue_ = ValueLabel(QStringLiteral("lblScanNummer"), this);
  volumeValue_ = ValueLabel(QStringLiteral("lblVolumen"), this);
  densityValue_ = ValueLabel(QStringLiteral("lblDichte"), this);
  grid->addWidget(scanValue_, 0, 1);
  grid->addWidget(volumeValue_, 1, 1);
  grid->addWidget(densityValue_, 2, 1);
  column->addLayout(grid);
  btnClose_ = new QPushButton(tr("Schliessen"), this);
  btnClose_->setObjectName(QStringLiteral("btnClose"));
  btnClose_->hide();
  connect(btnClose_, &QPushButton::clicked, this, &QDialog::close);
  column->addWidget(btnClose_, 0, Qt::AlignRight);
  // With a zero interval, each pass of the event loop runs one step, so the window stays
  // responsive and the labels change between steps.
  step_ = new QTimer(this);
  step_->setInterval(0);
  connect(step_, &QTimer::timeout, this, &TfrmHautvolume::StepOnce);
  ShowSums();
}

TfrmHautvolume::~TfrmHautvolume() = default;

void TfrmHautvolume::Start() {
  ShowSums();
  step_->start();
}

// Runs the remaining steps synchronously; finished is emitted from the last StepOnce. A run that
// is already done emits nothing.
void TfrmHautvolume::RunToEnd() {
  while (!run_->Done()) StepOnce();
}

void TfrmHautvolume::StepOnce() {
  run_->Step();
  ShowSums();
  if (!run_->Done()) return;
  step_->stop();
  btnClose_->show();
  emit finished();
}

void TfrmHautvolume::ShowSums() {
  const AutoVolume& sums = run_->Sums();
  scanValue_->setText(sums.ScanText());
  volumeValue_->setText(sums.VolumeText());
  densityValue_->setText(sums.DensityText());
  // repaint paints at once, so the values also show during RunToEnd, which never returns to the
  // event loop between steps.
  repaint();
}

// ---------------------------------------------------------------------------------------------
// SeriesPreviewHost

SeriesPreviewHost::SeriesPreviewHost(const ViewerContext& context, QWidget* mainWindow, OpenViewer openViewer)
    : QObject(mainWindow), context_(context), main_(mainWindow), openViewer_(std::move(openViewer)) {
  button_ = new QPushButton(tr("3D"), mainWindow);
  button_->setObjectName(QStringLiteral("btn3DPreview"));
  button_->setToolTip(tr(" Vorschau 3D-Scan"));
  button_->setEnabled(false);
  // The button only re-shows the current preview; it never opens a new one.
  connect(button_, &QPushButton::clicked, this, [this] {
    if (!preview_) return;
    preview_->show();
    preview_->raise();
    preview_->activateWindow();
  });
}

SeriesPreviewHost::~SeriesPreviewHost() {
  if (preview_) {
    // Disconnecting first means nothing the preview emits while it is being deleted reaches this
    // host.
    preview_->disconnect(this);
    delete preview_.data();
  }
}

void SeriesPreviewHost::OpenRow(const TFileInfo& info) {
  // nullopt means no preview is open; otherwise the open preview's file name is handed to
  // DecidePreviewOpening.
  const auto shown = preview_ ? std::optional<QString>(preview_->Model().FileName()) : std::nullopt;
  switch (DecidePreviewOpening(shown, info.FileName, context_.dialogs)) {
    case PreviewOpening::BringToFront:
      preview_->show();
      preview_->raise();
      preview_->activateWindow();
      return;
    case PreviewOpening::Replace:
      // Closing runs the preview's closeEvent, whose closed signal reaches PreviewClosed and
      // clears preview_ before the new model is opened.
      Close();
      break;
    case PreviewOpening::Open:
      break;
  }
  opening_ = true;
  auto model = PreviewModel::Open(info, context_.settings.StandardFarbscala, context_.tables, context_.dialogs);
  // A failed open leaves no preview, and the button and previewChanged keep their last state.
  if (!model) {
    opening_ = false;
    return;
  }
  preview_ = new Tfrm3DPreview(std::move(model), context_.dialogs, main_);
  connect(preview_, &Tfrm3DPreview::openSliceRequested, this, &SeriesPreviewHost::OpenSlice);
  connect(preview_, &Tfrm3DPreview::bringMainToFront, this, [this] {
    main_->raise();
    main_->activateWindow();
  });
  connect(preview_, &Tfrm3DPreview::closed, this, &SeriesPreviewHost::PreviewClosed);
  preview_->show();
  // The window is painted before StartBuild begins the slice build.
  preview_->repaint();
  preview_->Model().StartBuild();
  opening_ = false;
  button_->setEnabled(true);
  emit previewChanged(true);
}

void SeriesPreviewHost::Close() {
  if (preview_) preview_->close();
}

void SeriesPreviewHost::PreviewClosed() {
  preview_ = nullptr;
  button_->setEnabled(false);
  emit previewChanged(false);
}

void SeriesPreviewHost::OpenSlice(int slice) {
  // slice is 0-based and checked against the model's SliceCount; the viewer gets slice + 1 as its
  // series index.
  if (!preview_ || slice < 0 || slice >= preview_->Model().SliceCount()) return;
  context_.current = SliceRecord(preview_->Model().Series(), slice);
  child::TfrmChild* viewer = openViewer_(SliceViewerTitle(context_.current, slice), slice + 1);
  if (viewer) ConnectViewer(viewer);
}

void SeriesPreviewHost::ConnectViewer(child::TfrmChild* viewer) {
  // The QPointer lets the lambda see null once the preview is deleted. SliceClosed receives the
  // viewer's series index exactly as the viewer reports it.
  const QPointer<Tfrm3DPreview> preview = preview_;
  const int slice = viewer->SeriesIndex();
  connect(viewer, &child::TfrmChild::closing, this, [preview, slice] {
    if (preview) preview->Model().SliceClosed(slice);
  });
  ConnectVolumeTools(*viewer, context_, preview);
}

// ---------------------------------------------------------------------------------------------
// The volume tools of a viewer

namespace {

// Parented to the viewer, so it lives and dies with that viewer; ConnectVolumeTools creates one
// for each series viewer.
class VolumeTools : public QObject {
 public:
  VolumeTools(child::TfrmChild& viewer, const ViewerContext& context, QPointer<Tfrm3DPreview> preview)
      : QObject(&viewer), viewer_(viewer), context_(context), preview_(std::move(preview)) {
    hand_.SetLanguage(context_.settings.Language);
    if (auto* button = viewer_.findChild<QToolButton*>(QStringLiteral("sbVolume"))) button->setEnabled(true);
    for (const char* name : kVolumeItems)
      for (QAction* item : viewer_.findChildren<QAction*>(QString::fromLatin1(name))) item->setEnabled(true);
    connect(&viewer_, &child::TfrmChild::measurementToolRequested, this, [this](int tool) {
      // Tool 5 starts the measurement at slice 0. The first menu item starts at the viewer's own
      // slice, its 1-based SeriesIndex minus 1.
      if (tool == 5) StartHand(0);
    });
    connect(&viewer_, &child::TfrmChild::menuItemRequested, this, [this](const QString& caption) {
      if (caption == QLatin1String(kVolumeItems[0])) StartHand(viewer_.SeriesIndex() - 1);
      if (caption == QLatin1String(kVolumeItems[1])) StopHand();
      if (caption == QLatin1String(kVolumeItems[2])) RunAutomatic();
    });
    child::ChildModel& model = viewer_.Model();
    // A press starts a new outline, each move adds a point, and the release adds the last point
    // and measures the area.
    connect(&model, &child::ChildModel::measurePress, this, [this](QPoint image, Qt::MouseButton) {
      if (!Drawing()) return;
      polygon_.clear();
      polygon_ << image;
      Redraw();
    });
    connect(&model, &child::ChildModel::measureMove, this, [this](QPoint image) {
      if (!Drawing()) return;
      polygon_ << image;
      Redraw();
    });
    connect(&model, &child::ChildModel::measureRelease, this, [this](QPoint image, Qt::MouseButton) {
      if (!Drawing()) return;
      polygon_ << image;
      AreaDrawn();
    });
  }

 private:
  // Both conditions must hold, so choosing another tool pauses point collection without stopping
  // the measurement.
  bool Drawing() const { return hand_.Active() && viewer_.Model().MeasurementTool() == 5; }

  // The read-outs of "Messen": captions in the first column, values in the second.
  QLabel* ReadoutAt(int row, int column) const {
    auto* box = viewer_.findChild<QWidget*>(QStringLiteral("pnlReadouts_2"));
    auto* grid = box ? qobject_cast<QGridLayout*>(box->layout()) : nullptr;
    QLayoutItem* item = grid ? grid->itemAtPosition(row, column) : nullptr;
    return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
  }
  QLabel* ReadoutValue(int row) const { return ReadoutAt(row, 1); }
  QLabel* ReadoutCaption(int row) const { return ReadoutAt(row, 0); }
  void SetReadout(int row, const QString& caption, const QString& value) {
    // A null caption leaves the caption unchanged; the value is always written, so QString()
    // clears it.
    if (QLabel* label = ReadoutCaption(row); label && !caption.isNull()) label->setText(caption);
    if (QLabel* label = ReadoutValue(row)) label->setText(value);
  }
  void ShowTexts() {
    SetReadout(2, hand_.VolumeCaption(), hand_.VolumeText());
    SetReadout(1, hand_.WidthCaption(), hand_.WidthText());
  }
  void SetSlotsVisible(bool visible) {
    if (auto* panel = viewer_.findChild<QWidget*>(QStringLiteral("pnlSlots"))) panel->setVisible(visible);
  }

  void StartHand(int start) {
    child::ChildModel& model = viewer_.Model();
    // The series is handed on only when the preview exists and its build is done; otherwise Start
    // gets −1, a spacing of 0 and false.
    const bool open = preview_ && !preview_->Model().BuildPending();
    if (!hand_.Start(start, open ? preview_->Model().LastSlice() : -1, open ? preview_->Model().Spacing() : 0, open)) {
      model.SetMeasurementTool(12);
      return;
    }
    // The viewer's own samples are copied before the first series slice overwrites them, so
    // RestoreOwnSlice can put them back.
    ownSamples_ = model.Own().Samples;
    model.SetMeasurementTool(5);
    SetSlotsVisible(false);
    polygon_.clear();
    ShowSlice(hand_.Slice());
    ShowTexts();
  }

  void StopHand() {
    child::ChildModel& model = viewer_.Model();
    const bool wasActive = hand_.Active();
    hand_.Stop();
    model.SetMeasurementTool(12);
    // The restore happens only if a measurement was running, because ownSamples_ is saved only by
    // a successful start.
    if (wasActive) RestoreOwnSlice();
    polygon_.clear();
    Redraw();
    SetReadout(1, hand_.WidthCaption(), QString());
  }

  void AreaDrawn() {
    // The outline's area in the units of the viewer's PixelArea; the outline is emptied at once,
    // so the next slice starts fresh.
    const double area = FreeFormArea(polygon_, viewer_.Model().Own().PixelArea);
    polygon_.clear();
    if (hand_.AddArea(area) == HandVolume::Step::NextSlice) {
      ShowSlice(hand_.Slice());
      ShowTexts();
      return;
    }
    // After the last slice: the sum stays, the viewer's own slice comes back.
    viewer_.Model().SetMeasurementTool(12);
    RestoreOwnSlice();
    Redraw();
    SetReadout(2, hand_.VolumeCaption(), hand_.VolumeText());
    SetReadout(1, hand_.WidthCaption(), QString());
  }

  void ShowSlice(int slice) {
    if (!preview_ || slice < 0 || slice >= preview_->Model().SliceCount()) return;
    child::ChildModel& model = viewer_.Model();
    const std::uint8_t* samples = preview_->Model().Series().Slice(slice);
    // Copies at most the smaller of the viewer's buffer and one slice, so a short buffer takes
    // only the first bytes.
    std::copy_n(samples, std::min(model.Own().Samples.size(), T3DPicInfo::kSliceBytes), model.Own().Samples.begin());
    model.SetDisplayMode(model.DisplayMode());
    Redraw();
  }

  void RestoreOwnSlice() {
    child::ChildModel& model = viewer_.Model();
    // A saved copy of a different size is not written back, and the buffer keeps what it holds.
    if (ownSamples_.size() == model.Own().Samples.size()) model.Own().Samples = ownSamples_;
    model.SetDisplayMode(model.DisplayMode());
  }

  void Redraw() {
    auto* image = viewer_.findChild<child::ScanImage*>(QStringLiteral("img2"));
    if (!image) return;
    if (polygon_.isEmpty() || !hand_.Active()) {
      image->SetOverlay(QStringLiteral("volume"), {});
    } else {
      // The outline is copied into the painter function so later changes to polygon_ do not alter
      // what is drawn. Points are in sample coordinates, and each is scaled by the widget's size
      // over the line and sample counts: a point halfway along a line lands halfway across the
      // widget.
      const QPolygon polygon = polygon_;
      image->SetOverlay(QStringLiteral("volume"), [polygon](QPainter& painter, QSize size) {
        QPolygonF screen;
        for (const QPoint& p : polygon)
          screen << QPointF(p.x() * size.width() / double(layout::kSamplesPerLine),
                            p.y() * size.height() / double(layout::kLines));
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(QColor(255, 255, 255, 75));
        painter.drawPolygon(screen);
      });
    }
    image->update();
  }

  void RunAutomatic() {
    child::ChildModel& model = viewer_.Model();
    auto series = std::make_unique<T3DPicInfo>();
    // The run gets its own freshly loaded series from the viewer's file; if loading fails, nothing
    // happens.
    if (!series->LoadSeries(FileInfoFor(model.Own().FileName), false)) return;
    double spacing = series->TypeCode == ScanType::OldSeries ? kOldSeriesSpacing : series->SliceSpacing;
    // An open preview of the same file supplies its spacing in place of the type default or the
    // stated spacing.
    if (preview_ && preview_->Model().FileName() == series->FileName) spacing = preview_->Model().Spacing();
    model.SetPage(child::Page::A);
    // Parented to the viewer; the dialog deletes itself on close.
    auto* dialog = new TfrmHautvolume(std::move(series), spacing, context_.settings.HautdickeStart, &viewer_);
    connect(dialog, &TfrmHautvolume::finished, this, [this] {
      // The viewer as the run leaves it: mode 0, phase correction released, summed A-scan on.
      child::ChildModel& m = viewer_.Model();
      m.SetSmooth(false);
      m.SetSumA(true);
      m.PressB();
      m.SetDisplayMode(0);
    });
    dialog->show();
    dialog->Start();
  }

  child::TfrmChild& viewer_;
  ViewerContext context_;
  QPointer<Tfrm3DPreview> preview_;
  HandVolume hand_;
  QPolygon polygon_;
  std::vector<std::uint8_t> ownSamples_;
};

}  // namespace

void ConnectVolumeTools(child::TfrmChild& viewer, const ViewerContext& context, const QPointer<Tfrm3DPreview>& preview) {
  // Only viewers with a positive series index get the volume tools.
  if (viewer.SeriesIndex() <= 0) return;
  new VolumeTools(viewer, context, preview);
}

}  // namespace zep::series
