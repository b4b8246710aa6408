#pragma once

#include "engine/message_channels.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// The channel on which the runner serves window and system requests.
inline constexpr char kWindowChannel[] = "app.zelvo.player/window";

// Asks the runner to open the system's network settings. Completes once the runner has answered,
// whatever it answered: a runner that does not serve the call, or fails it, changes nothing.
QCoro::Task<> openNetworkSettings(engine::MessageChannels& channels);

}  // namespace zelvo
