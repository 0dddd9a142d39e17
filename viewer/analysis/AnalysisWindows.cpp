/*
 * Builds the Qt windows of the skin evaluations: the result dialog and the thickness chart dialog
 * show text and an image handed in by the caller, the small chart and the contour panel turn mouse
 * input into signals, and the two frameless dialogs each hold a model (SensitivityChoice or
 * DensityRangeModel) that changes on input. None of the classes computes a result itself: values
 * arrive through constructor arguments, ShowTexts, SetProgress and SetPicture. The caller reads
 * the outcome of the two small dialogs through Choice() and Range() after they close. The labels
 * carry the object names of the result fields they show.
 */
#include "viewer/analysis/AnalysisWindows.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

namespace zep::analysis {
namespace {

// Creates a label with the given text and object name; the parent owns it, so the caller never
// deletes it.
QLabel* Named(const QString& name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

// A styled-panel frame with an object name; PnlMagnetic uses two of these as the click areas its
// event filter watches.
QFrame* NamedPanel(const QString& name, QWidget* parent) {
  auto* frame = new QFrame(parent);
  frame->setObjectName(name);
  frame->setFrameShape(QFrame::StyledPanel);
  return frame;
}

}  // namespace

TfrmHautanalyse::TfrmHautanalyse(const AnalysisResult& r, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TfrmHautanalyse"));
  setWindowTitle(tr("Hautanalyse"));
  auto* grid = new QGridLayout;
  // One entry per table row: the caption, the name and text of the bold thickness label, and
  // optionally the name and text of a density label. The references into r are only read inside
  // this constructor, since QLabel keeps its own copy of the text.
  const struct {
    const char* caption;
    const char* value;
    const QString& text;
    const char* density;
    const QString* densityText;
  } rows[] = {{"Haut (komplett):", "lblHaut1Wert", r.lblHaut1Wert, "lblHaut1aWert", &r.lblHaut1aWert},
              {"max.:", "lblHaut1Max", r.lblHaut1Max, nullptr, nullptr},
              {"min.:", "lblHaut1Min", r.lblHaut1Min, nullptr, nullptr},
              {"Epidermis/ Eintrittsecho:", "lblHaut2Wert", r.lblHaut2Wert, "lblHaut2aWert", &r.lblHaut2aWert},
              {"Dermis:", "lblHaut3Wert", r.lblHaut3Wert, "lblHaut3aWert", &r.lblHaut3aWert},
              {"+50% Epidermis:", "lblHaut4Wert", r.lblHaut4Wert, nullptr, nullptr}};
  // Row 0 holds the column headers, so the table rows start at grid row 1; column 0 is the caption
  // column.
  grid->addWidget(new QLabel(tr("Dicke"), this), 0, 1);
  grid->addWidget(new QLabel(tr("Dichte"), this), 0, 2);
  int row = 1;
  for (const auto& line : rows) {
    grid->addWidget(new QLabel(tr(line.caption), this), row, 0);
    auto* value = Named(QString::fromLatin1(line.value), line.text, this);
    value->setStyleSheet(QStringLiteral("font-weight: bold"));
    grid->addWidget(value, row, 1);
    // Only rows with a density name get a third column. For example, "Haut (komplett)" at grid row
    // 1 gets one, but "max.:" at row 2 does not.
    if (line.density) grid->addWidget(Named(QString::fromLatin1(line.density), *line.densityText, this), row, 2);
    ++row;
  }
  auto* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName(QStringLiteral("pnlOK"));
  // accept() only closes the dialog; there is no result to read back.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(ok);
}

TfrmHautdicke::TfrmHautdicke(const QImage& chart, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TfrmHautdicke"));
  setWindowTitle(tr("Hautdicken Diagramm"));
  // The label is fixed to 481 × 320 and shows only that top-left part of the chart, so a larger
  // image is cropped rather than scaled.
  auto* image = Named(QStringLiteral("ImageHDD"), QString(), this);
  image->setPixmap(QPixmap::fromImage(chart.copy(0, 0, 481, 320)));
  image->setFixedSize(481, 320);
  auto* thickness = new QLabel(tr("Hautdicke in µm"), this);
  auto* rowScale = new QVBoxLayout;
  // Nine thickness labels from 1400 at the top down to 600, with a stretch between neighbours but
  // not after the last, so they spread over the column's height.
  for (int um = 1400; um >= 600; um -= 100) {
    rowScale->addWidget(new QLabel(QString::number(um), this));
    if (um > 600) rowScale->addStretch();
  }
  auto* ageScale = new QHBoxLayout;
  // Ages 10 to 90 in steps of 10 spread the same way along the row under the chart.
  for (int age = 10; age <= 90; age += 10) {
    ageScale->addWidget(new QLabel(QString::number(age), this));
    if (age < 90) ageScale->addStretch();
  }
  auto* legend = new QHBoxLayout;
  const struct {
    const char* text;
    const char* colour;
  } bands[] = {{"Score > 1", "lime"}, {"Score 0 bis 1", "yellow"}, {"Score < 0", "red"}};
  // Each score band is a label filled with its colour; the colour names are stylesheet colour
  // keywords.
  for (const auto& band : bands) {
    auto* label = new QLabel(tr(band.text), this);
    label->setStyleSheet(QStringLiteral("background: %1; padding: 2px 8px").arg(QLatin1String(band.colour)));
    legend->addWidget(label);
  }
  auto* close = new QPushButton(tr("Schliessen"), this);
  close->setObjectName(QStringLiteral("btnSchliessen"));
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  auto* chartRow = new QHBoxLayout;
  chartRow->addWidget(thickness);
  chartRow->addLayout(rowScale);
  chartRow->addWidget(image);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(chartRow);
  auto* ages = new QHBoxLayout;
  // Indents the age row by the vertical caption's width plus 40 pixels, so the ages start right of
  // the caption and the thickness scale rather than at the dialog's left edge.
  ages->addSpacing(thickness->sizeHint().width() + 40);
  ages->addLayout(ageScale);
  layout->addLayout(ages);
  layout->addWidget(new QLabel(tr("Alter in Jahren"), this), 0, Qt::AlignHCenter);
  layout->addLayout(legend);
  layout->addWidget(close, 0, Qt::AlignRight);
}

HautdickenDiagramm::HautdickenDiagramm(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("HautdickenDiagramm"));
  // Fixed at 125 × 80; paintEvent stretches whatever picture it holds to this size.
  setFixedSize(125, 80);
}

// Stores the icon and schedules a repaint; Picture() returns this same stored image.
void HautdickenDiagramm::SetPicture(const QImage& icon) {
  picture_ = icon;
  update();
}

void HautdickenDiagramm::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Drawing into rect() scales the picture to the widget's fixed size.
  p.drawImage(rect(), picture_);
}

void HautdickenDiagramm::mousePressEvent(QMouseEvent* event) {
  // The right button is reported as soon as it is pressed; the left button is reported only on
  // release.
  if (event->button() == Qt::RightButton) emit rightPressed();
}

void HautdickenDiagramm::mouseReleaseEvent(QMouseEvent* event) {
  // A left click counts only if the button is released inside the widget, so dragging off the
  // chart before releasing emits nothing.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit leftClicked();
}

PnlMagnetic::PnlMagnetic(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("PnlMagnetic"));
  setFixedWidth(176);
  auto* layout = new QVBoxLayout(this);
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("ProgressMagnetic"));
  // The bar runs from 0 to 100 and shows no percentage text.
  progress_->setRange(0, 100);
  progress_->setValue(0);
  progress_->setTextVisible(false);
  layout->addWidget(progress_);
  // Five captioned read-outs; a null hint leaves the caption without a tooltip. Each caption spans
  // both columns of its own grid row, and its value sits on the row below.
  const struct {
    const char* caption;
    const char* hint;
    const char* name;
  } rows[] = {{"Hautdicke:", "Hautdicke komplett (Dermis und Epidermis/Eintrittsecho)", "LblHautdickeWert"},
              {"Hautdicke (Max):", nullptr, "LblHautdickeMaxWert"},
              {"Hautdicke (Min):", nullptr, "LblHautdickeMinWert"},
              {"Kontur Laenge:", "Laenge der hinteren Hautkontur", "LblKonturLaengeWert"},
              {"Dermis Dichte:", "Ultraschalldichte der Dermis (ohne Epidermis/Eintrittsecho)", "LblDermisDichteWert"}};
  auto* grid = new QGridLayout;
  int gridRow = 0;
  // values_ 0 … 4 follow this table's order, which ShowTexts repeats in its own array; slot 5 is
  // the extra length label added at i == 3.
  for (int i = 0; i < 5; ++i) {
    const auto& r = rows[i];
    auto* caption = new QLabel(tr(r.caption), this);
    if (r.hint) caption->setToolTip(tr(r.hint));
    grid->addWidget(caption, gridRow++, 0, 1, 2);
    values_[i] = Named(QString::fromLatin1(r.name), QString(), this);
    values_[i]->setStyleSheet(QStringLiteral("font-weight: bold"));
    if (i == 3) {
      // The surface contour's length stands at the row's left edge, the boundary's after it.
      values_[5] = Named(QStringLiteral("LblKonturL"), QString(), this);
      grid->addWidget(values_[5], gridRow, 0);
      grid->addWidget(values_[i], gridRow++, 1);
    } else {
      grid->addWidget(values_[i], gridRow++, 0, 1, 2);
    }
  }
  layout->addLayout(grid);

  // values_ 6 … 8 live inside the density panel and 9 and 10 inside the sensitivity panel, so
  // presses on them reach the event filter as panel presses.
  densityPanel_ = NamedPanel(QStringLiteral("PanelDichtefaktor"), this);
  auto* density = new QGridLayout(densityPanel_);
  density->addWidget(new QLabel(tr("Dichtefaktor (Dermis):"), densityPanel_), 0, 0, 1, 4);
  values_[6] = Named(QStringLiteral("LabelDichtefaktor"), QString(), densityPanel_);
  values_[6]->setStyleSheet(QStringLiteral("font-weight: bold"));
  density->addWidget(values_[6], 1, 0, 1, 4);
  density->addWidget(new QLabel(tr("von"), densityPanel_), 2, 0);
  values_[7] = Named(QStringLiteral("LabelVonWert"), QString(), densityPanel_);
  density->addWidget(values_[7], 2, 1);
  density->addWidget(new QLabel(tr("bis"), densityPanel_), 2, 2);
  values_[8] = Named(QStringLiteral("LabelBisWert"), QString(), densityPanel_);
  density->addWidget(values_[8], 2, 3);
  layout->addWidget(densityPanel_);

  sensitivityPanel_ = NamedPanel(QStringLiteral("PnlEmpfindlichkeit"), this);
  auto* sensitivity = new QGridLayout(sensitivityPanel_);
  sensitivity->addWidget(new QLabel(tr("Empfindlichkeit"), sensitivityPanel_), 0, 0, 1, 4);
  sensitivity->addWidget(new QLabel(tr("Links:"), sensitivityPanel_), 1, 0);
  values_[9] = Named(QStringLiteral("lblLinks"), QString(), sensitivityPanel_);
  sensitivity->addWidget(values_[9], 1, 1);
  sensitivity->addWidget(new QLabel(tr("Rechts:"), sensitivityPanel_), 1, 2);
  values_[10] = Named(QStringLiteral("LblRechts"), QString(), sensitivityPanel_);
  sensitivity->addWidget(values_[10], 1, 3);
  layout->addWidget(sensitivityPanel_);

  // The radio groups stay hidden: the sensitivity dialog and the tool set them.
  const auto radioGroup = [this](const QString& name, const QString& caption) {
    // The frame is never added to a layout; it only owns the group and its five buttons.
    auto* box = new QFrame(this);
    box->setObjectName(name);
    box->setToolTip(caption);
    auto* group = new QButtonGroup(box);
    auto* row = new QHBoxLayout(box);
    for (int i = 0; i < 5; ++i) {
      auto* item = new QRadioButton(QString::number(i + 1), box);
      // Button ids 0 … 4 stand for sensitivities 1 … 5, the same index that SetSensitivityIndexes
      // takes.
      group->addButton(item, i);
      row->addWidget(item);
    }
    // Id 2 preselects sensitivity 3 until SetSensitivityIndexes is called.
    group->button(2)->setChecked(true);
    box->hide();
    return group;
  };
  left_ = radioGroup(QStringLiteral("rgMagneticLeft"), tr("Links"));
  right_ = radioGroup(QStringLiteral("rgMagneticRight"), tr("Rechts"));
  // idClicked fires only on a user click, not on setChecked, so SetSensitivityIndexes raises
  // neither signal.
  connect(left_, &QButtonGroup::idClicked, this, &PnlMagnetic::leftIndexClicked);
  connect(right_, &QButtonGroup::idClicked, this, &PnlMagnetic::rightIndexClicked);
  layout->addStretch();
  // The filter goes on every child the panels have at this point and on the panels themselves, so
  // a press on any label inside counts like a press on the panel.
  for (QWidget* w : sensitivityPanel_->findChildren<QWidget*>()) w->installEventFilter(this);
  for (QWidget* w : densityPanel_->findChildren<QWidget*>()) w->installEventFilter(this);
  sensitivityPanel_->installEventFilter(this);
  densityPanel_->installEventFilter(this);
}

bool PnlMagnetic::eventFilter(QObject* watched, QEvent* event) {
  // Only presses are intercepted; releases, moves and every other event take the normal path.
  if (event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == sensitivityPanel_ || sensitivityPanel_->isAncestorOf(widget)) {
      // Returning true consumes the press, so the child under the mouse never handles it. The
      // sensitivity panel also passes the button, while the density panel reports only the
      // position.
      emit sensitivityPanelPressed(mouse->button(), mouse->globalPosition().toPoint());
      return true;
    }
    if (widget == densityPanel_ || densityPanel_->isAncestorOf(widget)) {
      emit densityPanelPressed(mouse->globalPosition().toPoint());
      return true;
    }
  }
  return QFrame::eventFilter(watched, event);
}

void PnlMagnetic::ShowTexts(const ContourPanelTexts& t) {
  const QString* texts[] = {&t.LblHautdickeWert, &t.LblHautdickeMaxWert, &t.LblHautdickeMinWert,
                            &t.LblKonturLaengeWert, &t.LblDermisDichteWert, &t.LblKonturL, &t.LabelDichtefaktor,
                            &t.LabelVonWert, &t.LabelBisWert, &t.lblLinks, &t.LblRechts};
  // Entry i of the array goes to values_[i]; the 11 entries cover every value label built in the
  // constructor.
  for (int i = 0; i < 11; ++i) values_[i]->setText(*texts[i]);
}

void PnlMagnetic::SetProgress(int value) { progress_->setValue(value); }

void PnlMagnetic::SetSensitivityIndexes(int left, int right) {
  // An index outside 0 … 4 has no button and leaves that group unchanged. Checking an item in the
  // exclusive group unchecks the previous one.
  if (auto* b = left_->button(left)) b->setChecked(true);
  if (auto* b = right_->button(right)) b->setChecked(true);
}

// A frameless popup that seeds its SensitivityChoice with the current left and right values; the
// choice decides which buttons appear greyed.
TfrmMagneticEmpfindlichkeit::TfrmMagneticEmpfindlichkeit(int left, int right, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint), choice_(left, right) {
  setObjectName(QStringLiteral("TfrmMagneticEmpfindlichkeit"));
  auto* grid = new QGridLayout(this);
  grid->addWidget(Named(QStringLiteral("pnlLinks"), tr("Hautoberfläche (Links)"), this), 0, 0);
  grid->addWidget(Named(QStringLiteral("pnlRechts"), tr("Dermisunterkante (Rechts)"), this), 0, 1);
  // Two columns of five buttons: the left side in column 0 and the right side in column 1. Value n
  // sits on grid row n under its side's header, named for example pnlL3 with the caption "L 3".
  for (int side = 0; side < 2; ++side)
    for (int value = 1; value <= 5; ++value) {
      const bool leftSide = side == 0;
      auto* button = new QPushButton(QStringLiteral("%1 %2").arg(leftSide ? QChar(u'L') : QChar(u'R')).arg(value), this);
      button->setObjectName(QStringLiteral("pnl%1%2").arg(leftSide ? QChar(u'L') : QChar(u'R')).arg(value));
      button->setFlat(true);
      button->setAutoFillBackground(true);
      // Greying is decided once here; the first click closes the dialog, so the buttons never need
      // restyling.
      if (choice_.IsGreyed(leftSide, value)) button->setStyleSheet(QStringLiteral("background: #a0a0a0"));
      // Side and value are captured by copy, so each button reports its own pair.
      connect(button, &QPushButton::clicked, this, [this, leftSide, value] { ClickPanel(leftSide, value); });
      grid->addWidget(button, value, side);
    }
}

// The click is applied to the choice before the dialog closes, so Choice() already holds the new
// value when exec() returns.
void TfrmMagneticEmpfindlichkeit::ClickPanel(bool leftSide, int value) {
  choice_.Click(leftSide, value);
  accept();
}

// Seeds the DensityRangeModel with the current from and to; the gauges and labels only mirror the
// model.
TfrmDichtefaktorVB::TfrmDichtefaktorVB(int from, int to, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint), range_(from, to) {
  setObjectName(QStringLiteral("TfrmDichtefaktorVB"));
  const auto gauge = [this](const QString& name) {
    auto* slider = new QSlider(Qt::Vertical, this);
    slider->setObjectName(name);
    // The range is 0 … 255, with the model's large step as page step. Inverted appearance puts 0
    // at the top of the vertical gauge.
    slider->setRange(0, 255);
    slider->setPageStep(DensityRangeModel::kLargeChange);
    slider->setInvertedAppearance(true);
    return slider;
  };
  von_ = gauge(QStringLiteral("GaugeBarVon"));
  bis_ = gauge(QStringLiteral("GaugeBarBis"));
  vonValue_ = Named(QStringLiteral("edtVon"), QString(), this);
  bisValue_ = Named(QStringLiteral("edtBis"), QString(), this);
  // A gauge move goes to the model first, then ShowRange writes the model's values back, so both
  // gauges show whatever the model made of the new value.
  connect(von_, &QSlider::valueChanged, this, [this](int v) {
    range_.SetFrom(v);
    ShowRange();
  });
  connect(bis_, &QSlider::valueChanged, this, [this](int v) {
    range_.SetTo(v);
    ShowRange();
  });
  auto* header = Named(QStringLiteral("pnlHeader"), tr("Dichtefaktor (Dermis)"), this);
  auto* grid = new QGridLayout(this);
  grid->addWidget(header, 0, 0, 1, 2);
  grid->addWidget(new QLabel(tr("von"), this), 1, 0);
  grid->addWidget(new QLabel(tr("bis"), this), 1, 1);
  grid->addWidget(von_, 2, 0, Qt::AlignHCenter);
  grid->addWidget(bis_, 2, 1, Qt::AlignHCenter);
  grid->addWidget(vonValue_, 3, 0, Qt::AlignHCenter);
  grid->addWidget(bisValue_, 3, 1, Qt::AlignHCenter);
  auto* cancel = new QPushButton(tr("Cancel"), this);
  cancel->setObjectName(QStringLiteral("btnCancel"));
  auto* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  // Cancel goes through the overridden reject, the same path the Escape key takes, so the model is
  // rolled back either way.
  connect(cancel, &QPushButton::clicked, this, &TfrmDichtefaktorVB::reject);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  grid->addWidget(cancel, 4, 0);
  grid->addWidget(ok, 4, 1);
  // Shows the initial range before the dialog is displayed.
  ShowRange();
}

void TfrmDichtefaktorVB::ShowRange() {
  // The gauges' signals are blocked while writing, so setValue does not re-enter SetFrom or SetTo
  // from inside this update.
  const QSignalBlocker a(von_), b(bis_);
  von_->setValue(range_.From());
  bis_->setValue(range_.To());
  vonValue_->setText(QString::number(range_.From()));
  bisValue_->setText(QString::number(range_.To()));
}

void TfrmDichtefaktorVB::reject() {
  // The model is rolled back before closing, and ShowRange makes the gauges match it. Range() read
  // after exec() then holds whatever Cancel left.
  range_.Cancel();
  ShowRange();
  QDialog::reject();
}

}  // namespace zep::analysis
