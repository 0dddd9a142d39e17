/*
 * Decides whether a supported camera is plugged in and reads or clears the one-byte flag file. The
 * USB check runs through three steps: PresentUsbDevices reads each device's attribute texts with
 * ReadAttribute, HardwareIds turns them into upper-case USB\VID_xxxx&PID_xxxx strings, and
 * IsCameraHardwareId matches those against the fixed list. ButtonWatch joins the check to the flag
 * file. IsButtonpress records the flag path under the mutex, checks for the camera, then reads the
 * flag, and ReleaseButton writes to the recorded path. Both flag accesses open the file through
 * OpenFlagFile.
 */
#include "camerabutton/Keywatch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zep::keywatch {

namespace {

// Sysfs attribute texts are a few characters; anything longer is not an identifier.
constexpr std::size_t kAttributeMax = 64;

// Keeps only the bytes actually read, so a text longer than 64 characters is cut short and then
// fails the four-digit check in HexWord. Reaching end of file early is the normal case; the result
// is nullopt only when the file cannot be opened or the read fails outright.
std::optional<std::string> ReadAttribute(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text(kAttributeMax, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) return std::nullopt;
  text.resize(static_cast<std::size_t>(in.gcount()));
  return text;
}

// Four hex digits, upper case as Windows writes them; nullopt for anything else.
std::optional<std::string> HexWord(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // Trailing whitespace has already been trimmed, so sysfs's "21cd\n" passes as "21CD", while
  // "21c" or "21cd0" fail here.
  if (text.size() != 4) return std::nullopt;
  std::string word;
  for (char c : text) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    word += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return word;
}

// An empty value counts as unset, so a blank variable still falls back to the default.
std::string EnvironmentOr(const char* name, std::string_view fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::string(value) : std::string(fallback);
}

// Closes the descriptor once when destroyed and skips -1, so a refused open needs no separate
// check. Copying is deleted so that no two objects close the same number.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

const std::vector<std::string_view>& CameraIdentifiers() {
  static const std::vector<std::string_view> ids = {
      "USB\\VID_21CD&PID_0403", "USB\\Vid_21cd&Pid_0403", "USB\\VID_21CD&PID_603B", "USB\\Vid_21cd&Pid_603b",
      "USB\\VID_21CD&PID_703A", "USB\\Vid_21cd&Pid_703a", "USB\\VID_21CD&PID_703B", "USB\\Vid_21cd&Pid_703b",
  };
  return ids;
}

// Because matching is by substring, the revision form and the plain form of one device both match.
bool IsCameraHardwareId(std::string_view hardwareId) {
  for (std::string_view id : CameraIdentifiers()) {
    if (hardwareId.find(id) != std::string_view::npos) return true;
  }
  return false;
}

std::vector<std::string> HardwareIds(std::string_view idVendor, std::string_view idProduct,
                                     std::optional<std::string_view> bcdDevice) {
  const auto vendor = HexWord(idVendor);
  const auto product = HexWord(idProduct);
  if (!vendor || !product) return {};
  // For "21cd\n", "603b\n" and "0100\n" this yields USB\VID_21CD&PID_603B; the revision form is
  // pushed before it.
  const std::string base = "USB\\VID_" + *vendor + "&PID_" + *product;
  std::vector<std::string> ids;
  if (bcdDevice) {
    if (const auto revision = HexWord(*bcdDevice)) ids.push_back(base + "&REV_" + *revision);
  }
  ids.push_back(base);
  return ids;
}

std::vector<std::vector<std::string>> PresentUsbDevices(const std::string& sysfsRoot) {
  std::vector<std::vector<std::string>> devices;
  std::error_code ec;
  std::filesystem::directory_iterator it(std::filesystem::path(sysfsRoot) / "bus/usb/devices", ec);
  if (ec) return devices;
  for (const auto& entry : it) {
    // Interfaces sit beside the devices in this folder; they have no idVendor and drop out here.
    const auto vendor = ReadAttribute(entry.path() / "idVendor");
    const auto product = ReadAttribute(entry.path() / "idProduct");
    if (!vendor || !product) continue;
    const auto revision = ReadAttribute(entry.path() / "bcdDevice");
    // An unreadable bcdDevice drops only the revision form, and the device is still listed by its
    // plain identifier.
    auto ids = revision ? HardwareIds(*vendor, *product, std::string_view(*revision))
                        : HardwareIds(*vendor, *product, std::nullopt);
    if (!ids.empty()) devices.push_back(std::move(ids));
  }
  return devices;
}

bool CameraConnected(const std::string& sysfsRoot) {
  for (const auto& ids : PresentUsbDevices(sysfsRoot)) {
    for (const auto& id : ids) {
      if (IsCameraHardwareId(id)) return true;
    }
  }
  return false;
}

std::string SysfsRoot() { return EnvironmentOr("KEYWATCH_SYSFS_ROOT", kDefaultSysfsRoot); }

std::string FlagFilePath() { return EnvironmentOr("KEYWATCH_FLAG_FILE", kDefaultFlagFile); }

int OpenFlagFile(const std::string& path, uid_t owner) {
  // O_NONBLOCK: a planted FIFO or device must not hang the caller before fstat refuses it.
  const int fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  // With O_NOFOLLOW the open fails on a symbolic link, and without O_CREAT a missing file stays
  // missing. The type and owner are checked with fstat on the opened descriptor, not on the name.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != owner) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool ReadFlag(const std::string& path) {
  Descriptor file(OpenFlagFile(path, ::geteuid()));
  if (file.get() < 0) return false;
  char first = 0;
  // Reads one byte at offset 0 whatever the file position, so "1\r\n" counts as pressed, while "
  // 1", "01" and an empty file do not.
  return ::pread(file.get(), &first, 1, 0) == 1 && first == '1';
}

bool WriteReleased(const std::string& path) {
  Descriptor file(OpenFlagFile(path, ::geteuid()));
  if (file.get() < 0) return false;
  // Replaces only the first byte and does not truncate: "1xyz" becomes "0xyz", and an empty file
  // grows to "0".
  return ::pwrite(file.get(), "0", 1, 0) == 1;
}

ButtonWatch::ButtonWatch(Notify notify) : notify_(std::move(notify)) {}

bool ButtonWatch::IsButtonpress() {
  const std::string path = FlagFilePath();
  {
    std::lock_guard lock(mutex_);
    // The path is recorded before the camera check, so ReleaseButton still clears the flag after a
    // query that found no camera.
    flagPath_ = path;
  }
  if (!CameraConnected(SysfsRoot())) {
    if (notify_) notify_(kCaption, kNotConnectedText);
    return false;
  }
  return ReadFlag(path);
}

void ButtonWatch::ReleaseButton() {
  std::optional<std::string> path;
  {
    std::lock_guard lock(mutex_);
    path = flagPath_;
  }
  // Nothing is written before the first IsButtonpress, because flagPath_ is still empty.
  if (path) WriteReleased(*path);
}

}  // namespace zep::keywatch
