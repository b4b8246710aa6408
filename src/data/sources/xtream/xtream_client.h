#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

#include "core/time/clock.h"
#include "data/core/http_client.h"
#include "data/credentials/account_credentials.h"
#include "data/db/data_enums.h"
#include "data/models/catalog_records.h"
#include "data/sources/xtream/xtream_account_info.h"
#include "data/sources/xtream/xtream_encoding.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// Speaks the Xtream Codes player API of one account's server: login, categories, the live, movie
// and series lists, movie and series details, and the addresses of streams and of the guide.
// A short-lived value that holds no mutable state, so several calls may run at once. A call reads
// the client only before its first suspension, so only the HTTP client must outlive it. Failures
// are ZelvoFailures: the converted request error (its host names the server), NotIptvServerFailure
// for an answer that is not JSON, and for the login InvalidCredentialsFailure,
// AccountExpiredFailure or AccountDisabledFailure.
class XtreamClient {
 public:
  XtreamClient(HttpClient& http, XtreamCredentials credentials);

  // Signs in; the subscription counts as expired once its end lies before `clock`'s now, read
  // when the answer arrives.
  QCoro::Task<XtreamAccountInfo> authenticate(std::shared_ptr<const Clock> clock) const;
  QCoro::Task<QList<CatalogCategory>> categories(ContentKind kind) const;
  QCoro::Task<QList<CatalogChannel>> liveStreams() const;
  QCoro::Task<QList<CatalogMovie>> vodStreams() const;
  QCoro::Task<QList<CatalogSeries>> series() const;
  QCoro::Task<MovieDetails> vodInfo(QString movieId) const;
  QCoro::Task<SeriesDetails> seriesInfo(QString seriesId) const;

  QString liveUrl(const QString& streamId) const;
  QString movieUrl(const QString& movieId, const std::optional<QString>& containerExt) const;
  QString episodeUrl(const QString& episodeId, const std::optional<QString>& containerExt) const;
  QUrl xmltvUri() const;

 private:
  // `serverUrl` + `file` with the user name, the password and then `parameters` as its query.
  QUrl address(const QString& file, const QueryParameters& parameters) const;
  QUrl api(const QueryParameters& parameters) const;
  QCoro::Task<QByteArray> get(QUrl address) const;
  QCoro::Task<QByteArray> getAction(const QString& action) const;
  // `serverUrl` + "/" + `kind` + "/" + user + "/" + password + "/" + id + "." + extension.
  QString streamUrl(const QString& kind, const QString& id, const QString& extension) const;

  HttpClient& http_;
  XtreamCredentials credentials_;
};

}  // namespace zelvo
