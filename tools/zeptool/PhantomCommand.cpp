// zeptool phantom: synthetic scan and series files of every format from the skin model.
#include "tools/zeptool/Command.h"

#include "phantom/PhantomFiles.h"

#include <cstdio>

namespace zep::tool {
namespace {

// "--name value" options that set a patient field.
struct PatientOption {
  // The option text as it appears on the command line.
  const char* option;
  // A pointer to a QString member of TPatientData, so one loop can set whichever field an option
  // names.
  QString TPatientData::*field;
};
const PatientOption kPatientOptions[] = {
    {"--patnr", &TPatientData::PatNr},       {"--name", &TPatientData::Name},
    {"--vorname", &TPatientData::Vorname},   {"--birthday", &TPatientData::Birthday},
    {"--sex", &TPatientData::Sex},           {"--examiner", &TPatientData::Examiner},
    {"--local", &TPatientData::Local},       {"--diag", &TPatientData::Diag},
    {"--skintype", &TPatientData::SkinType}, {"--misc1", &TPatientData::Misc1},
    {"--misc2", &TPatientData::Misc2},       {"--comment", &TPatientData::Comment}};

// Takes an optional numeric option. If it is absent, value is left as it was. If the option name
// is still among the arguments after TakeOption, it was given without a usable value and an error
// is set. An unparsable value also sets an error. The function returns false only when error is
// non-empty.
bool TakeNumber(QStringList& args, const char* option, double* value, QString* error) {
  bool present = false;
  const QString text = TakeOption(args, QString::fromLatin1(option), &present);
  if (!present) {
    if (args.contains(QString::fromLatin1(option))) *error = QStringLiteral("%1 needs a value").arg(QLatin1String(option));
    return error->isEmpty();
  }
  bool ok = false;
  // Every number is read as a double. Integer options are cast later, so --slices 20.7 becomes 20.
  const double v = text.toDouble(&ok);
  if (!ok) {
    *error = QStringLiteral("%1: '%2' is not a number").arg(QLatin1String(option), text);
    return false;
  }
  *value = v;
  return true;
}

int Phantom(const QStringList& arguments) {
  QStringList args = arguments;
  phantom::PhantomOptions o;
  QString error;
  bool present = false;
  const QString format = TakeOption(args, QStringLiteral("--format"), &present);
  if (!present) return UsageError("phantom", QStringLiteral("--format F is required, F one of: ") + phantom::Formats().join(u' '));
  // seed and slices start from the option struct's defaults, so an absent option keeps them. loop
  // starts at 0, which means no loop frames.
  double seed = o.seed, slices = o.slices, loop = 0;
  // The chain stops at the first failing option, whose message is then in error.
  if (!TakeNumber(args, "--seed", &seed, &error) || !TakeNumber(args, "--thickness-um", &o.thicknessUm, &error) ||
      !TakeNumber(args, "--depth-mm", &o.depthMm, &error) || !TakeNumber(args, "--sound-speed", &o.soundSpeed, &error) ||
      !TakeNumber(args, "--slices", &slices, &error) || !TakeNumber(args, "--elevation-mm", &o.elevationMm, &error) ||
      !TakeNumber(args, "--loop", &loop, &error))
    return UsageError("phantom", error);
  // The seed must fit an unsigned 32-bit value before the cast, because 4294967295 is 2^32 − 1.
  if (seed < 0 || seed > 4294967295.0) return UsageError("phantom", QStringLiteral("--seed must be 0 … 4294967295"));
  o.seed = static_cast<std::uint32_t>(seed);
  o.slices = static_cast<int>(slices);
  // loop stays a double until it is used, and it is cast to int when the frames are written.
  if (loop < 0 || loop > 2001) return UsageError("phantom", QStringLiteral("--loop must be 0 … 2001"));
  for (const PatientOption& p : kPatientOptions) {
    const QString value = TakeOption(args, QString::fromLatin1(p.option), &present);
    // This is member-pointer assignment, so "--name X" sets o.patient.Name to X. An option that is
    // not given leaves the default field as it is.
    if (present) o.patient.*p.field = value;
  }
  const QString date = TakeOption(args, QStringLiteral("--date"), &present);
  if (present) o.date = date;
  const QString time = TakeOption(args, QStringLiteral("--time"), &present);
  if (present) o.time = time;
  const QString gain = TakeOption(args, QStringLiteral("--gain"), &present);
  if (present) o.gain = gain;
  o.mmode = TakeFlag(args, QStringLiteral("--mmode"));
  const bool xCompanion = TakeFlag(args, QStringLiteral("--x"));
  double pictures = 0;
  // --jpg goes through the same parser. A fraction is cut off by the int cast when writing, so 2.5
  // writes 2 pictures.
  if (!TakeNumber(args, "--jpg", &pictures, &error)) return UsageError("phantom", error);
  if (pictures < 0 || pictures > 50) return UsageError("phantom", QStringLiteral("--jpg must be 0 … 50"));
  bool logChange = false;
  // Only the presence of --log turns on the log entry. Its value is the changer recorded with it.
  const QString changer = TakeOption(args, QStringLiteral("--log"), &logChange);
  const QString newDiag = TakeOption(args, QStringLiteral("--log-diag"), &present);
  const bool hasNewDiag = present;
  const QString newComment = TakeOption(args, QStringLiteral("--log-comment"), &present);
  const bool hasNewComment = present;
  // Every known option has been taken by now, so exactly one argument, the OUT file, must remain.
  // The message lists everything left over.
  if (args.size() != 1 || args.front().startsWith(QStringLiteral("--")))
    return UsageError("phantom", QStringLiteral("expects one OUT file and known options, left over: ") + args.join(u' '));
  const QString out = args.front();

  // "d4w" and every format starting with "d4w-v" count as scan files.
  const bool scanFile = format == QStringLiteral("d4w") || format.startsWith(QStringLiteral("d4w-v"));
  // --x, --loop and --log need a scan file format or xpair. --jpg is allowed with any format.
  if ((xCompanion || logChange || loop > 0) && !scanFile && format != QStringLiteral("xpair"))
    return UsageError("phantom", QStringLiteral("--x, --loop and --log go with the d4w formats"));
  // The writes run in order: main file, X companion, loop frames, then pictures. Short-circuiting
  // stops at the first failure, and error then holds that step's message. Files already written
  // are left in place.
  if (!phantom::WritePhantom(out, format, o, &error) ||
      (xCompanion && !phantom::WriteXCompanion(out, o, &error)) ||
      (loop > 0 && !phantom::WriteLoopFrames(out, static_cast<int>(loop), o, &error)) ||
      (pictures > 0 && !phantom::WriteCameraPictures(out, static_cast<int>(pictures), o, &error))) {
    std::fprintf(stderr, "zeptool phantom: %s\n", error.toUtf8().constData());
    return 1;
  }
  // The log entry is written only after every file has been written.
  if (logChange) {
    TPatientData changed = o.patient;
    // Without --log-diag, the diagnosis gets " (ergänzt)" appended, so "X" becomes "X (ergänzt)".
    // The comment changes only when --log-comment is given.
    changed.Diag = hasNewDiag ? newDiag : o.patient.Diag + QStringLiteral(" (ergänzt)");
    if (hasNewComment) changed.Comment = newComment;
    if (!phantom::WriteLogChange(o.clock, out, changer, changed, &error)) {
      std::fprintf(stderr, "zeptool phantom: %s\n", error.toUtf8().constData());
      return 1;
    }
  }
  return 0;
}

const bool registered = Register(
    {"phantom",
     "phantom OUT --format F [--slices 10|20|30] [--seed N] [--thickness-um U] [--depth-mm D] [--sound-speed V] "
     "[--elevation-mm E] [--mmode] [--gain T] [--patnr T] [--name T] [--vorname T] [--birthday T] [--sex T] "
     "[--examiner T] [--local T] [--diag T] [--skintype T] [--misc1 T] [--misc2 T] [--comment T] [--date T] "
     "[--time T] [--x] [--loop N] [--jpg N] [--log CHANGER [--log-diag T] [--log-comment T]]",
     "writes a synthetic skin scan file of format F (d4w, d4w-v1 … d4w-v8, old131306, old131307, old131607, "
     "old393719, raw16, xpair, 3d4, 3d-old131307, 3d-old393419, 3d-old393679); --x, --loop, --jpg and --log add "
     "the X companion, scan-loop frames, N camera pictures (OUT + n + \".jpg\") and a patient log entry beside it",
     Phantom});

}  // namespace
}  // namespace zep::tool
