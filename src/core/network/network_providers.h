#pragma once

#include <memory>

#include "core/network/connectivity.h"
#include "core/network/online_flag.h"
#include "core/network/qt_connectivity.h"
#include "core/providers/providers.h"

namespace zelvo {

// The platform's connectivity facility; tests override it.
inline const Provider<Connectivity> connectivityProvider{
    [](Providers&) -> std::shared_ptr<Connectivity> { return std::make_shared<QtConnectivity>(); }};

// Whether the computer is online; made when first read, alive for the whole run.
inline const Provider<OnlineFlag> onlineProvider{[](Providers& providers) {
  return std::make_shared<OnlineFlag>(providers.get(connectivityProvider));
}};

}  // namespace zelvo
