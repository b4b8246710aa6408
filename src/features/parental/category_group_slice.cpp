/*
 * Draws one row's part of a rounded, bordered group, so that stacked rows look like one box.
 * partsOf settles the geometry for both ways of drawing: groupSliceMeshes turns it into triangles
 * for the scene graph, and paintedGroupSlice paints it into an image. The item gathers its look
 * through the setters and passes it with its size to either one. A change to the parts or their
 * order has to be made in both, or the two pictures differ.
 */
#include "features/parental/category_group_slice.h"

#include <QPainter>
#include <optional>

#include "shared/design/rounded_box.h"

namespace zelvo {
namespace {

// Where a row's part of the group lays its pieces, in the row's coordinates, drawn in this order.
struct SliceParts {
  // The rounded box whose top or bottom half (or all, for a lone row) shows.
  std::optional<QRectF> roundedEnd;
  // The straight sides: the border's colour, the fill one pixel in from either side.
  std::optional<QRectF> sides;
  // A line along the row's top edge. Every row but the first has one, so two neighbours share a
  // single line.
  std::optional<QRectF> divider;
};

SliceParts partsOf(QSizeF size, const GroupSliceLook& look) {
  const double width = size.width();
  const double height = size.height();
  SliceParts parts;
  if (look.first || look.last) {
    // A lone row is a whole box. Otherwise the box is two radii high, so its outer half holds just
    // the two curved corners. With height 48 and radius 12, a first row has its box from 0 to 24
    // and its sides from 12 to 48; a last row has 24 to 48 and 0 to 36.
    const double endHeight = look.first && look.last ? height : 2 * look.radius;
    parts.roundedEnd = QRectF(0, look.first ? 0 : height - endHeight, width, endHeight);
  }
  // The sides start or stop at the middle of the rounded box and cover its inner half, whose
  // corners and border must not show between rows.
  if (!(look.first && look.last)) {
    const double top = look.first ? look.radius : 0;
    const double bottom = height - (look.last ? look.radius : 0);
    parts.sides = QRectF(0, top, width, bottom - top);
  }
  if (!look.first) {
    parts.divider = QRectF(0, 0, width, look.dividerThickness);
  }
  return parts;
}

RoundedBoxStyle boxOf(const GroupSliceLook& look) {
  return {.fillStart = look.fill,
          .fillEnd = look.fill,
          .border = look.edge,
          .borderWidth = 1,
          .radius = look.radius};
}

QRectF insideSides(const QRectF& sides) {
  // The inset equals the border width in boxOf, so the straight border continues the rounded one.
  // Top and bottom stay, as a border there would cut the group between rows.
  return sides.adjusted(1, 0, -1, 0);
}

bool isOpaque(const QColor& colour) {
  return colour.alpha() == 255;
}

void append(RoundedBoxMesh& into, const RoundedBoxMesh& part, QPointF offset) {
  // A part's indices count from its own first vertex, so they are shifted by the vertices already
  // there. Indices are 16 bits wide, which limits one mesh to 65536 vertices.
  const auto first = quint16(into.vertices.size());
  for (const RoundedBoxVertex& vertex : part.vertices) {
    into.vertices.push_back(
        {vertex.x + float(offset.x()), vertex.y + float(offset.y()), vertex.premultiplied});
  }
  for (const quint16 index : part.indices) {
    into.indices.push_back(quint16(first + index));
  }
}

// A rectangle with hard edges, as Rectangle draws one without a radius.
void append(RoundedBoxMesh& into, const QRectF& rectangle, const QColor& colour) {
  const auto first = quint16(into.vertices.size());
  // The vertices of a rounded box carry premultiplied colours too, so both kinds can share one
  // mesh.
  const QRgb premultiplied = qPremultiply(colour.rgba());
  for (const QPointF corner : {rectangle.topLeft(), rectangle.topRight(), rectangle.bottomRight(),
                               rectangle.bottomLeft()}) {
    into.vertices.push_back({float(corner.x()), float(corner.y()), premultiplied});
  }
  // Two triangles share the diagonal from top left to bottom right. After four earlier vertices
  // they are 4, 5, 6 and 4, 6, 7.
  into.indices.insert(into.indices.end(), {first, quint16(first + 1), quint16(first + 2), first,
                                           quint16(first + 2), quint16(first + 3)});
}

}  // namespace

GroupSliceMeshes groupSliceMeshes(QSizeF size, const GroupSliceLook& look, double fringe) {
  GroupSliceMeshes meshes;
  // A width or height of zero or less gives two empty meshes.
  if (size.isEmpty()) {
    return meshes;
  }
  const SliceParts parts = partsOf(size, look);
  if (parts.roundedEnd) {
    // The box's mesh starts at its own origin, so it is moved to its place in the row. It goes in
    // first because the sides must be drawn over its inner half.
    append(meshes.blended, roundedBoxMesh(parts.roundedEnd->size(), boxOf(look), fringe),
           parts.roundedEnd->topLeft());
  }
  if (parts.sides) {
    // Side by side rather than the fill over the border: triangles of one opaque node must not
    // overlap, the later would be hidden behind the earlier.
    const bool opaque = !parts.roundedEnd && isOpaque(look.edge) && isOpaque(look.fill);
    // Only a middle row with solid colours uses the opaque mesh. Beside a rounded end the sides
    // overlap the box, so they follow it in the blended mesh.
    RoundedBoxMesh& sides = opaque ? meshes.opaque : meshes.blended;
    const QRectF fill = insideSides(*parts.sides);
    // In a row 100 wide the three strips run from 0 to 1, 1 to 99 and 99 to 100, touching without
    // overlap.
    append(sides, QRectF(parts.sides->topLeft(), fill.bottomLeft()), look.edge);
    append(sides, fill, look.fill);
    append(sides, QRectF(fill.topRight(), parts.sides->bottomRight()), look.edge);
  }
  if (parts.divider) {
    // The divider lies over the sides, so it stays out of the opaque mesh even when its colour is
    // solid.
    append(meshes.blended, *parts.divider, look.divider);
  }
  return meshes;
}

QImage paintedGroupSlice(QSizeF size, const GroupSliceLook& look, qreal devicePixelRatio) {
  QImage picture = clearPicture(size, devicePixelRatio);
  const SliceParts parts = partsOf(size, look);
  QPainter painter(&picture);
  if (parts.roundedEnd) {
    painter.drawImage(parts.roundedEnd->topLeft(),
                      paintedRoundedBox(parts.roundedEnd->size(), boxOf(look), devicePixelRatio));
  }
  if (parts.sides) {
    // The painter draws in call order, so here the fill can simply go over the border colour and
    // leave one pixel on either side.
    painter.fillRect(*parts.sides, look.edge);
    painter.fillRect(insideSides(*parts.sides), look.fill);
  }
  if (parts.divider) {
    painter.fillRect(*parts.divider, look.divider);
  }
  return picture;
}

CategoryGroupSlice::CategoryGroupSlice(QQuickItem* parent) : ColouredMeshItem(parent) {}

void CategoryGroupSlice::setFirst(bool first) {
  change(look_.first, first);
}

void CategoryGroupSlice::setLast(bool last) {
  change(look_.last, last);
}

void CategoryGroupSlice::setRadius(double radius) {
  change(look_.radius, radius);
}

void CategoryGroupSlice::setFill(const QColor& fill) {
  change(look_.fill, fill);
}

void CategoryGroupSlice::setEdge(const QColor& edge) {
  change(look_.edge, edge);
}

void CategoryGroupSlice::setDivider(const QColor& divider) {
  change(look_.divider, divider);
}

void CategoryGroupSlice::setDividerThickness(double thickness) {
  change(look_.dividerThickness, thickness);
}

bool CategoryGroupSlice::showsAnything() const {
  // The divider does not count: with a clear fill and edge, the slice is taken as showing nothing.
  return look_.fill.alpha() > 0 || look_.edge.alpha() > 0;
}

QSGNode* CategoryGroupSlice::trianglesNode(QSGNode* node, bool shows, double fringe) const {
  using Blending = ColouredMeshNode::Blending;
  auto* opaque = static_cast<ColouredMeshNode*>(node);
  // On the first call there is no node yet, so the pair is built: an opaque node with a blended
  // child. Later calls get the same node back, and the casts rely on this structure. The child
  // belongs to its parent and is deleted with it.
  if (!opaque) {
    opaque = new ColouredMeshNode(Blending::opaque);
    opaque->appendChildNode(new ColouredMeshNode(Blending::blended));
  }
  // When nothing shows, both nodes get empty meshes instead of being removed, so the child is
  // still there for the next call.
  const GroupSliceMeshes meshes =
      shows ? groupSliceMeshes(size(), look_, fringe) : GroupSliceMeshes{};
  opaque->show(meshes.opaque);
  static_cast<ColouredMeshNode*>(opaque->firstChild())->show(meshes.blended);
  return opaque;
}

QImage CategoryGroupSlice::picture(qreal devicePixelRatio) const {
  return paintedGroupSlice(size(), look_, devicePixelRatio);
}

}  // namespace zelvo
