/*
 * Loads the PIN gate over a small probe screen and checks which of the two is on show. A test
 * first prepares locks, PIN and route in the providers, then loads the gate, because the gate
 * decides from what it finds there. From then on the state moves by typed digits, clicks and
 * advanced time, and is read back through items found by name. The parameterised cases cover which
 * targets ask for the PIN, and the last test repeats the check through the whole app and its
 * router.
 */
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QUrl>
#include <chrono>
#include <ostream>

#include "data/repositories/lock_repository.h"
#include "data/repositories/parental_service.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "features/parental/pin_gate_model.h"
#include "shared/routing/router.h"
#include "support/player_fakes.h"
#include "support/qstring_printer.h"
#include "support/screen_test.h"
#include "support/screens/parental_setup.h"
#include "support/screens/shell_setup.h"
#include "support/test_files.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

class PinGateScreenTest : public ScreenTest {
 protected:
  // The gate of `target` over the probe, once it has decided.
  void load(const QString& target, const QString& targetId = {}) {
    // The target, its id and the guarded screen go in as initial properties, so the gate has them
    // from the start. An empty targetId serves targets such as "settings" that need none.
    QQuickItem* root =
        screen.load(ScreenSource::type(u"PinGate"_s),
                    {{u"target"_s, target},
                     {u"targetId"_s, targetId},
                     {u"screen"_s, testsFileUrl(u"features/parental/GuardedProbe.qml")}},
                    kCompactWindow);
    // The model is looked up below the root item and stays owned by that tree, so the pointer is
    // good only while this screen is loaded.
    gate = root->findChild<PinGateModel*>();
    // The gate starts in Deciding and leaves it later, so checking what is shown before this wait
    // would be too early. The extra 16ms then gives the QML one frame to show the outcome.
    ASSERT_TRUE(waitUntil([&] { return gate->state() != PinGateModel::Deciding; }));
    screen.advance(16ms);
  }
  bool guardedShown() { return screen.find(u"guardedProbe") != nullptr; }
  bool entryShown() { return screen.find(u"pinEntry") != nullptr; }
  QString text(QStringView name) { return screen.item(name)->property("text").toString(); }
  Router& router() { return screen.providers().get(appRouterProvider); }

  PinGateModel* gate = nullptr;
};

TEST_F(PinGateScreenTest, AChannelOfALockedCategoryAsksThePinNamingTheChannel) {
  prepareLockedChannelGate(screen);
  load(u"channel"_s, u"film4"_s);
  ASSERT_TRUE(entryShown());
  EXPECT_FALSE(guardedShown());
  EXPECT_TRUE(screen.item(u"pinPill")->isVisible());
  EXPECT_GT(screen.item(u"pinPillText")->width(), 0);
  // The channel name stands between U+2068 and U+2069, the Unicode isolate marks, which keep a
  // name in another writing direction from reordering the sentence around it.
  EXPECT_EQ(text(u"pinPillText"), u"\u2068Film4\u2069 is locked"_s);
  EXPECT_EQ(text(u"pinTitle"), u"Enter PIN"_s);

  screen.type(kStagePin);
  ASSERT_TRUE(waitUntil([&] { return gate->state() == PinGateModel::Open; }));
  screen.advance(16ms);
  EXPECT_TRUE(guardedShown());
  EXPECT_FALSE(entryShown());

  // The unlock runs out while the screen is open: the gate stays open.
  screen.providers().get(parentalProvider).relock();
  screen.advance(10min);
  EXPECT_TRUE(guardedShown());
}

TEST_F(PinGateScreenTest, CancelPopsTheGuardedLocation) {
  prepareSettingsGate(screen);
  // The pushed location gives Cancel something to pop: with "/accounts" on top of "/", one pop
  // must leave "/".
  router().push(u"/accounts"_s);
  load(u"settings"_s);
  EXPECT_EQ(text(u"pinPillText"), u"Parental settings are locked"_s);
  screen.click(u"pinCancel");
  EXPECT_EQ(router().location(), u"/"_s);
  EXPECT_FALSE(guardedShown());
}

struct OpenCase {
  const char* name;
  bool pinSet;
  QString target;
  QString targetId;
  bool locked;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const OpenCase& open, std::ostream* out) {
  *out << open.name;
}

class GateTargetTest : public PinGateScreenTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(GateTargetTest, ShowsTheScreenAtOnceOrAsksThePin) {
  prepareLockedChannelGate(screen);
  // The shared setup leaves a PIN in place, so the cases without one remove it again, and wait for
  // that to finish before the gate loads and decides.
  if (!GetParam().pinSet) {
    zelvo::testing::waitFor(screen.providers().get(parentalProvider).removePin());
  }
  load(GetParam().target, GetParam().targetId);
  EXPECT_EQ(entryShown(), GetParam().locked);
  // Counting the probes, rather than asking whether one exists, also catches a guarded screen that
  // is created twice.
  EXPECT_EQ(screen.findAll(u"guardedProbe").size(), GetParam().locked ? 0 : 1)
      << "the screen is made once";
}

// The same locked channel, film4, opens when no PIN is set, so a lock alone does not close the
// gate. A movie id that the catalog lacks opens too, even with a PIN.
INSTANTIATE_TEST_SUITE_P(
    Targets, GateTargetTest,
    ::testing::Values(OpenCase{"settingsWithoutAPin", false, u"settings"_s, {}, false},
                      OpenCase{"lockedChannelWithoutAPin", false, u"channel"_s, u"film4"_s, false},
                      OpenCase{"settingsWithAPin", true, u"settings"_s, {}, true},
                      OpenCase{"channelOfAnOpenCategory", true, u"channel"_s, u"bbc-news"_s, false},
                      OpenCase{"channelLockedOnItsOwn", true, u"channel"_s, u"nba-tv"_s, true},
                      OpenCase{"movieOutsideTheCatalog", true, u"movie"_s, u"nowhere"_s, false}),
    [](const ::testing::TestParamInfo<OpenCase>& param) { return std::string(param.param.name); });

// The program's own route: "/settings/parental" opens the parental screen behind its gate.
TEST_F(PinGateScreenTest, TheParentalSettingsRouteOpensTheScreenBehindItsGate) {
  installShellServices(screen);
  addActiveAccount(screen, u"http://127.0.0.1:9"_s, AccountContent::none);
  setStagePin(screen);
  // The route is set before the app loads, so the app starts directly on the guarded location.
  router().go(u"/settings/parental"_s);
  screen.load(ScreenSource::type(u"ZelvoApp"_s), {}, kMediumWindow);
  ASSERT_TRUE(waitUntil([&] {
    // Each poll also advances a frame, since the app needs time to move on before the entry can
    // appear.
    screen.advance(16ms);
    return screen.find(u"pinEntry") != nullptr;
  }));
  screen.advance(600ms);
  EXPECT_EQ(text(u"pinPillText"), u"Parental settings are locked"_s);
  EXPECT_EQ(screen.find(u"parentalScreen"), nullptr);
  screen.type(kStagePin);
  ASSERT_TRUE(waitUntil([&] {
    screen.advance(16ms);
    return screen.find(u"parentalScreen") != nullptr;
  }));
}

}  // namespace
}  // namespace zelvo::testing
