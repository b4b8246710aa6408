/*
 * Runs the shell in a window and checks how its parts react to the window's width, the router, the
 * connection and the account's syncs. ShellTest installs the services and sets the route in
 * prepare(), then loads either the real shell or a probe whose pages can be counted and scrolled.
 * ShellSyncTest points the account at a local server instead, and its tests change the server's
 * answers between syncs. Overrides and the starting route come before loading, and animations move
 * only as far as screen.advance() takes them.
 */
#include <QtQml/qqml.h>

#include <QAccessible>
#include <QQmlContext>
#include <QQmlProperty>
#include <QSignalSpy>
#include <chrono>
#include <optional>

#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "features/shell/account_problem/account_problem.h"
#include "shared/routing/router.h"
#include "shared/widgets/navigation/chrome_insets.h"
#include "shared/widgets/navigation/nav_metrics.h"
#include "shared/widgets/snacks/accessible_alert.h"
#include "shared/widgets/snacks/snack_host.h"
#include "support/http_test_server.h"
#include "support/screen_test.h"
#include "support/screens/shell_setup.h"
#include "support/test_files.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

// The probe's root reports how many pages were made, and its pages hold lists named after their
// branch, which lets the tests tell a kept page from a rebuilt one.
const QUrl kShellProbe = testsFileUrl(u"features/shell/ShellProbe.qml");

// The two widths on either side of the switch from bar to rail. The heights are equal, so width
// alone explains the difference.
constexpr QSize kJustCompact{599, 844};
constexpr QSize kJustMedium{600, 844};

// Numbers follow the bar's own order, in which the guide has no place: button 2 is movies here but
// the guide on the rail.
QString barButton(int index) {
  return u"navButton_"_s + QString::number(index);
}

QString railButton(int index) {
  return u"railButton_"_s + QString::number(index);
}

// Names the parameterized runs. GoogleTest accepts only letters, digits and underscores in such
// names, so plain words are used.
QString language(const ::testing::TestParamInfo<ScreenLanguage>& param) {
  return param.param == ScreenLanguage::arabic ? u"Arabic"_s : u"English"_s;
}

// The base for the tests with a fixed account. Call prepare() before a load function: until then
// `connectivity` is null, `account` is empty and the router has not been sent to the wanted page.
class ShellTest : public ScreenTest {
 protected:
  // The shell's services, an active account with content and the router at `location`.
  void prepare(const QString& location = u"/home"_s,
               ConnectionKinds report = {ConnectionKind::Wifi}) {
    connectivity = &installShellServices(screen, std::move(report));
    // The account has content from the start, so the shell has something to show without a sync.
    account = addActiveAccount(screen, u"http://127.0.0.1:9"_s, AccountContent::some);
    router().go(location);
  }

  void load(const ScreenSource& source, QSize size,
            ScreenLanguage language = ScreenLanguage::english) {
    // The language is set before the scene is built, so texts and layout direction are right from
    // the first frame.
    screen.setLanguage(language);
    screen.load(source, {}, size);
    screen.advance(16ms);  // the online flag's first check answers
  }
  void loadShell(QSize size, ScreenLanguage language = ScreenLanguage::english) {
    load(ScreenSource::type(u"AppShell"_s), size, language);
  }
  void loadProbe(QSize size) { load(ScreenSource::file(kShellProbe), size); }

  Router& router() { return screen.providers().get(appRouterProvider); }
  // Meaningful after loadProbe(). A root without this property would read as 0.
  int created() const { return screen.root()->property("created").toInt(); }
  bool shown(QStringView name) const { return screen.item(name)->isVisible(); }

  // The label assistive technology reads for a bar or rail button.
  QString nameOf(const QString& button) const {
    // An item without an accessible interface gives an empty name, so a label comparison fails
    // with a readable difference instead of a crash.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(screen.item(button));
    return accessible ? accessible->text(QAccessible::Name) : QString();
  }
  bool selected(const QString& button) const {
    // Reads the state exposed to assistive technology, not a colour or a private property of the
    // button.
    return attached(screen.item(button), u"Accessible.selected"_s).toBool();
  }

  // Points at an object that installShellServices() hands out by reference; the fixture does not
  // own it.
  ShellConnectivity* connectivity = nullptr;
  std::optional<Account> account;
};

class ShellLanguageTest : public ShellTest, public ::testing::WithParamInterface<ScreenLanguage> {
 protected:
  bool arabic() const { return GetParam() == ScreenLanguage::arabic; }
};

// The lambda turns the language's name into the test suffix, so a failing run reads as English or
// Arabic rather than as a number.
INSTANTIATE_TEST_SUITE_P(Languages, ShellLanguageTest,
                         ::testing::Values(ScreenLanguage::english, ScreenLanguage::arabic),
                         [](const auto& param) { return language(param).toStdString(); });

TEST_P(ShellLanguageTest, At599TheBottomBarShowsSixItemsEndingWithProfile) {
  prepare();
  loadShell(kJustCompact, GetParam());
  EXPECT_TRUE(shown(u"bottomNav"));
  EXPECT_FALSE(shown(u"navRail"));
  // Button 5 exists exactly once and button 6 not at all, which together fix the bar at six items.
  EXPECT_EQ(screen.findAll(u"navButton_5").size(), 1u);
  EXPECT_EQ(screen.find(u"navButton_6"), nullptr);
  const QStringList labels{nameOf(barButton(0)), nameOf(barButton(1)), nameOf(barButton(2)),
                           nameOf(barButton(3)), nameOf(barButton(4)), nameOf(barButton(5))};
  const QStringList english{u"Home"_s,   u"Live TV"_s,   u"Movies"_s,
                            u"Series"_s, u"Favorites"_s, u"Profile"_s};
  const QStringList arabicLabels{u"الرئيسية"_s, u"مباشر"_s,   u"أفلام"_s,
                                 u"مسلسلات"_s,  u"المفضلة"_s, u"حسابي"_s};
  EXPECT_EQ(labels, arabic() ? arabicLabels : english);
  EXPECT_TRUE(selected(barButton(0)));
  // Pages keep clear of the floating bar by its occupied height; the bar floats over them.
  EXPECT_EQ(screen.providers().get(chromeInsetsProvider).bottom(),
            bottomNavOccupiedHeight(kJustCompact.width(), 0));
  EXPECT_EQ(screen.item(u"branches")->height(), kJustCompact.height());
  // In reading order: Home at the start side.
  const qreal home = screen.item(barButton(0))->mapToScene({0, 0}).x();
  const qreal profile = screen.item(barButton(5))->mapToScene({0, 0}).x();
  // Compares the sides in both directions at once: Home is left of Profile in English and right of
  // it in Arabic.
  EXPECT_EQ(home > profile, arabic());
}

TEST_P(ShellLanguageTest, At600TheRailStandsAtTheStartWithSettingsAtTheBottom) {
  prepare();
  loadShell(kJustMedium, GetParam());
  EXPECT_TRUE(shown(u"navRail"));
  EXPECT_FALSE(shown(u"bottomNav"));
  EXPECT_EQ(nameOf(railButton(2)), arabic() ? u"الدليل"_s : u"Guide"_s);
  EXPECT_EQ(nameOf(railButton(6)), arabic() ? u"الإعدادات"_s : u"Settings"_s);
  // The rail stands beside the pages rather than over them, so there is no bottom inset to keep
  // clear of.
  EXPECT_EQ(screen.providers().get(chromeInsetsProvider).bottom(), 0);
  // The logo is reached through the `item` property of its holder, which can be null. The
  // assertion stops the test before the pointer is used.
  const auto* logo = screen.item(u"railLogo")->property("item").value<QQuickItem*>();
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->property("size").toReal(), 34);
  EXPECT_FALSE(logo->property("animate").toBool());
  EXPECT_FALSE(logo->property("glow").toBool());
  EXPECT_EQ(logo->property("period").toInt(), 6000);

  QQuickItem* rail = screen.item(u"navRail");
  const QRectF railArea = rail->mapRectToScene(rail->boundingRect());
  const QRectF settings =
      screen.item(railButton(6))->mapRectToScene(screen.item(railButton(6))->boundingRect());
  EXPECT_GT(settings.top(), kJustMedium.height() / 2) << "the trailing item sits at the bottom";
  // Each equality is checked in both languages: the rail touches the left edge in English and does
  // not in Arabic, and the next line says the reverse for the right edge at 600.
  EXPECT_EQ(railArea.left() == 0, !arabic());
  EXPECT_EQ(railArea.right() == kJustMedium.width(), arabic());
  // The pages fill the rest beside it.
  QQuickItem* branches = screen.item(u"branches");
  const QRectF pages = branches->mapRectToScene(branches->boundingRect());
  EXPECT_EQ(pages.width(), kJustMedium.width() - railArea.width());
  // Rectangles that merely share an edge do not intersect in Qt, so pages that start exactly where
  // the rail ends pass.
  EXPECT_FALSE(pages.intersects(railArea));
}

TEST_F(ShellTest, TheGuideHighlightsLiveTvOnTheBarAndGuideOnTheRail) {
  prepare(u"/guide"_s);
  loadShell(kCompactWindow);
  // Goes through every button, so the test also catches a second highlighted item, not just a
  // missing one.
  for (int index = 0; index < 6; ++index) {
    EXPECT_EQ(selected(barButton(index)), index == 1) << "bar button " << index;
  }
  // The route is untouched by the resize. The same branch 2 lights item 1 on the bar and item 2 on
  // the rail.
  screen.resize(kMediumWindow);
  screen.advance(16ms);
  for (int index = 0; index < 7; ++index) {
    EXPECT_EQ(selected(railButton(index)), index == 2) << "rail button " << index;
  }
  screen.click(railButton(6));
  EXPECT_EQ(router().branchIndex(), 6);
  EXPECT_TRUE(selected(railButton(6)));
}

// Compares the page's pointer as well as its scroll offset, because a rebuilt page could be
// scrolled to the same place and still have lost its other state.
TEST_F(ShellTest, BranchesKeepTheirPagesAndScrollAcrossResizesAndTabSwitches) {
  prepare();
  loadProbe(kCompactWindow);
  EXPECT_EQ(created(), 1) << "only the shown branch is made";
  EXPECT_EQ(screen.find(u"list_branch_1"), nullptr);
  QQuickItem* home = screen.item(u"list_branch_0");
  screen.scrollUntilShown(u"list_branch_0", u"row_40");
  // Lets the scrolling come to rest, so that the offset read next is the one the page will keep.
  screen.advance(1s);
  const qreal scrolled = home->property("contentY").toReal();
  // Without a real offset the final comparison would be 0 against 0 and prove nothing.
  ASSERT_GT(scrolled, 0);

  screen.resize(kExpandedWindow);  // the bar gives way to the rail
  screen.advance(16ms);
  ASSERT_TRUE(shown(u"navRail"));
  screen.click(railButton(3));  // movies
  EXPECT_EQ(router().branchIndex(), 3);
  EXPECT_EQ(created(), 2);
  EXPECT_FALSE(home->isVisible());
  screen.click(railButton(0));
  screen.resize(kCompactWindow);  // and back to the bar
  screen.advance(16ms);
  screen.click(barButton(2));  // movies again
  screen.click(barButton(0));

  // The two pages are home and movies. Movies was opened from rail item 3 and later from bar item
  // 2, and both lead to branch 3.
  EXPECT_EQ(created(), 2) << "no branch is made twice";
  EXPECT_EQ(screen.item(u"list_branch_0"), home);
  EXPECT_TRUE(home->isVisible());
  EXPECT_EQ(home->property("contentY").toReal(), scrolled);
}

// Returning to a tab and choosing the tab already shown are the same click on the same button.
// What differs is the branch shown at that moment, so both are tried in turn on one scrolled page.
TEST_F(ShellTest, ChoosingTheCurrentTabAgainResetsItsPageAndOnlyThen) {
  prepare();
  loadProbe(kCompactWindow);
  QQuickItem* home = screen.item(u"list_branch_0");
  screen.scrollUntilShown(u"list_branch_0", u"row_40");
  screen.advance(1s);
  ASSERT_GT(home->property("contentY").toReal(), 0);

  screen.click(barButton(1));  // another tab and back: as it was left
  screen.click(barButton(0));
  EXPECT_GT(home->property("contentY").toReal(), 0);

  screen.click(barButton(0));  // the current tab again: back to its root
  screen.advance(16ms);
  EXPECT_EQ(home->property("contentY").toReal(), 0);
  EXPECT_EQ(router().branchIndex(), 0);
  // Home and Live TV: the reset scrolls the existing page back and makes no new one.
  EXPECT_EQ(created(), 2);
}

TEST_F(ShellTest, AnAccountProblemCoversEveryBranchButSettingsWhichStayMade) {
  // An observable under the test's control replaces the real problem, so it can appear and vanish
  // without a sync. The override goes in before prepare() and loading, so that the shell follows
  // this one.
  auto problem = std::make_shared<Observable<std::optional<AccountProblem>>>(std::nullopt);
  screen.providers().override(accountProblemProvider, problem);
  prepare();
  loadProbe(kCompactWindow);
  QQuickItem* home = screen.item(u"list_branch_0");
  EXPECT_FALSE(screen.item(u"accountProblemCover")->property("active").toBool());

  // The checks below follow without advancing time, so the cover has to react to the new value
  // directly.
  problem->set(AccountProblem{
      .account = *account, .failure = std::nullopt, .kind = AccountProblemKind::expired});
  EXPECT_TRUE(screen.item(u"accountProblemCover")->property("active").toBool());
  EXPECT_FALSE(shown(u"branches"));
  EXPECT_EQ(screen.item(u"list_branch_0"), home) << "the page stays made underneath";

  // Bar button 5 opens branch 6, because the bar lacks the guide.
  screen.click(barButton(5));  // settings stays usable
  EXPECT_FALSE(screen.item(u"accountProblemCover")->property("active").toBool());
  EXPECT_TRUE(screen.item(u"list_branch_6")->isVisible());

  screen.click(barButton(0));
  EXPECT_TRUE(screen.item(u"accountProblemCover")->property("active").toBool());
  problem->set(std::nullopt);
  EXPECT_TRUE(home->isVisible());
  // Home and settings. Covering and uncovering made no page again.
  EXPECT_EQ(created(), 2);
}

TEST_P(ShellLanguageTest, TheOfflineStripOpensWithAnAlertAndClosesOnTheStandardCurve) {
  prepare();
  loadShell(kCompactWindow, GetParam());
  // The alert object is a QML singleton of this engine, so it has to be fetched from the engine to
  // be the one the strip raises its alert on.
  auto* alerts = screen.engine().singletonInstance<ZvAccessibleAlert*>(
      qmlTypeId("Zelvo", 1, 0, "ZvAccessibleAlert"));
  ASSERT_NE(alerts, nullptr);
  // The spy is connected before the connection changes, because the alert is expected during that
  // change.
  QSignalSpy raised(alerts, &ZvAccessibleAlert::raised);
  QQuickItem* strip = screen.item(u"offlineStrip");
  EXPECT_EQ(strip->height(), 0);
  EXPECT_FALSE(strip->isVisible());

  connectivity->change({ConnectionKind::None});
  // An assertion, since the next line reads the first recorded signal and needs it to exist.
  ASSERT_EQ(raised.count(), 1);
  EXPECT_EQ(raised.at(0).at(0).value<QQuickItem*>(), strip);
  // 112 of 240 ms is about 47% of the time. A linear change would have reached 0.47 * 40, or about
  // 19, so a height above 20 shows that the curve is eased.
  screen.advance(112ms);
  EXPECT_GT(strip->height(), 20) << "the standard curve is past half way early";
  EXPECT_LT(strip->height(), 40);
  // Makes 272 ms in all, past the 240 ms the change takes, so the strip rests at its full height.
  screen.advance(160ms);
  EXPECT_EQ(strip->height(), 40);
  EXPECT_EQ(strip->property("color").value<QColor>(), QColor(0x2A, 0x22, 0x10));
  const QString text = arabic() ? u"لا يوجد اتصال"_s : u"No connection"_s;
  EXPECT_EQ(screen.item(u"offlineText")->property("text").toString(), text);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(strip);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::AlertMessage);
  EXPECT_EQ(accessible->text(QAccessible::Name), text);
  // The content moves down below the strip rather than under it.
  EXPECT_EQ(screen.item(u"offlineBannerContent")->mapToScene({0, 0}).y(), 40);

  connectivity->change({ConnectionKind::Ethernet});
  screen.advance(272ms);
  EXPECT_EQ(strip->height(), 0);
  EXPECT_FALSE(strip->isVisible());
  // Closing is silent: the count is still the one from opening.
  EXPECT_EQ(raised.count(), 1);
}

// The strip's height is a size: it still changes over 240 ms under reduced motion.
TEST_F(ShellTest, UnderReducedMotionTheStripStillClosesOver240Ms) {
  // Starting offline opens the strip with the shell, so it already has its full height of 40 after
  // the short step in load().
  prepare(u"/home"_s, {ConnectionKind::None});
  screen.setReduceMotion(true);
  loadShell(kMediumWindow);
  QQuickItem* strip = screen.item(u"offlineStrip");
  EXPECT_EQ(strip->height(), 40);
  connectivity->change({ConnectionKind::Wifi});
  // 48 of 240 ms is early in the change, so a height strictly between 0 and 40 shows that it still
  // moves. The next step brings the total to 288 ms, past its end.
  screen.advance(48ms);
  EXPECT_GT(strip->height(), 0);
  EXPECT_LT(strip->height(), 40);
  screen.advance(240ms);
  EXPECT_EQ(strip->height(), 0);
}

// The shell over an account of a local Xtream server, whose sync the tests run.
class ShellSyncTest : public ShellTest {
 protected:
  // The server answers the sign-in and lists `channels` live channels and nothing else.
  void serve(int channels) {
    // The path without an action is the sign-in. The lists share that path and are told apart by
    // the action in the query.
    server.route(u"/player_api.php"_s,
                 Response{.body = R"({"user_info":{"auth":1,"status":"Active"}})"});
    for (const char* action : {"get_live_categories", "get_vod_categories", "get_series_categories",
                               "get_vod_streams", "get_series"}) {
      server.route(u"/player_api.php?action="_s + QString::fromLatin1(action),
                   Response{.body = "[]"});
    }
    // Builds the list by hand, with ids from 1 and a comma before each entry but the first. For 2
    // channels the ids are "1" and "2"; for 0 the result is an empty list. A later call with a
    // larger number keeps the earlier ids, so the difference is what a sync finds new.
    QByteArray streams = "[";
    for (int id = 1; id <= channels; ++id) {
      streams += (id == 1 ? "{" : ",{") + QByteArray(R"("stream_id":")") + QByteArray::number(id) +
                 R"(","name":"Channel"})";
    }
    server.route(u"/player_api.php?action=get_live_streams"_s, Response{.body = streams + "]"});
  }
  // Breaks the sign-in answer. A later serve() puts a good one in its place.
  void failWith500() { server.route(u"/player_api.php"_s, Response{.status = 500}); }

  // Used instead of prepare(): the account gets this server's address, and the caller chooses
  // whether it already has content.
  void prepareAgainstServer(AccountContent content) {
    connectivity = &installShellServices(screen);
    account = addActiveAccount(screen, server.url().toString(), content);
    router().go(u"/home"_s);
  }
  SyncController& sync() { return screen.providers().get(syncControllerProvider); }
  // A full sync of the account as it is stored now.
  void syncNow() {
    // Reads the account again because the fixture's copy dates from when it was added and a sync
    // may have changed the stored one.
    const std::optional<Account> stored = zelvo::testing::waitFor(
        screen.providers().get(accountRepositoryProvider).byId(account->id));
    zelvo::testing::waitFor(sync().start(*stored));
  }
  SnackHost& snacks() { return screen.providers().get(snackHostProvider); }

  HttpTestServer server;
};

class ShellSyncLanguageTest : public ShellSyncTest,
                              public ::testing::WithParamInterface<ScreenLanguage> {
 protected:
  bool arabic() const { return GetParam() == ScreenLanguage::arabic; }
};

INSTANTIATE_TEST_SUITE_P(Languages, ShellSyncLanguageTest,
                         ::testing::Values(ScreenLanguage::english, ScreenLanguage::arabic),
                         [](const auto& param) { return language(param).toStdString(); });

// The failure is recorded first and the server repaired before the network returns, so a retry, if
// one starts, has to succeed and clear the failure.
TEST_F(ShellSyncTest, TheNetworkComingBackRetriesTheActiveAccountsFailedSync) {
  failWith500();
  prepareAgainstServer(AccountContent::none);
  syncNow();
  ASSERT_TRUE(sync().record(account->id).catalog.failure());
  loadShell(kCompactWindow);

  serve(2);
  connectivity->change({ConnectionKind::None});
  EXPECT_TRUE(sync().inFlight().isEmpty()) << "going offline retries nothing";
  connectivity->change({ConnectionKind::Wifi});
  // Checked right after the change, so the retry has to start as part of it. Its end depends on
  // the server and is waited for.
  EXPECT_TRUE(sync().inFlight().contains(account->id));
  ASSERT_TRUE(waitUntil([this] { return sync().inFlight().isEmpty(); }));
  EXPECT_TRUE(sync().record(account->id).catalogDone());
  EXPECT_FALSE(sync().record(account->id).catalog.failure());
}

TEST_F(ShellSyncTest, TheNetworkComingBackWithoutAnActiveAccountRetriesNothing) {
  failWith500();
  prepareAgainstServer(AccountContent::none);
  syncNow();
  // The failed sync stays on record, so what holds the retry back in this test is that no account
  // is active. The wait lets the provider catch up with the cleared session before the shell
  // loads.
  zelvo::testing::waitFor(screen.providers().get(sessionProvider).clear());
  waitUntil([this] { return !screen.providers().get(activeAccountProvider).value(); });
  loadShell(kCompactWindow);
  // Counted after loading, so that only requests caused by the connection changes could raise it.
  const qsizetype requests = server.requests().size();

  connectivity->change({ConnectionKind::None});
  connectivity->change({ConnectionKind::Wifi});
  EXPECT_TRUE(sync().inFlight().isEmpty());
  screen.advance(16ms);
  EXPECT_EQ(server.requests().size(), requests);
}

// Walks through 2, 5, 8, 8 and 9 channels. The gains after the first sync are 3, 3, 0 and 1: the
// first 3 is announced, the second is the same count and stays silent, 0 is not worth saying, and
// 1 is announced in the singular.
TEST_P(ShellSyncLanguageTest, NewChannelsAreAnnouncedOncePerCount) {
  prepareAgainstServer(AccountContent::some);
  serve(2);
  syncNow();  // a first sync counts nothing new
  loadShell(kCompactWindow, GetParam());
  EXPECT_EQ(snacks().current(), nullptr);

  serve(5);
  syncNow();
  ASSERT_NE(snacks().current(), nullptr);
  EXPECT_EQ(snacks().current()->message(), arabic() ? u"تم تحديث القائمة · 3 قنوات جديدة"_s
                                                    : u"Playlist updated · 3 new channels"_s);
  EXPECT_EQ(snacks().current()->icon(), static_cast<int>(ZvIcons::playlist));
  EXPECT_EQ(snacks().current()->iconColor(), QColor(0x2F, 0x6F, 0xB0));
  screen.advance(16ms);
  EXPECT_TRUE(screen.item(u"snackCard")->isVisible());
  // The snack has to be gone before the next sync, or the checks for silence below would find this
  // old one.
  screen.advance(5s);
  EXPECT_EQ(snacks().current(), nullptr);

  serve(8);
  syncNow();  // three more again: nothing new to say
  EXPECT_EQ(snacks().current(), nullptr);
  syncNow();  // none gained
  EXPECT_EQ(snacks().current(), nullptr);
  serve(9);
  syncNow();
  ASSERT_NE(snacks().current(), nullptr);
  EXPECT_EQ(snacks().current()->message(), arabic() ? u"تم تحديث القائمة · قناة جديدة واحدة"_s
                                                    : u"Playlist updated · 1 new channel"_s);
}

}  // namespace
}  // namespace zelvo::testing
