#pragma once
// zeptool as a user runs it, for the black-box tests of several folders.
#include <QByteArray>
#include <QStringList>

namespace zep::testing {

struct ToolRun {
  int status = -1;  // exit code; -1 when it crashed or did not end
  QByteArray out, err;
};

// Runs $ZEP_BIN_DIR/zeptool with args on the offscreen platform, LC_ALL set to locale.
// unprivileged: as the user nobody when the test runs as root, so that file permissions
// apply to it as they do to a user.
ToolRun Zeptool(const QStringList& args, const QByteArray& locale = "C", bool unprivileged = false);

}  // namespace zep::testing
