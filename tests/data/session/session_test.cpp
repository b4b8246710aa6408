/*
 * Checks how the program picks, switches and drops the active account. Each test builds a world of
 * its own, writes account rows and settings into it, calls the session and reads settings, rows
 * and parental lock back. The active id lives in the settings and the account in the database, so
 * the two change at different moments; the provider tests look at what is given out in between.
 * Calls are coroutines, and a test waits for each one unless it wants to look at the state midway.
 */
#include "data/session/session.h"

#include <gtest/gtest.h>

#include <QDir>
#include <chrono>

#include "core/failure/failure.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "data/settings/settings_providers.h"
#include "support/data_container.h"
#include "support/file_contents.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo {
namespace {

// An account row as the launch decision sees it.
struct StoredAccount {
  QString id;
  // At most one row per test sets this; the launch tests show it winning over a later use.
  bool isDefault = false;
  // Absent for an account that was never used.
  std::optional<qint64> lastUsedAt;  // seconds
};

// The data side as the program wires it, with preferences, and what the session tests need of it.
class SessionWorld {
 public:
  // Preferences are switched on before any accessor below asks the container for a provider.
  SessionWorld() { container.usePreferences(); }

  // Writes straight to the table, so tests can choose the default mark and last use freely. The
  // list order becomes the sort order, the creation time is equal for all, and the name repeats
  // the id, which the provider tests use to recognise a row.
  void store(const QList<StoredAccount>& accounts) {
    testing::waitFor(database().write([accounts](db::Writer& writer) {
      qint64 order = 0;
      for (const StoredAccount& account : accounts) {
        writer.insert<db::AccountsTable>(
            {.id = account.id,
             .name = account.id,
             .kind = AccountKind::m3u,
             .isDefault = account.isDefault,
             .sortOrder = order++,
             .createdAt = QDateTime::fromSecsSinceEpoch(100),
             .lastUsedAt = account.lastUsedAt
                               ? std::optional(QDateTime::fromSecsSinceEpoch(*account.lastUsedAt))
                               : std::nullopt});
      }
    }));
  }
  // Replaces only the fields named in `changes`; the update starts from the current settings, so
  // the others keep their values.
  void change(const AppSettings::Changes& changes) {
    testing::waitFor(settings().update(
        [changes](const AppSettings& current) { return current.copyWith(changes); }));
  }
  // The tests compare this with the order in which the rows were stored.
  QStringList accountIds() {
    QStringList ids;
    for (const Account& account : testing::waitFor(accounts().all())) {
      ids.append(account.id);
    }
    return ids;
  }

  ZelvoDatabase& database() { return container.providers.get(databaseProvider); }
  AccountRepository& accounts() { return container.providers.get(accountRepositoryProvider); }
  AppSettingsController& settings() { return container.providers.get(appSettingsProvider); }
  const AppSettings& current() { return settings().settings(); }
  Session& session() { return container.providers.get(sessionProvider); }
  ParentalService& parental() { return container.providers.get(parentalProvider); }

  testing::DataContainer container;
};

// A nullable setting has three cases: a field left out keeps its value, a function returning text
// sets it, and a function returning nothing clears it. A null pointer gives the last one. The
// lambda keeps only the pointer, so the text must outlive it, as literals do.
AppSettings::NullableText textOrNone(const char* value) {
  return [value] {
    return value != nullptr ? std::optional<QString>(QString::fromUtf8(value)) : std::nullopt;
  };
}

// Takes the same path as the value written, so a null in the table means "none" both before and
// after.
std::optional<QString> idOrNone(const char* value) {
  return textOrNone(value)();
}

// The rows together show the order of the decision. Temporary accounts go first. With no account
// left, the target is onboarding or adding an account; with one left, it is the profiles or home.
// For home the default account wins, then the one used last.
TEST(SessionLaunch, DecidesTheTargetFromTheAccountsAndTheSettings) {
  const struct {
    const char* name;
    QList<StoredAccount> accounts;
    // Matters only when no account is left: "one never used" has it false and still goes home.
    bool onboardingDone;
    // When false, the launch stops at the profiles and leaves the active id alone, even "x", which
    // has no row. The id is cleared only if its account was temporary and has been deleted.
    bool openDefault;
    // Removed before the choice is made: in "another is temporary", b is active and was used
    // later, but a is opened.
    QStringList temporary;
    const char* activeBefore;
    LaunchTarget target;
    const char* activeAfter;
    QStringList left;
  } cases[] = {
      {"nothing yet", {}, false, true, {}, nullptr, LaunchTarget::onboarding, nullptr, {}},
      {"onboarded", {}, true, true, {}, nullptr, LaunchTarget::addAccount, nullptr, {}},
      {"the default",
       {{u"a"_s, false, 50}, {u"b"_s, true, 10}},
       true,
       true,
       {},
       nullptr,
       LaunchTarget::home,
       "b",
       {u"a"_s, u"b"_s}},
      {"the last used",
       {{u"a"_s, false, std::nullopt}, {u"b"_s, false, 10}, {u"c"_s, false, 20}},
       true,
       true,
       {},
       nullptr,
       LaunchTarget::home,
       "c",
       {u"a"_s, u"b"_s, u"c"_s}},
      {"one never used",
       {{u"a"_s, false, std::nullopt}},
       false,
       true,
       {},
       nullptr,
       LaunchTarget::home,
       "a",
       {u"a"_s}},
      {"profiles",
       {{u"a"_s, true, 10}},
       true,
       false,
       {},
       "x",
       LaunchTarget::profiles,
       "x",
       {u"a"_s}},
      {"the active one is temporary",
       {{u"a"_s, true, 10}, {u"b"_s, false, 20}},
       true,
       false,
       {u"a"_s},
       "a",
       LaunchTarget::profiles,
       nullptr,
       {u"b"_s}},
      {"another is temporary",
       {{u"a"_s, true, 10}, {u"b"_s, false, 20}},
       true,
       true,
       {u"b"_s},
       "b",
       LaunchTarget::home,
       "a",
       {u"a"_s}},
      {"the only one is temporary",
       {{u"a"_s, true, 10}},
       false,
       true,
       {u"a"_s},
       "a",
       LaunchTarget::onboarding,
       nullptr,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each case, so no rows or settings carry over.
    SessionWorld world;
    world.store(c.accounts);
    world.change({.onboardingDone = c.onboardingDone,
                  .activeAccountId = textOrNone(c.activeBefore),
                  .openDefaultOnLaunch = c.openDefault,
                  .temporaryAccountIds = c.temporary});

    EXPECT_EQ(testing::waitFor(world.session().launchTarget()), c.target);
    EXPECT_EQ(world.current().activeAccountId(), idOrNone(c.activeAfter));
    // Holds for every row because each temporary account here can be deleted; the next test covers
    // one that cannot.
    EXPECT_TRUE(world.current().temporaryAccountIds().isEmpty());
    EXPECT_EQ(world.accountIds(), c.left);
  }
}

TEST(SessionLaunch, ATemporaryAccountThatCannotBeDeletedIsSkippedAndTriedAgainNextTime) {
  SessionWorld world;
  // The stuck account is the default, the last used and the active one, so it would win on every
  // count if it were not skipped.
  world.store({{u"stuck"_s, true, 30}, {u"gone"_s, false, 20}, {u"kept"_s, false, 10}});
  world.change({.activeAccountId = textOrNone("stuck"),
                .temporaryAccountIds = QStringList{u"stuck"_s, u"gone"_s}});
  // The trigger makes SQLite abort the deletion of this one row, while "gone" can still be
  // deleted. One failure must not stop the others.
  testing::waitFor(world.database().write([](db::Writer& writer) {
    writer.execute(
        "CREATE TRIGGER locked BEFORE DELETE ON accounts WHEN old.id = 'stuck' "
        "BEGIN SELECT RAISE(ABORT, 'locked'); END");
  }));

  EXPECT_EQ(testing::waitFor(world.session().launchTarget()), LaunchTarget::home);
  EXPECT_EQ(world.current().activeAccountId(), u"kept"_s);
  // Only the id whose deletion failed stays listed, which is what makes the next launch try again.
  EXPECT_EQ(world.current().temporaryAccountIds(), QStringList{u"stuck"_s});
  EXPECT_EQ(world.accountIds(), (QStringList{u"stuck"_s, u"kept"_s}));

  testing::waitFor(
      world.database().write([](db::Writer& writer) { writer.execute("DROP TRIGGER locked"); }));
  // With the trigger gone, the second launch deletes the leftover row and empties the list.
  EXPECT_EQ(testing::waitFor(world.session().launchTarget()), LaunchTarget::home);
  EXPECT_TRUE(world.current().temporaryAccountIds().isEmpty());
  EXPECT_EQ(world.accountIds(), QStringList{u"kept"_s});
}

TEST(SessionSelect, MarksTheAccountUsedMakesItActiveAndRelocks) {
  SessionWorld world;
  world.store({{u"a"_s, true, 10}});
  testing::waitFor(world.parental().setPin(u"1234"_s));
  // Setting a PIN leaves the lock open. Without that, the check for relocking below would prove
  // nothing.
  ASSERT_TRUE(world.parental().isUnlocked());

  // Moves the clock off its start, so the stored time has to come from the moment of the
  // selection.
  world.container.time.advance(1min);
  testing::waitFor(world.session().select(u"a"_s));
  EXPECT_EQ(world.current().activeAccountId(), u"a"_s);
  EXPECT_EQ(testing::waitFor(world.accounts().byId(u"a"_s))->lastUsedAt,
            world.container.time.clock().now());
  EXPECT_FALSE(world.parental().isUnlocked());
  // Relocking ends the unlock but keeps the PIN.
  EXPECT_TRUE(testing::waitFor(world.parental().hasPin()));

  // An id without a row is still stored, and names no account.
  testing::waitFor(world.session().select(u"nobody"_s));
  EXPECT_EQ(world.current().activeAccountId(), u"nobody"_s);
}

// The new account is active from the moment its id is published, saved or not: the unlock of the
// account before must not reach it.
TEST(SessionSelect, RelocksAlsoWhenTheSettingsCannotBeSaved) {
  SessionWorld world;
  world.store({{u"a"_s, true, 10}});
  testing::waitFor(world.parental().setPin(u"1234"_s));
  ASSERT_TRUE(world.parental().isUnlocked());
  // A folder where the preferences file goes makes every save of the settings fail.
  ASSERT_TRUE(QDir().mkpath(QDir(world.container.supportFolder()).filePath(u"preferences.json"_s)));

  // The error has to reach the caller, yet the id is already active in memory and the lock already
  // closed. Relocking only after a successful save would leave the new account unlocked.
  EXPECT_THROW(testing::waitFor(world.session().select(u"a"_s)), std::runtime_error);
  EXPECT_EQ(world.current().activeAccountId(), u"a"_s);
  EXPECT_FALSE(world.parental().isUnlocked());
}

// Removing the active account leaves none active; the remaining one is not moved up in its place.
// The PIN goes only when no account is left for it to guard.
TEST(SessionRemove, TheLastAccountTakesThePinWithItAndAnyOtherLeavesIt) {
  const struct {
    const char* name;
    QList<StoredAccount> stored;
    QString removed;
    std::optional<QString> activeAfter;
    bool pinAfter;
  } cases[] = {
      {"the active one of two", {{u"a"_s, true, 10}, {u"b"_s}}, u"a"_s, std::nullopt, true},
      {"another than the active one", {{u"a"_s, true, 10}, {u"b"_s}}, u"b"_s, u"a"_s, true},
      {"the only one", {{u"a"_s, true, 10}}, u"a"_s, std::nullopt, false},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.name);
    SessionWorld world;
    world.store(entry.stored);
    world.change({.activeAccountId = textOrNone("a")});
    // Set in every case, so a missing PIN afterwards can only come from the removal.
    testing::waitFor(world.parental().setPin(u"1234"_s));

    testing::waitFor(world.session().remove(entry.removed));
    EXPECT_FALSE(world.accountIds().contains(entry.removed));
    EXPECT_EQ(world.current().activeAccountId(), entry.activeAfter);
    EXPECT_EQ(testing::waitFor(world.parental().hasPin()), entry.pinAfter);
  }
}

TEST(SessionProviders, TheActiveAccountFollowsTheIdAndTheRow) {
  SessionWorld world;
  world.store({{u"a"_s, true, 10}, {u"b"_s, false, 20}});
  auto& activeId = world.container.providers.get(activeAccountIdProvider);
  auto& active = world.container.providers.get(activeAccountProvider);
  QList<std::optional<QString>> ids;
  QObject context;
  // The watcher is called at once with the current value, which accounts for the leading empty
  // entry in the expected list.
  activeId.watch(&context, [&](const std::optional<QString>& id) { ids.append(id); });
  const auto nameOfActive = [&]() -> std::optional<QString> {
    return active.value() ? std::optional(active.value()->name) : std::nullopt;
  };

  testing::waitFor(world.session().select(u"a"_s));
  // The id changes first and the row is read afterwards, so the test waits for the account instead
  // of checking it directly.
  ASSERT_TRUE(testing::waitUntil([&] { return nameOfActive() == u"a"_s; }));
  world.change({.theme = PlayerTheme::amoled});  // another setting: the id does not change
  testing::waitFor(world.accounts().rename(u"a"_s, u"Living room"_s));
  ASSERT_TRUE(testing::waitUntil([&] { return nameOfActive() == u"Living room"_s; }));

  testing::waitFor(world.session().select(u"b"_s));
  ASSERT_TRUE(testing::waitUntil([&] { return nameOfActive() == u"b"_s; }));
  // Goes through the repository and not the session, so only the row disappears. The id in the
  // settings stays "b", while the active account becomes none.
  testing::waitFor(world.accounts().remove(u"b"_s));
  ASSERT_TRUE(testing::waitUntil([&] { return !active.value().has_value(); }));

  testing::waitFor(world.session().select(u"a"_s));
  ASSERT_TRUE(testing::waitUntil([&] { return active.value().has_value(); }));
  testing::waitFor(world.session().clear());
  // No waiting is needed here: without an id there is no row to read, so both are empty as soon as
  // `clear` has finished.
  EXPECT_EQ(activeId.value(), std::nullopt);
  EXPECT_EQ(active.value(), std::nullopt);
  // Five entries: the start, three selections and the clearing. The theme change, the renaming and
  // the deleted row add none, since the id stayed the same through them.
  EXPECT_EQ(ids,
            (QList<std::optional<QString>>{std::nullopt, u"a"_s, u"b"_s, u"a"_s, std::nullopt}));
}

// Between a change of id and the read of the new row, the row of the account before is never
// given out as the active one.
TEST(SessionProviders, TheActiveAccountIsNoneWhileTheNextRowIsRead) {
  SessionWorld world;
  world.store({{u"a"_s, true, 10}, {u"b"_s, false, 20}});
  auto& active = world.container.providers.get(activeAccountProvider);
  QList<std::optional<QString>> heard;
  QObject context;
  active.watch(&context, [&](const std::optional<Account>& account) {
    heard.append(account ? std::optional(account->id) : std::nullopt);
  });

  world.change({.activeAccountId = textOrNone("a")});
  ASSERT_TRUE(testing::waitUntil([&] { return active.value().has_value(); }));
  // Deliberately not awaited yet: the new id is published before the save finishes, and the next
  // check looks at exactly that gap.
  auto switching = world.settings().update([](const AppSettings& settings) {
    return settings.copyWith({.activeAccountId = textOrNone("b")});
  });
  EXPECT_EQ(active.value(), std::nullopt) << "the id is b already, its row not yet read";
  testing::waitFor(std::move(switching));
  ASSERT_TRUE(testing::waitUntil([&] { return active.value().has_value(); }));
  // The second empty entry is the gap between the accounts. Without it a listener would go on
  // showing a under the id of b.
  EXPECT_EQ(heard, (QList<std::optional<QString>>{std::nullopt, u"a"_s, std::nullopt, u"b"_s}));
}

TEST(SessionProviders, APasswordIsStoredNowhereButInTheSecretStore) {
  SessionWorld world;
  // An unusual text, so finding it in a file can hardly be chance. It is kept as bytes because the
  // files are searched raw.
  const QByteArray password = "s3cret-Pa55";
  const Account account = testing::waitFor(world.accounts().create(
      XtreamCredentials(u"http://tv.example"_s, u"user"_s, QString::fromLatin1(password)),
      AccountKind::xtream, u"Home"_s));
  // Selecting and touching write to the settings and the row once more, so the files are searched
  // after those saves too.
  testing::waitFor(world.session().select(account.id));
  testing::waitFor(world.accounts().touch(account.id));

  const QDir support(world.container.supportFolder());
  // The write-ahead log is searched as well, since SQLite may hold recent rows there before they
  // reach the main file.
  for (const QString& name : {u"zelvo.sqlite"_s, u"zelvo.sqlite-wal"_s, u"preferences.json"_s}) {
    // A file that is not there would pass the search without proving anything, so its presence is
    // checked first.
    ASSERT_TRUE(support.exists(name)) << name.toStdString();
    EXPECT_FALSE(testing::readFileContents(support.filePath(name)).contains(password))
        << name.toStdString();
  }
}

}  // namespace
}  // namespace zelvo
