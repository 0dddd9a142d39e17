/*
 * Holds one process-wide pointer to the installed dialogs and falls back to a function-local
 * stderr instance while it is null. Dialogs() reads the pointer on each call, so SetDialogs
 * affects every later call, and the stderr variant prints each text and answers every question
 * with No or cancel.
 */
#include "Dialogs.h"

#include <cstdio>

namespace zep {
namespace {
StderrDialogs& StderrInstance() {
  static StderrDialogs instance;
  return instance;
}
IDialogs* installed = nullptr;

void Print(const char* prefix, const QString& text) {
  QString shown = text;
  // A CR becomes LF so that text broken with bare CRs prints as separate lines on the terminal.
  shown.replace(u'\r', u'\n');
  std::fprintf(stderr, "%s%s\n", prefix, shown.toUtf8().constData());
}
}  // namespace

IDialogs& Dialogs() { return installed ? *installed : StderrInstance(); }

IDialogs* SetDialogs(IDialogs* d) {
  IDialogs* previous = installed;
  installed = d;
  return previous;
}

void StderrDialogs::Error(const QString& text) { Print("", text); }
void StderrDialogs::Warning(const QString& text) { Print("", text); }
void StderrDialogs::Information(const QString& text) { Print("", text); }
bool StderrDialogs::Confirm(const QString& text) {
  Print("", text);
  return false;
}
std::optional<QString> StderrDialogs::Prompt(const QString&, const QString& text, const QString&) {
  Print("", text);
  return std::nullopt;
}

}  // namespace zep
