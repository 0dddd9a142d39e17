// zeptool settings: the settings of the main program as it would start with them.
#include "tools/zeptool/Command.h"
#include "tools/zeptool/JsonWriter.h"

#include "common/ProgramFolder.h"
#include "viewer/main/UnitGlobal.h"

#include <cstdio>

namespace zep::tool {
namespace {

// Reads the settings file, fills in defaults and overrides through LoadSettings, and prints one
// JSON object: the file path, one nested object for each of the three sections, and WindowTitle.
// With --save it writes the settings back first, and nothing is printed if that fails.
int Settings(const QStringList& arguments) {
  constexpr const char* kName = "settings";
  QStringList args = arguments;
  const bool save = TakeFlag(args, "--save");
  // Any argument left after removing every "--save" is rejected with status 2, so a mistyped flag
  // never passes silently.
  if (!args.isEmpty()) return UsageError(kName, "unknown argument " + args.front());

  const IniFile file(Paths().settingsFile);
  const TProgramSettings settings = LoadSettings(file, Paths());
  JsonObjectWriter json;
  json.Text("file", file.Path());
  // Settings from sections other than these three never appear in the output; within a section the
  // keys keep save order.
  for (const char* section : {"Misc", "Labels", "System"}) {
    JsonObjectWriter keys;
    for (const SettingValue& v : SettingsInSaveOrder(settings)) {
      if (v.section != QLatin1String(section)) continue;
      const QByteArray key = v.key.toUtf8();
      // Booleans go in as raw true or false so the JSON holds a boolean rather than a string; ints
      // go in as numbers.
      if (const int* number = std::get_if<int>(&v.value))
        keys.Int(key.constData(), *number);
      else if (const bool* flag = std::get_if<bool>(&v.value))
        keys.Raw(key.constData(), *flag ? "true" : "false");
      else
        keys.Text(key.constData(), std::get<QString>(v.value));
    }
    json.Raw(section, keys.Finish());
  }
  json.Text("WindowTitle", settings.WindowTitle);
  // The save happens before printing, so a failed write ends with status 1 and an empty stdout.
  if (save && !SaveSettings(settings, file)) {
    std::fprintf(stderr, "zeptool settings: cannot write every key to %s\n", qPrintable(file.Path()));
    return 1;
  }
  std::printf("%s\n", json.Finish().constData());
  return 0;
}

const bool registered = Register(
    {"settings", "settings [--save]",
     "prints the settings of zep4100 from config/zep4100_cfg.ini as the program reads them (defaults for "
     "missing keys, the overrides applied), in save order; --save writes them back as closing the program does",
     Settings});

}  // namespace
}  // namespace zep::tool
