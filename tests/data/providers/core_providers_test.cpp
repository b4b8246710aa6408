/*
 * Checks what the core providers hand out when the platform folders point into a temporary
 * directory. Repeated requests must return the same object, and the database must create its file
 * only when the first statement runs. The remaining tests read the permission bits of the support
 * folder and of the SQLite files, both for a fresh start and for files left by an earlier run.
 */
#include "data/providers/core_providers.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "data/credentials/memory_secret_store.h"
#include "support/file_modes.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

using testing::modeOf;
using testing::UsualUmask;

class CoreProvidersTest : public ::testing::Test {
 protected:
  // The override is in place before a test asks for the database, so its file lands in the
  // temporary folder. The support folder itself is not created here.
  CoreProvidersTest() {
    providers.override(platformFoldersProvider,
                       std::make_shared<PlatformFolders>(PlatformFolders{
                           .applicationSupport = folder.filePath(u"support/zelvo"_s),
                           .temporary = folder.path(),
                       }));
  }

  // Declared before providers and therefore destroyed after it: the objects that use the folder go
  // first, then the folder is deleted.
  QTemporaryDir folder;
  Providers providers;
};

TEST_F(CoreProvidersTest, EachProviderGivesOneSharedInstance) {
  // Keeps the credential store on memory, away from the platform's own secret storage.
  providers.override(secretStoreProvider,
                     std::shared_ptr<SecretStore>(std::make_shared<MemorySecretStore>()));
  EXPECT_EQ(&providers.get(databaseProvider), &providers.get(databaseProvider));
  EXPECT_EQ(&providers.get(httpClientProvider), &providers.get(httpClientProvider));
  EXPECT_EQ(&providers.get(credentialStoreProvider), &providers.get(credentialStoreProvider));
  // share and get must lead to the same object, whether the caller takes ownership or a reference.
  EXPECT_EQ(providers.share(secretStoreProvider).get(), &providers.get(secretStoreProvider));
}

TEST_F(CoreProvidersTest, TheDatabaseIsMadeAtOnceAndOpensZelvoSqliteOnItsFirstQuery) {
  ZelvoDatabase& database = providers.get(databaseProvider);
  const QString file = folder.filePath(u"support/zelvo/zelvo.sqlite"_s);
  EXPECT_FALSE(QFileInfo::exists(file)) << "nothing is opened before the first statement";

  // The first read opens the file and sets up the schema, so the table count is already complete
  // when the query runs.
  const qint64 tables = testing::waitFor(database.read([](db::Reader& reader) {
    return reader.queryInt("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'");
  }));
  EXPECT_EQ(tables, db::kTableCount);
  EXPECT_TRUE(QFileInfo::exists(file));
}

// The database holds stream addresses that may carry passwords: no other user may read it.
TEST_F(CoreProvidersTest, TheSupportFolderAndTheDatabaseFilesAreTheOwnersAlone) {
  // While this is in scope a plain new file gets mode 0644, as the next test asserts, so a 0600
  // result has to come from the database code.
  const UsualUmask usualUmask;
  ZelvoDatabase& database = providers.get(databaseProvider);
  // A write is needed so that the -wal and -shm files exist when their modes are read.
  testing::waitFor(database.write([](db::Writer& writer) {
    writer.insert<db::AccountsTable>({.id = u"a"_s,
                                      .name = u"A"_s,
                                      .kind = AccountKind::m3u,
                                      .createdAt = QDateTime::fromSecsSinceEpoch(0)});
  }));

  const QString file = folder.filePath(u"support/zelvo/zelvo.sqlite"_s);
  EXPECT_EQ(modeOf(folder.filePath(u"support/zelvo"_s)), 0700u);
  EXPECT_EQ(modeOf(file), 0600u);
  EXPECT_EQ(modeOf(file + u"-wal"_s), 0600u);
  EXPECT_EQ(modeOf(file + u"-shm"_s), 0600u);
}

// Files that an earlier run left readable by others lose those rights; a folder that exists keeps
// its permissions, which may be the user's choice.
TEST_F(CoreProvidersTest, DatabaseFilesOfAnEarlierRunAreTightened) {
  const UsualUmask usualUmask;
  const QString support = folder.filePath(u"support/zelvo"_s);
  ASSERT_TRUE(QDir().mkpath(support));
  const QString file = support + u"/zelvo.sqlite"_s;
  const QString wal = file + u"-wal"_s;
  for (const QString& path : {file, wal}) {
    QFile earlier(path);
    // Opening for writing creates an empty file. SQLite takes an empty database file as a new
    // database, so the schema can still be created in it.
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    ASSERT_EQ(modeOf(path), 0644u);
  }

  const qint64 tables =
      testing::waitFor(providers.get(databaseProvider).read([](db::Reader& reader) {
        return reader.queryInt("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'");
      }));
  EXPECT_EQ(tables, db::kTableCount);
  // mkpath made this folder under the usual umask: 0777 without 022 is 0755. A folder the database
  // makes itself gets 0700 instead.
  EXPECT_EQ(modeOf(support), 0755u);
  EXPECT_EQ(modeOf(file), 0600u);
  EXPECT_EQ(modeOf(wal), 0600u);
}

}  // namespace
}  // namespace zelvo
