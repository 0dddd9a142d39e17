/*
 * Starts zeptool with the caller's environment plus LC_ALL and the offscreen platform, waits for
 * it and returns its exit code and output; when asked, a root caller's child first drops to the
 * unprivileged user.
 */
#include "testing/ZeptoolRun.h"

#include <QProcess>
#include <grp.h>
#include <unistd.h>

namespace zep::testing {

ToolRun Zeptool(const QStringList& args, const QByteArray& locale, bool unprivileged) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  process.setProcessEnvironment(env);
  if (unprivileged && ::geteuid() == 0) {
    process.setChildProcessModifier([] {
      constexpr uid_t kNobody = 65534;
      // Groups go first and the user last, since after setuid the child may no longer change them;
      // exit 127 rather than run as root.
      if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(127);
    });
  }
  process.start(qEnvironmentVariable("ZEP_BIN_DIR") + QStringLiteral("/zeptool"), args);
  ToolRun run;
  if (!process.waitForFinished(120000)) return run;
  run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}

}  // namespace zep::testing
