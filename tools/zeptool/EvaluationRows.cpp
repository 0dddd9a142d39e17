/*
 * Implements the helpers the evaluation commands share. RowPrinter turns each ResultRow into one
 * output line, using JsonValue and CsvValue to spell each Value alternative, and writes a CSV
 * header once. OpenForEvaluation loads a scan through LoadScan, sets fixed working values on it
 * and re-applies the image adjustment. MessageCapture installs itself as the dialogs for its
 * lifetime and collects every text shown. TakeFiles and TakePairOption check what is left of the
 * command line.
 */
#include "tools/zeptool/EvaluationRows.h"

#include "common/IniFile.h"
#include "common/Numbers.h"
#include "common/ProgramFolder.h"
#include "tools/zeptool/Command.h"
#include "tools/zeptool/ImagingOptions.h"
#include "tools/zeptool/JsonWriter.h"
#include "viewer/imaging/Adjustment.h"

#include <cstdio>

namespace zep::tool {
namespace {

// Checks each Value alternative in turn; monostate matches none of them and falls through to null.
// Doubles use the writer's number formatting and texts its quoting.
QByteArray JsonValue(const Value& value) {
  if (const auto* i = std::get_if<qint64>(&value)) return QByteArray::number(*i);
  if (const auto* d = std::get_if<double>(&value)) return JsonObjectWriter::NumberText(*d);
  if (const auto* t = std::get_if<QString>(&value)) return JsonObjectWriter::Quote(*t);
  if (const auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
  return "null";
}

QByteArray CsvCell(const QByteArray& text) {
  // Only texts holding a comma, a quote, a CR or an LF are quoted, with inner quotes doubled: a"b
  // becomes "a""b", while plain text such as abc passes unchanged.
  if (!text.contains(',') && !text.contains('"') && !text.contains('\n') && !text.contains('\r')) return text;
  QByteArray quoted = text;
  quoted.replace("\"", "\"\"");
  return '"' + quoted + '"';
}

QByteArray CsvValue(const Value& value) {
  // Null gives an empty cell, texts get CSV quoting, and numbers and booleans reuse the JSON
  // spelling, so true stays true and 3 stays 3.
  if (std::holds_alternative<std::monostate>(value)) return {};
  if (const auto* t = std::get_if<QString>(&value)) return CsvCell(t->toUtf8());
  return JsonValue(value);
}

}  // namespace

void RowPrinter::Print(const ResultRow& row) {
  QByteArray line;
  if (csv_) {
    // The header comes from the first row printed; the keys of later rows are not compared with
    // it.
    if (!headerDone_) {
      for (std::size_t i = 0; i < row.fields.size(); ++i) line += (i ? "," : "") + CsvCell(row.fields[i].first);
      line += '\n';
      headerDone_ = true;
    }
    for (std::size_t i = 0; i < row.fields.size(); ++i) line += (i ? "," : "") + CsvValue(row.fields[i].second);
  } else {
    line = "{";
    for (std::size_t i = 0; i < row.fields.size(); ++i)
      line += (i ? ", " : "") + JsonObjectWriter::Quote(QString::fromLatin1(row.fields[i].first)) + ": " +
              JsonValue(row.fields[i].second);
    line += '}';
  }
  line += '\n';
  std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
  // Flushed after each row, so each row reaches stdout before the next file is evaluated.
  std::fflush(stdout);
}

EvaluationSetup LoadEvaluationSetup() {
  return {LoadSettings(IniFile(Paths().settingsFile), Paths()), LoadImagingSetup().tables};
}

bool OpenForEvaluation(const char* command, const QString& path, const TProgramSettings& settings, OpenedScan& scan) {
  if (!LoadScan(command, path, scan.current)) return false;
  scan.current.PhaseSensitivity = 30;
  scan.current.ContourSensLeft = 3;
  scan.current.ContourSensRight = 3;
  scan.current.DensityFrom = 10;
  scan.current.DensityTo = 50;
  // own is copied only after the working values are set, so both records carry them when they are
  // handed to ReApplyAdjustment with only the image filter taken from the settings.
  scan.own.Assign(scan.current);
  imaging::AdjustmentSettings adjustment;
  adjustment.imageFilter = settings.ScanFilter;
  imaging::AdjustmentWorkspace workspace;
  imaging::ReApplyAdjustment(scan.own, scan.current, adjustment, workspace);
  return true;
}

// previous_ holds what SetDialogs returned, so the destructor can put it back; copying is deleted
// so that restore runs only once.
MessageCapture::MessageCapture() : previous_(SetDialogs(this)) {}
MessageCapture::~MessageCapture() { SetDialogs(previous_); }

bool MessageCapture::Confirm(const QString& text) {
  texts_ << text;
  return false;
}

std::optional<QString> MessageCapture::Prompt(const QString&, const QString& text, const QString&) {
  texts_ << text;
  return std::nullopt;
}

Value MessageCapture::Message() const {
  if (texts_.isEmpty()) return std::monostate{};
  return texts_.join(u'\n');
}

std::optional<int> TakeFiles(const QStringList& args, const char* command, QStringList& files) {
  // Any argument starting with -- is refused before the empty check, so an option the caller did
  // not consume is reported by name.
  for (const QString& arg : args)
    if (arg.startsWith(QLatin1String("--"))) return UsageError(command, "unknown option " + arg);
  if (args.isEmpty()) return UsageError(command, QStringLiteral("a file is needed"));
  files = args;
  return std::nullopt;
}

bool TakePairOption(QStringList& args, const char* command, const QString& option, int low, int high, int& first,
                    int& second) {
  bool present = false;
  const QString text = TakeOption(args, option, &present);
  if (!present) {
    // Absent but still present in args means the option word came without a value; that is a usage
    // error, while a truly absent option keeps the caller's values.
    if (args.contains(option)) return UsageError(command, option + " needs a value"), false;
    return true;
  }
  const QStringList parts = text.split(u',');
  std::optional<int> a, b;
  // Exactly one comma is needed: "3,5" gives 3 and 5, while "3" or "3,5,7" leaves a and b empty
  // and leads to the usage message.
  if (parts.size() == 2) {
    a = ParseInt(parts[0]);
    b = ParseInt(parts[1]);
  }
  if (!a || !b || *a < low || *a > high || *b < low || *b > high) {
    UsageError(command, QStringLiteral("%1 takes two whole numbers from %2 to %3: A,B").arg(option).arg(low).arg(high));
    return false;
  }
  // first and second are written only here, after both numbers pass the range check.
  first = *a;
  second = *b;
  return true;
}

}  // namespace zep::tool
