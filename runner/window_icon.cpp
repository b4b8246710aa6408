/*
 * Builds one icon from a resource image per size, each registered with its size so Qt can pick
 * between them.
 */
#include "runner/window_icon.h"

#include <array>

namespace zelvo::runner {

QIcon windowIcon() {
  static constexpr std::array kSizes{16, 20, 24, 32, 40, 48, 64, 128, 256};
  QIcon icon;
  for (const int side : kSizes) {
    icon.addFile(QStringLiteral(":/zelvo/icons/zelvo-%1.png").arg(side), QSize(side, side));
  }
  return icon;
}

}  // namespace zelvo::runner
