#pragma once
// The dialogs interface for tests: records the exact texts the code shows.
#include "common/Dialogs.h"

#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

namespace zep {

// Records every call; answers questions from scripted queues (No / cancel when empty).
// Installs itself for its lifetime.
class FakeDialogs final : public IDialogs {
 public:
  enum class Kind { Error, Warning, Information, Confirm, Prompt };
  struct Call {
    Kind kind;
    QString text;
  };

  FakeDialogs();
  ~FakeDialogs() override;
  FakeDialogs(const FakeDialogs&) = delete;
  FakeDialogs& operator=(const FakeDialogs&) = delete;

  void Error(const QString& text) override { calls.push_back({Kind::Error, text}); }
  void Warning(const QString& text) override { calls.push_back({Kind::Warning, text}); }
  void Information(const QString& text) override { calls.push_back({Kind::Information, text}); }
  bool Confirm(const QString& text) override;
  std::optional<QString> Prompt(const QString& caption, const QString& text, const QString& initial) override;

  QStringList Texts() const;
  QStringList Texts(Kind kind) const;

  std::vector<Call> calls;
  std::deque<bool> confirmAnswers;
  std::deque<std::optional<QString>> promptAnswers;

 private:
  IDialogs* previous_;
};

}  // namespace zep
