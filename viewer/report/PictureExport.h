#pragma once
// The picture export of a viewer: the B-scan composed in one of three heights, optionally
// turned by a quarter and framed with millimetre bars, written as BMP, JPEG or TIFF, with a
// small text file of patient details beside it. Writers: JPEG by Qt's writer (libjpeg-turbo
// with the encoder's defaults, quality 75); TIFF by libtiff, since Qt brings no TIFF writer of
// its own and the export wants a plain baseline RGB TIFF; BMP by our own few lines (24 bits,
// written in strips straight from the composing), since Qt's writer takes more than twice as
// long as writing the same bytes for the large pictures.
#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QString>
#include <optional>

namespace zep {
class TPicInfo;
struct TProgramSettings;
}  // namespace zep

namespace zep::report {

// The export settings as the dialog shows them (settings ExportFormat, ExportDatei, mmBalken,
// Export90Grad, ExportScreenCopy).
enum ExportFileType : int { kBitmap = 0, kJpeg = 1, kTiff = 2 };
struct ExportSettings {
  int format = 1;  // 0 "Rohformat", 1 "Standardformat", 2 "Langformat": every line 1, 2 or 3 times
  int fileType = kBitmap;
  bool mmBars = true;
  bool rotate = false;
  bool screenCopy = false;
  bool operator==(const ExportSettings&) const = default;
};
ExportSettings ExportSettingsOf(const TProgramSettings& settings);
void StoreExportSettings(const ExportSettings& chosen, TProgramSettings& settings);

constexpr QRgb kBarBlack = 0xFF000000;
constexpr QRgb kBarWhite = 0xFFFFFFFF;
constexpr QRgb kBarGrey = 0xFF7F7F7F;
constexpr int kBarMargin = 19;  // m: the extra width and height with bars
constexpr int kBarOffset = 4;   // q: where the picture starts inside the frame

// The export image of the viewer's bitmap S (columns = samples, rows = lines): every source
// row `repeat` times (1, 2, 3), turned by a quarter when rotate, in a margin of 19 pixels with
// the millimetre bars and the frame when bars; the last two source columns stay black.
// depthUm: the scan's depth, for the bars.
QImage ComposeExportImage(const QImage& source, int repeat, bool bars, bool rotate, double depthUm);
// Its size for a source of that size.
QSize ComposedExportSize(QSize source, int repeat, bool bars, bool rotate);
// The two bars of alternating black and white segments, starting with black: along the bottom
// (1 mm of depth per segment, or 1 mm of scan width when rotated) and along the left.
void DrawMillimetreBars(QImage& image, bool rotated, double depthUm);
// The white and grey frame around the picture and the bars.
void DrawExportFrame(QImage& image);
// The picture turned as the rotated export turns it (depth downward, line 0 on the left),
// without margin and without losing a column: what a DICOM viewer expects of an ultrasound image.
QImage TurnDepthDownward(const QImage& source);

// The name the save dialog proposes: surname (20 characters), first name (10), diagnosis
// (20), recording date and time, joined by "_", + "." + extension. In every part the characters
// " * / : < > ? \ | become "_" before the cut, and so do the dots of every run of two or more,
// so a name can neither climb out of its folder nor name one.
QString ProposedExportFileName(const TPicInfo& pic, const QString& extension);
// A part of a generated file name made safe as above (uncut).
QString SafeNamePart(const QString& text);
// Whether a generated file name is a plain name: not empty, no "/" and no "..".
bool IsSafeFileName(const QString& name);

// "Bitmaps (*.bmp)", "JPEG Bilder (*.jpg)", "TIFF (*.tif)", in filter order.
QStringList ExportFilters();
// "bmp", "jpg" or "tif" for a file type.
QString ExportExtension(int fileType);
// "Aktuelles Bild exportieren", or "Export current image" when the language is not German.
QString ExportSaveTitle(int language);

// Writes the picture in the file type (opaque RGB); false with *error.
bool WriteExportPicture(const QImage& picture, const QString& path, int fileType, QString* error);
// A baseline TIFF: RGB, 8 bits per sample, uncompressed, strips of about 256 kB.
bool WriteTiff(const QImage& picture, const QString& path, QString* error);
// A Windows bitmap of 24 bits per pixel, rows from the bottom, 96 dpi.
bool WriteBmp(const QImage& picture, const QString& path, QString* error);
// The export image of ComposeExportImage written in the file type. A bitmap is composed and
// written a strip of rows at a time, so that the large pictures are never held whole and each
// repeated scan line is converted once.
bool WriteComposedExport(const QImage& source, int repeat, bool bars, bool rotate, double depthUm, const QString& path,
                         int fileType, QString* error);

// The patient details file's content in the ANSI code page; nullopt with the characters it
// cannot hold in *unencodable.
std::optional<QByteArray> PatientDetails(const TPicInfo& pic, const QString& picturePath, QString* unencodable);
// The picture path + ".txt", created anew; false when it cannot be written.
bool WritePatientDetails(const TPicInfo& pic, const QString& picturePath, QString* unencodable);

// The message window of the clipboard copy: the bold line and the text.
QString ClipboardDoneTitle();  // "Export erfolgreich."
QString ClipboardDoneText();   // "Die aktuelle Ansicht wurde erfolgreich\rin die Windows-Zwischenablage …"
constexpr int kClipboardMessageMs = 3000;

}  // namespace zep::report
