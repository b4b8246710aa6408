#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "features/shell/account_problem/account_problem.h"
#include "shared/design/icons/icon_table.h"

namespace zelvo {

class AppLocalizations;

// What a button of the problem view does.
enum class ProblemAction {
  retry,                // syncs the account again
  checkOnlineAndRetry,  // checks the connection again, then syncs the account again
  openNetworkSettings,  // opens the system's network settings
  switchAccount,        // goes to the list of accounts
  editAccount,          // opens the account's form
};

// One button of the problem view.
struct ProblemButton {
  QString label;
  std::optional<ZvIcons> icon;
  ProblemAction action;

  bool operator==(const ProblemButton&) const = default;
};

// What the problem view shows for one problem, in one language: the emblem, the texts, the status
// row (expired and disabled accounts), whether the server-down countdown runs, and the primary
// and the secondary (ghost) button.
struct AccountProblemContent {
  ZvIcons emblem;
  QColor emblemColor;
  QColor discColor;
  QString title;
  QString body;
  // The value of the status row; none for no row.
  std::optional<QString> status;
  bool countsDown = false;
  ProblemButton primary;
  ProblemButton secondary;

  bool operator==(const AccountProblemContent&) const = default;
};

AccountProblemContent accountProblemContent(const AccountProblem& problem,
                                            const AppLocalizations& l10n);

}  // namespace zelvo
