/*
 * Builds one scan's viewer window: a toolbar, header panels (scan-loop stepper, soft TGC, gain and
 * depth label), three tab pages each with a ScanImage and two rulers, and the popup menus, all
 * connected to a ChildModel the window owns and a ScanLoopModel built on it. Controls and image
 * mouse events call the model; the model's change signals call the Show methods, which copy
 * pictures, lines, plot data, button states and labels into the controls. Picture and lines go
 * only to the image of the page on show. Keys from any child pass through the event filter into
 * the model first, and the zoom, adjustment and scan-loop dialogs run modally between matching
 * model calls.
 */
#include "viewer/child/UnitChild.h"

#include "common/Dialogs.h"
#include "viewer/child/AdjustmentWindows.h"
#include "viewer/child/ChildWidgets.h"
#include "viewer/child/ScanLoopWindow.h"
#include "viewer/main/UnitGlobal.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <qcustomplot.h>

namespace zep::child {


namespace {

// Toolbar pictures are square, this many pixels on each side.
constexpr int kToolbarPicture = 42;
// The fixed width of lateral rulers and of the colour strip, and the fixed height of depth rulers.
constexpr int kRulerThickness = 12;
constexpr int kRightPanelA = 170;
constexpr int kRightPanelMessen = 177;
constexpr int kMagneticPanelWidth = 176;
constexpr int kGainLabelWidth = 80;
constexpr int kScanLoopPanelWidth = 110;
constexpr int kScanLoopGap = 60;
constexpr int kTGCPanelWidth = 150;
// A press can arm the single-shot zoom timer; it fires once after this many milliseconds.
constexpr int kZoomTimerMs = 1000;
// While the adjustment dialog is open the model gets a tick at this interval.
constexpr int kAdjustmentTimerMs = 500;
constexpr int kMinimumPlotHeight = 50;
// The Tumor panel's preferred place on the B page; ShowTumorPanel pulls it inside smaller pages.
const QPoint kTumorPanelPlace(968, 232);
const QSize kTumorPanelSize(217, 209);
// 11826228: the dark blue of the read-out captions and of lblGainTiefe after the dialog.
const QColor kDarkBlue(0x34, 0x74, 0xB4);

QString Tr(const char* text) { return QCoreApplication::translate("TfrmChild", text); }

// Tile colours of the toolbar's groups: scan data, display modes, evaluations, closing.
const QColor kDataTile(70, 110, 150);
// kModeTile marks the display-mode buttons (X, ScanLoop, B, HF, Hilbert, phase, sum).
const QColor kModeTile(40, 120, 80);
const QColor kEvaluationTile(150, 100, 40);
const QColor kCloseTile(160, 50, 50);

// The items of the popup menus whose evaluations come with other modules.
const char* const kPictureMenuLater[] = {"Hautvolumen (automatisch)", "Einstellungen Hautdicke (automatisch)",
                                         "Epidermisdicke (automatisch)", "Veterinaer", "Glaetten", "Spratzer",
                                         "Elastizitaetsauswertung"};
// Each caption becomes a disabled item whose object name is the untranslated caption, so
// ApplyReducedViewer can hide it by that name.
const char* const kMessenMenuLater[] = {"Hautvolumen (automatisch)", "Epidermisdicke (automatisch)", "Veterinaer",
                                        "Volumenmessung ab diesem Scan", "Volumenmessung beenden", "Rechteckgroesse"};

}  // namespace

TfrmChild::TfrmChild(const ViewerContext& context, const QString& caption, int seriesIndex, const QString& scanPath,
                     ViewerHost* host, QWidget* parent)
    : QWidget(parent), context_(context) {
  setObjectName(QStringLiteral("frmChild"));
  setWindowTitle(caption);
  // model_ is made first because the scan-loop model and every connection below refer to it.
  model_ = std::make_unique<ChildModel>(context, scanPath, seriesIndex, host);
  loop_ = std::make_unique<ScanLoopModel>(*model_, context.dialogs);

  zoomTimer_ = new QTimer(this);
  zoomTimer_->setObjectName(QStringLiteral("ZoomTimer"));
  // Single-shot, so an armed zoom calls ZoomTimerElapsed once and then waits for the next press.
  zoomTimer_->setSingleShot(true);
  zoomTimer_->setInterval(kZoomTimerMs);
  connect(zoomTimer_, &QTimer::timeout, this, [this] { model_->ZoomTimerElapsed(); });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* header = new QWidget(this);
  header->setObjectName(QStringLiteral("pnlHeader"));
  auto* headerLayout = new QHBoxLayout(header);
  headerLayout->setContentsMargins(0, 0, 2, 0);
  headerLayout->setSpacing(0);
  layout->addWidget(header);
  tbMain_ = new QToolBar(header);
  tbMain_->setObjectName(QStringLiteral("tbMain"));
  tbMain_->setIconSize(QSize(kToolbarPicture, kToolbarPicture));
  headerLayout->addWidget(tbMain_);
  headerLayout->addStretch(1);
  // The toolbar and header panels must exist before the layout adds pnlTGC_, pnlScanLoop_ and
  // lblGainTiefe_ below.
  BuildToolbar();
  BuildHeaderPanels();
  headerLayout->addWidget(pnlTGC_);
  headerLayout->addWidget(pnlScanLoop_);
  // The scan-loop panel keeps its distance from the gain label when that is shown.
  auto* gap = new QWidget(header);
  gap->setObjectName(QStringLiteral("pnlGainGap"));
  gap->setFixedWidth(kScanLoopGap);
  gap->setVisible(model_->ShowsGainDepth());
  headerLayout->addWidget(gap);
  headerLayout->addWidget(lblGainTiefe_);
  // Pages come before menus, because BuildMenus attaches popups to the page images and to toolbar
  // buttons.
  BuildPages();
  layout->addWidget(pctrlMain_, 1);
  BuildMenus();

  connect(model_.get(), &ChildModel::pictureChanged, this, &TfrmChild::ShowPicture);
  connect(model_.get(), &ChildModel::rulersChanged, this, &TfrmChild::ShowRulers);
  connect(model_.get(), &ChildModel::linesChanged, this, &TfrmChild::ShowLines);
  connect(model_.get(), &ChildModel::plotChanged, this, &TfrmChild::ShowPlot);
  connect(model_.get(), &ChildModel::buttonsChanged, this, &TfrmChild::ShowButtons);
  connect(model_.get(), &ChildModel::labelsChanged, this, &TfrmChild::ShowLabels);
  connect(model_.get(), &ChildModel::readoutsChanged, this, &TfrmChild::ShowReadouts);
  connect(model_.get(), &ChildModel::pageChanged, this, &TfrmChild::ShowPage);
  connect(model_.get(), &ChildModel::skinAnalysisRequested, this, &TfrmChild::skinAnalysisRequested);
  // The title also goes to the enclosing MDI frame, when there is one, since that frame shows its
  // own title.
  connect(model_.get(), &ChildModel::captionChanged, this, [this](const QString& caption) {
    setWindowTitle(caption);
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->setWindowTitle(caption);
  });
  // Each scan-loop step refreshes the labels, so lblScanLoopPanel_ shows the model's loop label
  // afterwards.
  connect(loop_.get(), &ScanLoopModel::changed, this, &TfrmChild::ShowLabels);

  ApplyLanguage();
  // The form sees every key first, whichever of its controls has the focus.
  for (QWidget* widget : findChildren<QWidget*>()) widget->installEventFilter(this);
  // Lets the form itself hold the focus, which ShowPage gives it on the A and Messen pages.
  setFocusPolicy(Qt::StrongFocus);
}

TfrmChild::~TfrmChild() = default;

// ---------------------------------------------------------------------------------------------
// Building

QToolButton* TfrmChild::AddButton(const char* name, const QString& hint, const QString& glyph, const QColor& tile,
                                  bool checkable) {
  auto* button = new QToolButton(tbMain_);
  // The object name is the key under which SetControlVisible, ShowButtons and the event filter
  // find the button.
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(hint);
  button->setIcon(ToolbarPicture(glyph, tile, kToolbarPicture));
  button->setCheckable(checkable);
  // Clicking a toolbar button leaves the keyboard focus where it was.
  button->setFocusPolicy(Qt::NoFocus);
  // The action is kept because a widget inside a QToolBar is shown and hidden through the action
  // that addWidget returns.
  toolbarActions_[button->objectName()] = tbMain_->addWidget(button);
  buttons_[button->objectName()] = button;
  return button;
}

void TfrmChild::BuildToolbar() {
  auto* show = AddButton("btnShow", Tr("Patientendaten & Scan-Einstellungen"), QStringLiteral("Pat"), kDataTile);
  auto* print = AddButton("btnPrint", Tr("Drucken"), QStringLiteral("Dru"), kDataTile);
  auto* preview = AddButton("btnPreview", Tr("Druckvorschau"), QStringLiteral("Vor"), kDataTile);
  auto* exportPicture = AddButton("btnExport", Tr("Bild exportieren"), QStringLiteral("Exp"), kDataTile);
  auto* xView = AddButton("btnXView", Tr("X-Scan"), QStringLiteral("X"), kModeTile, true);
  auto* scanLoop = AddButton("btnScanLoop", Tr("ScanLoop"), QStringLiteral("SL"), kModeTile);
  auto* camera = AddButton("btnKamera", Tr("Kamerabild"), QStringLiteral("Kam"), kDataTile);
  auto* b = AddButton("btnB", Tr("B-Bild"), QStringLiteral("B"), kModeTile, true);
  auto* hf = AddButton("btnHF", Tr("HF-Bild"), QStringLiteral("HF"), kModeTile, true);
  auto* hilbert = AddButton("btnHilbert", Tr("volle Hilbert-Transformation"), QStringLiteral("Hil"), kModeTile, true);
  auto* contour = AddButton("btnKontur", Tr("Kontur"), QStringLiteral("Kon"), kEvaluationTile);
  auto* analysis = AddButton("btnSkinAnalyse", Tr("Hautanalyse"), QStringLiteral("HA"), kEvaluationTile);
  auto* smooth = AddButton("btnSmooth", Tr("Phasenkorrektur ein/aus"), QStringLiteral("Ph"), kModeTile, true);
  cbSmoothLine_ = new QCheckBox(tbMain_);
  cbSmoothLine_->setObjectName(QStringLiteral("cbSmoothLine"));
  cbSmoothLine_->setToolTip(Tr("Positionslinie fuer Phasenkorrektur ein/aus"));
  cbSmoothLine_->setFocusPolicy(Qt::NoFocus);
  toolbarActions_[cbSmoothLine_->objectName()] = tbMain_->addWidget(cbSmoothLine_);
  auto* sumA = AddButton("btnSumA", Tr("Summen A-Bild"), QStringLiteral("Σ"), kModeTile, true);
  auto* thickness = AddButton("btnSkinThickness", Tr("Hautdicke (automatisch)"), QStringLiteral("HD"), kEvaluationTile, true);
  auto* close = AddButton("btnClose", Tr("Diesen Scan schliessen"), QStringLiteral("✕"), kCloseTile);

  // Controls of other modules: present, disabled, each with its signal.
  for (QToolButton* later : {show, print, preview, exportPicture, camera, contour, analysis, thickness})
    later->setEnabled(false);
  connect(show, &QToolButton::clicked, this, &TfrmChild::patientDataRequested);
  connect(print, &QToolButton::clicked, this, &TfrmChild::printRequested);
  connect(preview, &QToolButton::clicked, this, &TfrmChild::previewRequested);
  connect(exportPicture, &QToolButton::clicked, this, &TfrmChild::exportRequested);
  connect(camera, &QToolButton::clicked, this, &TfrmChild::cameraRequested);
  connect(contour, &QToolButton::clicked, this, &TfrmChild::contourRequested);
  connect(analysis, &QToolButton::clicked, this, &TfrmChild::skinAnalysisRequested);
  connect(thickness, &QToolButton::clicked, this, &TfrmChild::skinThicknessRequested);

  // X view, scan loop and camera appear only when the model finds their data; skin thickness stays
  // hidden until ApplyReducedViewer decides.
  SetControlVisible(xView->objectName(), model_->HasXCompanion());
  SetControlVisible(scanLoop->objectName(), model_->HasScanLoop());
  SetControlVisible(camera->objectName(), model_->HasCameraPicture());
  SetControlVisible(thickness->objectName(), false);
  connect(xView, &QToolButton::clicked, this, [this](bool pressed) { model_->SetXView(pressed); });
  connect(scanLoop, &QToolButton::clicked, this, &TfrmChild::OpenScanLoopDialog);
  connect(b, &QToolButton::clicked, this, [this] { model_->PressB(); });
  connect(hf, &QToolButton::clicked, this, [this] { model_->PressHF(); });
  // Checkable buttons hand their new state to the model; B and HF are plain presses and the model
  // decides which mode ends up checked.
  connect(hilbert, &QToolButton::clicked, this, [this](bool pressed) { model_->SetHilbert(pressed); });
  connect(smooth, &QToolButton::clicked, this, [this](bool pressed) { model_->SetSmooth(pressed); });
  connect(cbSmoothLine_, &QCheckBox::clicked, this, [this](bool checked) { model_->SetSmoothLine(checked); });
  connect(sumA, &QToolButton::clicked, this, [this](bool pressed) { model_->SetSumA(pressed); });
  connect(close, &QToolButton::clicked, this, &TfrmChild::CloseViewer);
  // Right presses and releases that the buttons do not report.
  for (QToolButton* button : {b, hf, close, show}) button->installEventFilter(this);
}

void TfrmChild::BuildHeaderPanels() {
  // Builds the scan-loop stepper, the soft-TGC panel and the gain/depth label, which the
  // constructor then places in the header row.
  pnlScanLoop_ = new QFrame(this);
  pnlScanLoop_->setObjectName(QStringLiteral("pnlScanLoop"));
  pnlScanLoop_->setFixedWidth(kScanLoopPanelWidth);
  auto* loopLayout = new QHBoxLayout(pnlScanLoop_);
  loopLayout->setContentsMargins(2, 2, 2, 2);
  lblScanLoopPanel_ = new QLabel(model_->LoopLabel(), pnlScanLoop_);
  lblScanLoopPanel_->setObjectName(QStringLiteral("lblScanLoopPanel"));
  upDown1_ = new QSpinBox(pnlScanLoop_);
  upDown1_->setObjectName(QStringLiteral("UpDown1"));
  // −1 lets the down arrow from 0 ask PanelStep for the highest frame; 2000 is the most frames
  // that are counted.
  upDown1_->setRange(-1, kLoopFrameLimit);
  upDown1_->setValue(0);
  // 18 pixels leave room for the arrows only; the position is shown by the label beside the box.
  upDown1_->setFixedWidth(18);
  upDown1_->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  connect(upDown1_, &QSpinBox::valueChanged, this, &TfrmChild::StepScanLoopPanel);
  loopLayout->addWidget(lblScanLoopPanel_, 1);
  loopLayout->addWidget(upDown1_);
  pnlScanLoop_->setVisible(model_->HasScanLoop());

  pnlTGC_ = new QFrame(this);
  pnlTGC_->setObjectName(QStringLiteral("pnlTGC"));
  pnlTGC_->setFixedWidth(kTGCPanelWidth);
  auto* tgcLayout = new QHBoxLayout(pnlTGC_);
  tgcLayout->setContentsMargins(2, 2, 2, 2);
  auto* tgcCaption = new QLabel(QStringLiteral("sTGC"), pnlTGC_);
  QFont bold = tgcCaption->font();
  bold.setBold(true);
  tgcCaption->setFont(bold);
  lblTGCvalue_ = new QLabel(STGCPanel::InitialText(), pnlTGC_);
  lblTGCvalue_->setObjectName(QStringLiteral("lblTGCvalue"));
  upTGC_ = new QSpinBox(pnlTGC_);
  upTGC_->setObjectName(QStringLiteral("upTGC"));
  upTGC_->setRange(0, 16);
  upTGC_->setFixedWidth(18);
  // Each of the 17 positions gives both the shown text and the dB/mm value the model uses, both
  // taken from STGCPanel.
  connect(upTGC_, &QSpinBox::valueChanged, this, [this](int position) {
    lblTGCvalue_->setText(STGCPanel::ValueText(position));
    model_->SetSoftTGC(STGCPanel::DbPerMm(position));
  });
  tgcLayout->addWidget(tgcCaption);
  tgcLayout->addWidget(lblTGCvalue_, 1);
  tgcLayout->addWidget(upTGC_);
  // Visibility comes from the settings only, not from the scan.
  pnlTGC_->setVisible(context_.settings.TGCvisible);

  lblGainTiefe_ = new QLabel(this);
  lblGainTiefe_->setObjectName(QStringLiteral("lblGainTiefe"));
  lblGainTiefe_->setFixedWidth(kGainLabelWidth);
  lblGainTiefe_->setAlignment(Qt::AlignCenter);
  lblGainTiefe_->setVisible(model_->ShowsGainDepth());
  // Lets the event filter catch a right press on the label, which selects the colour pattern.
  lblGainTiefe_->installEventFilter(this);
}

// Puts one scan image and its two rulers in a grid and returns the panel; `image` is a reference
// so the caller's member is set here.
QWidget* TfrmChild::BuildImagePanel(int index, ScanImage*& image, QWidget* parent) {
  auto* panel = new QWidget(parent);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  const QString name = QStringLiteral("img%1").arg(index);
  image = new ScanImage(name, panel);
  // The lateral ruler on the left, the depth ruler below.
  StretchedImage*& width = rulers_[name + QStringLiteral("Width")];
  StretchedImage*& depth = rulers_[name + QStringLiteral("Depth")];
  width = new StretchedImage(name + QStringLiteral("Width"), panel);
  depth = new StretchedImage(name + QStringLiteral("Depth"), panel);
  grid->addWidget(width, 0, 0);
  grid->addWidget(image, 0, 1);
  grid->addWidget(depth, 1, 1);
  return panel;
}

QWidget* TfrmChild::BuildBPage() {
  // Created without a parent; addTab in BuildPages makes the tab widget its owner.
  QWidget* page = BuildImagePanel(0, img0_, nullptr);
  page->setObjectName(QStringLiteral("tabPic_BHF"));
  return page;
}

// Builds six caption/value rows whose value labels are named after the A page (panel name ending
// in 1) or the measuring page; values are stored in readoutValues_ under "<panel><row>".
QWidget* TfrmChild::BuildReadouts(const QString& name) {
  auto* box = new QWidget;
  box->setObjectName(name);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(4, 4, 4, 4);
  static const char* const kCaptions[] = {"Tiefe:", "Breite:", "Diagonale:", "Flaeche:", "Dichte:", "Pixelanzahl:"};
  // The visible labels carry the units; the hidden twins without "TNT" are what reports read.
  static const char* const kALabels[] = {"lblA_TiefeTNT", "lblA_BreiteTNT", "lblA_DiagonaleTNT",
                                         "lblA_AreaTNT",  "lblA_Dichte",    "lblA_Pixels"};
  static const char* const kMeasLabels[] = {"lblMeas_TiefeTNT", "lblMeas_BreiteTNT", "lblMeas_DiagonaleTNT",
                                            "lblMeas_AreaTNT",  "lblMeas_Dichte",    "lblMeas_Pixels"};
  // Only "pnlReadouts_1" ends in 1; every other name takes the measuring page's label names.
  const char* const* labels = name.endsWith(u'1') ? kALabels : kMeasLabels;
  int row = 0;
  for (const char* caption : kCaptions) {
    auto* label = new QLabel(WithUmlauts(Tr(caption), context_.settings.Language), box);
    label->setObjectName(name + QStringLiteral("Caption") + QString::number(row));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kDarkBlue);
    label->setPalette(palette);
    auto* value = new QLabel(box);
    value->setObjectName(QString::fromLatin1(labels[row]));
    readoutValues_[name + QString::number(row)] = value;
    grid->addWidget(label, row, 0);
    grid->addWidget(value, row, 1);
    // The suffix "TNT" is cut where present: "lblA_TiefeTNT" gets a hidden twin "lblA_Tiefe",
    // while "lblA_Dichte" has none and ShowReadouts finds no Plain entry for that row.
    const QString plain = value->objectName().chopped(value->objectName().endsWith(QLatin1String("TNT")) ? 3 : 0);
    if (plain != value->objectName()) {
      auto* twin = new QLabel(box);
      twin->setObjectName(plain);
      twin->hide();
      readoutValues_[name + QStringLiteral("Plain") + QString::number(row)] = twin;
    }
    ++row;
  }
  return box;
}

QWidget* TfrmChild::BuildAPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tabPic_A"));
  auto* row = new QHBoxLayout(page);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  splitter1_ = new QSplitter(Qt::Vertical, page);
  splitter1_->setObjectName(QStringLiteral("Splitter1"));
  // Together with the plot panel's minimum height, neither part of the splitter can be dragged to
  // nothing.
  splitter1_->setChildrenCollapsible(false);

  auto* plotPanel = new QWidget(splitter1_);
  plotPanel->setObjectName(QStringLiteral("pnlPlot"));
  plotPanel->setMinimumHeight(kMinimumPlotHeight);
  auto* plotRow = new QHBoxLayout(plotPanel);
  plotRow->setContentsMargins(0, 2, 0, 2);
  plotRow->setSpacing(0);
  img1ColPal_ = new StretchedImage(QStringLiteral("img1ColPal"), plotPanel);
  img1ColPal_->setFixedWidth(kRulerThickness);
  plotA_ = new QCustomPlot(plotPanel);
  plotA_->setObjectName(QStringLiteral("Plot_A"));
  lineA_ = plotA_->addGraph();
  lineA_->setName(QStringLiteral("LineA"));
  // The x axis spans the same column numbers that ShowPlot uses as x values.
  plotA_->xAxis->setRange(0, kMaxColumn);
  // The plot's samples stand above the image's columns: no margins left and right, the value
  // labels inside the field.
  plotA_->axisRect()->setAutoMargins(QCP::msTop | QCP::msBottom);
  plotA_->axisRect()->setMargins(QMargins(0, 0, 0, 0));
  plotA_->yAxis->setTickLabelSide(QCPAxis::lsInside);
  // Straight lines through two points; ShowPlot places both at the same x, which makes the markers
  // vertical.
  markerLeft_ = new QCPItemStraightLine(plotA_);
  markerLeft_->setObjectName(QStringLiteral("spLM_L"));
  markerLeft_->setPen(QPen(Qt::red));
  markerRight_ = new QCPItemStraightLine(plotA_);
  markerRight_->setObjectName(QStringLiteral("spLM_R"));
  markerRight_->setPen(QPen(Qt::yellow));
  // A double-click anywhere on the plot switches its colour set; ShowPlot applies the result.
  connect(plotA_, &QCustomPlot::mouseDoubleClick, this, [this] { model_->TogglePlotColours(); });
  plotRow->addWidget(img1ColPal_);
  plotRow->addWidget(plotA_, 1);

  // The image sits below the plot in the splitter, and the plot keeps no side margins so its
  // columns line up over the image.
  QWidget* imagePanel = BuildImagePanel(1, img1_, splitter1_);
  splitter1_->addWidget(plotPanel);
  splitter1_->addWidget(imagePanel);
  row->addWidget(splitter1_, 1);

  auto* right = new QFrame(page);
  right->setObjectName(QStringLiteral("pnlRight_1"));
  right->setFixedWidth(kRightPanelA);
  auto* column = new QVBoxLayout(right);
  column->setContentsMargins(2, 2, 2, 2);
  column->addWidget(BuildReadouts(QStringLiteral("pnlReadouts_1")));
  panelALines_ = new ArrowPad(QStringLiteral("PanelALines"), right);
  column->addWidget(panelALines_, 0, Qt::AlignHCenter);
  auto* diagram = new QFrame(right);
  diagram->setObjectName(QStringLiteral("HautdickenDiagramm"));
  diagram->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  diagram->setFixedSize(150, 100);
  diagram->setEnabled(false);
  diagram->setToolTip(Tr("Hautdicken-Diagramm"));
  column->addWidget(diagram, 0, Qt::AlignHCenter);
  column->addStretch(1);
  row->addWidget(right);
  return page;
}

// Builds the Messen page: the image panel, then a right column with the measurement tools,
// readouts, arrow pad, slot buttons and two hidden frames.
QWidget* TfrmChild::BuildMessenPage() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("tabMessen"));
  auto* row = new QHBoxLayout(page);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addWidget(BuildImagePanel(2, img2_, page), 1);

  auto* right = new QFrame(page);
  right->setObjectName(QStringLiteral("pnlRight_2"));
  right->setFixedWidth(kRightPanelMessen);
  auto* column = new QVBoxLayout(right);
  column->setContentsMargins(2, 2, 2, 2);
  // The measurement tools (44 × 44) with their tool numbers and their glyphs from the program
  // folder; the measuring module enables them.
  auto* tools = new QWidget(right);
  auto* toolGrid = new QGridLayout(tools);
  toolGrid->setContentsMargins(0, 0, 0, 0);
  toolGrid->setSpacing(2);
  struct Tool {
    const char* name;
    const char* glyph;
    const char* hint;
    int number;
  };
  static const Tool kTools[] = {{"btnMeas_Line", "42MeasureLine.bmp", "Rechteckmessung (4-Linien-Messung)", 0},
                                {"btnMeas_Rect", "42MeasureRect.bmp", "Arealmessung mit definiertem Rechteck", 1},
                                {"btnMeas_Poly", "42MeasurePoly.bmp", "Freihandform", 3},
                                {"btnSelect", "42MeasureLength.bmp", "Laengenmessung (Freihandlinie)", 4},
                                {"sbVolume", "", "Volumen", 5},
                                {"btnLine", "42MeasureMicro.bmp", "Einfache Distanzmessung (Geradenmessung)", 6},
                                {"btnMeas_skinthickness1", "42Measure3Lines.bmp", "Drei-Punkt Distanzmessung", 9},
                                {"btnMeas_Magnetic", "42Meas_MagneticTB.bmp", "Automatische Konturmessung", 10},
                                {"btnM_Clear", "30MeasureClear.bmp", "Aktuelle Messung loeschen", -1}};
  int index = 0;
  for (const Tool& tool : kTools) {
    auto* button = new QToolButton(tools);
    button->setObjectName(QString::fromLatin1(tool.name));
    // A picture that cannot be loaded leaves a null pixmap, and the button shows text instead.
    const QPixmap glyph(context_.paths.programFolder + QStringLiteral("/config/") + QString::fromLatin1(tool.glyph));
    if (glyph.isNull()) {
      // The fallback text is the name after its last underscore, e.g. "btnMeas_Line" shows "Line"
      // and "btnSelect" shows its full name; tool 5 shows "Vol.".
      button->setText(tool.number == 5 ? QStringLiteral("Vol.") : QString::fromLatin1(tool.name).section(u'_', -1));
    } else {
      button->setIcon(glyph);
      button->setIconSize(glyph.size());
    }
    button->setToolTip(WithUmlauts(Tr(tool.hint), context_.settings.Language));
    button->setFixedSize(44, 44);
    // The clear button (−1) is a plain push; tool 0 starts checked, and the number is also kept in
    // the "Tag" property.
    button->setCheckable(tool.number >= 0);
    button->setChecked(tool.number == 0);
    button->setEnabled(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setProperty("Tag", tool.number);
    const int number = tool.number;
    // The number is copied into the lambda because `tool` is a loop reference.
    connect(button, &QToolButton::clicked, this, [this, number] { emit measurementToolRequested(number); });
    // Three tools a row: index 4 lands in row 1, column 1.
    toolGrid->addWidget(button, index / 3, index % 3);
    ++index;
  }
  column->addWidget(tools);
  column->addWidget(BuildReadouts(QStringLiteral("pnlReadouts_2")));
  panelLines_ = new ArrowPad(QStringLiteral("PanelLines"), right);
  column->addWidget(panelLines_, 0, Qt::AlignHCenter);
  auto* slotPanel = new QWidget(right);
  slotPanel->setObjectName(QStringLiteral("pnlSlots"));
  auto* slotRow = new QHBoxLayout(slotPanel);
  slotRow->setContentsMargins(0, 0, 0, 0);
  slotRow->setSpacing(1);
  for (int slot = 1; slot <= TPicInfo::kSlots; ++slot) {
    auto* button = new QToolButton(slotPanel);
    button->setObjectName(QStringLiteral("SpeedButton%1").arg(slot));
    button->setText(QString::number(slot));
    button->setFixedSize(26, 26);
    button->setEnabled(false);
    button->setFocusPolicy(Qt::NoFocus);
    // Each slot button reports its own number, always as a left-button request.
    connect(button, &QToolButton::clicked, this, [this, slot] { emit slotRequested(slot, Qt::LeftButton); });
    slotRow->addWidget(button);
  }
  column->addWidget(slotPanel);
  auto* distribution = new QFrame(right);
  distribution->setObjectName(QStringLiteral("Img32Werteverteilung"));
  distribution->setFixedSize(170, 80);
  distribution->hide();
  column->addWidget(distribution);
  auto* magnetic = new QFrame(right);
  magnetic->setObjectName(QStringLiteral("PnlMagnetic"));
  magnetic->setFixedWidth(kMagneticPanelWidth);
  magnetic->hide();
  column->addWidget(magnetic);
  column->addStretch(1);
  row->addWidget(right);
  return page;
}

void TfrmChild::BuildPages() {
  // The tab order below must match the Page enum, because tab indexes and Page values are
  // converted into each other directly.
  pctrlMain_ = new QTabWidget(this);
  pctrlMain_->setObjectName(QStringLiteral("pctrlMain"));
  pctrlMain_->setDocumentMode(true);
  pctrlMain_->addTab(BuildBPage(), Tr("B-/HF-Bild"));
  pctrlMain_->addTab(BuildAPage(), Tr("A-Bild"));
  pctrlMain_->addTab(BuildMessenPage(), Tr("Messen"));
  // Sizing happens here, after all three pages have put their rulers into rulers_.
  for (const auto& [name, ruler] : rulers_) {
    ruler->setToolTip(RulerHint());
    if (name.endsWith(QLatin1String("Width")))
      ruler->setFixedWidth(kRulerThickness);
    else
      ruler->setFixedHeight(kRulerThickness);
  }
  connect(pctrlMain_, &QTabWidget::currentChanged, this, [this](int index) { model_->SetPage(static_cast<Page>(index)); });

  const std::pair<ScanImage*, Page> drawn[] = {{img0_, Page::BHF}, {img1_, Page::A}, {img2_, Page::Messen}};
  for (const auto& pageImage : drawn) {
    ScanImage* image = pageImage.first;
    const Page page = pageImage.second;
    // Each image draws the model's overlay for its own page, under the owner name "evaluations".
    image->SetOverlay(QStringLiteral("evaluations"), [this, page](QPainter& painter, QSize size) { PaintOverlay(painter, size, model_->Overlay(page)); });
    // The model names the changed page by number, and only the matching image repaints; the image
    // is the connection's context, so the connection ends with it.
    connect(model_.get(), &ChildModel::overlayChanged, image,
            [image, page](int changed) { if (changed == static_cast<int>(page)) image->update(); });
  }
  for (ScanImage* image : {img0_, img1_, img2_}) {
    // The image travels with each event, so the handlers can ignore images that are not on the
    // current page.
    connect(image, &ScanImage::pressed, this,
            [this, image](QPoint at, Qt::MouseButton button) { ImagePressed(image, at, button); });
    connect(image, &ScanImage::moved, this,
            [this, image](QPoint at, Qt::MouseButtons buttons) { ImageMoved(image, at, buttons); });
    connect(image, &ScanImage::released, this,
            [this, image](QPoint at, Qt::MouseButton button) { ImageReleased(image, at, button); });
  }
  // Both arrow pads drive the same model calls; which lines move is up to the model.
  for (ArrowPad* pad : {panelALines_, panelLines_}) {
    connect(pad, &ArrowPad::up, this, [this] { model_->ArrowUp(); });
    connect(pad, &ArrowPad::down, this, [this] { model_->ArrowDown(); });
    connect(pad, &ArrowPad::left, this, [this] { model_->ArrowLeft(); });
    connect(pad, &ArrowPad::right, this, [this] { model_->ArrowRight(); });
    connect(pad, &ArrowPad::centre, this, [this] { model_->ArrowCentre(); });
  }

  // The "Tumor" panel over the B image, shown by its menu item.
  panel2_ = new QFrame(pctrlMain_->widget(0));
  panel2_->setObjectName(QStringLiteral("Panel2"));
  panel2_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel2_->setAutoFillBackground(true);
  panel2_->resize(kTumorPanelSize);
  auto* tumorLayout = new QVBoxLayout(panel2_);
  struct Bar {
    TumorPanelModel::Bar bar;
    const char* name;
  };
  static const Bar kBars[] = {{TumorPanelModel::Gain, "ScrollBar3"},
                              {TumorPanelModel::Filter, "ScrollBar1"},
                              {TumorPanelModel::Smoothing, "ScrollBar2"}};
  for (const Bar& bar : kBars) {
    auto* scroll = new QScrollBar(Qt::Horizontal, panel2_);
    scroll->setObjectName(QString::fromLatin1(bar.name));
    scroll->setRange(0, 100);
    auto* label = new QLabel(tumor_.Label(bar.bar), panel2_);
    tumorBars_[bar.bar] = scroll;
    tumorLabels_[bar.bar] = label;
    const auto which = bar.bar;
    // Each bar runs 0 … 100 and updates both its position in tumor_ and its label; the button
    // later sends the three positions to the model.
    connect(scroll, &QScrollBar::valueChanged, this, [this, which, label](int position) {
      tumor_.SetPosition(which, position);
      label->setText(tumor_.Label(which));
    });
    tumorLayout->addWidget(scroll);
    tumorLayout->addWidget(label);
  }
  auto* run = new QPushButton(Tr("ausführen"), panel2_);
  run->setObjectName(QStringLiteral("btnTumor"));
  connect(run, &QPushButton::clicked, this, [this] {
    model_->RunTumor(tumor_.Position(TumorPanelModel::Gain), tumor_.Position(TumorPanelModel::Filter),
                     tumor_.Position(TumorPanelModel::Smoothing));
  });
  tumorLayout->addWidget(run);
  panel2_->hide();
}

// The untranslated caption is both the object name and what menuItemRequested carries, so
// listeners and ApplyReducedViewer see the same text in every language.
QAction* TfrmChild::AddLaterItem(QMenu* menu, const QString& caption) {
  QAction* action = menu->addAction(WithUmlauts(Tr(caption.toUtf8().constData()), context_.settings.Language));
  action->setObjectName(caption);
  action->setEnabled(false);
  connect(action, &QAction::triggered, this, [this, caption] { emit menuItemRequested(caption); });
  return action;
}

void TfrmChild::BuildMenus() {
  popupBild_ = new QMenu(this);
  popupBild_->setObjectName(QStringLiteral("PopupBild"));
  QAction* adjust = popupBild_->addAction(Tr("Bildbearbeitung"));
  adjust->setObjectName(QStringLiteral("Bildbearbeitung"));
  // The adjustment items of both menus go into adjustmentItems_, so ShowPage enables them together
  // and the hidden Ctrl+Alt gesture shows them together.
  adjustmentItems_.push_back(adjust);
  QAction* tumor = popupBild_->addAction(Tr("Tumor"));
  tumor->setObjectName(QStringLiteral("Tumor"));
  quensSpecial_ = popupBild_->addAction(Tr("Quen's Special"));
  quensSpecial_->setObjectName(QStringLiteral("QuensSpecial1"));
  rotate_ = popupBild_->addAction(Tr("Bild drehen"));
  rotate_->setObjectName(QStringLiteral("Bild drehen"));
  imageDouble_ = popupBild_->addAction(QStringLiteral("ImageDouble"));
  imageDouble_->setObjectName(QStringLiteral("ImageDouble"));
  imageDouble_->setCheckable(true);
  imageQuad_ = popupBild_->addAction(QStringLiteral("ImageQuad"));
  imageQuad_->setObjectName(QStringLiteral("ImageQuad"));
  imageQuad_->setCheckable(true);
  newPatientData_ = popupBild_->addAction(Tr("New Patient Data"));
  newPatientData_->setObjectName(QStringLiteral("New Patient Data"));
  // Shown or hidden at first show together with the other internal-mode items.
  newPatientData_->setEnabled(false);
  connect(newPatientData_, &QAction::triggered, this, [this] { emit menuItemRequested(QStringLiteral("New Patient Data")); });
  popupBild_->addSeparator();
  for (const char* caption : kPictureMenuLater) AddLaterItem(popupBild_, QString::fromLatin1(caption));

  popupMessen_ = new QMenu(this);
  popupMessen_->setObjectName(QStringLiteral("PopupMessen"));
  QAction* adjustMessen = popupMessen_->addAction(Tr("Bildbearbeitung"));
  adjustMessen->setObjectName(QStringLiteral("Bildbearbeitung"));
  adjustmentItems_.push_back(adjustMessen);
  popupMessen_->addSeparator();
  for (const char* caption : kMessenMenuLater) AddLaterItem(popupMessen_, QString::fromLatin1(caption));

  for (QAction* item : adjustmentItems_) connect(item, &QAction::triggered, this, &TfrmChild::OpenAdjustmentDialog);
  connect(tumor, &QAction::triggered, this, &TfrmChild::ShowTumorPanel);
  connect(quensSpecial_, &QAction::triggered, this, [this] { model_->QuensSpecial(); });
  connect(rotate_, &QAction::triggered, this, [this] { model_->RotateImage(); });
  connect(imageDouble_, &QAction::triggered, this, [this](bool on) { model_->SetImageDouble(on); });
  connect(imageQuad_, &QAction::triggered, this, [this](bool on) { model_->SetImageQuad(on); });

  popupHilbert_ = new QMenu(this);
  popupHilbert_->setObjectName(QStringLiteral("PopupHilbert"));
  cbNewHilbert_ = popupHilbert_->addAction(Tr("Neue Hilbert"));
  cbNewHilbert_->setObjectName(QStringLiteral("cbNewHilbert"));
  cbNewHilbert_->setCheckable(true);
  connect(cbNewHilbert_, &QAction::triggered, this, [this](bool checked) { model_->SetNewHilbert(checked); });

  popupSmoothSense_ = new QMenu(this);
  popupSmoothSense_->setObjectName(QStringLiteral("PopupMenuSmoothSense"));
  auto* senses = new QActionGroup(popupSmoothSense_);
  // Object names follow sensitivity × 10 + 1, e.g. 5 gives "N51" and 30 gives "N301"; the action
  // group keeps one item checked.
  for (int sensitivity : {5, 10, 15, 20, 25, 30}) {
    QAction* item = popupSmoothSense_->addAction(QString::number(sensitivity));
    item->setObjectName(QStringLiteral("N%1").arg(sensitivity * 10 + 1));
    item->setCheckable(true);
    senses->addAction(item);
    connect(item, &QAction::triggered, this, [this, sensitivity] { model_->SetPhaseSensitivity(sensitivity); });
  }
  connect(popupSmoothSense_, &QMenu::aboutToShow, this, [this] {
    const int sensitivity = model_->PhaseSensitivity();
    // Any sensitivity other than 5 … 25 checks the item "30", e.g. 12 shows as 30.
    const bool listed = sensitivity == 5 || sensitivity == 10 || sensitivity == 15 || sensitivity == 20 || sensitivity == 25;
    const QString checked = QString::number(listed ? sensitivity : 30);
    for (QAction* item : popupSmoothSense_->actions()) item->setChecked(item->text() == checked);
  });

  // Right-clicking the widget opens the menu at the click point, mapped to screen coordinates.
  const auto popupOn = [this](QWidget* widget, QMenu* menu) {
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget, &QWidget::customContextMenuRequested, this,
            [widget, menu](QPoint at) { menu->popup(widget->mapToGlobal(at)); });
  };
  popupOn(img0_, popupBild_);
  // The B and A images share PopupBild; the measuring image has its own menu.
  popupOn(img1_, popupBild_);
  popupOn(img2_, popupMessen_);
  popupOn(buttons_.at(QStringLiteral("btnHilbert")), popupHilbert_);
  popupOn(buttons_.at(QStringLiteral("btnSmooth")), popupSmoothSense_);
}

// Toolbar controls go through their action; anything else is looked up by object name among the
// form's descendants, and an unknown name changes nothing.
void TfrmChild::SetControlVisible(const QString& name, bool visible) {
  if (const auto action = toolbarActions_.find(name); action != toolbarActions_.end()) {
    action->second->setVisible(visible);
    return;
  }
  if (auto* control = findChild<QWidget*>(name)) control->setVisible(visible);
}

void TfrmChild::ApplyLanguage() {
  const int language = context_.settings.Language;
  buttons_.at(QStringLiteral("btnClose"))->setToolTip(WithUmlauts(Tr("Diesen Scan schliessen"), language));
  cbSmoothLine_->setToolTip(WithUmlauts(Tr("Positionslinie fuer Phasenkorrektur ein/aus"), language));
  // Only the item "Rechteckgroesse" has its shown text run through WithUmlauts again.
  for (QAction* later : popupMessen_->actions())
    if (later->objectName() == QLatin1String("Rechteckgroesse")) later->setText(WithUmlauts(later->text(), language));
}

// Applies the model's reduced-viewer description: tab caption, hidden controls and menu items, the
// Messen tab and the skin-thickness button.
void TfrmChild::ApplyReducedViewer() {
  const ReducedViewer& reduced = model_->Reduced();
  if (!reduced.bhfCaption.isEmpty()) pctrlMain_->setTabText(0, reduced.bhfCaption);
  for (const QString& name : reduced.hiddenControls) SetControlVisible(name, false);
  for (QMenu* menu : {popupBild_, popupMessen_})
    for (QAction* item : menu->actions())
      if (reduced.hiddenMenuItems.contains(item->objectName())) item->setVisible(false);
  if (reduced.hideMessenTab) pctrlMain_->setTabVisible(2, false);
  if (reduced.hideSmoothLine) SetControlVisible(cbSmoothLine_->objectName(), false);
  SetControlVisible(QStringLiteral("btnSkinThickness"), reduced.showSkinThickness);
  // The button's checked state comes from the description as well, not from a click.
  buttons_.at(QStringLiteral("btnSkinThickness"))->setChecked(reduced.pressSkinThickness);
  // The measurement slots belong to scans of code 0 only.
  SetControlVisible(QStringLiteral("pnlSlots"), model_->Own().TypeCode == ScanType::Scan);
}

// ---------------------------------------------------------------------------------------------
// Model → controls

ScanImage* TfrmChild::PageImage() const {
  // Maps the current page to its image; any page other than A and Messen uses the B image.
  switch (model_->CurrentPage()) {
    case Page::A: return img1_;
    case Page::Messen: return img2_;
    default: return img0_;
  }
}

void TfrmChild::ShowPicture() {
  // Only the page on show gets the picture; the others take it when they are shown.
  ScanImage* shown = PageImage();
  for (ScanImage* image : {img0_, img1_, img2_})
    image->SetPicture(image == shown ? model_->ScanBitmap() : QImage());
  // The colour strip beside the plot is updated only while the A page is on show.
  if (model_->CurrentPage() == Page::A) img1ColPal_->SetPicture(model_->ColourStrip());
}

void TfrmChild::ShowRulers() {
  // All three pages show the same ruler pictures; the name decides between the lateral and the
  // depth ruler.
  for (const auto& [name, ruler] : rulers_)
    ruler->SetPicture(name.endsWith(QLatin1String("Width")) ? model_->LateralRuler() : model_->DepthRuler());
}

void TfrmChild::ShowLines() {
  ScanImage* shown = PageImage();
  for (ScanImage* image : {img0_, img1_, img2_})
    image->SetLayers(image == shown ? model_->Layers() : std::vector<CursorLayer>());
  panelALines_->ShowPair(model_->ActivePair());
  panelLines_->ShowPair(model_->ActivePair());
}

void TfrmChild::ShowPlot() {
  const PlotData& plot = model_->Plot();
  // One point per column: x is the column number, y the model's value for it.
  QVector<double> x(kColumns), y(kColumns);
  for (int i = 0; i < kColumns; ++i) {
    x[i] = i;
    y[i] = plot.points[static_cast<std::size_t>(i)];
  }
  // The third argument tells QCustomPlot the data are already sorted by x, which holds since x
  // counts upwards.
  lineA_->setData(x, y, true);
  plotA_->yAxis->setRange(plot.axisMin, plot.axisMax);
  // Plot y coordinates 0 and 1 only fix a direction; the line is drawn through the whole field at
  // the marker's x.
  markerLeft_->point1->setCoords(plot.markerLeft, 0);
  markerLeft_->point2->setCoords(plot.markerLeft, 1);
  markerRight_->point1->setCoords(plot.markerRight, 0);
  markerRight_->point2->setCoords(plot.markerRight, 1);
  const PlotColours colours = model_->CurrentPlotColours();
  plotA_->axisRect()->setBackground(colours.field);
  lineA_->setPen(QPen(colours.series));
  // A queued replot merges several calls in one event-loop pass into a single repaint.
  plotA_->replot(QCustomPlot::rpQueuedReplot);
}

void TfrmChild::ShowButtons() {
  const Buttons& state = model_->ButtonState();
  // at() requires every named button to exist, which AddButton guarantees for these names.
  const auto set = [this](const char* name, bool down) { buttons_.at(QString::fromLatin1(name))->setChecked(down); };
  set("btnB", state.b);
  set("btnHF", state.hf);
  set("btnHilbert", state.hilbert);
  set("btnSmooth", state.smooth);
  set("btnSumA", state.sumA);
  set("btnXView", state.xView);
  cbSmoothLine_->setChecked(state.smoothLine);
  // These three states come from the shared viewer context, not from this scan's button state.
  cbNewHilbert_->setChecked(context_.viewer.newHilbert);
  imageDouble_->setChecked(context_.viewer.imageDouble);
  imageQuad_->setChecked(context_.viewer.imageQuad);
}

void TfrmChild::ShowLabels() {
  lblGainTiefe_->setText(model_->GainDepthLabel());
  QPalette palette = lblGainTiefe_->palette();
  // Dark blue when the model highlights the value, otherwise black.
  palette.setColor(QPalette::WindowText, model_->GainDepthHighlighted() ? kDarkBlue : QColor(Qt::black));
  lblGainTiefe_->setPalette(palette);
  lblScanLoopPanel_->setText(model_->LoopLabel());
}

void TfrmChild::ShowReadouts() {
  const Readouts& r = model_->CurrentReadouts();
  // The order matches the rows built by BuildReadouts: depth, width, diagonal, area, density,
  // pixel count.
  const QString values[] = {r.depth, r.width, r.diagonal, r.area, r.density, r.pixelCount};
  // Both pages' readout panels always show the same values, their hidden twins included.
  for (const QString& panel : {QStringLiteral("pnlReadouts_1"), QStringLiteral("pnlReadouts_2")})
    for (int i = 0; i < 6; ++i) {
      readoutValues_.at(panel + QString::number(i))->setText(values[i]);
      if (const auto twin = readoutValues_.find(panel + QStringLiteral("Plain") + QString::number(i));
          twin != readoutValues_.end())
        twin->second->setText(values[i]);
    }
}

void TfrmChild::ShowPage(int page) {
  {
    // Blocks currentChanged so that moving the tab here does not call SetPage back into the model.
    const QSignalBlocker blocker(pctrlMain_);
    pctrlMain_->setCurrentIndex(page);
  }
  if (static_cast<Page>(page) == Page::A) {
    // The plot takes a third of the page.
    const int height = pctrlMain_->currentWidget()->height();
    // E.g. a page 600 pixels high gives 200 for the plot and 400 for the image.
    splitter1_->setSizes({height / 3, height - height / 3});
  }
  // Picture and lines follow the new page, since only the shown page's image holds them.
  ShowPicture();
  ShowLines();
  for (QAction* item : adjustmentItems_) item->setEnabled(model_->AdjustmentDialogEnabled());
  // The form takes the focus on the A and Messen pages; on the B page the focus stays where it
  // was.
  if (static_cast<Page>(page) != Page::BHF) setFocus();
}

// ---------------------------------------------------------------------------------------------
// Controls → model

void TfrmChild::ImagePressed(ScanImage* image, QPoint position, Qt::MouseButton button) {
  if (image != PageImage()) return;
  // The model decides what a press means; the window only runs the zoom's timer or dialog.
  switch (model_->Press(position, image->size(), button)) {
    case ChildModel::PressResult::ZoomArmed:
      // Zoom opens later when the single-shot timer fires and the model allows it.
      zoomTimer_->start();
      break;
    case ChildModel::PressResult::ZoomOpen:
      OpenZoom(position);
      break;
    default:
      break;
  }
}

void TfrmChild::ImageMoved(ScanImage* image, QPoint position, Qt::MouseButtons buttons) {
  if (image != PageImage()) return;
  // With the left button held the move is a drag and goes to the model directly.
  if (buttons & Qt::LeftButton) {
    model_->Move(position, image->size());
    return;
  }
  // Without a button the model picks the cursor shape under the mouse.
  switch (model_->Hover(position, image->size())) {
    case HoverCursor::Move: image->setCursor(Qt::SizeAllCursor); break;
    case HoverCursor::ResizeVertical: image->setCursor(Qt::SizeVerCursor); break;
    case HoverCursor::ResizeHorizontal: image->setCursor(Qt::SizeHorCursor); break;
    case HoverCursor::Cross: image->setCursor(Qt::CrossCursor); break;
  }
  // On the measuring page the model also receives moves with no button held.
  if (model_->CurrentPage() == Page::Messen) model_->Move(position, image->size());
}

void TfrmChild::ImageReleased(ScanImage* image, QPoint position, Qt::MouseButton button) {
  if (image != PageImage()) return;
  model_->Release(position, image->size(), button);
}

bool TfrmChild::HandleKey(QKeyEvent* event) {
  // Combinations with Ctrl or Alt are left to the normal key handling.
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  switch (model_->Key(event->key())) {
    case ChildModel::KeyResult::Close:
      CloseViewer();
      return true;
    case ChildModel::KeyResult::Handled:
      return true;
    default:
      return false;
  }
}

void TfrmChild::keyPressEvent(QKeyEvent* event) {
  if (!HandleKey(event)) QWidget::keyPressEvent(event);
}

bool TfrmChild::eventFilter(QObject* watched, QEvent* event) {
  // Open popup menus keep their own keys.
  if (event->type() == QEvent::KeyPress && !qobject_cast<QMenu*>(watched))
    return HandleKey(static_cast<QKeyEvent*>(event));
  // Besides keys, only mouse presses and releases of the right button are handled here.
  if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
    return QWidget::eventFilter(watched, event);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() != Qt::RightButton) return QWidget::eventFilter(watched, event);
  const bool press = event->type() == QEvent::MouseButtonPress;
  const QString name = watched->objectName();
  // A right press on the close button saves a screenshot of the form before closing it.
  if (press && name == QLatin1String("btnClose")) {
    WriteScreenshot();
    CloseViewer();
    return true;
  }
  if (press && watched == lblGainTiefe_) {
    model_->SelectColourPattern();
    return true;
  }
  // B and HF react to the release of the right button, not to its press.
  if (!press && (name == QLatin1String("btnB") || name == QLatin1String("btnHF"))) {
    model_->RightReleaseModeButton();
    return true;
  }
  // Ctrl+Alt with a right release on the patient-data button makes the adjustment items of both
  // menus visible.
  if (!press && name == QLatin1String("btnShow") &&
      (mouse->modifiers() & Qt::ControlModifier) && (mouse->modifiers() & Qt::AltModifier)) {
    for (QAction* item : adjustmentItems_) item->setVisible(true);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void TfrmChild::OpenZoom(QPoint position) {
  // Stopped first, so an armed zoom cannot fire a second time while this one is open.
  zoomTimer_->stop();
  // The start is always computed against the B image's size.
  const ZoomStart start = model_->PrepareZoom(position, img0_->size());
  {
    // The dialog lives in its own block so it is destroyed before the model finishes the zoom.
    TfrmZoom zoom(start.picture, start.centre, context_.settings.Language, this);
    zoom.exec();
  }
  model_->FinishZoom();
}

void TfrmChild::OpenAdjustmentDialog() {
  // The model can refuse, and then no dialog appears.
  if (!model_->BeginAdjustmentDialog()) return;
  TfrmBildbearbeitung dialog(context_.adjustment, context_.settings.Language, this);
  // The timer lives on the stack for the dialog's lifetime; exec runs a local event loop, so it
  // keeps ticking while the dialog is open.
  QTimer tiBildbearbeitung;
  tiBildbearbeitung.setObjectName(QStringLiteral("tiBildbearbeitung"));
  tiBildbearbeitung.setInterval(kAdjustmentTimerMs);
  connect(&tiBildbearbeitung, &QTimer::timeout, this, [this] { model_->AdjustmentTick(); });
  tiBildbearbeitung.start();
  dialog.exec();
  // Stopped before EndAdjustmentDialog, so no tick reaches the model after the dialog has ended.
  tiBildbearbeitung.stop();
  model_->EndAdjustmentDialog();
}

void TfrmChild::ShowTumorPanel() {
  QWidget* page = pctrlMain_->widget(0);
  // The preferred place is pulled in so the panel fits: a page 1000 pixels wide gives x = min(968,
  // 783) = 783; a page narrower than the panel gives 0.
  const int x = std::max(0, std::min(kTumorPanelPlace.x(), page->width() - kTumorPanelSize.width()));
  const int y = std::max(0, std::min(kTumorPanelPlace.y(), page->height() - kTumorPanelSize.height()));
  panel2_->move(x, y);
  panel2_->show();
  // Raised so it lies above the image it shares the page with.
  panel2_->raise();
}

void TfrmChild::OpenScanLoopDialog() {
  // Opens nothing when the scan has no frames.
  if (!loop_->OpenDialog()) return;
  {
    TfrmScanLoop dialog(*loop_, context_.settings.Language, this);
    // Placed 140 and 40 pixels to the right of and below the form's top-left corner, in screen
    // coordinates.
    dialog.move(mapToGlobal(QPoint(140, 40)));
    dialog.exec();
  }
  // Called after the dialog is destroyed, so it is no longer connected to the model.
  loop_->CloseDialog();
  const QSignalBlocker blocker(upDown1_);
  // The panel box takes the viewer's frame with its signal blocked, so setting it does not load
  // that frame again.
  upDown1_->setValue(model_->LoopFrame());
}

void TfrmChild::StepScanLoopPanel(int position) {
  // The box is disabled while the frame loads, so its arrows send no further steps until the load
  // is done.
  upDown1_->setEnabled(false);
  loop_->PanelStep(position);
  {
    const QSignalBlocker blocker(upDown1_);
    // Shows the position the model settled on, e.g. −1 turns into the highest frame number and a
    // missing frame into 0; the blocker keeps this write from calling back in.
    upDown1_->setValue(loop_->Position());
  }
  upDown1_->setEnabled(true);
}

void TfrmChild::WriteScreenshot() {
  // The name carries the context clock's time down to the second; the file goes to the auto-export
  // folder as JPEG at quality 90.
  const QString name = QStringLiteral("Ultrasound_") + context_.clock().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")) +
                       QStringLiteral(".jpg");
  const QString path = QDir(context_.settings.AutoExportPath).filePath(name);
  // grab renders the whole form, toolbar and header included.
  grab().toImage().save(path, "JPG", 90);
}

// ---------------------------------------------------------------------------------------------
// Lifecycle

void TfrmChild::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Read before Shown() so `first` is true only on the first show; later shows skip the one-time
  // setup below.
  const bool first = !model_->FirstShowDone();
  model_->Shown();
  if (!first) return;
  const bool internal = context_.viewer.internalMode;
  // The internal-mode items are shown or hidden once, when the form is first shown.
  for (QAction* item : {quensSpecial_, rotate_, imageDouble_, imageQuad_, newPatientData_}) item->setVisible(internal);
  ApplyReducedViewer();
  ShowRulers();
  ShowButtons();
  ShowLabels();
  // The Show calls fill the controls from the model for the page the model starts on.
  ShowPage(static_cast<int>(model_->CurrentPage()));
}

void TfrmChild::Activated() { model_->Activate(); }

void TfrmChild::SetColourScale(int scale) { model_->SetColourScale(scale); }

bool TfrmChild::ApplyEditedPatientData(const TPatientData& data) { return model_->ApplyEditedPatientData(data).has_value(); }

void TfrmChild::CloseViewer() {
  // Inside an MDI frame the frame is closed, which closes this form with it; otherwise the form
  // closes itself.
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    frame->close();
    return;
  }
  close();
}

void TfrmChild::closeEvent(QCloseEvent* event) {
  // closing is emitted once even if close events repeat; the event is always accepted.
  if (!closing_) {
    closing_ = true;
    emit closing(this);
  }
  event->accept();
}

}  // namespace zep::child
