// zeptool dicom: the B-scan of a scan file as the DICOM object the viewer's export writes.
#include "tools/zeptool/Command.h"
#include "tools/zeptool/JsonWriter.h"
#include "tools/zeptool/OpenedViewer.h"

#include "viewer/report/DicomExport.h"

#include <cstdio>

namespace zep::tool {
namespace {

constexpr const char* kName = "dicom";

int Dicom(const QStringList& arguments) {
  QStringList args = arguments;
  // --single is removed before OpenViewer sees the arguments, so the viewer's option parsing never
  // meets it.
  const bool single = TakeFlag(args, "--single");
  OpenedViewer viewer;
  if (const auto bad = OpenViewer(kName, args, viewer)) return *bad;
  imaging::RenderSwitches switches;
  // Without --single the picture is rendered at the viewer's doubled size; with it, one pixel per
  // sample and line.
  switches.imageDouble = !single;
  switches.hilbertMagnitude = viewer.readouts.hilbertMagnitude;
  const report::DicomPicture picture = report::RenderDicomPicture(
      viewer.current, viewer.readouts.displayMode, viewer.readouts.colourScale, switches, viewer.tables);
  QString error;
  // The description is built from the program settings. On failure, error holds the reason, which
  // is printed to stderr with exit status 1.
  if (!report::WriteDicom(viewer.out, viewer.current, picture, report::DicomDescriptionOf(viewer.settings), &error)) {
    std::fprintf(stderr, "zeptool %s: %s\n", kName, error.toUtf8().constData());
    return 1;
  }
  JsonObjectWriter json;
  json.Text("File", viewer.out);
  // Rows and Columns are the rendered picture's height and width, so --single reports smaller
  // values than the default.
  json.Int("Rows", picture.image.height());
  json.Int("Columns", picture.image.width());
  std::printf("%s\n", json.Finish().constData());
  return 0;
}

const bool registered = Register(
    {kName, "dicom FILE -o OUT.dcm [--single] [--mode N] [--scale K] ...",
     "writes the B-scan of a scan file as a DICOM Ultrasound Image (depth downward, the viewer's two-times picture "
     "or with --single one pixel per sample and line, no text burnt in) with the scan's patient and recording data; "
     "prints its size as JSON",
     Dicom});

}  // namespace
}  // namespace zep::tool
