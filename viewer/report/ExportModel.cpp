/*
 * Drives the picture export after the export dialog and keeps the dialog's choices in range.
 * RunPictureExport stores and saves the chosen settings before asking for a path, writes either
 * the screen copy or a composed picture, then remembers the folder and saves again, and finally
 * writes the patient details beside the picture. Dialogs are reached only through the injected
 * save-path function and IDialogs.
 */
#include "viewer/report/ExportModel.h"

#include "common/Dialogs.h"
#include "viewer/data/PicInfo.h"
#include "viewer/data/SlotIO.h"
#include "viewer/main/UnitGlobal.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

namespace zep::report {

// Out-of-range indices are clamped to the three choices 0..2.
void ExportDialogModel::SetFormat(int format) { settings_.format = std::clamp(format, 0, 2); }

void ExportDialogModel::SetFileType(int fileType) { settings_.fileType = std::clamp(fileType, 0, 2); }

QStringList ExportDialogModel::FormatItems() {
  return {QCoreApplication::translate("TfrmExport", "Rohformat 384x1024 Pixel"),
          QCoreApplication::translate("TfrmExport", "Standardformat 768x1024 Pixel"),
          QCoreApplication::translate("TfrmExport", "Langformat 1152x1024 Pixel")};
}

QStringList ExportDialogModel::FileTypeItems() {
  return {QCoreApplication::translate("TfrmExport", "Bitmap"), QStringLiteral("JPEG"), QStringLiteral("TIFF")};
}

SaveRequest ExportSaveRequest(const TPicInfo& pic, const ExportSettings& chosen, const TProgramSettings& settings) {
  const QString extension = ExportExtension(chosen.fileType);
  // The save dialog counts filters from 1, so file type 0 (bitmap) preselects filter 1.
  return {ExportSaveTitle(settings.Language), ExportFilters(), chosen.fileType + 1, extension,
          settings.ExportVerzeichnis, ProposedExportFileName(pic, extension)};
}

ExportResult RunPictureExport(const TPicInfo& pic, const QImage& scanBitmap, const QImage& screenCopy,
                              const ExportSettings& chosen, TProgramSettings& settings, const ProgramPaths& paths,
                              const AskSavePath& askSavePath, IDialogs& dialogs) {
  StoreExportSettings(chosen, settings);
  SaveProgramSettings(settings, paths);

  const auto answer = askSavePath(ExportSaveRequest(pic, chosen, settings));
  // A cancelled dialog or an empty path returns the default result, Cancelled, and nothing is
  // written.
  if (!answer || answer->path.isEmpty()) return {};

  // The filter chosen in the save dialog decides the format, whatever the export dialog said.
  const int fileType = std::clamp(answer->filterIndex - 1, 0, 2);
  QString error;
  // A null screen copy counts as a failure without any write attempt. The composed picture uses
  // format + 1 as the row repeat count, e.g. format 1 repeats each source row twice.
  const bool written =
      chosen.screenCopy
          ? !screenCopy.isNull() && WriteExportPicture(screenCopy, answer->path, fileType, &error)
          : WriteComposedExport(scanBitmap, chosen.format + 1, chosen.mmBars, chosen.rotate, pic.Depth, answer->path,
                                fileType, &error);
  if (!written) {
    dialogs.Error(SaveErrorText());
    return {ExportOutcome::Failed, answer->path, false};
  }

  // The folder is remembered only after a successful write.
  settings.ExportVerzeichnis = QFileInfo(answer->path).absolutePath();
  SaveProgramSettings(settings, paths);

  QString unencodable;
  // The patient details are attempted after the picture is written; the picture still counts as
  // Written, and the result only reports whether the text file was made.
  const bool details = WritePatientDetails(pic, answer->path, &unencodable);
  if (!unencodable.isEmpty()) dialogs.Error(data::UnencodableText(unencodable));
  return {ExportOutcome::Written, answer->path, details};
}

}  // namespace zep::report
