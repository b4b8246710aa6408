#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <memory>
#include <stop_token>
#include <utility>
#include <vector>

#include "data/core/curl_multi.h"
#include "data/core/http_response_stream.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// The program's one HTTP client. Every request is a GET that sends
// "User-Agent: Zelvo/1.0 (Android; IPTV player)" and "Accept: */*" (extra headers of the same
// names are ignored), follows at most five redirects, reuses connections (HTTP/1.1 keep-alive,
// never through a proxy) and accepts a status of 200 to 299 only. Failures are thrown as
// TransportError; ZelvoFailure::from converts them. Each failure but a cancel is also logged in
// "zelvo.data.http" with the address redacted (no user info, query or Xtream credentials). An
// answer the client cannot use (headers it cannot read, malformed framing, a body that cannot be
// decompressed or, read whole, is larger than HttpClientOptions::maxBodyBytes) fails as an unknown
// transport error around an HttpProtocolError, which converts to NotIptvServerFailure.
//
// Only http and https addresses are requested: any other address is refused with
// std::invalid_argument before anything is sent or read. A request stops as cancelled when
// `cancel` is requested (on this client's thread). Use the client from one thread only; its
// requests run concurrently.
class HttpClient {
 public:
  // `trustedCertificates` (PEM), when given, are the only certificate authorities https trusts;
  // by default the system's are.
  explicit HttpClient(HttpClientOptions options = {}, QByteArray trustedCertificates = {});
  ~HttpClient();

  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The whole body, undecoded; at most HttpClientOptions::maxBodyBytes.
  QCoro::Task<QByteArray> get(QUrl url, HttpHeaders headers = {}, std::stop_token cancel = {});

  // Completes once the status and headers have arrived; the body is read from the stream.
  QCoro::Task<std::unique_ptr<HttpResponseStream>> stream(QUrl url, HttpHeaders headers = {},
                                                          std::stop_token cancel = {});

  // Writes the body to `filePath`, replacing the file only once the whole body has arrived and
  // has been written; the file is open to its owner only. A file that cannot be written fails
  // with std::runtime_error, and a body that passes HttpClientOptions::maxDownloadBytes or
  // minFreeDiskBytes with DownloadLimitError (data/core/download_bounds.h); either leaves an
  // earlier file as it was and no partial one.
  QCoro::Task<> download(QUrl url, QString filePath, DownloadProgress progress = {},
                         std::stop_token cancel = {});

  // Ends every request under way as cancelled and refuses later ones as cancelled, so that the
  // coroutines waiting on this client end before it goes.
  void close();

 private:
  std::unique_ptr<HttpResponseStream> start(const QUrl& url, const HttpHeaders& headers,
                                            std::stop_token cancel);

  HttpClientOptions options_;
  QByteArray trustedCertificates_;
  // The connections kept between requests; shared with the streams, which may outlive the client.
  std::shared_ptr<CurlMulti> multi_;
  // The requests this client started that may still be under way; close() cancels them.
  std::vector<QPointer<HttpResponseStream>> requests_;
  bool closed_ = false;
};

}  // namespace zelvo
