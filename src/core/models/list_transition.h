#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/models/list_diff.h"

namespace zelvo {

// One row operation of a walk from one list to the next, in the current list's positions: rows
// `first` to `last` removed, the row at `first` moved to `to`, or rows `first` to `last` of the new
// list inserted.
struct ListStep {
  enum class Kind { remove, move, insert };

  Kind kind;
  int first;
  int last;
  int to = 0;

  friend bool operator==(const ListStep&, const ListStep&) = default;
};

// The rows of a list model while it walks from `before` to `after` (two lists of the same type,
// a QList or a std::vector) through the steps of their diff, which must not be a reset, one step
// at a time, so that it can tell its views of each step between the step's begin and end signals:
//
//   ListTransition walk(rows_, next, diff);
//   while (const std::optional<ListStep> step = walk.next()) {
//     beginRemoveRows(...);  // or beginMoveRows, beginInsertRows, as step->kind says
//     walk.advance();
//     endRemoveRows();
//   }
//
// count() and at() give the list as it stands after the steps taken, for the views to read
// between two signals. No row is moved on the way: the list is found from the two lists and the
// order of the surviving rows, so the whole walk costs a pass over the rows however many steps it
// takes, where editing a long list step by step would cost a pass for every step. Rows that stay
// read as they are in `before` throughout (the model tells of those that changed once it shows
// `after`), new rows as they are in `after`. Both lists must outlive the walk.
template <typename List>
class ListTransition {
 public:
  using Row = typename List::value_type;

  ListTransition(const List& before, const List& after, const ListDiff& diff)
      : before_(before), after_(after), diff_(diff), boundary_(int(before.size())) {
    // The removed ranges come from the last to the first.
    int nextRemoved = int(diff.removed.size()) - 1;
    survivors_.reserve(std::size_t(before.size()));
    for (int index = 0; index < int(before.size()); ++index) {
      if (nextRemoved >= 0 && index == diff.removed[std::size_t(nextRemoved)].first) {
        const ListDiff::Range& range = diff.removed[std::size_t(nextRemoved--)];
        offset_ += range.last - range.first + 1;
        index = range.last;
      } else {
        survivors_.push_back(index);
      }
    }
    // The rank among the survivors of each row of the new list that stays; -1 for a new row.
    rankInAfter_.assign(std::size_t(after.size()), 0);
    for (const ListDiff::Range& range : diff.inserted) {
      std::fill(rankInAfter_.begin() + range.first, rankInAfter_.begin() + range.last + 1, -1);
    }
    int rank = 0;
    for (int& entry : rankInAfter_) {
      entry = entry < 0 ? -1 : rank++;
    }
  }

  // The number of rows after the steps taken.
  int count() const { return count_; }
  // The row at `index` after the steps taken.
  const Row& at(int index) const {
    if (index >= boundary_) {
      return element(before_, survivors_[std::size_t(index - offset_)]);
    }
    if (!inserting_) {
      return element(before_, index);
    }
    const int rank = rankInAfter_[std::size_t(index)];
    return rank < 0 ? element(after_, index) : element(before_, survivors_[std::size_t(rank)]);
  }

  // The next step, none at the end.
  std::optional<ListStep> next() const {
    if (removed_ < diff_.removed.size()) {
      const ListDiff::Range& range = diff_.removed[removed_];
      return ListStep{.kind = ListStep::Kind::remove, .first = range.first, .last = range.last};
    }
    if (moved_ < diff_.moves.size()) {
      const ListDiff::Move& move = diff_.moves[moved_];
      return ListStep{
          .kind = ListStep::Kind::move, .first = move.from, .last = move.from, .to = move.to};
    }
    if (inserted_ < diff_.inserted.size()) {
      const ListDiff::Range& range = diff_.inserted[inserted_];
      return ListStep{.kind = ListStep::Kind::insert, .first = range.first, .last = range.last};
    }
    return std::nullopt;
  }

  // Takes the next step.
  void advance() {
    if (removed_ < diff_.removed.size()) {
      // Rows before the range are as they were, those after it the survivors from there on; the
      // ranges still to remove all lie before it.
      const ListDiff::Range& range = diff_.removed[removed_++];
      const int size = range.last - range.first + 1;
      boundary_ = range.first;
      offset_ -= size;
      count_ -= size;
    } else if (moved_ < diff_.moves.size()) {
      const ListDiff::Move& move = diff_.moves[moved_++];
      const int row = survivors_[std::size_t(move.from)];
      survivors_.erase(survivors_.begin() + move.from);
      survivors_.insert(survivors_.begin() + move.to, row);
      boundary_ = 0;
    } else if (inserted_ < diff_.inserted.size()) {
      // Rows up to the range's end are in their places in the new list, the survivors not yet
      // reached follow.
      const ListDiff::Range& range = diff_.inserted[inserted_++];
      const int size = range.last - range.first + 1;
      inserting_ = true;
      boundary_ = range.last + 1;
      offset_ += size;
      count_ += size;
    }
  }

 private:
  static const Row& element(const List& list, int index) { return *(list.begin() + index); }

  const List& before_;
  const List& after_;
  const ListDiff& diff_;
  // The old positions of the rows that stay, in their order after the moves taken.
  std::vector<int> survivors_;
  // For each row of `after_`, its rank among the survivors; -1 for a new row.
  std::vector<int> rankInAfter_;
  // Rows before the boundary are read from `before_` (once inserting, they are the new list's
  // first rows), those from it on are survivors, `offset_` rows past their place among them.
  int boundary_;
  int offset_ = 0;
  bool inserting_ = false;
  int count_ = int(before_.size());
  std::size_t removed_ = 0;
  std::size_t moved_ = 0;
  std::size_t inserted_ = 0;
};

}  // namespace zelvo
