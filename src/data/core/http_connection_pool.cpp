/*
 * Keeps idle sockets in one deque per origin, so that a finished connection can carry a later
 * request. Putting a socket in connects its signals to watcher_, and taking it out disconnects
 * them. A signal in between drops the socket. With watcher_ as the one receiver, a single
 * disconnect call detaches a socket from the pool.
 */
#include "data/core/http_connection_pool.h"

#include <algorithm>

namespace zelvo {

HttpConnectionPool::~HttpConnectionPool() {
  for (auto& [origin, sockets] : idle_) {
    for (auto& socket : sockets) {
      // idle_ is destroyed before watcher_, so a socket that signals while being deleted would
      // otherwise reach drop() in a dying map.
      socket->disconnect(&watcher_);
    }
  }
}

QString HttpConnectionPool::originOf(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  const int port = url.port(scheme == QStringLiteral("https") ? 443 : 80);
  return scheme + QStringLiteral("://") + url.host().toLower() + u':' + QString::number(port);
}

std::unique_ptr<QSslSocket> HttpConnectionPool::take(const QString& origin) {
  const auto found = idle_.find(origin);
  if (found == idle_.end() || found->second.empty()) {
    return nullptr;
  }
  // The newest is taken first; put() evicts from the other end, the oldest.
  std::unique_ptr<QSslSocket> socket = std::move(found->second.back());
  found->second.pop_back();
  socket->disconnect(&watcher_);
  return socket;
}

void HttpConnectionPool::put(const QString& origin, std::unique_ptr<QSslSocket> socket) {
  std::deque<std::unique_ptr<QSslSocket>>& sockets = idle_[origin];
  if (sockets.size() == kMaxIdlePerOrigin) {
    sockets.front()->disconnect(&watcher_);
    sockets.front().release()->deleteLater();
    sockets.pop_front();
  }
  QSslSocket* idle = socket.get();
  // Anything an idle connection reports ends it: a response nobody asked for, or its close.
  const auto dropIt = [this, origin, idle] { drop(origin, idle); };
  QObject::connect(idle, &QSslSocket::readyRead, &watcher_, dropIt);
  QObject::connect(idle, &QSslSocket::disconnected, &watcher_, dropIt);
  QObject::connect(idle, &QSslSocket::errorOccurred, &watcher_, dropIt);
  sockets.push_back(std::move(socket));
}

void HttpConnectionPool::drop(const QString& origin, QSslSocket* socket) {
  // A socket no longer listed is left alone, so a late call does nothing.
  std::deque<std::unique_ptr<QSslSocket>>& sockets = idle_[origin];
  const auto found = std::find_if(sockets.begin(), sockets.end(),
                                  [socket](const auto& idle) { return idle.get() == socket; });
  if (found != sockets.end()) {
    socket->disconnect(&watcher_);
    // Called from the socket's own signal, so it is deleted on a later turn.
    found->release()->deleteLater();
    sockets.erase(found);
  }
}

}  // namespace zelvo
