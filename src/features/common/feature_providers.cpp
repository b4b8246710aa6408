/*
 * Defines the providers that features share: a ticking local clock, the active account's
 * favourites, history and shelves, the categories to hide, and the live-now data. Most are account
 * queries, which pair the shared active account id with a function that opens a repository watch
 * for a given account. Each such function holds a shared pointer to its repository, which
 * therefore lives as long as the function does. liveNowProvider comes last because it is put
 * together from several of the others.
 */
#include "features/common/feature_providers.h"

#include <memory>
#include <utility>

#include "core/time/time_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "data/settings/settings_providers.h"

namespace zelvo {
namespace {

// Sets the clock's value to the local time on every tick; owned by the value it sets.
class ClockTicker final : public QObject {
 public:
  // The timer's function keeps a plain reference to target, so the ticker must not outlive it;
  // making target the parent ties the two together.
  ClockTicker(Observable<QDateTime>& target, std::shared_ptr<const Clock> clock,
              Scheduler& scheduler)
      : QObject(&target),
        tick_(scheduler.repeating(kClockTick, [&target, clock = std::move(clock)] {
          target.set(clock->now().toLocalTime());
        })) {}

 private:
  TimerHandle tick_;
};

// The function in open gets the account id as its argument, so no provider below has to read the
// active account or notice a switch itself.
template <typename Rows>
std::shared_ptr<AccountQuery<Rows>> accountQuery(Providers& providers,
                                                 typename AccountQuery<Rows>::Open open) {
  return std::make_shared<AccountQuery<Rows>>(providers.share(activeAccountIdProvider),
                                              std::move(open));
}

// A query of the library that takes the account id alone.
template <typename Rows>
std::shared_ptr<AccountQuery<Rows>> libraryQuery(
    Providers& providers,
    LibraryRepository::Watch<Rows> (LibraryRepository::*watch)(const QString&)) {
  // Rows is deduced from the method passed in, so callers name no type, and a method whose rows do
  // not match the provider's does not compile.
  return accountQuery<Rows>(
      providers, [library = providers.share(libraryRepositoryProvider),
                  watch](const QString& accountId) { return ((*library).*watch)(accountId); });
}

// The sort is all that tells one film shelf from another; the limit is the same for each.
std::shared_ptr<AccountQuery<QList<Movie>>> movieShelf(Providers& providers, MovieSort sort) {
  return accountQuery<QList<Movie>>(
      providers, [catalog = providers.share(catalogRepositoryProvider), sort](const QString& id) {
        return catalog->watchMovies(id, std::nullopt, sort, kShelfLimit);
      });
}

std::shared_ptr<AccountQuery<QList<Show>>> seriesShelf(Providers& providers, MovieSort sort) {
  return accountQuery<QList<Show>>(
      providers, [catalog = providers.share(catalogRepositoryProvider), sort](const QString& id) {
        // Takes the sort before the empty optional, the reverse of watchMovies above.
        return catalog->watchSeries(id, sort, std::nullopt, kShelfLimit);
      });
}

// Handed to HiddenCategories below as the step from category rows to the ids to hide; it gives an
// empty set when no category is marked adult.
QSet<QString> adultCategoryIds(const QList<MediaCategory>& categories) {
  QSet<QString> ids;
  for (const MediaCategory& category : categories) {
    if (category.isAdult) {
      ids.insert(category.id);
    }
  }
  return ids;
}

}  // namespace

const Provider<Observable<QDateTime>> localClockProvider{[](Providers& providers) {
  std::shared_ptr<const Clock> clock = providers.share(clockProvider);
  // Starts at the present time, so that readers have a value before the first tick.
  auto now = std::make_shared<Observable<QDateTime>>(clock->now().toLocalTime());
  // No variable holds the ticker: its constructor makes it a child of *now, which deletes it. The
  // clock is moved here because the line above was its last other use.
  new ClockTicker(*now, std::move(clock), providers.get(schedulerProvider));
  return now;
}};

const ProviderFamily<AccountQuery<QSet<QString>>, ContentKind> favoriteIdsProvider{
    MemberLife::kept, [](Providers& providers, const ContentKind& kind) {
      // The function runs after this call has returned, so it takes its own copy of kind rather
      // than the reference.
      return accountQuery<QSet<QString>>(
          providers,
          [library = providers.share(libraryRepositoryProvider), kind](const QString& accountId) {
            return library->watchFavoriteIds(accountId, kind);
          });
    }};

const DisposableProvider<AccountQuery<QList<Channel>>> favoriteChannelsProvider{
    [](Providers& providers) {
      return libraryQuery(providers, &LibraryRepository::watchFavoriteChannels);
    }};

const DisposableProvider<AccountQuery<QList<Movie>>> favoriteMoviesProvider{
    [](Providers& providers) {
      return libraryQuery(providers, &LibraryRepository::watchFavoriteMovies);
    }};

const DisposableProvider<AccountQuery<QList<Show>>> favoriteSeriesProvider{
    [](Providers& providers) {
      return libraryQuery(providers, &LibraryRepository::watchFavoriteSeries);
    }};

const DisposableProvider<AccountQuery<QList<Channel>>> recentChannelsProvider{
    [](Providers& providers) {
      return libraryQuery(providers, &LibraryRepository::watchRecentChannels);
    }};

const DisposableProvider<AccountQuery<QList<ContinueItem>>> continueWatchingProvider{
    [](Providers& providers) {
      return libraryQuery(providers, &LibraryRepository::watchContinueWatching);
    }};

const DisposableProvider<AccountQuery<QList<Movie>>> finishedMoviesProvider{
    [](Providers& providers) {
      return libraryQuery(providers, &LibraryRepository::watchRecentlyFinishedMovies);
    }};

// Of the two film shelves, this one is ordered by when a film was added and the next by its
// rating, which is what "popular" means here.
const DisposableProvider<AccountQuery<QList<Movie>>> recentMoviesProvider{
    [](Providers& providers) { return movieShelf(providers, MovieSort::recentlyAdded); }};

const DisposableProvider<AccountQuery<QList<Movie>>> popularMoviesProvider{
    [](Providers& providers) { return movieShelf(providers, MovieSort::rating); }};

// Series have no sort type of their own here: their shelves are ordered by the same MovieSort
// values as the films.
const DisposableProvider<AccountQuery<QList<Show>>> recentSeriesProvider{
    [](Providers& providers) { return seriesShelf(providers, MovieSort::recentlyAdded); }};

const DisposableProvider<AccountQuery<QList<Show>>> popularSeriesProvider{
    [](Providers& providers) { return seriesShelf(providers, MovieSort::rating); }};

const ProviderFamily<HiddenCategories, ContentKind> hiddenCategoriesProvider{
    MemberLife::kept, [](Providers& providers, const ContentKind& kind) {
      std::shared_ptr<AppSettingsController> settings = providers.share(appSettingsProvider);
      auto hidden = std::make_shared<HiddenCategories>(
          providers.share(activeAccountIdProvider),
          [settings, catalog = providers.share(catalogRepositoryProvider),
           kind](const QString& accountId) -> HiddenCategories::Query {
            // Read at every opening instead of being captured once, so that a reopened query goes
            // by the present setting. With the filter off there is nothing to hide and no query is
            // opened.
            if (!settings->settings().adultFilter()) {
              return nullptr;
            }
            return catalog->watchCategories(accountId, kind);
          },
          &adultCategoryIds);
      // The setting is no part of the category query, so a change of it would go unnoticed unless
      // the query were reopened. The watch is given a plain pointer, since a shared one inside it
      // could keep the object alive for good.
      settings->watchField(hidden.get(), &AppSettings::adultFilter,
                           [target = hidden.get(), opened = false](bool) mutable {
                             // exchange returns the old flag and sets it: the first call gets
                             // false and does nothing, and each later one gets true and reopens.
                             // This counts on the first call bringing the value already in force,
                             // which the first opening reads for itself.
                             if (std::exchange(opened, true)) {
                               target->reopen();
                             }
                           });
      return hidden;
    }};

const DisposableProvider<LiveNow> liveNowProvider{[](Providers& providers) {
  // Designated initialisers have to keep the order in which Sources declares its members, so a new
  // source goes in at its declared place. The channel lists and the clock come from the providers
  // above, and only the hidden categories of the live kind are taken, as channels are all it
  // lists.
  return std::make_shared<LiveNow>(LiveNow::Sources{
      .activeAccountId = providers.share(activeAccountIdProvider),
      .clock = providers.share(localClockProvider),
      .favorites = favoriteChannelsProvider.get(providers),
      .recents = recentChannelsProvider.get(providers),
      .hiddenLive = hiddenCategoriesProvider.get(providers, ContentKind::live),
      .catalog = providers.share(catalogRepositoryProvider),
  });
}};

}  // namespace zelvo
