/*
 * Turns a play target into what the player shows, the stream to open and the place to resume.
 * resolvePlay picks one coroutine by the target's kind; each looks up its item first, gives up
 * when it is missing, then reads the stream and the extras and builds one immutable NowPlaying.
 * The helpers at the top turn change signals of requests and watched queries into single answers
 * that can be awaited. Coroutine parameters are taken by value or as shared pointers, because they
 * have to outlive the waits.
 */
#include "features/player/controller/now_playing_resolver.h"

#include <QMetaObject>
#include <QStringList>
#include <algorithm>
#include <exception>
#include <utility>

#include "core/async/observable.h"
#include "core/failure/failure.h"
#include "core/time/scheduler.h"
#include "core/time/time_providers.h"
#include "data/repositories/library_repository.h"
#include "data/repositories/repository_providers.h"
#include "features/common/account_request.h"
#include "features/common/feature_providers.h"
#include "features/common/movie_details_source.h"
#include "features/common/series_details_source.h"
#include "qcoro/qcorosignal.h"

namespace zelvo {
namespace {

using std::chrono::milliseconds;

// Throwing instead of returning lets the callers dereference their optional right after the check.
// Inside a coroutine the failure reaches whoever awaits its task.
[[noreturn]] void notFound(const char* what) {
  throw ZelvoFailure(InvalidPlaylistFailure{QString::fromLatin1(what)});
}

// A picture address or a name; none when absent or empty.
std::optional<QString> textOf(const Utf8Text& text) {
  return text.isEmpty() ? std::nullopt : std::optional(text.toString());
}

// The answer of a details request, once it has one; rethrows its failure.
template <typename T>
QCoro::Task<T> answerOf(std::shared_ptr<AccountRequest<T>> request) {
  // The state is checked before the first wait, since a request that has already settled may never
  // signal again. It is checked again after each signal, as a change need not bring an answer or a
  // failure.
  while (!request->value() && !request->failed()) {
    co_await qCoro(request.get(), &ObservableBase::changed);
  }
  if (request->failed()) {
    std::rethrow_exception(request->error());
  }
  T answer = *request->value();
  co_return answer;
}

// The answer of a details request when it comes within `limit`; none when it fails or comes later.
template <typename T>
QCoro::Task<std::optional<T>> answerWithin(std::shared_ptr<AccountRequest<T>> request,
                                           std::shared_ptr<Scheduler> scheduler,
                                           milliseconds limit) {
  ObservableBase wake;  // rings on each change of the request and at the limit
  bool expired = false;
  // The flag is set before the signal, so that the loop below, woken by it, already sees the limit
  // as reached.
  const TimerHandle timer = scheduler->singleShot(limit, [&wake, &expired] {
    expired = true;
    Q_EMIT wake.changed();
  });
  // `wake` is also the context object: the connection ends when this coroutine does, so a request
  // that answers after the limit does not call into a finished frame.
  QObject::connect(request.get(), &ObservableBase::changed, &wake,
                   [&wake] { Q_EMIT wake.changed(); });
  while (!expired && !request->value() && !request->failed()) {
    co_await qCoro(&wake, &ObservableBase::changed);
  }
  // Read whichever way the loop ended. Unlike answerOf, a failure is not rethrown here, so the
  // caller can go on without the answer.
  std::optional<T> answer = request->value();
  co_return answer;
}

// Where a movie or an episode stands by its stored progress.
struct StoredProgress {
  std::optional<milliseconds> resumeAt;
  milliseconds length{0};
};

// An item without a stored row gets a length of zero, which has no effect where the player later
// takes the larger of this and the reported duration.
QCoro::Task<StoredProgress> storedProgressOf(std::shared_ptr<LibraryRepository> library,
                                             QString accountId, ProgressKind kind, QString itemId) {
  QCoro::Task<std::optional<WatchProgress>> read =
      library->progress(std::move(accountId), kind, std::move(itemId));
  const std::optional<WatchProgress> row = co_await read;
  co_return StoredProgress{.resumeAt = LibraryRepository::resumePositionOf(row),
                           .length = milliseconds(row ? row->durationMs : 0)};
}

// The first result of a watched query; rethrows the failure of its first run.
template <typename Result>
QCoro::Task<Result> firstResultOf(std::unique_ptr<db::WatchedQuery<Result>> query) {
  // A failed first run counts as a run too, so this loop ends on failure as well. The query
  // belongs to this coroutine and is destroyed with it; later results are not followed.
  while (query->runCount() == 0) {
    co_await qCoro(query.get(), &ObservableBase::changed);
  }
  if (!query->value()) {
    std::rethrow_exception(query->error());
  }
  Result result = *query->value();
  co_return result;
}

// The category and the guide only add to what is shown, but a failure while reading either of them
// still fails the whole load.
QCoro::Task<ResolvedPlay> resolveLive(PlaySources sources, PlayTargetPtr target,
                                      QString accountId) {
  QCoro::Task<std::optional<Channel>> lookup = sources.catalog->channel(accountId, target->id);
  const std::optional<Channel> channel = co_await lookup;
  if (!channel) {
    notFound("Channel not found");
  }
  QCoro::Task<QList<MediaCategory>> categoriesRead =
      firstResultOf(sources.catalog->watchCategories(accountId, ContentKind::live));
  const QList<MediaCategory> categories = co_await categoriesRead;
  QCoro::Task<std::optional<NowNext>> guideRead = guideOf(sources.epg, accountId, *channel);
  const std::optional<NowNext> guide = co_await guideRead;

  std::optional<QString> categoryName;
  // A channel whose category id is not in the list plays on without a category name.
  if (channel->categoryId) {
    const auto category = std::find_if(
        categories.begin(), categories.end(),
        [&channel](const MediaCategory& item) { return item.id == *channel->categoryId; });
    if (category != categories.end()) {
      categoryName = category->name;
    }
  }
  std::optional<QString> artwork;
  if (guide && guide->now) {
    artwork = guide->now->image;
  }
  QCoro::Task<ResolvedStream> streamRead = sources.catalog->channelStream(accountId, *channel);
  ResolvedStream stream = co_await streamRead;
  // A live stream has no place to resume, and storedLength keeps its default of zero.
  ResolvedPlay play{.nowPlaying = std::make_shared<const NowPlaying>(NowPlaying{
                        .target = target,
                        .title = channel->name,
                        .artwork = std::move(artwork),
                        .channel = channel,
                        .categoryName = std::move(categoryName),
                        .guide = guide,
                    }),
                    .stream = std::move(stream),
                    .resumeAt = std::nullopt};
  co_return play;
}

// The details are requested before the movie row is read, so both are under way together. The
// limit starts only after the row has arrived: with a row that takes 200 ms, the details have 6200
// ms in all.
QCoro::Task<ResolvedPlay> resolveMovie(PlaySources sources, PlayTargetPtr target,
                                       QString accountId) {
  // Asked before the first wait, while the container is surely there.
  std::shared_ptr<MovieDetailsRequest> detailsRequest =
      sources.providers->get(movieDetailsSourceProvider).details(target->id);
  QCoro::Task<std::optional<Movie>> lookup = sources.catalog->movie(accountId, target->id);
  const std::optional<Movie> movie = co_await lookup;
  if (!movie) {
    notFound("Movie not found");
  }
  // The outer optional tells whether an answer came in time, the inner one whether that answer
  // holds any details. Both kinds of absence become one plain none below.
  QCoro::Task<std::optional<std::optional<MovieDetails>>> detailsRead =
      answerWithin(std::move(detailsRequest), sources.scheduler, kMovieDetailsLimit);
  const std::optional<std::optional<MovieDetails>> answer = co_await detailsRead;
  const std::optional<MovieDetails> details = answer.value_or(std::nullopt);

  QCoro::Task<ResolvedStream> streamRead = sources.catalog->movieStream(accountId, *movie);
  ResolvedStream stream = co_await streamRead;
  QCoro::Task<StoredProgress> progressRead =
      storedProgressOf(sources.library, accountId, ProgressKind::movie, movie->id);
  const StoredProgress progress = co_await progressRead;

  // textOf makes an empty backdrop address count as absent, so that the poster is used in that
  // case as well.
  std::optional<QString> artwork = details ? textOf(details->backdrop) : std::nullopt;
  if (!artwork) {
    artwork = movie->poster;
  }
  ResolvedPlay play{.nowPlaying = std::make_shared<const NowPlaying>(NowPlaying{
                        .target = target,
                        .title = movie->name,
                        .genre = details ? textOf(details->genre) : std::nullopt,
                        .year = movie->year,
                        .artwork = std::move(artwork),
                    }),
                    .stream = std::move(stream),
                    .resumeAt = progress.resumeAt,
                    .storedLength = progress.length};
  co_return play;
}

// Unlike a movie's details, the series details are awaited without a limit, because the episode
// itself is found in them. A target without a series id asks with the empty text.
QCoro::Task<ResolvedPlay> resolveEpisode(PlaySources sources, PlayTargetPtr target,
                                         QString accountId) {
  QCoro::Task<std::optional<SeriesDetails>> detailsRead =
      answerOf(sources.providers->get(seriesDetailsSourceProvider)
                   .details(target->seriesId.value_or(QString())));
  const std::optional<SeriesDetails> details = co_await detailsRead;
  if (!details) {
    notFound("Series not found");
  }
  QList<CatalogEpisode> episodes = details->episodes;
  // The neighbours are taken by place in this list, so it has to be sorted first. Seasons compare
  // before episode numbers: season 1 episode 10 comes before season 2 episode 1. Episodes with
  // equal numbers keep the order in which they were listed.
  std::stable_sort(episodes.begin(), episodes.end(),
                   [](const CatalogEpisode& a, const CatalogEpisode& b) {
                     return std::pair(a.season, a.episode) < std::pair(b.season, b.episode);
                   });
  const auto found = std::find_if(
      episodes.begin(), episodes.end(),
      [&target](const CatalogEpisode& episode) { return episode.id.toString() == target->id; });
  if (found == episodes.end()) {
    notFound("Episode not found");
  }
  const CatalogEpisode episode = *found;
  // The first and the last episode have no neighbour on one side, and the iterator must not step
  // past either end. With episodes 1x09, 1x10 and 2x01, playing 1x10 gives 1x09 as previous and
  // 2x01 as next, across the season's end.
  const std::optional<CatalogEpisode> previous =
      found == episodes.begin() ? std::nullopt : std::optional(*std::prev(found));
  const std::optional<CatalogEpisode> next =
      std::next(found) == episodes.end() ? std::nullopt : std::optional(*std::next(found));

  QCoro::Task<ResolvedStream> streamRead = sources.catalog->episodeStream(accountId, episode);
  ResolvedStream stream = co_await streamRead;
  QCoro::Task<StoredProgress> progressRead =
      storedProgressOf(sources.library, accountId, ProgressKind::episode, target->id);
  const StoredProgress progress = co_await progressRead;

  const CatalogSeries& series = details->series;
  std::optional<QString> artwork = textOf(episode.still);
  if (!artwork) {
    artwork = textOf(series.backdrop);
  }
  if (!artwork) {
    artwork = textOf(series.cover);
  }
  ResolvedPlay play{.nowPlaying = std::make_shared<const NowPlaying>(NowPlaying{
                        .target = target,
                        .title = series.name.toString(),
                        .genre = textOf(series.genre),
                        .year = series.year ? std::optional<qint64>(*series.year) : std::nullopt,
                        .artwork = std::move(artwork),
                        .episode = episode,
                        .previous = previous,
                        .next = next,
                    }),
                    .stream = std::move(stream),
                    .resumeAt = progress.resumeAt,
                    .storedLength = progress.length};
  co_return play;
}

}  // namespace

// The container is kept as a bare pointer, which does not keep it alive; the services are shared
// pointers and stay valid across waits.
PlaySources PlaySources::of(Providers& providers) {
  return {.providers = &providers,
          .catalog = providers.share(catalogRepositoryProvider),
          .epg = providers.share(epgRepositoryProvider),
          .library = providers.share(libraryRepositoryProvider),
          .scheduler = providers.share(schedulerProvider)};
}

QCoro::Task<ResolvedPlay> resolvePlay(PlaySources sources, PlayTargetPtr target,
                                      QString accountId) {
  // The kind is copied into the lambda because `target` is moved into the chosen resolver below.
  // The three resolvers need the same signature, since the lambda returns a pointer to one of
  // them.
  const auto resolverOf = [kind = target->kind] {
    switch (kind) {
      case PlayKind::live:
        return &resolveLive;
      case PlayKind::movie:
        return &resolveMovie;
      case PlayKind::episode:
        break;
    }
    return &resolveEpisode;
  };
  QCoro::Task<ResolvedPlay> resolving =
      resolverOf()(std::move(sources), std::move(target), std::move(accountId));
  ResolvedPlay play = co_await resolving;
  co_return play;
}

// The repository answers for a list of guide ids, so one id is asked for and looked up again in
// the result. An id absent from the result means no guide, not a failure.
QCoro::Task<std::optional<NowNext>> guideOf(std::shared_ptr<EpgRepository> epg, QString accountId,
                                            Channel channel) {
  const QString guideId = EpgRepository::guideIdOf(channel);
  QCoro::Task<QHash<QString, NowNext>> read = epg->nowNext(accountId, QStringList{guideId});
  const QHash<QString, NowNext> pairs = co_await read;
  const auto found = pairs.constFind(guideId);
  std::optional<NowNext> guide =
      found == pairs.constEnd() ? std::nullopt : std::optional(found.value());
  co_return guide;
}

}  // namespace zelvo
