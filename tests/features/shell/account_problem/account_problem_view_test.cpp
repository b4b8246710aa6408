/*
 * Checks the account problem view end to end: a case scripts what the local server answers to a
 * sign-in, makes an account active, loads the view and reads its texts, countdown and buttons. The
 * fixture's prepare() sets up the world and the recording channels, and load() comes last, so the
 * view starts from a finished state. Time that the view counts moves through screen.advance(),
 * while server traffic runs in real time and has to be waited for with waitUntil(). The number of
 * sign-ins the server saw is the proof that a retry really happened.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QQuickItem>
#include <chrono>
#include <memory>
#include <utility>

#include "core/platform/message_channels_provider.h"
#include "data/repositories/repository_providers.h"
#include "data/repositories/sync_controller.h"
#include "features/shell/account_problem/recording_channels.h"
#include "shared/routing/router.h"
#include "support/accessible_reading.h"
#include "support/screen_test.h"
#include "support/screens/account_problem_setup.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

// The problem view over a real account, synced by the real sync controller against a local
// Xtream server that answers as each case needs.
class AccountProblemViewTest : public ScreenTest {
 protected:
  // Accessibility is on before a view is loaded, because announced() compares the roles and names
  // that the view exposes to assistive technology.
  void SetUp() override { QAccessible::setActive(true); }
  // The syncs that retries started end before their controller goes.
  void TearDown() override {
    const SyncController& sync = screen.providers().get(syncControllerProvider);
    // An EXPECT rather than an ASSERT: if the wait times out the test fails, but the base class's
    // teardown below still runs.
    EXPECT_TRUE(waitUntil([&] { return sync.inFlight().isEmpty(); }));
    ScreenTest::TearDown();
  }

  // Call this before load(): the channels override has to be in place when the view asks for them.
  // Passing false starts the world offline.
  ProblemWorld& prepare(bool online = true) {
    ProblemWorld& world = ProblemWorld::prepare(screen, online);
    screen.providers().override(messageChannelsProvider,
                                std::shared_ptr<engine::MessageChannels>(channels));
    return world;
  }

  void load(ScreenLanguage language = ScreenLanguage::english) {
    screen.setLanguage(language);
    screen.load(ScreenSource::type(u"AccountProblemView"_s));
  }

  QString text(QStringView name) const { return screen.item(name)->property("text").toString(); }
  QString countdown() const { return text(u"problemCountdown"); }
  // The countdown box leaves the view while a retry runs.
  bool countdownShown() const {
    // find() is used instead of item() because the box may be missing. A missing box and a hidden
    // one both count as not shown.
    const QQuickItem* box = screen.find(u"problemCountdownBox");
    return box != nullptr && box->isVisible();
  }

  // Shared with the provider override in prepare(), so a test can read the calls the view made
  // through this same object.
  std::shared_ptr<RecordingChannels> channels = std::make_shared<RecordingChannels>();
};

// Follows one countdown down to its automatic retry, then a second one cut short by the button.
// Both retries get error 500 again, so a fresh countdown starts from 0:10 after each.
TEST_F(AccountProblemViewTest, AnEmptyAccountWhoseServerAnswers500ShowsTheCountdownAndRetries) {
  ProblemWorld& world = prepare();
  world.answerLogin({}, 500);
  world.addActiveAccount(u"Home Cinema"_s);
  load();

  EXPECT_EQ(text(u"stateTitle"), u"Server isn’t responding"_s);
  EXPECT_EQ(text(u"stateBody"),
            u"The provider’s server has a problem (error 500). Try again later."_s);
  EXPECT_EQ(text(u"problemRetrying"), u"Retrying automatically"_s);
  ASSERT_TRUE(countdownShown());
  EXPECT_EQ(countdown(), u"0:10"_s);
  EXPECT_EQ(world.logins(), 1);

  QStringList seen{countdown()};
  // Nine steps of one second take the text from 0:10 to 0:01, which makes ten entries with the
  // first. The loop stops one tick short of the retry, so the sign-in count below is still 1.
  for (int second = 1; second < 10; ++second) {
    screen.advance(1s);
    seen << countdown();
  }
  EXPECT_EQ(seen, (QStringList{u"0:10"_s, u"0:09"_s, u"0:08"_s, u"0:07"_s, u"0:06"_s, u"0:05"_s,
                               u"0:04"_s, u"0:03"_s, u"0:02"_s, u"0:01"_s}));
  EXPECT_EQ(world.logins(), 1);

  screen.advance(1s);  // the tick after 0:01 retries
  // Both conditions are needed. The server counts the sign-in while the retry is still running,
  // and the countdown box is back only once that retry has ended, so waiting for the count alone
  // could read the text too early.
  ASSERT_TRUE(waitUntil([&] { return world.logins() == 2 && countdownShown(); }));
  EXPECT_EQ(countdown(), u"0:10"_s);

  // Moves the countdown off its starting value first. Otherwise 0:10 after the click would not
  // show that a manual retry restarts it.
  screen.advance(3s);
  EXPECT_EQ(countdown(), u"0:07"_s);
  screen.click(u"problemPrimary");  // Retry now
  ASSERT_TRUE(waitUntil([&] { return world.logins() == 3 && countdownShown(); }));
  EXPECT_EQ(countdown(), u"0:10"_s);
}

// The words expected in one language; each value of this type is one run of the offline test.
struct OfflineTexts {
  ScreenLanguage language;
  QString title;
  QString tryAgain;
  QString networkSettings;
};

class OfflineProblemView : public AccountProblemViewTest,
                           public ::testing::WithParamInterface<OfflineTexts> {};

TEST_P(OfflineProblemView, OffersToTryAgainAndTheNetworkSettings) {
  const OfflineTexts& expected = GetParam();
  ProblemWorld& world = prepare(false);
  // The second argument keeps this account from signing in here, so the sign-in awaited further
  // down is the first one and comes from the button.
  world.addActiveAccount(u"Home Cinema"_s, false);
  load(expected.language);

  EXPECT_EQ(announced(screen.item(u"stateTitle")), std::pair(QAccessible::Heading, expected.title));
  EXPECT_EQ(announced(screen.item(u"problemPrimary")),
            std::pair(QAccessible::Button, expected.tryAgain));
  EXPECT_EQ(announced(screen.item(u"problemSecondary")),
            std::pair(QAccessible::Button, expected.networkSettings));
  EXPECT_FALSE(screen.item(u"stateExtras")->isVisible());

  // Taken just before the click, so that checks made while loading don't count. The rise by one is
  // expected at once, without waiting, whereas the sign-in goes through the server and is waited
  // for.
  const int checks = world.connectivity->checks();
  screen.click(u"problemPrimary");  // checks the connection again and syncs again
  EXPECT_EQ(world.connectivity->checks(), checks + 1);
  EXPECT_TRUE(waitUntil([&] { return world.logins() == 1; }));

  screen.click(u"problemSecondary");
  // Compares the whole list, so the test also fails if loading the view or trying again made a
  // channel call of its own.
  EXPECT_EQ(channels->calls, QStringList{u"app.zelvo.player/window openNetworkSettings"_s});
}

INSTANTIATE_TEST_SUITE_P(Languages, OfflineProblemView,
                         ::testing::Values(OfflineTexts{ScreenLanguage::english,
                                                        u"You’re offline"_s, u"Try again"_s,
                                                        u"Network settings"_s},
                                           OfflineTexts{ScreenLanguage::arabic, u"أنت غير متصل"_s,
                                                        u"حاول مجددًا"_s, u"إعدادات الشبكة"_s}));

// The end date is at noon UTC, so it falls on 28 February in time zones from twelve hours behind
// UTC to just under twelve ahead. A time near midnight would make the expected text depend on the
// machine's zone.
TEST_F(AccountProblemViewTest, ExpiredNamesTheAccountAndTheDayItEnded) {
  ProblemWorld& world = prepare();
  // 28 February 2026, noon UTC.
  world.answerLogin(R"({"user_info":{"auth":1,"status":"Expired","exp_date":"1772280000"}})");
  world.addActiveAccount(u"Home Cinema"_s);
  load();

  EXPECT_EQ(text(u"stateTitle"), u"This account has expired"_s);
  EXPECT_EQ(text(u"stateBody"),
            u"Your provider reports that “\u2068Home Cinema\u2069” ended on 28 Feb 2026. Renew it "
            u"with your "
            u"provider, then refresh here."_s);
  EXPECT_EQ(text(u"problemStatusLabel"), u"Status"_s);
  EXPECT_EQ(text(u"problemStatusValue"), u"Expired"_s);
  EXPECT_EQ(screen.item(u"problemPrimary")->property("label").toString(), u"Refresh status"_s);
  // An expired account has no countdown: the second sign-in below comes from the button.
  EXPECT_FALSE(countdownShown());

  screen.click(u"problemPrimary");  // Refresh status
  EXPECT_TRUE(waitUntil([&] { return world.logins() == 2; }));
}

// With no end date to name, the body falls back to a sentence without the account's name or a day,
// while the title and the status row stay those of an expired account.
TEST_F(AccountProblemViewTest, ExpiredWithoutADateSaysTheSubscriptionHasExpired) {
  ProblemWorld& world = prepare();
  world.answerLogin(ProblemWorld::loginWithStatus("Expired"));
  world.addActiveAccount(u"Home Cinema"_s);
  load(ScreenLanguage::arabic);

  EXPECT_EQ(text(u"stateTitle"), u"انتهت صلاحية هذا الحساب"_s);
  EXPECT_EQ(text(u"stateBody"), u"انتهت صلاحية هذا الاشتراك."_s);
  EXPECT_EQ(text(u"problemStatusValue"), u"منتهٍ"_s);
}

// The server's own word, Banned, appears in the title, while the status row shows the view's
// general word, Disabled. The title already says everything, so the body is hidden.
TEST_F(AccountProblemViewTest, DisabledShowsTheStatusTheServerGave) {
  ProblemWorld& world = prepare();
  world.answerLogin(ProblemWorld::loginWithStatus("Banned"));
  world.addActiveAccount(u"Home Cinema"_s);
  load();

  EXPECT_EQ(text(u"stateTitle"), u"The provider has disabled this account (\u2068Banned\u2069)."_s);
  EXPECT_FALSE(screen.item(u"stateBody")->isVisible());
  EXPECT_EQ(text(u"problemStatusValue"), u"Disabled"_s);

  screen.click(u"problemSecondary");  // Use another account
  EXPECT_EQ(screen.providers().get(appRouterProvider).location(), u"/accounts"_s);
}

TEST_F(AccountProblemViewTest, RefusedSignInLeadsToTheAccountsForm) {
  ProblemWorld& world = prepare();
  world.answerLogin(ProblemWorld::kWrongPasswordLogin);
  // The account is kept because its id is part of the route that the edit button must open.
  const Account account = world.addActiveAccount(u"Home Cinema"_s);
  load();

  EXPECT_EQ(text(u"stateTitle"), u"Sign-in no longer works"_s);
  EXPECT_EQ(announced(screen.item(u"problemPrimary")),
            std::pair(QAccessible::Button, u"Edit account"_s));
  screen.click(u"problemPrimary");
  EXPECT_EQ(screen.providers().get(appRouterProvider).location(),
            u"/accounts/add?edit="_s + account.id);
}

TEST_F(AccountProblemViewTest, StaysWithinItsPaddingAndScrollsInAShortWindow) {
  ProblemWorld& world = prepare();
  world.answerLogin(ProblemWorld::kWrongPasswordLogin);
  world.addActiveAccount(u"Home Cinema"_s);
  load();
  QQuickItem* view = screen.item(u"problemState");
  QQuickItem* scroller = screen.item(u"problemScroller");

  // The narrow window leaves 390 - 68 = 322 for the view, which is below its widest size, so the
  // padding decides the width.
  EXPECT_EQ(view->width(), 390 - 2 * 34);
  EXPECT_NEAR(view->y() + view->height() / 2, scroller->height() / 2, 1) << "centred";

  screen.resize({1280, 360});
  // The new size has to go through a frame before the positions and heights below are read.
  screen.drawFrame();
  // At 1280 the padding would leave 1212, so here the cap of 400 decides the width instead.
  EXPECT_EQ(view->width(), 400);
  // Content taller than the window starts at the top padding. Centring it would push its top out
  // of reach above the scroll area.
  EXPECT_EQ(view->y(), 34);
  EXPECT_EQ(scroller->property("contentHeight").toReal(), view->height() + 2 * 34);
  EXPECT_GT(scroller->property("contentHeight").toReal(), scroller->height());
}

}  // namespace
}  // namespace zelvo::testing
