/*
 * A fake of the dialog interface for tests: each call appends its kind and text to calls, in
 * order. Confirm and Prompt take their answers from the front of scripted queues. The constructor
 * installs the fake through SetDialogs and keeps the interface it replaced, which the destructor
 * puts back, so fakes can nest.
 */
#include "testing/FakeDialogs.h"

namespace zep {

FakeDialogs::FakeDialogs() : previous_(SetDialogs(this)) {}
FakeDialogs::~FakeDialogs() { SetDialogs(previous_); }

bool FakeDialogs::Confirm(const QString& text) {
  calls.push_back({Kind::Confirm, text});
  if (confirmAnswers.empty()) return false;
  const bool answer = confirmAnswers.front();
  confirmAnswers.pop_front();
  return answer;
}

std::optional<QString> FakeDialogs::Prompt(const QString&, const QString& text, const QString&) {
  calls.push_back({Kind::Prompt, text});
  if (promptAnswers.empty()) return std::nullopt;
  // Taken apart rather than copied whole: GCC 12 reports a copied optional<QString> as
  // possibly uninitialised here.
  const bool answered = promptAnswers.front().has_value();
  QString answer = answered ? *promptAnswers.front() : QString();
  promptAnswers.pop_front();
  // A queued nullopt is consumed and reported as a cancel.
  if (!answered) return std::nullopt;
  return answer;
}

QStringList FakeDialogs::Texts() const {
  QStringList texts;
  for (const auto& c : calls) texts << c.text;
  return texts;
}

// Keeps the call order within the chosen kind.
QStringList FakeDialogs::Texts(Kind kind) const {
  QStringList texts;
  for (const auto& c : calls)
    if (c.kind == kind) texts << c.text;
  return texts;
}

}  // namespace zep
