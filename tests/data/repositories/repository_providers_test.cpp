#include "data/repositories/repository_providers.h"

#include <gtest/gtest.h>

#include "data/session/session_providers.h"
#include "support/data_container.h"

namespace zelvo {
namespace {

template <typename T>
void expectOneInstance(Providers& providers, const Provider<T>& provider) {
  EXPECT_EQ(&providers.get(provider), &providers.get(provider));
  EXPECT_EQ(providers.share(provider).get(), &providers.get(provider));
}

TEST(RepositoryProviders, EachServiceIsMadeOnceForTheWholeRun) {
  testing::DataContainer container;
  container.usePreferences();
  Providers& providers = container.providers;
  expectOneInstance(providers, playlistFilesProvider);
  expectOneInstance(providers, imageCacheProvider);
  expectOneInstance(providers, accountRepositoryProvider);
  expectOneInstance(providers, catalogRepositoryProvider);
  expectOneInstance(providers, catalogSyncProvider);
  expectOneInstance(providers, connectionTesterProvider);
  expectOneInstance(providers, epgRepositoryProvider);
  expectOneInstance(providers, libraryRepositoryProvider);
  expectOneInstance(providers, lockRepositoryProvider);
  expectOneInstance(providers, storageRepositoryProvider);
  expectOneInstance(providers, accountsProvider);
  expectOneInstance(providers, parentalProvider);
  expectOneInstance(providers, sessionProvider);
  expectOneInstance(providers, activeAccountIdProvider);
  expectOneInstance(providers, activeAccountProvider);
}

}  // namespace
}  // namespace zelvo
