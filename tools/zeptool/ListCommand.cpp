// zeptool list and export-contacts: the scan list of a folder and its contact export, through
// the same listing as the scan browser.
#include "tools/zeptool/Command.h"
#include "tools/zeptool/JsonWriter.h"

#include "common/ProgramFolder.h"
#include "viewer/browser/ContactExport.h"
#include "viewer/browser/ScanListing.h"
#include "viewer/main/UnitGlobal.h"

#include <QDateTime>
#include <QFileInfo>
#include <cstdio>

namespace zep::tool {
namespace {

// The listing options of the shared arguments; false with a usage error printed.
bool TakeListingOptions(const char* command, QStringList& args, QString& folder, browser::ListingOptions& options,
                        int& status) {
  // Each Take call removes its option from args, so after all of them only the folder should be
  // left.
  options.recursive = TakeFlag(args, "--recursive");
  bool filtered = false;
  options.filterText = TakeOption(args, "--filter", &filtered);
  options.filterOn = filtered;
  bool fieldsGiven = false;
  const QString fields = TakeOption(args, "--filter-fields", &fieldsGiven);
  if (fieldsGiven) {
    // Giving --filter-fields clears every field first, so only the listed fields are searched. For
    // example, "--filter-fields name,diag" turns on just name and diag.
    options.fields = {false, false, false, false, false};
    for (const QString& field : fields.split(u',', Qt::SkipEmptyParts)) {
      // Case and surrounding spaces are ignored, so " PatNr " matches patnr.
      const QString f = field.trimmed().toLower();
      if (f == QLatin1String("patnr")) options.fields.patNr = true;
      else if (f == QLatin1String("name")) options.fields.name = true;
      else if (f == QLatin1String("vorname")) options.fields.vorname = true;
      else if (f == QLatin1String("local")) options.fields.local = true;
      else if (f == QLatin1String("diag")) options.fields.diag = true;
      else {
        status = UsageError(command, "unknown filter field " + field + " (patnr, name, vorname, local, diag)");
        return false;
      }
    }
  }
  // Exactly one argument must remain, and it must not start with "--". An unknown option is left
  // over and caught here, and the message names the last leftover.
  if (args.size() != 1 || args.front().startsWith(QLatin1String("--"))) {
    status = UsageError(command, args.isEmpty() ? QStringLiteral("no FOLDER given") : "unexpected argument " + args.back());
    return false;
  }
  folder = args.front();
  // A trailing slash is dropped unless the folder is the bare "/". For example, "scans/" becomes
  // "scans".
  if (folder.size() > 1 && folder.endsWith(u'/')) folder.chop(1);
  return true;
}

// The unreadable handler prints each unreadable path to stderr and sets *failed. The listing
// carries on with the other files. The bool that failed points to must outlive every use of the
// returned events.
browser::FolderListing::Events ReportUnreadable(const char* command, bool* failed) {
  browser::FolderListing::Events events;
  events.unreadable = [command, failed](const QString& path) {
    std::fprintf(stderr, "zeptool %s: %s: cannot read the file\n", command, qPrintable(path));
    *failed = true;
  };
  return events;
}

// Writes one row as a JSON object: the file info's text fields in a fixed key order, then its
// size, its type and the name of the row's colour.
QByteArray RowJson(const browser::ScanRow& row) {
  const TFileInfo& r = row.info;
  JsonObjectWriter json;
  json.Text("FileName", r.FileName);
  json.Text("PatNr", r.PatNr);
  json.Text("Name", r.Name);
  json.Text("Vorname", r.Vorname);
  json.Text("Birthday", r.Birthday);
  json.Text("Sex", r.Sex);
  json.Text("Local", r.Local);
  json.Text("Diag", r.Diag);
  json.Text("Examiner", r.Examiner);
  json.Text("SkinType", r.SkinType);
  json.Text("Date", r.Date);
  json.Text("Time", r.Time);
  json.Text("Misc1", r.Misc1);
  json.Text("Misc2", r.Misc2);
  json.Text("Comment", r.Comment);
  json.Int("FileSize", r.FileSize);
  json.Int("Type", r.Type);
  json.Text("Colour", browser::ColourName(row.colour));
  return json.Finish();
}

// Prints every listed row as one JSON array. A usage error returns UsageError's status, and a path
// that is not a folder returns 1.
int List(const QStringList& arguments) {
  constexpr const char* kName = "list";
  QStringList args = arguments;
  QString folder;
  browser::ListingOptions options;
  int status = 0;
  if (!TakeListingOptions(kName, args, folder, options, status)) return status;
  if (!QFileInfo(folder).isDir()) {
    std::fprintf(stderr, "zeptool list: %s: not a folder\n", qPrintable(folder));
    return 1;
  }
  bool failed = false;
  const auto rows = browser::ListFolder(folder, options, ReportUnreadable(kName, &failed));
  QByteArray out = "[";
  // Each object starts on its own line, with ",\n" between rows. An empty listing prints "[]".
  for (std::size_t i = 0; i < rows.size(); ++i) out += (i ? ",\n" : "\n") + RowJson(rows[i]);
  out += rows.empty() ? "]" : "\n]";
  std::printf("%s\n", out.constData());
  // Unreadable files do not stop the listing, but they make the exit status 1.
  return failed ? 1 : 0;
}

// Runs the same listing as list but appends each row to a contact export file instead of printing
// it, then prints the path it wrote.
int ExportContacts(const QStringList& arguments) {
  constexpr const char* kName = "export-contacts";
  QStringList args = arguments;
  bool toFile = false;
  // -o is taken before the listing options, so its value is not left behind as a second folder
  // argument.
  QString target = TakeOption(args, "-o", &toFile);
  QString folder;
  browser::ListingOptions options;
  int status = 0;
  if (!TakeListingOptions(kName, args, folder, options, status)) return status;
  if (!QFileInfo(folder).isDir()) {
    std::fprintf(stderr, "zeptool export-contacts: %s: not a folder\n", qPrintable(folder));
    return 1;
  }
  // The settings supply the contact labels that the export is begun with.
  const TProgramSettings settings = LoadSettings(IniFile(Paths().settingsFile), Paths());
  // Without -o, the file name is built from the program folder and the current time.
  if (!toFile) target = browser::ContactExportFileName(ProgramFolder(), QDateTime::currentDateTime());
  browser::ContactExport exporter;
  // Begin runs before the folder is read, so a file that cannot be opened fails before any listing
  // work.
  if (!exporter.Begin(target, browser::ContactLabelsFrom(settings))) {
    std::fprintf(stderr, "zeptool export-contacts: %s\n",
                 qPrintable(browser::ContactExportErrorText(target).replace(u'\r', u' ')));
    return 1;
  }
  bool failed = false;
  browser::FolderListing::Events events = ReportUnreadable(kName, &failed);
  // Each row is appended as the listing adds it, so the rows that ListFolder returns are not
  // needed here.
  events.rowAdded = [&](const browser::ScanRow& row) { exporter.Append(row); };
  browser::ListFolder(folder, options, events);
  // The path is printed even when some files were unreadable. In that case the exit status is
  // still 1.
  std::printf("%s\n", qPrintable(target));
  return failed ? 1 : 0;
}

// The call runs as a namespace-scope initialiser, so it happens during this file's static
// initialisation.
const bool listRegistered = Register(
    {"list", "list FOLDER [--recursive] [--filter TEXT] [--filter-fields F,...]",
     "prints the scan list of FOLDER as the scan browser shows it, one JSON object per row (placeholder row "
     "included); --filter-fields takes patnr, name, vorname, local, diag (default patnr,name,vorname,diag)",
     List});

const bool exportRegistered = Register(
    {"export-contacts", "export-contacts FOLDER [--recursive] [--filter TEXT] [--filter-fields F,...] [-o FILE]",
     "writes the contact details of every scan of that listing to Contact_Details_<time>.txt in the program "
     "folder, or to FILE, and prints the path written",
     ExportContacts});

}  // namespace
}  // namespace zep::tool
