#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "data/db/rows.h"

namespace zelvo {

class AppLocalizations;

// The account that the continue button opens and whose tile is highlighted: the first default
// account of the list, else the first account; none for an empty list.
std::optional<Account> highlightedAccount(const QList<Account>& accounts);

// The text of an account kind's badge on its tile: "XTREAM", "M3U" or "FILE".
QString kindBadge(const AppLocalizations& l10n, AccountKind kind);

// The line under a tile's name: the expiry notice (shown in amber) for an expired account, else
// when it was last opened.
struct TileCaption {
  QString text;
  bool expired = false;

  friend bool operator==(const TileCaption&, const TileCaption&) = default;
};
TileCaption tileCaption(const AppLocalizations& l10n, const Account& account, const QDateTime& now);

// What one account tile shows.
struct ProfileTile {
  QString id;
  QString name;
  QString initials;
  QString badge;
  TileCaption caption;
  QColor gradientStart;
  QColor gradientEnd;
  bool isDefault = false;
  bool highlighted = false;

  friend bool operator==(const ProfileTile&, const ProfileTile&) = default;
};

// The tiles of the accounts in list order, the highlighted one marked.
QList<ProfileTile> profileTiles(const AppLocalizations& l10n, const QList<Account>& accounts,
                                const QDateTime& now);

// The grid of tiles: four cells a row in a window 600 wide or wider, else three; the cells fill a
// row exactly, 14 apart.
inline constexpr qreal kWideProfilesWidth = 600;
inline constexpr qreal kProfileTileSpacing = 14;
inline constexpr qreal kProfileRowSpacing = 26;
int profileColumns(qreal windowWidth);
qreal profileCellWidth(qreal availableWidth, int columns);
// Where cell `index` of `count` starts from the left in a grid `availableWidth` wide, with its
// rows centred: a last row that is not full sits in the middle.
qreal profileCellX(int index, int count, qreal availableWidth, int columns);

}  // namespace zelvo
