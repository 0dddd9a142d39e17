// zeptool report: the one-page report of a scan as a viewer just opened on it would print it.
#include "tools/zeptool/Command.h"
#include "tools/zeptool/ImagingOptions.h"
#include "tools/zeptool/OpenedViewer.h"

#include "common/ProgramFolder.h"
#include "viewer/report/ReportDocument.h"
#include "viewer/report/ReportJob.h"

#include <QDateTime>
#include <cstdio>

namespace zep::tool {
namespace {

constexpr const char* kName = "report";

int Report(const QStringList& arguments) {
  QStringList args = arguments;
  bool present = false;
  // The report's own options are taken from args before OpenViewer, which takes the rest.
  QString templatePath = TakeOption(args, "--template");
  const bool preview = TakeFlag(args, "--preview");
  const QString png = TakeOption(args, "--png", &present);
  // The resolution must lie in 30 … 600 dpi and is used only when --png is given.
  int dpi = 150;
  if (!TakeIntOption(args, kName, "--dpi", 30, 600, dpi)) return 2;
  OpenedViewer viewer;
  if (const auto bad = OpenViewer(kName, args, viewer)) return *bad;
  // Without --template, --preview chooses between the preview template and the print template.
  if (templatePath.isEmpty())
    templatePath = report::StandardTemplate(viewer.settings, Paths(),
                                            preview ? report::ReportUse::Preview : report::ReportUse::Print);
  const report::ReportData data = report::BuildReportData(
      viewer.current, viewer.readouts, {viewer.settings.CustomerName, QDateTime::currentDateTime()});
  QString error;
  // When FromFile yields nothing, error carries the message that is printed.
  const auto document = report::ReportDocument::FromFile(templatePath, data, &error);
  if (!document) {
    std::fprintf(stderr, "zeptool %s: %s\n", kName, error.toUtf8().constData());
    return 1;
  }
  // The PDF is written first, so a failed PDF exits before any PNG is drawn.
  if (!document->WritePdf(viewer.out, report::ReportTitle(viewer.current), &error)) {
    std::fprintf(stderr, "zeptool %s: %s\n", kName, error.toUtf8().constData());
    return 1;
  }
  // The page is drawn at the chosen dpi only when --png is given. A failed save exits 1 after the
  // PDF already exists.
  if (!png.isEmpty() && !document->Render(dpi).save(png)) {
    std::fprintf(stderr, "zeptool %s: cannot write %s\n", kName, png.toUtf8().constData());
    return 1;
  }
  return 0;
}

const bool registered = Register(
    {kName, "report FILE -o OUT.pdf [--template T] [--preview] [--png OUT.png [--dpi N]] [--mode N] [--scale K] ...",
     "writes the one-page report of a scan as a PDF, as a viewer just opened on it prints it (page \"B-/HF-Bild\"); "
     "the template is T, or the standard template (PrinterTemplate, else the print template of the language, with "
     "--preview the preview template); --png also draws the page at N dpi (default 150); the viewer options of "
     "render apply",
     Report});

}  // namespace
}  // namespace zep::tool
