#include "support/http_test_server.h"

#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>
#include <algorithm>
#include <deque>
#include <set>
#include <stdexcept>
#include <variant>

#include "support/gzip.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

// Bounds on what one request may occupy; a client that exceeds them is turned away.
constexpr qsizetype kMaxHeadBytes = 32 * 1024;
constexpr qsizetype kMaxBodyBytes = 16 * 1024 * 1024;
// What a socket buffers on its own while the connection is busy answering.
constexpr qsizetype kSocketBufferBytes = 64 * 1024;

// The TLS server's certificate and key, made for these tests only.
constexpr char kCertificatePem[] = R"(-----BEGIN CERTIFICATE-----
MIIBjTCCATKgAwIBAgIBATAKBggqhkjOPQQDAjAUMRIwEAYDVQQDDAkxMjcuMC4w
LjEwIBcNMDAwMTAxMDAwMDAwWhgPMjEwMDAxMDEwMDAwMDBaMBQxEjAQBgNVBAMM
CTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABPnY7iRW7OrAZjAh
oN2THAq+I8UH/QNpHFkNX3/DAsb7jk1jkWPN673IcgyrRfTFAL7ZTGeMcWGJ0ngZ
eWubILGjczBxMBoGA1UdEQQTMBGHBH8AAAGCCTEyNy4wLjAuMTAPBgNVHRMBAf8E
BTADAQH/MA4GA1UdDwEB/wQEAwIChDATBgNVHSUEDDAKBggrBgEFBQcDATAdBgNV
HQ4EFgQUj8dIqASuFfMUf2nW6aIBF0KD5Z8wCgYIKoZIzj0EAwIDSQAwRgIhALGx
xoaLaa/ZR/XWbtGX9vm3YQVFwcRGNgWDp53qmquEAiEAwKanQwkFGZzGYQ8GcVsu
JNunTlsyTKvcidbeJtCT2Vg=
-----END CERTIFICATE-----
)";
constexpr char kPrivateKeyPem[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgSY+F1JajwaDAcL0B
mHE1LrrjN1EczSMomKCaMojE+yShRANCAAT52O4kVuzqwGYwIaDdkxwKviPFB/0D
aRxZDV9/wwLG+45NY5Fjzeu9yHIMq0X0xQC+2UxnjHFhidJ4GXlrmyCx
-----END PRIVATE KEY-----
)";

std::unique_ptr<QTcpServer> makeListener(HttpTestServer::Security security) {
  if (security == HttpTestServer::Security::Plain) {
    return std::make_unique<QTcpServer>();
  }
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  configuration.setLocalCertificate(HttpTestServer::certificate());
  configuration.setPrivateKey(QSslKey(QByteArray(kPrivateKeyPem), QSsl::Ec));
  configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
  auto server = std::make_unique<QSslServer>();
  server->setSslConfiguration(configuration);
  return server;
}

const QByteArray* findHeader(const HeaderList& headers, QByteArrayView name) {
  for (const auto& [headerName, value] : headers) {
    if (headerName.compare(name, Qt::CaseInsensitive) == 0) {
      return &value;
    }
  }
  return nullptr;
}

// Whether a comma-separated header value lists the token, compared without regard to case.
bool listsToken(const QByteArray& value, QByteArrayView token) {
  const QList<QByteArray> items = value.split(',');
  return std::any_of(items.begin(), items.end(), [token](const QByteArray& item) {
    return item.trimmed().compare(token, Qt::CaseInsensitive) == 0;
  });
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool isToken(QByteArrayView text) {
  constexpr QByteArrayView kSymbols = "!#$%&'*+-.^_`|~";
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), [kSymbols](char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           kSymbols.indexOf(c) >= 0;
  });
}

// A decimal number and nothing else, short enough not to overflow.
std::optional<qint64> parseDecimal(QByteArrayView text) {
  if (text.isEmpty() || text.size() > 18 || !std::all_of(text.begin(), text.end(), isDigit)) {
    return std::nullopt;
  }
  qint64 value = 0;
  for (const char digit : text) {
    value = value * 10 + (digit - '0');
  }
  return value;
}

QByteArray reasonPhrase(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 201:
      return "Created";
    case 204:
      return "No Content";
    case 206:
      return "Partial Content";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 303:
      return "See Other";
    case 304:
      return "Not Modified";
    case 307:
      return "Temporary Redirect";
    case 308:
      return "Permanent Redirect";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 413:
      return "Content Too Large";
    case 416:
      return "Range Not Satisfiable";
    case 429:
      return "Too Many Requests";
    case 431:
      return "Request Header Fields Too Large";
    case 500:
      return "Internal Server Error";
    case 501:
      return "Not Implemented";
    case 502:
      return "Bad Gateway";
    case 503:
      return "Service Unavailable";
    case 504:
      return "Gateway Timeout";
    default:
      return "Unknown";
  }
}

QByteArray chunkEncode(const QByteArray& body, qsizetype chunkSize) {
  QByteArray encoded;
  for (qsizetype at = 0; at < body.size(); at += chunkSize) {
    const QByteArray chunk = body.mid(at, chunkSize);
    encoded += QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n";
  }
  encoded += "0\r\n\r\n";
  return encoded;
}

// The part of a body that a "Range" header selects.
struct RangeSelection {
  enum class Kind { Whole, Part, Unsatisfiable };
  Kind kind = Kind::Whole;
  qsizetype first = 0;
  qsizetype last = 0;
};

// Understands one range of bytes; anything else selects the whole body, as HTTP allows a server
// to ignore a range request.
RangeSelection selectRange(const QByteArray& header, qsizetype size) {
  using Kind = RangeSelection::Kind;
  constexpr QByteArrayView kUnit = "bytes=";
  if (header.left(kUnit.size()).compare(kUnit, Qt::CaseInsensitive) != 0) {
    return {};
  }
  const QByteArray rangeSet = header.mid(kUnit.size()).trimmed();
  const qsizetype dash = rangeSet.indexOf('-');
  if (dash < 0 || rangeSet.contains(',')) {
    return {};
  }
  const QByteArray firstText = rangeSet.first(dash).trimmed();
  const QByteArray lastText = rangeSet.mid(dash + 1).trimmed();
  const std::optional<qint64> last = parseDecimal(lastText);
  if (firstText.isEmpty()) {  // the last n bytes
    if (!last) {
      return {};
    }
    if (*last == 0 || size == 0) {
      return {Kind::Unsatisfiable};
    }
    return {Kind::Part, size - std::min<qint64>(*last, size), size - 1};
  }
  const std::optional<qint64> first = parseDecimal(firstText);
  if (!first || (!lastText.isEmpty() && (!last || *last < *first))) {
    return {};
  }
  if (*first >= size) {
    return {Kind::Unsatisfiable};
  }
  return {Kind::Part, *first, lastText.isEmpty() ? size - 1 : std::min<qint64>(*last, size - 1)};
}

void serveRange(const QByteArray& rangeHeader, Response& response) {
  const qsizetype size = response.body.size();
  response.headers.emplaceBack("Accept-Ranges", "bytes");
  if (response.status != 200) {
    return;
  }
  const RangeSelection range = selectRange(rangeHeader, size);
  switch (range.kind) {
    case RangeSelection::Kind::Whole:
      return;
    case RangeSelection::Kind::Unsatisfiable:
      response.status = 416;
      response.reason.clear();
      response.body.clear();
      response.headers.emplaceBack("Content-Range", "bytes */" + QByteArray::number(size));
      return;
    case RangeSelection::Kind::Part:
      response.status = 206;
      response.reason.clear();
      response.body = response.body.mid(range.first, range.last - range.first + 1);
      response.headers.emplaceBack("Content-Range", "bytes " + QByteArray::number(range.first) +
                                                        '-' + QByteArray::number(range.last) + '/' +
                                                        QByteArray::number(size));
      return;
  }
}

// A response as it goes out: its bytes and when to send them.
struct OutgoingResponse {
  QByteArray head;
  QByteArray body;
  bool closesConnection = false;
  int delayMs = 0;
  Trickle trickle;
  std::optional<Interruption> interruption;
};

OutgoingResponse encode(const Request& request, Response response, bool clientCloses) {
  if (!response.rawHead.isEmpty()) {
    return {.head = response.rawHead,
            .body = response.body,
            .closesConnection = true,
            .delayMs = response.delayMs,
            .trickle = response.trickle,
            .interruption = response.interruption};
  }
  if (response.gzip) {
    response.body = testing::gzipped(response.body);
    response.headers.emplaceBack("Content-Encoding", "gzip");
  }
  if (response.ranges) {
    serveRange(request.header("Range"), response);
  }
  HeaderList& headers = response.headers;
  const bool chunked = response.chunkSize > 0;
  if (chunked) {
    headers.emplaceBack("Transfer-Encoding", "chunked");
  } else if (!findHeader(headers, "Content-Length")) {
    headers.emplaceBack("Content-Length", QByteArray::number(response.body.size()));
  }
  const QByteArray* connection = findHeader(headers, "Connection");
  const bool closes = clientCloses || (connection && listsToken(*connection, "close"));
  if (closes && !connection) {
    headers.emplaceBack("Connection", "close");
  }

  OutgoingResponse outgoing{.closesConnection = closes,
                            .delayMs = response.delayMs,
                            .trickle = response.trickle,
                            .interruption = response.interruption};
  outgoing.head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                  (response.reason.isEmpty() ? reasonPhrase(response.status) : response.reason) +
                  "\r\n";
  for (const auto& [name, value] : headers) {
    outgoing.head += name + ": " + value + "\r\n";
  }
  outgoing.head += "\r\n";
  if (request.method != "HEAD") {
    outgoing.body = chunked ? chunkEncode(response.body, response.chunkSize) : response.body;
  }
  return outgoing;
}

bool clientCloses(const Request& request) {
  const QByteArray connection = request.header("Connection");
  return listsToken(connection, "close") ||
         (request.version == "HTTP/1.0" && !listsToken(connection, "keep-alive"));
}

struct Incomplete {};
struct Rejection {
  int status = 400;
};
using ParseOutcome = std::variant<Incomplete, Request, Rejection>;

// A request head read, with the length of the body that follows it.
struct Head {
  Request request;
  qsizetype bodyLength = 0;
};

std::variant<Head, Rejection> parseHead(const QByteArray& text) {
  QList<QByteArray> lines = text.split('\n');
  for (QByteArray& line : lines) {
    if (line.endsWith('\r')) {
      line.chop(1);
    }
  }
  while (!lines.isEmpty() && lines.last().isEmpty()) {
    lines.removeLast();
  }
  const bool controlCharacters = std::any_of(
      lines.begin(), lines.end(),
      [](const QByteArray& line) { return line.contains('\r') || line.contains('\0'); });
  if (lines.isEmpty() || controlCharacters) {
    return Rejection{400};
  }

  const QList<QByteArray> parts = lines.first().split(' ');
  if (parts.size() != 3 || !isToken(parts[0]) || !parts[1].startsWith('/') ||
      (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0")) {
    return Rejection{400};
  }
  Head head;
  Request& request = head.request;
  request.method = parts[0];
  request.version = parts[2];
  const QByteArray& target = parts[1];
  const qsizetype mark = target.indexOf('?');
  request.path = QUrl::fromPercentEncoding(mark < 0 ? target : target.first(mark));
  request.query = mark < 0 ? QString() : QString::fromUtf8(target.mid(mark + 1));

  for (const QByteArray& line : lines.sliced(1)) {
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0 || !isToken(line.first(colon))) {
      return Rejection{400};
    }
    request.headers.emplaceBack(line.first(colon), line.mid(colon + 1).trimmed());
  }
  if (findHeader(request.headers, "Transfer-Encoding")) {
    return Rejection{501};
  }
  std::optional<qint64> length;
  for (const auto& [name, value] : request.headers) {
    if (name.compare("Content-Length", Qt::CaseInsensitive) != 0) {
      continue;
    }
    const std::optional<qint64> stated = parseDecimal(value);
    if (!stated || (length && *length != *stated)) {
      return Rejection{400};
    }
    length = stated;
  }
  if (length > kMaxBodyBytes) {
    return Rejection{413};
  }
  head.bodyLength = length.value_or(0);
  return head;
}

// Where the head at the start of the bytes ends, just past its blank line; -1 while it has not.
qsizetype headEnd(const QByteArray& bytes) {
  for (qsizetype lineEnd = bytes.indexOf('\n'); lineEnd >= 0;
       lineEnd = bytes.indexOf('\n', lineEnd + 1)) {
    qsizetype next = lineEnd + 1;
    if (next < bytes.size() && bytes[next] == '\r') {
      ++next;
    }
    if (next < bytes.size() && bytes[next] == '\n') {
      return next + 1;
    }
  }
  return -1;
}

// Reads requests out of the bytes a connection receives, holding no more than the largest request
// it accepts.
class RequestParser {
 public:
  // How many more bytes the parser takes in.
  qsizetype room() const { return kMaxHeadBytes + kMaxBodyBytes - buffer_.size(); }
  void append(const QByteArray& bytes) { buffer_ += bytes; }

  // Takes the first complete request out of the bytes received.
  ParseOutcome take() {
    // Blank lines ahead of a request are skipped, as HTTP advises.
    const auto blank = std::find_if(buffer_.cbegin(), buffer_.cend(),
                                    [](char c) { return c != '\r' && c != '\n'; });
    buffer_.remove(0, blank - buffer_.cbegin());
    const qsizetype end = headEnd(buffer_);
    if (end < 0) {
      return buffer_.size() > kMaxHeadBytes ? ParseOutcome(Rejection{431}) : Incomplete{};
    }
    if (end > kMaxHeadBytes) {
      return Rejection{431};
    }
    std::variant<Head, Rejection> parsed = parseHead(buffer_.first(end));
    if (const auto* rejection = std::get_if<Rejection>(&parsed)) {
      return *rejection;
    }
    Head& head = std::get<Head>(parsed);
    if (buffer_.size() - end < head.bodyLength) {
      return Incomplete{};
    }
    head.request.body = buffer_.mid(end, head.bodyLength);
    buffer_.remove(0, end + head.bodyLength);
    return std::move(head.request);
  }

 private:
  QByteArray buffer_;
};

// Writes one response to a socket on its schedule: the delay, the head, then the body, in slices
// when it trickles, stopping where an interruption says.
class Delivery {
 public:
  Delivery(QTcpSocket* socket, OutgoingResponse response, std::function<void()> onSent,
           std::shared_ptr<qint64> bytesSent)
      : socket_(socket),
        response_(std::move(response)),
        onSent_(std::move(onSent)),
        bytesSent_(std::move(bytesSent)) {
    if (std::optional<Interruption>& cut = response_.interruption; cut && cut->afterBodyBytes) {
      cut->afterBodyBytes = std::clamp<qsizetype>(*cut->afterBodyBytes, 0, response_.body.size());
    }
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);  // a coarse timer may fire a little early
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { proceed(); });
  }

  void start() {
    if (response_.delayMs > 0) {
      timer_.start(response_.delayMs);
    } else {
      proceed();
    }
  }

  bool stalled() const { return stalled_; }

  void release() {
    if (stalled_) {
      stalled_ = false;
      proceed();
    }
  }

 private:
  // Whether the interruption falls once this much of the body is out; none means before the head.
  bool stopsAt(std::optional<qsizetype> bodyBytes) const {
    return response_.interruption && response_.interruption->afterBodyBytes == bodyBytes;
  }

  // Sends what may go out now, up to the next pause, interruption or the end.
  void proceed() {
    if (socket_->state() != QAbstractSocket::ConnectedState) {
      return;
    }
    if (!headSent_) {
      if (stopsAt(std::nullopt)) {
        interrupt();
        return;
      }
      write(response_.head);
      headSent_ = true;
    }
    const QByteArray& body = response_.body;
    while (!stopsAt(sent_)) {
      if (sent_ == body.size()) {
        onSent_();
        return;
      }
      const std::optional<Interruption>& cut = response_.interruption;
      const qsizetype end = cut && cut->afterBodyBytes ? *cut->afterBodyBytes : body.size();
      const qsizetype length = response_.trickle.sliceSize > 0
                                   ? std::min(end - sent_, response_.trickle.sliceSize)
                                   : end - sent_;
      write(body.mid(sent_, length));
      sent_ += length;
      const Trickle& trickle = response_.trickle;
      if ((trickle.pauseMs > 0 || trickle.slicePerTurn) && sent_ < body.size()) {
        timer_.start(response_.trickle.pauseMs);
        return;
      }
    }
    interrupt();
  }

  void write(const QByteArray& bytes) { *bytesSent_ += std::max<qint64>(socket_->write(bytes), 0); }

  void interrupt() {
    const Interruption::Action action = response_.interruption->action;
    response_.interruption.reset();  // once released, the response runs to its end
    if (action == Interruption::Action::Drop) {
      socket_->disconnectFromHost();
    } else {
      stalled_ = true;
    }
  }

  QTcpSocket* socket_;
  OutgoingResponse response_;
  std::function<void()> onSent_;
  std::shared_ptr<qint64> bytesSent_;
  QTimer timer_;
  bool headSent_ = false;
  qsizetype sent_ = 0;
  bool stalled_ = false;
};

}  // namespace

// The routes a test has set up, and which of them answers a request.
class RouteTable {
 public:
  void add(const QByteArray& method, const QString& target, HttpTestServer::Handler handler) {
    const qsizetype mark = target.indexOf(u'?');
    routes_.push_back({
        .method = method,
        .path = mark < 0 ? target : target.first(mark),
        .query = mark < 0 ? QList<std::pair<QString, QString>>()
                          : QUrlQuery(target.mid(mark + 1)).queryItems(QUrl::FullyDecoded),
        .handler = std::move(handler),
    });
  }

  Response respond(const Request& request) const {
    const QUrlQuery query(request.query);
    const Route* best = nullptr;
    for (const Route& route : routes_) {
      if (route.matches(request, query) && (!best || route.query.size() >= best->query.size())) {
        best = &route;
      }
    }
    return best ? best->handler(request) : Response{.status = 404};
  }

 private:
  struct Route {
    QByteArray method;  // empty: any method
    QString path;
    QList<std::pair<QString, QString>> query;
    HttpTestServer::Handler handler;

    bool matches(const Request& request, const QUrlQuery& requestQuery) const {
      return (method.isEmpty() || method == request.method) && path == request.path &&
             std::all_of(query.begin(), query.end(), [&requestQuery](const auto& item) {
               return requestQuery.hasQueryItem(item.first) &&
                      requestQuery.queryItemValue(item.first, QUrl::FullyDecoded) == item.second;
             });
    }
  };

  // Handlers may keep state, so they are called in place; a deque keeps each route where it is
  // while a handler adds more.
  std::deque<Route> routes_;
};

// One client connection: reads its requests one at a time and delivers each answer before reading
// the next, so a busy connection leaves further bytes to the socket's bounded buffer.
class ServerConnection {
 public:
  ServerConnection(std::unique_ptr<QTcpSocket> socket, int id, HttpTestServer::Handler respond,
                   std::shared_ptr<qint64> bytesSent)
      : socket_(std::move(socket)),
        id_(id),
        respond_(std::move(respond)),
        bytesSent_(std::move(bytesSent)) {
    socket_->setReadBufferSize(kSocketBufferBytes);
    QObject::connect(socket_.get(), &QIODevice::readyRead, socket_.get(),
                     [this] { readRequests(); });
  }

  ~ServerConnection() { socket_->disconnect(); }

  ServerConnection(const ServerConnection&) = delete;
  ServerConnection& operator=(const ServerConnection&) = delete;

  bool isOpen() const { return socket_->state() == QAbstractSocket::ConnectedState; }
  bool stalled() const { return delivery_ && delivery_->stalled(); }

  void release() {
    if (delivery_) {
      delivery_->release();
    }
  }

  void readRequests() {
    while (!delivery_ && isOpen()) {
      parser_.append(socket_->read(std::min(parser_.room(), socket_->bytesAvailable())));
      ParseOutcome outcome = parser_.take();
      if (auto* request = std::get_if<Request>(&outcome)) {
        request->connection = id_;
        answer(*request);
      } else if (const auto* rejection = std::get_if<Rejection>(&outcome)) {
        reject(rejection->status);
      } else {
        return;
      }
    }
  }

 private:
  void answer(const Request& request) {
    OutgoingResponse outgoing = encode(request, respond_(request), clientCloses(request));
    closeAfterResponse_ = outgoing.closesConnection;
    delivery_ = std::make_unique<Delivery>(
        socket_.get(), std::move(outgoing),
        [this] {
          // The delivery reports from inside itself, so it is let go on a later turn.
          QMetaObject::invokeMethod(
              socket_.get(), [this] { finishResponse(); }, Qt::QueuedConnection);
        },
        bytesSent_);
    delivery_->start();
  }

  void finishResponse() {
    delivery_.reset();
    if (closeAfterResponse_) {
      socket_->disconnectFromHost();
    } else {
      readRequests();
    }
  }

  void reject(int status) {
    socket_->write(encode(Request{}, Response{.status = status}, true).head);
    socket_->disconnectFromHost();
  }

  std::unique_ptr<QTcpSocket> socket_;
  int id_;
  HttpTestServer::Handler respond_;
  std::shared_ptr<qint64> bytesSent_;
  RequestParser parser_;
  std::unique_ptr<Delivery> delivery_;
  bool closeAfterResponse_ = false;
};

QByteArray Request::header(QByteArrayView name) const {
  const QByteArray* value = findHeader(headers, name);
  return value ? *value : QByteArray();
}

QString Request::queryItem(const QString& key) const {
  return QUrlQuery(query).queryItemValue(key, QUrl::FullyDecoded);
}

Response Response::redirect(int status, const QUrl& location) {
  return {.status = status, .headers = {{"Location", location.toEncoded()}}};
}

HttpTestServer::HttpTestServer(Security security)
    : security_(security),
      listener_(makeListener(security)),
      routes_(std::make_unique<RouteTable>()) {
  if (!listener_->listen(QHostAddress::LocalHost, 0)) {
    throw std::runtime_error("the test server cannot listen: " +
                             listener_->errorString().toStdString());
  }
  // A TLS server has a connection ready only once its handshake is done, and then tells only so.
  QObject::connect(listener_.get(), &QTcpServer::pendingConnectionAvailable, listener_.get(),
                   [this] { acceptConnections(); });
}

HttpTestServer::~HttpTestServer() = default;

quint16 HttpTestServer::port() const {
  return listener_->serverPort();
}

QUrl HttpTestServer::url(const QString& target) const {
  const QString scheme = security_ == Security::Tls ? u"https"_s : u"http"_s;
  return QUrl(scheme + u"://127.0.0.1:"_s + QString::number(port()) + target);
}

void HttpTestServer::route(const QString& target, Response response) {
  route(QByteArray(), target, std::move(response));
}

void HttpTestServer::route(const QString& target, Handler handler) {
  route(QByteArray(), target, std::move(handler));
}

void HttpTestServer::route(const QByteArray& method, const QString& target, Response response) {
  route(method, target, [response = std::move(response)](const Request&) { return response; });
}

void HttpTestServer::route(const QByteArray& method, const QString& target, Handler handler) {
  routes_->add(method, target, std::move(handler));
}

void HttpTestServer::routeRedirectChain(const QString& from, int hops, const QString& to,
                                        int status) {
  const auto hop = [&from](int index) -> QString {
    return index == 0 ? from : from + u'/' + QString::number(index);
  };
  for (int index = 0; index < hops; ++index) {
    route(hop(index), Response::redirect(status, url(index + 1 == hops ? to : hop(index + 1))));
  }
}

const QList<Request>& HttpTestServer::requests() const {
  return requests_;
}

qsizetype HttpTestServer::openConnections() const {
  return std::count_if(connections_.begin(), connections_.end(),
                       [](const auto& entry) { return entry.second->isOpen(); });
}

qsizetype HttpTestServer::stalledResponses() const {
  return std::count_if(connections_.begin(), connections_.end(),
                       [](const auto& entry) { return entry.second->stalled(); });
}

QList<Request> HttpTestServer::stalledRequests() const {
  // A connection answers one request at a time: a stalled one holds the last it read.
  QList<Request> stalled;
  std::set<int> seen;
  for (auto request = requests_.rbegin(); request != requests_.rend(); ++request) {
    const auto connection = connections_.find(request->connection);
    if (connection != connections_.end() && connection->second->stalled() &&
        seen.insert(request->connection).second) {
      stalled.prepend(*request);
    }
  }
  return stalled;
}

qint64 HttpTestServer::bytesSent() const {
  return *bytesSent_;
}

void HttpTestServer::releaseStalls() {
  for (const auto& [id, connection] : connections_) {
    connection->release();
  }
}

quint16 HttpTestServer::closedPort() {
  QTcpServer probe;
  if (!probe.listen(QHostAddress::LocalHost, 0)) {
    throw std::runtime_error("no port is free: " + probe.errorString().toStdString());
  }
  return probe.serverPort();  // closed again as the probe goes
}

QSslCertificate HttpTestServer::certificate() {
  return QSslCertificate(QByteArray(kCertificatePem));
}

void HttpTestServer::acceptConnections() {
  while (QTcpSocket* socket = listener_->nextPendingConnection()) {
    socket->setParent(nullptr);
    // Each part of an answer leaves at once, as web servers send on a kept-alive connection:
    // otherwise the body waits for the client's delayed acknowledgement of the head, 40 ms a
    // response on the loopback.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    const int id = ++lastConnection_;
    // Connections are let go on a later turn, never from inside one of their own calls.
    QObject::connect(
        socket, &QAbstractSocket::disconnected, listener_.get(),
        [this, id] { connections_.erase(id); }, Qt::QueuedConnection);
    auto connection = std::make_unique<ServerConnection>(
        std::unique_ptr<QTcpSocket>(socket), id,
        [this](const Request& request) { return respond(request); }, bytesSent_);
    connections_.emplace(id, std::move(connection)).first->second->readRequests();
  }
}

Response HttpTestServer::respond(const Request& request) {
  requests_.append(request);
  return routes_->respond(request);
}

}  // namespace zelvo::testing
