#include "viewer/patient/PasswordModel.h"

#include "common/Dialogs.h"

#include <QCoreApplication>
#include <algorithm>

namespace zep::patient {

bool SameSecret(const QString& entered, const QString& expected) {
  // Every character of the longer text is looked at, and differences are gathered without a
  // branch, so the time tells nothing about the first wrong character.
  const qsizetype length = std::max(entered.size(), expected.size());
  unsigned difference = entered.size() == expected.size() ? 0u : 1u;
  for (qsizetype i = 0; i < length; ++i) {
    const unsigned a = i < entered.size() ? entered[i].unicode() : 0u;
    const unsigned b = i < expected.size() ? expected[i].unicode() : 0u;
    difference |= a ^ b;
  }
  return difference == 0;
}

PasswordModel::PasswordModel(QString expected, bool fixedCode, IDialogs& dialogs)
    : expected_(std::move(expected)), fixedCode_(fixedCode), dialogs_(dialogs) {}

PasswordModel::~PasswordModel() {
  Wipe();
  std::fill(expected_.begin(), expected_.end(), QChar(0));
}

QString PasswordModel::WrongPasswordText() {
  return QCoreApplication::translate("TfrmPassword",
                                     "Das eingegebene Passwort ist nicht korrekt. Bitte Eingabe wiederholen!");
}

void PasswordModel::Wipe() {
  std::fill(text_.begin(), text_.end(), QChar(0));
  text_.clear();
}

void PasswordModel::Ok() {
  const bool right = SameSecret(text_, expected_);
  Wipe();
  if (right) {
    result_ = Result::Ok;
    return;
  }
  dialogs_.Information(WrongPasswordText());
}

}  // namespace zep::patient
