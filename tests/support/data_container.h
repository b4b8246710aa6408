#pragma once

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QTime>
#include <memory>
#include <optional>
#include <utility>

#include "core/providers/providers.h"
#include "data/credentials/memory_secret_store.h"
#include "data/providers/core_providers.h"
#include "data/settings/settings_providers.h"
#include "data/settings/stored_settings.h"
#include "support/container_data.h"
#include "support/time/manual_time.h"
#include "support/wait_for.h"

namespace zelvo::testing {

// A container wired as the program wires it, over a fresh temporary folder: the support folder
// (database, preferences, imported playlists) and the temporary folder inside it, secrets in
// memory (or, with Secrets::platform, in the program's own secret store), a manual clock, and
// preferences read from the support folder.
class DataContainer {
 public:
  enum class Secrets { inMemory, platform };

  explicit DataContainer(const QDateTime& start = QDateTime(QDate(2026, 3, 1), QTime(20, 0),
                                                            Qt::UTC),
                         Secrets secretsIn = Secrets::inMemory)
      : DataContainer(
            std::make_shared<QTemporaryDir>(), start,
            secretsIn == Secrets::inMemory ? std::make_shared<MemorySecretStore>() : nullptr) {}

  // The program started again: a new container and clock over the same folders and secrets.
  std::unique_ptr<DataContainer> nextStart(const QDateTime& start) const {
    return std::unique_ptr<DataContainer>(new DataContainer(folder_, start, secrets));
  }

  QString supportFolder() const { return folder_->filePath(QStringLiteral("support")); }
  QString temporaryFolder() const { return folder_->filePath(QStringLiteral("temporary")); }

  // Opens the preferences of the support folder and puts them in place; before the settings are
  // first read.
  void usePreferences() {
    providers.override(preferencesProvider,
                       zelvo::testing::waitFor(openPreferences(supportFolder())));
  }

  // Runs `job` on the database and waits until it is stored.
  template <typename Job>
  void write(Job job) {
    writeRows(providers, std::move(job));
  }

  // Changes the settings and waits until they are stored.
  void changeSettings(AppSettings::Changes changes) {
    zelvo::testing::changeSettings(providers, std::move(changes));
  }

  // Makes `id` the active account; none when empty.
  void activate(std::optional<QString> id) { activateAccount(providers, std::move(id)); }

  // Adds a playlist account named `name` (its id when empty), created at the epoch.
  void addPlaylistAccount(const QString& id, const QString& name = {}) {
    zelvo::testing::addPlaylistAccount(providers, id, name);
  }

 private:
  DataContainer(std::shared_ptr<QTemporaryDir> folder, const QDateTime& start,
                std::shared_ptr<MemorySecretStore> memorySecrets)
      : folder_(std::move(folder)), time(start), secrets(std::move(memorySecrets)) {
    QDir().mkpath(supportFolder());
    providers.override(platformFoldersProvider, std::make_shared<PlatformFolders>(PlatformFolders{
                                                    .applicationSupport = supportFolder(),
                                                    .temporary = temporaryFolder(),
                                                }));
    if (secrets) {
      providers.override(secretStoreProvider, std::shared_ptr<SecretStore>(secrets));
    }
    time.install(providers);
  }

  std::shared_ptr<QTemporaryDir> folder_;  // made first, removed last, shared with next starts

 public:
  Providers providers;
  ManualTime time;
  std::shared_ptr<MemorySecretStore> secrets;  // none with Secrets::platform
};

}  // namespace zelvo::testing
