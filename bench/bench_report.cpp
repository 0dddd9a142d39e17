// Report and export speed, each against a plain baseline in the same run: the picture export of
// the largest viewer picture (4096 × 1536) against writing the same number of bytes to a file
// with one write, and the report PDF against writing the PDF's bytes the same way.
#include "phantom/PhantomFiles.h"
#include "viewer/data/FileInfo.h"
#include "viewer/data/PicInfo.h"
#include "viewer/imaging/ColourTables.h"
#include "viewer/imaging/Render.h"
#include "viewer/report/DicomExport.h"
#include "viewer/report/PictureExport.h"
#include "viewer/report/ReportData.h"
#include "viewer/report/ReportDocument.h"
#include "viewer/report/ViewerPictures.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace zep;

namespace {

// Built once through Data(): it starts an offscreen GUI application, fills the colour tables,
// writes a phantom scan with camera pictures, loads it, and renders the four-times picture and the
// readouts that every benchmark below reads, so none of this setup falls inside a timed loop.
struct Fixture {
  QTemporaryDir dir;
  TPicInfo pic;
  imaging::ColourTables tables;
  QImage quad;  // the four-times picture, 4096 × 1536
  report::ViewerReadouts readouts;
  Fixture() {
    // The offscreen platform is set only when none is given, so a platform chosen in the
    // environment still wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "bench_report";
    static char* argv[] = {name, nullptr};
    // argc and argv are static because Qt needs them to stay valid for the whole life of the
    // application, which is never deleted and lasts until the process exits.
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    (void)app;
    // Each table entry is its index XORed with a number from the scale and channel, which gives
    // fixed colours without loading real scales.
    for (int k = 0; k < imaging::kColourScaleCount; ++k)
      for (int e = 0; e < 256; ++e)
        for (int c = 0; c < 6; ++c)
          tables.table8[std::size_t(k * imaging::kScaleBytes8 + e * 6 + c)] = static_cast<std::uint8_t>(e ^ (k * 31 + c));
    const QString path = dir.filePath("bench.d4w");
    QString error;
    phantom::PhantomOptions options;
    phantom::WritePhantom(path, "d4w", options, &error);
    // The camera pictures go into the file the scan was just written to, so the load below reads
    // both.
    phantom::WriteCameraPictures(path, 1, options, &error);
    pic.LoadFromFile(FileInfoFor(path));
    imaging::RenderOptions render;
    render.switches.imageQuad = true;
    // Rendered once here, so the export benchmarks time composing and writing, not the rendering
    // of the picture.
    imaging::RenderScan(pic, 0, 4, quad, render, tables);
    // imageQuad is cleared before imageDouble is set, so the readouts come from the two-times
    // picture only.
    render.switches.imageQuad = false;
    render.switches.imageDouble = true;
    readouts = report::OpenedViewerReadouts(pic, 0, 4, render, tables);
  }
};

Fixture& Data() {
  static Fixture fixture;
  return fixture;
}

// Returns -1 when the file cannot be opened, otherwise the count from QFile::write; Truncate makes
// each call rewrite the file from empty instead of growing it.
qint64 WriteRaw(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return -1;
  return file.write(bytes);
}

// The bytes a 24-bit BMP of the size holds.
qint64 BmpBytes(int width, int height) { return 54 + qint64((width * 3 + 3) & ~3) * height; }

// The picture is composed once, outside the timed loop, only to learn its size; BmpBytes rounds
// each row up to four bytes, e.g. a width of 5 gives (15 + 3) & ~3 = 16 bytes per row, plus the 54
// header bytes.
void BM_WriteRawBmpBytes(benchmark::State& state) {
  Fixture& f = Data();
  const QImage composed = report::ComposeExportImage(f.quad, int(state.range(0)), true, false, f.pic.Depth);
  const QByteArray bytes(BmpBytes(composed.width(), composed.height()), '\x5a');
  const QString path = f.dir.filePath("raw.bin");
  for (auto _ : state) benchmark::DoNotOptimize(WriteRaw(path, bytes));
  state.SetBytesProcessed(state.iterations() * bytes.size());
}
// range(0) is passed as the second argument of ComposeExportImage, matching the 1 and 3 runs of
// the exports this is the baseline for.
BENCHMARK(BM_WriteRawBmpBytes)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_ComposeExportImage(benchmark::State& state) {
  Fixture& f = Data();
  for (auto _ : state)
    benchmark::DoNotOptimize(report::ComposeExportImage(f.quad, int(state.range(0)), true, state.range(1) != 0, f.pic.Depth));
}
// range(1) turns the fourth argument of ComposeExportImage on, so {1, 1} times that option against
// {1, 0}.
BENCHMARK(BM_ComposeExportImage)->Args({1, 0})->Args({1, 1})->Args({3, 0})->Unit(benchmark::kMillisecond);

// Compose and write, as the export does after the save dialog.
void BM_ExportPicture(benchmark::State& state) {
  Fixture& f = Data();
  const int type = int(state.range(1));
  const QString path = f.dir.filePath(QStringLiteral("export.") + report::ExportExtension(type));
  for (auto _ : state) {
    // Composing sits inside the loop, so each iteration times composing plus writing, unlike
    // BM_QtBmpWriter.
    const QImage composed = report::ComposeExportImage(f.quad, int(state.range(0)), true, false, f.pic.Depth);
    benchmark::DoNotOptimize(report::WriteExportPicture(composed, path, type, nullptr));
  }
  // The file size is read once after the loop, so the byte rate assumes every iteration wrote a
  // file of that size.
  state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}
BENCHMARK(BM_ExportPicture)
    ->Args({1, report::kBitmap})->Args({3, report::kBitmap})
    ->Args({1, report::kJpeg})->Args({1, report::kTiff})
    ->Unit(benchmark::kMillisecond);

// The export as the viewer runs it after the save dialog: composed and written in one go (a
// bitmap in strips of rows). Long format and standard format against BM_WriteRawBmpBytes.
void BM_WriteComposedExport(benchmark::State& state) {
  Fixture& f = Data();
  const int type = int(state.range(1));
  const QString path = f.dir.filePath(QStringLiteral("streamed.") + report::ExportExtension(type));
  for (auto _ : state)
    benchmark::DoNotOptimize(
        report::WriteComposedExport(f.quad, int(state.range(0)), true, false, f.pic.Depth, path, type, nullptr));
  state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
}
BENCHMARK(BM_WriteComposedExport)
    ->Args({1, report::kBitmap})->Args({3, report::kBitmap})
    ->Args({1, report::kJpeg})->Args({1, report::kTiff})
    ->Unit(benchmark::kMillisecond);

// Qt's own BMP writer on the same picture, for the choice of the writer.
void BM_QtBmpWriter(benchmark::State& state) {
  Fixture& f = Data();
  // Composed outside the loop, so only Qt's writer is timed.
  const QImage composed = report::ComposeExportImage(f.quad, 1, true, false, f.pic.Depth);
  const QString path = f.dir.filePath("qt.bmp");
  for (auto _ : state) benchmark::DoNotOptimize(composed.save(path, "BMP"));
}
BENCHMARK(BM_QtBmpWriter)->Unit(benchmark::kMillisecond);

void BM_ReportPdf(benchmark::State& state) {
  Fixture& f = Data();
  const QString pdf = f.dir.filePath("report.pdf");
  for (auto _ : state) {
    // The report data and the form file are built anew each iteration, so the timing covers
    // building, parsing the form and writing the PDF.
    const report::ReportData data = report::BuildReportData(f.pic, f.readouts, {"Praxis", QDateTime::currentDateTime()});
    const auto document =
        report::ReportDocument::FromFile(QStringLiteral(ZEP_SOURCE_DIR "/resources/LL_Forms/ZEP_Report2012_deu.lst"), data, nullptr);
    // When FromFile gives no document, && skips WritePdf and the iteration writes nothing.
    benchmark::DoNotOptimize(document && document->WritePdf(pdf, QString(), nullptr));
  }
  state.counters["pdf_kB"] = double(QFileInfo(pdf).size()) / 1024;
}
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond);

void BM_WriteRawPdfBytes(benchmark::State& state) {
  Fixture& f = Data();
  // Untimed setup: the PDF is written once and read back, so the loop writes exactly as many bytes
  // as BM_ReportPdf produces.
  const report::ReportData data = report::BuildReportData(f.pic, f.readouts, {"Praxis", QDateTime::currentDateTime()});
  const auto document =
      report::ReportDocument::FromFile(QStringLiteral(ZEP_SOURCE_DIR "/resources/LL_Forms/ZEP_Report2012_deu.lst"), data, nullptr);
  const QString pdf = f.dir.filePath("base.pdf");
  document->WritePdf(pdf, QString(), nullptr);
  QFile file(pdf);
  file.open(QIODevice::ReadOnly);
  const QByteArray bytes = file.readAll();
  const QString path = f.dir.filePath("raw.pdf");
  for (auto _ : state) benchmark::DoNotOptimize(WriteRaw(path, bytes));
}
BENCHMARK(BM_WriteRawPdfBytes)->Unit(benchmark::kMillisecond);

void BM_DicomExport(benchmark::State& state) {
  Fixture& f = Data();
  const QString path = f.dir.filePath("scan.dcm");
  imaging::RenderSwitches switches;
  // The same two-times switch as the readouts.
  switches.imageDouble = true;
  for (auto _ : state) {
    // The DICOM picture is rendered inside the loop, so the timing covers rendering and writing
    // together.
    const report::DicomPicture picture = report::RenderDicomPicture(f.pic, 0, 4, switches, f.tables);
    benchmark::DoNotOptimize(report::WriteDicom(path, f.pic, picture, {}, nullptr));
  }
}
BENCHMARK(BM_DicomExport)->Unit(benchmark::kMillisecond);

}  // namespace
