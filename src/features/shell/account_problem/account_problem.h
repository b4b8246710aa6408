#pragma once

#include <optional>

#include "core/async/observable.h"
#include "core/failure/failure.h"
#include "core/providers/providers.h"
#include "data/db/rows.h"

namespace zelvo {

// Why the active account cannot be used, in the order the views are listed.
enum class AccountProblemKind { offline, server, expired, disabled, credentials };

// The problem of the active account: the account, the catalogue sync's failure if any, and the
// kind of view that explains it.
struct AccountProblem {
  Account account;
  std::optional<ZelvoFailure> failure;
  AccountProblemKind kind;

  bool operator==(const AccountProblem&) const = default;
};

// The active account's problem, or none; recomputed whenever the active account, the online flag
// or the account's catalogue failure changes. Alive for the whole run.
extern const Provider<Observable<std::optional<AccountProblem>>> accountProblemProvider;

}  // namespace zelvo
