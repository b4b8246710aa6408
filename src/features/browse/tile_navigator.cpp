/*
 * Turns taps on media tiles into pushes on the router: the named methods build a location through
 * Routes and hand it to open(), which does the push.
 */
#include "tile_navigator.h"

#include "app/routing/router.h"
#include "app/routing/routes.h"
#include "core/providers/providers.h"

namespace zelvo {

void TileNavigator::onAttached(Providers& providers) {
  router_ = &providers.get(appRouterProvider);
}

void TileNavigator::open(const QString& location) {
  // The router is known once the model is attached; a tap before that does nothing.
  if (router_ != nullptr) {
    router_->push(location);
  }
}

void TileNavigator::openMovie(const QString& movieId) {
  open(Routes::movieDetails(movieId));
}

void TileNavigator::openSeries(const QString& seriesId) {
  open(Routes::seriesDetails(seriesId));
}

void TileNavigator::playChannel(const QString& channelId) {
  open(Routes::playLive(channelId));
}

void TileNavigator::playMovie(const QString& movieId) {
  open(Routes::playMovie(movieId));
}

void TileNavigator::playEpisode(const QString& seriesId, const QString& episodeId) {
  open(Routes::playEpisode(seriesId, episodeId));
}

}  // namespace zelvo
