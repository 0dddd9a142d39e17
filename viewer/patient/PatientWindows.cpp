/*
 * Builds the Qt dialogs around patient data: scan data entry, image information with its tabs, a
 * password prompt, a changer-name prompt, a camera picture viewer, and a new-patient form with its
 * body picture and list editor. The scan data and image information dialogs each own a model:
 * every widget signal or filtered event calls one model method, Sync then copies the model's state
 * back into the widgets, and Finish closes the dialog once the model reports Ok or Cancel. Shared
 * helpers lay out the twelve patient fields, push values and labels into them with signals
 * blocked, and route typed edits to whichever model type the dialog holds. Per-dialog activation
 * work runs once, on the first show event.
 */
#include "viewer/patient/PatientWindows.h"

#include "viewer/data/PicInfo.h"
#include "viewer/main/UnitGlobal.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDial>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace zep::patient {

namespace {

// The large layout of the program: the dialogs' texts 15 pixels high, their titles larger.
constexpr int kFontPixels = 15;

// Starts from the widget's current font so family and style carry over. Bold is always set, so a
// call without `bold` also clears any bold the font had.
void SetFontPixels(QWidget* widget, int pixels, bool bold = false) {
  QFont font = widget->font();
  font.setPixelSize(pixels);
  font.setBold(bold);
  widget->setFont(font);
}

QPushButton* Button(const QString& name, const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  // Enter belongs to the fields (it moves on or confirms); no button takes it.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

QLabel* Label(const QString& name, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

// The twelve fields in a grid from row `first`; the skin group is there, hidden.
PatientFieldControls BuildFields(QWidget* parent, QGridLayout* grid, int first) {
  PatientFieldControls c;
  for (int i = 0; i < kFieldCount; ++i) {
    const FieldInfo& f = Fields()[i];
    const QString name = QString::fromLatin1(f.control);
    // The label's name is "lbl" plus the control name without its first three characters, so a
    // control named edtFoo gets the label lblFoo. Its text stays empty until ShowValues writes the
    // dialog's labels.
    c.labels[i] = Label(QStringLiteral("lbl") + name.mid(3), QString(), parent);
    if (i == SkinType) {
      auto* combo = new QComboBox(parent);
      combo->addItems(SkinGroups());
      // Starts with no item chosen, the same state that ShowValues gives a skin group which is not
      // in SkinGroups.
      combo->setCurrentIndex(-1);
      c.edits[i] = combo;
      c.labels[i]->hide();
      combo->hide();
    } else {
      auto* edit = new QLineEdit(parent);
      // Limits typing to kMaxFieldLength (255) characters, so a typed value fits a header slot of
      // the scan file.
      edit->setMaxLength(kMaxFieldLength);
      c.edits[i] = edit;
    }
    c.edits[i]->setObjectName(name);
    // Field i goes to row first + i, with the label in column 0 and the edit in column 1; with
    // first = 1 the fields take rows 1 to 12.
    grid->addWidget(c.labels[i], first + i, 0);
    grid->addWidget(c.edits[i], first + i, 1);
  }
  return c;
}

// Writes the model's values and labels into the widgets. setText and setCurrentIndex emit change
// signals, and the blocker keeps them from reaching any listener while model state is only being
// shown.
void ShowValues(const PatientFieldControls& c, const FieldValues& values, const std::array<QString, kFieldCount>& labels) {
  for (int i = 0; i < kFieldCount; ++i) {
    c.labels[i]->setText(labels[i]);
    const QSignalBlocker block(c.edits[i]);
    if (auto* edit = qobject_cast<QLineEdit*>(c.edits[i])) {
      // Text is set only when it differs, because setText moves the cursor to the end and would
      // disturb a field that is being typed in.
      if (edit->text() != values[i]) edit->setText(values[i]);
    } else if (auto* combo = qobject_cast<QComboBox*>(c.edits[i])) {
      // indexOf gives -1 for a value that is not one of the groups (an empty string, for example),
      // which leaves the combo with no item chosen.
      combo->setCurrentIndex(SkinGroups().indexOf(values[i]));
    }
  }
}

// Maps an edit or its label to its field index by a linear search over the twelve pairs; any other
// object gives kNoFocus.
int FieldIndex(const PatientFieldControls& c, QObject* object) {
  for (int i = 0; i < kFieldCount; ++i)
    if (c.edits[i] == object || c.labels[i] == object) return i;
  return kNoFocus;
}

// Both dialogs tell their model of every typed change.
template <typename Model>
void ForwardEdits(QDialog* dialog, const PatientFieldControls& c, Model& model, std::function<void()> sync) {
  for (int i = 0; i < kFieldCount; ++i) {
    if (auto* edit = qobject_cast<QLineEdit*>(c.edits[i])) {
      // textEdited fires only for typing, never for setText, so the values Sync writes back do not
      // return to the model as edits.
      QObject::connect(edit, &QLineEdit::textEdited, dialog, [&model, i](const QString& text) {
        // The two model types name the setter differently; the branch is chosen at compile time,
        // so only the matching call is compiled for each model.
        if constexpr (std::is_same_v<Model, ScanDataModel>)
          model.SetValue(i, text);
        else
          model.EditValue(i, text);
      });
      // `sync` is copied into the lambda because the std::function parameter ends with this call.
      // `model` is held by reference; the dialog is the connection's context, so the connection
      // ends when the dialog is destroyed.
      QObject::connect(edit, &QLineEdit::returnPressed, dialog, [&model, i, sync] {
        model.Enter(i);
        sync();
      });
    } else if (auto* combo = qobject_cast<QComboBox*>(c.edits[i])) {
      // activated fires only for a user's choice, not for the setCurrentIndex in ShowValues.
      QObject::connect(combo, &QComboBox::activated, dialog, [&model, combo, i] {
        if constexpr (std::is_same_v<Model, ScanDataModel>)
          model.SetValue(i, combo->currentText());
        else
          model.EditValue(i, combo->currentText());
      });
    }
  }
}

// Both Ctrl and Shift must be held with the left button; testFlag checks only those two, so
// another modifier held as well does not stop the match.
bool IsCtrlShiftLeftPress(QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  return mouse->button() == Qt::LeftButton && mouse->modifiers().testFlag(Qt::ControlModifier) &&
         mouse->modifiers().testFlag(Qt::ShiftModifier);
}

// Reacts to the right button's release rather than its press.
bool IsRightRelease(QEvent* event) {
  return event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
}

// An empty name gives a null image without touching the disk, and a failed load also leaves it
// null; the picture widgets then show only their background.
QImage LoadImageFile(const QString& file) {
  QImage picture;
  if (!file.isEmpty()) picture.load(file);
  return picture;
}

}  // namespace

// The JPEG filter is passed as the selected filter, so the dialog opens with it chosen even though
// "all files" comes first in the list. A cancelled dialog returns an empty string.
QString PickPictureFile(QWidget* parent) {
  QString chosenFilter = QObject::tr("JPEG-Bilder (*.jpg *.jpeg)");
  return QFileDialog::getOpenFileName(parent, QObject::tr("Bild importieren"), QString(),
                                      QObject::tr("Alle Dateien (*)") + QStringLiteral(";;") + chosenFilter,
                                      &chosenFilter);
}

// ---------------------------------------------------------------------------------------------

TPictureBox::TPictureBox(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  // Keeps the box at least 80 × 60 pixels, even when the layout has little room.
  setMinimumSize(80, 60);
}

// Reads the file from disk on every call; Sync calls it each time, so the shown file is reloaded
// on every refresh.
void TPictureBox::SetFile(const QString& file) { SetPicture(LoadImageFile(file)); }

void TPictureBox::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

// Fills the box with black, then stretches the picture over the whole rectangle without keeping
// its aspect ratio.
void TPictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
  if (!picture_.isNull()) painter.drawImage(rect(), picture_);
}

// ---------------------------------------------------------------------------------------------
// TfrmScanData

TfrmScanData::TfrmScanData(ScanDataContext context, bool cameraOnly, QWidget* parent)
    : QDialog(parent), model_(std::move(context), cameraOnly), pickPicture_(PickPictureFile) {
  setObjectName(QStringLiteral("frmScanData"));
  setWindowTitle(tr("Bilddaten eingeben"));
  SetFontPixels(this, kFontPixels);

  auto* grid = new QGridLayout;
  fields_ = BuildFields(this, grid, 0);
  // The filter lets F4 releases, Ctrl+Shift clicks and focus changes in the fields reach the model
  // (see eventFilter).
  for (QWidget* edit : fields_.edits) edit->installEventFilter(this);

  pnlFileName_ = new QWidget(this);
  pnlFileName_->setObjectName(QStringLiteral("pnlFileName"));
  auto* fileRow = new QHBoxLayout(pnlFileName_);
  fileRow->setContentsMargins(0, 6, 0, 0);
  fileRow->addWidget(Label(QStringLiteral("lblFileName"), tr("Dateiname"), pnlFileName_));
  edtFileName_ = new QLineEdit(pnlFileName_);
  edtFileName_->setObjectName(QStringLiteral("edtFileName"));
  edtFileName_->setMaxLength(kMaxFieldLength);
  fileRow->addWidget(edtFileName_, 1);

  // Starts without text; Sync sets its text and tooltip from the model.
  btnPrevious_ = Button(QStringLiteral("btnPreviousData"), QString(), this);
  btnKamera_ = Button(QStringLiteral("btnKamera"), tr("Kamera-Bild"), this);
  btnImport_ = Button(QStringLiteral("btnImport"), tr("Bild importieren"), this);
  auto* btnOk = Button(QStringLiteral("btnOK"), tr("OK"), this);
  auto* btnCancel = Button(QStringLiteral("btnCancel"), tr("Abbrechen"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnPrevious_);
  buttons->addWidget(btnKamera_);
  buttons->addWidget(btnImport_);
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);

  pnlPicture_ = new QWidget(this);
  pnlPicture_->setObjectName(QStringLiteral("pnlPicture"));
  // The picture panel is as wide as the step between the narrow and the wide dialog, less 8 pixels
  // of spacing; with the widths in Sync's comment that is 760 − 594 − 8 = 158 pixels.
  pnlPicture_->setFixedWidth(ScanDataModel::kWideWidth - ScanDataModel::kNarrowWidth - 8);
  auto* pictureColumn = new QVBoxLayout(pnlPicture_);
  pictureColumn->setContentsMargins(0, 0, 0, 0);
  imgKamera_ = new TPictureBox(QStringLiteral("imgKamera"), pnlPicture_);
  imgKamera_->setFixedHeight(120);
  pictureColumn->addWidget(imgKamera_);
  auto* arrows = new QHBoxLayout;
  auto* btnPicturePrevious = Button(QStringLiteral("btnPicturePrevious"), QStringLiteral("<"), pnlPicture_);
  lblPictureNumber_ = Label(QStringLiteral("lblPictureNumber"), QString(), pnlPicture_);
  lblPictureNumber_->setAlignment(Qt::AlignCenter);
  auto* btnPictureNext = Button(QStringLiteral("btnPictureNext"), QStringLiteral(">"), pnlPicture_);
  arrows->addWidget(btnPicturePrevious);
  arrows->addWidget(lblPictureNumber_, 1);
  arrows->addWidget(btnPictureNext);
  pictureColumn->addLayout(arrows);
  btnDeletePicture_ = Button(QStringLiteral("btnDeletePicture"), tr("Bild loeschen"), pnlPicture_);
  pictureColumn->addWidget(btnDeletePicture_);
  pictureColumn->addStretch();

  auto* left = new QVBoxLayout;
  left->addLayout(grid);
  left->addWidget(pnlFileName_);
  auto* body = new QHBoxLayout;
  body->addLayout(left, 1);
  body->addWidget(pnlPicture_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body);
  layout->addLayout(buttons);

  // In this dialog, Return in a field may end it: after Enter, Sync shows the model's state and
  // Finish closes the dialog if the model has a result.
  ForwardEdits(this, fields_, model_, [this] {
    Sync();
    Finish();
  });
  // The model may store a name other than the typed one. The edit is then reset to it, and the
  // cursor moves back by the length difference: 12 typed characters with the cursor at 12 and a
  // stored name of 10 characters put the cursor at 10. The max keeps it from going below 0.
  connect(edtFileName_, &QLineEdit::textEdited, this, [this](const QString& text) {
    model_.SetFileName(text);
    if (edtFileName_->text() != model_.FileName()) {
      const int cursor = edtFileName_->cursorPosition() - (text.size() - model_.FileName().size());
      edtFileName_->setText(model_.FileName());
      edtFileName_->setCursorPosition(std::max(0, cursor));
    }
  });
  // Return in the file-name edit reaches the model as Enter on kFileNameFocus, the same path the
  // fields take.
  connect(edtFileName_, &QLineEdit::returnPressed, this, [this] {
    model_.Enter(kFileNameFocus);
    Sync();
    Finish();
  });
  connect(btnPrevious_, &QPushButton::clicked, this, [this] {
    model_.PressPreviousButton();
    Sync();
  });
  connect(btnOk, &QPushButton::clicked, this, [this] {
    model_.Ok();
    Sync();
    Finish();
  });
  // Goes through the overridden reject, so the model hears of the cancel before the dialog closes.
  connect(btnCancel, &QPushButton::clicked, this, &TfrmScanData::reject);
  connect(btnKamera_, &QPushButton::clicked, this, [this] {
    model_.TakePicture();
    Sync();
  });
  connect(btnImport_, &QPushButton::clicked, this, [this] {
    // With no picker set, or a picker that returns an empty name (a cancelled file dialog),
    // nothing is imported and no Sync runs.
    const QString file = pickPicture_ ? pickPicture_(this) : QString();
    if (file.isEmpty()) return;
    model_.ImportPicture(file);
    Sync();
  });
  connect(btnDeletePicture_, &QPushButton::clicked, this, [this] {
    model_.DeletePicture();
    Sync();
  });
  connect(btnPicturePrevious, &QPushButton::clicked, this, [this] {
    model_.PreviousPicture();
    Sync();
  });
  connect(btnPictureNext, &QPushButton::clicked, this, [this] {
    model_.NextPicture();
    Sync();
  });
  // Runs once before the first show, so the button texts, visible panels and fixed size already
  // come from the model.
  Sync();
}

// Qt delivers a show event on each show; activated_ keeps Show, Activate and the Sync after them
// to the first one.
void TfrmScanData::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (activated_) return;
  activated_ = true;
  model_.Show();
  model_.Activate();
  Sync();
}

int TfrmScanData::FieldOf(QObject* object) const { return FieldIndex(fields_, object); }

// The event is told to the model and then passed on to the base filter, so the edits still get
// their normal key and mouse handling.
bool TfrmScanData::eventFilter(QObject* watched, QEvent* event) {
  const int field = FieldOf(watched);
  if (field != kNoFocus) {
    // F4 counts on release, not on press, and it may close the dialog through Finish.
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F4) {
      model_.F4Released(field);
      Sync();
      Finish();
    } else if (IsCtrlShiftLeftPress(event)) {
      model_.CtrlShiftClick(field);
      Sync();
    } else if (event->type() == QEvent::FocusIn) {
      // A focus change is only recorded; a Sync here would set focus again from inside a focus
      // event.
      model_.SetFocus(field);
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Copies every part of the model's state into the widgets, and must follow every model call that
// changes state.
void TfrmScanData::Sync() {
  ShowValues(fields_, model_.Values(), model_.Labels());
  btnPrevious_->setText(model_.PreviousButtonText());
  btnPrevious_->setToolTip(model_.PreviousButtonHint());
  pnlFileName_->setVisible(model_.FileNamePanelVisible());
  // Compared first so that Sync leaves the cursor alone while the user is typing a file name.
  if (edtFileName_->text() != model_.FileName()) edtFileName_->setText(model_.FileName());
  pnlPicture_->setVisible(model_.PictureVisible());
  btnDeletePicture_->setVisible(model_.PictureVisible());
  imgKamera_->SetFile(model_.ShownPicture());
  lblPictureNumber_->setText(model_.Pictures().Label());
  // The width is the dialog's own (594, 760 with pictures); the height follows the rows shown,
  // so the dialog shrinks when the file-name panel is hidden.
  layout()->activate();
  // The layout is activated first so that its size hint already counts the panels just shown or
  // hidden; otherwise the height would match the previous state.
  setFixedSize(model_.Width(), layout()->sizeHint().height());
  // A field index or kFileNameFocus moves focus; any other value (kNoFocus, for example) leaves
  // focus where it is.
  const int focus = model_.Focus();
  if (focus == kFileNameFocus)
    edtFileName_->setFocus();
  else if (focus >= 0 && focus < kFieldCount)
    fields_.edits[focus]->setFocus();
}

// Closes only on a result of Ok or Cancel; any other result leaves the dialog open. It calls
// QDialog::reject directly so that the overridden reject, and with it model_.Cancel, does not run
// a second time.
void TfrmScanData::Finish() {
  if (model_.GetResult() == ScanDataModel::Result::Ok) QDialog::accept();
  if (model_.GetResult() == ScanDataModel::Result::Cancel) QDialog::reject();
}

// The Cancel button, Escape and the close box all arrive here. The dialog closes only if the model
// reports a result afterwards, so the model decides whether a cancel goes through.
void TfrmScanData::reject() {
  model_.Cancel();
  Finish();
}

// ---------------------------------------------------------------------------------------------
// TfrmActPicData

TfrmActPicData::TfrmActPicData(TPicInfo& pic, PicDataContext context, QWidget* parent)
    : QDialog(parent), model_(pic, context), pickPicture_(PickPictureFile), german_(context.settings.Language == 0) {
  setObjectName(QStringLiteral("frmActPicData"));
  setWindowTitle(tr(" Bildinformationen"));
  SetFontPixels(this, kFontPixels);

  pcInfo_ = new QTabWidget(this);
  pcInfo_->setObjectName(QStringLiteral("pcInfo"));
  // The order of these four tabs matters: currentChanged casts the tab index to
  // ActPicDataModel::Page, so moving a tab changes which page the model is told of.
  pcInfo_->addTab(BuildPatientPage(), tr("Untersuchungsdaten"));
  pcInfo_->addTab(BuildRecordingPage(), tr("Aufnahmedaten"));
  pcInfo_->addTab(BuildImagesPage(), tr("Images"));
  memReport_ = new QPlainTextEdit(this);
  memReport_->setObjectName(QStringLiteral("memReport"));
  pcInfo_->addTab(memReport_, tr("Report"));

  btnSaveLabels_ = Button(QStringLiteral("btnSaveLabels"), tr("Label speichern"), this);
  btnSave_ = Button(QStringLiteral("btnSave"), tr("Speichern"), this);
  btnClose_ = Button(QStringLiteral("btnClose"), german_ ? QStringLiteral("Schlie\u00dfen") : tr("Close"), this);
  // Watched for a right-button release on Save, which goes to the model (see eventFilter).
  btnSave_->installEventFilter(this);
  auto* buttons = new QHBoxLayout;
  buttons->setObjectName(QStringLiteral("pnlButtons"));
  buttons->addStretch();
  buttons->addWidget(btnSaveLabels_);
  buttons->addWidget(btnSave_);
  buttons->addWidget(btnClose_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pcInfo_);
  layout->addLayout(buttons);
  resize(620, 560);

  // Here the sync callback does not call Finish, so Return in a field never closes this dialog.
  ForwardEdits(this, fields_, model_, [this] { Sync(); });
  // setPlainText also emits textChanged, and Sync blocks memReport_'s signals while it writes, so
  // only the user's edits reach the model.
  connect(memReport_, &QPlainTextEdit::textChanged, this, [this] { model_.EditReport(memReport_->toPlainText()); });
  // cbAuditTrail_ is created by BuildPatientPage, so this connect has to come after the tabs are
  // built above.
  connect(cbAuditTrail_, &QComboBox::activated, this, [this](int index) {
    model_.SelectAuditEntry(index);
    Sync();
  });
  // Changing tabs tells the model the new page; when the model then keeps focus on the button
  // panel, Save gets the keyboard focus.
  connect(pcInfo_, &QTabWidget::currentChanged, this, [this](int page) {
    model_.SetPage(static_cast<ActPicDataModel::Page>(page));
    if (model_.Focus() == ActPicDataModel::kButtonPanelFocus) btnSave_->setFocus();
  });
  connect(btnSaveLabels_, &QPushButton::clicked, this, [this] {
    model_.SaveLabels();
    Sync();
    Finish();
  });
  connect(btnSave_, &QPushButton::clicked, this, [this] {
    model_.Save();
    Sync();
    Finish();
  });
  connect(btnClose_, &QPushButton::clicked, this, &TfrmActPicData::reject);
  // Sets the widgets from the model before the first show, as in the scan data dialog.
  Sync();
}

QWidget* TfrmActPicData::BuildPatientPage() {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("tsUntersuchungsdaten"));
  auto* grid = new QGridLayout(page);
  // The audit trail list takes row 0, so the patient fields start at row 1.
  lblAuditTrail_ = Label(QStringLiteral("lblAuditTrail"), tr("Audit Trail:"), page);
  cbAuditTrail_ = new QComboBox(page);
  cbAuditTrail_->setObjectName(QStringLiteral("cbAuditTrail"));
  grid->addWidget(lblAuditTrail_, 0, 0);
  grid->addWidget(cbAuditTrail_, 0, 1);
  fields_ = BuildFields(page, grid, 1);
  for (int i = 0; i < kFieldCount; ++i) {
    // Labels are watched as well as edits, because a double click on a label reaches the model.
    fields_.edits[i]->installEventFilter(this);
    fields_.labels[i]->installEventFilter(this);
  }
  // The row after the last field (1 + 12 = 13) takes the spare height, so the fields stay packed
  // at the top.
  grid->setRowStretch(1 + kFieldCount, 1);
  return page;
}

QWidget* TfrmActPicData::BuildRecordingPage() {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("tsAufnahmedaten"));
  auto* grid = new QGridLayout(page);
  // `r` and the table below refer to the model's strings; the labels copy their text on creation,
  // so the references are needed only within this function.
  const RecordingTexts& r = model_.Recording();
  const struct {
    const char* name;
    QString caption;
    const QString& value;
  } rows[] = {{"Datum", tr("Aufnahmedatum:"), r.dateTime},
              {"Tiefe", tr("Tiefe:"), r.depth},
              {"Farbtiefe", tr("Farbtiefe:"), r.colorDepth},
              {"Schallkopf", tr("Schallkopf:"), r.transducer},
              {"Gain", german_ ? QStringLiteral("Verst\u00e4rkung (Gain):") : tr("Verstaerkung (Gain):"), r.gain},
              {"DPL", tr("Punkte pro Zeile (DPL):"), r.dpl},
              {"Zeilen", tr("Anzahl Zeilen:"), r.lines},
              {"FileVersion", QStringLiteral("File Version:"), r.fileVersion},
              {"ScanCount", QStringLiteral("Scan Count:"), r.scanCount},
              {"ApplSN", QStringLiteral("Applicator SN:"), r.applSN},
              {"SystemSN", QStringLiteral("System SN:"), r.systemSN}};
  int row = 0;
  for (const auto& line : rows) {
    auto* caption = Label(QStringLiteral("lbl") + QLatin1String(line.name), line.caption, page);
    auto* value = Label(QStringLiteral("lbl") + QLatin1String(line.name) + QStringLiteral("Wert"), line.value, page);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(caption, row, 0);
    grid->addWidget(value, row, 1);
    // Rows 7 to 10 (File Version, Scan Count, Applicator SN, System SN) are kept in hiddenLabels_
    // and hiddenValues_ at index row − 7, so those arrays need four slots, one per row after the
    // seventh of the eleven.
    if (row >= 7) {
      hiddenLabels_[row - 7] = caption;
      hiddenValues_[row - 7] = value;
    }
    // The DPL caption is kept so that a right-button release on it can reach the model.
    if (qstrcmp(line.name, "DPL") == 0) lblDPL_ = caption;
    ++row;
  }
  lblDPL_->installEventFilter(this);
  // Row 11, after the eleven rows, takes the spare height, and column 1 the spare width.
  grid->setRowStretch(row, 1);
  grid->setColumnStretch(1, 1);
  return page;
}

QWidget* TfrmActPicData::BuildImagesPage() {
  auto* page = new QWidget(this);
  page->setObjectName(QStringLiteral("tsImages"));
  auto* column = new QVBoxLayout(page);
  imgKamera_ = new TPictureBox(QStringLiteral("imgKamera"), page);
  lblNoImages_ = Label(QStringLiteral("lblNoImages"), tr("No Images"), page);
  lblNoImages_->setAlignment(Qt::AlignCenter);
  // The picture and the "No Images" text share the page's height; Sync shows or hides each
  // according to the model.
  column->addWidget(imgKamera_, 1);
  column->addWidget(lblNoImages_, 1);
  auto* row = new QHBoxLayout;
  auto* btnKamera = Button(QStringLiteral("btnKamera"), tr("Kamerabild"), page);
  auto* btnImport = Button(QStringLiteral("btnImport"), tr("Import"), page);
  auto* btnDelete = Button(QStringLiteral("btnDeletePicture"), german_ ? QStringLiteral("L\u00f6schen") : tr("Loeschen"), page);
  auto* btnPrevious = Button(QStringLiteral("btnPicturePrevious"), QStringLiteral("<"), page);
  lblPictureNumber_ = Label(QStringLiteral("lblPictureNumber"), QString(), page);
  lblPictureNumber_->setAlignment(Qt::AlignCenter);
  auto* btnNext = Button(QStringLiteral("btnPictureNext"), QStringLiteral(">"), page);
  row->addWidget(btnKamera);
  row->addWidget(btnImport);
  row->addWidget(btnDelete);
  row->addStretch();
  row->addWidget(btnPrevious);
  row->addWidget(lblPictureNumber_);
  row->addWidget(btnNext);
  column->addLayout(row);
  connect(btnKamera, &QPushButton::clicked, this, [this] {
    model_.TakePicture();
    Sync();
  });
  connect(btnImport, &QPushButton::clicked, this, [this] {
    const QString file = pickPicture_ ? pickPicture_(this) : QString();
    if (file.isEmpty()) return;
    model_.ImportPicture(file);
    Sync();
  });
  connect(btnDelete, &QPushButton::clicked, this, [this] {
    model_.DeletePicture();
    Sync();
  });
  connect(btnPrevious, &QPushButton::clicked, this, [this] {
    model_.PreviousPicture();
    Sync();
  });
  connect(btnNext, &QPushButton::clicked, this, [this] {
    model_.NextPicture();
    Sync();
  });
  return page;
}

// Only the fields from PatNr to Diag (the first eight) are enabled or disabled; skin group, Misc1,
// Misc2 and Comment stay editable. No Sync follows.
void TfrmActPicData::SetPatientReadOnly(bool readOnly) {
  model_.SetPatientReadOnly(readOnly);
  for (int i = PatNr; i <= Diag; ++i) fields_.edits[i]->setEnabled(!readOnly);
}

void TfrmActPicData::SetSaveVisible(bool visible) {
  model_.SetSaveVisible(visible);
  Sync();
}

// As in the scan data dialog, the work after the base call runs only on the first show. The first
// tab is forced, and PatNr gets focus after the Sync.
void TfrmActPicData::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (activated_) return;
  activated_ = true;
  model_.Show();
  model_.Activate();
  pcInfo_->setCurrentIndex(0);
  Sync();
  fields_.edits[PatNr]->setFocus();
}

int TfrmActPicData::FieldOf(QObject* object) const { return FieldIndex(fields_, object); }

// Save and the DPL caption are checked before the fields; FieldOf would give kNoFocus for either,
// since neither is an edit or a field label. Every event still goes on to the base filter.
bool TfrmActPicData::eventFilter(QObject* watched, QEvent* event) {
  if (watched == btnSave_ && IsRightRelease(event)) {
    model_.RightReleaseOnSave();
    Sync();
  } else if (watched == lblDPL_ && IsRightRelease(event)) {
    // No Sync follows this call, so a change of model state that it makes shows at the next Sync.
    model_.RightReleaseOnDplLabel();
  } else if (const int field = FieldOf(watched); field != kNoFocus) {
    if (watched == fields_.labels[field] && event->type() == QEvent::MouseButtonDblClick) {
      model_.DoubleClickLabel(field);
      Sync();
    } else if (watched == fields_.edits[field] && IsCtrlShiftLeftPress(event)) {
      model_.CtrlShiftClick(field);
      Sync();
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TfrmActPicData::Sync() {
  ShowValues(fields_, model_.Values(), model_.Labels());
  for (int i = 0; i < kFieldCount; ++i)
    fields_.labels[i]->setStyleSheet(model_.LabelRed(i) ? QStringLiteral("color: red") : QString());
  lblAuditTrail_->setVisible(model_.AuditTrailVisible());
  cbAuditTrail_->setVisible(model_.AuditTrailVisible());
  {
    const QSignalBlocker block(cbAuditTrail_);
    // The items are rebuilt only when their count differs from the model's; otherwise only the
    // chosen index and the tooltip are updated.
    if (cbAuditTrail_->count() != model_.AuditItems().size()) {
      cbAuditTrail_->clear();
      cbAuditTrail_->addItems(model_.AuditItems());
    }
    cbAuditTrail_->setCurrentIndex(model_.AuditIndex());
    cbAuditTrail_->setToolTip(model_.AuditHint());
  }
  // Captions and values of the four extra recording rows are shown or hidden together.
  for (QLabel* label : hiddenLabels_) label->setVisible(model_.HiddenFieldsShown());
  for (QLabel* label : hiddenValues_) label->setVisible(model_.HiddenFieldsShown());
  imgKamera_->setVisible(model_.PictureVisible());
  // The current camera picture is reloaded from disk on every Sync.
  imgKamera_->SetFile(model_.Pictures().CurrentFile());
  lblNoImages_->setVisible(model_.NoImagesVisible());
  lblPictureNumber_->setText(model_.Pictures().Label());
  {
    const QSignalBlocker block(memReport_);
    // Compared first so that Sync does not move the cursor in a report being typed; the blocker
    // keeps the write from coming back as an edit.
    if (memReport_->toPlainText() != model_.Report()) memReport_->setPlainText(model_.Report());
  }
  btnSave_->setVisible(model_.SaveVisible());
  btnSaveLabels_->setVisible(model_.SaveLabelsVisible());
  const int focus = model_.Focus();
  // Field focus is set only while the first tab is shown, since its edits are not visible on the
  // other tabs.
  if (focus >= 0 && focus < kFieldCount && pcInfo_->currentIndex() == 0) fields_.edits[focus]->setFocus();
}

void TfrmActPicData::Finish() {
  if (model_.GetResult() == ActPicDataModel::Result::Ok) QDialog::accept();
  if (model_.GetResult() == ActPicDataModel::Result::Cancel) QDialog::reject();
}

// The close box and Escape are "Close": changes are not lost without the question.
void TfrmActPicData::reject() {
  // Close may change the model's state, and Sync shows that before Finish decides from the model's
  // result whether the dialog closes.
  model_.Close();
  Sync();
  Finish();
}

// ---------------------------------------------------------------------------------------------
// TfrmPassword

TfrmPassword::TfrmPassword(const QString& expected, bool fixedCode, IDialogs& dialogs, QWidget* parent)
    : QDialog(parent), model_(expected, fixedCode, dialogs) {
  setObjectName(QStringLiteral("frmPassword"));
  setWindowTitle(tr("Passwort-Abfrage"));
  SetFontPixels(this, kFontPixels);
  auto* label = Label(QStringLiteral("lblPassword"), tr("Bitte Passwort eingeben:"), this);
  edtPassword_ = new QLineEdit(this);
  edtPassword_->setObjectName(QStringLiteral("edtPassword"));
  edtPassword_->setEchoMode(QLineEdit::Password);
  // The mask character is given as a Unicode code point; 42 is the asterisk.
  edtPassword_->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
  auto* btnOk = Button(QStringLiteral("btnOK"), tr(" &OK"), this);
  auto* btnCancel = Button(QStringLiteral("btnCancel"), tr("Abbrechen"), this);
  auto* btnChange = Button(QStringLiteral("btnChangePassword"), tr("Passwort aendern"), this);
  btnChange->setVisible(model_.ChangeButtonVisible());
  // Changing a code belongs to codes kept by the user, which no part of the program has yet.
  btnChange->setEnabled(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnChange);
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(edtPassword_);
  layout->addLayout(buttons);
  connect(edtPassword_, &QLineEdit::returnPressed, this, &TfrmPassword::PressOk);
  connect(btnOk, &QPushButton::clicked, this, &TfrmPassword::PressOk);
  connect(btnCancel, &QPushButton::clicked, this, &TfrmPassword::reject);
  // The dialog takes its size from the layout and opens with its top-left corner at the mouse
  // pointer.
  adjustSize();
  move(QCursor::pos());
}

// The typed text goes to the model and the edit is cleared before Ok is checked, so the entry does
// not stay in the field whether or not it is accepted. On any result other than Ok, the dialog
// stays open with focus back in the empty field.
void TfrmPassword::PressOk() {
  model_.SetText(edtPassword_->text());
  edtPassword_->clear();
  model_.Ok();
  if (model_.GetResult() == PasswordModel::Result::Ok) {
    accept();
    return;
  }
  edtPassword_->setFocus();
}

// Clears the field here as well, so a cancelled entry does not remain if the dialog is shown
// again.
void TfrmPassword::reject() {
  model_.Cancel();
  edtPassword_->clear();
  QDialog::reject();
}

// Runs a modal prompt with fixedCode set; true only when the dialog ends accepted.
bool TfrmPassword::AskFixedCode(const QString& code, IDialogs& dialogs, QWidget* parent) {
  TfrmPassword prompt(code, true, dialogs, parent);
  return prompt.exec() == QDialog::Accepted;
}

// ---------------------------------------------------------------------------------------------
// TfrmChanger

TfrmChanger::TfrmChanger(int language, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmChanger"));
  setWindowTitle(QStringLiteral("Audit Trail"));
  // This dialog uses 18-pixel text, larger than the 15 of the other dialogs.
  SetFontPixels(this, 18);
  const bool german = language == 0;
  auto* label = Label(QStringLiteral("lblChanger"),
                      german ? tr("Bitte geben Sie Ihren Namen ein:") : QStringLiteral("Please enter your Name:"), this);
  edtChanger_ = new QLineEdit(this);
  edtChanger_->setObjectName(QStringLiteral("edtChanger"));
  // Watched so that Return or Enter confirms the name.
  edtChanger_->installEventFilter(this);
  auto* btnOk = Button(QStringLiteral("btnOK"), QStringLiteral("OK"), this);
  auto* btnCancel = Button(QStringLiteral("btnCancel"), german ? tr("Abbruch") : QStringLiteral("Cancel"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(edtChanger_);
  layout->addLayout(buttons);
  connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString TfrmChanger::Changer() const { return edtChanger_->text(); }

// Confirms on the key's release; the event still goes on to the base filter.
bool TfrmChanger::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edtChanger_ && event->type() == QEvent::KeyRelease) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) accept();
  }
  return QDialog::eventFilter(watched, event);
}

// nullopt means the prompt was cancelled; an accepted prompt with an empty edit returns an empty
// string, not nullopt.
std::optional<QString> TfrmChanger::Ask(int language, QWidget* parent) {
  TfrmChanger prompt(language, parent);
  if (prompt.exec() != QDialog::Accepted) return std::nullopt;
  return prompt.Changer();
}

// ---------------------------------------------------------------------------------------------
// TfrmKamerabild

TfrmKamerabild::TfrmKamerabild(TPicInfo& pic, int language, QWidget* parent)
    : QDialog(parent), pic_(pic), pictures_([path = pic.FileName](int n) { return ScanPictureName(path, n); }) {
  setObjectName(QStringLiteral("frmKamerabild"));
  setWindowTitle(tr("Kamerabild"));
  // The list starts from the count and current index stored in the picture record.
  pictures_.SetState(pic.CameraImageCount, pic.CameraImageIndex);
  imgKamerabild_ = new TPictureBox(QStringLiteral("imgKamerabild"), this);
  pnlBottom_ = new QWidget(this);
  pnlBottom_->setObjectName(QStringLiteral("pnlBottom"));
  pnlBottom_->setFixedHeight(44);
  auto* row = new QHBoxLayout(pnlBottom_);
  row->setContentsMargins(4, 4, 4, 4);
  auto* btnPrevious = Button(QStringLiteral("btnPrevious"), QStringLiteral("<"), pnlBottom_);
  pnlNumber_ = Label(QStringLiteral("pnlNumber"), QString(), pnlBottom_);
  pnlNumber_->setAlignment(Qt::AlignCenter);
  pnlNumber_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* btnNext = Button(QStringLiteral("btnNext"), QStringLiteral(">"), pnlBottom_);
  pnlClose_ = Button(QStringLiteral("pnlClose"), language == 0 ? QStringLiteral("Schlie\u00dfen") : tr("Schliessen"),
                     pnlBottom_);
  // The close button has 22-pixel text, larger than the rest of the row.
  SetFontPixels(pnlClose_, 22);
  row->addWidget(btnPrevious);
  row->addWidget(pnlNumber_, 1);
  row->addWidget(btnNext);
  row->addWidget(pnlClose_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(imgKamerabild_, 1);
  layout->addWidget(pnlBottom_);
  setMinimumWidth(kPictureWindowMinWidth);
  // Opens 640 pixels wide, with the height PictureWindowHeight gives for that width.
  resize(640, PictureWindowHeight(640));
  connect(btnPrevious, &QPushButton::clicked, this, [this] { Step(false); });
  connect(btnNext, &QPushButton::clicked, this, [this] { Step(true); });
  connect(pnlClose_, &QPushButton::clicked, this, &QDialog::accept);
  ShowPicture();
}

void TfrmKamerabild::Step(bool forward) {
  // When Next or Previous reports no move (at an end of the list), nothing changes.
  if (!(forward ? pictures_.Next() : pictures_.Previous())) return;
  // The new index is written into the caller's TPicInfo, held by reference, so the choice remains
  // after the window closes.
  pic_.CameraImageIndex = pictures_.Current();
  ShowPicture();
}

void TfrmKamerabild::ShowPicture() {
  imgKamerabild_->SetFile(pictures_.CurrentFile());
  pnlNumber_->setText(pictures_.Label());
}

// Keeps the height tied to the width. The resize here raises one more resize event, which finds
// the height already right and stops.
void TfrmKamerabild::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const int height = PictureWindowHeight(width());
  if (this->height() != height) resize(width(), height);
}

// The pointer waits on "Schliessen" when the window comes up.
void TfrmKamerabild::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    // The close button's corner is mapped into dialog coordinates and the pointer is put 60 pixels
    // right and 37 down from it, measured from the dialog's geometry. This runs on every
    // activation, not only the first.
    const QPoint panel = pnlClose_->mapTo(this, QPoint(0, 0));
    QCursor::setPos(geometry().left() + panel.x() + 60, geometry().top() + panel.y() + 37);
  }
}

// ---------------------------------------------------------------------------------------------
// TfrmNewPatientData

TBodyPicture::TBodyPicture(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("imgBody"));
  // 330 × 470 pixels is the smallest size the body picture gets.
  setMinimumSize(330, 470);
}

void TBodyPicture::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void TBodyPicture::SetMark(const std::optional<std::array<QLineF, 2>>& mark) {
  mark_ = mark;
  update();
}

// The picture is scaled to fit the widget with its aspect ratio kept and anchored at the top-left.
// A 200 × 400 picture in a 330 × 470 widget scales by min(1.65, 1.175) to 235 × 470. With no
// picture the whole widget is used.
QRect TBodyPicture::Target() const {
  if (picture_.isNull()) return rect();
  const QSize size = picture_.size().scaled(this->size(), Qt::KeepAspectRatio);
  return QRect(QPoint(0, 0), size);
}

// The model takes this height to turn widget positions into positions on the picture, for clicks
// and for the probe's starting point.
int TBodyPicture::PictureHeight() const { return Target().height(); }

void TBodyPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (!picture_.isNull()) painter.drawImage(Target(), picture_);
  // The two lines of the mark are drawn in red, one pixel wide, in widget coordinates over the
  // picture.
  if (mark_) {
    painter.setPen(QPen(Qt::red, 1));
    painter.drawLine((*mark_)[0]);
    painter.drawLine((*mark_)[1]);
  }
}

// A left-button release sends the position in widget coordinates, as floating-point values; the
// release still goes on to QWidget.
void TBodyPicture::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit clicked(event->position());
  QWidget::mouseReleaseEvent(event);
}

TfrmNewPatientData::TfrmNewPatientData(const QString& configFolder, QWidget* parent)
    : QDialog(parent), configFolder_(configFolder) {
  setObjectName(QStringLiteral("frmNewPatientData"));
  setWindowTitle(QStringLiteral("New Patient Data"));
  SetFontPixels(this, kFontPixels);
  auto* form = new QGridLayout;
  const struct {
    const char* name;
    const char* caption;
    const char* section;
  } lists[] = {{"cbClinic", "Clinic", "Clinic"},
               {"cbExaminer", "Examiner", "Examiner"},
               {"cbPreliminaryDiagnosis", "Preliminary Diagnosis", "Preliminary_Diagnosis"}};
  int row = 0;
  for (int i = 0; i < 3; ++i) {
    lists_[i] = new QComboBox(this);
    lists_[i]->setObjectName(QString::fromLatin1(lists[i].name));
    // The edit button's name is "btnEdit" plus the caption without spaces, so "Preliminary
    // Diagnosis" gives btnEditPreliminaryDiagnosis.
    auto* edit = Button(QStringLiteral("btnEdit") + QString::fromLatin1(lists[i].caption).remove(u' '),
                        QStringLiteral("..."), this);
    edit->setFixedWidth(32);
    lists_[i]->setMinimumWidth(220);
    const QString section = QString::fromLatin1(lists[i].section);
    // The section name is captured by value, because the table and the loop variable do not
    // outlive the constructor.
    connect(edit, &QPushButton::clicked, this, [this, section] { EditList(section); });
    form->addWidget(new QLabel(QString::fromLatin1(lists[i].caption), this), row, 0);
    form->addWidget(lists_[i], row, 1);
    form->addWidget(edit, row, 2);
    ++row;
  }
  for (const char* field : {"Patient Name", "Address", "Phone", "Note 1", "Note 2"}) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("edt") + QString::fromLatin1(field).remove(u' '));
    form->addWidget(new QLabel(QString::fromLatin1(field), this), row, 0);
    form->addWidget(edit, row, 1, 1, 2);
    ++row;
  }

  auto* bodyGroup = new QGroupBox(QStringLiteral("Body Marker"), this);
  bodyGroup->setObjectName(QStringLiteral("rgBodyMarker"));
  auto* bodyColumn = new QVBoxLayout(bodyGroup);
  const std::pair<const char*, Body> bodies[] = {{"female", Body::Female}, {"male", Body::Male}, {"undefined", Body::Undefined}};
  for (const auto& [text, body] : bodies) {
    auto* radio = new QRadioButton(QString::fromLatin1(text), bodyGroup);
    // The check is set before the connect, so this starting choice sends nothing to the model.
    radio->setChecked(body == Body::Undefined);
    // toggled fires for the button turned off as well as for the one turned on; only the latter
    // reaches the model.
    connect(radio, &QRadioButton::toggled, this, [this, b = body](bool on) {
      if (!on) return;
      model_.SetBody(b);
      ShowBody();
    });
    bodyColumn->addWidget(radio);
  }
  auto* viewGroup = new QGroupBox(QStringLiteral("View"), this);
  viewGroup->setObjectName(QStringLiteral("rgView"));
  auto* viewColumn = new QVBoxLayout(viewGroup);
  const std::pair<const char*, View> views[] = {{"front", View::Front},          {"rear", View::Rear},
                                                {"face left", View::FaceLeft},   {"face right", View::FaceRight},
                                                {"head top", View::HeadTop},     {"feet bottom", View::FeetBottom},
                                                {"feet top", View::FeetTop}};
  for (const auto& [text, view] : views) {
    auto* radio = new QRadioButton(QString::fromLatin1(text), viewGroup);
    // As with the body, the starting view is checked before its signal is connected.
    radio->setChecked(view == View::Front);
    connect(radio, &QRadioButton::toggled, this, [this, v = view](bool on) {
      if (!on) return;
      model_.SetView(v);
      ShowBody();
    });
    viewColumn->addWidget(radio);
  }
  cbProbe_ = new QCheckBox(QStringLiteral("Probe position"), this);
  cbProbe_->setObjectName(QStringLiteral("cbProbe"));
  gaugeRotation_ = new QDial(this);
  gaugeRotation_->setObjectName(QStringLiteral("gaugeRotation"));
  gaugeRotation_->setRange(0, 360);
  gaugeRotation_->setSingleStep(45);
  gaugeRotation_->setPageStep(45);
  gaugeRotation_->setNotchTarget(45);
  gaugeRotation_->setNotchesVisible(true);
  gaugeRotation_->setFixedSize(80, 80);
  imgBody_ = new TBodyPicture(this);
  connect(imgBody_, &TBodyPicture::clicked, this, &TfrmNewPatientData::ClickPicture);
  connect(cbProbe_, &QCheckBox::toggled, this, [this](bool on) {
    // The probe starts at the horizontal middle of the widget and the vertical middle of the drawn
    // picture.
    model_.SetProbe(on, QPointF(imgBody_->width() / 2.0, imgBody_->PictureHeight() / 2.0));
    ShowBody();
  });
  connect(gaugeRotation_, &QDial::valueChanged, this, [this](int value) {
    // Rounds to the nearest multiple of 45: 100 gives 122 / 45 × 45 = 90, 113 gives 135. setValue
    // with the rounded value emits valueChanged again, and that second call reaches the model; the
    // return keeps the unrounded value away from it.
    const int stepped = (value + 22) / 45 * 45;
    if (stepped != value) {
      gaugeRotation_->setValue(stepped);
      return;
    }
    model_.SetRotation(stepped);
    ShowBody();
  });

  auto* choices = new QVBoxLayout;
  choices->addWidget(bodyGroup);
  choices->addWidget(viewGroup);
  choices->addWidget(cbProbe_);
  choices->addWidget(gaugeRotation_);
  choices->addStretch();
  auto* left = new QVBoxLayout;
  left->addLayout(form);
  left->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left);
  layout->addLayout(choices);
  layout->addWidget(imgBody_, 1);
  // The three lists are filled from the configuration folder before the first body picture is
  // shown.
  FillLists();
  ShowBody();
}

QImage TfrmNewPatientData::LoadPicture(int index) const {
  // The file name comes from BodyPictureFiles by index, inside the configuration folder; a missing
  // file gives a null image, and only the white background is drawn.
  return LoadImageFile(configFolder_ + u'/' + QString::fromLatin1(BodyPictureFiles()[index]));
}

// Reloads the picture from disk and sets the model's mark; it must follow every model change of
// body, view, probe, rotation or click.
void TfrmNewPatientData::ShowBody() {
  imgBody_->SetPicture(LoadPicture(model_.Picture()));
  imgBody_->SetMark(model_.Mark());
}

// These section names must match the ones in the constructor's table, which EditList passes on.
// clear drops any item the user had chosen.
void TfrmNewPatientData::FillLists() {
  const char* sections[] = {"Clinic", "Examiner", "Preliminary_Diagnosis"};
  for (int i = 0; i < 3; ++i) {
    lists_[i]->clear();
    lists_[i]->addItems(ReadNameList(configFolder_, QString::fromLatin1(sections[i])));
  }
}

// The editor is modal; all three lists are read again after it closes, whether or not anything was
// stored.
void TfrmNewPatientData::EditList(const QString& section) {
  TfrmEdit editor(configFolder_, section, this);
  editor.exec();
  FillLists();
}

// The mark is updated before any close-up opens. When the model returns a picture index, a modal
// window shows that picture with its file name as the title.
void TfrmNewPatientData::ClickPicture(QPointF at) {
  const std::optional<int> closeUp = model_.Click(at, imgBody_->PictureHeight());
  ShowBody();
  if (!closeUp) return;
  QDialog view(this);
  view.setObjectName(QStringLiteral("frmCloseUp"));
  view.setWindowTitle(QString::fromLatin1(BodyPictureFiles()[*closeUp]));
  auto* picture = new TPictureBox(QStringLiteral("imgCloseUp"), &view);
  picture->SetPicture(LoadPicture(*closeUp));
  auto* layout = new QVBoxLayout(&view);
  layout->addWidget(picture);
  view.resize(400, 470);
  view.exec();
}

// The section is also the window title, and Store reads the section back from windowTitle(), so
// the title must not change.
TfrmEdit::TfrmEdit(const QString& configFolder, const QString& section, QWidget* parent)
    : QDialog(parent), configFolder_(configFolder) {
  setObjectName(QStringLiteral("frmEdit"));
  setWindowTitle(section);
  memList_ = new QPlainTextEdit(this);
  memList_->setObjectName(QStringLiteral("memList"));
  // One name per line; Store splits the text at the same character.
  memList_->setPlainText(ReadNameList(configFolder, section).join(u'\n'));
  auto* store = Button(QStringLiteral("btnStore"), QStringLiteral("Store"), this);
  auto* close = Button(QStringLiteral("btnClose"), QStringLiteral("Close"), this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(store);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(memList_);
  layout->addLayout(buttons);
  connect(store, &QPushButton::clicked, this, &TfrmEdit::Store);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

// Stores without closing the window; Close accepts without storing. The clicked connection drops
// the returned bool. An empty text splits into a list with one empty string.
bool TfrmEdit::Store() {
  return StoreNameList(configFolder_, windowTitle(), memList_->toPlainText().split(u'\n'));
}

}  // namespace zep::patient
