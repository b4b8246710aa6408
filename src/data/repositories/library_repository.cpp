/*
 * Keeps an account's favourites and watch progress in the database and reads them back joined with
 * the catalogue. Each write is a coroutine that hands the database a job holding its own copies of
 * the arguments and waits for it; the watch functions pass a query along with the tables its
 * answer depends on. Movies, episodes and live channels share one progress table, told apart by
 * kind. What saveProgress, markWatched and recordLiveWatch store there decides what the continue
 * watching, recent channels and recently finished lists show. Favourites carry a position per
 * account and kind, which sets their order.
 */
#include "data/repositories/library_repository.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/failure/failure_boundary.h"
#include "core/time/clock.h"
#include "data/db/zelvo_database.h"

namespace zelvo {

namespace {

using std::chrono::duration_cast;
using std::chrono::milliseconds;

using Favorites = db::FavoritesTable;
using Progress = db::WatchProgressEntriesTable;

// A title counts as completed at 95 % of its length or with less than a minute left.
constexpr double kCompletedFraction = 0.95;
// For titles under 20 minutes this limit is reached before the 95 % mark, for longer ones after
// it: 10 minutes complete just past 9:00, while two hours complete at 1:54:00.
constexpr qint64 kCompletedRemainingMs = 60'000;
// Titles are resumed only from this far in.
constexpr qint64 kMinimumResumeMs = 30'000;

template <StoredEnum Enum>
db::SqlArg nameArg(Enum kind) {
  // Kinds are bound by name, the form in which the queries compare the kind column.
  return nameOf(kind).toString();
}

// The row with this key; favourites and progress are both keyed by account, kind and item id.
template <StoredEnum Enum>
db::Condition keyOf(const QString& accountId, Enum kind, const QString& itemId) {
  return {"account_id = ? AND kind = ? AND item_id = ?", {accountId, nameArg(kind), itemId}};
}

// The row with this key, if there is one.
template <db::TableSpec Table>
std::optional<typename Table::Row> rowWith(db::Reader& reader, const db::Condition& key) {
  // A Writer can be passed as the Reader, so removeFavorite and markWatched look a row up inside
  // the same job that then changes it.
  return reader.selectOne<Table>("WHERE " + key.sql, key.args);
}

bool isCompleted(qint64 positionMs, qint64 durationMs) {
  // Without a known length nothing can be completed; 0 of 0 would otherwise pass both tests below.
  if (durationMs < 1) {
    return false;
  }
  return static_cast<double>(positionMs) >= static_cast<double>(durationMs) * kCompletedFraction ||
         durationMs - positionMs < kCompletedRemainingMs;
}

// Where a movie or an episode stands, apart from its key.
struct ProgressState {
  std::optional<QString> seriesId;
  qint64 positionMs;
  qint64 durationMs;
  bool completed;
  QDateTime updatedAt;
};

// Inserts the progress row, or gives an existing one all of the state, an absent series id
// included.
void putProgress(db::Writer& writer, const QString& accountId, ProgressKind kind,
                 const QString& itemId, const ProgressState& state) {
  // The state is listed twice: first as part of the row to insert, then as the values an existing
  // row is given. A new field has to go into both lists, or it would be stored in only one of the
  // two cases.
  writer.upsert<Progress>({.accountId = accountId,
                           .kind = kind,
                           .itemId = itemId,
                           .seriesId = state.seriesId,
                           .positionMs = state.positionMs,
                           .durationMs = state.durationMs,
                           .completed = state.completed,
                           .updatedAt = state.updatedAt},
                          WatchProgressEntriesCompanion{.seriesId = state.seriesId,
                                                        .positionMs = state.positionMs,
                                                        .durationMs = state.durationMs,
                                                        .completed = state.completed,
                                                        .updatedAt = state.updatedAt});
}

// The position after the account's last favourite of the kind; 0 for the first.
qint64 nextPosition(db::Writer& writer, const QString& accountId, ContentKind kind) {
  // MAX over no rows is NULL, which COALESCE turns into -1, so the first favourite gets 0. With
  // positions 0, 1 and 4 the answer is 5: gaps are not filled, and need not be, since positions
  // are only sorted by.
  return writer.queryInt(
      "SELECT COALESCE(MAX(position), -1) + 1 FROM favorites WHERE account_id = ? AND kind = ?",
      {accountId, nameArg(kind)});
}

// The rows of `Table` that a raw select returns as its leading columns.
template <db::TableSpec Table>
QList<typename Table::Row> rowsOf(db::Reader& reader, const std::string& sql,
                                  const std::vector<db::SqlArg>& args) {
  QList<typename Table::Row> rows;
  reader.query(sql, args, [&rows](const sqlite::Statement& statement) {
    rows.append(db::readRow<Table>(statement));
  });
  return rows;
}

// The catalogue rows of the account's favourites of one kind, by position. Driven by the
// favourites' key, each catalogue row looked up by its own.
template <db::TableSpec Catalog>
QList<typename Catalog::Row> favoriteRows(db::Reader& reader, const QString& accountId,
                                          ContentKind kind) {
  // Built once for each catalogue table, as a table name cannot be bound like a value. The inner
  // join leaves out a favourite whose title is not in the catalogue, though its row in favorites
  // stays.
  static const std::string sql = "SELECT t.* FROM favorites AS f JOIN " +
                                 db::quoted(Catalog::name) +
                                 " AS t ON t.account_id = f.account_id AND t.id = f.item_id"
                                 " WHERE f.account_id = ? AND f.kind = ? ORDER BY f.position";
  return rowsOf<Catalog>(reader, sql, {accountId, nameArg(kind)});
}

// The row of a left-joined table starting at column `first`; none when the join found no row, which
// leaves every column of the table, its key included, NULL.
template <db::TableSpec Table>
std::optional<typename Table::Row> joinedRow(const sqlite::Statement& statement, int first) {
  // The caller's `first` has to be a column that is never NULL in a stored row, or a found row
  // would be taken for a missing one.
  if (statement.columnType(first) == sqlite::ValueType::Null) {
    return std::nullopt;
  }
  return db::readRow<Table>(statement, first);
}

// Walks the account's progress newest first (progress_by_recent) and stops at the limit; the
// catalogue rows are looked up by their keys.
constexpr char kContinueWatchingSql[] =
    "SELECT p.*, m.*, e.*, s.* FROM watch_progress AS p"
    " LEFT JOIN movies AS m ON p.kind = ? AND m.account_id = p.account_id AND m.id = p.item_id"
    " LEFT JOIN episodes AS e ON p.kind = ? AND e.account_id = p.account_id AND e.id = p.item_id"
    " LEFT JOIN series AS s ON s.account_id = p.account_id AND s.id = p.series_id"
    " WHERE p.account_id = ? AND p.kind <> ? AND p.completed = 0 AND p.position_ms >= ?"
    " ORDER BY p.updated_at DESC LIMIT ?";

// The join comes before the limit, so watched channels that are absent from the catalogue take up
// none of the places.
constexpr char kRecentChannelsSql[] =
    "SELECT c.* FROM watch_progress AS p"
    " JOIN channels AS c ON c.account_id = p.account_id AND c.id = p.item_id"
    " WHERE p.account_id = ? AND p.kind = ? ORDER BY p.updated_at DESC LIMIT ?";

// Takes movies completed by playing as well as those set by markWatched; the newest update comes
// first, which for the latter is the time of marking.
constexpr char kRecentlyFinishedSql[] =
    "SELECT m.* FROM watch_progress AS p"
    " JOIN movies AS m ON m.account_id = p.account_id AND m.id = p.item_id"
    " WHERE p.account_id = ? AND p.kind = ? AND p.completed = 1"
    " ORDER BY p.updated_at DESC LIMIT ?";

QList<ContinueItem> continueWatching(db::Reader& reader, const QString& accountId) {
  // The select returns the columns of progress, movies, episodes and series side by side, and each
  // constant is where the next table begins. With 8 progress and 10 movie columns, say, movies
  // would start at 8 and episodes at 18. Changing the order of the tables in the select means
  // changing these sums too.
  constexpr int kMovieColumn = db::columnCount<Progress>();
  constexpr int kEpisodeColumn = kMovieColumn + db::columnCount<db::MoviesTable>();
  constexpr int kShowColumn = kEpisodeColumn + db::columnCount<db::EpisodesTable>();
  QList<ContinueItem> items;
  // The arguments follow the question marks in the SQL: the two kinds of the joins, the account,
  // the kind left out, the least position and the limit. The kinds in the joins keep a movie and
  // an episode with the same id apart.
  reader.query(kContinueWatchingSql,
               {nameArg(ProgressKind::movie), nameArg(ProgressKind::episode), accountId,
                nameArg(ProgressKind::live), kMinimumResumeMs,
                qint64{LibraryRepository::kContinueWatchingLimit}},
               [&items](const sqlite::Statement& statement) {
                 // At most one of movie and episode is filled, and the show only when the progress
                 // row names a series that is found. An entry missing from the catalogue still
                 // comes through, with its progress alone.
                 items.append(ContinueItem{
                     .progress = db::readRow<Progress>(statement),
                     .movie = joinedRow<db::MoviesTable>(statement, kMovieColumn),
                     .episode = joinedRow<db::EpisodesTable>(statement, kEpisodeColumn),
                     .show = joinedRow<db::SeriesTable>(statement, kShowColumn),
                 });
               });
  return items;
}

}  // namespace

double ContinueItem::fraction() const {
  // Dividing by a length of 0 would give NaN or infinity.
  if (progress.durationMs == 0) {
    return 0.0;
  }
  return std::clamp(
      static_cast<double>(progress.positionMs) / static_cast<double>(progress.durationMs), 0.0,
      1.0);
}

milliseconds ContinueItem::remaining() const {
  // A position past the end gives 0 instead of a negative time: 61,000 of 60,000 ms leaves 0, not
  // -1,000.
  return milliseconds(std::max<qint64>(progress.durationMs - progress.positionMs, 0));
}

LibraryRepository::LibraryRepository(std::shared_ptr<ZelvoDatabase> database,
                                     std::shared_ptr<const Clock> clock)
    : database_(std::move(database)), clock_(std::move(clock)) {}

// The write functions call this while building their job, so the stored time is that of the
// request and not of the moment the job runs.
QDateTime LibraryRepository::localNow() const {
  return clock_->now().toLocalTime();
}

QCoro::Task<bool> LibraryRepository::toggleFavorite(QString accountId, ContentKind kind,
                                                    QString itemId) {
  // The delete, the position and the insert share one transaction, so two quick toggles of one
  // item cannot both insert.
  auto task = withZelvoFailures(
      database_->write([accountId, kind, itemId, now = localNow()](db::Writer& writer) {
        return writer.transaction([&] {
          // The number of removed rows tells whether the item was a favourite, without a read
          // beforehand. The result is the new state: false for removed, true for added.
          if (writer.remove<Favorites>(keyOf(accountId, kind, itemId)) > 0) {
            return false;
          }
          // An item that is added again goes to the end: with positions 0, 1 and 2, taking out the
          // one at 1 and adding it back gives it 3.
          writer.insert<Favorites>({.accountId = accountId,
                                    .kind = kind,
                                    .itemId = itemId,
                                    .position = nextPosition(writer, accountId, kind),
                                    .addedAt = now});
          return true;
        });
      }));
  co_return co_await std::move(task);
}

QCoro::Task<> LibraryRepository::reorderFavorites(QString accountId, ContentKind kind,
                                                  QStringList ids) {
  auto task = withZelvoFailures(database_->write([accountId, kind, ids](db::Writer& writer) {
    // One transaction for the whole list, so that a failure midway does not leave half of the new
    // order behind.
    writer.transaction([&] {
      for (qsizetype index = 0; index < ids.size(); ++index) {
        // Ids that are no favourites match no row and change nothing. Favourites left out of `ids`
        // keep their old position and may tie with a new one, so callers should pass the complete
        // list: with a, b, c at 0, 1, 2, passing only c and a puts a at 1, beside b.
        writer.update<Favorites>({.position = qint64{index}}, keyOf(accountId, kind, ids[index]));
      }
    });
  }));
  co_await std::move(task);
}

QCoro::Task<std::optional<RemovedFavorite>> LibraryRepository::removeFavorite(QString accountId,
                                                                              ContentKind kind,
                                                                              QString itemId) {
  auto task = withZelvoFailures(database_->write([accountId, kind, itemId](db::Writer& writer) {
    const db::Condition key = keyOf(accountId, kind, itemId);
    return writer.transaction([&]() -> std::optional<RemovedFavorite> {
      // The whole row is read before the delete, because its position and time of adding are what
      // restoreFavorite needs to put it back unchanged.
      auto row = rowWith<Favorites>(writer, key);
      if (!row) {
        return std::nullopt;
      }
      writer.remove<Favorites>(key);
      return RemovedFavorite{.row = std::move(*row)};
    });
  }));
  co_return co_await std::move(task);
}

QCoro::Task<> LibraryRepository::restoreFavorite(RemovedFavorite removed) {
  auto task =
      withZelvoFailures(database_->write([row = std::move(removed.row)](db::Writer& writer) {
        // Replacing covers an item that was made a favourite again in the meantime: the removed
        // row takes over instead of failing on the key. The removal did not move the other
        // positions, so with nothing else changed the item returns to its old place.
        writer.insertRow<Favorites>(row, db::InsertMode::orReplace);
      }));
  co_await std::move(task);
}

LibraryRepository::Watch<QList<Channel>> LibraryRepository::watchFavoriteChannels(
    const QString& accountId) {
  // Both joined tables are named because either can change the list: a toggle through favorites, a
  // changed or vanished channel through channels.
  return database_->watch(
      {db::TableId::favorites, db::TableId::channels}, [accountId](db::Reader& reader) {
        return favoriteRows<db::ChannelsTable>(reader, accountId, ContentKind::live);
      });
}

LibraryRepository::Watch<QList<Movie>> LibraryRepository::watchFavoriteMovies(
    const QString& accountId) {
  return database_->watch(
      {db::TableId::favorites, db::TableId::movies}, [accountId](db::Reader& reader) {
        return favoriteRows<db::MoviesTable>(reader, accountId, ContentKind::movie);
      });
}

LibraryRepository::Watch<QList<Show>> LibraryRepository::watchFavoriteSeries(
    const QString& accountId) {
  return database_->watch(
      {db::TableId::favorites, db::TableId::series}, [accountId](db::Reader& reader) {
        return favoriteRows<db::SeriesTable>(reader, accountId, ContentKind::series);
      });
}

LibraryRepository::Watch<QSet<QString>> LibraryRepository::watchFavoriteIds(
    const QString& accountId, ContentKind kind) {
  // Reads favorites alone, so unlike the lists above it also holds ids that have no catalogue row.
  return database_->watch({db::TableId::favorites}, [accountId, kind](db::Reader& reader) {
    QSet<QString> ids;
    reader.query("SELECT item_id FROM favorites WHERE account_id = ? AND kind = ?",
                 {accountId, nameArg(kind)}, [&ids](const sqlite::Statement& statement) {
                   ids.insert(statement.columnText(0));
                 });
    return ids;
  });
}

QCoro::Task<> LibraryRepository::saveProgress(QString accountId, ProgressKind kind, QString itemId,
                                              std::chrono::microseconds length,
                                              std::chrono::microseconds position,
                                              std::optional<QString> seriesId) {
  // The cast drops fractions of a millisecond: 1,999 microseconds become 1 ms.
  const qint64 durationMs = duration_cast<milliseconds>(length).count();
  const qint64 positionMs = duration_cast<milliseconds>(position).count();
  // Completion is worked out anew on every save. Playing a finished title again from the start
  // therefore clears the mark, and from 30 seconds in it is back among the titles to continue.
  const ProgressState state{.seriesId = std::move(seriesId),
                            .positionMs = positionMs,
                            .durationMs = durationMs,
                            .completed = isCompleted(positionMs, durationMs),
                            .updatedAt = localNow()};
  auto task =
      withZelvoFailures(database_->write([accountId, kind, itemId, state](db::Writer& writer) {
        putProgress(writer, accountId, kind, itemId, state);
      }));
  co_await std::move(task);
}

QCoro::Task<std::optional<milliseconds>> LibraryRepository::resumePosition(QString accountId,
                                                                           ProgressKind kind,
                                                                           QString itemId) {
  auto task = progress(std::move(accountId), kind, std::move(itemId));
  co_return resumePositionOf(co_await std::move(task));
}

std::optional<milliseconds> LibraryRepository::resumePositionOf(
    const std::optional<WatchProgress>& row) {
  // Uses the same least position as the continue watching query, so a title listed there has a
  // position to resume from: 29,999 ms gives none, 30,000 ms gives 30 seconds. A completed title
  // starts from the beginning.
  if (!row || row->completed || row->positionMs < kMinimumResumeMs) {
    return std::nullopt;
  }
  return milliseconds(row->positionMs);
}

QCoro::Task<std::optional<WatchProgress>> LibraryRepository::progress(QString accountId,
                                                                      ProgressKind kind,
                                                                      QString itemId) {
  auto task = withZelvoFailures(database_->read([accountId, kind, itemId](db::Reader& reader) {
    return rowWith<Progress>(reader, keyOf(accountId, kind, itemId));
  }));
  co_return co_await std::move(task);
}

// A channel has a single progress row, so watching it again moves it to the front of the recent
// channels instead of listing it twice.
QCoro::Task<> LibraryRepository::recordLiveWatch(QString accountId, QString channelId) {
  auto task = withZelvoFailures(database_->write([accountId, channelId,
                                                  now = localNow()](db::Writer& writer) {
    // A new row takes the column defaults; an existing one changes only its time.
    writer.upsert<Progress>(
        {.accountId = accountId, .kind = ProgressKind::live, .itemId = channelId, .updatedAt = now},
        WatchProgressEntriesCompanion{.updatedAt = now});
  }));
  co_await std::move(task);
}

QCoro::Task<> LibraryRepository::markWatched(QString accountId, QString movieId, bool watched) {
  auto task = withZelvoFailures(
      database_->write([accountId, movieId, watched, now = localNow()](db::Writer& writer) {
        if (!watched) {
          // Unmarking deletes the row, and with it the saved position, so the movie leaves both
          // the finished and the continue watching lists.
          writer.remove<Progress>(keyOf(accountId, ProgressKind::movie, movieId));
          return;
        }
        const auto old = rowWith<Progress>(writer, keyOf(accountId, ProgressKind::movie, movieId));
        // Keeps the length learned from playing and puts the position at its end: 7,200,000 ms
        // becomes 7,200,000 of 7,200,000. A movie without a row gets 0 of 0, for which isCompleted
        // would say false, so the mark is set directly.
        const qint64 length = old ? old->durationMs : 0;
        putProgress(writer, accountId, ProgressKind::movie, movieId,
                    {.seriesId = old ? old->seriesId : std::nullopt,
                     .positionMs = length,
                     .durationMs = length,
                     .completed = true,
                     .updatedAt = now});
      }));
  co_await std::move(task);
}

LibraryRepository::Watch<std::optional<WatchProgress>> LibraryRepository::watchProgress(
    const QString& accountId, const QString& movieId) {
  return database_->watch({db::TableId::watch_progress}, [accountId, movieId](db::Reader& reader) {
    return rowWith<Progress>(reader, keyOf(accountId, ProgressKind::movie, movieId));
  });
}

LibraryRepository::Watch<QHash<QString, WatchProgress>> LibraryRepository::watchSeriesProgress(
    const QString& accountId, const QString& seriesId) {
  // Finds episodes by the series id stored with their progress, so one saved without it is missing
  // here, and continue watching cannot join its show either.
  return database_->watch({db::TableId::watch_progress}, [accountId, seriesId](db::Reader& reader) {
    QHash<QString, WatchProgress> byEpisode;
    for (WatchProgress& row :
         reader.select<Progress>("WHERE account_id = ? AND kind = ? AND series_id = ?",
                                 {accountId, nameArg(ProgressKind::episode), seriesId})) {
      byEpisode.insert(row.itemId, std::move(row));
    }
    return byEpisode;
  });
}

LibraryRepository::Watch<QList<ContinueItem>> LibraryRepository::watchContinueWatching(
    const QString& accountId) {
  // Any of the four joined tables can alter an item, even when the progress itself stays the same.
  return database_->watch(
      {db::TableId::watch_progress, db::TableId::movies, db::TableId::episodes,
       db::TableId::series},
      [accountId](db::Reader& reader) { return continueWatching(reader, accountId); });
}

LibraryRepository::Watch<QList<Channel>> LibraryRepository::watchRecentChannels(
    const QString& accountId) {
  return database_->watch(
      {db::TableId::watch_progress, db::TableId::channels}, [accountId](db::Reader& reader) {
        return rowsOf<db::ChannelsTable>(
            reader, kRecentChannelsSql,
            {accountId, nameArg(ProgressKind::live), qint64{kRecentChannelsLimit}});
      });
}

LibraryRepository::Watch<QList<Movie>> LibraryRepository::watchRecentlyFinishedMovies(
    const QString& accountId) {
  return database_->watch(
      {db::TableId::watch_progress, db::TableId::movies}, [accountId](db::Reader& reader) {
        // The kind in the arguments keeps finished episodes out, even where one shares its id with
        // a movie.
        return rowsOf<db::MoviesTable>(
            reader, kRecentlyFinishedSql,
            {accountId, nameArg(ProgressKind::movie), qint64{kRecentlyFinishedLimit}});
      });
}

}  // namespace zelvo
