#pragma once
// zeptool's sub-commands register themselves here, one source file each, so that each
// command lives beside nothing but its own code.
#include <QString>
#include <QStringList>
#include <functional>

namespace zep::tool {

struct Command {
  const char* name;
  const char* synopsis;   // one line for --help: "info FILE [--x] [--samples OUT]"
  const char* summary;    // what it does, one line
  // args: everything after the command name. Returns the exit status.
  std::function<int(const QStringList& args)> run;
};

// Called from a static object of each command's file.
bool Register(Command command);

// Helpers for argument lists: "--name value" and "--flag".
bool TakeFlag(QStringList& args, const QString& flag);
// The value after option; nullopt-like empty QString with ok=false when missing.
QString TakeOption(QStringList& args, const QString& option, bool* present = nullptr);
// Reports "zeptool NAME: text" on stderr and returns 2 (usage error).
int UsageError(const char* command, const QString& text);
// Reports "zeptool NAME: FILE: why" on stderr and returns 1: a file that cannot be used, and why.
int FileError(const char* command, const QString& path, const QString& why);

}  // namespace zep::tool
