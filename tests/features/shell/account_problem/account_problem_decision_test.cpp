/*
 * Checks accountProblemOf, which picks at most one problem from an account, the online flag and
 * the last failure, and sameFailure, which compares two optional failures. The decision is a list
 * of rules in a fixed order, and the numbered groups of the table follow that order. Many rows
 * satisfy more than one rule on purpose, so swapping two rules breaks a row. The parameterized
 * test then also checks that the account and the failure are handed on unchanged in the result.
 */
#include "features/shell/account_problem/account_problem_decision.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "data/credentials/file_secret_store.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// The counts go by position: live, movies, series. account(AccountStatus::active, 0, 1) is thus an
// active account with a single movie, and leaving them all out gives an account without content.
Account account(AccountStatus status = AccountStatus::active, qint64 live = 0, qint64 movies = 0,
                qint64 series = 0) {
  return {.id = u"a1"_s,
          .name = u"Home"_s,
          .status = status,
          .liveCount = live,
          .movieCount = movies,
          .seriesCount = series};
}

const ZelvoFailure kExpired(AccountExpiredFailure{});
const ZelvoFailure kDisabled(AccountDisabledFailure{.status = u"Banned"_s});
const ZelvoFailure kCredentials = ZelvoFailure::invalidCredentials();
const ZelvoFailure kOffline = ZelvoFailure::offline();
const ZelvoFailure kTimeout(ServerTimeoutFailure{.host = u"tv.example:8080"_s});
// A damaged secrets file arrives as an UnknownFailure and differs from a plain one only by the
// SecretFileError inside its exception pointer. The table needs both: this one has to give
// credentials, while UnknownFailure{} on an empty online account gives server.
const ZelvoFailure kUnreadableSecrets(UnknownFailure{
    std::make_exception_ptr(SecretFileError(u"damaged"_s, u"/data/credentials.json"_s)),
    u"damaged"_s});

// The inputs of one decision and the kind it must give. online has three states, where
// std::nullopt means not checked yet, and a kind of std::nullopt means that no problem is
// expected.
struct DecisionCase {
  const char* name;
  std::optional<Account> account;
  std::optional<bool> online;
  std::optional<ZelvoFailure> failure;
  std::optional<AccountProblemKind> kind;
};

class AccountProblemDecision : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(AccountProblemDecision, FirstMatchingRowWins) {
  const DecisionCase& example = GetParam();
  const std::optional<AccountProblem> problem =
      accountProblemOf(example.account, example.online, example.failure);
  // Has to be an ASSERT: once both sides agree on having a value, the two dereferences below are
  // valid. A row without an account expects no problem, so it never gets that far.
  ASSERT_EQ(problem.has_value(), example.kind.has_value());
  if (problem) {
    EXPECT_EQ(problem->kind, *example.kind);
    EXPECT_EQ(problem->account, *example.account);
    // The failure is handed on even when it didn't decide the kind. The row with the disabled
    // status carries kTimeout, and the problem must still contain that timeout. A row without a
    // failure must give a problem without one.
    EXPECT_TRUE(sameFailure(problem->failure, example.failure));
  }
}

using Kind = AccountProblemKind;
// With no content at all, connection problems can surface, so the rows of groups 8 to 11 use this
// account.
const Account kEmpty = account();
// Twelve live channels are enough to hide a timeout, but not an expired, disabled or credentials
// failure.
const Account kWithChannels = account(AccountStatus::active, 12);

// Some pairs of rows differ in one input only and show what it decides. With kEmpty and kTimeout
// the result is server while online or not checked yet, and offline once the flag is false. An
// invalid playlist gives nothing while online but offline without a connection. A new rule needs a
// row that also matches the rule after it, or its place in the order stays untested.
INSTANTIATE_TEST_SUITE_P(
    Rows, AccountProblemDecision,
    ::testing::Values(
        // 1: no account, whatever else.
        DecisionCase{"no account", std::nullopt, false, kCredentials, std::nullopt},
        // 2-4: refusals of the catalogue sync, also with content and offline.
        DecisionCase{"expired failure", kWithChannels, true, kExpired, Kind::expired},
        DecisionCase{"disabled failure", kWithChannels, false, kDisabled, Kind::disabled},
        DecisionCase{"credentials failure", kWithChannels, true, kCredentials, Kind::credentials},
        DecisionCase{"unreadable secrets file", kWithChannels, false, kUnreadableSecrets,
                     Kind::credentials},
        DecisionCase{"unreadable secrets file, empty account", kEmpty, true, kUnreadableSecrets,
                     Kind::credentials},
        DecisionCase{"expired failure over a disabled status", account(AccountStatus::disabled),
                     true, kExpired, Kind::expired},
        // 5-6: the stored status, also with content.
        DecisionCase{"expired status", account(AccountStatus::expired, 0, 3), true, std::nullopt,
                     Kind::expired},
        DecisionCase{"disabled status", account(AccountStatus::disabled, 0, 0, 2), false, kTimeout,
                     Kind::disabled},
        DecisionCase{"unknown status", account(AccountStatus::unknown), true, std::nullopt,
                     std::nullopt},
        // 7: any content hides connection problems, each count on its own.
        DecisionCase{"channels, timed out", kWithChannels, true, kTimeout, std::nullopt},
        DecisionCase{"movies, offline", account(AccountStatus::active, 0, 1), false, kOffline,
                     std::nullopt},
        DecisionCase{"series, offline flag", account(AccountStatus::active, 0, 0, 1), false,
                     std::nullopt, std::nullopt},
        // 8: online and the server unreachable or broken.
        DecisionCase{"timed out", kEmpty, true, kTimeout, Kind::server},
        DecisionCase{"unknown failure", kEmpty, true, ZelvoFailure(UnknownFailure{}), Kind::server},
        DecisionCase{"tls", kEmpty, true, ZelvoFailure(TlsFailure{}), Kind::server},
        DecisionCase{"not an IPTV server", kEmpty, true, ZelvoFailure::notFound(), Kind::server},
        DecisionCase{"access denied", kEmpty, true,
                     ZelvoFailure(AccessDeniedFailure{.statusCode = 403}), Kind::server},
        DecisionCase{"server error", kEmpty, true,
                     ZelvoFailure(ServerErrorFailure{.statusCode = 500}), Kind::server},
        DecisionCase{"refused", kEmpty, true, ZelvoFailure(ConnectionRefusedFailure{}),
                     Kind::server},
        DecisionCase{"host not found", kEmpty, true, ZelvoFailure(HostNotFoundFailure{}),
                     Kind::server},
        DecisionCase{"timed out, flag not checked yet", kEmpty, std::nullopt, kTimeout,
                     Kind::server},
        // 9: online, but the sync found no network.
        DecisionCase{"offline failure while online", kEmpty, true, kOffline, Kind::offline},
        // 10: online and nothing that explains an empty account.
        DecisionCase{"no failure", kEmpty, true, std::nullopt, std::nullopt},
        DecisionCase{"no failure, flag not checked yet", kEmpty, std::nullopt, std::nullopt,
                     std::nullopt},
        DecisionCase{"cancelled", kEmpty, true, ZelvoFailure::cancelled(), std::nullopt},
        DecisionCase{"invalid guide", kEmpty, true, ZelvoFailure(InvalidGuideFailure{}),
                     std::nullopt},
        DecisionCase{"invalid playlist", kEmpty, true, ZelvoFailure(InvalidPlaylistFailure{}),
                     std::nullopt},
        // 11: offline, whatever the failure.
        DecisionCase{"offline, no failure", kEmpty, false, std::nullopt, Kind::offline},
        DecisionCase{"offline, timed out", kEmpty, false, kTimeout, Kind::offline},
        DecisionCase{"offline, invalid playlist", kEmpty, false,
                     ZelvoFailure(InvalidPlaylistFailure{}), Kind::offline}),
    [](const ::testing::TestParamInfo<DecisionCase>& row) {
      // GoogleTest accepts only letters, digits and underscores in these names, and they must be
      // unique. "tls" stays as it is, while "timed out, flag not checked yet" becomes
      // "timed_out__flag_not_checked_yet". Two rows whose names differ only in punctuation would
      // collide.
      std::string name = row.param.name;
      for (char& character : name) {
        // The cast matters because std::isalnum is undefined for negative values, which a plain
        // char can hold.
        character = std::isalnum(static_cast<unsigned char>(character)) ? character : '_';
      }
      return name;
    });

// Each comparison changes one thing against serverError: the presence of a failure, the status
// code, the host or the type.
TEST(SameFailure, ComparesKindAndFields) {
  const ZelvoFailure serverError(ServerErrorFailure{.statusCode = 500, .host = u"a"_s});
  EXPECT_TRUE(sameFailure(std::nullopt, std::nullopt));
  EXPECT_FALSE(sameFailure(serverError, std::nullopt));
  EXPECT_TRUE(sameFailure(serverError, ZelvoFailure(ServerErrorFailure{500, u"a"_s})));
  EXPECT_FALSE(sameFailure(serverError, ZelvoFailure(ServerErrorFailure{502, u"a"_s})));
  EXPECT_FALSE(sameFailure(serverError, ZelvoFailure(ServerErrorFailure{500, u"b"_s})));
  // The same number 500 in another type of failure must not count as equal.
  EXPECT_FALSE(sameFailure(serverError, ZelvoFailure(AccessDeniedFailure{500})));
  // Two failures created separately are equal, so the comparison goes by value and not by
  // identity.
  EXPECT_TRUE(sameFailure(ZelvoFailure::offline(), ZelvoFailure::offline()));
  EXPECT_FALSE(sameFailure(ZelvoFailure(AccountDisabledFailure{u"Banned"_s}),
                           ZelvoFailure(AccountDisabledFailure{u"Disabled"_s})));
}

}  // namespace
}  // namespace zelvo
