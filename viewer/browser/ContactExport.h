#pragma once
// "Export Contact Details from all Scans": the patient contact data of every row of a listing in
// one tab-separated text file in the ANSI code page. The file is opened and closed once per row,
// so a listing cancelled part-way leaves a valid file of the rows listed so far.
#include "viewer/browser/ScanListing.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <optional>

namespace zep {
struct TProgramSettings;
}

namespace zep::browser {

// The stored label texts of the settings section Labels, whatever EigeneLabels says.
struct ContactLabels {
  QString patNr, name, vorname, birthday, sex, local, examiner, diag;
};
ContactLabels ContactLabelsFrom(const TProgramSettings& settings);

// programFolder + "/Contact_Details_" + now as "yyyy-MM-dd_hh-mm-ss" + ".txt".
QString ContactExportFileName(const QString& programFolder, const QDateTime& now);

// The two header lines.
QByteArray ContactHeader(const ContactLabels& labels);
// One data line; nullopt when a value cannot be written in the ANSI code page. Tabs and line
// breaks inside a value are written as blanks: they would split the line.
std::optional<QByteArray> ContactLine(const TFileInfo& row);

class ContactExport {
 public:
  // Creates (or replaces) the file with its header lines; false when it cannot be written.
  bool Begin(const QString& path, const ContactLabels& labels);
  // Appends the line of a listed scan row (placeholder rows write nothing); false when the
  // line could not be appended, which skips it.
  bool Append(const ScanRow& row) const;
  const QString& Path() const { return path_; }

 private:
  QString path_;
};

// The message when the export file cannot be created, naming it.
QString ContactExportErrorText(const QString& path);

}  // namespace zep::browser
