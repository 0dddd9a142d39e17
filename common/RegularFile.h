#pragma once
// The files beside a scan (its patient log, X companion, point files) are found by their
// names, never chosen by the user. A FIFO of such a name would block its reader in open() for
// ever, a device would feed it without end: those readers take only regular files and treat
// anything else as missing.
#include <QFile>
#include <QString>

namespace zep {

// True when path is a regular file, or a symbolic link to one. Only asks the file system; the
// file is never opened, so a FIFO is not touched.
bool IsRegularFile(const QString& path);

// Opens file (by its fileName()) for reading when it is a regular file; false without
// blocking otherwise. What is opened is checked again, so a FIFO put there after the first
// look is refused as well. The file is then open on that descriptor and, as Qt has it, no
// longer reports its fileName(). why, when given, receives the reason of a failure in words
// for a message ("not a regular file", "cannot be opened: Permission denied").
bool OpenRegularFile(QFile& file, QString* why = nullptr);

}  // namespace zep
