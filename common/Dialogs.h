#pragma once
// The system's message boxes and questions. Computation calls this interface with the exact
// German text; the windows install a message-box implementation, zeptool one that prints to
// stderr, and tests a scripted fake that records every text.
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

namespace zep {

class IDialogs {
 public:
  virtual ~IDialogs() = default;
  virtual void Error(const QString& text) = 0;
  virtual void Warning(const QString& text) = 0;
  virtual void Information(const QString& text) = 0;
  // true for Yes.
  virtual bool Confirm(const QString& text) = 0;
  // nullopt when the user cancels.
  virtual std::optional<QString> Prompt(const QString& caption, const QString& text, const QString& initial) = 0;
};

// The installed implementation; a stderr one until something else is installed.
IDialogs& Dialogs();
// Installs d (not owned) and returns the previous one. nullptr restores the stderr one.
IDialogs* SetDialogs(IDialogs* d);

// Messages on stderr; questions answered No / cancelled. For command-line use.
class StderrDialogs final : public IDialogs {
 public:
  void Error(const QString& text) override;
  void Warning(const QString& text) override;
  void Information(const QString& text) override;
  bool Confirm(const QString& text) override;
  std::optional<QString> Prompt(const QString& caption, const QString& text, const QString& initial) override;
};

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
