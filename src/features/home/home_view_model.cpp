/*
 * Builds the home's hero and rails from shared lists and keeps the first screen back until all its
 * lists have answered. Each list's change signal calls a show method, which first asks gathered();
 * the call that finds the last answer in requests the lists further down and fills everything
 * through showAll(). After that each change rebuilds just the parts that depend on it, and the
 * tiles reach their rails through pacer_. The loading flag is worked out separately from the
 * lists, the active account and its sync state.
 */
#include "features/home/home_view_model.h"

#include <QVariant>
#include <algorithm>
#include <utility>

#include "core/async/observable.h"
#include "core/time/time_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/repositories/sync_controller.h"
#include "data/session/session_providers.h"
#include "features/common/browse/media_tiles.h"
#include "features/common/feature_providers.h"
#include "shared/format/date_pattern.h"
#include "shared/format/fmt.h"
#include "shared/l10n/app_locale.h"
#include "shared/l10n/app_localizations.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// Whether a list has given its first answer (or failed); a list not asked yet has not.
template <typename Source>
bool answered(const std::shared_ptr<Source>& source) {
  // A failure counts as an answer, since otherwise one failed list would hold back the whole first
  // screen. The null test matters for the lists that are asked late, whose pointers are empty
  // until then.
  return source && (source->value().has_value() || source->error() != nullptr);
}

// A missing poster or year becomes an empty string. The caller passes the time, so that the tiles
// of one rail can be judged new against the same moment.
HomeTile posterTile(const Movie& movie, const QDateTime& now) {
  return {.key = movie.id,
          .itemId = movie.id,
          .title = movie.name,
          .image = movie.poster.value_or(QString()),
          .meta = movie.year ? QString::number(*movie.year) : QString(),
          .rating = ratingOf(movie.rating),
          .fresh = isNew(movie.addedAt, now)};
}

}  // namespace

HomeLayout homeLayoutFor(double windowWidth) {
  if (windowWidth >= 840) {
    return HomeLayout::tablet;
  }
  return windowWidth >= 380 ? HomeLayout::phone : HomeLayout::compact;
}

double heroHeightFor(HomeLayout layout, double windowHeight) {
  if (layout == HomeLayout::compact) {
    return 470;
  }
  // A window 700 high gives 504; one of 500 would give 360 and is raised to 420, and one of 900
  // would give 648 and is lowered to 600.
  return std::clamp(0.72 * windowHeight, 420.0, 600.0);
}

QString greetingAt(const AppLocalizations& l10n, int hour) {
  if (hour < 12) {
    return l10n.goodMorning();
  }
  return hour < 18 ? l10n.goodAfternoon() : l10n.goodEvening();
}

// The order of the tests decides: films in the hero end the loading state even while rails are
// awaited or a sync runs. With no films and all lists answered, only a running sync whose
// catalogue is neither finished nor failed keeps the placeholders.
bool homeLoading(bool heroWaiting, bool heroHasFilms, bool railsWaiting,
                 const std::optional<AccountSync>& sync, bool syncRunning) {
  if (heroWaiting) {
    return true;
  }
  if (heroHasFilms) {
    return false;
  }
  if (railsWaiting) {
    return true;
  }
  if (!sync || !syncRunning) {
    return false;
  }
  return !sync->catalog.finished() && !sync->catalog.failure();
}

QString recommendationCaption(const AppLocalizations& l10n, int card,
                              const QList<ContinueItem>& continueItems) {
  if (card == 0 && !continueItems.isEmpty()) {
    const ContinueItem& first = continueItems.first();
    QString title = first.show ? first.show->name : QString();
    // A series with an empty name falls back to the movie's name; when that is empty too, the card
    // gets the general caption.
    if (title.isEmpty() && first.movie) {
      title = first.movie->name;
    }
    if (!title.isEmpty()) {
      return l10n.becauseYouWatched(title);
    }
  }
  return l10n.topPicksForTonight();
}

HomeViewModel::HomeViewModel(QObject* parent) : ViewModel(parent) {
  // railsEmpty() is computed on each read from the rail counts, so a count change in any rail
  // announces it, even when the result stays the same.
  for (HomeRailModel* rail :
       {&continueRail_, &liveRail_, &liveColumn_, &recentRail_, &popularMoviesRail_,
        &popularSeriesRail_, &recommendedRail_, &finishedRail_, &favoritesRail_}) {
    connect(rail, &HomeRailModel::countChanged, this, &HomeViewModel::railsEmptyChanged);
  }
}

HomeViewModel::~HomeViewModel() = default;

void HomeViewModel::setWindowWidth(double width) {
  const HomeLayout before = layout();
  windowWidth_ = width;
  // The layout decides which rails railsEmpty() counts and whether a film to resume may enter the
  // hero, so both are refreshed when a breakpoint is crossed. Other width changes do no work.
  if (layout() != before) {
    Q_EMIT layoutChanged();
    Q_EMIT railsEmptyChanged();
    showHero();
  }
}

void HomeViewModel::setWindow(QQuickWindow* window) {
  if (window == window_) {
    return;
  }
  window_ = window;
  // Before attachment there is no pacer; onAttached() then hands it the window stored here.
  if (pacer_) {
    pacer_->followFrames(window);
  }
  Q_EMIT windowChanged();
}

bool HomeViewModel::railsEmpty() const {
  switch (layout()) {
    case HomeLayout::compact:
      return liveRail_.count() + popularMoviesRail_.count() == 0;
    case HomeLayout::tablet:
    case HomeLayout::phone:
      break;
  }
  // Live channels count on the phone but not on the tablet: with five channels and every other
  // rail empty, the phone is not empty and the tablet is. The compact layout above counts just the
  // live and popular movie rails.
  const bool withLive = layout() == HomeLayout::phone && liveRail_.count() > 0;
  return !withLive && continueRail_.count() + recentRail_.count() + popularMoviesRail_.count() +
                              popularSeriesRail_.count() + recommendedRail_.count() +
                              finishedRail_.count() + favoritesRail_.count() ==
                          0;
}

QString HomeViewModel::greeting() const {
  return l10n() && clock_ ? greetingAt(*l10n(), clock_->value().time().hour()) : QString();
}

QString HomeViewModel::dateText() const {
  if (!l10n() || !clock_) {
    return QString();
  }
  const QString language = l10n()->localeName();
  // Arabic sets the weekday apart with its own comma.
  return formatDatePattern(clock_->value().date(),
                           language == u"ar" ? u"EEEE\u060C d MMMM"_s : u"EEEE, d MMMM"_s,
                           language);
}

bool HomeViewModel::hasAccount() const {
  // account_ is null until attachment. accountId() and accountName() rely on this test before they
  // dereference it.
  return account_ && account_->value().has_value();
}

QString HomeViewModel::accountId() const {
  return hasAccount() ? account_->value()->id : QString();
}

QString HomeViewModel::accountName() const {
  return hasAccount() ? account_->value()->name : QString();
}

double HomeViewModel::heroHeight(double windowHeight) const {
  return heroHeightFor(layout(), windowHeight);
}

void HomeViewModel::onAttached(Providers& providers) {
  clock_ = providers.share(localClockProvider);
  activeId_ = providers.share(activeAccountIdProvider);
  account_ = providers.share(activeAccountProvider);
  sync_ = providers.share(syncControllerProvider);
  // The pacer must exist before any show method gets past gathered(), because they use it without
  // a test.
  pacer_.emplace(providers.share(schedulerProvider));
  pacer_->followFrames(window_);
  // The first screen's lists are asked first; those of the rails below once these have answered
  // (belowTheFold_), so that none of their reads runs before the first screen's.
  hero_ = heroItemsProvider.get(providers);
  continue_ = continueWatchingProvider.get(providers);
  live_ = liveNowProvider.get(providers);
  recent_ = recentMoviesProvider.get(providers);
  popularMovies_ = popularMoviesProvider.get(providers);
  favoriteChannels_ = favoriteChannelsProvider.get(providers);
  favoriteMovieIds_ = favoriteIdsProvider.get(providers, ContentKind::movie);
  // Passing this as the context ends the connections with the model. The lambda is copied into
  // belowTheFold_, which runs after this method has returned; that closure also holds providers by
  // reference, so providers must still exist then.
  const auto onChange = [this](const auto& source, auto react) {
    connect(source.get(), &ObservableBase::changed, this, react);
  };
  belowTheFold_ = [this, &providers, onChange] {
    popularSeries_ = popularSeriesProvider.get(providers);
    finished_ = finishedMoviesProvider.get(providers);
    favoriteMovies_ = favoriteMoviesProvider.get(providers);
    // Until the last of them has answered, a home without films shows its placeholders.
    const auto thenLoading = [this](void (HomeViewModel::*show)()) {
      return [this, show] {
        (this->*show)();
        showLoading();
      };
    };
    onChange(popularSeries_, thenLoading(&HomeViewModel::showSeries));
    onChange(finished_, thenLoading(&HomeViewModel::showFinished));
    onChange(favoriteMovies_, thenLoading(&HomeViewModel::showFavorites));
  };

  onChange(hero_, [this] {
    showHero();
    showLoading();
  });
  // These ids are not among the answers gathered() waits for, so the hero may appear without its
  // favourite marks and is rebuilt when they arrive.
  onChange(favoriteMovieIds_, [this] { showHero(); });
  // The continue list also supplies the caption of the first recommendation card and the film that
  // may lead the compact hero, so three parts follow it.
  onChange(continue_, [this] {
    showContinue();
    showSeries();
    showHero();
  });
  onChange(live_, [this] { showLive(); });
  onChange(recent_, [this] { showMovies(); });
  onChange(popularMovies_, [this] { showMovies(); });
  onChange(favoriteChannels_, [this] { showFavorites(); });
  // The live cards are made with the current time, so each tick remakes them along with the
  // greeting and date.
  onChange(clock_, [this] {
    Q_EMIT clockChanged();
    showLive();
  });
  onChange(account_, [this] { Q_EMIT accountChanged(); });
  connect(&sync_->state(), &ObservableBase::changed, this, [this] { showLoading(); });
  connect(activeId_.get(), &ObservableBase::changed, this, [this] { showLoading(); });
  followLanguage(providers);
  // While the first screen is still awaited this turns loading on, since loading_ starts out false
  // and no list need have signalled yet.
  showLoading();
  Q_EMIT accountChanged();
}

bool HomeViewModel::gathered() {
  if (gathered_) {
    return true;
  }
  if (!hero_ || !l10n()) {
    return false;
  }
  // The favourite channels belong to a rail further down but are asked with the first lists, so
  // they are awaited here too.
  gathered_ = !hero_->loading() && answered(continue_) && answered(live_) && answered(recent_) &&
              answered(popularMovies_) && answered(favoriteChannels_);
  if (gathered_) {
    // gathered_ is already true here, so the show methods called by showAll() pass straight
    // through gathered() instead of coming back to this point. The exchange clears belowTheFold_
    // so that the lists are asked once. Asking before showAll() lets a list that already holds its
    // answer fill its rail without waiting for a change signal.
    std::exchange(belowTheFold_, nullptr)();
    showAll();
    showLoading();
  }
  return gathered_;
}

bool HomeViewModel::belowTheFoldAnswered() const {
  return answered(popularSeries_) && answered(finished_) && answered(favoriteMovies_);
}

QList<const HomeRailModel*> HomeViewModel::firstScreenRails() const {
  return {&continueRail_, &liveColumn_, &liveRail_, &recentRail_};
}

void HomeViewModel::onLanguageChanged() {
  Q_EMIT clockChanged();
  showAll();
}

void HomeViewModel::showAll() {
  // The show methods run between hold() and showFirst(), so that the first screen's rails can be
  // told apart from the rest once their tiles have been handed over.
  pacer_->hold();
  showHero(false);
  showContinue();
  showLive();
  showMovies();
  showSeries();
  showFinished();
  showFavorites();
  // What the first frame shows comes at once: the continue rail, the live channels and the
  // recently added films (the hero is no rail); the rails below them a rail a frame after, each
  // once its list has answered.
  pacer_->showFirst(firstScreenRails());
}

void HomeViewModel::showHero(bool inParts) {
  // When this call completes the first screen, gathered() has already shown the hero whole through
  // showAll(). The code below then works from the same lists, and equal faces are dropped by the
  // comparison instead of starting the part by part build.
  if (!gathered()) {
    return;
  }
  const QList<HeroItem> items = hero_->value().value_or(QList<HeroItem>());
  const QList<HeroItem> shown = compact() ? compactHeroItems(valueOr(continue_), items) : items;
  const QSet<QString>& favorites = valueOr(favoriteMovieIds_);
  const QDateTime now = clock_->value();
  QVariantList faces;
  faces.reserve(shown.size());
  for (const HeroItem& item : shown) {
    faces.append(
        QVariant::fromValue(heroFace(*l10n(), item, now, favorites.contains(item.movie.id))));
  }
  if (faces != heroItems_) {
    // Read before the new faces are moved in. A hero that was emptied and gets films again counts
    // as new as well.
    const bool firstFilms = heroItems_.isEmpty();
    heroItems_ = std::move(faces);
    pacer_->takeFrame();
    // heroMade_ is put back to the text before heroItemsChanged goes out, so that whoever reacts
    // to the new films already finds buttons and pictures switched off.
    if (firstFilms && inParts) {
      makeHeroAnew();
    }
    Q_EMIT heroItemsChanged();
  }
}

void HomeViewModel::makeHeroAnew() {
  // The text stage is set at once and also withdraws the parts of an earlier hero; the pacer is
  // given the other three in enum order, on which heroPictureMade() relies with its comparison.
  makeHeroUpTo(HeroPart::text);
  pacer_->showPart([this] { makeHeroUpTo(HeroPart::buttons); });
  pacer_->showPart([this] { makeHeroUpTo(HeroPart::picture); });
  pacer_->showPart([this] { makeHeroUpTo(HeroPart::neighbours); });
}

void HomeViewModel::makeHeroUpTo(HeroPart part) {
  if (heroMade_ != part) {
    heroMade_ = part;
    Q_EMIT heroMadeChanged();
  }
}

void HomeViewModel::showLoading() {
  if (!hero_) {
    return;
  }
  const QString accountId = activeId_->value().value_or(QString());
  const SyncController::State& state = sync_->state().value();
  // With no active account the lookup uses an empty id, and the test of activeId_ below passes no
  // sync record whatever that lookup finds.
  const auto found = state.constFind(accountId);
  // The hero's films show once every list of the first screen has answered: until then the hero
  // waits, even when its own list has answered.
  const bool loading = homeLoading(
      !gathered_ || hero_->loading(), hero_->value() && !hero_->value()->isEmpty(),
      !belowTheFoldAnswered(),
      found == state.cend() || !activeId_->value() ? std::nullopt
                                                   : std::optional<AccountSync>(*found),
      sync_->inFlight().contains(accountId));
  if (loading != loading_) {
    loading_ = loading;
    Q_EMIT loadingChanged();
  }
}

void HomeViewModel::showContinue() {
  if (!gathered()) {
    return;
  }
  QList<HomeTile> tiles;
  for (const ContinueItem& item : valueOr(continue_)) {
    tiles.append({.key = item.progress.itemId,
                  .itemId = item.progress.itemId,
                  .continueCard = continueCardFace(*l10n(), item, std::nullopt)});
  }
  pacer_->show(continueRail_, std::move(tiles));
}

void HomeViewModel::showLive() {
  if (!gathered()) {
    return;
  }
  const QDateTime now = clock_->value();
  QList<HomeTile> tiles;
  for (const LiveItem& item : live_->value().value_or(QList<LiveItem>())) {
    tiles.append({.key = item.channel.id,
                  .itemId = item.channel.id,
                  .title = item.channel.name,
                  .channel = true,
                  .liveCard = liveCardFace(item.channel, item.nowNext, now)});
  }
  // The column takes its copy before the full list is moved into the rail. With fewer than three
  // channels, mid() returns those there are.
  pacer_->show(liveColumn_, tiles.mid(0, kLiveColumnTiles));
  pacer_->show(liveRail_, std::move(tiles));
}

void HomeViewModel::showMovies() {
  if (!gathered()) {
    return;
  }
  const QDateTime now = clock_->value();
  QList<HomeTile> recent;
  for (const Movie& movie : valueOr(recent_)) {
    // The cap applies to the recent rail alone; the popular movies below are shown in full.
    if (recent.size() == kRecentTiles) {
      break;
    }
    recent.append(posterTile(movie, now));
  }
  pacer_->show(recentRail_, std::move(recent));
  QList<HomeTile> popular;
  for (const Movie& movie : valueOr(popularMovies_)) {
    popular.append(posterTile(movie, now));
  }
  pacer_->show(popularMoviesRail_, std::move(popular));
}

void HomeViewModel::showSeries() {
  // gathered() comes first because it may be the call that requests the series list; only then is
  // it worth testing whether that list has answered.
  if (!gathered() || !answered(popularSeries_)) {
    return;
  }
  QList<HomeTile> popular;
  QList<HomeTile> recommended;
  const QList<ContinueItem>& continueItems = valueOr(continue_);
  for (const Show& show : valueOr(popularSeries_)) {
    popular.append({.key = show.id,
                    .itemId = show.id,
                    .title = show.name,
                    .image = show.cover.value_or(QString()),
                    .meta = show.genre.value_or(QString()),
                    .rating = ratingOf(show.rating)});
    // Series without a backdrop are skipped and use up no card: if the first has none and the
    // second has one, the second becomes card 0 and may get the "Because you watched" caption. The
    // loop goes on after four cards, since the popular rail takes every series.
    if (recommended.size() < kRecommendations && show.backdrop && !show.backdrop->isEmpty()) {
      recommended.append(
          {.key = show.id,
           .itemId = show.id,
           .title = show.name,
           .image = *show.backdrop,
           .meta = recommendationCaption(*l10n(), int(recommended.size()), continueItems)});
    }
  }
  pacer_->show(popularSeriesRail_, std::move(popular));
  pacer_->show(recommendedRail_, std::move(recommended));
}

void HomeViewModel::showFinished() {
  if (!gathered() || !answered(finished_)) {
    return;
  }
  QList<HomeTile> tiles;
  for (const Movie& movie : valueOr(finished_)) {
    tiles.append(posterTile(movie, clock_->value()));
  }
  pacer_->show(finishedRail_, std::move(tiles));
}

void HomeViewModel::showFavorites() {
  // The rail mixes two lists and waits for the movies, so that it does not appear with channels
  // alone. The channels have already answered or failed once gathered() is true.
  if (!gathered() || !answered(favoriteMovies_)) {
    return;
  }
  QList<HomeTile> tiles;
  for (const Channel& channel : valueOr(favoriteChannels_)) {
    // Channels and movies share this rail, so the prefix keeps their keys apart: a channel and a
    // movie that both have id 7 become "channel:7" and "movie:7". itemId keeps the plain id.
    tiles.append({.key = u"channel:"_s + channel.id,
                  .itemId = channel.id,
                  .title = channel.name,
                  .image = channel.logo.value_or(QString()),
                  .channel = true});
  }
  for (const Movie& movie : valueOr(favoriteMovies_)) {
    tiles.append({.key = u"movie:"_s + movie.id,
                  .itemId = movie.id,
                  .title = movie.name,
                  .image = movie.poster.value_or(QString())});
  }
  pacer_->show(favoritesRail_, std::move(tiles));
}

}  // namespace zelvo
