// zeptool contour: the automatic contour tool of the "Messen" page, for many scans.
#include "tools/zeptool/Command.h"
#include "tools/zeptool/EvaluationRows.h"
#include "tools/zeptool/ImagingOptions.h"

#include "common/ProgramFolder.h"
#include "viewer/analysis/ContourTool.h"
#include "viewer/imaging/Render.h"

#include <QPainter>

namespace zep::tool {
namespace {

constexpr const char* kName = "contour";
// The picture of the "Messen" page at the viewer's default image size: one pixel per image cell.
constexpr int kPictureWidth = 1024;
// With the width above, each of the 1024 image columns and 384 rows maps to one pixel.
constexpr int kPictureHeight = 384;

// Defaults are sensitivity 3 on both sides, density factor range 10 to 50 and line width 3.
// densityMode is replaced by the setting DichteView before options are read.
struct ContourOptions {
  int left = 3, right = 3;
  std::optional<QRect> drag;  // press and release points
  int from = 10, to = 50;
  int densityMode = 36;
  bool autoRaise = false, save = false, csv = false;
  int lineWidth = 3;
  QString picture;
};

// Returns nullopt when every option was read, else the exit status. Because of the || chain,
// parsing stops at the first bad option.
std::optional<int> TakeContourOptions(QStringList& args, const TProgramSettings& settings, ContourOptions& o) {
  o.csv = TakeFlag(args, "--csv");
  o.autoRaise = TakeFlag(args, "--auto");
  o.save = TakeFlag(args, "--save");
  o.densityMode = settings.DichteView;
  if (!TakeIntOption(args, kName, "--left", 1, 5, o.left) || !TakeIntOption(args, kName, "--right", 1, 5, o.right) ||
      !TakeIntOption(args, kName, "--density-mode", 0, 255, o.densityMode) ||
      !TakeIntOption(args, kName, "--line-width", 2, 4, o.lineWidth) ||
      !TakePairOption(args, kName, "--density-range", 0, 255, o.from, o.to))
    return 2;
  bool present = false;
  const QString region = TakeOption(args, "--region", &present);
  if (present) {
    const QStringList parts = region.split(u',');
    QList<int> values;
    for (const QString& part : parts) {
      bool ok = false;
      // Parts that are not whole numbers are dropped before the count is checked. For example,
      // "10,x,20,30,40" keeps 10,20,30,40 and passes.
      const int v = part.toInt(&ok);
      if (ok) values << v;
    }
    if (values.size() != 4 || values[0] < 0 || values[2] < 0 || values[0] > 1023 || values[2] > 1023 ||
        values[1] < 0 || values[3] < 0 || values[1] > 383 || values[3] > 383)
      return UsageError(kName, QStringLiteral("--region takes C1,R1,C2,R2 in image coordinates (0 … 1023, 0 … 383)"));
    // QRect keeps both points as given, so topLeft and bottomRight below return exactly C1,R1 and
    // C2,R2, even when C2 is less than C1.
    o.drag = QRect(QPoint(values[0], values[1]), QPoint(values[2], values[3]));
  }
  // present is reused here. An empty path means no picture is written.
  o.picture = TakeOption(args, "-o", &present);
  return std::nullopt;
}

// Renders the scan in mode 10 for 16-bit scans and 0 otherwise, stretches it smoothly over the
// contour layer's size and draws the layer on top.
QImage MessenPicture(const TPicInfo& current, const QImage& layer, const TProgramSettings& settings,
                     const imaging::ColourTables& tables) {
  QImage scan;
  imaging::RenderOptions options;
  options.scanIdent = settings.ScanIdent;
  imaging::RenderScan(current, current.TypeCode == ScanType::Raw16 ? 10 : 0, settings.StandardFarbscala, scan, options, tables);
  QImage picture(layer.size(), QImage::Format_ARGB32);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(picture.rect(), scan);
  painter.drawImage(0, 0, layer);
  return picture;
}

int Contour(const QStringList& arguments) {
  QStringList args = arguments;
  const EvaluationSetup setup = LoadEvaluationSetup();
  const TProgramSettings& settings = setup.settings;
  ContourOptions o;
  if (const auto bad = TakeContourOptions(args, settings, o)) return *bad;
  QStringList files;
  if (const auto bad = TakeFiles(args, kName, files)) return *bad;
  // Only one picture file can be named, so -o with several scans is a usage error with status 2.
  if (!o.picture.isEmpty() && files.size() != 1) return UsageError(kName, QStringLiteral("-o takes one scan"));

  RowPrinter printer(o.csv);
  int status = 0;
  for (const QString& path : files) {
    OpenedScan scan;
    if (!OpenForEvaluation(kName, path, settings, scan)) {
      status = 1;
      continue;
    }
    MessageCapture messages;
    // Every run reads the scan again, as the viewer reloads its picture before each run.
    const TPicInfo opened = scan.own;
    QImage layer(kPictureWidth, kPictureHeight, QImage::Format_ARGB32);
    // The layer starts transparent, so only the drawn contours cover the scan in the -o picture.
    layer.fill(Qt::transparent);
    analysis::ContourRunContext context{scan.own, scan.current, &layer, o.densityMode,
                                        [&] {
                                          scan.own.Assign(opened);
                                          scan.current.Assign(opened);
                                        }};
    analysis::ContourTool tool;
    tool.lineWidth = o.lineWidth;
    // A region is given to the tool as a press at its first corner and a release at its second, as
    // a mouse drag would.
    if (o.drag) {
      tool.Press(o.drag->topLeft());
      tool.Release(context, o.drag->bottomRight());
    }
    scan.current.ContourSensLeft = o.left;
    scan.current.ContourSensRight = o.right;
    scan.current.DensityFrom = o.from;
    scan.current.DensityTo = o.to;
    // --auto goes through SelectTool with its raises and messages. Without it, a 16-bit scan gets
    // only the information text and no run; any other scan runs once.
    if (o.autoRaise) {
      tool.SelectTool(context, messages);
    } else if (scan.current.TypeCode == ScanType::Raw16) {
      messages.Information(analysis::ContourTool::Not16BitText());
    } else {
      tool.Run(context);
    }
    // Sensitivities are read back from the scan after the run, so raises made by --auto appear in
    // lblLinks and LblRechts.
    tool.texts.lblLinks = QString::number(scan.current.ContourSensLeft);
    tool.texts.LblRechts = QString::number(scan.current.ContourSensRight);
    // A failed save or picture sets status 1, but the row is still printed.
    if (o.save && !tool.SaveFiles(Paths().programFolder, scan.current, messages)) status = 1;
    if (!o.picture.isEmpty() && !SavePicture(kName, MessenPicture(scan.current, layer, settings, setup.tables), o.picture)) status = 1;

    const analysis::ContourPanelTexts& t = tool.texts;
    ResultRow row;
    row.Add("File", path);
    row.Add("LblHautdickeWert", t.LblHautdickeWert);
    row.Add("LblHautdickeMaxWert", t.LblHautdickeMaxWert);
    row.Add("LblHautdickeMinWert", t.LblHautdickeMinWert);
    row.Add("LblKonturLaengeWert", t.LblKonturLaengeWert);
    row.Add("LblKonturL", t.LblKonturL);
    row.Add("LblDermisDichteWert", t.LblDermisDichteWert);
    row.Add("LabelDichtefaktor", t.LabelDichtefaktor);
    row.Add("LabelVonWert", t.LabelVonWert);
    row.Add("LabelBisWert", t.LabelBisWert);
    row.Add("lblLinks", t.lblLinks);
    row.Add("LblRechts", t.LblRechts);
    row.Add("SurfaceMissing", tool.missing.surface);
    row.Add("BoundaryMissing", tool.missing.boundary);
    // The point counts are widened to qint64 to pick the row's integer form.
    row.Add("SurfacePoints", qint64(tool.last.surface.Count()));
    row.Add("BoundaryPoints", qint64(tool.last.boundary.Count()));
    row.Add("Message", messages.Message());
    printer.Print(row);
  }
  return status;
}

const bool registered = Register(
    {kName,
     "contour FILE... [--left S] [--right S] [--region C1,R1,C2,R2] [--density-range FROM,TO] [--density-mode M] "
     "[--auto] [--save] [--line-width 2|3|4] [-o OUT.png] [--csv]",
     "the automatic contour detection of the \"Messen\" page on each scan: sensitivities 1 … 5 (default 3), the "
     "region as the tool's press and release points, the density factor range (default 10,50); --auto adds the "
     "tool's sensitivity raises and messages, --save writes the contour files (program folder and FileName + "
     "\"Contour.txt\"), -o the page's picture with both contours; JSON Lines of the panel's read-outs",
     Contour});

}  // namespace
}  // namespace zep::tool
