#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "data/db/data_enums.h"
#include "data/db/rows.h"
#include "data/db/watched_query.h"
#include "data/models/catalog_records.h"
#include "data/repositories/epg_repository.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

class CredentialStore;
class HttpClient;
class ZelvoDatabase;

// The orders of movie and series lists.
enum class MovieSort {
  playlist,       // sort index ascending
  recentlyAdded,  // movies by time added, series by time updated, newest first, undated last
  rating,         // best first, unrated last
  name,           // by name, ASCII letters without regard to case
};

// What the player opens: the address and the HTTP headers to send with every request for it.
// Addresses of Xtream streams hold the account's credentials: never show or log one.
struct ResolvedStream {
  QString url;
  HeaderList headers;  // empty when none

  friend bool operator==(const ResolvedStream&, const ResolvedStream&) = default;
};

struct SearchResults {
  QList<Channel> channels;
  QList<Movie> movies;
  QList<Show> series;

  friend bool operator==(const SearchResults&, const SearchResults&) = default;
};

// The categories whose items a search leaves out (the hidden ones), by kind; items without a
// category stay.
struct SearchExclusions {
  QStringList channelCategoryIds;
  QStringList movieCategoryIds;
  QStringList seriesCategoryIds;

  friend bool operator==(const SearchExclusions&, const SearchExclusions&) = default;
};

// The rows outside the categories, in their order; rows without a category stay.
template <typename Row>
QList<Row> outsideCategories(const QList<Row>& rows, const QSet<QString>& categoryIds) {
  QList<Row> kept;
  for (const Row& row : rows) {
    if (!row.categoryId || !categoryIds.contains(*row.categoryId)) {
      kept.append(row);
    }
  }
  return kept;
}

// Which of an account's channels a list shows.
struct ChannelFilter {
  // Only the channels of this category.
  std::optional<QString> categoryId;
  // Leaves out the channels of these categories (hidden or locked ones); channels without a
  // category stay. An empty list leaves out nothing.
  QStringList excludeCategoryIds;
  // Only the channels that a parental lock of the account covers: a lock of the channel itself or
  // of its live category. A channel without a category is covered by its own lock alone.
  bool lockedOnly = false;

  friend bool operator==(const ChannelFilter&, const ChannelFilter&) = default;
};

// One window of a channel list: the rows from `offset` on, and how many rows the whole list has,
// both read from the same state of the database.
struct ChannelPage {
  qint64 offset = 0;
  qint64 total = 0;
  QList<Channel> rows;

  friend bool operator==(const ChannelPage&, const ChannelPage&) = default;
};

// Channels chosen from the head of a channel list, with the guide's current and next programmes of
// those that have one, by guide id (EpgRepository::guideIdOf).
struct ChosenChannels {
  QList<Channel> channels;
  QHash<QString, NowNext> guide;
};

// Chooses channels, given the head of a channel list (none when it was not read).
using ChannelChoice = std::function<QList<Channel>(const QList<Channel>& head)>;

// The reading side of an account's catalogue: the lists and lookups that the screens and the
// player show, the details of movies and series, and the addresses that the player opens. Writes
// nothing but the episodes of an Xtream series, which are fetched again whenever its details are
// asked for.
//
// Every call takes the account id first: the active account's, or the empty text when none is
// active, which matches no row. Watches emit their first result and then a new one after every
// write to a table they read, so a sync's section writes reach every open list. Lists keep their
// rows whole, keys included. Only ZelvoFailures leave the one-shot calls.
class CatalogRepository {
 public:
  template <typename Result>
  using Watch = std::unique_ptr<db::WatchedQuery<Result>>;

  static constexpr int kDefaultSearchLimit = 40;
  // A limit below zero, such as this one, means no limit.
  static constexpr qint64 kNoLimit = -1;

  CatalogRepository(std::shared_ptr<ZelvoDatabase> database, std::shared_ptr<HttpClient> http,
                    std::shared_ptr<CredentialStore> credentials);

  // Lists.

  // The channels that pass the filter, by sort index; the first `limit` of them when given, which
  // are the first rows of the list without one.
  Watch<QList<Channel>> watchChannels(const QString& accountId, const ChannelFilter& filter = {},
                                      std::optional<qint64> limit = std::nullopt);
  // Up to `limit` channels of the filtered list from `offset` on, and the length of the whole
  // list, for views over lists too long to copy whole after every change. Ordered by sort index;
  // channels that share one keep a fixed order, so pages never overlap nor skip a row.
  Watch<ChannelPage> watchChannelPage(const QString& accountId, const ChannelFilter& filter,
                                      qint64 offset, qint64 limit);
  Watch<QList<Movie>> watchMovies(const QString& accountId,
                                  const std::optional<QString>& categoryId = std::nullopt,
                                  MovieSort sort = MovieSort::playlist, qint64 limit = kNoLimit);
  Watch<QList<Show>> watchSeries(const QString& accountId, MovieSort sort,
                                 const std::optional<QString>& categoryId = std::nullopt,
                                 qint64 limit = kNoLimit);
  // The categories of one kind, by sort index.
  Watch<QList<MediaCategory>> watchCategories(const QString& accountId, ContentKind kind);
  // How many items of the kind each category holds; items without a category are not counted.
  Watch<QHash<QString, qint64>> watchCategoryCounts(const QString& accountId, ContentKind kind);
  Watch<std::optional<Movie>> watchMovie(const QString& accountId, const QString& movieId);
  Watch<std::optional<Show>> watchShow(const QString& accountId, const QString& seriesId);

  // Lookups.

  // The categories of each of `kinds`, by sort index, in one read that starts at once: a list
  // for each kind, in the order given.
  QCoro::Task<QList<QList<MediaCategory>>> categories(QString accountId, QList<ContentKind> kinds);
  QCoro::Task<std::optional<Channel>> channel(QString accountId, QString channelId);
  QCoro::Task<std::optional<Movie>> movie(QString accountId, QString movieId);
  QCoro::Task<std::optional<Show>> show(QString accountId, QString seriesId);
  // The series' episodes by season, then episode number.
  QCoro::Task<QList<Episode>> episodes(QString accountId, QString seriesId);
  // The channel after (next) or before the given one by sort index, within `categoryId` when
  // given, else among all the account's channels; none past either end and for an unknown channel.
  QCoro::Task<std::optional<Channel>> adjacentChannel(QString accountId, QString channelId,
                                                      std::optional<QString> categoryId, bool next);
  // The channels `choose` makes of the first `limit` channels that pass the filter, by sort index
  // (channels that share one in a fixed order), with what the guide shows on them at `at`
  // (EpgRepository::nowNext): one read, for views that show only the head of a list, so that they
  // never copy the whole list nor wait for a second read. The head is read only when `choose`
  // makes fewer than `limit` channels of none; `choose` runs on the reading thread.
  QCoro::Task<ChosenChannels> chooseFirstChannels(QString accountId, ChannelFilter filter,
                                                  qint64 limit, ChannelChoice choose, QDateTime at);
  // Channels, movies and series whose names contain the trimmed query, taken literally ("%" and
  // "_" match themselves) with ASCII letters in any case, outside the excluded categories; up to
  // `limit` of each. Channels by sort index, movies and series best rated first.
  QCoro::Task<SearchResults> search(QString accountId, QString query,
                                    qint64 limit = kDefaultSearchLimit,
                                    SearchExclusions excluded = {});

  // Details.

  // Xtream: fetched from the server; none for other accounts. Nothing is stored.
  QCoro::Task<std::optional<MovieDetails>> movieDetails(QString accountId, QString movieId);
  // Xtream: fetched from the server every time, and the series' stored episodes replaced by the
  // fetched ones in one transaction; a failed fetch leaves them as they were. Other accounts:
  // made from the stored series and its episodes; none when the series is not stored.
  QCoro::Task<std::optional<SeriesDetails>> seriesDetails(QString accountId, QString seriesId);

  // What the player opens. An item with a stored address plays that (a channel with its stored
  // headers); any other is played from the account's Xtream server, and without Xtream
  // credentials the call fails with InvalidCredentialsFailure.
  QCoro::Task<ResolvedStream> channelStream(QString accountId, Channel channel);
  QCoro::Task<ResolvedStream> movieStream(QString accountId, Movie movie);
  QCoro::Task<ResolvedStream> episodeStream(QString accountId, CatalogEpisode episode);

 private:
  std::shared_ptr<ZelvoDatabase> database_;
  std::shared_ptr<HttpClient> http_;
  std::shared_ptr<CredentialStore> credentials_;
};

}  // namespace zelvo
