/*
 * Checks how the guide screen reports refreshes of the guide: a badge with a percentage while one
 * runs, and a snack with its sources and days when it ends well. The sync controller fetches from
 * local sources and writes to the real database; the screen's model follows the active account's
 * refresh and raises the snack. Tests add a served account, load the screen, refresh, and call
 * settle() before they look at the snack, since the screen's own reads come back later than the
 * refresh.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QDateTime>
#include <QQuickItem>
#include <vector>

#include "data/repositories/account_repository.h"
#include "data/repositories/repository_providers.h"
#include "data/repositories/sync_controller.h"
#include "features/guide/grid/berlin_time_zone.h"
#include "features/guide/grid/guide_grid_model.h"
#include "features/guide/screen/guide_screen_view_model.h"
#include "shared/design/icons/icon_table.h"
#include "shared/widgets/snacks/snack_host.h"
#include "support/screen_test.h"
#include "support/screens/guide_setup.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

// The guide screen over a real database, with guide refreshes by the real sync controller from
// guide sources on 127.0.0.1.
class GuideSnackTest : public ScreenTest {
 protected:
  // Members are initialised in the order they are declared, so the scene is prepared before the
  // sync controller and the snack host are taken from the providers.
  GuideScene& scene = GuideScene::prepare(screen);
  SyncController& sync = screen.providers().get(syncControllerProvider);
  SnackHost& snacks = screen.providers().get(snackHostProvider);
  const QDateTime now = screen.time().clock().now();

  // An active account of the lineup whose two sources serve a little over six days ahead.
  Account addServedAccount(const QString& name = u"Living Room"_s, bool active = true) {
    const Account account = scene.addAccount(name, 2, active);
    scene.addLineup(account);
    // 150 hours ahead are 6 days and 6 hours, which the snacks expected below give as 7 days.
    scene.serveGuide(now.addSecs(-6 * 3600), now.addSecs(150 * 3600));
    return account;
  }

  // Stores no programmes, so the screen opens on an empty guide, and a refresh is what first fills
  // it.
  void load(ScreenLanguage language = ScreenLanguage::english) {
    screen.setLanguage(language);
    screen.load(ScreenSource::type(u"GuideScreen"_s), {}, kExpandedWindow);
    const auto* grid = screen.root()->findChild<GuideGridModel*>();
    ASSERT_TRUE(waitUntil([grid] { return !grid->loading(); }));
    screen.advance(100ms);
  }

  GuideScreenViewModel& model() const {
    return *screen.root()->property("model").value<GuideScreenViewModel*>();
  }

  void refresh(const Account& account) { zelvo::testing::waitFor(sync.refreshGuide(account.id)); }

  // Lets what the screen read of the database after a refresh come back (a read of its own comes
  // back after it), and the frames follow.
  void settle() {
    // The account asked for does not matter and the answer is dropped; the read serves only to
    // come after the screen's own.
    zelvo::testing::waitFor(screen.providers().get(accountRepositoryProvider).byId(u"none"_s));
    // One case closes the screen before it settles; there is then no root and no frame to advance.
    if (screen.root() != nullptr) {
      screen.advance(100ms);
    }
  }

  QString snackMessage() const {
    // Without a snack this gives a null string, so a comparison with the expected text fails with
    // a readable message instead of reading through a null pointer.
    return snacks.current() ? snacks.current()->message() : QString();
  }
};

// The texts expected in one language: the snack at the end of the refresh and the badge at its
// first step.
struct AnnouncedCase {
  ScreenLanguage language;
  QString message;
  QString badgeText;
};

class GuideSnackAnnouncedTest : public GuideSnackTest,
                                public ::testing::WithParamInterface<AnnouncedCase> {};

TEST_P(GuideSnackAnnouncedTest, ARefreshStartedElsewhereShowsItsBadgeThenItsSourcesAndDays) {
  const AnnouncedCase& example = GetParam();
  const Account account = addServedAccount();
  load(example.language);
  QQuickItem* badge = screen.item(u"updatingBadge");
  EXPECT_FALSE(badge->isVisible());

  // The badge as each step of the refresh leaves it.
  struct Step {
    int percent;
    bool shown;
    QString text;
  };
  std::vector<Step> steps;
  // The slot runs within the signal, so the badge and its text are recorded as they stand at that
  // step; read after the refresh, they would show only the end.
  QObject::connect(&model(), &GuideScreenViewModel::updatingPercentChanged, &model(), [&] {
    steps.push_back({model().updatingPercent(), badge->isVisible(),
                     screen.item(u"updatingText")->property("text").toString()});
  });
  refresh(account);
  settle();

  EXPECT_EQ(snackMessage(), example.message);
  ASSERT_TRUE(snacks.current());
  EXPECT_EQ(snacks.current()->icon(), int(ZvIcons::epg));
  EXPECT_EQ(snacks.current()->tone(), int(SnackTone::info));
  EXPECT_EQ(snacks.current()->iconColor(), QColor(0x7C, 0xC4, 0xFF));

  // The first step is 0 and the last is -1, so there must be at least two. Stopping here also
  // keeps front() and back() off an empty list.
  ASSERT_GE(steps.size(), 2U);
  EXPECT_EQ(steps.front().percent, 0);
  EXPECT_TRUE(steps.front().shown);
  EXPECT_EQ(steps.front().text, example.badgeText);
  // Covers the steps before the last. Writing `index + 1 < size` avoids subtracting from an
  // unsigned size. The percentage may stand still but not fall, and 100 is not shown.
  for (std::size_t index = 0; index + 1 < steps.size(); ++index) {
    EXPECT_TRUE(steps[index].shown) << index;
    EXPECT_LT(steps[index].percent, 100) << index;
    if (index > 0) {
      EXPECT_GE(steps[index].percent, steps[index - 1].percent) << index;
    }
  }
  // -1 means that no refresh is running, and it hides the badge.
  EXPECT_EQ(steps.back().percent, -1);
  EXPECT_FALSE(steps.back().shown);
}

// Arabic has a dual, so two sources are one word without a digit, while the seven days keep
// theirs.
INSTANTIATE_TEST_SUITE_P(
    Languages, GuideSnackAnnouncedTest,
    ::testing::Values(AnnouncedCase{ScreenLanguage::english,
                                    u"Guide data from 2 sources · 7 days"_s, u"Updating 0%"_s},
                      AnnouncedCase{ScreenLanguage::arabic, u"بيانات الدليل من مصدرين · 7 أيام"_s,
                                    u"جارٍ التحديث 0%"_s}),
    [](const ::testing::TestParamInfo<AnnouncedCase>& example) {
      return example.param.language == ScreenLanguage::english ? "English" : "Arabic";
    });

TEST_F(GuideSnackTest, EveryRefreshThatEndsWellIsAnnouncedAgainAndOneSourceSpeaksOfOne) {
  const Account account = addServedAccount();
  load();
  refresh(account);
  settle();
  EXPECT_EQ(snackMessage(), u"Guide data from 2 sources · 7 days"_s);
  // Dismissed so that the next message can only belong to the second refresh.
  snacks.current()->dismiss();
  settle();

  // The second source fails: the refresh still ends well, with the first one alone.
  scene.failSource(1);
  refresh(account);
  settle();
  EXPECT_EQ(snackMessage(), u"Guide data from 1 source · 7 days"_s);
}

TEST_F(GuideSnackTest, TheEmptyGuidesRefreshButtonRefreshesTheActiveAccountWithoutWaiting) {
  const Account account = addServedAccount();
  load();
  screen.click(u"refreshGuideButton");
  // Checked straight after the click, so the refresh has to start within it. The entry is the
  // account's id with ":guide" appended.
  EXPECT_EQ(sync.inFlight(), QSet<QString>{account.id + u":guide"_s});
  ASSERT_TRUE(waitUntil([&] { return sync.inFlight().isEmpty(); }));
  settle();
  EXPECT_TRUE(sync.record(account.id).guideDone());
  EXPECT_EQ(snackMessage(), u"Guide data from 2 sources · 7 days"_s);
}

// The reasons for a refresh to end without a snack.
enum class Unannounced { failed, otherAccount, screenGone };

class GuideSnackUnannouncedTest : public GuideSnackTest,
                                  public ::testing::WithParamInterface<Unannounced> {};

TEST_P(GuideSnackUnannouncedTest, ShowsNothing) {
  const Account active = addServedAccount();
  load();
  switch (GetParam()) {
    case Unannounced::failed:
      // Both sources have to fail: with only one down, a refresh still ends well and is announced.
      scene.failSource(0);
      scene.failSource(1);
      refresh(active);
      EXPECT_TRUE(sync.record(active.id).guideFailure);
      break;
    case Unannounced::otherAccount:
      // The second account is added as inactive, and the screen on show follows the active one
      // only.
      refresh(addServedAccount(u"Bedroom"_s, false));
      break;
    case Unannounced::screenGone:
      screen.close();
      refresh(active);
      // The refresh itself ended well, so the silence comes from the closed screen and not from a
      // failure.
      EXPECT_TRUE(sync.record(active.id).guideDone());
      break;
  }
  // Settling first gives a late snack the chance to appear before its absence is checked.
  settle();
  EXPECT_EQ(snacks.current(), nullptr) << snackMessage().toStdString();
  // Looked up with find() because the closed screen has no badge; null is a valid outcome here.
  if (QQuickItem* badge = screen.find(u"updatingBadge")) {
    EXPECT_FALSE(badge->isVisible());
  }
}

INSTANTIATE_TEST_SUITE_P(Refreshes, GuideSnackUnannouncedTest,
                         ::testing::Values(Unannounced::failed, Unannounced::otherAccount,
                                           Unannounced::screenGone),
                         [](const ::testing::TestParamInfo<Unannounced>& example) {
                           switch (example.param) {
                             case Unannounced::failed:
                               return "Failed";
                             case Unannounced::otherAccount:
                               return "OfAnotherAccount";
                             // Leaves the switch for the return below it, so the function ends in
                             // a return whatever the value.
                             case Unannounced::screenGone:
                               break;
                           }
                           return "WhileTheScreenIsGone";
                         });

}  // namespace
}  // namespace zelvo::testing
