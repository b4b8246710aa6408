#include "support/forward_proxy.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <stdexcept>

namespace zelvo::testing {

// One client connection and the server connection its request goes on. Deletes itself, with both
// sockets, once either side has closed.
class ForwardProxy::Relay : public QObject {
 public:
  Relay(QTcpSocket* client, QList<QUrl>& forwarded) : client_(client), forwarded_(forwarded) {
    client_->setParent(this);
    connect(client_, &QTcpSocket::readyRead, this, &Relay::readRequest);
    connect(client_, &QTcpSocket::disconnected, this, &QObject::deleteLater);
  }

 private:
  void readRequest() {
    if (server_ != nullptr) {
      return;  // one request per connection
    }
    request_ += client_->readAll();
    const qsizetype end = request_.indexOf("\r\n\r\n");
    if (end < 0) {
      return;
    }
    QList<QByteArray> lines = request_.first(end).split('\n');
    const QList<QByteArray> requestLine = lines.takeFirst().trimmed().split(' ');
    const QUrl target = requestLine.size() == 3 ? QUrl::fromEncoded(requestLine[1]) : QUrl();
    if (!target.isValid() || target.scheme() != QStringLiteral("http")) {
      client_->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
      client_->disconnectFromHost();
      return;
    }
    forwarded_.append(target);
    QByteArray outgoing = requestLine[0] + ' ' +
                          target.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) + ' ' +
                          requestLine[2] + "\r\n";
    for (const QByteArray& line : lines) {
      const QByteArray field = line.trimmed();
      const QByteArray name = field.left(field.indexOf(':')).trimmed().toLower();
      if (!field.isEmpty() && !name.startsWith("proxy-") && name != "connection") {
        outgoing += field + "\r\n";
      }
    }
    outgoing += "Connection: close\r\n\r\n";
    server_ = new QTcpSocket(this);
    connect(server_, &QTcpSocket::connected, this, [this, outgoing] { server_->write(outgoing); });
    connect(server_, &QTcpSocket::readyRead, this, [this] { client_->write(server_->readAll()); });
    connect(server_, &QTcpSocket::disconnected, this, [this] {
      client_->write(server_->readAll());
      client_->disconnectFromHost();
    });
    connect(server_, &QTcpSocket::errorOccurred, this, [this] { client_->disconnectFromHost(); });
    server_->connectToHost(target.host(), quint16(target.port(80)));
  }

  QTcpSocket* client_;
  QTcpSocket* server_ = nullptr;
  QByteArray request_;
  QList<QUrl>& forwarded_;
};

ForwardProxy::ForwardProxy() {
  if (!listener_.listen(QHostAddress::LocalHost, 0)) {
    throw std::runtime_error("the proxy cannot listen");
  }
  QObject::connect(&listener_, &QTcpServer::newConnection, &listener_, [this] { accept(); });
}

ForwardProxy::~ForwardProxy() = default;

QByteArray ForwardProxy::address() const {
  return "http://127.0.0.1:" + QByteArray::number(listener_.serverPort());
}

void ForwardProxy::accept() {
  while (QTcpSocket* client = listener_.nextPendingConnection()) {
    auto* relay = new Relay(client, forwarded_);
    relay->setParent(&listener_);
  }
}

}  // namespace zelvo::testing
