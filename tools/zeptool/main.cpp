// zeptool: every computation of the system from the shell, for batch work and black-box tests.
#include "Command.h"

#include "common/Dialogs.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <map>
#include <memory>

namespace zep::tool {
namespace {
// A function-local static is built on first use, so Register calls made from other files' static
// initialisers find it ready. The map is keyed by name, so help lists the commands alphabetically.
std::map<std::string, Command>& Commands() {
  static std::map<std::string, Command> commands;
  return commands;
}

void PrintHelp(FILE* out) {
  std::fprintf(out,
               "Usage: zeptool COMMAND [ARGS...]\n"
               "Scans, series and evaluations of ZEP Kutoscan from the command line.\n"
               "The program folder (colour tables, settings) is the folder of zeptool, or $ZEP_HOME.\n\n"
               "Commands:\n");
  for (const auto& [name, command] : Commands())
    std::fprintf(out, "  %s\n      %s\n", command.synopsis, command.summary);
  std::fprintf(out, "\n  zeptool COMMAND --help shows the same line for one command.\n");
}
}  // namespace

// emplace leaves an existing entry alone, so when two commands share a name the first one
// registered stays. The return value exists to initialise each file's const bool at
// static-initialisation time.
bool Register(Command command) {
  const std::string name = command.name;
  Commands().emplace(name, std::move(command));
  return true;
}

// Removes every copy of the flag and reports whether there was at least one.
bool TakeFlag(QStringList& args, const QString& flag) { return args.removeAll(flag) > 0; }

// Removes the option and its value from args and returns the value; for example,
// {"-o","x.png","a"} gives "x.png" and leaves {"a"}. An option given last, with no value after it,
// is removed and reported as absent.
QString TakeOption(QStringList& args, const QString& option, bool* present) {
  const qsizetype i = args.indexOf(option);
  if (present) *present = false;
  if (i < 0) return {};
  if (i + 1 >= args.size()) {
    args.removeAt(i);
    if (present) *present = false;
    return {};
  }
  const QString value = args.at(i + 1);
  args.remove(i, 2);
  if (present) *present = true;
  return value;
}

// Status 2 means a usage mistake; FileError's status 1 means a file problem, so scripts can tell
// the two apart.
int UsageError(const char* command, const QString& text) {
  std::fprintf(stderr, "zeptool %s: %s\n", command, text.toUtf8().constData());
  return 2;
}

int FileError(const char* command, const QString& path, const QString& why) {
  std::fprintf(stderr, "zeptool %s: %s: %s\n", command, path.toUtf8().constData(), why.toUtf8().constData());
  return 1;
}

}  // namespace zep::tool

int main(int argc, char** argv) {
  using namespace zep::tool;
  // A GUI application object without a window: rendering needs fonts, the offscreen platform
  // keeps zeptool usable without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QStringList args = app.arguments().mid(1);
  // A bare "zeptool" is an error (help on stderr, status 2); an explicit --help or -h succeeds
  // with help on stdout.
  if (args.isEmpty() || args.front() == "--help" || args.front() == "-h") {
    PrintHelp(args.isEmpty() ? stderr : stdout);
    return args.isEmpty() ? 2 : 0;
  }
  const std::string name = args.takeFirst().toStdString();
  const auto it = Commands().find(name);
  if (it == Commands().end()) {
    std::fprintf(stderr, "zeptool: unknown command '%s'\n", name.c_str());
    PrintHelp(stderr);
    return 2;
  }
  // --help anywhere after the command name wins over running the command.
  if (args.contains("--help")) {
    std::printf("Usage: zeptool %s\n%s\n", it->second.synopsis, it->second.summary);
    return 0;
  }
  // Dialog output goes to stderr for the whole run; dialogs outlives the command because the
  // command runs inside main.
  zep::StderrDialogs dialogs;
  zep::SetDialogs(&dialogs);
  return it->second.run(args);
}
