/*
 * Maps each tab of the shell to its path, which the route table and the router use to recognise
 * and name tabs.
 */
#include "shared/routing/app_destination.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

QString pathOf(AppDestination destination) {
  switch (destination) {
    case AppDestination::home:
      return u"/home"_s;
    case AppDestination::live:
      return u"/live"_s;
    case AppDestination::guide:
      return u"/guide"_s;
    case AppDestination::movies:
      return u"/movies"_s;
    case AppDestination::series:
      return u"/series"_s;
    case AppDestination::favorites:
      return u"/favorites"_s;
    case AppDestination::settings:
      return u"/settings"_s;
  }
  // Reached only by a value outside the enum.
  return {};
}

}  // namespace zelvo
