#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <coroutine>
#include <functional>
#include <optional>
#include <stop_token>

#include "data/core/transport_error.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// Time limits of every request.
//
// Qt reports no separate connect phase, so the phases are told apart by the reply's signals: the
// connect time-out runs from the start of a request (and again after each redirect) until the
// request has been written to a connection, which Qt signals once the connection stands. From
// then on the receive time-out bounds the wait for the response to begin and every gap between
// two received pieces of it; it never caps the total length of a transfer. Time only counts
// while the caller waits for the server: a stream that is not being read cannot time out.
//
// A body read whole (HttpClient::get, HttpResponseStream::readBody) is held in memory, so it is
// limited to maxBodyBytes; a longer one is refused as soon as it is announced or has arrived.
// Bodies read piece by piece (nextChunk, downloads) are not limited.
struct HttpClientOptions {
  std::chrono::milliseconds connectTimeout = std::chrono::seconds(10);
  std::chrono::milliseconds receiveTimeout = std::chrono::seconds(90);
  qint64 maxBodyBytes = qint64(512) * 1024 * 1024;
};

// Reports a download's progress: bytes received so far, and the expected total or -1.
using DownloadProgress = std::function<void(qint64 received, qint64 total)>;

// Whether `url` is an http or https address, the only kinds this program requests.
bool isWebScheme(const QUrl& url);

// The response to one GET, read as it arrives: status and headers first, then the body in
// chunks. Failures are thrown as TransportError. Destroying the stream ends the request.
//
// Redirects (301, 302, 303, 307 and 308) are followed here, at most five, to http and https
// addresses only, from https to http too, each with the same headers. A redirect to anything else
// or past the fifth fails as a bad response with the redirect's status.
//
// A compressed body is handed over decompressed. Qt stops decompressing a body that grows far
// beyond what arrived (past 10 MiB decompressed, more than 40 times the compressed bytes for
// gzip and deflate), and a header block it cannot read (over 100 fields, or a field or the whole
// block too long) arrives as no header fields at all; both fail at once as unusable answers.
class HttpResponseStream : public QObject {
 public:
  // Sends `request`, a GET of an http or https address, through `manager`. `cancel` ends the
  // request as cancelled when stop is requested; request it on the thread the client runs on.
  HttpResponseStream(QNetworkAccessManager& manager, QNetworkRequest request,
                     const HttpClientOptions& options, std::stop_token cancel);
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

  void send();
  void followRedirect();
  std::optional<int> status() const;
  bool headersArrived() const;
  std::optional<TransportError> failure() const;
  void stop(TransportErrorKind kind);
  // Ends the request because its answer is of no use; `reason` says why, without the address.
  void refuse(const QString& reason);
  void stop(TransportError error);
  void onMetaDataChanged();
  void armWatchdog();
  void wake();

  // Outlives every reply it made, so it is there whenever a live reply is redirected.
  QNetworkAccessManager& manager_;
  QNetworkRequest request_;  // the current hop's
  QUrl url_;                 // the address the caller asked for
  HttpClientOptions options_;
  QPointer<QNetworkReply> reply_;  // the current hop's
  int redirectsLeft_;
  QTimer watchdog_;
  bool connected_ = false;    // the request has reached a connection of the current hop
  bool headersSeen_ = false;  // the current hop's response headers have arrived
  std::optional<TransportError> stoppedWith_;  // why this client ended the request
  std::coroutine_handle<> waiter_;
  std::stop_callback<std::function<void()>> onCancel_;
};

}  // namespace zelvo
