/*
 * Builds the shared source of series details from the active account and a loader that asks the
 * catalog.
 */
#include "features/common/series_details_source.h"

#include <memory>
#include <utility>

#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"

namespace zelvo {

const Provider<SeriesDetailsSource> seriesDetailsSourceProvider{[](Providers& providers) {
  // The loader's capture shares the catalog repository, which thus lives as long as the loader.
  return std::make_shared<SeriesDetailsSource>(
      providers.share(activeAccountIdProvider),
      [catalog = providers.share(catalogRepositoryProvider)](QString accountId, QString seriesId) {
        return catalog->seriesDetails(std::move(accountId), std::move(seriesId));
      },
      SeriesDetailsSource::Options{});
}};

}  // namespace zelvo
