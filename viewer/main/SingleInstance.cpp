#include "SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace zep {

namespace {
const QByteArray kRaiseRequest = QByteArrayLiteral("raise\n");
}

TSingleInstance::TSingleInstance(const QString& folder, const QString& name, QObject* parent)
    : QObject(parent), socketPath_(folder + u'/' + name), lock_(folder + u'/' + name + QStringLiteral(".lock")) {
  // A lock is stale only when its process is gone; a long-running program never loses it.
  lock_.setStaleLockTime(0);
}

TSingleInstance::~TSingleInstance() {
  if (server_) server_->close();
}

QString TSingleInstance::UserFolder() { return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation); }

bool TSingleInstance::Claim() {
  QDir().mkpath(QFileInfo(socketPath_).absolutePath());
  if (!lock_.tryLock(0)) return false;
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // A socket left behind by a program that crashed would refuse the listen.
  QLocalServer::removeServer(socketPath_);
  connect(server_.get(), &QLocalServer::newConnection, this, &TSingleInstance::OnNewConnection);
  // Without the socket this start still runs alone; later starts then end without raising it.
  server_->listen(socketPath_);
  return true;
}

void TSingleInstance::OnNewConnection() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      if (!socket->canReadLine()) return;
      if (socket->readLine() != kRaiseRequest) {
        socket->disconnectFromServer();
        return;
      }
      emit raiseRequested();
      socket->write(Acknowledgement());
      socket->flush();
      socket->disconnectFromServer();
    });
  }
}

bool TSingleInstance::AskRunningToRaise(int timeoutMs) {
  const QDeadlineTimer deadline(timeoutMs);
  QLocalSocket socket;
  // The running program takes its lock a moment before it listens.
  for (;;) {
    socket.connectToServer(socketPath_);
    if (socket.waitForConnected(100)) break;
    if (deadline.hasExpired()) return false;
    QThread::msleep(50);
  }
  socket.write(kRaiseRequest);
  if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) return false;
  QByteArray answer;
  while (!answer.endsWith('\n')) {
    if (!socket.bytesAvailable() && !socket.waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime()))))
      return false;
    answer += socket.readAll();
  }
  return answer == Acknowledgement();
}

}  // namespace zep
