/*
 * Builds and runs the main window: a fixed-height title panel of clickable panels across the top,
 * the viewer area (an MDI client) on the left, and a right panel holding the scan browser and the
 * start button. TIconPanel draws a picture with an optional caption and turns left clicks into
 * signals. TMdiClient paints a background image on its viewport. TfrmMain lays out the title on
 * each resize and sends title-panel resizes, colour-scale clicks and double-clicks in the viewer
 * area through its event filter. Scan starts go to a handoff::ScanStart through hook callbacks.
 * Settings changed by dialogs are read back from the shared context once the dialogs close.
 */
#include "UnitMain.h"

#include "viewer/browser/ScanBrowser.h"

#include "common/Dialogs.h"
#include "common/StartProcess.h"
#include "viewer/config/ConfigWindows.h"
#include "viewer/handoff/HandOffWindows.h"
#include "viewer/handoff/ScanStart.h"
#include "viewer/imaging/ColourTables.h"
#include "viewer/main/ProgramState.h"
#include "viewer/patient/PatientWindows.h"
#include "viewer/main/DataFolder.h"
#include "viewer/main/Language.h"
#include "viewer/main/TitleIcons.h"
#include "viewer/main/TitlePanelLayout.h"
#include "viewer/main/UnitGlobal.h"
#include "viewer/main/UnitHelp.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QDir>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

namespace zep {

namespace {

// The panels' colour value 15461612 (0x00EBECEC: blue EB, green EC, red EC).
const QColor kPanelColour(0xEC, 0xEC, 0xEB);

// Together, 1 px of frame and 8 px of margin on each side of the 315 px inner panel make the 333
// px right panel (1 + 8 + 315 + 8 + 1).
constexpr int kToolTipPauseMs = 10000;
constexpr int kRightPanelWidth = 333;
constexpr int kRightInnerWidth = 315;
constexpr int kStartButtonWidth = 316;
constexpr int kStartButtonHeight = 36;
constexpr int kColourBarHeight = 22;
constexpr int kIconPixels = 48;

// Without autoFillBackground a child widget does not paint its palette's Window colour, so the
// panel colour would not show.
void PaintPanel(QWidget* widget) {
  widget->setAutoFillBackground(true);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, kPanelColour);
  widget->setPalette(palette);
}

// Hints stay up for ten seconds, long enough to read the longer ones.
class TToolTipPause : public QObject {
 public:
  using QObject::QObject;

 protected:
  // The filter is installed on the application, so it sees the tooltip event of every widget.
  // Widgets that set their own duration are left to Qt. Returning true stops Qt's default, shorter
  // tooltip.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->toolTip().isEmpty() || widget->toolTipDuration() > 0) return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), widget->toolTip(), widget, QRect(), kToolTipPauseMs);
    return true;
  }
};

// The clock shows the system's long time without a time zone.
QString ClockText(const QTime& time) {
  // Every 't' is removed from the locale's long time format and the rest is trimmed. For example,
  // "HH:mm:ss t" becomes "HH:mm:ss".
  QString format = QLocale::system().timeFormat(QLocale::LongFormat);
  format.remove(u't');
  return QLocale::system().toString(time, format.trimmed());
}

}  // namespace

// ---------------------------------------------------------------------------------------------

TIconPanel::TIconPanel(const QString& name, QWidget* parent)
    : QFrame(parent), image_(new QLabel(this)), caption_(new QLabel(this)) {
  setObjectName(name);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  PaintPanel(this);
  image_->setAlignment(Qt::AlignCenter);
  // The picture and the caption let the mouse through, so a press anywhere on the panel reaches
  // the frame's own mouse handlers.
  image_->setAttribute(Qt::WA_TransparentForMouseEvents);
  caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
  caption_->setAlignment(Qt::AlignCenter);
  caption_->hide();
  setCursor(Qt::PointingHandCursor);
}

// The original pixmap is kept so that it can be scaled again after every resize or change of the
// enabled state.
void TIconPanel::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  ShowPicture();
}

// An empty caption hides the label; ShowPicture then lays out the picture and the caption again to
// match.
void TIconPanel::SetCaption(const QString& caption, int fontPixels) {
  QFont font = caption_->font();
  font.setPixelSize(fontPixels);
  font.setBold(true);
  caption_->setFont(font);
  caption_->setText(caption);
  caption_->setVisible(!caption.isEmpty());
  ShowPicture();
}

// Works inside the contents with 3 px to spare on each side. Without a picture, the caption takes
// that whole area. With a caption, the picture is a square of side min(height, 48) at the left,
// centred vertically, and the caption starts 4 px to its right. For an inner height of 56 the side
// is 48 and the square sits 4 px down.
void TIconPanel::ShowPicture() {
  const QRect inner = contentsRect().adjusted(3, 3, -3, -3);
  if (picture_.isNull()) {
    image_->hide();
    caption_->setGeometry(inner);
    return;
  }
  image_->show();
  const int side = qMin(inner.height(), kIconPixels);
  QSize size = inner.size();
  if (caption_->isVisible()) {
    image_->setGeometry(inner.left(), inner.top() + (inner.height() - side) / 2, side, side);
    caption_->setGeometry(inner.adjusted(side + 4, 0, 0, 0));
    size = QSize(side, side);
  } else {
    image_->setGeometry(inner);
  }
  const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
  // The requested size is bounded by the picture's own size, so a picture is never scaled up.
  // QIcon's Disabled mode gives the greyed look while the panel is disabled.
  image_->setPixmap(QIcon(picture_).pixmap(size.boundedTo(picture_.size()), devicePixelRatioF(), mode));
}

void TIconPanel::mouseReleaseEvent(QMouseEvent* event) {
  // The click fires only when the left button is released inside the panel, so dragging off the
  // panel before releasing cancels it.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
  QFrame::mouseReleaseEvent(event);
}

void TIconPanel::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit doubleClicked();
  QFrame::mouseDoubleClickEvent(event);
}

void TIconPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  ShowPicture();
}

// When the panel is enabled or disabled, the picture is redrawn in the matching icon mode and the
// cursor switches between a pointing hand and an arrow.
void TIconPanel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) {
    ShowPicture();
    setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
  }
  QFrame::changeEvent(event);
}

// ---------------------------------------------------------------------------------------------

TMdiClient::TMdiClient(QWidget* parent) : QMdiArea(parent) {
  setObjectName(QStringLiteral("mdiClient"));
  setBackground(kPanelColour);
}

void TMdiClient::SetBackgroundPicture(const QImage& picture) {
  picture_ = picture;
  viewport()->update();
}

// Qt first paints the area's own background; the picture is then drawn unscaled at the viewport's
// top-left corner. Its size comes from TfrmMain::resizeEvent.
void TMdiClient::paintEvent(QPaintEvent* event) {
  QMdiArea::paintEvent(event);
  QPainter painter(viewport());
  painter.drawImage(0, 0, picture_);
}

// ---------------------------------------------------------------------------------------------

TfrmMain::TfrmMain(const ViewerContext& context, const QString& commandLineScan, QWidget* parent)
    : QMainWindow(parent),
      context_(context),
      model_(context.settings, context.paths),
      commandLineScan_(commandLineScan),
      viewers_(context.dialogs, context.settings.StandardFarbscala) {
  setObjectName(QStringLiteral("frmMain"));
  // The filter is a child of this window; Qt removes a destroyed event filter by itself, so it
  // lasts as long as the main window.
  qApp->installEventFilter(new TToolTipPause(this));

  setMinimumSize(800, 600);
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("pnlClient"));
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  // The title panel must exist before it is added to the column; its children get their geometry
  // only when LayoutTitle runs.
  BuildTitlePanel();
  column->addWidget(pnlTitle_);
  auto* body = new QHBoxLayout;
  body->setContentsMargins(0, 0, 0, 0);
  body->setSpacing(0);
  mdiClient_ = new TMdiClient(central);
  body->addWidget(mdiClient_, 1);
  // The right panel creates browser_ and btnScan_, which ConnectScanStart uses further down.
  BuildRightPanel();
  body->addWidget(pnlRight_);
  column->addLayout(body, 1);
  setCentralWidget(central);
  ConnectViewers();

  ShowColourBar(context_.settings.StandardFarbscala);
  setWindowTitle(context_.settings.WindowTitle);

  const QString help = model_.HelpFile();
  // A missing help file only brings up an information box; the window is still built.
  if (!QFileInfo::exists(help)) context_.dialogs.Information(QStringLiteral("Help file not found\r") + help);

  ConnectScanStart();
  // Sets every text and lays out the title panel for the first time.
  RetranslateUi();
}

// The viewers close with the client area after this object is gone: they must not call back
// into it.
TfrmMain::~TfrmMain() {
  // Disconnecting every connection whose receiver is this window means that viewers closing later
  // cannot call into a half-destroyed main window.
  if (!mdiClient_) return;
  mdiClient_->disconnect(this);
  for (QMdiSubWindow* window : mdiClient_->subWindowList())
    if (window->widget()) window->widget()->disconnect(this);
}

// Left to right, as the panels stand in the title panel.
void TfrmMain::BuildTitlePanel() {
  pnlTitle_ = new QFrame(this);
  pnlTitle_->setObjectName(QStringLiteral("pnlTitle"));
  pnlTitle_->setFixedHeight(kTitlePanelHeight);
  PaintPanel(pnlTitle_);
  // The main window filters the title panel's events so that every resize runs LayoutTitle.
  pnlTitle_->installEventFilter(this);
  BuildStandardSizePanel();
  BuildTileConfigAndStartPanels();
  BuildColourScalePanel();
  BuildExitAndInfoPanels();
  BuildLogoPanel();
}

// "Alle Fenster auf Standardgroesse bringen" with the revision label and its context menu.
void TfrmMain::BuildStandardSizePanel() {
  pnlStandardSize_ = new TIconPanel(QStringLiteral("pnlStandardSize"), pnlTitle_);
  pnlStandardSize_->SetPicture(DrawTitleIcon(TitleIcon::StandardSize, kIconPixels));
  lblRevision_ = new QLabel(pnlStandardSize_);
  lblRevision_->setObjectName(QStringLiteral("lblRevision"));
  QFont small = lblRevision_->font();
  small.setPixelSize(10);
  lblRevision_->setFont(small);
  lblRevision_->setAttribute(Qt::WA_TransparentForMouseEvents);
  // The revision stays readable while the panel waits for viewers.
  QPalette revision = lblRevision_->palette();
  // Copies the active text colour into the disabled group, because the label is a child of a panel
  // that is disabled while no viewers are open.
  revision.setColor(QPalette::Disabled, QPalette::WindowText, revision.color(QPalette::Active, QPalette::WindowText));
  lblRevision_->setPalette(revision);
  mnuStandardSize_ = new QMenu(this);
  mnuStandardSize_->setObjectName(QStringLiteral("mnuStandardSize"));
  // Both act on viewer windows; they are enabled while viewers are open.
  actCloseAll_ = mnuStandardSize_->addAction(QString());
  actCloseAll_->setObjectName(QStringLiteral("actCloseAll"));
  actCloseAll_->setEnabled(false);
  actShowScanSelection_ = mnuStandardSize_->addAction(QString());
  actShowScanSelection_->setObjectName(QStringLiteral("actShowScanSelection"));
  actShowScanSelection_->setCheckable(true);
  actShowScanSelection_->setChecked(true);
  actShowScanSelection_->setEnabled(false);
  // A right click opens the menu at the click point, converted to screen coordinates.
  pnlStandardSize_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(pnlStandardSize_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { mnuStandardSize_->popup(pnlStandardSize_->mapToGlobal(at)); });
}

// The tiling panels work while viewers are open (MainViewers.cpp).
void TfrmMain::BuildTileConfigAndStartPanels() {
  const auto iconPanel = [this](const char* name, TitleIcon icon) {
    auto* panel = new TIconPanel(QString::fromLatin1(name), pnlTitle_);
    panel->SetPicture(DrawTitleIcon(icon, kIconPixels));
    return panel;
  };
  pnlTileHorizontal_ = iconPanel("pnlTileHorizontal", TitleIcon::TileHorizontal);
  pnlTileVertical_ = iconPanel("pnlTileVertical", TitleIcon::TileVertical);
  // Disabled until viewer windows are open.
  pnlTileHorizontal_->setEnabled(false);
  pnlTileVertical_->setEnabled(false);
  pnlConfig_ = iconPanel("pnlConfig", TitleIcon::Config);
  pnlStart_ = iconPanel("pnlStart", TitleIcon::Start);
  // Only the configuration panel is connected here; the start panel is connected in
  // ConnectScanStart.
  connect(pnlConfig_, &TIconPanel::clicked, this, &TfrmMain::OpenConfiguration);
}

// The colour bar with "0" and "255", and the clock below it.
void TfrmMain::BuildColourScalePanel() {
  pnlColourScale_ = new QFrame(pnlTitle_);
  pnlColourScale_->setObjectName(QStringLiteral("pnlColourScale"));
  pnlColourScale_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  PaintPanel(pnlColourScale_);
  imgColourBar_ = new QLabel(pnlColourScale_);
  imgColourBar_->setObjectName(QStringLiteral("imgColourBar"));
  // The bar is stretched to 192 by 22 px between "0" (right-aligned at 2 to 22) and "255" (at
  // 218), and the clock fills the row below it from y 30.
  imgColourBar_->setGeometry(24, 6, 192, kColourBarHeight);
  imgColourBar_->setScaledContents(true);
  lblColourBar0_ = new QLabel(QStringLiteral("0"), pnlColourScale_);
  lblColourBar0_->setObjectName(QStringLiteral("lblColourBar0"));
  lblColourBar0_->setGeometry(2, 6, 20, kColourBarHeight);
  lblColourBar0_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblColourBar255_ = new QLabel(QStringLiteral("255"), pnlColourScale_);
  lblColourBar255_->setObjectName(QStringLiteral("lblColourBar255"));
  lblColourBar255_->setGeometry(218, 6, 22, kColourBarHeight);
  lblClock_ = new QLabel(pnlColourScale_);
  lblClock_->setObjectName(QStringLiteral("lblClock"));
  lblClock_->setGeometry(2, 30, 236, 30);
  lblClock_->setAlignment(Qt::AlignCenter);
  QFont clockFont = lblClock_->font();
  clockFont.setPixelSize(22);
  clockFont.setBold(true);
  lblClock_->setFont(clockFont);
  // Stays hidden unless ShowFirst finds that the model shows the clock; the timer then updates it
  // every second.
  lblClock_->hide();
  tmrClock_ = new QTimer(this);
  tmrClock_->setObjectName(QStringLiteral("tmrClock"));
  tmrClock_->setInterval(1000);
  connect(tmrClock_, &QTimer::timeout, this, &TfrmMain::ShowTime);
}

// "Programm beenden", and the info panel with the customer name (a double-click toggles the
// border).
void TfrmMain::BuildExitAndInfoPanels() {
  pnlExit_ = new TIconPanel(QStringLiteral("pnlExit"), pnlTitle_);
  pnlExit_->SetPicture(DrawTitleIcon(TitleIcon::Exit, kIconPixels));
  // Closing goes through closeEvent, which saves the settings.
  connect(pnlExit_, &TIconPanel::clicked, this, &QWidget::close);

  pnlInfo_ = new TIconPanel(QStringLiteral("pnlInfo"), pnlTitle_);
  pnlInfo_->setCursor(Qt::ArrowCursor);
  pnlInfo_->Caption()->setObjectName(QStringLiteral("lblCustomerName"));
  connect(pnlInfo_, &TIconPanel::doubleClicked, this, &TfrmMain::ToggleFullscreenView);
  // The customer name is the info panel's caption, at 20 px; this panel has no picture, so the
  // caption takes the whole panel.
  ShowCustomerName(context_.settings.CustomerName);
}

// The logo with its context menu: "Fullscreen view", "Hilfe", "Info".
void TfrmMain::BuildLogoPanel() {
  pnlLogo_ = new TIconPanel(QStringLiteral("pnlLogo"), pnlTitle_);
  pnlLogo_->setCursor(Qt::ArrowCursor);
  mnuLogo_ = new QMenu(this);
  mnuLogo_->setObjectName(QStringLiteral("mnuLogo"));
  actFullscreen_ = mnuLogo_->addAction(QString(), this, &TfrmMain::ToggleFullscreenView);
  actFullscreen_->setObjectName(QStringLiteral("actFullscreen"));
  actHelp_ = mnuLogo_->addAction(QString(), this, &TfrmMain::ShowHelp);
  actHelp_->setObjectName(QStringLiteral("actHelp"));
  actInfo_ = mnuLogo_->addAction(QString(), this, &TfrmMain::ShowAbout);
  actInfo_->setObjectName(QStringLiteral("actInfo"));
  // A left click on the logo shows the information window; a right click opens the menu.
  connect(pnlLogo_, &TIconPanel::clicked, this, &TfrmMain::ShowAbout);
  pnlLogo_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(pnlLogo_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { mnuLogo_->popup(pnlLogo_->mapToGlobal(at)); });
}

void TfrmMain::BuildRightPanel() {
  pnlRight_ = new QFrame(this);
  pnlRight_->setObjectName(QStringLiteral("pnlRight"));
  pnlRight_->setFixedWidth(kRightPanelWidth);
  pnlRight_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  PaintPanel(pnlRight_);
  auto* column = new QVBoxLayout(pnlRight_);
  column->setContentsMargins(8, 4, 8, 8);
  column->setSpacing(6);
  pnlRightInner_ = new QFrame(pnlRight_);
  pnlRightInner_->setObjectName(QStringLiteral("pnlRightInner"));
  pnlRightInner_->setFixedWidth(kRightInnerWidth);
  const QScreen* screen = QGuiApplication::primaryScreen();
  // The height limit depends on the primary screen's height, or 0 when there is no screen.
  pnlRightInner_->setMaximumHeight(MainWindowModel::RightInnerMaxHeight(screen ? screen->geometry().height() : 0));
  auto* inner = new QVBoxLayout(pnlRightInner_);
  inner->setContentsMargins(0, 0, 0, 0);
  // The browser calls back here to save the settings to the program's settings file.
  browser_ = new browser::TScanBrowser(context_.settings, context_.tables, context_.dialogs,
                                       [this] { SaveProgramSettings(context_.settings, context_.paths); }, pnlRightInner_);
  inner->addWidget(browser_);
  column->addWidget(pnlRightInner_, 1);
  btnScan_ = new QPushButton(pnlRight_);
  btnScan_->setObjectName(QStringLiteral("btnScan"));
  btnScan_->setFixedSize(kStartButtonWidth, kStartButtonHeight);
  QFont font = btnScan_->font();
  font.setPixelSize(18);
  font.setBold(true);
  btnScan_->setFont(font);
  column->addWidget(btnScan_, 0, Qt::AlignHCenter | Qt::AlignBottom);
}

void TfrmMain::RetranslateUi() {
  pnlStandardSize_->setToolTip(tr("Alle Fenster auf Standardgroesse bringen"));
  actCloseAll_->setText(tr("Alle schliessen"));
  actShowScanSelection_->setText(tr("Scanauswahl anzeigen"));
  pnlTileHorizontal_->setToolTip(tr("Horizontal anordnen"));
  pnlTileVertical_->setToolTip(tr("Vertikal anordnen"));
  pnlConfig_->setToolTip(tr("Einstellungen"));
  pnlStart_->setToolTip(tr("Start Scan"));
  pnlExit_->setToolTip(tr("Programm beenden"));
  actFullscreen_->setText(tr("Fullscreen view"));
  actHelp_->setText(tr("Hilfe"));
  actInfo_->setText(tr("Info"));
  btnScan_->setText(tr(" Start Scan"));
  // The width of the start panel depends on the language, so the title is laid out again after the
  // texts change.
  LayoutTitle();
}

void TfrmMain::LayoutTitle() {
  const TitlePanelLayout l = model_.TitleLayout(pnlTitle_->width());
  pnlStandardSize_->setGeometry(l.standardSize);
  // Puts the revision in the bottom-right corner of the standard-size panel: for a 64 px high
  // panel the label is 13 px high at y 49.
  lblRevision_->setGeometry(2, l.standardSize.height() - 15, l.standardSize.width() - 5, 13);
  lblRevision_->setAlignment(Qt::AlignRight | Qt::AlignBottom);
  pnlTileHorizontal_->setGeometry(l.tileHorizontal);
  pnlTileVertical_->setGeometry(l.tileVertical);
  pnlConfig_->setGeometry(l.config);
  pnlStart_->setGeometry(l.start);
  pnlStart_->SetCaption(tr("Start Scan"), l.startFontPixels);
  pnlColourScale_->setGeometry(l.colourScale);
  pnlExit_->setGeometry(l.exit);
  pnlInfo_->setGeometry(l.info);
  pnlLogo_->setGeometry(l.logo);
  // The logo is drawn again for the logo panel's new size.
  pnlLogo_->SetPicture(DrawLogo(l.logo.size()));
}

void TfrmMain::ShowColourBar(int scale) {
  QImage bar;
  imaging::MakeColourBar(scale, true, bar, context_.tables);
  imgColourBar_->setPixmap(QPixmap::fromImage(bar));
}

void TfrmMain::ShowCustomerName(const QString& text) { pnlInfo_->SetCaption(text, 20); }

void TfrmMain::ShowTime() { lblClock_->setText(ClockText(context_.clock().time())); }

// Order: window state, then position and size (used only in the normal state), border, language,
// revision and clock. The window is shown, the model is told so, and then the data folder is
// checked and the first folder or the command-line scan is opened.
void TfrmMain::ShowFirst() {
  const WindowShape shape = model_.ShapeAtFirstShow();
  setWindowState(shape.state);
  if (shape.state == Qt::WindowNoState) {
    move(shape.position);
    resize(shape.size);
  }
  ApplyBorder();
  ApplyLanguage(context_.settings.Language);
  lblRevision_->setText(Revision());
  if (model_.ShowsClock()) {
    ShowTime();
    lblClock_->show();
    tmrClock_->start();
  }
  show();
  model_.FirstShown();

  CheckDataFolderAtStart(context_.settings, context_.paths.tempDataFolder, context_.dialogs);
  if (commandLineScan_.isEmpty())
    OpenStartFolder();
  else
    SelectCommandLineScan();
}

// With StartLastPath the tree opens at LastPath (the standard data folder when that is gone);
// otherwise at the standard data folder, so that the list shows the user's scans at once.
void TfrmMain::OpenStartFolder() {
  const TProgramSettings& s = context_.settings;
  // With StartLastPath set and LastPath existing, LastPath is used; in every other case DataPath
  // is used. Nothing is opened when the chosen folder does not exist.
  const QString folder = s.StartLastPath && QFileInfo(s.LastPath).isDir() ? s.LastPath : s.DataPath;
  if (QFileInfo(folder).isDir()) browser_->OpenFolder(folder);
}

// The scan named on the command line: its folder listed, its row selected and opened.
void TfrmMain::SelectCommandLineScan() {
  const QFileInfo scan(commandLineScan_);
  // Lists the scan's own folder when it exists, otherwise DataPath.
  const QString folder = scan.absoluteDir().exists() ? scan.absolutePath() : context_.settings.DataPath;
  const QString path = scan.absoluteFilePath();
  browser::BrowserModel& model = browser_->Model();
  // The helper object is the context of the connection: once it is deleted the connection goes
  // too, so only the first listingFinished opens the scan.
  auto* once = new QObject(this);
  connect(&model, &browser::BrowserModel::listingFinished, once, [this, &model, path, once] {
    once->deleteLater();
    if (model.FindRow(path)) OpenListRow(model.FocusedRow());
  });
  // The window ends maximised, whatever state ShapeAtFirstShow chose.
  setWindowState(Qt::WindowNoState);
  browser_->OpenFolder(folder);
  setWindowState(Qt::WindowMaximized);
}

void TfrmMain::ApplyLanguage(int code) {
  // The dictionary goes first so that the tr calls in RetranslateUi get the new texts, and the
  // model goes before the layout because the title layout depends on the language.
  context_.dictionary.Apply(code);
  model_.ApplyLanguage(code);
  RetranslateUi();
  browser_->ApplyLanguage(code);
  emit languageApplied(code);
}

void TfrmMain::ToggleFullscreenView() {
  // The model is given the number of open viewer windows; when it refuses the switch, the user is
  // asked to close the viewers.
  if (!model_.ToggleFullscreenView(static_cast<int>(mdiClient_->subWindowList().size()))) {
    context_.dialogs.Information(MainWindowModel::CloseViewersText());
    return;
  }
  ApplyBorder();
}

void TfrmMain::ApplyBorder() {
  const bool frameless = model_.Frameless();
  // Nothing is done when the border already matches; otherwise the window would be hidden and
  // shown again for nothing.
  if (windowFlags().testFlag(Qt::FramelessWindowHint) == frameless) return;
  const bool visible = isVisible();
  const Qt::WindowStates state = windowState();
  // Changing window flags hides a visible window, so its state is set again and it is shown again.
  setWindowFlag(Qt::FramelessWindowHint, frameless);
  setWindowState(state);
  if (visible) show();
}

void TfrmMain::ShowHelp() {
  const QString file = model_.HelpFile();
  if (!QFileInfo::exists(file)) {
    context_.dialogs.Information(QStringLiteral("Help file not found\r") + file);
    return;
  }
  // Created on first use and kept as a child of the main window for later calls.
  if (!frmHelp_) frmHelp_ = new TfrmHelp(this);
  frmHelp_->ShowContext(file);
}

void TfrmMain::BringToFront() {
  // Only the minimised bit is cleared, so a window that was maximised comes back maximised.
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  // The program is ending (perhaps with the session): no box, but a trace for the log.
  if (!model_.Close({windowState(), pos(), size()}))
    qWarning("zep4100: the settings could not be saved completely to %s", qPrintable(context_.paths.settingsFile));
  tmrClock_->stop();
  if (frmHelp_) frmHelp_->close();
  event->accept();
  emit closed();
}

void TfrmMain::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QMainWindow::changeEvent(event);
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The background picture is drawn again at a size derived from the window size.
  mdiClient_->SetBackgroundPicture(DrawClientBackground(MainWindowModel::BackgroundSize(size())));
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pnlTitle_ && event->type() == QEvent::Resize) LayoutTitle();
  // A right-button release on the colour scale passes true, any other button false.
  if (watched == pnlColourScale_ && event->type() == QEvent::MouseButtonRelease)
    ColourBarClicked(static_cast<QMouseEvent*>(event)->button() == Qt::RightButton);
  // A double-click on the empty viewer area starts a scan, like the start button does.
  if (mdiClient_ && watched == mdiClient_->viewport() && event->type() == QEvent::MouseButtonDblClick) StartScan();
  return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Starting a scan, the configuration and the information window

void TfrmMain::ConnectScanStart() {
  handoff::ScanStartHooks hooks;
  // Each hook gives ScanStart access to one part of the main window without ScanStart depending on
  // TfrmMain.
  hooks.chooseApplicator = [this](handoff::ScanParamsModel& choice) { return handoff::TfrmScanParams::Choose(choice, this); };
  hooks.enterScanData = [this](bool cameraOnly) { return EnterScanData(cameraOnly); };
  hooks.openConfiguration = [this] { OpenConfiguration(); };
  hooks.close3DPreview = [this] { CloseSeriesPreview(); };
  hooks.setStartEnabled = [this](bool enabled) {
    btnScan_->setEnabled(enabled);
    pnlStart_->setEnabled(enabled);
  };
  // Before a scan, the browser's filter and recursive listing are switched off when they are on.
  hooks.switchOffFilter = [this] {
    browser::BrowserModel& list = browser_->Model();
    if (list.FilterOn()) list.SetFilterOn(false);
    if (list.Recursive()) list.SetRecursive(false);
  };
  hooks.startAndWait = [](const QString& folder, const QString& program) {
    return StartProcessAndWait(folder, program, ProcessPriority::High);
  };
  hooks.listAndOpen = [this](const QString& path) { ListAndOpenNewScan(path); };
  // Reactivates the active viewer window; when there is none, the active subwindow pointer is
  // null.
  hooks.reactivateViewer = [this] { ViewerActivated(mdiClient_->activeSubWindow()); };
  hooks.endProgram = [this] { close(); };
  scanStart_ = std::make_unique<handoff::ScanStart>(context_.settings, context_.paths, context_.session.previousPatient,
                                                    context_.dialogs, context_.clock, std::move(hooks));

  // The button, the start panel, a double-click in the viewer area and the browser's request all
  // lead to the same StartScan.
  connect(btnScan_, &QPushButton::clicked, this, &TfrmMain::StartScan);
  connect(pnlStart_, &TIconPanel::clicked, this, &TfrmMain::StartScan);
  mdiClient_->viewport()->installEventFilter(this);
  browser_->SetNewScanActionsAvailable(true);
  connect(browser_, &browser::TScanBrowser::startScanRequested, this, &TfrmMain::StartScan);
  connect(browser_, &browser::TScanBrowser::newScanInFolderRequested, this,
          [this](const QString& folder) { scanStart_->StartScanInFolder(folder); });
  connect(browser_, &browser::TScanBrowser::newScanWithPatientRequested, this, &TfrmMain::StartScanWithRowPatient);
  BuildStartMenu();
}

// The context menu of the start panel and the start button.
void TfrmMain::BuildStartMenu() {
  mnuStart_ = new QMenu(this);
  mnuStart_->setObjectName(QStringLiteral("mnuStart"));
  actStartInFolder_ = mnuStart_->addAction(QString(), this, [this] { scanStart_->StartScanInFolder(browser_->SelectedFolder()); });
  actStartInFolder_->setObjectName(QStringLiteral("actStartInFolder"));
  actStartWithPatient_ = mnuStart_->addAction(QString(), this, [this] {
    StartScanWithRowPatient(browser_->Model().FocusedRow(), false);
  });
  actStartWithPatient_->setObjectName(QStringLiteral("actStartWithPatient"));
  actStartWithPatientHere_ = mnuStart_->addAction(QString(), this, [this] {
    StartScanWithRowPatient(browser_->Model().FocusedRow(), true);
  });
  actStartWithPatientHere_->setObjectName(QStringLiteral("actStartWithPatientHere"));
  actCameraOnly_ = mnuStart_->addAction(QString(), this, &TfrmMain::StartCameraOnly);
  actCameraOnly_->setObjectName(QStringLiteral("actCameraOnly"));
  // Each time it opens, in German with its umlauts.
  connect(mnuStart_, &QMenu::aboutToShow, this, [this] {
    const bool german = context_.settings.Language == 0;
    actStartInFolder_->setText(german ? QStringLiteral("im angew\u00e4hlten Ordner") : tr("im angewaehlten Ordner"));
    actStartWithPatient_->setText(german ? QStringLiteral("mit Patientendaten des angew\u00e4hlten Scans")
                                         : tr("mit Patientendaten des angewaehlten Scans"));
    actStartWithPatientHere_->setText(german ? QStringLiteral("mit Patientendaten des angew\u00e4hlten Scans im selben Verzeichnis")
                                             : tr("mit Patientendaten des angewaehlten Scans im selben Verzeichnis"));
    actCameraOnly_->setText(tr("nur Auflichtmikroskopie"));
  });
  // Both start controls open the same menu at the point that was clicked.
  for (QWidget* start : {static_cast<QWidget*>(pnlStart_), static_cast<QWidget*>(btnScan_)}) {
    start->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(start, &QWidget::customContextMenuRequested, this,
            [this, start](const QPoint& at) { mnuStart_->popup(start->mapToGlobal(at)); });
  }
}

void TfrmMain::StartScan() { scanStart_->StartScan(); }

void TfrmMain::StartScanWithRowPatient(int row, bool inSelectedFolder) {
  browser::BrowserModel& list = browser_->Model();
  // No row is taken when the list holds no scans, and a placeholder row starts nothing.
  const browser::ScanRow* scan = list.ZeroScans() ? nullptr : list.List()->Row(row);
  if (!scan || scan->placeholder) return;
  const TFileInfo info = scan->info;
  // When inSelectedFolder is true the scan goes to the browser's selected folder; otherwise no
  // folder is passed.
  scanStart_->StartScanWithPatientOf(info, inSelectedFolder ? std::optional<QString>(browser_->SelectedFolder())
                                                            : std::nullopt);
}

void TfrmMain::StartCameraOnly() { scanStart_->StartCameraOnly(); }

bool TfrmMain::EnterScanData(bool cameraOnly) {
  const patient::CaptureSetup camera{context_.paths, [](const QString& folder, const QString& program) {
                                       return StartProcessAndWait(folder, program, ProcessPriority::High);
                                     }};
  patient::TfrmScanData dialog({context_.settings, context_.session.previousPatient, context_.dialogs,
                                [this] { return SaveProgramSettings(context_.settings, context_.paths); }, camera},
                               cameraOnly, this);
  // true only when the user accepts the dialog.
  return dialog.exec() == QDialog::Accepted;
}

// The new scan's folder is listed (again, when it is the one on show) and the scan found by
// its name; the focused row is then opened like a row the user opens.
void TfrmMain::ListAndOpenNewScan(const QString& path) {
  const QString folder = QFileInfo(path).absolutePath();
  browser::BrowserModel& list = browser_->Model();
  auto* once = new QObject(this);
  // As in SelectCommandLineScan, the helper object limits the connection to the first
  // listingFinished.
  connect(&list, &browser::BrowserModel::listingFinished, once, [this, &list, path, once] {
    once->deleteLater();
    if (list.FindRow(path)) emit browser_->openRowRequested(list.FocusedRow());
  });
  // Checked before OpenFolder: when the folder is already on show and no listing is running,
  // Relist picks up the new file.
  const bool shown = list.Folder() == folder;
  browser_->OpenFolder(folder);
  if (shown && !list.Listing()) list.Relist();
}

void TfrmMain::OpenConfiguration() {
  // The dialog can switch the language, change the customer name and save while it is still open,
  // through these hooks.
  config::ConfigHooks hooks{[this](int code) { ApplyLanguage(code); },
                            [this](const QString& text) { ShowCustomerName(text); },
                            [this] { return SaveProgramSettings(context_.settings, context_.paths); }};
  config::TfrmConfig dialog(context_.settings, context_.paths, context_.tables, context_.dialogs,
                            context_.session.connectorChoice, std::move(hooks), this);
  dialog.exec();
  // What the dialog changed at once or saved shows in the main window.
  ShowColourBar(context_.settings.StandardFarbscala);
  // The window title is set again after the dialog closes, as it may have been derived again from
  // a newly chosen board.
  setWindowTitle(context_.settings.WindowTitle);
}

void TfrmMain::ShowAbout() {
  config::TfrmAbout about(context_.viewer.internalMode, context_.settings.Language, DrawLogo(QSize(96, 84)), this);
  about.exec();
  // The information window can change internal mode, so the browser is told the current value once
  // it closes.
  browser_->SetInternalMode(context_.viewer.internalMode);
}

}  // namespace zep
