// The two C exports of libKeywatch.so over one ButtonWatch.
#include "camerabutton/KeywatchApi.h"
#include "camerabutton/Keywatch.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>

namespace {

using ShowMessageBoxFn = int (*)(const char* caption, const char* text);

// The message box needs QtWidgets, which this library does not link: a process without widgets
// should not pay for them. A QApplication can only exist when the process has QtWidgets loaded
// already, and only then is the box module (built beside this library) loaded to show it.
bool ShowInHostMessageBox(const std::string& caption, const std::string& text) {
  void* widgets = ::dlopen(KEYWATCH_QT_WIDGETS_SONAME, RTLD_LAZY | RTLD_NOLOAD);
  if (!widgets) return false;
  ::dlclose(widgets);

  Dl_info self{};
  if (!::dladdr(reinterpret_cast<void*>(&IsButtonpress), &self) || !self.dli_fname) return false;
  std::string module = self.dli_fname;
  const auto slash = module.find_last_of('/');
  module.erase(slash == std::string::npos ? 0 : slash + 1);
  module += KEYWATCH_BOX_MODULE;

  // Kept loaded: the host's Qt may still refer to the box module's code after the box closed.
  void* box = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!box) return false;
  const auto show = reinterpret_cast<ShowMessageBoxFn>(::dlsym(box, "KeywatchShowMessageBox"));
  return show && show(caption.c_str(), text.c_str()) != 0;
}

void TellUser(std::string_view caption, std::string_view text) {
  const std::string c(caption), t(text);
  if (ShowInHostMessageBox(c, t)) return;
  std::fprintf(stderr, "%s: %s\n", c.c_str(), t.c_str());
  std::fflush(stderr);
}

zep::keywatch::ButtonWatch& Watch() {
  static zep::keywatch::ButtonWatch watch(TellUser);
  return watch;
}

}  // namespace

extern "C" int32_t IsButtonpress(void) {
  try {
    return Watch().IsButtonpress() ? 1 : 0;
  } catch (...) {
    // Nothing may unwind into a C caller; a failure reads as not pressed.
    return 0;
  }
}

extern "C" void ReleaseButton(void) {
  try {
    Watch().ReleaseButton();
  } catch (...) {
  }
}
