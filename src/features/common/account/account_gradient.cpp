/*
 * Picks an account's colour pair from a fixed table by summing the id's code units.
 */
#include "features/common/account/account_gradient.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "shared/design/design_tokens.h"

namespace zelvo {
namespace {

const std::array<AccountGradient, 5>& gradients() {
  static const std::array<AccountGradient, 5> table = [] {
    std::array<AccountGradient, 5> pairs;
    // The transform below writes as many pairs as there are token rows, so the sizes must match.
    static_assert(tokens::accountGradients.size() == pairs.size());
    std::transform(
        tokens::accountGradients.begin(), tokens::accountGradients.end(), pairs.begin(),
        [](const tokens::AccountGradientsRow& row) {
          return AccountGradient{QColor::fromRgba(row.light), QColor::fromRgba(row.dark)};
        });
    return pairs;
  }();
  return table;
}

}  // namespace

AccountGradient accountGradient(QStringView id) {
  std::uint64_t sum = 0;
  for (const QChar unit : id) {
    sum += unit.unicode();
  }
  // The id "abc" sums to 97 + 98 + 99 = 294, and 294 % 5 = 4 picks the last pair.
  return gradients()[sum % gradients().size()];
}

}  // namespace zelvo
