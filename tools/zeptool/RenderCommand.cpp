// zeptool render: the picture a viewer shows of a scan in one display mode, after the image
// adjustment and the display mode's processing.
#include "tools/zeptool/Command.h"
#include "tools/zeptool/ImagingOptions.h"

#include "viewer/imaging/Render.h"

namespace zep::tool {
namespace {

constexpr const char* kName = "render";

int Render(const QStringList& arguments) {
  QStringList args = arguments;
  PictureArgs p;
  if (const auto bad = TakePictureArgs(args, kName, p)) return *bad;
  imaging::RenderOptions render;
  render.switches.imageDouble = TakeFlag(args, "--double");
  render.switches.imageQuad = TakeFlag(args, "--quad");
  render.drawText = !TakeFlag(args, "--no-text");
  render.scanIdent = p.setup.scanIdent;
  ViewerOptions viewer;
  if (const auto bad = TakeViewerOptions(args, kName, viewer)) return *bad;
  QString path;
  if (const auto bad = TakeSingleFile(args, kName, path)) return *bad;
  // The Hilbert modes show magnitudes with the new envelope ("Neue Hilbert"; NewStyle is
  // always on).
  render.switches.hilbertMagnitude = viewer.newEnvelope;

  TPicInfo current;
  if (!LoadScan(kName, path, current)) return 1;
  const int mode = OpenAsViewer(current, viewer);
  QImage picture;
  imaging::RenderScan(current, mode, p.scale, picture, render, p.setup.tables);
  if (picture.isNull()) return UsageError(kName, QStringLiteral("display mode %1 draws no picture").arg(mode));
  return SavePicture(kName, picture, p.out) ? 0 : 1;
}

const bool registered = Register(
    {kName,
     "render FILE -o OUT.png [--mode N] [--scale K] [--double | --quad] [--no-text] [--phase-line P] "
     "[--sensitivity S] [--old-envelope] [--dc] [--filter] [--dynamic D] [--gain DB] [--tgc DB_PER_MM] "
     "[--hide 0..3 --hide-low A --hide-high B] [--foil F]",
     "renders a scan as a viewer shows it in display mode N (default 0, 10 for 16-bit scans) with colour scale K "
     "(default StandardFarbscala), after the image adjustment and the mode's processing; --no-text leaves out the "
     "identification text",
     Render});

}  // namespace
}  // namespace zep::tool
