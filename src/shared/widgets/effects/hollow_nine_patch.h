#pragma once

#include <QList>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <algorithm>

namespace zelvo {

// One line of a nine-patch's grid along an axis: where it lies in the item and where in the
// picture, as a share of the picture's length (0 to 1).
struct PatchLine {
  qreal position = 0;
  qreal picture = 0;

  friend bool operator==(const PatchLine&, const PatchLine&) = default;
};

// The cells of a nine-patch's grid a hole leaves out: columns `left` to `right` and rows `top` to
// `bottom`, the last of each excluded.
struct PatchHole {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  bool contains(int column, int row) const {
    return column >= left && column < right && row >= top && row < bottom;
  }

  friend bool operator==(const PatchHole&, const PatchHole&) = default;
};

// A nine-patch drawn without holes: the picture's corners (`border` pixels) at the item's
// corners, its middle stretched between them, exactly as a BorderImage that stretches lays it
// out, with the holes' edges as further lines of the grid. The cell between columns i and i + 1
// and rows j and j + 1 is drawn unless it lies in a hole.
struct HollowNinePatch {
  QList<PatchLine> columns;
  QList<PatchLine> rows;
  QList<PatchHole> holes;

  bool drawsCell(int column, int row) const {
    return std::none_of(holes.begin(), holes.end(),
                        [&](const PatchHole& hole) { return hole.contains(column, row); });
  }

  friend bool operator==(const HollowNinePatch&, const HollowNinePatch&) = default;
};

// The grid of a picture of `picture` pixels with `horizontalBorder` and `verticalBorder` pixel
// corners over an item of `target`, without `holes` (in the item's coordinates; an empty hole, or
// one lying outside the item, leaves out nothing).
HollowNinePatch hollowNinePatch(const QSizeF& target, const QSize& picture, int horizontalBorder,
                                int verticalBorder, const QList<QRectF>& holes);

// The part of a rounded rectangle (`box` with corners of `radius`) that it covers whole, as one
// rectangle: the box inset past its corners' curves and a margin for its antialiased edges.
// Empty when the box is too small to have one.
QRectF opaqueShapeHole(const QRectF& box, qreal radius);

}  // namespace zelvo
