#include "data/core/http_response_stream.h"

#include <QNetworkRequest>
#include <utility>

#include "data/core/network_error_mapping.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kMaxRedirects = 5;
// The most body bytes held for a stream that is not being read; the server then waits.
constexpr qint64 kReadBufferSize = 1024 * 1024;

const QString kTooLarge = u"The response is too large"_s;
const QString kUnreadableHeaders = u"The response headers cannot be read"_s;

// Ends a reply that is still under way. One that Qt already failed is left to be deleted: Qt
// reports a single error per reply and warns about a second one.
void abortUnlessEnded(QNetworkReply& reply) {
  if (!reply.isFinished() && reply.error() == QNetworkReply::NoError) {
    reply.abort();
  }
}

bool isRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

bool isWebScheme(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return scheme == u"http"_s || scheme == u"https"_s;
}

// Suspends the caller until the reply reports something or the watchdog fires.
struct HttpResponseStream::NextEvent {
  HttpResponseStream* stream;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> waiter) {
    stream->waiter_ = waiter;
    stream->armWatchdog();
  }
  void await_resume() const noexcept {}
};

HttpResponseStream::HttpResponseStream(QNetworkAccessManager& manager, QNetworkRequest request,
                                       const HttpClientOptions& options, std::stop_token cancel)
    : manager_(manager),
      request_(std::move(request)),
      url_(request_.url()),
      options_(options),
      redirectsLeft_(kMaxRedirects),
      onCancel_(std::move(cancel), [this] { this->cancel(); }) {
  watchdog_.setSingleShot(true);
  connect(&watchdog_, &QTimer::timeout, this, [this] {
    stop(connected_ ? TransportErrorKind::ReceiveTimeout : TransportErrorKind::ConnectTimeout);
  });
  // Redirects are followed by followRedirect, which checks where each one leads.
  request_.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                        QNetworkRequest::ManualRedirectPolicy);
  send();
}

HttpResponseStream::~HttpResponseStream() {
  if (reply_) {
    reply_->disconnect(this);
    abortUnlessEnded(*reply_);
    reply_->deleteLater();
  }
}

QCoro::Task<> HttpResponseStream::waitForHeaders() {
  while (true) {
    if (stoppedWith_ || !reply_) {
      throw *failure();
    }
    // Headers that arrived count even when the connection failed right after them: the body
    // read so far is handed over before the failure.
    if (headersArrived()) {
      const int code = statusCode();
      if (code >= 200 && code <= 299) {
        co_return;
      }
      if (isRedirect(code)) {
        followRedirect();
        continue;
      }
      throw TransportError(TransportErrorKind::BadResponse, url_, code);
    }
    if (auto error = failure()) {
      throw *error;
    }
    if (reply_->isFinished()) {
      throw TransportError(TransportErrorKind::Unknown, url_);
    }
    co_await NextEvent{this};
  }
}

int HttpResponseStream::statusCode() const {
  return status().value_or(0);
}

QByteArray HttpResponseStream::header(QByteArrayView name) const {
  return reply_ ? reply_->rawHeader(name.toByteArray()) : QByteArray();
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
    if (stoppedWith_ || !reply_) {
      throw *failure();
    }
    // Qt may count bytes as available that it then fails to decompress, handing over none.
    if (reply_->bytesAvailable() > 0) {
      QByteArray chunk = reply_->readAll();
      if (!chunk.isEmpty()) {
        co_return chunk;
      }
    }
    if (auto error = failure()) {
      throw *error;
    }
    if (reply_->isFinished()) {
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
    throw *failure();
  }
  const qint64 total = announced.value_or(-1);
  QByteArray body;
  while (true) {
    auto next = nextChunk();
    std::optional<QByteArray> chunk = co_await std::move(next);
    if (!chunk) {
      co_return body;
    }
    if (chunk->size() > limit - body.size()) {
      refuse(kTooLarge);
      throw *failure();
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

std::optional<int> HttpResponseStream::status() const {
  const QVariant code =
      reply_ ? reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute) : QVariant();
  return code.isValid() ? std::optional(code.toInt()) : std::nullopt;
}

bool HttpResponseStream::headersArrived() const {
  const std::optional<int> code = status();
  if (!code) {
    return false;
  }
  // An interim status is not the response while the reply goes on.
  const bool interim = *code >= 100 && *code <= 199;
  return reply_->isFinished() || (headersSeen_ && !interim);
}

std::optional<TransportError> HttpResponseStream::failure() const {
  if (stoppedWith_) {
    return stoppedWith_;
  }
  if (!reply_) {
    // The client went away and took its requests along.
    return TransportError(TransportErrorKind::Cancelled, url_);
  }
  if (reply_->error() == QNetworkReply::NoError) {
    return std::nullopt;
  }
  // The error text is read only to classify the error; it holds the address and goes nowhere.
  const bool networkUnreachable =
      reply_->errorString().contains(u"network unreachable", Qt::CaseInsensitive);
  return toTransportError({url_, status(), reply_->error(), networkUnreachable});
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
    if (reply_) {
      abortUnlessEnded(*reply_);
    }
  }
  wake();
}

void HttpResponseStream::onMetaDataChanged() {
  connected_ = true;
  headersSeen_ = true;
  // Qt keeps the status line of a header block it refused and drops every field of it, the
  // body's length among them, so the body would never end.
  if (status() && reply_->rawHeaderPairs().isEmpty()) {
    refuse(kUnreadableHeaders);
    return;
  }
  wake();
}

void HttpResponseStream::send() {
  QNetworkReply* reply = manager_.get(request_);
  reply->setReadBufferSize(kReadBufferSize);
  reply_ = reply;
  connected_ = false;
  headersSeen_ = false;
  const auto progressed = [this] {
    connected_ = true;
    wake();
  };
  connect(reply, &QNetworkReply::requestSent, this, progressed);
  connect(reply, &QNetworkReply::metaDataChanged, this, &HttpResponseStream::onMetaDataChanged);
  connect(reply, &QNetworkReply::readyRead, this, progressed);
  // Qt may report an error without ever finishing, as when it stops decompressing a body.
  connect(reply, &QNetworkReply::errorOccurred, this, &HttpResponseStream::wake);
  connect(reply, &QNetworkReply::finished, this, &HttpResponseStream::wake);
}

void HttpResponseStream::followRedirect() {
  // The "Location" header, which may be relative to the address that answered.
  const QUrl location = reply_->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
  const QUrl target = reply_->url().resolved(location);
  if (redirectsLeft_ == 0 || location.isEmpty() || !target.isValid() || target.host().isEmpty() ||
      !isWebScheme(target)) {
    stop(TransportErrorKind::BadResponse);
    throw *failure();
  }
  --redirectsLeft_;
  // The redirect's body is of no use; its connection goes with it unless it is already read.
  QNetworkReply* previous = reply_;
  previous->disconnect(this);
  abortUnlessEnded(*previous);
  previous->deleteLater();
  request_.setUrl(target);
  send();
}

void HttpResponseStream::armWatchdog() {
  watchdog_.start(connected_ ? options_.receiveTimeout : options_.connectTimeout);
}

void HttpResponseStream::wake() {
  watchdog_.stop();
  if (const std::coroutine_handle<> waiter = std::exchange(waiter_, {})) {
    // Resumed from the event loop, never from inside one of the reply's signals, so the caller
    // may destroy this stream as soon as it runs again.
    QMetaObject::invokeMethod(
        this, [waiter] { waiter.resume(); }, Qt::QueuedConnection);
  }
}

}  // namespace zelvo
