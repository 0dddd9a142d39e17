#include "tools/snapshots/Snapshots.h"

#include "common/Dialogs.h"
#include "common/ProgramFolder.h"
#include "viewer/browser/ScanBrowser.h"
#include "viewer/browser/ScanOperations.h"
#include "viewer/child/AdjustmentWindows.h"
#include "viewer/child/ScanLoopWindow.h"
#include "viewer/child/UnitChild.h"
#include "viewer/data/FileInfo.h"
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

// The main window at 1280 × 800 with the first patient's folder listed and its first row
// focused, opened in a viewer when asked.
QImage MainWindowPicture(bool openFirstRow) {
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
  if (openFirstRow) window.OpenListRow(0);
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

// A viewer on the demo scan with scan-loop frames and camera pictures, as the main window opens it.
struct DemoViewer {
  DemoViewer() {
    Demo& demo = TheDemo();
    const QString scan = QDir(demo.PatientFolder()).filePath(QStringLiteral("Mueller Juergen 1.d4w"));
    demo.state.current.LoadFromFile(FileInfoFor(scan));
    viewer = std::make_unique<child::TfrmChild>(demo.Context(), browser::ViewerTitle(demo.state.current), -1, scan);
    viewer->resize(1200, 720);
    viewer->show();
    Settle();
  }
  QImage Page(child::Page page) {
    viewer->Model().SetPage(page);
    return Grab(*viewer);
  }
  std::unique_ptr<child::TfrmChild> viewer;
};

QImage ViewerPage(child::Page page) { return DemoViewer().Page(page); }

QImage AdjustmentDialog() {
  child::TfrmBildbearbeitung dialog(TheDemo().state.adjustment, TheDemo().state.settings.Language);
  return Grab(dialog);
}

QImage ZoomWindow() {
  DemoViewer demo;
  const QSize control = demo.viewer->findChild<QWidget*>(QStringLiteral("img0"))->size();
  const child::ZoomStart start = demo.viewer->Model().PrepareZoom(QPoint(control.width() / 3, control.height() / 2), control);
  child::TfrmZoom zoom(start.picture, start.centre, TheDemo().state.settings.Language);
  zoom.resize(1280, 720);
  const QImage picture = Grab(zoom);
  demo.viewer->Model().FinishZoom();
  return picture;
}

QImage ScanLoopDialog() {
  DemoViewer demo;
  child::ScanLoopModel& loop = demo.viewer->ScanLoop();
  loop.OpenDialog();
  loop.SetPosition(2);
  child::TfrmScanLoop dialog(loop, TheDemo().state.settings.Language);
  return Grab(dialog);
}

}  // namespace

const std::vector<Snapshot>& All() {
  static const std::vector<Snapshot> all = {
      {"TfrmMain", [] { return MainWindowPicture(false); }},
      {"TfrmMain_Viewer", [] { return MainWindowPicture(true); }},
      {"TfrmVSTFarben", Legend},
      {"TfrmUnterverzeichnisseInfo", SubfolderCounter},
      {"TfrmPrintChoice", PrintChoice},
      {"TfrmPreviewInfo", PreviewInfo},
      {"TfrmExport", Export},
      {"Druckvorschau_ZEP_Report2012_deu", [] { return PrintPreview("ZEP_Report2012_deu.lst"); }},
      {"Druckvorschau_ZEP_Report2012_eng", [] { return PrintPreview("ZEP_Report2012_eng.lst"); }},
      {"Druckvorschau_ZEP_Report5_deu", [] { return PrintPreview("ZEP_Report5_deu.lst"); }},
      {"Druckvorschau_ZEP_Report5_eng", [] { return PrintPreview("ZEP_Report5_eng.lst"); }},
      {"TfrmChild_B-HF-Bild", [] { return ViewerPage(child::Page::BHF); }},
      {"TfrmChild_A-Bild", [] { return ViewerPage(child::Page::A); }},
      {"TfrmChild_Messen", [] { return ViewerPage(child::Page::Messen); }},
      {"TfrmBildbearbeitung", AdjustmentDialog},
      {"TfrmZoom", ZoomWindow},
      {"TfrmScanLoop", ScanLoopDialog},
  };
  return all;
}

}  // namespace zep::snapshots
