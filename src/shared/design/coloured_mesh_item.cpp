/*
 * Draws a coloured triangle mesh in the scene graph, with an image in its place on the software
 * renderer. The item decides on each update whether anything shows, then fills an image node from
 * picture() or leaves the node to trianglesNode().
 */
#include "shared/design/coloured_mesh_item.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGTexture>
#include <algorithm>

namespace zelvo {

ColouredMeshNode::ColouredMeshNode(Blending blending)
    : geometry_(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0,
                QSGGeometry::UnsignedShortType) {
  // Geometry and material are members handed over by pointer, so the node must not be given
  // ownership of them.
  geometry_.setDrawingMode(QSGGeometry::DrawTriangles);
  setGeometry(&geometry_);
  setMaterial(&material_);
  setBlending(blending);
}

void ColouredMeshNode::setBlending(Blending blending) {
  const bool blends = blending == Blending::blended;
  // The material is marked dirty only on a real change; without the mark the renderer could keep
  // using the old state.
  if (material_.flags().testFlag(QSGMaterial::Blending) != blends) {
    material_.setFlag(QSGMaterial::Blending, blends);
    markDirty(DirtyMaterial);
  }
}

void ColouredMeshNode::show(const RoundedBoxMesh& mesh) {
  // Allocating drops the old contents, so all vertices and indices are written again. Indices are
  // 16-bit, which limits a mesh to 65,536 vertices.
  geometry_.allocate(int(mesh.vertices.size()), int(mesh.indices.size()));
  QSGGeometry::ColoredPoint2D* points = geometry_.vertexDataAsColoredPoint2D();
  for (const RoundedBoxVertex& vertex : mesh.vertices) {
    (points++)->set(vertex.x, vertex.y, uchar(qRed(vertex.premultiplied)),
                    uchar(qGreen(vertex.premultiplied)), uchar(qBlue(vertex.premultiplied)),
                    uchar(qAlpha(vertex.premultiplied)));
  }
  std::copy(mesh.indices.begin(), mesh.indices.end(), geometry_.indexDataAsUShort());
  markDirty(DirtyGeometry);
}

ColouredMeshItem::ColouredMeshItem(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
}

void ColouredMeshItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  // A plain move needs no new mesh, as the item's transform covers it.
  if (newGeometry.size() != oldGeometry.size()) {
    update();
  }
}

QSGNode* ColouredMeshItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData* /*data*/) {
  const bool shows = showsAnything() && width() > 0 && height() > 0;
  if (window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
    if (!shows) {
      delete node;
      return nullptr;
    }
    auto* painted = static_cast<QSGImageNode*>(node);
    if (!painted) {
      painted = window()->createImageNode();
      // The node owns the texture because no other pointer to it is kept here.
      painted->setOwnsTexture(true);
    }
    painted->setTexture(
        window()->createTextureFromImage(picture(window()->effectiveDevicePixelRatio())));
    painted->setRect(boundingRect());
    return painted;
  }
  if (!shows && !node) {
    return nullptr;
  }
  // The last argument is one device pixel in item units: 0.5 at a pixel ratio of 2.
  return trianglesNode(node, shows, 1 / window()->effectiveDevicePixelRatio());
}

}  // namespace zelvo
