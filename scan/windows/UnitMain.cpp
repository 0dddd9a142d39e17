/*
 * Builds the acquisition window: a stretched live image between two ruler strips, and a
 * fixed-width column of touch panels, menu actions and key shortcuts. Each control posts a closure
 * to the AcquisitionHost, which runs it on the TAcquisition engine. The host answers with signals,
 * and ApplyPanels redraws every panel from each TPanelState it receives. It keeps a copy in
 * state_, which the key, Live A and close handlers read. Closing is negotiated with the engine:
 * the window ignores close requests until the host reports terminated, then shuts the host down
 * and emits closed.
 */
#include "scan/windows/UnitMain.h"

#include "scan/LiveImage.h"
#include "scan/ScanTables.h"
#include "scan/windows/ScanDialogs.h"
#include "scan/windows/TfrmDebugWindow.h"
#include "scan/windows/TfrmLiveA.h"
#include "scan/windows/TouchPanel.h"
#include "viewer/main/Language.h"

#include <QAction>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace zep::scan {
namespace {

const QColor kBlue(52, 116, 180);
const QColor kGrey(128, 128, 128);
const QColor kMaroon(128, 0, 0);
const QColor kMoneyGreen(192, 220, 192);
const QColor kPanelGrey(216, 216, 216);
constexpr int kColumnWidth = 277;
constexpr int kTgcWidth = 200;
constexpr int kTgcHeight = 96;

// Depth panels in the order of the column, with their depth index.
struct DepthPanel {
  int index;
  const char* name;
};
// The array order is the grid order, filled row by row with three to a row. The index is what
// SelectDepth, DepthFor and depthPanels_ use, so reordering entries moves panels without changing
// which depth each one selects.
constexpr DepthPanel kDepthPanels[] = {{11, "pnlTiefe3_2"}, {9, "pnlTiefe4"},   {8, "pnlTiefe5"},
                                       {7, "pnlTiefe6_4"},  {6, "pnlTiefe8"},   {5, "pnlTiefe10"},
                                       {3, "pnlTiefe16"},   {2, "pnlTiefe20"},  {0, "pnlTiefe32"}};

// Only the Window role is set, and it shows only because the range labels turn on
// autoFillBackground.
void SetColour(QLabel* label, const QColor& background) {
  QPalette p = label->palette();
  p.setColor(QPalette::Window, background);
  label->setPalette(p);
}

}  // namespace

// ---- the image and its rulers -------------------------------------------------------------------

LiveImageView::LiveImageView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("img2"));
  // The paint event covers every pixel, either with black or with the stretched image, so Qt need
  // not erase the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(200, 120);
}

void LiveImageView::SetImage(const QImage& image) {
  image_ = image;
  update();
}

void LiveImageView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // An empty image, as before the first frame, shows as black; otherwise the image is scaled to
  // the whole widget without keeping its aspect ratio.
  if (image_.isNull())
    p.fillRect(rect(), Qt::black);
  else
    p.drawImage(rect(), image_);
}

RulerView::RulerView(Qt::Orientation orientation, QWidget* parent) : QWidget(parent), orientation_(orientation) {
  // The ruler is 10 pixels thick and stretches along the other direction in the layout.
  if (orientation == Qt::Horizontal)
    setFixedHeight(10);
  else
    setFixedWidth(10);
}

void RulerView::SetBitmap(const QImage& bitmap) {
  bitmap_ = bitmap;
  update();
}

void RulerView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  if (bitmap_.isNull()) return;
  if (orientation_ == Qt::Horizontal) {
    p.drawImage(rect(), bitmap_);
  } else {
    // The bitmap's first pixel belongs at the top.
    p.translate(width(), 0);
    // After the origin moves to the right edge and the painter turns clockwise, the bitmap's x
    // axis runs downward. The target rectangle therefore swaps width and height: a 10 by 300 ruler
    // is drawn as a 300 by 10 rectangle.
    p.rotate(90);
    p.drawImage(QRect(0, 0, height(), width()), bitmap_);
  }
}

// ---- the window ---------------------------------------------------------------------------------

TfrmMain::TfrmMain(AcquisitionHost& host, IDialogs& dialogs, QString programFolder, QWidget* parent)
    : QDialog(parent), host_(host), dialogs_(dialogs), programFolder_(std::move(programFolder)) {
  setObjectName(QStringLiteral("frmMain"));
  Build();
  // The host's signals drive the window: panelsChanged and imageShown redraw it, and terminated is
  // the only path that lets closeEvent accept.
  connect(&host_, &AcquisitionHost::panelsChanged, this, &TfrmMain::ApplyPanels);
  connect(&host_, &AcquisitionHost::imageShown, this, &TfrmMain::ShowImage);
  // terminated_ must be set before close(); otherwise closeEvent ignores the request and posts
  // Stop or Discard instead.
  connect(&host_, &AcquisitionHost::terminated, this, [this] {
    terminated_ = true;
    close();
  });
  connect(&host_, &AcquisitionHost::debugWindowRequested, this, [this] { OpenDebugWindow(true); });
  connect(&host_, &AcquisitionHost::languageRequested, this, &TfrmMain::ApplyLanguage);
  connect(&host_, &AcquisitionHost::debugLine, this, [this](const QString& source, const QString& text) {
    if (debugWindow_) debugWindow_->Write(source, text);
  });
  // The host calls this to ask the user through a modal dialog. The closure captures this, so the
  // destructor clears it.
  host_.askSlowPc = [this] {
    SlowPcDialog dialog(this);
    return dialog.Ask();
  };
  // Draws the default TPanelState once, so every panel has its enabled state and colour before the
  // engine sends its first state.
  ApplyPanels(state_);
}

TfrmMain::~TfrmMain() {
  // In main the host outlives the window, so the host must not keep a callback into a destroyed
  // window.
  host_.askSlowPc = nullptr;
  // Only a translator that was actually installed is removed.
  if (dictionaryInstalled_) QCoreApplication::removeTranslator(&dictionary_);
  // The debug window is created without a parent, so Qt's parent ownership does not delete it; the
  // QPointer is null if it was already destroyed.
  if (debugWindow_) delete debugWindow_.data();
}

// Creates a panel owned by the window. When control is given, a click posts it to the host to run
// on the engine; panels without one, such as gain and Live A, are wired by the caller.
TouchPanel* TfrmMain::Panel(const char* name, const QString& caption, int fontPixels,
                            std::function<void(TAcquisition&)> control) {
  auto* panel = new TouchPanel(QString::fromLatin1(name), caption, this);
  panel->SetPixelFont(fontPixels);
  panel->setMinimumHeight(34);
  if (control) connect(panel, &TouchPanel::clicked, this, [this, control] { host_.Post(control); });
  return panel;
}

void TfrmMain::Build() {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(BuildImageArea(), 1);
  layout->addWidget(BuildControlColumn());
  // Keyboard focus during a scan, so that the arrow keys reach the post-trigger.
  edtFocus_ = new QLineEdit(this);
  edtFocus_->setObjectName(QStringLiteral("edtFocus"));
  // Placed outside the visible area, so it cannot be seen but can still hold focus; its key
  // presses reach HandleShortcut through the event filter.
  edtFocus_->setGeometry(-100, -100, 10, 10);
  edtFocus_->installEventFilter(this);
  // Runs last because the panels whose captions it sets are created with empty text.
  RetranslateUi();
}

QWidget* TfrmMain::BuildImageArea() {
  auto* area = new QWidget(this);
  auto* grid = new QGridLayout(area);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(2);
  img2_ = new LiveImageView(area);
  rulerLeft_ = new RulerView(Qt::Vertical, area);
  rulerLeft_->setObjectName(QStringLiteral("imgRulerLeft"));
  rulerBottom_ = new RulerView(Qt::Horizontal, area);
  rulerBottom_->setObjectName(QStringLiteral("imgRulerBottom"));
  // Cell (0,0) holds the vertical ruler left of the image and (1,1) the horizontal ruler under it;
  // cell (1,0) stays empty.
  grid->addWidget(rulerLeft_, 0, 0);
  grid->addWidget(img2_, 0, 1);
  grid->addWidget(rulerBottom_, 1, 1);
  return area;
}

QWidget* TfrmMain::BuildControlColumn() {
  auto* column = new QWidget(this);
  column->setObjectName(QStringLiteral("pnlRight"));
  // The fixed width keeps the column's size, so any resizing goes to the image area, which Build
  // gives stretch factor 1.
  column->setFixedWidth(kColumnWidth);
  auto* v = new QVBoxLayout(column);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(3);

  pnlLogo_ = new QLabel(QStringLiteral("ZEP Kutoscan"), column);
  pnlLogo_->setObjectName(QStringLiteral("pnlLogo"));
  static_cast<QLabel*>(pnlLogo_)->setAlignment(Qt::AlignCenter);
  v->addWidget(pnlLogo_);

  // Range and depth.
  auto* ranges = new QHBoxLayout;
  lblRange1_ = new QLabel(QStringLiteral("18 - 75 MHz"), column);
  lblRange1_->setObjectName(QStringLiteral("lblRange1"));
  lblRange2_ = new QLabel(QStringLiteral("50 -75 MHz"), column);
  lblRange2_->setObjectName(QStringLiteral("lblRange2"));
  for (QLabel* l : {lblRange1_, lblRange2_}) {
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Raised);
    QFont f = l->font();
    f.setPixelSize(20);
    f.setBold(true);
    l->setFont(f);
    l->setMinimumHeight(30);
    // The filter passes the labels' key presses to HandleShortcut and turns a left click on
    // lblRange1 into SelectRange1. A right click on either label opens the range menu.
    l->installEventFilter(this);
    l->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(l, &QLabel::customContextMenuRequested, this, [this, l](const QPoint& p) { ShowRangeMenu(l->mapToGlobal(p)); });
    ranges->addWidget(l);
  }
  v->addLayout(ranges);
  auto* depths = new QGridLayout;
  depths->setSpacing(3);
  int i = 0;
  for (const DepthPanel& d : kDepthPanels) {
    // Depth indices 2 and 0 get 20-pixel text; the others get 18.
    const int font = d.index == 2 || d.index == 0 ? 20 : 18;
    TouchPanel* panel = Panel(d.name, QString::fromLatin1(DepthFor(d.index)->caption), font,
                              [index = d.index](TAcquisition& e) { e.SelectDepth(index); });
    depthPanels_[d.index] = panel;
    // Position i, not the depth index, picks the cell: the fourth entry, depth 7, has i = 3 and
    // lands in row 1, column 0.
    depths->addWidget(panel, i / 3, i % 3);
    ++i;
  }
  v->addLayout(depths);

  // Gain and TGC.
  auto* gains = new QHBoxLayout;
  pnlWeaker_ = Panel("pnlWeaker", QStringLiteral("weaker"), 20, [](TAcquisition& e) { e.GainWeaker(); });
  // The gain panel has no engine control: a click opens the gain chooser, and ApplyPanels replaces
  // the caption GainText(0) with the engine's gain.
  pnlGain_ = Panel("pnlGain", GainText(0), 20);
  connect(pnlGain_, &TouchPanel::clicked, this, &TfrmMain::ChooseGain);
  pnlStronger_ = Panel("pnlStronger", QStringLiteral("stronger"), 20, [](TAcquisition& e) { e.GainStronger(); });
  for (TouchPanel* p : {pnlWeaker_, pnlGain_, pnlStronger_}) gains->addWidget(p);
  v->addLayout(gains);
  auto* tgc = new QGridLayout;
  tgc->setSpacing(2);
  pnlTGCUp_ = Panel("pnlTGCUp", QStringLiteral("up"), 18, [](TAcquisition& e) { e.TgcUp(); });
  pnlTGCDown_ = Panel("pnlTGCDown", QStringLiteral("down"), 18, [](TAcquisition& e) { e.TgcDown(); });
  imgTGC_ = new QLabel(column);
  imgTGC_->setObjectName(QStringLiteral("imgTGC"));
  imgTGC_->setFixedSize(kTgcWidth, kTgcHeight);
  // lblTGC_ and the axis labels are children of imgTGC_, placed at fixed pixels over its graph
  // pixmap rather than in a layout.
  lblTGC_ = new QLabel(imgTGC_);
  lblTGC_->setObjectName(QStringLiteral("lblTGC"));
  lblTGC_->move(36, 2);
  const auto axisLabel = [&](const char* name, const QString& text, int x, int y) {
    auto* l = new QLabel(text, imgTGC_);
    l->setObjectName(QString::fromLatin1(name));
    QFont f = l->font();
    f.setPixelSize(10);
    l->setFont(f);
    l->move(x, y);
    return l;
  };
  axisLabel("lblTGC400", QStringLiteral("400%"), 1, 4);
  // Middle of the 96-pixel graph less 8 gives y = 40. The bottom row sits at y = 82, the depth
  // label at x = 160 and the unit at x = 182.
  axisLabel("lblTGC200", QStringLiteral("200%"), 1, kTgcHeight / 2 - 8);
  axisLabel("lblTGC0", QStringLiteral("0"), 20, kTgcHeight - 14);
  // Kept so that ApplyPanels can write the label of the chosen depth.
  lblTGCDepth_ = axisLabel("lblTGCDepth", QStringLiteral("8"), kTgcWidth - 40, kTgcHeight - 14);
  axisLabel("lblTGCmm", QStringLiteral("mm"), kTgcWidth - 18, kTgcHeight - 14);
  // The graph spans both rows, beside the up and down panels.
  tgc->addWidget(imgTGC_, 0, 0, 2, 1);
  tgc->addWidget(pnlTGCUp_, 0, 1);
  tgc->addWidget(pnlTGCDown_, 1, 1);
  v->addLayout(tgc);

  // Picture type.
  auto* types = new QHBoxLayout;
  const char* typeNames[3] = {"pnlBBild", "pnlHFBild", "pnlHilbert"};
  const char* typeCaptions[3] = {"B-Bild", "HF-Bild", "Hilbert"};
  // The loop index is the picture type passed to SelectPicType and compared with s.picType in
  // ApplyPanels, so the name and caption arrays must keep this order.
  for (int t = 0; t < 3; ++t) {
    picTypePanels_[t] = Panel(typeNames[t], QString::fromLatin1(typeCaptions[t]), 18,
                              [t](TAcquisition& e) { e.SelectPicType(t); });
    types->addWidget(picTypePanels_[t]);
  }
  v->addLayout(types);

  // Post-trigger.
  auto* trigger = new QHBoxLayout;
  pnlPTLinks_ = Panel("pnlPTLinks", QStringLiteral("<<<"), 28, [](TAcquisition& e) { e.PostTriggerUp(); });
  pnlPTNull_ = Panel("pnlPTNull", QStringLiteral("0"), 20, [](TAcquisition& e) { e.PostTriggerZero(); });
  pnlPTRechts_ = Panel("pnlPTRechts", QStringLiteral(">>>"), 28, [](TAcquisition& e) { e.PostTriggerDown(); });
  for (TouchPanel* p : {pnlPTLinks_, pnlPTNull_, pnlPTRechts_}) trigger->addWidget(p);
  v->addLayout(trigger);

  auto* extra = new QHBoxLayout;
  pnlStandard_ = Panel("pnlStandard", QString(), 19, [](TAcquisition& e) { e.StoreStandard(); });
  pnlLiveA_ = Panel("pnlLiveA", QStringLiteral("Live A"), 20);
  connect(pnlLiveA_, &TouchPanel::clicked, this, &TfrmMain::OpenLiveA);
  for (TouchPanel* p : {pnlStandard_, pnlLiveA_}) p->setMinimumHeight(48);
  // Stretch factors 3 and 2 give the standard panel three fifths of the row.
  extra->addWidget(pnlStandard_, 3);
  extra->addWidget(pnlLiveA_, 2);
  v->addLayout(extra);

  auto* run = new QHBoxLayout;
  pnlStart_ = Panel("pnlStart", QStringLiteral("START"), 28, [](TAcquisition& e) { e.Start(); });
  pnlStopp_ = Panel("pnlStopp", QStringLiteral("STOPP"), 28, [](TAcquisition& e) { e.Stop(); });
  for (TouchPanel* p : {pnlStart_, pnlStopp_}) {
    p->setMinimumHeight(56);
    run->addWidget(p);
  }
  v->addLayout(run);

  auto* end = new QHBoxLayout;
  pnlSpeichern_ = Panel("pnlSpeichern", QString(), 20, [](TAcquisition& e) { e.Save(); });
  pnlVerwerfen_ = Panel("pnlVerwerfen", QString(), 20, [](TAcquisition& e) { e.Discard(); });
  for (TouchPanel* p : {pnlSpeichern_, pnlVerwerfen_}) {
    p->setMinimumHeight(44);
    end->addWidget(p);
  }
  v->addLayout(end);
  v->addStretch();

  rangeMenu_ = new QMenu(this);
  rangeMenu_->setObjectName(QStringLiteral("pmRange"));
  QAction* revision = rangeMenu_->addAction(QStringLiteral("Revision"));
  revision->setObjectName(QStringLiteral("actRevision"));
  // Revision shows BuildText() through the dialogs interface.
  connect(revision, &QAction::triggered, this, [this] { dialogs_.Information(BuildText()); });
  actHorizontal_ = rangeMenu_->addAction(QStringLiteral("view scan horizontal"));
  actHorizontal_->setObjectName(QStringLiteral("actViewHorizontal"));
  actHorizontal_->setCheckable(true);
  // Toggling an action posts the new value to the engine. ApplyPanels sets the checkmarks back
  // from the engine's state with signals blocked, so that echo does not post again.
  connect(actHorizontal_, &QAction::toggled, this,
          [this](bool on) { host_.Post([on](TAcquisition& e) { e.SetHorizontal(on); }); });
  actDouble_ = rangeMenu_->addAction(QStringLiteral("image quality double"));
  actDouble_->setObjectName(QStringLiteral("actImageDouble"));
  actDouble_->setCheckable(true);
  connect(actDouble_, &QAction::toggled, this,
          [this](bool on) { host_.Post([on](TAcquisition& e) { e.SetDoubleQuality(on); }); });
  return column;
}

void TfrmMain::RetranslateUi() {
  pnlStandard_->SetCaption(tr("als Standard speichern"));
  pnlSpeichern_->SetCaption(tr("Speichern"));
  pnlVerwerfen_->SetCaption(tr("Verwerfen"));
  for (RulerView* r : {rulerLeft_, rulerBottom_}) r->setToolTip(tr("1 ganzer Balken (schwarz od. weiss) = 1 mm"));
}

void TfrmMain::ApplyLanguage(int language) {
  // Any previous dictionary is removed first, so switching languages never stacks translators.
  if (dictionaryInstalled_) QCoreApplication::removeTranslator(&dictionary_);
  dictionaryInstalled_ = false;
  // The same language numbers as the main program's setting; 1 stands for the German texts.
  if (language == 1) return;
  // If loading or installing fails, dictionaryInstalled_ stays false and the texts of the code
  // remain.
  if (dictionary_.load(QStringLiteral(":/i18n/zep4100scan_") + DictionaryLocale(language)))
    dictionaryInstalled_ = QCoreApplication::installTranslator(&dictionary_);
}

void TfrmMain::changeEvent(QEvent* event) {
  // Installing or removing a translator delivers LanguageChange, so the captions set in code are
  // rebuilt here.
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TfrmMain::ShowFirst(bool fullscreen) {
  // Without a screen, a 1024 by 768 work area is assumed.
  const QRect work = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
  QRect geometry;
  // Full screen takes the work area less one pixel of height. Otherwise the window is 80 % of the
  // work area with 10 % margins: for 1920 by 1040 at the origin it lands at (192, 104) with size
  // 1536 by 832.
  if (fullscreen)
    geometry = QRect(work.topLeft(), QSize(work.width(), work.height() - 1));
  else
    geometry = QRect(work.x() + work.width() / 10, work.y() + work.height() / 10, work.width() * 8 / 10,
                     work.height() * 8 / 10);
  // The logo shows only when the window is taller than 700 pixels, so 832 keeps it.
  pnlLogo_->setVisible(geometry.height() > 700);
  // A fixed size keeps the user from resizing the window.
  setFixedSize(geometry.size());
  move(geometry.topLeft());
  show();
}

void TfrmMain::ApplyPanels(const TPanelState& s) {
  // HandleShortcut, OpenLiveA and closeEvent read this copy between updates.
  state_ = s;
  if (!s.caption.isEmpty()) setWindowTitle(s.caption);
  // Depth and picture-type panels are exclusive choices: enabled ones are blue and disabled ones
  // grey, and only the one matching the state is selected.
  const auto choice = [](TouchPanel* p, bool enabled, bool selected) {
    p->setEnabled(enabled);
    p->SetSelected(selected);
    p->SetTextColour(enabled ? kBlue : kGrey);
  };
  // The selected depth is the panel whose key equals s.depthIndex; if none matches, none is
  // marked.
  for (auto& [index, panel] : depthPanels_) choice(panel, s.depthEnabled, index == s.depthIndex);
  for (TouchPanel* p : {pnlWeaker_, pnlGain_, pnlStronger_}) {
    p->setEnabled(s.gainEnabled);
    p->SetTextColour(s.gainEnabled ? Qt::black : kGrey);
  }
  pnlGain_->SetCaption(GainText(s.gainIndex));
  for (int t = 0; t < 3; ++t) choice(picTypePanels_[t], s.picTypeEnabled, t == s.picType);
  // The graph is drawn again for each state, at the label's fixed size, from the TGC level.
  imgTGC_->setPixmap(QPixmap::fromImage(TgcGraph(kTgcWidth, kTgcHeight, s.tgcLevel)));
  lblTGC_->setText(TgcCaption(s.tgcLevel));
  lblTGC_->adjustSize();
  // The depth label keeps its old text when DepthFor finds no entry for the index.
  if (const auto depth = DepthFor(s.depthIndex)) lblTGCDepth_->setText(QString::fromLatin1(depth->tgcLabel));
  for (TouchPanel* p : {pnlPTLinks_, pnlPTNull_, pnlPTRechts_}) {
    p->setEnabled(s.postTriggerEnabled);
    p->SetTextColour(s.postTriggerEnabled ? Qt::black : kGrey);
  }
  pnlPTNull_->SetCaption(s.zeroCaption);
  pnlPTNull_->SetHint(s.zeroHint);
  const auto button = [](TouchPanel* p, bool enabled, const QColor& colour) {
    p->setEnabled(enabled);
    p->SetTextColour(enabled ? colour : kGrey);
  };
  button(pnlStandard_, s.standardEnabled, Qt::black);
  button(pnlLiveA_, s.liveAEnabled, Qt::black);
  button(pnlStart_, s.startEnabled, Qt::black);
  button(pnlStopp_, s.stopEnabled, kMaroon);
  button(pnlSpeichern_, s.saveEnabled, Qt::black);
  button(pnlVerwerfen_, s.discardEnabled, Qt::black);
  // The selected range is shown green and the other grey.
  SetColour(lblRange1_, s.selectedRange == 1 ? kMoneyGreen : kPanelGrey);
  SetColour(lblRange2_, s.selectedRange == 2 ? kMoneyGreen : kPanelGrey);
  {
    // Blocking both actions keeps setChecked from firing toggled, which would post the same value
    // back to the engine.
    const QSignalBlocker a(actHorizontal_), b(actDouble_);
    actHorizontal_->setChecked(s.horizontal);
    actDouble_->setChecked(s.doubleQuality);
  }
  UpdateRulers(s);
  // During a scan the hidden edit takes focus, so arrow keys reach HandleShortcut even after a
  // panel was clicked.
  if (s.state == AcquisitionState::Scanning) edtFocus_->setFocus();
  // Finishes a close that closeEvent deferred: once the stop has brought the engine to Idle, this
  // close posts Discard.
  if (closing_ && s.state == AcquisitionState::Idle) close();
}

// Decides which ruler shows the depth scale and which shows the fixed lateral one.
void TfrmMain::UpdateRulers(const TPanelState& s) {
  // The depth runs along the image's width, or down it in the turned B-scan.
  static const QImage lateral = RulerBitmap(12800, true);
  // Only a B picture viewed horizontally swaps the rulers: the depth ruler then goes left and the
  // lateral one goes under the image.
  const bool turned = s.horizontal && s.picType == ptB;
  (turned ? rulerLeft_ : rulerBottom_)->SetBitmap(RulerBitmap(s.depthScale));
  (turned ? rulerBottom_ : rulerLeft_)->SetBitmap(lateral);
}

void TfrmMain::ShowImage(const QImage& image) { img2_->SetImage(image); }

void TfrmMain::ChooseGain() {
  TFormGainSelection dialog(this);
  // The chooser opens at the mouse pointer; a negative result means nothing was chosen, and
  // nothing is posted.
  const int gain = dialog.Choose(QCursor::pos());
  if (gain >= 0) host_.Post([gain](TAcquisition& e) { e.ChooseGain(gain); });
}

void TfrmMain::ShowRangeMenu(const QPoint& globalPos) { rangeMenu_->popup(globalPos); }

void TfrmMain::OpenDebugWindow(bool atTopLeft) {
  // Only one debug window exists at a time; a second request leaves the open one where it is.
  if (debugWindow_) return;
  debugWindow_ = new TfrmDebugWindow(dialogs_, programFolder_, nullptr);
  const QRect work = screen() ? screen()->availableGeometry() : QRect();
  // An engine request places it at the top left of the work area and the shortcut places it right
  // of the main window. Without a screen, QRect() gives (0, 0).
  debugWindow_->move(atTopLeft ? work.topLeft() : frameGeometry().topRight());
  debugWindow_->show();
}

void TfrmMain::OpenLiveA() {
  // Returns without a dialog unless the last panel state enables Live A; the dialog then runs
  // modally until it is closed.
  if (!state_.liveAEnabled) return;
  TfrmLiveA dialog(host_, state_, this);
  dialog.exec();
}

bool TfrmMain::HandleShortcut(QKeyEvent* key) {
  // Left and right arrows are consumed only while scanning, each press posting one ArrowKey call;
  // in other states they fall through.
  if (state_.state == AcquisitionState::Scanning && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)) {
    const bool left = key->key() == Qt::Key_Left;
    host_.Post([left](TAcquisition& e) { e.ArrowKey(left); });
    return true;
  }
  const auto mods = key->modifiers();
  // Ctrl+Shift+D opens the debug window only when the engine is idle and in service mode.
  if (state_.state == AcquisitionState::Idle && state_.serviceMode && (mods & Qt::ControlModifier) &&
      (mods & Qt::ShiftModifier) && key->key() == Qt::Key_D) {
    OpenDebugWindow(false);
    return true;
  }
  return false;
}

void TfrmMain::keyPressEvent(QKeyEvent* event) {
  // Keys not handled as shortcuts go on to QDialog's default handling.
  if (!HandleShortcut(event)) QDialog::keyPressEvent(event);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  // Key presses from the hidden edit and the range labels arrive here and are consumed when a
  // shortcut matches.
  if (event->type() == QEvent::KeyPress && HandleShortcut(static_cast<QKeyEvent*>(event))) return true;
  // A left-button release on lblRange1 selects range 1, but the event is still passed on.
  if (event->type() == QEvent::MouseButtonRelease && watched == lblRange1_ &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
    host_.Post([](TAcquisition& e) { e.SelectRange1(); });
  return QDialog::eventFilter(watched, event);
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  // Until the host reports terminated, every close is ignored and turned into an engine request;
  // the terminated signal later closes the window for real.
  if (!terminated_) {
    // Closing the window is "Verwerfen": the main program gets its answer. A scan stops first.
    event->ignore();
    // A running scan is stopped first, and closing_ makes ApplyPanels close again once the engine
    // is Idle. In any state other than Scanning or Idle the request is simply ignored.
    if (state_.state == AcquisitionState::Scanning) {
      closing_ = true;
      host_.Post([](TAcquisition& e) { e.Stop(); });
    } else if (state_.state == AcquisitionState::Idle) {
      host_.Post([](TAcquisition& e) { e.Discard(); });
    }
    return;
  }
  // Once terminated, the host is shut down before closed is emitted, and main quits the event loop
  // on closed.
  host_.Shutdown();
  if (debugWindow_) debugWindow_->close();
  event->accept();
  emit closed();
}

}  // namespace zep::scan
