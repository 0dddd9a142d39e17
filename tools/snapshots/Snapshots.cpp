#include "tools/snapshots/Snapshots.h"

#include "common/Dialogs.h"
#include "common/ProgramFolder.h"
#include "viewer/browser/ScanBrowser.h"
#include "viewer/browser/ScanOperations.h"
#include "viewer/child/AdjustmentWindows.h"
#include "viewer/child/ScanLoopWindow.h"
#include "viewer/child/UnitChild.h"
#include "viewer/config/ConfigWindows.h"
#include "viewer/data/FileInfo.h"
#include "viewer/data/PicInfo.h"
#include "viewer/handoff/HandOffWindows.h"
#include "viewer/main/TitleIcons.h"
#include "viewer/patient/PatientWindows.h"
#include "viewer/patient/ViewerPatient.h"
#include "viewer/main/ProgramState.h"
#include "viewer/main/UnitMain.h"
#include "viewer/report/ReportWindows.h"
#include "viewer/report/ViewerPictures.h"
#include "viewer/report/ViewerReports.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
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

// ---- Patient data, camera pictures, configuration and the applicator choice ----
// They work on copies of the demo's settings: a snapshot changes nothing of the demo.

// A scan of the demo with two camera pictures and a patient log.
QString DemoScan() { return QDir(TheDemo().PatientFolder()).filePath(QStringLiteral("Mueller Juergen 1.d4w")); }

patient::CaptureSetup NoCapture() {
  QDir().mkpath(Paths().tempFolder);
  return {Paths(), [](const QString&, const QString&) { return false; }};
}

QImage ScanDataWith(bool picture) {
  Demo& demo = TheDemo();
  TProgramSettings settings = demo.state.settings;
  settings.PreviousData = true;
  settings.AutoFileName = false;
  settings.LastFilename = QStringLiteral("Mueller Juergen");
  TPatientData previous{QStringLiteral("1001"), QStringLiteral("M\u00fcller"), QStringLiteral("J\u00fcrgen"),
                        QStringLiteral("12.08.1964"), QStringLiteral("m"), QStringLiteral("Dr. Wei\u00df"),
                        QStringLiteral("Unterarm links"), QStringLiteral("Kontrolle"), QStringLiteral("B"),
                        {}, {}, QStringLiteral("Verlaufskontrolle")};
  patient::TfrmScanData dialog({settings, previous, demo.dialogs, {}, NoCapture()}, false);
  dialog.SetPickPicture([](QWidget*) { return DemoScan() + QStringLiteral("1.jpg"); });
  dialog.show();
  Settle();
  if (picture) dialog.findChild<QPushButton*>(QStringLiteral("btnImport"))->click();
  return Grab(dialog);
}
QImage ScanData() { return ScanDataWith(false); }
QImage ScanDataPicture() { return ScanDataWith(true); }

QImage ActPicDataPage(int page) {
  Demo& demo = TheDemo();
  TProgramSettings settings = demo.state.settings;
  TPicInfo pic;
  pic.LoadFromFile(FileInfoFor(DemoScan()));
  patient::TfrmActPicData dialog(pic, {settings, demo.dialogs, demo.Context().clock, {}, {}, {}, NoCapture()});
  dialog.show();
  Settle();
  dialog.findChild<QTabWidget*>(QStringLiteral("pcInfo"))->setCurrentIndex(page);
  return Grab(dialog);
}
QImage ActPicData() { return ActPicDataPage(0); }
QImage ActPicDataRecording() { return ActPicDataPage(1); }
QImage ActPicDataImages() { return ActPicDataPage(2); }

QImage Password() {
  patient::TfrmPassword prompt(QStringLiteral("-"), true, TheDemo().dialogs);
  return Grab(prompt);
}

QImage Changer() {
  patient::TfrmChanger prompt(0);
  return Grab(prompt);
}

QImage Kamerabild() {
  TPicInfo pic;
  pic.FileName = DemoScan();
  pic.CameraImageCount = 2;
  pic.CameraImageIndex = 1;
  patient::TfrmKamerabild window(pic, 0);
  return Grab(window);
}

QImage NewPatientData() {
  patient::TfrmNewPatientData window(Paths().programFolder + QStringLiteral("/config"));
  return Grab(window);
}

QImage ConfigTab(int tab) {
  Demo& demo = TheDemo();
  TProgramSettings settings = demo.state.settings;
  bool connectorChoice = false;
  config::TfrmConfig dialog(settings, Paths(), demo.state.tables, demo.dialogs, connectorChoice, {});
  dialog.show();
  Settle();
  dialog.Tabs()->setCurrentIndex(tab);
  return Grab(dialog);
}
QImage Config() { return ConfigTab(0); }
QImage ConfigMisc() { return ConfigTab(1); }
QImage ConfigDisplay() { return ConfigTab(2); }

QImage About() {
  bool internalMode = false;
  config::TfrmAbout about(internalMode, 0, DrawLogo(QSize(96, 84)));
  return Grab(about);
}

QImage ScanParams() {
  handoff::ScanParamsModel model({{QStringLiteral("A-17"), QStringLiteral("Sonde 22 MHz"), QStringLiteral("B")},
                                  {QStringLiteral("S-3D"), QStringLiteral("Serie 20 MHz"), QStringLiteral("3D")}},
                                 115, TheDemo().dialogs);
  handoff::TfrmScanParams dialog(model);
  return Grab(dialog);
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
    report::ConnectReports(*viewer, demo.Context());
    patient = patient::ConnectPatient(*viewer, demo.Context());
    viewer->resize(1200, 720);
    viewer->show();
    Settle();
  }
  QImage Page(child::Page page) {
    viewer->Model().SetPage(page);
    return Grab(*viewer);
  }
  std::unique_ptr<child::TfrmChild> viewer;
  patient::ViewerPatient* patient = nullptr;
};

QImage ViewerPage(child::Page page) { return DemoViewer().Page(page); }

// The camera picture over the images, as the automatic display shows it in the standard corner.
QImage ViewerWithCameraPicture(child::Page page) {
  TProgramSettings& settings = TheDemo().state.settings;
  const bool automatic = settings.KamerabildShow;
  settings.KamerabildShow = true;
  DemoViewer demo;
  demo.viewer->Model().SetPage(page);
  Settle();
  const QImage picture = Grab(*demo.viewer);
  settings.KamerabildShow = automatic;
  return picture;
}

// The camera menu, open on the overlay.
QImage CameraMenu() {
  DemoViewer demo;
  demo.patient->LayOutOverlays();
  QMenu* menu = demo.patient->CameraMenu();
  menu->popup(demo.viewer->mapToGlobal(QPoint(600, 120)));
  Settle();
  const QImage picture = Grab(*menu);
  menu->hide();
  return picture;
}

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
      {"TfrmScanData", ScanData},
      {"TfrmScanData_Kamerabild", ScanDataPicture},
      {"TfrmActPicData", ActPicData},
      {"TfrmActPicData_Aufnahmedaten", ActPicDataRecording},
      {"TfrmActPicData_Images", ActPicDataImages},
      {"TfrmPassword", Password},
      {"TfrmChanger", Changer},
      {"TfrmKamerabild", Kamerabild},
      {"TfrmNewPatientData", NewPatientData},
      {"TfrmConfig", Config},
      {"TfrmConfig_Diverse", ConfigMisc},
      {"TfrmConfig_Darstellung", ConfigDisplay},
      {"TfrmAbout", About},
      {"TfrmScanParams", ScanParams},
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
      {"TfrmChild_Kamerabild", [] { return ViewerWithCameraPicture(child::Page::BHF); }},
      {"TfrmChild_Messen_Kamerabild", [] { return ViewerWithCameraPicture(child::Page::Messen); }},
      {"PopupKamera", CameraMenu},
      {"TfrmBildbearbeitung", AdjustmentDialog},
      {"TfrmZoom", ZoomWindow},
      {"TfrmScanLoop", ScanLoopDialog},
  };
  return all;
}

}  // namespace zep::snapshots
