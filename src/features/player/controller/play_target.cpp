/*
 * Builds the immutable play targets, one factory for each kind, so that an episode carries its
 * series id and the other kinds none. Each call allocates a new object, even for ids used before.
 */
#include "features/player/controller/play_target.h"

#include <utility>

namespace zelvo {

PlayTargetPtr PlayTarget::live(QString channelId) {
  return std::make_shared<const PlayTarget>(
      PlayTarget{.kind = PlayKind::live, .id = std::move(channelId), .seriesId = std::nullopt});
}

PlayTargetPtr PlayTarget::movie(QString movieId) {
  return std::make_shared<const PlayTarget>(
      PlayTarget{.kind = PlayKind::movie, .id = std::move(movieId), .seriesId = std::nullopt});
}

PlayTargetPtr PlayTarget::episode(QString seriesId, QString episodeId) {
  return std::make_shared<const PlayTarget>(PlayTarget{
      .kind = PlayKind::episode, .id = std::move(episodeId), .seriesId = std::move(seriesId)});
}

}  // namespace zelvo
