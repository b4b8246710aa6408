#include "data/core/http_response_stream.h"

#include <QNetworkProxy>
#include <algorithm>
#include <utility>

#include "data/core/http_connection_pool.h"
#include "data/core/network_error_mapping.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kMaxRedirects = 5;
// The most body bytes held for a stream that is not being read; the server then waits.
constexpr qsizetype kReadBufferSize = 1024 * 1024;
// What the socket holds unread, and how much of it is taken at a time.
constexpr qint64 kSocketBufferSize = 64 * 1024;
constexpr qint64 kReadSlice = 16 * 1024;
// A body's announced length is reserved up front, up to this much; beyond it the body grows as
// it arrives, so a length a server only claims costs nothing.
constexpr qint64 kMaxReservedBody = qint64(64) * 1024 * 1024;

const QString kTooLarge = u"The response is too large"_s;
const QString kClosedEarly = u"Connection closed before the response was complete"_s;

bool isRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool isSuccess(int status) {
  return status >= 200 && status <= 299;
}

bool isSecure(const QUrl& url) {
  return url.scheme().compare(u"https"_s, Qt::CaseInsensitive) == 0;
}

}  // namespace

bool isWebScheme(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return scheme == u"http"_s || scheme == u"https"_s;
}

// Suspends the caller until the connection reports something or the watchdog fires.
struct HttpResponseStream::NextEvent {
  HttpResponseStream* stream;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> waiter) {
    stream->waiter_ = waiter;
    stream->armWatchdog();
  }
  void await_resume() const noexcept {}
};

HttpResponseStream::HttpResponseStream(std::weak_ptr<HttpConnectionPool> pool, QUrl url,
                                       HttpHeaders headers, const HttpClientOptions& options,
                                       std::stop_token cancel)
    : pool_(std::move(pool)),
      url_(url),
      current_(std::move(url)),
      headers_(std::move(headers)),
      options_(options),
      redirectsLeft_(kMaxRedirects),
      onCancel_(std::move(cancel), [this] { this->cancel(); }) {
  watchdog_.setSingleShot(true);
  connect(&watchdog_, &QTimer::timeout, this, [this] {
    stop(connected_ ? TransportErrorKind::ReceiveTimeout : TransportErrorKind::ConnectTimeout);
  });
  send(true);
}

HttpResponseStream::~HttpResponseStream() {
  if (socket_) {
    // Never destroyed from inside one of the socket's signals, so it can go at once.
    socket_->disconnect(this);
    socket_->abort();
    socket_.reset();
  }
}

QCoro::Task<> HttpResponseStream::waitForHeaders() {
  while (true) {
    if (stoppedWith_) {
      throw *stoppedWith_;
    }
    // Headers that arrived count even when the connection failed right after them: the body
    // read so far is handed over before the failure.
    if (head_) {
      const int code = head_->status;
      if (isSuccess(code)) {
        co_return;
      }
      if (isRedirect(code)) {
        followRedirect();
        continue;
      }
      throw TransportError(TransportErrorKind::BadResponse, url_, code);
    }
    if (broken_) {
      throw *broken_;
    }
    co_await NextEvent{this};
  }
}

int HttpResponseStream::statusCode() const {
  return status().value_or(0);
}

QByteArray HttpResponseStream::header(QByteArrayView name) const {
  return head_ ? head_->header(name) : QByteArray();
}

std::optional<qint64> HttpResponseStream::contentLength() const {
  const QByteArray encoding = header("content-encoding").trimmed().toLower();
  if (!encoding.isEmpty() && encoding != "identity") {
    return std::nullopt;
  }
  bool ok = false;
  const qint64 length = header("content-length").trimmed().toLongLong(&ok);
  return ok && length >= 0 ? std::optional(length) : std::nullopt;
}

QCoro::Task<std::optional<QByteArray>> HttpResponseStream::nextChunk() {
  while (true) {
    if (stoppedWith_) {
      throw *stoppedWith_;
    }
    if (!body_.isEmpty()) {
      QByteArray chunk = std::exchange(body_, {});
      // The socket may hold more than the last reads took.
      pump();
      co_return chunk;
    }
    if (broken_) {
      throw *broken_;
    }
    if (bodyDone_) {
      co_return std::nullopt;
    }
    co_await NextEvent{this};
  }
}

QCoro::Task<QByteArray> HttpResponseStream::readBody(DownloadProgress onProgress) {
  const qint64 limit = options_.maxBodyBytes;
  const std::optional<qint64> announced = contentLength();
  if (announced && *announced > limit) {
    refuse(kTooLarge);
    throw *stoppedWith_;
  }
  const qint64 total = announced.value_or(-1);
  QByteArray body;
  if (announced) {
    body.reserve(qsizetype(std::min(*announced, kMaxReservedBody)));
  }
  while (true) {
    auto next = nextChunk();
    std::optional<QByteArray> chunk = co_await std::move(next);
    if (!chunk) {
      co_return body;
    }
    if (chunk->size() > limit - body.size()) {
      refuse(kTooLarge);
      throw *stoppedWith_;
    }
    body += *chunk;
    if (onProgress) {
      onProgress(body.size(), total);
    }
  }
}

void HttpResponseStream::cancel() {
  stop(TransportErrorKind::Cancelled);
}

void HttpResponseStream::send(bool mayReuse) {
  headReader_ = {};
  head_.reset();
  framer_.reset();
  decoder_.reset();
  body_.clear();
  bodyDone_ = false;
  connected_ = false;
  answered_ = false;
  closed_ = false;
  broken_.reset();
  if (mayReuse) {
    if (const auto pool = pool_.lock()) {
      socket_ = pool->take(HttpConnectionPool::originOf(current_));
    }
  }
  reused_ = socket_ != nullptr;
  if (!socket_) {
    socket_ = std::make_unique<QSslSocket>();
    socket_->setProxy(QNetworkProxy::NoProxy);
  }
  QSslSocket* socket = socket_.get();
  socket->setReadBufferSize(kSocketBufferSize);
  connect(socket, &QSslSocket::readyRead, this, &HttpResponseStream::pump);
  connect(socket, &QSslSocket::disconnected, this, &HttpResponseStream::onClosed);
  connect(socket, &QSslSocket::errorOccurred, this, &HttpResponseStream::onSocketError);
  if (reused_) {
    writeRequest();
  } else if (isSecure(current_)) {
    connect(socket, &QSslSocket::encrypted, this, &HttpResponseStream::writeRequest);
    socket->connectToHostEncrypted(current_.host(), quint16(current_.port(443)));
  } else {
    connect(socket, &QSslSocket::connected, this, &HttpResponseStream::writeRequest);
    socket->connectToHost(current_.host(), quint16(current_.port(80)));
  }
}

QByteArray HttpResponseStream::requestBytes() const {
  QByteArray target =
      current_.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
  if (!target.startsWith('/')) {
    target.prepend('/');
  }
  QByteArray host = current_.host(QUrl::FullyEncoded).toUtf8();
  if (host.contains(':')) {
    host = '[' + host + ']';
  }
  const int defaultPort = isSecure(current_) ? 443 : 80;
  if (current_.port(defaultPort) != defaultPort) {
    host += ':' + QByteArray::number(current_.port());
  }
  QByteArray request = "GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
  bool namesEncoding = false;
  for (const auto& [name, value] : headers_) {
    request += name + ": " + value + "\r\n";
    namesEncoding = namesEncoding || name.compare("accept-encoding", Qt::CaseInsensitive) == 0;
  }
  if (!namesEncoding) {
    request += "Accept-Encoding: gzip, deflate\r\n";
  }
  return request + "Connection: keep-alive\r\n\r\n";
}

void HttpResponseStream::writeRequest() {
  socket_->write(requestBytes());
  connected_ = true;
  wake();
}

void HttpResponseStream::pump() {
  // The body of a response that is not a success is never read.
  const auto wanted = [this] { return !head_ || framer_; };
  while (socket_ && !stoppedWith_ && !bodyDone_ && wanted() && body_.size() < kReadBufferSize) {
    QByteArray data = socket_->read(kReadSlice);
    if (data.isEmpty()) {
      break;
    }
    answered_ = true;
    try {
      consume(std::move(data));
    } catch (const HttpProtocolError& error) {
      refuse(error.text());
      return;
    }
  }
  if (socket_ && closed_ && socket_->bytesAvailable() == 0 && !stoppedWith_ && !bodyDone_ &&
      wanted()) {
    if (framer_ && framer_->endsAtClose()) {
      endOfBody(false);
    } else if (!broken_) {
      broken_ = TransportError(TransportErrorKind::Unknown, url_, status(),
                               std::make_exception_ptr(HttpProtocolError(kClosedEarly)));
    }
  }
  wake();
}

void HttpResponseStream::consume(QByteArray data) {
  if (!head_) {
    head_ = headReader_.read(data);
    if (!head_ || !isSuccess(head_->status)) {
      return;
    }
    framer_.emplace(*head_);
    decoder_ = std::make_unique<HttpContentDecoder>(head_->header("content-encoding"));
  }
  QByteArray payload;
  framer_->read(data, payload);
  body_ += decoder_->decode(std::move(payload));
  if (framer_->complete()) {
    endOfBody(data.isEmpty());
  }
}

void HttpResponseStream::endOfBody(bool reusable) {
  try {
    decoder_->finish();
  } catch (const HttpProtocolError& error) {
    refuse(error.text());
    return;
  }
  bodyDone_ = true;
  if (reusable && head_->keepsConnection() && socket_->bytesAvailable() == 0 &&
      socket_->state() == QAbstractSocket::ConnectedState) {
    if (const auto pool = pool_.lock()) {
      socket_->disconnect(this);
      pool->put(HttpConnectionPool::originOf(current_), std::move(socket_));
      return;
    }
  }
  abandonSocket();
}

void HttpResponseStream::onClosed() {
  if (reused_ && !answered_ && !stoppedWith_) {
    // The server had closed the kept connection before it saw the request: ask on a new one.
    abandonSocket();
    send(false);
    return;
  }
  closed_ = true;
  pump();
}

void HttpResponseStream::onSocketError(QAbstractSocket::SocketError error) {
  if (error == QAbstractSocket::RemoteHostClosedError) {
    onClosed();
    return;
  }
  if (reused_ && !answered_ && !stoppedWith_) {
    abandonSocket();
    send(false);
    return;
  }
  if (!broken_ && socket_) {
    // The error text is read only to classify the error; it goes nowhere.
    const bool networkUnreachable =
        socket_->errorString().contains(u"network unreachable", Qt::CaseInsensitive);
    broken_ = toTransportError({url_, status(), error, networkUnreachable});
  }
  wake();
}

void HttpResponseStream::abandonSocket() {
  if (socket_) {
    socket_->disconnect(this);
    socket_->abort();
    // It may be in the middle of one of its own signals.
    socket_.release()->deleteLater();
  }
}

void HttpResponseStream::followRedirect() {
  // The "Location" header, which may be relative to the address that answered.
  const QByteArray location = head_->header("location");
  const QUrl target = current_.resolved(QUrl::fromEncoded(location));
  if (redirectsLeft_ == 0 || location.isEmpty() || !target.isValid() || target.host().isEmpty() ||
      !isWebScheme(target)) {
    stop(TransportErrorKind::BadResponse);
    throw *stoppedWith_;
  }
  --redirectsLeft_;
  // The redirect's body is of no use, so its connection goes with it.
  abandonSocket();
  current_ = target;
  send(true);
}

std::optional<int> HttpResponseStream::status() const {
  return head_ ? std::optional(head_->status) : std::nullopt;
}

void HttpResponseStream::stop(TransportErrorKind kind) {
  stop(TransportError(kind, url_, status()));
}

void HttpResponseStream::refuse(const QString& reason) {
  stop(TransportError(TransportErrorKind::Unknown, url_, status(),
                      std::make_exception_ptr(HttpProtocolError(reason))));
}

void HttpResponseStream::stop(TransportError error) {
  if (!stoppedWith_) {
    stoppedWith_ = std::move(error);
    abandonSocket();
  }
  wake();
}

void HttpResponseStream::armWatchdog() {
  watchdog_.start(connected_ ? options_.receiveTimeout : options_.connectTimeout);
}

void HttpResponseStream::wake() {
  watchdog_.stop();
  if (const std::coroutine_handle<> waiter = std::exchange(waiter_, {})) {
    // Resumed from the event loop, never from inside one of the socket's signals, so the caller
    // may destroy this stream as soon as it runs again.
    QMetaObject::invokeMethod(
        this, [waiter] { waiter.resume(); }, Qt::QueuedConnection);
  }
}

}  // namespace zelvo
