/*
 * Shows a stretch of the source from first_ on, at most columns() long, by shifting each row it is
 * asked for. With 10 source rows, 4 columns and first_ at 8, it has 2 rows, and its row 1 reads
 * source row 9.
 */
#include "features/common/browse/poster_row_cells.h"

#include <algorithm>

namespace zelvo {

void PosterRowCells::setFirst(int first) {
  first = std::max(0, first);
  if (first == first_) {
    return;
  }
  first_ = first;
  follow();
  Q_EMIT firstChanged();
}

QVariant PosterRowCells::data(const QModelIndex& index, int role) const {
  if (!holds(index)) {
    return {};
  }
  const int cell = first_ + index.row();
  if (role == cellIndexRole_) {
    return cell;
  }
  return source() ? source()->data(source()->index(cell, 0), role) : QVariant();
}

QHash<int, QByteArray> PosterRowCells::roleNames() const {
  QHash<int, QByteArray> names = source() ? source()->roleNames() : QHash<int, QByteArray>();
  names.insert(cellIndexRole_, "cellIndex");
  return names;
}

int PosterRowCells::rowsFor(int sourceRows) const {
  // The difference is negative once the source has shrunk to before first_; the row is then empty.
  return std::clamp(sourceRows - first_, 0, columns());
}

void PosterRowCells::sourceDataChanged(int first, int last, const QList<int>& roles) {
  // The part of the change that falls in this row, in its own numbering: with first_ at 4 and 4
  // cells, source rows 2 to 5 become 0 to 1.
  const int top = std::max(first, first_) - first_;
  const int bottom = std::min(last, first_ + rowCount() - 1) - first_;
  if (top <= bottom) {
    Q_EMIT dataChanged(index(top), index(bottom), roles);
  }
}

void PosterRowCells::sourceReplaced() {
  int role = Qt::UserRole;
  if (source()) {
    for (const int sourceRole : source()->roleNames().keys()) {
      role = std::max(role, sourceRole);
    }
  }
  // One past the highest source role, so cellIndex can never hide a role of the source.
  cellIndexRole_ = role + 1;
}

}  // namespace zelvo
