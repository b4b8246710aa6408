#pragma once

#include "core/platform/window_channel_client.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// Asks the runner to open the system's network settings. Completes once the runner has answered,
// whatever it answered: a runner that does not serve the call, or fails it, changes nothing.
QCoro::Task<> openNetworkSettings(WindowChannelClient window);

}  // namespace zelvo
