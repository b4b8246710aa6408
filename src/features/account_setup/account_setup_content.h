#pragma once

#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "data/db/rows.h"
#include "data/repositories/sync_controller.h"
#include "features/account_setup/account_setup_decision.h"
#include "features/account_setup/setup_section_line.h"
#include "features/account_setup/setup_stats.h"

namespace zelvo {

class AppLocalizations;

// One section row: its title and its line.
struct SetupSectionRow {
  QString title;
  SetupSectionLine line;

  bool operator==(const SetupSectionRow&) const = default;
};

// Everything the account-setup screen shows for one record of its account's sync, in one
// language: the view and its fade key, whether live TV can be watched, the failure's sentence and
// technical line, the summary's sentence and tiles, and the three section rows (channels, movies,
// series).
struct AccountSetupContent {
  SetupView view = SetupView::loading;
  QString fadeKey;
  bool liveReady = false;
  QString failureBody;
  QString failureDetail;
  QString summaryBody;
  QList<SetupStat> stats;
  std::array<SetupSectionRow, 3> sections;

  bool operator==(const AccountSetupContent&) const = default;
};

// `account` is the active account, whose name and counts the summary shows.
AccountSetupContent accountSetupContent(const AccountSync& sync,
                                        const std::optional<Account>& account,
                                        const AppLocalizations& l10n);

}  // namespace zelvo
