#include "data/repositories/catalog_repository.h"

#include <string>
#include <utility>
#include <vector>

#include "core/failure/failure.h"
#include "core/failure/failure_boundary.h"
#include "core/failure/transport_error.h"
#include "core/json/json_value.h"
#include "core/json/json_writer.h"
#include "data/core/fitting_int.h"
#include "data/core/http_client.h"
#include "data/credentials/credential_store.h"
#include "data/db/zelvo_database.h"
#include "data/repositories/catalog_rows.h"
#include "data/sources/xtream/xtream_client.h"

namespace zelvo {

namespace {

using namespace Qt::Literals::StringLiterals;

using Channels = db::ChannelsTable;
using Movies = db::MoviesTable;
using Series = db::SeriesTable;
using Episodes = db::EpisodesTable;
using Categories = db::CategoriesTable;

// The row ids of the account's channels that its locks cover, found from the locks: a channel
// lock by the channel's key, a live category lock through the channels of that category (an
// index holds them), so the few locks lead to their channels instead of every channel being
// tested. CROSS JOIN keeps the locks outside: left to itself, SQLite walks every channel of the
// account and looks each one's category up among the locks. Parameters: the account id and the
// channel kind's name, then both again with the live category kind's.
constexpr const char* kLockedChannelRowIds =
    "SELECT c.rowid FROM content_locks AS l CROSS JOIN channels AS c"
    " ON c.account_id = l.account_id AND c.id = l.item_id WHERE l.account_id = ? AND l.kind = ?"
    " UNION ALL SELECT c.rowid FROM content_locks AS l CROSS JOIN channels AS c"
    " ON c.account_id = l.account_id AND c.category_id = l.item_id"
    " WHERE l.account_id = ? AND l.kind = ?";

// The account's categories of one kind, by sort index.
QList<MediaCategory> categoriesOfKind(db::Reader& reader, const QString& accountId,
                                      ContentKind kind) {
  return reader.select<Categories>("WHERE account_id = ? AND kind = ? ORDER BY sort_index",
                                   {accountId, nameOf(kind).toString()});
}

// Narrows the condition to rows outside the categories (rows without a category stay). The ids
// travel as one JSON array, so any number of them binds to a single parameter of one cached
// statement.
void leaveOutCategories(db::Condition& condition, const QStringList& categoryIds) {
  if (!categoryIds.isEmpty()) {
    std::vector<JsonValue> ids(categoryIds.begin(), categoryIds.end());
    condition.sql +=
        " AND (category_id IS NULL OR category_id NOT IN (SELECT value FROM json_each(?)))";
    condition.args.emplace_back(writeJson(JsonArray(std::move(ids))));
  }
}

// The account's channels that pass the filter.
db::Condition channelCondition(const QString& accountId, const ChannelFilter& filter) {
  // The locked channels are looked up by their row ids and the few of them sorted: the unary plus
  // keeps the account's term from leading SQLite through every channel of the account in order,
  // testing each against the locked ones.
  db::Condition condition{filter.lockedOnly ? "+account_id = ?" : "account_id = ?", {accountId}};
  if (filter.categoryId) {
    condition.sql += " AND category_id = ?";
    condition.args.emplace_back(*filter.categoryId);
  }
  leaveOutCategories(condition, filter.excludeCategoryIds);
  if (filter.lockedOnly) {
    condition.sql += " AND rowid IN (" + std::string(kLockedChannelRowIds) + ")";
    for (const LockKind kind : {LockKind::channel, LockKind::liveCategory}) {
      condition.args.emplace_back(accountId);
      condition.args.emplace_back(nameOf(kind).toString());
    }
  }
  return condition;
}

// The tables a filtered channel list reads: the locks too when they choose its channels.
db::TableSet channelTables(const ChannelFilter& filter) {
  db::TableSet tables{db::TableId::channels};
  if (filter.lockedOnly) {
    tables.insert(db::TableId::content_locks);
  }
  return tables;
}

// The account's rows, of one category when given.
db::Condition inCategory(const QString& accountId, const std::optional<QString>& categoryId) {
  if (categoryId) {
    return {"account_id = ? AND category_id = ?", {accountId, *categoryId}};
  }
  return {"account_id = ?", {accountId}};
}

// One term each; rows that tie come in the order SQLite reads them.
std::string movieOrder(MovieSort sort) {
  switch (sort) {
    case MovieSort::playlist:
      return "sort_index";
    case MovieSort::recentlyAdded:
      return "added_at DESC NULLS LAST";
    case MovieSort::rating:
      return "rating DESC NULLS LAST";
    case MovieSort::name:
      return "name COLLATE NOCASE";
  }
  return "sort_index";
}

std::string seriesOrder(MovieSort sort) {
  return sort == MovieSort::recentlyAdded ? "updated_at DESC NULLS LAST" : movieOrder(sort);
}

// The best rated few of a catalogue are looked for among all of its rows: while a sync writes,
// they run again at most once per pause of the database's large results, and once after the
// last write.
db::Pacing shelfPacing(MovieSort sort, qint64 limit) {
  return sort == MovieSort::rating && limit != CatalogRepository::kNoLimit
             ? db::Pacing::everyResult
             : db::Pacing::largeResults;
}

// A list of the account's rows of `Table`, in `order`, at most `limit` of them.
template <db::TableSpec Table>
QList<typename Table::Row> listed(db::Reader& reader, const db::Condition& where,
                                  const std::string& order, qint64 limit) {
  std::vector<db::SqlArg> args = where.args;
  args.emplace_back(limit);
  return reader.select<Table>("WHERE " + where.sql + " ORDER BY " + order + " LIMIT ?", args);
}

template <db::TableSpec Table>
std::optional<typename Table::Row> byKey(db::Reader& reader, const QString& accountId,
                                         const QString& id) {
  return reader.selectOne<Table>("WHERE account_id = ? AND id = ?", {accountId, id});
}

// The count and the page come from one statement, so from one state of the database. The page is
// sorted as row ids only, which keeps a deep offset cheap, and the rows are then fetched by row id.
// Past the end the left joins give a single row without a channel.
std::string channelPageSql(const std::string& condition) {
  return "SELECT t.total, c.* FROM (SELECT COUNT(*) AS total FROM channels WHERE " + condition +
         ") AS t LEFT JOIN (SELECT rowid AS position FROM channels WHERE " + condition +
         " ORDER BY sort_index, rowid LIMIT ? OFFSET ?) AS k ON 1"
         " LEFT JOIN channels AS c ON c.rowid = k.position ORDER BY c.sort_index, c.rowid";
}

ChannelPage channelPage(db::Reader& reader, const db::Condition& where, qint64 offset,
                        qint64 limit) {
  std::vector<db::SqlArg> args = where.args;
  args.insert(args.end(), where.args.begin(), where.args.end());
  args.emplace_back(limit);
  args.emplace_back(offset);
  ChannelPage page{.offset = offset};
  reader.query(channelPageSql(where.sql), args, [&page](const sqlite::Statement& statement) {
    page.total = statement.columnInt(0);
    if (statement.columnType(1) != sqlite::ValueType::Null) {
      page.rows.append(db::readRow<Channels>(statement, 1));
    }
  });
  return page;
}

std::optional<Channel> neighbour(db::Reader& reader, const QString& accountId,
                                 const QString& channelId, const std::optional<QString>& categoryId,
                                 bool next) {
  const std::optional<Channel> current = byKey<Channels>(reader, accountId, channelId);
  if (!current) {
    return std::nullopt;
  }
  db::Condition where = inCategory(accountId, categoryId);
  where.args.emplace_back(current->sortIndex);
  return reader.selectOne<Channels>("WHERE " + where.sql +
                                        (next ? " AND sort_index > ? ORDER BY sort_index"
                                              : " AND sort_index < ? ORDER BY sort_index DESC") +
                                        " LIMIT 1",
                                    where.args);
}

// The LIKE pattern that finds `text` anywhere in a name, every character standing for itself.
QString containsPattern(const QString& text) {
  QString escaped = text;
  escaped.replace(u"\\"_s, u"\\\\"_s).replace(u"%"_s, u"\\%"_s).replace(u"_"_s, u"\\_"_s);
  return u"%"_s + escaped + u"%"_s;
}

// How many rows a search walks along the index of a list's order before it reads the whole table
// instead. The walk stops at the last hit wanted, which makes a common query cheap, but it fetches
// every row on its way from the row's own place in the table, several times the cost of a row of a
// scan: for a query with few hits it would be the slowest plan. The whole walk costs a small part
// of a scan of a large catalogue.
constexpr qint64 kSearchWalk = 4096;

// The walk as one statement: the ids of the account's rows in the list's order come from the
// index alone, each row is then fetched by its id and tested, and the hits come in the walk's
// order (the walk is the outer loop), so the statement ends at the last hit wanted without
// sorting. Parameters: the account id, the walk's length, then the hit's, then the limit.
template <db::TableSpec Table>
std::string searchWalkSql(const std::string& order, const std::string& hit) {
  const std::string table = db::quoted(Table::name);
  return "SELECT c.* FROM (SELECT rowid AS position FROM " + table +
         " WHERE account_id = ? ORDER BY " + order + " LIMIT ?) AS w CROSS JOIN " + table +
         " AS c ON c.rowid = w.position WHERE " + hit + " LIMIT ?";
}

// The rows of `Table` whose names match the pattern, outside the categories, in `order`, at most
// `limit` of them. The order is total (its last term the row id, in the direction the list's index
// holds ties), so that the walk and the scan find the same rows in the same order.
template <db::TableSpec Table>
QList<typename Table::Row> matching(db::Reader& reader, const QString& accountId,
                                    const QString& pattern, const QStringList& excluded,
                                    const std::string& order, qint64 limit) {
  db::Condition hit{R"(name LIKE ? ESCAPE '\')", {pattern}};
  leaveOutCategories(hit, excluded);
  if (limit != CatalogRepository::kNoLimit) {
    std::vector<db::SqlArg> args{accountId, kSearchWalk};
    args.insert(args.end(), hit.args.begin(), hit.args.end());
    args.emplace_back(limit);
    QList<typename Table::Row> found;
    reader.query(searchWalkSql<Table>(order, hit.sql), args,
                 [&found](const sqlite::Statement& row) { found.append(db::readRow<Table>(row)); });
    if (found.size() >= limit) {
      return found;
    }
  }
  std::vector<db::SqlArg> args{accountId};
  args.insert(args.end(), hit.args.begin(), hit.args.end());
  args.emplace_back(limit);
  return reader.select<Table>(
      "NOT INDEXED WHERE account_id = ? AND " + hit.sql + " ORDER BY " + order + " LIMIT ?", args);
}

SearchResults searchRows(db::Reader& reader, const QString& accountId, const QString& pattern,
                         const SearchExclusions& excluded, qint64 limit) {
  // Every list, and the scan that may follow its walk, reads one state of the catalogue.
  const sqlite::Transaction snapshot(reader.connection(), sqlite::Transaction::Purpose::read);
  const std::string byRating = movieOrder(MovieSort::rating) + ", rowid DESC";
  auto channels = matching<Channels>(reader, accountId, pattern, excluded.channelCategoryIds,
                                     "sort_index, rowid", limit);
  auto movies =
      matching<Movies>(reader, accountId, pattern, excluded.movieCategoryIds, byRating, limit);
  auto series =
      matching<Series>(reader, accountId, pattern, excluded.seriesCategoryIds, byRating, limit);
  return {
      .channels = std::move(channels), .movies = std::move(movies), .series = std::move(series)};
}

db::TableId tableOf(ContentKind kind) {
  switch (kind) {
    case ContentKind::live:
      return db::TableId::channels;
    case ContentKind::movie:
      return db::TableId::movies;
    case ContentKind::series:
      return db::TableId::series;
  }
  return db::TableId::channels;
}

std::string tableNameOf(ContentKind kind) {
  switch (kind) {
    case ContentKind::live:
      return std::string(Channels::name);
    case ContentKind::movie:
      return std::string(Movies::name);
    case ContentKind::series:
      return std::string(Series::name);
  }
  return std::string(Channels::name);
}

CatalogEpisode episodeRecord(const Episode& row) {
  return {.id = Utf8Text(row.id),
          .seriesId = Utf8Text(row.seriesId),
          .season = fittingInt(row.season).value_or(1),
          .episode = fittingInt(row.episode).value_or(0),
          .title = Utf8Text(row.title),
          .containerExt = textOrNull(row.containerExt),
          .streamUrl = textOrNull(row.streamUrl),
          .durationSecs = row.durationSecs,
          .plot = textOrNull(row.plot),
          .still = textOrNull(row.still),
          .airDate = row.airDate};
}

QList<Episode> seriesEpisodes(db::Reader& reader, const QString& accountId,
                              const QString& seriesId) {
  return reader.select<Episodes>("WHERE account_id = ? AND series_id = ? ORDER BY season, episode",
                                 {accountId, seriesId});
}

// The details of a stored series: the series without update time, category or position, its
// episodes as stored (by season, then episode) and one season for each season number among them.
// None when the series is not stored.
std::optional<SeriesDetails> storedSeriesDetails(db::Reader& reader, const QString& accountId,
                                                 const QString& seriesId) {
  const std::optional<Show> show = byKey<Series>(reader, accountId, seriesId);
  if (!show) {
    return std::nullopt;
  }
  SeriesDetails details{.series = {.id = Utf8Text(show->id),
                                   .name = Utf8Text(show->name),
                                   .cover = textOrNull(show->cover),
                                   .backdrop = textOrNull(show->backdrop),
                                   .plot = textOrNull(show->plot),
                                   .rating = show->rating,
                                   .year = fittingInt(show->year),
                                   .genre = textOrNull(show->genre)}};
  for (const Episode& row : seriesEpisodes(reader, accountId, seriesId)) {
    CatalogEpisode episode = episodeRecord(row);
    if (details.seasons.isEmpty() || details.seasons.last().number != episode.season) {
      details.seasons.append(SeasonInfo{.number = episode.season});
    }
    details.episodes.append(std::move(episode));
  }
  return details;
}

// A channel's stored header text as headers; none for none. Throws FormatError for text that is
// not a JSON object, naming none of its content.
HeaderList headersOf(const std::optional<QString>& stored) {
  if (!stored) {
    return {};
  }
  const QByteArray utf8 = stored->toUtf8();
  const JsonValue value = JsonValue::parse(utf8);
  if (!value.isObject()) {
    throw FormatError(u"Stream headers are not a JSON object"_s);
  }
  HeaderList headers;
  for (const auto& [name, content] : value.toObject()) {
    headers.append({name, content.isString() ? content.toString() : writeJson(content)});
  }
  return headers;
}

// A playlist channel's stored address with its stored headers.
ResolvedStream storedChannelStream(const Channel& channel) {
  try {
    return {.url = channel.streamUrl.value_or(QString()), .headers = headersOf(channel.headers)};
  } catch (...) {
    throw ZelvoFailure::from(std::current_exception());
  }
}

// The account's Xtream login; none when the account has other credentials or none.
QCoro::Task<std::optional<XtreamCredentials>> xtreamLogin(
    std::shared_ptr<CredentialStore> credentials, QString accountId) {
  auto loading = credentials->load(std::move(accountId));
  const std::optional<AccountCredentials> stored = co_await std::move(loading);
  const XtreamCredentials* xtream = stored ? stored->as<XtreamCredentials>() : nullptr;
  if (xtream == nullptr) {
    co_return std::nullopt;
  }
  co_return *xtream;
}

// The account's Xtream login; InvalidCredentialsFailure when it has none.
QCoro::Task<XtreamCredentials> requireXtreamLogin(std::shared_ptr<CredentialStore> credentials,
                                                  QString accountId) {
  auto finding = xtreamLogin(std::move(credentials), std::move(accountId));
  std::optional<XtreamCredentials> login = co_await std::move(finding);
  if (!login) {
    throw ZelvoFailure::invalidCredentials();
  }
  co_return std::move(*login);
}

}  // namespace

CatalogRepository::CatalogRepository(std::shared_ptr<ZelvoDatabase> database,
                                     std::shared_ptr<HttpClient> http,
                                     std::shared_ptr<CredentialStore> credentials)
    : database_(std::move(database)),
      http_(std::move(http)),
      credentials_(std::move(credentials)) {}

CatalogRepository::Watch<QList<Channel>> CatalogRepository::watchChannels(
    const QString& accountId, const ChannelFilter& filter, std::optional<qint64> limit) {
  db::Condition where = channelCondition(accountId, filter);
  std::string clause = "WHERE " + where.sql + " ORDER BY sort_index";
  // The whole list is counted first (an index's entries, no row read), so that its room is made
  // at once.
  std::optional<std::string> count;
  if (limit) {
    clause += " LIMIT ?";
    where.args.emplace_back(std::max<qint64>(*limit, 0));
  } else {
    count = "SELECT count(*) FROM channels WHERE " + where.sql;
  }
  return database_->watch(
      channelTables(filter), [count = std::move(count), clause = std::move(clause),
                              args = std::move(where.args)](db::Reader& reader) {
        return reader.select<Channels>(clause, args, count ? reader.queryInt(*count, args) : 0);
      });
}

CatalogRepository::Watch<ChannelPage> CatalogRepository::watchChannelPage(
    const QString& accountId, const ChannelFilter& filter, qint64 offset, qint64 limit) {
  return database_->watch(
      channelTables(filter),
      [where = channelCondition(accountId, filter), offset = std::max<qint64>(offset, 0),
       limit = std::max<qint64>(limit, 0)](db::Reader& reader) {
        return channelPage(reader, where, offset, limit);
      });
}

CatalogRepository::Watch<QList<Movie>> CatalogRepository::watchMovies(
    const QString& accountId, const std::optional<QString>& categoryId, MovieSort sort,
    qint64 limit) {
  return database_->watch(
      {db::TableId::movies},
      [where = inCategory(accountId, categoryId), order = movieOrder(sort),
       limit](db::Reader& reader) { return listed<Movies>(reader, where, order, limit); },
      shelfPacing(sort, limit));
}

CatalogRepository::Watch<QList<Show>> CatalogRepository::watchSeries(
    const QString& accountId, MovieSort sort, const std::optional<QString>& categoryId,
    qint64 limit) {
  return database_->watch(
      {db::TableId::series},
      [where = inCategory(accountId, categoryId), order = seriesOrder(sort),
       limit](db::Reader& reader) { return listed<Series>(reader, where, order, limit); },
      shelfPacing(sort, limit));
}

CatalogRepository::Watch<QList<MediaCategory>> CatalogRepository::watchCategories(
    const QString& accountId, ContentKind kind) {
  return database_->watch({db::TableId::categories}, [accountId, kind](db::Reader& reader) {
    return categoriesOfKind(reader, accountId, kind);
  });
}

CatalogRepository::Watch<QHash<QString, qint64>> CatalogRepository::watchCategoryCounts(
    const QString& accountId, ContentKind kind) {
  std::string sql = "SELECT category_id AS id, COUNT(*) AS n FROM " + tableNameOf(kind) +
                    " WHERE account_id = ? AND category_id IS NOT NULL GROUP BY category_id";
  return database_->watch({tableOf(kind)}, [sql = std::move(sql), accountId](db::Reader& reader) {
    QHash<QString, qint64> counts;
    reader.query(sql, {accountId}, [&counts](const sqlite::Statement& statement) {
      counts.insert(statement.columnText(0), statement.columnInt(1));
    });
    return counts;
  });
}

CatalogRepository::Watch<std::optional<Movie>> CatalogRepository::watchMovie(
    const QString& accountId, const QString& movieId) {
  return database_->watch({db::TableId::movies}, [accountId, movieId](db::Reader& reader) {
    return byKey<Movies>(reader, accountId, movieId);
  });
}

CatalogRepository::Watch<std::optional<Show>> CatalogRepository::watchShow(
    const QString& accountId, const QString& seriesId) {
  return database_->watch({db::TableId::series}, [accountId, seriesId](db::Reader& reader) {
    return byKey<Series>(reader, accountId, seriesId);
  });
}

QCoro::Task<QList<QList<MediaCategory>>> CatalogRepository::categories(QString accountId,
                                                                       QList<ContentKind> kinds) {
  auto task = withZelvoFailures(database_->read([accountId, kinds](db::Reader& reader) {
    QList<QList<MediaCategory>> lists;
    for (const ContentKind kind : kinds) {
      lists.append(categoriesOfKind(reader, accountId, kind));
    }
    return lists;
  }));
  co_return co_await std::move(task);
}

QCoro::Task<std::optional<Channel>> CatalogRepository::channel(QString accountId,
                                                               QString channelId) {
  auto task = withZelvoFailures(database_->read([accountId, channelId](db::Reader& reader) {
    return byKey<Channels>(reader, accountId, channelId);
  }));
  co_return co_await std::move(task);
}

QCoro::Task<std::optional<Movie>> CatalogRepository::movie(QString accountId, QString movieId) {
  auto task = withZelvoFailures(database_->read([accountId, movieId](db::Reader& reader) {
    return byKey<Movies>(reader, accountId, movieId);
  }));
  co_return co_await std::move(task);
}

QCoro::Task<std::optional<Show>> CatalogRepository::show(QString accountId, QString seriesId) {
  auto task = withZelvoFailures(database_->read([accountId, seriesId](db::Reader& reader) {
    return byKey<Series>(reader, accountId, seriesId);
  }));
  co_return co_await std::move(task);
}

QCoro::Task<QList<Episode>> CatalogRepository::episodes(QString accountId, QString seriesId) {
  auto task = withZelvoFailures(database_->read([accountId, seriesId](db::Reader& reader) {
    return seriesEpisodes(reader, accountId, seriesId);
  }));
  co_return co_await std::move(task);
}

QCoro::Task<std::optional<Channel>> CatalogRepository::adjacentChannel(
    QString accountId, QString channelId, std::optional<QString> categoryId, bool next) {
  auto task = withZelvoFailures(
      database_->read([accountId, channelId, categoryId, next](db::Reader& reader) {
        return neighbour(reader, accountId, channelId, categoryId, next);
      }));
  co_return co_await std::move(task);
}

QCoro::Task<ChosenChannels> CatalogRepository::chooseFirstChannels(
    QString accountId, ChannelFilter filter, qint64 limit, ChannelChoice choose, QDateTime at) {
  auto task = withZelvoFailures(database_->read(
      [accountId, where = channelCondition(accountId, filter), limit = std::max<qint64>(limit, 0),
       choose = std::move(choose), at = std::move(at)](db::Reader& reader) {
        ChosenChannels chosen{.channels = choose({}), .guide = {}};
        if (chosen.channels.size() < limit) {
          chosen.channels = choose(listed<Channels>(reader, where, "sort_index, rowid", limit));
        }
        QStringList guideIds;
        guideIds.reserve(chosen.channels.size());
        for (const Channel& channel : chosen.channels) {
          guideIds.append(EpgRepository::guideIdOf(channel));
        }
        chosen.guide = EpgRepository::nowNextIn(reader, accountId, guideIds, at);
        return chosen;
      }));
  co_return co_await std::move(task);
}

QCoro::Task<SearchResults> CatalogRepository::search(QString accountId, QString query, qint64 limit,
                                                     SearchExclusions excluded) {
  const QString text = query.trimmed();
  if (text.isEmpty()) {
    co_return SearchResults{};
  }
  auto task = withZelvoFailures(database_->read(
      [accountId, pattern = containsPattern(text), excluded = std::move(excluded), limit](
          db::Reader& reader) { return searchRows(reader, accountId, pattern, excluded, limit); }));
  co_return co_await std::move(task);
}

QCoro::Task<std::optional<MovieDetails>> CatalogRepository::movieDetails(QString accountId,
                                                                         QString movieId) {
  auto finding = withZelvoFailures(xtreamLogin(credentials_, std::move(accountId)));
  std::optional<XtreamCredentials> login = co_await std::move(finding);
  if (!login) {
    co_return std::nullopt;
  }
  const XtreamClient client(*http_, std::move(*login));
  auto fetch = withZelvoFailures(client.vodInfo(std::move(movieId)));
  MovieDetails details = co_await std::move(fetch);
  co_return details;
}

QCoro::Task<std::optional<SeriesDetails>> CatalogRepository::seriesDetails(QString accountId,
                                                                           QString seriesId) {
  auto finding = withZelvoFailures(xtreamLogin(credentials_, accountId));
  std::optional<XtreamCredentials> login = co_await std::move(finding);
  if (!login) {
    auto reading = withZelvoFailures(database_->read([accountId, seriesId](db::Reader& reader) {
      return storedSeriesDetails(reader, accountId, seriesId);
    }));
    co_return co_await std::move(reading);
  }
  const XtreamClient client(*http_, std::move(*login));
  auto fetch = withZelvoFailures(client.seriesInfo(seriesId));
  SeriesDetails details = co_await std::move(fetch);
  QList<EpisodesCompanion> rows;
  rows.reserve(details.episodes.size());
  for (const CatalogEpisode& episode : details.episodes) {
    rows.append(episodeRow(accountId, episode));
  }
  // The series' old episodes go and the fetched ones come in one transaction, so no reader sees
  // the series without episodes in between.
  auto store = withZelvoFailures(
      database_->write([accountId, seriesId, rows = std::move(rows)](db::Writer& writer) {
        writer.transaction([&] {
          writer.remove<Episodes>({"account_id = ? AND series_id = ?", {accountId, seriesId}});
          writer.insertAll<Episodes>(rows, db::InsertMode::orReplace);
        });
      }));
  co_await std::move(store);
  co_return details;
}

QCoro::Task<ResolvedStream> CatalogRepository::channelStream(QString accountId, Channel channel) {
  if (channel.streamUrl) {
    co_return storedChannelStream(channel);
  }
  auto finding = withZelvoFailures(requireXtreamLogin(credentials_, std::move(accountId)));
  XtreamCredentials login = co_await std::move(finding);
  const XtreamClient client(*http_, std::move(login));
  co_return ResolvedStream{.url = client.liveUrl(channel.id)};
}

QCoro::Task<ResolvedStream> CatalogRepository::movieStream(QString accountId, Movie movie) {
  if (movie.streamUrl) {
    co_return ResolvedStream{.url = *movie.streamUrl};
  }
  auto finding = withZelvoFailures(requireXtreamLogin(credentials_, std::move(accountId)));
  XtreamCredentials login = co_await std::move(finding);
  const XtreamClient client(*http_, std::move(login));
  co_return ResolvedStream{.url = client.movieUrl(movie.id, movie.containerExt)};
}

QCoro::Task<ResolvedStream> CatalogRepository::episodeStream(QString accountId,
                                                             CatalogEpisode episode) {
  if (!episode.streamUrl.isNull()) {
    co_return ResolvedStream{.url = episode.streamUrl.toString()};
  }
  auto finding = withZelvoFailures(requireXtreamLogin(credentials_, std::move(accountId)));
  XtreamCredentials login = co_await std::move(finding);
  const XtreamClient client(*http_, std::move(login));
  co_return ResolvedStream{
      .url = client.episodeUrl(episode.id.toString(), optionalText(episode.containerExt))};
}

}  // namespace zelvo
