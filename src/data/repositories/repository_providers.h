#pragma once

#include <QList>

#include "core/providers/providers.h"
#include "data/db/rows.h"
#include "data/db/watched_query.h"
#include "data/repositories/account_repository.h"
#include "data/repositories/catalog_repository.h"
#include "data/repositories/catalog_sync.h"
#include "data/repositories/connection_tester.h"
#include "data/repositories/epg_repository.h"
#include "data/repositories/image_cache.h"
#include "data/repositories/library_repository.h"
#include "data/repositories/lock_repository.h"
#include "data/repositories/storage_repository.h"
#include "data/repositories/sync_controller.h"
#include "data/sources/playlist/playlist_files.h"

namespace zelvo {

// The services over the database, one each for the whole run. Each takes its collaborators from
// the container, so a test that overrides the database, the secret store or the clock reaches
// them all.

// The imported playlists in the application support folder.
extern const Provider<PlaylistFiles> playlistFilesProvider;

// The picture cache in the program's own temporary folder.
extern const Provider<ImageCache> imageCacheProvider;

extern const Provider<AccountRepository> accountRepositoryProvider;
extern const Provider<CatalogRepository> catalogRepositoryProvider;
// The catalogue sync of an account: one run per call, each a job of its own.
extern const Provider<CatalogSync> catalogSyncProvider;
extern const Provider<ConnectionTester> connectionTesterProvider;
extern const Provider<EpgRepository> epgRepositoryProvider;
extern const Provider<LibraryRepository> libraryRepositoryProvider;
extern const Provider<LockRepository> lockRepositoryProvider;
extern const Provider<StorageRepository> storageRepositoryProvider;
// Every catalogue sync and guide refresh, and each account's record of them.
extern const Provider<SyncController> syncControllerProvider;

// Every account by sort order, then creation time, again after each change of the accounts
// table: an account added, renamed, reordered, changed in status or deleted.
extern const Provider<db::WatchedQuery<QList<Account>>> accountsProvider;

}  // namespace zelvo
