/*
 * Decides what the print and preview commands do before any drawing happens, using the standard
 * template path from the settings. PrintJob and PreviewJob check that the template exists, show
 * the missing-template warning through the dialogs interface, and return a ReportJob. A default
 * ReportJob has Kind::None and means nothing is to be done. The two helpers at the end derive a
 * default PDF path and a document title from a scan.
 */
#include "viewer/report/ReportJob.h"

#include "common/Dialogs.h"
#include "viewer/data/PicInfo.h"
#include "viewer/report/ReportData.h"

#include <QCoreApplication>
#include <QFile>

namespace zep::report {

QString MissingTemplateText() {
  return QCoreApplication::translate("TfrmChild", "Standarddruckvorlage existiert nicht, bitte Einstellung anpassen.");
}

ReportJob PrintJob(TProgramSettings& settings, const ProgramPaths& paths, IDialogs& dialogs) {
  const QString path = StandardTemplate(settings, paths, ReportUse::Print);
  if (!QFile::exists(path)) {
    // Without a template nothing could be printed; saying so beats a button that does nothing.
    dialogs.Warning(MissingTemplateText());
    // An empty job has Kind::None, which the callers treat as doing nothing.
    return {};
  }
  return {ReportJob::Kind::Print, QCoreApplication::translate("TfrmChild", "Drucken"), path, false};
}

ReportJob PreviewJob(PrintChoice choice, TProgramSettings& settings, const ProgramPaths& paths, IDialogs& dialogs) {
  const QString preview = QCoreApplication::translate("TfrmChild", "Druckvorschau");
  switch (choice) {
    case PrintChoice::StandardPreview: {
      const QString path = StandardTemplate(settings, paths, ReportUse::Preview);
      // A missing standard template still gives a preview job, but after the warning it turns into
      // a selection that starts at the missing path.
      if (QFile::exists(path)) return {ReportJob::Kind::Preview, preview, path, false};
      dialogs.Warning(MissingTemplateText());
      return {ReportJob::Kind::Preview, preview, path, true};
    }
    case PrintChoice::SelectPreview:
      return {ReportJob::Kind::Preview, preview, StandardTemplate(settings, paths, ReportUse::Preview), true};
    case PrintChoice::Designer:
      return {ReportJob::Kind::Designer, QCoreApplication::translate("TfrmChild", "Druckformular-Designer"),
              StandardTemplate(settings, paths, ReportUse::Preview), true};
    // Cancel falls through to the empty job, just like any value not handled here.
    case PrintChoice::Cancel:
      break;
  }
  return {};
}

// The suffix is appended to the whole path, so "x" becomes "x.pdf".
QString PdfBesideScan(const QString& scanPath) { return scanPath + QStringLiteral(".pdf"); }

QString ReportTitle(const TPicInfo& pic) {
  // The dash between the name and the date is an en dash, U+2013.
  return QStringLiteral("%1, %2 \u2013 %3 %4").arg(pic.Name, pic.Vorname, pic.Date, pic.Time);
}

}  // namespace zep::report
