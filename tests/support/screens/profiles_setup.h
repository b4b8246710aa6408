#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>
#include <optional>

#include "data/db/data_enums.h"

namespace zelvo::testing {

class ScreenStage;

// One stored account of the profiles screen's world.
struct StoredProfile {
  QString id;
  QString name;
  AccountKind kind = AccountKind::xtream;
  AccountStatus status = AccountStatus::active;
  bool isDefault = false;
  std::optional<QDateTime> lastUsedAt;
};

// Gives the stage a private data folder (database, preferences) and secrets in memory.
void prepareProfilesData(ScreenStage& stage);
// Stores the accounts in this order (their sort order) in the stage's database.
void storeProfiles(ScreenStage& stage, const QList<StoredProfile>& profiles);

// The catalogue's worlds: five accounts of every kind (one default, one expired, one never opened
// with an Arabic name), shown at rest and in edit mode.
QVariantMap prepareProfiles(ScreenStage& stage);
QVariantMap prepareProfilesEditing(ScreenStage& stage);

}  // namespace zelvo::testing
