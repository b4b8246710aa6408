#pragma once

#include <QByteArray>
#include <QList>
#include <QTcpServer>
#include <QUrl>
#include <memory>

namespace zelvo::testing {

// An http forward proxy on 127.0.0.1, at a port the system chooses: it takes requests in absolute
// form ("GET http://host:port/path HTTP/1.1"), sends each on a connection of its own to the server
// it names, with "Connection: close" and without the proxy's own header fields, and relays the
// answer byte for byte until that server closes. One request per client connection. It records
// the address of every request it forwarded. It runs on the thread that creates it.
class ForwardProxy {
 public:
  ForwardProxy();
  ~ForwardProxy();
  ForwardProxy(const ForwardProxy&) = delete;
  ForwardProxy& operator=(const ForwardProxy&) = delete;

  // "http://127.0.0.1:<port>", as the proxy variables name it.
  QByteArray address() const;
  // The addresses of the requests forwarded so far, in order of arrival.
  const QList<QUrl>& forwarded() const { return forwarded_; }

 private:
  class Relay;
  void accept();

  QTcpServer listener_;
  QList<QUrl> forwarded_;
};

}  // namespace zelvo::testing
