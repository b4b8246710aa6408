#include "data/providers/core_providers.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "data/credentials/memory_secret_store.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

class CoreProvidersTest : public ::testing::Test {
 protected:
  CoreProvidersTest() {
    providers.override(platformFoldersProvider,
                       std::make_shared<PlatformFolders>(PlatformFolders{
                           .applicationSupport = folder.filePath(u"support/zelvo"_s),
                           .temporary = folder.path(),
                       }));
  }

  QTemporaryDir folder;
  Providers providers;
};

TEST_F(CoreProvidersTest, EachProviderGivesOneSharedInstance) {
  providers.override(secretStoreProvider,
                     std::shared_ptr<SecretStore>(std::make_shared<MemorySecretStore>()));
  EXPECT_EQ(&providers.get(databaseProvider), &providers.get(databaseProvider));
  EXPECT_EQ(&providers.get(httpClientProvider), &providers.get(httpClientProvider));
  EXPECT_EQ(&providers.get(credentialStoreProvider), &providers.get(credentialStoreProvider));
  EXPECT_EQ(providers.share(secretStoreProvider).get(), &providers.get(secretStoreProvider));
}

TEST_F(CoreProvidersTest, TheDatabaseIsMadeAtOnceAndOpensZelvoSqliteOnItsFirstQuery) {
  ZelvoDatabase& database = providers.get(databaseProvider);
  const QString file = folder.filePath(u"support/zelvo/zelvo.sqlite"_s);
  EXPECT_FALSE(QFileInfo::exists(file)) << "nothing is opened before the first statement";

  const qint64 tables = testing::waitFor(database.read([](db::Reader& reader) {
    return reader.queryInt("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'");
  }));
  EXPECT_EQ(tables, db::kTableCount);
  EXPECT_TRUE(QFileInfo::exists(file));
}

}  // namespace
}  // namespace zelvo
