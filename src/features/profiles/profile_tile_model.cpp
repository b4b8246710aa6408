#include "features/profiles/profile_tile_model.h"

#include <algorithm>
#include <utility>

#include "core/models/list_diff.h"

namespace zelvo {

ProfileTileModel::ProfileTileModel(QObject* parent) : QAbstractListModel(parent) {}

int ProfileTileModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(tiles_.size());
}

QVariant ProfileTileModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
    return {};
  }
  const ProfileTile& tile = tiles_[index.row()];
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
  const ListDiff diff = diffByKey(tiles_, tiles, [](const ProfileTile& tile) { return tile.id; });
  if (diff.isEmpty()) {
    return;
  }
  if (diff.reset || !diff.moves.empty()) {
    beginResetModel();
    tiles_ = std::move(tiles);
    endResetModel();
    return;
  }
  std::vector<ListDiff::Range> removed = diff.removed;
  std::sort(removed.begin(), removed.end(),
            [](const ListDiff::Range& a, const ListDiff::Range& b) { return a.first > b.first; });
  for (const ListDiff::Range& range : removed) {
    beginRemoveRows({}, range.first, range.last);
    tiles_.remove(range.first, range.last - range.first + 1);
    endRemoveRows();
  }
  for (const ListDiff::Range& range : diff.inserted) {
    beginInsertRows({}, range.first, range.last);
    tiles_.insert(range.first, range.last - range.first + 1, ProfileTile{});
    std::copy(tiles.begin() + range.first, tiles.begin() + range.last + 1,
              tiles_.begin() + range.first);
    endInsertRows();
  }
  for (const int row : diff.changed) {
    tiles_[row] = tiles[row];
    Q_EMIT dataChanged(index(row), index(row));
  }
}

}  // namespace zelvo
