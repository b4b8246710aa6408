#include "features/common/browse/home_tiles.h"

#include <utility>

namespace zelvo {

HomeRailModel::HomeRailModel(QObject* parent) : KeyedListModel<HomeTile>(parent) {
  for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
    connect(this, signal, this, &HomeRailModel::countChanged);
  }
  connect(this, &QAbstractItemModel::modelReset, this, &HomeRailModel::countChanged);
}

void HomeRailModel::show(QList<HomeTile> tiles) {
  replaceRows(std::move(tiles), [](const HomeTile& tile) { return tile.key; });
}

QVariant HomeRailModel::data(const QModelIndex& index, int role) const {
  const HomeTile* tile = rowAt(index);
  if (tile == nullptr || role != TileRole) {
    return {};
  }
  return QVariant::fromValue(*tile);
}

QHash<int, QByteArray> HomeRailModel::roleNames() const {
  return {{TileRole, "tile"}};
}

}  // namespace zelvo
