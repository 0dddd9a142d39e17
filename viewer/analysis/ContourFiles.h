#pragma once
// The texts of the contour panel PnlMagnetic and the three contour files they are written to:
// the collective files of the program folder, which grow by one record per call, and the file
// beside the scan.
#include <QString>

namespace zep {
class IDialogs;
class TPicInfo;
}  // namespace zep

namespace zep::analysis {

struct ContourReadouts;

// The read-outs as the panel shows them (empty until a run with both traces completes).
struct ContourPanelTexts {
  QString LblHautdickeWert, LblHautdickeMaxWert, LblHautdickeMinWert, LblKonturLaengeWert, LblKonturL;
  QString LblDermisDichteWert, LabelDichtefaktor, LabelVonWert, LabelBisWert;
  QString lblLinks, LblRechts;  // the sensitivities
  bool operator==(const ContourPanelTexts&) const = default;
};
// Takes the read-outs of a complete run; a density display mode without text leaves the
// dermis density as it was.
void ApplyReadouts(ContourPanelTexts& texts, const ContourReadouts& readouts);

// The record of a call: CR LF, then PatNr, "Vorname Name", Date, Time, the ten texts and
// FileName, each followed by a tab.
QString ContourRecord(const TPicInfo& record, const ContourPanelTexts& texts);
// The two header lines, each ending with CR LF.
QString ContourHeader();

// Program folder + "/Contour_Measurements_All.txt" and "…_Selected.txt": the header written
// over the file's start, the record appended at its end (created when missing).
bool ContourSaveAll(const QString& programFolder, const TPicInfo& record, const ContourPanelTexts& texts,
                    IDialogs& dialogs);
bool ContourSaveSelected(const QString& programFolder, const TPicInfo& record, const ContourPanelTexts& texts,
                         IDialogs& dialogs);
// FileName + "Contour.txt", created anew with the header and the record.
bool ContourSaveSingle(const TPicInfo& record, const ContourPanelTexts& texts, IDialogs& dialogs);

}  // namespace zep::analysis
