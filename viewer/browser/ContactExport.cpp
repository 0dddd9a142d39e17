/*
 * Writes the contact export: a header of label texts, then one tab-separated line per scan row,
 * all converted to the ANSI code page. `Begin` creates or replaces the file and remembers its path
 * only on success. `Append` reopens that path for each row, so it does nothing until `Begin` has
 * succeeded.
 */
#include "viewer/browser/ContactExport.h"

#include "common/LegacyText.h"
#include "viewer/main/UnitGlobal.h"

#include <QFile>
#include <QSaveFile>

namespace zep::browser {
namespace {

// Turns tab, CR and LF into blanks, so a value can neither start a new column nor a new line.
QString OneLine(QString value) {
  for (QChar& c : value)
    if (c == u'\t' || c == u'\r' || c == u'\n') c = u' ';
  return value;
}

}  // namespace

ContactLabels ContactLabelsFrom(const TProgramSettings& s) {
  return {s.LabelPatNr, s.LabelName, s.LabelVorname, s.LabelBirthday,
          s.LabelSex,   s.LabelLocal, s.LabelExaminer, s.LabelDiag};
}

QString ContactExportFileName(const QString& programFolder, const QDateTime& now) {
  return programFolder + QStringLiteral("/Contact_Details_") + now.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")) +
         QStringLiteral(".txt");
}

QByteArray ContactHeader(const ContactLabels& l) {
  // The first header line is fixed text.
  QString text = QStringLiteral("ZEP-Kutoscan\t- Contact Details -\thrx GmbH\r\n");
  // The first five labels are followed by the literal "Skin Group:", then the last three. Data
  // lines put the scan's skin type in that column.
  for (const QString* label : {&l.patNr, &l.name, &l.vorname, &l.birthday, &l.sex}) text += OneLine(*label) + u'\t';
  text += QStringLiteral("Skin Group:\t");
  for (const QString* label : {&l.local, &l.examiner, &l.diag}) text += OneLine(*label) + u'\t';
  text += QStringLiteral("\r\n");
  // Label texts come from the settings file, which is itself in the ANSI code page.
  return ToAnsi(text).value_or(QByteArray());
}

std::optional<QByteArray> ContactLine(const TFileInfo& r) {
  QString line;
  // Each of the first eight values ends with " \t" and the diagnosis with " \r\n", giving nine
  // columns per line.
  for (const QString* value : {&r.PatNr, &r.Name, &r.Vorname, &r.Birthday, &r.Sex, &r.SkinType, &r.Local, &r.Examiner})
    line += OneLine(*value) + QStringLiteral(" \t");
  line += OneLine(r.Diag) + QStringLiteral(" \r\n");
  return ToAnsi(line);
}

bool ContactExport::Begin(const QString& path, const ContactLabels& labels) {
  path_.clear();
  QSaveFile file(path);
  // `QSaveFile` writes to a temporary file; only `commit` replaces the target, so a failed write
  // leaves any old file untouched.
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray header = ContactHeader(labels);
  if (file.write(header) != header.size() || !file.commit()) return false;
  path_ = path;
  return true;
}

bool ContactExport::Append(const ScanRow& row) const {
  // Does nothing after a failed or missing `Begin` (empty path) and for placeholder rows.
  if (path_.isEmpty() || row.placeholder) return false;
  const auto line = ContactLine(row.info);
  if (!line) return false;
  QFile file(path_);
  // The file is reopened in append mode for every row.
  if (!file.open(QIODevice::ReadWrite | QIODevice::Append)) return false;
  return file.write(*line) == line->size();
}

QString ContactExportErrorText(const QString& path) {
  return QStringLiteral("Die Datei konnte nicht erstellt werden:\r%1").arg(path);
}

}  // namespace zep::browser
