#pragma once

#include <QColor>

namespace zelvo::testing {

// The colour `rgb` with the alpha `alpha` (0 to 255), as the design's tables give translucent ones.
inline QColor rgba(QRgb rgb, int alpha = 255) {
  QColor colour = QColor::fromRgb(rgb);
  colour.setAlpha(alpha);
  return colour;
}

}  // namespace zelvo::testing
