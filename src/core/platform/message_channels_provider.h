#pragma once

#include "core/channels/message_channels.h"
#include "core/providers/providers.h"

namespace zelvo {

// The application's end of the message channels to the runner (window requests such as
// "openNetworkSettings"). The application's entry puts the host's channels in place; without
// them (a screen on its own, a test) nobody serves a call, and every call has no result.
extern const Provider<engine::MessageChannels> messageChannelsProvider;

}  // namespace zelvo
