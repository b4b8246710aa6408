#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QNetworkReply>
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
struct HttpClientOptions {
  std::chrono::milliseconds connectTimeout = std::chrono::seconds(10);
  std::chrono::milliseconds receiveTimeout = std::chrono::seconds(90);
};

// Reports a download's progress: bytes received so far, and the expected total or -1.
using DownloadProgress = std::function<void(qint64 received, qint64 total)>;

// Whether `url` is an http or https address, the only kinds this program requests.
bool isWebScheme(const QUrl& url);

// The response to one GET, read as it arrives: status and headers first, then the body in
// chunks. Failures are thrown as TransportError. Destroying the stream ends the request.
class HttpResponseStream : public QObject {
 public:
  // Takes over `reply`, the request for `url`. `cancel` ends the request as cancelled when stop
  // is requested; request it on the thread the client runs on.
  HttpResponseStream(QNetworkReply* reply, QUrl url, const HttpClientOptions& options,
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

  // The rest of the body. `onProgress`, when given, is called once per received chunk with the
  // bytes received so far and contentLength(), or -1 when that is unknown.
  QCoro::Task<QByteArray> readBody(DownloadProgress onProgress = {});

  // Ends the request; waiting and later calls fail with a cancelled error.
  void cancel();

 private:
  struct NextEvent;

  std::optional<int> status() const;
  bool headersArrived() const;
  std::optional<TransportError> failure() const;
  void stop(TransportErrorKind kind);
  void onRedirected(const QUrl& target);
  void armWatchdog();
  void wake();

  QPointer<QNetworkReply> reply_;
  QUrl url_;
  HttpClientOptions options_;
  QTimer watchdog_;
  bool connected_ = false;    // the request has reached a connection of the current hop
  bool headersSeen_ = false;  // the current hop's response headers have arrived
  std::optional<TransportErrorKind> stoppedAs_;
  std::coroutine_handle<> waiter_;
  std::stop_callback<std::function<void()>> onCancel_;
};

}  // namespace zelvo
