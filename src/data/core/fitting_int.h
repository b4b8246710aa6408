#pragma once

#include <QtGlobal>
#include <optional>
#include <utility>

namespace zelvo {

// A number that a record keeps in 32 bits: the same value, or none when it does not fit. Never a
// wrapped value.
inline std::optional<int> fittingInt(qint64 value) {
  return std::in_range<int>(value) ? std::optional<int>(static_cast<int>(value)) : std::nullopt;
}

inline std::optional<int> fittingInt(const std::optional<qint64>& value) {
  return value ? fittingInt(*value) : std::nullopt;
}

}  // namespace zelvo
