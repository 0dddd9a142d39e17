/*
 * Writes the contour read-outs to text files in the ANSI code page. The header and the record are
 * both encoded before any file is opened, so a text the code page cannot hold leaves every file
 * untouched and shows two errors. A collective file gets the header written over its first bytes
 * and the record appended at its end. The single file beside the scan is written whole. Each
 * failure shows the file's own error text and returns false.
 */
#include "viewer/analysis/ContourFiles.h"

#include "common/Dialogs.h"
#include "common/LegacyText.h"
#include "viewer/analysis/Contour.h"
#include "viewer/data/PicInfo.h"
#include "viewer/data/SlotIO.h"

#include <QFile>
#include <QSaveFile>

namespace zep::analysis {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Header and record in the ANSI code page; a text it cannot hold is named, then the file's
// error follows and nothing is written.
bool Encode(const QString& text, const QString& failure, IDialogs& dialogs, QByteArray& bytes) {
  // An empty result means the text holds a character the code page lacks; the first error names
  // that text, the second is the caller's failure text.
  const auto encoded = ToAnsi(text);
  if (!encoded) {
    dialogs.Error(data::UnencodableText(Unencodable(CodePage::Ansi, text)));
    dialogs.Error(failure);
    return false;
  }
  bytes = *encoded;
  return true;
}

bool SaveCollective(const QString& path, const QString& failure, const TPicInfo& record,
                    const ContourPanelTexts& texts, IDialogs& dialogs) {
  QByteArray header, entry;
  // The record is encoded only once the header has succeeded, so a failing header gives just its
  // own two errors.
  if (!Encode(ContourHeader(), failure, dialogs, header) || !Encode(ContourRecord(record, texts), failure, dialogs, entry))
    return false;
  QFile file(path);
  // ReadWrite creates a missing file and keeps an existing one's content. The constant header
  // rewrites the same bytes at the start, then the seek to the end appends the record. The chain
  // stops at the first failing step.
  const bool ok = file.open(QIODevice::ReadWrite) && file.seek(0) && file.write(header) == header.size() &&
                  file.seek(file.size()) && file.write(entry) == entry.size() && file.flush();
  // The file is closed before the error shows, whether or not a step failed.
  file.close();
  if (!ok) dialogs.Error(failure);
  return ok;
}

}  // namespace

void ApplyReadouts(ContourPanelTexts& t, const ContourReadouts& r) {
  t.LblHautdickeWert = r.LblHautdickeWert;
  t.LblHautdickeMaxWert = r.LblHautdickeMaxWert;
  t.LblHautdickeMinWert = r.LblHautdickeMinWert;
  t.LblKonturLaengeWert = r.LblKonturLaengeWert;
  t.LblKonturL = r.LblKonturL;
  // A display mode without a text leaves the previous dermis density in place.
  if (r.LblDermisDichteWert) t.LblDermisDichteWert = *r.LblDermisDichteWert;
  t.LabelDichtefaktor = r.LabelDichtefaktor;
  t.LabelVonWert = r.LabelVonWert;
  t.LabelBisWert = r.LabelBisWert;
}

QString ContourHeader() {
  return QStringLiteral("ZEP Kutoscan\t- Contour-Measurements -\thrx Veltaro GmbH") + kCrLf +
         QStringLiteral("Patient-Nr.\tName\tDate\tTime\tSkin thickness\tMax. skin thickness\tMin. skin thickness\t"
                        "Contour length\tDermis density\tDensity factor (Dermis)\tDensity factor from\t"
                        "Density factor to\tSensitivity left\tSensitivity right\tScan file") +
         kCrLf;
}

QString ContourRecord(const TPicInfo& r, const ContourPanelTexts& t) {
  // Fifteen fields. The space between Vorname and Name is written even when either is empty.
  const QString fields[] = {r.PatNr,
                            r.Vorname + u' ' + r.Name,
                            r.Date,
                            r.Time,
                            t.LblHautdickeWert,
                            t.LblHautdickeMaxWert,
                            t.LblHautdickeMinWert,
                            t.LblKonturLaengeWert,
                            t.LblDermisDichteWert,
                            t.LabelDichtefaktor,
                            t.LabelVonWert,
                            t.LabelBisWert,
                            t.lblLinks,
                            t.LblRechts,
                            r.FileName};
  // The record starts with CR LF instead of ending with one, so each appended record opens a new
  // line after the previous one. Every field, the last included, is followed by a tab.
  QString line = kCrLf;
  for (const QString& field : fields) line += field + u'\t';
  return line;
}

bool ContourSaveAll(const QString& programFolder, const TPicInfo& record, const ContourPanelTexts& texts,
                    IDialogs& dialogs) {
  // The two collective files differ only in their name and their failure text.
  return SaveCollective(programFolder + QStringLiteral("/Contour_Measurements_All.txt"),
                        QStringLiteral("Error All Contour"), record, texts, dialogs);
}

bool ContourSaveSelected(const QString& programFolder, const TPicInfo& record, const ContourPanelTexts& texts,
                         IDialogs& dialogs) {
  return SaveCollective(programFolder + QStringLiteral("/Contour_Measurements_Selected.txt"),
                        QStringLiteral("Error Selected Contour"), record, texts, dialogs);
}

bool ContourSaveSingle(const TPicInfo& record, const ContourPanelTexts& texts, IDialogs& dialogs) {
  const QString failure = QStringLiteral("Error Single Contour");
  QByteArray bytes;
  if (!Encode(ContourHeader() + ContourRecord(record, texts), failure, dialogs, bytes)) return false;
  // The name is FileName with "Contour.txt" appended directly. QSaveFile replaces the target only
  // on commit, so a failed write leaves any earlier file as it was.
  QSaveFile file(record.FileName + QStringLiteral("Contour.txt"));
  const bool ok = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
  if (!ok) dialogs.Error(failure);
  return ok;
}

}  // namespace zep::analysis
