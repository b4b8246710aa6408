#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "data/db/rows.h"

namespace zelvo {

class AppLocalizations;

// One tile of the setup summary: a figure over its label.
struct SetupStat {
  QString value;
  QString label;

  bool operator==(const SetupStat&) const = default;
};

// The summary's four tiles in order: the active account's live channels, movies and series
// (counted, 0 without an account) and the days of guide ahead ("—" for none).
QList<SetupStat> setupStats(const std::optional<Account>& account, qint64 guideDays,
                            const AppLocalizations& l10n);

}  // namespace zelvo
