/*
 * Connects one viewer's widgets to a MeasurementToolModel and adds two dialogs: one asks for a
 * measurement's name, the other edits the rectangle size through a RectangleDialogModel. The child
 * model's press, move and release signals go to the tool model with the current layer size. The
 * tool model's changed signal copies its panel texts into the labels and repaints img2.
 * UpdateReadouts sends the six values back to the child model through SetReadouts. The tool model
 * holds references to the density mode and active distance in context_, and slot store, recall and
 * delete work on the child model's own record and then save it against the current record.
 */
#include "viewer/analysis/MeasurementWindows.h"

#include "common/Dialogs.h"
#include "common/IniFile.h"
#include "viewer/analysis/SlotStore.h"
#include "viewer/child/ChildModel.h"
#include "viewer/child/ChildWidgets.h"
#include "viewer/child/UnitChild.h"
#include "viewer/child/ViewerRules.h"
#include "viewer/data/PicInfo.h"
#include "viewer/main/ProgramState.h"
#include "viewer/main/UnitGlobal.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace zep::analysis {
namespace {

// Uses the viewer's translation context "TfrmChild", so these texts share its translations.
QString Tr(const char* text) { return QCoreApplication::translate("TfrmChild", text); }

// 11826228: the dark blue of the read-out captions.
const QColor kDarkBlue(0x34, 0x74, 0xB4);
// Settings section read by SelectTool (keys "a" and "y") and used by RectangleDialogModel::Load
// and Save.
const QString kSection = QStringLiteral("Rectangle");

// Brace order follows ALines, not LineSet: row1, col1, col2, row2.
ALines LinesOf(const child::LineSet& l) { return ALines{l.row1, l.col1, l.col2, l.row2}; }

// Indexed by ReadoutRow 0 … 5 through MessenLabelName, which does no range check. A name ending in
// "TNT" has a twin label without that suffix, and ShowPanel fills the twin too.
const char* const kMeasLabels[] = {"lblMeas_TiefeTNT", "lblMeas_BreiteTNT", "lblMeas_DiagonaleTNT",
                                   "lblMeas_AreaTNT",  "lblMeas_Dichte",    "lblMeas_Pixels"};

}  // namespace

// ---------------------------------------------------------------------------------------------
// TfrmMeasure

TfrmMeasure::TfrmMeasure(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmMeasure"));
  setWindowTitle(Tr("Messung"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(Tr("Bezeichnung"), this));
  edit_ = new QLineEdit(this);
  edit_->setObjectName(QStringLiteral("edtMessungsbezeichnung"));
  layout->addWidget(edit_);
  auto* row = new QHBoxLayout;
  auto* cancel = new QPushButton(Tr("Abbruch"), this);
  cancel->setObjectName(QStringLiteral("btnAbbruch"));
  auto* ok = new QPushButton(Tr("OK"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  // Enter in the line edit accepts through returnPressed; the default flag covers Enter when the
  // focus is elsewhere.
  ok->setDefault(true);
  row->addStretch(1);
  row->addWidget(cancel);
  row->addWidget(ok);
  layout->addLayout(row);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(edit_, &QLineEdit::returnPressed, this, &QDialog::accept);
}

// Gives nullopt when the dialog is cancelled or closed. Otherwise gives the edit's text, which may
// be empty.
std::optional<QString> TfrmMeasure::Ask() {
  edit_->setFocus();
  if (exec() != QDialog::Accepted) return std::nullopt;
  return edit_->text();
}

// ---------------------------------------------------------------------------------------------
// TfrmRechteckform

TfrmRechteckform::TfrmRechteckform(RectangleDialogModel& model, const QImage& image, int language, QWidget* parent)
    : QDialog(parent), model_(model), image_(image) {
  setObjectName(QStringLiteral("frmRechteckform"));
  // Language 0 uses the literal with umlauts; every other language goes through the ASCII text and
  // translation.
  setWindowTitle(language == 0 ? QStringLiteral("Rechteckgröße") : Tr("Rechteckgroesse"));
  auto* layout = new QGridLayout(this);
  auto* group = new QGroupBox(language == 0 ? QStringLiteral("Fläche") : Tr("Flaeche"), this);
  group->setObjectName(QStringLiteral("rgRechteckflaeche"));
  auto* groupLayout = new QVBoxLayout(group);
  // The position i in this list is the area index handed to ChooseArea and compared with AreaIndex
  // in Show, so the order must match the model's areas.
  static const char* const kItems[] = {"0.5 mm²", "1.0 mm²", "2.0 mm²", "4.0 mm²", "6.0 mm²", "8.0 mm²", "10 mm²"};
  for (int i = 0; i < 7; ++i) {
    auto* item = new QRadioButton(QString::fromUtf8(kItems[i]), group);
    item->setObjectName(QStringLiteral("rgRechteckflaeche%1").arg(i));
    areas_.push_back(item);
    groupLayout->addWidget(item);
    // Each control only changes the model; Show then redraws every control from the model.
    connect(item, &QRadioButton::clicked, this, [this, i] {
      model_.ChooseArea(i);
      Show();
    });
  }
  layout->addWidget(group, 0, 0, 3, 1);

  preview_ = new QLabel(this);
  preview_->setObjectName(QStringLiteral("imgRechteckPreview"));
  preview_->setFixedSize(512, 192);
  preview_->setScaledContents(true);
  layout->addWidget(preview_, 0, 1, 1, 4);

  bar_ = new QScrollBar(Qt::Horizontal, this);
  bar_->setObjectName(QStringLiteral("sbRechteckForm"));
  bar_->setRange(1, 100);
  layout->addWidget(bar_, 1, 1, 1, 4);
  connect(bar_, &QScrollBar::valueChanged, this, [this](int position) {
    // Skips the model call when the bar already shows the model's position.
    if (position == model_.Position()) return;
    model_.SetPosition(position);
    Show();
  });

  auto* values = new QHBoxLayout;
  values->addWidget(new QLabel(Tr("Tiefe:"), this));
  depth_ = new QLabel(this);
  depth_->setObjectName(QStringLiteral("lblTiefeWert"));
  values->addWidget(depth_);
  values->addSpacing(20);
  values->addWidget(new QLabel(Tr("Breite:"), this));
  lateral_ = new QLabel(this);
  lateral_->setObjectName(QStringLiteral("lblBreiteWert"));
  values->addWidget(lateral_);
  values->addStretch(1);
  for (int n = 1; n <= 3; ++n) {
    auto* preset = new QToolButton(this);
    preset->setObjectName(QStringLiteral("btnRechteckStore%1").arg(n));
    preset->setText(QString::number(n));
    // Presets react to the button that was released (left loads, right stores), which the
    // eventFilter reads.
    preset->installEventFilter(this);
    presets_.push_back(preset);
    values->addWidget(preset);
  }
  auto* next = new QPushButton(Tr("Weiter"), this);
  next->setObjectName(QStringLiteral("btnWeiter"));
  connect(next, &QPushButton::clicked, this, &QDialog::accept);
  values->addWidget(next);
  layout->addLayout(values, 2, 1, 1, 4);
  Show();
}

// Mirrors the model into all widgets. An AreaIndex outside 0 … 6 leaves every radio button
// unchecked.
void TfrmRechteckform::Show() {
  const int index = model_.AreaIndex();
  for (int i = 0; i < int(areas_.size()); ++i) areas_[std::size_t(i)]->setChecked(i == index);
  {
    // Blocks valueChanged so that setting the bar here does not call back into SetPosition and
    // Show.
    const QSignalBlocker blocker(bar_);
    bar_->setValue(model_.Position());
  }
  depth_->setText(QString::number(model_.DepthSide()));
  lateral_->setText(QString::number(model_.Lateral()));
  preview_->setPixmap(QPixmap::fromImage(model_.Preview(image_)));
  for (int n = 1; n <= 3; ++n) presets_[std::size_t(n - 1)]->setToolTip(model_.PresetHint(n));
}

// The release on a preset is consumed, so setDown(false) is needed to lift the button. A release
// of any other mouse button only redraws. All other events go to QDialog.
bool TfrmRechteckform::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    for (int n = 1; n <= 3; ++n) {
      if (watched != presets_[std::size_t(n - 1)]) continue;
      const auto button = static_cast<QMouseEvent*>(event)->button();
      if (button == Qt::LeftButton) model_.LoadPreset(n);
      if (button == Qt::RightButton) model_.StorePreset(n);
      presets_[std::size_t(n - 1)]->setDown(false);
      Show();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// The connection of a viewer

MeasurementConnection::MeasurementConnection(child::TfrmChild& viewer, const ViewerContext& context)
    : QObject(&viewer), viewer_(viewer), model_(viewer.Model()), context_(context) {
  // The model keeps the record and the two ints from context_ by reference, so its writes to
  // DichteView and activeDistance land in the settings and session that context_ refers to.
  tools_ = std::make_unique<MeasurementToolModel>(context_.current, context_.settings.DichteView,
                                                  context_.session.activeDistance, context_.settings.Language,
                                                  context_.dialogs);
  // StoreSlot and OpenRectangleDialog open their dialogs only through these two callables, so
  // assigning new callables replaces the dialogs.
  askName = [this]() -> std::optional<QString> {
    TfrmMeasure dialog(&viewer_);
    return dialog.Ask();
  };
  editRectangle = [this](RectangleDialogModel& rectangle, const QImage& image) {
    TfrmRechteckform dialog(rectangle, image, context_.settings.Language, &viewer_);
    dialog.exec();
  };

  EnableTools();
  // Slot buttons are filtered so that a right release deletes the slot. Left releases pass on to
  // the viewer's own slotRequested signal.
  for (int n = 1; n <= TPicInfo::kSlots; ++n)
    if (QToolButton* slot = Button(QStringLiteral("SpeedButton%1").arg(n).toLatin1().constData())) {
      slot->setEnabled(true);
      slot->installEventFilter(this);
    }
  // A right release on the rectangle button selects tool 1 and opens the size dialog (see
  // eventFilter).
  if (QToolButton* rect = Button("btnMeas_Rect")) rect->installEventFilter(this);
  // Only captions 0 … 2 (depth, width, diagonal) choose a distance, so eventFilter reads a single
  // trailing digit.
  for (int row = 0; row < 3; ++row)
    if (auto* caption = viewer_.findChild<QLabel*>(QStringLiteral("pnlReadouts_2Caption%1").arg(row)))
      caption->installEventFilter(this);
  // The three-distance tool's angle and caption are longer than the panel is wide.
  for (int row = 0; row < 6; ++row) {
    if (auto* caption = viewer_.findChild<QLabel*>(QStringLiteral("pnlReadouts_2Caption%1").arg(row)))
      caption->setWordWrap(true);
    if (auto* value = viewer_.findChild<QLabel*>(MessenLabelName(row))) value->setWordWrap(true);
  }

  // The distribution picture is a scaled label laid over the whole frame; ShowDistribution toggles
  // the frame's visibility.
  if (auto* frame = viewer_.findChild<QWidget*>(QStringLiteral("Img32Werteverteilung"))) {
    distribution_ = new QLabel(frame);
    distribution_->setObjectName(QStringLiteral("Img32WerteverteilungBild"));
    distribution_->setScaledContents(true);
    distribution_->setGeometry(QRect(QPoint(0, 0), frame->size()));
    distribution_->installEventFilter(this);
  }
  // img2 paints the tool model's drawing on top of the scan under the key "measurements".
  if (auto* img2 = viewer_.findChild<child::ScanImage*>(QStringLiteral("img2")))
    img2->SetOverlay(QStringLiteral("measurements"), [this](QPainter& painter, QSize) { PaintDrawing(painter, tools_->Drawing()); });
  BuildMenus();

  connect(&viewer_, &child::TfrmChild::measurementToolRequested, this, [this](int tool) {
    // The volume and the automatic contour come with the 3D series and the contour module.
    if (tool == kToolVolume || tool == kToolContour) return;
    // A negative tool code is the clear request. SelectTool(kToolLength) runs only when the user
    // confirmed, and it also syncs the buttons and read-outs.
    if (tool < 0) {
      if (tools_->Clear()) SelectTool(kToolLength);
      return;
    }
    SelectTool(tool);
  });
  connect(&viewer_, &child::TfrmChild::slotRequested, this, &MeasurementConnection::SlotReleased);
  connect(&viewer_, &child::TfrmChild::menuItemRequested, this, [this](const QString& caption) {
    if (caption == QLatin1String("Rechteckgroesse")) OpenRectangleDialog();
  });
  connect(&model_, &child::ChildModel::readoutsDue, this, &MeasurementConnection::UpdateReadouts);
  connect(&model_, &child::ChildModel::readoutsChanged, this, &MeasurementConnection::ShowPanel);
  connect(&model_, &child::ChildModel::pageChanged, this, [this] { ShowSlotButtons(); });
  // The layer size comes with every event, so screen pixels always refer to the control's current
  // size. The X-scan pair is set before the press so the model sees it for this stroke.
  connect(&model_, &child::ChildModel::measureScreenPress, this, [this](QPoint screen, QSize control, Qt::MouseButton b) {
    tools_->SetLayer(control);
    tools_->SetXScan(model_.HasXCompanion() && tools_->Tool() == kToolFreeForm, model_.ButtonState().xView);
    tools_->Press(screen, b);
  });
  connect(&model_, &child::ChildModel::measureScreenMove, this, [this](QPoint screen, QSize control) {
    tools_->SetLayer(control);
    tools_->Move(screen);
  });
  connect(&model_, &child::ChildModel::measureScreenRelease, this,
          [this](QPoint screen, QSize, Qt::MouseButton b) { tools_->Release(screen, b); });
  // With the free-form tool, the class lines are copied into the current record before the panel
  // shows them; SaveAreaText in PopupPolygon exports that record field.
  connect(tools_.get(), &MeasurementToolModel::changed, this, [this] {
    if (tools_->Tool() == kToolFreeForm) context_.current.AreaClassText = tools_->FreeForm().classLines;
    ShowPanel();
    if (auto* img2 = viewer_.findChild<child::ScanImage*>(QStringLiteral("img2"))) img2->update();
  });
  ShowSlotButtons();
  UpdateReadouts();
}

MeasurementConnection::~MeasurementConnection() = default;

// Returns nullptr when no tool button has that name; every caller checks.
QToolButton* MeasurementConnection::Button(const char* name) const {
  return viewer_.findChild<QToolButton*>(QString::fromLatin1(name));
}

void MeasurementConnection::BuildMenus() {
  // TntPopupDichte: the two groups of the density display mode on the density labels.
  popupDichte_ = new QMenu(&viewer_);
  popupDichte_->setObjectName(QStringLiteral("TntPopupDichte"));
  struct Item {
    const char* text;
    int tag;
  };
  // Tags 1, 2 and 4 form the first group and 8, 16 and 32 the second; a separator goes before tag
  // 8. "&&" shows a literal ampersand in the menu.
  static const Item kItems[] = {{"Absolut", 1},    {"Prozentual", 2},    {"Absolut && Prozentual", 4},
                                {"Ganzzahlig", 8}, {"1 Kommastelle", 16}, {"2 Kommastellen", 32}};
  auto* group1 = new QActionGroup(popupDichte_);
  auto* group2 = new QActionGroup(popupDichte_);
  // ExclusiveOptional lets the user uncheck the checked item, so a group can end up with nothing
  // checked, which gives tag 0 below.
  for (QActionGroup* group : {group1, group2}) group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  for (const Item& item : kItems) {
    if (item.tag == 8) popupDichte_->addSeparator();
    QAction* action = popupDichte_->addAction(Tr(item.text));
    action->setCheckable(true);
    action->setData(item.tag);
    (item.tag < 8 ? group1 : group2)->addAction(action);
  }
  // An action is checked when its tag equals either group's value. For example, checks {2, 16}
  // tick "Prozentual" and "1 Kommastelle".
  const auto showChecks = [this](const DensityChecks& checks) {
    for (QAction* action : popupDichte_->actions())
      if (action->isCheckable()) action->setChecked(action->data().toInt() == checks.group1 || action->data().toInt() == checks.group2);
  };
  connect(popupDichte_, &QMenu::aboutToShow, this, [this, showChecks] { showChecks(ChecksForMode(context_.settings.DichteView)); });
  // Collects the checked tags per group (0 where none), lets the model adjust them and set the
  // mode, and then shows the adjusted checks.
  connect(popupDichte_, &QMenu::triggered, this, [this, showChecks] {
    DensityChecks checks{0, 0};
    for (QAction* action : popupDichte_->actions()) {
      if (!action->isChecked()) continue;
      const int tag = action->data().toInt();
      (tag < 8 ? checks.group1 : checks.group2) = tag;
    }
    tools_->ChooseDensityItems(checks);
    showChecks(checks);
    UpdateReadouts();
  });
  // Each of these labels that exists opens the density popup at the click point.
  for (const char* name : {"lblA_Dichte", "lblMeas_Dichte", "pnlReadouts_1Caption4", "pnlReadouts_2Caption4"})
    if (auto* label = viewer_.findChild<QLabel*>(QString::fromLatin1(name))) {
      label->setContextMenuPolicy(Qt::CustomContextMenu);
      connect(label, &QWidget::customContextMenuRequested, this,
              [this, label](QPoint at) { popupDichte_->popup(label->mapToGlobal(at)); });
    }

  // PopupPolygon: the density classes of the last free-form area and their export.
  popupPolygon_ = new QMenu(&viewer_);
  popupPolygon_->setObjectName(QStringLiteral("PopupPolygon"));
  // Rebuilt on every show from the latest free-form texts. clear deletes the menu's old actions
  // together with their connections, so the export action is connected anew each time.
  connect(popupPolygon_, &QMenu::aboutToShow, this, [this] {
    popupPolygon_->clear();
    const FreeFormTexts& t = tools_->FreeForm();
    for (const QString& text : t.classItems) popupPolygon_->addAction(text);
    popupPolygon_->addSeparator();
    for (const QString& text : t.ratioItems) popupPolygon_->addAction(text);
    popupPolygon_->addSeparator();
    QAction* exportValues = popupPolygon_->addAction(Tr("Export values"));
    exportValues->setObjectName(QStringLiteral("Export values"));
    connect(exportValues, &QAction::triggered, this, [this] { context_.current.SaveAreaText(); });
  });
  if (QToolButton* poly = Button("btnMeas_Poly")) {
    poly->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(poly, &QWidget::customContextMenuRequested, this,
            [this, poly](QPoint at) { popupPolygon_->popup(poly->mapToGlobal(at)); });
  }

  // PopupWerteverteilung: how the distribution is drawn.
  popupWerteverteilung_ = new QMenu(&viewer_);
  popupWerteverteilung_->setObjectName(QStringLiteral("PopupWerteverteilung"));
  auto* kinds = new QActionGroup(popupWerteverteilung_);
  static const char* const kKinds[] = {"Logarithmisch", "Relativ", "Absolut"};
  for (int kind = 0; kind < 3; ++kind) {
    QAction* action = popupWerteverteilung_->addAction(Tr(kKinds[kind]));
    action->setObjectName(QString::fromLatin1(kKinds[kind]));
    action->setCheckable(true);
    action->setChecked(kind == 0);
    kinds->addAction(action);
    // The cast takes the list position as the DistributionKind, so kKinds must follow the enum's
    // order; kind 0 is checked to match the model's default Logarithmisch.
    connect(action, &QAction::triggered, this,
            [this, kind] { tools_->SetDistributionKind(static_cast<DistributionKind>(kind)); });
  }
  if (distribution_) {
    distribution_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(distribution_, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { popupWerteverteilung_->popup(distribution_->mapToGlobal(at)); });
  }

  // "Rechteckgroesse" of PopupMessen, shown with the rectangle tool.
  for (QAction* item : viewer_.findChildren<QAction*>(QStringLiteral("Rechteckgroesse"))) {
    item->setEnabled(true);
    item->setVisible(false);
  }
}

// ---------------------------------------------------------------------------------------------
// Tools and read-outs

void MeasurementConnection::SelectTool(int tool) {
  // Re-reads the rectangle area "a" (default 1000000) and "y" (default 1000) on every selection,
  // so changes made in the dialog apply to the next selection.
  const IniFile settings(context_.paths.settingsFile);
  const RectangleSize rectangle = RectangleFromArea(settings.ReadInteger(kSection, QStringLiteral("a"), 1000000),
                                                    settings.ReadInteger(kSection, QStringLiteral("y"), 1000));
  // A hidden or unsized img2 leaves the model's earlier layer size in place (initially 1024 ×
  // 384).
  if (auto* img2 = viewer_.findChild<QWidget*>(QStringLiteral("img2")); img2 && !img2->size().isEmpty())
    tools_->SetLayer(img2->size());
  const int selected = tools_->SelectTool(tool, rectangle);
  model_.SetMeasurementTool(selected);
  // Only checkable buttons that carry a "Tag" property take part: the one whose tag equals the
  // selected tool is checked and the others are unchecked.
  for (QToolButton* button : viewer_.findChild<QWidget*>(QStringLiteral("pnlRight_2"))->findChildren<QToolButton*>()) {
    const QVariant tag = button->property("Tag");
    if (tag.isValid() && button->isCheckable()) button->setChecked(tag.toInt() == selected);
  }
  if (auto* pad = viewer_.findChild<QWidget*>(QStringLiteral("PanelLines"))) pad->setVisible(tools_->ShowsArrowPad());
  // The contour panel is only hidden here, never shown.
  if (auto* magnetic = viewer_.findChild<QWidget*>(QStringLiteral("PnlMagnetic")))
    if (selected != kToolContour) magnetic->hide();
  for (QAction* item : viewer_.findChildren<QAction*>(QStringLiteral("Rechteckgroesse"))) item->setVisible(selected == kToolRectangle);
  ShowSlotButtons();
  UpdateReadouts();
}

// The lines and three-distance tools are always enabled; the drawing tools and Clear follow
// DrawingToolsEnabled.
void MeasurementConnection::EnableTools() {
  for (const char* name : {"btnMeas_Line", "btnMeas_skinthickness1"})
    if (QToolButton* button = Button(name)) button->setEnabled(true);
  // M-mode scans measure with the lines only (known once the viewer holds its scan).
  for (const char* name : {"btnMeas_Rect", "btnMeas_Poly", "btnSelect", "btnLine", "btnM_Clear"})
    if (QToolButton* button = Button(name)) button->setEnabled(model_.DrawingToolsEnabled());
}

// On page A, the diagonal and area are optional and fall back to the values already shown. On
// Messen, tools 0 and 8 recompute the four lines into the panel, and then the panel values go to
// the child model. Other pages only get EnableTools.
void MeasurementConnection::UpdateReadouts() {
  EnableTools();
  const child::Page page = model_.CurrentPage();
  const int mode = model_.DisplayMode();
  const int densityMode = context_.settings.DichteView;
  if (page == child::Page::A) {
    const FourLineReadouts r =
        EvaluateFourLines(context_.current, {LinesOf(model_.ALines()), LinePage::A, model_.ButtonState().sumA, mode, densityMode});
    const child::Readouts& before = model_.CurrentReadouts();
    model_.SetReadouts({r.depth, r.width, r.diagonal.value_or(before.diagonal), r.area.value_or(before.area), r.density,
                        r.pixelCount});
    return;
  }
  if (page != child::Page::Messen) return;
  if (model_.MeasurementTool() == kToolLines || model_.MeasurementTool() == 8)
    tools_->ShowFourLines(EvaluateFourLines(context_.current, {LinesOf(model_.MLines()), LinePage::Messen, false, mode, densityMode}));
  const auto& v = tools_->Texts().values;
  model_.SetReadouts({v[0], v[1], v[2], v[3], v[4], v[5]});
}

QString MeasurementConnection::MessenLabelName(int row) const { return QString::fromLatin1(kMeasLabels[row]); }

// The caption with index redCaption is red and all the others dark blue, so a redCaption of -1
// colours none red.
void MeasurementConnection::ShowPanel() {
  const PanelTexts& t = tools_->Texts();
  for (int row = 0; row < 6; ++row) {
    if (auto* caption = viewer_.findChild<QLabel*>(QStringLiteral("pnlReadouts_2Caption%1").arg(row))) {
      caption->setText(t.captions[std::size_t(row)]);
      QPalette palette = caption->palette();
      palette.setColor(QPalette::WindowText, row == t.redCaption ? QColor(Qt::red) : kDarkBlue);
      caption->setPalette(palette);
    }
    const QString name = MessenLabelName(row);
    if (auto* value = viewer_.findChild<QLabel*>(name)) value->setText(t.values[std::size_t(row)]);
    // For example, "lblMeas_TiefeTNT" also fills "lblMeas_Tiefe"; "lblMeas_Dichte" has no twin.
    if (name.endsWith(QLatin1String("TNT")))
      if (auto* twin = viewer_.findChild<QLabel*>(name.chopped(3))) twin->setText(t.values[std::size_t(row)]);
  }
  ShowDistribution();
}

void MeasurementConnection::ShowDistribution() {
  if (!distribution_) return;
  QWidget* frame = distribution_->parentWidget();
  // The frame is visible only on the Messen page; the picture is rebuilt only while the
  // distribution is visible.
  frame->setVisible(tools_->DistributionVisible() && model_.CurrentPage() == child::Page::Messen);
  if (tools_->DistributionVisible()) distribution_->setPixmap(QPixmap::fromImage(tools_->DistributionImage()));
}

bool MeasurementConnection::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonRelease) return QObject::eventFilter(watched, event);
  const auto button = static_cast<QMouseEvent*>(event)->button();
  const QString name = watched->objectName();
  if (name.startsWith(QLatin1String("SpeedButton")) && button == Qt::RightButton) {
    // "SpeedButton7".mid(11) gives 7. A suffix that is not a number gives 0, which SlotReleased
    // rejects.
    SlotReleased(name.mid(11).toInt(), Qt::RightButton);
    return true;
  }
  if (name == QLatin1String("btnMeas_Rect") && button == Qt::RightButton) {
    SelectTool(kToolRectangle);
    OpenRectangleDialog();
    return true;
  }
  if (watched == distribution_ && button == Qt::LeftButton) {
    tools_->ExportDistribution();
    return true;
  }
  // name.right(1) is the row digit; only captions 0 … 2 get this filter.
  if (name.startsWith(QLatin1String("pnlReadouts_2Caption")) && button == Qt::LeftButton) {
    tools_->CaptionClicked(name.right(1).toInt());
    return true;
  }
  return QObject::eventFilter(watched, event);
}

// The dialog's result is not checked: the edited size is saved to the settings and applied to the
// tool model even when the dialog was closed without "Weiter".
void MeasurementConnection::OpenRectangleDialog() {
  const IniFile settings(context_.paths.settingsFile);
  RectangleDialogModel rectangle(context_.current.Depth);
  rectangle.Load(settings);
  editRectangle(rectangle, model_.ScanBitmap());
  rectangle.Save(settings);
  tools_->SetRectangleSize(rectangle.Size());
}

// ---------------------------------------------------------------------------------------------
// Slots

void MeasurementConnection::ShowSlotButtons() {
  // Button n shows slot index n - 1; a used slot is drawn flat and has its stored name as tooltip.
  const TPicInfo& own = model_.Own();
  for (int n = 1; n <= TPicInfo::kSlots; ++n) {
    QToolButton* button = Button(QStringLiteral("SpeedButton%1").arg(n).toLatin1().constData());
    if (!button) continue;
    const bool used = SlotUsed(own, n - 1);
    button->setAutoRaise(used);
    button->setToolTip(used ? own.SlotName[std::size_t(n - 1)] : QString());
  }
  // The slot panel appears only for records of type ScanType::Scan and only with the tools for
  // which ShowsSlots is true.
  if (auto* panel = viewer_.findChild<QWidget*>(QStringLiteral("pnlSlots")))
    panel->setVisible(own.TypeCode == ScanType::Scan && tools_->ShowsSlots());
}

// Left: recall a used slot, store into an empty one. Right: delete a used slot. A right click on
// an empty slot changes nothing but the button refresh.
void MeasurementConnection::SlotReleased(int n, Qt::MouseButton button) {
  if (n < 1 || n > TPicInfo::kSlots) return;
  const bool used = SlotUsed(model_.Own(), n - 1);
  if (button == Qt::LeftButton) {
    if (used)
      RecallSlot(n);
    else
      StoreSlot(n);
  } else if (button == Qt::RightButton && used) {
    DeleteSlot(n);
  }
  ShowSlotButtons();
}

// Fills every field whatever the tool, so the slot store gets all of them. Tool 8 is stored as the
// lines tool, and line ends are converted to image cells at the current layer size.
SlotMeasurement MeasurementConnection::CurrentMeasurement() const {
  SlotMeasurement m;
  m.tool = tools_->Tool();
  if (m.tool == 8) m.tool = kToolLines;
  m.lines = LinesOf(model_.MLines());
  m.rectangle = tools_->RectangleInCells();
  m.lineStart = child::ScreenToImage(tools_->LineStart(), tools_->Layer());
  m.lineEnd = child::ScreenToImage(tools_->LineEnd(), tools_->Layer());
  m.densityText = tools_->Texts().values[kRowDensity];
  m.points = tools_->PointList();
  m.layer = tools_->Layer();
  m.contourLeft = context_.current.ContourSensLeft;
  m.contourRight = context_.current.ContourSensRight;
  m.densityFrom = int(context_.current.DensityFrom);
  m.densityTo = int(context_.current.DensityTo);
  return m;
}

void MeasurementConnection::StoreSlot(int n) {
  if (const auto name = askName()) {
    // The phase line is stored only while the smooth line is on, and the loop frame only for scans
    // with a loop; otherwise each is 0.
    const SlotDisplay display{model_.DisplayMode(), model_.ButtonState().smoothLine ? model_.PhaseLine() : 0,
                              model_.HasScanLoop() ? model_.LoopFrame() : 0};
    analysis::StoreSlot(model_.Own(), n, *name, CurrentMeasurement(), display);
  }
  // Saved after "Abbruch" as well.
  SaveChange();
}

void MeasurementConnection::SaveChange() {
  SaveSlotChange(model_.Own(), context_.current, context_.settings.MessExport);
  // The current record holds the own copy as saved; the display mode's processing follows.
  model_.Activate();
}

void MeasurementConnection::DeleteSlot(int n) {
  // A No keeps the slot and skips the save.
  if (!context_.dialogs.Confirm(DeleteQuestion(model_.Own(), n))) return;
  analysis::DeleteSlot(model_.Own(), n);
  SaveChange();
}

// The display state is restored first (phase line, loop frame, display mode, image, Messen page,
// layer size). Only then is the tool recalled, because the recalls place image cells as screen
// points on the current layer.
void MeasurementConnection::RecallSlot(int n) {
  TPicInfo& own = model_.Own();
  const SlotRecall r = analysis::RecallSlot(own, n);
  if (r.phaseLine != 0) {
    model_.SetPhaseLine(r.phaseLine);
    model_.SetSmoothLine(true);
    model_.SetSmooth(true);
    model_.SetPage(child::Page::Messen);
  } else if (model_.ButtonState().smoothLine) {
    model_.SetSmoothLine(false);
  }
  if (model_.HasScanLoop() && model_.LoopFrame() != r.loopFrame) model_.LoadLoopFrame(r.loopFrame, false);
  if (r.displayMode) model_.ShowDisplayMode(*r.displayMode);
  model_.ReloadImage();
  if (model_.CurrentPage() != child::Page::Messen) model_.SetPage(child::Page::Messen);
  if (auto* img2 = viewer_.findChild<QWidget*>(QStringLiteral("img2")); img2 && !img2->size().isEmpty())
    tools_->SetLayer(img2->size());

  switch (r.kind) {
    case kToolRectangle:
      SelectTool(kToolRectangle);
      tools_->RecallRectangle(r.rectangle);
      break;
    case kToolFreeForm:
    case kToolLength: {
      SelectTool(r.kind);
      // When the point file does not load, the tool stays selected with nothing recalled.
      if (!own.LoadPointFile(n)) break;
      std::vector<QPoint> points;
      // PointLast is the last index, inclusive, so PointLast = 2 gives three points and -1 gives
      // none.
      for (int i = 0; i <= own.PointLast; ++i) points.emplace_back(own.PointX[std::size_t(i)], own.PointY[std::size_t(i)]);
      if (r.kind == kToolFreeForm)
        tools_->RecallFreeForm(points, own.PointScaleX, own.PointScaleY);
      else
        tools_->RecallPath(points, own.PointScaleX, own.PointScaleY);
      break;
    }
    case kToolDistance:
      SelectTool(kToolDistance);
      tools_->RecallDistance(r.lineStart, r.lineEnd);
      break;
    // The contour parameters go into the current record before the button click, so the click
    // works with the stored values. No SelectTool is run here.
    case kToolContour: {
      context_.current.ContourSensLeft = r.contourLeft;
      context_.current.ContourSensRight = r.contourRight;
      context_.current.DensityFrom = r.densityFrom;
      context_.current.DensityTo = r.densityTo;
      if (QToolButton* magnetic = Button("btnMeas_Magnetic"); magnetic && magnetic->isEnabled()) magnetic->click();
      break;
    }
    // Every other kind, including 0 and 9, comes back as the four cursor lines on the Messen page.
    default:
      SelectTool(kToolLines);
      model_.SetLines(child::Page::Messen, child::LineSet{r.lines.ARow1, r.lines.ACol1, r.lines.ACol2, r.lines.ARow2});
      break;
  }
  UpdateReadouts();
}

// The connection's QObject parent is the viewer, so it is deleted together with the viewer.
MeasurementConnection* ConnectMeasurements(child::TfrmChild& viewer, const ViewerContext& context) {
  return new MeasurementConnection(viewer, context);
}

}  // namespace zep::analysis
