/*
 * Checks what the account-setup screen shows while a sync is waiting, running, failed or finished,
 * and where its buttons lead. A test prepares a scene, sets the server's answers, adds an account
 * and loads the screen; the sync, if there is one, runs before or after the load, depending on
 * which view has to show first. Expectations look items up by name and read the router's location
 * after a press. A later answer replaces an earlier one for the same request, so a stall or an
 * error has to be set after serveCatalog().
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QQuickItem>
#include <QStringList>
#include <chrono>
#include <vector>

#include "data/repositories/repository_providers.h"
#include "data/repositories/sync_controller.h"
#include "shared/routing/router.h"
#include "shared/routing/routes.h"
#include "support/screen_test.h"
#include "support/screens/account_setup_screen_setup.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

// The account-setup screen over a real account, synced by the real sync controller against a
// local Xtream server.
class AccountSetupScreenTest : public ScreenTest {
 protected:
  // Qt keeps accessibility off until an assistive technology asks for it, and a test run need not
  // have one.
  void SetUp() override { QAccessible::setActive(true); }

  SetupScene& prepare() { return SetupScene::prepare(screen); }

  // The language is set before the load, so the very first frame is already in it; some tests read
  // texts with no wait in between.
  void load(const Account& account, ScreenLanguage language = ScreenLanguage::english) {
    screen.setLanguage(language);
    screen.load(ScreenSource::type(u"AccountSetupScreen"_s), setupScreenProperties(account));
  }

  // Runs the event loop until the sync's record meets `condition`, then lets the view follow.
  template <typename Condition>
  void awaitRecord(const Account& account, Condition condition) {
    const SyncController& sync = screen.providers().get(syncControllerProvider);
    // ASSERT_TRUE returns from this helper only: when the wait fails, the advance below is skipped
    // but the calling test carries on.
    ASSERT_TRUE(waitUntil([&] { return condition(sync.record(account.id)); }));
    screen.advance(300ms);  // past the cross-fade
  }

  // An item without a text property gives an invalid QVariant, which reads as an empty string.
  QString text(QQuickItem* item) const { return item->property("text").toString(); }
  QString text(QStringView name) const { return text(screen.item(name)); }
  // Keeps the order of findAll(). The tests compare with ordered lists, so a row that moves
  // changes the result.
  QStringList texts(QStringView name) const {
    QStringList result;
    for (QQuickItem* item : screen.findAll(name)) {
      result << text(item);
    }
    return result;
  }
  QString location() { return screen.providers().get(appRouterProvider).location(); }
  // The route's page under the screen, so that the buttons replace it.
  void openSetupRoute(const Account& account) {
    screen.providers().get(appRouterProvider).push(Routes::accountSetup(account.id));
  }
};

struct FirstFrameCase {
  ScreenLanguage language;
  QString waiting;
  QString watchLive;
  QString title;
};

class AccountSetupFirstFrameTest : public AccountSetupScreenTest,
                                   public ::testing::WithParamInterface<FirstFrameCase> {};

TEST_P(AccountSetupFirstFrameTest, ShowsThreeWaitingRowsAndADisabledWatchLiveButton) {
  const FirstFrameCase& example = GetParam();
  const Account account = prepare().addAccount();
  load(account, example.language);  // no sync has begun

  EXPECT_TRUE(screen.item(u"loadSlot")->isVisible());
  EXPECT_EQ(screen.item(u"loadSlot")->opacity(), 1.0);
  EXPECT_EQ(texts(u"sectionFigure"),
            (QStringList{example.waiting, example.waiting, example.waiting}));
  EXPECT_EQ(text(u"loadingTitle"), example.title);
  QQuickItem* watchLive = screen.item(u"watchLiveButton");
  // The disabled button keeps its role and name, so a screen reader can announce it before it can
  // be pressed.
  EXPECT_FALSE(watchLive->isEnabled());
  EXPECT_EQ(attached(watchLive, u"Accessible.role"_s).toInt(), int(QAccessible::Button));
  EXPECT_EQ(attached(watchLive, u"Accessible.name"_s).toString(), example.watchLive);
  EXPECT_EQ(attached(screen.item(u"loadingTitle"), u"Accessible.role"_s).toInt(),
            int(QAccessible::Heading));
  for (QQuickItem* bar : screen.findAll(u"sectionBar")) {
    EXPECT_EQ(attached(bar, u"Accessible.role"_s).toInt(), int(QAccessible::ProgressBar));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, AccountSetupFirstFrameTest,
    ::testing::Values(FirstFrameCase{ScreenLanguage::english, u"Waiting"_s, u"Watch Live TV now"_s,
                                     u"Loading your playlist"_s},
                      FirstFrameCase{ScreenLanguage::arabic, u"في الانتظار"_s,
                                     u"شاهد البث المباشر الآن"_s, u"جارٍ تحميل قائمتك"_s}));

TEST_F(AccountSetupScreenTest, OnceTheChannelsAreInWatchLiveIsEnabledAndOpensLiveTv) {
  SetupScene& scene = prepare();
  scene.world.serveCatalog(248, 30);
  // Holds the movies' answer, which stops the sync at a known point: channels in, movies still
  // loading. serveCatalog() answers the same request, so the stall comes after it.
  scene.world.stall("get_vod_streams");
  const Account account = scene.addAccount();
  openSetupRoute(account);
  load(account);
  scene.startSync(account);
  awaitRecord(account, [](const AccountSync& record) {
    return record.catalog.movies.phase == SectionPhase::loading;
  });

  // One row per stage of progress: the 248 channels are in, the movies are loading and have no
  // figure yet, and the third row has not begun.
  EXPECT_EQ(texts(u"sectionFigure"), (QStringList{u"248 ✓"_s, QString(), u"Waiting"_s}));
  EXPECT_TRUE(screen.item(u"sectionDoneBar")->isVisible());
  EXPECT_TRUE(screen.item(u"watchLiveButton")->isEnabled());
  screen.click(u"watchLiveButton");
  EXPECT_EQ(location(), u"/live"_s);
}

TEST_F(AccountSetupScreenTest, AFailedSyncOffersRetryAndEditDetails) {
  SetupScene& scene = prepare();
  scene.world.serveCatalog(3, 30);
  // The empty name stands for the sign-in, so the sync fails there, before it gets to the
  // catalogue.
  scene.world.answer("", Response{.status = 500});
  const Account account = scene.addAccount();
  // The failure is on record before the screen loads, so the failed view is there at once and
  // loadSlot is hidden without a fade.
  scene.sync(account);
  openSetupRoute(account);
  load(account);

  EXPECT_FALSE(screen.find(u"loadSlot")->isVisible());
  EXPECT_EQ(text(u"stateTitle"), u"Couldn’t connect"_s);
  EXPECT_EQ(text(u"stateBody"),
            u"The provider’s server has a problem (error 500). Try again later."_s);
  EXPECT_EQ(text(u"stateDetail"), u"HTTP 500"_s);
  EXPECT_EQ(attached(screen.item(u"retryButton"), u"Accessible.name"_s).toString(), u"Retry"_s);

  // Retry syncs again: the new sync's first record brings the loading view back.
  scene.world.serveCatalog(3, 30);
  screen.click(u"retryButton");
  awaitRecord(account, [](const AccountSync& record) { return record.guideDone(); });
  // Counts the refused sign-in too: one from the failed sync and one from the retry.
  EXPECT_EQ(scene.world.signIns(), 2);
  EXPECT_EQ(text(u"stateTitle"), u"You’re all set"_s);

  // Edit details from a fresh failure.
  scene.world.answer("", Response{.status = 500});
  scene.sync(account);
  // Passes the cross-fade from the all-set view to the failed one, which holds the edit button.
  screen.advance(300ms);
  QQuickItem* edit = screen.item(u"editDetailsButton");
  EXPECT_EQ(attached(edit, u"Accessible.name"_s).toString(), u"Edit details"_s);
  QMetaObject::invokeMethod(edit, "activate");  // what assistive technology's press does
  EXPECT_EQ(location(), Routes::editAccount(account.id));
}

struct SetupSummaryCase {
  ScreenLanguage language;
  int guideHours;
  // The guide's length in days, where a part of a day counts as a whole one: 20 hours give 1 day,
  // 60 hours (2.5 days) give 3, and no guide gives a dash.
  QString guide;
  QString body;
};

class AccountSetupSummaryTest : public AccountSetupScreenTest,
                                public ::testing::WithParamInterface<SetupSummaryCase> {};

TEST_P(AccountSetupSummaryTest, CountsTheCatalogAndTheDaysOfGuide) {
  const SetupSummaryCase& example = GetParam();
  SetupScene& scene = prepare();
  scene.world.serveCatalog(248, example.guideHours);
  const Account account = scene.addAccount(u"Home <i>Cinema</i>"_s);
  openSetupRoute(account);
  load(account, example.language);
  scene.startSync(account);
  awaitRecord(account, [](const AccountSync& record) { return record.guideDone(); });
  // The end of the sync is not enough to read the tiles, whose counts may arrive after the record.
  // value(0) gives an empty string while there is no tile, so the polling can start early.
  ASSERT_TRUE(waitUntil([&] { return texts(u"statValue").value(0) == u"248"_s; }));
  screen.advance(300ms);

  // serveCatalog() lists no movies and no series, hence the two zeros between the channels and the
  // guide.
  EXPECT_EQ(texts(u"statValue"), (QStringList{u"248"_s, u"0"_s, u"0"_s, example.guide}));
  EXPECT_EQ(text(u"stateBody"), example.body);
  EXPECT_EQ(screen.item(u"stateBody")->property("textFormat").toInt(), int(Qt::PlainText));
  screen.click(u"startWatchingButton");
  EXPECT_EQ(location(), u"/home"_s);
}

INSTANTIATE_TEST_SUITE_P(
    Days, AccountSetupSummaryTest,
    ::testing::Values(
        SetupSummaryCase{
            ScreenLanguage::english, 20, u"1 day"_s,
            u"“\u2068Home <i>Cinema</i>\u2069” is connected and saved on this device."_s},
        SetupSummaryCase{
            ScreenLanguage::english, 60, u"3 days"_s,
            u"“\u2068Home <i>Cinema</i>\u2069” is connected and saved on this device."_s},
        SetupSummaryCase{ScreenLanguage::arabic, 40, u"يومان"_s,
                         u"تم ربط «\u2068Home <i>Cinema</i>\u2069» وحفظه على هذا الجهاز."_s},
        SetupSummaryCase{ScreenLanguage::arabic, 0, u"—"_s,
                         u"تم ربط «\u2068Home <i>Cinema</i>\u2069» وحفظه على هذا الجهاز."_s}));

class AccountSetupFadeTest : public AccountSetupScreenTest,
                             public ::testing::WithParamInterface<bool> {};

// The parameter is the reduced-motion setting; the same timing is expected with it off and on. The
// screen loads before the sync fails, so that there is a loading view to fade from.
TEST_P(AccountSetupFadeTest, TheViewCrossFadesOver240MillisecondsAlsoUnderReducedMotion) {
  screen.setReduceMotion(GetParam());
  SetupScene& scene = prepare();
  scene.world.serveCatalog(3, 30);
  scene.world.answer("", Response{.status = 500});
  const Account account = scene.addAccount();
  load(account);
  scene.sync(account);
  // 112 ms is a little under half of the 240 ms, so both slots are partly visible.
  screen.advance(112ms);

  QQuickItem* loading = screen.item(u"loadSlot");
  QQuickItem* failing = screen.item(u"failSlot");
  EXPECT_GT(loading->opacity(), 0.0);
  EXPECT_LT(loading->opacity(), 1.0);
  // The two opacities mirror each other: what one slot loses the other gains. The tolerance is for
  // floating-point rounding.
  EXPECT_NEAR(loading->opacity() + failing->opacity(), 1.0, 1e-6);
  // 112 + 144 = 256 ms, just past the end of the fade.
  screen.advance(144ms);
  EXPECT_FALSE(loading->isVisible());
  EXPECT_EQ(failing->opacity(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Motion, AccountSetupFadeTest, ::testing::Bool());

}  // namespace
}  // namespace zelvo::testing
