/*
 * Describes the patient-data fields of the scan data dialog in one table whose order fixes each
 * field's index in FieldValues. ValuesOf and DataOf copy between a TPatientData and that array
 * through the table's member pointers, and FieldLabels picks each field's caption. Before the
 * values are stored, StorageProblem reports the first field whose text has a line break or
 * characters that Unencodable reports for the Ansi code page.
 */
#include "viewer/patient/PatientFields.h"

#include "common/LegacyText.h"
#include "viewer/main/UnitGlobal.h"

#include <QCoreApplication>

namespace zep::patient {

namespace {
using S = TProgramSettings;
using P = TPatientData;

QString Tr(const char* text) { return QCoreApplication::translate("TfrmScanData", text); }

// "Name:" is named "Name" in a message.
QString Caption(const QString& label) {
  // e.g. " Name: " becomes "Name".
  QString caption = label.trimmed();
  if (caption.endsWith(u':')) caption.chop(1);
  return caption;
}
}  // namespace

const std::array<FieldInfo, kFieldCount>& Fields() {
  // QT_TRANSLATE_NOOP only marks the labels for translation; Tr translates them when FieldLabels
  // runs.
  static const std::array<FieldInfo, kFieldCount> fields = {{
      {"edtPatNr", QT_TRANSLATE_NOOP("TfrmScanData", "Pat.-Nr.:"), &S::LabelPatNr, &P::PatNr},
      {"edtName", QT_TRANSLATE_NOOP("TfrmScanData", "Name:"), &S::LabelName, &P::Name},
      {"edtVorname", QT_TRANSLATE_NOOP("TfrmScanData", "Vorname:"), &S::LabelVorname, &P::Vorname},
      {"edtBirthday", QT_TRANSLATE_NOOP("TfrmScanData", "Geburtstag:"), &S::LabelBirthday, &P::Birthday},
      {"edtSex", QT_TRANSLATE_NOOP("TfrmScanData", "Geschlecht:"), &S::LabelSex, &P::Sex},
      {"edtExaminer", QT_TRANSLATE_NOOP("TfrmScanData", "Untersucher:"), &S::LabelExaminer, &P::Examiner},
      {"edtLocal", QT_TRANSLATE_NOOP("TfrmScanData", "Lokalisation:"), &S::LabelLocal, &P::Local},
      {"edtDiag", QT_TRANSLATE_NOOP("TfrmScanData", "Diagnose:"), &S::LabelDiag, &P::Diag},
      {"cbSkinType", QT_TRANSLATE_NOOP("TfrmScanData", "Skin Group:"), nullptr, &P::SkinType},
      {"edtMisc1", QT_TRANSLATE_NOOP("TfrmScanData", "Infofeld1:"), &S::LabelMisc1, &P::Misc1},
      {"edtMisc2", QT_TRANSLATE_NOOP("TfrmScanData", "Infofeld2:"), &S::LabelMisc2, &P::Misc2},
      {"edtComment", QT_TRANSLATE_NOOP("TfrmScanData", "Bemerkungen:"), &S::LabelComment, &P::Comment},
  }};
  return fields;
}

FieldValues ValuesOf(const TPatientData& data) {
  FieldValues values;
  // Field i of the result is read through the member pointer of table entry i.
  for (int i = 0; i < kFieldCount; ++i) values[i] = data.*Fields()[i].value;
  return values;
}

TPatientData DataOf(const FieldValues& values) {
  // Starts from a default TPatientData, so members outside the table keep their defaults.
  TPatientData data;
  for (int i = 0; i < kFieldCount; ++i) data.*Fields()[i].value = values[i];
  return data;
}

std::array<QString, kFieldCount> FieldLabels(const TProgramSettings& settings) {
  std::array<QString, kFieldCount> labels;
  for (int i = 0; i < kFieldCount; ++i) {
    const FieldInfo& f = Fields()[i];
    // An own label is used only when EigeneLabels is set and the entry has one, so the skin group
    // always shows its translated default.
    labels[i] = settings.EigeneLabels && f.ownLabel ? settings.*f.ownLabel : Tr(f.label);
  }
  return labels;
}

const QStringList& SkinGroups() {
  static const QStringList groups = {QStringLiteral("A"),  QStringLiteral("B"),  QStringLiteral("C"),
                                     QStringLiteral("MA"), QStringLiteral("MB"), QStringLiteral("MC")};
  return groups;
}

// Exact, case-sensitive match: "a" or "A " gives an empty string.
QString MatchSkinGroup(const QString& text) { return SkinGroups().contains(text) ? text : QString(); }

std::optional<QString> TextProblem(const QString& text, const QString& caption) {
  // Line breaks are checked first, so a text with both problems gets only this message.
  if (text.contains(u'\r') || text.contains(u'\n'))
    return Tr("Das Feld \"%1\" enthält einen Zeilenumbruch. Bitte geben Sie den Text in einer Zeile ein.")
        .arg(Caption(caption));
  const QString missing = Unencodable(CodePage::Ansi, text);
  if (!missing.isEmpty())
    return Tr("Das Feld \"%1\" enthält Zeichen, die nicht gespeichert werden können: %2").arg(Caption(caption), missing);
  return std::nullopt;
}

std::optional<QString> StorageProblem(const FieldValues& values, const std::array<QString, kFieldCount>& labels) {
  for (int i = 0; i < kFieldCount; ++i)
    if (auto problem = TextProblem(values[i], labels[i])) return problem;
  return std::nullopt;
}

void FillAnonymous(FieldValues& values) {
  // Fills only when both names are empty; if either one is given, nothing changes.
  if (!values[Name].isEmpty() || !values[Vorname].isEmpty()) return;
  values[Name] = values[Vorname] = QStringLiteral("anonym");
}

}  // namespace zep::patient
