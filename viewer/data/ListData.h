#pragma once
// The list data of one scan file: the patient columns of a scan-list row, read from the file's
// header alone (never its samples), so that listing a folder of thousands of scans stays cheap.
#include "viewer/data/FileInfo.h"

#include <QString>

namespace zep::data {

enum class ListDataResult {
  Read,        // the record holds the file's list data
  NotListed,   // the file is no scan of a listed kind (codes 4, 5, 6)
  Unreadable,  // a scan by its size that cannot be opened or read
};

// Whether rows of this scan type code appear in the scan list.
bool IsListedType(std::uint8_t code);

// Clears `record`, then fills FileName (path), FileSize, Type and the header fields of the file
// of that size. Only regular files are opened: a FIFO or device of any name is never waited on.
ListDataResult ReadListData(const QString& path, qint64 size, TFileInfo& record);

// The row text of an old scan of 131306 bytes, which holds no name.
QString OldZep20NameText();  // "alter ZEP20 Scan"

// Skin group of a header that has no such field yet.
QString SkinTypeMissingText();  // "n.a."

}  // namespace zep::data
