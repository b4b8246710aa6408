#include "features/guide/screen/guide_refresh_status.h"

#include <algorithm>
#include <cmath>

namespace zelvo {

std::optional<int> guideUpdatingPercent(const std::optional<AccountSync>& sync) {
  if (!sync || !sync->guide || sync->guideDone()) {
    return std::nullopt;
  }
  return static_cast<int>(std::lround(sync->guide->fraction * 100));
}

bool guideRefreshSucceeded(const std::optional<AccountSync>& previous,
                           const std::optional<AccountSync>& next) {
  return previous && previous->guide && !previous->guideDone() && next && next->guideDone() &&
         !next->guideFailure;
}

qint64 announcedGuideSources(const std::optional<Account>& account) {
  return std::max<qint64>(1, account ? account->guideSourceCount : 1);
}

}  // namespace zelvo
