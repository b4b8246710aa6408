#include "runner/single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <cstdio>
#include <iterator>

using namespace Qt::Literals::StringLiterals;

namespace zelvo::runner {
namespace {

constexpr auto kRaiseRequest = "raise\n";
constexpr int kRequestLength = 6;
// A second start never hangs on an instance that does not answer.
constexpr int kConnectTimeoutMs = 2000;

}  // namespace

SingleInstance::SingleInstance(QString folder)
    : folder_(std::move(folder)), lock_(QDir(folder_).filePath(u"zelvo.lock"_s)) {
  // Only the holder's death frees the lock, never its age: an instance may run for weeks.
  lock_.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
  // The connections go with the server, and none reports its end to us on the way.
  for (const auto& [socket, limit] : pending_)
    socket->disconnect();
}

SingleInstance::Claim SingleInstance::claim() {
  if (lock_.tryLock(0))
    return Claim::first;
  if (lock_.error() != QLockFile::LockFailedError)
    return Claim::unguarded;
  askToRaise();
  return Claim::second;
}

bool SingleInstance::listen(std::function<void()> raise, std::shared_ptr<Scheduler> scheduler) {
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // We hold the lock, so a socket left behind belongs to an instance that is gone.
  QLocalServer::removeServer(socketPath());
  if (!server_->listen(socketPath())) {
    server_.reset();
    return false;
  }
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(),
                   [this, raise = std::move(raise), scheduler = std::move(scheduler)] {
                     while (QLocalSocket* socket = server_->nextPendingConnection()) {
                       serve(socket, raise, *scheduler);
                     }
                   });
  return true;
}

void SingleInstance::serve(QLocalSocket* socket, const std::function<void()>& raise,
                           Scheduler& scheduler) {
  if (std::ssize(pending_) >= kMostPendingConnections) {
    close(socket);
    return;
  }
  pending_.emplace(socket,
                   scheduler.singleShot(kRequestTimeout, [this, socket] { close(socket); }));
  QObject::connect(socket, &QLocalSocket::disconnected, socket, [this, socket] { close(socket); });
  QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket, raise] {
    if (socket->bytesAvailable() < kRequestLength)
      return;
    // One short request; anything else is dropped unread.
    const QByteArray request = socket->read(kRequestLength);
    close(socket);
    if (request == kRaiseRequest)
      raise();
  });
}

void SingleInstance::close(QLocalSocket* socket) {
  pending_.erase(socket);
  socket->disconnect();
  socket->abort();
  socket->deleteLater();
}

QString SingleInstance::runtimeFolder() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return !folder.isEmpty() && QFileInfo(folder).isWritable() ? folder : QString();
}

QString SingleInstance::socketPath() const {
  return QDir(folder_).filePath(u"zelvo.socket"_s);
}

void SingleInstance::askToRaise() const {
  QLocalSocket socket;
  socket.connectToServer(socketPath());
  if (!socket.waitForConnected(kConnectTimeoutMs))
    return;
  socket.write(kRaiseRequest);
  socket.waitForBytesWritten(kConnectTimeoutMs);
  socket.disconnectFromServer();
}

InstanceGuard guardThisInstance() {
  InstanceGuard guard;
  const QString folder = SingleInstance::runtimeFolder();
  if (!folder.isEmpty()) {
    guard.instance = std::make_unique<SingleInstance>(folder);
    switch (guard.instance->claim()) {
      case SingleInstance::Claim::first:
        return guard;
      case SingleInstance::Claim::second:
        guard.anotherRuns = true;
        return guard;
      case SingleInstance::Claim::unguarded:
        guard.instance.reset();
        break;
    }
  }
  std::fputs("zelvo: no private runtime folder to guard against a second instance\n", stderr);
  return guard;
}

}  // namespace zelvo::runner
