#include "data/core/http_response_stream.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "data/core/curl_api.h"
#include "data/core/curl_multi.h"
#include "data/core/network_error_mapping.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr long kMaxRedirects = 5;
// The most body bytes held for a stream that is not being read; the transfer then pauses.
constexpr qsizetype kReadBufferSize = 1024 * 1024;
// How much libcurl reads from a connection at a time.
constexpr long kReceiveBufferSize = 64 * 1024;
// A body's announced length is reserved up front, up to this much; beyond it the body grows as
// it arrives, so a length a server only claims costs nothing.
constexpr qint64 kMaxReservedBody = qint64(64) * 1024 * 1024;

const QString kTooLarge = u"The response is too large"_s;

bool isRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

bool isSuccess(int status) {
  return status >= 200 && status <= 299;
}

curl_slist* requestHeaders(const CurlApi& curl, const HttpHeaders& headers) {
  curl_slist* list = nullptr;
  bool namesEncoding = false;
  const auto append = [&curl, &list](const QByteArray& line) {
    list = curl.slistAppend(list, line.constData());
  };
  for (const auto& [name, value] : headers) {
    // "Name;" sends a header with an empty value; "Name:" would drop it.
    append(value.isEmpty() ? QByteArray(name + ';') : QByteArray(name + ": " + value));
    namesEncoding = namesEncoding || name.compare("accept-encoding", Qt::CaseInsensitive) == 0;
  }
  if (!namesEncoding) {
    // Bodies are decoded here, with our bounds, not by libcurl.
    append("Accept-Encoding: gzip, deflate");
  }
  append("Connection: keep-alive");
  return list;
}

}  // namespace

bool isWebScheme(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return scheme == u"http"_s || scheme == u"https"_s;
}

// The libcurl side of one request: its easy handle and what the handle refers to.
class HttpResponseStream::Transfer final : public CurlTransfer {
 public:
  Transfer(HttpResponseStream& stream, const QUrl& url, const HttpHeaders& headers,
           const HttpRequestSetup& setup)
      : stream_(stream),
        curl_(curlApi()),
        easy_(curl_.easyInit()),
        headers_(requestHeaders(curl_, headers)) {
    if (easy_ == nullptr) {
      throw std::runtime_error("libcurl cannot start a request");
    }
    configure(url, setup);
  }

  ~Transfer() {
    detach();
    curl_.easyCleanup(easy_);
    curl_.slistFreeAll(headers_);
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  void attach() {
    stream_.multi_->add(easy_);
    attached_ = true;
  }

  void detach() {
    if (std::exchange(attached_, false)) {
      stream_.multi_->remove(easy_);
    }
  }

  void unpause() { curl_.easyPause(easy_, CURLPAUSE_CONT); }

  // libcurl's own text of the failure, read only to tell failures apart: it may hold the address.
  QByteArrayView failureText() const { return QByteArrayView(errorText_.data()); }

  long osError() const {
    long error = 0;
    curl_.easyGetinfo(easy_, CURLINFO_OS_ERRNO, &error);
    return error;
  }

  void transferDone(int curlCode) override { stream_.transferDone(curlCode); }

 private:
  template <typename Value>
  void set(CURLoption option, Value value) {
    curl_.easySetopt(easy_, option, value);
  }

  void configure(const QUrl& url, const HttpRequestSetup& setup) {
    QUrl target = url;
    target.setUserInfo({});
    target.setFragment({});
    set(CURLOPT_URL, target.toEncoded().constData());
    if (!url.userName().isEmpty()) {
      set(CURLOPT_USERNAME, url.userName(QUrl::FullyDecoded).toUtf8().constData());
      set(CURLOPT_PASSWORD, url.password(QUrl::FullyDecoded).toUtf8().constData());
      set(CURLOPT_HTTPAUTH, long(CURLAUTH_BASIC));
    }
    set(CURLOPT_PATH_AS_IS, 1L);
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_HTTPHEADER, headers_);
    // The body arrives as sent: its chunks and coding are read here, within our bounds.
    set(CURLOPT_HTTP_TRANSFER_DECODING, 0L);
    set(CURLOPT_HTTP_CONTENT_DECODING, 0L);
    const HttpClientOptions& options = stream_.options_;
    set(CURLOPT_CONNECTTIMEOUT_MS, long(options.connectTimeout.count()));
    set(CURLOPT_BUFFERSIZE, kReceiveBufferSize);
    set(CURLOPT_NOSIGNAL, 1L);
    // An empty proxy means none, whatever the environment says: the choice is made already.
    set(CURLOPT_PROXY, setup.proxy.proxy ? setup.proxy.proxy->toEncoded().constData() : "");
    set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    if (!setup.trustedCertificates.isEmpty()) {
      curl_blob authorities{.data = const_cast<char*>(setup.trustedCertificates.constData()),
                            .len = std::size_t(setup.trustedCertificates.size()),
                            .flags = CURL_BLOB_COPY};
      set(CURLOPT_CAINFO_BLOB, &authorities);
    }
    set(CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
    set(CURLOPT_HEADERDATA, &stream_);
    set(CURLOPT_WRITEFUNCTION, &Transfer::onBody);
    set(CURLOPT_WRITEDATA, &stream_);
    set(CURLOPT_PREREQFUNCTION, &Transfer::onRequest);
    set(CURLOPT_PREREQDATA, &stream_);
    set(CURLOPT_PRIVATE, static_cast<CurlTransfer*>(this));
    set(CURLOPT_ERRORBUFFER, errorText_.data());
  }

  // Marks the stream as inside libcurl's work while a callback runs.
  class InCallback {
   public:
    explicit InCallback(void* stream) : stream_(*static_cast<HttpResponseStream*>(stream)) {
      stream_.inCallback_ = true;
    }
    ~InCallback() { stream_.inCallback_ = false; }
    InCallback(const InCallback&) = delete;
    InCallback& operator=(const InCallback&) = delete;

    HttpResponseStream* operator->() const { return &stream_; }

   private:
    HttpResponseStream& stream_;
  };

  static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* stream) {
    const std::size_t length = size * count;
    const InCallback inside(stream);
    return inside->readHeadLine(QByteArrayView(data, qsizetype(length))) ? length : 0;
  }

  static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* stream) {
    const InCallback inside(stream);
    return inside->takeBody(QByteArrayView(data, qsizetype(size * count)));
  }

  static int onRequest(void* stream, char* /*address*/, char* /*local*/, int /*remotePort*/,
                       int /*localPort*/) {
    static_cast<HttpResponseStream*>(stream)->requestSent();
    return CURL_PREREQFUNC_OK;
  }

  HttpResponseStream& stream_;
  const CurlApi& curl_;
  CURL* easy_;
  curl_slist* headers_;
  std::array<char, CURL_ERROR_SIZE> errorText_{};
  bool attached_ = false;
};

// Suspends the caller until the transfer reports something or the watchdog fires.
struct HttpResponseStream::NextEvent {
  HttpResponseStream* stream;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> waiter) {
    stream->waiter_ = waiter;
    stream->armWatchdog();
  }
  void await_resume() const noexcept {}
};

HttpResponseStream::HttpResponseStream(std::shared_ptr<CurlMulti> multi, QUrl url,
                                       const HttpHeaders& headers, const HttpClientOptions& options,
                                       const HttpRequestSetup& setup, std::stop_token cancel)
    : multi_(std::move(multi)),
      url_(std::move(url)),
      options_(options),
      transfer_(std::make_unique<Transfer>(*this, url_, headers, setup)),
      onCancel_(std::move(cancel), [this] { this->cancel(); }) {
  watchdog_.setSingleShot(true);
  connect(&watchdog_, &QTimer::timeout, this, [this] {
    // Before the request is sent, libcurl's own connect time-out runs.
    if (sent_) {
      stop(TransportErrorKind::ReceiveTimeout);
    }
  });
  headDeadline_.setSingleShot(true);
  connect(&headDeadline_, &QTimer::timeout, this,
          [this] { stop(TransportErrorKind::ReceiveTimeout); });
  if (!stoppedWith_) {
    transfer_->attach();
  }
}

HttpResponseStream::~HttpResponseStream() = default;

QCoro::Task<> HttpResponseStream::waitForHeaders() {
  while (true) {
    if (stoppedWith_) {
      throw *stoppedWith_;
    }
    // Headers that arrived count even when the transfer failed right after them: the body read
    // so far is handed over before the failure.
    if (head_) {
      co_return;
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
  if (head_ && head_->chunked()) {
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
      resume();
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

bool HttpResponseStream::readHeadLine(QByteArrayView line) {
  if (stoppedWith_) {
    return false;
  }
  if (head_) {
    return true;  // trailers, which the body's own reading bounds
  }
  // A gap between two pieces of the answer starts again.
  armWatchdog();
  try {
    std::optional<ResponseHead> head = headReader_.readLine(line);
    if (!head) {
      return true;
    }
    if (isRedirect(head->status) && !head->header("location").isEmpty()) {
      // libcurl follows it or fails; the next hop's head is bounded afresh.
      redirectStatus_ = head->status;
      headReader_ = {};
      return true;
    }
    head_ = std::move(head);
    headDeadline_.stop();
    if (!isSuccess(head_->status)) {
      // The body of an answer that is not a success is never read.
      stoppedWith_ = TransportError(TransportErrorKind::BadResponse, url_, head_->status);
      wake();
      return false;
    }
    if (head_->chunked()) {
      chunks_.emplace();
    }
    decoder_ = std::make_unique<HttpContentDecoder>(head_->header("content-encoding"));
  } catch (const HttpProtocolError& error) {
    refuse(error.text());
    return false;
  }
  wake();
  return true;
}

std::size_t HttpResponseStream::takeBody(QByteArrayView data) {
  if (stoppedWith_) {
    return 0;
  }
  if (!head_) {
    return std::size_t(data.size());  // a redirect's own body
  }
  if (body_.size() >= kReadBufferSize) {
    // Handed over again once the reader has taken what is held.
    paused_ = true;
    return CURL_WRITEFUNC_PAUSE;
  }
  try {
    if (!chunks_) {
      body_ += decoder_->decode(data.toByteArray());
    } else if (!chunks_->complete()) {
      QByteArray input = data.toByteArray();
      QByteArray payload;
      chunks_->read(input, payload);
      body_ += decoder_->decode(std::move(payload));
    }
  } catch (const HttpProtocolError& error) {
    refuse(error.text());
    return 0;
  }
  wake();
  return std::size_t(data.size());
}

void HttpResponseStream::requestSent() {
  sent_ = true;
  redirectStatus_.reset();
  // Each hop's head is due within the receive time-out, however it dribbles in.
  headDeadline_.start(options_.receiveTimeout);
  armWatchdog();
}

void HttpResponseStream::transferDone(int curlCode) {
  transfer_->detach();
  headDeadline_.stop();
  if (stoppedWith_) {
    wake();
    return;
  }
  if (curlCode != CURLE_OK) {
    broken_ = errorOf(curlCode);
  } else if (!head_ && redirectStatus_) {
    broken_ = TransportError(TransportErrorKind::BadResponse, url_, redirectStatus_);
  } else if (!head_) {
    // libcurl takes a head cut short by the close for an answer without a body.
    broken_ = toTransportError({url_, std::nullopt, ConnectionFault::ClosedEarly});
  } else {
    finishBody();
  }
  wake();
}

void HttpResponseStream::finishBody() {
  try {
    if (chunks_ && !chunks_->complete()) {
      throw HttpProtocolError(u"Connection closed before the response was complete"_s);
    }
    decoder_->finish();
  } catch (const HttpProtocolError& error) {
    refuse(error.text());
    return;
  }
  bodyDone_ = true;
}

TransportError HttpResponseStream::errorOf(int curlCode) const {
  const auto code = static_cast<CURLcode>(curlCode);
  if (code == CURLE_OPERATION_TIMEDOUT) {
    return TransportError(
        sent_ ? TransportErrorKind::ReceiveTimeout : TransportErrorKind::ConnectTimeout, url_,
        status());
  }
  if (code == CURLE_WEIRD_SERVER_REPLY &&
      transfer_->failureText().toByteArray().toLower().contains("content-length")) {
    // libcurl refuses a length that is not a number before the field reaches our checks.
    return TransportError(
        TransportErrorKind::Unknown, url_, status(),
        std::make_exception_ptr(HttpProtocolError(QString::fromUtf16(kMalformedLengthText))));
  }
  const bool redirectRefused = code == CURLE_TOO_MANY_REDIRECTS ||
                               code == CURLE_UNSUPPORTED_PROTOCOL || code == CURLE_URL_MALFORMAT;
  if (redirectStatus_ && redirectRefused) {
    return TransportError(TransportErrorKind::BadResponse, url_, redirectStatus_);
  }
  return toTransportError({url_, status(), connectionFaultOf(curlCode, transfer_->osError())});
}

std::optional<int> HttpResponseStream::status() const {
  return head_ ? std::optional(head_->status) : std::nullopt;
}

void HttpResponseStream::refuse(const QString& reason) {
  stop(TransportError(TransportErrorKind::Unknown, url_, status(),
                      std::make_exception_ptr(HttpProtocolError(reason))));
}

void HttpResponseStream::stop(TransportErrorKind kind) {
  stop(TransportError(kind, url_, status()));
}

void HttpResponseStream::stop(TransportError error) {
  headDeadline_.stop();
  if (!stoppedWith_) {
    stoppedWith_ = std::move(error);
    // From inside a callback, libcurl ends the transfer by the callback's result and reports it
    // done; the handle is taken out then.
    if (!inCallback_) {
      transfer_->detach();
    }
  }
  wake();
}

void HttpResponseStream::resume() {
  if (std::exchange(paused_, false)) {
    transfer_->unpause();
  }
}

void HttpResponseStream::armWatchdog() {
  if (sent_ && waiter_) {
    watchdog_.start(options_.receiveTimeout);
  }
}

void HttpResponseStream::wake() {
  watchdog_.stop();
  if (const std::coroutine_handle<> waiter = std::exchange(waiter_, {})) {
    // Resumed from the event loop, never from inside libcurl's work, so the caller may destroy
    // this stream as soon as it runs again.
    QMetaObject::invokeMethod(
        this, [waiter] { waiter.resume(); }, Qt::QueuedConnection);
  }
}

}  // namespace zelvo
