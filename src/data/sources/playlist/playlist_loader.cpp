#include "data/sources/playlist/playlist_loader.h"

#include <QFile>
#include <QUrl>
#include <memory>
#include <utility>

#include "core/failure/failure.h"
#include "core/failure/transport_error.h"
#include "data/core/download_bounds.h"
#include "data/core/http_response_stream.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

using SteadyClock = std::chrono::steady_clock;

std::chrono::milliseconds elapsedSince(SteadyClock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - start);
}

QUrl parseAddress(const QString& address) {
  QUrl url(address, QUrl::StrictMode);
  if (!url.isValid()) {
    throw FormatError(u"The playlist address is malformed"_s);
  }
  return url;
}

// A malformed "content-length" is an error, not merely an unknown length.
void rejectMalformedLength(const HttpResponseStream& response) {
  const QByteArray header = response.header("content-length");
  if (header.isEmpty()) {
    return;
  }
  bool ok = false;
  const qint64 length = header.split(',').constFirst().trimmed().toLongLong(&ok);
  if (!ok || length < 0) {
    throw FormatError(u"The response has a malformed content-length"_s);
  }
}

// What a guide download that passed a bound fails with.
QString guideLimitText(DownloadLimitError::Limit limit) {
  return limit == DownloadLimitError::Limit::FileSize ? u"The guide file is too large"_s
                                                      : u"The disk is too full for the guide"_s;
}

}  // namespace

PlaylistLoader::PlaylistLoader(HttpClient& http) : http_(http) {}

QCoro::Task<DownloadResult> PlaylistLoader::download(QString address, DownloadProgress onProgress,
                                                     HeadersCallback onHeaders) const {
  const QUrl uri = parseAddress(address);
  const SteadyClock::time_point start = SteadyClock::now();
  try {
    auto request = http_.stream(uri);
    const std::unique_ptr<HttpResponseStream> response = co_await std::move(request);
    if (onHeaders) {
      onHeaders(elapsedSince(start));
    }
    rejectMalformedLength(*response);
    auto body = response->readBody(std::move(onProgress));
    QByteArray bytes = co_await std::move(body);
    co_return DownloadResult{std::move(bytes)};
  } catch (...) {
    throw ZelvoFailure::from(std::current_exception(), uri);
  }
}

QCoro::Task<std::chrono::milliseconds> PlaylistLoader::downloadToFile(
    QString address, QString filePath, DownloadProgress onProgress) const {
  const QUrl uri = parseAddress(address);
  const SteadyClock::time_point start = SteadyClock::now();
  try {
    auto transfer = http_.download(uri, filePath, std::move(onProgress));
    co_await std::move(transfer);
    co_return elapsedSince(start);
  } catch (const DownloadLimitError& error) {
    QFile::remove(filePath);
    throw ZelvoFailure(InvalidGuideFailure{guideLimitText(error.limit())});
  } catch (...) {
    QFile::remove(filePath);
    throw ZelvoFailure::from(std::current_exception(), uri);
  }
}

}  // namespace zelvo
