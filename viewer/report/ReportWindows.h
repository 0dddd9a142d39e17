#pragma once
// The windows of reports and exports, thin over ReportJob, ReportDocument and ExportModel: the
// print choice, the note while a preview loads, the export settings, the message after a
// clipboard copy, and ReportActions, the one object a viewer needs to print, preview, save a
// PDF, export its picture, copy it to the clipboard and export DICOM.
#include "viewer/main/ViewerContext.h"
#include "viewer/report/ExportModel.h"
#include "viewer/report/ReportDocument.h"
#include "viewer/report/ReportJob.h"
#include "viewer/report/ViewerReadouts.h"

#include <QDialog>
#include <QFrame>
#include <QPoint>
#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QMenu;
class QPrinter;
class QPrintPreviewDialog;
class QRadioButton;

namespace zep {
class TPicInfo;
}

namespace zep::report {

// "Druckoptionen": " &Vorschau mit Standarddruckvorlage", "&Vorschau mit Auswahl der
// Vorlage...", "Druckformular-De&signer", "&Abbrechen". Closing it any other way cancels.
class TfrmPrintChoice : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmPrintChoice(QWidget* parent = nullptr);
  PrintChoice Choice() const { return choice_; }

 private:
  PrintChoice choice_ = PrintChoice::Cancel;
};

// "Hinweis": "Einen Moment bitte...", "die Druckvorschau wird geladen.", shown while a
// preview is made.
class TfrmPreviewInfo : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmPreviewInfo(QWidget* parent = nullptr);
};

// "Export Einstellungen": the export settings over an ExportDialogModel.
class TfrmExport : public QDialog {
  Q_OBJECT
 public:
  TfrmExport(const ExportSettings& shown, QWidget* parent = nullptr);
  const ExportDialogModel& Model() const { return model_; }

 private:
  void ShowModel();
  ExportDialogModel model_;
  QGroupBox* format_;
  QGroupBox* fileType_;
  QCheckBox* bars_;
  QCheckBox* rotate_;
  QCheckBox* screenCopy_;
  std::vector<QRadioButton*> formatItems_;
  std::vector<QRadioButton*> fileTypeItems_;
};

// A small window at a point of the screen with a bold line and a text, closing itself after
// a while.
class TfrmMessage : public QFrame {
  Q_OBJECT
 public:
  TfrmMessage(const QString& title, const QString& text, QWidget* parent = nullptr);
  // Shows it at the point and closes it after milliseconds; it deletes itself when closed.
  void ShowFor(QPoint at, int milliseconds);
};

// The preview window of a report: Qt's print preview over the report's one page, titled as
// the job. The printer and the document must outlive it.
std::unique_ptr<QPrintPreviewDialog> MakeReportPreview(const ReportDocument& document, QPrinter& printer,
                                                       const QString& title, QWidget* parent);
// A4, the whole paper addressed, the document name.
void PrepareReportPrinter(QPrinter& printer, const QString& documentName);

// What a report or an export of the active viewer is made of, asked for when an action runs:
// the current scan record (as the viewer has processed it for its display mode) and the
// viewer's read-outs and pictures.
struct ReportInput {
  const TPicInfo* record = nullptr;
  ViewerReadouts readouts;
};
using ReportInputSource = std::function<ReportInput()>;

// The viewer's entry to reports and exports. The viewer connects:
//   btnPrint click           -> Print()            (its menu: PrintMenu())
//   btnPreview click         -> Preview(QCursor::pos())
//   btnExport left click     -> Export()
//   btnExport right press    -> CopyToClipboard(QCursor::pos())
//   ExportMenu()             -> the export menu items (picture, clipboard, DICOM)
class ReportActions : public QObject {
  Q_OBJECT
 public:
  // The questions the actions ask with windows of their own; tests answer them instead.
  struct Questions {
    // A file to open or to save: (title, start path, filter) -> path, empty when cancelled.
    std::function<QString(const QString&, const QString&, const QString&)> openFile;
    std::function<QString(const QString&, const QString&, const QString&)> saveFile;
    AskSavePath exportPath;                                  // the export's save dialog
    std::function<void(QDialog&)> show;                      // runs a modal window (choice, export, preview)
  };

  ReportActions(ViewerContext context, ReportInputSource source, QWidget* parent);
  void SetQuestions(Questions questions) { questions_ = std::move(questions); }

  // Prints the report with the standard template on the default printer (the print dialog
  // when the system has none).
  void Print();
  // The print choice at the point, then the preview, the template selection or the editor.
  void Preview(QPoint at);
  // The preview of a given template.
  void PreviewTemplate(const QString& templatePath);
  // The report of the print template as a PDF beside the scan (scan path + ".pdf"), after a
  // question when one is there already; the path, or empty when it was not written.
  QString SavePdfBesideScan();
  // The same, where the user chooses.
  void SavePdfAs();
  // The picture export: export settings, save dialog, picture and patient details.
  void Export();
  // The viewer as on screen to the clipboard, and the message window at the point.
  void CopyToClipboard(QPoint at);
  // The B-scan as a DICOM file where the user chooses.
  void ExportDicom();

  // "Drucken (auf Standard-Drucker)", "Als PDF neben dem Scan speichern", "Als PDF speichern...".
  QMenu* PrintMenu();
  // "Bild exportieren...", "In die Zwischenablage kopieren", "DICOM exportieren...".
  QMenu* ExportMenu();

 private:
  std::optional<ReportDocument> Document(const ReportInput& input, const QString& templatePath);
  bool WritePdf(const ReportInput& input, const QString& path);
  void OpenInEditor(const QString& templatePath);

  ViewerContext context_;
  ReportInputSource source_;
  Questions questions_;
  QWidget* parent_;
  QMenu* printMenu_ = nullptr;
  QMenu* exportMenu_ = nullptr;
};

// The messages of these windows.
QString TemplateErrorText(const QString& path, const QString& reason);  // "Die Druckvorlage … kann nicht verwendet werden"
QString PdfWrittenText(const QString& path);                             // "Der Bericht wurde gespeichert:\r…"

}  // namespace zep::report
