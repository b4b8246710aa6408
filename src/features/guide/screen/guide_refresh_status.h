#pragma once

#include <optional>

#include "data/repositories/sync_controller.h"

namespace zelvo {

// The percentage the header's badge shows while a guide refresh of the account runs (it has
// reported progress and is not done): the fraction in whole percent, rounded; none otherwise.
std::optional<int> guideUpdatingPercent(const std::optional<AccountSync>& sync);

// Whether the change from `previous` to `next` of one account's record is the end of a guide
// refresh without failure: the refresh was running (progress reported, not done) and now reached
// its end with no failure recorded. A failed refresh, and a record that was done already, are
// not.
bool guideRefreshSucceeded(const std::optional<AccountSync>& previous,
                           const std::optional<AccountSync>& next);

// How many guide sources the snack after a refresh names: the number that gave data, as the
// refresh stored it on the account, and at least 1 (also without the account's row).
qint64 announcedGuideSources(const std::optional<Account>& account);

}  // namespace zelvo
