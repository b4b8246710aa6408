#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>

class QTcpServer;

namespace zelvo::testing {

// Header fields in the order they were sent, names spelt as sent; a name may repeat.
using HeaderList = QList<std::pair<QByteArray, QByteArray>>;

// One request as the server received it.
struct Request {
  QByteArray method;
  QString path;        // percent-decoded
  QString query;       // as sent, without the "?"; empty when there is none
  QByteArray version;  // "HTTP/1.1" or "HTTP/1.0"
  HeaderList headers;
  QByteArray body;
  int connection = 0;  // the connection that carried it, numbered from 1 in order of acceptance

  // The value of the first header with this name, compared without regard to case; empty when
  // there is none.
  QByteArray header(QByteArrayView name) const;
  // The decoded value of the first query item with this key; empty when there is none.
  QString queryItem(const QString& key) const;
};

// Stops a response part-way: a stall holds it until the test releases it or the client leaves, a
// drop closes the connection.
struct Interruption {
  enum class Action { Stall, Drop };

  Action action = Action::Stall;
  // How many bytes of the message body (as sent, after compression and chunking) go out first;
  // none stops before the status line.
  std::optional<qsizetype> afterBodyBytes;

  static Interruption stallBeforeHeaders() { return {Action::Stall, std::nullopt}; }
  static Interruption stallAfter(qsizetype bodyBytes) { return {Action::Stall, bodyBytes}; }
  static Interruption dropBeforeHeaders() { return {Action::Drop, std::nullopt}; }
  static Interruption dropAfter(qsizetype bodyBytes) { return {Action::Drop, bodyBytes}; }
};

// Sends the message body in slices, pausing between them.
struct Trickle {
  qsizetype sliceSize = 0;  // zero sends the body in one slice
  int pauseMs = 0;
  // Sends each slice on a later turn of the event loop even without a pause, so a client on the
  // same thread reads between two slices.
  bool slicePerTurn = false;
};

// What the server answers. The server adds "Content-Length" (unless the response is chunked or
// names its own, which may then lie), "Transfer-Encoding", "Content-Encoding", "Accept-Ranges",
// "Content-Range" and "Connection: close" as the options below require. A response that names
// "Connection: close" itself closes the connection once sent.
struct Response {
  int status = 200;
  QByteArray reason;  // empty: the usual phrase for the status
  HeaderList headers;
  QByteArray body;
  // Compresses the body with gzip, whatever the request accepts.
  bool gzip = false;
  // Answers a request for one byte range ("Range: bytes=a-b", "a-", "-n") of a 200 response with
  // 206 and that part of the (compressed) body, or with 416 when the range lies beyond it. Other
  // range requests get the whole body.
  bool ranges = false;
  // Above zero: chunked transfer coding, in chunks of this many bytes.
  qsizetype chunkSize = 0;
  // A wait before the status line.
  int delayMs = 0;
  Trickle trickle;
  std::optional<Interruption> interruption;
  // When not empty, goes out byte for byte in place of the status line and header fields, for
  // answers no proper server gives: the server adds nothing to it, sends the body as it stands
  // and closes the connection once the response is out. An interruption after 0 body bytes stops
  // right after it.
  QByteArray rawHead;

  static Response redirect(int status, const QUrl& location);
};

class RouteTable;
class ServerConnection;

// An HTTP/1.1 server on 127.0.0.1, at a port the system chooses, that answers as the test scripts
// it. It runs on the thread that creates it, driven by that thread's event loop; connections are
// kept alive across requests unless the client or the response asks otherwise. Requests the
// server cannot read (malformed, over-long head, oversized body, a transfer coding) are answered
// with 400, 431, 413 or 501 and the connection is closed; they do not enter the log.
//
// A TLS server speaks https with certificate(), which clients trust only when told to.
class HttpTestServer {
 public:
  using Handler = std::function<Response(const Request&)>;
  enum class Security { Plain, Tls };

  // Throws std::runtime_error when the server cannot listen.
  explicit HttpTestServer(Security security = Security::Plain);
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  quint16 port() const;
  // "http://127.0.0.1:<port>" (https for a TLS server) followed by the target, a path with an
  // optional query.
  QUrl url(const QString& target = QStringLiteral("/")) const;

  // Answers requests for a target, with any method or with the one given. The target's path must
  // equal the request's decoded path; each query item the target names must appear in the request
  // with that value, and other items are ignored. Of several matching routes the one naming the
  // most query items wins, and of those the latest. Requests no route matches get 404.
  void route(const QString& target, Response response);
  void route(const QString& target, Handler handler);
  void route(const QByteArray& method, const QString& target, Response response);
  void route(const QByteArray& method, const QString& target, Handler handler);
  // Makes `from` the start of `hops` redirects with the given status that end at `to`: `from`
  // redirects to `from`/1, which redirects to `from`/2, and so on; the last one leads to `to`.
  void routeRedirectChain(const QString& from, int hops, const QString& to, int status = 302);

  // Every request read so far, in order of arrival.
  const QList<Request>& requests() const;
  qsizetype openConnections() const;
  // Responses held by a stall right now.
  qsizetype stalledResponses() const;
  // The requests whose responses a stall holds right now, in order of arrival.
  QList<Request> stalledRequests() const;
  // Bytes of responses written to connections so far.
  qint64 bytesSent() const;
  // Lets every stalled response carry on.
  void releaseStalls();

  // A port on 127.0.0.1 that nothing listens on: connecting to it is refused.
  static quint16 closedPort();
  // What a TLS server presents: a self-signed certificate for 127.0.0.1, valid from 2000 to 2100.
  static QSslCertificate certificate();

 private:
  void acceptConnections();
  Response respond(const Request& request);

  Security security_;
  std::unique_ptr<QTcpServer> listener_;
  std::unique_ptr<RouteTable> routes_;
  QList<Request> requests_;
  int lastConnection_ = 0;
  std::shared_ptr<qint64> bytesSent_ = std::make_shared<qint64>(0);
  std::map<int, std::unique_ptr<ServerConnection>> connections_;
};

}  // namespace zelvo::testing
