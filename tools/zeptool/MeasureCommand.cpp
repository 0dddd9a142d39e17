// zeptool measure: the manual measurements of the "Messen" and "A-Bild" pages for given lines,
// a rectangle or a polygon in image cells, with the read-outs the window shows.
#include "tools/zeptool/Command.h"
#include "tools/zeptool/EvaluationRows.h"
#include "tools/zeptool/ImagingOptions.h"
#include "tools/zeptool/JsonWriter.h"

#include "viewer/analysis/Measurement.h"
#include "viewer/imaging/SignalProcessing.h"

#include <cstdio>

namespace zep::tool {
namespace {

constexpr const char* kName = "measure";

// "a,b,c,d" as n whole numbers.
std::optional<std::vector<int>> Numbers(const QString& text, int count) {
  // The text is split on every comma without skipping empty parts, and a wrong part count fails at
  // once. Each part is trimmed, so "1, 2,3,4" gives {1,2,3,4}, while "1,,2,3" fails on the empty
  // part.
  const QStringList parts = text.split(u',');
  if (parts.size() != count) return std::nullopt;
  std::vector<int> out;
  for (const QString& part : parts) {
    bool ok = false;
    out.push_back(part.trimmed().toInt(&ok));
    if (!ok) return std::nullopt;
  }
  return out;
}

// Points are separated by spaces and each point is "C,R", so "1,2 3,4" gives (1,2) and (3,4). A
// space after a comma splits a point and makes it fail. A text with no points yields an empty
// polygon.
std::optional<QPolygon> Polygon(const QString& text) {
  QPolygon polygon;
  for (const QString& point : text.split(u' ', Qt::SkipEmptyParts)) {
    const auto xy = Numbers(point, 2);
    if (!xy) return std::nullopt;
    polygon << QPoint((*xy)[0], (*xy)[1]);
  }
  return polygon;
}

// Writes the finished object and a newline to stdout as raw bytes.
void Print(const JsonObjectWriter& json) {
  const QByteArray out = json.Finish() + "\n";
  std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout);
}

// Turns the distribution counters into a JSON array, written in index order.
QByteArray Counts(const analysis::Distribution& counts) {
  QByteArray list = "[";
  for (std::size_t i = 0; i < counts.size(); ++i) list += (i ? "," : "") + QByteArray::number(counts[i]);
  return list + "]";
}

int Measure(const QStringList& arguments) {
  QStringList args = arguments;
  // The loaded setup supplies the settings, and its DichteView is the default density mode.
  EvaluationSetup setup = LoadEvaluationSetup();
  bool hasLines = false, hasRect = false, hasPolygon = false, hasPage = false;
  const QString lines = TakeOption(args, "--lines", &hasLines);
  const QString rect = TakeOption(args, "--rect", &hasRect);
  const QString polygonText = TakeOption(args, "--polygon", &hasPolygon);
  const QString page = TakeOption(args, "--page", &hasPage);
  const bool sum = TakeFlag(args, "--sum");
  const bool exportValues = TakeFlag(args, "--export");
  int mode = 0;
  int densityMode = setup.settings.DichteView;
  // The display mode must lie in 0 … 12 and the density mode in 0 … 63. A value out of range makes
  // the command exit with 2.
  if (!TakeIntOption(args, kName, "--mode", 0, 12, mode)) return 2;
  if (!TakeIntOption(args, kName, "--density-mode", 0, 63, densityMode)) return 2;
  // The three flags are summed, so giving none or more than one shape is a usage error.
  if (int(hasLines) + int(hasRect) + int(hasPolygon) != 1)
    return UsageError(kName, QStringLiteral("one of --lines, --rect, --polygon"));
  // When --page is absent, page A is used, because anything but "M" selects A below.
  if (hasPage && page != QLatin1String("A") && page != QLatin1String("M"))
    return UsageError(kName, QStringLiteral("--page A or M"));
  QStringList files;
  if (const auto bad = TakeFiles(args, kName, files)) return *bad;
  if (files.size() != 1) return UsageError(kName, QStringLiteral("one FILE"));

  OpenedScan scan;
  if (!OpenForEvaluation(kName, files.front(), setup.settings, scan)) return 1;
  // The viewer evaluates its current record processed for the display mode.
  scan.current.Assign(scan.own);
  imaging::ProcessDisplayMode(scan.current, mode, 0, true);
  JsonObjectWriter json;

  if (hasLines) {
    const auto v = Numbers(lines, 4);
    if (!v) return UsageError(kName, QStringLiteral("--lines C1,C2,R1,R2"));
    analysis::FourLineInput in;
    in.lines = analysis::ALines{(*v)[2], (*v)[0], (*v)[1], (*v)[3]};
    in.page = page == QLatin1String("M") ? analysis::LinePage::Messen : analysis::LinePage::A;
    in.sumA = sum;
    in.displayMode = mode;
    in.densityMode = densityMode;
    const analysis::FourLineReadouts r = analysis::EvaluateFourLines(scan.current, in);
    json.Text("Tiefe", r.depth);
    json.Text("Breite", r.width);
    // Diagonale and Flaeche can be absent. They are then written as null, so every output of this
    // shape has the same keys.
    if (r.diagonal) json.Text("Diagonale", *r.diagonal); else json.Raw("Diagonale", "null");
    if (r.area) json.Text("Flaeche", *r.area); else json.Raw("Flaeche", "null");
    json.Text("Dichte", r.density);
    json.Text("Pixelanzahl", r.pixelCount);
  } else if (hasRect) {
    const auto v = Numbers(rect, 4);
    if (!v) return UsageError(kName, QStringLiteral("--rect C,R,HC,HR"));
    const analysis::RectangleResult r =
        analysis::EvaluateRectangle(scan.current, {(*v)[0], (*v)[1], (*v)[2], (*v)[3]});
    // The density sum is labelled the way the chosen density mode shows it.
    json.Text("Dichte", analysis::DensityLabel(densityMode, r.sums.Density()));
    json.Text("Pixelanzahl", QString::number(r.sums.n));
    json.Raw("Distribution", Counts(r.counts));
    // With --export, the distribution is also written through a StderrDialogs handler. A failed
    // export exits 1 before any JSON is printed.
    if (exportValues) {
      StderrDialogs dialogs;
      if (!analysis::ExportDistribution(scan.current, r.counts, dialogs)) return 1;
    }
  } else {
    const auto polygon = Polygon(polygonText);
    if (!polygon) return UsageError(kName, QStringLiteral("--polygon \"C,R C,R ...\""));
    // The polygon is evaluated first, and the result is turned into display texts using the scan's
    // cell area.
    const analysis::FreeFormTexts t =
        analysis::FreeFormReadouts(analysis::EvaluateFreeForm(scan.current, *polygon), analysis::CellArea(scan.current));
    json.Text("Pixelanzahl", t.pixelCount);
    json.Text("Dichte", t.density);
    json.Text("Flaeche", t.area);
    // The class and ratio lines are copied into QLists because that is what Texts takes.
    json.Texts("Classes", QList<QString>(t.classLines.begin(), t.classLines.end()));
    json.Texts("Ratios", QList<QString>(t.ratioItems.begin(), t.ratioItems.end()));
  }
  // JSON is printed only after the chosen evaluation has finished, so an argument error leaves
  // stdout empty.
  Print(json);
  return 0;
}

const bool registered = Register(
    {kName,
     "measure FILE (--lines C1,C2,R1,R2 [--page A|M] [--sum] [--mode N] | --rect C,R,HC,HR [--export] | "
     "--polygon \"C,R C,R ...\") [--density-mode M]",
     "the manual measurements of a viewer in image cells: the four-line read-outs (Tiefe, Breite, Diagonale, "
     "Flaeche, Dichte, Pixelanzahl), the rectangle evaluation (Dichte, Pixelanzahl, the 257 counters of the "
     "value distribution; --export writes FileName + \" exported-values.txt\") or the free-form evaluation "
     "(Pixelanzahl, Dichte, Flaeche, Classes, Ratios) as one JSON object",
     Measure});

}  // namespace
}  // namespace zep::tool
