#pragma once

#include <QVariantMap>

#include "features/player/controller/play_target.h"

namespace zelvo {

// The target of a play location's parameters: "/play/episode/:series/:id" plays the episode,
// "/play/live/:id" the channel, and "/play/<any other kind>/:id" the movie. None without an id.
PlayTargetPtr playTargetOfRoute(const QVariantMap& parameters);

}  // namespace zelvo
