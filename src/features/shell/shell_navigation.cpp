/*
 * Translates between destinations and their positions in the router's branches, the phone's bar
 * and the rail, and builds the labelled items for the last two. The destination arrays are the
 * single source of order: items are built by walking the same array that the index functions
 * search, so an item's position and its index agree. Settings is the special case, with its own
 * label and icon on the bar and a place after the list on the rail.
 */
#include "features/shell/shell_navigation.h"

#include <algorithm>
#include <iterator>

#include "shared/l10n/app_localizations.h"

namespace zelvo {

namespace {

// Searches from the front and gives -1 for a destination that is not in the list.
template <std::size_t N>
int positionIn(const std::array<AppDestination, N>& list, AppDestination destination) {
  const auto found = std::find(list.begin(), list.end(), destination);
  return found == list.end() ? -1 : static_cast<int>(std::distance(list.begin(), found));
}

ZvIcons iconOf(AppDestination destination) {
  switch (destination) {
    case AppDestination::home:
      return ZvIcons::home;
    case AppDestination::live:
      return ZvIcons::live;
    case AppDestination::guide:
      return ZvIcons::epg;
    case AppDestination::movies:
      return ZvIcons::film;
    case AppDestination::series:
      return ZvIcons::series;
    case AppDestination::favorites:
      return ZvIcons::heart;
    case AppDestination::settings:
      return ZvIcons::settings;
  }
  // Only a value outside the named destinations gets here.
  return ZvIcons::home;
}

// The bar's own icon where it differs: the user for settings ("Profile").
ZvIcons phoneIconOf(AppDestination destination) {
  return destination == AppDestination::settings ? ZvIcons::user : iconOf(destination);
}

ZvNavItem itemOf(ZvIcons icon, QString label) {
  return ZvNavItem{.icon = static_cast<int>(icon), .label = std::move(label)};
}

}  // namespace

std::optional<AppDestination> destinationAtBranch(int branchIndex) {
  // Checked before the cast below, which would turn a negative index into a huge one.
  if (branchIndex < 0 || branchIndex >= static_cast<int>(kAppDestinations.size())) {
    return std::nullopt;
  }
  return kAppDestinations[static_cast<std::size_t>(branchIndex)];
}

int branchIndexOf(AppDestination destination) {
  return positionIn(kAppDestinations, destination);
}

int phoneIndexOf(AppDestination destination) {
  // The guide selects the live entry on the bar. The mapping is therefore not reversible:
  // phoneDestinationAt() gives live for that index, not the guide.
  return positionIn(kPhoneDestinations,
                    destination == AppDestination::guide ? AppDestination::live : destination);
}

std::optional<AppDestination> phoneDestinationAt(int index) {
  if (index < 0 || index >= static_cast<int>(kPhoneDestinations.size())) {
    return std::nullopt;
  }
  return kPhoneDestinations[static_cast<std::size_t>(index)];
}

// Settings sits one past the rail's list: with n entries at 0 to n - 1, its index is n. A
// destination missing from the list gives -1.
int railIndexOf(AppDestination destination) {
  return destination == AppDestination::settings ? static_cast<int>(kRailDestinations.size())
                                                 : positionIn(kRailDestinations, destination);
}

std::optional<AppDestination> railDestinationAt(int index) {
  if (index < 0) {
    return std::nullopt;
  }
  // The counterpart of railIndexOf(): the index just past the list is settings, and so is any
  // larger one. Only negative indexes give nothing.
  if (index >= static_cast<int>(kRailDestinations.size())) {
    return AppDestination::settings;
  }
  return kRailDestinations[static_cast<std::size_t>(index)];
}

// The place matters for settings alone; the other destinations have the same label on the bar and
// the rail.
QString labelOf(AppDestination destination, LabelPlace place, const AppLocalizations& l10n) {
  switch (destination) {
    case AppDestination::home:
      return l10n.home();
    case AppDestination::live:
      return l10n.liveTv();
    case AppDestination::guide:
      return l10n.guide();
    case AppDestination::movies:
      return l10n.movies();
    case AppDestination::series:
      return l10n.series();
    case AppDestination::favorites:
      return l10n.favorites();
    case AppDestination::settings:
      return place == LabelPlace::bar ? l10n.profile() : l10n.settings();
  }
  return {};
}

// In the order of kPhoneDestinations, so a tapped item's index can go straight to
// phoneDestinationAt().
QList<ZvNavItem> phoneItems(const AppLocalizations& l10n) {
  QList<ZvNavItem> items;
  for (const AppDestination destination : kPhoneDestinations) {
    items.append(itemOf(phoneIconOf(destination), labelOf(destination, LabelPlace::bar, l10n)));
  }
  return items;
}

// Leaves the settings entry to railTrailingItem(), whose index follows the last item here.
QList<ZvNavItem> railItems(const AppLocalizations& l10n) {
  QList<ZvNavItem> items;
  for (const AppDestination destination : kRailDestinations) {
    items.append(itemOf(iconOf(destination), labelOf(destination, LabelPlace::rail, l10n)));
  }
  return items;
}

ZvNavItem railTrailingItem(const AppLocalizations& l10n) {
  return itemOf(ZvIcons::settings, l10n.settings());
}

// Settings stays usable while the account has a problem.
bool problemCovers(bool hasProblem, AppDestination destination) {
  return hasProblem && destination != AppDestination::settings;
}

}  // namespace zelvo
