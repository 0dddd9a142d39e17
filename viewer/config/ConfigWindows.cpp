/*
 * Builds the Qt widgets of the configuration and information dialogs and connects them to
 * ConfigModel and AboutModel. Each widget signal calls one model method, and most then call Sync,
 * which rewrites every widget from the model. While Sync runs, syncing_ is set, so the signals its
 * setters emit are not fed back into the model. Widget object names follow the form's control
 * names, and RetranslateUi looks some widgets up by them. Clicks on labels and pictures, which
 * have no signal of their own, arrive through eventFilter. Folder and template choosers come from
 * ConfigChoosers, which the constructor fills with QFileDialog calls.
 */
#include "viewer/config/ConfigWindows.h"

#include "common/ProgramFolder.h"
#include "viewer/imaging/ColourTables.h"
#include "viewer/main/UnitGlobal.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>

namespace zep::config {

namespace {

// Pixel size for the whole dialog. Child widgets inherit it unless they set their own.
constexpr int kFontPixels = 15;
// The language buttons in the order of the dialog, with their codes; Spanish is there, hidden.
const std::pair<const char*, int> kLanguages[] = {{"Deutsch", 0}, {"English", 1}, {"Russian", 2}, {"Italian", 3},
                                                  {"Polish", 4},  {"Spanish", 5}, {"Chinese", 6}, {"French", 7}};
const QString kNotAvailable = QStringLiteral("n.a.");

// Changes size and boldness on a copy of the widget's font, so its other font attributes stay.
void SetFontPixels(QWidget* widget, int pixels, bool bold = false) {
  QFont font = widget->font();
  font.setPixelSize(pixels);
  font.setBold(bold);
  widget->setFont(font);
}

// Sets the object name and returns the same widget, so creating, naming and using it fit in one
// expression.
template <typename T>
T* Named(T* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

QPushButton* Button(const char* name, QWidget* parent) {
  auto* button = Named(new QPushButton(parent), name);
  // The buttons are not auto-default, so Enter in a line edit does not press one of them.
  button->setAutoDefault(false);
  return button;
}

// A folder picker that shows the full path: the path and "...".
QWidget* FolderPicker(const char* name, QLineEdit*& field, QPushButton*& button, QWidget* parent) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  field = Named(new QLineEdit(row), name);
  field->setReadOnly(true);
  // The button takes the field's name with "Button" appended: edtDataPath gives edtDataPathButton.
  // The temporary string lives until the end of the full expression, after setObjectName has
  // copied it.
  button = Named(new QPushButton(QStringLiteral("..."), row), (std::string(name) + "Button").c_str());
  button->setAutoDefault(false);
  button->setFixedWidth(32);
  layout->addWidget(field, 1);
  layout->addWidget(button);
  return row;
}

// An exclusive group does not let its last checked button be unchecked. Exclusivity is therefore
// switched off for the reset and on again afterwards.
void CheckNone(QButtonGroup* group) {
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) b->setChecked(false);
  group->setExclusive(true);
}

}  // namespace

ConfigChoosers FileDialogChoosers() {
  // Returns an empty string on cancel, and callers treat empty as "nothing chosen".
  return {[](QWidget* parent, const QString& start) { return QFileDialog::getExistingDirectory(parent, QString(), start); },
          [](QWidget* parent, const QString& start) {
            QFileDialog dialog(parent, QString(), start, QObject::tr("Druckvorlagen (*.lst)"));
            dialog.setDefaultSuffix(QStringLiteral("lst"));
            dialog.setFileMode(QFileDialog::ExistingFile);
            // Empty when the dialog was cancelled or returned no file.
            return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().front()
                                                                                             : QString();
          }};
}

// ---------------------------------------------------------------------------------------------

TfrmConfig::TfrmConfig(TProgramSettings& settings, const ProgramPaths& paths, const imaging::ColourTables& tables,
                       IDialogs& dialogs, bool& connectorChoice, ConfigHooks hooks, QWidget* parent)
    : QDialog(parent),
      model_(settings, paths, dialogs, connectorChoice, std::move(hooks)),
      tables_(tables),
      choosers_(FileDialogChoosers()),
      language_(settings.Language) {
  setObjectName(QStringLiteral("frmConfig"));
  SetFontPixels(this, kFontPixels);
  pcConfig_ = Named(new QTabWidget(this), "pcConfig");
  // The tab order matters: RetranslateUi sets the captions by the indices 0 to 2.
  pcConfig_->addTab(BuildApplicatorTab(), QString());
  pcConfig_->addTab(BuildMiscTab(), QString());
  pcConfig_->addTab(BuildDisplayTab(), QString());
  btnSave_ = Button("btnSave", this);
  btnBack_ = Button("btnBack", this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnSave_);
  buttons->addWidget(btnBack_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pcConfig_);
  layout->addLayout(buttons);
  resize(760, 600);

  // Save keeps the dialog open and redraws it from the model, which disables Save again.
  connect(btnSave_, &QPushButton::clicked, this, [this] {
    model_.Save();
    Sync();
  });
  // Back always closes with accept, whether the user saved or not.
  connect(btnBack_, &QPushButton::clicked, this, [this] {
    model_.Back();
    accept();
  });
  // shown_ is still false here, so the captions follow the language stored at construction.
  RetranslateUi();
  Sync();
}

QWidget* TfrmConfig::BuildApplicatorTab() {
  auto* page = Named(new QWidget(this), "tsApplikatoren");
  lvApplicators_ = Named(new QTreeWidget(page), "lvApplicators");
  lvApplicators_->setRootIsDecorated(false);
  lvApplicators_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvApplicators_->setColumnCount(5);
  const int widths[] = {60, 120, 250, 90, 144};
  for (int c = 0; c < 5; ++c) lvApplicators_->setColumnWidth(c, widths[c]);
  // Presses on the viewport are watched to catch clicks beside every row, which itemPressed does
  // not report.
  lvApplicators_->viewport()->installEventFilter(this);
  connect(lvApplicators_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    // Only column 0 holds a check box. Changes that ShowRows makes during Sync are ignored.
    if (syncing_ || column != 0) return;
    // The item's index is the model row, because ShowRows keeps one item per row in the same
    // order.
    model_.ClickAvailable(lvApplicators_->indexOfTopLevelItem(item), item->checkState(0) == Qt::Checked);
    Sync();
  });
  connect(lvApplicators_, &QTreeWidget::itemPressed, this, [this](QTreeWidgetItem* item) {
    if (syncing_) return;
    model_.ClickList(lvApplicators_->indexOfTopLevelItem(item));
    Sync();
  });

  auto* fields = new QGridLayout;
  edtSerial_ = Named(new QLineEdit(page), "edtSerial");
  edtApplName_ = Named(new QLineEdit(page), "edtApplName");
  fields->addWidget(Named(new QLabel(page), "lblSerial"), 0, 0);
  fields->addWidget(edtSerial_, 0, 1);
  fields->addWidget(Named(new QLabel(page), "lblApplName"), 1, 0);
  fields->addWidget(edtApplName_, 1, 1);
  auto* typeRow = new QHBoxLayout;
  auto* types = new QButtonGroup(page);
  const char* typeNames[] = {"rbTypeB", "rbType3D", "rbTypeM"};
  const char* typeTexts[] = {"B", "3D", "M"};
  for (int i = 0; i < 3; ++i) {
    rbType_[i] = Named(new QRadioButton(QString::fromLatin1(typeTexts[i]), page), typeNames[i]);
    types->addButton(rbType_[i]);
    typeRow->addWidget(rbType_[i]);
    // typeTexts is captured by value, which copies the array of literal pointers, so the lambda
    // stays valid after this function returns.
    connect(rbType_[i], &QRadioButton::clicked, this, [this, i, typeTexts] {
      // No Sync follows, because the clicked radio button already shows the choice.
      model_.SetType(QString::fromLatin1(typeTexts[i]));
    });
  }
  typeRow->addStretch();
  fields->addLayout(typeRow, 2, 1);
  gbConnector_ = Named(new QGroupBox(page), "gbConnector");
  auto* connectorRow = new QHBoxLayout(gbConnector_);
  rbConnectorLow_ = Named(new QRadioButton(QStringLiteral("10 - 33"), gbConnector_), "rbConnectorLow");
  rbConnectorHigh_ = Named(new QRadioButton(QStringLiteral("40 - 75"), gbConnector_), "rbConnectorHigh");
  connectorRow->addWidget(rbConnectorLow_);
  connectorRow->addWidget(rbConnectorHigh_);
  // The connector group is enabled only when ConnectorEnabled is true. Otherwise these clicks
  // cannot happen.
  connect(rbConnectorLow_, &QRadioButton::clicked, this, [this] { model_.SetConnector(QStringLiteral("low")); });
  connect(rbConnectorHigh_, &QRadioButton::clicked, this, [this] { model_.SetConnector(QStringLiteral("high")); });
  fields->addWidget(gbConnector_, 3, 0, 1, 2);
  // textEdited fires only on user input, not on Sync's setText, so these handlers need no syncing_
  // check.
  connect(edtSerial_, &QLineEdit::textEdited, this, [this](const QString& t) { model_.SetSerial(t); });
  connect(edtApplName_, &QLineEdit::textEdited, this, [this](const QString& t) { model_.SetName(t); });

  btnNew_ = Button("btnNew", page);
  btnEdit_ = Button("btnEdit", page);
  btnDelete_ = Button("btnDelete", page);
  btnOK_ = Button("btnOK", page);
  btnAbort_ = Button("btnAbort", page);
  const std::pair<QPushButton*, void (ConfigModel::*)()> actions[] = {{btnNew_, &ConfigModel::New},
                                                                       {btnEdit_, &ConfigModel::Edit},
                                                                       {btnDelete_, &ConfigModel::Delete},
                                                                       {btnOK_, &ConfigModel::Ok},
                                                                       {btnAbort_, &ConfigModel::Abort}};
  // Each button calls its model action through a member pointer, then redraws everything with
  // Sync.
  for (const auto& [button, action] : actions)
    connect(button, &QPushButton::clicked, this, [this, action = action] {
      (model_.*action)();
      Sync();
    });
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {btnNew_, btnEdit_, btnDelete_, btnOK_, btnAbort_}) buttons->addWidget(b);
  buttons->addStretch();

  auto* lower = new QHBoxLayout;
  lower->addLayout(fields, 1);
  lower->addLayout(buttons);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(lvApplicators_, 1);
  layout->addLayout(lower);
  return page;
}

// Records each box together with its control, so that Sync can set all boxes in one loop.
QCheckBox* TfrmConfig::Check(const char* name, const QString& text, bool ConfigControls::*control, QWidget* parent) {
  auto* box = Named(new QCheckBox(text, parent), name);
  checks_.push_back({box, control});
  // toggled also fires when Sync sets the box. syncing_ keeps that from reaching the model, and
  // the inner Sync returns at once.
  connect(box, &QCheckBox::toggled, this, [this, control](bool on) {
    if (!syncing_) model_.Set(control, on);
    Sync();
  });
  return box;
}

QWidget* TfrmConfig::BuildMiscTab() {
  auto* page = Named(new QWidget(this), "tsDiverse");
  auto* form = new QFormLayout(page);
  form->addRow(Check("cbAutoFileName", tr("Automatische Dateinamen-Generierung"), &ConfigControls::autoFileName, page));
  form->addRow(Check("cbStartLastPath", QString(), &ConfigControls::startLastPath, page));
  form->addRow(Check("cbMessExport", tr("Messungen automatisch exportieren"), &ConfigControls::messExport, page));
  form->addRow(Check("cbPreviousData", QString(), &ConfigControls::previousData, page));
  form->addRow(Check("cbKamerabildShow", tr("Auflichtbild automatisch einblenden"), &ConfigControls::kamerabildShow, page));

  // The template panel is a label, so its clicks come through eventFilter.
  pnlPrinterTemplate_ = Named(new QLabel(tr("Standard Druckvorlage"), page), "pnlPrinterTemplate");
  pnlPrinterTemplate_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  pnlPrinterTemplate_->setAlignment(Qt::AlignCenter);
  pnlPrinterTemplate_->setMinimumHeight(28);
  pnlPrinterTemplate_->setCursor(Qt::PointingHandCursor);
  pnlPrinterTemplate_->installEventFilter(this);
  form->addRow(pnlPrinterTemplate_);

  QPushButton* dataButton = nullptr;
  form->addRow(tr("Standard-Datenverzeichnis:"), FolderPicker("edtDataPath", edtDataPath_, dataButton, page));
  connect(dataButton, &QPushButton::clicked, this, [this] {
    // The chooser starts at the folder the controls show. A cancel, or a missing chooser, changes
    // nothing.
    const QString folder = choosers_.folder ? choosers_.folder(this, model_.Controls().dataFolder) : QString();
    if (folder.isEmpty()) return;
    model_.PickDataFolder(folder);
    Sync();
  });

  // A double-click on this label, caught in eventFilter, enables the board combo.
  lblBoard_ = Named(new QLabel(tr("Digitizer-Board:"), page), "lblBoard");
  lblBoard_->installEventFilter(this);
  cbBoard_ = Named(new QComboBox(page), "cbBoard");
  // Combo indices equal board indices, because the items are added in model order.
  for (const BoardEntry& entry : model_.Boards()) cbBoard_->addItem(entry.text);
  // activated fires only on a user's choice, not when Sync calls setCurrentIndex.
  connect(cbBoard_, &QComboBox::activated, this, [this](int index) {
    model_.ChooseBoard(index);
    Sync();
  });
  form->addRow(lblBoard_, cbBoard_);
  edtScanFileName_ = Named(new QLineEdit(page), "edtScanFileName");
  edtScanFileName_->setReadOnly(true);
  form->addRow(tr("Scan-Dateiname:"), edtScanFileName_);

  auto* loopRow = new QHBoxLayout;
  sbMaxScanLoop_ = Named(new QScrollBar(Qt::Horizontal, page), "sbMaxScanLoop");
  // Uses the same bounds that Show clamps the stored value to, so setValue never has to pull it
  // into range.
  sbMaxScanLoop_->setRange(ConfigModel::kMaxScanLoopMin, ConfigModel::kMaxScanLoopMax);
  sbMaxScanLoop_->setPageStep(ConfigModel::kMaxScanLoopLargeStep);
  lblMaxScanLoop_ = Named(new QLabel(page), "lblMaxScanLoop");
  lblMaxScanLoop_->setMinimumWidth(48);
  loopRow->addWidget(sbMaxScanLoop_, 1);
  loopRow->addWidget(lblMaxScanLoop_);
  form->addRow(tr("Limitiere ScanLoop:"), loopRow);
  // Sync's setValue also emits valueChanged. syncing_ keeps that from setting the changed flag.
  connect(sbMaxScanLoop_, &QScrollBar::valueChanged, this, [this](int value) {
    if (!syncing_) model_.Set(&ConfigControls::maxScanLoop, value);
    Sync();
  });

  // Button ids are the item positions, so the clicked id is the value stored in the control. The
  // second item, for example, stores 1.
  const auto radioGroup = [this, page](const char* name, const QString& title, const QStringList& items,
                                       int ConfigControls::*control, QButtonGroup*& group) {
    auto* box = Named(new QGroupBox(title, page), name);
    auto* row = new QHBoxLayout(box);
    group = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
      auto* radio = new QRadioButton(items[i], box);
      group->addButton(radio, i);
      row->addWidget(radio);
    }
    // idClicked comes only from clicks, not from Sync's setChecked, so no syncing_ check is
    // needed.
    connect(group, &QButtonGroup::idClicked, this, [this, control](int id) {
      model_.Set(control, id);
      Sync();
    });
    return box;
  };
  form->addRow(radioGroup("rgHautdickeStart", tr("Hautdickenerkennung"),
                          {tr("inkl. Eintrittsecho"), tr("Mitte Eintrittsecho"), tr("ohne Eintrittsecho")},
                          &ConfigControls::hautdickeStart, rgHautdickeStart_));
  form->addRow(Check("cbAutoHautdicke", tr("Hautdicke automatisch"), &ConfigControls::autoHautdicke, page));

  // Settings the dialog carries through without showing them.
  const std::vector<QWidget*> hidden = {
      Check("cbBiDiMode", tr("Bidirektionaler Scan"), &ConfigControls::biDiMode, page),
      Check("cbScanFilter", tr("Scans beim Darstellen automatisch filtern"), &ConfigControls::scanFilter, page),
      radioGroup("rgAufnahmeModul", tr("Aufnahme-Modul"), {QStringLiteral("cutis"), QStringLiteral("cosmetic")},
                 &ConfigControls::aufnahmeModul, rgAufnahmeModul_),
      Check("cbNewStyle", tr("New Style"), &ConfigControls::newStyle, page),
      radioGroup("rgUserInterfaceSize", tr("Groessenanpassung der Benutzeroberflaeche"),
                 {tr("automatisch (gross ab 900 Zeilen)"), tr("immer klein"), tr("immer gross")},
                 &ConfigControls::userInterfaceSize, rgUserInterfaceSize_)};
  // The hidden widgets stay in checks_ and in their radio groups, so their settings pass from Show
  // through to TakeOverValues unchanged.
  for (QWidget* w : hidden) w->hide();
  return page;
}

QWidget* TfrmConfig::BuildDisplayTab() {
  auto* page = Named(new QWidget(this), "tsDarstellung");
  auto* form = new QFormLayout(page);
  form->addRow(Check("cbShowGainTiefe", tr("Gain und Tiefe direkt anzeigen"), &ConfigControls::showGainTiefe, page));
  form->addRow(Check("cbEigeneLabels", tr("Selbstdefinierte Labelnamen verwenden"), &ConfigControls::eigeneLabels, page));
  form->addRow(Check("cbScanningModulFullscreen", tr("Aufnahmemodul als Vollbild anzeigen"),
                     &ConfigControls::scanningModulFullscreen, page));
  form->addRow(Check("cbTGCvisible", tr("sTGC in Kopfzeile"), &ConfigControls::tgcVisible, page));
  form->addRow(Check("cbScanIdent", tr("Scanidentifizierung einblenden"), &ConfigControls::scanIdent, page));
  form->addRow(Check("cbShowTime", tr("Aktuelle Uhrzeit anzeigen"), &ConfigControls::showTime, page));

  QPushButton* exportButton = nullptr;
  form->addRow(tr("Auto JPG Export:"), FolderPicker("edtAutoExportPath", edtAutoExportPath_, exportButton, page));
  connect(exportButton, &QPushButton::clicked, this, [this] {
    const QString folder = choosers_.folder ? choosers_.folder(this, model_.Controls().exportFolder) : QString();
    if (folder.isEmpty()) return;
    model_.PickExportFolder(folder);
    Sync();
  });

  imgFarbskala_ = Named(new QLabel(page), "imgFarbskala");
  // The bar picture is scaled into a fixed 256 by 25 area.
  imgFarbskala_->setFixedSize(256, 25);
  imgFarbskala_->setScaledContents(true);
  imgFarbskala_->setCursor(Qt::PointingHandCursor);
  imgFarbskala_->installEventFilter(this);
  form->addRow(tr("Standard Farbskala:"), imgFarbskala_);

  edtCustomerName_ = Named(new QLineEdit(page), "edtCustomerName");
  // Each edit goes to the model at once, so the hook can show the name before any save.
  connect(edtCustomerName_, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_.TypeCustomerName(text);
    Sync();
  });
  form->addRow(tr("Kundenname:"), edtCustomerName_);

  auto* languages = Named(new QWidget(page), "pnlLanguage");
  auto* languageColumn = new QVBoxLayout(languages);
  languageColumn->setContentsMargins(0, 0, 0, 0);
  rgLanguage_ = new QButtonGroup(languages);
  // Each button's id is its language code, which Sync uses to check the matching button.
  for (const auto& [name, code] : kLanguages) {
    auto* radio = Named(new QRadioButton(QString::fromLatin1(name), languages), (std::string("rb") + name).c_str());
    rgLanguage_->addButton(radio, code);
    languageColumn->addWidget(radio);
    if (code == 5) radio->hide();
  }
  connect(rgLanguage_, &QButtonGroup::idClicked, this, [this](int code) {
    model_.ClickLanguage(code);
    Sync();
  });
  form->addRow(tr("Sprache:"), languages);
  return page;
}

// The model's Show runs only once, at the first show, after QDialog's own handling. Later shows
// keep the values edited so far.
void TfrmConfig::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_) return;
  shown_ = true;
  model_.Show();
  // The first show always opens on the applicator tab.
  pcConfig_->setCurrentIndex(0);
  Sync();
}

bool TfrmConfig::eventFilter(QObject* watched, QEvent* event) {
  const bool leftRelease = event->type() == QEvent::MouseButtonRelease &&
                           static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
  // A press beside all rows reaches only the viewport. It counts as ClickList(-1), which sets the
  // changed flag and keeps the selection.
  if (watched == lvApplicators_->viewport() && event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (!lvApplicators_->itemAt(mouse->position().toPoint())) {
      model_.ClickList(-1);
      Sync();
    }
  } else if (watched == lblBoard_ && event->type() == QEvent::MouseButtonDblClick) {
    model_.DoubleClickBoardLabel();
    Sync();
  } else if (watched == imgFarbskala_ && leftRelease) {
    model_.ClickColourScale();
    Sync();
  } else if (watched == pnlPrinterTemplate_ && leftRelease) {
    // A cancel returns an empty string and changes nothing.
    const QString file = choosers_.printerTemplate ? choosers_.printerTemplate(this, model_.PrinterTemplateFolder()) : QString();
    if (!file.isEmpty()) {
      model_.PickPrinterTemplate(file);
      Sync();
    }
  }
  // Events always go on to the base filter, so the watched widgets still handle them.
  return QDialog::eventFilter(watched, event);
}

void TfrmConfig::changeEvent(QEvent* event) {
  // When a LanguageChange event arrives, the captions are set again from the current language.
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

// German has its captions with umlauts; the other languages take theirs from the dictionary.
void TfrmConfig::RetranslateUi() {
  // Before the first show the language stored at construction decides. Afterwards the one clicked
  // in the dialog decides, because ClickLanguage applies it at once.
  const bool german = (shown_ ? model_.Controls().language : language_) == 0;
  setWindowTitle(tr(" Konfiguration"));
  pcConfig_->setTabText(0, german ? QStringLiteral("Verf\u00fcgbare Applikatoren") : tr("Verfuegbare Applikatoren"));
  pcConfig_->setTabText(1, tr("Diverse Einstellungen"));
  pcConfig_->setTabText(2, tr("Darstellung"));
  lvApplicators_->setHeaderLabels({tr("Vorh."), tr("S/N"), tr("Bezeichnung"), tr("Typ"), tr("Lemo LOW / HIGH")});
  // These labels have no members and are found by object name. If the names given in
  // BuildApplicatorTab change, findChild returns null here.
  findChild<QLabel*>(QStringLiteral("lblSerial"))->setText(tr("Seriennummer:"));
  findChild<QLabel*>(QStringLiteral("lblApplName"))->setText(tr("Bezeichnung:"));
  gbConnector_->setTitle(tr("Applikatoranschluss:"));
  btnNew_->setText(tr("Neu"));
  btnEdit_->setText(tr("Bearb."));
  btnDelete_->setText(german ? QStringLiteral(" L\u00f6schen") : tr(" Loeschen"));
  btnOK_->setText(tr("&OK"));
  btnAbort_->setText(tr(" &Abbr."));
  findChild<QCheckBox*>(QStringLiteral("cbStartLastPath"))
      ->setText(german ? QStringLiteral("Starte mit zuletzt ausgew\u00e4hltem Ordner") : tr("Starte mit zuletzt ausgewaehltem Ordner"));
  findChild<QCheckBox*>(QStringLiteral("cbPreviousData"))
      ->setText(german ? QStringLiteral("vorherige Scan-Daten automatisch \u00fcbernehmen")
                       : tr("vorherige Scan-Daten automatisch uebernehmen"));
  btnSave_->setText(tr("&Speichern"));
  btnBack_->setText(german ? QStringLiteral("Zur\u00fcck") : tr("Back"));
}

// Rows are changed in place, and made anew only when their number changed (a button did that):
// a click into the list comes here while the list still handles it.
void TfrmConfig::ShowRows() {
  const auto& rows = model_.Rows();
  // The list is rebuilt only when the count differs, as after New with Ok or after Delete. Clicks
  // and check boxes only update existing items.
  if (lvApplicators_->topLevelItemCount() != static_cast<int>(rows.size())) {
    lvApplicators_->clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      auto* item = new QTreeWidgetItem(lvApplicators_);
      // Every item gets a check box in column 0. Its state is set in the loop below.
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    }
  }
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const ApplicatorRow& row = rows[i];
    QTreeWidgetItem* item = lvApplicators_->topLevelItem(i);
    const QString texts[] = {QString(), row.serial, row.name, row.type, row.connector};
    for (int c = 1; c < 5; ++c)
      if (item->text(c) != texts[c]) item->setText(c, texts[c]);
    const Qt::CheckState state = row.available ? Qt::Checked : Qt::Unchecked;
    if (item->checkState(0) != state) item->setCheckState(0, state);
  }
  const int selected = model_.SelectedRow();
  // With a selection, the current item follows the model and is scrolled into view. Without one,
  // nothing is current or selected.
  if (selected >= 0) {
    lvApplicators_->setCurrentItem(lvApplicators_->topLevelItem(selected));
    lvApplicators_->scrollToItem(lvApplicators_->topLevelItem(selected));
  } else {
    lvApplicators_->setCurrentItem(nullptr);
    lvApplicators_->clearSelection();
  }
}

void TfrmConfig::ShowColourScale() {
  QImage bar;
  // The bar is rebuilt from the model's colour scale on every Sync.
  imaging::MakeColourBar(model_.ColourScale(), true, bar, tables_);
  imgFarbskala_->setPixmap(QPixmap::fromImage(bar));
}

void TfrmConfig::Sync() {
  // Guards against reentry: the widget setters below emit signals whose handlers call Sync again,
  // and those calls return here at once.
  if (syncing_) return;
  syncing_ = true;
  const ConfigControls& c = model_.Controls();
  ShowRows();
  const ApplicatorRow& f = model_.Fields();
  edtSerial_->setText(f.serial);
  edtApplName_->setText(f.name);
  // Maps the type to a button index: B gives 0, 3D gives 1, M gives 2. Anything else gives -1,
  // which unchecks all three.
  const int type = f.type == QLatin1String("B") ? 0 : f.type == QLatin1String("3D") ? 1 : f.type == QLatin1String("M") ? 2 : -1;
  if (type >= 0)
    rbType_[type]->setChecked(true);
  else
    CheckNone(rbType_[0]->group());
  // Auto-exclusion is switched off for the update so that both buttons can end unchecked, as in
  // Edit mode, where the connector starts empty.
  rbConnectorLow_->setAutoExclusive(false);
  rbConnectorHigh_->setAutoExclusive(false);
  rbConnectorLow_->setChecked(f.connector == QLatin1String("low"));
  rbConnectorHigh_->setChecked(f.connector == QLatin1String("high"));
  rbConnectorLow_->setAutoExclusive(true);
  rbConnectorHigh_->setAutoExclusive(true);
  for (QWidget* w : {static_cast<QWidget*>(edtSerial_), static_cast<QWidget*>(edtApplName_)}) w->setEnabled(model_.FieldsEnabled());
  for (QRadioButton* r : rbType_) r->setEnabled(model_.FieldsEnabled());
  gbConnector_->setEnabled(model_.ConnectorEnabled());
  btnOK_->setEnabled(model_.FieldsEnabled());
  btnAbort_->setEnabled(model_.FieldsEnabled());
  btnNew_->setEnabled(model_.ListButtonsEnabled());
  btnEdit_->setEnabled(model_.ListButtonsEnabled());
  btnDelete_->setEnabled(model_.ListButtonsEnabled());
  // Focus moves to the serial field after New and after an Ok that was refused.
  if (model_.SerialFocused()) edtSerial_->setFocus();

  for (const auto& [box, control] : checks_) box->setChecked(c.*control);
  pnlPrinterTemplate_->setToolTip(c.printerTemplateHint);
  edtDataPath_->setText(c.dataFolder);
  // An index of -1 leaves the combo without a current entry.
  cbBoard_->setCurrentIndex(c.board);
  cbBoard_->setEnabled(c.boardEnabled);
  edtScanFileName_->setText(c.scanFileName);
  sbMaxScanLoop_->setValue(c.maxScanLoop);
  lblMaxScanLoop_->setText(QString::number(c.maxScanLoop));
  // Each radio group checks the button whose id is the value. A value without a button, such as
  // language 9, unchecks the whole group.
  for (auto [group, value] : {std::pair{rgHautdickeStart_, c.hautdickeStart}, std::pair{rgAufnahmeModul_, c.aufnahmeModul},
                              std::pair{rgUserInterfaceSize_, c.userInterfaceSize}, std::pair{rgLanguage_, c.language}}) {
    if (QAbstractButton* b = group->button(value))
      b->setChecked(true);
    else
      CheckNone(group);
  }
  edtAutoExportPath_->setText(c.exportFolder);
  // The text is set only when it differs, so the cursor does not jump while the user types.
  if (edtCustomerName_->text() != c.customerName) edtCustomerName_->setText(c.customerName);
  ShowColourScale();
  // Save is enabled exactly while the model's changed flag is set.
  btnSave_->setEnabled(model_.SaveEnabled());
  syncing_ = false;
}

// ---------------------------------------------------------------------------------------------

TfrmAbout::TfrmAbout(bool& internalMode, int language, const QPixmap& picture, QWidget* parent)
    : QDialog(parent), model_(internalMode) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(tr("Info"));
  // The window has a fixed size and no layouts: a white upper panel of 400 by 250 with the texts
  // and the picture, and the close button below it.
  setFixedSize(400, 350);
  auto* upper = Named(new QWidget(this), "pnlUpper");
  upper->setGeometry(0, 0, 400, 250);
  upper->setAutoFillBackground(true);
  QPalette white = upper->palette();
  white.setColor(QPalette::Window, Qt::white);
  upper->setPalette(white);

  auto* title = Named(new QLabel(ProductTitle(), upper), "lblTitle");
  SetFontPixels(title, 20, true);
  title->setGeometry(16, 12, 260, 28);
  // The build text starts hidden. Only the Ctrl+Alt right-release gesture shows it.
  lblBuild_ = Named(new QLabel(InternalBuildText(), upper), "lblBuild");
  SetFontPixels(lblBuild_, 18);
  lblBuild_->setGeometry(16, 44, 260, 24);
  lblBuild_->hide();
  auto* maker = Named(new QLabel(tr("Hochfrequenz-Hautsonografie"), upper), "lblMaker");
  SetFontPixels(maker, 18);
  maker->setGeometry(16, 70, 270, 24);
  auto* address = Named(new QLabel(upper), "lblAddress");
  // Shows the Qt version the program runs with, taken from qVersion.
  address->setText(tr("Aufnahme, Verwaltung und\nAuswertung von Hautscans\n\nQt %1").arg(QString::fromLatin1(qVersion())));
  SetFontPixels(address, 18);
  address->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  address->setGeometry(16, 100, 368, 150);
  imgProgram_ = Named(new QLabel(upper), "imgProgram");
  imgProgram_->setGeometry(292, 10, 96, 84);
  imgProgram_->setScaledContents(true);
  imgProgram_->setPixmap(picture);
  // Right-button releases on the picture are caught in eventFilter.
  imgProgram_->installEventFilter(this);

  // Language 0 gets the literal caption with ß. Every other language goes through tr.
  auto* close = Named(new QPushButton(language == 0 ? QStringLiteral(" &Schlie\u00dfen") : tr(" &Schliessen"), this),
                      "btnClose");
  SetFontPixels(close, 18);
  close->setGeometry(140, 290, 120, 32);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

bool TfrmAbout::eventFilter(QObject* watched, QEvent* event) {
  if (watched == imgProgram_ && event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) {
      // The modifiers are read at the moment of the release, and both must be held.
      model_.RightReleaseOnPicture(mouse->modifiers().testFlag(Qt::ControlModifier),
                                   mouse->modifiers().testFlag(Qt::AltModifier));
      // Visibility follows the model, so once shown the build text stays visible.
      lblBuild_->setVisible(model_.BuildTextVisible());
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace zep::config
