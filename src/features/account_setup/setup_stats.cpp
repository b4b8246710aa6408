/*
 * Builds the tiles of the setup summary, three from the account's stored counts and one from the
 * guide days passed in.
 */
#include "features/account_setup/setup_stats.h"

#include "shared/format/fmt.h"
#include "shared/l10n/app_localizations.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

QList<SetupStat> setupStats(const std::optional<Account>& account, qint64 guideDays,
                            const AppLocalizations& l10n) {
  // Taking the count as a pointer to member gives the three account tiles one shared rule for a
  // missing account.
  const auto counted = [&account](qint64 Account::*count) {
    return Fmt::count(account ? (*account).*count : 0);
  };
  return {
      {.value = counted(&Account::liveCount), .label = l10n.liveChannelsStat()},
      {.value = counted(&Account::movieCount), .label = l10n.movies()},
      {.value = counted(&Account::seriesCount), .label = l10n.series()},
      {.value = guideDays > 0 ? l10n.guideDays(static_cast<int>(guideDays)) : u"—"_s,
       .label = l10n.tvGuideStat()},
  };
}

}  // namespace zelvo
