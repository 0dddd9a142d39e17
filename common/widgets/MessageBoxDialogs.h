#pragma once
#include "common/Dialogs.h"

class QWidget;

namespace zep {

// The windows' form of the system's messages: modal message boxes over the active window.
class MessageBoxDialogs final : public IDialogs {
 public:
  void Error(const QString& text) override;
  void Warning(const QString& text) override;
  void Information(const QString& text) override;
  bool Confirm(const QString& text) override;
  std::optional<QString> Prompt(const QString& caption, const QString& text, const QString& initial) override;
};

}  // namespace zep
