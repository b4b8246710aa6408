/*
 * Serves account tiles to QML, one named role per value. A new list enters through setTiles, which
 * hands it to the keyed base class together with the function that gives a tile's key. Views then
 * read single values through data, which finds the tile by its index.
 */
#include "features/profiles/profile_tile_model.h"

#include <utility>

namespace zelvo {

ProfileTileModel::ProfileTileModel(QObject* parent) : KeyedListModel(parent) {}

QVariant ProfileTileModel::data(const QModelIndex& index, int role) const {
  const ProfileTile* row = rowAt(index);
  // An index without a row gives an invalid QVariant instead of reading past the list.
  if (row == nullptr) {
    return {};
  }
  const ProfileTile& tile = *row;
  switch (role) {
    case AccountIdRole:
      return tile.id;
    case NameRole:
      return tile.name;
    case InitialsRole:
      return tile.initials;
    case BadgeRole:
      return tile.badge;
    case CaptionRole:
      return tile.caption.text;
    case ExpiredRole:
      return tile.caption.expired;
    case GradientStartRole:
      return tile.gradientStart;
    case GradientEndRole:
      return tile.gradientEnd;
    case IsDefaultRole:
      return tile.isDefault;
    case HighlightedRole:
      return tile.highlighted;
    default:
      return {};
  }
}

QHash<int, QByteArray> ProfileTileModel::roleNames() const {
  // Delegates reach the values by these names, so a role added to data needs an entry here too.
  return {{AccountIdRole, "accountId"},
          {NameRole, "name"},
          {InitialsRole, "initials"},
          {BadgeRole, "badge"},
          {CaptionRole, "caption"},
          {ExpiredRole, "expired"},
          {GradientStartRole, "gradientStart"},
          {GradientEndRole, "gradientEnd"},
          {IsDefaultRole, "isDefault"},
          {HighlightedRole, "highlighted"}};
}

void ProfileTileModel::setTiles(QList<ProfileTile> tiles) {
  replaceRows(std::move(tiles), [](const ProfileTile& tile) { return tile.id; });
}

}  // namespace zelvo
