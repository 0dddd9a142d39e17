// The scan list: which files are listed, their columns, the patient log, the filter, colours,
// placeholder rows, sub-folders, and the contact export's bytes.
#include "viewer/browser/BrowserModel.h"
#include "viewer/browser/ContactExport.h"
#include "viewer/browser/ScanListing.h"
#include "viewer/browser/ScanOperations.h"
#include "viewer/data/ListData.h"
#include "viewer/data/tests/Fixtures.h"

#include "common/IniFile.h"
#include "testing/FakeDialogs.h"
#include "viewer/data/PicInfo.h"
#include "viewer/main/UnitGlobal.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace zep;
using namespace zep::browser;
using zep::test::FileImage;

namespace {

// A scan file of the given size with its patient columns in the header.
struct HeaderFields {
  // Every field defaults to empty, so tests can set only the fields they need through designated
  // initialisers.
  QString patNr = {}, name = {}, vorname = {}, birthday = {}, sex = {}, local = {}, diag = {}, examiner = {},
          date = {}, time = {}, skinType = {};
};

// Each field is written at its layout offset in a 255-byte slot. The skin type is written only
// when the file is long enough to hold it, so a 397575-byte scan has none.
FileImage NewHeader(qint64 size, const HeaderFields& f) {
  FileImage image(size);
  image.Text(layout::kPatNr, 255, f.patNr).Text(layout::kName, 255, f.name).Text(layout::kVorname, 255, f.vorname);
  image.Text(layout::kBirthday, 255, f.birthday).Text(layout::kSex, 255, f.sex).Text(layout::kLocal, 255, f.local);
  image.Text(layout::kDiag, 255, f.diag).Text(layout::kExaminer, 255, f.examiner);
  image.Text(layout::kDate, 255, f.date).Text(layout::kTime, 255, f.time);
  if (size > layout::kSkinType + 255) image.Text(layout::kSkinType, 255, f.skinType);
  return image;
}

// On a failed open, the ASSERT ends only this helper; gtest still records the failure for the
// test.
void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  file.write(bytes);
}

void WriteScan(const QString& path, const HeaderFields& f, qint64 size = layout::kScanFileSize) {
  Write(path, NewHeader(size, f).bytes);
}

// Writes sections 0 to entries, which is entries+1 sections. Only the highest-numbered section
// carries the given name; the earlier ones are named Alt0, Alt1 and so on. A listing that shows
// the given name has therefore picked the newest entry. The other fields are the same in every
// section.
void WriteLog(const QString& scanPath, int entries, const QString& name) {
  IniFile log(scanPath + ".log");
  for (int n = 0; n <= entries; ++n) {
    const QString section = QString::number(n);
    log.WriteString(section, "Name", n == entries ? name : QStringLiteral("Alt%1").arg(n));
    log.WriteString(section, "Vorname", "Vera");
    log.WriteString(section, "Pat-Nr.", "L-77");
    log.WriteString(section, "Local", "Stirn");
    log.WriteString(section, "Misc1", "Info eins");
    log.WriteString(section, "Comment", "Bemerkt");
    log.WriteString(section, "SkinType", "III");
  }
}

QStringList Names(const std::vector<ScanRow>& rows) {
  QStringList names;
  for (const auto& r : rows) names << r.info.Name;
  return names;
}

// Each test gets a fresh temporary folder, which QTemporaryDir removes when the fixture is
// destroyed.
class BrowserTest : public ::testing::Test {
 protected:
  QString Path(const QString& relative) const { return dir.path() + u'/' + relative; }
  void MakeFolder(const QString& relative) const { ASSERT_TRUE(QDir().mkpath(Path(relative))); }
  QTemporaryDir dir;
};

// ---- list data of one file ----

TEST_F(BrowserTest, ListDataFromEachHeaderKind) {
  const HeaderFields f{"P-1", "Müller", "Anna", "01.02.1960", "W", "Arm", "Naevus", "Dr. K", "03.04.2020",
                       "10:11:12", "II"};
  WriteScan(Path("new.d4w"), f);
  // Too short for the skin type field, so the reader reports "n.a." for it below.
  WriteScan(Path("v0.d4w"), f, 397575);  // before the skin group field existed
  // Same header as new.d4w but an upper-case extension; the case table expects it not to be
  // listed.
  WriteScan(Path("upper.D4W"), f);
  // Old layout: OEM texts one after the other (0x81 is "ü" in code page 850).
  FileImage old(131307);
  old.Bytes(2, 26, "M\x81ller").Bytes(28, 16, "Otto").Bytes(44, 16, "1.1.50").Bytes(60, 81, "Bein");
  old.Bytes(141, 74, "Befund").Bytes(223, 2, "M");
  Write(Path("old.any"), old.bytes);
  // One byte shorter than the old layout, with the later fields one byte earlier. The expected
  // Name comes from the reader, not from the file.
  FileImage zep20(131306);
  zep20.Bytes(28, 16, "Eva").Bytes(141, 73, "Kurz").Bytes(222, 2, "W");
  Write(Path("zep20.bin"), zep20.bytes);

  struct Case {
    const char* file;
    data::ListDataResult result;
    std::uint8_t type;
    QString name, vorname, sex, diag, examiner, date, skinType;
  };
  const Case cases[] = {
      {"new.d4w", data::ListDataResult::Read, ScanType::Scan, "Müller", "Anna", "W", "Naevus", "Dr. K", "03.04.2020", "II"},
      {"v0.d4w", data::ListDataResult::Read, ScanType::Scan, "Müller", "Anna", "W", "Naevus", "Dr. K", "03.04.2020", "n.a."},
      {"upper.D4W", data::ListDataResult::NotListed, ScanType::NotAScan, "", "", "", "", "", "", ""},
      {"old.any", data::ListDataResult::Read, ScanType::OldFormat, "Müller", "Otto", "M", "Befund", "", "", ""},
      {"zep20.bin", data::ListDataResult::Read, ScanType::OldFormat, "alter ZEP20 Scan", "Eva", "W", "Kurz", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const QString path = Path(c.file);
    TFileInfo record;
    // The size passed in is the file's real size; the reader chooses the header kind by it.
    EXPECT_EQ(data::ReadListData(path, QFileInfo(path).size(), record), c.result);
    EXPECT_EQ(record.Type, c.type);
    EXPECT_EQ(record.FileName, path);
    EXPECT_EQ(record.Name, c.name);
    EXPECT_EQ(record.Vorname, c.vorname);
    EXPECT_EQ(record.Sex, c.sex);
    EXPECT_EQ(record.Diag, c.diag);
    EXPECT_EQ(record.Examiner, c.examiner);
    EXPECT_EQ(record.Date, c.date);
    EXPECT_EQ(record.SkinType, c.skinType);
  }
}

// The FIFO has size 0 but is read as if it had a scan's size, and the result must be Unreadable
// rather than a blocked open. In the folder listing it yields no row, so only the placeholder is
// shown.
TEST_F(BrowserTest, AFifoOfAnyNameIsNeverWaitedOn) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe.d4w")).constData(), 0600), 0);
  TFileInfo record;
  // Listed by a size it does not have, the FIFO must still not block the open.
  EXPECT_EQ(data::ReadListData(Path("pipe.d4w"), layout::kScanFileSize, record), data::ListDataResult::Unreadable);
  EXPECT_EQ(Names(ListFolder(dir.path(), {})), QStringList{PlaceholderText()});
}

// ---- one folder ----

TEST_F(BrowserTest, RowsInCaseInsensitiveNameOrderWithLogOverrideAndColours) {
  WriteScan(Path("b.d4w"), {.name = "Bert", .skinType = "I"});
  WriteScan(Path("A.d4w"), {.name = "Anton"});
  WriteScan(Path("c.d4w"), {.name = "Cäsar"});
  WriteScan(Path("d.d4w"), {.name = "Dora"});
  // A file of the series size. It is listed as the last row, after d.d4w, with an empty name, type
  // Series and colour Blue.
  Write(Path("series.3d4"), QByteArray(3937029, '\0'));
  Write(Path("notes.txt"), "x");
  // The companions choose the colours. A with an X file is Red. c with a scan-loop frame is
  // Purple. d with both is Fuchsia. b with neither is Text.
  Write(Path("A.d4wX"), "x");
  Write(Path("c.d4wSL1"), "x");
  Write(Path("d.d4wX"), "x");
  Write(Path("d.d4wSL1"), "x");
  // Two older log entries plus the newest one, named Berta; Berta replaces the header name Bert in
  // the listing.
  WriteLog(Path("b.d4w"), 2, "Berta");

  const auto rows = ListFolder(dir.path(), {});
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(Names(rows), (QStringList{"Anton", "Berta", "Cäsar", "Dora", ""}));
  EXPECT_EQ(rows[0].colour, RowColour::Red);
  EXPECT_EQ(rows[1].colour, RowColour::Text);
  EXPECT_EQ(rows[2].colour, RowColour::Purple);
  EXPECT_EQ(rows[3].colour, RowColour::Fuchsia);
  EXPECT_EQ(rows[4].colour, RowColour::Blue);
  EXPECT_EQ(rows[4].info.Type, ScanType::Series);
  // The newest log entry gives the patient columns; the file gives name, size, type, date, time.
  EXPECT_EQ(rows[1].info.PatNr, "L-77");
  EXPECT_EQ(rows[1].info.Local, "Stirn");
  EXPECT_EQ(rows[1].info.Misc1, "Info eins");
  EXPECT_EQ(rows[1].info.Comment, "Bemerkt");
  EXPECT_EQ(rows[1].info.SkinType, "III");
  EXPECT_EQ(rows[1].info.FileSize, static_cast<std::uint32_t>(layout::kScanFileSize));
  // A has no patient log, so the log-only column stays empty.
  EXPECT_TRUE(rows[0].info.Misc1.isEmpty());
  EXPECT_EQ(rows[0].info.FileName, Path("A.d4w"));
}

// Covers three cases: a folder with nothing in it, one with only non-listed files (including a
// scan-sized file with an upper-case extension), and a folder that does not exist. Each ends with
// one placeholder row and a total of 0.
TEST_F(BrowserTest, PlaceholderForFoldersWithoutScans) {
  MakeFolder("empty");
  MakeFolder("others");
  Write(Path("others/readme.txt"), "x");
  Write(Path("others/big.D4W"), QByteArray(layout::kScanFileSize, '\0'));
  for (const char* folder : {"empty", "others", "gone"}) {
    SCOPED_TRACE(folder);
    FolderListing listing(Path(folder), {});
    listing.RunToEnd();
    ASSERT_EQ(listing.Rows().size(), 1u);
    EXPECT_TRUE(listing.Rows()[0].placeholder);
    EXPECT_EQ(listing.Rows()[0].info.Name, "Kein Scan gefunden.");
    EXPECT_EQ(ScanCountText(listing.Total()), "0 Scans");
  }
}

// The filter is ticked in every case. Only the text and the ticked fields change.
TEST_F(BrowserTest, FilterRules) {
  WriteScan(Path("1.d4w"), {.patNr = "ab-12", .name = "ÖZTÜRK", .vorname = "Ali", .local = "Rücken", .diag = "Basaliom"});
  WriteScan(Path("2.d4w"), {.patNr = "X9", .name = "Weber", .vorname = "Eva", .local = "Wange", .diag = "Naevus"});
  WriteScan(Path("3.d4w"), {.patNr = "X10", .name = "Header", .vorname = "Hans"});
  WriteLog(Path("3.d4w"), 1, "Logname");

  struct Case {
    const char* text;
    FilterFields fields;
    QStringList names;
  };
  // The default ticks: patient number, name, first name and diagnosis on, localisation off.
  const FilterFields initial;
  FilterFields withLocal;
  withLocal.local = true;
  // Example: "öztürk" becomes "öZTüRK" after FilterKey, because only ASCII letters are
  // upper-cased. It does not equal "ÖZTÜRK", so only the placeholder remains.
  const Case cases[] = {
      {"AB-1", initial, {"ÖZTÜRK"}},           // patient number, case ignored for ASCII
      {"öztürk", initial, {"Kein Scan gefunden."}},  // umlauts are not upper-cased
      {"ÖZT", initial, {"ÖZTÜRK"}},
      {"wange", initial, {"Kein Scan gefunden."}},   // localisation only when ticked
      {"wange", withLocal, {"Weber"}},
      {"naev", initial, {"Weber"}},
      {"LOGNAME", initial, {"Logname"}},       // the patient log's names, not the header's
      {"HEADER", initial, {"Kein Scan gefunden."}},
      {"", initial, {"ÖZTÜRK", "Weber", "Logname"}},  // an empty text lists everything
      {"zzz", initial, {"Kein Scan gefunden."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ListingOptions options;
    options.filterOn = true;
    options.filterText = c.text;
    options.fields = c.fields;
    EXPECT_EQ(Names(ListFolder(dir.path(), options)), c.names);
  }
}

// ---- sub-folders ----

TEST_F(BrowserTest, RecursionListsEveryLevelOnceWithTotals) {
  // The sub-folders A and b are listed in case-insensitive order, and b's own sub-folder deep
  // comes after b's files. The rows are therefore Eins, Zwei, Drei.
  MakeFolder("top/b/deep");
  MakeFolder("top/A");
  WriteScan(Path("top/b/deep/3.d4w"), {.name = "Drei"});
  WriteScan(Path("top/b/2.d4w"), {.name = "Zwei"});
  WriteScan(Path("top/A/1.d4w"), {.name = "Eins"});
  // A link back up must not make the listing go round for ever.
  ASSERT_EQ(::symlink(QFile::encodeName(Path("top")).constData(), QFile::encodeName(Path("top/b/loop")).constData()), 0);

  ListingOptions options;
  options.recursive = true;
  FolderListing listing(Path("top"), options);
  // A single step is enough to enter the sub-folder counting phase.
  listing.Step(1);
  EXPECT_TRUE(listing.CountingSubfolders());
  listing.RunToEnd();
  EXPECT_EQ(Names(listing.Rows()), (QStringList{"Eins", "Zwei", "Drei"}));
  EXPECT_EQ(listing.Total(), 3);
  EXPECT_EQ(listing.SubfoldersToVisit(), 0);

  // Without recursion only the folder itself: here no scans, so the placeholder.
  EXPECT_EQ(Names(ListFolder(Path("top"), {})), QStringList{PlaceholderText()});
}

// Several sub-folders without scans still end with a single placeholder row for the whole listing.
TEST_F(BrowserTest, RecursionWithoutAnyScanEndsWithOnePlaceholder) {
  MakeFolder("top/a");
  MakeFolder("top/b");
  ListingOptions options;
  options.recursive = true;
  EXPECT_EQ(Names(ListFolder(Path("top"), options)), QStringList{PlaceholderText()});
}

TEST_F(BrowserTest, FilesAndFoldersThatVanishOrCannotBeNamedAreSkipped) {
  MakeFolder("top/sub");
  WriteScan(Path("top/1.d4w"), {.name = "Eins"});
  WriteScan(Path("top/2.d4w"), {.name = "Zwei"});
  WriteScan(Path("top/sub/3.d4w"), {.name = "Drei"});
  // A name that is not valid UTF-8 cannot be opened again by its decoded name.
  const QByteArray badName = QFile::encodeName(Path("top/")) + "x\xff.d4w";
  // The file is created with raw bytes because a QString path could not carry the invalid byte. It
  // produces neither a row nor an unreadable report.
  FILE* raw = ::fopen(badName.constData(), "wb");
  ASSERT_NE(raw, nullptr);
  ::fclose(raw);

  QStringList unreadable;
  ListingOptions options;
  options.recursive = true;
  // The first event is left empty. Only the unreadable paths are collected.
  FolderListing listing(Path("top"), options, {{}, [&](const QString& p) { unreadable << p; }});
  while (listing.CountingSubfolders()) ASSERT_FALSE(listing.Step(1));
  ASSERT_EQ(listing.CurrentFolder(), Path("top"));
  // The folder is read; now its first scan and the sub-folder disappear.
  ASSERT_TRUE(QFile::remove(Path("top/1.d4w")));
  ASSERT_TRUE(QDir(Path("top/sub")).removeRecursively());
  listing.RunToEnd();
  EXPECT_EQ(unreadable, QStringList{Path("top/1.d4w")});
  EXPECT_EQ(Names(listing.Rows()), (QStringList{"Zwei", PlaceholderText()}));
  EXPECT_EQ(listing.Total(), 1);
  ::unlink(badName.constData());
}

// Two sub-folders, one scan each, to check that the second is never reached after the cancel.
TEST_F(BrowserTest, CancelStopsAtOnceAndKeepsTheRows) {
  MakeFolder("top/a");
  MakeFolder("top/b");
  WriteScan(Path("top/a/1.d4w"), {.name = "Eins"});
  WriteScan(Path("top/b/2.d4w"), {.name = "Zwei"});
  ListingOptions options;
  options.recursive = true;
  FolderListing listing(Path("top"), options);
  while (listing.Rows().empty()) ASSERT_FALSE(listing.Step(1));
  listing.Cancel();
  // After Cancel, Step reports completion at once and b is never read.
  EXPECT_TRUE(listing.Step());
  EXPECT_EQ(Names(listing.Rows()), QStringList{"Eins"});
}

// ---- contact export ----

TEST_F(BrowserTest, ContactExportBytes) {
  // The tab in the first name and the CR LF in the localisation each become spaces in the export.
  // "Grün" is written as a single byte 0xFC.
  WriteScan(Path("1.d4w"), {.patNr = "7", .name = "Grün", .vorname = "Li\tna", .birthday = "1.1.90", .sex = "W",
                            .local = "Arm\r\nlinks", .diag = "Keine", .examiner = "Dr. X", .skinType = "II"});
  // Too short for the skin type, so its Skin Group column reads "n.a.".
  WriteScan(Path("2.d4w"), {.name = "Alt"}, 397575);
  // Eight labels are given, yet the header line has nine columns: "Skin Group:" is added after the
  // sex column.
  ContactLabels labels{"Pat-Nr.:", "Name:", "Vorname:", "Geburtstag:", "Geschlecht:", "Lokalisation:", "Untersucher:",
                       "Diagnose:"};
  ContactExport exporter;
  ASSERT_TRUE(exporter.Begin(Path("out.txt"), labels));
  FolderListing::Events events;
  // The exporter writes each row as the listing adds it, so the export follows the listing order.
  events.rowAdded = [&](const ScanRow& row) { exporter.Append(row); };
  ListFolder(dir.path(), {}, events);
  const QByteArray expected =
      "ZEP-Kutoscan\t- Contact Details -\thrx GmbH\r\n"
      "Pat-Nr.:\tName:\tVorname:\tGeburtstag:\tGeschlecht:\tSkin Group:\tLokalisation:\tUntersucher:\tDiagnose:\t\r\n"
      "7 \tGr\xfcn \tLi na \t1.1.90 \tW \tII \tArm  links \tDr. X \tKeine \r\n"
      " \tAlt \t \t \t \tn.a. \t \t \t \r\n";
  EXPECT_EQ(test::ReadFile(Path("out.txt")), expected);

  // A folder without scans: the header lines only, the placeholder writes nothing.
  MakeFolder("none");
  ASSERT_TRUE(exporter.Begin(Path("none.txt"), labels));
  ListFolder(Path("none"), {}, events);
  // The expected text is cut before the first data line, leaving only the two header lines.
  EXPECT_EQ(test::ReadFile(Path("none.txt")), expected.left(expected.indexOf("7 \t")));
  // Begin fails when the target folder does not exist.
  EXPECT_FALSE(exporter.Begin(Path("missing/x.txt"), labels));
  // The timestamp goes into the file name as date and time with hyphens: 2026-01-02_03-04-05.
  EXPECT_EQ(ContactExportFileName("/p", QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))),
            "/p/Contact_Details_2026-01-02_03-04-05.txt");
}

}  // namespace

// ---- scan operations ----

namespace {

class ScanOperationsTest : public BrowserTest {};

TEST_F(ScanOperationsTest, DeletingAScanTakesExactlyItsCompanions) {
  const QString scan = Path("s.d4w");
  WriteScan(scan, {.name = "S"});
  // .jpg, 1.jpg and 2.jpg, SL1 to SL3 and .log are all companion suffixes, so all of them go.
  for (const char* suffix : {".log", "SL1", "SL2", "SL3", "1.jpg", "2.jpg", ".jpg"}) Write(scan + suffix, "x");
  WriteScan(Path("other.d4w"), {.name = "O"});
  // ".txt" is not a companion suffix, so this file stays.
  Write(Path("s.d4w.txt"), "measurement export stays");
  // A companion that cannot be deleted is reported with its prefix and the rest still goes.
  MakeFolder("s.d4wX");
  Write(Path("s.d4wX/inside"), "x");
  MakeFolder("s.d4wSL4");
  Write(Path("s.d4wSL4/inside"), "x");

  FakeDialogs dialogs;
  EXPECT_TRUE(DeleteScanWithCompanions(scan, dialogs));
  QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
  EXPECT_EQ(left, (QStringList{"other.d4w", "s.d4w.txt", "s.d4wSL4", "s.d4wX"}));
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error),
            (QStringList{"X-File: Fehler beim Loeschen des Scans.\rBitte versuchen Sie es erneut.",
                         "ScanLoop-File (4) :Fehler beim Loeschen des Scans.\rBitte versuchen Sie es erneut."}));

  // A scan that cannot be deleted stops the operation with the error box.
  FakeDialogs again;
  EXPECT_FALSE(DeleteScanWithCompanions(Path("missing.d4w"), again));
  // When the scan file itself fails, the error has no prefix and no companion is tried.
  EXPECT_EQ(again.Texts(), QStringList{DeleteErrorText()});
}

TEST_F(ScanOperationsTest, SaveAsCopiesCompanionsAndNeverOverwrites) {
  const QString scan = Path("a.d4w");
  WriteScan(scan, {.name = "A"});
  Write(scan + ".log", "log");
  Write(scan + "SL1", "frame");
  Write(scan + "1.jpg", "picture");
  EXPECT_TRUE(CopyScanWithCompanions(scan, Path("b.d4w")));
  for (const char* suffix : {"", ".log", "SL1", "1.jpg"})
    EXPECT_EQ(test::ReadFile(Path("b.d4w") + suffix), test::ReadFile(scan + suffix)) << suffix;

  Write(Path("c.d4w"), "someone else's");
  // The scan copy does not overwrite c.d4w, so it fails and no companion is copied after it.
  EXPECT_FALSE(CopyScanWithCompanions(scan, Path("c.d4w")));
  EXPECT_EQ(test::ReadFile(Path("c.d4w")), "someone else's");
  EXPECT_FALSE(QFileInfo::exists(Path("c.d4w.log")));
}

TEST(ScanOperations, OpenScansTitleColoursAndRefusals) {
  OpenScans open;
  // These two paths differ only in case, so they become the same lower-cased key, stored twice.
  open.Add("/D/Scan.d4w");
  open.Add("/d/scan.d4w");
  open.Add("/a.3d4");
  EXPECT_TRUE(open.Contains("/d/SCAN.D4W"));
  open.Remove("/d/scan.d4w");
  EXPECT_TRUE(open.Contains("/d/scan.d4w"));  // one occurrence was taken, one stays
  // Removes the second occurrence of that key, leaving only /a.3d4, hence a count of 1.
  open.Remove("/D/scan.D4W");
  EXPECT_FALSE(open.Contains("/d/scan.d4w"));
  EXPECT_EQ(open.Count(), 1);

  TPicInfo pic;
  pic.Date = "01.02.2026";
  pic.Time = "10:11:12";
  // A 31-character diagnosis is cut to 30 characters plus "...". The 30-character localisation
  // stays whole, and the time keeps hh:mm.
  pic.Diag = QString(31, u'd');
  pic.Local = QString(30, u'l');
  EXPECT_EQ(ViewerTitle(pic), "01.02.2026 / 10:11 / " + QString(30, u'd') + "... / " + QString(30, u'l'));
  EXPECT_TRUE(ViewerLimitText().contains("(50)"));

  std::vector<int> steps{0};
  for (int i = 0; i < 8; ++i) steps.push_back(NextColourScale(steps.back()));
  EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 0, 1}));
  EXPECT_EQ(RightClickColourScale(6), 4);
  EXPECT_EQ(RightClickColourScale(4), 6);
  EXPECT_EQ(RightClickColourScale(0), 6);

  // A trailing separator on the setting does not matter after cleanPath. An empty data path never
  // matches.
  EXPECT_TRUE(IsStandardDataFolder("/home/u/Data", "/home/u/Data/"));
  EXPECT_FALSE(IsStandardDataFolder("/home/u/Data/sub", "/home/u/Data"));
  EXPECT_FALSE(IsStandardDataFolder("/x", ""));
}

}  // namespace

// ---- the browser's UI model ----

namespace {

class BrowserModelTest : public BrowserTest {
 protected:
  // The date display setting starts off, so the two header clicks below go to true and then back
  // to false.
  BrowserModelTest() { settings.VSTDatumsanzeige = false; }
  // The listing in slices, as the window's event loop runs it.
  void WaitForListing() {
    // Each processEvents round lets the model run a slice of the listing. The 10000-round cap
    // turns a listing that never ends into a failure instead of a hang.
    for (int i = 0; i < 10000 && model.Listing(); ++i) QCoreApplication::processEvents();
    ASSERT_FALSE(model.Listing());
  }
  int argc = 1;
  char name[5] = "test";
  char* argv[2] = {name, nullptr};
  // The application is declared before the model and the tester, so it is constructed before them
  // and destroyed after them.
  QCoreApplication app{argc, argv};
  TProgramSettings settings;
  FakeDialogs dialogs;
  int saves = 0;
  // The callback counts how often the model asks for the settings to be saved.
  BrowserModel model{settings, dialogs, [this] { ++saves; }};
  QAbstractItemModelTester tester{model.List(), QAbstractItemModelTester::FailureReportingMode::Warning};
};

TEST_F(BrowserModelTest, ListsInSlicesFocusesTheFirstRowAndCountsInTheTooltip) {
  // Zero-padded names, s000 to s149, make the name order the same as the numeric order, so row 120
  // is s120.d4w.
  for (int i = 0; i < 150; ++i) WriteScan(Path(QStringLiteral("s%1.d4w").arg(i, 3, 10, QChar(u'0'))), {.name = "N"});
  std::vector<int> focused;
  QObject::connect(&model, &BrowserModel::focusChanged, [&](int row) { focused.push_back(row); });
  model.FolderChosen(dir.path());
  EXPECT_EQ(settings.LastPath, dir.path());
  EXPECT_TRUE(model.Listing());
  // Right after FolderChosen, nothing has been listed yet, so the tooltip still counts 0.
  EXPECT_EQ(model.Tooltip(), "0 Scans");
  WaitForListing();
  EXPECT_EQ(model.List()->Count(), 150);
  EXPECT_EQ(model.Tooltip(), "150 Scans");
  // Focus is announced once, for the first row, not for every row added.
  EXPECT_EQ(focused, std::vector<int>{0});
  EXPECT_EQ(model.Focused()->info.FileName, Path("s000.d4w"));
  EXPECT_EQ(model.List()->data(model.List()->index(0, kColFileName), Qt::DisplayRole).toString(), Path("s000.d4w"));
  EXPECT_TRUE(model.FindRow(Path("s120.d4w")));
  EXPECT_EQ(model.FocusedRow(), 120);
  // FindRow compares paths with their case, unlike OpenScans, which lower-cases them.
  EXPECT_FALSE(model.FindRow(Path("S120.d4w")));
}

TEST_F(BrowserModelTest, FilterRecursionAndCancel) {
  MakeFolder("sub");
  WriteScan(Path("a.d4w"), {.name = "Alpha"});
  WriteScan(Path("sub/b.d4w"), {.name = "Beta"});
  auto names = [&] {
    QStringList list;
    for (int i = 0; i < model.List()->Count(); ++i) list << model.List()->Row(i)->info.Name;
    return list;
  };
  model.ListFolder(dir.path());
  model.RunListing();
  EXPECT_EQ(names(), QStringList{"Alpha"});

  model.SetFilterText("bet");
  // Enter in the filter field does not relist while the "Filter:" box is unticked.
  model.FilterEnter();  // "Filter:" not ticked: nothing happens
  EXPECT_FALSE(model.Listing());
  model.SetRecursive(true);
  // The sub-folder counter is shown while the recursive listing waits to run and is hidden once it
  // has finished.
  EXPECT_TRUE(model.CounterVisible());
  model.RunListing();
  EXPECT_FALSE(model.CounterVisible());
  EXPECT_EQ(names(), (QStringList{"Alpha", "Beta"}));
  EXPECT_EQ(model.Tooltip(), "2 Scans");
  model.SetFilterOn(true);
  model.RunListing();
  EXPECT_EQ(names(), QStringList{"Beta"});

  // "Abbrechen" during the sub-folder listing: the folder alone, recursion switched off.
  model.SetFilterOn(false);
  // Cancelling the sub-folder listing also switches recursion off, so the next run lists the
  // folder alone.
  model.CancelSubfolders();
  EXPECT_FALSE(model.Recursive());
  model.RunListing();
  EXPECT_EQ(names(), QStringList{"Alpha"});
  EXPECT_EQ(model.List()->headerData(kColName, Qt::Horizontal, Qt::DisplayRole).toString(), "Name");
  // With custom labels on, the name column takes its label from the settings. The file name column
  // keeps its fixed title.
  settings.EigeneLabels = true;
  settings.LabelName = "Nachname:";
  EXPECT_EQ(model.List()->headerData(kColName, Qt::Horizontal, Qt::DisplayRole).toString(), "Nachname:");
  EXPECT_EQ(model.List()->headerData(kColFileName, Qt::Horizontal, Qt::DisplayRole).toString(), "Dateiname");
}

TEST_F(BrowserModelTest, UnreadableFilesAreReportedAndTheListingGoesOn) {
  WriteScan(Path("a.d4w"), {.name = "Alpha"});
  WriteScan(Path("b.d4w"), {.name = "Beta"});
  // Only the entry list is read here. Removing a.d4w before the slices run makes its read fail,
  // which brings up the file-access error once.
  model.ListFolder(dir.path());  // the folder's entries are read now, the files later
  ASSERT_TRUE(QFile::remove(Path("a.d4w")));
  WaitForListing();
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error), QStringList{FileAccessErrorText()});
  EXPECT_EQ(model.List()->Count(), 1);
  EXPECT_EQ(model.Tooltip(), "1 Scans");
}

TEST_F(BrowserModelTest, DateColumnPlaceIsSavedAtOnce) {
  std::vector<bool> moves;
  QObject::connect(&model, &BrowserModel::dateColumnMoved, [&](bool first) { moves.push_back(first); });
  // Each click flips the date column's place, emits the new place and asks for a save: two clicks
  // give true, then false, and two saves.
  model.HeaderClicked();
  model.HeaderClicked();
  EXPECT_EQ(moves, (std::vector<bool>{true, false}));
  EXPECT_FALSE(settings.VSTDatumsanzeige);
  EXPECT_EQ(saves, 2);
}

TEST_F(BrowserModelTest, ContactExportRidesOnOneListingOnly) {
  WriteScan(Path("a.d4w"), {.patNr = "1", .name = "Alpha"});
  model.ListFolder(dir.path());
  model.RunListing();
  MakeFolder("program");
  QString written;
  QObject::connect(&model, &BrowserModel::exportFinished, [&](const QString& p) { written = p; });
  // Starting the export sets it to ride on the next listing; finishing that listing writes the
  // file and announces its path.
  ASSERT_TRUE(model.ExportContacts(Path("program"), QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9))));
  EXPECT_TRUE(model.ExportActive());
  model.RunListing();
  EXPECT_FALSE(model.ExportActive());
  EXPECT_EQ(written, Path("program/Contact_Details_2026-05-06_07-08-09.txt"));
  const QByteArray once = test::ReadFile(written);
  EXPECT_TRUE(once.endsWith("\r\n1 \tAlpha \t \t \t \t \t \t \t \r\n")) << once.constData();
  // A later listing must not append to the export again, so the file stays byte for byte the same.
  model.Relist();
  model.RunListing();
  EXPECT_EQ(test::ReadFile(written), once);

  // The export fails at once with one error, and no listing is started for it.
  EXPECT_FALSE(model.ExportContacts(Path("no/such/folder"), QDateTime::currentDateTime()));
  EXPECT_EQ(dialogs.Texts(FakeDialogs::Kind::Error).size(), 1);
  EXPECT_FALSE(model.Listing());
}

}  // namespace

namespace {
// Example: after upper-casing, "A_B" comes after "AZB" because '_' sorts after 'Z'. In a
// lower-case comparison it would come before "azb". "AB" comes before "AB2" as its prefix.
TEST_F(BrowserTest, OrderIsWindowsUpperCaseOrder) {
  for (const char* name : {"a_b.d4w", "aZb.d4w", "Ab.d4w", "ab2.d4w"}) WriteScan(Path(name), {.name = name});
  EXPECT_EQ(Names(ListFolder(dir.path(), {})), (QStringList{"Ab.d4w", "ab2.d4w", "aZb.d4w", "a_b.d4w"}));
}
}  // namespace
