#include "data/providers/core_providers.h"

#include <QDir>
#include <QStandardPaths>

#include "data/credentials/secure_secret_store.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

PlatformFolders PlatformFolders::standard() {
  return {
      .applicationSupport = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
      .temporary = QStandardPaths::writableLocation(QStandardPaths::TempLocation),
  };
}

const Provider<PlatformFolders> platformFoldersProvider{
    [](Providers&) { return std::make_shared<PlatformFolders>(PlatformFolders::standard()); }};

const Provider<ZelvoDatabase> databaseProvider{[](Providers& providers) {
  const PlatformFolders& folders = providers.get(platformFoldersProvider);
  // SQLite creates the file but not its folder. A folder that cannot be made fails the first
  // statement, like any other opening failure.
  QDir().mkpath(folders.applicationSupport);
  return std::make_shared<ZelvoDatabase>(
      QDir(folders.applicationSupport).filePath(u"zelvo.sqlite"_s), folders.temporary);
}};

const Provider<HttpClient> httpClientProvider{
    [](Providers&) { return std::make_shared<HttpClient>(); }};

const Provider<SecretStore> secretStoreProvider{[](Providers&) -> std::shared_ptr<SecretStore> {
  return std::make_shared<SecureSecretStore>();
}};

const Provider<CredentialStore> credentialStoreProvider{[](Providers& providers) {
  return std::make_shared<CredentialStore>(providers.share(secretStoreProvider));
}};

}  // namespace zelvo
