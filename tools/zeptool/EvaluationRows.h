#pragma once
// What the evaluation commands (thickness, analyze, contour) share: the program's settings
// and colour tables, a scan opened as a viewer opens it, the messages a run shows, and one
// result row per file printed as JSON Lines or, with --csv, as a table.
#include "common/Dialogs.h"
#include "viewer/data/PicInfo.h"
#include "viewer/imaging/ColourTables.h"
#include "viewer/main/UnitGlobal.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <variant>
#include <vector>

namespace zep::tool {

// null, a whole number, a number, a text or a boolean.
using Value = std::variant<std::monostate, qint64, double, QString, bool>;

struct ResultRow {
  std::vector<std::pair<const char*, Value>> fields;
  void Add(const char* key, Value value) { fields.emplace_back(key, std::move(value)); }
};

// Prints rows as JSON Lines (one object per line), or as CSV with a header row of the first
// row's keys (texts quoted where they hold a comma, a quote or a line break; null empty).
class RowPrinter {
 public:
  explicit RowPrinter(bool csv) : csv_(csv) {}
  void Print(const ResultRow& row);

 private:
  bool csv_;
  bool headerDone_ = false;
};

// The program folder's settings (defaults where the file lacks them) and its colour tables, as
// the main program starts.
struct EvaluationSetup {
  TProgramSettings settings;
  imaging::ColourTables tables;
};
EvaluationSetup LoadEvaluationSetup();

// A scan as a viewer holds it after its first show: own is the viewer's own copy with the
// image adjustment re-applied (the image filter from ScanFilter), current the current scan
// record with the working values a new viewer sets (phase-correction sensitivity 30, contour
// sensitivities 3 and 3, density factor range 10 … 50). False with a message on stderr.
struct OpenedScan {
  TPicInfo own;
  TPicInfo current;
};
bool OpenForEvaluation(const char* command, const QString& path, const TProgramSettings& settings, OpenedScan& scan);

// The messages of one evaluation: recorded in order (the row's Message), installed as the
// program's dialogs for its lifetime so that the data layer's messages are caught as well.
// Questions are answered No.
class MessageCapture final : public IDialogs {
 public:
  MessageCapture();
  ~MessageCapture() override;
  MessageCapture(const MessageCapture&) = delete;
  MessageCapture& operator=(const MessageCapture&) = delete;
  void Error(const QString& text) override { texts_ << text; }
  void Warning(const QString& text) override { texts_ << text; }
  void Information(const QString& text) override { texts_ << text; }
  bool Confirm(const QString& text) override;
  std::optional<QString> Prompt(const QString& caption, const QString& text, const QString& initial) override;
  // The texts joined by line breaks, or null when nothing was shown.
  Value Message() const;

 private:
  QStringList texts_;
  IDialogs* previous_;
};

// Everything left must be files (at least one); an exit status for a stray option.
std::optional<int> TakeFiles(const QStringList& args, const char* command, QStringList& files);

// "R1,R2" as two whole numbers within [low, high]; false with a usage message.
bool TakePairOption(QStringList& args, const char* command, const QString& option, int low, int high, int& first,
                    int& second);

}  // namespace zep::tool
