#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <utility>

#include "core/providers/providers.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/settings/app_settings.h"
#include "data/settings/settings_providers.h"
#include "support/wait_for.h"

// What tests put into a container's data, whichever wires the container (a DataContainer, a
// screen's stage): each call waits until what it changes is stored.
namespace zelvo::testing {

// Runs `job` on the container's database and waits until it is stored.
template <typename Job>
void writeRows(Providers& providers, Job job) {
  zelvo::testing::waitFor(providers.get(databaseProvider).write(std::move(job)));
}

// Changes the container's settings and waits until they are stored.
inline void changeSettings(Providers& providers, AppSettings::Changes changes) {
  zelvo::testing::waitFor(
      providers.get(appSettingsProvider).update([changes](const AppSettings& now) {
        return now.copyWith(changes);
      }));
}

// Makes `id` the active account; none when empty.
inline void activateAccount(Providers& providers, std::optional<QString> id) {
  changeSettings(providers, {.activeAccountId = [id] { return id; }});
}

// Adds a playlist account named `name` (its id when empty), created at the epoch.
inline void addPlaylistAccount(Providers& providers, const QString& id, const QString& name = {}) {
  writeRows(providers, [id, name](db::Writer& writer) {
    writer.insert<db::AccountsTable>({.id = id,
                                      .name = name.isEmpty() ? id : name,
                                      .kind = AccountKind::m3u,
                                      .createdAt = QDateTime::fromSecsSinceEpoch(0)});
  });
}

}  // namespace zelvo::testing
