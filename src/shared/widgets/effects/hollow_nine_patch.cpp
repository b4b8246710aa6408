#include "shared/widgets/effects/hollow_nine_patch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelvo {
namespace {

// Pixels kept clear of the shape's edges, which antialiasing or a scaled picture may leave
// partly see-through.
constexpr qreal kEdgeMargin = 2;

// The lines of one axis as a stretching BorderImage places them: the first corner, the middle
// (when it has room) and the last corner.
QList<PatchLine> patchAxis(qreal length, int pictureLength, int border) {
  const qreal inner = std::max<qreal>(0, length - 2 * border);
  QList<PatchLine> lines{{.position = 0, .picture = 0}};
  if (border > 0) {
    lines.append({.position = qreal(border), .picture = qreal(border) / pictureLength});
  }
  if (inner > 0) {
    lines.append(
        {.position = border + inner, .picture = qreal(pictureLength - border) / pictureLength});
  }
  if (border > 0) {
    lines.append({.position = length, .picture = 1});
  }
  return lines;
}

// Adds a line at `position` (inside the axis) between the lines around it, its place in the
// picture interpolated between theirs, unless one lies there already; returns its index.
int addLine(QList<PatchLine>& lines, qreal position) {
  const auto after = std::find_if(lines.begin(), lines.end(),
                                  [&](const PatchLine& line) { return line.position >= position; });
  if (after->position == position) {
    return int(after - lines.begin());
  }
  const PatchLine& before = *(after - 1);
  const qreal share = (position - before.position) / (after->position - before.position);
  const PatchLine line{.position = position,
                       .picture = before.picture + share * (after->picture - before.picture)};
  const auto index = after - lines.begin();
  lines.insert(index, line);
  return int(index);
}

// Whether every cell of the axis has room: its lines run forward, the last at the far end.
bool opensForward(const QList<PatchLine>& lines, qreal length) {
  return lines.size() > 1 && lines.back().position == length &&
         std::adjacent_find(lines.begin(), lines.end(), [](const PatchLine& a, const PatchLine& b) {
           return a.position >= b.position;
         }) == lines.end();
}

}  // namespace

HollowNinePatch hollowNinePatch(const QSizeF& target, const QSize& picture, int horizontalBorder,
                                int verticalBorder, const QList<QRectF>& holes) {
  HollowNinePatch patch{.columns = patchAxis(target.width(), picture.width(), horizontalBorder),
                        .rows = patchAxis(target.height(), picture.height(), verticalBorder),
                        .holes = {}};
  if (!opensForward(patch.columns, target.width()) || !opensForward(patch.rows, target.height())) {
    return patch;
  }
  QList<QRectF> inside;
  for (const QRectF& hole : holes) {
    const QRectF part = hole.intersected(QRectF(QPointF(0, 0), target));
    if (!part.isEmpty()) {
      inside.append(part);
    }
  }
  // Every line first, then the holes' cells, which the lines' indices number.
  for (const QRectF& part : std::as_const(inside)) {
    addLine(patch.columns, part.left());
    addLine(patch.columns, part.right());
    addLine(patch.rows, part.top());
    addLine(patch.rows, part.bottom());
  }
  for (const QRectF& part : std::as_const(inside)) {
    patch.holes.append({.left = addLine(patch.columns, part.left()),
                        .right = addLine(patch.columns, part.right()),
                        .top = addLine(patch.rows, part.top()),
                        .bottom = addLine(patch.rows, part.bottom())});
  }
  return patch;
}

QRectF opaqueShapeHole(const QRectF& box, qreal radius) {
  // A corner's curve leaves the box's diagonal at (1 - 1/√2) × radius from either edge.
  const qreal inset =
      std::ceil(std::max<qreal>(0, radius) * (1 - 1 / std::numbers::sqrt2)) + kEdgeMargin;
  const QRectF hole = box.adjusted(inset, inset, -inset, -inset);
  return hole.isValid() && !hole.isEmpty() ? hole : QRectF();
}

}  // namespace zelvo
