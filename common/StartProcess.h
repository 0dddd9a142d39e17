#pragma once
// Runs a child program to its end while the caller's windows stay alive: the acquisition
// program and the camera capture program are started this way from event handlers.
#include <QString>

namespace zep {

enum class ProcessPriority {
  Normal,
  // The acquisition and camera programs time their hardware access; they get a raised
  // scheduling priority when the system allows it, and the normal one otherwise.
  High,
};

// Starts commandLine (a program, optionally followed by arguments) in workingFolder and waits
// for its end, processing every pending event meanwhile (repaints, timers, user input). A
// bare program name is looked for in workingFolder first, then on the PATH. The child gets
// the default environment, no terminal input, and our output channels.
// true when the program was started and has ended (whatever its exit status), false when
// it could not be started. No message of its own: the callers decide.
bool StartProcessAndWait(const QString& workingFolder, const QString& commandLine,
                         ProcessPriority priority = ProcessPriority::Normal);

}  // namespace zep
