#include "shared/platform/speech/speech_phrases.h"

#include <QSet>
#include <map>

#include "data/repositories/catalog_repository.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "data/settings/app_settings_controller.h"
#include "data/settings/settings_providers.h"
#include "qcoro/qcorosignal.h"

namespace zelvo {
namespace {

// The first result of a watched query; an empty one when its first run failed.
template <typename Result>
QCoro::Task<Result> firstResultOf(CatalogRepository::Watch<Result> query) {
  while (!query->value() && !query->error()) {
    co_await qCoro(query.get(), &ObservableBase::changed);
  }
  Result result = query->value().value_or(Result());
  co_return result;
}

template <typename Row>
void appendNames(QStringList& names, const QList<Row>& rows) {
  for (const Row& row : rows) {
    names.append(row.name);
  }
}

}  // namespace

CatalogSpeechPhrases::CatalogSpeechPhrases(
    std::shared_ptr<CatalogRepository> catalog,
    std::shared_ptr<Observable<std::optional<QString>>> activeAccountId,
    std::shared_ptr<AppSettingsController> settings)
    : catalog_(std::move(catalog)),
      activeAccountId_(std::move(activeAccountId)),
      settings_(std::move(settings)) {}

QCoro::Task<QStringList> CatalogSpeechPhrases::phrases() {
  const std::optional<QString> accountId = activeAccountId_->value();
  if (!accountId) {
    co_return QStringList();
  }
  const std::shared_ptr<CatalogRepository> catalog = catalog_;
  const bool adultHidden = settings_->settings().adultFilter();
  QStringList names;
  // The hidden categories of each kind: the ids of different kinds may be the same.
  std::map<ContentKind, QSet<QString>> hidden;
  // Each result is named before it is used: GCC 12 mishandles temporaries around co_await.
  for (const ContentKind kind : {ContentKind::live, ContentKind::movie, ContentKind::series}) {
    const QList<MediaCategory> categories =
        co_await firstResultOf(catalog->watchCategories(*accountId, kind));
    for (const MediaCategory& category : categories) {
      if (adultHidden && category.isAdult) {
        hidden[kind].insert(category.id);
      } else {
        names.append(category.name);
      }
    }
  }
  const QList<Movie> movies = co_await firstResultOf(
      catalog->watchMovies(*accountId, std::nullopt, MovieSort::rating, kPopularTitles));
  appendNames(names, outsideCategories(movies, hidden[ContentKind::movie]));
  const QList<Show> series = co_await firstResultOf(
      catalog->watchSeries(*accountId, MovieSort::rating, std::nullopt, kPopularTitles));
  appendNames(names, outsideCategories(series, hidden[ContentKind::series]));
  co_return names;
}

const Provider<SpeechPhrases> speechPhrasesProvider{[](Providers& providers) {
  return std::make_shared<CatalogSpeechPhrases>(providers.share(catalogRepositoryProvider),
                                                providers.share(activeAccountIdProvider),
                                                providers.share(appSettingsProvider));
}};

}  // namespace zelvo
