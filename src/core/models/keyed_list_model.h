#pragma once

#include <QList>
#include <utility>

#include "core/models/list_diff.h"
#include "core/models/walking_list_model.h"

namespace zelvo {

// A list model over a short list of rows that takes each new list as the row operations between
// the two, matching rows by key: rows that go are removed, new ones inserted and those that
// changed refreshed, so a view keeps the delegates (and the keyboard focus) of the rows that stay;
// a new order resets the model. The derived model gives the roles.
template <typename Row>
class KeyedListModel : public WalkingListModel<QList<Row>> {
  using Base = WalkingListModel<QList<Row>>;

 public:
  using Base::Base;

  const QList<Row>& rows() const { return this->shownRows(); }

 protected:
  // The row behind a valid index of this model; null for any other index.
  const Row* rowAt(const QModelIndex& index) const {
    return this->checkIndex(index, QAbstractItemModel::CheckIndexOption::IndexIsValid |
                                       QAbstractItemModel::CheckIndexOption::ParentIsInvalid)
               ? &Base::rowAt(index.row())
               : nullptr;
  }

  // Shows `rows`; `keyOf(row)` gives a row's key, unique within each list.
  template <typename KeyOf>
  void replaceRows(QList<Row> rows, KeyOf keyOf) {
    const ListDiff diff = diffByKey(this->shownRows(), rows, keyOf);
    if (diff.isEmpty()) {
      return;
    }
    this->walkTo(std::move(rows), diff.moves.empty() ? diff : ListDiff{.reset = true});
  }
};

}  // namespace zelvo
