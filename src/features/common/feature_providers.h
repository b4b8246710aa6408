#pragma once

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <chrono>
#include <optional>

#include "core/async/observable.h"
#include "core/providers/provider_family.h"
#include "core/providers/providers.h"
#include "data/db/data_enums.h"
#include "data/db/rows.h"
#include "data/models/catalog_records.h"
#include "data/repositories/library_repository.h"
#include "features/common/account_query.h"
#include "features/common/live_now.h"

namespace zelvo {

// The values the feature screens share (home, live TV, guide, favourites, search, the details
// pages, the player, the media tiles, the category chips); none of them writes.
//
// Each follows the active account (activeAccountIdProvider): a list is an AccountQuery, the live
// result of one repository query that is opened again for the new account when the user switches;
// a title's details are an AccountRequest of a DetailsSource, asked again on a switch. Without an
// active account the queries run for the empty text and give empty results. A screen holds the
// shared_ptr it reads for as long as it shows the value and watches changed(); the auto-disposed
// values stop their queries when the last holder lets go, the kept ones live as long as the
// container.

// How often the shared clock ticks.
inline constexpr std::chrono::milliseconds kClockTick{30'000};

// The current local time, at once and then every 30 s on the container's scheduler: what
// programme progress and "live" marks follow, so that they change at most every 30 s. Kept.
extern const Provider<Observable<QDateTime>> localClockProvider;

// The item ids of the favourites of a kind. Kept per kind.
extern const ProviderFamily<AccountQuery<QSet<QString>>, ContentKind> favoriteIdsProvider;

// Favourites that are in the catalogue, in favourite order.
extern const DisposableProvider<AccountQuery<QList<Channel>>> favoriteChannelsProvider;
extern const DisposableProvider<AccountQuery<QList<Movie>>> favoriteMoviesProvider;
extern const DisposableProvider<AccountQuery<QList<Show>>> favoriteSeriesProvider;

// Channels by when they were last opened, newest first, at most 20.
extern const DisposableProvider<AccountQuery<QList<Channel>>> recentChannelsProvider;
// Movies and episodes in progress, newest first, at most 20.
extern const DisposableProvider<AccountQuery<QList<ContinueItem>>> continueWatchingProvider;
// Completed movies, most recently finished first, at most 12.
extern const DisposableProvider<AccountQuery<QList<Movie>>> finishedMoviesProvider;

// How many movies or series the "recently added" and "popular" rows hold.
inline constexpr qint64 kShelfLimit = 20;

// Newest added first, and best rated first.
extern const DisposableProvider<AccountQuery<QList<Movie>>> recentMoviesProvider;
extern const DisposableProvider<AccountQuery<QList<Movie>>> popularMoviesProvider;
// Newest updated first, and best rated first.
extern const DisposableProvider<AccountQuery<QList<Show>>> recentSeriesProvider;
extern const DisposableProvider<AccountQuery<QList<Show>>> popularSeriesProvider;

// The ids of the categories of a kind that the adult filter hides: none while the filter is off
// (without reading the categories), the categories marked adult while it is on; opened again when
// the filter changes. Kept per kind.
extern const ProviderFamily<HiddenCategories, ContentKind> hiddenCategoriesProvider;

// At most 8 channels with their current programmes: favourites, then recent channels, then the
// catalogue's first channels, outside the hidden live categories. Auto-disposed.
extern const DisposableProvider<LiveNow> liveNowProvider;

}  // namespace zelvo
