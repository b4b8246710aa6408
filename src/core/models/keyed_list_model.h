#pragma once

#include <QAbstractListModel>
#include <QList>
#include <algorithm>
#include <utility>
#include <vector>

#include "core/models/list_diff.h"

namespace zelvo {

// A list model over a short list of rows that takes each new list as the row operations between
// the two, matching rows by key: rows that go are removed, new ones inserted and those that
// changed refreshed, so a view keeps the delegates (and the keyboard focus) of the rows that stay;
// a new order resets the model. The derived model gives the roles.
template <typename Row>
class KeyedListModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  const QList<Row>& rows() const { return rows_; }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : int(rows_.size());
  }

 protected:
  // The row behind a valid index of this model; null for any other index.
  const Row* rowAt(const QModelIndex& index) const {
    return checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
               ? &rows_[index.row()]
               : nullptr;
  }

  // Shows `rows`; `keyOf(row)` gives a row's key, unique within each list.
  template <typename KeyOf>
  void replaceRows(QList<Row> rows, KeyOf keyOf) {
    const ListDiff diff = diffByKey(rows_, rows, keyOf);
    if (diff.isEmpty()) {
      return;
    }
    if (diff.reset || !diff.moves.empty()) {
      beginResetModel();
      rows_ = std::move(rows);
      endResetModel();
      return;
    }
    std::vector<ListDiff::Range> removed = diff.removed;
    std::sort(removed.begin(), removed.end(),
              [](const ListDiff::Range& a, const ListDiff::Range& b) { return a.first > b.first; });
    for (const ListDiff::Range& range : removed) {
      beginRemoveRows({}, range.first, range.last);
      rows_.remove(range.first, range.last - range.first + 1);
      endRemoveRows();
    }
    for (const ListDiff::Range& range : diff.inserted) {
      beginInsertRows({}, range.first, range.last);
      rows_.insert(range.first, range.last - range.first + 1, Row{});
      std::copy(rows.begin() + range.first, rows.begin() + range.last + 1,
                rows_.begin() + range.first);
      endInsertRows();
    }
    for (const int row : diff.changed) {
      rows_[row] = rows[row];
      Q_EMIT dataChanged(index(row), index(row));
    }
  }

 private:
  QList<Row> rows_;
};

}  // namespace zelvo
