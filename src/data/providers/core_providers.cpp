#include "data/providers/core_providers.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

#include "core/time/time_providers.h"
#include "data/credentials/fallback_secret_store.h"
#include "data/credentials/file_secret_store.h"
#include "data/credentials/secure_secret_store.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

PlatformFolders PlatformFolders::standard() {
  return {
      .applicationSupport = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
      .temporary = QStandardPaths::writableLocation(QStandardPaths::TempLocation),
  };
}

namespace {

// Makes the folder with those above it that are missing; it alone is made readable by its owner
// only, since it holds what no other user should read (stream addresses may carry passwords). A
// folder that exists keeps its permissions.
void makePrivateFolder(const QString& path) {
  const QFileInfo folder(QDir::cleanPath(path));
  QDir().mkpath(folder.absolutePath());
  QDir().mkdir(folder.absoluteFilePath(),
               QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace

const Provider<PlatformFolders> platformFoldersProvider{
    [](Providers&) { return std::make_shared<PlatformFolders>(PlatformFolders::standard()); }};

const Provider<PrivateTemporaryFolder> privateTemporaryFolderProvider{[](Providers& providers) {
  return std::make_shared<PrivateTemporaryFolder>(providers.get(platformFoldersProvider).temporary);
}};

const Provider<ZelvoDatabase> databaseProvider{[](Providers& providers) {
  const PlatformFolders& folders = providers.get(platformFoldersProvider);
  // SQLite creates the file but not its folder. A folder that cannot be made fails the first
  // statement, like any other opening failure.
  makePrivateFolder(folders.applicationSupport);
  return std::make_shared<ZelvoDatabase>(
      QDir(folders.applicationSupport).filePath(u"zelvo.sqlite"_s),
      providers.get(privateTemporaryFolderProvider).path(),
      db::LargeResults{.scheduler = providers.share(schedulerProvider)});
}};

const Provider<HttpClientOptions> httpClientOptionsProvider{
    [](Providers&) { return std::make_shared<HttpClientOptions>(); }};

const Provider<HttpClient> httpClientProvider{[](Providers& providers) {
  return std::make_shared<HttpClient>(providers.get(httpClientOptionsProvider));
}};

const Provider<NetworkThread> networkThreadProvider{[](Providers& providers) {
  return std::make_shared<NetworkThread>(providers.get(httpClientOptionsProvider));
}};

const Provider<SecretStore> secretStoreProvider{
    [](Providers& providers) -> std::shared_ptr<SecretStore> {
      return std::make_shared<FallbackSecretStore>(
          std::make_shared<SecureSecretStore>(),
          std::make_shared<FileSecretStore>(
              QDir(providers.get(platformFoldersProvider).applicationSupport)
                  .filePath(u"credentials.json"_s)),
          [](const QString& line) { std::fputs((line + u'\n').toUtf8().constData(), stderr); },
          providers.share(secretPlaceProvider));
    }};

const Provider<Observable<SecretPlace>> secretPlaceProvider{
    [](Providers&) { return std::make_shared<Observable<SecretPlace>>(SecretPlace{}); }};

const Provider<CredentialStore> credentialStoreProvider{[](Providers& providers) {
  return std::make_shared<CredentialStore>(providers.share(secretStoreProvider));
}};

}  // namespace zelvo
