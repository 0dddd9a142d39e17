#pragma once
// Runs the built zeptool as a black box, the way a researcher's script does: the program
// folder of the build (ZEP_BIN_DIR), the offscreen platform, a locale and, when given, a
// program folder of the test's own as ZEP_HOME.
#include <QByteArray>
#include <QProcess>
#include <QString>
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

// With a program folder of the test's own as ZEP_HOME (and the caller's privileges).
inline ToolRun RunZeptool(const QStringList& args, const QString& home = {}, const QString& locale = QStringLiteral("C")) {
  QProcess process;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LC_ALL"), locale);
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  if (!home.isEmpty()) env.insert(QStringLiteral("ZEP_HOME"), home);
  process.setProcessEnvironment(env);
  process.start(qEnvironmentVariable("ZEP_BIN_DIR") + QStringLiteral("/zeptool"), args);
  ToolRun run;
  if (!process.waitForFinished(300000)) return run;
  run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}

}  // namespace zep::testing
