/*
 * Seeds an account whose categories, channels, movies and series cover locked, open, uncategorised
 * and missing targets, then asks decideLock whether each may be entered. Every test builds its own
 * LockWorld, which stores the rows and sets the locks, and then puts the parental service into the
 * state under test: no PIN, a PIN with its unlock running, or a PIN with the unlock over.
 * Questions go through decide, which uses the container's service, or decideWith, which takes
 * another one. Repository writes and decisions are asynchronous, so waitFor runs each to its end
 * before the next step.
 */
#include "features/common/parental/lock_decision.h"

#include <gtest/gtest.h>

#include <QString>
#include <chrono>
#include <memory>
#include <ostream>

#include "core/failure/failure.h"
#include "data/credentials/secret_store.h"
#include "data/db/tables.h"
#include "data/repositories/catalog_repository.h"
#include "data/repositories/lock_repository.h"
#include "data/repositories/parental_service.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "support/data_container.h"
#include "support/time/manual_clock.h"
#include "support/time/manual_scheduler.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo {
namespace {

const QString kAccount = u"home"_s;

// A catalogue with a locked category of each kind beside an open one, items in each and items
// without a category; "own" is a channel locked on its own in an open category.
class LockWorld {
 public:
  LockWorld() {
    container.usePreferences();
    container.addPlaylistAccount(kAccount);
    container.write([](db::Writer& writer) {
      // The ids "locked" and "open" repeat for every kind, so a category is told apart by its kind
      // as well as its id; that is why the locks below take one call per kind.
      for (const ContentKind kind : {ContentKind::live, ContentKind::movie, ContentKind::series}) {
        for (const QString& id : {u"locked"_s, u"open"_s}) {
          writer.insert<db::CategoriesTable>({.accountId = kAccount,
                                              .kind = kind,
                                              .id = id,
                                              .name = id,
                                              .sortIndex = 0,
                                              .isAdult = false});
        }
      }
      const auto channel = [&writer](const QString& id, std::optional<QString> category) {
        writer.insert<db::ChannelsTable>({.accountId = kAccount,
                                          .id = id,
                                          .name = u"Channel "_s + id,
                                          .categoryId = std::move(category),
                                          .sortIndex = 0});
      };
      channel(u"inLocked"_s, u"locked"_s);
      channel(u"inOpen"_s, u"open"_s);
      // Its category is open, so only the channel lock set below can lock it. "loose" has no
      // category at all, so no category lock can reach it.
      channel(u"own"_s, u"open"_s);
      channel(u"loose"_s, std::nullopt);
      // The pairs must share one type for the braced list to be deduced, hence the typed empty
      // optional for "loose" instead of std::nullopt.
      for (const auto& [id, category] : {std::pair{u"inLocked"_s, std::optional(u"locked"_s)},
                                         std::pair{u"inOpen"_s, std::optional(u"open"_s)},
                                         std::pair{u"loose"_s, std::optional<QString>()}}) {
        writer.insert<db::MoviesTable>(
            {.accountId = kAccount, .id = id, .name = id, .categoryId = category, .sortIndex = 0});
        writer.insert<db::SeriesTable>(
            {.accountId = kAccount, .id = id, .name = id, .categoryId = category, .sortIndex = 0});
      }
    });
    LockRepository& locks = container.providers.get(lockRepositoryProvider);
    // Each lock is waited for, so no decision can run while one is still missing.
    testing::waitFor(locks.setLocked(kAccount, LockKind::liveCategory, u"locked"_s, true));
    testing::waitFor(locks.setLocked(kAccount, LockKind::movieCategory, u"locked"_s, true));
    testing::waitFor(locks.setLocked(kAccount, LockKind::seriesCategory, u"locked"_s, true));
    testing::waitFor(locks.setLocked(kAccount, LockKind::channel, u"own"_s, true));
  }

  ParentalService& parental() { return container.providers.get(parentalProvider); }

  LockDecision decide(const GateTarget& target, const QString& accountId = kAccount) {
    return decideWith(parental(), target, accountId);
  }
  // Only the service can be swapped: locks and catalogue still come from the container, so a
  // different answer for the same target must stem from the PIN's state.
  LockDecision decideWith(ParentalService& service, const GateTarget& target,
                          const QString& accountId = kAccount) {
    return testing::waitFor(decideLock(service, container.providers.get(lockRepositoryProvider),
                                       container.providers.get(catalogRepositoryProvider),
                                       accountId, target));
  }

  // Sets a PIN and lets its unlock run out.
  void setPinLocked() {
    testing::waitFor(parental().setPin(u"2468"_s));
    // Setting a PIN leaves an unlock running; this ends it at once, without moving the clock.
    parental().relock();
  }

  testing::DataContainer container;
};

struct DecisionCase {
  const char* name;
  GateTarget target;
  // The expected answer while a PIN is set and no unlock runs.
  bool locked;
  // The locked channel the entry shows; empty for none.
  QString channel;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failures instead of its raw bytes.
void PrintTo(const DecisionCase& decision, std::ostream* out) {
  *out << decision.name;
}

class LockDecisionTest : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(LockDecisionTest, WithAPinAndNoUnlockDecidesByTheTargetsLocks) {
  LockWorld world;
  world.setPinLocked();
  const LockDecision decision = world.decide(GetParam().target);
  EXPECT_EQ(decision.locked, GetParam().locked);
  // A decision without a channel is compared as an empty id, which lets the table write {} for
  // "none".
  EXPECT_EQ(decision.channel ? decision.channel->id : QString(), GetParam().channel);
}

// A channel is locked by its own lock or by its category's: "inLocked" and "own" are both locked
// and both come back in the decision. A locked movie or series, such as "inLocked", leaves the
// channel empty. Ids that are not stored ("gone") count as open.
INSTANTIATE_TEST_SUITE_P(
    Targets, LockDecisionTest,
    ::testing::Values(
        DecisionCase{"settingsWhateverTheLocks", GateTarget::settings(), true, {}},
        DecisionCase{"channelOfALockedCategory", GateTarget::channel(u"inLocked"_s), true,
                     u"inLocked"_s},
        DecisionCase{"channelLockedOnItsOwn", GateTarget::channel(u"own"_s), true, u"own"_s},
        DecisionCase{"channelOfAnOpenCategory", GateTarget::channel(u"inOpen"_s), false, {}},
        DecisionCase{"channelWithoutCategory", GateTarget::channel(u"loose"_s), false, {}},
        DecisionCase{"missingChannel", GateTarget::channel(u"gone"_s), false, {}},
        DecisionCase{"movieOfALockedCategory", GateTarget::movie(u"inLocked"_s), true, {}},
        DecisionCase{"movieOfAnOpenCategory", GateTarget::movie(u"inOpen"_s), false, {}},
        DecisionCase{"movieWithoutCategory", GateTarget::movie(u"loose"_s), false, {}},
        DecisionCase{"missingMovie", GateTarget::movie(u"gone"_s), false, {}},
        DecisionCase{"seriesOfALockedCategory", GateTarget::series(u"inLocked"_s), true, {}},
        DecisionCase{"seriesOfAnOpenCategory", GateTarget::series(u"inOpen"_s), false, {}},
        DecisionCase{"seriesWithoutCategory", GateTarget::series(u"loose"_s), false, {}}),
    [](const ::testing::TestParamInfo<DecisionCase>& param) {
      // GoogleTest accepts only letters, digits and underscores here, and the names must be unique
      // within the suite.
      return std::string(param.param.name);
    });

TEST(LockDecision, WithoutAPinOrWithAnUnlockRunningEveryTargetIsOpen) {
  LockWorld world;
  // The round without a PIN has to come first: both rounds share one world, and the PIN is never
  // removed from it.
  for (const bool pinSet : {false, true}) {
    if (pinSet) {
      testing::waitFor(world.parental().setPin(u"2468"_s));  // unlocks for the re-lock delay
    }
    // All four are locked in the table above, so an open answer here can only come from the PIN's
    // state.
    for (const GateTarget& target :
         {GateTarget::settings(), GateTarget::channel(u"own"_s), GateTarget::movie(u"inLocked"_s),
          GateTarget::series(u"inLocked"_s)}) {
      EXPECT_EQ(world.decide(target), LockDecision::open()) << pinSet;
    }
  }
  // Moves the container's manual time, so the unlock ends without real waiting.
  world.container.time.advance(5min);
  EXPECT_TRUE(world.decide(GateTarget::settings()).locked) << "the unlock ran out";
}

TEST(LockDecision, WithoutAnActiveAccountOnlyTheSettingsAreLocked) {
  LockWorld world;
  world.setPinLocked();
  // The braces replace the default account with an empty id, while the locks are stored under
  // "home". The settings belong to no account and stay locked.
  EXPECT_TRUE(world.decide(GateTarget::settings(), {}).locked);
  EXPECT_FALSE(world.decide(GateTarget::channel(u"own"_s), {}).locked);
  EXPECT_FALSE(world.decide(GateTarget::movie(u"inLocked"_s), {}).locked);
}

// A secret store that cannot be read: the PIN's presence is unknown.
class UnreadableSecretStore final : public SecretStore {
 public:
  QCoro::Task<std::optional<QString>> read(QString) override {
    throw std::runtime_error("secure storage refused");
    // Never reached, but a co_return makes the function a coroutine: the exception is then kept in
    // the task and thrown where it is awaited, not at the call.
    co_return std::nullopt;
  }
  QCoro::Task<> write(QString, QString) override { co_return; }
  QCoro::Task<> remove(QString) override { co_return; }
};

TEST(LockDecision, AnUnreadablePinRecordLocksEveryTarget) {
  LockWorld world;
  // Built beside the container's own service, whose store can be read. Clock and scheduler are
  // manual and never advanced, so time plays no part in the result.
  ParentalService unreadable(
      std::make_shared<UnreadableSecretStore>(), [] { return qint64{5}; },
      std::make_shared<ManualClock>(QDateTime::fromSecsSinceEpoch(0, Qt::UTC)),
      std::make_shared<ManualScheduler>());
  // "inOpen" is open in the table even with a PIN set, so a locked answer can only come from the
  // failed read.
  const LockDecision decision = world.decideWith(unreadable, GateTarget::channel(u"inOpen"_s));
  EXPECT_TRUE(decision.locked);
  // Unlike a channel found to be locked, this one is not named in the decision.
  EXPECT_FALSE(decision.channel);
}

}  // namespace
}  // namespace zelvo
