/*
 * Decides whether the active account has a problem and of which kind, and tells whether two
 * failures are equal. The decision is a chain of early returns, so the order of the checks is the
 * rule itself: refusals from the sync, then the stored status, then content, then the connection.
 * The comparison lets a caller that watches the sync skip a new decision when the failure has not
 * changed.
 */
#include "features/shell/account_problem/account_problem_decision.h"

#include <tuple>
#include <type_traits>
#include <variant>

#include "data/credentials/file_secret_store.h"

namespace zelvo {
namespace {

// The failures that say the provider's server cannot be reached or does not work.
bool isServerFailure(const ZelvoFailure& failure) {
  // Unknown failures count as the server's too. kindOf asks this late, after failures that name an
  // unusable secrets file have been taken out.
  return failure.is<UnknownFailure>() || failure.is<TlsFailure>() ||
         failure.is<NotIptvServerFailure>() || failure.is<AccessDeniedFailure>() ||
         failure.is<ServerErrorFailure>() || failure.is<ServerTimeoutFailure>() ||
         failure.is<ConnectionRefusedFailure>() || failure.is<HostNotFoundFailure>();
}

std::optional<AccountProblemKind> kindOf(const Account& account, bool online,
                                         const std::optional<ZelvoFailure>& failure) {
  // The sync's refusals come before the stored status, so an account stored as expired but now
  // refused as disabled shows as disabled.
  if (failure && failure->is<AccountExpiredFailure>()) {
    return AccountProblemKind::expired;
  }
  if (failure && failure->is<AccountDisabledFailure>()) {
    return AccountProblemKind::disabled;
  }
  // A secrets file that cannot be read stops the account as wrong credentials do: retrying does
  // not help, entering the password again (or removing the account) does.
  if (failure && (failure->is<InvalidCredentialsFailure>() || unusableSecretFileOf(*failure))) {
    return AccountProblemKind::credentials;
  }
  if (account.status == AccountStatus::expired) {
    return AccountProblemKind::expired;
  }
  if (account.status == AccountStatus::disabled) {
    return AccountProblemKind::disabled;
  }
  // Content hides connection trouble: with 0 channels, 120 movies and 0 series the sum is 120, and
  // neither being offline nor a server failure is reported.
  if (account.liveCount + account.movieCount + account.seriesCount > 0) {
    return std::nullopt;
  }
  if (!online) {
    return AccountProblemKind::offline;
  }
  if (failure && isServerFailure(*failure)) {
    return AccountProblemKind::server;
  }
  // The online flag may still read online when the sync itself found no network.
  if (failure && failure->is<OfflineFailure>()) {
    return AccountProblemKind::offline;
  }
  // Online without content, and with no failure or one not handled above, such as an invalid
  // playlist.
  return std::nullopt;
}

// The fields of each kind of failure, for comparing two of one kind.
auto fieldsOf(const UnknownFailure& failure) {
  // std::tie holds references, so the tuple is valid only as long as the failure it was made from.
  return std::tie(failure.error, failure.errorText);
}
auto fieldsOf(const InvalidGuideFailure& failure) {
  return std::tie(failure.message);
}
auto fieldsOf(const InvalidPlaylistFailure& failure) {
  return std::tie(failure.message);
}
auto fieldsOf(const NotIptvServerFailure& failure) {
  return std::tie(failure.message);
}
auto fieldsOf(const AccountDisabledFailure& failure) {
  return std::tie(failure.status);
}
auto fieldsOf(const AccountExpiredFailure& failure) {
  return std::tie(failure.expiresAt);
}
auto fieldsOf(const AccessDeniedFailure& failure) {
  return std::tie(failure.statusCode);
}
auto fieldsOf(const ServerErrorFailure& failure) {
  return std::tie(failure.statusCode, failure.host);
}
auto fieldsOf(const ServerTimeoutFailure& failure) {
  return std::tie(failure.host, failure.phase);
}
auto fieldsOf(const ConnectionRefusedFailure& failure) {
  return std::tie(failure.host);
}
auto fieldsOf(const HostNotFoundFailure& failure) {
  return std::tie(failure.host);
}
// Kinds without fields.
template <typename Kind>
std::tuple<> fieldsOf(const Kind&) {
  // Empty tuples are equal, so two failures of such a kind always match. A kind that has fields
  // needs its own overload above; without one it lands here and its differing fields go unnoticed.
  return {};
}

}  // namespace

std::optional<AccountProblem> accountProblemOf(const std::optional<Account>& account,
                                               std::optional<bool> online,
                                               const std::optional<ZelvoFailure>& failure) {
  if (!account) {
    return std::nullopt;
  }
  const std::optional<AccountProblemKind> kind = kindOf(*account, online.value_or(true), failure);
  if (!kind) {
    return std::nullopt;
  }
  return AccountProblem{.account = *account, .failure = failure, .kind = *kind};
}

bool sameFailure(const std::optional<ZelvoFailure>& first,
                 const std::optional<ZelvoFailure>& second) {
  // Two absent failures are the same; an absent and a present one are not.
  if (!first || !second) {
    return first.has_value() == second.has_value();
  }
  return std::visit(
      [](const auto& one, const auto& other) {
        // The branch must be chosen at compile time: visit instantiates this lambda for every pair
        // of kinds, and tuples of different lengths cannot be compared.
        if constexpr (std::is_same_v<decltype(one), decltype(other)>) {
          return fieldsOf(one) == fieldsOf(other);
        } else {
          return false;
        }
      },
      first->kind(), second->kind());
}

}  // namespace zelvo
