// Loaded by libKeywatch.so only into processes that already run QtWidgets: shows the library's
// message as a plain box with an OK button in the host's application.
#include <QApplication>
#include <QMessageBox>
#include <QThread>

// 1 when the box was shown; 0 when there is no QApplication or this is not its GUI thread
// (widgets cannot be made there), so the caller falls back to stderr.
extern "C" __attribute__((visibility("default"))) int KeywatchShowMessageBox(const char* caption, const char* text) {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app || QThread::currentThread() != app->thread()) return 0;
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(caption), QString::fromUtf8(text), QMessageBox::Ok);
  box.setObjectName("KeywatchMessage");
  box.exec();
  return 1;
}
