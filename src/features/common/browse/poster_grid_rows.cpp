/*
 * Gives each grid row the index of its first cell: 10 cells in 4 columns make 3 rows, which start
 * at cells 0, 4 and 8.
 */
#include "features/common/browse/poster_grid_rows.h"

namespace zelvo {

QVariant PosterGridRows::data(const QModelIndex& index, int role) const {
  if (!holds(index) || role != FirstCellRole) {
    return {};
  }
  return index.row() * columns();
}

QHash<int, QByteArray> PosterGridRows::roleNames() const {
  return {{FirstCellRole, "firstCell"}};
}

int PosterGridRows::rowsFor(int sourceRows) const {
  // Rounds up, in 64 bits because the sum could overflow an int.
  return int((qint64(sourceRows) + columns() - 1) / columns());
}

}  // namespace zelvo
