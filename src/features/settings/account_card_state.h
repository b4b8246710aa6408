#pragma once

#include <QSet>
#include <QString>
#include <optional>

#include "data/repositories/sync_controller.h"

namespace zelvo {

// Whether the account card shows its lists as refreshing: a sync or a guide refresh of the account
// is running, its record holds no failure, and its catalogue and guide are not both done. A record
// that outlives its job (a guide refresh of an account never synced leaves its sections waiting)
// is never busy.
bool accountCardBusy(const QString& accountId, const std::optional<AccountSync>& record,
                     const QSet<QString>& runningJobs);

}  // namespace zelvo
