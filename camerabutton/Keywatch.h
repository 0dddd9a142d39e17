#pragma once
// The camera button: whether a Firefly camera is plugged in, and the one-byte flag file that the
// camera's own software sets to '1' when its snapshot button is pressed. Plain C++ without Qt, so
// the library stays light for whatever process loads it.
#include <sys/types.h>

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zep::keywatch {

inline constexpr std::string_view kCaption = "Keywatch";
inline constexpr std::string_view kNotConnectedText = "Your Firefly product is not connected. ";

inline constexpr std::string_view kDefaultSysfsRoot = "/sys";
inline constexpr std::string_view kDefaultFlagFile = "/tmp/SnapShut.txt";

// The hardware identifiers of the supported cameras. Both spellings of each are kept because
// they are compared as case-sensitive substrings.
const std::vector<std::string_view>& CameraIdentifiers();

// True when any camera identifier occurs in hardwareId.
bool IsCameraHardwareId(std::string_view hardwareId);

// The Windows-form hardware identifiers of a USB device from its sysfs attribute texts
// ("21cd\n"): "USB\VID_21CD&PID_603B&REV_0100", then "USB\VID_21CD&PID_603B". The revision form
// is left out without a readable bcdDevice. Empty when vendor or product is not four hex digits.
std::vector<std::string> HardwareIds(std::string_view idVendor, std::string_view idProduct,
                                     std::optional<std::string_view> bcdDevice);

// Hardware identifiers of every present USB device under sysfsRoot/bus/usb/devices; devices
// whose identifiers cannot be read are skipped.
std::vector<std::vector<std::string>> PresentUsbDevices(const std::string& sysfsRoot);

bool CameraConnected(const std::string& sysfsRoot);

// KEYWATCH_SYSFS_ROOT / KEYWATCH_FLAG_FILE when set and not empty, else the defaults.
std::string SysfsRoot();
std::string FlagFilePath();

// The flag file lives under a fixed name in a shared folder, where another user could plant a
// link or a file of their own. It is opened for reading and writing, never through a symbolic
// link and never created, and kept only when it is a regular file owned by `owner`.
// Returns the descriptor, or -1 (missing, refused, not accessible).
int OpenFlagFile(const std::string& path, uid_t owner);

// True when the flag file can be opened and its first byte is '1'.
bool ReadFlag(const std::string& path);
// Writes '0' over the first byte, keeping the rest. False when nothing was written.
bool WriteReleased(const std::string& path);

using Notify = std::function<void(std::string_view caption, std::string_view text)>;

// The state behind the two exports: the flag file path is found by each IsButtonpress and kept
// for ReleaseButton.
class ButtonWatch {
 public:
  explicit ButtonWatch(Notify notify);

  bool IsButtonpress();
  void ReleaseButton();

 private:
  Notify notify_;
  std::mutex mutex_;
  std::optional<std::string> flagPath_;
};

}  // namespace zep::keywatch
