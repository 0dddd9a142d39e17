/*
 * Shows the system's messages through Qt's modal dialogs, each blocking until the user closes it.
 * Every call turns carriage returns in the text into newlines, uses the active window as parent
 * and, except for Prompt, the application's display name as title. Confirm gives true only for
 * Yes, and Prompt gives no value when the dialog is cancelled.
 */
#include "MessageBoxDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace zep {
namespace {
// "\r" in the system's texts is a line break in the box.
QString Shown(QString text) {
  // Pairs are replaced first so that "a\r\nb" becomes "a\nb"; replacing lone "\r" first would give
  // "a\n\nb", an extra blank line.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  return text;
}
// May be null when no window of the application is active; the box is then shown without a parent.
QWidget* Parent() { return QApplication::activeWindow(); }
QString Title() { return QApplication::applicationDisplayName(); }
}  // namespace

void MessageBoxDialogs::Error(const QString& text) { QMessageBox::critical(Parent(), Title(), Shown(text)); }
void MessageBoxDialogs::Warning(const QString& text) { QMessageBox::warning(Parent(), Title(), Shown(text)); }
void MessageBoxDialogs::Information(const QString& text) {
  QMessageBox::information(Parent(), Title(), Shown(text));
}
bool MessageBoxDialogs::Confirm(const QString& text) {
  // Any result but Yes, including closing the box, gives false.
  return QMessageBox::question(Parent(), Title(), Shown(text), QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}
std::optional<QString> MessageBoxDialogs::Prompt(const QString& caption, const QString& text,
                                                 const QString& initial) {
  bool ok = false;
  // Prompt shows the caller's caption as its title, not the application's name.
  const QString answer = QInputDialog::getText(Parent(), caption, Shown(text), QLineEdit::Normal, initial, &ok);
  // ok is false only on cancel; an empty text accepted with OK is returned as an empty string, not
  // as no value.
  if (!ok) return std::nullopt;
  return answer;
}

}  // namespace zep
