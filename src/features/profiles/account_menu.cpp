/*
 * Decides which choices an account's menu offers and translates them to and from the strings its
 * sheet closes with. The list of choices goes out as strings, and the string that comes back is
 * compared with the output of the same function, so both directions share one set of words.
 */
#include "features/profiles/account_menu.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

constexpr std::array kChoices = {AccountMenuChoice::edit, AccountMenuChoice::makeDefault,
                                 AccountMenuChoice::remove};

}  // namespace

QList<AccountMenuChoice> accountMenuChoices(const Account& account) {
  if (account.isDefault) {
    return {AccountMenuChoice::edit, AccountMenuChoice::remove};
  }
  return {AccountMenuChoice::edit, AccountMenuChoice::makeDefault, AccountMenuChoice::remove};
}

QString menuResultOf(AccountMenuChoice choice) {
  switch (choice) {
    case AccountMenuChoice::edit:
      return u"edit"_s;
    case AccountMenuChoice::makeDefault:
      return u"default"_s;
    case AccountMenuChoice::remove:
      return u"delete"_s;
  }
  return u"edit"_s;
}

QStringList menuResultsOf(const QList<AccountMenuChoice>& choices) {
  QStringList results;
  for (const AccountMenuChoice choice : choices) {
    results.append(menuResultOf(choice));
  }
  return results;
}

std::optional<AccountMenuChoice> menuChoiceOf(const QVariant& result) {
  // The type is tested first because QVariant::toString would also turn a number or a bool into
  // text.
  if (result.typeId() != QMetaType::QString) {
    return std::nullopt;
  }
  const QString text = result.toString();
  // A choice missing from kChoices could be sent to the sheet but not read back.
  for (const AccountMenuChoice choice : kChoices) {
    if (menuResultOf(choice) == text) {
      return choice;
    }
  }
  return std::nullopt;
}

}  // namespace zelvo
