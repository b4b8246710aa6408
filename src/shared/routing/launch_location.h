#pragma once

#include <QString>

#include "data/session/session.h"
#include "data/settings/app_settings.h"

namespace zelvo {

// Where an account opens: the tab of the start-screen setting ("/home", "/live", "/movies",
// "/series" or "/favorites").
QString startScreenLocation(StartScreen startScreen);

// Where the splash leaves for: "/welcome" for the onboarding pages, "/accounts/add" to add the
// first account, "/accounts" to pick one, and the start screen once an account is active.
QString launchLocation(LaunchTarget target, StartScreen startScreen);

}  // namespace zelvo
