/*
 * Chooses the first location to open from the launch target and the start-screen setting. The
 * setting matters only for the home target, where it becomes a tab and then that tab's path
 * through pathOf().
 */
#include "shared/routing/launch_location.h"

#include "shared/routing/app_destination.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// The guide and settings tabs have no start-screen value, so they are never chosen here. A value
// outside the enum opens home.
AppDestination destinationOf(StartScreen startScreen) {
  switch (startScreen) {
    case StartScreen::home:
      return AppDestination::home;
    case StartScreen::live:
      return AppDestination::live;
    case StartScreen::movies:
      return AppDestination::movies;
    case StartScreen::series:
      return AppDestination::series;
    case StartScreen::favorites:
      return AppDestination::favorites;
  }
  return AppDestination::home;
}

}  // namespace

QString startScreenLocation(StartScreen startScreen) {
  return pathOf(destinationOf(startScreen));
}

QString launchLocation(LaunchTarget target, StartScreen startScreen) {
  switch (target) {
    case LaunchTarget::onboarding:
      return u"/welcome"_s;
    case LaunchTarget::addAccount:
      return u"/accounts/add"_s;
    case LaunchTarget::profiles:
      return u"/accounts"_s;
    case LaunchTarget::home:
      return startScreenLocation(startScreen);
  }
  return startScreenLocation(startScreen);
}

}  // namespace zelvo
