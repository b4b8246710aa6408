/*
 * Drives the search screen: it turns the typed query into hits and, while the query is blank,
 * offers a landing with popular names and browse tiles. setQuery starts a delay, after which run
 * launches search; that reads the hits and the guide of the first channels and stores both in
 * results_ and guide_. keep then derives kept_, from which the chips, top hits, rows and tiles are
 * built. A filter or category name change repeats only keep, while a change of the hidden
 * categories searches again. Both need the sources that onAttached sets up.
 */
#include "features/search/search_view_model.h"

#include <QPointer>
#include <QQmlEngine>
#include <QVariantMap>
#include <utility>

#include "core/async/detached_task.h"
#include "core/async/observable.h"
#include "core/time/time_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "data/settings/app_settings_controller.h"
#include "data/settings/settings_providers.h"
#include "features/common/browse/category_providers.h"
#include "features/common/feature_providers.h"
#include "features/search/voice/voice_search.h"
#include "shared/design/icons/icon_table.h"
#include "shared/format/fmt.h"
#include "shared/l10n/app_localizations.h"
#include "shared/l10n/text_direction.h"
#include "shared/routing/router.h"
#include "shared/routing/zelvo_nav.h"
#include "shared/widgets/overlays/overlay_stack.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// Now and next are read for the first channel hits only, and the channels section shows fewer.
constexpr qsizetype kGuidedChannels = 10;
// Not more than kGuidedChannels, so the guide was asked about each listed row: channels are kept
// whole or not at all, which makes the first eight kept also the first eight found.
constexpr qsizetype kListedChannels = 8;
// The popular names of the landing: the best-rated movies, then series.
constexpr qsizetype kPopularMovies = 3;
// Applied separately, so one list does not fill up for the other: one movie and five series give
// three names, not five.
constexpr qsizetype kPopularSeries = 2;

bool shows(SearchType type, SearchType section) {
  return type == SearchType::all || type == section;
}

// Categories that are not loaded give an empty map, and showCategories builds it again when they
// arrive.
CategoryNames namesOf(const VisibleCategories& categories) {
  CategoryNames names;
  for (const MediaCategory& category : categories.value().value_or(QList<MediaCategory>())) {
    names.insert(category.id, category.name);
  }
  return names;
}

// In order, so that the same categories always make the same list.
std::optional<QStringList> idsOf(const HiddenCategories& hidden) {
  // None means not known yet, which differs from an empty list, where nothing is hidden.
  if (!hidden.value()) {
    return std::nullopt;
  }
  QStringList ids(hidden.value()->begin(), hidden.value()->end());
  // search compares the exclusions before and after its waits, and a list in another order would
  // count as a change and drop good hits.
  ids.sort();
  return ids;
}

// The rows outside the hidden categories; none while those are not known.
template <typename Row>
QList<Row> shownOf(const std::shared_ptr<AccountQuery<QList<Row>>>& rows,
                   const HiddenCategories& hidden) {
  return hidden.value() ? outsideCategories(valueOr(rows), *hidden.value()) : QList<Row>();
}

// The pointer leads into the hash passed in and holds only while that hash is unchanged, so
// callers read it at once and do not store it. Null means the channel has no guide entry.
const NowNext* guideOf(const QHash<QString, NowNext>& guide, const Channel& channel) {
  const auto found = guide.constFind(EpgRepository::guideIdOf(channel));
  return found == guide.constEnd() ? nullptr : &*found;
}

}  // namespace

SearchViewModel::SearchViewModel(QObject* parent) : ViewModel(parent) {}

SearchViewModel::~SearchViewModel() = default;

QString SearchViewModel::accountId() const {
  // Empty before the view-model is attached as well as without an active account.
  return activeAccountId_ ? activeAccountId_->value().value_or(QString()) : QString();
}

void SearchViewModel::setQuery(const QString& query) {
  if (query == query_) {
    return;
  }
  // Taken before query_ changes, as body() depends on it; the comparison below would otherwise see
  // no switch from the landing to the hits.
  const Body before = body();
  query_ = query;
  Q_EMIT queryChanged();
  // A query set before attaching has no scheduler to wait on; onAttached runs it at its end.
  if (scheduler_) {
    debounce_ = scheduler_->singleShot(kDebounce, [this] { run(); });
  }
  // A query that is not blank is announced even when the body stays the same, since texts such as
  // the no-matches title contain it. Going from an empty field to one with a space stays silent.
  if (before != body() || !query_.trimmed().isEmpty()) {
    Q_EMIT bodyChanged();
  }
}

SearchViewModel::Body SearchViewModel::body() const {
  // Tested before the results, because those of the last query remain until run clears them, and a
  // cleared field should show the landing at once.
  if (query_.trimmed().isEmpty()) {
    return Landing;
  }
  if (!results_) {
    return Waiting;
  }
  // The total covers movies, series and channels whatever type is chosen, so a chosen type without
  // hits of its own still counts as Results when another has some.
  return kept_.total() > 0 ? Results : NoMatches;
}

std::optional<SearchExclusions> SearchViewModel::exclusions() const {
  std::optional<QStringList> live = idsOf(*hiddenLive_);
  std::optional<QStringList> movies = idsOf(*hiddenMovies_);
  std::optional<QStringList> series = idsOf(*hiddenSeries_);
  // One unknown list is enough to hold the search back, as its hits could include items from
  // hidden categories.
  if (!live || !movies || !series) {
    return std::nullopt;
  }
  return SearchExclusions{.channelCategoryIds = std::move(*live),
                          .movieCategoryIds = std::move(*movies),
                          .seriesCategoryIds = std::move(*series)};
}

void SearchViewModel::run() {
  const QString text = query_.trimmed();
  std::optional<SearchExclusions> excluded = exclusions();
  // Without a query, or until the hidden categories are known, no hits show.
  if (text.isEmpty() || !excluded) {
    // Reset rather than set to an empty result: body() reads a missing result as Waiting and an
    // empty one as NoMatches.
    results_.reset();
    guide_.clear();
    keep();
    return;
  }
  runDetached(search(text, std::move(*excluded)), "search");
}

QCoro::Task<> SearchViewModel::search(QString text, SearchExclusions excluded) {
  const QPointer<SearchViewModel> self(this);
  // Read once, so that the hits and the guide come from the same account even if the active one
  // changes in between.
  const QString account = accountId();
  // excluded is not moved away here, because it is compared with the current exclusions after the
  // waits.
  auto finding = catalog_->search(account, text, kHitLimit, excluded);
  SearchResults results = co_await std::move(finding);
  // Has to come before the guide is read, which uses the members epg_ and clock_.
  if (!self) {
    co_return;
  }
  QStringList guideIds;
  for (qsizetype i = 0; i < std::min(kGuidedChannels, results.channels.size()); ++i) {
    // guideOf looks channels up by the same function, so the keys match those of the answer.
    guideIds.append(EpgRepository::guideIdOf(results.channels[i]));
  }
  QHash<QString, NowNext> guide;
  if (!guideIds.isEmpty()) {
    auto reading = epg_->nowNext(account, std::move(guideIds), clock_->now());
    guide = co_await std::move(reading);
  }
  // A search overtaken by typing, or by a change of what is hidden, is dropped; the field's text
  // owns what shows.
  if (!self || query_.trimmed() != text || exclusions() != excluded) {
    // For example, hits for "da" that arrive once the field says "dark" end here, and results_
    // stays as it was until the newer search is done. A space typed at the end does not drop them,
    // as both texts are trimmed.
    co_return;
  }
  // Both are replaced before keep sends its signal, so a view that reads back at once does not
  // pair new hits with an old guide.
  results_ = std::move(results);
  guide_ = std::move(guide);
  keep();
}

// Has to run after a change to results_, filters_ or the category names, since kept_ is derived
// from them and nothing else updates it.
void SearchViewModel::keep() {
  kept_ = results_ ? keptHits(*results_, filters_, movieNames_, seriesNames_) : KeptHits{};
  Q_EMIT bodyChanged();
}

void SearchViewModel::setType(int type) {
  // The number comes from QML, so it is checked before the cast, which relies on Type and
  // SearchType having the same values in the same order.
  if (type >= All && type <= Channels) {
    SearchFilters next = filters_;
    next.type = SearchType(type);
    filter(std::move(next));
  }
}

QVariantList SearchViewModel::typeChips() const {
  if (!l10n()) {
    return {};
  }
  // With a query a chip reads like "Movies · 12" and its icon becomes -1. The counts come from
  // kept_, so year and genre lower them but the chosen type does not.
  const bool counted = !query_.trimmed().isEmpty();
  const auto chip = [counted](Type type, const QString& label, qsizetype count, ZvIcons icon) {
    return QVariantMap{{u"type"_s, int(type)},
                       {u"label"_s, counted ? label + u" · "_s + QString::number(count) : label},
                       {u"icon"_s, counted ? -1 : int(icon)}};
  };
  return {QVariantMap{{u"type"_s, int(All)},
                      {u"label"_s, counted ? l10n()->allCount(int(kept_.total())) : l10n()->all()},
                      {u"icon"_s, -1}},
          chip(Movies, l10n()->movies(), kept_.movies.size(), ZvIcons::film),
          chip(Series, l10n()->series(), kept_.series.size(), ZvIcons::series),
          chip(Channels, l10n()->channelsTab(), kept_.channels.size(), ZvIcons::live)};
}

QString SearchViewModel::genreChipLabel() const {
  return filters_.genre ? *filters_.genre : l10n() ? l10n()->genre() : QString();
}

QString SearchViewModel::yearChipLabel() const {
  return filters_.year ? QString::number(*filters_.year) : l10n() ? l10n()->year() : QString();
}

bool SearchViewModel::yearEnabled() const {
  // A chosen year keeps this true even when the current hits have no years. Otherwise the years
  // come from results_, not kept_, so a genre that leaves nothing does not turn it off.
  return filters_.year ||
         (!query_.trimmed().isEmpty() && results_ && !searchYears(*results_).isEmpty());
}

QVariantList SearchViewModel::topHits() const {
  if (!l10n() || body() != Results) {
    return {};
  }
  QVariantList hits;
  // Each section gives its first kept hit, so there are up to three, in the order movie, channel,
  // series.
  if (shows(filters_.type, SearchType::movies) && !kept_.movies.isEmpty()) {
    const Movie& movie = kept_.movies.first();
    hits.append(QVariantMap{
        {u"kind"_s, u"movie"_s},
        {u"itemId"_s, movie.id},
        {u"title"_s, movie.name},
        {u"subtitle"_s,
         movie.year ? l10n()->movie() + u" · "_s + QString::number(*movie.year) : l10n()->movie()},
        {u"icon"_s, int(ZvIcons::film)}});
  }
  if (shows(filters_.type, SearchType::channels) && !kept_.channels.isEmpty()) {
    const Channel& channel = kept_.channels.first();
    const NowNext* guide = guideOf(guide_, channel);
    // The programme that is on now replaces the channel's name as the title when the guide knows
    // it; the id remains the channel's, which is what openHit plays.
    hits.append(QVariantMap{{u"kind"_s, u"channel"_s},
                            {u"itemId"_s, channel.id},
                            {u"title"_s, guide && guide->now ? guide->now->title : channel.name},
                            {u"subtitle"_s, l10n()->liveNow()},
                            {u"icon"_s, int(ZvIcons::live)}});
  }
  if (shows(filters_.type, SearchType::series) && !kept_.series.isEmpty()) {
    const Show& show = kept_.series.first();
    hits.append(QVariantMap{{u"kind"_s, u"series"_s},
                            {u"itemId"_s, show.id},
                            {u"title"_s, show.name},
                            {u"subtitle"_s, l10n()->seriesKind()},
                            {u"icon"_s, int(ZvIcons::series)}});
  }
  return hits;
}

QVariantList SearchViewModel::channels() const {
  if (body() != Results || !shows(filters_.type, SearchType::channels)) {
    return {};
  }
  QVariantList rows;
  // min keeps the loop inside a shorter list: three kept channels give three rows.
  for (qsizetype i = 0; i < std::min(kListedChannels, kept_.channels.size()); ++i) {
    const Channel& channel = kept_.channels[i];
    const NowNext* guide = guideOf(guide_, channel);
    const QString programme =
        guide && guide->now
            ? Fmt::titleAndRange(guide->now->title, guide->now->start, guide->now->stop)
            : QString();
    rows.append(QVariantMap{{u"itemId"_s, channel.id},
                            {u"name"_s, channel.name},
                            {u"logo"_s, channel.logo.value_or(QString())},
                            {u"programme"_s, programme}});
  }
  return rows;
}

QVariantList SearchViewModel::tiles() const {
  if (!l10n() || body() != Results) {
    return {};
  }
  QVariantList tiles;
  // Movies come before series, and neither list is cut here; the limit was already given to the
  // search.
  if (shows(filters_.type, SearchType::movies)) {
    for (const Movie& movie : kept_.movies) {
      tiles.append(QVariantMap{{u"kind"_s, u"movie"_s},
                               {u"itemId"_s, movie.id},
                               {u"name"_s, movie.name},
                               {u"image"_s, movie.poster.value_or(QString())},
                               {u"badge"_s, l10n()->movie()}});
    }
  }
  if (shows(filters_.type, SearchType::series)) {
    for (const Show& show : kept_.series) {
      tiles.append(QVariantMap{{u"kind"_s, u"series"_s},
                               {u"itemId"_s, show.id},
                               {u"name"_s, show.name},
                               {u"image"_s, show.cover.value_or(QString())},
                               {u"badge"_s, l10n()->seriesKind()}});
    }
  }
  return tiles;
}

QString SearchViewModel::noMatchesTitle() const {
  return l10n() ? l10n()->noMatchesFor(query_.trimmed()) : QString();
}

QString SearchViewModel::noMatchesBody() const {
  if (!l10n()) {
    return {};
  }
  // With both filters set only the genre is named, because this test returns first.
  if (filters_.genre) {
    return l10n()->checkSpellingOrRemoveFilter(*filters_.genre);
  }
  if (filters_.year) {
    return l10n()->checkSpellingOrRemoveFilter(QString::number(*filters_.year));
  }
  return l10n()->checkSpellingOrRemoveFilters();
}

QStringList SearchViewModel::suggestions() const {
  // mid stops at the end of the list, so fewer than three genres are returned as they are.
  return searchGenres(movieNames_, seriesNames_).mid(0, 3);
}

void SearchViewModel::submit() {
  remember(query_);
}

void SearchViewModel::remember(const QString& text) {
  if (settings_) {
    runDetached(settings_->addRecentSearch(text), "recent search");
  }
}

void SearchViewModel::pick(const QString& text) {
  setQuery(text);
  // Typing goes through setQuery alone; this extra signal carries text that did not come from
  // typing. It is sent even when the query was already the same and setQuery returned early.
  Q_EMIT queryPut(text);
  remember(text);
}

void SearchViewModel::openHit(const QString& kind, const QString& itemId) {
  // Remembered before the router is tested, so the query is handed on even when nothing can be
  // opened.
  remember(query_);
  if (!router_) {
    return;
  }
  // The kinds are the strings that topHits and tiles put into their maps; a new kind there needs a
  // branch here, as an unknown one opens nothing.
  if (kind == u"movie") {
    runDetached(ZelvoNav::openMovie(*router_, itemId), "movie from search");
  } else if (kind == u"series") {
    runDetached(ZelvoNav::openSeries(*router_, itemId), "series from search");
  } else if (kind == u"channel") {
    runDetached(ZelvoNav::playChannel(*router_, itemId), "channel from search");
  }
}

void SearchViewModel::pickGenre() {
  runDetached(chooseGenre(), "genre sheet");
}

QCoro::Task<> SearchViewModel::chooseGenre() {
  if (genreSheet_ == nullptr || !overlays_ || !l10n()) {
    co_return;
  }
  const QPointer<SearchViewModel> self(this);
  // The first option has an empty value, which setGenre turns into no genre. That differs from a
  // dismissed sheet, which leaves the filter as it is.
  QVariantList options{QVariantMap{{u"value"_s, QString()}, {u"label"_s, l10n()->anyGenre()}}};
  for (const QString& genre : searchGenres(movieNames_, seriesNames_)) {
    options.append(QVariantMap{{u"value"_s, genre}, {u"label"_s, genre}});
  }
  auto sheet = showZvSheet(*overlays_, genreSheet_,
                           {{u"options"_s, options}, {u"current"_s, genre()}}, l10n()->genre());
  const QVariant chosen = co_await std::move(sheet);
  // Dismissed, or the screen gone: nothing changes.
  if (!self || !chosen.isValid() || chosen.isNull()) {
    co_return;
  }
  setGenre(chosen.toString());
}

void SearchViewModel::pickYear() {
  runDetached(chooseYear(), "year sheet");
}

QCoro::Task<> SearchViewModel::chooseYear() {
  if (yearSheet_ == nullptr || !overlays_ || !l10n() || !results_) {
    co_return;
  }
  const QPointer<SearchViewModel> self(this);
  QVariantList options{QVariantMap{{u"value"_s, -1}, {u"label"_s, l10n()->anyYear()}}};
  // Taken from the hits before filtering, so after one year is chosen the others are still
  // offered.
  for (const qint64 year : searchYears(*results_)) {
    options.append(QVariantMap{{u"value"_s, int(year)}, {u"label"_s, QString::number(year)}});
  }
  // year() is 0 without a chosen year, while the option for it has the value -1, so 0 is mapped to
  // -1 to mark that option as the current one.
  auto sheet = showZvSheet(*overlays_, yearSheet_,
                           {{u"options"_s, options}, {u"current"_s, year() == 0 ? -1 : year()}},
                           l10n()->year());
  const QVariant chosen = co_await std::move(sheet);
  bool isNumber = false;
  // A dismissed sheet gives a value that is no number, which leaves isNumber false. The option for
  // no year is -1, which converts and reaches setYear.
  const int value = chosen.toInt(&isNumber);
  if (!self || !isNumber) {
    co_return;
  }
  setYear(value);
}

void SearchViewModel::setGenre(const QString& genre) {
  SearchFilters next = filters_;
  next.genre = genre.isEmpty() ? std::nullopt : std::optional(genre);
  filter(std::move(next));
}

void SearchViewModel::setYear(int year) {
  SearchFilters next = filters_;
  // Zero and negative values clear the filter: -1 from the sheet gives none, 1999 gives 1999.
  next.year = year > 0 ? std::optional<qint64>(year) : std::nullopt;
  filter(std::move(next));
}

void SearchViewModel::clearFilters() {
  // A default SearchFilters also sets the type back to all, not just the year and the genre.
  filter(SearchFilters{});
}

// The setters end here, so an unchanged choice sends no signal. No new search is needed, as keep
// filters the hits already held. While filtersChanged is handled kept_ is still the old one; the
// bodyChanged from keep follows it.
void SearchViewModel::filter(SearchFilters filters) {
  if (filters != filters_) {
    filters_ = std::move(filters);
    Q_EMIT filtersChanged();
    keep();
  }
}

void SearchViewModel::removeRecent(const QString& text) {
  if (settings_) {
    // The text is captured by value, so the function has its own copy however late it is called.
    // It edits the settings it is given, not a list read earlier, so other changes are not
    // overwritten.
    runDetached(settings_->update([text](const AppSettings& settings) {
      QStringList kept = settings.recentSearches();
      kept.removeAll(text);
      return settings.copyWith({.recentSearches = kept});
    }),
                "recent search removal");
  }
}

void SearchViewModel::clearRecents() {
  if (settings_) {
    runDetached(settings_->update([](const AppSettings& settings) {
      return settings.copyWith({.recentSearches = QStringList()});
    }),
                "recent searches cleared");
  }
}

void SearchViewModel::browse(const QString& location) {
  if (router_) {
    router_->go(location);
  }
}

void SearchViewModel::listen() {
  runDetached(hear(), "voice search");
}

QCoro::Task<> SearchViewModel::hear() {
  // There is no engine when the object was not created by QML or attached to a context, and voice
  // search needs one.
  QQmlEngine* engine = qmlEngine(this);
  if (engine == nullptr) {
    co_return;
  }
  const QPointer<SearchViewModel> self(this);
  auto hearing = showVoiceSearch(*engine);
  const std::optional<QString> heard = co_await std::move(hearing);
  // Nothing heard, or only blanks, leaves the field alone. Other text takes the same way as a
  // picked suggestion and is remembered too.
  if (self && heard && !heard->trimmed().isEmpty()) {
    pick(heard->trimmed());
  }
}

void SearchViewModel::back() {
  if (router_) {
    router_->pop();
  }
}

QString SearchViewModel::highlight(const QString& text, const QString& query,
                                   const QString& colour) {
  return highlightMarkup(text, query, colour);
}

void SearchViewModel::onAttached(Providers& providers) {
  router_ = providers.share(appRouterProvider);
  overlays_ = providers.share(overlayStackProvider);
  scheduler_ = providers.share(schedulerProvider);
  clock_ = providers.share(clockProvider);
  catalog_ = providers.share(catalogRepositoryProvider);
  epg_ = providers.share(epgRepositoryProvider);
  settings_ = providers.share(appSettingsProvider);
  activeAccountId_ = providers.share(activeAccountIdProvider);
  movieCategories_ = categoriesProvider.get(providers, ContentKind::movie);
  seriesCategories_ = categoriesProvider.get(providers, ContentKind::series);
  for (const ObservableBase* categories : std::initializer_list<const ObservableBase*>{
           movieCategories_.get(), seriesCategories_.get()}) {
    connect(categories, &ObservableBase::changed, this, &SearchViewModel::showCategories);
  }
  // Reads the categories that are loaded already, since the connections above report later changes
  // only.
  showCategories();
  hiddenLive_ = hiddenCategoriesProvider.get(providers, ContentKind::live);
  hiddenMovies_ = hiddenCategoriesProvider.get(providers, ContentKind::movie);
  hiddenSeries_ = hiddenCategoriesProvider.get(providers, ContentKind::series);
  for (const ObservableBase* hidden : std::initializer_list<const ObservableBase*>{
           hiddenLive_.get(), hiddenMovies_.get(), hiddenSeries_.get()}) {
    connect(hidden, &ObservableBase::changed, this, [this] {
      // Hidden categories affect both the landing and the hits. The new search takes the new
      // exclusions, and one still running is dropped when it compares its own with them.
      showLanding();
      if (!query_.trimmed().isEmpty()) {
        run();
      }
    });
  }
  popularMovies_ = popularMoviesProvider.get(providers);
  popularSeries_ = popularSeriesProvider.get(providers);
  favoriteMovies_ = favoriteMoviesProvider.get(providers);
  liveNow_ = liveNowProvider.get(providers);
  for (const ObservableBase* source : std::initializer_list<const ObservableBase*>{
           popularMovies_.get(), popularSeries_.get(), favoriteMovies_.get(), liveNow_.get()}) {
    connect(source, &ObservableBase::changed, this, &SearchViewModel::showLanding);
  }
  settings_->watchField(this, &AppSettings::recentSearches, [this](const QStringList& recent) {
    recentSearches_ = recent;
    Q_EMIT recentSearchesChanged();
  });
  // Comes after the sources are set, because a language change calls showLanding, which uses the
  // hidden, popular, favourite and live sources without testing the pointers.
  followLanguage(providers);
  if (!query_.trimmed().isEmpty()) {
    run();
  }
}

void SearchViewModel::onLanguageChanged() {
  // No filter or hit has changed, but the chip labels, badges and subtitles contain translated
  // words, so the view has to read them again.
  Q_EMIT filtersChanged();
  Q_EMIT bodyChanged();
  showLanding();
}

void SearchViewModel::showCategories() {
  movieNames_ = namesOf(*movieCategories_);
  seriesNames_ = namesOf(*seriesCategories_);
  // A genre is compared by name, so hits can enter or leave kept_ when the names arrive or change.
  keep();
}

void SearchViewModel::showLanding() {
  if (!l10n()) {
    return;
  }
  const QList<Movie> movies = shownOf(popularMovies_, *hiddenMovies_);
  const QList<Show> series = shownOf(popularSeries_, *hiddenSeries_);
  const QList<Movie>& favorites = valueOr(favoriteMovies_);
  QStringList popular;
  for (const Movie& movie : movies.mid(0, kPopularMovies)) {
    popular.append(movie.name);
  }
  for (const Show& show : series.mid(0, kPopularSeries)) {
    popular.append(show.name);
  }
  QString liveImage;
  // The image needs a live item with a guide entry, a programme on now and a picture; if one of
  // these is missing, the tile's image stays empty.
  if (liveNow_->value() && !liveNow_->value()->isEmpty()) {
    const LiveItem& first = liveNow_->value()->first();
    if (first.nowNext && first.nowNext->now) {
      liveImage = first.nowNext->now->image.value_or(QString());
    }
  }
  // The backdrop is preferred, then the cover; with neither, or without series, the image is
  // empty.
  const QString seriesImage =
      series.isEmpty() ? QString()
                       : series.first().backdrop.value_or(series.first().cover.value_or(QString()));
  const auto tile = [](const QString& label, ZvIcons icon, const QString& image,
                       const QString& location) {
    return QVariantMap{{u"label"_s, label},
                       {u"icon"_s, int(icon)},
                       {u"image"_s, image},
                       {u"location"_s, location}};
  };
  QVariantList tiles{
      tile(l10n()->liveChannelsTile(), ZvIcons::live, liveImage, u"/live"_s),
      tile(l10n()->movies(), ZvIcons::film,
           movies.isEmpty() ? QString() : movies.first().poster.value_or(QString()), u"/movies"_s),
      tile(l10n()->series(), ZvIcons::series, seriesImage, u"/series"_s),
      tile(l10n()->favorites(), ZvIcons::heart,
           favorites.isEmpty() ? QString() : favorites.first().poster.value_or(QString()),
           u"/favorites"_s)};
  // Several sources call this one after another and often lead to the same content; comparing
  // first spares the view a rebuild.
  if (popular != popular_ || tiles != browseTiles_) {
    popular_ = std::move(popular);
    browseTiles_ = std::move(tiles);
    Q_EMIT landingChanged();
  }
}

}  // namespace zelvo
