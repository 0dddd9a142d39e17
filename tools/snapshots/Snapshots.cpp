#include "tools/snapshots/Snapshots.h"

#include "common/Dialogs.h"
#include "common/ProgramFolder.h"
#include "viewer/browser/ScanBrowser.h"
#include "viewer/data/PicInfo.h"
#include "viewer/main/ProgramState.h"
#include "viewer/main/UnitMain.h"
#include "viewer/report/ReportWindows.h"
#include "viewer/report/ViewerPictures.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>

namespace zep::snapshots {
namespace {

// The demo program folder's state, loaded once; pictures show a fixed time, not the clock's.
struct Demo {
  Demo() {
    state.Load(Paths());
    SetDialogs(&dialogs);
  }
  ViewerContext Context() {
    return state.Context(Paths(), dialogs, [] { return QDateTime(QDate(2026, 3, 14), QTime(9, 41, 0)); });
  }
  // The first patient folder of the demo data: a folder of scans of every kind.
  QString PatientFolder() const {
    const QDir data(state.settings.DataPath);
    const QStringList patients = data.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    return patients.contains(QStringLiteral("Mueller_Juergen")) ? data.filePath(QStringLiteral("Mueller_Juergen"))
                                                               : data.path();
  }
  ProgramState state;
  StderrDialogs dialogs;
};

Demo& TheDemo() {
  static Demo demo;
  return demo;
}

// Lets queued work (listings in slices, layouts, the file system model) settle.
void Settle(const std::function<bool()>& done = {}) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 5000) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (done ? done() : timer.elapsed() > 300) break;
  }
  QApplication::processEvents();
}

QImage Grab(QWidget& window) {
  window.show();
  Settle();
  return window.grab().toImage();
}

QImage MainWindow() {
  Demo& demo = TheDemo();
  TfrmMain window(demo.Context());
  window.resize(1280, 800);
  window.ShowFirst();
  window.setWindowState(Qt::WindowNoState);
  window.resize(1280, 800);
  browser::TScanBrowser* scans = window.ScanBrowser();
  scans->OpenFolder(demo.PatientFolder());
  Settle([&] { return !scans->Model().Listing(); });
  scans->Model().FocusRow(0);
  return Grab(window);
}

QImage Legend() {
  browser::TfrmVSTFarben legend(nullptr, true);
  return Grab(legend);
}

QImage SubfolderCounter() {
  browser::TfrmUnterverzeichnisseInfo counter(nullptr);
  counter.SetNumber(17);
  return Grab(counter);
}

QImage PrintChoice() {
  report::TfrmPrintChoice choice(nullptr);
  return Grab(choice);
}

QImage PreviewInfo() {
  report::TfrmPreviewInfo info(nullptr);
  return Grab(info);
}

QImage Export() {
  report::TfrmExport dialog(report::ExportSettingsOf(TheDemo().state.settings), nullptr);
  return Grab(dialog);
}

// The print preview of a template on the demo patient's first scan, as a viewer just opened
// on it prints it.
QImage PrintPreview(const char* templateName) {
  Demo& demo = TheDemo();
  TPicInfo scan;
  const QString path = QDir(demo.PatientFolder()).filePath(QStringLiteral("Mueller Juergen 1.d4w"));
  if (!scan.LoadFromFile(FileInfoFor(path))) return {};
  imaging::RenderOptions options;
  options.switches.imageDouble = true;
  options.scanIdent = demo.state.settings.ScanIdent;
  const report::ViewerReadouts readouts =
      report::OpenedViewerReadouts(scan, 0, demo.state.settings.StandardFarbscala, options, demo.state.tables);
  const report::ReportData data =
      report::BuildReportData(scan, readouts, {demo.state.settings.CustomerName, demo.Context().clock()});
  const auto document =
      report::ReportDocument::FromFile(Paths().reportTemplateFolder + QLatin1String(templateName), data, nullptr);
  if (!document) return {};
  QPrinter printer(QPrinter::HighResolution);
  report::PrepareReportPrinter(printer, report::ReportTitle(scan));
  const auto preview = report::MakeReportPreview(*document, printer, QStringLiteral("Druckvorschau"), nullptr);
  preview->resize(900, 1100);
  return Grab(*preview);
}

}  // namespace

const std::vector<Snapshot>& All() {
  static const std::vector<Snapshot> all = {
      {"TfrmMain", MainWindow},
      {"TfrmVSTFarben", Legend},
      {"TfrmUnterverzeichnisseInfo", SubfolderCounter},
      {"TfrmPrintChoice", PrintChoice},
      {"TfrmPreviewInfo", PreviewInfo},
      {"TfrmExport", Export},
      {"Druckvorschau_ZEP_Report2012_deu", [] { return PrintPreview("ZEP_Report2012_deu.lst"); }},
      {"Druckvorschau_ZEP_Report2012_eng", [] { return PrintPreview("ZEP_Report2012_eng.lst"); }},
      {"Druckvorschau_ZEP_Report5_deu", [] { return PrintPreview("ZEP_Report5_deu.lst"); }},
      {"Druckvorschau_ZEP_Report5_eng", [] { return PrintPreview("ZEP_Report5_eng.lst"); }},
  };
  return all;
}

}  // namespace zep::snapshots
