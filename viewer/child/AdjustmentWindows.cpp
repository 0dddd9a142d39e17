/*
 * Builds the Qt widgets for the image adjustment dialog and the zoom window on top of the models
 * from AdjustmentModels. Each control's signal calls the matching model setter. Where a label or
 * another control can change as a result, ShowModel then copies every position, check state and
 * label back into the widgets under a QSignalBlocker, so the widgets always show the model's
 * state, including the boxes of "Ausblenden" that the model has just unchecked. In the zoom
 * window, ZoomPreview turns mouse events into point signals that feed the model's press, move and
 * release tracking. ShowModel then pushes the model's preview and view pictures into the two image
 * widgets.
 */
#include "viewer/child/AdjustmentWindows.h"

#include "viewer/child/ChildWidgets.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>

namespace zep::child {

namespace {

// Uses the same translation context as the model file, so both files share one set of entries.
QString Tr(const char* text) { return QCoreApplication::translate("TfrmBildbearbeitung", text); }

// 14405055: the dialog's colour (blue DB, green CD, red BF).
const QColor kDialogColour(0xBF, 0xCD, 0xDB);
// 15461612: the window colour of the zoom window's panels.
const QColor kPanelColour(0xEC, 0xEC, 0xEB);

// The Window role of the palette is painted only when autoFillBackground is on; without it the
// colour would not show.
void Paint(QWidget* widget, const QColor& colour) {
  widget->setAutoFillBackground(true);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
}

// The range is set before the value because a QSlider starts at 0 … 99; setting 255 first would
// clamp it to 99 before the range widened.
QSlider* Slider(QWidget* parent, const char* name, int low, int high, int value) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  slider->setObjectName(QString::fromLatin1(name));
  slider->setRange(low, high);
  slider->setValue(value);
  slider->setTickPosition(QSlider::TicksBelow);
  return slider;
}

QCheckBox* Box(QWidget* parent, const char* name, const QString& caption) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

// A null name leaves the object name empty, for labels that are never looked up.
QLabel* Label(QWidget* parent, const char* name, const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  if (name) label->setObjectName(QString::fromLatin1(name));
  return label;
}

// A bar with its end labels below it.
QWidget* WithEnds(QWidget* parent, QWidget* bar, const QString& low, const QString& high) {
  // Zero margins and spacing keep the end labels directly under the bar.
  auto* box = new QWidget(parent);
  auto* column = new QVBoxLayout(box);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(bar);
  auto* ends = new QHBoxLayout;
  ends->addWidget(new QLabel(low, box));
  ends->addStretch(1);
  ends->addWidget(new QLabel(high, box));
  column->addLayout(ends);
  return box;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TfrmBildbearbeitung

TfrmBildbearbeitung::TfrmBildbearbeitung(imaging::AdjustmentSettings& settings, int language, QWidget* parent)
    : QDialog(parent), model_(settings) {
  setObjectName(QStringLiteral("frmBildbearbeitung"));
  setWindowTitle(Tr("Bildbearbeitung"));
  setFixedSize(349, 575);
  Paint(this, kDialogColour);
  auto* column = new QVBoxLayout(this);

  lblTGC_ = Label(this, "lblTGC");
  tbTGC_ = Slider(this, "tbTGC", 0, 16, model_.TGCPosition());
  column->addWidget(lblTGC_);
  // The end labels read "0" and "8" because the 16 steps are half-dB/mm steps: position 16 is 8
  // dB/mm.
  column->addWidget(WithEnds(this, tbTGC_, QStringLiteral("0"), QStringLiteral("8")));

  lblGain_ = Label(this, "lblGain");
  tbGain_ = Slider(this, "tbGain", -12, 12, model_.GainPosition());
  // With an interval of 3, ticks fall at −12, −9, …, 9, 12.
  tbGain_->setTickInterval(3);
  column->addWidget(lblGain_);
  column->addWidget(WithEnds(this, tbGain_, QStringLiteral("-12"), QStringLiteral("+12")));

  // Language 0 uses the German text with its umlaut directly; any other language goes through
  // translation of an ASCII spelling.
  const QString dynamic = language == 0 ? QStringLiteral("Dynamische Verstärkung") : Tr("Dynamische Verstaerkung");
  column->addWidget(Label(this, "lblDynamic", dynamic));
  tbDynamic_ = Slider(this, "tbDynamic", 0, 30, model_.DynamicPosition());
  column->addWidget(tbDynamic_);

  auto* hide = new QGroupBox(Tr("Ausblenden"), this);
  hide->setObjectName(QStringLiteral("gbAusblenden"));
  auto* hideColumn = new QVBoxLayout(hide);
  cbPositiveWerte_ = Box(hide, "cbPositiveWerte", Tr("positive Halbwelle"));
  cbNegativeWerte_ = Box(hide, "cbNegativeWerte", Tr("negative Halbwelle"));
  cbHideIndividuell_ = Box(hide, "cbHideIndividuell", Tr("individuell"));
  for (QCheckBox* box : {cbPositiveWerte_, cbNegativeWerte_, cbHideIndividuell_}) hideColumn->addWidget(box);
  gbHide_ = Slider(hide, "gbHide", 0, 127, model_.HideLow());
  lblHide_ = Label(hide, "lblHide");
  gbHide2_ = Slider(hide, "gbHide2", 128, 255, model_.HideHigh());
  lblHide2_ = Label(hide, "lblHide2");
  // The list is typed explicitly because its elements are QSlider* and QLabel*, and a braced list
  // of mixed pointer types cannot be deduced.
  for (QWidget* widget : std::initializer_list<QWidget*>{gbHide_, lblHide_, gbHide2_, lblHide2_})
    hideColumn->addWidget(widget);
  column->addWidget(hide);

  cbFoil_ = Box(this, "cbFoil", Tr("clear foil"));
  sbFolieLoeschen_ = new QScrollBar(Qt::Horizontal, this);
  sbFolieLoeschen_->setObjectName(QStringLiteral("sbFolieLoeschen"));
  sbFolieLoeschen_->setRange(0, 1000);
  // As with the sliders, the range comes first; the scroll bar's default maximum of 99 would clamp
  // the foil position of 100.
  sbFolieLoeschen_->setValue(model_.FoilPosition());
  column->addWidget(cbFoil_);
  column->addWidget(sbFolieLoeschen_);
  auto* shift = Box(this, "TntCbScanVerschieben", Tr("Scan verschieben"));
  auto* shiftBar = new QScrollBar(Qt::Horizontal, this);
  shiftBar->setObjectName(QStringLiteral("TntSBScanVerschieben"));
  shiftBar->setRange(-100, 100);
  // The shift box and bar are shown but disabled and are connected to nothing.
  shift->setEnabled(false);
  shiftBar->setEnabled(false);
  column->addWidget(shift);
  column->addWidget(shiftBar);

  cbGleichanteil_ = Box(this, "cbGleichanteil", Tr("Gleichanteil"));
  cbFilter_ = Box(this, "cbFilter", Tr("Filter"));
  column->addWidget(cbGleichanteil_);
  column->addWidget(cbFilter_);
  auto* buttons = new QHBoxLayout;
  auto* reset = new QPushButton(Tr("Reset"), this);
  reset->setObjectName(QStringLiteral("btnReset"));
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  buttons->addWidget(reset);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  column->addLayout(buttons);

  // Only the handlers whose change can alter a label or another box call ShowModel. Dynamic gain,
  // foil, DC removal and filter feed no label, so they stop at the model.
  connect(tbTGC_, &QSlider::valueChanged, this, [this](int v) { model_.SetTGCPosition(v); ShowModel(); });
  connect(tbGain_, &QSlider::valueChanged, this, [this](int v) { model_.SetGainPosition(v); ShowModel(); });
  connect(tbDynamic_, &QSlider::valueChanged, this, [this](int v) { model_.SetDynamicPosition(v); });
  // clicked fires only on user action and not on setChecked, so ShowModel re-checking the boxes
  // cannot call back into CheckHide.
  connect(cbPositiveWerte_, &QCheckBox::clicked, this, [this](bool on) { model_.CheckPositive(on); ShowModel(); });
  connect(cbNegativeWerte_, &QCheckBox::clicked, this, [this](bool on) { model_.CheckNegative(on); ShowModel(); });
  connect(cbHideIndividuell_, &QCheckBox::clicked, this, [this](bool on) { model_.CheckIndividual(on); ShowModel(); });
  connect(gbHide_, &QSlider::valueChanged, this, [this](int v) { model_.SetHideLow(v); ShowModel(); });
  connect(gbHide2_, &QSlider::valueChanged, this, [this](int v) { model_.SetHideHigh(v); ShowModel(); });
  connect(cbFoil_, &QCheckBox::clicked, this, [this](bool on) { model_.CheckFoil(on); });
  connect(sbFolieLoeschen_, &QScrollBar::valueChanged, this, [this](int v) { model_.SetFoilPosition(v); });
  connect(cbGleichanteil_, &QCheckBox::clicked, this, [this](bool on) { model_.CheckDCRemoval(on); });
  connect(cbFilter_, &QCheckBox::clicked, this, [this](bool on) { model_.CheckFilter(on); });
  // Reset writes to the model only; ShowModel then moves the TGC and gain bars to 0 and unchecks
  // the boxes.
  connect(reset, &QPushButton::clicked, this, [this] { model_.Reset(); ShowModel(); });
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // The first sync gives the labels their texts; before it they are empty.
  ShowModel();
  // The dialog's size is fixed, so centring it on the parent's top-level window can use rect() at
  // once.
  if (parent) move(parent->window()->geometry().center() - rect().center());
}

void TfrmBildbearbeitung::ShowModel() {
  // A generic lambda, because it serves both QSlider and QScrollBar.
  const auto set = [](auto* control, auto value) {
    // Without the blocker, setting gbHide2_ would call SetHideHigh and set hide2Changed_, so
    // merely showing the model would change the label's text.
    const QSignalBlocker blocker(control);
    control->setValue(value);
  };
  const auto check = [](QCheckBox* box, bool on) {
    const QSignalBlocker blocker(box);
    box->setChecked(on);
  };
  set(tbTGC_, model_.TGCPosition());
  set(tbGain_, model_.GainPosition());
  set(tbDynamic_, model_.DynamicPosition());
  set(gbHide_, model_.HideLow());
  set(gbHide2_, model_.HideHigh());
  set(sbFolieLoeschen_, model_.FoilPosition());
  // The boxes are set from the model after its mutual exclusion, so checking one visibly clears
  // the other two.
  check(cbPositiveWerte_, model_.Positive());
  check(cbNegativeWerte_, model_.Negative());
  check(cbHideIndividuell_, model_.Individual());
  check(cbFoil_, model_.Foil());
  check(cbGleichanteil_, model_.DCRemoval());
  check(cbFilter_, model_.Filter());
  // The labels are set last, from the same state the bars were just given.
  lblTGC_->setText(model_.TGCLabel());
  lblGain_->setText(model_.GainLabel());
  lblHide_->setText(model_.HideLabel());
  lblHide2_->setText(model_.Hide2Label());
}

// ---------------------------------------------------------------------------------------------
// TfrmZoom

ZoomPreview::ZoomPreview(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Img32zoomPrev"));
  // The widget's size is fixed to the imaging preview size, and the preview picture is drawn at
  // (0,0), so the widget's coordinates are the preview's coordinates.
  setFixedSize(imaging::kZoomPreviewWidth, imaging::kZoomPreviewHeight);
  setCursor(Qt::CrossCursor);
}

void ZoomPreview::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void ZoomPreview::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Drawn unscaled at the top left.
  painter.drawImage(0, 0, picture_);
}

// Positions are widget coordinates, rounded to whole pixels, and go straight to the model as
// preview points.
void ZoomPreview::mousePressEvent(QMouseEvent* event) { emit pressed(event->position().toPoint()); }
void ZoomPreview::mouseMoveEvent(QMouseEvent* event) { emit moved(event->position().toPoint()); }
void ZoomPreview::mouseReleaseEvent(QMouseEvent* event) { emit released(event->position().toPoint()); }
// Overriding this stops QWidget's default, which would forward the double click to mousePressEvent
// and start tracking.
void ZoomPreview::mouseDoubleClickEvent(QMouseEvent*) { emit doubleClicked(); }

TfrmZoom::TfrmZoom(const QImage& picture, QPoint centre, int language, QWidget* parent)
    : QDialog(parent), model_(picture, centre) {
  setObjectName(QStringLiteral("frmZoom"));
  setWindowTitle(QStringLiteral("Zoom"));
  // Without a parent the primary screen is used; if there is no screen at all, the window keeps
  // its default size.
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  if (screen) resize(ZoomWindowModel::WindowSize(screen->size()));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  auto* left = new QFrame(this);
  left->setObjectName(QStringLiteral("pnlZoomLeft"));
  // The left panel has a fixed width; the view to its right, with stretch 1, takes all the
  // remaining width.
  left->setFixedWidth(246);
  Paint(left, kPanelColour);
  auto* column = new QVBoxLayout(left);
  column->setContentsMargins(2, 2, 2, 2);
  preview_ = new ZoomPreview(left);
  column->addWidget(preview_);
  column->addWidget(new QLabel(QCoreApplication::translate("TfrmZoom", "Zoom Faktor"), left));
  sbMagnification_ = new QScrollBar(Qt::Horizontal, left);
  sbMagnification_->setObjectName(QStringLiteral("sbMagnification"));
  sbMagnification_->setRange(imaging::kZoomMinMagnification, imaging::kZoomMaxMagnification);
  sbMagnification_->setValue(model_.Magnification());
  column->addWidget(sbMagnification_);
  column->addStretch(1);
  // The same language rule as the dialog: German with ß for 0, otherwise the translated ASCII
  // spelling.
  auto* close = new QPushButton(language == 0 ? QStringLiteral("Schließen")
                                              : QCoreApplication::translate("TfrmZoom", "Schliessen"),
                                left);
  close->setObjectName(QStringLiteral("pnlClose"));
  close->setFlat(true);
  close->setMinimumHeight(40);
  column->addWidget(close);
  row->addWidget(left);
  view_ = new StretchedImage(QStringLiteral("Img32zoom"), this);
  row->addWidget(view_, 1);

  connect(preview_, &ZoomPreview::pressed, this, [this](QPoint at) { model_.Press(at); ShowModel(); });
  // Moves without a pressed button are ignored here, so they cause no repaint.
  connect(preview_, &ZoomPreview::moved, this, [this](QPoint at) {
    if (!model_.Tracking()) return;
    model_.Move(at);
    ShowModel();
  });
  // No ShowModel here, because a release draws nothing new and only stores the centre.
  connect(preview_, &ZoomPreview::released, this, [this](QPoint at) { model_.Release(at); });
  connect(preview_, &ZoomPreview::doubleClicked, this, [this] { model_.DoubleClick(); ShowModel(); });
  // The model clamps the value; ShowModel then writes it back with signals blocked, so this
  // handler does not fire again.
  connect(sbMagnification_, &QScrollBar::valueChanged, this, [this](int m) { model_.SetMagnification(m); ShowModel(); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  ShowModel();
}

void TfrmZoom::ShowModel() {
  // Both pictures are replaced on every call, because every model change redraws both.
  preview_->SetPicture(model_.Pictures().preview);
  view_->SetPicture(model_.Pictures().view);
  // Blocked so that a magnification change from a double click does not fire valueChanged and
  // redraw a second time.
  const QSignalBlocker blocker(sbMagnification_);
  sbMagnification_->setValue(model_.Magnification());
}

}  // namespace zep::child
