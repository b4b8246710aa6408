#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <coroutine>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <utility>

#include "core/failure/transport_error.h"
#include "data/core/http_content_decoder.h"
#include "data/core/http_response_checks.h"
#include "data/core/proxy_choice.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// Time limits of every request.
//
// The connect time-out runs from the start of a request (and again after each redirect) until the
// connection stands (its TLS handshake done, for https) and the request is written to it. From
// then on the receive time-out bounds the wait for the response to begin and every gap between
// two received pieces of it; it never caps the total length of a body, which may trickle in
// however slowly. The response head alone must also arrive whole within the receive time-out of
// its request going out, so that a server cannot hold a request open by dribbling header lines.
// Gaps only count while the caller waits for the server: a stream that is not being read cannot
// time out.
//
// A body read whole (HttpClient::get, HttpResponseStream::readBody) is held in memory, so it is
// limited to maxBodyBytes; a longer one is refused as soon as it is announced or has arrived.
// Bodies read piece by piece (nextChunk) are not limited. A body written to a file
// (HttpClient::download) stops at maxDownloadBytes, or before a piece whose writing would leave
// less than minFreeDiskBytes free on the file's disk.
struct HttpClientOptions {
  std::chrono::milliseconds connectTimeout = std::chrono::seconds(10);
  std::chrono::milliseconds receiveTimeout = std::chrono::seconds(90);
  qint64 maxBodyBytes = qint64(512) * 1024 * 1024;
  qint64 maxDownloadBytes = qint64(2) * 1024 * 1024 * 1024;
  qint64 minFreeDiskBytes = qint64(1) * 1024 * 1024 * 1024;
};

// Reports a download's progress: bytes received so far, and the expected total or -1.
using DownloadProgress = std::function<void(qint64 received, qint64 total)>;

// Whether `url` is an http or https address, the only kinds this program requests.
bool isWebScheme(const QUrl& url);

class CurlMulti;

// Extra request headers, in the order they are sent.
using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

// How a request goes out beyond its address and headers.
struct HttpRequestSetup {
  ProxyChoice proxy;
  // Certificate authorities (PEM) that https trusts in place of the system's; empty: the system's.
  QByteArray trustedCertificates;
};

// The response to one GET, read as it arrives: status and headers first, then the body in
// chunks. Failures are thrown as TransportError. Destroying the stream ends the request.
//
// The request is a libcurl transfer of `multi`, whose connections it reuses (HTTP/1.1 keep-alive,
// or HTTP/2 where the server offers it over https), through the proxy of its setup if any; https
// checks the server's certificate. A user name and password in the address are sent with Basic
// authentication, never in the request line, and only to the address's own server.
//
// Redirects (301, 302, 303, 307 and 308) are followed, at most five, to http and https addresses
// only, from https to http too, each with the same headers. A redirect to anything else or past
// the fifth fails as a bad response with the redirect's status.
//
// A gzip or deflate body is handed over decompressed. An answer that cannot be used fails at once:
// a head past its bounds (kMaxResponseHeadBytes, kMaxResponseHeaderFields) or not HTTP, malformed
// framing, or a body that does not decompress or grows far beyond what arrived. A response head
// that has not arrived whole within the receive time-out fails as a receive time-out.
class HttpResponseStream : public QObject {
 public:
  // Sends a GET of `url`, an http or https address, with `headers`. `cancel` ends the request as
  // cancelled when stop is requested; request it on the thread the client runs on.
  HttpResponseStream(std::shared_ptr<CurlMulti> multi, QUrl url, const HttpHeaders& headers,
                     const HttpClientOptions& options, const HttpRequestSetup& setup,
                     std::stop_token cancel);
  ~HttpResponseStream() override;

  HttpResponseStream(const HttpResponseStream&) = delete;
  HttpResponseStream& operator=(const HttpResponseStream&) = delete;

  // Completes when the status line and headers of the final response have arrived; fails with a
  // bad-response error when the status lies outside 200 to 299.
  QCoro::Task<> waitForHeaders();

  int statusCode() const;
  // The value of a response header, the name compared without regard to case; empty when absent.
  QByteArray header(QByteArrayView name) const;
  // The length the server announced for the body, when it announced one for the bytes handed
  // over here (a compressed body is handed over decompressed, so its length is not known).
  std::optional<qint64> contentLength() const;

  // The next piece of the body; nothing once the body is complete.
  QCoro::Task<std::optional<QByteArray>> nextChunk();

  // The rest of the body, at most HttpClientOptions::maxBodyBytes of it. `onProgress`, when given,
  // is called once per received chunk with the bytes received so far and contentLength(), or -1
  // when that is unknown.
  QCoro::Task<QByteArray> readBody(DownloadProgress onProgress = {});

  // Ends the request; waiting and later calls fail with a cancelled error.
  void cancel();

 private:
  struct NextEvent;
  class Transfer;

  // What libcurl hands over, on this stream's thread from inside the multi handle's work; false
  // ends the transfer.
  bool readHeadLine(QByteArrayView line);
  std::size_t takeBody(QByteArrayView data);
  void requestSent();
  void transferDone(int curlCode);

  std::optional<int> status() const;
  TransportError errorOf(int curlCode) const;
  void finishBody();
  // Ends the request because its answer is of no use; `reason` says why, without the address.
  // From inside libcurl's callbacks the transfer then ends by their result.
  void refuse(const QString& reason);
  void stop(TransportErrorKind kind);
  void stop(TransportError error);
  void resume();
  void armWatchdog();
  void wake();

  std::shared_ptr<CurlMulti> multi_;
  QUrl url_;  // the address the caller asked for
  HttpClientOptions options_;
  std::unique_ptr<Transfer> transfer_;
  bool sent_ = false;        // the current hop's request has gone out on its connection
  bool inCallback_ = false;  // libcurl is calling in, so the transfer cannot be taken out
  ResponseHeadReader headReader_;
  std::optional<int> redirectStatus_;  // of the last redirect, until its target is asked
  std::optional<ResponseHead> head_;   // the final response's
  std::optional<ChunkedBody> chunks_;
  std::unique_ptr<HttpContentDecoder> decoder_;
  QByteArray body_;  // received and not yet handed over
  bool paused_ = false;
  bool bodyDone_ = false;
  QTimer watchdog_;
  QTimer headDeadline_;  // from the current hop's request going out until its head has arrived
  std::optional<TransportError> stoppedWith_;  // why this client ended the request
  std::optional<TransportError> broken_;       // how the transfer failed
  std::coroutine_handle<> waiter_;
  std::stop_callback<std::function<void()>> onCancel_;
};

}  // namespace zelvo
