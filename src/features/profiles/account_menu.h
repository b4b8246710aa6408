#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "data/db/rows.h"

namespace zelvo {

// The choices of an account's menu sheet, in the order it lists them.
enum class AccountMenuChoice { edit, makeDefault, remove };

// Edit, "Set as default" unless the account already is the default, and delete.
QList<AccountMenuChoice> accountMenuChoices(const Account& account);

// The value the sheet closes with for a choice: "edit", "default" or "delete".
QString menuResultOf(AccountMenuChoice choice);
// The choices as the sheet's values, in order.
QStringList menuResultsOf(const QList<AccountMenuChoice>& choices);
// The choice the sheet closed with; none when it was dismissed.
std::optional<AccountMenuChoice> menuChoiceOf(const QVariant& result);

}  // namespace zelvo
