#include "data/core/http_response_stream.h"

#include <QNetworkRequest>
#include <utility>

#include "data/core/network_error_mapping.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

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

HttpResponseStream::HttpResponseStream(QNetworkReply* reply, QUrl url,
                                       const HttpClientOptions& options, std::stop_token cancel)
    : reply_(reply),
      url_(std::move(url)),
      options_(options),
      onCancel_(std::move(cancel), [this] { this->cancel(); }) {
  watchdog_.setSingleShot(true);
  connect(&watchdog_, &QTimer::timeout, this, [this] {
    stop(connected_ ? TransportErrorKind::ReceiveTimeout : TransportErrorKind::ConnectTimeout);
  });
  const auto progressed = [this] {
    connected_ = true;
    wake();
  };
  connect(reply, &QNetworkReply::requestSent, this, progressed);
  connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
    connected_ = true;
    headersSeen_ = true;
    wake();
  });
  connect(reply, &QNetworkReply::readyRead, this, progressed);
  connect(reply, &QNetworkReply::redirected, this, &HttpResponseStream::onRedirected);
  connect(reply, &QNetworkReply::finished, this, &HttpResponseStream::wake);
}

HttpResponseStream::~HttpResponseStream() {
  if (reply_) {
    reply_->disconnect(this);
    reply_->abort();
    reply_->deleteLater();
  }
}

QCoro::Task<> HttpResponseStream::waitForHeaders() {
  while (true) {
    if (stoppedAs_ || !reply_) {
      throw *failure();
    }
    // Headers that arrived count even when the connection failed right after them: the body
    // read so far is handed over before the failure.
    if (headersArrived()) {
      const int code = statusCode();
      if (code < 200 || code > 299) {
        throw TransportError(TransportErrorKind::BadResponse, url_, code);
      }
      co_return;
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
    if (stoppedAs_ || !reply_) {
      throw *failure();
    }
    if (reply_->bytesAvailable() > 0) {
      co_return reply_->readAll();
    }
    if (reply_->isFinished()) {
      if (auto error = failure()) {
        throw *error;
      }
      co_return std::nullopt;
    }
    co_await NextEvent{this};
  }
}

QCoro::Task<QByteArray> HttpResponseStream::readBody(DownloadProgress onProgress) {
  const qint64 total = contentLength().value_or(-1);
  QByteArray body;
  while (true) {
    auto next = nextChunk();
    std::optional<QByteArray> chunk = co_await std::move(next);
    if (!chunk) {
      co_return body;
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
  if (reply_->isFinished()) {
    return true;
  }
  // Interim and redirect statuses are not the final response while the reply goes on; Qt may
  // show them in between the headers of two hops.
  const bool interim = (*code >= 100 && *code <= 199) || (*code >= 300 && *code <= 399);
  return headersSeen_ && !interim;
}

std::optional<TransportError> HttpResponseStream::failure() const {
  if (!reply_) {
    // The client went away and took its requests along.
    return TransportError(TransportErrorKind::Cancelled, url_);
  }
  if (!stoppedAs_ && !(reply_->isFinished() && reply_->error() != QNetworkReply::NoError)) {
    return std::nullopt;
  }
  // The error text is read only to classify the error; it holds the address and goes nowhere.
  const bool networkUnreachable =
      reply_->errorString().contains(u"network unreachable", Qt::CaseInsensitive);
  return toTransportError({url_, status(), reply_->error(), stoppedAs_, networkUnreachable});
}

void HttpResponseStream::stop(TransportErrorKind kind) {
  if (!stoppedAs_) {
    stoppedAs_ = kind;
    if (reply_ && !reply_->isFinished()) {
      reply_->abort();
    }
  }
  wake();
}

void HttpResponseStream::onRedirected(const QUrl& target) {
  if (!isWebScheme(target)) {
    stop(TransportErrorKind::BadResponse);
    return;
  }
  connected_ = false;  // the next hop may go to another server
  headersSeen_ = false;
  wake();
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
