/*
 * Checks a flag that tells whether the device is online, driven by a fake source of connection
 * reports. The flag has no value until a first check answers, then listens for changes and
 * publishes only when its value flips. The tests follow it through that path and through its
 * exits: the changes ending, an error, a restart and destruction. Checks can be held and released
 * by the fake, which lets a test act while an answer is still outstanding.
 */
#include "core/network/online_flag.h"

#include <gtest/gtest.h>

#include <QList>
#include <optional>
#include <string>

#include "core/network/fake_connectivity.h"
#include "support/wait_for.h"

namespace zelvo {
namespace {

using testing::FakeConnectivity;
using testing::waitUntil;
using Kind = ConnectionKind;
using Published = QList<std::optional<bool>>;

// Every value the flag holds from the moment it is watched, starting with the current one.
void record(const OnlineFlag& flag, QObject& context, Published& log) {
  // The log is captured by reference, so it must exist for as long as the flag may publish.
  flag.online().watch(&context, [&log](const std::optional<bool>& online) { log << online; });
}

struct FirstCheckCase {
  std::string name;
  ConnectionKinds report;
  bool online;
};

class FirstCheck : public ::testing::TestWithParam<FirstCheckCase> {};

// A check that is not held finishes without suspending, so the flag is already listening when its
// constructor returns and no wait is needed.
TEST_P(FirstCheck, PublishesWhetherAnyKindButNoneIsActive) {
  FakeConnectivity connectivity(GetParam().report);
  OnlineFlag flag(connectivity);
  // The value is an optional, and an empty one equals neither true nor false, so this also proves
  // that the check has published.
  EXPECT_EQ(flag.online().value(), GetParam().online);
  EXPECT_EQ(flag.status(), OnlineFlag::Status::Listening);
}

// None means offline only when it stands alone: None with Vpn is online, while an empty report is
// offline.
INSTANTIATE_TEST_SUITE_P(OnlineFlag, FirstCheck,
                         ::testing::Values(FirstCheckCase{"Wifi", {Kind::Wifi}, true},
                                           FirstCheckCase{"OnlyNone", {Kind::None}, false},
                                           FirstCheckCase{"Empty", {}, false},
                                           FirstCheckCase{
                                               "NoneAndVpn", {Kind::None, Kind::Vpn}, true},
                                           FirstCheckCase{"Other", {Kind::Other}, true}),
                         [](const auto& test) { return test.param.name; });

// A failed check reads as online; the report of None afterwards flips the flag to false, which it
// could not do unless the flag had gone on to listen.
TEST(OnlineFlag, AFailingFirstCheckMeansOnlineAndListeningGoesOn) {
  // The first round throws from inside the returned task, the second from the call itself, before
  // there is a task to await.
  for (bool synchronously : {false, true}) {
    SCOPED_TRACE(synchronously ? "check() throws" : "the check's task fails");
    FakeConnectivity connectivity;
    connectivity.failChecks(synchronously);
    OnlineFlag flag(connectivity);
    EXPECT_EQ(flag.online().value(), true);
    connectivity.change({Kind::None});
    EXPECT_EQ(flag.online().value(), false);
  }
}

struct ChangesCase {
  std::string name;
  ConnectionKinds firstCheck;
  QList<ConnectionKinds> changes;
  // Leaves out the empty value that precedes the first answer; the test adds it.
  Published published;
};

class Changes : public ::testing::TestWithParam<ChangesCase> {};

TEST_P(Changes, PublishOnlyWhenTheFlagFlips) {
  FakeConnectivity connectivity(GetParam().firstCheck);
  // Has to come before the flag is made, because a check takes the held state when it is called.
  // Otherwise the first answer would be in before the recording starts.
  connectivity.holdChecks();
  OnlineFlag flag(connectivity);
  QObject context;
  Published published;
  record(flag, context, published);
  connectivity.releaseChecks();
  // Changes sent before the flag listens would be lost, so the test waits for that state first.
  ASSERT_TRUE(waitUntil([&] { return flag.status() == OnlineFlag::Status::Listening; }));
  for (const ConnectionKinds& kinds : GetParam().changes) {
    connectivity.change(kinds);
  }
  EXPECT_EQ(published, Published{std::nullopt} + GetParam().published);
}

// In OfflineOnceHoweverManyOfflineReports the check gives true and the first None gives false; the
// three reports after it are offline too and publish nothing, which leaves true, false.
INSTANTIATE_TEST_SUITE_P(
    OnlineFlag, Changes,
    ::testing::Values(ChangesCase{"OtherOnlineKindsChangeNothing",
                                  {Kind::Wifi},
                                  {{Kind::Ethernet}, {Kind::Wifi}, {Kind::Wifi, Kind::Ethernet}},
                                  {true}},
                      ChangesCase{"NoneThenWifi", {Kind::None}, {{Kind::Wifi}}, {false, true}},
                      ChangesCase{"OfflineOnceHoweverManyOfflineReports",
                                  {Kind::Wifi},
                                  {{Kind::None}, {}, {Kind::None, Kind::None}, {Kind::None}},
                                  {true, false}},
                      ChangesCase{"BackAndForth",
                                  {Kind::Ethernet},
                                  {{Kind::None}, {Kind::Mobile}, {}, {Kind::Bluetooth}},
                                  {true, false, true, false, true}}),
    [](const auto& test) { return test.param.name; });

TEST(OnlineFlag, WhenTheChangesEndTheLastValueStays) {
  FakeConnectivity connectivity({Kind::Wifi});
  OnlineFlag flag(connectivity);
  connectivity.change({Kind::None});
  connectivity.end();
  EXPECT_EQ(flag.status(), OnlineFlag::Status::Ended);
  EXPECT_FALSE(connectivity.isListenedTo());
  // Wifi would turn the flag true if it were still heard; the false from the earlier None has to
  // remain.
  connectivity.change({Kind::Wifi});
  EXPECT_EQ(flag.online().value(), false);
}

TEST(OnlineFlag, AnErrorInTheChangesStopsListeningWithThatError) {
  // Starting offline makes the last check meaningful: the later Wifi report would flip the flag if
  // it still listened.
  FakeConnectivity connectivity({Kind::None});
  OnlineFlag flag(connectivity);
  connectivity.fail(ZelvoFailure::offline());
  EXPECT_EQ(flag.status(), OnlineFlag::Status::Failed);
  ASSERT_TRUE(flag.failure().has_value());
  EXPECT_TRUE(flag.failure()->is<OfflineFailure>());
  EXPECT_FALSE(connectivity.isListenedTo());
  connectivity.change({Kind::Wifi});
  EXPECT_EQ(flag.online().value(), false);
}

TEST(OnlineFlag, RestartChecksAgainAndListensAgainAfterAnError) {
  FakeConnectivity connectivity({Kind::Wifi});
  OnlineFlag flag(connectivity);
  connectivity.fail(ZelvoFailure::offline());
  connectivity.setReport({Kind::None});

  flag.restart();
  // One check comes from the constructor and one from the restart, which also clears the stored
  // failure.
  EXPECT_EQ(connectivity.checks(), 2);
  EXPECT_EQ(flag.status(), OnlineFlag::Status::Listening);
  EXPECT_FALSE(flag.failure().has_value());
  EXPECT_EQ(flag.online().value(), false);
  connectivity.change({Kind::Ethernet});
  EXPECT_EQ(flag.online().value(), true);
}

TEST(OnlineFlag, RestartDropsTheListeningAndTheCheckInFlight) {
  FakeConnectivity connectivity({Kind::Wifi});
  OnlineFlag flag(connectivity);
  QObject context;
  Published published;
  record(flag, context, published);

  // Each check keeps the report set when it was made, so the two pending ones carry None and
  // Ethernet and are released together.
  connectivity.holdChecks();
  connectivity.setReport({Kind::None});
  flag.restart();  // its check answers None once released
  connectivity.setReport({Kind::Ethernet});
  flag.restart();  // this one answers Ethernet
  EXPECT_EQ(flag.status(), OnlineFlag::Status::Checking);
  EXPECT_EQ(flag.online().value(), true) << "the flag keeps its value while checking again";
  connectivity.change({Kind::None});  // nobody listens until the check answers

  connectivity.releaseChecks();
  ASSERT_TRUE(waitUntil([&] { return flag.status() == OnlineFlag::Status::Listening; }));
  // The first check gave true. The dropped one would have added false, and Ethernet is online as
  // well, so the log still holds a single true.
  EXPECT_EQ(published, Published{true}) << "neither the dropped check nor the change is heard";
  connectivity.change({Kind::None});
  EXPECT_EQ(published, (Published{true, false}));
}

// The flag goes away while the check of its restart is pending. Releasing that check afterwards
// must let it finish without its answer reaching the destroyed flag.
TEST(OnlineFlag, ADestroyedFlagStopsListeningAndIgnoresItsCheck) {
  FakeConnectivity connectivity;
  connectivity.holdChecks();
  {
    OnlineFlag flag(connectivity);
    connectivity.releaseChecks();
    // The first check has already taken its held state, so holding again affects only the one made
    // by the restart.
    connectivity.holdChecks();
    ASSERT_TRUE(waitUntil([&] { return flag.status() == OnlineFlag::Status::Listening; }));
    flag.restart();
  }
  EXPECT_FALSE(connectivity.isListenedTo());
  connectivity.releaseChecks();
  // Two answers mean that the orphaned check ran to its end as well.
  EXPECT_TRUE(waitUntil([&] { return connectivity.answered() == 2; }));
}

}  // namespace
}  // namespace zelvo
