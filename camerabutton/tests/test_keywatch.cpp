/*
 * Tests the camera-button code at two levels. First, the functions and ButtonWatch are called
 * directly against a fake sysfs tree and flag file in a scratch folder. Second, the built shared
 * library is loaded with dlopen and checked for its exported symbols, for its stderr and
 * message-box output, and through a demo program. KeywatchFixture builds a fresh folder for each
 * test and points both environment variables at it. Loaded() keeps one library handle for the
 * whole run. The library's watch object therefore lives across tests, and each library test relies
 * on the paths being read again on every call.
 */
#include "camerabutton/Keywatch.h"
#include "camerabutton/KeywatchApi.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace zep::keywatch;

namespace {

// Returns the whole file as bytes, so content checks also see anything written after the first
// byte.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Truncates first, so each write replaces the earlier content, and writing "" leaves an empty
// file.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A scratch folder holding a fake sysfs tree (laid out as the kernel does: the device folders
// under devices/, linked from bus/usb/devices/) and the flag file.
class KeywatchFixture : public ::testing::Test {
 protected:
  // mkdtemp creates a unique folder per test. The environment variables are set so that SysfsRoot,
  // FlagFilePath and the loaded library all look inside it.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "keywatch-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::create_directories(Root() / "bus/usb/devices");
    fs::create_directories(Root() / "devices");
    ::setenv("KEYWATCH_SYSFS_ROOT", Root().c_str(), 1);
    ::setenv("KEYWATCH_FLAG_FILE", Flag().c_str(), 1);
  }
  // Unsets both variables so that later tests without the fixture see the defaults. remove_all
  // takes an error code so that a failed cleanup does not throw.
  void TearDown() override {
    ::unsetenv("KEYWATCH_SYSFS_ROOT");
    ::unsetenv("KEYWATCH_FLAG_FILE");
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  fs::path Root() const { return dir_ / "sys"; }
  fs::path Flag() const { return dir_ / "SnapShut.txt"; }

  // Attribute texts as sysfs gives them: lower-case hex and a line feed. An empty text leaves
  // the attribute out.
  void AddDevice(const std::string& name, const std::string& vendor, const std::string& product,
                 const std::string& revision = "0100") {
    // The real folder is created under devices/. The link below is relative: from
    // sys/bus/usb/devices, going up three levels reaches sys, and devices/<name> is taken from
    // there.
    const fs::path device = Root() / "devices" / name;
    fs::create_directories(device);
    if (!vendor.empty()) WriteFile(device / "idVendor", vendor + "\n");
    if (!product.empty()) WriteFile(device / "idProduct", product + "\n");
    if (!revision.empty()) WriteFile(device / "bcdDevice", revision + "\n");
    fs::create_directory_symlink("../../../devices/" + name, Root() / "bus/usb/devices" / name);
  }
  // What every machine has: a root hub, a keyboard and an interface folder without identifiers.
  void AddOrdinaryDevices() {
    AddDevice("usb1", "1d6b", "0002", "0601");
    AddDevice("1-2", "046d", "c31c", "6400");
    // This interface-style entry has no attribute files, so PresentUsbDevices skips it; only the
    // hub and the keyboard are counted.
    AddDevice("1-2:1.0", "", "", "");
  }
  // Uses the default revision "0100", so both the revision form and the plain form are produced.
  void AddCamera() { AddDevice("1-1", "21cd", "603b"); }

  fs::path dir_;
};

// Collects what the library would tell the user.
struct Recorder {
  std::vector<std::pair<std::string, std::string>> messages;
  // The lambda captures this, so the Recorder must outlive any ButtonWatch it is given; each test
  // declares it first.
  Notify notify() {
    return [this](std::string_view caption, std::string_view text) {
      messages.emplace_back(std::string(caption), std::string(text));
    };
  }
};

// ---- identifiers ----

TEST(CameraIdentifiers, AreComparedAsCaseSensitiveSubstrings) {
  // Each entry pairs a hardware identifier with the expected answer. A prefix or suffix around a
  // known identifier still matches. Lower-case or mixed spellings that appear in neither stored
  // form do not match, and neither does a shortened product such as 603.
  const struct {
    const char* hardwareId;
    bool camera;
  } cases[] = {
      {"USB\\VID_21CD&PID_0403", true},
      {"USB\\VID_21CD&PID_0403&REV_0100", true},
      {"USB\\VID_21CD&PID_603B&REV_0100", true},
      {"USB\\VID_21CD&PID_703A&REV_0200", true},
      {"USB\\VID_21CD&PID_703B", true},
      {"USB\\Vid_21cd&Pid_0403", true},
      {"USB\\Vid_21cd&Pid_603b&Rev_0100", true},
      {"USB\\Vid_21cd&Pid_703a", true},
      {"USB\\Vid_21cd&Pid_703b&REV_0001", true},
      {"xxUSB\\VID_21CD&PID_603Bxx", true},
      {"USB\\VID_21CD&PID_0404&REV_0100", false},
      {"USB\\VID_21CD&PID_603C", false},
      {"USB\\VID_21CE&PID_603B", false},
      {"USB\\vid_21cd&pid_603b", false},
      {"USB\\VID_21cd&PID_603b", false},
      {"HID\\VID_21CD&PID_603B", false},
      {"USB\\VID_21CD&PID_603", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsCameraHardwareId(c.hardwareId), c.camera) << c.hardwareId;
  // Eight entries: four products, each in two spellings.
  EXPECT_EQ(CameraIdentifiers().size(), 8u);
}

TEST(HardwareIds, AreBuiltInWindowsFormFromSysfsTexts) {
  using Ids = std::vector<std::string>;
  // The trailing line feeds are trimmed and the digits raised to upper case. Revision "xyz" drops
  // only the revision form. A vendor of three or five digits, or a non-hex product, yields no
  // identifiers at all.
  EXPECT_EQ(HardwareIds("21cd\n", "603b\n", std::string_view("0100\n")),
            (Ids{"USB\\VID_21CD&PID_603B&REV_0100", "USB\\VID_21CD&PID_603B"}));
  EXPECT_EQ(HardwareIds("046D", "c31c", std::string_view("6400")),
            (Ids{"USB\\VID_046D&PID_C31C&REV_6400", "USB\\VID_046D&PID_C31C"}));
  EXPECT_EQ(HardwareIds("21cd", "703a", std::nullopt), (Ids{"USB\\VID_21CD&PID_703A"}));
  EXPECT_EQ(HardwareIds("21cd", "703a", std::string_view("xyz")), (Ids{"USB\\VID_21CD&PID_703A"}));
  EXPECT_TRUE(HardwareIds("21c", "603b", std::nullopt).empty());
  EXPECT_TRUE(HardwareIds("21cd0", "603b", std::nullopt).empty());
  EXPECT_TRUE(HardwareIds("21cd", "60xb", std::nullopt).empty());
  EXPECT_TRUE(HardwareIds("", "", std::nullopt).empty());
}

// ---- device enumeration ----

TEST_F(KeywatchFixture, EverySupportedCameraIsFound) {
  // The tree is rebuilt for each product so that one camera never hides a failure of the next;
  // AddDevice re-creates devices/ as needed.
  for (const char* product : {"0403", "603b", "703a", "703b"}) {
    fs::remove_all(Root());
    fs::create_directories(Root() / "bus/usb/devices");
    AddOrdinaryDevices();
    AddDevice("3-4", "21cd", product, "0205");
    EXPECT_TRUE(CameraConnected(Root().string())) << product;
  }
}

TEST_F(KeywatchFixture, AnotherDeviceOfTheSameVendorIsNoCamera) {
  AddOrdinaryDevices();
  // The vendor is the same, but 0404 and 603c are not in the identifier list.
  AddDevice("1-1", "21cd", "0404");
  AddDevice("1-3", "21cd", "603c");
  EXPECT_FALSE(CameraConnected(Root().string()));
}

TEST_F(KeywatchFixture, NoCameraAndNoTree) {
  AddOrdinaryDevices();
  // Two devices: the interface entry without identifiers is dropped.
  EXPECT_EQ(PresentUsbDevices(Root().string()).size(), 2u);
  EXPECT_FALSE(CameraConnected(Root().string()));
  // A root with no bus folder gives false rather than an error.
  EXPECT_FALSE(CameraConnected((dir_ / "nowhere").string()));
}

TEST_F(KeywatchFixture, UnreadableDevicesAreSkipped) {
  // "zz21" fails the hex check and the empty product leaves idProduct out, so neither device is
  // listed.
  AddDevice("1-1", "zz21", "603b");
  AddDevice("1-2", "21cd", "");
  EXPECT_TRUE(PresentUsbDevices(Root().string()).empty());
  EXPECT_FALSE(CameraConnected(Root().string()));
  // A camera without bcdDevice is still found through its plain identifier.
  AddDevice("1-3", "21cd", "703b", "");
  EXPECT_TRUE(CameraConnected(Root().string()));
}

TEST(Environment, DefaultsWhenUnsetOrEmpty) {
  ::unsetenv("KEYWATCH_SYSFS_ROOT");
  ::unsetenv("KEYWATCH_FLAG_FILE");
  // Neither default changes when the variable is unset or set to empty.
  EXPECT_EQ(SysfsRoot(), "/sys");
  EXPECT_EQ(FlagFilePath(), "/tmp/SnapShut.txt");
  ::setenv("KEYWATCH_SYSFS_ROOT", "", 1);
  ::setenv("KEYWATCH_FLAG_FILE", "", 1);
  EXPECT_EQ(SysfsRoot(), "/sys");
  EXPECT_EQ(FlagFilePath(), "/tmp/SnapShut.txt");
  ::setenv("KEYWATCH_SYSFS_ROOT", "/x/sys", 1);
  ::setenv("KEYWATCH_FLAG_FILE", "/x/flag", 1);
  EXPECT_EQ(SysfsRoot(), "/x/sys");
  EXPECT_EQ(FlagFilePath(), "/x/flag");
  ::unsetenv("KEYWATCH_SYSFS_ROOT");
  ::unsetenv("KEYWATCH_FLAG_FILE");
}

// ---- the flag file ----

TEST_F(KeywatchFixture, FirstByteOneMeansPressed) {
  AddOrdinaryDevices();
  AddCamera();
  const struct {
    const char* content;
    bool pressed;
  } cases[] = {{"1", true}, {"1xyz", true}, {"1\r\n", true}, {"0", false}, {"2", false},
               {"01", false}, {" 1", false}, {"", false}};
  Recorder recorder;
  ButtonWatch watch(recorder.notify());
  for (const auto& c : cases) {
    WriteFile(Flag(), c.content);
    EXPECT_EQ(watch.IsButtonpress(), c.pressed) << '"' << c.content << '"';
    // A query never changes the file.
    EXPECT_EQ(ReadFile(Flag()), c.content);
  }
  // With a camera present, the user is not told anything.
  EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(KeywatchFixture, MissingFlagFileIsNotPressedAndNotCreated) {
  AddCamera();
  ButtonWatch watch(nullptr);
  EXPECT_FALSE(watch.IsButtonpress());
  watch.ReleaseButton();
  // Release after a query with a missing file still creates nothing, because the open has no
  // create flag.
  EXPECT_FALSE(fs::exists(Flag()));
}

TEST_F(KeywatchFixture, SymbolicLinkInPlaceOfTheFlagFileIsRefused) {
  AddCamera();
  const fs::path planted = dir_ / "planted.txt";
  WriteFile(planted, "1abc");
  fs::create_symlink(planted, Flag());
  ButtonWatch watch(nullptr);
  EXPECT_FALSE(watch.IsButtonpress());
  watch.ReleaseButton();
  // The link's target keeps its content and the link stays in place, so neither the query nor the
  // release went through it.
  EXPECT_EQ(ReadFile(planted), "1abc");
  EXPECT_TRUE(fs::is_symlink(Flag()));
}

TEST_F(KeywatchFixture, OnlyARegularFileIsAFlagFile) {
  AddCamera();
  ButtonWatch watch(nullptr);
  // A folder in place of the flag is refused.
  fs::create_directory(Flag());
  EXPECT_FALSE(watch.IsButtonpress());
  watch.ReleaseButton();
  fs::remove(Flag());
  // A FIFO is refused by the regular-file check, and the query and release return rather than
  // blocking.
  ASSERT_EQ(::mkfifo(Flag().c_str(), 0600), 0);
  EXPECT_FALSE(watch.IsButtonpress());
  watch.ReleaseButton();
}

TEST_F(KeywatchFixture, FileOwnedByAnotherUserIsRefused) {
  WriteFile(Flag(), "1");
  const int own = OpenFlagFile(Flag().string(), ::geteuid());
  EXPECT_GE(own, 0);
  if (own >= 0) ::close(own);
  // geteuid() + 1 differs from the file's owner, which is the effective user who just wrote it, so
  // the ownership check refuses it.
  EXPECT_EQ(OpenFlagFile(Flag().string(), ::geteuid() + 1), -1);
  EXPECT_EQ(OpenFlagFile((dir_ / "missing").string(), ::geteuid()), -1);
}

TEST_F(KeywatchFixture, ReleaseWritesZeroAndKeepsTheRest) {
  AddCamera();
  WriteFile(Flag(), "1xyz");
  ButtonWatch watch(nullptr);
  EXPECT_TRUE(watch.IsButtonpress());
  watch.ReleaseButton();
  // Only the first byte is replaced, and the next query reads it as not pressed.
  EXPECT_EQ(ReadFile(Flag()), "0xyz");
  EXPECT_FALSE(watch.IsButtonpress());
  WriteFile(Flag(), "");
  watch.ReleaseButton();
  // An empty flag file grows to the single byte "0".
  EXPECT_EQ(ReadFile(Flag()), "0");
}

TEST_F(KeywatchFixture, ReleaseBeforeAnyPressQueryWritesNothing) {
  WriteFile(Flag(), "1");
  ButtonWatch watch(nullptr);
  watch.ReleaseButton();
  // ReleaseButton writes nothing because no query has recorded a path yet.
  EXPECT_EQ(ReadFile(Flag()), "1");
}

TEST_F(KeywatchFixture, ReleaseUsesThePathOfTheLastPressQuery) {
  AddCamera();
  const fs::path other = dir_ / "other.txt";
  WriteFile(Flag(), "1");
  WriteFile(other, "1");
  ButtonWatch watch(nullptr);
  EXPECT_TRUE(watch.IsButtonpress());
  ::setenv("KEYWATCH_FLAG_FILE", other.c_str(), 1);
  watch.ReleaseButton();
  EXPECT_EQ(ReadFile(Flag()), "0");
  EXPECT_EQ(ReadFile(other), "1");
}

TEST_F(KeywatchFixture, WithoutCameraTheUserIsToldOnEveryQuery) {
  AddOrdinaryDevices();
  AddDevice("1-1", "21cd", "0404");
  WriteFile(Flag(), "1");
  Recorder recorder;
  ButtonWatch watch(recorder.notify());
  EXPECT_FALSE(watch.IsButtonpress());
  EXPECT_FALSE(watch.IsButtonpress());
  // Repeated queries are not merged: each one without a camera reports again.
  ASSERT_EQ(recorder.messages.size(), 2u);
  for (const auto& [caption, text] : recorder.messages) {
    EXPECT_EQ(caption, "Keywatch");
    EXPECT_EQ(text, "Your Firefly product is not connected. ");
  }
  // The path is still taken, so a release clears the flag.
  watch.ReleaseButton();
  EXPECT_EQ(ReadFile(Flag()), "0");
}

// ---- the shared library as an outside caller sees it ----

// Defined names in the dynamic symbol table of an ELF shared object.
std::set<std::string> ExportedSymbols(const std::string& path) {
  // Reads a 64-bit ELF image and returns its defined, non-local dynamic symbols. Each dynamic
  // symbol section is found among the section headers, and its sh_link gives the string table
  // holding the names. The null symbol at index 0 is undefined and drops out. An image that is too
  // small, or not a 64-bit ELF, gives an empty set.
  const std::string image = ReadFile(path);
  std::set<std::string> names;
  if (image.size() < sizeof(Elf64_Ehdr)) return names;
  Elf64_Ehdr header;
  std::memcpy(&header, image.data(), sizeof header);
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) return names;
  auto section = [&](std::size_t i) {
    Elf64_Shdr s;
    std::memcpy(&s, image.data() + header.e_shoff + i * header.e_shentsize, sizeof s);
    return s;
  };
  for (std::size_t i = 0; i < header.e_shnum; ++i) {
    const Elf64_Shdr symbols = section(i);
    if (symbols.sh_type != SHT_DYNSYM) continue;
    const Elf64_Shdr strings = section(symbols.sh_link);
    for (std::size_t k = 0; k < symbols.sh_size / sizeof(Elf64_Sym); ++k) {
      Elf64_Sym sym;
      std::memcpy(&sym, image.data() + symbols.sh_offset + k * sizeof sym, sizeof sym);
      if (sym.st_shndx == SHN_UNDEF || ELF64_ST_BIND(sym.st_info) == STB_LOCAL) continue;
      names.insert(image.data() + strings.sh_offset + sym.st_name);
    }
  }
  return names;
}

struct Library {
  // RTLD_LOCAL keeps the library's symbols out of the test's global namespace. If the load fails,
  // both function pointers stay null and the tests assert on them.
  void* handle = ::dlopen(KEYWATCH_LIBRARY, RTLD_NOW | RTLD_LOCAL);
  IsButtonpressFn isButtonpress = handle ? reinterpret_cast<IsButtonpressFn>(::dlsym(handle, "IsButtonpress")) : nullptr;
  ReleaseButtonFn releaseButton = handle ? reinterpret_cast<ReleaseButtonFn>(::dlsym(handle, "ReleaseButton")) : nullptr;
};

const Library& Loaded() {
  // Loaded once per process and never closed, so the library's static watch persists from one test
  // to the next.
  static const Library library;
  return library;
}

// Everything written to stderr while it lives.
class StderrCapture {
 public:
  StderrCapture() {
    // Flushes first so that output buffered earlier is not captured. Then fd 2 is saved with dup
    // and pointed at a temporary file with dup2.
    std::fflush(stderr);
    std::string pattern = (fs::temp_directory_path() / "keywatch-stderr-XXXXXX").string();
    file_ = ::mkstemp(pattern.data());
    path_ = pattern;
    saved_ = ::dup(2);
    ::dup2(file_, 2);
  }
  ~StderrCapture() {
    Restore();
    std::error_code ec;
    fs::remove(path_, ec);
  }
  std::string Text() {
    // Restores stderr before reading, so the flush in Restore lands in the file first.
    Restore();
    return ReadFile(path_);
  }

 private:
  void Restore() {
    // saved_ becomes -1 after the first call, so Text and the destructor can both call this
    // safely.
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
    ::close(file_);
    saved_ = -1;
  }
  int file_ = -1;
  int saved_ = -1;
  fs::path path_;
};

TEST(KeywatchLibrary, ExportsOnlyItsTwoFunctions) {
  // Exactly two names are allowed; any other symbol the library exported would fail this test.
  EXPECT_EQ(ExportedSymbols(KEYWATCH_LIBRARY), (std::set<std::string>{"IsButtonpress", "ReleaseButton"}));
}

TEST_F(KeywatchFixture, LoadedLibrarySeesTheButtonPressedAndReleased) {
  const Library& lib = Loaded();
  ASSERT_NE(lib.handle, nullptr) << ::dlerror();
  ASSERT_NE(lib.isButtonpress, nullptr);
  ASSERT_NE(lib.releaseButton, nullptr);
  AddOrdinaryDevices();
  AddDevice("2-1", "21cd", "703a", "0110");
  WriteFile(Flag(), "1rest");
  // "1rest" becomes "0rest": the release writes only the first byte.
  EXPECT_EQ(lib.isButtonpress(), 1);
  lib.releaseButton();
  EXPECT_EQ(ReadFile(Flag()), "0rest");
  EXPECT_EQ(lib.isButtonpress(), 0);
}

TEST_F(KeywatchFixture, LoadedLibraryWithoutWidgetsWritesTheMessageToStderr) {
  const Library& lib = Loaded();
  ASSERT_NE(lib.isButtonpress, nullptr);
  AddOrdinaryDevices();
  WriteFile(Flag(), "1");
  // No QApplication exists here. The text therefore reaches stderr as caption, ": ", text and a
  // line feed, because the box module reports that it has no application.
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  StderrCapture capture;
  EXPECT_EQ(lib.isButtonpress(), 0);
  EXPECT_EQ(capture.Text(), "Keywatch: Your Firefly product is not connected. \n");
}

TEST_F(KeywatchFixture, LoadedLibraryInAWidgetsApplicationShowsAMessageBox) {
  const Library& lib = Loaded();
  ASSERT_NE(lib.isButtonpress, nullptr);
  AddOrdinaryDevices();
  int argc = 1;
  char name[] = "test_keywatch";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);

  QString title, text;
  QList<QAbstractButton*> buttons;
  // Starts as Critical so that the NoIcon check fails if the box is never read.
  QMessageBox::Icon icon = QMessageBox::Critical;
  // The box is modal: the call returns only when the box is answered. A box that never shows
  // (or one without an Ok button) would leave the call waiting for ever, so after the deadline
  // every dialog is closed, which ends the call, and the test fails saying why.
  const QDeadlineTimer deadline(std::chrono::seconds(20));
  bool answered = false;
  QTimer poll;
  // Runs every 10 ms inside the box's modal loop. It reads the first visible message box that has
  // an Ok button and then clicks Ok, which returns the library call.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->isVisible() || !box->button(QMessageBox::Ok)) continue;
      title = box->windowTitle();
      text = box->text();
      buttons = box->buttons();
      icon = box->icon();
      box->button(QMessageBox::Ok)->click();
      answered = true;
      poll.stop();
      return;
    }
    // After the deadline, every dialog is rejected so the modal call ends, and the answered check
    // then reports the failure.
    if (!deadline.hasExpired()) return;
    poll.stop();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
  });
  poll.start(10);
  StderrCapture capture;
  EXPECT_EQ(lib.isButtonpress(), 0);
  EXPECT_TRUE(answered) << "no message box with an Ok button was shown within 20 s";
  // The offscreen platform may chat on stderr; the message itself must not go there.
  EXPECT_EQ(capture.Text().find("Firefly"), std::string::npos);
  EXPECT_EQ(title, "Keywatch");
  EXPECT_EQ(text, "Your Firefly product is not connected. ");
  EXPECT_EQ(buttons.size(), 1);
  EXPECT_EQ(icon, QMessageBox::NoIcon);
}

TEST_F(KeywatchFixture, DemoProgramSeesThePressAndTheRelease) {
  AddOrdinaryDevices();
  AddDevice("1-4", "21cd", "0403", "0001");
  WriteFile(Flag(), "1\n");
  // "2>&1" merges the demo's stderr into the pipe. The demo inherits this fixture's variables and
  // so sees the same tree and flag.
  std::FILE* demo = ::popen(KEYWATCH_DEMO " 2>&1", "r");
  ASSERT_NE(demo, nullptr);
  std::string output;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, demo)) output += buffer;
  // pclose returns the wait status, which is 0 only for a normal exit with code 0.
  EXPECT_EQ(::pclose(demo), 0);
  EXPECT_NE(output.find("IsButtonpress: 1\nReleaseButton\nIsButtonpress: 0\n"), std::string::npos) << output;
  // The trailing line feed survives, because only the first byte was written.
  EXPECT_EQ(ReadFile(Flag()), "0\n");
}

}  // namespace
