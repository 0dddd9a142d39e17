#pragma once
// What the imaging commands of zeptool share: the program folder's colour tables and
// settings, a scan loaded as the viewer loads it, and the viewer's adjustment and display-mode
// options.
#include "viewer/data/PicInfo.h"
#include "viewer/data/PicInfo3D.h"
#include "viewer/imaging/Adjustment.h"
#include "viewer/imaging/ColourTables.h"
#include "viewer/imaging/SignalProcessing.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace zep::tool {

// What the pictures depend on, in place of the main program's state: the colour tables of the
// program folder and the settings ScanIdent, ScanFilter and StandardFarbscala of its settings
// file. The one place of zeptool that reads them.
struct ImagingSetup {
  imaging::ColourTables tables;
  bool scanIdent = true;
  bool scanFilter = true;
  int standardScale = 4;
};
ImagingSetup LoadImagingSetup();

// The picture commands' shared arguments: -o OUT (required) and --scale K (default: the setting
// StandardFarbscala), with the setup loaded. Returns an exit status when they are bad.
struct PictureArgs {
  QString out;
  int scale = 4;
  ImagingSetup setup;
};
std::optional<int> TakePictureArgs(QStringList& args, const char* command, PictureArgs& picture);
// The one file argument left; an exit status when there is not exactly one.
std::optional<int> TakeSingleFile(const QStringList& args, const char* command, QString& path);

// What the picture commands do around their own work: the picture arguments, then the command's
// own options (takeOptions), the one file, the picture of it (makePicture), and the picture
// written to -o. The two steps return an exit status when they fail.
using TakeCommandOptions = std::function<std::optional<int>(QStringList& args, const PictureArgs& picture)>;
using MakePicture = std::function<std::optional<int>(const QString& path, const PictureArgs& picture, QImage& out)>;
int RunPictureCommand(const char* command, const QStringList& arguments, const TakeCommandOptions& takeOptions,
                      const MakePicture& makePicture);

// An integer option, or fallback when absent; false with a usage message when malformed or
// out of [low, high].
bool TakeIntOption(QStringList& args, const char* command, const QString& option, int low, int high, int& value);
bool TakeFloatOption(QStringList& args, const char* command, const QString& option, double low, double high,
                     double& value);
// An integer option that must be given, as "option placeholder"; an exit status when it is
// missing or bad.
std::optional<int> TakeRequiredIntOption(QStringList& args, const char* command, const QString& option,
                                         const char* placeholder, int low, int high, int& value);

// The viewer's state after opening a scan with these settings.
struct ViewerOptions {
  std::optional<int> mode;  // default: 0, or 10 for 16-bit scans
  int phaseLine = 0;
  int sensitivity = 30;
  bool newEnvelope = true;
  double tgc = 0;  // software TGC value, dB per mm
  imaging::AdjustmentSettings adjustment;
};
// Takes --mode --phase-line --sensitivity --old-envelope --dc --filter --dynamic --gain --tgc
// --hide --hide-low --hide-high --foil. Returns an exit status when the options are bad.
std::optional<int> TakeViewerOptions(QStringList& args, const char* command, ViewerOptions& options);

// Loads the scan file (codes 0, 1, 7, 8) into pic; false with the loader's message shown.
bool LoadScan(const char* command, const QString& path, TPicInfo& pic);
// The viewer opening the scan: own copy, re-apply of the adjustment with the TGC value, then
// the display mode's processing on the current record. Returns the display mode.
int OpenAsViewer(TPicInfo& current, const ViewerOptions& options);

// Loads a 3D series file (codes 2 and 3); false with a message.
bool LoadSeriesFile(const char* command, const QString& path, T3DPicInfo& series);

// Writes a picture; false with a message on stderr.
bool SavePicture(const char* command, const QImage& image, const QString& path);

}  // namespace zep::tool
