/*
 * Works out a poster grid from the width at hand: the side insets come off first, the rest decides
 * the column count, and the gaps between columns come off before the cells share what is left.
 */
#include "poster_grid_layout.h"

#include <algorithm>
#include <cmath>

namespace zelvo {

namespace {

constexpr double kColumnWidth = 136;
constexpr int kMinColumns = 3;
constexpr int kMaxColumns = 10;
constexpr double kCompactInset = 20;
constexpr double kWideInset = 32;
constexpr double kPosterToCaption = 8;

}  // namespace

int posterColumns(double width) {
  // Written this way round so that NaN, which fails the comparison, also lands here.
  if (!(width > 0)) {
    return kMinColumns;
  }
  const double columns = std::floor(width / kColumnWidth);
  // A width of 1000 gives 7.35, so 7 columns; clamping before the cast keeps a huge width within
  // int.
  return int(std::clamp(columns, double(kMinColumns), double(kMaxColumns)));
}

PosterGridLayout posterGridLayout(double width, bool compactWindow, double extraHeight) {
  const double inset = compactWindow ? kCompactInset : kWideInset;
  const double inner = std::max(0.0, width - 2 * inset);
  const int columns = posterColumns(inner);
  const double cellWidth =
      std::max(0.0, (inner - PosterGridLayout::kColumnGap * (columns - 1)) / columns);
  return {.sideInset = inset,
          .columns = columns,
          .cellWidth = cellWidth,
          .cellHeight = 1.5 * cellWidth + kPosterToCaption + std::max(0.0, extraHeight)};
}

}  // namespace zelvo
