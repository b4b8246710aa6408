#pragma once

#include <QObject>
#include <QSslSocket>
#include <QString>
#include <QUrl>
#include <deque>
#include <map>
#include <memory>

namespace zelvo {

// Connections kept open after a response, to carry the next request to the same scheme, host
// and port. A connection is put here only once its response was read to the end; one the server
// closes or writes to while it waits is dropped.
class HttpConnectionPool {
 public:
  static constexpr std::size_t kMaxIdlePerOrigin = 4;

  HttpConnectionPool() = default;
  ~HttpConnectionPool();
  HttpConnectionPool(const HttpConnectionPool&) = delete;
  HttpConnectionPool& operator=(const HttpConnectionPool&) = delete;

  // "scheme://host:port" of an http or https address.
  static QString originOf(const QUrl& url);

  // An idle connection to `origin`, or none.
  std::unique_ptr<QSslSocket> take(const QString& origin);
  void put(const QString& origin, std::unique_ptr<QSslSocket> socket);

 private:
  void drop(const QString& origin, QSslSocket* socket);

  QObject watcher_;  // receives the signals of idle connections
  std::map<QString, std::deque<std::unique_ptr<QSslSocket>>> idle_;
};

}  // namespace zelvo
