#pragma once
// One running main program per user. The first start holds a lock file and listens on a
// local socket beside it; a later start finds the lock taken, asks the running program to
// come to the front and ends without a window.
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace zep {

class TSingleInstance : public QObject {
  Q_OBJECT
 public:
  // folder: a per-user folder (the runtime folder of the session); name: "ZEP-Kutoscan".
  TSingleInstance(const QString& folder, const QString& name, QObject* parent = nullptr);
  ~TSingleInstance() override;

  // The folder of the session's per-user runtime files ($XDG_RUNTIME_DIR, else a folder of
  // our own in the temporary folder).
  static QString UserFolder();

  // true when this is the first start: the lock is ours and the raise requests of later
  // starts arrive as raiseRequested().
  bool Claim();

  // For a later start: asks the running program to come to the front and waits (at most
  // timeoutMs) until it confirms. false when nobody answered.
  bool AskRunningToRaise(int timeoutMs = 3000);

  // Sent by the running program once the window is in front.
  static QByteArray Acknowledgement() { return QByteArrayLiteral("raised\n"); }

 signals:
  // A later start asks for the window; the answer goes back once the receivers have run.
  void raiseRequested();

 private:
  void OnNewConnection();

  QString socketPath_;
  QLockFile lock_;
  std::unique_ptr<QLocalServer> server_;
};

}  // namespace zep
