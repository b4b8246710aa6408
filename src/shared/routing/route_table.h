#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

#include "shared/routing/app_destination.h"
#include "shared/routing/location.h"

namespace zelvo {

// The screens a location can open, in the order the router matches them.
enum class RouteName {
  splash,
  welcome,
  accounts,
  addAccount,
  accountSetup,
  shell,
  search,
  movieDetails,
  seriesDetails,
  play,
  playEpisode,
  parentalSettings,
  pin,
  devFoundations,
  devGallery,
  devData,
};

// A location matched to its route, with the decoded path parameters (":id" → "id").
struct RouteMatch {
  RouteName route;
  QHash<QString, QString> parameters;
  // For the shell, the branch the location opens.
  std::optional<AppDestination> destination;
  Location location;

  QString parameter(const QString& name) const { return parameters.value(name); }
};

// The first route whose template matches the whole path, or none (the page-not-found page).
// Templates never match an empty parameter segment.
std::optional<RouteMatch> matchRoute(const Location& location);

// The template of every route, in matching order ("/movie/:id"; a shell branch's path): every
// location the router can open matches one of them.
QStringList routeTemplates();

// Whether the location needs an active account: it starts with a destination's path, "/movie/",
// "/series/", "/search" or "/play/" (a plain prefix test on the path).
bool needsAccount(const Location& location);

// Where the router goes instead of `location`: "/accounts" when the location needs an account
// and none is active; none otherwise. Run before every navigation.
std::optional<QString> accountRedirect(const Location& location, bool hasActiveAccount);

}  // namespace zelvo
