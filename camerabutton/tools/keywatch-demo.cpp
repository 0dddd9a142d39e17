// Loads libKeywatch.so with dlopen, as a camera program would, asks whether the snapshot button
// was pressed and, when it was, acknowledges it and asks again.
#include "camerabutton/KeywatchApi.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// The library is staged beside this program.
std::string LibraryBesideProgram() {
  char self[PATH_MAX] = {};
  // readlink does not end the path with a zero byte, so its returned length n builds the string;
  // on failure n is -1 and dir stays empty, leaving the bare name "libKeywatch.so" for dlopen to
  // search its usual library paths.
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  std::string dir = n > 0 ? std::string(self, static_cast<std::size_t>(n)) : std::string();
  const auto slash = dir.find_last_of('/');
  // Keeps everything up to and including the last slash: "/opt/cam/bin/keywatch-demo" becomes
  // "/opt/cam/bin/", so the result is "/opt/cam/bin/libKeywatch.so"; a path with no slash is
  // cleared.
  dir.erase(slash == std::string::npos ? 0 : slash + 1);
  return dir + "libKeywatch.so";
}

void Usage(std::FILE* out) {
  std::fputs(
      "usage: keywatch-demo [LIBRARY]\n"
      "Loads LIBRARY (default: libKeywatch.so beside this program), calls IsButtonpress and, when\n"
      "the button is pressed, ReleaseButton and IsButtonpress again.\n"
      "Environment: KEYWATCH_SYSFS_ROOT (default /sys), KEYWATCH_FLAG_FILE (default /tmp/SnapShut.txt).\n",
      out);
}

}  // namespace

int main(int argc, char** argv) {
  // Two or more arguments print usage to stderr and exit 2; "--help" or "-h" prints it to stdout
  // and exits 0.
  if (argc > 2 || (argc == 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")))) {
    Usage(argc > 2 ? stderr : stdout);
    return argc > 2 ? 2 : 0;
  }
  const std::string library = argc == 2 ? argv[1] : LibraryBesideProgram();
  // RTLD_NOW resolves every symbol of the library at load, so a missing dependency fails here with
  // a dlerror text rather than at the first call.
  void* handle = ::dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    std::fprintf(stderr, "keywatch-demo: cannot load %s: %s\n", library.c_str(), ::dlerror());
    return 1;
  }
  const auto isButtonpress = reinterpret_cast<IsButtonpressFn>(::dlsym(handle, "IsButtonpress"));
  const auto releaseButton = reinterpret_cast<ReleaseButtonFn>(::dlsym(handle, "ReleaseButton"));
  if (!isButtonpress || !releaseButton) {
    std::fprintf(stderr, "keywatch-demo: %s lacks IsButtonpress or ReleaseButton\n", library.c_str());
    return 1;
  }
  std::printf("loaded %s\n", library.c_str());
  const int32_t pressed = isButtonpress();
  std::printf("IsButtonpress: %d\n", pressed);
  // Only exactly 1 counts as a press; any other value is printed and nothing more is called.
  if (pressed == 1) {
    releaseButton();
    std::printf("ReleaseButton\n");
    std::printf("IsButtonpress: %d\n", isButtonpress());
  }
  std::fflush(stdout);
  ::dlclose(handle);
  return 0;
}
