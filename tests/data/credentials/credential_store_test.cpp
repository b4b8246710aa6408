#include "data/credentials/credential_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>

#include "support/scripted_secret_store.h"
#include "support/wait_for.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

using testing::ScriptedSecretStore;
using testing::StorageError;

class CredentialStoreTest : public ::testing::Test {
 protected:
  std::optional<QString> stored(const QString& accountId) {
    return testing::waitFor(
        secrets->MemorySecretStore::read(u"account."_s + accountId + u".credentials"_s));
  }

  void store(const QString& accountId, const QString& record) {
    testing::waitFor(
        secrets->MemorySecretStore::write(u"account."_s + accountId + u".credentials"_s, record));
  }

  std::optional<AccountCredentials> load(const QString& accountId) {
    return testing::waitFor(credentials.load(accountId));
  }

  const AccountCredentials xtream = XtreamCredentials(u"http://host"_s, u"u"_s, u"p"_s);
  const AccountCredentials playlist = PlaylistCredentials(u"http://l/tv.m3u"_s);
  std::shared_ptr<ScriptedSecretStore> secrets = std::make_shared<ScriptedSecretStore>();
  CredentialStore credentials{secrets};
};

TEST_F(CredentialStoreTest, SavesTheEncodedRecordUnderTheAccountKey) {
  const XtreamCredentials typed(u"  HoSt.Example:8080/player_api.php?x=1 "_s, u"u"_s, u"p"_s);
  testing::waitFor(credentials.save(u"a1"_s, typed));
  EXPECT_EQ(stored(u"a1"_s),
            uR"({"type":"xtream","serverUrl":"http://host.example:8080","username":"u",)"
            uR"("password":"p","epgUrl":null})"_s);
  EXPECT_EQ(load(u"a1"_s), AccountCredentials(typed));
  EXPECT_EQ(secrets->reads, 0);
}

TEST_F(CredentialStoreTest, LoadReadsAStoredRecordOnceAndThenUsesTheCache) {
  store(u"a1"_s, playlist.encode());
  for (int time = 0; time < 3; ++time) {
    EXPECT_EQ(load(u"a1"_s), playlist) << time;
  }
  EXPECT_EQ(secrets->reads, 1);
}

TEST_F(CredentialStoreTest, MissingAndUnusableRecordsLoadAsNoneAndAreReadAgain) {
  const QString unusable[] = {
      u"not json"_s,
      uR"({"type":"m3u"})"_s,
      uR"({"type":"xtream","serverUrl":"http://h:x","username":"u","password":"p"})"_s,
  };
  EXPECT_EQ(load(u"missing"_s), std::nullopt);
  EXPECT_EQ(load(u"missing"_s), std::nullopt);
  EXPECT_EQ(secrets->reads, 2);
  for (const QString& record : unusable) {
    secrets->reads = 0;
    store(u"a1"_s, record);
    EXPECT_EQ(load(u"a1"_s), std::nullopt) << record.toStdString();
    EXPECT_EQ(load(u"a1"_s), std::nullopt) << record.toStdString();
    EXPECT_EQ(secrets->reads, 2) << record.toStdString();
  }
}

TEST_F(CredentialStoreTest, LoadFailsForRecordsOfTheWrongShape) {
  store(u"array"_s, u"[]"_s);
  store(u"field"_s, uR"({"type":"xtream","serverUrl":"http://h","username":"u"})"_s);
  EXPECT_THROW(load(u"array"_s), CredentialTypeError);
  EXPECT_THROW(load(u"field"_s), CredentialTypeError);
}

TEST_F(CredentialStoreTest, SaveReplacesTheCachedCredentials) {
  testing::waitFor(credentials.save(u"a1"_s, xtream));
  testing::waitFor(credentials.save(u"a1"_s, playlist));
  EXPECT_EQ(load(u"a1"_s), playlist);
  EXPECT_EQ(stored(u"a1"_s), playlist.encode());
  EXPECT_EQ(secrets->reads, 0);
}

TEST_F(CredentialStoreTest, RemoveDropsTheCacheAndTheRecord) {
  testing::waitFor(credentials.save(u"a1"_s, xtream));
  testing::waitFor(credentials.save(u"a2"_s, playlist));
  testing::waitFor(credentials.remove(u"a1"_s));
  EXPECT_EQ(stored(u"a1"_s), std::nullopt);
  EXPECT_EQ(load(u"a1"_s), std::nullopt);
  EXPECT_EQ(load(u"a2"_s), playlist);
  testing::waitFor(credentials.remove(u"never-saved"_s));
}

TEST_F(CredentialStoreTest, StorageFailuresPropagate) {
  testing::waitFor(credentials.save(u"a1"_s, xtream));

  // A failed write leaves the cache as it was.
  secrets->failWrites = true;
  EXPECT_THROW(testing::waitFor(credentials.save(u"a1"_s, playlist)), StorageError);
  EXPECT_EQ(load(u"a1"_s), xtream);
  EXPECT_EQ(secrets->reads, 0);

  // A failed remove has already dropped the cache entry; the record is still stored.
  secrets->failRemoves = true;
  EXPECT_THROW(testing::waitFor(credentials.remove(u"a1"_s)), StorageError);
  EXPECT_EQ(load(u"a1"_s), xtream);
  EXPECT_EQ(secrets->reads, 1);

  secrets->failReads = true;
  EXPECT_THROW(load(u"a2"_s), StorageError);
}

}  // namespace
}  // namespace zelvo
