#pragma once
// Why a scan or series file did not load, in words for a message that names the file (zeptool
// prints it after the loader's own message). The loaders answer yes or no and show the
// system's message texts, which name no file; this looks at the file once more to say why.
#include "viewer/data/FileInfo.h"

#include <QString>

namespace zep::data {

// For a file of the list record's type that did not load: "no such file", "not a regular
// file", "cannot be opened: Permission denied", "holds 1000 bytes, fewer than the 402767 of
// its format", "the series holds no slices (SliceCount "0")" …; "could not be read to its end"
// when the file itself shows nothing more particular (a read error, a file changed meanwhile).
QString WhyNotLoaded(const TFileInfo& info);
// The same for the X companion of the scan file of info.
QString WhyXNotLoaded(const TFileInfo& info);

}  // namespace zep::data
