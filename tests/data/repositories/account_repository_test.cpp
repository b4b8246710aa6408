/*
 * Runs the account repository against a real database, an in-memory set of secrets and a clock
 * that moves only when told to. An account is spread over a database row, a secret stored under a
 * key built from its id and, for file accounts, an imported playlist; many tests check that these
 * parts appear and vanish together. Others cover which account is the default or last used, the
 * order of the watched list, and how login details map to stored fields.
 */
#include "data/repositories/account_repository.h"

#include <gtest/gtest.h>

#include <QFile>
#include <chrono>
#include <stdexcept>

#include "core/failure/failure.h"
#include "data/core/ids.h"
#include "data/credentials/credential_store.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/repositories/repository_providers.h"
#include "support/account_rows.h"
#include "support/data_container.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo {
namespace {

XtreamCredentials xtream(const QString& password = u"pw"_s) {
  return XtreamCredentials(u"http://tv.example:8080"_s, u"user"_s, password);
}

// Spells out the key under which credentials are stored, so tests can look for a secret or plant a
// damaged one without going through CredentialStore.
QString secretKeyOf(const QString& id) {
  return u"account."_s + id + u".credentials"_s;
}

// A secret store that cannot be read, as a locked keyring.
class UnreadableSecretStore final : public SecretStore {
 public:
  QCoro::Task<std::optional<QString>> read(QString) override {
    throw std::runtime_error("keyring locked");
    // Never reached, but the co_return makes this function a coroutine. Without it the exception
    // would leave the call itself instead of travelling through the task to whoever awaits it.
    co_return std::nullopt;
  }
  QCoro::Task<> write(QString, QString) override { co_return; }
  QCoro::Task<> remove(QString) override { co_return; }
};

class AccountRepositoryTest : public ::testing::Test {
 protected:
  // Waits for the create to finish, so a failure in it is thrown here and EXPECT_THROW can catch
  // it.
  Account create(const QString& name, std::optional<XtreamAccountInfo> info = std::nullopt) {
    return testing::waitFor(accounts.create(xtream(), AccountKind::xtream, name, std::move(info)));
  }
  template <typename Job>
  auto write(Job job) {
    return testing::waitFor(database.write(std::move(job)));
  }
  template <typename Job>
  auto read(Job job) {
    return testing::waitFor(database.read(std::move(job)));
  }
  // How many rows of each table belong to the account.
  std::vector<qint64> rowsOf(const QString& id) {
    // The id is captured by value because the job may run on another thread.
    return read([id](db::Reader& reader) {
      std::vector<qint64> counts;
      for (const char* table :
           {"accounts", "categories", "channels", "movies", "series", "episodes", "favorites",
            "watch_progress", "epg_programmes", "content_locks"}) {
        // The accounts table identifies the account by its own id; the other tables refer to it
        // through account_id.
        const std::string column = std::string_view(table) == "accounts" ? "id" : "account_id";
        // A table or column name cannot be bound as a parameter, so both are spliced in from the
        // literals above, while the id is bound.
        counts.push_back(reader.queryInt(
            "SELECT COUNT(*) FROM " + std::string(table) + " WHERE " + column + " = ?", {id}));
      }
      return counts;
    });
  }
  // Leaves one row in each catalog table for the account. Together with its accounts row, rowsOf
  // then returns ten ones.
  void fillCatalog(const QString& id) {
    write([id](db::Writer& writer) { testing::fillAccountRows(writer, id); });
  }

  // Must stay the first member: the two references below are initialised from its providers and
  // point to objects it keeps alive.
  testing::DataContainer container;
  ZelvoDatabase& database = container.providers.get(databaseProvider);
  AccountRepository& accounts = container.providers.get(accountRepositoryProvider);
};

TEST_F(AccountRepositoryTest, CreatesTheFirstAccountAsTheDefaultAndTheNextAfterIt) {
  // The clock stands still until advanced, so createdAt and lastUsedAt can be compared with this
  // value exactly.
  const QDateTime now = container.time.clock().now();
  const Account first = create(
      u"  Living room  "_s,
      XtreamAccountInfo{.status = u"Active"_s, .expiresAt = now.addDays(30), .maxConnections = 2});
  container.time.advance(5s);
  const Account second = create(u"Bedroom"_s);

  // Ids are 32 characters long.
  EXPECT_EQ(first.id.size(), 32);
  // The spaces around the name given above are trimmed.
  EXPECT_EQ(first.name, u"Living room"_s);
  EXPECT_EQ(first.kind, AccountKind::xtream);
  EXPECT_EQ(first.displayHost, u"tv.example:8080"_s);
  EXPECT_EQ(first.status, AccountStatus::active);
  EXPECT_EQ(first.expiresAt, now.addDays(30));
  EXPECT_EQ(first.maxConnections, 2);
  EXPECT_TRUE(first.isDefault);
  EXPECT_EQ(first.sortOrder, 0);
  EXPECT_EQ(first.createdAt, now);
  EXPECT_EQ(first.lastUsedAt, now);

  EXPECT_FALSE(second.isDefault);
  EXPECT_EQ(second.sortOrder, 1);
  // Without login info the status is unknown and the expiry empty, not guessed from the kind of
  // account.
  EXPECT_EQ(second.status, AccountStatus::unknown);
  EXPECT_EQ(second.expiresAt, std::nullopt);
  EXPECT_EQ(testing::waitFor(accounts.credentials(second.id)), AccountCredentials(xtream()));
  EXPECT_EQ(testing::waitFor(accounts.defaultAccount())->id, first.id);
}

TEST_F(AccountRepositoryTest, ACreateWhoseRowCannotBeWrittenLeavesNoSecret) {
  // The trigger makes SQLite abort each insert into accounts, which stands for a write that fails,
  // as on a full disk.
  write([](db::Writer& writer) {
    writer.execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON accounts BEGIN SELECT RAISE(ABORT, 'full'); END");
  });
  EXPECT_THROW(create(u"A"_s), ZelvoFailure);
  // A secret left behind here would have no account row through which a user could delete it.
  EXPECT_TRUE(container.secrets->keys().isEmpty());
  EXPECT_TRUE(testing::waitFor(accounts.all()).isEmpty());
}

// Three accounts with sort orders 0, 1 and 2: removing the first passes the default to the second,
// the lowest that remains. The third is filled as well, to show that its rows and its secret are
// left alone.
TEST_F(AccountRepositoryTest, DeletingTheDefaultEmptiesItsRowsAndHandsTheDefaultOn) {
  const Account first = create(u"A"_s);
  const Account second = create(u"B"_s);
  const Account third = create(u"C"_s);
  fillCatalog(first.id);
  fillCatalog(third.id);

  testing::waitFor(accounts.remove(first.id));

  // Ten zeros, one for each table that rowsOf counts, including accounts itself.
  EXPECT_EQ(rowsOf(first.id), std::vector<qint64>(10, 0));
  EXPECT_EQ(rowsOf(third.id), std::vector<qint64>(10, 1));
  const QList<Account> left = testing::waitFor(accounts.all());
  ASSERT_EQ(left.size(), 2);
  EXPECT_TRUE(left[0].isDefault);
  EXPECT_EQ(left[0].id, second.id);
  EXPECT_FALSE(left[1].isDefault);
  EXPECT_FALSE(container.secrets->keys().contains(secretKeyOf(first.id)));
  EXPECT_TRUE(container.secrets->keys().contains(secretKeyOf(third.id)));

  testing::waitFor(accounts.remove(third.id));  // not the default: the default stays
  EXPECT_EQ(testing::waitFor(accounts.defaultAccount())->id, second.id);
  testing::waitFor(accounts.remove(second.id));
  // With no account left there is no default, and asking for it gives an empty optional instead of
  // a failure.
  EXPECT_EQ(testing::waitFor(accounts.defaultAccount()), std::nullopt);
}

TEST_F(AccountRepositoryTest, DeletingAFileAccountRemovesItsImportedPlaylist) {
  PlaylistFiles& files = container.providers.get(playlistFilesProvider);
  const QString path = testing::waitFor(files.importBytes("#EXTM3U\n", u"imported"_s));
  // A file account has a path and no playlist address, so there is no host to display.
  const Account account = testing::waitFor(
      accounts.create(PlaylistCredentials(std::nullopt, path), AccountKind::file, u"F"_s));
  EXPECT_EQ(account.displayHost, std::nullopt);

  testing::waitFor(accounts.remove(account.id));
  EXPECT_FALSE(QFile::exists(path));

  // Already gone: the account still goes.
  const Account again = testing::waitFor(
      accounts.create(PlaylistCredentials(std::nullopt, path), AccountKind::file, u"G"_s));
  testing::waitFor(accounts.remove(again.id));
  EXPECT_TRUE(testing::waitFor(accounts.all()).isEmpty());
}

TEST_F(AccountRepositoryTest, AccountsWithMissingOrDamagedCredentialsCanStillBeDeleted) {
  const Account account = create(u"A"_s);
  // Valid JSON but an array instead of an object, so it cannot be decoded as credentials. Deletion
  // must get past that and still remove the secret.
  testing::waitFor(container.secrets->write(secretKeyOf(account.id), u"[1, 2]"_s));
  testing::waitFor(accounts.remove(account.id));
  EXPECT_TRUE(testing::waitFor(accounts.all()).isEmpty());
  EXPECT_TRUE(container.secrets->keys().isEmpty());

  // No row: the stored credentials go all the same.
  testing::waitFor(
      container.secrets->write(secretKeyOf(u"gone"_s), AccountCredentials(xtream()).encode()));
  testing::waitFor(accounts.remove(u"gone"_s));
  EXPECT_TRUE(container.secrets->keys().isEmpty());
}

// A record damaged in storage, as a later start reads it, still names the imported copy, whose
// stream addresses may carry passwords: the copy goes with the account.
TEST_F(AccountRepositoryTest, DeletingAnAccountWithADamagedRecordRemovesItsImportedPlaylist) {
  PlaylistFiles& files = container.providers.get(playlistFilesProvider);
  // Each record keeps a readable filePath but is damaged in another way, so the path has to be
  // found even where decoding the whole record fails.
  const struct {
    const char* name;
    const char* record;  // %1: the copy's path
  } cases[] = {
      {"a field of the wrong kind",
       R"({"type":"playlist","playlistUrl":null,"filePath":"%1","epgUrl":5,"headerEpgUrls":[]})"},
      {"an unknown type", R"({"type":"m3u8","filePath":"%1"})"},
      {"nothing but the file", R"({"filePath":"%1"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh id and a fresh copy for each case, so nothing from the previous round can satisfy
    // the checks.
    const QString id = newId();
    const QString path = testing::waitFor(files.importBytes("#EXTM3U\n", newId()));
    container.addPlaylistAccount(id);
    // Written straight to the secret store, since CredentialStore deals in well-formed
    // credentials. arg puts the copy's path in place of %1.
    testing::waitFor(
        container.secrets->write(secretKeyOf(id), QString::fromUtf8(c.record).arg(path)));

    testing::waitFor(accounts.remove(id));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(testing::waitFor(accounts.byId(id)), std::nullopt);
    EXPECT_TRUE(container.secrets->keys().isEmpty());
  }
}

// Whether the record names a file must be known before anything goes.
TEST(AccountRepositoryDelete, ARecordThatCannotBeReadStopsItBeforeAnythingIsDeleted) {
  testing::DataContainer container;
  // The override comes before the repository is fetched, because a provider keeps one shared
  // instance and the repository has to be given this store.
  container.providers.override(
      credentialStoreProvider,
      std::make_shared<CredentialStore>(std::make_shared<UnreadableSecretStore>()));
  container.addPlaylistAccount(u"a"_s);
  AccountRepository& accounts = container.providers.get(accountRepositoryProvider);

  EXPECT_THROW(testing::waitFor(accounts.remove(u"a"_s)), ZelvoFailure);
  // The row is still there, so the deletion can be tried again once the secrets can be read.
  EXPECT_TRUE(testing::waitFor(accounts.byId(u"a"_s)).has_value());
}

TEST_F(AccountRepositoryTest, LastUsedPrefersAnyUsedAccountOverOneNeverUsed) {
  const Account a = create(u"A"_s);
  const Account b = create(u"B"_s);
  write([](db::Writer& writer) {
    // Creating an account already stamps lastUsedAt, so it is cleared first. The outer optional is
    // set and the inner one empty, which writes NULL, and the empty condition applies it to both
    // rows.
    writer.update<db::AccountsTable>({.lastUsedAt = std::optional<QDateTime>()}, {});
  });
  // An account is returned even when none has been used.
  EXPECT_EQ(testing::waitFor(accounts.lastUsed())->lastUsedAt, std::nullopt);

  container.time.advance(1min);
  testing::waitFor(accounts.touch(b.id));
  // B now has a time and A has none, so B wins; after the next touch A has the later time and wins
  // instead.
  EXPECT_EQ(testing::waitFor(accounts.lastUsed())->id, b.id);
  container.time.advance(1min);
  testing::waitFor(accounts.touch(a.id));
  EXPECT_EQ(testing::waitFor(accounts.lastUsed())->id, a.id);
  EXPECT_EQ(testing::waitFor(accounts.lastUsed())->lastUsedAt, container.time.clock().now());
}

// A, B and C take sort orders 0, 1 and 2. Once A is removed, D also gets 2, so C and D tie and
// only their creation times decide. The clock is advanced between the creates to keep those times
// apart.
TEST_F(AccountRepositoryTest, WatchAllFollowsEveryChangeInSortThenCreationOrder) {
  const Account a = create(u"A"_s);
  container.time.advance(1s);
  const Account b = create(u"B"_s);
  container.time.advance(1s);
  const Account c = create(u"C"_s);
  testing::waitFor(accounts.remove(a.id));
  container.time.advance(1s);
  const Account d = create(u"D"_s);  // sort order 2 again, created after c
  // Guards the setup: without the tie the test would no longer show that creation time breaks it.
  ASSERT_EQ(d.sortOrder, c.sortOrder);

  auto& watched = container.providers.get(accountsProvider);
  const auto names = [&] {
    // The first result arrives asynchronously, so the optional must be filled before it is
    // dereferenced below.
    testing::waitUntil([&] { return watched.value().has_value(); });
    QStringList list;
    for (const Account& account : *watched.value()) {
      list.append(account.name);
    }
    return list;
  };
  EXPECT_EQ(names(), (QStringList{u"B"_s, u"C"_s, u"D"_s}));

  // Taken before the rename, so that the wait below needs a run that came after it and cannot end
  // on the old list.
  const int runs = watched.runCount();
  testing::waitFor(accounts.rename(c.id, u"  Kitchen "_s));
  ASSERT_TRUE(testing::waitUntil([&] { return watched.runCount() > runs; }));
  EXPECT_EQ(names(), (QStringList{u"B"_s, u"Kitchen"_s, u"D"_s}));

  // An empty name is accepted and stored as it is.
  testing::waitFor(accounts.rename(c.id, u""_s));
  testing::waitFor(accounts.setDefault(d.id));
  // Waits for the state itself and not for a run count, because the two changes above may arrive
  // in one run or in several.
  ASSERT_TRUE(testing::waitUntil([&] { return watched.value()->at(2).isDefault; }));
  // B had become the default when A was removed; setting D must take that away, leaving one
  // default.
  EXPECT_FALSE(watched.value()->at(0).isDefault);
  EXPECT_EQ(watched.value()->at(1).name, u""_s);
  EXPECT_EQ(&container.providers.get(accountsProvider), &watched);
  (void)b;
}

TEST_F(AccountRepositoryTest, StoresTheStatusOfALogin) {
  const Account account = create(u"A"_s);
  const struct {
    QString status;
    AccountStatus stored;
  } cases[] = {
      {u"Active"_s, AccountStatus::active},   {u"EXPIRED"_s, AccountStatus::expired},
      {u"BaNnEd"_s, AccountStatus::disabled}, {u"disabled"_s, AccountStatus::disabled},
      {u"Trial"_s, AccountStatus::unknown},   {u""_s, AccountStatus::unknown},
  };
  // The rows share one account, so each update also has to replace the status left by the row
  // before it. Matching ignores case, "banned" counts as disabled, and words it does not know give
  // unknown.
  for (const auto& c : cases) {
    testing::waitFor(accounts.updateStatus(account.id, {.status = c.status, .maxConnections = 3}));
    const Account stored = *testing::waitFor(accounts.byId(account.id));
    EXPECT_EQ(stored.status, c.stored) << c.status.toStdString();
    EXPECT_EQ(stored.maxConnections, 3);
    // The update names no expiry, and none is stored.
    EXPECT_EQ(stored.expiresAt, std::nullopt);
  }
}

TEST_F(AccountRepositoryTest, AnotherKindOfSourceBringsItsOwnStatus) {
  const QDateTime expiry = container.time.clock().now().addDays(-1);
  const Account account = create(
      u"A"_s, XtreamAccountInfo{.status = u"Expired"_s, .expiresAt = expiry, .maxConnections = 1});
  ASSERT_EQ(account.status, AccountStatus::expired);

  // Passing no info clears the status, expiry and connection limit of the old source, so an
  // Expired mark from the Xtream login does not stick to the playlist.
  testing::waitFor(accounts.updateSource(account.id, AccountKind::m3u, std::nullopt));
  Account stored = *testing::waitFor(accounts.byId(account.id));
  EXPECT_EQ(stored.kind, AccountKind::m3u);
  EXPECT_EQ(stored.status, AccountStatus::unknown);
  EXPECT_EQ(stored.expiresAt, std::nullopt);
  EXPECT_EQ(stored.maxConnections, std::nullopt);

  testing::waitFor(
      accounts.updateSource(account.id, AccountKind::xtream,
                            XtreamAccountInfo{.status = u"Active"_s, .expiresAt = expiry}));
  stored = *testing::waitFor(accounts.byId(account.id));
  EXPECT_EQ(stored.kind, AccountKind::xtream);
  // The expiry lies a day in the past, yet the status stays active: it follows the login's own
  // word and is not worked out from the date.
  EXPECT_EQ(stored.status, AccountStatus::active);
  EXPECT_EQ(stored.expiresAt, expiry);
  EXPECT_EQ(stored.name, u"A"_s);
  // updateSource leaves the name and host alone; the host changes with the credentials, as the
  // next test shows.
  EXPECT_EQ(stored.displayHost, u"tv.example:8080"_s);
}

TEST_F(AccountRepositoryTest, NewCredentialsBringTheirDisplayHost) {
  const Account account = create(u"A"_s);
  testing::waitFor(accounts.updateCredentials(
      account.id, PlaylistCredentials(u"https://lists.example/tv.m3u"_s)));
  // The address has no port, so the host stands alone, unlike "tv.example:8080" for the Xtream
  // login.
  EXPECT_EQ(testing::waitFor(accounts.byId(account.id))->displayHost, u"lists.example"_s);
  testing::waitFor(
      accounts.updateCredentials(account.id, PlaylistCredentials(std::nullopt, u"/x"_s)));
  // Moving to a local file must clear the earlier host, not keep it.
  EXPECT_EQ(testing::waitFor(accounts.byId(account.id))->displayHost, std::nullopt);

  testing::waitFor(accounts.setGuideShift(account.id, -120));
  // Negative shifts are kept with their sign: -120 minutes is two hours back.
  EXPECT_EQ(testing::waitFor(accounts.byId(account.id))->guideShiftMinutes, -120);
}

}  // namespace
}  // namespace zelvo
