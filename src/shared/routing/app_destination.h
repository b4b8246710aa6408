#pragma once

#include <QString>
#include <array>

namespace zelvo {

// The seven destinations of the tab shell, in the shell's order.
enum class AppDestination { home, live, guide, movies, series, favorites, settings };

inline constexpr std::array kAppDestinations{AppDestination::home,    AppDestination::live,
                                             AppDestination::guide,   AppDestination::movies,
                                             AppDestination::series,  AppDestination::favorites,
                                             AppDestination::settings};

// The destination's location: "/home", "/live", …
QString pathOf(AppDestination destination);

}  // namespace zelvo
