#include "core/models/list_diff.h"

namespace zelvo::list_diff_detail {

std::vector<ListDiff::Range> rangesOf(const std::vector<int>& indices) {
  std::vector<ListDiff::Range> ranges;
  for (const int index : indices) {
    if (!ranges.empty() && ranges.back().last + 1 == index) {
      ranges.back().last = index;
    } else {
      ranges.push_back({index, index});
    }
  }
  return ranges;
}

std::vector<int> longestIncreasingRun(const std::vector<int>& values) {
  // Patience sorting: tails[k] is the index of the smallest tail of a run of length k + 1.
  std::vector<int> tails;
  std::vector<int> previous(values.size(), -1);
  for (int index = 0; index < static_cast<int>(values.size()); ++index) {
    const auto place =
        std::lower_bound(tails.begin(), tails.end(), values[index],
                         [&values](int tail, int value) { return values[tail] < value; });
    if (place != tails.begin()) {
      previous[index] = *(place - 1);
    }
    if (place == tails.end()) {
      tails.push_back(index);
    } else {
      *place = index;
    }
  }
  std::vector<int> run;
  for (int index = tails.empty() ? -1 : tails.back(); index >= 0; index = previous[index]) {
    run.push_back(index);
  }
  std::reverse(run.begin(), run.end());
  return run;
}

}  // namespace zelvo::list_diff_detail
