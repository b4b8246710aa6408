/*
 * Reduces a connectivity report to the single online verdict that OnlineFlag publishes.
 */
#include "core/network/connectivity.h"

#include <algorithm>

namespace zelvo {

bool isOnline(const ConnectionKinds& kinds) {
  return std::ranges::any_of(kinds,
                             [](ConnectionKind kind) { return kind != ConnectionKind::None; });
}

}  // namespace zelvo
