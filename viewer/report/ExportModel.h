#pragma once
// The export of a viewer's picture as a sequence a test can drive: the dialog TfrmExport
// ("Export Einstellungen") as a model, and the steps after it (settings saved, save dialog,
// picture, folder remembered, patient details). The windows only show the dialogs.
#include "viewer/report/PictureExport.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace zep {
class IDialogs;
class TPicInfo;
struct ProgramPaths;
struct TProgramSettings;
}  // namespace zep

namespace zep::report {

// TfrmExport: "Bild-Format", "Datei-Format", "mm Balken einblenden", "Bild um 90 Grad drehen",
// "Bildschirmkopie des aktuellen Scans"; "Weiter" and "Abbrechen". While the screen copy is
// ticked, picture format, bars and rotation are disabled.
class ExportDialogModel {
 public:
  enum class State { Open, Continued, Cancelled };

  explicit ExportDialogModel(const ExportSettings& shown) : settings_(shown) {}

  void SetFormat(int format);
  void SetFileType(int fileType);
  void SetBars(bool on) { settings_.mmBars = on; }
  void SetRotate(bool on) { settings_.rotate = on; }
  void SetScreenCopy(bool on) { settings_.screenCopy = on; }
  // Picture format, bars and rotation.
  bool PictureControlsEnabled() const { return !settings_.screenCopy; }

  void Continue() { state_ = State::Continued; }  // "Weiter"
  void Cancel() { state_ = State::Cancelled; }    // "Abbrechen"
  State GetState() const { return state_; }
  const ExportSettings& Settings() const { return settings_; }

  // The captions of the two radio groups' items.
  static QStringList FormatItems();
  static QStringList FileTypeItems();

 private:
  ExportSettings settings_;
  State state_ = State::Open;
};

// The save dialog of the export, as asked.
struct SaveRequest {
  QString title;
  QStringList filters;
  int filterIndex = 1;  // 1-based, as the dialog counts
  QString defaultSuffix;
  QString folder;
  QString fileName;
};
struct SaveAnswer {
  QString path;
  int filterIndex = 1;  // the filter chosen, 1 BMP, 2 JPEG, 3 TIFF
};
using AskSavePath = std::function<std::optional<SaveAnswer>(const SaveRequest&)>;

// The save dialog's request for the chosen settings and the scan.
SaveRequest ExportSaveRequest(const TPicInfo& pic, const ExportSettings& chosen, const TProgramSettings& settings);

enum class ExportOutcome { Cancelled, Written, Failed };
struct ExportResult {
  ExportOutcome outcome = ExportOutcome::Cancelled;
  QString path;                 // the picture written
  bool patientDetails = false;  // the text file beside it was written
};

// Everything after "Weiter": stores the dialog's settings and saves them, asks for the file,
// writes the composed image (or the screen copy) in the format of the chosen filter, remembers
// the folder (saved again) and writes the patient details. scanBitmap: the viewer's bitmap;
// screenCopy: the viewer as on screen. A picture that cannot be written is reported.
ExportResult RunPictureExport(const TPicInfo& pic, const QImage& scanBitmap, const QImage& screenCopy,
                              const ExportSettings& chosen, TProgramSettings& settings, const ProgramPaths& paths,
                              const AskSavePath& askSavePath, IDialogs& dialogs);

}  // namespace zep::report
