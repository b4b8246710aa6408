/*
 * Checks the way from a location text to a screen and back. Location::parse takes the text apart,
 * and matchRoute compares its path with the route table and returns the route, its parameters and,
 * for the shell, a destination. The Routes builders write such texts, so some tests send their
 * output through parsing and matching again. accountRedirect is checked last: it says where to go
 * instead when a location needs an active account and there is none.
 */
#include "shared/routing/route_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "shared/routing/routes.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

struct MatchCase {
  QString location;
  // nullopt means that the location must not match. The defaults below suit routes without
  // parameters, and a destination is given only for the shell cases.
  std::optional<RouteName> route;
  QHash<QString, QString> parameters = {};
  std::optional<AppDestination> destination = std::nullopt;
};

TEST(RouteTableTest, MatchesWholePathsInTableOrder) {
  // Whole paths have to match, not beginnings: "/settings" opens the shell, while
  // "/settings/parental" has a route of its own. A query takes no part, so
  // "/accounts/add?edit=abc" yields no parameters. An empty segment is no identifier, so "/movie/"
  // is not found. The kind in "/play/anything/7" is handed on unchecked, so code that reads it has
  // to deal with unknown kinds.
  const std::vector<MatchCase> cases = {
      {u"/"_s, RouteName::splash},
      {u""_s, RouteName::splash},
      {u"/welcome"_s, RouteName::welcome},
      {u"/accounts"_s, RouteName::accounts},
      {u"/accounts/add?edit=abc"_s, RouteName::addAccount},
      {u"/accounts/setup/0123456789abcdef0123456789abcdef"_s,
       RouteName::accountSetup,
       {{u"id"_s, u"0123456789abcdef0123456789abcdef"_s}}},
      {u"/home"_s, RouteName::shell, {}, AppDestination::home},
      {u"/guide"_s, RouteName::shell, {}, AppDestination::guide},
      {u"/settings"_s, RouteName::shell, {}, AppDestination::settings},
      {u"/settings/parental"_s, RouteName::parentalSettings},
      {u"/series"_s, RouteName::shell, {}, AppDestination::series},
      {u"/series/12"_s, RouteName::seriesDetails, {{u"id"_s, u"12"_s}}},
      {u"/movie/7"_s, RouteName::movieDetails, {{u"id"_s, u"7"_s}}},
      {u"/play/live/7"_s, RouteName::play, {{u"kind"_s, u"live"_s}, {u"id"_s, u"7"_s}}},
      {u"/play/anything/7"_s, RouteName::play, {{u"kind"_s, u"anything"_s}, {u"id"_s, u"7"_s}}},
      // One segment more than the live and movie players: never reaches them.
      {u"/play/episode/9/301"_s,
       RouteName::playEpisode,
       {{u"series"_s, u"9"_s}, {u"id"_s, u"301"_s}}},
      {u"/pin?mode=create&next=%2Fsettings%2Fparental"_s, RouteName::pin},
      {u"/dev/gallery"_s, RouteName::devGallery},
      // Not found: extra or missing segments, empty parameters, unknown paths.
      {u"/movie"_s, std::nullopt},
      {u"/movie/"_s, std::nullopt},
      {u"/movie/7/extra"_s, std::nullopt},
      {u"/nowhere"_s, std::nullopt},
  };
  for (const MatchCase& test : cases) {
    SCOPED_TRACE(test.location.toStdString());
    const std::optional<RouteMatch> match = matchRoute(Location::parse(test.location));
    // This check is fatal for a reason: past it, a match implies an expected route, so test.route
    // can be dereferenced below.
    ASSERT_EQ(match.has_value(), test.route.has_value());
    if (match) {
      EXPECT_EQ(match->route, *test.route);
      EXPECT_EQ(match->parameters, test.parameters);
      EXPECT_EQ(match->destination, test.destination);
    }
  }
}

TEST(RouteTableTest, ReadsQueryParametersDecoded) {
  const Location pin = Location::parse(u"/pin?mode=create&next=%2Fsettings%2Fparental"_s);
  EXPECT_EQ(pin.query(u"mode"), u"create"_s);
  // The slashes are escaped in the text so that a whole path fits into one value, and query gives
  // them back decoded.
  EXPECT_EQ(pin.query(u"next"), u"/settings/parental"_s);
  // A parameter that is absent gives nullopt, not an empty text.
  EXPECT_EQ(pin.query(u"missing"), std::nullopt);
}

// Identifiers come from servers: whatever they hold, the location they build opens their own
// screen with the identifier as it was.
TEST(RouteTableTest, IdentifiersSurviveTheirLocations) {
  // Each identifier but the first holds something a URL could misread. Unescaped, "a/b" would make
  // "/movie/a/b", one segment too many to match, and ".." could be taken as a step up. The
  // builders therefore have to escape, and parsing has to split the path before it decodes the
  // segments.
  for (const QString& id : {u"7"_s, u"a/b"_s, u"a?b#c"_s, u"50%"_s, u"قناة 1"_s, u".."_s}) {
    SCOPED_TRACE(id.toStdString());
    const auto movie = matchRoute(Location::parse(Routes::movieDetails(id)));
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->route, RouteName::movieDetails);
    EXPECT_EQ(movie->parameter(u"id"_s), id);

    // The same identifier fills two neighbouring segments, so a slash that leaked out of either
    // would shift the other.
    const auto episode = matchRoute(Location::parse(Routes::playEpisode(id, id)));
    ASSERT_TRUE(episode);
    EXPECT_EQ(episode->route, RouteName::playEpisode);
    EXPECT_EQ(episode->parameter(u"series"_s), id);
    EXPECT_EQ(episode->parameter(u"id"_s), id);

    // Here the identifier is a query value, where an unescaped # would end it early and "50%"
    // would be a broken escape.
    EXPECT_EQ(Location::parse(Routes::editAccount(id)).query(u"edit"), id);
  }
}

TEST(RouteTableTest, BuildersWritePlainIdentifiersAsTheyAre) {
  const QString account = u"0123456789abcdef0123456789abcdef"_s;
  // Digits and plain letters need no escaping, so the text is just the path and the identifier.
  // The account goes into the query for editing and into the path for setup.
  EXPECT_EQ(Routes::editAccount(account), u"/accounts/add?edit="_s + account);
  EXPECT_EQ(Routes::accountSetup(account), u"/accounts/setup/"_s + account);
  EXPECT_EQ(Routes::seriesDetails(u"9"), u"/series/9"_s);
  EXPECT_EQ(Routes::movieDetails(u"7"), u"/movie/7"_s);
  EXPECT_EQ(Routes::playLive(u"7"), u"/play/live/7"_s);
  EXPECT_EQ(Routes::playMovie(u"7"), u"/play/movie/7"_s);
  EXPECT_EQ(Routes::playEpisode(u"9", u"301"), u"/play/episode/9/301"_s);
}

TEST(RouteTableTest, SendsAccountLocationsToTheAccountsWithoutAnActiveAccount) {
  // The flag says whether the location needs an active account. "/accounts" itself must be false:
  // it is the target of the redirect, which would otherwise lead back to itself.
  const std::vector<std::pair<QString, bool>> needs = {
      {u"/live"_s, true},
      {u"/movie/7"_s, true},
      {u"/settings/parental"_s, true},
      {u"/search"_s, true},
      {u"/play/live/7"_s, true},
      {u"/series/9"_s, true},
      {u"/"_s, false},
      {u"/welcome"_s, false},
      {u"/accounts"_s, false},
      {u"/accounts/add?edit=x"_s, false},
      {u"/accounts/setup/x"_s, false},
      {u"/pin?mode=verify"_s, false},
      {u"/dev/data"_s, false},
  };
  for (const auto& [location, needsOne] : needs) {
    SCOPED_TRACE(location.toStdString());
    const Location parsed = Location::parse(location);
    // nullopt means stay. With an active account no location in the table is redirected, whatever
    // its flag.
    EXPECT_EQ(accountRedirect(parsed, false),
              needsOne ? std::optional(u"/accounts"_s) : std::nullopt);
    EXPECT_EQ(accountRedirect(parsed, true), std::nullopt);
  }
}

}  // namespace
}  // namespace zelvo
