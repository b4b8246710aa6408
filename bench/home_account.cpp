/*
 * Prepares a provider container for the home benchmarks in two steps. The first replaces the
 * platform folders, secret store and preferences; the second builds a catalogue in memory, writes
 * it with progress and favourite rows, and activates the account. The overrides go first, so that
 * what the second step resolves already uses them.
 */
#include "bench/home_account.h"

#include <QDateTime>
#include <memory>

#include "bench/catalog_data.h"
#include "data/credentials/memory_secret_store.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/settings/settings_providers.h"
#include "data/settings/stored_settings.h"
#include "support/container_data.h"

namespace zelvo::bench {

using namespace Qt::Literals::StringLiterals;

void useHomeFolder(Providers& providers, const QString& folder) {
  providers.override(platformFoldersProvider,
                     std::make_shared<PlatformFolders>(
                         PlatformFolders{.applicationSupport = folder, .temporary = folder}));
  providers.override(secretStoreProvider,
                     std::shared_ptr<SecretStore>(std::make_shared<MemorySecretStore>()));
  providers.override(preferencesProvider, testing::waitFor(openPreferences(folder)));
}

void writeHomeAccount(Providers& providers) {
  const QString account = QString::fromUtf16(kHomeAccountId);
  // Kept in a local because the favourites below take their ids from these same rows.
  const QList<ChannelsCompanion> channels = channelCompanions(account, makeChannels());
  const QList<MoviesCompanion> movies = movieCompanions(account);
  const QList<SeriesTableCompanion> series = seriesCompanions(account);
  const QDateTime now = QDateTime::currentDateTimeUtc();
  testing::writeRows(providers, [&](db::Writer& writer) {
    writeCatalog(writer, account, channels);
    writer.insertAll<db::MoviesTable>(movies);
    writer.insertAll<db::SeriesTable>(series);
    for (int i = 0; i < 12; ++i) {
      // Even rows are completed and odd ones under way, six each, though all stand at a tenth of
      // their length. Row 0 is the newest; each later one is a minute older.
      writer.insert<db::WatchProgressEntriesTable>({.accountId = account,
                                                    .kind = ProgressKind::movie,
                                                    .itemId = u"m%1"_s.arg(i * 1000),
                                                    .positionMs = 600'000,
                                                    .durationMs = 6'000'000,
                                                    .completed = i % 2 == 0,
                                                    .updatedAt = now.addSecs(-i * 60)});
      // Row 2 is film m666 and row 3 is channels[2997]; the last, row 11, needs at least 10,990
      // channels.
      writer.insert<db::FavoritesTable>(
          {.accountId = account,
           .kind = i % 2 == 0 ? ContentKind::movie : ContentKind::live,
           .itemId = i % 2 == 0 ? u"m%1"_s.arg(i * 333) : channels[i * 999].id.value(),
           .position = i,
           .addedAt = now});
    }
  });
  // Comes after the rows, so the account has its content when it becomes active.
  testing::activateAccount(providers, account);
}

}  // namespace zelvo::bench
