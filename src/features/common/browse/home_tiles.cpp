/*
 * Hands a home rail's new tiles to its row model, with the tile's key as each row's identity.
 */
#include "features/common/browse/home_tiles.h"

#include <utility>

namespace zelvo {

HomeRailModel::HomeRailModel(QObject* parent) : ValueRowModel<HomeTile>("tile", parent) {
  followCount(&HomeRailModel::countChanged);
}

void HomeRailModel::show(QList<HomeTile> tiles) {
  replaceRows(std::move(tiles), [](const HomeTile& tile) { return tile.key; });
}

}  // namespace zelvo
