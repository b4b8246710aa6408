#include <QQuickItem>
#include <QRegularExpression>
#include <QStringList>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "data/db/tables.h"
#include "data/session/session_providers.h"
#include "shared/routing/app_destination.h"
#include "shared/routing/location.h"
#include "shared/routing/route_table.h"
#include "shared/routing/router.h"
#include "shared/routing/routes.h"
#include "support/container_data.h"
#include "support/player_fakes.h"
#include "support/screen_test.h"
#include "support/screens/shell_setup.h"
#include "support/shown_page.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

// One route of the table opened at a location whose parameters name what the stage holds, and an
// item only that route's page shows.
struct RoutePage {
  QString route;
  QString location;
  QString item;
};

std::ostream& operator<<(std::ostream& out, const RoutePage& page) {
  return out << page.location.toStdString();
}

// Every route of the table at least once: a route without a row here fails the table test below.
std::vector<RoutePage> routePages() {
  return {
      {u"/"_s, u"/"_s, u"splashScreen"_s},
      {u"/welcome"_s, u"/welcome"_s, u"onboardingScreen"_s},
      {u"/accounts"_s, u"/accounts"_s, u"profilesHeading"_s},
      {u"/accounts/add"_s, Routes::editAccount(kPlayerAccount), u"addAccountScreen"_s},
      {u"/accounts/setup/:id"_s, Routes::accountSetup(kPlayerAccount), u"accountSetupScreen"_s},
      {u"/home"_s, u"/home"_s, u"homeScreen"_s},
      {u"/live"_s, u"/live"_s, u"liveScreen"_s},
      {u"/guide"_s, u"/guide"_s, u"guideScreen"_s},
      {u"/movies"_s, u"/movies"_s, u"moviesScreen"_s},
      {u"/series"_s, u"/series"_s, u"seriesScreen"_s},
      {u"/favorites"_s, u"/favorites"_s, u"favoritesScreen"_s},
      {u"/settings"_s, u"/settings"_s, u"settingsScreen"_s},
      {u"/search"_s, u"/search"_s, u"searchScreen"_s},
      {u"/movie/:id"_s, Routes::movieDetails(u"m1"), u"movieDetailsScreen"_s},
      {u"/series/:id"_s, Routes::seriesDetails(u"s1"), u"seriesDetailsScreen"_s},
      {u"/play/:kind/:id"_s, Routes::playLive(u"ch1"), u"playerScreen"_s},
      {u"/play/:kind/:id"_s, Routes::playMovie(u"m1"), u"playerScreen"_s},
      {u"/play/episode/:series/:id"_s, Routes::playEpisode(u"s1", u"e1"), u"playerScreen"_s},
      {u"/settings/parental"_s, u"/settings/parental"_s, u"parentalScreen"_s},
      {u"/pin"_s, u"/pin?mode=verify"_s, u"pinEntryScreen"_s},
      {u"/dev/foundations"_s, u"/dev/foundations"_s, u"foundationsPreviewScreen"_s},
      {u"/dev/gallery"_s, u"/dev/gallery"_s, u"galleryScreen"_s},
      {u"/dev/data"_s, u"/dev/data"_s, u"dataCheckScreen"_s},
  };
}

// The name of the route a location opens ("notFound" when none matches), with the shell's branch.
std::string routeOf(const QString& location) {
  const std::optional<RouteMatch> match = matchRoute(Location::parse(location));
  QString name = RouteEntry(location, match).routeName();
  if (match && match->destination) {
    name += u' ' + pathOf(*match->destination);
  }
  return name.toStdString();
}

TEST(RoutePagesTable, HoldsEveryRouteAtALocationOfItsOwn) {
  QStringList routes;
  for (const RoutePage& page : routePages()) {
    SCOPED_TRACE(page.location.toStdString());
    routes << page.route;
    // A template reads as a location of its own route, its parameters named as in the table.
    EXPECT_NE(routeOf(page.location), "notFound");
    EXPECT_EQ(routeOf(page.location), routeOf(page.route));
  }
  for (const QString& route : routeTemplates()) {
    EXPECT_TRUE(routes.contains(route)) << route.toStdString() << " has no row in routePages()";
  }
}

// The program's root view over a stage whose active account holds the channel "ch1", the movie
// "m1" and the series "s1" with its episode "e1", played on fake engines; the runner is a base so
// that it outlives the stage, whose window bridge talks to it.
class RoutePagesTest : protected FakeWindowRunner,
                       public ScreenTest,
                       public ::testing::WithParamInterface<RoutePage> {
 protected:
  void SetUp() override {
    installShellServices(screen);
    installWindowRunner(screen.providers());
    installFakePlayer(screen.providers());
    writeRows(screen.providers(), [](db::Writer& writer) {
      writer.insert<db::SeriesTable>(
          {.accountId = kPlayerAccount, .id = u"s1"_s, .name = u"Show"_s, .sortIndex = 0});
      writer.insert<db::EpisodesTable>({.accountId = kPlayerAccount,
                                        .id = u"e1"_s,
                                        .seriesId = u"s1"_s,
                                        .season = 1,
                                        .episode = 1,
                                        .title = u"Pilot"_s,
                                        .streamUrl = streamOf(u"e1"_s)});
    });
    zelvo::testing::waitFor(screen.providers().get(sessionProvider).select(kPlayerAccount));
    const auto& activeId = screen.providers().get(activeAccountIdProvider);
    ASSERT_TRUE(waitUntil([&activeId] { return activeId.value() == kPlayerAccount; }));
  }

  // The page the root view's stack shows on top.
  QQuickItem* topPage() const { return shownPage(screen); }

  // The item named `name` when it is the top page or drawn inside it.
  QQuickItem* onTopPage(const QString& name) const {
    QQuickItem* const found = screen.find(name);
    for (QQuickItem* item = found; item != nullptr; item = item->parentItem()) {
      if (item == topPage()) {
        return found;
      }
    }
    return nullptr;
  }
};

TEST_P(RoutePagesTest, OpensItsOwnPage) {
  const RoutePage& page = GetParam();
  Router& router = screen.providers().get(appRouterProvider);
  router.go(page.location);
  screen.load(ScreenSource::type(u"ZelvoApp"_s), {}, kExpandedWindow);

  ASSERT_TRUE(settles([&] {
    return onTopPage(page.item) != nullptr || topPage()->objectName() == u"pageNotFoundPage"_s;
  })) << "no "
      << page.item.toStdString() << " on " << topPage()->objectName().toStdString();
  EXPECT_NE(onTopPage(page.item), nullptr) << "on " << topPage()->objectName().toStdString();
  EXPECT_EQ(router.location(), page.location) << "never redirected";
}

INSTANTIATE_TEST_SUITE_P(
    EveryRoute, RoutePagesTest, ::testing::ValuesIn(routePages()),
    [](const ::testing::TestParamInfo<RoutePage>& route) {
      QString name = u"at"_s + route.param.location;
      return name.replace(QRegularExpression(u"[^A-Za-z0-9]"_s), u"_"_s).toStdString();
    });

}  // namespace
}  // namespace zelvo::testing
