/*
 * Provides the report and export windows and ReportActions, which joins them into the viewer's
 * print, PDF and export commands. Each command first calls source_ for the current input. Document
 * turns that input and a template path into a ReportDocument and shows template errors itself.
 * Commands then ask their questions through the replaceable questions_ callbacks, which by default
 * open real dialogs. The print and export menus are built on first request and handed out again
 * afterwards.
 */
#include "viewer/report/ReportWindows.h"

#include "common/Dialogs.h"
#include "common/ProgramFolder.h"
#include "viewer/data/PicInfo.h"
#include "viewer/main/UnitGlobal.h"
#include "viewer/report/DicomExport.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace zep::report {

// ---- TfrmPrintChoice ----

TfrmPrintChoice::TfrmPrintChoice(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmPrintChoice"));
  setWindowTitle(tr("Druckoptionen"));
  auto* layout = new QVBoxLayout(this);
  // Each button stores its choice before closing the dialog. Cancel rejects and the others accept,
  // and callers read the choice through Choice.
  const auto button = [&](const char* name, const QString& caption, PrintChoice choice) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setMinimumHeight(32);
    b->setStyleSheet(QStringLiteral("text-align: left; padding-left: 10px;"));
    layout->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, choice] {
      choice_ = choice;
      if (choice == PrintChoice::Cancel)
        reject();
      else
        accept();
    });
    return b;
  };
  button("btnStandardVorlage", tr(" &Vorschau mit Standarddruckvorlage"), PrintChoice::StandardPreview)->setDefault(true);
  button("btnAuswahlVorlage", tr("&Vorschau mit Auswahl der Vorlage..."), PrintChoice::SelectPreview);
  button("btnDesigner", tr("Druckformular-De&signer"), PrintChoice::Designer);
  button("btnAbbrechen", tr("&Abbrechen"), PrintChoice::Cancel);
  setMinimumWidth(320);
}

// ---- TfrmPreviewInfo ----

TfrmPreviewInfo::TfrmPreviewInfo(QWidget* parent) : QDialog(parent) {
  // A passive notice shown while a preview is being built. It has no buttons and is closed by its
  // owner.
  setObjectName(QStringLiteral("frmPreviewInfo"));
  setWindowTitle(tr("Hinweis"));
  auto* layout = new QVBoxLayout(this);
  auto* wait = new QLabel(tr("Einen Moment bitte..."), this);
  wait->setObjectName(QStringLiteral("lblWait"));
  QFont bold = wait->font();
  bold.setBold(true);
  wait->setFont(bold);
  auto* loading = new QLabel(tr("die Druckvorschau wird geladen."), this);
  loading->setObjectName(QStringLiteral("lblLoading"));
  layout->addWidget(wait);
  layout->addWidget(loading);
  layout->setContentsMargins(24, 18, 24, 18);
}

// ---- TfrmExport ----

TfrmExport::TfrmExport(const ExportSettings& shown, QWidget* parent) : QDialog(parent), model_(shown) {
  setObjectName(QStringLiteral("frmExport"));
  setWindowTitle(tr("Export Einstellungen"));
  auto* layout = new QVBoxLayout(this);
  // Builds one exclusive group of radio buttons whose ids are the item indexes. A click passes
  // that index to the model setter and then redraws every control from the model.
  const auto group = [&](const char* name, const QString& caption, const QStringList& items,
                         std::vector<QRadioButton*>& buttons, const std::function<void(int)>& choose) {
    auto* box = new QGroupBox(caption, this);
    box->setObjectName(QLatin1String(name));
    auto* boxLayout = new QVBoxLayout(box);
    auto* exclusive = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i) {
      auto* item = new QRadioButton(items[i], box);
      item->setObjectName(QLatin1String(name) + QString::number(i));
      exclusive->addButton(item, i);
      boxLayout->addWidget(item);
      buttons.push_back(item);
    }
    // All control state is redrawn from the model after each change, so any rule the model
    // enforces on other fields shows up at once.
    connect(exclusive, &QButtonGroup::idClicked, this, [this, choose](int id) {
      choose(id);
      ShowModel();
    });
    layout->addWidget(box);
    return box;
  };
  format_ = group("rgBildFormat", tr("Bild-Format"), ExportDialogModel::FormatItems(), formatItems_,
                  [this](int i) { model_.SetFormat(i); });
  fileType_ = group("rgDateiFormat", tr("Datei-Format"), ExportDialogModel::FileTypeItems(), fileTypeItems_,
                    [this](int i) { model_.SetFileType(i); });
  const auto check = [&](const char* name, const QString& caption, const std::function<void(bool)>& set) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(QLatin1String(name));
    connect(box, &QCheckBox::clicked, this, [this, set](bool on) {
      set(on);
      ShowModel();
    });
    layout->addWidget(box);
    return box;
  };
  bars_ = check("cbMmBalken", tr("mm Balken einblenden"), [this](bool on) { model_.SetBars(on); });
  rotate_ = check("cb90Grad", tr("Bild um 90 Grad drehen"), [this](bool on) { model_.SetRotate(on); });
  screenCopy_ = check("cbBildschirmkopie", tr("Bildschirmkopie des aktuellen Scans"),
                      [this](bool on) { model_.SetScreenCopy(on); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* weiter = new QPushButton(tr("Weiter"), this);
  weiter->setObjectName(QStringLiteral("btnWeiter"));
  weiter->setDefault(true);
  auto* abbrechen = new QPushButton(tr("Abbrechen"), this);
  abbrechen->setObjectName(QStringLiteral("btnAbbrechen"));
  buttons->addWidget(weiter);
  buttons->addWidget(abbrechen);
  layout->addLayout(buttons);
  connect(weiter, &QPushButton::clicked, this, [this] {
    model_.Continue();
    accept();
  });
  connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
  // Every rejection, including closing the window, puts the model into its cancelled state. Weiter
  // calls Continue before accepting.
  connect(this, &QDialog::rejected, this, [this] { model_.Cancel(); });
  ShowModel();
}

// The format and file-type enum values are used as indexes into the radio-button lists. Their
// order must match FormatItems and FileTypeItems, or the wrong button is checked or the index runs
// past the list.
void TfrmExport::ShowModel() {
  const ExportSettings& s = model_.Settings();
  formatItems_[static_cast<std::size_t>(s.format)]->setChecked(true);
  fileTypeItems_[static_cast<std::size_t>(s.fileType)]->setChecked(true);
  bars_->setChecked(s.mmBars);
  rotate_->setChecked(s.rotate);
  screenCopy_->setChecked(s.screenCopy);
  // When the model disables picture controls, the format group and the bar and rotation boxes are
  // greyed out together. The file-type group and the screen-copy box stay usable.
  const bool picture = model_.PictureControlsEnabled();
  format_->setEnabled(picture);
  bars_->setEnabled(picture);
  rotate_->setEnabled(picture);
}

// ---- TfrmMessage ----

TfrmMessage::TfrmMessage(const QString& title, const QString& text, QWidget* parent)
    : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("frmMessage"));
  // The frame deletes itself when closed, so callers create it with new and never free it.
  setAttribute(Qt::WA_DeleteOnClose);
  setFrameShape(QFrame::Box);
  auto* layout = new QVBoxLayout(this);
  auto* bold = new QLabel(title, this);
  bold->setObjectName(QStringLiteral("lblTitle"));
  QFont font = bold->font();
  font.setBold(true);
  bold->setFont(font);
  // "\r" in the system's messages is a line break.
  auto* body = new QLabel(QString(text).replace(u'\r', u'\n'), this);
  body->setObjectName(QStringLiteral("lblText"));
  layout->addWidget(bold);
  layout->addWidget(body);
  layout->setContentsMargins(16, 12, 16, 12);
}

// The size is fixed before moving, so the frame appears at its full size at the given point. The
// single-shot timer closes it, and with WA_DeleteOnClose this also deletes it.
void TfrmMessage::ShowFor(QPoint at, int milliseconds) {
  adjustSize();
  move(at);
  show();
  QTimer::singleShot(milliseconds, this, &QWidget::close);
}

// ---- preview and printer ----

void PrepareReportPrinter(QPrinter& printer, const QString& documentName) {
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  // Full-page mode makes paperRect start at the paper's corner, so the 15 mm margins drawn by
  // ReportDocument are the only margins.
  printer.setFullPage(true);
  printer.setDocName(documentName);
  printer.setCreator(ProductTitle());
}

namespace {

// A painter that cannot begin on the printer stays inactive, and then nothing is painted.
void PaintOnPrinter(const ReportDocument& document, QPrinter& printer) {
  QPainter painter(&printer);
  if (painter.isActive()) document.Paint(painter, printer.paperRect(QPrinter::DevicePixel));
}

}  // namespace

std::unique_ptr<QPrintPreviewDialog> MakeReportPreview(const ReportDocument& document, QPrinter& printer,
                                                       const QString& title, QWidget* parent) {
  auto preview = std::make_unique<QPrintPreviewDialog>(&printer, parent);
  preview->setObjectName(QStringLiteral("frmPrintPreview"));
  preview->setWindowTitle(title);
  preview->resize(900, 1000);
  // The lambda keeps a reference to the document and the dialog keeps a pointer to the printer, so
  // both must outlive the returned dialog.
  QObject::connect(preview.get(), &QPrintPreviewDialog::paintRequested, preview.get(),
                   [&document](QPrinter* target) { PaintOnPrinter(document, *target); });
  return preview;
}

QString TemplateErrorText(const QString& path, const QString& reason) {
  return QCoreApplication::translate("TfrmChild", "Die Druckvorlage %1 kann nicht verwendet werden:\r%2").arg(path, reason);
}

QString PdfWrittenText(const QString& path) {
  return QCoreApplication::translate("TfrmChild", "Der Bericht wurde gespeichert:\r%1").arg(path);
}

// ---- ReportActions ----

namespace {

std::optional<SaveAnswer> AskWithFileDialog(QWidget* parent, const SaveRequest& request) {
  QFileDialog dialog(parent, request.title, request.folder);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(request.filters);
  // filterIndex counts from 1. An index of 0 or one past the list makes value return an empty
  // filter.
  dialog.selectNameFilter(request.filters.value(request.filterIndex - 1));
  dialog.setDefaultSuffix(request.defaultSuffix);
  dialog.selectFile(request.fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // The chosen filter is returned counting from 1 as well, and becomes 0 when it is not in the
  // request's list.
  return SaveAnswer{dialog.selectedFiles().front(),
                    static_cast<int>(request.filters.indexOf(dialog.selectedNameFilter())) + 1};
}

}  // namespace

// The default questions open the real file dialogs and run windows modally. Because questions_ is
// a plain set of callbacks, they can be replaced after construction.
ReportActions::ReportActions(ViewerContext context, ReportInputSource source, QWidget* parent)
    : QObject(parent), context_(context), source_(std::move(source)), parent_(parent) {
  questions_.openFile = [this](const QString& title, const QString& start, const QString& filter) {
    return QFileDialog::getOpenFileName(parent_, title, start, filter);
  };
  questions_.saveFile = [this](const QString& title, const QString& start, const QString& filter) {
    return QFileDialog::getSaveFileName(parent_, title, start, filter);
  };
  questions_.exportPath = [this](const SaveRequest& request) { return AskWithFileDialog(parent_, request); };
  questions_.show = [](QDialog& window) { window.exec(); };
}

// An input without a record gives no document and no message. A template that cannot be read or
// expanded gives the error dialog, naming the path and the reason.
std::optional<ReportDocument> ReportActions::Document(const ReportInput& input, const QString& templatePath) {
  if (!input.record) return std::nullopt;
  const ReportData data =
      BuildReportData(*input.record, input.readouts, {context_.settings.CustomerName, context_.clock()});
  QString error;
  auto document = ReportDocument::FromFile(templatePath, data, &error);
  if (!document) context_.dialogs.Error(TemplateErrorText(templatePath, error));
  return document;
}

void ReportActions::Print() {
  const ReportJob job = PrintJob(context_.settings, context_.paths, context_.dialogs);
  if (job.kind != ReportJob::Kind::Print) return;
  const ReportInput input = source_();
  const auto document = Document(input, job.templatePath);
  if (!document) return;
  QPrinter printer(QPrinter::HighResolution);
  PrepareReportPrinter(printer, ReportTitle(*input.record));
  const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
  // With no standard printer the print dialog decides, and anything but acceptance cancels the
  // print. Otherwise the page goes straight to the standard printer without a dialog.
  if (standard.isNull()) {
    // No standard printer on this system: the print dialog lets the user pick one or a file.
    QPrintDialog dialog(&printer, parent_);
    dialog.setWindowTitle(job.title);
    questions_.show(dialog);
    if (dialog.result() != QDialog::Accepted) return;
  } else {
    printer.setPrinterName(standard.printerName());
  }
  PaintOnPrinter(*document, printer);
}

// The choice dialog is placed at the given point and run through questions_. Its answer decides
// between the designer, a template selection and a plain preview.
void ReportActions::Preview(QPoint at) {
  TfrmPrintChoice choice(parent_);
  choice.adjustSize();
  choice.move(at);
  questions_.show(choice);
  const ReportJob job = PreviewJob(choice.Choice(), context_.settings, context_.paths, context_.dialogs);
  if (job.kind == ReportJob::Kind::None) return;
  QString path = job.templatePath;
  if (job.selectTemplate) {
    path = questions_.openFile(job.title, path, tr("Druckvorlagen (*.lst)"));
    if (path.isEmpty()) return;
  }
  if (job.kind == ReportJob::Kind::Designer)
    OpenInEditor(path);
  else
    PreviewTemplate(path);
}

// The notice is shown before the document is built. processEvents lets it paint before the work
// starts, and the reset closes it before the preview opens.
void ReportActions::PreviewTemplate(const QString& templatePath) {
  const ReportInput input = source_();
  auto info = std::make_unique<TfrmPreviewInfo>(parent_);
  info->show();
  QApplication::processEvents();
  const auto document = Document(input, templatePath);
  info.reset();
  if (!document) return;
  QPrinter printer(QPrinter::HighResolution);
  PrepareReportPrinter(printer, ReportTitle(*input.record));
  // The preview is declared after the document and the printer, so it is destroyed before them, as
  // the references in MakeReportPreview require.
  const auto preview = MakeReportPreview(*document, printer, tr("Druckvorschau"), parent_);
  questions_.show(*preview);
}

namespace {

// The desktop's editor of plain texts (its text/plain handler), started on the file. A template
// looks like a web page to the desktop, which would show it in a browser instead.
bool StartTextEditor(const QString& path) {
  QProcess query;
  query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/plain")});
  // The xdg-mime query gets three seconds. A timeout, a non-zero exit or empty output all give
  // false, so the caller falls back to the desktop's default handler.
  if (!query.waitForFinished(3000) || query.exitCode() != 0) return false;
  const QString desktopFile = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
  if (desktopFile.isEmpty()) return false;
  const QString entry = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopFile);
  // The desktop file name is resolved to a full path among the application entries, and gio
  // launches that entry detached, with the template as its argument.
  return !entry.isEmpty() && QProcess::startDetached(QStringLiteral("gio"), {QStringLiteral("launch"), entry, path});
}

}  // namespace

// When neither the text editor nor the desktop's default handler can be started, the user gets a
// template error with the reason.
void ReportActions::OpenInEditor(const QString& templatePath) {
  // Templates are plain HTML files of the program folder: the user's editor is the designer.
  if (!StartTextEditor(templatePath) && !QDesktopServices::openUrl(QUrl::fromLocalFile(templatePath)))
    context_.dialogs.Error(TemplateErrorText(templatePath, tr("kein Programm zum Bearbeiten gefunden")));
}

// The PDF always uses the standard print template. If it is missing, PrintJob shows its warning
// and nothing is written. A failed write shows the general save error, and the writer's own
// message is not shown.
bool ReportActions::WritePdf(const ReportInput& input, const QString& path) {
  const ReportJob job = PrintJob(context_.settings, context_.paths, context_.dialogs);
  if (job.kind != ReportJob::Kind::Print) return false;
  const auto document = Document(input, job.templatePath);
  if (!document) return false;
  QString error;
  if (!document->WritePdf(path, ReportTitle(*input.record), &error)) {
    context_.dialogs.Error(SaveErrorText());
    return false;
  }
  return true;
}

// Returns the written path, or an empty string when there is no record, the user declines to
// overwrite, or the write fails. Success is shown for the clipboard message's duration at the
// mouse pointer.
QString ReportActions::SavePdfBesideScan() {
  const ReportInput input = source_();
  if (!input.record) return {};
  const QString path = PdfBesideScan(input.record->FileName);
  if (QFileInfo::exists(path) && !context_.dialogs.Confirm(OverwriteQuestionText(path))) return {};
  if (!WritePdf(input, path)) return {};
  auto* message = new TfrmMessage(ClipboardDoneTitle(), PdfWrittenText(path), parent_);
  message->ShowFor(QCursor::pos(), kClipboardMessageMs);
  return path;
}

// The save dialog starts at the beside-the-scan path. An empty answer means the user cancelled.
void ReportActions::SavePdfAs() {
  const ReportInput input = source_();
  if (!input.record) return;
  const QString path =
      questions_.saveFile(tr("Bericht als PDF speichern"), PdfBesideScan(input.record->FileName), tr("PDF (*.pdf)"));
  if (!path.isEmpty()) WritePdf(input, path);
}

// The dialog opens with the export settings taken from the program settings. Only a dialog left
// through Weiter, which puts the model in the Continued state, starts the export.
void ReportActions::Export() {
  const ReportInput input = source_();
  if (!input.record) return;
  TfrmExport dialog(ExportSettingsOf(context_.settings), parent_);
  questions_.show(dialog);
  if (dialog.Model().GetState() != ExportDialogModel::State::Continued) return;
  RunPictureExport(*input.record, input.readouts.scanBitmap, input.readouts.screenCopy, dialog.Model().Settings(),
                   context_.settings, context_.paths, questions_.exportPath, context_.dialogs);
}

// Copying needs only a screen copy in the readouts, not a record. Without one, nothing happens and
// no message is shown.
void ReportActions::CopyToClipboard(QPoint at) {
  const ReportInput input = source_();
  if (input.readouts.screenCopy.isNull()) return;
  QGuiApplication::clipboard()->setImage(input.readouts.screenCopy);
  auto* message = new TfrmMessage(ClipboardDoneTitle(), ClipboardDoneText(), parent_);
  message->ShowFor(at, kClipboardMessageMs);
}

// The save dialog starts in the last export folder, with a name proposed from the scan and a
// ".dcm" extension. The picture is rendered with the viewer's current display mode, colour scale
// and switches.
void ReportActions::ExportDicom() {
  const ReportInput input = source_();
  if (!input.record) return;
  const TPicInfo& pic = *input.record;
  const QString name = ProposedExportFileName(pic, QStringLiteral("dcm"));
  const QString start = QDir(context_.settings.ExportVerzeichnis).filePath(name);
  const QString path = questions_.saveFile(tr("DICOM exportieren"), start, tr("DICOM (*.dcm)"));
  if (path.isEmpty()) return;
  imaging::RenderSwitches switches;
  switches.imageDouble = input.readouts.imageDouble;
  switches.hilbertMagnitude = input.readouts.hilbertMagnitude;
  const DicomPicture picture =
      RenderDicomPicture(pic, input.readouts.displayMode, input.readouts.colourScale, switches, context_.tables);
  QString error;
  if (!WriteDicom(path, pic, picture, DicomDescriptionOf(context_.settings), &error)) {
    context_.dialogs.Error(SaveErrorText());
    return;
  }
  // Only a successful write remembers the chosen folder and saves the settings. A failed export
  // leaves the settings unchanged.
  context_.settings.ExportVerzeichnis = QFileInfo(path).absolutePath();
  SaveProgramSettings(context_.settings, context_.paths);
}

// The menu is built once, parented to the window, and returned again on later calls, so its
// actions are connected only once.
QMenu* ReportActions::PrintMenu() {
  if (printMenu_) return printMenu_;
  printMenu_ = new QMenu(parent_);
  printMenu_->setObjectName(QStringLiteral("PopupPrint"));
  connect(printMenu_->addAction(tr("Drucken (auf Standard-Drucker)")), &QAction::triggered, this, &ReportActions::Print);
  connect(printMenu_->addAction(tr("Als PDF neben dem Scan speichern")), &QAction::triggered, this,
          &ReportActions::SavePdfBesideScan);
  connect(printMenu_->addAction(tr("Als PDF speichern...")), &QAction::triggered, this, &ReportActions::SavePdfAs);
  return printMenu_;
}

// Like PrintMenu, this menu is built once and reused. The clipboard action shows its message at
// the pointer's position when it is triggered.
QMenu* ReportActions::ExportMenu() {
  if (exportMenu_) return exportMenu_;
  exportMenu_ = new QMenu(parent_);
  exportMenu_->setObjectName(QStringLiteral("PopupExport"));
  connect(exportMenu_->addAction(tr("Bild exportieren...")), &QAction::triggered, this, &ReportActions::Export);
  connect(exportMenu_->addAction(tr("In die Zwischenablage kopieren")), &QAction::triggered, this,
          [this] { CopyToClipboard(QCursor::pos()); });
  connect(exportMenu_->addAction(tr("DICOM exportieren...")), &QAction::triggered, this, &ReportActions::ExportDicom);
  return exportMenu_;
}

}  // namespace zep::report
