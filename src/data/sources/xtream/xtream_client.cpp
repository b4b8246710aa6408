#include "data/sources/xtream/xtream_client.h"

#include <QDateTime>
#include <exception>
#include <optional>
#include <utility>

#include "core/failure/failure.h"
#include "core/json/json_readers.h"
#include "core/json/json_value.h"
#include "data/core/background.h"
#include "data/sources/xtream/xtream_json.h"
#include "data/sources/xtream/xtream_parsers.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

QString categoriesAction(ContentKind kind) {
  switch (kind) {
    case ContentKind::live:
      return u"get_live_categories"_s;
    case ContentKind::movie:
      return u"get_vod_categories"_s;
    case ContentKind::series:
      return u"get_series_categories"_s;
  }
  return {};
}

QueryParameters actionFor(const QString& action) {
  return {{u"action"_s, action}};
}

// The "action" parameter followed by the id that a details call asks for.
QueryParameters actionFor(const QString& action, const QString& idName, const QString& id) {
  return {{u"action"_s, action}, {idName, id}};
}

// The account described by a login answer at `now`; throws the failure that the answer calls
// for.
XtreamAccountInfo accountFrom(const std::optional<JsonValue>& answer, const QDateTime& now) {
  if (!answer || !(*answer)[u"user_info"].isObject()) {
    throw ZelvoFailure::invalidCredentials();
  }
  const JsonObject user = jMap((*answer)[u"user_info"]);
  if (jInt(user[u"auth"]) != 1) {
    throw ZelvoFailure::invalidCredentials();
  }
  XtreamAccountInfo account{
      .status = jStr(user[u"status"]).value_or(u"Active"_s),
      .expiresAt = jEpoch(user[u"exp_date"]),
      .maxConnections = jInt(user[u"max_connections"]),
  };
  const QString status = account.status.toLower();
  if (status == u"expired"_s || (account.expiresAt && *account.expiresAt < now)) {
    throw ZelvoFailure(AccountExpiredFailure{account.expiresAt});
  }
  if (status == u"banned"_s || status == u"disabled"_s) {
    throw ZelvoFailure(AccountDisabledFailure{account.status});
  }
  return account;
}

}  // namespace

XtreamClient::XtreamClient(HttpClient& http, XtreamCredentials credentials)
    : http_(http), credentials_(std::move(credentials)) {}

QCoro::Task<XtreamAccountInfo> XtreamClient::authenticate(
    std::shared_ptr<const Clock> clock) const {
  auto request = get(api({}));
  const QByteArray bytes = co_await std::move(request);
  co_return accountFrom(decodeXtreamJson(bytes), clock->now());
}

QCoro::Task<QList<CatalogCategory>> XtreamClient::categories(ContentKind kind) const {
  QByteArray bytes = co_await getAction(categoriesAction(kind));
  auto parse = runInBackground(&parseXtreamCategories, CategoryAnswer(std::move(bytes), kind));
  co_return co_await std::move(parse);
}

QCoro::Task<QList<CatalogChannel>> XtreamClient::liveStreams() const {
  QByteArray bytes = co_await getAction(u"get_live_streams"_s);
  auto parse = runInBackground(&parseXtreamLiveStreams, std::move(bytes));
  co_return co_await std::move(parse);
}

QCoro::Task<QList<CatalogMovie>> XtreamClient::vodStreams() const {
  QByteArray bytes = co_await getAction(u"get_vod_streams"_s);
  auto parse = runInBackground(&parseXtreamVodStreams, std::move(bytes));
  co_return co_await std::move(parse);
}

QCoro::Task<QList<CatalogSeries>> XtreamClient::series() const {
  QByteArray bytes = co_await getAction(u"get_series"_s);
  auto parse = runInBackground(&parseXtreamSeriesList, std::move(bytes));
  co_return co_await std::move(parse);
}

QCoro::Task<MovieDetails> XtreamClient::vodInfo(QString movieId) const {
  auto request = get(api(actionFor(u"get_vod_info"_s, u"vod_id"_s, movieId)));
  QByteArray bytes = co_await std::move(request);
  auto parse = runInBackground(&parseXtreamVodInfo, std::move(bytes));
  co_return co_await std::move(parse);
}

QCoro::Task<SeriesDetails> XtreamClient::seriesInfo(QString seriesId) const {
  auto request = get(api(actionFor(u"get_series_info"_s, u"series_id"_s, seriesId)));
  QByteArray bytes = co_await std::move(request);
  auto parse = runInBackground(&parseXtreamSeriesInfo,
                               SeriesInfoAnswer(std::move(bytes), std::move(seriesId)));
  co_return co_await std::move(parse);
}

QString XtreamClient::liveUrl(const QString& streamId) const {
  return streamUrl(u"live"_s, streamId, u"ts"_s);
}

QString XtreamClient::movieUrl(const QString& movieId,
                               const std::optional<QString>& containerExt) const {
  return streamUrl(u"movie"_s, movieId, containerExt.value_or(u"mp4"_s));
}

QString XtreamClient::episodeUrl(const QString& episodeId,
                                 const std::optional<QString>& containerExt) const {
  return streamUrl(u"series"_s, episodeId, containerExt.value_or(u"mp4"_s));
}

QUrl XtreamClient::xmltvUri() const {
  return address(u"/xmltv.php"_s, {});
}

QUrl XtreamClient::address(const QString& file, const QueryParameters& parameters) const {
  QueryParameters query{{u"username"_s, credentials_.username()},
                        {u"password"_s, credentials_.password()}};
  query.append(parameters);
  QUrl url(credentials_.serverUrl() + file);
  url.setQuery(formEncodedQuery(query), QUrl::StrictMode);
  return url;
}

QUrl XtreamClient::api(const QueryParameters& parameters) const {
  return address(u"/player_api.php"_s, parameters);
}

QCoro::Task<QByteArray> XtreamClient::get(QUrl address) const {
  try {
    auto request = http_.get(address);
    co_return co_await std::move(request);
  } catch (...) {
    throw ZelvoFailure::from(std::current_exception(), address);
  }
}

QCoro::Task<QByteArray> XtreamClient::getAction(const QString& action) const {
  return get(api(actionFor(action)));
}

QString XtreamClient::streamUrl(const QString& kind, const QString& id,
                                const QString& extension) const {
  return credentials_.serverUrl() + u'/' + kind + u'/' +
         encodeUriComponent(credentials_.username()) + u'/' +
         encodeUriComponent(credentials_.password()) + u'/' + id + u'.' + extension;
}

}  // namespace zelvo
