#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <cstdlib>

namespace zelvo::testing {

// How many pixels of `area` of `picture` differ from the pixels `offset` away by more than
// `tolerance` in some colour channel: for comparing a shape with the same shape drawn another way
// beside it.
inline int differingPixels(const QImage& picture, const QRect& area, QPoint offset, int tolerance) {
  int different = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor a = picture.pixelColor(x, y);
      const QColor b = picture.pixelColor(QPoint(x, y) + offset);
      const int gap = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                std::abs(a.blue() - b.blue())});
      if (gap > tolerance) {
        ++different;
      }
    }
  }
  return different;
}

}  // namespace zelvo::testing
