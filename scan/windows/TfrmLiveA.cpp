/*
 * Runs the live A-scan dialog. All scanner work is posted through the host to the engine thread,
 * where a shared TLiveAModel sweeps, and each result comes back as a Snapshot that is copied on
 * that thread and handed to Show by a queued call. The dialog keeps the last snapshot as its own
 * view of the state: it moves the recording window and switches buttons at once, and the next
 * snapshot confirms them. Opening begins the LiveA state on the engine and a timer starts the
 * sweeps. Finish, reached from done or from the destructor, stops the model and ends that state
 * with or without the post-trigger.
 */
#include "scan/windows/TfrmLiveA.h"

#include "scan/ScanTables.h"
#include "scan/windows/TfrmMotorControl.h"

#include <QCheckBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <algorithm>

namespace zep::scan {
namespace {

// index is the model's depth index, which is passed to SetDepth and matched against
// Snapshot::depthIndex; it is not the position in the list, and the list skips 10.
struct DepthRadio {
  int index;
  const char* caption;
  const char* name;
};
constexpr DepthRadio kDepthRadios[] = {{3, "16 mm", "rbTiefe16"},   {4, "13 mm", "rbTiefe13"},
                                       {5, "10 mm", "rbTiefe10"},   {6, "8 mm", "rbTiefe8"},
                                       {7, "6,4 mm", "rbTiefe6_4"}, {8, "5 mm", "rbTiefe5"},
                                       {9, "4 mm", "rbTiefe4"},     {11, "3,2 mm", "rbTiefe3_2"}};

// Copies every value the dialog shows out of the model on the engine thread, so the GUI thread
// works only on the copy and never reads the model.
TfrmLiveA::Snapshot Take(const TLiveAModel& m) {
  TfrmLiveA::Snapshot s;
  s.trace = m.Trace();
  s.spectrum = m.Spectrum();
  s.windowPosition = m.WindowPosition();
  s.depthIndex = m.DepthIndex();
  s.gainIndex = m.GainIndex();
  s.running = m.Running();
  s.mhzPerBin = m.MhzPerBin();
  s.fullDivisor = m.FullDivisor();
  s.zoomDivisor = m.ZoomDivisor();
  s.postTriggerText = m.PostTriggerText();
  return s;
}

}  // namespace

TfrmLiveA::TfrmLiveA(AcquisitionHost& host, const TPanelState& main, QWidget* parent)
    : QDialog(parent),
      host_(host),
      main_(main),
      model_(std::make_shared<TLiveAModel>(host.Zep(), host.EngineDialogs(), main.serviceMode)) {
  setObjectName(QStringLiteral("frmLiveA"));
  setWindowTitle(QStringLiteral(" Live-A-Bild"));
  Build();
  // BeginLiveA runs on the engine thread; when it fails, the dialog is rejected through a queued
  // call because widgets are touched only on the GUI thread. The task holds its own copy of
  // model_, so the model is still there if the task runs late.
  host_.Post([this, model = model_](TAcquisition& e) {
    if (!e.BeginLiveA()) {
      QMetaObject::invokeMethod(this, [this] { reject(); }, Qt::QueuedConnection);
      return;
    }
    // A failed Open is reported through the engine's dialogs, but the snapshot is still taken and
    // shown, so the dialog opens with whatever state the model has.
    try {
      model->Open(main_.postTrigger, main_.depthIndex, main_.gainIndex);
    } catch (const ZepError& error) {
      e.Dialogs().Error(QString::fromUtf8(error.what()));
    }
    const Snapshot s = Take(*model);
    QMetaObject::invokeMethod(this, [this, s] { Show(s); }, Qt::QueuedConnection);
  });
  // The sweep starts by itself a moment after the dialog is shown.
  QTimer::singleShot(200, this, &TfrmLiveA::StartSweeps);
}

TfrmLiveA::~TfrmLiveA() {
  // Destroying the dialog without done still stops the sweeps and ends LiveA, as a cancel does;
  // finishing_ keeps this from running a second time after done.
  if (!finishing_) Finish(QDialog::Rejected);
}

// Every plot shares the y range -127 to 128 of the centred bytes and sends its mouse events to
// this dialog's eventFilter. The upper x axis carries the unit and takes its range from the
// snapshot's divisors in Show.
QCustomPlot* TfrmLiveA::MakePlot(const char* name, const QString& unit) {
  auto* plot = new QCustomPlot(this);
  plot->setObjectName(QString::fromLatin1(name));
  plot->setMinimumHeight(150);
  plot->addGraph();
  plot->graph(0)->setPen(QPen(QColor(0, 0, 160)));
  plot->xAxis2->setVisible(true);
  plot->xAxis2->setLabel(unit);
  plot->yAxis->setRange(-127, 128);
  plot->installEventFilter(this);
  return plot;
}

void TfrmLiveA::Build() {
  auto* layout = new QVBoxLayout(this);
  auto* full = new QGroupBox(tr("Übersicht"), this);
  auto* zoom = new QGroupBox(tr("Aufnahmebereich"), this);
  grpFft_ = new QGroupBox(QStringLiteral("Fast Fourier Transformation"), this);
  grpFft_->setObjectName(QStringLiteral("pnlFFT"));
  plotFull_ = MakePlot("spUebersicht", QStringLiteral("cm"));
  plotFull_->xAxis->setRange(0, kTracePoints - 1);
  plotZoom_ = MakePlot("spAufnahme", QStringLiteral("mm"));
  plotZoom_->xAxis->setRange(0, kZoomPoints - 1);
  plotFft_ = MakePlot("spFFT", QString());
  plotFft_->xAxis2->setVisible(false);
  // The spectrum axis starts at 1 because Show and MarkFrequency number the bins from 1.
  plotFft_->xAxis->setRange(1, kSpectrumBins);
  plotFft_->graph(0)->setPen(QPen(QColor(160, 0, 0)));
  (new QVBoxLayout(full))->addWidget(plotFull_);
  (new QVBoxLayout(zoom))->addWidget(plotZoom_);

  // The red rectangle on the full view marks the recording window. Its corners are in plot
  // coordinates, so they follow the trace points; Show and DragTo move it.
  window_ = new QCPItemRect(plotFull_);
  window_->setPen(QPen(QColor(200, 0, 0)));
  window_->setBrush(QColor(255, 0, 0, 40));
  window_->topLeft->setType(QCPItemPosition::ptPlotCoords);
  window_->bottomRight->setType(QCPItemPosition::ptPlotCoords);
  // Two fixed dashed vertical lines on the zoom view, made visible only in service mode.
  for (int i = 0; i < 2; ++i) {
    zoomMarkers_[i] = new QCPItemStraightLine(plotZoom_);
    const double x = i == 0 ? 128 : 2944;
    zoomMarkers_[i]->point1->setCoords(x, -127);
    zoomMarkers_[i]->point2->setCoords(x, 128);
    zoomMarkers_[i]->setPen(QPen(Qt::darkGreen, 1, Qt::DashLine));
  }
  // The six guide lines: short middle marks at both edges and the quality lines 10 and 5 above
  // and below the middle.
  const auto guide = [&](double x1, double y1, double x2, double y2) {
    auto* line = new QCPItemLine(plotZoom_);
    line->start->setCoords(x1, y1);
    line->end->setCoords(x2, y2);
    line->setPen(QPen(QColor(0, 120, 0)));
    // The guide lines start hidden; a right click on Start while sweeping toggles all of them
    // together.
    line->setVisible(false);
    guides_.push_back(line);
  };
  guide(0, 0, 100, 0);
  guide(kZoomPoints - 101, 0, kZoomPoints - 1, 0);
  for (const double y : {10.0, -10.0, 5.0, -5.0}) guide(0, y, kZoomPoints - 1, y);

  // A vertical line that MarkFrequency places where the spectrum view is clicked; it is hidden
  // until the first click.
  fftMarker_ = new QCPItemStraightLine(plotFft_);
  fftMarker_->setPen(QPen(Qt::red));
  fftMarker_->setVisible(false);
  auto* fftLayout = new QGridLayout(grpFft_);
  fftLayout->addWidget(plotFft_, 0, 0, 1, 4);
  chkAutoScale_ = new QCheckBox(QStringLiteral("AutoScale"), grpFft_);
  chkAutoScale_->setObjectName(QStringLiteral("chkAutoScale"));
  chkAutoScale_->setChecked(true);
  edtScale_ = new QLineEdit(grpFft_);
  edtScale_->setObjectName(QStringLiteral("edtScale"));
  // Digits and the decimal separator only.
  auto* validator = new QDoubleValidator(0, 1e300, 6, edtScale_);
  validator->setNotation(QDoubleValidator::StandardNotation);
  edtScale_->setValidator(validator);
  lblYMax_ = new QLabel(grpFft_);
  lblYMax_->setObjectName(QStringLiteral("lblYMax"));
  lblFrequency_ = new QLabel(grpFft_);
  lblFrequency_->setObjectName(QStringLiteral("lblFFTFrequenz"));
  fftLayout->addWidget(chkAutoScale_, 1, 0);
  fftLayout->addWidget(edtScale_, 1, 1);
  fftLayout->addWidget(lblYMax_, 1, 2);
  fftLayout->addWidget(lblFrequency_, 1, 3);
  // Both the check box and the typed value rescale the spectrum at once from the last snapshot,
  // without waiting for the next sweep.
  connect(chkAutoScale_, &QCheckBox::toggled, this, &TfrmLiveA::ShowSpectrumScale);
  connect(edtScale_, &QLineEdit::textChanged, this, &TfrmLiveA::ShowSpectrumScale);

  // Depth and gain choices.
  auto* choices = new QHBoxLayout;
  auto* depthBox = new QGroupBox(tr("Eindringtiefe"), this);
  auto* depthGrid = new QGridLayout(depthBox);
  int i = 0;
  for (const DepthRadio& d : kDepthRadios) {
    auto* radio = new QRadioButton(QString::fromLatin1(d.caption), depthBox);
    radio->setObjectName(QString::fromLatin1(d.name));
    // The two smallest depths need the scanner of this system.
    if (d.index == 9 || d.index == 11) radio->setEnabled(main_.hardwareType == 115);
    // Four per row: with eight depths, i = 5 lands in row 1, column 1.
    depthGrid->addWidget(radio, i / 4, i % 4);
    // A depth change runs on the engine thread and sends back a fresh snapshot, so the radio
    // buttons and axes follow the model's answer.
    connect(radio, &QRadioButton::clicked, this, [this, index = d.index] {
      host_.Post([this, index, model = model_](TAcquisition&) {
        model->SetDepth(index);
        const Snapshot s = Take(*model);
        QMetaObject::invokeMethod(this, [this, s] { Show(s); }, Qt::QueuedConnection);
      });
    });
    depthRadios_.emplace_back(d.index, radio);
    ++i;
  }
  auto* gainBox = new QGroupBox(tr("Verstärkung"), this);
  auto* gainGrid = new QGridLayout(gainBox);
  for (int g = 0; g < kGainCount; ++g) {
    auto* radio = new QRadioButton(GainText(g), gainBox);
    // Object names follow the percentage: g = 2 gives "rbGain100".
    radio->setObjectName(QStringLiteral("rbGain%1").arg(60 + 20 * g));
    gainGrid->addWidget(radio, g / 4, g % 4);
    connect(radio, &QRadioButton::clicked, this, [this, g] {
      // No snapshot comes back for a gain change; the button stays checked from its own click, and
      // any later snapshot sets it from the model's gain index.
      host_.Post([g, model = model_](TAcquisition&) { model->SetGain(g); });
    });
    gainRadios_.push_back(radio);
  }
  choices->addWidget(depthBox);
  choices->addWidget(gainBox);

  auto* buttons = new QHBoxLayout;
  btnStart_ = new QPushButton(QStringLiteral("Start"), this);
  btnStart_->setObjectName(QStringLiteral("btnStart"));
  btnStopp_ = new QPushButton(QStringLiteral("Stopp"), this);
  btnStopp_->setObjectName(QStringLiteral("btnStopp"));
  auto* ok = new QPushButton(QStringLiteral("&OK && Zurueck"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  auto* cancel = new QPushButton(QStringLiteral("&Abbrechen"), this);
  cancel->setObjectName(QStringLiteral("btnAbbrechen"));
  lblPostTrigger_ = new QLabel(this);
  lblPostTrigger_->setObjectName(QStringLiteral("lblPostTrigger"));
  for (QWidget* w : std::initializer_list<QWidget*>{btnStart_, btnStopp_, lblPostTrigger_}) buttons->addWidget(w);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  // Right clicks on these two buttons are caught in eventFilter, for the guide lines and for the
  // motor control.
  btnStart_->installEventFilter(this);
  btnStopp_->installEventFilter(this);
  connect(btnStart_, &QPushButton::clicked, this, &TfrmLiveA::StartSweeps);
  connect(btnStopp_, &QPushButton::clicked, this, &TfrmLiveA::StopSweeps);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  layout->addWidget(full);
  layout->addWidget(zoom);
  layout->addWidget(grpFft_);
  layout->addLayout(choices);
  layout->addLayout(buttons);
  // Outside service mode the spectrum, the zoom markers and the service label are hidden.
  const bool service = main_.serviceMode;
  grpFft_->setVisible(service);
  for (auto* m : zoomMarkers_) m->setVisible(service);
  lblPostTrigger_->setVisible(service);
  resize(900, service ? 860 : 640);
}

// Redraws everything from a snapshot and keeps it as last_, the state the other handlers read.
void TfrmLiveA::Show(const Snapshot& s) {
  last_ = s;
  QVector<double> x(kTracePoints), y(kTracePoints);
  for (int i = 0; i < kTracePoints; ++i) {
    x[i] = i;
    // Bytes are centred by subtracting 127: 0 draws at -127, 127 at 0 and 255 at 128, which is the
    // plots' y range. An empty trace draws a flat zero line.
    y[i] = s.trace.empty() ? 0 : s.trace[std::size_t(i)] - 127.0;
  }
  plotFull_->graph(0)->setData(x, y, true);
  window_->topLeft->setCoords(s.windowPosition, 128);
  window_->bottomRight->setCoords(s.windowPosition + kZoomPoints, -127);
  QVector<double> zx(kZoomPoints), zy(kZoomPoints);
  for (int i = 0; i < kZoomPoints; ++i) {
    zx[i] = i;
    // The zoom view copies the centred samples starting at windowPosition, so windowPosition plus
    // kZoomPoints must not exceed kTracePoints; DragTo clamps the position to kMaxWindowPosition.
    zy[i] = y[s.windowPosition + i];
  }
  plotZoom_->graph(0)->setData(zx, zy, true);
  plotFull_->xAxis2->setRange(0, s.fullDivisor);
  plotZoom_->xAxis2->setRange(0, s.zoomDivisor);
  // The radio buttons are set from the model's indices, so they show the model's choice rather
  // than the last click.
  for (auto& [index, radio] : depthRadios_) radio->setChecked(index == s.depthIndex);
  for (int g = 0; g < int(gainRadios_.size()); ++g) gainRadios_[std::size_t(g)]->setChecked(g == s.gainIndex);
  lblPostTrigger_->setText(s.postTriggerText);
  // Start and Stopp follow the model's running flag, which also corrects the early switch that
  // StartSweeps makes.
  btnStart_->setEnabled(!s.running);
  btnStopp_->setEnabled(s.running);
  if (main_.serviceMode) {
    QVector<double> fx(kSpectrumBins), fy(kSpectrumBins);
    // Bins beyond the spectrum's length stay at zero, and the x values count bins from 1.
    for (int i = 0; i < kSpectrumBins && i < int(s.spectrum.size()); ++i) {
      fx[i] = i + 1;
      fy[i] = s.spectrum[std::size_t(i)];
    }
    plotFft_->graph(0)->setData(fx, fy, true);
    ShowSpectrumScale();
  }
  plotFull_->replot(QCustomPlot::rpQueuedReplot);
  plotZoom_->replot(QCustomPlot::rpQueuedReplot);
}

void TfrmLiveA::ShowSpectrumScale() {
  // TLiveAModel::Scale gets the last spectrum, the auto-scale state and the typed text; a result
  // of zero or less falls back to the range 0 to 1, so the axis never gets an empty or reversed
  // range.
  const double scale = TLiveAModel::Scale(last_.spectrum, chkAutoScale_->isChecked(), edtScale_->text());
  lblYMax_->setText(TLiveAModel::ScaleText(scale));
  plotFft_->yAxis->setRange(0, scale > 0 ? scale : 1);
  plotFft_->replot(QCustomPlot::rpQueuedReplot);
}

void TfrmLiveA::MarkFrequency(double x) {
  // x is rounded to the nearest bin and clamped to 1 through kSpectrumBins: x = 0.4 rounds to 0
  // and becomes bin 1. Both marker points share that x, which makes the marker a vertical line.
  const int bin = std::clamp(static_cast<int>(std::lround(x)), 1, kSpectrumBins);
  fftMarker_->point1->setCoords(bin, 0);
  fftMarker_->point2->setCoords(bin, 1);
  fftMarker_->setVisible(true);
  lblFrequency_->setText(TLiveAModel::FrequencyText(bin, last_.mhzPerBin));
  plotFft_->replot(QCustomPlot::rpQueuedReplot);
}

void TfrmLiveA::DragTo(int point) {
  // The rectangle moves at once from the local copy while the model's own move is posted. The
  // window starts 512 points left of the pointer, so point 1000 gives 488 and point 300 clamps to
  // 0.
  last_.windowPosition = std::clamp(point - 512, 0, kMaxWindowPosition);
  window_->topLeft->setCoords(last_.windowPosition, 128);
  window_->bottomRight->setCoords(last_.windowPosition + kZoomPoints, -127);
  plotFull_->replot(QCustomPlot::rpQueuedReplot);
  host_.Post([this, point, model = model_](TAcquisition&) {
    model->DragTo(point);
    const Snapshot s = Take(*model);
    QMetaObject::invokeMethod(this, [this, s] { Show(s); }, Qt::QueuedConnection);
  });
}

// The first guide line stands for all of them, because ToggleGuideLines always sets them together.
bool TfrmLiveA::GuideLinesShown() const { return !guides_.empty() && guides_.front()->visible(); }

void TfrmLiveA::ToggleGuideLines() {
  const bool show = !GuideLinesShown();
  for (auto* g : guides_) g->setVisible(show);
  plotZoom_->replot(QCustomPlot::rpQueuedReplot);
}

void TfrmLiveA::StartSweeps() {
  // last_.running is set here, before the engine answers, so the delayed start and a click on
  // Start cannot post a second sweep chain.
  if (finishing_ || last_.running) return;
  last_.running = true;
  btnStart_->setEnabled(false);
  btnStopp_->setEnabled(true);
  // Start is posted before the first sweep, so the sweep finds the model running. If Start fails,
  // the sweep finds it stopped and posts nothing more.
  host_.Post([model = model_](TAcquisition& e) {
    try {
      model->Start();
    } catch (const ZepError& error) {
      e.Dialogs().Error(QString::fromUtf8(error.what()));
    }
  });
  PostSweep();
}

// One sweep, posted again while the sweeps run: a "Stopp" posted meanwhile runs before the next.
void TfrmLiveA::PostSweep() {
  // Each sweep posts the next one from the engine thread, and only while the model runs, so Stop,
  // Halt or a failed sweep ends the chain. A failed sweep halts the model before its error is
  // shown, and its snapshot still goes out so the buttons show the stop.
  host_.Post([this, model = model_](TAcquisition& e) {
    if (!model->Running()) return;
    try {
      model->Sweep();
    } catch (const ZepError& error) {
      model->Halt();
      e.Dialogs().Error(QString::fromUtf8(error.what()));
    }
    const Snapshot s = Take(*model);
    QMetaObject::invokeMethod(this, [this, s] { Show(s); }, Qt::QueuedConnection);
    if (model->Running()) PostSweep();
  });
}

void TfrmLiveA::StopSweeps() {
  // Errors while stopping are dropped; the snapshot sent back re-enables Start.
  host_.Post([this, model = model_](TAcquisition&) {
    try {
      model->Stop();
    } catch (const ZepError&) {
    }
    const Snapshot s = Take(*model);
    QMetaObject::invokeMethod(this, [this, s] { Show(s); }, Qt::QueuedConnection);
  });
}

void TfrmLiveA::OpenMotorControl() {
  // Modal, so the live dialog waits until the motor control closes. It is reached only by a right
  // click on Stopp while no sweep runs.
  TfrmMotorControl dialog(host_, this);
  dialog.exec();
}

void TfrmLiveA::Finish(int result) {
  // finishing_ is set first so that StartSweeps, done and the destructor do not finish a second
  // time.
  finishing_ = true;
  const bool ok = result == QDialog::Accepted;
  // Stop and the end of LiveA run as one task, so the state ends after the model has stopped. Only
  // OK passes PostTriggerForOk and cancel passes no value; EndLiveA is skipped when the engine is
  // no longer in LiveA.
  host_.Post([ok, model = model_](TAcquisition& e) {
    try {
      model->Stop();
    } catch (const ZepError&) {
    }
    if (e.State() == AcquisitionState::LiveA) e.EndLiveA(ok ? std::optional<int>(model->PostTriggerForOk()) : std::nullopt);
  });
  host_.Drain();
}

void TfrmLiveA::done(int result) {
  // Every way out goes through here, including OK, Abbrechen and the queued reject after a failed
  // BeginLiveA, and the result decides whether the post-trigger is handed back.
  if (!finishing_) Finish(result);
  QDialog::done(result);
}

bool TfrmLiveA::eventFilter(QObject* watched, QEvent* event) {
  // mouse is null for events that are not mouse events; the button checks test the event type
  // first, so they read it only for presses.
  const auto* mouse = dynamic_cast<QMouseEvent*>(event);
  if (watched == btnStart_ && event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton &&
      last_.running) {
    ToggleGuideLines();
    return true;
  }
  if (watched == btnStopp_ && event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::RightButton &&
      !last_.running) {
    OpenMotorControl();
    return true;
  }
  if (mouse && (watched == plotFull_ || watched == plotFft_)) {
    auto* plot = static_cast<QCustomPlot*>(watched);
    // Each plot keeps its own dragging flag: a left press starts it, a left release ends it, and
    // moves in between drag the window or move the frequency marker.
    bool& dragging = watched == plotFull_ ? draggingFull_ : draggingFft_;
    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) dragging = true;
    if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) dragging = false;
    // The press itself is handled as well, so a single click places the window or the marker.
    if (dragging && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)) {
      // The pointer's pixel is turned into a trace point or bin through the plot's lower x axis.
      const double x = plot->xAxis->pixelToCoord(mouse->position().x());
      if (watched == plotFull_)
        DragTo(static_cast<int>(std::lround(x)));
      else
        MarkFrequency(x);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace zep::scan
