/*
 * Feeds the series screen, which shows either a curated landing or a filtered poster grid.
 * onAttached gathers the shared queries and connects their changes to showLanding(), which
 * rebuilds the landing's values and rails from whatever has arrived. The category and the order
 * are changed through setCategory, setSort and showAll, which hand over to followListing(); it
 * points source_ at a matching query, or stops it when neither is chosen. The sort sheet takes the
 * same road through setSort.
 */
#include "features/series/series_screen_view_model.h"

#include <QVariantMap>
#include <utility>

#include "core/async/detached_task.h"
#include "core/time/time_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "features/common/browse/category_providers.h"
#include "features/common/feature_providers.h"
#include "shared/l10n/app_localizations.h"
#include "shared/routing/router.h"
#include "shared/routing/zelvo_nav.h"
#include "shared/screens/assign_if_changed.h"
#include "shared/widgets/overlays/overlay_stack.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// Guards the casts from int to MovieSort: numbers come from QML and the sort sheet, and NoSort
// (-1) or an unlisted value is refused.
bool isSort(int sort) {
  return sort == SeriesScreenViewModel::Playlist || sort == SeriesScreenViewModel::RecentlyAdded ||
         sort == SeriesScreenViewModel::Rating || sort == SeriesScreenViewModel::Name;
}

}  // namespace

SeriesScreenViewModel::SeriesScreenViewModel(QObject* parent) : ViewModel(parent) {
  connect(&source_, &PosterListing::stateChanged, this, &SeriesScreenViewModel::listingChanged);
}

SeriesScreenViewModel::~SeriesScreenViewModel() = default;

QVariant SeriesScreenViewModel::category() const {
  return category_ ? QVariant(*category_) : QVariant();
}

void SeriesScreenViewModel::setCategory(const QVariant& category) {
  std::optional<QString> next =
      category.isValid() && !category.isNull() ? std::optional(category.toString()) : std::nullopt;
  // Clearing the category goes through showAll(), so it drops a chosen order as well.
  if (!next) {
    showAll();
    return;
  }
  if (next == category_) {
    return;
  }
  category_ = std::move(next);
  Q_EMIT categoryChanged();
  followListing();
}

void SeriesScreenViewModel::setSort(int sort) {
  // NoSort or an unlisted number clears the order but keeps the category, so the grid remains if
  // one is selected.
  std::optional<MovieSort> next = isSort(sort) ? std::optional(MovieSort(sort)) : std::nullopt;
  if (next == sort_) {
    return;
  }
  sort_ = next;
  Q_EMIT sortChanged();
  followListing();
}

void SeriesScreenViewModel::showAll() {
  // Noted before the resets, which would erase the answer. The listing is then followed once,
  // after both are cleared, rather than for the passing state in which the order alone is left.
  const bool changed = category_ || sort_;
  if (category_) {
    category_.reset();
    Q_EMIT categoryChanged();
  }
  if (sort_) {
    sort_.reset();
    Q_EMIT sortChanged();
  }
  if (changed) {
    followListing();
  }
}

void SeriesScreenViewModel::pickSort() {
  runDetached(chooseSort(), "series sort sheet");
}

QCoro::Task<> SeriesScreenViewModel::chooseSort() {
  if (sortSheet_ == nullptr || !overlays_ || !l10n()) {
    co_return;
  }
  // The sheet can stay open longer than the screen lives, so `this` is not used after the await
  // unless the QPointer still holds it.
  const QPointer<SeriesScreenViewModel> self(this);
  auto sheet =
      showZvSheet(*overlays_, sortSheet_, QVariantMap{{u"current"_s, sort()}}, l10n()->sortBy());
  const QVariant chosen = co_await sheet;
  // Dismissing the sheet, or leaving the screen meanwhile, changes nothing.
  bool isNumber = false;
  const int value = chosen.toInt(&isNumber);
  // A dismissed sheet's empty variant fails toInt(). Testing isSort() here as well means that a
  // stray number leaves the current order alone, whereas setSort() would clear it.
  if (self && isNumber && isSort(value)) {
    setSort(value);
  }
}

// Until the view-model is attached there is no router, and this call, like the two below, does
// nothing.
void SeriesScreenViewModel::openSeries(const QString& seriesId) {
  if (router_) {
    runDetached(ZelvoNav::openSeries(*router_, seriesId), "series page from series");
  }
}

void SeriesScreenViewModel::playEpisode(const QString& seriesId, const QString& episodeId) {
  if (router_) {
    runDetached(ZelvoNav::playEpisode(*router_, seriesId, episodeId), "episode from series");
  }
}

void SeriesScreenViewModel::openSearch() {
  if (router_) {
    runDetached(ZelvoNav::openSearch(*router_), "search from series");
  }
}

void SeriesScreenViewModel::onAttached(Providers& providers) {
  // followListing() does nothing before this pointer is set, so a category or order that QML
  // assigns earlier is merely stored; the call at the end of this method then applies it.
  providers_ = &providers;
  router_ = providers.share(appRouterProvider);
  overlays_ = providers.share(overlayStackProvider);
  clock_ = providers.share(clockProvider);
  continue_ = continueWatchingProvider.get(providers);
  popularShelf_ = popularSeriesProvider.get(providers);
  recentShelf_ = recentSeriesProvider.get(providers);
  categories_ = categoriesProvider.get(providers, ContentKind::series);
  counts_ = std::make_unique<AccountQuery<QHash<QString, qint64>>>(
      providers.share(activeAccountIdProvider),
      [catalog = providers.share(catalogRepositoryProvider)](const QString& accountId) {
        return catalog->watchCategoryCounts(accountId, ContentKind::series);
      });
  for (const ObservableBase* source : std::initializer_list<const ObservableBase*>{
           continue_.get(), popularShelf_.get(), recentShelf_.get(), categories_.get(),
           counts_.get()}) {
    connect(source, &ObservableBase::changed, this, &SeriesScreenViewModel::showLanding);
  }
  // Comes after the sources are in place, because a language change runs showLanding(), which uses
  // clock_ and counts_ unchecked.
  followLanguage(providers);
  followListing();
}

void SeriesScreenViewModel::onLanguageChanged() {
  showLanding();
}

// Runs again in full whenever one of the five sources or the language changes. A source without a
// value yet counts as empty, so the landing fills up piece by piece. It returns early until there
// are localisations and categories_ is set.
void SeriesScreenViewModel::showLanding() {
  if (!l10n() || !categories_) {
    return;
  }
  const QList<MediaCategory> categories = categories_->value().value_or(QList<MediaCategory>());
  const QHash<QString, qint64> counts = counts_->value().value_or(QHash<QString, qint64>());
  const SeriesLanding landing =
      seriesLanding(valueOr(continue_), valueOr(popularShelf_), categories, counts);
  // Read once, so that the rails and the featured card judge newness at the same moment.
  const QDateTime now = clock_->now();
  popular_.show(seriesPosterTiles(valueOr(popularShelf_), now));
  recent_.show(seriesPosterTiles(valueOr(recentShelf_), now));
  SeriesFeaturedFace featured = seriesFeaturedFace(*l10n(), landing, now);
  QVariantList genres;
  for (const SeriesGenre& genre : landing.genres) {
    genres.append(QVariant::fromValue(seriesGenreFace(*l10n(), genre)));
  }
  QVariantList continueCards;
  for (const ContinueItem& item : landing.continueItems) {
    continueCards.append(QVariant::fromValue(seriesContinueFace(*l10n(), item)));
  }
  // The three values share one signal, so they are compared together and replaced before it is
  // emitted; a rebuild that gives equal values leaves the view's bindings alone.
  if (featured != featured_ || genres != genres_ || continueCards != continueCards_) {
    featured_ = std::move(featured);
    genres_ = std::move(genres);
    continueCards_ = std::move(continueCards);
    Q_EMIT landingChanged();
  }
}

void SeriesScreenViewModel::followListing() {
  if (providers_ == nullptr) {
    return;
  }
  if (!category_ && !sort_) {
    source_.stop();
    return;
  }
  // A category without an order is listed in playlist order, so it has the same key as that
  // category with Playlist chosen.
  const MovieSort sort = sort_.value_or(MovieSort::playlist);
  const QString key =
      (category_ ? u"category " + *category_ : u"all"_s) + u", sort " + QString::number(int(sort));
  source_.follow(
      key,
      [this, categoryId = category_, sort] {
        return std::make_unique<AccountQuery<QList<Show>>>(
            providers_->share(activeAccountIdProvider),
            [catalog = providers_->share(catalogRepositoryProvider), categoryId,
             sort](const QString& accountId) {
              return catalog->watchSeries(accountId, sort, categoryId);
            });
      },
      &seriesPosters);
}

SeriesScreenViewModel::Listing SeriesScreenViewModel::listing() const {
  // A bare cast: Listing has to keep the same values in the same order as PosterListing::State.
  return Listing(source_.state());
}

}  // namespace zelvo
