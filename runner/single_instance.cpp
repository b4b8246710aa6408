#include "runner/single_instance.h"

#include <QCryptographicHash>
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

SingleInstance::SingleInstance(const QString& lockPath, QString socketPath)
    : socketPath_(std::move(socketPath)), lock_(lockPath) {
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
  if (!askToRaise())
    std::fputs("zelvo: another instance runs on this data folder and cannot be brought forward\n",
               stderr);
  return Claim::second;
}

bool SingleInstance::listen(std::function<void()> raise, std::shared_ptr<Scheduler> scheduler) {
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // We hold the lock, so a socket left behind belongs to an instance that is gone.
  QLocalServer::removeServer(socketPath_);
  if (socketPath_.isEmpty() || !server_->listen(socketPath_)) {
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

bool SingleInstance::askToRaise() const {
  if (socketPath_.isEmpty())
    return false;
  QLocalSocket socket;
  socket.connectToServer(socketPath_);
  if (!socket.waitForConnected(kConnectTimeoutMs))
    return false;
  socket.write(kRaiseRequest);
  const bool sent = socket.waitForBytesWritten(kConnectTimeoutMs);
  socket.disconnectFromServer();
  return sent;
}

InstanceGuard guardThisInstance(const QString& dataFolder) {
  const QFileInfo data(QDir::cleanPath(QDir(dataFolder).absolutePath()));
  // Made as the application makes it: open to its owner alone.
  QDir().mkpath(data.absolutePath());
  QDir().mkdir(data.absoluteFilePath(),
               QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const QString runtime = SingleInstance::runtimeFolder();
  const QByteArray dataFolderId =
      QCryptographicHash::hash(QFile::encodeName(data.absoluteFilePath()),
                               QCryptographicHash::Sha256)
          .toHex()
          .left(16);
  InstanceGuard guard{
      .anotherRuns = false,
      .instance = std::make_unique<SingleInstance>(
          QDir(data.absoluteFilePath()).filePath(u"instance.lock"_s),
          runtime.isEmpty()
              ? QString()
              : QDir(runtime).filePath(u"zelvo-%1.socket"_s.arg(QLatin1String(dataFolderId)))),
  };
  switch (guard.instance->claim()) {
    case SingleInstance::Claim::first:
      if (runtime.isEmpty())
        std::fputs(
            "zelvo: no private runtime folder; a second start cannot bring this window "
            "forward\n",
            stderr);
      break;
    case SingleInstance::Claim::second:
      guard.anotherRuns = true;
      break;
    case SingleInstance::Claim::unguarded:
      guard.instance.reset();
      std::fputs("zelvo: the data folder cannot hold a lock; a second instance is not kept out\n",
                 stderr);
      break;
  }
  return guard;
}

}  // namespace zelvo::runner
