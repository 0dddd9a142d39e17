#pragma once
// The configuration files of the program folder's config/: the applicator list appl_list.cfg
// (one section per applicator, named by its serial number), the A/D board list ad_list.cfg
// (read only, it comes with the installation) and the first sections of new applicators in
// the calibration file appl_cal.cfg, whose other contents belong to the acquisition program.
#include <QString>
#include <QStringList>
#include <vector>

namespace zep::config {

// One row of the applicator list. type: "B" (B-scan), "3D" (series) or "M"; connector: "low"
// (connector range 10 - 33), "high" (40 - 75) or empty.
struct ApplicatorRow {
  bool available = false;
  QString serial;
  QString name;
  QString type;
  QString connector;
  bool operator==(const ApplicatorRow&) const = default;
};

// Every section in file order. A missing file gives no rows.
std::vector<ApplicatorRow> LoadApplicatorList(const QString& path);

// Erases the sections of the deleted serials, then writes every row (Available, Name, Type,
// Connector) in list order. Stops at the first key that cannot be written and returns false.
bool WriteApplicatorList(const QString& path, const QStringList& deletedSerials, const std::vector<ApplicatorRow>& rows);

// For every available row whose serial has no section in the calibration file yet, a new
// section with the standard values, in the acquisition program's order. Existing sections are
// never touched. false when a key could not be written.
bool WriteFirstCalibrationSections(const QString& calibrationPath, const std::vector<ApplicatorRow>& rows);

// One entry of the board list: "%2d  %s" with ADType (default -1) and the section name.
struct BoardEntry {
  QString text;
  int type = -1;
  bool operator==(const BoardEntry&) const = default;
};
// Sorted by text.
std::vector<BoardEntry> LoadBoardList(const QString& path);

// Why an applicator cannot be entered as typed: a serial number that cannot name a section of
// the applicator and calibration files (empty, brackets, a line break, blanks at its ends,
// characters the files cannot hold), or a name with a line break or such characters; empty
// when it can.
QString EntryProblem(const QString& serial, const QString& name);

QString ApplicatorListWriteErrorText(const QString& path);

}  // namespace zep::config
