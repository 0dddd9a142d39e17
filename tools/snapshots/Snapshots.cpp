/*
 * Builds named pictures of the viewer's windows and dialogs from a demo program folder; All lists
 * them as pairs of a name and a function. Each function builds its window on the shared Demo,
 * which TheDemo loads only once and which has a fixed clock. It then shows the window, lets queued
 * events run through Settle, and takes the picture with Grab. Most dialogs get copies of the demo
 * settings. DemoViewer opens the demo scan in a viewer with its measurement, report and patient
 * parts connected, and EvaluatedViewer adds the skin evaluations and catches the dialogs they
 * would show. Series pictures start from DemoPreview.
 */
#include "tools/snapshots/Snapshots.h"

#include "common/Dialogs.h"
#include "common/ProgramFolder.h"
#include "viewer/analysis/MeasurementWindows.h"
#include "viewer/analysis/AnalysisWindows.h"
#include "viewer/analysis/ViewerEvaluations.h"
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
#include "viewer/series/SeriesWindows.h"
#include "viewer/report/ViewerReports.h"

#include <QApplication>
#include <QCheckBox>
#include <QDial>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTabWidget>
#include <QWidget>
#include <cmath>

namespace zep::snapshots {
namespace {

// The demo program folder's state, loaded once; pictures show a fixed time, not the clock's.
struct Demo {
  Demo() {
    // SetDialogs is given the address of a member of the static Demo, so that address stays valid
    // until the process ends.
    state.Load(Paths());
    SetDialogs(&dialogs);
  }
  ViewerContext Context() {
    // Each call builds a new context, but the clock always returns the same moment, so the
    // pictures do not depend on when they are taken.
    return state.Context(Paths(), dialogs, [] { return QDateTime(QDate(2026, 3, 14), QTime(9, 41, 0)); });
  }
  // The first patient folder of the demo data: a folder of scans of every kind.
  QString PatientFolder() const {
    const QDir data(state.settings.DataPath);
    const QStringList patients = data.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // When that patient folder is missing, the data folder itself is used.
    return patients.contains(QStringLiteral("Mueller_Juergen")) ? data.filePath(QStringLiteral("Mueller_Juergen"))
                                                               : data.path();
  }
  ProgramState state;
  StderrDialogs dialogs;
};

Demo& TheDemo() {
  // Built on the first call only, so every picture shares one loaded state, and changes made to it
  // by one picture are seen by the later ones.
  static Demo demo;
  return demo;
}

// Lets queued work (listings in slices, layouts, the file system model) settle.
void Settle(const std::function<bool()>& done = {}) {
  // Without done, the loop runs until about 300 ms have passed. With done, it runs until done
  // returns true, checked after each pass of up to 20 ms. In both cases it stops after 5000 ms,
  // and the final processEvents handles what is left.
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 5000) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (done ? done() : timer.elapsed() > 300) break;
  }
  QApplication::processEvents();
}

QImage Grab(QWidget& window) {
  // The window is shown before Settle, so its layout and paint events have run by the time it is
  // grabbed.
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
  // The window is resized again after its state is set back to normal, so the picture comes out at
  // 1280 × 800.
  window.resize(1280, 800);
  browser::TScanBrowser* scans = window.ScanBrowser();
  scans->OpenFolder(demo.PatientFolder());
  // Waits until Model().Listing() returns false, or at most 5 s, before the first row is focused.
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
  // The capture function returns false for every call; the temp folder is created first.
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
  // The picker returns the scan's path with "1.jpg" appended, without asking the user.
  dialog.SetPickPicture([](QWidget*) { return DemoScan() + QStringLiteral("1.jpg"); });
  dialog.show();
  Settle();
  // Clicking btnImport runs the import through the picker set above, after the first Settle.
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
  // The tab is chosen after the dialog has been shown and settled; pages 0, 1 and 2 give the three
  // pictures below.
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

// A female body from behind with the probe mark turned by 45 degrees.
QImage NewPatientDataRear() {
  patient::TfrmNewPatientData window(Paths().programFolder + QStringLiteral("/config"));
  for (QRadioButton* radio : window.findChildren<QRadioButton*>())
    if (radio->text() == QStringLiteral("female") || radio->text() == QStringLiteral("rear")) radio->setChecked(true);
  window.findChild<QCheckBox*>(QStringLiteral("cbProbe"))->setChecked(true);
  window.findChild<QDial*>(QStringLiteral("gaugeRotation"))->setValue(45);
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
  // An empty image is returned when the scan or the template fails to load.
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
    // Each DemoViewer loads the scan again into the shared state.current, so a viewer always
    // starts from the file and not from an earlier picture's changes.
    demo.state.current.LoadFromFile(FileInfoFor(scan));
    viewer = std::make_unique<child::TfrmChild>(demo.Context(), browser::ViewerTitle(demo.state.current), -1, scan);
    measurements = analysis::ConnectMeasurements(*viewer, demo.Context());
    // The measurement, report and patient parts are connected before the viewer is shown and
    // settled.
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
  // A measurement on "Messen": the tool chosen, then the mouse dragged along the path in
  // fractions of the image (each drag one list).
  QImage Measured(int tool, const std::vector<std::vector<QPointF>>& drags) {
    viewer->Model().SetPage(child::Page::Messen);
    Settle();
    measurements->SelectTool(tool);
    auto& model = viewer->Model();
    // Fractions become pixels of img2's size; for example, 0.3 on a layer 600 pixels wide gives x
    // = 180. The press goes to the first point, a move goes to every point including the first and
    // the last, and the release goes to the last point, so a drag with one point presses, moves
    // and releases at the same place.
    const QSize layer = viewer->findChild<QWidget*>(QStringLiteral("img2"))->size();
    const auto at = [layer](QPointF f) { return QPoint(int(f.x() * layer.width()), int(f.y() * layer.height())); };
    for (const auto& drag : drags) {
      model.Press(at(drag.front()), layer, Qt::LeftButton);
      for (const QPointF& p : drag) model.Move(at(p), layer);
      model.Release(at(drag.back()), layer, Qt::LeftButton);
    }
    return Grab(*viewer);
  }
  std::unique_ptr<child::TfrmChild> viewer;
  analysis::MeasurementConnection* measurements = nullptr;
  patient::ViewerPatient* patient = nullptr;
};

// The temporary DemoViewer, and its viewer with it, is destroyed once the picture is taken.
QImage ViewerPage(child::Page page) { return DemoViewer().Page(page); }

QImage Measured(int tool, const std::vector<std::vector<QPointF>>& drags) { return DemoViewer().Measured(tool, drags); }

// A free-form outline around the lower dermis: an ellipse of points.
std::vector<QPointF> Outline() {
  std::vector<QPointF> points;
  for (int i = 0; i <= 40; ++i) {
    // a steps by 2π/40 for i = 0 … 40, which gives 41 points with the last equal to the first, so
    // the outline closes. The centre is (0.42, 0.5), with radii of 0.12 across and 0.22 down.
    const double a = i * 2 * 3.14159265 / 40;
    points.emplace_back(0.42 + 0.12 * std::cos(a), 0.5 + 0.22 * std::sin(a));
  }
  return points;
}

// A path that wanders along the skin surface.
std::vector<QPointF> Wander() {
  std::vector<QPointF> points;
  // 31 points, with y going from 0.1 to 0.1 + 30 × 0.026 = 0.88 and x swinging between 0.10 and
  // 0.14.
  for (int i = 0; i <= 30; ++i) points.emplace_back(0.12 + 0.02 * std::sin(i * 0.5), 0.1 + i * 0.026);
  return points;
}

QImage Distribution(analysis::DistributionKind kind) {
  DemoViewer demo;
  // A rectangle drag of a single point, then the distribution kind is set. The image is scaled to
  // 512 × 200 regardless of its aspect ratio.
  demo.Measured(analysis::kToolRectangle, {{{0.3, 0.5}}});
  demo.measurements->Tools().SetDistributionKind(kind);
  return demo.measurements->Tools().DistributionImage().scaled(512, 200);
}

QImage RectangleDialog() {
  DemoViewer demo;
  Demo& d = TheDemo();
  analysis::RectangleDialogModel model(d.state.current.Depth);
  model.ChooseArea(2);
  analysis::TfrmRechteckform dialog(model, demo.viewer->Model().ScanBitmap(), d.state.settings.Language);
  return Grab(dialog);
}

// ---- The skin evaluations in a viewer ----

// A demo viewer with its evaluations connected, as the main window opens it; the dialogs they
// show are taken as pictures instead of being shown.
struct EvaluatedViewer {
  // demo is declared before evaluations, so the viewer exists when the initialiser binds the
  // reference. The runner takes a picture of each dialog instead of running it and reports
  // Accepted.
  EvaluatedViewer() : evaluations(analysis::ConnectSkinEvaluations(*demo.viewer, TheDemo().Context())) {
    evaluations.SetDialogRunner([this](QDialog& dialog) {
      dialogPicture = Grab(dialog);
      return int(QDialog::Accepted);
    });
  }
  void Click(const char* button) {
    demo.viewer->findChild<QToolButton*>(QString::fromLatin1(button))->click();
    Settle();
  }
  QImage Picture() { return Grab(*demo.viewer); }
  DemoViewer demo;
  analysis::ViewerEvaluations& evaluations;
  QImage dialogPicture;
};

// "A-Bild" after btnSkinThickness: the band, the surface and the lower dermis boundary.
QImage ViewerThickness() {
  EvaluatedViewer viewer;
  viewer.Click("btnSkinThickness");
  return viewer.Picture();
}

// "Messen" after btnKontur, with the contours in a line width of "Strichstaerke".
QImage ViewerContour(int lineWidth) {
  EvaluatedViewer viewer;
  viewer.Click("btnKontur");
  viewer.demo.viewer->findChild<QAction*>(QStringLiteral("MagneticSize%1").arg(lineWidth))->trigger();
  Settle();
  return viewer.Picture();
}

// The diagram of the demo patient's age after the thickness was measured.
QImage ThicknessDiagram() {
  EvaluatedViewer viewer;
  viewer.Click("btnSkinThickness");
  // The dialog shown by DiagramClicked goes through the runner, so dialogPicture holds it
  // afterwards.
  viewer.evaluations.DiagramClicked();
  return viewer.dialogPicture;
}

// The analysis dialog for the demo scan, computed on a copy so that the demo keeps its slots.
QImage AnalysisDialog() {
  Demo& demo = TheDemo();
  TPicInfo own, current;
  own.LoadFromFile(FileInfoFor(DemoScan()));
  // The analysis reads a freshly loaded own and a current that has only PhaseSensitivity set; the
  // demo's state.current is not touched.
  current.PhaseSensitivity = 30;
  analysis::AnalysisInput input;
  input.densityMode = demo.state.settings.DichteView;
  const analysis::AnalysisResult result = analysis::SkinAnalysis(own, current, input);
  analysis::TfrmHautanalyse dialog(result);
  return Grab(dialog);
}

// The camera picture over the images, as the automatic display shows it in the standard corner.
QImage ViewerWithCameraPicture(child::Page page) {
  // Unlike the other pictures, this one changes the shared setting; its earlier value is saved and
  // put back after the grab.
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
  // The overlays are laid out before the menu is opened at viewer point (600, 120), which is
  // mapped to screen coordinates.
  demo.patient->LayOutOverlays();
  QMenu* menu = demo.patient->CameraMenu();
  menu->popup(demo.viewer->mapToGlobal(QPoint(600, 120)));
  Settle();
  const QImage picture = Grab(*menu);
  // The menu belongs to the viewer's patient part, so it is hidden again after the grab.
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
  // The zoom starts at one third of img0's width and half its height. FinishZoom runs only after
  // the zoom window has been grabbed.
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
  // OpenDialog and SetPosition(2) run before the dialog is built on the loop model.
  loop.OpenDialog();
  loop.SetPosition(2);
  child::TfrmScanLoop dialog(loop, TheDemo().state.settings.Language);
  return Grab(dialog);
}

}  // namespace

// The demo series of the first patient in its preview, every slice drawn.
std::unique_ptr<series::Tfrm3DPreview> DemoPreview() {
  // Returns null when the series cannot be opened; callers then return an empty image.
  Demo& demo = TheDemo();
  const TFileInfo info =
      FileInfoFor(QDir(demo.PatientFolder()).filePath(QStringLiteral("Mueller Juergen Serie.3d4")));
  auto model = series::PreviewModel::Open(info, demo.state.settings.StandardFarbscala, demo.state.tables, demo.dialogs);
  if (!model) return nullptr;
  // BuildNow runs before the model is handed to the window, so every slice is drawn before the
  // picture is taken.
  model->BuildNow();
  return std::make_unique<series::Tfrm3DPreview>(std::move(model), demo.dialogs);
}

// The preview on slice 6 with slices 3 and 6 chosen.
QImage SeriesPreview() {
  auto preview = DemoPreview();
  if (!preview) return {};
  preview->Model().ClickSliceBox(3, true);
  preview->Model().ClickSliceBox(6, true);
  return Grab(*preview);
}

QImage CViewAt(int depth) {
  auto preview = DemoPreview();
  if (!preview) return {};
  series::TfrmCView cview(preview->Model());
  // The depth is set through the sbDepth scroll bar; All uses 150 and 400.
  cview.findChild<QScrollBar*>(QStringLiteral("sbDepth"))->setValue(depth);
  return Grab(cview);
}

// The automatic volume of the demo series at its end.
QImage AutomaticVolume() {
  Demo& demo = TheDemo();
  auto series = std::make_unique<T3DPicInfo>();
  if (!series->LoadSeries(FileInfoFor(QDir(demo.PatientFolder()).filePath(QStringLiteral("Mueller Juergen Serie.3d4")))))
    return {};
  // The spacing is read before series is moved into the dialog, because the moved-from pointer is
  // null afterwards.
  const double spacing = series->SliceSpacing;
  series::TfrmHautvolume dialog(std::move(series), spacing, demo.state.settings.HautdickeStart);
  // The dialog lives on the stack, so it must not delete itself when it closes.
  dialog.setAttribute(Qt::WA_DeleteOnClose, false);
  dialog.RunToEnd();
  return Grab(dialog);
}

const std::vector<Snapshot>& All() {
  // Built on the first call; each entry pairs a name with a function that builds its picture from
  // scratch when called, and the lambdas fix the arguments of the shared functions.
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
      {"TfrmNewPatientData_female_rear", NewPatientDataRear},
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
      {"TfrmChild_Messen_Rechteck", [] { return Measured(analysis::kToolRectangle, {{{0.3, 0.5}, {0.35, 0.55}}}); }},
      {"TfrmChild_Messen_Freihandform", [] { return Measured(analysis::kToolFreeForm, {Outline()}); }},
      {"TfrmChild_Messen_Laenge", [] { return Measured(analysis::kToolLength, {Wander()}); }},
      {"TfrmChild_Messen_Distanz", [] { return Measured(analysis::kToolDistance, {{{0.1, 0.2}, {0.45, 0.7}}}); }},
      {"TfrmChild_Messen_DreiDistanzen",
       [] {
         return Measured(analysis::kToolThree,
                         {{{0.1, 0.2}, {0.3, 0.3}}, {{0.1, 0.6}, {0.4, 0.45}}, {{0.5, 0.2}, {0.55, 0.8}}});
       }},
      {"TfrmRechteckform", RectangleDialog},
      {"Werteverteilung_Logarithmisch", [] { return Distribution(analysis::DistributionKind::Logarithmisch); }},
      {"Werteverteilung_Absolut", [] { return Distribution(analysis::DistributionKind::Absolut); }},
      {"TfrmChild_A-Bild_Hautdicke", ViewerThickness},
      {"TfrmChild_Messen_Kontur_Strichstaerke2", [] { return ViewerContour(2); }},
      {"TfrmChild_Messen_Kontur_Strichstaerke4", [] { return ViewerContour(4); }},
      {"TfrmHautanalyse", AnalysisDialog},
      {"TfrmHautdicke", ThicknessDiagram},
      {"TfrmChild_Kamerabild", [] { return ViewerWithCameraPicture(child::Page::BHF); }},
      {"TfrmChild_Messen_Kamerabild", [] { return ViewerWithCameraPicture(child::Page::Messen); }},
      {"PopupKamera", CameraMenu},
      {"TfrmBildbearbeitung", AdjustmentDialog},
      {"TfrmZoom", ZoomWindow},
      {"TfrmScanLoop", ScanLoopDialog},
      {"Tfrm3DPreview", SeriesPreview},
      {"TfrmCView_Tiefe_150", [] { return CViewAt(150); }},
      {"TfrmCView_Tiefe_400", [] { return CViewAt(400); }},
      {"TfrmHautvolume", AutomaticVolume},
  };
  return all;
}

}  // namespace zep::snapshots
