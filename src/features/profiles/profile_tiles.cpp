/*
 * Turns stored accounts into the values their tiles show and works out where the tiles sit in the
 * grid. profileTiles picks the highlighted account once, then builds one tile per account from its
 * badge, caption, initials and gradient. The grid functions are pure arithmetic and build on each
 * other: the column count gives the cell width, and that gives a cell's position.
 */
#include "features/profiles/profile_tiles.h"

#include <algorithm>

#include "features/common/account/account_gradient.h"
#include "shared/format/fmt.h"
#include "shared/l10n/app_localizations.h"
#include "shared/widgets/media/channel_logo.h"

namespace zelvo {

std::optional<Account> highlightedAccount(const QList<Account>& accounts) {
  const auto found = std::find_if(accounts.begin(), accounts.end(),
                                  [](const Account& account) { return account.isDefault; });
  if (found != accounts.end()) {
    return *found;
  }
  // front() needs a list that is not empty, so this test has to come before it.
  if (accounts.isEmpty()) {
    return std::nullopt;
  }
  return accounts.front();
}

QString kindBadge(const AppLocalizations& l10n, AccountKind kind) {
  switch (kind) {
    case AccountKind::xtream:
      return l10n.xtreamBadge();
    case AccountKind::m3u:
      return l10n.m3u();
    case AccountKind::file:
      return l10n.fileBadge();
  }
  // Reached only by a value outside the three enumerators, since each case returns.
  return l10n.m3u();
}

TileCaption tileCaption(const AppLocalizations& l10n, const Account& account,
                        const QDateTime& now) {
  if (account.status == AccountStatus::expired) {
    return {.text = l10n.thisAccountHasExpired(), .expired = true};
  }
  // The relative time compares calendar days, which are the user's local ones.
  const std::optional<QDateTime> lastUsed =
      account.lastUsedAt ? std::optional(account.lastUsedAt->toLocalTime()) : std::nullopt;
  return {.text = Fmt::relative(l10n, lastUsed, now.toLocalTime()), .expired = false};
}

QList<ProfileTile> profileTiles(const AppLocalizations& l10n, const QList<Account>& accounts,
                                const QDateTime& now) {
  const std::optional<Account> highlighted = highlightedAccount(accounts);
  QList<ProfileTile> tiles;
  tiles.reserve(accounts.size());
  for (const Account& account : accounts) {
    const AccountGradient gradient = accountGradient(account.id);
    tiles.append({.id = account.id,
                  .name = account.name,
                  .initials = initialsOf(account.name),
                  .badge = kindBadge(l10n, account.kind),
                  .caption = tileCaption(l10n, account, now),
                  .gradientStart = gradient.start,
                  .gradientEnd = gradient.end,
                  .isDefault = account.isDefault,
                  .highlighted = highlighted && highlighted->id == account.id});
  }
  return tiles;
}

int profileColumns(qreal windowWidth) {
  return windowWidth >= kWideProfilesWidth ? 4 : 3;
}

qreal profileCellWidth(qreal availableWidth, int columns) {
  // With 328 available and 3 columns, the two gaps take 28 and each cell gets 100. A width smaller
  // than the gaps gives 0, not a negative size.
  return std::max<qreal>(0, (availableWidth - kProfileTileSpacing * (columns - 1)) / columns);
}

qreal profileCellX(int index, int count, qreal availableWidth, int columns) {
  const qreal cell = profileCellWidth(availableWidth, columns);
  // Integer division rounds down to the row's first index: index 4 with 3 columns gives 3.
  const int rowStart = index / columns * columns;
  const int inRow = std::min(columns, count - rowStart);
  const qreal rowWidth = inRow * cell + (inRow - 1) * kProfileTileSpacing;
  // Half the space left over comes first, then the cells before this one. For index 4 of 5 in a
  // width of 328 with 3 columns, the last row holds 2 cells and is 214 wide, so x is 57 + 114 =
  // 171.
  return (availableWidth - rowWidth) / 2 + (index - rowStart) * (cell + kProfileTileSpacing);
}

}  // namespace zelvo
