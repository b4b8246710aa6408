#include "support/screens/profiles_setup.h"

#include <QList>
#include <memory>

#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "support/screen_stage.h"
#include "support/screens/stage_data.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

QList<StoredProfile> catalogProfiles(const QDateTime& now) {
  return {
      {.id = u"home-fiber"_s,
       .name = u"Home Fiber"_s,
       .kind = AccountKind::xtream,
       .isDefault = true,
       .lastUsedAt = now.addSecs(-2 * 3600)},
      {.id = u"sport-box"_s,
       .name = u"Sport Box"_s,
       .kind = AccountKind::m3u,
       .lastUsedAt = now.addDays(-1)},
      {.id = u"family"_s, .name = u"قنوات العائلة"_s, .kind = AccountKind::file},
      {.id = u"travel-pass"_s,
       .name = u"Travel Pass"_s,
       .kind = AccountKind::xtream,
       .status = AccountStatus::expired,
       .lastUsedAt = now.addDays(-40)},
      {.id = u"kids-corner"_s,
       .name = u"Kids Corner"_s,
       .kind = AccountKind::m3u,
       .lastUsedAt = now.addDays(-5)},
  };
}

}  // namespace

void prepareProfilesData(ScreenStage& stage) {
  giveStageItsOwnData(stage);
}

void storeProfiles(ScreenStage& stage, const QList<StoredProfile>& profiles) {
  const QDateTime created = stage.time().clock().now().addDays(-60);
  zelvo::testing::waitFor(
      stage.providers().get(databaseProvider).write([profiles, created](db::Writer& writer) {
        for (qsizetype index = 0; index < profiles.size(); ++index) {
          const StoredProfile& profile = profiles[index];
          writer.insert<db::AccountsTable>({.id = profile.id,
                                            .name = profile.name,
                                            .kind = profile.kind,
                                            .status = profile.status,
                                            .isDefault = profile.isDefault,
                                            .sortOrder = index,
                                            .createdAt = created,
                                            .lastUsedAt = profile.lastUsedAt});
        }
      }));
}

QVariantMap prepareProfiles(ScreenStage& stage) {
  prepareProfilesData(stage);
  storeProfiles(stage, catalogProfiles(stage.time().clock().now()));
  return {};
}

QVariantMap prepareProfilesEditing(ScreenStage& stage) {
  prepareProfiles(stage);
  return {{u"editingAtStart"_s, true}};
}

}  // namespace zelvo::testing
