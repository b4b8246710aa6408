#include "data/core/http_client.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "core/network/address_redaction.h"
#include "data/core/atomic_file.h"
#include "data/core/download_bounds.h"
#include "data/core/log_categories.h"
#include "data/core/proxy_choice.h"

namespace zelvo {

namespace {

const QByteArray kUserAgentName = "User-Agent";
const QByteArray kAcceptName = "Accept";

bool isFixedHeader(const QByteArray& name) {
  return name.compare(kUserAgentName, Qt::CaseInsensitive) == 0 ||
         name.compare(kAcceptName, Qt::CaseInsensitive) == 0;
}

void requireWebAddress(const QUrl& url) {
  if (!url.isValid() || url.host().isEmpty() || !isWebScheme(url)) {
    // The address stays out of the text: it may hold credentials.
    throw std::invalid_argument("only http and https addresses can be requested");
  }
}

// Logs a request that failed, without its credentials; a cancelled request did not fail. An
// expected failure, told to the user as such: a line of information, not a warning.
void logFailure(const QUrl& url, const TransportError& error) {
  if (error.kind() == TransportErrorKind::Cancelled) {
    return;
  }
  const QString address = url.toString(QUrl::FullyEncoded);
  QString reason = error.text();
  if (const std::optional<int> status = error.responseStatus()) {
    reason += u" (status " + QString::number(*status) + u')';
  }
  qCInfo(httpLog).noquote() << u"GET" << redactAddresses(address, address) << u"failed:" << reason;
}

}  // namespace

HttpClient::HttpClient(HttpClientOptions options, QByteArray trustedCertificates)
    : options_(options),
      trustedCertificates_(std::move(trustedCertificates)),
      multi_(std::make_shared<CurlMulti>()) {}

HttpClient::~HttpClient() = default;

QCoro::Task<QByteArray> HttpClient::get(QUrl url, HttpHeaders headers, std::stop_token cancel) {
  auto started = stream(url, std::move(headers), std::move(cancel));
  const std::unique_ptr<HttpResponseStream> response = co_await std::move(started);
  try {
    auto body = response->readBody();
    co_return co_await std::move(body);
  } catch (const TransportError& error) {
    logFailure(url, error);
    throw;
  }
}

QCoro::Task<std::unique_ptr<HttpResponseStream>> HttpClient::stream(QUrl url, HttpHeaders headers,
                                                                    std::stop_token cancel) {
  try {
    auto response = start(url, headers, std::move(cancel));
    auto headersArrived = response->waitForHeaders();
    co_await std::move(headersArrived);
    co_return response;
  } catch (const TransportError& error) {
    logFailure(url, error);
    throw;
  }
}

QCoro::Task<> HttpClient::download(QUrl url, QString filePath, DownloadProgress progress,
                                   std::stop_token cancel) {
  requireWebAddress(url);
  AtomicFile file(filePath);
  DownloadBounds bounds(filePath, options_.maxDownloadBytes, options_.minFreeDiskBytes);
  auto started = stream(url, {}, std::move(cancel));
  std::unique_ptr<HttpResponseStream> response = co_await std::move(started);
  const qint64 total = response->contentLength().value_or(-1);
  qint64 received = 0;
  try {
    while (true) {
      auto next = response->nextChunk();
      std::optional<QByteArray> chunk = co_await std::move(next);
      if (!chunk) {
        break;
      }
      bounds.admit(chunk->size());
      file.write(*chunk);
      received += chunk->size();
      if (progress) {
        progress(received, total);
      }
    }
  } catch (const TransportError& error) {
    logFailure(url, error);
    throw;
  }
  file.commit();
}

void HttpClient::close() {
  closed_ = true;
  for (const QPointer<HttpResponseStream>& request : std::exchange(requests_, {})) {
    if (request) {
      request->cancel();
    }
  }
}

std::unique_ptr<HttpResponseStream> HttpClient::start(const QUrl& url, const HttpHeaders& headers,
                                                      std::stop_token cancel) {
  requireWebAddress(url);
  if (closed_ || cancel.stop_requested()) {
    throw TransportError(TransportErrorKind::Cancelled, url);
  }
  HttpHeaders sent = {{kUserAgentName, "Zelvo/1.0 (Android; IPTV player)"}, {kAcceptName, "*/*"}};
  for (const auto& header : headers) {
    if (!isFixedHeader(header.first)) {
      sent.append(header);
    }
  }
  const HttpRequestSetup setup{.proxy = chooseProxy(url),
                               .trustedCertificates = trustedCertificates_};
  auto request =
      std::make_unique<HttpResponseStream>(multi_, url, sent, options_, setup, std::move(cancel));
  std::erase_if(requests_, [](const QPointer<HttpResponseStream>& started) { return !started; });
  requests_.emplace_back(request.get());
  return request;
}

}  // namespace zelvo
