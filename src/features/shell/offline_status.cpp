/*
 * Turns the shared online flag into a plain offline state and signals only when that state
 * changes.
 */
#include "features/shell/offline_status.h"

#include "core/network/network_providers.h"

namespace zelvo {

void OfflineStatus::onAttached(Providers& providers) {
  providers.get(onlineProvider).online().watch(this, [this](const std::optional<bool>& online) {
    // An empty optional is not equal to false.
    const bool offline = online == false;
    if (offline != offline_) {
      offline_ = offline;
      Q_EMIT offlineChanged();
    }
  });
}

}  // namespace zelvo
