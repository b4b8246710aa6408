#pragma once

#include <QString>
#include <memory>

#include "core/async/observable.h"
#include "core/providers/providers.h"
#include "data/core/http_client.h"
#include "data/core/network_thread.h"
#include "data/core/private_folder.h"
#include "data/credentials/credential_store.h"
#include "data/credentials/secret_place.h"
#include "data/credentials/secret_store.h"
#include "data/db/zelvo_database.h"

namespace zelvo {

// Where the program keeps its files: the application support folder (database, imported
// playlists) and the shared temporary folder, inside which the program keeps a private folder of
// its own (privateTemporaryFolderProvider).
struct PlatformFolders {
  QString applicationSupport;
  QString temporary;

  // The folders the platform names for this program.
  static PlatformFolders standard();
};

// The platform's folders; tests put temporary folders in their place.
extern const Provider<PlatformFolders> platformFoldersProvider;

// The program's own folder inside the temporary folder, open to this user alone: SQLite's
// temporary files, guide downloads and the picture cache live there. Made or claimed on first use.
extern const Provider<PrivateTemporaryFolder> privateTemporaryFolderProvider;

// The one database, "zelvo.sqlite" in the application support folder. Made at once; the file is
// opened, created or upgraded by the first statement, which every other statement waits for.
// Its watched queries pace the runs of large results on the container's scheduler (see
// db::LargeResults). Closed when the container goes.
extern const Provider<ZelvoDatabase> databaseProvider;

// The limits every HTTP client of the program is made with.
extern const Provider<HttpClientOptions> httpClientOptionsProvider;

// The shared HTTP client, on the UI thread.
extern const Provider<HttpClient> httpClientProvider;

// The thread that long network jobs run on, with its own HTTP client made with the same options.
// Destroying it ends the requests under way there and waits for their jobs.
extern const Provider<NetworkThread> networkThreadProvider;

// The gateway to the platform's secure storage; where none answers, or it refuses to keep a
// secret, to "credentials.json" in the application support folder instead, which one line on
// standard error names (FallbackSecretStore). Made, it asks the secure storage whether it answers.
extern const Provider<SecretStore> secretStoreProvider;

// Where the program's secret store saves secrets in this run, once it knows; unknown where tests
// put a store of their own in its place.
extern const Provider<Observable<SecretPlace>> secretPlaceProvider;

// Account credentials in the secret store, with an in-memory cache for the whole run.
extern const Provider<CredentialStore> credentialStoreProvider;

}  // namespace zelvo
