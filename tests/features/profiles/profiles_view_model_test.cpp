#include "features/profiles/profiles_view_model.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/repositories/parental_service.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "data/settings/settings_providers.h"
#include "shared/routing/router.h"
#include "support/data_container.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// The data side as the program wires it over an empty data folder, in English, with three
// accounts "a" (the default), "b" and "c" in this order.
class ProfilesWorld {
 public:
  explicit ProfilesWorld(bool withDefault = true) {
    container.usePreferences();
    change({.localeCode = [] { return std::optional(u"en"_s); }});
    testing::waitFor(database().write([withDefault](db::Writer& writer) {
      const QStringList ids = {u"a"_s, u"b"_s, u"c"_s};
      for (qsizetype index = 0; index < ids.size(); ++index) {
        writer.insert<db::AccountsTable>({.id = ids[index],
                                          .name = ids[index],
                                          .kind = AccountKind::xtream,
                                          .isDefault = withDefault && index == 0,
                                          .sortOrder = index,
                                          .createdAt = QDateTime::fromSecsSinceEpoch(100)});
      }
    }));
  }
  ~ProfilesWorld() {
    // A refresh that opening started runs on by itself; it ends before its services go.
    const SyncController& sync = providers().get(syncControllerProvider);
    testing::waitUntil([&sync] { return sync.inFlight().isEmpty(); });
  }

  void change(const AppSettings::Changes& changes) {
    testing::waitFor(providers().get(appSettingsProvider).update([changes](const AppSettings& now) {
      return now.copyWith(changes);
    }));
  }
  void activate(const QString& id) {
    change({.activeAccountId = [id] { return std::optional(id); }});
  }

  // The screen's view-model once it shows the stored accounts.
  std::unique_ptr<ProfilesViewModel> openScreen() {
    auto screen = std::make_unique<ProfilesViewModel>();
    screen->attach(providers());
    EXPECT_TRUE(testing::waitUntil([&screen] { return screen->tiles()->rowCount() == 3; }));
    return screen;
  }
  Account account(const QString& id) {
    return *testing::waitFor(providers().get(accountRepositoryProvider).byId(id));
  }

  Providers& providers() { return container.providers; }
  ZelvoDatabase& database() { return providers().get(databaseProvider); }
  std::optional<QString> activeId() { return providers().get(activeAccountIdProvider).value(); }
  QString location() { return providers().get(appRouterProvider).location(); }

  testing::DataContainer container;
};

// The ids of the tiles in order, each with "*" when it is the default and "!" when highlighted.
QStringList tilesOf(ProfilesViewModel& screen) {
  QStringList tiles;
  for (const ProfileTile& tile : screen.tiles()->tiles()) {
    tiles.append(tile.id + (tile.isDefault ? u"*"_s : u""_s) + (tile.highlighted ? u"!"_s : u""_s));
  }
  return tiles;
}

TEST(ProfilesViewModel, DeletingTheActiveAccountClearsItAndDeletingAnotherKeepsIt) {
  const struct {
    QString deleted;
    std::optional<QString> activeAfter;
  } cases[] = {{u"b"_s, std::nullopt}, {u"c"_s, u"b"_s}};
  for (const auto& [deleted, activeAfter] : cases) {
    ProfilesWorld world;
    world.activate(u"b"_s);
    const auto screen = world.openScreen();

    testing::waitFor(screen->deleteAccount(world.account(deleted)));
    EXPECT_EQ(world.activeId(), activeAfter) << deleted.toStdString();
    EXPECT_EQ(world.providers().get(appSettingsProvider).settings().activeAccountId(), activeAfter);
    EXPECT_FALSE(testing::waitFor(world.providers().get(accountRepositoryProvider).byId(deleted)));
    ASSERT_TRUE(testing::waitUntil([&] { return screen->tiles()->rowCount() == 2; }));
    EXPECT_FALSE(tilesOf(*screen).contains(deleted));
    EXPECT_EQ(world.location(), u"/"_s) << "the user stays where they are";
  }
}

TEST(ProfilesViewModel, WithAPinSetAddingOrSwitchingAccountsAsksForItFirst) {
  const struct {
    const char* name;
    void (ProfilesViewModel::*act)();
    QString passed;
  } cases[] = {
      {"add", &ProfilesViewModel::addAccount, u"/accounts/add"_s},
      {"switch", &ProfilesViewModel::continueWithHighlighted, u"/home"_s},
  };
  for (const auto& [name, act, passed] : cases) {
    SCOPED_TRACE(name);
    ProfilesWorld world;
    world.activate(u"b"_s);  // the highlighted default is "a"
    ParentalService& parental = world.providers().get(parentalProvider);
    testing::waitFor(parental.setPin(u"1234"_s));
    parental.relock();
    const auto screen = world.openScreen();
    Router& router = world.providers().get(appRouterProvider);

    ((*screen).*act)();
    ASSERT_TRUE(testing::waitUntil([&] { return world.location() == u"/pin"_s; }));
    router.pop(false);
    testing::waitUntil([&] { return world.location() != u"/pin"_s; });
    EXPECT_EQ(world.location(), u"/"_s) << "cancelled: nothing changes";
    EXPECT_EQ(world.activeId(), u"b"_s);

    ((*screen).*act)();
    ASSERT_TRUE(testing::waitUntil([&] { return world.location() == u"/pin"_s; }));
    router.pop(true);
    EXPECT_TRUE(testing::waitUntil([&] { return world.location() == passed; }));

    // While the unlock runs nothing is asked.
    parental.unlock();
    router.go(u"/"_s);
    ((*screen).*act)();
    EXPECT_TRUE(testing::waitUntil([&] { return world.location() == passed; }));
  }
}

TEST(ProfilesViewModel, DeletingTheDefaultMovesTheStarTheHighlightAndTheContinueButton) {
  ProfilesWorld world;
  const auto screen = world.openScreen();
  EXPECT_EQ(tilesOf(*screen), QStringList({u"a*!"_s, u"b"_s, u"c"_s}));
  EXPECT_EQ(screen->continueLabel(), u"Continue with \u2068a\u2069"_s);

  testing::waitFor(screen->deleteAccount(world.account(u"a"_s)));
  ASSERT_TRUE(testing::waitUntil([&] { return screen->tiles()->rowCount() == 2; }));
  EXPECT_EQ(tilesOf(*screen), QStringList({u"b*!"_s, u"c"_s}));
  EXPECT_EQ(screen->continueLabel(), u"Continue with \u2068b\u2069"_s);
}

TEST(ProfilesViewModel, WithoutADefaultHighlightsTheFirstUntilOneIsMadeDefault) {
  ProfilesWorld world(false);
  const auto screen = world.openScreen();
  EXPECT_EQ(tilesOf(*screen), QStringList({u"a!"_s, u"b"_s, u"c"_s}));
  EXPECT_EQ(screen->continueLabel(), u"Continue with \u2068a\u2069"_s);

  testing::waitFor(world.providers().get(accountRepositoryProvider).setDefault(u"c"_s));
  ASSERT_TRUE(testing::waitUntil([&] { return tilesOf(*screen).contains(u"c*!"_s); }));
  EXPECT_EQ(tilesOf(*screen), QStringList({u"a"_s, u"b"_s, u"c*!"_s}));
  EXPECT_EQ(screen->continueLabel(), u"Continue with \u2068c\u2069"_s);
}

TEST(ProfilesViewModel, OpeningSelectsTheAccountAndGoesToTheStartScreen) {
  ProfilesWorld world;
  world.change({.startScreen = StartScreen::movies});
  const auto screen = world.openScreen();

  screen->tapTile(u"c"_s);
  ASSERT_TRUE(testing::waitUntil([&] { return world.location() == u"/movies"_s; }));
  EXPECT_EQ(world.activeId(), u"c"_s);
  EXPECT_EQ(world.account(u"c"_s).lastUsedAt, world.container.time.clock().now());
  EXPECT_FALSE(world.providers().get(appRouterProvider).canPop()) << "the history is replaced";

  world.change({.startScreen = StartScreen::live});
  screen->continueWithHighlighted();
  ASSERT_TRUE(testing::waitUntil([&] { return world.location() == u"/live"_s; }));
  EXPECT_EQ(world.activeId(), u"a"_s);
}

TEST(ProfilesViewModel, OpeningAfterTheScreenWentStillSelectsButDoesNotNavigate) {
  ProfilesWorld world;
  auto screen = world.openScreen();
  auto opening = screen->open(world.account(u"b"_s));
  screen.reset();
  testing::waitFor(std::move(opening));
  EXPECT_EQ(world.activeId(), u"b"_s);
  EXPECT_EQ(world.location(), u"/"_s);
}

TEST(ProfilesViewModel, TheSwitchStoresOpenDefaultOnLaunch) {
  ProfilesWorld world;
  const auto screen = world.openScreen();
  EXPECT_TRUE(screen->openDefaultOnLaunch());
  screen->setOpenDefaultOnLaunch(false);
  EXPECT_FALSE(screen->openDefaultOnLaunch());
  EXPECT_FALSE(world.providers().get(appSettingsProvider).settings().openDefaultOnLaunch());
  screen->setOpenDefaultOnLaunch(true);
  EXPECT_TRUE(world.providers().get(appSettingsProvider).settings().openDefaultOnLaunch());
  world.change({});  // saved after the switch's saves
}

}  // namespace
}  // namespace zelvo
