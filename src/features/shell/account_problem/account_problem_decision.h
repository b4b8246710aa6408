#pragma once

#include <optional>

#include "core/failure/failure.h"
#include "data/db/rows.h"
#include "features/shell/account_problem/account_problem.h"

namespace zelvo {

// What keeps the active account from being used, first match wins:
//   no account: none; a catalogue sync refused as expired, disabled or with wrong credentials:
//   that kind; a stored status of expired or disabled: that kind; any content at all: none;
//   online and the server unreachable or broken: server; online and the sync found no network:
//   offline; online otherwise: none; offline: offline.
// `online` is the online flag's value; none (not checked yet) counts as online. `failure` is the
// failure of the account's last catalogue sync.
std::optional<AccountProblem> accountProblemOf(const std::optional<Account>& account,
                                               std::optional<bool> online,
                                               const std::optional<ZelvoFailure>& failure);

// Whether two failures are of one kind with equal fields.
bool sameFailure(const std::optional<ZelvoFailure>& first,
                 const std::optional<ZelvoFailure>& second);

}  // namespace zelvo
