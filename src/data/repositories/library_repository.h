#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>
#include <optional>

#include "data/db/data_enums.h"
#include "data/db/rows.h"
#include "data/db/watched_query.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

class Clock;
class ZelvoDatabase;

// A favourite as it was before it was removed; kept by the favourites screen to undo the removal.
struct RemovedFavorite {
  Favorite row;

  friend bool operator==(const RemovedFavorite&, const RemovedFavorite&) = default;
};

// One entry of continue watching: a movie or an episode in progress, with the catalogue rows that
// are still there. An entry whose title left the catalogue has neither a movie nor an episode.
struct ContinueItem {
  WatchProgress progress;
  std::optional<Movie> movie;      // for a movie entry
  std::optional<Episode> episode;  // for an episode entry
  std::optional<Show> show;        // the series of the entry's series id

  // How far along the title is, from 0.0 to 1.0; 0.0 when its length is unknown (0).
  double fraction() const;
  // How much is left to watch, never below zero.
  std::chrono::milliseconds remaining() const;

  friend bool operator==(const ContinueItem&, const ContinueItem&) = default;
};

// What the user does with the catalogue, per account: favourite channels, movies and series in an
// order of the user's choosing, how far movies and episodes were watched, and when live channels
// were last opened. The only writer of the favorites and watch_progress tables. Catalogue syncs
// leave both alone, so favourites and progress match catalogue rows again by item id after every
// sync.
//
// Every call takes the account id first: the active account's, or the empty text when none is
// active. Writes complete once the database has run them; watches emit their first result and then
// a new one after every write to a table they read. Lists keep their rows whole, keys included.
class LibraryRepository {
 public:
  template <typename Result>
  using Watch = std::unique_ptr<db::WatchedQuery<Result>>;

  static constexpr int kContinueWatchingLimit = 20;
  static constexpr int kRecentChannelsLimit = 20;
  static constexpr int kRecentlyFinishedLimit = 12;

  LibraryRepository(std::shared_ptr<ZelvoDatabase> database, std::shared_ptr<const Clock> clock);

  // Favourites. A new favourite goes after the account's others of its kind; positions are not
  // closed up on removal, and lists are ordered by position alone.

  // Adds the item (true) or, when it is a favourite already, removes it (false).
  QCoro::Task<bool> toggleFavorite(QString accountId, ContentKind kind, QString itemId);
  // Gives the favourites named in `ids` the positions 0, 1, 2 … in that order. Ids that are no
  // favourite are skipped; favourites missing from `ids` keep their positions.
  QCoro::Task<> reorderFavorites(QString accountId, ContentKind kind, QStringList ids);
  // Removes the favourite and hands back what undoes that; none when the item was no favourite.
  QCoro::Task<std::optional<RemovedFavorite>> removeFavorite(QString accountId, ContentKind kind,
                                                             QString itemId);
  // Brings a removed favourite back with its old position and time added, replacing the same item
  // added again in between.
  QCoro::Task<> restoreFavorite(RemovedFavorite removed);

  // The favourites that are in the catalogue, in their order.
  Watch<QList<Channel>> watchFavoriteChannels(const QString& accountId);
  Watch<QList<Movie>> watchFavoriteMovies(const QString& accountId);
  Watch<QList<Show>> watchFavoriteSeries(const QString& accountId);
  // The item ids of every favourite of the kind, also of items missing from the catalogue.
  Watch<QSet<QString>> watchFavoriteIds(const QString& accountId, ContentKind kind);

  // Watch progress of movies and episodes; live channels only record when they were last opened.

  // Stores how far a movie or an episode was watched, in whole milliseconds, and whether that
  // counts as completed: at 95 % of the length or with less than a minute left (never for a length
  // of 0). An absent series id clears a stored one.
  QCoro::Task<> saveProgress(QString accountId, ProgressKind kind, QString itemId,
                             std::chrono::microseconds length, std::chrono::microseconds position,
                             std::optional<QString> seriesId = {});
  // Where to resume a title: its position when it is not completed and at least 30 s in.
  QCoro::Task<std::optional<std::chrono::milliseconds>> resumePosition(QString accountId,
                                                                       ProgressKind kind,
                                                                       QString itemId);
  // Where to resume the title whose stored progress is `row`, as resumePosition.
  static std::optional<std::chrono::milliseconds> resumePositionOf(
      const std::optional<WatchProgress>& row);
  QCoro::Task<std::optional<WatchProgress>> progress(QString accountId, ProgressKind kind,
                                                     QString itemId);
  // Records that the channel was opened now; its other columns are left as they are.
  QCoro::Task<> recordLiveWatch(QString accountId, QString channelId);
  // Watched: completed at its full length (0 when never played). Unwatched: as if never started.
  QCoro::Task<> markWatched(QString accountId, QString movieId, bool watched);

  // The progress of one movie (episodes and channels never match).
  Watch<std::optional<WatchProgress>> watchProgress(const QString& accountId,
                                                    const QString& movieId);
  // The progress of the series' episodes, by episode id.
  Watch<QHash<QString, WatchProgress>> watchSeriesProgress(const QString& accountId,
                                                           const QString& seriesId);
  // Movies and episodes begun (at least 30 s in) and not completed, newest first.
  Watch<QList<ContinueItem>> watchContinueWatching(const QString& accountId);
  // Channels of the catalogue by when they were last opened, newest first.
  Watch<QList<Channel>> watchRecentChannels(const QString& accountId);
  // Completed movies of the catalogue, most recently watched first.
  Watch<QList<Movie>> watchRecentlyFinishedMovies(const QString& accountId);

 private:
  QDateTime localNow() const;

  std::shared_ptr<ZelvoDatabase> database_;
  std::shared_ptr<const Clock> clock_;
};

}  // namespace zelvo
