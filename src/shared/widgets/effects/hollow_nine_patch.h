#pragma once

#include <QList>
#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace zelvo {

// One line of a nine-patch's grid along an axis: where it lies in the item and where in the
// picture, as a share of the picture's length (0 to 1).
struct PatchLine {
  qreal position = 0;
  qreal picture = 0;

  friend bool operator==(const PatchLine&, const PatchLine&) = default;
};

// A nine-patch drawn without a hole: the picture's corners (`border` pixels) at the item's
// corners, its middle stretched between them, exactly as a BorderImage that stretches lays it
// out, with the hole's edges as further lines of the grid. The cell between columns i and i + 1
// and rows j and j + 1 is drawn unless it lies in the hole.
struct HollowNinePatch {
  QList<PatchLine> columns;
  QList<PatchLine> rows;
  // The lines around the hole, or -1 without a hole.
  int holeLeft = -1;
  int holeRight = -1;
  int holeTop = -1;
  int holeBottom = -1;

  bool drawsCell(int column, int row) const {
    return !(column >= holeLeft && column < holeRight && row >= holeTop && row < holeBottom);
  }

  friend bool operator==(const HollowNinePatch&, const HollowNinePatch&) = default;
};

// The grid of a picture of `picture` pixels with `horizontalBorder` and `verticalBorder` pixel
// corners over an item of `target`, without `hole` (in the item's coordinates; an empty hole, or
// one lying outside the item, leaves the nine-patch whole).
HollowNinePatch hollowNinePatch(const QSizeF& target, const QSize& picture, int horizontalBorder,
                                int verticalBorder, const QRectF& hole);

// The part of a rounded rectangle (`box` with corners of `radius`) that it covers whole, as one
// rectangle: the box inset past its corners' curves and a margin for its antialiased edges.
// Empty when the box is too small to have one.
QRectF opaqueShapeHole(const QRectF& box, qreal radius);

}  // namespace zelvo
