/*
 * Widget-free models behind the image adjustment dialog, the sTGC header control, the Tumor panel
 * and the zoom window. AdjustmentDialogModel keeps each bar's position clamped to its control's
 * range, and each setter writes straight into the AdjustmentSettings it references, so changes
 * take effect at once and outlast the dialog. Its "changed" flags only decide whether a label
 * shows its initial text. ZoomWindowModel keeps the source picture and redraws both zoom pictures
 * whenever the centre or the magnification changes. A press starts tracking and a release stores
 * the centre.
 */
#include "viewer/child/AdjustmentModels.h"

#include "common/Numbers.h"

#include <QCoreApplication>
#include <algorithm>

namespace zep::child {

namespace {
// Looks texts up in the "TfrmBildbearbeitung" translation context.
QString Tr(const char* text) { return QCoreApplication::translate("TfrmBildbearbeitung", text); }
}  // namespace

// ---------------------------------------------------------------------------------------------
// TfrmBildbearbeitung

AdjustmentDialogModel::AdjustmentDialogModel(imaging::AdjustmentSettings& settings) : settings_(settings) {
  // The bar counts half-dB/mm steps, rounded half-even. For example, 2.25 dB/mm gives 4.5 and so
  // position 4, 3.75 gives 7.5 and so 8, and 9 dB/mm gives 18, clamped to 16.
  tgc_ = std::clamp(static_cast<int>(RoundHalfEven(settings.dialogTGC * 2)), 0, 16);
  gain_ = std::clamp(settings.gain, -12, 12);
  dynamic_ = std::clamp(settings.dynamicGain, 0, 30);
  // Each hideMode from 1 to 3 checks exactly one box; any other value leaves all three unchecked.
  positive_ = settings.hideMode == 1;
  negative_ = settings.hideMode == 2;
  individual_ = settings.hideMode == 3;
  // The stored gauges are taken only in individual mode; otherwise the bars start at the defaults
  // 50 and 200.
  if (individual_) {
    hideLow_ = std::clamp(settings.hideLow, 0, 127);
    hideHigh_ = std::clamp(settings.hideHigh, 128, 255);
  }
  // A foil depth above 0 means the foil is on. Otherwise the bar keeps its default of 100 for when
  // the box is checked.
  foil_ = settings.foilDepth > 0;
  if (foil_) foilPosition_ = std::clamp(settings.foilDepth, 0, 1000);
  // Non-default starting values count as changed, so their labels show the value rather than the
  // initial text.
  tgcChanged_ = tgc_ != 0;
  gainChanged_ = gain_ != 0;
  hide2Changed_ = hideHigh_ != kDefaultHideHigh;
}

QString AdjustmentDialogModel::TGCLabel() const {
  if (!tgcChanged_) return Tr("TGC: 0 dB / mm");
  // The label formats the settings' dialogTGC with one decimal, not the bar position.
  return Tr("TGC: %1 dB / mm").arg(FormatFixed(settings_.dialogTGC, 1));
}

QString AdjustmentDialogModel::GainLabel() const {
  if (!gainChanged_) return Tr("Gain 0 dB");
  return Tr("Gain: %1 dB").arg(gain_);
}

QString AdjustmentDialogModel::HideLabel() const { return QStringLiteral("0 - ") + QString::number(hideLow_); }

QString AdjustmentDialogModel::Hide2Label() const {
  if (!hide2Changed_) return QStringLiteral("205 - 255");
  return QString::number(hideHigh_) + QStringLiteral(" - 255");
}

void AdjustmentDialogModel::SetTGCPosition(int position) {
  tgc_ = std::clamp(position, 0, 16);
  // Converts the position back to dB/mm: for example, position 5 stores 2.5.
  settings_.dialogTGC = tgc_ / 2.0;
  // Any call, even one to 0, switches the label from its initial text to the formatted value.
  tgcChanged_ = true;
}

void AdjustmentDialogModel::SetGainPosition(int position) {
  gain_ = std::clamp(position, -12, 12);
  settings_.gain = gain_;
  gainChanged_ = true;
}

void AdjustmentDialogModel::SetDynamicPosition(int position) {
  dynamic_ = std::clamp(position, 0, 30);
  settings_.dynamicGain = dynamic_;
}

// Checking one mode clears the other two, and unchecking any box clears all three and sets
// hideMode to 0. For example, CheckIndividual(true) while positive is checked gives positive_
// false and hideMode 3.
void AdjustmentDialogModel::CheckHide(int mode, bool checked) {
  positive_ = checked && mode == 1;
  negative_ = checked && mode == 2;
  individual_ = checked && mode == 3;
  settings_.hideMode = checked ? mode : 0;
  // The gauges are copied because the constructor may have left the settings' hide limits
  // untouched, with the bars at their defaults. Entering individual mode makes the settings match
  // what the gauges show.
  if (checked && mode == 3) {
    settings_.hideLow = hideLow_;
    settings_.hideHigh = hideHigh_;
  }
}

void AdjustmentDialogModel::CheckPositive(bool checked) { CheckHide(1, checked); }
void AdjustmentDialogModel::CheckNegative(bool checked) { CheckHide(2, checked); }
void AdjustmentDialogModel::CheckIndividual(bool checked) { CheckHide(3, checked); }

void AdjustmentDialogModel::SetHideLow(int position) {
  hideLow_ = std::clamp(position, 0, 127);
  settings_.hideLow = hideLow_;
}

void AdjustmentDialogModel::SetHideHigh(int position) {
  hideHigh_ = std::clamp(position, 128, 255);
  settings_.hideHigh = hideHigh_;
  hide2Changed_ = true;
}

void AdjustmentDialogModel::CheckFoil(bool checked) {
  foil_ = checked;
  // Unchecking writes 0 but keeps foilPosition_, so checking again restores the last depth.
  settings_.foilDepth = checked ? foilPosition_ : 0;
}

void AdjustmentDialogModel::SetFoilPosition(int position) {
  foilPosition_ = std::clamp(position, 0, 1000);
  // While the foil is off, moving the bar only remembers the position.
  if (foil_) settings_.foilDepth = foilPosition_;
}

void AdjustmentDialogModel::CheckDCRemoval(bool checked) { settings_.dcRemoval = checked; }
void AdjustmentDialogModel::CheckFilter(bool checked) { settings_.imageFilter = checked; }

// The reset goes through the setters, so the TGC and gain labels switch to their formatted values
// of 0. hideLow and hideHigh stay in the settings, and hideMode 0 makes them inactive.
void AdjustmentDialogModel::Reset() {
  SetTGCPosition(0);
  SetGainPosition(0);
  positive_ = negative_ = individual_ = foil_ = false;
  settings_.dcRemoval = false;
  settings_.imageFilter = false;
  settings_.hideMode = 0;
  settings_.foilDepth = 0;
}

// ---------------------------------------------------------------------------------------------
// sTGC

QString STGCPanel::InitialText() { return QStringLiteral("0,0 dB / mm"); }

// Half a dB/mm per step with one decimal: for example, position 5 gives 2.5 followed by " dB /
// mm".
QString STGCPanel::ValueText(int position) { return FormatFixed(DbPerMm(position), 1) + QStringLiteral(" dB / mm"); }

// ---------------------------------------------------------------------------------------------
// "Tumor"

void TumorPanelModel::SetPosition(Bar bar, int position) {
  // The enum values 0 … 2 index both arrays directly.
  positions_[bar] = std::clamp(position, 0, 100);
  changed_[bar] = true;
}

QString TumorPanelModel::Label(Bar bar) const {
  if (!changed_[bar]) return QStringLiteral("0");
  // The units follow the enum's order, Gain, Filter, Smoothing. For example, Filter at 40 reads
  // "40 x Filter".
  static const char* const kUnits[] = {" dB +Gain", " x Filter", " x Glaetten"};
  return QString::number(positions_[bar]) + QString::fromLatin1(kUnits[bar]);
}

// ---------------------------------------------------------------------------------------------
// TfrmZoom

ZoomWindowModel::ZoomWindowModel(QImage picture, QPoint startCentre)
    : picture_(std::move(picture)), centre_(startCentre) {
  // Drawing in the constructor makes Pictures() valid right after construction.
  Draw(centre_);
}

// The centre is passed in, not stored, so a press or move can draw elsewhere without changing
// centre_.
void ZoomWindowModel::Draw(QPoint centre) { pictures_ = imaging::DrawZoom(picture_, centre, magnification_); }

void ZoomWindowModel::SetMagnification(int magnification) {
  // Redraws at the stored centre, not at the last tracked point.
  magnification_ = std::clamp(magnification, imaging::kZoomMinMagnification, imaging::kZoomMaxMagnification);
  Draw(centre_);
}

void ZoomWindowModel::Press(QPoint preview) {
  tracking_ = true;
  // A press draws at the pressed point, but the centre changes only on release.
  Draw(preview);
}

void ZoomWindowModel::Move(QPoint preview) {
  if (tracking_) Draw(preview);
}

void ZoomWindowModel::Release(QPoint preview) {
  // A release draws nothing; the picture stays as the last press or move drew it.
  centre_ = preview;
  tracking_ = false;
}

void ZoomWindowModel::DoubleClick() { SetMagnification(imaging::ZoomNextMagnification(magnification_)); }

QSize ZoomWindowModel::WindowSize(QSize screen) {
  // Rounded half-even: for example, a 1366 × 768 screen gives 1229.4 → 1229 and 691.2 → 691.
  return {static_cast<int>(RoundHalfEven(0.9 * screen.width())), static_cast<int>(RoundHalfEven(0.9 * screen.height()))};
}

}  // namespace zep::child
