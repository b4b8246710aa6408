#pragma once

#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "shared/design/icons/icon_table.h"
#include "shared/routing/app_destination.h"
#include "shared/widgets/navigation/nav_item.h"

namespace zelvo {

class AppLocalizations;

// The destinations on the bottom bar of compact windows, in its order: all but the guide, which
// other screens open by its location.
inline constexpr std::array kPhoneDestinations{AppDestination::home,      AppDestination::live,
                                               AppDestination::movies,    AppDestination::series,
                                               AppDestination::favorites, AppDestination::settings};

// The destinations of the rail's main list, in its order; settings is its trailing item, after
// them.
inline constexpr std::array kRailDestinations{AppDestination::home,   AppDestination::live,
                                              AppDestination::guide,  AppDestination::movies,
                                              AppDestination::series, AppDestination::favorites};

// The destination at a branch index of the router (0 to 6), or none outside that range.
std::optional<AppDestination> destinationAtBranch(int branchIndex);
// The router's branch index of the destination.
int branchIndexOf(AppDestination destination);

// The bottom bar's selected item for the destination: its position on the bar, the guide showing
// as Live TV.
int phoneIndexOf(AppDestination destination);
// The destination of the bar's item at `index`, or none outside the bar.
std::optional<AppDestination> phoneDestinationAt(int index);

// The rail's selected item for the destination: its position among the main items, or the
// trailing Settings item's (6).
int railIndexOf(AppDestination destination);
// The destination of the rail's item at `index`: settings from 6 on, none below 0.
std::optional<AppDestination> railDestinationAt(int index);

// The destination's label: settings reads "Profile" on the bottom bar and "Settings" elsewhere.
enum class LabelPlace { bar, rail };
QString labelOf(AppDestination destination, LabelPlace place, const AppLocalizations& l10n);

// The bottom bar's items (settings with the user icon), the rail's main items and its trailing
// Settings item.
QList<ZvNavItem> phoneItems(const AppLocalizations& l10n);
QList<ZvNavItem> railItems(const AppLocalizations& l10n);
ZvNavItem railTrailingItem(const AppLocalizations& l10n);

// Whether the account-problem view covers the destination: while there is a problem, every
// destination but settings, which stays usable to fix it.
bool problemCovers(bool hasProblem, AppDestination destination);

}  // namespace zelvo
