#pragma once

#include <QAbstractListModel>
#include <QList>
#include <optional>
#include <utility>
#include <vector>

#include "core/models/list_diff.h"
#include "core/models/list_transition.h"

namespace zelvo {

// A list model over a list of rows (a QList or a std::vector) that takes each new list through
// the row operations of a diff in one pass over the rows, however many runs of rows come and go:
// the rows read through a ListTransition while they walk, so that a view reading them between two
// signals finds the list as the signals so far describe it. The derived model finds the diff and
// gives the roles.
template <typename List>
class WalkingListModel : public QAbstractListModel {
 public:
  using Row = typename List::value_type;

  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override {
    if (parent.isValid()) {
      return 0;
    }
    return walk_ ? walk_->count() : int(rows_.size());
  }

 protected:
  // The rows shown once the walk under way, if any, is over.
  const List& shownRows() const { return rows_; }
  // The row at `row`, which must be listed, also while the rows walk.
  const Row& rowAt(int row) const { return walk_ ? walk_->at(row) : *(rows_.begin() + row); }

  // Shows `rows`, to which `diff` leads from the shown rows: the views are reset when it says so,
  // else told of each of its steps, and then of the rows that changed.
  void walkTo(List rows, const ListDiff& diff) {
    if (diff.reset) {
      beginResetModel();
      rows_ = std::move(rows);
      endResetModel();
      return;
    }
    // The rows walk to the new list step by step, each step between its signals; their contents
    // are brought up to date at the end, and rows that changed are announced then.
    ListTransition<List> walk(rows_, rows, diff);
    walk_ = &walk;
    while (const std::optional<ListStep> step = walk.next()) {
      take(walk, *step);
    }
    walk_ = nullptr;
    rows_ = std::move(rows);
    announce(diff.changed);
  }

  // Tells the views of the changed rows (ascending), one signal per run of neighbours.
  void announce(const std::vector<int>& rows, const QList<int>& roles = {}) {
    for (std::size_t first = 0; first < rows.size();) {
      std::size_t last = first;
      while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1) {
        ++last;
      }
      Q_EMIT dataChanged(index(rows[first]), index(rows[last]), roles);
      first = last + 1;
    }
  }

  // Tells the views that every row changed in `roles`.
  void announceAll(const QList<int>& roles) {
    if (rowCount() > 0) {
      Q_EMIT dataChanged(index(0), index(rowCount() - 1), roles);
    }
  }

 private:
  void take(ListTransition<List>& walk, const ListStep& step) {
    switch (step.kind) {
      case ListStep::Kind::remove:
        beginRemoveRows({}, step.first, step.last);
        walk.advance();
        endRemoveRows();
        break;
      case ListStep::Kind::move:
        if (step.to == step.first) {
          walk.advance();
          break;
        }
        // Qt names the destination by the position before the row leaves its place.
        beginMoveRows({}, step.first, step.first, {}, step.to > step.first ? step.to + 1 : step.to);
        walk.advance();
        endMoveRows();
        break;
      case ListStep::Kind::insert:
        beginInsertRows({}, step.first, step.last);
        walk.advance();
        endInsertRows();
        break;
    }
  }

  List rows_;
  // The walk to a new list while it is under way.
  const ListTransition<List>* walk_ = nullptr;
};

}  // namespace zelvo
