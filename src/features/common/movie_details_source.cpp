/*
 * Builds the shared source of movie details from the active account and a loader. The loader's
 * lambda holds the catalogue repository, which therefore lives at least as long as the loader
 * does.
 */
#include "features/common/movie_details_source.h"

#include <memory>
#include <utility>

#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"

namespace zelvo {

const Provider<MovieDetailsSource> movieDetailsSourceProvider{[](Providers& providers) {
  return std::make_shared<MovieDetailsSource>(
      providers.share(activeAccountIdProvider),
      [catalog = providers.share(catalogRepositoryProvider)](QString accountId, QString movieId) {
        return catalog->movieDetails(std::move(accountId), std::move(movieId));
      },
      MovieDetailsSource::Options{});
}};

}  // namespace zelvo
