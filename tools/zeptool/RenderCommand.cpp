// zeptool render: the picture a viewer shows of a scan in one display mode, after the image
// adjustment and the display mode's processing.
#include "tools/zeptool/Command.h"
#include "tools/zeptool/ImagingOptions.h"

#include "viewer/imaging/Render.h"

namespace zep::tool {
namespace {

constexpr const char* kName = "render";

int Render(const QStringList& arguments) {
  imaging::RenderOptions render;
  ViewerOptions viewer;
  return RunPictureCommand(
      kName, arguments,
      [&](QStringList& args, const PictureArgs& p) -> std::optional<int> {
        render.switches.imageDouble = TakeFlag(args, "--double");
        render.switches.imageQuad = TakeFlag(args, "--quad");
        render.drawText = !TakeFlag(args, "--no-text");
        render.scanIdent = p.setup.scanIdent;
        return TakeViewerOptions(args, kName, viewer);
      },
      [&](const QString& path, const PictureArgs& p, QImage& picture) -> std::optional<int> {
        // The Hilbert modes show magnitudes with the new envelope ("Neue Hilbert"; NewStyle is
        // always on).
        render.switches.hilbertMagnitude = viewer.newEnvelope;
        TPicInfo current;
        if (!LoadScan(kName, path, current)) return 1;
        const int mode = OpenAsViewer(current, viewer);
        imaging::RenderScan(current, mode, p.scale, picture, render, p.setup.tables);
        if (picture.isNull()) return UsageError(kName, QStringLiteral("display mode %1 draws no picture").arg(mode));
        return std::nullopt;
      });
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
