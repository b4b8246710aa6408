#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>

namespace zelvo {

// How many poster columns fit a width in logical pixels: one per 136 pixels, from 3 to 10.
int posterColumns(double width);

// Where the cells of a poster grid lie in a window of one width: its side insets, its columns and
// the size of one cell. A cell is a 2:3 poster, 8 pixels, then the caption's extra height; cells
// stand 12 apart in a row and rows 18 apart.
struct PosterGridLayout {
  Q_GADGET
  QML_VALUE_TYPE(posterGridLayout)
  Q_PROPERTY(double sideInset MEMBER sideInset CONSTANT)
  Q_PROPERTY(int columns MEMBER columns CONSTANT)
  Q_PROPERTY(double cellWidth MEMBER cellWidth CONSTANT)
  Q_PROPERTY(double cellHeight MEMBER cellHeight CONSTANT)
  Q_PROPERTY(double columnGap MEMBER columnGap CONSTANT)
  Q_PROPERTY(double rowGap MEMBER rowGap CONSTANT)

 public:
  static constexpr double kColumnGap = 12;
  static constexpr double kRowGap = 18;

  double sideInset = 0;
  int columns = 3;
  double cellWidth = 0;
  double cellHeight = 0;
  double columnGap = kColumnGap;
  double rowGap = kRowGap;

  friend bool operator==(const PosterGridLayout&, const PosterGridLayout&) = default;
};

// The grid of a view `width` wide in a compact window or a wider one, whose captions are
// `extraHeight` high (0 for none).
PosterGridLayout posterGridLayout(double width, bool compactWindow, double extraHeight);

// The cell that the arrow key `key` moves the focus to from cell `cell` of a grid of `count` cells
// in `columns` columns, or -1 when the key does not move it (another key, a key with Shift,
// Control, Alt or Meta held, or a move off the grid). Left and Right go to the previous and next
// cell, on to the neighbouring row's end or start; in a right-to-left layout (`mirrored`) Left
// goes forward. Up and Down keep the column; Down into a shorter last row takes its last cell.
int posterGridKeyTarget(int cell, int count, int columns, int key, Qt::KeyboardModifiers modifiers,
                        bool mirrored);

}  // namespace zelvo
