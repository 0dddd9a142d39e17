#pragma once
// The system's message boxes and questions. Computation calls this interface with the exact
// German text; the windows install a message-box implementation, zeptool one that prints to
// stderr, and tests a scripted fake that records every text (testing/FakeDialogs.h).
#include <QString>
#include <QStringList>
#include <optional>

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

}  // namespace zep
