#pragma once
// The wall clock as the system reads it: new file names, dates written into files and the main
// window's clock. Code that names or dates something takes one, so tests hand in a fixed time
// instead of waiting for the next second.
#include <QDateTime>
#include <functional>

namespace zep {

using Clock = std::function<QDateTime()>;

// Local time from the operating system.
inline Clock SystemClock() {
  return [] { return QDateTime::currentDateTime(); };
}

}  // namespace zep
