#include "data/repositories/repository_providers.h"

#include "core/time/time_providers.h"
#include "data/providers/core_providers.h"
#include "data/settings/settings_providers.h"

namespace zelvo {

const Provider<PlaylistFiles> playlistFilesProvider{[](Providers& providers) {
  return std::make_shared<PlaylistFiles>(providers.get(platformFoldersProvider).applicationSupport);
}};

const Provider<ImageCache> imageCacheProvider{[](Providers& providers) {
  return std::make_shared<ImageCache>(providers.get(privateTemporaryFolderProvider).path());
}};

const Provider<AccountRepository> accountRepositoryProvider{[](Providers& providers) {
  return std::make_shared<AccountRepository>(
      providers.share(databaseProvider), providers.share(credentialStoreProvider),
      providers.share(playlistFilesProvider), providers.share(clockProvider));
}};

const Provider<CatalogRepository> catalogRepositoryProvider{[](Providers& providers) {
  return std::make_shared<CatalogRepository>(providers.share(databaseProvider),
                                             providers.share(httpClientProvider),
                                             providers.share(credentialStoreProvider));
}};

const Provider<CatalogSync> catalogSyncProvider{[](Providers& providers) {
  return std::make_shared<CatalogSync>(
      providers.share(databaseProvider), providers.share(httpClientProvider),
      providers.share(credentialStoreProvider), providers.share(clockProvider));
}};

const Provider<ConnectionTester> connectionTesterProvider{[](Providers& providers) {
  return std::make_shared<ConnectionTester>(providers.share(networkThreadProvider),
                                            providers.share(playlistFilesProvider),
                                            providers.share(clockProvider));
}};

const Provider<EpgRepository> epgRepositoryProvider{[](Providers& providers) {
  return std::make_shared<EpgRepository>(
      providers.share(databaseProvider), providers.share(httpClientProvider),
      providers.share(credentialStoreProvider),
      providers.get(privateTemporaryFolderProvider).path(), providers.share(clockProvider));
}};

const Provider<LibraryRepository> libraryRepositoryProvider{[](Providers& providers) {
  return std::make_shared<LibraryRepository>(providers.share(databaseProvider),
                                             providers.share(clockProvider));
}};

const Provider<LockRepository> lockRepositoryProvider{[](Providers& providers) {
  return std::make_shared<LockRepository>(providers.share(databaseProvider));
}};

const Provider<StorageRepository> storageRepositoryProvider{[](Providers& providers) {
  return std::make_shared<StorageRepository>(
      providers.share(databaseProvider), providers.share(imageCacheProvider),
      providers.get(platformFoldersProvider).applicationSupport);
}};

const Provider<SyncController> syncControllerProvider{[](Providers& providers) {
  return std::make_shared<SyncController>(
      providers.share(catalogSyncProvider), providers.share(epgRepositoryProvider),
      providers.share(accountRepositoryProvider), providers.share(appSettingsProvider),
      providers.share(clockProvider));
}};

const Provider<db::WatchedQuery<QList<Account>>> accountsProvider{[](Providers& providers) {
  return std::shared_ptr<db::WatchedQuery<QList<Account>>>(
      providers.get(accountRepositoryProvider).watchAll());
}};

}  // namespace zelvo
