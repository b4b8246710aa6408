/*
 * Groups the source's cells into grid rows and gives the first cell of each.
 */
#include "poster_grid_rows.h"

#include <algorithm>

namespace zelvo {

void PosterGridRows::setColumns(int columns) {
  // At least one column, since rowsFor() divides by the count.
  columns = std::max(1, columns);
  if (columns == columns_) {
    return;
  }
  columns_ = columns;
  follow();
  Q_EMIT columnsChanged();
}

QVariant PosterGridRows::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
      role != FirstCellRole) {
    return {};
  }
  return index.row() * columns_;
}

QHash<int, QByteArray> PosterGridRows::roleNames() const {
  return {{FirstCellRole, "firstCell"}};
}

int PosterGridRows::rowsFor(int sourceRows) const {
  // Rounds up, so 10 cells in 4 columns take 3 rows; 64 bits keep the sum from overflowing.
  return int((qint64(sourceRows) + columns_ - 1) / columns_);
}

}  // namespace zelvo
