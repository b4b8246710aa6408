/*
 * Checks the rules behind the shell's navigation without building a window. The first tests map
 * destinations to branch, bar and rail positions and back, and compare the labels and icons in
 * both languages. The last two feed sequences of readings to small watches that remember earlier
 * ones, so the order of the values in a case matters and each case starts with a new watch.
 */
#include "features/shell/shell_navigation.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "features/shell/shell_watches.h"
#include "shared/l10n/app_localizations.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

using Destination = AppDestination;

// Branch and rail positions agree for every destination, but the bar leaves out the guide, so what
// follows it sits one lower: movies is branch 3, rail item 3 and bar item 2.
TEST(ShellNavigationTest, EachDestinationSelectsItsItemOnTheBarAndTheRail) {
  struct Case {
    Destination destination;
    int branch;
    int bar;
    int rail;
  };
  for (const Case& example : std::vector<Case>{
           {Destination::home, 0, 0, 0},
           {Destination::live, 1, 1, 1},
           {Destination::guide, 2, 1, 2},  // the bar has no guide: it highlights Live TV
           {Destination::movies, 3, 2, 3},
           {Destination::series, 4, 3, 4},
           {Destination::favorites, 5, 4, 5},
           {Destination::settings, 6, 5, 6},  // the rail's trailing item
       }) {
    SCOPED_TRACE(pathOf(example.destination).toStdString());
    EXPECT_EQ(branchIndexOf(example.destination), example.branch);
    EXPECT_EQ(destinationAtBranch(example.branch), example.destination);
    EXPECT_EQ(phoneIndexOf(example.destination), example.bar);
    EXPECT_EQ(railIndexOf(example.destination), example.rail);
  }
  // The seven branches are numbered 0 to 6, so -1 and 7 are the nearest values outside on each
  // side, and they give no destination rather than a clamped one.
  EXPECT_EQ(destinationAtBranch(-1), std::nullopt);
  EXPECT_EQ(destinationAtBranch(7), std::nullopt);
}

// The way back from an item is not a full inverse on the bar: the guide highlights item 1, but
// item 1 leads to Live TV. Past the end the two also differ, since index 6 gives nothing on the
// bar and settings on the rail.
TEST(ShellNavigationTest, ItemsLeadToTheirDestinations) {
  struct Case {
    int index;
    std::optional<Destination> bar;
    std::optional<Destination> rail;
  };
  for (const Case& example : std::vector<Case>{
           {-1, std::nullopt, std::nullopt},
           {0, Destination::home, Destination::home},
           {1, Destination::live, Destination::live},
           {2, Destination::movies, Destination::guide},
           {3, Destination::series, Destination::movies},
           {4, Destination::favorites, Destination::series},
           {5, Destination::settings, Destination::favorites},
           {6, std::nullopt, Destination::settings},
           {9, std::nullopt, Destination::settings},  // any trailing item is settings
       }) {
    SCOPED_TRACE(example.index);
    EXPECT_EQ(phoneDestinationAt(example.index), example.bar);
    EXPECT_EQ(railDestinationAt(example.index), example.rail);
  }
}

// Reduces items to their labels in order, so that one comparison covers the texts, their order and
// their number.
QStringList labelsOf(const QList<ZvNavItem>& items) {
  QStringList labels;
  for (const ZvNavItem& item : items) {
    labels.append(item.label);
  }
  return labels;
}

TEST(ShellNavigationTest, TheBarCallsSettingsProfileWithTheUserIconAndTheRailSettings) {
  const AppLocalizationsEn english;
  const QList<ZvNavItem> bar = phoneItems(english);
  EXPECT_EQ(labelsOf(bar), (QStringList{u"Home"_s, u"Live TV"_s, u"Movies"_s, u"Series"_s,
                                        u"Favorites"_s, u"Profile"_s}));
  EXPECT_EQ(bar.last().icon, static_cast<int>(ZvIcons::user));
  EXPECT_EQ(bar.first().icon, static_cast<int>(ZvIcons::home));

  // The rail's list ends with Favorites. Settings is handed out separately by railTrailingItem(),
  // which is why this list has six labels while the rail has seven positions.
  const QList<ZvNavItem> rail = railItems(english);
  EXPECT_EQ(labelsOf(rail), (QStringList{u"Home"_s, u"Live TV"_s, u"Guide"_s, u"Movies"_s,
                                         u"Series"_s, u"Favorites"_s}));
  EXPECT_EQ(rail[2].icon, static_cast<int>(ZvIcons::epg));
  EXPECT_EQ(railTrailingItem(english),
            (ZvNavItem{.icon = static_cast<int>(ZvIcons::settings), .label = u"Settings"_s}));

  const AppLocalizationsAr arabic;
  EXPECT_EQ(phoneItems(arabic).last().label, u"حسابي"_s);
  EXPECT_EQ(railTrailingItem(arabic).label, u"الإعدادات"_s);
  EXPECT_EQ(railItems(arabic)[1].label, u"مباشر"_s);
}

// Without a problem nothing is covered. With one, settings stays open, so the user can still reach
// it while the other destinations are covered.
TEST(ShellNavigationTest, AProblemCoversEveryDestinationButSettings) {
  for (const Destination destination : kAppDestinations) {
    SCOPED_TRACE(pathOf(destination).toStdString());
    EXPECT_FALSE(problemCovers(false, destination));
    EXPECT_EQ(problemCovers(true, destination), destination != Destination::settings);
  }
}

// A reconnect needs an offline reading before the online one. An empty reading means the state is
// not known yet and changes nothing: false, empty, true still reports on the third value. Once
// reported, a second true stays silent until the connection is lost again.
TEST(ReconnectWatchTest, ReportsOnlyAReturnFromOfflineToOnline) {
  struct Case {
    const char* name;
    std::vector<std::optional<bool>> values;
    std::vector<bool> reconnects;
  };
  const std::nullopt_t none = std::nullopt;
  for (const Case& example : std::vector<Case>{
           {"online from the start", {none, true, true}, {false, false, false}},
           {"offline, then back", {true, false, true}, {false, false, true}},
           {"offline at the first check", {false, true}, {false, true}},
           {"a check in between", {false, none, true}, {false, false, true}},
           {"offline twice", {false, false, true, true}, {false, false, true, false}},
       }) {
    SCOPED_TRACE(example.name);
    // A new watch for each case, since a remembered offline reading would leak into the next one.
    ReconnectWatch watch;
    std::vector<bool> reconnects;
    for (const std::optional<bool>& value : example.values) {
      reconnects.push_back(watch.reconnected(value));
    }
    EXPECT_EQ(reconnects, example.reconnects);
  }
}

// The first reading is only a starting point, so 3, 3 announces nothing. After it, a count is
// announced if it is at least one and differs from the last count seen. An empty reading does not
// erase that count, so 3, empty, 3 speaks once, but zero does replace it, so 3, 0, 3 speaks twice.
TEST(NewChannelsWatchTest, AnnouncesNewCountsOfAtLeastOne) {
  struct Case {
    const char* name;
    std::vector<std::optional<qint64>> values;
    std::vector<std::optional<qint64>> announced;
  };
  const std::nullopt_t none = std::nullopt;
  for (const Case& example : std::vector<Case>{
           {"a sync finds 3", {none, none, 3}, {none, none, 3}},
           {"the count when watching starts", {3, 3}, {none, none}},
           {"a later sync finds 3 again", {none, 3, none, 3}, {none, 3, none, none}},
           {"another count", {none, 3, none, 5}, {none, 3, none, 5}},
           {"none, zero or lost channels", {none, 0, -2, none}, {none, none, none, none}},
           {"one after zero", {none, 0, 1}, {none, none, 1}},
           {"the same count after zero", {none, 3, 0, 3}, {none, 3, none, 3}},
       }) {
    SCOPED_TRACE(example.name);
    NewChannelsWatch watch;
    std::vector<std::optional<qint64>> announced;
    for (const std::optional<qint64>& value : example.values) {
      announced.push_back(watch.announce(value));
    }
    EXPECT_EQ(announced, example.announced);
  }
}

}  // namespace
}  // namespace zelvo
