/*
 * Works out the measures of a poster grid from a window's width, and the cell an arrow key leads
 * to, in functions that hold no state. posterGridLayout takes the side insets off first, so
 * posterColumns counts columns on the inner width.
 */
#include "features/common/browse/poster_grid_layout.h"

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
  // Put as a negation so that NaN lands here too: it fails every comparison and could not be cast
  // to int below.
  if (!(width > 0)) {
    return kMinColumns;
  }
  const double columns = std::floor(width / kColumnWidth);
  // Clamped while still a double, as a huge width would not fit an int.
  return int(std::clamp(columns, double(kMinColumns), double(kMaxColumns)));
}

PosterGridLayout posterGridLayout(double width, bool compactWindow, double extraHeight) {
  const double inset = compactWindow ? kCompactInset : kWideInset;
  const double inner = std::max(0.0, width - 2 * inset);
  const int columns = posterColumns(inner);
  // A wide window of 1000 has 936 inside its insets, so 6 columns; their 5 gaps take 60, which
  // leaves cells 146 wide and 227 high before any caption.
  const double cellWidth =
      std::max(0.0, (inner - PosterGridLayout::kColumnGap * (columns - 1)) / columns);
  return {.sideInset = inset,
          .columns = columns,
          .cellWidth = cellWidth,
          .cellHeight = 1.5 * cellWidth + kPosterToCaption + std::max(0.0, extraHeight)};
}

int posterGridKeyTarget(int cell, int count, int columns, int key, Qt::KeyboardModifiers modifiers,
                        bool mirrored) {
  constexpr Qt::KeyboardModifiers kChordModifiers =
      Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  if (cell < 0 || cell >= count || columns < 1 || (modifiers & kChordModifiers)) {
    return -1;
  }
  const int forward = mirrored ? Qt::Key_Left : Qt::Key_Right;
  const int backward = mirrored ? Qt::Key_Right : Qt::Key_Left;
  int target = -1;
  if (key == forward) {
    target = cell + 1;
  } else if (key == backward) {
    target = cell - 1;
  } else if (key == Qt::Key_Up) {
    target = cell - columns;
  } else if (key == Qt::Key_Down) {
    // With 10 cells in 4 columns, Down from cell 7 aims at 11 and is cut to 9; cell 8 is already
    // in the last row and gives -1.
    const bool lastRow = cell / columns == (count - 1) / columns;
    target = lastRow ? -1 : std::min(cell + columns, count - 1);
  }
  return target >= 0 && target < count ? target : -1;
}

}  // namespace zelvo
