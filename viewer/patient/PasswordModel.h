#pragma once
// The password prompt TfrmPassword ("Passwort-Abfrage"): one masked field compared with the
// expected text. The entered text is never written anywhere, and the comparison takes the same
// time wherever the texts differ.
#include <QString>

namespace zep {
class IDialogs;
}

namespace zep::patient {

// Equal texts, compared in a time that does not depend on where they differ.
bool SameSecret(const QString& entered, const QString& expected);

class PasswordModel {
 public:
  enum class Result { Open, Ok, Cancel };

  // fixedCode: a built-in code (the service access code), which cannot be changed here.
  PasswordModel(QString expected, bool fixedCode, IDialogs& dialogs);
  ~PasswordModel();
  PasswordModel(const PasswordModel&) = delete;
  PasswordModel& operator=(const PasswordModel&) = delete;

  bool ChangeButtonVisible() const { return !fixedCode_; }
  void SetText(const QString& text) { text_ = text; }
  const QString& Text() const { return text_; }

  // " &OK" (also Enter): OK when the text equals the expected one; otherwise the message, the
  // field is cleared and keeps the focus.
  void Ok();
  // "Abbrechen" (also Escape).
  void Cancel() { result_ = Result::Cancel; }
  Result GetResult() const { return result_; }

  static QString WrongPasswordText();

 private:
  void Wipe();

  QString expected_;
  bool fixedCode_;
  IDialogs& dialogs_;
  QString text_;
  Result result_ = Result::Open;
};

}  // namespace zep::patient
