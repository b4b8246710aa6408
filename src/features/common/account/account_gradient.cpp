#include "features/common/account/account_gradient.h"

#include <array>
#include <cstdint>

namespace zelvo {
namespace {

const std::array<AccountGradient, 5>& gradients() {
  static const std::array<AccountGradient, 5> table = {{
      {QColor(0xFF, 0x8A, 0x4C), QColor(0xB4, 0x3A, 0x12)},
      {QColor(0x2F, 0xBF, 0x91), QColor(0x0D, 0x4A, 0x44)},
      {QColor(0xFF, 0xC6, 0x5C), QColor(0xC2, 0x45, 0x7A)},
      {QColor(0x6C, 0x8C, 0xFF), QColor(0x2B, 0x1A, 0x6B)},
      {QColor(0x5A, 0x5A, 0x6E), QColor(0x1E, 0x1E, 0x28)},
  }};
  return table;
}

}  // namespace

AccountGradient accountGradient(QStringView id) {
  std::uint64_t sum = 0;
  for (const QChar unit : id) {
    sum += unit.unicode();
  }
  return gradients()[sum % gradients().size()];
}

}  // namespace zelvo
