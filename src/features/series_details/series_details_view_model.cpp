#include "features/series_details/series_details_view_model.h"

#include <utility>

#include "core/async/detached_task.h"
#include "core/time/time_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "features/common/browse/favorite_toggle.h"
#include "features/common/details/movie_facts.h"
#include "features/common/feature_providers.h"
#include "shared/l10n/app_localizations.h"
#include "shared/platform/address_opener.h"
#include "shared/platform/text_sharer.h"
#include "shared/routing/router.h"
#include "shared/routing/zelvo_nav.h"
#include "shared/screens/assign_if_changed.h"
#include "shared/widgets/overlays/overlay_stack.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

template <typename T>
const T* valueOf(const AccountQuery<T>* query) {
  return query != nullptr && query->value() ? &*query->value() : nullptr;
}

}  // namespace

SeriesDetailsViewModel::SeriesDetailsViewModel(QObject* parent)
    : ViewModel(parent), episodes_(this) {}

SeriesDetailsViewModel::~SeriesDetailsViewModel() = default;

void SeriesDetailsViewModel::setSeriesId(const QString& seriesId) {
  if (assignIfChanged(*this, seriesId_, seriesId, &SeriesDetailsViewModel::seriesIdChanged)) {
    chosenSeason_.reset();
    follow();
  }
}

void SeriesDetailsViewModel::play() {
  playEpisode(toPlay_);
}

void SeriesDetailsViewModel::playEpisode(const QString& episodeId) {
  if (router_ && !episodeId.isEmpty()) {
    runDetached(ZelvoNav::playEpisode(*router_, seriesId_, episodeId),
                "episode play from its series page");
  }
}

void SeriesDetailsViewModel::chooseSeason(int season) {
  chosenSeason_ = season;
  update();
}

void SeriesDetailsViewModel::openSeasons() {
  runDetached(chooseFromSheet(), "season sheet");
}

QCoro::Task<> SeriesDetailsViewModel::chooseFromSheet() {
  if (seasonSheet_ == nullptr || !overlays_ || face_.seasons.size() < 2 || !l10n()) {
    co_return;
  }
  const QPointer<SeriesDetailsViewModel> self(this);
  auto sheet =
      showZvSheet(*overlays_, seasonSheet_,
                  QVariantMap{{u"seasons"_s, face_.seasons}, {u"shownSeason"_s, face_.shownSeason}},
                  l10n()->episodes());
  const QVariant chosen = co_await sheet;
  // A dismissed sheet, or a page that went meanwhile, changes nothing.
  if (self && chosen.metaType().id() == QMetaType::Int) {
    self->chooseSeason(chosen.toInt());
  }
}

void SeriesDetailsViewModel::toggleFavorite() {
  if (providers_ != nullptr && face_.hasSeries) {
    runDetached(toggleFavoriteWithFeedback(this, *providers_, ContentKind::series, seriesId_),
                "series favourite toggle");
  }
}

void SeriesDetailsViewModel::share() {
  if (sharer_ && l10n() && face_.hasSeries) {
    sharer_->share(l10n()->shareWatching(face_.name));
  }
}

void SeriesDetailsViewModel::openTrailer() {
  const SeriesDetails* details = answeredDetails(details_.get());
  if (opener_ && details != nullptr) {
    if (std::optional<QUrl> address = trailerAddress(details->trailer.toString())) {
      opener_->open(*address);
    }
  }
}

void SeriesDetailsViewModel::back() {
  if (router_) {
    router_->pop();
  }
}

void SeriesDetailsViewModel::onAttached(Providers& providers) {
  providers_ = &providers;
  router_ = providers.share(appRouterProvider);
  activeAccount_ = providers.share(activeAccountIdProvider);
  clock_ = providers.share(clockProvider);
  overlays_ = providers.share(overlayStackProvider);
  detailsSource_ = providers.share(seriesDetailsSourceProvider);
  opener_ = providers.share(addressOpenerProvider);
  sharer_ = providers.share(textSharerProvider);
  favorites_ = favoriteIdsProvider.get(providers, ContentKind::series);
  connect(favorites_.get(), &ObservableBase::changed, this, &SeriesDetailsViewModel::update);
  followLanguage(providers);
  follow();
}

void SeriesDetailsViewModel::onLanguageChanged() {
  update();
}

void SeriesDetailsViewModel::follow() {
  if (providers_ == nullptr || seriesId_.isEmpty()) {
    return;
  }
  show_ = std::make_unique<AccountQuery<std::optional<Show>>>(
      activeAccount_, [catalog = providers_->share(catalogRepositoryProvider), id = seriesId_](
                          const QString& accountId) { return catalog->watchShow(accountId, id); });
  progress_ = std::make_unique<AccountQuery<QHash<QString, WatchProgress>>>(
      activeAccount_,
      [library = providers_->share(libraryRepositoryProvider), id = seriesId_](
          const QString& accountId) { return library->watchSeriesProgress(accountId, id); });
  connect(show_.get(), &ObservableBase::changed, this, &SeriesDetailsViewModel::update);
  connect(progress_.get(), &ObservableBase::changed, this, &SeriesDetailsViewModel::update);
  followDetails();
}

void SeriesDetailsViewModel::followDetails() {
  if (details_) {
    disconnect(details_.get(), nullptr, this, nullptr);
  }
  // The source never hands out a failed request again: this one asks the server anew.
  details_ = detailsSource_->details(seriesId_);
  connect(details_.get(), &ObservableBase::changed, this, &SeriesDetailsViewModel::update);
  update();
}

void SeriesDetailsViewModel::retry() {
  if (details_ && details_->failed()) {
    followDetails();
  }
}

void SeriesDetailsViewModel::update() {
  if (!l10n() || !show_) {
    return;
  }
  const std::optional<Show>* show = valueOf(show_.get());
  const QHash<QString, WatchProgress>* progress = valueOf(progress_.get());
  const QSet<QString>* favorites = valueOf(favorites_.get());
  const SeriesDetails* details = answeredDetails(details_.get());
  const SeriesPageInput input{
      .show = show != nullptr ? *show : std::nullopt,
      .details = details,
      .detailsLoading = !details_->value() && !details_->failed(),
      .detailsFailure = details_->error(),
      .progress = progress != nullptr ? *progress : QHash<QString, WatchProgress>(),
      .favorite = favorites != nullptr && favorites->contains(seriesId_),
      .chosenSeason = chosenSeason_,
      .now = clock_->now()};
  const QList<CatalogEpisode> episodes =
      details != nullptr ? details->episodes : QList<CatalogEpisode>();
  const SeriesPosition position = seriesPositionOf(episodes, input.progress);
  const std::optional<qsizetype> toPlay = episodeToPlay(episodes, position);
  toPlay_ = toPlay ? episodes[*toPlay].id.toString() : QString();
  SeriesDetailsFace next = seriesDetailsFace(*l10n(), input, position);
  episodes_.setEpisodes(
      seriesEpisodeRows(*l10n(), episodes, next.shownSeason, input.progress, position));
  if (next == face_) {
    return;
  }
  face_ = std::move(next);
  Q_EMIT faceChanged();
}

}  // namespace zelvo
