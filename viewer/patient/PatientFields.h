#pragma once
// The twelve patient fields that the scan data dialog and the image information dialog share:
// their order, their labels (fixed or the user's own from the settings), the skin groups, and
// the check that a field can reach the scan file, the patient log and the hand-off file.
#include "viewer/data/ScanHeader.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace zep {
struct TProgramSettings;
}

namespace zep::patient {

// In the order of the edit fields in both dialogs.
enum Field : int { PatNr, Name, Vorname, Birthday, Sex, Examiner, Local, Diag, SkinType, Misc1, Misc2, Comment };
inline constexpr int kFieldCount = 12;
// An edit field takes no more characters than a header slot of the scan file.
inline constexpr int kMaxFieldLength = 255;

struct FieldInfo {
  const char* control;                 // objectName of the edit (and "lbl" + name of its label)
  const char* label;                   // the edit label of the dialogs
  QString TProgramSettings::*ownLabel;  // the user's label in section Labels; none for the skin group
  QString TPatientData::*value;
};
const std::array<FieldInfo, kFieldCount>& Fields();

using FieldValues = std::array<QString, kFieldCount>;
FieldValues ValuesOf(const TPatientData& data);
TPatientData DataOf(const FieldValues& values);

// The labels a dialog shows when it is activated: the user's own texts of section Labels for
// every field but the skin group when EigeneLabels is set, the dialogs' own texts otherwise.
std::array<QString, kFieldCount> FieldLabels(const TProgramSettings& settings);

// "A", "B", "C", "MA", "MB", "MC".
const QStringList& SkinGroups();
// The skin group as the drop-down list can show it: the text when it is one of its items,
// else empty (no item chosen).
QString MatchSkinGroup(const QString& text);

// What keeps the values from being stored: a line break in a field, or characters that the
// scan file and the settings file cannot hold. The message names the field by its label;
// nullopt when every field can be stored.
std::optional<QString> StorageProblem(const FieldValues& values, const std::array<QString, kFieldCount>& labels);
// The same for one text shown under a caption (a label, a file name, a changer name).
std::optional<QString> TextProblem(const QString& text, const QString& caption);

// Both names empty: the patient is recorded as "anonym".
void FillAnonymous(FieldValues& values);

}  // namespace zep::patient
