/*
 * Decides which screen a location opens and whether it may open without an active account.
 * matchRoute() tries the templates of one constant table in order and returns the first fit with
 * its decoded parameters. The account check does not use the table: it tests the start of the
 * path, so it also answers for paths that match no template.
 */
#include "shared/routing/route_table.h"

#include <QStringList>
#include <array>
#include <string_view>

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

struct RouteTemplate {
  std::u16string_view pattern;
  RouteName route;
  std::optional<AppDestination> destination = std::nullopt;
};

// The route table in matching order; the shell's branches stand where the shell stands.
constexpr std::array kRouteTable{
    RouteTemplate{u"/", RouteName::splash},
    RouteTemplate{u"/welcome", RouteName::welcome},
    RouteTemplate{u"/accounts", RouteName::accounts},
    RouteTemplate{u"/accounts/add", RouteName::addAccount},
    RouteTemplate{u"/accounts/setup/:id", RouteName::accountSetup},
    RouteTemplate{u"/home", RouteName::shell, AppDestination::home},
    RouteTemplate{u"/live", RouteName::shell, AppDestination::live},
    RouteTemplate{u"/guide", RouteName::shell, AppDestination::guide},
    RouteTemplate{u"/movies", RouteName::shell, AppDestination::movies},
    RouteTemplate{u"/series", RouteName::shell, AppDestination::series},
    RouteTemplate{u"/favorites", RouteName::shell, AppDestination::favorites},
    RouteTemplate{u"/settings", RouteName::shell, AppDestination::settings},
    RouteTemplate{u"/search", RouteName::search},
    RouteTemplate{u"/movie/:id", RouteName::movieDetails},
    RouteTemplate{u"/series/:id", RouteName::seriesDetails},
    RouteTemplate{u"/play/:kind/:id", RouteName::play},
    RouteTemplate{u"/play/episode/:series/:id", RouteName::playEpisode},
    RouteTemplate{u"/settings/parental", RouteName::parentalSettings},
    RouteTemplate{u"/pin", RouteName::pin},
    RouteTemplate{u"/dev/foundations", RouteName::devFoundations},
    RouteTemplate{u"/dev/gallery", RouteName::devGallery},
    RouteTemplate{u"/dev/data", RouteName::devData},
};

QStringView viewOf(std::u16string_view text) {
  return QStringView(text.data(), qsizetype(text.size()));
}

// Template and location must have equally many segments, so "/play/episode/3/9" with four never
// fits "/play/:kind/:id" with three. The template "/" has no parts and fits the root, whose
// segment list is empty.
std::optional<QHash<QString, QString>> matchTemplate(QStringView pattern,
                                                     const Location& location) {
  QList<QStringView> parts = pattern.split(u'/', Qt::SkipEmptyParts);
  if (parts.size() != location.segments().size()) {
    return std::nullopt;
  }
  QHash<QString, QString> parameters;
  for (qsizetype index = 0; index < parts.size(); ++index) {
    const QStringView part = parts[index];
    // A parameter takes the decoded segment, so "/movie/a%2Fb" gives id "a/b". A literal part is
    // compared with the segment as written, so a percent-encoded spelling of "movie" does not
    // match.
    if (part.startsWith(u':')) {
      // "/movie/" has a second, empty segment, and an empty identifier is no match.
      if (location.segments()[index].isEmpty()) {
        return std::nullopt;
      }
      parameters.insert(part.sliced(1).toString(), location.segments()[index]);
    } else if (location.rawSegments()[index] != part) {
      return std::nullopt;
    }
  }
  return parameters;
}

}  // namespace

std::optional<RouteMatch> matchRoute(const Location& location) {
  for (const RouteTemplate& entry : kRouteTable) {
    if (auto parameters = matchTemplate(viewOf(entry.pattern), location)) {
      return RouteMatch{.route = entry.route,
                        .parameters = std::move(*parameters),
                        .destination = entry.destination,
                        .location = location};
    }
  }
  return std::nullopt;
}

QStringList routeTemplates() {
  QStringList templates;
  for (const RouteTemplate& entry : kRouteTable) {
    templates.append(viewOf(entry.pattern).toString());
  }
  return templates;
}

bool needsAccount(const Location& location) {
  const QString& path = location.path();
  for (const AppDestination destination : kAppDestinations) {
    // A plain prefix: "/settings/parental" needs an account through "/settings", and so would
    // "/homepage" through "/home". "/movie/7" is not covered by "/movies", hence the list below.
    if (path.startsWith(pathOf(destination))) {
      return true;
    }
  }
  for (const QStringView prefix : {u"/movie/", u"/series/", u"/search", u"/play/"}) {
    if (path.startsWith(prefix)) {
      return true;
    }
  }
  return false;
}

std::optional<QString> accountRedirect(const Location& location, bool hasActiveAccount) {
  // "/accounts" matches none of the prefixes, so the redirect target is not itself redirected.
  if (hasActiveAccount || !needsAccount(location)) {
    return std::nullopt;
  }
  return u"/accounts"_s;
}

}  // namespace zelvo
