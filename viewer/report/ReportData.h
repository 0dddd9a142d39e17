#pragma once
// The report's data set: the named variables a report template reads, filled from the scan
// record and the active viewer's read-outs. Texts are exactly the texts the viewer and the
// record hold; numbers are given as their text; pictures as images. A template decides what to
// print of them (ReportDocument.h).
#include "viewer/report/ViewerReadouts.h"

#include <QDateTime>
#include <QImage>
#include <QString>
#include <optional>
#include <vector>

namespace zep {
class TPicInfo;
struct ProgramPaths;
struct TProgramSettings;
}  // namespace zep

namespace zep::report {

enum class VariableType {
  Text,
  Number,    // the value as its text
  RichText,  // patient texts that may run over several lines; still text, never markup
  Picture,
  Flag,      // ours: true/false for the templates' optional sections
};

struct ReportVariable {
  QString name;
  VariableType type = VariableType::Text;
  QString text;    // Text, Number, RichText; "1" or "" for a Flag
  QImage picture;  // Picture
};

// Variables in the order of their first definition. Names are not case-sensitive: defining a
// name again replaces the value in its place.
class ReportData {
 public:
  void Define(const QString& name, VariableType type, const QString& text);
  void DefinePicture(const QString& name, const QImage& picture);  // a null picture stays undefined
  void DefineFlag(const QString& name, bool value);
  const ReportVariable* Find(const QString& name) const;
  // The text of a variable, or nullopt when it is not defined.
  std::optional<QString> Text(const QString& name) const;
  const std::vector<ReportVariable>& Variables() const { return variables_; }

 private:
  ReportVariable& Slot(const QString& name);
  std::vector<ReportVariable> variables_;
};

// What a report takes besides the record and the viewer.
struct ReportEnvironment {
  QString customerName;  // the setting CustomerName
  QDateTime printedAt;   // the clock's time at the start of the job
};

// The whole data set of a report of the active viewer over the current scan record.
ReportData BuildReportData(const TPicInfo& pic, const ViewerReadouts& viewer, const ReportEnvironment& environment);

// ---- the parts of the data set ----
// "RF-Pic" for the display modes 1, 3, 5, 7, else "B-Pic".
QString PicTypeText(int displayMode);
// By measurement tool: 0 "measure", 1 "rect", 4 "select", 6 "line", 9 "3lines", 10 "magnetic", else "none".
QString MesstypeText(int tool);
// The record's gain text, or the shown scan-loop frame's gain text + " / SL" + n.
QString GainText(const TPicInfo& pic, const ViewerReadouts& viewer);
// A white picture of the size with the text in black at its top-left corner, font "SimSun"
// 50 pixels high (another font of the system where SimSun is missing), so that a template can
// print a text in any script.
QImage TextPicture(const QString& text, int width, int height);
// The first up to 20 lines of the report memo (the scan path + ".report"), each followed by LF
// CR; nullopt when the file does not exist.
std::optional<QString> ReportMemo(const QString& scanPath);
// The scan picture of the report: by page and measurement tool, the viewer's bitmap with the
// cursor lines burnt in, the painted measuring page, or the bitmap itself.
QImage ReportScanPicture(const ViewerReadouts& viewer);
// The seven measurement variables by page and tool, from the read-out labels.
void DefineMeasurements(ReportData& data, const ViewerReadouts& viewer);

// ---- templates ----
enum class ReportUse { Print, Preview };
// The template of the table for a use and the language of the user interface: German for
// language 0, English for every other.
QString TableTemplate(const ProgramPaths& paths, int language, ReportUse use);
// The standard template: PrinterTemplate, set from the table first when it is empty.
QString StandardTemplate(TProgramSettings& settings, const ProgramPaths& paths, ReportUse use);

}  // namespace zep::report
