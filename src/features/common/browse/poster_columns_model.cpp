/*
 * Keeps the column count at 1 or more, which lets subclasses divide by it, and brings the rows up
 * to date before telling of the change.
 */
#include "features/common/browse/poster_columns_model.h"

#include <algorithm>

namespace zelvo {

void PosterColumnsModel::setColumns(int columns) {
  columns = std::max(1, columns);
  if (columns == columns_) {
    return;
  }
  columns_ = columns;
  follow();
  Q_EMIT columnsChanged();
}

bool PosterColumnsModel::holds(const QModelIndex& index) const {
  return checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid);
}

}  // namespace zelvo
