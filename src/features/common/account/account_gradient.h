#pragma once

#include <QColor>
#include <QStringView>

namespace zelvo {

// The colour pair of an account's tile and avatar, drawn from its start to its end.
struct AccountGradient {
  QColor start;
  QColor end;

  friend bool operator==(const AccountGradient&, const AccountGradient&) = default;
};

// The pair of an account id: the sum of its UTF-16 code units modulo the five pairs, so the same id
// has the same colours on every run and the empty id has the first pair.
AccountGradient accountGradient(QStringView id);

}  // namespace zelvo
