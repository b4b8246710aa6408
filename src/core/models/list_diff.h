#pragma once

#include <QHash>
#include <QList>
#include <algorithm>
#include <utility>
#include <vector>

namespace zelvo {

// How to turn one list of rows into the next with the fewest row operations, so that a list view
// keeps its scroll position and animates what changed. Rows are matched by a stable key (their
// primary key). Apply in this order: remove `removed` (old indices, ranges from last to first),
// perform `moves` one after another, insert `inserted` (new indices, first to last), then refresh
// `changed` (new indices). `reset` means the order changed so much that a full reset is cheaper.
struct ListDiff {
  struct Range {
    int first;
    int last;
    friend bool operator==(const Range&, const Range&) = default;
  };
  struct Move {
    int from;
    int to;
    friend bool operator==(const Move&, const Move&) = default;
  };

  bool reset = false;
  std::vector<Range> removed;
  std::vector<Move> moves;
  std::vector<Range> inserted;
  std::vector<int> changed;

  bool isEmpty() const {
    return !reset && removed.empty() && moves.empty() && inserted.empty() && changed.empty();
  }
};

namespace list_diff_detail {

// Groups ascending indices into ranges.
std::vector<ListDiff::Range> rangesOf(const std::vector<int>& indices);
// Indices (into `values`) of one longest strictly increasing subsequence.
std::vector<int> longestIncreasingRun(const std::vector<int>& values);

// More moves than this and a reset is cheaper than moving rows one by one.
inline constexpr int kMaxMoves = 64;

}  // namespace list_diff_detail

// The diff from `before` to `after`; `keyOf(row)` gives a row's key (unique within each list).
template <typename Row, typename KeyOf>
ListDiff diffByKey(const QList<Row>& before, const QList<Row>& after, KeyOf keyOf) {
  using Key = std::decay_t<decltype(keyOf(before.front()))>;
  using namespace list_diff_detail;
  ListDiff diff;

  QHash<Key, int> afterIndex;
  afterIndex.reserve(after.size());
  for (int index = 0; index < after.size(); ++index) {
    afterIndex.insert(keyOf(after[index]), index);
  }
  std::vector<int> removedIndices;
  std::vector<int> survivorTargets;  // for each surviving old row, in old order: its new index
  std::vector<bool> survives(after.size(), false);  // by new index
  for (int index = 0; index < before.size(); ++index) {
    if (const auto found = afterIndex.constFind(keyOf(before[index]));
        found != afterIndex.constEnd()) {
      survivorTargets.push_back(found.value());
      survives[found.value()] = true;
      if (!(before[index] == after[found.value()])) {
        diff.changed.push_back(found.value());
      }
    } else {
      removedIndices.push_back(index);
    }
  }
  diff.removed = rangesOf(removedIndices);
  std::reverse(diff.removed.begin(), diff.removed.end());

  // Rows on a longest increasing run of new indices stay; every other survivor moves. Mostly the
  // survivors keep their order, and all of them stay.
  const bool ordered = std::is_sorted(survivorTargets.begin(), survivorTargets.end());
  const std::vector<int> staying =
      ordered ? std::vector<int>() : longestIncreasingRun(survivorTargets);
  const int moveCount = ordered ? 0 : static_cast<int>(survivorTargets.size() - staying.size());
  if (moveCount > kMaxMoves) {
    return ListDiff{.reset = true};
  }
  if (moveCount > 0) {
    // Move each survivor off the run, in the order of its new index, to just after the nearest
    // placed row (one on the run or moved already) that comes before it in the new order.
    std::vector<int> order = survivorTargets;  // the new index of the row at each position
    std::vector<bool> placed(after.size(), false);
    for (const int index : staying) {
      placed[survivorTargets[index]] = true;
    }
    std::vector<int> moving;
    for (const int target : survivorTargets) {
      if (!placed[target]) {
        moving.push_back(target);
      }
    }
    std::sort(moving.begin(), moving.end());
    for (const int target : moving) {
      const int from =
          static_cast<int>(std::find(order.begin(), order.end(), target) - order.begin());
      order.erase(order.begin() + from);
      int to = 0;
      for (int position = static_cast<int>(order.size()) - 1; position >= 0; --position) {
        if (placed[order[position]] && order[position] < target) {
          to = position + 1;
          break;
        }
      }
      order.insert(order.begin() + to, target);
      placed[target] = true;
      diff.moves.push_back({from, to});
    }
  }

  std::vector<int> insertedIndices;
  for (int index = 0; index < after.size(); ++index) {
    if (!survives[std::size_t(index)]) {
      insertedIndices.push_back(index);
    }
  }
  diff.inserted = rangesOf(insertedIndices);
  std::sort(diff.changed.begin(), diff.changed.end());
  return diff;
}

}  // namespace zelvo
