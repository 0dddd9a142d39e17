#pragma once
// The scan list's preview: a thumbnail read straight from a scan file, without loading the scan.
#include "viewer/imaging/ColourTables.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace zep {
struct TFileInfo;
}

namespace zep::imaging {

// "Fehler beim Dateizugriff!\rFalls der Fehler erneut auftritt,\rwenden Sie sich bitte an den Hersteller."
QString PreviewAccessErrorText();
// "Fehler beim Laden des Bildes.\rFalls der Fehler erneut auftritt,\rwenden Sie sich bitte an den Hersteller."
QString PreviewLoadErrorText();

enum class PreviewRead { Ok, CannotOpen, ReadError, NoSamples };
// The 393216 samples of a scan file as the preview reads them, by the list record's Type
// (0, 5, 8 scan files; 1 and 4 old formats by FileSize; 7 16-bit scans, reduced to 8 bits). Other
// types hold no single scan: NoSamples.
PreviewRead ReadPreviewSamples(const TFileInfo& info, std::vector<std::uint8_t>& samples);

// Reads the samples, normalises them when scanFilter (the setting ScanFilter) is on, and draws
// the 256 × 96 thumbnail. A file that cannot be opened or read shows its message (Dialogs())
// and leaves the target unchanged; false then, and for types without a single scan.
bool RenderFilePreview(const TFileInfo& info, int colourScale, QImage& target, bool scanFilter,
                       const ColourTables& tables);

}  // namespace zep::imaging
