#pragma once

#include <QLatin1StringView>
#include <Qt>
#include <optional>
#include <span>

namespace zelvo {

// One drawing operation of an icon: a path program in grid units, filled or stroked.
//
// A path program is a flat list of numbers read from the start; the integer part of the number at
// the read position is the opcode: 0 moves to (x, y) (3 numbers with the opcode), 1 draws a line
// to (x, y) (3 numbers), 2 a cubic Bezier curve to (x, y) with control points (x1, y1) and
// (x2, y2) (7 numbers: 2, x1, y1, x2, y2, x, y); any other closes the current contour (1 number).
// The grid is 24 × 24 units, origin top-left, y down; paths fill by the non-zero winding rule.
struct ZvIconOp {
  std::span<const double> program;
  bool stroke;         // false fills the path
  double strokeWidth;  // in grid units, so it scales with the icon
  Qt::PenCapStyle strokeCap;
  Qt::PenJoinStyle strokeJoin;
};

// A small "10" drawn over a glyph, centred at `x` on the grid.
struct ZvIconLabel {
  double x;
};

// One icon of the set: its identifier, the name it is listed under (the identifier in lower case
// with a hyphen before each inner capital, "heart-fill"), its operations in painting order,
// whether it is flipped in right-to-left layouts, and its label.
struct ZvIconData {
  QLatin1StringView name;
  QLatin1StringView displayName;
  std::span<const ZvIconOp> ops;
  bool mirrorInRtl;
  std::optional<ZvIconLabel> label;
};

}  // namespace zelvo
