// zeptool export: the picture export of a viewer just opened on a scan, with its patient
// details file.
#include "tools/zeptool/Command.h"
#include "tools/zeptool/ImagingOptions.h"
#include "tools/zeptool/JsonWriter.h"
#include "tools/zeptool/OpenedViewer.h"

#include "viewer/report/PictureExport.h"

#include <QFileInfo>
#include <cstdio>

namespace zep::tool {
namespace {

constexpr const char* kName = "export";

// Matches case-insensitively: "JPG" and "jpeg" both give kJpeg. Any other text, including an empty
// suffix, gives nullopt.
std::optional<int> FileTypeOf(const QString& text) {
  const QString t = text.toLower();
  if (t == "bmp") return report::kBitmap;
  if (t == "jpg" || t == "jpeg") return report::kJpeg;
  if (t == "tif" || t == "tiff") return report::kTiff;
  return std::nullopt;
}

int Export(const QStringList& arguments) {
  QStringList args = arguments;
  bool present = false;
  // -1 marks --format as not given, so the ExportFormat from the settings stays unless 0, 1 or 2
  // is passed.
  int format = -1;
  if (!TakeIntOption(args, kName, "--format", 0, 2, format)) return 2;
  const QString bars = TakeOption(args, "--bars", &present);
  // An absent --bars leaves bars empty, and that empty text later keeps the setting's value.
  if (present && bars != "on" && bars != "off") return UsageError(kName, "--bars takes on or off");
  const bool rotate = TakeFlag(args, "--rotate");
  const QString type = TakeOption(args, "--type");
  const bool noDetails = TakeFlag(args, "--no-details");
  OpenedViewer viewer;
  // All export options are taken first, so OpenViewer sees only the remaining arguments.
  if (const auto bad = OpenViewer(kName, args, viewer)) return *bad;

  report::ExportSettings chosen = report::ExportSettingsOf(viewer.settings);
  if (format >= 0) chosen.format = format;
  if (!bars.isEmpty()) chosen.mmBars = bars == "on";
  if (rotate) chosen.rotate = true;
  // An explicit --type wins over OUT's extension. An unknown extension without --type keeps the
  // file type from the settings, while an unknown --type is a usage error.
  const auto fileType = FileTypeOf(type.isEmpty() ? QFileInfo(viewer.out).suffix() : type);
  if (!type.isEmpty() && !fileType) return UsageError(kName, "--type takes bmp, jpg or tif");
  chosen.fileType = fileType.value_or(chosen.fileType);

  // The format goes to the report functions as format + 1, so 0, 1 and 2 become 1, 2 and 3. The
  // size is computed from the same arguments that the writer receives.
  const QSize size =
      report::ComposedExportSize(viewer.readouts.scanBitmap.size(), chosen.format + 1, chosen.mmBars, chosen.rotate);
  QString error;
  if (!report::WriteComposedExport(viewer.readouts.scanBitmap, chosen.format + 1, chosen.mmBars, chosen.rotate,
                                   viewer.current.Depth, viewer.out, chosen.fileType, &error)) {
    std::fprintf(stderr, "zeptool %s: %s\n", kName, error.toUtf8().constData());
    return 1;
  }
  JsonObjectWriter json;
  json.Text("File", viewer.out);
  json.Int("Width", size.width());
  json.Int("Height", size.height());
  json.Text("Type", report::ExportExtension(chosen.fileType));
  QString unencodable;
  // Details is null when skipped or not written. A non-empty unencodable names what the details
  // file could not hold and is reported on stderr, while the exit status stays 0.
  if (noDetails) {
    json.Raw("Details", "null");
  } else if (report::WritePatientDetails(viewer.current, viewer.out, &unencodable)) {
    json.Text("Details", viewer.out + QStringLiteral(".txt"));
  } else {
    json.Raw("Details", "null");
    if (!unencodable.isEmpty())
      std::fprintf(stderr, "zeptool %s: the patient details cannot hold %s\n", kName, unencodable.toUtf8().constData());
  }
  std::printf("%s\n", json.Finish().constData());
  return 0;
}

const bool registered = Register(
    {kName,
     "export FILE -o OUT.bmp|.jpg|.tif [--format 0|1|2] [--bars on|off] [--rotate] [--type bmp|jpg|tif] "
     "[--no-details] [--mode N] [--scale K] ...",
     "the viewer's picture export of a scan: the picture in height format 0 (raw), 1 (standard) or 2 (long), with or "
     "without millimetre bars, rotated or not (defaults: the settings ExportFormat, mmBalken, Export90Grad), in the "
     "type of --type or of OUT's extension; the patient details beside it as OUT.txt; prints the picture's size as "
     "JSON",
     Export});

}  // namespace
}  // namespace zep::tool
