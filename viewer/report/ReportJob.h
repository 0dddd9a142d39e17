#pragma once
// What the print and preview buttons of a viewer decide before a report is drawn: which
// template, whether the user picks one first, and the messages on the way. The windows
// (ReportWindows.h) ask the questions and draw; this part only decides.
#include <QString>

namespace zep {
class IDialogs;
class TPicInfo;
struct ProgramPaths;
struct TProgramSettings;
}  // namespace zep

namespace zep::report {

// The buttons of TfrmPrintChoice.
enum class PrintChoice { StandardPreview, SelectPreview, Designer, Cancel };

struct ReportJob {
  enum class Kind { None, Print, Preview, Designer };
  Kind kind = Kind::None;
  QString title;           // the job's title: "Drucken", "Druckvorschau", "Druckformular-Designer"
  QString templatePath;    // the template, or where the selection starts
  bool selectTemplate = false;
};

// "Standarddruckvorlage existiert nicht, bitte Einstellung anpassen."
QString MissingTemplateText();

// "Drucken (auf Standard-Drucker)": the standard template for printing. A standard template
// that does not exist gives the message and no job.
ReportJob PrintJob(TProgramSettings& settings, const ProgramPaths& paths, IDialogs& dialogs);
// The preview after the choice: the standard template (the message first, then a selection,
// when it does not exist), a selection starting at it, or the designer on a selected template.
ReportJob PreviewJob(PrintChoice choice, TProgramSettings& settings, const ProgramPaths& paths, IDialogs& dialogs);

// Where a report PDF goes by default: beside the scan, scan path + ".pdf".
QString PdfBesideScan(const QString& scanPath);
// The title of a report document: "Name, Vorname – Date Time".
QString ReportTitle(const TPicInfo& pic);

}  // namespace zep::report
