#include "StartProcess.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>

#include <sys/resource.h>

namespace zep {

namespace {
// How much nicer than its parent a high-priority child asks to be (negative: more CPU).
constexpr int kHighPriorityNice = -5;
}  // namespace

bool StartProcessAndWait(const QString& workingFolder, const QString& commandLine, ProcessPriority priority) {
  QStringList arguments = QProcess::splitCommand(commandLine);
  if (arguments.isEmpty()) return false;
  QString program = arguments.takeFirst();
  if (!program.contains(u'/')) {
    const QFileInfo local(QDir(workingFolder).filePath(program));
    if (local.isFile() && local.isExecutable()) program = local.absoluteFilePath();
  }

  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  process.setWorkingDirectory(workingFolder);
  process.setProcessChannelMode(QProcess::ForwardedChannels);
  process.setStandardInputFile(QProcess::nullDevice());
  if (priority == ProcessPriority::High) {
    // Runs in the child between fork and exec. Without the right to raise the priority the
    // call fails and the child keeps the normal one.
    process.setChildProcessModifier([] {
      const int current = getpriority(PRIO_PROCESS, 0);
      setpriority(PRIO_PROCESS, 0, current + kHighPriorityNice);
    });
  }

  QEventLoop loop;
  bool failedToStart = false;
  QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    failedToStart = true;
    loop.quit();
  });
  QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
  process.start();
  while (!failedToStart && process.state() != QProcess::NotRunning) {
    // An application that is asked to quit ends every event loop and refuses new ones; the
    // child still writes the hand-off file, so it is waited for without events then.
    if (loop.exec() < 0) process.waitForFinished(-1);
  }
  return !failedToStart;
}

}  // namespace zep
