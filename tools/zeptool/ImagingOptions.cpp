/*
 * Parses the imaging commands' shared options and loads scans and series as the viewer does.
 * RunPictureCommand fixes the order: TakePictureArgs reads -o, loads the setup and sets the
 * --scale default; then come the command's own options, exactly one file, the command's picture
 * and SavePicture. The Take helpers remove what they recognise from args and either leave the
 * given value, set the parsed one, or print a usage message and fail. LoadScan and LoadSeriesFile
 * check the file type before loading, and OpenAsViewer re-applies the adjustment and the display
 * mode to a loaded record.
 */
#include "tools/zeptool/ImagingOptions.h"

#include "common/IniFile.h"
#include "common/Numbers.h"
#include "common/ProgramFolder.h"
#include "tools/zeptool/Command.h"
#include "viewer/data/LoadFailure.h"
#include "viewer/imaging/ColourTables.h"
#include "viewer/main/UnitGlobal.h"

#include <QFileInfo>
#include <QImageWriter>
#include <cstdio>

namespace zep::tool {

ImagingSetup LoadImagingSetup() {
  ImagingSetup setup;
  // Missing colour tables give black pictures, as in the program; say so on stderr.
  if (!imaging::LoadColourTables(setup.tables, Paths()))
    std::fprintf(stderr, "zeptool: colour tables incomplete in %s\n", Paths().programFolder.toUtf8().constData());
  const TProgramSettings settings = LoadSettings(IniFile(Paths().settingsFile), Paths());
  setup.scanIdent = settings.ScanIdent;
  setup.scanFilter = settings.ScanFilter;
  setup.standardScale = settings.StandardFarbscala;
  return setup;
}

std::optional<int> TakePictureArgs(QStringList& args, const char* command, PictureArgs& picture) {
  bool present = false;
  picture.out = TakeOption(args, "-o", &present);
  if (!present) return UsageError(command, "-o OUT.png is required");
  // The setup is loaded only after -o is found, so a missing -o fails without reading the program
  // folder. Its StandardFarbscala then becomes the default that --scale may override within 0 to
  // 7.
  picture.setup = LoadImagingSetup();
  picture.scale = picture.setup.standardScale;
  if (!TakeIntOption(args, command, "--scale", 0, 7, picture.scale)) return 2;
  return std::nullopt;
}

std::optional<int> TakeSingleFile(const QStringList& args, const char* command, QString& path) {
  // No arguments and too many arguments get different messages. Extra arguments are listed joined
  // by spaces, which also shows any unconsumed option.
  if (args.size() != 1)
    return UsageError(command, args.isEmpty() ? QStringLiteral("a file is needed")
                                              : QStringLiteral("one file expected, got: ") + args.join(' '));
  path = args.front();
  return std::nullopt;
}

int RunPictureCommand(const char* command, const QStringList& arguments, const TakeCommandOptions& takeOptions,
                      const MakePicture& makePicture) {
  QStringList args = arguments;
  PictureArgs p;
  if (const auto bad = TakePictureArgs(args, command, p)) return *bad;
  // takeOptions runs after the shared options are removed and before the file check, so anything
  // it does not consume is counted as a file.
  if (const auto bad = takeOptions(args, p)) return *bad;
  QString path;
  if (const auto bad = TakeSingleFile(args, command, path)) return *bad;
  QImage picture;
  if (const auto failed = makePicture(path, p, picture)) return *failed;
  // Exit status 0 when the picture was written and 1 when it was empty or could not be written.
  // Earlier failures return whatever status their step gave.
  return SavePicture(command, picture, p.out) ? 0 : 1;
}

bool TakeIntOption(QStringList& args, const char* command, const QString& option, int low, int high, int& value) {
  bool present = false;
  const QString text = TakeOption(args, option, &present);
  if (!present) {
    // Absent but still present in args means the option was given with no value after it. That
    // case is a usage error, while a truly absent option leaves value at its fallback.
    if (args.contains(option)) return UsageError(command, option + " needs a value"), false;
    return true;
  }
  const auto parsed = ParseInt(text);
  // The range is inclusive: with 0 to 7, --scale 7 passes and 8 fails. value is untouched on any
  // failure.
  if (!parsed || *parsed < low || *parsed > high) {
    UsageError(command, QStringLiteral("%1 must be a whole number from %2 to %3").arg(option).arg(low).arg(high));
    return false;
  }
  value = *parsed;
  return true;
}

std::optional<int> TakeRequiredIntOption(QStringList& args, const char* command, const QString& option,
                                         const char* placeholder, int low, int high, int& value) {
  // low - 1 is a sentinel below the valid range: an absent option leaves it there, and the value <
  // low test reports the option as missing. With low 1 the sentinel is 0.
  value = low - 1;
  if (!TakeIntOption(args, command, option, low, high, value)) return 2;
  if (value < low) return UsageError(command, option + u' ' + QLatin1String(placeholder) + QStringLiteral(" is required"));
  return std::nullopt;
}

bool TakeFloatOption(QStringList& args, const char* command, const QString& option, double low, double high,
                     double& value) {
  bool present = false;
  const QString text = TakeOption(args, option, &present);
  // Unlike TakeIntOption, an option word left without a value is not reported here. The decimal
  // separator is always a dot.
  if (!present) return true;
  const auto parsed = ParseFloat(text, QLatin1Char('.'));
  if (!parsed || *parsed < low || *parsed > high) {
    UsageError(command, QStringLiteral("%1 must be a number from %2 to %3").arg(option).arg(low).arg(high));
    return false;
  }
  value = *parsed;
  return true;
}

std::optional<int> TakeViewerOptions(QStringList& args, const char* command, ViewerOptions& o) {
  // -1 marks --mode as not given, so o.mode stays unset and OpenAsViewer picks the default by scan
  // type.
  int mode = -1;
  if (!TakeIntOption(args, command, "--mode", 0, 255, mode)) return 2;
  if (mode >= 0) o.mode = mode;
  if (!TakeIntOption(args, command, "--phase-line", 0, 1023, o.phaseLine)) return 2;
  if (!TakeIntOption(args, command, "--sensitivity", 0, 127, o.sensitivity)) return 2;
  // Flags are assigned outright, so any values the caller put in newEnvelope, dcRemoval or
  // imageFilter beforehand are replaced.
  o.newEnvelope = !TakeFlag(args, "--old-envelope");
  auto& a = o.adjustment;
  a.dcRemoval = TakeFlag(args, "--dc");
  a.imageFilter = TakeFlag(args, "--filter");
  if (!TakeIntOption(args, command, "--dynamic", 0, 30, a.dynamicGain)) return 2;
  if (!TakeIntOption(args, command, "--gain", -100, 100, a.gain)) return 2;
  if (!TakeFloatOption(args, command, "--tgc", 0, 8, o.tgc)) return 2;
  if (!TakeIntOption(args, command, "--hide", 0, 3, a.hideMode)) return 2;
  // "individuell" takes the gauges, which start at 50 and 200.
  if (a.hideMode == 3) {
    a.hideLow = 50;
    a.hideHigh = 200;
  }
  if (!TakeIntOption(args, command, "--hide-low", 0, 127, a.hideLow)) return 2;
  if (!TakeIntOption(args, command, "--hide-high", 128, 255, a.hideHigh)) return 2;
  if (!TakeIntOption(args, command, "--foil", 0, 1000, a.foilDepth)) return 2;
  return std::nullopt;
}

bool LoadScan(const char* command, const QString& path, TPicInfo& pic) {
  // FileInfoFor runs before the existence check, but its result is used only once the file is
  // known to exist.
  const TFileInfo info = FileInfoFor(path);
  if (!QFileInfo::exists(path)) {
    std::fprintf(stderr, "zeptool %s: no such file: %s\n", command, path.toUtf8().constData());
    return false;
  }
  // Plain scans, old-format scans, 16-bit raw scans and XPair files load into pic. Series types
  // are pointed to the series commands, and the default case refuses all other types.
  switch (info.Type) {
    case ScanType::Scan:
    case ScanType::OldFormat:
    case ScanType::Raw16:
    case ScanType::XPair:
      if (pic.LoadFromFile(info)) return true;
      FileError(command, path, data::WhyNotLoaded(info));
      return false;
    case ScanType::Series:
    case ScanType::OldSeries:
      std::fprintf(stderr, "zeptool %s: %s is a 3D series; use render-series or cview\n", command,
                   path.toUtf8().constData());
      return false;
    default:
      std::fprintf(stderr, "zeptool %s: %s is not a scan file\n", command, path.toUtf8().constData());
      return false;
  }
}

bool LoadSeriesFile(const char* command, const QString& path, T3DPicInfo& series) {
  if (!QFileInfo::exists(path)) {
    std::fprintf(stderr, "zeptool %s: no such file: %s\n", command, path.toUtf8().constData());
    return false;
  }
  const TFileInfo info = FileInfoFor(path);
  if (info.Type != ScanType::Series && info.Type != ScanType::OldSeries) {
    std::fprintf(stderr, "zeptool %s: %s is not a 3D series\n", command, path.toUtf8().constData());
    return false;
  }
  // The second argument is false here; info passes its --first-slice-only flag in the same place.
  if (series.LoadSeries(info, false)) return true;
  FileError(command, path, data::WhyNotLoaded(info));
  return false;
}

int OpenAsViewer(TPicInfo& current, const ViewerOptions& o) {
  TPicInfo own;
  // The order matters. own copies the record as loaded, TGC and sensitivity go onto current, and
  // ReApplyAdjustment works on both. current then takes own's contents before the display mode
  // runs on it.
  own.Assign(current);
  current.SoftTGC = o.tgc;
  current.PhaseSensitivity = o.sensitivity;
  imaging::AdjustmentWorkspace workspace;
  imaging::ReApplyAdjustment(own, current, o.adjustment, workspace);
  // The mode is chosen while current still has its loaded TypeCode. A Raw16 scan without --mode
  // gets 10 and any other scan gets 0; an explicit mode always wins.
  const int mode = o.mode.value_or(current.TypeCode == ScanType::Raw16 ? 10 : 0);
  current.Assign(own);
  imaging::ProcessDisplayMode(current, mode, o.phaseLine, o.newEnvelope);
  return mode;
}

bool SavePicture(const char* command, const QImage& image, const QString& path) {
  // A null image is refused before any writer is made. Otherwise QImageWriter picks the format
  // from the path, normally from its extension.
  if (image.isNull()) return FileError(command, path, QStringLiteral("not written: the picture is empty")), false;
  QImageWriter writer(path);
  if (!writer.write(image)) return FileError(command, path, QStringLiteral("cannot write: ") + writer.errorString()), false;
  return true;
}

}  // namespace zep::tool
