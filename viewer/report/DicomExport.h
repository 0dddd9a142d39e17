#pragma once
// The B-scan as a DICOM Ultrasound Image object (written with DCMTK), for hospital archives and
// teledermatology: the scan's patient and recording data, the picture with depth growing
// downward (the way ultrasound is shown in an archive), its physical spacing both as Pixel
// Spacing and as an ultrasound region calibration, and UIDs under a root of ours that come out
// the same each time the same scan is exported the same way.
//
// Texts go in ISO_IR 100 (Latin-1) when every text fits it, otherwise in ISO_IR 192 (UTF-8);
// the object declares the one it uses. Delimiters of the value representations (\ and, in
// names, ^ and =) never reach a value from a patient field.
#include "viewer/imaging/Render.h"

#include <QImage>
#include <QString>
#include <QStringList>

namespace zep {
class TPicInfo;
struct TProgramSettings;
}  // namespace zep

namespace zep::report {

struct DicomPicture {
  QImage image;                 // depth downward, scan line 0 in the left column
  double columnSpacingMm = 0;   // along the scan between columns; seconds for M-mode scans
  double rowSpacingMm = 0;      // along the depth between rows
  bool timeColumns = false;     // M-mode: the columns are time
  bool burnedInText = false;    // the picture carries the identification text
};

// A viewer's picture of the scan (depth to the right, line 0 at the bottom, any size) as the
// DICOM picture: turned, the spacing from Depth over the picture's width and 12.8 mm (or
// the M-mode duration) over its height.
DicomPicture DicomPictureOf(const QImage& viewerPicture, const TPicInfo& pic, bool burnedInText);
// The current scan record (already processed for its display mode) rendered without the
// identification text, then as above.
DicomPicture RenderDicomPicture(const TPicInfo& current, int displayMode, int colourScale,
                                const imaging::RenderSwitches& switches, const imaging::ColourTables& tables);

struct DicomDescription {
  QString institution;  // the setting CustomerName, when it names the practice
};
// The setting CustomerName as the institution, unless it is still the program's own default.
DicomDescription DicomDescriptionOf(const TProgramSettings& settings);

// Writes the object as a DICOM file (Part 10, explicit VR little endian); false with *error.
bool WriteDicom(const QString& path, const TPicInfo& pic, const DicomPicture& picture,
                const DicomDescription& description, QString* error);

// ---- the values, one function each ----
// "YYYYMMDD" from a date text of the record (the system's short format, dd.MM.yyyy,
// yyyy-MM-dd, dd/MM/yyyy); "" when it is no date.
QString DicomDate(const QString& text);
// "HHMMSS" from a time text ("09:12:40", "9:12"); "" when it is no time.
QString DicomTime(const QString& text);
// "M", "F" ("w", "f", any case), "O" for any other text, "" for none.
QString DicomSex(const QString& text);
// "Family^Given", delimiters of the name taken out, at most 64 characters.
QString DicomPersonName(const QString& family, const QString& given);
// A text value: no backslash, no control characters, at most maxLength characters.
QString DicomText(const QString& text, int maxLength);
// "ISO_IR 100" when every text is Latin-1, else "ISO_IR 192".
QString DicomCharacterSet(const QStringList& texts);
// 2.25 + the decimal value of the name-based UUID of key under our namespace: a UID that is
// the same for the same key and unique for any other.
QString DicomUid(const QString& key);

}  // namespace zep::report
